#pragma once
// The frame of the VIP reward window and the become-VIP window, both on "ui/vipmain.ui":
// the widgets they share, the hero's name, the reward strip, the three grade buttons
// with the selection frame and the selected card's description, the close button and
// the taps on a grade and on a reward. A window gives its log, its close message and
// its own log texts, binds and dresses its own widgets and fills the window.

#include <map>

#include "Logic/Vip/VipWindowParts.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Node;
}

namespace Dax {

class CButton;
class CItem;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;

// What the two windows differ in besides their own widgets.
struct SVipWindowTexts {
    vipui::SWindowLog fail;  // the report line and the class log
    unsigned int closeId;    // posted by the close button
    const char* rootName;    // the root's name; null: the layout's
    // Log texts: no reward scroll at a fill, no strip container, a reward tap without
    // its widget, a reward tap on no reward.
    const char* noScroll;
    const char* noContainer;
    const char* noTapWidget;
    const char* noTapItem;
};

class CVipWindowBase : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/vipmain.ui"

    ~CVipWindowBase() override;

    // _InitUI; on success _SetData; on failure the window's report and "init ui failed.".
    void OpenUI();
    // Removes an open window with its reward items and clears every widget pointer; the
    // window's own state goes with it (_ForgetOwn). Nothing changes while none is open.
    void CloseUI();

    CWidgetForm* GetWindow() const { return m_pRoot; }
    int GetSelected() const { return m_nSelected; }
    const std::map<int, CWidget*>& GetRewardIcons() const { return m_icons; }
    CItem* GetRewardItem(int index) const;
    const std::map<int, CWidget*>& GetGradeButtons() const { return m_grades; }

    void _OnCloseBtnClick(CWidget* widget);
    // The grade becomes the selected one: the frame moves onto it, its card is described.
    void _OnVipBtnClick(CWidget* widget);
    // The reward's tip.
    void _OnRewardItemClick(CWidget* widget);

protected:
    explicit CVipWindowBase(const SVipWindowTexts& texts);

    // Closes an open window, loads the layout, binds the shared widgets and the window's
    // own (any missing: fail), dresses them, places the window, makes the selection
    // frame and selects grade 0.
    bool _InitUI();

    // The window's own widgets, bound into the holder after the shared ones.
    virtual void _BindOwn(CWindowHolder& holder) = 0;
    // Texts, listeners and images once every widget is there, before placing.
    virtual void _DressOwn() = 0;
    virtual void _SetData() = 0;
    // Clears the window's own pointers and state (CloseUI).
    virtual void _ForgetOwn() = 0;

    // The reward strip: empties the scroll and the old rewards, then a container with its
    // three icon layers; null (logged) without the scroll or the container.
    CWidgetForm* _StartRewardStrip(vipui::SRewardLayers& layers);
    // A reward icon at index, tapping to _OnRewardItemClick.
    bool _AddReward(CWidgetForm* container, int index, int itemId, int num, int seconds,
                    const vipui::SRewardLayers& layers);
    // A strip of `count` icons becomes the scroll's container.
    void _EndRewardStrip(CWidgetForm* container, int count);
    // The three grade buttons (an earlier fill's go first), the frame on the selected one
    // and its card described. Without the grade form, logged, and true; false when a
    // button could not be made.
    bool _FillGrades();

    engine::Node* GetSelectionFrame() const { return m_pSelectFrame; }

    const SVipWindowTexts& m_texts;
    CWidgetForm* m_pRoot = nullptr;
    CWindowHolder m_holder{m_pRoot};
    CStaticText* m_pName = nullptr;
    CScrollWidget* m_pRewardScroll = nullptr;
    CWidgetForm* m_pVipListForm = nullptr;
    CScrollWidget* m_pInfoScroll = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CStaticText* m_pTitle = nullptr;
    CStaticText* m_pHint = nullptr;
    int m_nSelected = 0;
    std::map<int, CWidget*> m_grades;
    engine::Node* m_pSelectFrame = nullptr;
    std::map<int, CWidget*> m_icons;
    std::map<int, CItem*> m_items;

private:
    CVipWindowBase(const CVipWindowBase&) = delete;
    CVipWindowBase& operator=(const CVipWindowBase&) = delete;
};

} // namespace Dax
