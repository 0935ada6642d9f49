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

namespace {

CMainTask* CurrentMainTemplate(const CRoleTask& book)
{
    const MainTaskInfo* main = book.GetMainTaskInfo();
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    if (!main || !tasks)
        return nullptr;
    return dynamic_cast<CMainTask*>(tasks->GetTaskTempletObj(ETask_Main, static_cast<unsigned>(main->taskId)));
}

}  // namespace

bool CRoleTask::IsAccept()
{
    CMainTask* task = CurrentMainTemplate(*this);
    CRole* hero = CRole::GetInstance();
    return task && hero && static_cast<int>(hero->GetLevel()) >= task->Get_AcceptNeedMinGrade();
}

int CRoleTask::GetMonsterType(int monsterId) const
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CMonster* monster =
        templates && monsterId > 0
            ? dynamic_cast<CMonster*>(templates->GetTempletObj(ECT_MONSTER, static_cast<unsigned int>(monsterId)))
            : nullptr;
    return monster ? monster->GetMonsterType() : 1;
}

void CRoleTask::OnRoleLevelChanged()
{
    CMainTask* task = CurrentMainTemplate(*this);
    if (!task || task->Get_FinshType() != 1 || !IsAccept())
        return;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kMainTaskHandIn));
    request.PushChar(0);
    request.PushUInt64(0);
    request.PushInt(GetMainTaskInfo()->taskId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CRoleTask::GoOnTrackTask(bool byTrackedKind)
{
    const int kind = byTrackedKind ? static_cast<int>(m_eTrackTaskType) : 0;
    if (kind == kTrackMain || kind == kTrackMainWaitLevel) {
        AutoMainTask(0);
        return;
    }
    Sarnik::CLog::Log("RoleTask.log", "GoOnTrackTask: no automatic doing of kind %d", kind);
}

}  // namespace Dax
