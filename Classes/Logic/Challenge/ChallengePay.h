#pragma once
// The arena's paid-action dialog: buy more challenge attempts (kind 2) or clear the wait
// before the next challenge (kind 1). OK sends 177204 with the kind; both buttons close it
// through the arena logic (10155 with 1003).

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CChallengePay : public CObjectBase
{
public:
    static const char* const kLayout;

    CChallengePay();
    ~CChallengePay() override;

    void Init(int textId, int kind);
    void DestroyUI();

    void OnOkBtnClick(CWidget* sender);
    void OnCloseBtnClick(CWidget* sender);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CChallengePay(const CChallengePay&) = delete;
    CChallengePay& operator=(const CChallengePay&) = delete;

    CWindowHolder m_window;
};

} // namespace Dax
