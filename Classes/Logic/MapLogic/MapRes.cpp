/*
 * Loads four tables into vectors of plain structs and answers map, NPC, monster and transfer
 * queries by scanning them. Initialize calls _LoadTable for each file, which opens it and passes
 * the reader to a parser given as a member pointer. Each parser clears its vector and lets
 * ReadRows push one struct per complete row. Lookups that rest on the tables find nothing until
 * that has run. A transfer query also splits the position texts and takes its level label from the
 * boss list, fixed map ids or the mini-map rows.
 */
#include "Logic/MapLogic/MapRes.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "Config/UITextFormat.h"
#include "SDK/core/CDataParse.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CMapRes::kLogFile = "mapres.log";

// Two runs of map ids, 11 from 40001 and 10 from 43001, which make the 21 of the declared size. A
// new id needs the size changed here and in the class.
const int CMapRes::m_scBOSS[21] = {40001, 40002, 40003, 40004, 40005, 40006, 40007, 40008, 40009, 40010, 40011,
                                   43001, 43002, 43003, 43004, 43005, 43006, 43007, 43008, 43009, 43010};

namespace {

const int kLevelUnitText = 101520007;
const int kBossLevelText = 107020027;

// The piece of a split, or empty when the text has fewer pieces.
std::string Piece(const std::vector<std::string>& pieces, size_t index) {
    // A missing piece reads as empty text, so a malformed position never indexes past the end of
    // the split.
    return index < pieces.size() ? pieces[index] : std::string();
}

// Reads the rows of a table with one column kind text; keep(row) stores one. A row cut
// short by the end of the data is dropped with a log line, and reading stops there.
template <class Keep>
void ReadRows(CTableReader& table, const std::string& kinds, const char* tableName, Keep keep) {
    // A table that is not ready yields no rows, and since the parser has already cleared its
    // vector, that vector stays empty.
    if (table.Status() != CTableReader::kReady) return;
    if (table.RowCount() < 0)
        ConfigLog(CMapRes::kLogFile, "%s行数错误:%d", tableName, table.RowCount());
    int rows = 0;
    while (table.NextRow()) {
        CTableRow row;
        row.Read(table.In(), kinds);
        // Checked before keep, so a half-read row is never stored. The logged number is rows + 1
        // because rows counts stored rows only: a failure after two good rows reports row 3.
        if (table.In().Failed() || !table.RowAdvanced()) {
            ConfigLog(CMapRes::kLogFile, "%s数据不完整:第%d行", tableName, rows + 1);
            return;
        }
        keep(row);
        ++rows;
    }
    // Reached only when NextRow ended the loop. With 10 rows declared and 7 read, it logs both
    // numbers, and the 7 stay stored.
    if (rows < table.RowCount())
        ConfigLog(CMapRes::kLogFile, "%s数据不完整:行数%d,读到%d", tableName, table.RowCount(), rows);
}

}  // namespace

CMapRes::CMapRes() {}

CMapRes::~CMapRes() {}

// Returns false only when the file could not be read. A table that did not inflate is logged and
// still passed to the parser, where ReadRows leaves at once, so the load goes on with that table
// empty.
bool CMapRes::_LoadTable(const char* fileName, void (CMapRes::*parse)(CTableReader&)) {
    // A file that cannot be read is the configuration log's; what it means for the
    // panel's tables is this log's.
    STableFile file(fileName);
    file.logFile = "Config.log";
    CTableReader table;
    table.Open(file);
    if (table.Result() == 0) {
        ConfigLog(kLogFile, "%s读取失败", fileName);
        return false;
    }
    if (table.Status() == CTableReader::kNotInflated) ConfigLog(kLogFile, "%s", table.FailureText().c_str());
    (this->*parse)(table);
    return true;
}

bool CMapRes::Initialize() {
    if (!_LoadTable("d_minimapshow.res", &CMapRes::ParaseMiniMapInfo) ||
        !_LoadTable("d_transfer.res", &CMapRes::ParaseTransferInfo) ||
        !_LoadTable("d_npc.res", &CMapRes::ParaseNpcInfo) ||
        !_LoadTable("d_monster.res", &CMapRes::ParaseMonsterInfo)) {
        ConfigLog(kLogFile, "初始化失败 Initialize");
        return false;
    }
    return true;
}

