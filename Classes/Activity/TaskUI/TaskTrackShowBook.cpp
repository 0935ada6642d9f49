// The task book's questions and resumptions that the tracker relies on.
#include "Activity/Task/MainTask.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

// A missing template manager, an id of 0 or below, an unknown id or a template that is not a
// CMonster all give 1, so Oncombine, which tests for 3, treats such targets as needing no
// confirmation.
int CRoleTask::GetMonsterType(int monsterId) const
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CMonster* monster =
        templates && monsterId > 0
            ? dynamic_cast<CMonster*>(templates->GetTempletObj(ECT_MONSTER, static_cast<unsigned int>(monsterId)))
            : nullptr;
    return monster ? monster->GetMonsterType() : 1;
}

}  // namespace Dax
