/*
 * Keeps one flag for the collapsed HUD and, on each change, tells the other pieces through client
 * messages and operator events. A tap flips the flag and the expand message can only clear it;
 * both then go through _SetAllUIHideFlag, which sends the messages and swaps the button's
 * pictures. The hint effect is not set there but follows the flag in Update.
 */
#include "Logic/MainLogicUI/HideBtnLogic.h"

#include "Activity/Task/RoleTask.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CHideBtnLogic::kLayout = "ui/main_switchbtn.ui";

namespace {

const char* const kEngineTag = "CHideBtnLogic";
const char* const kButtonName = "mainUI_btn_yincang_u1";
// The tutorial's operations of the pieces the collapse takes away, and the switch's own.
const int kFirstPieceOperation = 1037, kLastPieceOperation = 1045, kSwitchOperation = 54;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

void PostBool(unsigned int id, bool value) {
    CDataBuff b;
    b.PushBool(value);
    SendMsg(id, b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

void RaiseOperator(int operation, int kind) {
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

}  // namespace

CHideBtnLogic::CHideBtnLogic() {}

CHideBtnLogic::~CHideBtnLogic() {
    m_window.Close();
    m_pButton = nullptr;
}

bool CHideBtnLogic::Init() {
    if (m_window.GetWindow() || !m_window.Load(kLayout)) return true;
    m_window.Bind(kButtonName, m_pButton);
    if (!m_pButton) {
        engine::Log::print(kEngineTag, "隐藏按钮界面CHideBtnLogic有指针为NULL");
        m_window.Close();
        return true;
    }
    if (!m_window.Place()) {
        // The pointer doubles as the sign of a working switch: while it is null, Update and
        // _SetAllUIHideFlag do nothing.
        m_pButton = nullptr;
        return true;
    }
    m_pButton->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CHideBtnLogic::_HideBtnClicked));
    return true;
}

int CHideBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    if (id != MsgId::kHudExpand) return 0;
    // A HUD that is already expanded skips the restoring messages, but the function-button row is
    // asked for either way.
    if (m_bHide) {
        m_bHide = false;
        _SetAllUIHideFlag(false);
    }
    CDataBuff b;
    b.PushInt(1);
    b.PushBool(false);
    b.PushShort(0);
    SendMsg(MsgId::kMainButtonsAsk, b.GetData(), static_cast<unsigned int>(b.GetLength()));
    return 1;
}

void CHideBtnLogic::Update(float dt) {
    (void)dt;
    if (!m_pButton) return;
    // Following the flag here covers both ways it can change, the tap and the expand message.
    if (m_bHide)
        m_pButton->AddHintEffect(E_HINT_EFFECT_YQ, true);
    else
        m_pButton->RemoveHintEffect();
}

void CHideBtnLogic::_HideBtnClicked(CWidget* widget) {
    (void)widget;
    // The flag changes before the messages go out, so a piece that asks GetCurHideFlag while
    // handling one gets the new state.
    m_bHide = !m_bHide;
    _SetAllUIHideFlag(m_bHide);
}

void CHideBtnLogic::_SetAllUIHideFlag(bool collapse) {
    if (!m_pButton) return;
    if (collapse) {
        Post(MsgId::kHudCollapse);
        PostBool(MsgId::kCycleActivityAside, true);
        Post(MsgId::kHolidayButtonClose);
        Post(MsgId::kDiscountButtonClose);
        Post(MsgId::kSocialButtonClose);
        Post(MsgId::kPkModeListClose);
    } else {
        Post(MsgId::kHudShowAgain);
        CRole* hero = CRole::GetInstance();
        // In a zone or on the race island the expand stops at the general message: the task
        // tracker, the reminder and social buttons and the activities closed by the collapse are
        // not brought back.
        if (hero && !hero->IsInZone() && !hero->IsInRaceIsland()) {
            Post(MsgId::kTaskTrackerShow);
            Post(MsgId::kReminderButtonOpen);
            if (CRoleTask* tasks = CRoleTask::GetInstance()) tasks->createOpenServerActivity();
            PostBool(MsgId::kCycleActivityAside, false);
            // The activity list is asked of the server again, with the request id as the whole
            // body.
            CDataBuff request;
            request.PushInt(MsgId::kActivityListRequest);
            SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
            Post(MsgId::kSocialButtonOpen);
        }
    }
    // The touched bracket makes the button show the new normal picture at once.
    m_pButton->SetIsTouched(true);
    // The picture offers the next action: xianshi while collapsed, yincang while expanded.
    m_pButton->SetImage(collapse ? "mainUI_btn_xianshi_u.png" : "mainUI_btn_yincang_u.png");
    m_pButton->SetTouchImage(collapse ? "mainUI_btn_xianshi_d.png" : "mainUI_btn_yincang_d.png");
    m_pButton->SetIsTouched(false);
    // Operations 1037 to 1045 are raised one by one, with 2 for a collapse and 1 for an expand;
    // the switch's own 54 follows last with 0.
    for (int op = kFirstPieceOperation; op <= kLastPieceOperation; ++op) RaiseOperator(op, collapse ? 2 : 1);
    RaiseOperator(kSwitchOperation, 0);
}

}  // namespace Dax
