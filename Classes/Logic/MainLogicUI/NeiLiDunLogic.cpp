/*
 * Runs the inner-force shield button with its MP gauge. Hero attribute events refresh the gauge,
 * and a press sends a raise or lower request depending on m_bNeiLiDun. The press does not change
 * that flag; SetIsNeiLiDun does, together with the glow. Hiding, showing and the per-frame update
 * share the one hold state kept in the gauge.
 */
#include "Logic/MainLogicUI/NeiLiDunLogic.h"

#include "Activity/Activity.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"

namespace Dax {

const hudctl::SGaugeSpec CNeiLiDunLogic::kSpec = {
    "ui/main_neilidun.ui",
    {"mainUI_head_frame", "mainUI_neili_frame", "mainUI_qipao_frame"},
    "mainUI_jindutiao_neiliping",
    {"mainUI_print_lankedu20", "mainUI_print_lankedu40", "mainUI_print_lankedu60", "mainUI_print_lankedu80"},
    "other/blue",
    32.f,
    30.f,
    "内力盾按钮界面CNeiLiDunLogic有指针为NULL",
};

namespace {
const int kAttrMP = 6, kAttrMaxMP = 9;
const int kWaterText = 106720001, kForbiddenText = 109410126;
const int kOperation = 6;
const float kHideDown = 130.f;

// The message id is itself the whole content of the request, pushed as a single int.
void SendBare(unsigned int id) {
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    hudctl::SendRequest(request.GetData(), request.GetLength());
}
}  // namespace

CNeiLiDunLogic::CNeiLiDunLogic() {}

CNeiLiDunLogic::~CNeiLiDunLogic() {
    m_gauge.Close();
    m_listeners.Clear();
    // A shield button deleted after another took its place says so.
    if (!IsRegistered()) AssertError(__FILE__, __func__, __LINE__);
    ClearInstance();
}

// Covers only the hero's permission. A press can still be refused for water, low MP or a jump or
// mounting in progress.
bool CNeiLiDunLogic::CanPress() const {
    CRole* hero = CRole::GetInstance();
    return hero && hero->CanDo(EOperateSign_NeiLiDun);
}

bool CNeiLiDunLogic::Init() { return _InitNeiLiDunUI(); }

bool CNeiLiDunLogic::_InitNeiLiDunUI() {
    if (!m_gauge.Build(kSpec, this, static_cast<WidgetCallBack>(&CNeiLiDunLogic::_OnClickBtn))) return false;
    if (CRole* hero = CRole::GetInstance()) m_listeners.Listen(hero, this, &CNeiLiDunLogic::EventCallBack);
    // Attribute events report only changes, so the first values have to be drawn here.
    _Refresh();
    return true;
}

void CNeiLiDunLogic::_Refresh() {
    if (CRole* hero = CRole::GetInstance()) m_gauge.Show(hero->GetMP(), hero->GetMaxMP());
}

bool CNeiLiDunLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    switch (id) {
    case MsgId::kHudRaise:
        return m_gauge.Raise(true);
    case MsgId::kHudLower:
        return m_gauge.Raise(false);
    case MsgId::kShieldDown:
        // The flag is cleared before the request goes out, so a second message finds the shield
        // down and sends nothing. The result is false even when the shield was lowered.
        if (m_bNeiLiDun) {
            SetIsNeiLiDun(false);
            SendBare(MsgId::kShieldDownRequest);
        }
        return false;
    default:
        return false;
    }
}

void CNeiLiDunLogic::update(float dt) {
    (void)dt;
    hudctl::HoldUpdate(m_gauge.GetWindow(), m_gauge.Hold());
}

void CNeiLiDunLogic::EventCallBack(CRoleAttrChanged& event) {
    if (!m_gauge.GetGauge() || !m_gauge.GetNumber()) return;
    if (event.nAttr == kAttrMP || event.nAttr == kAttrMaxMP) _Refresh();
}

void CNeiLiDunLogic::SetIsNeiLiDun(bool up) {
    m_bNeiLiDun = up;
    if (up) {
        // Switching the glow off first makes a repeated call with true restart it instead of
        // adding to one already lit.
        m_gauge.GlowOff();
        m_gauge.GlowOn();
    } else {
        m_gauge.GlowOff();
    }
}

// Water is tested before permission, so a hero barred by both gets the water text. Both tests
// apply to lowering the shield too, while the MP and activity tests guard only raising it.
void CNeiLiDunLogic::_OnClickBtn(CWidget* widget) {
    if (!widget || !m_gauge.GetButton()) return;
    CRole* hero = CRole::GetInstance();
    if (!hero || !hudctl::HaveWords()) return;
    if (hudctl::HeroOnWater(*hero)) {
        hudctl::RaiseReport(kWaterText, 0);
        return;
    }
    if (!hero->CanDo(EOperateSign_NeiLiDun)) {
        hudctl::RaiseReport(kForbiddenText, 0);
        return;
    }
    if (m_bNeiLiDun) {
        SendBare(MsgId::kShieldDownRequest);
    } else {
        // A tenth of the maximum, cut to a whole number: 1255 gives 125, so 125 MP is enough and
        // 124 ends the press without a report.
        const int limit = static_cast<int>(static_cast<float>(hero->GetMaxMP()) * 0.1f);
        if (hero->GetMP() < limit) return;
        const int head = hudctl::HeadActivityType(*hero);
        if (head == EActivity_RoleJump || head == EActivity_HorseUp) return;
        hero->CancelAllActivity();
        SendBare(MsgId::kShieldUp);
    }
    // Reached only after a request was sent; every refused press returns earlier and raises no
    // operator event.
    hudctl::RaiseOperator(kOperation, 0);
}

// Moves the gauge 130 along negative y with x unchanged; _ShowUI works on the same hold state to
// bring it back.
void CNeiLiDunLogic::_HadeUI() { hudctl::HoldHide(m_gauge.GetWindow(), m_gauge.Hold(), 0.f, -kHideDown); }

void CNeiLiDunLogic::_ShowUI() { hudctl::HoldShow(m_gauge.GetWindow(), m_gauge.Hold()); }

}  // namespace Dax
