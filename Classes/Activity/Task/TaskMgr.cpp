#include "Activity/Task/TaskMgr.h"

#include "Config/TableFile.h"
#include "SDK/core/CLog.h"
#include "Activity/Task/OpenServerRewardMgr.h"

namespace Dax {

namespace {
const char* const kLog = "CTaskMgr.log";
}  // namespace

CTaskMgr::CTaskMgr() {}

CTaskMgr::~CTaskMgr() {
    // Only the table this object made goes with it.
    if (m_bMadeOpenServer) CopenServerRewardMgr::DestroyInstance();
}

bool CTaskMgr::Init() {
    if (m_bInited) return true;
    STableFile file("d_task_main.res");
    file.logFile = kLog;
    auto& mains = m_tables[ETask_Main];
    LoadTableRows<CMainTask>(
        file, [](CDataParse& in, CMainTask& row) { row.Init(in); },
        [&mains](std::unique_ptr<CMainTask> row) {
            const int id = row->GetTaskID();
            // The first row of an id stays.
            mains.emplace(id, std::move(row));
        });
    // The open-server activity table (its result is not looked at).
    if (!CopenServerRewardMgr::GetInstance()) {
        if (CopenServerRewardMgr* table = CopenServerRewardMgr::Create()) {
            m_bMadeOpenServer = true;
            table->Init();
        }
    }
    m_bInited = true;
    return true;
}

ITaskBase* CTaskMgr::GetTaskTempletObj(int kind, int taskId) const {
    if (kind >= 0 && kind < 4) {
        auto it = m_tables[kind].find(taskId);
        if (it != m_tables[kind].end()) return it->second.get();
    }
    Sarnik::CLog::Log(kLog, "获取任务模板对象失败    任务类型【%d】    任务ID【%d】", kind, taskId);
    return nullptr;
}

}  // namespace Dax
