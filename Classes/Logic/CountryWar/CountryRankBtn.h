#pragma once
// The contest ranking's HUD button on the war map (479 to 480): a press opens the ranking
// (445) and hides the button until the window's close shows it again (525).

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;

class CCountryRankBtn : public CObjectBase
{
public:
    static const char* const kLayout;

    CCountryRankBtn();
    ~CCountryRankBtn() override;

    bool Init();
    void ShowUI();
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    void OnEnterBtnClicked(CWidget* widget);

private:
    CCountryRankBtn(const CCountryRankBtn&) = delete;
    CCountryRankBtn& operator=(const CCountryRankBtn&) = delete;

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
};

} // namespace Dax
