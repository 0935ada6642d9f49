#pragma once
// The cloak stone merge panel "ui/crystalball.ui": a stone (id n) beside the stone a merge
// makes (n + 1), how many the bag holds against how many one merge takes, how many can be
// made, and the merge button (170204, flag 1). Tapping the lower stone opens the stone
// list, whose choice becomes the panel's stone; tapping the higher one shows its tip. The
// hub makes it on 101, deletes it on 102 and hands it 103-105.
//
// The merge button's tag is the last stone shown with enough held: the merge request and
// the refresh after a bag change both take their stone from it.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCBackPackItemUpdate;

namespace Dax {

class CButton;
class CCloakStoneListUI;
class CItemIconBox;
class CWidget;

enum ECloakIconPos { kCloakIconLow = 1, kCloakIconHigh = 2 };

class CCloakStoneMergeUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/crystalball.ui"

    CCloakStoneMergeUI();
    ~CCloakStoneMergeUI() override;

    // 101's payload (32-bit stone id); false when the sheet, the window or the payload is wrong.
    bool CreateUI(const void* payload, unsigned int length);
    // 103 closes the list, 104 opens it, 105 (32-bit stone id) shows that stone: 1; other ids 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SetStoneData(int stoneId, CItemIconBox*& box, ECloakIconPos pos);
    void UpdateStoneTxt(int stoneId);
    void UpdateItem(CCBackPackItemUpdate& event);
    void ShowStoneList();

    void OnLowStoneIconClicked(CWidget* widget);
    void OnHighStoneIconClicked(CWidget* widget);
    void OnMergeBtnClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CButton* GetMergeButton() const;
    CCloakStoneListUI* GetStoneList() const { return m_pStoneListUI; }
    CItemIconBox* GetLowStone() const { return m_pLowStone; }
    CItemIconBox* GetHighStone() const { return m_pHighStone; }

private:
    CCloakStoneMergeUI(const CCloakStoneMergeUI&) = delete;
    CCloakStoneMergeUI& operator=(const CCloakStoneMergeUI&) = delete;

    void _Show(int stoneId);

    CWindowHolder m_window;  // m_pMergeForm
    CItemIconBox* m_pLowStone = nullptr;
    CItemIconBox* m_pHighStone = nullptr;
    CCloakStoneListUI* m_pStoneListUI = nullptr;
    bool m_bSheet = false;
    CListenerSet m_listeners;
};

} // namespace Dax
