#pragma once
// The country war's entry dialog, open from 443 (the war started) to 444: its enter button
// asks to enter the war (146201 with 1) unless the hero stands on the war map already.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;

class CCountryEnter : public CObjectBase
{
public:
    static const char* const kLayout;

    CCountryEnter();
    ~CCountryEnter() override;

    bool Init();
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    void OnBtnCloseClicked(CWidget* widget);
    void OnEnterBtnClicked(CWidget* widget);

private:
    CCountryEnter(const CCountryEnter&) = delete;
    CCountryEnter& operator=(const CCountryEnter&) = delete;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pEnter = nullptr;
};

} // namespace Dax
