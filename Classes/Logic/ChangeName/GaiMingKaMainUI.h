#pragma once
// The rename-card panel "ui/gaimingka_main.ui": the running rename cooldown and the
// records of the last rename list, one row each, the first record of the server's
// message on top. The rows are made when the panel opens; a later list shows the next
// time. Made and deleted by the UI hub (277, 278); main thread only.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;

class CGaiMingKaMainUI : public CObjectBase
{
public:
    static const char* const kLayout;     // "ui/gaimingka_main.ui"
    static const char* const kListLayout; // "ui/itemsbar.ui"
    static const char* const kRowLayout;  // "ui/gaimingka_main_text.ui"

    CGaiMingKaMainUI();
    ~CGaiMingKaMainUI() override;

    // A new, opened panel, or null when its window cannot be built.
    static CGaiMingKaMainUI* Create();
    // Per frame: the cooldown text.
    void update(float dt);

    CWidgetForm* GetWindow() const { return m_pFuncGaiMingKaMainUI; }
    // The rows' container, null without one.
    CWidgetForm* GetList() const;

private:
    CGaiMingKaMainUI(const CGaiMingKaMainUI&) = delete;
    CGaiMingKaMainUI& operator=(const CGaiMingKaMainUI&) = delete;

    bool _InitGaiMingKaMainUI();
    void _InitForm();
    void _OnCloseBtnClicked(CWidget* widget);

    CWidgetForm* m_pFuncGaiMingKaMainUI;
    CWindowHolder m_window;
    CScrollWidget* m_pFlipArea;
    CStaticText* m_pTitleText;
    CStaticText* m_pTimeText;
    CStaticText* m_pNoteText;
    CButton* m_pCloseBtn;
    long long m_shownSeconds;  // what the time text shows; the text is set only on a change
};

} // namespace Dax