void CMapRes::ParaseMiniMapInfo(CTableReader& table) {
    m_vecMiniMap.clear();
    static const std::string kinds = ColumnKinds(6, {2, 5, 6});
    ReadRows(table, kinds, "d_minimapshow.res", [this](const CTableRow& row) {
        MiniMapShow show;
        show.nMapId = row.I(1);
        show.strMonsters = row.S(2);
        show.nMinLevel = row.I(3);
        show.nMaxLevel = row.I(4);
        show.strText = row.S(5);
        show.strHideId = row.S(6);
        // Positive ids are also gathered for GetNoAppearID, over all maps together; zero or less
        // adds nothing.
        const int hidden = StringToInt(show.strHideId.c_str());
        if (hidden > 0) m_vecNoAppear.push_back(hidden);
        m_vecMiniMap.push_back(show);
    });
}

void CMapRes::ParaseTransferInfo(CTableReader& table) {
    m_vecTransfer.clear();
    static const std::string kinds = ColumnKinds(8, {3, 5, 6, 7});
    ReadRows(table, kinds, "d_transfer.res", [this](const CTableRow& row) {
        TransferInfo info;
        info.nId = row.I(1);
        info.nMapId = row.I(2);
        info.strPos = row.S(3);
        info.nTargetMapId = row.I(4);
        info.strArrive = row.S(5);
        info.strNumber = row.S(6);
        info.strName = row.S(7);
        info.nExtra = row.I(8);
        m_vecTransfer.push_back(info);
    });
}

void CMapRes::ParaseNpcInfo(CTableReader& table) {
    m_vecNpc.clear();
    // The kinds describe all 40 columns although only ten are kept, because Read is given the
    // layout of the whole row.
    static const std::string kinds = ColumnKinds(40, {5, 6, 7, 8, 11, 12, 13, 14, 19, 20, 21, 22, 33});
    ReadRows(table, kinds, "d_npc.res", [this](const CTableRow& row) {
        NpcInfo npc;
        npc.nNpcId = row.I(1);
        npc.nMapId = row.I(2);
        npc.nX = row.I(3);
        npc.nY = row.I(4);
        npc.strName = row.S(5);
        npc.strTitle = row.S(6);
        npc.nShowPlace = row.I(9);
        npc.nValue1 = row.I(23);
        npc.nValue2 = row.I(36);
        npc.nValue3 = row.I(37);
        m_vecNpc.push_back(npc);
    });
}

void CMapRes::ParaseMonsterInfo(CTableReader& table) {
    m_vecMonster.clear();
    // Six of the 49 columns are kept; the rest still have to be described.
    static const std::string kinds =
        ColumnKinds(49, {2, 3, 7, 8, 9, 10, 11, 13, 28, 34, 35, 42, 43, 44, 48, 49});
    ReadRows(table, kinds, "d_monster.res", [this](const CTableRow& row) {
        MonsterInfo info;
        info.nTemplateId = row.I(1);
        info.strName = row.S(2);
        info.strText = row.S(3);
        info.nInMiniMap = row.I(4);
        info.nMonsterType = row.I(5);
        info.nLevel = row.I(14);
        m_vecMonster.push_back(info);
    });
}

// The member is refilled by each call, but the caller gets a copy, so an earlier result survives
// the next query.
std::vector<NpcInfo> CMapRes::GetNpcVecter(int mapId) {
    m_vecNpcResult.clear();
    for (const NpcInfo& npc : m_vecNpc) {
        if (npc.nMapId == mapId && npc.nShowPlace != 3) m_vecNpcResult.push_back(npc);
    }
    return m_vecNpcResult;
}

// The first row for the map wins. With no match the result is a default row whose nMapId is 0.
MiniMapShow CMapRes::GetMonsterVecter(int mapId) const {
    for (const MiniMapShow& show : m_vecMiniMap) {
        if (show.nMapId == mapId) return show;
    }
    return MiniMapShow();
}

