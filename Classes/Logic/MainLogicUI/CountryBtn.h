#pragma once
// The country button of the HUD: a tap opens the country panel (303). It slides 150 up
// with the HUD collapse, except in a zone or on the contest island off the country-war
// map; 271 and 272 show and hide it. It keeps the to-do entry 28 with the start time
// of the hero's country war, and a tap on that entry opens the panel too.

#include <string>

#include "Logic/MainLogicUI/HudSlideButton.h"
#include "SDK/core/CEventDispatcher.h"

class CPresageClick;
class CProphetNotifyCheck;

namespace Dax {

class CCountryBtn : public CHudSlideButton {
public:
    static const char* const kLayout;  // "ui/main_tianxiayitong.ui"
    static const char* const kButton;  // "mainUI_btn_tianxiayitong_u1"
    static const int kSlide = 150;
    static const int kReminder = 28;
    // The reminder text is cut to this many bytes at a whole character.
    static const int kReminderBytes = 255;

    CCountryBtn();
    ~CCountryBtn() override;

    bool Init();
    using CHudSlideButton::SetFormShow;
    void update(float dt);

    using CHudSlideButton::IsFormShow;
    using CHudSlideButton::GetSlide;

    void ProphetNotifyCheck(CProphetNotifyCheck& event);
    void ProphetNotifyClick(CPresageClick& event);

private:
    bool _InitCountryBtnUI();
    void _CountryBtnClicked(CWidget* widget);

    CListenerSet m_listeners;
    // The reminder's last text and what it was made of.
    std::string m_strStart, m_strFormat, m_strText;
    bool m_bTextMade = false;
};

}  // namespace Dax
