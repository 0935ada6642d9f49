#pragma once
// The rename dialog "ui/gaimingka.ui": a name field, OK sends the typed name to the
// server, the close button and a map change close it. It slides up while the keyboard is
// open. Made and deleted by the UI hub (275, 276); main thread only.

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCMapChanged;

namespace Dax {

class CButton;
class CEditbox;
class CStaticText;
class CWidget;
class CWidgetForm;

class CGaiMingUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/gaimingka.ui"

    CGaiMingUI();
    ~CGaiMingUI() override;

    // A new, opened dialog, or null when its window cannot be built.
    static CGaiMingUI* Create();

    CWidgetForm* GetWindow() const { return m_pFuncGaiMingUI; }

private:
    CGaiMingUI(const CGaiMingUI&) = delete;
    CGaiMingUI& operator=(const CGaiMingUI&) = delete;

    bool _InitGaiMingKaUI();
    void _OnCloseBtnClicked(CWidget* widget);
    void _OnOKBtnClicked(CWidget* widget);
    void _OnNameBeginInput(CWidget* widget);
    void _OnNameEndInput(CWidget* widget);
    void _OnMapChanged(CCMapChanged& event);
    void _SlideTo(const engine::Vec2& to);

    CWidgetForm* m_pFuncGaiMingUI;
    CWindowHolder m_window;
    CListenerSet m_listeners;
    CEditbox* m_pNameEdit;
    CStaticText* m_pTitleText;
    CStaticText* m_pHintText;
    CStaticText* m_pNoteText;
    CButton* m_pOkBtn;
    CButton* m_pCloseBtn;
    engine::Vec2 m_formPos;  // where the window was loaded; it returns there with the keyboard
};

} // namespace Dax
