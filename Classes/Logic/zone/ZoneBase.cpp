/*
 * Gives zones their common enter and leave: posts the lists of UI messages that clear and restore
 * the HUD, and swaps the auto-play mode for the length of the stay. The saved mode and
 * m_bModeSaved join the two calls.
 */
#include "Logic/zone/ZoneBase.h"

#include "Activity/Task/RoleTask.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

// The pieces that make no sense inside a zone, in the order they go.
const unsigned int kHidden[] = {371, 291, 442, 265, 272, 274,   270, 396, 10101, 10103, 453,
                                408, 424, 324, 10128, 426, 428, 33, 370, 468,   125,   126};
// What comes back on leaving; the hub decides 325, 10129 and 127 itself.
const unsigned int kShown[] = {372, 292, 441, 266, 271, 273, 269, 325, 10129, 127, 425, 427};

} // namespace

void CZoneBase::HideCommonUI()
{
    for (unsigned int id : kHidden)
        Post(id);
}

void CZoneBase::ShowCommonUI()
{
    for (unsigned int id : kShown)
        Post(id);
    // With the collapse flag set, or no collapse logic at all, the rest stays away: the last three
    // messages, the server activity entry and the activity list request.
    CHideBtnLogic* collapse = CHideBtnLogic::GetInstance();
    if (!collapse || collapse->GetCurHideFlag())
        return;
    Post(395);
    Post(452);
    if (CRoleTask* tasks = CRoleTask::GetInstance())
        tasks->createOpenServerActivity();
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kActivityListRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    Post(32);
}

void CZoneBase::OnEnterMap()
{
    HideCommonUI();
    CAutoMachineRule* rules = CAutoMachineRule::GetInstance();
    if (!rules)
        return;
    // Must be read before SetAutoMachineType overwrites it, since leaving has nowhere else to get
    // the old mode from.
    m_nSavedAutoMode = static_cast<int>(rules->GetAutoMachineType());
    m_bModeSaved = true;
    rules->SetAutoMachineType(EAutoPlug_WholeMap);
    rules->SaveDataByServer();
}

void CZoneBase::OnLeaveMap()
{
    ShowCommonUI();
    CAutoMachineRule* rules = CAutoMachineRule::GetInstance();
    if (!rules || !m_bModeSaved)
        return;
    rules->SetAutoMachineType(static_cast<EAutoPlugType>(m_nSavedAutoMode));
    rules->SaveDataByServer();
    // A second leave without an enter in between then leaves the mode alone.
    m_bModeSaved = false;
}

} // namespace Dax