// The first match wins here too; an unknown id gives a default record with nTemplateId 0 and empty
// texts.
MonsterInfo CMapRes::GetMonsterInfo(int templateId) const {
    for (const MonsterInfo& info : m_vecMonster) {
        if (info.nTemplateId == templateId) return info;
    }
    return MonsterInfo();
}

// The text is cut at the comma, then at the braces, and the range is what follows "#". In
// "{120,85}#3" the second part is "85}#3", which cut at "}" gives y = 85; the range is 3.
void CMapRes::ParaseString(const std::string& text, engine::Vec2& point, int& range) {
    const std::vector<std::string> parts = StrSplit(text, ",");
    const int x = StringToInt(Piece(StrSplit(Piece(parts, 0), "{"), 0).c_str());
    const int y = StringToInt(Piece(StrSplit(Piece(parts, 1), "}"), 0).c_str());
    point = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    range = StringToInt(Piece(StrSplit(text, "#"), 1).c_str());
}

void CMapRes::ParaseString(const std::string& text, engine::Vec2& point, int& first, int& second) {
    if (text.empty()) {
        point = engine::Vec2(0.f, 0.f);
        first = 2;
        second = 1;
        return;
    }
    // The other overload supplies the point; its range is dropped because the part after "#" holds
    // two numbers here. "3@4" is split again into first = 3 and second = 4.
    int unused = 0;
    ParaseString(text, point, unused);
    const std::vector<std::string> numbers = StrSplit(Piece(StrSplit(text, "#"), 1), "@");
    first = StringToInt(Piece(numbers, 0).c_str());
    second = StringToInt(Piece(numbers, 1).c_str());
}

std::vector<TranUseInfo> CMapRes::GetTransferVecter(int mapId) {
    m_vecTranResult.clear();
    // One record is reused for all rows, so every field must be set on each pass, or a row would
    // carry over the value of the row before.
    TranUseInfo use;
    for (const TransferInfo& row : m_vecTransfer) {
        if (row.nMapId != mapId) continue;
        use.nId = row.nId;
        use.nMapId = row.nMapId;
        ParaseString(row.strPos, use.pos, use.nRange);
        use.nTargetMapId = row.nTargetMapId;
        ParaseString(row.strArrive, use.arrivePos, use.nArrive1, use.nArrive2);
        use.strName = row.strName;
        // The label describes the map the transfer leads to, not the one it stands on.
        use.strLevel = GetForLevel(row.nTargetMapId);
        m_vecTranResult.push_back(use);
    }
    return m_vecTranResult;
}

bool CMapRes::GetIsBossMap(int mapId) {
    for (int id : m_scBOSS) {
        if (id == mapId) return true;
    }
    return false;
}

// Cases are tried in order: boss map, fixed ids, then the first table row. Levels 10 and 20 with a
// unit "L" give "(10L~20L)"; a map found nowhere gives empty text.
std::string CMapRes::GetForLevel(int mapId) const {
    if (GetIsBossMap(mapId)) return UIText(kBossLevelText);
    const std::string unit = UIText(kLevelUnitText);
    // The unit is table text: it fills a fixed pattern, never serves as one.
    auto one = [&unit](int level) { return "(" + std::to_string(level) + unit + ")"; };
    if (mapId == 20002 || (mapId >= 42001 && mapId <= 42008)) return one(1);
    if (mapId == 20016) return one(60);
    for (const MiniMapShow& show : m_vecMiniMap) {
        if (show.nMapId == mapId)
            return "(" + std::to_string(show.nMinLevel) + unit + "~" + std::to_string(show.nMaxLevel) + unit + ")";
    }
    return std::string();
}

// Boss maps and 20002 have fixed values. Otherwise the last matching row decides, and no row gives
// 0. The sum is made in long long so that two large levels cannot overflow; 45 and 50 give 47, the
// half being dropped.
int CMapRes::GetAverageLevel(int mapId) const {
    if (GetIsBossMap(mapId)) return 140;
    if (mapId == 20002) return 1;
    int average = 0;
    for (const MiniMapShow& show : m_vecMiniMap) {
        if (show.nMapId == mapId)
            average = static_cast<int>((static_cast<long long>(show.nMinLevel) + show.nMaxLevel) / 2);
    }
    return average;
}

}  // namespace Dax
