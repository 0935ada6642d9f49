/*
 * Puts the chat button on the HUD and keeps a ring animation on it when chat arrives while the
 * chat window is closed. Init builds the window and attaches the slide, MessageProc adds the ring,
 * update drops one that has played out, and a tap takes it off and posts whether it was there. The
 * handlers share m_pRing: while it is set, no second ring is added.
 */
#include "Logic/MainLogicUI/ChatBtnLogic.h"

#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/MainLogicUI/HudRing.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CChatBtnLogic::kLayout = "ui/main_liaotian.ui";
const char* const CChatBtnLogic::kButton = "liaotian";

namespace {

const int kChatTapped = 21;
const int kPlainMessageRounds = 5;

}  // namespace

CChatBtnLogic::CChatBtnLogic() : m_window(m_pForm), m_slide(240.f, true, HudSlideGuard::None) {
    PanelJournal("CChatBtnLogic::CChatBtnLogic");
}

CChatBtnLogic::~CChatBtnLogic() {
    PanelJournal("CChatBtnLogic::~CChatBtnLogic");
    // The slide was attached to the form and the ring sits on the button, so both let go before
    // the window closes.
    m_slide.Detach();
    RemoveHudRing(m_pRing);
    m_window.Close();
}

bool CChatBtnLogic::Init() {
    PanelJournal("CChatBtnLogic::Init");
    return _InitChatUI();
}

bool CChatBtnLogic::_InitChatUI() {
    if (m_pForm) return true;
    if (!hudbtn::BuildButton(m_window, kLayout, kButton, m_pButton, this, &CChatBtnLogic::_ChatBtnClicked)) return false;
    m_slide.Attach(m_pForm);
    return true;
}

int CChatBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    PanelJournal("CChatBtnLogic::MessageProc");
    if (id != MsgId::kChatArrived) return 0;
    CDataParse in(payload, length);
    const bool endless = in.ReadBOOL();
    if (in.Failed()) {
        CLoging::Inst().Log("ChatBtnLogic.log", "short message %u", id);
        return 1;
    }
    CChatDateMgr* chat = CChatDateMgr::GetInstance();
    // The message counts as handled even when no ring starts. A ring already on the button keeps
    // its own number of rounds.
    if (!chat || chat->GetChatFormOpen() || m_pRing || !m_pButton) return 1;
    SHudRing ring;
    ring.key = "ui/chatview";
    ring.folder = "animation/effect/ui/chatview/";
    ring.chatBlend = true;
    ring.loops = endless ? -1 : kPlainMessageRounds;
    m_pRing = AddHudRing(ring, m_pButton, m_pButton);
    return 1;
}

void CChatBtnLogic::update(float dt) {
    (void)dt;
    PanelJournal("CChatBtnLogic::update");
    if (m_pRing && m_pRing->PlayEnd()) RemoveHudRing(m_pRing);
}

void CChatBtnLogic::_ChatBtnClicked(CWidget*) {
    if (!m_pButton) return;
    // Read before the ring is removed, since the posted message tells whether one was on.
    const bool ringing = m_pRing != nullptr;
    RemoveHudRing(m_pRing);
    hudbtn::RaiseOperator(kChatTapped, 0);
    hudbtn::PostBool(MsgId::kChatToggle, ringing);
}

}  // namespace Dax
