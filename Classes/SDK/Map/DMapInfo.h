#pragma once
// The map table "res/d_map.res": one row per map, kept for the whole run and
// looked up by map id.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Dax {

class CDataParse;

class CDMapItem {
public:
    // Columns of a row in file order (1-based).
    enum { kColumns = 36 };

    struct _PointTag {
        int x = 0;
        int y = 0;
        _PointTag() {}
        _PointTag(int x_, int y_) : x(x_), y(y_) {}
        bool operator==(const _PointTag& o) const { return x == o.x && y == o.y; }
    };

    // Reads one row in column order; text columns are decoded as they are read.
    void InitData(CDataParse& in);

    std::string GetMapName() const { return m_strName; }
    int GetMapId() const { return m_nInts[2]; }
    int GetResId() const { return m_nInts[3]; }
    int GetMapWidth() const { return m_nInts[4]; }
    int GetMapHeight() const { return m_nInts[5]; }
    int GetEnterMinLevel() const { return m_nInts[6]; }
    int GetEnterMaxLevel() const { return m_nInts[7]; }
    // Non-zero: a safe map.
    int GetSafe() const { return m_nInts[8]; }
    int GetJump() const { return m_nInts[9]; }
    int GetRide() const { return m_nInts[10]; }
    int GetShowRide() const { return m_nInts[11]; }
    int GetDeathBuff() const { return m_nInts[12]; }
    int GetPK() const { return m_nInts[13]; }
    int GetPKProtection() const { return m_nInts[14]; }
    int GetHangprotection() const { return m_nInts[15]; }
    int GetMapDieId() const { return m_nInts[16]; }
    int GetMapDieX() const { return m_nInts[17]; }
    int GetMapDieY() const { return m_nInts[18]; }
    int GetMapQuitId() const { return m_nInts[19]; }
    int GetMapQuitX() const { return m_nInts[20]; }
    int GetMapQuitY() const { return m_nInts[21]; }
    const std::set<int>& GetOpenLine() const { return m_openLines; }
    int GetPublic() const { return m_nInts[23]; }
    int GetZones() const { return m_nInts[24]; }
    int GetMaxOnline() const { return m_nInts[25]; }
    int GetDefaultFlag() const { return m_nInts[26]; }
    const _PointTag& GetFlagPos() const { return m_flagPos; }
    int GetDefaultLine() const { return m_nInts[28]; }
    int GetPollNum() const { return m_nInts[29]; }
    const std::map<int, int>& GetMusicRelation() const { return m_music; }
    int GetSubsidiary() const { return m_nInts[31]; }
    int GetSubMainId() const { return m_nInts[32]; }
    const std::vector<_PointTag>& GetRandDiePoint() const { return m_randDie; }
    const std::vector<_PointTag>& GetRandQuitPoint() const { return m_randQuit; }
    int GetBossId() const { return m_nInts[35]; }
    int GetRoseResurrection() const { return m_nInts[36]; }

    // Integer of a column (1-based); 0 for a text column or one out of range.
    int GetIntColumn(int column) const;
    // Text of a column as read (1-based); empty for an integer column or one out of range.
    const std::string& GetTextColumn(int column) const;

    static bool _IsText(int column);

private:
    typedef std::string::const_iterator TextIt;
    void _GetOpenLine(const std::string& text);
    // Reads "[x,y]" from begin, which it advances; a point it cannot finish keeps
    // the coordinates it did read.
    static void _ReadSPoint(TextIt& begin, TextIt end, _PointTag& point);
    static void _ReadSPointSet(const std::string& text, std::vector<_PointTag>& points);
    void _GetMusic(const std::string& text);

    std::string m_strName;
    int m_nInts[kColumns + 1] = {};
    std::string m_strTexts[kColumns + 1];
    std::set<int> m_openLines;
    _PointTag m_flagPos;
    std::map<int, int> m_music;
    std::vector<_PointTag> m_randDie;
    std::vector<_PointTag> m_randQuit;
};

class CDMapInfo {
public:
    typedef std::map<int, CDMapItem> ItemMap;

    // Header, row count, rows from a big-endian reader at the start of the table.
    // The rows stop at the end of the data, whatever the count says; a short row is
    // dropped. A later row with the same id replaces the earlier one.
    void LoadResData(CDataParse& in);
    const ItemMap& GetItemsVec() const { return m_items; }
    const CDMapItem* GetDMapItem(int mapId) const;

private:
    ItemMap m_items;
};

}  // namespace Dax
