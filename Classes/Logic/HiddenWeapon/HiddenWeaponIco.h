#pragma once
// The HUD's hidden-weapon icon: the icon of the hero's current HUD skill and its counter.
// An icon made while the hero had no HUD skill waits for the first change that names one
// and builds its window then.

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"

namespace Dax {

class CWidgetForm;

class CHiddenWeaponIco : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/main_anqi.ui"

    CHiddenWeaponIco();
    ~CHiddenWeaponIco() override;

    void Init();
    void Destroy();
    void ChangeData();
    void UpdateData(CHiddenWeaponIcoChange& event);

    CWidgetForm* GetForm() const { return m_pForm.get(); }

private:
    CHiddenWeaponIco(const CHiddenWeaponIco&) = delete;
    CHiddenWeaponIco& operator=(const CHiddenWeaponIco&) = delete;

    bool _Build();

    engine::RefPtr<CWidgetForm> m_pForm;
    CListenerSet m_listeners;
};

} // namespace Dax
