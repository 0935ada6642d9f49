#include "Activity/Task/TaskMgr.h"

namespace Dax {

CTaskMgr::CTaskMgr() {}

CTaskMgr::~CTaskMgr() {}

bool CTaskMgr::Init() {
    m_bInited = true;
    return true;
}

}  // namespace Dax
