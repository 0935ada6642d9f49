/*
 * Loads three tables into vectors of owned records and answers lookups by id. Each manager
 * registers through its singleton base and loads its table while being constructed; its destructor
 * drops the records and then the instance. Rows are stored in file order and searched from the
 * front. The task manager can also split a task's kill text into a separate record, which belongs
 * to the caller.
 */
#include "Config/TaskExplorEpalaceMgr.h"

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// A linear scan, so the first row wins when an id occurs twice. The vector keeps ownership;
// growing it moves only the unique_ptrs, so a returned pointer stays valid until the records are
// cleared.
template <class Record>
Record* FindById(const std::vector<std::unique_ptr<Record>>& records, int id) {
    for (const auto& r : records)
        if (r->nId == id) return r.get();
    return nullptr;
}

// The two texts replace the standard failure lines. The log style is left at kClassLog, so they go
// to the named log and not to ReportNoFileInfo.
STableFile HuntFile(const char* name, const char* logFile, const char* noPathText, const char* openFailText) {
    STableFile file(name);
    file.logFile = logFile;
    file.noPathText = noPathText;
    file.openFailText = openFailText;
    return file;
}

const char* const kMapPath = "Classes/Config/TaskExplorEpalaceMapMgr";
const char* const kTaskPath = "Classes/Config/TaskExplorEpalaceMgr";
const char* const kRewardPath = "Classes/Config/TaskExplorEpalaceRewardsMgr";

}  // namespace

// The answer of _Init is dropped here: with a missing file the manager still exists, holds no
// rows, and its lookups return null.
CTaskExplorEpalaceMapMgr::CTaskExplorEpalaceMapMgr() : CSingleton(kMapPath, "CTaskExplorEpalaceMapMgr", 10) { _Init(); }

CTaskExplorEpalaceMapMgr::~CTaskExplorEpalaceMapMgr() { _Clear(); }

// Rows are appended, so a second call without clearing would store the table twice, with lookups
// still finding the first copies.
int CTaskExplorEpalaceMapMgr::_Init() {
    return LoadTableRows<SExplorEpalaceMap>(
        HuntFile("d_explorepalace_map.res", "CTaskExplorEpalaceMapMgr.log",
                 "CTaskExplorEpalaceMapMgr::_Init() get the full path failed!!!",
                 "CTaskExplorEpalaceMapMgr::_Init() get res data failed!!!"),
        [](CDataParse& in, SExplorEpalaceMap& d) {
            d.nId = in.ReadINT();
            // Reads columns 2 to 5. The array length sets how many values are consumed, so
            // changing it would shift the kind column.
            for (int& v : d.nKept) v = in.ReadINT();
            d.nKind = in.ReadINT();
        },
        [this](std::unique_ptr<SExplorEpalaceMap> d) { m_vecData.push_back(std::move(d)); });
}

// Destroys the records, so pointers handed out by GetInfoByID must not be used afterwards.
void CTaskExplorEpalaceMapMgr::_Clear() {
    m_vecData.clear();
    if (!GetInstance()) ReportSingletonMisuse(kMapPath, "_Clear", 39);
    ClearInstance();
}

SExplorEpalaceMap* CTaskExplorEpalaceMapMgr::GetInfoByID(int cellId) const { return FindById(m_vecData, cellId); }

CTaskExplorEpalaceMgr::CTaskExplorEpalaceMgr() : CSingleton(kTaskPath, "CTaskExplorEpalaceMgr", 10) { _Init(); }

CTaskExplorEpalaceMgr::~CTaskExplorEpalaceMgr() { _Clear(); }

int CTaskExplorEpalaceMgr::_Init() {
    return LoadTableRows<STaskExplorEpalace>(
        HuntFile("d_task_explorepalace.res", "CTaskExplorEpalaceMgr.log",
                 "CTaskExplorEpalaceMgr::_Init get the full path failed!!!",
                 "CTaskExplorEpalaceMgr::_Init get file data failed!!!"),
        [](CDataParse& in, STaskExplorEpalace& d) {
            // The reads follow the column order of the row. The value of column 2 is discarded but
            // must still be consumed, or the kill text and all later fields would be taken from
            // the wrong place.
            d.nId = in.ReadINT();
            in.ReadINT();
            d.nKept3 = in.ReadINT();
            d.strKill = in.ReadString();
            d.nReward1 = in.ReadINT();
            d.nReward2 = in.ReadINT();
            d.nReward3 = in.ReadINT();
            d.nKept8 = in.ReadINT();
            d.nKept9 = in.ReadINT();
            d.nGold = in.ReadINT();
        },
        [this](std::unique_ptr<STaskExplorEpalace> d) { m_vecData.push_back(std::move(d)); });
}

