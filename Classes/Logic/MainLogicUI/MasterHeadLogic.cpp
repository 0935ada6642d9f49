/*
 * Keeps the HUD head in step with the hero and turns its button and the unlock events into
 * messages. Init builds the form first and listens for unlocks last; from then on hero events
 * redraw the HP, level and VIP parts, while MessageProc starts a battle icon that update puts away
 * once its animation is over. The handlers share widget pointers bound once from the layout, so
 * they check for a loaded window or bound pointers before they draw.
 */
#include "Logic/MainLogicUI/MasterHeadLogic.h"

#include <cstdio>

#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CMasterHeadLogic::kLayout = "ui/main_head.ui";

namespace {

const char* const kEngineTag = "CMasterHeadLogic";
// Values of nAttr in the hero's attribute event that the head reacts to; other attributes leave it
// unchanged.
enum { kAttrLevel = 1, kAttrHP = 5, kAttrMaxHP = 8 };
// The head starts at kStateNone, so the first battle message of either kind counts as a change.
enum { kStateNone = 0, kStateInBattle = 1, kStateLeftBattle = 2 };
// The operation the tutorial waits for when the row is asked for from the head.
const int kRowOperation = 26;

// Functions whose entry lives in the activity hub rather than in the row.
const int kHubFunctions[] = {109, 206, 706, 904, 909, 910, 911, 912, 913, 914,
                             915, 916, 917, 918, 919, 920, 921, 923};

// The country functions and the page of the country panel each opens.
struct SCountryPage {
    int function;
    short page;
};
// Neither function is in kHubFunctions, so both are announced to the row as well as opening their
// page.
const SCountryPage kCountryPages[] = {{922, 3}, {924, 4}};

void PostInt(unsigned int id, int value) {
    CDataBuff b;
    b.PushInt(value);
    SendMsg(id, b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

// One value of the gauge in ten-thousands: whole thousands, then tenths of ten thousand.
std::string TenThousands(long long value) {
    char text[32];
    // The integer division cuts instead of rounding: 15999 gives 15, then "1.5". %g drops a
    // trailing zero, so 20000 becomes "2".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(static_cast<float>(value / 1000) / 10.f));
    return text;
}

}  // namespace

CMasterHeadLogic::CMasterHeadLogic() {}

// Listeners go first, so no event can reach the handlers while the widgets they draw on are being
// closed.
CMasterHeadLogic::~CMasterHeadLogic() {
    m_listeners.Clear();
    m_window.Close();
}

// The unlock listener is added only after the form stands, so a failed build leaves nothing
// attached to the dispatcher.
bool CMasterHeadLogic::Init() {
    if (!_InitMasterHeadUI()) return false;
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CMasterHeadLogic::_AddOpenFunc);
    return true;
}

bool CMasterHeadLogic::_InitMasterHeadUI() {
    if (m_window.GetWindow()) return true;
    if (!m_window.Load(kLayout)) return false;
    static const char* const kScale[4] = {"mainUI_print_xuekedu20", "mainUI_print_xuekedu40",
                                          "mainUI_print_xuekedu60", "mainUI_print_xuekedu80"};
    m_window.Bind("mainUI_jindutiao_xueping1", m_pHpBar);
    m_window.Bind("mainUI_btn_yuanxing_u1", m_pRowBtn);
    for (int i = 0; i < 4; ++i) m_window.Bind(kScale[i], m_pScale[i]);
    m_window.Bind("mainUI_icon_beinbattle1", m_pInBattle);
    m_window.Bind("mainUI_icon_leavebattle1", m_pLeaveBattle);
    m_window.Bind("static_txt", m_pHpText);
    m_window.Bind("static_txt1", m_pLevelText);
    static const char* const kFrames[4] = {"mainUI_btn_switch11", "mainUI_head_frame11", "mainUI_qipao_frame1",
                                           "mainUI_level_frame1"};
    for (int i = 0; i < 4; ++i) m_window.Bind(kFrames[i], m_pFrames[i]);
    m_window.Bind("mainUI_neili_frame1", m_pNeiLi);
    m_window.Bind("currency_icon_chat_vip31", m_pVipChat);
    m_window.Bind("currency_vip31", m_pVipBadge);
    // One check after all the binds covers every widget, which lets the rest of the build use the
    // pointers without null tests.
    if (!m_window.GetMissing().empty() || !m_window.GetMistyped().empty()) {
        engine::Log::print(kEngineTag, "主角头像界面CMasterHeadLogic有指针为NULL");
        m_window.Close();
        return false;
    }
    for (CStaticImage* scale : m_pScale) scale->setVisible(false);
    m_pInBattle->setVisible(false);
    m_pLeaveBattle->setVisible(false);
    m_pNeiLi->setVisible(false);
    CRole* hero = CRole::GetInstance();
    // Without a hero the head still builds: no hero listener is attached, HP and level keep the
    // layout's text, and the VIP type counts as 0, which hides both VIP images.
    if (hero) {
        m_listeners.Listen(hero, this, &CMasterHeadLogic::EventCallBack);
        m_listeners.Listen(hero, this, &CMasterHeadLogic::VipEventCallBack);
    }
    _ShowHP();
    _ShowLevel();
    m_pLevelText->SetFontType(0);
    m_pRowBtn->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMasterHeadLogic::_OnClickBtn));
    m_pRowBtn->AddHintEffect(E_HINT_EFFECT_YQ, true);
    const int vip = hero ? hero->GetVipType() : 0;
    if (vip >= 1 && vip <= 3)
        _SetVip(vip);
    else {
        m_pVipBadge->setVisible(false);
        m_pVipChat->setVisible(false);
    }
    // The hero listeners are already attached by now, so a form that cannot be placed has to take
    // them back before failing.
    if (!m_window.Place()) {
        m_listeners.Clear();
        return false;
    }
    return true;
}

