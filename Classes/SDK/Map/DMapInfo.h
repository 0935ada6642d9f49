#pragma once
// The map table "res/d_map.res": one row per map, kept for the whole run and
// looked up by map id.

#include <map>
#include <string>

namespace Dax {

class CDataParse;

class CDMapItem {
public:
    // Columns of a row in file order (1-based); texts are kept as read.
    enum { kColumns = 36 };

    // Reads one row in column order.
    void InitData(CDataParse& in);

    std::string GetMapName() const { return m_strName; }
    int GetMapId() const { return m_nInts[kMapId]; }
    int GetResId() const { return m_nInts[kResId]; }
    int GetMapWidth() const { return m_nInts[kWidth]; }
    int GetMapHeight() const { return m_nInts[kHeight]; }
    int GetEnterMinLevel() const { return m_nInts[kMinLevel]; }
    int GetEnterMaxLevel() const { return m_nInts[kMaxLevel]; }
    // 1: a safe map.
    bool GetSafe() const { return m_nInts[kSafe] != 0; }
    // Integer of a column (1-based); 0 for a text column or one out of range.
    int GetIntColumn(int column) const;
    // Text of a column (1-based); empty for an integer column or one out of range.
    const std::string& GetTextColumn(int column) const;

private:
    friend class CDMapInfo;
    // Bytes a complete row of these values takes.
    unsigned int _RowBytes() const;
    enum { kMapId = 2, kResId = 3, kWidth = 4, kHeight = 5, kMinLevel = 6, kMaxLevel = 7, kSafe = 8 };
    static bool _IsText(int column);

    std::string m_strName;
    int m_nInts[kColumns + 1] = {};
    std::string m_strTexts[kColumns + 1];
};

class CDMapInfo {
public:
    typedef std::map<int, CDMapItem> ItemMap;

    // Header, row count, rows. A count the data can't hold is cut to what it holds;
    // a later row with the same id replaces the earlier one.
    void LoadResData(CDataParse& in);
    const ItemMap& GetItemsVec() const { return m_items; }
    const CDMapItem* GetDMapItem(int mapId) const;

private:
    ItemMap m_items;
};

}  // namespace Dax
