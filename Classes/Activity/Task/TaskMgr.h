#pragma once
// The task templates of the four kinds, read once when the game world starts from
// "res/d_task_main.res", "res/d_task_conquer.res", "res/d_task_daily_cond.res" and
// "res/d_task_rank.res" (the first row of an id wins), and the chapter lists of the
// main tasks. Init also makes the other task tables and the bow templates when they
// are missing; the manager deletes them all when it goes.

#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/MainTask.h"
#include "Activity/Task/TaskTemplets.h"
#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// One entry of a chapter's main-task list; false marks the hero's current task.
struct TaskIndex {
    std::string taskName;
    int taskId = 0;
    bool isFinished = true;
};
// Newest first; the list owns its entries.
typedef std::vector<std::unique_ptr<TaskIndex>> TaskIndexList;

struct STaskTempletDataOfSingleType {
    // Ascending id order, which the chapter lists rely on.
    TableMap<unsigned, ITaskBase> templets;
    int rowCount = 0;  // as the table announced it
    int kind = 0;      // the kind whose table filled it; 5 once emptied
};

class CTaskMgr : public CSingleton<CTaskMgr> {
public:
    enum { kKinds = 4, kEmptied = 5 };

    CTaskMgr();
    virtual ~CTaskMgr();

    // Reads the four tables (a missing one leaves its kind empty) and makes the other
    // task tables; 1.
    int Init();
    bool IsInited() const { return m_bInited; }

    // The template of a kind (0-3) and id, or null (logged). Callers cast to the kind's class.
    ITaskBase* GetTaskTempletObj(int kind, unsigned id) const;
    // The main tasks of a chapter up to and including the current one, newest first:
    // the current one unfinished, the earlier ones finished.
    void GetMainListByChapter(int chapter, int taskId, TaskIndexList& out) const;
    // Every main task of a chapter, newest first, all finished.
    void GetMainALLListByChapter(int chapter, TaskIndexList& out) const;
    // Deletes every template.
    void Destroy();

    // A new empty template of the kind's class; null (logged) for a kind outside 0-3.
    ITaskBase* _NewTempEntity(int kind) const;
    // Reads one kind's table into its block.
    void _ReadTaskData(int kind);
    // A kind's block, null outside 0-3.
    const STaskTempletDataOfSingleType* GetTempletData(int kind) const;

private:
    CTaskMgr(const CTaskMgr&) = delete;
    CTaskMgr& operator=(const CTaskMgr&) = delete;

    bool m_bInited = false;
    STaskTempletDataOfSingleType m_tables[kKinds];
};

}  // namespace Dax