// Only cur picks the format, and max follows it: 9999 of 20000 gives "9999/20000", 10000 of 20000
// gives "1W/2W".
std::string CMasterHeadLogic::CombineNumsToStr(long long cur, long long max) {
    if (cur > 9999) return TenThousands(cur) + "W/" + TenThousands(max) + "W";
    return std::to_string(cur) + "/" + std::to_string(max);
}

float CMasterHeadLogic::GaugePercent(long long cur, long long max) {
    // A maximum not yet known (0) would make the bar NaN.
    if (max <= 0) return 0.f;
    // Both values become float before the division; as integers, 150 of 200 would give 0 instead
    // of 75.
    return static_cast<float>(cur) / static_cast<float>(max) * 100.f;
}

void CMasterHeadLogic::_ShowHP() {
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pHpText || !m_pHpBar) return;
    m_pHpText->SetText(CombineNumsToStr(hero->GetHP(), hero->GetMaxpHP()));
    m_pHpBar->SetPercentage(GaugePercent(hero->GetHP(), hero->GetMaxpHP()));
}

void CMasterHeadLogic::_ShowLevel() {
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pLevelText) return;
    m_pLevelText->SetText(std::to_string(static_cast<unsigned>(hero->GetLevel())));
}

// Types 101 and 103 share the pictures of 1 and 3, so 103 loads "currency_vip3.png". Any other
// type goes into the file name as it is, so callers filter the type first.
void CMasterHeadLogic::_SetVip(int type) {
    const int rank = type == 101 ? 1 : type == 103 ? 3 : type;
    const std::string n = std::to_string(rank);
    m_pVipBadge->SetImage("currency_vip" + n + ".png");
    m_pVipChat->SetImage("currency_icon_chat_vip" + n + ".png");
}

int CMasterHeadLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    if (!m_window.GetWindow()) return 0;
    if (id == MsgId::kHeroInBattle) {
        // A repeat of the current state is ignored, so the icon's animation does not start over.
        if (m_nBattle == kStateInBattle) return 0;
        m_nBattle = kStateInBattle;
        _ShowBattleIcon(m_pInBattle, m_pLeaveBattle);
        return 1;
    }
    if (id == MsgId::kHeroOutOfBattle) {
        if (m_nBattle == kStateLeftBattle) return 0;
        m_nBattle = kStateLeftBattle;
        _ShowBattleIcon(m_pLeaveBattle, m_pInBattle);
        return 1;
    }
    return 0;
}

