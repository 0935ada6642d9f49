/*
 * Shows the hero's PK state as an image on a HUD button and passes taps on to the hub. Init builds
 * the window and listens to the hero; each later change of the PK attribute comes in through
 * EventCallBack and redraws the image by the same path as the first draw. The per-frame update and
 * the two slides work on the shared hold state, whose home position is taken when the window is
 * built.
 */
#include "Logic/MainLogicUI/PKModeLogic.h"

#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CPKModeLogic::kLayout = "ui/main_pkbtn.ui";
const char* const CPKModeLogic::kModeImages[4] = {"mainUI_text_peacemoshi.png", "mainUI_text_teammoshi.png",
                                                  "mainUI_text_banghuimoshi.png", "mainUI_text_allmoshi.png"};

namespace {
const char* const kTag = "CPKModeLogic";
const int kPKStateAttr = 18;
const int kOperation = 23;
const float kHideLeft = 130.f;
}  // namespace

CPKModeLogic::CPKModeLogic() {}

CPKModeLogic::~CPKModeLogic() {
    m_hold.slide.reset();
    m_window.Close();
    m_listeners.Clear();
}

bool CPKModeLogic::Init() {
    _InitPKModeUI();
    return true;
}

void CPKModeLogic::_InitPKModeUI() {
    if (m_window.GetWindow() || !m_window.Load(kLayout)) return;
    // Listening starts before the widgets are checked, so an event can arrive after a failed
    // build; EventCallBack tests the window for that reason.
    if (CRole* hero = CRole::GetInstance()) m_listeners.Listen(hero, this, &CPKModeLogic::EventCallBack);
    m_window.Bind("mainUI_btn_pk_u1", m_pButton);
    m_window.Bind("mainUI_text_peacemoshi1", m_pModeImage);
    if (!m_pButton || !m_pModeImage) {
        engine::Log::print(kTag, "PK模式按钮界面CPKModeLogic有指针为NULL");
        m_window.Close();
        return;
    }
    m_hold.home = m_window.GetWindow()->getPosition();
    m_pButton->SetEventListener(this, static_cast<WidgetCallBack>(&CPKModeLogic::_OnBtnFightModeClicked));
    _ShowHeroMode();
    m_window.Place();
}

void CPKModeLogic::_ShowHeroMode() {
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pModeImage) return;
    const unsigned int mode = hero->GetPKState();
    // Held as unsigned, so this one test also rejects a negative state. State 2 picks
    // mainUI_text_banghuimoshi.png; 4 or more keeps the image already shown.
    if (mode < 4) m_pModeImage->SetImage(kModeImages[mode]);
}

int CPKModeLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return 0;
}

void CPKModeLogic::update(float dt) {
    (void)dt;
    hudctl::HoldUpdate(m_window.GetWindow(), m_hold);
}

void CPKModeLogic::EventCallBack(CRoleAttrChanged& event) {
    // The hero reports other attributes through the same event, and those must not reload the
    // image.
    if (m_window.GetWindow() && event.nAttr == kPKStateAttr) _ShowHeroMode();
}

void CPKModeLogic::_OnBtnFightModeClicked(CWidget* widget) {
    if (!widget) return;
    SendMsg(MsgId::kPKModeListToggle, nullptr, 0);
    hudctl::RaiseOperator(kOperation, 0);
}

// The negative x offset moves the button left; y is unchanged.
void CPKModeLogic::_HadeUI() { hudctl::HoldHide(m_window.GetWindow(), m_hold, -kHideLeft, 0.f); }

void CPKModeLogic::_ShowUI() { hudctl::HoldShow(m_window.GetWindow(), m_hold); }

}  // namespace Dax
