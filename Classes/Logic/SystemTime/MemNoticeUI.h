#pragma once
// The low-memory notice the UI hub opens once per game world for a low-level hero
// (473 opens it, 474 closes and deletes it). It offers a way to the settings window,
// where the display load can be lowered.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CWidget;

class CMemNoticeUI : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/neicunbuzu.ui"

    CMemNoticeUI();
    ~CMemNoticeUI() override;

    // Builds and shows the window; false (reported) when it cannot.
    bool OpenUI();
    void CloseUI();

    void _OnCloseBtnClick(CWidget* widget);
    void _OnGoToSetUIBtnClick(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CMemNoticeUI(const CMemNoticeUI&) = delete;
    CMemNoticeUI& operator=(const CMemNoticeUI&) = delete;

    bool _InitUI();
    bool _Failed(const char* why, const char* name = nullptr);

    CWindowHolder m_window;
};

}  // namespace Dax
