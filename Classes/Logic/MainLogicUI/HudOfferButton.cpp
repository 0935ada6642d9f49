/*
 * Runs an offer button from its SHudOffer record: Init builds the window, adds the ring and posts
 * the to-do entry, HideBtn switches form and entry together, and Tapped ends the ring and opens
 * the panel by message. Both Destory and the destructor go through _Destory, which settles the
 * entry before the window is taken down.
 */
#include "Logic/MainLogicUI/HudOfferButton.h"

#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/MainLogicUI/HudRing.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"

namespace Dax {

// m_offer is a reference, so the record must live as long as the button.
CHudOfferButton::CHudOfferButton(const SHudOffer& offer, WidgetCallBack tap)
    : CHudSlideButton(offer.name, static_cast<float>(offer.slide), offer.convert, HudSlideGuard::None, tap),
      m_offer(offer) {}

CHudOfferButton::~CHudOfferButton() { _Destory(); }

bool CHudOfferButton::Init() {
    Note("Init");
    if (m_pForm) return true;
    const hudbtn::HudBuilt built = Build(m_offer.layout, m_offer.button);
    if (built == hudbtn::HudBuilt::Missing && m_offer.reportFailure)
        ReportNoFileInfo("VIP button %s failed: %s", m_offer.name, m_offer.layout);
    if (built != hudbtn::HudBuilt::Yes) return false;
    m_pRing = AddHudRing(CircleRing(), m_pButton, m_pForm);
    _AddReminder();
    return true;
}

void CHudOfferButton::Destory() {
    Note("Destory");
    _Destory();
}

void CHudOfferButton::_Destory() {
    // Decided before TakeDown, since the test asks whether the form still stands.
    if (m_offer.reminder != 0) {
        // Once, whoever asks first, for a button whose entry outlives a failed build.
        const bool drop = m_offer.dropWithoutForm ? !m_bEntryDropped : m_pForm != nullptr;
        if (drop) hudbtn::PostReminderGone(m_offer.reminder);
        m_bEntryDropped = true;
    }
    TakeDown();
}

void CHudOfferButton::HideBtn(bool hide) {
    Note("HideBtn");
    m_bHidden = hide;
    if (m_pForm) m_pForm->setVisible(!hide);
    if (m_offer.reminder == 0 || !CPresageLogic::GetInstance()) return;
    if (hide)
        hudbtn::PostReminderGone(m_offer.reminder);
    else
        _AddReminder();
}

void CHudOfferButton::_AddReminder() const {
    CPresageLogic* presage = CPresageLogic::GetInstance();
    // An entry already in the list is not posted again, so Init followed by HideBtn(false) does
    // not double it.
    if (m_offer.reminder != 0 && presage && !presage->HasItem(m_offer.reminder))
        hudbtn::PostReminder(MsgId::kPresageAdd, m_offer.reminder, presage->GetShowFormat(m_offer.reminder));
}

void CHudOfferButton::Tapped() {
    RemoveHudRing(m_pRing);
    hudbtn::Post(m_offer.panel);
    if (m_offer.mark) UITotalByFlurry(m_offer.mark);
}

}  // namespace Dax
