#pragma once
// The cloak's bless-value warning: opened instead of closing the legend-weapon window
// while the cloak's bless value is above 0. Shows the bless value against the limit of
// the current step and how long it still lasts (counting down); Continue closes only the
// warning, Cancel also the window.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CCloakBlessTipsUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/hufu_tishi.ui"

    CCloakBlessTipsUI();
    ~CCloakBlessTipsUI() override;

    bool CreateUI();
    void Update(float dt);

    void OnContinueBtnClicked(CWidget* widget);
    void OnCancelBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    float GetLeftTime() const { return m_fLeftTime; }

private:
    CCloakBlessTipsUI(const CCloakBlessTipsUI&) = delete;
    CCloakBlessTipsUI& operator=(const CCloakBlessTipsUI&) = delete;

    void _SetText(const char* name, const std::string& text);
    void _ShowLeftTime();

    CWindowHolder m_window;
    float m_fLeftTime;
};

} // namespace Dax
