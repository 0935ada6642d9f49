#include "Activity/Task/TaskMgr.h"

#include "Activity/Task/OpenServerRewardMgr.h"

namespace Dax {

CTaskMgr::CTaskMgr() {}

CTaskMgr::~CTaskMgr() {
    // Only the table this object made goes with it.
    if (m_bMadeOpenServer) CopenServerRewardMgr::DestroyInstance();
}

bool CTaskMgr::Init() {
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

}  // namespace Dax
