/*
 * Lets the player switch the hero's auto-fight with a tap and shows whether it is on. Taps arrive
 * at the icon and act on the hero; they do not touch the on and off images. Update reads the
 * hero's state each frame and swaps the images, so a change made elsewhere shows up too. The
 * differently cased update serves the window's hold state instead, and both need calling every
 * frame.
 */
#include "Logic/MainLogicUI/PlugBtnLogic.h"

#include "Activity/StateActivity.h"
#include "Eneity/Role/Role.h"
#include "Engine/AudioEngine.h"
#include "Engine/Log.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/zone/MeiHuaXuanWu.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CPlugBtnLogic::kLayout = "ui/main_guajibtn.ui";

namespace {

const char* const kTag = "CPlugBtnLogic";
const int kWaterText = 102420100;
const int kDoubleTapOperation = 20;
const float kHideLeft = 180.f;
// FindAutoFightEnable's answers.
const int kMayStart = 0, kOnWater = 1;

void PlayTapSound() {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Without settings there is no sound path to ask for, so the tap stays silent, as it does when
    // the player has turned sound off.
    if (!settings || settings->getClientValue(CLIENT_SOUND_OFF)) return;
    const char* path = settings->GetAudioPath(CPlugBtnLogic::kAudioType);
    if (path && *path) engine::AudioEngine::getInstance()->playEffect(path);
}

// The plum-blossom formation remembers that the player used this button.
void MarkFormation() {
    CZoneManager* zones = CZoneManager::GetInstance();
    CZoneBase* zone = zones ? zones->GetCurZoneObj() : nullptr;
    // The type is compared first, then the cast confirms the class before SetGuaJi is called; in
    // any other zone nothing happens.
    if (!zone || zone->Type() != CMeiHuaXuanWu::kType) return;
    if (CMeiHuaXuanWu* formation = dynamic_cast<CMeiHuaXuanWu*>(zone)) formation->SetGuaJi(1);
}

}  // namespace

CPlugBtnLogic::CPlugBtnLogic() {}

CPlugBtnLogic::~CPlugBtnLogic() {
    m_hold.slide.reset();
    m_window.Close();
}

bool CPlugBtnLogic::Init() {
    InitPlugBtnUI();
    return true;
}

void CPlugBtnLogic::InitPlugBtnUI() {
    if (m_window.GetWindow() || !m_window.Load(kLayout)) return;
    m_window.Bind("icon", m_pIcon);
    m_window.Bind("mainUI_btn_guaji_d1", m_pOn);
    m_window.Bind("mainUI_btn_guaji_u1", m_pOff);
    if (!m_pIcon || !m_pOn || !m_pOff) {
        engine::Log::print(kTag, "挂机按钮界面CPlugBtnLogic有指针为NULL");
        m_window.Close();
        return;
    }
    // Neither state image takes touches, so both kinds of tap reach the icon.
    m_pOn->SetIsEnable(false);
    m_pOff->SetIsEnable(false);
    m_hold.home = m_window.GetWindow()->getPosition();
    m_pIcon->SetClickOnceListener(this, static_cast<WidgetCallBack>(&CPlugBtnLogic::OnPlugBtnSingleClicked));
    m_pIcon->SetClickTwiceListener(this, static_cast<WidgetCallBack>(&CPlugBtnLogic::OnPlugBtnDoubleClicked));
    m_window.Place();
}

int CPlugBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return 0;
}

void CPlugBtnLogic::Update(float dt) {
    (void)dt;
    CRole* hero = CRole::GetInstance();
    if (!m_pOn || !m_pOff || !hero) return;
    const bool on = hero->IsOpenAutoFight();
    // Exactly one image is visible at a time, since both calls use the same reading.
    m_pOn->setVisible(on);
    m_pOff->setVisible(!on);
}

void CPlugBtnLogic::update(float dt) {
    (void)dt;
    hudctl::HoldUpdate(m_window.GetWindow(), m_hold);
}

void CPlugBtnLogic::OnPlugBtnSingleClicked(CWidget* widget) {
    (void)widget;
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    PlayTapSound();
    const bool on = hero->IsOpenAutoFight();
    // Only turning on needs permission; turning off skips the checks. Being on water gives the
    // player a report, and any other refusal ends the tap silently, with nothing switched and no
    // formation marked.
    if (!on) {
        const int answer = hero->FindAutoFightEnable();
        if (answer == kOnWater) {
            hudctl::RaiseReport(kWaterText, 1);
            return;
        }
        if (answer != kMayStart) return;
        // The stand activity is appended before auto-fight is enabled, and only on the way from
        // off to on.
        hero->AppendActivity(new CStateActivity(hero, EStateType_Stand, EActionID_Stand));
    }
    // on still holds the state from before the tap, so !on is the new state: a hero with
    // auto-fight off gets EnableAutoFight(true, 0).
    hero->EnableAutoFight(!on, 0);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Here !on means it was just turned on. Missing settings count as the double-tap option being
    // off, so the settings window opens.
    if (!on && !(settings && settings->getClientValue(CLIENT_PLUG_DOUBLE_CLICK)))
        SendMsg(MsgId::kPlugSetOpen, nullptr, 0);
    MarkFormation();
}

// Leaves auto-fight as it is; the settings open here whatever the double-tap option says.
void CPlugBtnLogic::OnPlugBtnDoubleClicked(CWidget* widget) {
    (void)widget;
    PlayTapSound();
    hudctl::RaiseOperator(kDoubleTapOperation, 0);
    SendMsg(MsgId::kPlugSetOpen, nullptr, 0);
}

// Left by kHideLeft, with no vertical movement.
void CPlugBtnLogic::_HadeUI() { hudctl::HoldHide(m_window.GetWindow(), m_hold, -kHideLeft, 0.f); }

void CPlugBtnLogic::_ShowUI() { hudctl::HoldShow(m_window.GetWindow(), m_hold); }

}  // namespace Dax
