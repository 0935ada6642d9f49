#pragma once
// The HUD chat button: a tap opens chat (146 {whether a ring was on it}); 150 starts the
// new-message ring while the chat window is closed, endless for lines of channel 2 and
// five rounds otherwise. It does not follow the HUD collapse (293 and 294 return 0).

#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CChatBtnLogic : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_liaotian.ui"
    static const char* const kButton;  // "liaotian"

    CChatBtnLogic();
    ~CChatBtnLogic() override;

    bool Init();
    // 150 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Drops a ring that has played out.
    void update(float dt);

    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pButton; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }

    // The button's own slide, which nothing calls.
    void _HadeUI() { m_slide.Collapse(); }
    void _ShowUI() { m_slide.Expand(); }

private:
    CChatBtnLogic(const CChatBtnLogic&) = delete;
    CChatBtnLogic& operator=(const CChatBtnLogic&) = delete;

    bool _InitChatUI();
    void _ChatBtnClicked(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    engine::RefPtr<COneAnimationShow> m_pRing;
    CHudSlide m_slide;
};

}  // namespace Dax
