/*
 * Shows the mount button once the function is open and turns a tap into a ride request. Init binds
 * the widgets and subscribes to the events, which from then on drive visibility and captions; the
 * tap changes no caption itself but leaves that to the CUpOrDownEvent. A horse id of 1 or more,
 * read as a short, means that the hero is riding.
 */
#include "Logic/MainLogicUI/HorseBtn.h"

#include "Activity/Activity.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "ShowObject/GameGuide.h"

namespace Dax {

const char* const CHorseBtn::kLayout = "ui/main_horse.ui";

namespace {

const char* const kTag = "CHorseBtn";
const int kGatheringText = 100220009;
const int kOperation = 27;
const float kHideLeft = 240.f;

bool MountOpen() {
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(CHorseBtn::kMountFunction);
}

}  // namespace

CHorseBtn::CHorseBtn() {}

CHorseBtn::~CHorseBtn() {
    // The listeners go first, so no event can reach the handlers while the window is being closed.
    m_listeners.Clear();
    m_hold.slide.reset();
    m_window.Close();
}

bool CHorseBtn::Init() { return _InitHorseBtnUI(); }

bool CHorseBtn::_InitHorseBtnUI() {
    // Nothing is built twice: a second call returns false and leaves the first window and its
    // listeners alone.
    if (m_window.GetWindow() || !m_window.Load(kLayout)) return false;
    m_window.Bind("mainUI_btn_qicheng_u1", m_pButton);
    m_window.Bind("mainUI_text_sm1", m_pMount);
    m_window.Bind("mainUI_text_xm1", m_pDismount);
    if (!m_pButton || !m_pMount || !m_pDismount) {
        engine::Log::print(kTag, "乘骑按钮界面CHorseBtn为NULL");
        m_window.Close();
        return false;
    }
    CEventDispatcher* bus = CPublicDispatcher::GetInstance();
    // The opening event matters only while the function is still closed, so it is not listened to
    // otherwise.
    if (!MountOpen()) {
        _ShowButton(false);
        m_listeners.Listen(bus, this, &CHorseBtn::_OpenFunCallBack);
    }
    m_listeners.Listen(bus, this, &CHorseBtn::_OpenFunInitOver);
    m_listeners.Listen(bus, this, &CHorseBtn::_UpdateBtnImage);
    // The position from the layout is noted as home before update or a slide works with the hold.
    m_hold.home = m_window.GetWindow()->getPosition();
    m_pButton->SetEventListener(this, static_cast<WidgetCallBack>(&CHorseBtn::_HorseBtnClicked));
    return m_window.Place();
}

void CHorseBtn::_ShowButton(bool shown) {
    if (m_pButton) m_pButton->setVisible(shown);
    // Hiding takes both captions away, but showing brings back only the button, since just one
    // caption may appear; callers follow up with _InitImageVisible to pick it.
    if (!shown) {
        if (m_pMount) m_pMount->setVisible(false);
        if (m_pDismount) m_pDismount->setVisible(false);
    }
}

int CHorseBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return 0;
}

void CHorseBtn::update(float dt) {
    (void)dt;
    hudctl::HoldUpdate(m_window.GetWindow(), m_hold);
}

void CHorseBtn::_HorseBtnClicked(CWidget* widget) {
    (void)widget;
    CRole* hero = CRole::GetInstance();
    if (!hero || !hero->GetHorseInfo()) return;
    const int head = hudctl::HeadActivityType(*hero);
    // A tap while the hero is already mounting is dropped without a word; while gathering it only
    // gives a report, and no request is sent.
    if (head == EActivity_HorseUp) return;
    if (head == EActivity_Collect) {
        hudctl::RaiseReport(kGatheringText, 0);
        return;
    }
    CDataBuff request;
    request.PushInt(MsgId::kRideRequest);
    request.PushShort(hero->GetHorseInfo()->nHorseGrade);
    // The last field is 1 to mount and 0 to dismount: horse id 0 sends 1, horse id 5 sends 0. The
    // id, the grade as a short and this char must keep their order.
    request.PushChar(static_cast<short>(hero->GetHorseID()) <= 0 ? 1 : 0);
    hudctl::SendRequest(request.GetData(), request.GetLength());
    hudctl::RaiseOperator(kOperation, 0);
}

void CHorseBtn::_InitImageVisible() {
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pMount || !m_pDismount) return;
    const bool riding = static_cast<short>(hero->GetHorseID()) >= 1;
    m_pDismount->setVisible(riding);
    m_pMount->setVisible(!riding);
}

void CHorseBtn::_UpdateBtnImage(CUpOrDownEvent& event) {
    // State 0 shows the mount caption and 1 the dismount caption; a higher state leaves both as
    // they are.
    if (!m_pMount || !m_pDismount || event.cState > 1) return;
    m_pMount->setVisible(event.cState == 0);
    m_pDismount->setVisible(event.cState == 1);
}

void CHorseBtn::_OpenFunCallBack(COpenFunEvent& event) {
    if (event.nFunId != kMountFunction || !m_pButton) return;
    _ShowButton(true);
    _InitImageVisible();
}

// Checks the function again, as its state may differ from what Init saw, and so can hide the
// button as well as show it.
void CHorseBtn::_OpenFunInitOver(COpenFunInitOverEvent& event) {
    (void)event;
    if (!m_pButton) return;
    if (!MountOpen()) {
        _ShowButton(false);
        return;
    }
    _ShowButton(true);
    _InitImageVisible();
}

// The offset is negative in x because the slide goes left; y stays unchanged.
void CHorseBtn::_HadeUI() { hudctl::HoldHide(m_window.GetWindow(), m_hold, -kHideLeft, 0.f); }

void CHorseBtn::_ShowUI() { hudctl::HoldShow(m_window.GetWindow(), m_hold); }

}  // namespace Dax
