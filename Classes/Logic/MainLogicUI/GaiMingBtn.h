#pragma once
// The rename-card button of the HUD: a tap asks the server for the rename card's
// information (103219). The hub makes it on 279; 277 hides it while the rename card's
// main window is open and 278 shows it again.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CGaiMingBtn : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_gaimingka_btn.ui"
    static const char* const kButton;  // "mainUI_gaimingka_u1"

    CGaiMingBtn();
    ~CGaiMingBtn() override;

    // False when the layout or its button is missing (the hub then deletes it).
    bool Init();
    // Only the visibility.
    void SetFormShow(bool show);
    // Exists and does nothing; nothing calls it.
    void Update(float dt) { (void)dt; }

    bool IsFormShow() const { return m_bFormShow; }
    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pButton; }

private:
    CGaiMingBtn(const CGaiMingBtn&) = delete;
    CGaiMingBtn& operator=(const CGaiMingBtn&) = delete;

    bool _InitGaiMingUI();
    void _GaiMingBtnClicked(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    bool m_bFormShow = true;
};

}  // namespace Dax
