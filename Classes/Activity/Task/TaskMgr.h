#pragma once
// The task tables. What stands here so far: the singleton the game world makes
// and Init, which it runs on a new one, reading the main tasks ("res/d_task_main.res");
// the other kinds arrive with the task feature.

#include <map>
#include <memory>

#include "Activity/Task/MainTask.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CTaskMgr : public CSingleton<CTaskMgr> {
public:
    CTaskMgr();
    virtual ~CTaskMgr();

    // Reads the task tables; true once read (a missing table leaves its kind empty).
    bool Init();
    bool IsInited() const { return m_bInited; }

    // The template of a kind (0-3) and task id, or null (logged).
    ITaskBase* GetTaskTempletObj(int kind, int taskId) const;

private:
    CTaskMgr(const CTaskMgr&) = delete;
    CTaskMgr& operator=(const CTaskMgr&) = delete;

    bool m_bInited = false;
    std::map<int, std::unique_ptr<ITaskBase>> m_tables[4];
    bool m_bMadeOpenServer = false;
};

}  // namespace Dax
