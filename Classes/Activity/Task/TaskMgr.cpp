/*
 * Holds the task templates in one block per kind and builds the main-task lists of a chapter from
 * them. Init reads the four tables through _ReadTaskData, which has _NewTempEntity make an object
 * of the right class for a row and files it under its task id. It then creates the related task
 * tables that do not exist yet. Lookups and chapter lists only read these blocks, so they find
 * nothing until Init has run. The templates stay owned by the manager, and callers get plain
 * pointers.
 */
#include "Activity/Task/TaskMgr.h"

#include <algorithm>

#include "Activity/Task/OpenServerRewardMgr.h"
#include "Activity/Task/RankMgr.h"
#include "Activity/Task/ShenQiData.h"
#include "Activity/Task/TaskRewardMgr.h"
#include "Activity/Task/TaskTableRows.h"
#include "Config/TableFile.h"
#include "Logic/RoleArrow/ArrowTemMgr.h"

namespace Dax {

namespace {
const char* const kLog = "CTaskMgr.log";

const char* TableOf(int kind) {
    switch (kind) {
        case ETask_Main: return "d_task_main.res";
        case ETask_Conquer: return "d_task_conquer.res";
        case ETask_Daily: return "d_task_daily_cond.res";
        case ETask_Rank: return "d_task_rank.res";
        default: return nullptr;
    }
}

// Makes a table when none exists and reads it; one that exists is left as it is.
template <class T>
void MakeAndInit() {
    if (T::GetInstance()) return;
    if (T* table = T::Create()) table->Init();
}
}  // namespace

CTaskMgr::CTaskMgr() : CSingleton("Classes/Activity/Task/TaskMgr", "CTaskMgr", 22) {}

CTaskMgr::~CTaskMgr() {
    Destroy();
    // The task tables are the manager's, whoever made them first.
    CDailyTaskRewardMgr::DestroyInstance();
    CShenQiData::DestroyInstance();
    CRankMgr::DestroyInstance();
    CopenServerRewardMgr::DestroyInstance();
    CArrowTemMgr::DestroyInstance();
}

// A second call returns at once, so the tables are read a single time per manager. A table that
// cannot be opened does not change the result, which is 1 either way.
int CTaskMgr::Init() {
    if (m_bInited) return 1;
    for (int kind = 0; kind < kKinds; ++kind) _ReadTaskData(kind);
    MakeAndInit<CDailyTaskRewardMgr>();
    MakeAndInit<CShenQiData>();
    MakeAndInit<CRankMgr>();
    MakeAndInit<CopenServerRewardMgr>();
    MakeAndInit<CArrowTemMgr>();
    m_bInited = true;
    return 1;
}

ITaskBase* CTaskMgr::_NewTempEntity(int kind) const {
    switch (kind) {
        case ETask_Main: return new (std::nothrow) CMainTask();
        case ETask_Conquer: return new (std::nothrow) CConquerTask();
        case ETask_Daily: return new (std::nothrow) DailyTask();
        case ETask_Rank: return new (std::nothrow) CRankTask();
        default: ConfigLog(kLog, "CTaskMgr::_NewTempEntity : eType error! eType = %d", kind); return nullptr;
    }
}

void CTaskMgr::_ReadTaskData(int kind) {
    const char* name = TableOf(kind);
    if (!name) {
        ConfigLog(kLog, "任务模板数据读取错误    任务类型【%d】", kind);
        return;
    }
    STableFile file(name);
    file.logFile = kLog;
    file.noPathText = file.openFailText = "任务资源文件打开失败        文件【" + file.RelativePath() + "】";
    CTableReader table;
    // Leaving here keeps the block untouched, so its map stays empty and lookups of this kind
    // return null.
    if (table.Open(file) != CTableReader::kReady) return;
    STaskTempletDataOfSingleType& block = m_tables[kind];
    block.kind = kind;
    block.rowCount = table.RowCount();
    ReadTaskRows<ITaskBase>(
        table, [this, kind] { return _NewTempEntity(kind); },
        [](CDataParse& in, ITaskBase& templet) { templet.Init(in); },
        [&block](std::unique_ptr<ITaskBase> templet) {
            // The id is taken before the pointer is moved. Reading it inside the call would depend
            // on the order in which the arguments are evaluated. The key is unsigned, so an id of
            // -1 would be filed as 4294967295, and GetTaskTempletObj takes its id in the same
            // form.
            const unsigned id = static_cast<unsigned>(templet->GetTaskID());
            InsertFirst(block.templets, id, std::move(templet));
        },
        [kind, &block](int index) {
            ConfigLog(kLog, "任务数据模板空间申请失败    任务类型【%d】    当前编号:【%d】    总编号【%d】", kind, index,
                      block.rowCount);
        });
}

ITaskBase* CTaskMgr::GetTaskTempletObj(int kind, unsigned id) const {
    // The range check comes first because kind indexes the array directly. A bad kind and an
    // unknown id both end in the same log line and null.
    if (kind >= 0 && kind < kKinds) {
        auto it = m_tables[kind].templets.find(id);
        if (it != m_tables[kind].templets.end()) return it->second.get();
    }
    ConfigLog(kLog, "获取任务模板对象失败    任务类型【%d】    任务ID【%d】", kind, static_cast<int>(id));
    return nullptr;
}

const STaskTempletDataOfSingleType* CTaskMgr::GetTempletData(int kind) const {
    return kind >= 0 && kind < kKinds ? &m_tables[kind] : nullptr;
}

namespace {
// The entry of a main template; the walk keeps ascending order, the caller turns it round.
std::unique_ptr<TaskIndex> Entry(const CMainTask& task, bool finished) {
    std::unique_ptr<TaskIndex> entry(new TaskIndex());
    entry->taskName = task.Get_Name();
    entry->taskId = task.GetTaskID();
    entry->isFinished = finished;
    return entry;
}
}  // namespace

// With ids 11, 12, 13 and 14 in the chapter and taskId 13, the walk collects 11 and 12 as finished
// and 13 as unfinished, stops, and the reversal gives 13, 12, 11. If taskId belongs to another
// chapter, the tasks of this chapter with lower ids are listed as finished and no entry is
// unfinished.
void CTaskMgr::GetMainListByChapter(int chapter, int taskId, TaskIndexList& out) const {
    out.clear();
    for (const auto& pair : m_tables[ETask_Main].templets) {
        const CMainTask* task = dynamic_cast<const CMainTask*>(pair.second.get());
        if (!task || task->Get_Chapter() != chapter) continue;
        if (task->GetTaskID() == taskId) {
            out.push_back(Entry(*task, false));
            // Ids ascend in the map, so what follows comes after the current task.
            break;
        }
        if (task->GetTaskID() < taskId) out.push_back(Entry(*task, true));
    }
    std::reverse(out.begin(), out.end());
}

void CTaskMgr::GetMainALLListByChapter(int chapter, TaskIndexList& out) const {
    out.clear();
    for (const auto& pair : m_tables[ETask_Main].templets) {
        const CMainTask* task = dynamic_cast<const CMainTask*>(pair.second.get());
        if (task && task->Get_Chapter() == chapter) out.push_back(Entry(*task, true));
    }
    std::reverse(out.begin(), out.end());
}

// Pointers handed out by GetTaskTempletObj dangle after this. A block without templates is skipped
// and keeps its row count and kind.
void CTaskMgr::Destroy() {
    for (STaskTempletDataOfSingleType& block : m_tables) {
        if (block.templets.empty()) continue;
        block.templets.clear();
        block.rowCount = 0;
        block.kind = kEmptied;
    }
}

}  // namespace Dax
