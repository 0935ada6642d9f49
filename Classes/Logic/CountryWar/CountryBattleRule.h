#pragma once
// The country war's rules: seven fixed texts and a close button; the country panel's rules
// button opens it (318), its close button posts 319.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;

class CCountryBattleRule : public CObjectBase
{
public:
    static const char* const kLayout;

    CCountryBattleRule();
    ~CCountryBattleRule() override;

    void Init();
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    void _OnCloseBtnClicked(CWidget* widget);

private:
    CCountryBattleRule(const CCountryBattleRule&) = delete;
    CCountryBattleRule& operator=(const CCountryBattleRule&) = delete;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CStaticText* m_pTexts[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};

} // namespace Dax
