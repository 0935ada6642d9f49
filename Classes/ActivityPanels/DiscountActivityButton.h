#pragma once
// The discount sale's main-screen button: shown while offers the hero can still use exist,
// with its ring until the first tap, which opens the sale panel (421).

#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

struct ActivityInfo;
class CWidget;

class CDiscountActivityButton : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/main_tianjiangsq.ui"
    static const char* const kButton;  // "mainUI_tianjiangsq"

    CDiscountActivityButton();
    ~CDiscountActivityButton() override;

    void Init();
    void Destroy();
    void OnClick(CWidget* widget);
    void DeleteHas(int group);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    COneAnimationShow* GetEffect() const { return m_pEffect; }

private:
    CDiscountActivityButton(const CDiscountActivityButton&) = delete;
    CDiscountActivityButton& operator=(const CDiscountActivityButton&) = delete;

    CWindowHolder m_window;
    COneAnimationShow* m_pEffect = nullptr;
    std::vector<ActivityInfo*> m_vecActivity;
};

} // namespace Dax
