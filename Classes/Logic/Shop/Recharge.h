#pragma once
// The main-screen recharge button of the channel that has one ("ui/main_charge.ui"): a
// ring effect until its first tap, and each tap opens the recharge (173). It slides
// away with the HUD on 293 and back on 294.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;

class CRecharge : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/main_charge.ui"
    static const char* const kEffectKey;  // "ui/tx_yuan_xz"

    CRecharge();
    ~CRecharge() override;

    // True when built or already built; false when the layout or the button is missing.
    bool CreateUI();
    // 293 slides out, 294 back; other ids are ignored. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void MoveAction(bool out);
    void OnBtnClicked(CWidget* widget = nullptr);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    COneAnimationShow* GetRing() const { return m_pRing; }

private:
    CRecharge(const CRecharge&) = delete;
    CRecharge& operator=(const CRecharge&) = delete;

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    float m_homeX = 0.f;
    float m_homeY = 0.f;
    COneAnimationShow* m_pRing = nullptr;  // a child of the window
};

} // namespace Dax
