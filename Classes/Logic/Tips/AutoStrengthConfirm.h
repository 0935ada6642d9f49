#pragma once
// The confirmation before the role panel's strengthen page starts its automatic mode:
// variant 1 for strengthening, any other for stage-up. Confirming posts 67 before the
// close of all tips, so the mode is on before the tip goes.

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CLanguageWords;
class CStaticText;
class CWidget;

class CAutoStrengthConfirm : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/qh_auto.ui"
    static const int kLines = 7;

    CAutoStrengthConfirm();
    ~CAutoStrengthConfirm() override;

    // False while open (the open window keeps its texts), when the layout is missing,
    // and when a line or a button is missing (the window then stays until the next
    // close of all tips).
    bool ShowTips(int variant);
    void CloseTips();
    bool IsContainsPoint(const engine::Vec2& point);
    void OnCloseBtnClicked(CWidget* button);
    void OnConfirmBtnClicked(CWidget* button);

    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CAutoStrengthConfirm(const CAutoStrengthConfirm&) = delete;
    CAutoStrengthConfirm& operator=(const CAutoStrengthConfirm&) = delete;

    CWindowHolder m_window;
    CStaticText* m_pLines[kLines] = {};
    CButton* m_pClose = nullptr;
    CButton* m_pConfirm = nullptr;
    CLanguageWords* m_pWords = nullptr;
};

}  // namespace Dax
