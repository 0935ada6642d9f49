#pragma once
// The HUD buttons that lead to a paying offer (first recharge, cumulative recharge,
// become-VIP): a window of one button with the circle ring until the first tap, a slide
// on the HUD collapse, HideBtn and Destory, and a to-do entry kept in step with their
// visibility by the two recharge buttons. A button names what it differs in by SHudOffer.

#include "Logic/MainLogicUI/HudSlideButton.h"

namespace Dax {

// What one offer button differs in.
struct SHudOffer {
    const char* name;     // the class, for the journal
    const char* layout;
    const char* button;
    int slide;
    bool convert;         // the slide is in design pixels
    int reminder;         // the to-do entry's sub-type; 0: none
    // Destory drops the entry even when the form never loaded (once); otherwise only
    // with a form.
    bool dropWithoutForm;
    unsigned int panel;   // posted on a tap
    const char* mark;     // the analytics mark of a tap; null: none
    bool reportFailure;   // a report line when the layout or its button is missing
};

class CHudOfferButton : public CHudSlideButton {
public:
    // Builds the window with its ring and adds the to-do entry when the list lacks it.
    bool Init();
    // Takes the form down with the to-do entry as the button's SHudOffer says; the
    // destructor runs it too.
    void Destory();
    // Hides or shows the form; a button with an entry drops it on hiding and adds it
    // again on showing when the list lacks it.
    void HideBtn(bool hide);

    bool IsHidden() const { return m_bHidden; }
    using CHudSlideButton::GetRing;

protected:
    CHudOfferButton(const SHudOffer& offer, WidgetCallBack tap);
    ~CHudOfferButton() override;

    // What the button's tap handler does: the ring goes, the panel's message is posted.
    void Tapped();

private:
    void _Destory();
    void _AddReminder() const;

    const SHudOffer& m_offer;
    bool m_bHidden = false;
    bool m_bEntryDropped = false;
};

}  // namespace Dax