void CTaskExplorEpalaceMgr::_Clear() {
    m_vecData.clear();
    if (!IsRegistered()) ReportSingletonMisuse(kTaskPath, "_Clear", 40);
    ClearInstance();
}

STaskExplorEpalace* CTaskExplorEpalaceMgr::GetInfoByID(int taskId) const { return FindById(m_vecData, taskId); }

// Parses the text anew on each call, so two calls for one task give two independent records, each
// to be deleted.
SExplorEpalaceKill* CTaskExplorEpalaceMgr::GetKillData(int taskId) const {
    const STaskExplorEpalace* task = GetInfoByID(taskId);
    return task ? _FormatKillData(task->strKill) : nullptr;
}

// Only the part before the first "@" is used: "501_3_12_40_7@502_1_12_8_9" gives monster 501,
// second 3, map 12 and tile 40, 7. Null comes back only when the split yields no part at all.
SExplorEpalaceKill* CTaskExplorEpalaceMgr::_FormatKillData(std::string text) {
    std::vector<std::string> parts = StrSplit(text, "@");
    if (parts.empty()) return nullptr;
    // Allocated before the fields are checked, so a malformed requirement returns a zeroed record
    // and not null; a caller has to look at the fields to tell.
    SExplorEpalaceKill* kill = new SExplorEpalaceKill();
    // Only a first part of exactly five fields fills the record; otherwise it stays zero.
    std::vector<std::string> fields = StrSplit(parts[0], "_");
    if (fields.size() == 5) {
        kill->nMonsterId = StringToInt(fields[0].c_str());
        kill->nSecond = StringToInt(fields[1].c_str());
        kill->nMapId = StringToInt(fields[2].c_str());
        kill->nTileX = StringToInt(fields[3].c_str());
        kill->nTileY = StringToInt(fields[4].c_str());
    }
    return kill;
}

CTaskExplorEpalaceRewardsMgr::CTaskExplorEpalaceRewardsMgr() : CSingleton(kRewardPath, "CTaskExplorEpalaceRewardsMgr", 11) { _Init(); }

CTaskExplorEpalaceRewardsMgr::~CTaskExplorEpalaceRewardsMgr() { _Clear(); }

// Consumes twelve columns per row: the id, four integers, one string and six integers. Array sizes
// and read order together define the layout.
int CTaskExplorEpalaceRewardsMgr::_Init() {
    return LoadTableRows<SExplorEpalaceRewards>(
        HuntFile("d_explorepalace_rewards.res", "CTaskExplorEpalaceRewardsMgr.log",
                 "CTaskExplorEpalaceRewardsMgr::_Init get the full path failed!!!",
                 "CTaskExplorEpalaceRewardsMgr::_Init get the file buff failed!!!"),
        [](CDataParse& in, SExplorEpalaceRewards& d) {
            d.nId = in.ReadINT();
            for (int& v : d.nKept2to5) v = in.ReadINT();
            d.strKept6 = in.ReadString();
            for (int& v : d.nKept7to12) v = in.ReadINT();
        },
        [this](std::unique_ptr<SExplorEpalaceRewards> d) { m_vecData.push_back(std::move(d)); });
}

void CTaskExplorEpalaceRewardsMgr::_Clear() {
    m_vecData.clear();
    if (!GetInstance()) ReportSingletonMisuse(kRewardPath, "_Clear", 40);
    ClearInstance();
}

// Null when no row has this id, which includes the case of a table that could not be loaded.
SExplorEpalaceRewards* CTaskExplorEpalaceRewardsMgr::GetRewardByID(int rewardId) const {
    return FindById(m_vecData, rewardId);
}

}  // namespace Dax
