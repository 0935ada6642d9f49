/*
 * Loads two tables into vectors that own their rows and answers lookups by zone, type, map and
 * reward with linear scans. The constructor loads the fight-spirit rows, while the zone rows come
 * with Init, so zone lookups find nothing before it has run. A row's opening time is read once
 * while loading; the map, boss and reward texts are read again on each lookup that needs them. Row
 * pointers handed out belong to the vectors and end with Clear or ClearQiYaoData.
 */
#include "Config/ZoneDataMgr.h"

#include <json/json.h>

#include <cstdio>
#include <exception>
#include <sstream>

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/JsonText.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

STableFile ZoneFile(const char* name) {
    STableFile file(name);
    file.logFile = "ZoneDataMgr.log";
    return file;
}

}  // namespace

bool SZoneOpenTime::Parse(const std::string& text) {
    *this = SZoneOpenTime();
    std::vector<std::string> parts = StrSplit(text, "]");
    if (parts.size() != 5) return false;
    for (int i = 0; i < 5; ++i) {
        const std::string& p = parts[i];
        if (p.empty() || p[0] != '[') return false;
        group[i] = p.substr(1);
        bAny[i] = !group[i].empty() && group[i][0] == '*';
    }
    // Looks at every "w" of the week group and takes the digit after it: "w1,w3,w9" gives 1 and 3.
    // The size test turns a "w" at the very end into a null byte, which is no day.
    for (size_t at = group[3].find('w'); at != std::string::npos; at = group[3].find('w', at + 1)) {
        const char d = at + 1 < group[3].size() ? group[3][at + 1] : '\0';
        if (d >= '1' && d <= '7') weekDays.push_back(d - '0');
    }
    // The daily window is read from the last "[" of the text.
    const std::string window = text.substr(text.rfind('['));
    // A count below four means a broken window, so all four numbers go back to 0: "[10:00-12]"
    // reads only three.
    if (std::sscanf(window.c_str(), "[%d:%d-%d:%d]", &startHour, &startMinute, &endHour, &endMinute) != 4)
        startHour = startMinute = endHour = endMinute = 0;
    bWholeDay = startHour == 0 && startMinute == 0 && endHour == 23 && endMinute == 59;
    return true;
}

void SZoneOpening::Read(const std::string& text) {
    *this = SZoneOpening();
    // Only 1 to 7 in the week group name a day. The digit after every "w" of the text
    // would also take a "w" of another group and a digit of no weekday (a day that never
    // comes), and a "w" at the end would read past the text.
    SZoneOpenTime groups;
    // The result needs no check: Parse returns false before it reaches the week days, so a
    // rejected text leaves the list empty.
    groups.Parse(text);
    weekDays = groups.weekDays;
    const std::vector<std::string> parts = StrSplit(text, "]");
    if (parts.size() < 5) return;
    bFiveParts = true;
    const std::string& week = parts[3];
    bEveryDay = week.compare(0, 2, "[*") == 0;
    // Items must match whole: "[w1,w3" sets bits 1 and 3, so weekMask becomes 2 + 8 = 10. For a
    // zone open every day the mask stays 0, so bEveryDay has to be looked at first.
    if (!bEveryDay) {
        // The parts are never empty.
        for (const std::string& day : StrSplit(week.substr(week[0] != '[' ? 0 : 1), ","))
            for (int d = 1; d <= 7; ++d)
                if (day == "w" + std::to_string(d)) weekMask = static_cast<unsigned char>(weekMask | 1u << d);
    }
    const std::string& part = parts[4];
    const std::string time = part.substr(part[0] == '[' ? 1 : 0);
    // This compares text, not numbers: "0:00-23:59" is no whole day here, though Parse would count
    // it as one.
    bWholeDay = time == "00:00-23:59";
    // A window that does not read whole keeps what was read of it.
    std::sscanf(time.c_str(), "%d:%d-%d:%d", &startHour, &startMinute, &endHour, &endMinute);
}

ZoneDataMgr::ZoneDataMgr() : CSingleton("Classes/Config/ZoneDataMgr", "ZoneDataMgr", 12) { InitQiYaoData(); }

ZoneDataMgr::~ZoneDataMgr() {
    Clear();
    ClearQiYaoData();
}

int ZoneDataMgr::Init() {
    // The listed columns, counted from 1, are exactly those read below with r.S; the others are
    // read with r.I. A column that changes its kind has to change in both places.
    static const std::string kinds = ColumnKinds(29, {3, 4, 6, 7, 17, 19, 23, 24, 25, 27, 28, 29});
    return LoadTableRows<SActivityResData>(
        ZoneFile("d_clone_activity.res"),
        [](CDataParse& in, SActivityResData& d) {
            CTableRow r;
            r.Read(in, kinds);
            d.nZoneId = r.I(1);
            d.nType = r.I(2);
            d.strMaps = r.S(3);
            d.strName = r.S(4);
            d.nDuration = r.I(5);
            d.strOpenTime = r.S(6);
            d.opening.Read(d.strOpenTime);
            d.strKept7 = r.S(7);
            d.nMinLevel = r.I(8);
            d.nMaxLevel = r.I(9);
            d.nKept10 = r.I(10);
            d.nKept11 = r.I(11);
            d.nSingle = r.I(12);
            d.nDayTimes = r.I(13);
            d.nKept14 = r.I(14);
            d.nGold = r.I(15);
            d.nKept16 = r.I(16);
            d.strReward1 = r.S(17);
            d.nCountDown = r.I(18);
            d.strDescribe = r.S(19);
            d.nKept20 = r.I(20);
            d.nKept21 = r.I(21);
            d.nKept22 = r.I(22);
            d.strExtraReward = r.S(23);
            d.strKept24 = r.S(24);
            d.strBoss = r.S(25);
            d.nKept26 = r.I(26);
            d.strReward2 = r.S(27);
            d.strReward3 = r.S(28);
            d.strBossText = r.S(29);
        },
        [this](std::unique_ptr<SActivityResData> d) { m_vecZone.push_back(std::move(d)); });
}

