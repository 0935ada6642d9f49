#pragma once
// The questionnaire button of the HUD: a tap opens the operator's questionnaire in the
// system browser, with the player's agent, zone, account and role in the address. It
// wears the ring until the first tap and slides 240 up with the HUD collapse (293,
// back on 294). The hub makes it while the questionnaire is switched on; zones delete
// it (428) and make it again (427).

#include <string>

#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CWidget;
class CWidgetForm;

class CUserCenter : public CObjectBase {
public:
    enum { kMsgHide = 293, kMsgShow = 294 };
    static const char* const kLayout;  // "ui/main_wenjuandiaocha.ui"
    static const int kSlide = 240;
    // The notice when the address template is missing or not of the expected form.
    static const int kBadAddressText = 111010005;

    CUserCenter();
    ~CUserCenter() override;

    // True when the form stands afterwards.
    bool Init();
    // 293 / 294 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    // The questionnaire address from the template and the four values, each string
    // percent-encoded; empty when the template's conversions are not exactly "%s",
    // "%d", "%s", "%s" in that order ("%%" aside).
    static std::string FillAddress(const std::string& pattern, const std::string& agent, int zone,
                                   const std::string& user, const std::string& role);

    CWidgetForm* GetForm() const { return m_pForm; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }
    const CHudSlide& GetSlide() const { return m_slide; }

    void _HorseBtnClicked(CWidget* widget);

private:
    CUserCenter(const CUserCenter&) = delete;
    CUserCenter& operator=(const CUserCenter&) = delete;

    bool _InitHorseBtnUI();

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CHudSlide m_slide;
    engine::RefPtr<COneAnimationShow> m_pRing;
};

}  // namespace Dax
