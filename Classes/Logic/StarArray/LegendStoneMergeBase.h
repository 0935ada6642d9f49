#pragma once
// What the star stone combine panel and the cloak stone merge panel share: the window
// "ui/crystalball.ui" with the sprite sheet "ui/star.plist", a stone (id n) in the low box
// beside the stone a merge makes (n + 1) in the high box, how many the bag holds against
// how many one merge takes and how many can be made, the merge button, the stone list a tap
// on the low stone opens, and the tip of the high stone. A feature's panel gives its
// messages and log lines, its stone table, its merge request and its stone list, and
// whether the merge button's tag or the stone shown is the stone a bag change refreshes.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCBackPackItemUpdate;

namespace Dax {

class CButton;
class CIcon;
class CItemIconBox;
class CLegendStoneListBase;
class CWidget;

class CLegendStoneMergeBase : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/crystalball.ui"

    ~CLegendStoneMergeBase() override;

    // The opening message's payload (32-bit stone id); false when the sheet, the window or
    // the payload is wrong.
    bool CreateUI(const void* payload, unsigned int length);
    // The list's close and open messages and the choice (32-bit stone id): 1; other ids 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void UpdateStoneTxt(int stoneId);
    void UpdateItem(CCBackPackItemUpdate& event);
    void ShowStoneList();

    void OnLowStoneIconClicked(CWidget* widget);
    // The high stone's tip.
    void ShowHighStoneTip(CWidget* widget);
    void OnMergeBtnClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CButton* GetMergeButton() const { return m_pMergeBtn; }
    CItemIconBox* GetLowStone() const { return m_pLowStone; }
    CItemIconBox* GetHighStone() const { return m_pHighStone; }

protected:
    // What differs between the two panels.
    struct SKind {
        const char* log;
        unsigned int listClose, listOpen, select, close;
        const char* openDropped;    // "%u": the opening message's length
        const char* selectDropped;  // likewise for the choice
        const char* loadFailed;     // "%s": the layout
        const char* childFailed;
        const char* itemFailed;     // "%d": the stone without an item template
        const char* rowFailed;      // "%d": the stone without a stone row
        const char* widgetFailed;   // null: not logged
        // The merge button's tag is the last stone shown with enough held: a bag change
        // refreshes it and the merge sends it. Otherwise the panel keeps the stone shown,
        // refreshes that and tags the button with each stone it shows.
        bool tagIsTheStone;
        // The stone texts are wrapped at their own width too.
        bool wrapStoneTexts;
    };
    explicit CLegendStoneMergeBase(const SKind& kind);

    // The count of a stone one merge takes; false when the stone has no row.
    virtual bool MergeCount(int stoneId, int& need) const = 0;
    virtual void SendMerge(int stoneId) const = 0;
    virtual CLegendStoneListBase* MakeStoneList() const = 0;

    CLegendStoneListBase* StoneList() const { return m_pStoneList; }
    int ShownStone() const { return m_nStoneId; }
    void ShowStone(int stoneId, CItemIconBox*& box, int pos);

private:
    CLegendStoneMergeBase(const CLegendStoneMergeBase&) = delete;
    CLegendStoneMergeBase& operator=(const CLegendStoneMergeBase&) = delete;

    void _Show(int stoneId);

    const SKind& m_kind;
    CWindowHolder m_window;  // m_pMergeForm
    CItemIconBox* m_pLowStone = nullptr;
    CItemIconBox* m_pHighStone = nullptr;
    CLegendStoneListBase* m_pStoneList = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CButton* m_pMergeBtn = nullptr;
    CIcon* m_pHighIcon = nullptr;  // the high stone's placeholder
    int m_nStoneId = 0;
    bool m_bSheet = false;
    CListenerSet m_listeners;
};

} // namespace Dax