int ZoneDataMgr::InitQiYaoData() {
    return LoadTableRows<SQiYaoSearch>(
        ZoneFile("d_fightspirit.res"),
        [](CDataParse& in, SQiYaoSearch& d) {
            // The first column is read only to move past it. The reads follow the column order, so
            // none can be dropped or moved without shifting the fields after it.
            in.ReadString();
            d.nLevel = in.ReadINT();
            d.nType = in.ReadINT();
            d.nSpirit = in.ReadINT();
            d.nGold = in.ReadINT();
        },
        [this](std::unique_ptr<SQiYaoSearch> d) { m_vecQiYao.push_back(std::move(d)); });
}

// Frees the rows but keeps their slots as null, which is why each scan of m_vecZone tests the
// pointer. Rows loaded by a later Init go behind the empty slots.
void ZoneDataMgr::Clear() {
    for (auto& d : m_vecZone) d.reset();
}

void ZoneDataMgr::ClearQiYaoData() { m_vecQiYao.clear(); }

SActivityResData* ZoneDataMgr::GetZoneData(int zoneId) const {
    for (const auto& d : m_vecZone)
        if (d && d->nZoneId == zoneId) return d.get();
    return nullptr;
}

// Appends to out without emptying it, so a caller that reuses a vector clears it first.
void ZoneDataMgr::GetZoneData_Type(int type, std::vector<SActivityResData*>* out) const {
    if (!out) return;
    for (const auto& d : m_vecZone)
        if (d && d->nType == type) out->push_back(d.get());
}

// Only rows of type 1 count, and only the first id of their map list: "[3000,3001]" answers for
// 3000 but not for 3001.
int ZoneDataMgr::GetScenarioZoneID(int mapId) const {
    for (const auto& d : m_vecZone) {
        if (!d || d->nType != 1) continue;
        const std::string& maps = d->strMaps;
        const int first = (!maps.empty() && maps[0] == '[') ? StringToInt(maps.c_str() + 1) : 0;
        if (first == mapId) return d->nZoneId;
    }
    return 0;
}

bool ZoneDataMgr::IsZoneMap(int mapId) const {
    for (const auto& d : m_vecZone) {
        if (!d) continue;
        Json::Value maps;
        // A row whose map text does not parse as a JSON array is passed over, and the search goes
        // on with the next one.
        if (!ParseJsonText(d->strMaps, maps) || !maps.isArray()) continue;
        for (const Json::Value& id : maps) {
            // A map id that is not a number is skipped instead of throwing.
            int value = 0;
            if (JsonNumberToInt(id, value) && value == mapId) return true;
        }
    }
    return false;
}

int ZoneDataMgr::GetZoneIdOfMap(int mapId) const {
    const std::string wanted = std::to_string(mapId);
    for (const auto& d : m_vecZone) {
        if (!d) continue;
        // "[id,id,...]": each element whole, so 3000 does not match 30008.
        for (const std::string& piece : StrSplit(d->strMaps, "[], "))
            if (piece == wanted) return d->nZoneId;
    }
    return 0;
}

// Runs through all rows even after a match, because the highest level of the type comes from the
// same pass: with levels 1, 2 and 3, asking for 2 returns that row with nMaxLevel 3. The last of
// several equal rows wins, and an unknown level gives null with nothing written.
SQiYaoSearch* ZoneDataMgr::GetQiYaoData(int type, int level) {
    SQiYaoSearch* found = nullptr;
    int highest = 0;
    for (const auto& d : m_vecQiYao) {
        if (d->nType != type) continue;
        if (d->nLevel == level) found = d.get();
        if (d->nLevel > highest) highest = d->nLevel;
    }
    if (found) found->nMaxLevel = highest;
    return found;
}

// Adds the entries to out without emptying it. "1001_5;1002" yields one entry, item 1001 with
// count 5, since a piece with fewer than two fields is skipped. True means the zone exists and its
// reward text is not empty, not that an entry was added.
bool ZoneDataMgr::GetScbzRewardByType(const int& zoneId, EScbzRewardType type,
                                      std::vector<SScbzRewardInfo>& out) const {
    if (type < ESRT_REWARD1 || type > ESRT_REWARD3) return false;
    const SActivityResData* d = GetZoneData(zoneId);
    if (!d) return false;
    const std::string& text = type == ESRT_REWARD1 ? d->strReward1 : type == ESRT_REWARD2 ? d->strReward2 : d->strReward3;
    if (text.empty()) return false;
    for (const std::string& part : StrSplit(text, ";")) {
        std::vector<std::string> fields = StrSplit(part, "_");
        if (fields.size() < 2) continue;
        SScbzRewardInfo info;
        info.nItemId = StringToInt(fields[0].c_str());
        info.nCount = StringToInt(fields[1].c_str());
        out.push_back(info);
    }
    return true;
}

// Only the first id of the list is given; 0 stands for an unknown zone as well as for an empty
// list.
int ZoneDataMgr::GetBossIDByZoneID(const int& zoneId) const {
    const SActivityResData* d = GetZoneData(zoneId);
    if (!d) return 0;
    std::vector<std::string> ids = StrSplit(d->strBoss, ",");
    return ids.empty() ? 0 : StringToInt(ids[0].c_str());
}

}  // namespace Dax
