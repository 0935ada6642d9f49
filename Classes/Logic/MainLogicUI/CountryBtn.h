#pragma once
// The country button of the HUD: a tap opens the country panel (303). It slides 150 up
// with the HUD collapse, except in a zone or on the contest island off the country-war
// map; 271 and 272 show and hide it. It keeps the to-do entry 28 with the start time
// of the hero's country war, and a tap on that entry opens the panel too.

#include <string>

#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CPresageClick;
class CProphetNotifyCheck;

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CCountryBtn : public CObjectBase {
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
    // 293 / 294 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SetFormShow(bool show);
    void update(float dt);

    bool IsFormShow() const { return m_bFormShow; }
    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pButton; }
    const CHudSlide& GetSlide() const { return m_slide; }

    void ProphetNotifyCheck(CProphetNotifyCheck& event);
    void ProphetNotifyClick(CPresageClick& event);

private:
    CCountryBtn(const CCountryBtn&) = delete;
    CCountryBtn& operator=(const CCountryBtn&) = delete;

    bool _InitCountryBtnUI();
    void _CountryBtnClicked(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    CHudSlide m_slide;
    bool m_bFormShow = true;
    CListenerSet m_listeners;
    // The reminder's last text and what it was made of.
    std::string m_strStart, m_strFormat, m_strText;
    bool m_bTextMade = false;
};

}  // namespace Dax