// Hides the opposite icon, so the two are not seen together, and lets the new one rise for 5
// seconds while it fades for 10. The spawn ends with its longer part, so the icon counts as busy
// for the full 10 seconds. The action has to start in the same call that shows the icon, or the
// next update would take it for finished.
void CMasterHeadLogic::_ShowBattleIcon(CStaticImage* shown, CStaticImage* hidden) {
    shown->setVisible(true);
    hidden->setVisible(false);
    const engine::Vec2 to(shown->getPositionX(), shown->getPositionY() + PixelToPhysical(15));
    shown->runAction(engine::Spawn::create({engine::MoveTo::create(5.f, to), engine::FadeOut::create(10.f)}));
}

// A visible icon without a running action has finished its fade. It is hidden and put back at its
// starting place, because the next rise is measured from wherever the icon stands.
void CMasterHeadLogic::_ResetBattleIcon(CStaticImage* icon) {
    if (!icon->isVisible() || icon->numberOfRunningActions() != 0) return;
    icon->setVisible(false);
    icon->setPosition(engine::Vec2(PixelToPhysical(7), 0.f));
}

void CMasterHeadLogic::update(float dt) {
    (void)dt;
    CWidgetForm* form = m_window.GetWindow();
    if (!form) return;
    _ResetBattleIcon(m_pInBattle);
    _ResetBattleIcon(m_pLeaveBattle);
    // Runs on each update, so hiding this form from elsewhere lasts only until the next one.
    form->setVisible(true);
}

void CMasterHeadLogic::EventCallBack(CRoleAttrChanged& event) {
    if (!m_pLevelText || !m_pHpBar) {
        engine::Log::print(kEngineTag, "CMasterHeadLogic事件回调时空指针异常!");
        return;
    }
    switch (event.nAttr) {
    case kAttrLevel: _ShowLevel(); break;
    // The text and the bar both use current and maximum HP, so a change of either redraws both.
    case kAttrHP:
    case kAttrMaxHP: _ShowHP(); break;
    default: break;
    }
}

// A cleared flag or a type outside the five known ones hides badge and chat icon together;
// otherwise both are made visible again before the pictures are set, since an earlier event may
// have hidden them.
void CMasterHeadLogic::VipEventCallBack(CVipChangeEvt& event) {
    if (!m_pVipBadge || !m_pVipChat) return;
    const int type = event.nVipType;
    const bool known = type == 1 || type == 101 || type == 2 || type == 3 || type == 103;
    if (!event.nFlag || !known) {
        m_pVipBadge->setVisible(false);
        m_pVipChat->setVisible(false);
        return;
    }
    m_pVipBadge->setVisible(true);
    m_pVipChat->setVisible(true);
    _SetVip(type);
}

// The request carries an int, a bool and a short in that order, and a reader has to take them in
// the same order. The operator event follows the request, and is skipped when there is no
// dispatcher.
void CMasterHeadLogic::_OnClickBtn(CWidget* widget) {
    (void)widget;
    CDataBuff b;
    b.PushInt(0);
    b.PushBool(false);
    b.PushShort(0);
    SendMsg(MsgId::kMainButtonsAsk, b.GetData(), static_cast<unsigned int>(b.GetLength()));
    COperatorEvent op;
    op.nOperateId = kRowOperation;
    op.nValue = 0;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(op);
}

// Each unlock is posted once, either to the hub or to the row. Function 922 then also opens the
// country panel and sends page 3, while 109 goes to the hub and stops there.
void CMasterHeadLogic::_AddOpenFunc(COpenFunEvent& event) {
    const int id = event.nFunId;
    bool hub = false;
    for (int f : kHubFunctions) hub = hub || f == id;
    PostInt(hub ? MsgId::kHubFunctionUnlocked : MsgId::kRowFunctionUnlocked, id);
    for (const SCountryPage& c : kCountryPages) {
        if (c.function != id) continue;
        // The panel is asked to open before the page is chosen, so the page message finds it
        // already requested.
        SendMsg(MsgId::kCountryPanelOpen, nullptr, 0);
        CDataBuff page;
        page.PushShort(c.page);
        SendMsg(MsgId::kCountryPanelPage, page.GetData(), static_cast<unsigned int>(page.GetLength()));
    }
}

}  // namespace Dax
