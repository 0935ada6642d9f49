#pragma once
// The open-server HUD button: a tap opens or closes the open-server window (523); a ring
// marks it until the first tap; it slides away while the main screen collapses (293 / 294)
// and is never built in a zone, the classic battle or on the race island.

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CWidget;

class COpenServerButton : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/main_kaifu.ui"
    static const char* const kButton;  // "main_btn_kaifuhuodong_u1"

    COpenServerButton();
    ~COpenServerButton() override;

    void Init();
    void Destroy();
    void OnClick(CWidget* widget);
    // 293 slides the button out, 294 brings it back; other ids are ignored.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void moveUI(bool out);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    COneAnimationShow* GetEffect() const { return m_pEffect; }

private:
    COpenServerButton(const COpenServerButton&) = delete;
    COpenServerButton& operator=(const COpenServerButton&) = delete;

    CWindowHolder m_window;
    engine::Vec2 m_ptHome;
    COneAnimationShow* m_pEffect = nullptr;
};

} // namespace Dax
