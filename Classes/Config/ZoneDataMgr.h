#pragma once
// Zone activity table "res/d_clone_activity.res" and the fight-spirit search table
// "res/d_fightspirit.res" of the seven-warrior zone.

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"

namespace Dax {

// What the zone checks of every reminder round and of the opening notice read of a row's
// opening time, read once with the row: splitting the text on every check would allocate.
struct SZoneOpening {
    // The week days as SZoneOpenTime reads them: a "w" followed by 1 to 7 in the week
    // group, empty unless the text is five bracketed groups (a zone open every day).
    std::vector<int> weekDays;
    // As the closing-time check reads the text: five or more "]"-separated parts, the
    // week part "[*..." for every day or else its ","-separated items, of which exactly
    // "w1".."w7" count (bit 1 to 7 of weekMask), and the time part "hh:mm-hh:mm".
    bool bFiveParts = false;
    bool bEveryDay = false;
    unsigned char weekMask = 0;
    bool bWholeDay = false;  // the time part is "00:00-23:59"
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;

    void Read(const std::string& text);
};

struct SActivityResData {
    int nZoneId = 0;              // 1
    int nType = 0;                // 2
    std::string strMaps;          // 3: "[id,id,...]"
    std::string strName;          // 4
    int nDuration = 0;            // 5, ms
    std::string strOpenTime;      // 6: "[year][month][day][week][hh:mm-hh:mm]"
    SZoneOpening opening;         // read from strOpenTime with the row
    std::string strKept7;
    int nMinLevel = 0;            // 8
    int nMaxLevel = 0;            // 9
    int nKept10 = 0, nKept11 = 0;
    int nSingle = 1;              // 12: 1 single-player zone
    int nDayTimes = 0;            // 13: negative = unlimited
    int nKept14 = 0;
    int nGold = 0;                // 15
    int nKept16 = 0;
    std::string strReward1;       // 17
    int nCountDown = 0;           // 18, ms
    std::string strDescribe;      // 19
    int nKept20 = 0, nKept21 = 0, nKept22 = 0;
    std::string strExtraReward;   // 23
    std::string strKept24;
    std::string strBoss;          // 25: "id,id,..."
    int nKept26 = 0;
    std::string strReward2;       // 27
    std::string strReward3;       // 28
    std::string strBossText;      // 29
};

struct SQiYaoSearch {
    int nLevel = 0;      // 2
    int nType = 0;       // 3
    int nSpirit = 0;     // 4
    int nGold = 0;       // 5
    int nMaxLevel = 0;   // highest level of the type, filled by GetQiYaoData
};

struct SScbzRewardInfo {
    int nItemId = 0;
    int nCount = 0;
    void Clear() { nItemId = nCount = 0; }
};

enum EScbzRewardType { ESRT_REWARD1 = 1, ESRT_REWARD2 = 2, ESRT_REWARD3 = 3 };

// The opening time of a zone split into its five groups.
struct SZoneOpenTime {
    std::string group[5];        // year, month, day, week, time, without brackets
    bool bAny[5] = {};           // "*"
    std::vector<int> weekDays;   // "w1".."w7" of the week group
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
    bool bWholeDay = false;      // "00:00-23:59"

    // False when the text is not five bracketed groups.
    bool Parse(const std::string& text);
};

class ZoneDataMgr : public CTableSingleton<ZoneDataMgr> {
public:
    ZoneDataMgr();
    virtual ~ZoneDataMgr();

    int Init();
    int InitQiYaoData();
    void Clear();
    void ClearQiYaoData();

    SActivityResData* GetZoneData(int zoneId) const;
    void GetZoneData_Type(int type, std::vector<SActivityResData*>* out) const;
    int GetScenarioZoneID(int mapId) const;
    bool IsZoneMap(int mapId) const;
    // The zone of the first row, in table order, whose map list holds the map; 0 for none.
    int GetZoneIdOfMap(int mapId) const;
    SQiYaoSearch* GetQiYaoData(int type, int level);
    bool GetScbzRewardByType(const int& zoneId, EScbzRewardType type, std::vector<SScbzRewardInfo>& out) const;
    int GetBossIDByZoneID(const int& zoneId) const;

private:
    std::vector<std::unique_ptr<SActivityResData>> m_vecZone;  // Clear leaves null slots
    std::vector<std::unique_ptr<SQiYaoSearch>> m_vecQiYao;
};

}  // namespace Dax
