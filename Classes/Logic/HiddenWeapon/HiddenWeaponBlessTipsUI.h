#pragma once
// The hidden weapon's bless-value warning "ui/horseweapon_cancletip.ui", opened when the
// legend-weapon window is closed on the hidden-weapon page with a bless value above 0:
// the value as a bar and a number, no countdown. Continue posts 95, Cancel 95 and then 75.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CHiddenWeaponBlessTipsUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/horseweapon_cancletip.ui"

    CHiddenWeaponBlessTipsUI();
    ~CHiddenWeaponBlessTipsUI() override;

    bool CreateUI();
    void OnContinueBtnClicked(CWidget* widget);
    void OnCancelBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CHiddenWeaponBlessTipsUI(const CHiddenWeaponBlessTipsUI&) = delete;
    CHiddenWeaponBlessTipsUI& operator=(const CHiddenWeaponBlessTipsUI&) = delete;

    CWindowHolder m_window;  // m_pForm
};

} // namespace Dax
