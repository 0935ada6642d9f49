/*
 * Runs the jump-mode switch and its stamina gauge, leaving the drawing to m_gauge. Init builds the
 * gauge, listens to the hero and fills in the first values; later attribute events refresh them.
 * Taps go through SetIsPreJump, which keeps m_bPreJump and the glow in step.
 */
#include "Logic/MainLogicUI/TiaoyueLogic.h"

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

const hudctl::SGaugeSpec CTiaoyueLogic::kSpec = {
    "ui/main_tiaoyue.ui",
    {"mainUI_head_frame11", "mainUI_tiaoyue_frame1", "mainUI_qipao_frame1"},
    "mainUI_jindutiao_tiliping1",
    {"mainUI_print_tikedu20", "mainUI_print_tikedu40", "mainUI_print_tikedu60", "mainUI_print_tikedu80"},
    "other/yellow",
    35.f,
    30.f,
    "跳跃界面CTiaoyueLogic有指针为NULL",
};

namespace {

const int kAttrSP = 7, kAttrMaxSP = 10;
const int kForbiddenText = 109410126;
const int kOperation = 5;
const float kHideDown = 130.f;

bool HeroMayJump() {
    CRole* hero = CRole::GetInstance();
    return hero && hero->CanDo(EOperateSign_Jump);
}

}  // namespace

CTiaoyueLogic::CTiaoyueLogic() : CSingleton<CTiaoyueLogic>(SSingletonTakeOver()) {}

CTiaoyueLogic::~CTiaoyueLogic() {
    m_gauge.Close();
    m_listeners.Clear();
}

bool CTiaoyueLogic::SetIsPreJump(bool on) {
    // A refused switch-on also clears a mode that was already on, and it is the one case that
    // returns false.
    if (on && !HeroMayJump()) {
        m_bPreJump = false;
        m_gauge.GlowOff();
        return false;
    }
    // The glow starts only on the change from off to on, so a repeated true does not start it
    // again.
    if (on && !m_bPreJump) m_gauge.GlowOn();
    if (!on) m_gauge.GlowOff();
    m_bPreJump = on;
    return true;
}

// The mode alone: a jump the hero may not make now is the hero's to refuse.
bool CTiaoyueLogic::GetIsPreJump() const { return m_bPreJump; }

bool CTiaoyueLogic::Init() { return _InitTiaoyueUI(); }

bool CTiaoyueLogic::_InitTiaoyueUI() {
    if (!m_gauge.Build(kSpec, this, static_cast<WidgetCallBack>(&CTiaoyueLogic::_OnClickBtn))) return false;
    if (CRole* hero = CRole::GetInstance()) m_listeners.Listen(hero, this, &CTiaoyueLogic::EventCallBack);
    // Events report later changes only, so the current stamina is shown once here.
    _Refresh();
    return true;
}

void CTiaoyueLogic::_Refresh() {
    if (CRole* hero = CRole::GetInstance()) m_gauge.Show(hero->GetSP(), hero->GetMaxSP());
}

bool CTiaoyueLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    if (id == MsgId::kHudRaise) return m_gauge.Raise(true);
    if (id == MsgId::kHudLower) return m_gauge.Raise(false);
    return false;
}

void CTiaoyueLogic::update(float dt) {
    (void)dt;
    hudctl::HoldUpdate(m_gauge.GetWindow(), m_gauge.Hold());
}

void CTiaoyueLogic::EventCallBack(CRoleAttrChanged& event) {
    if (!m_gauge.GetGauge() || !m_gauge.GetNumber()) return;
    // The event only triggers the refresh; _Refresh reads both values from the hero again.
    if (event.nAttr == kAttrSP || event.nAttr == kAttrMaxSP) _Refresh();
}

void CTiaoyueLogic::_OnClickBtn(CWidget* widget) {
    if (!widget || !m_gauge.GetButton()) return;
    // Switching off needs no permission. Operation 5 is raised for all three outcomes, the refusal
    // included.
    if (m_bPreJump) {
        SetIsPreJump(false);
    } else if (!HeroMayJump()) {
        SendNoticeMsg(1, UIText(kForbiddenText).c_str());
    } else {
        SetIsPreJump(true);
    }
    hudctl::RaiseOperator(kOperation, 0);
}

void CTiaoyueLogic::_HadeUI() { hudctl::HoldHide(m_gauge.GetWindow(), m_gauge.Hold(), 0.f, -kHideDown); }

void CTiaoyueLogic::_ShowUI() { hudctl::HoldShow(m_gauge.GetWindow(), m_gauge.Hold()); }

}  // namespace Dax
