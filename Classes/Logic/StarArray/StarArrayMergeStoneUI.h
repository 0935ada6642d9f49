#pragma once
// The star stone combine panel "ui/crystalball.ui": the chosen stone beside the stone a
// combine makes (id + 1), how many the bag holds and one combine takes, and the combine
// button (173204, mode 1). Tapping the chosen stone opens the stone picker, whose choice
// becomes the panel's stone. The hub makes it on 80 and deletes it on 81, and hands it
// 82-84. The panel keeps its stone and every bag change refreshes its texts, so a panel
// opened short of stones enables once the bag holds enough.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCBackPackItemUpdate;

namespace Dax {

class CButton;
class CItemIconBox;
class CStarArrayStoneListUI;
class CWidget;

class CStarArrayMergeStoneUI : public CObjectBase
{
public:
    enum EIconPos { kLow = 1, kHigh = 2 };
    static const char* const kLayout;  // "ui/crystalball.ui"

    CStarArrayMergeStoneUI();
    ~CStarArrayMergeStoneUI() override;

    // 80's payload (32-bit stone id); false when the sheet or the window is missing.
    bool CreateUI(const void* payload, unsigned int length);
    // 82 closes the picker, 83 opens it, 84 (32-bit stone id) shows that stone: 1; other ids 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SetIconData(int stoneId, CItemIconBox*& box, EIconPos pos);
    void UpdateStoneTxt(int stoneId);
    void ShowStoneList();

    void OnCloseBtnClicked(CWidget* widget);
    void OnMergeBtnClicked(CWidget* widget);
    void OnLowStoneIconClicked(CWidget* widget);
    void OnStoneIconClicked(CWidget* widget);
    void UpdateItem(CCBackPackItemUpdate& event);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetStoneId() const { return m_nStoneId; }
    CButton* GetMergeButton() const { return m_pMergeBtn; }
    CStarArrayStoneListUI* GetStoneList() const { return m_pStoneListUI; }
    CItemIconBox* GetLowStone() const { return m_pLowStone; }
    CItemIconBox* GetHighStone() const { return m_pHighStone; }

private:
    CStarArrayMergeStoneUI(const CStarArrayMergeStoneUI&) = delete;
    CStarArrayMergeStoneUI& operator=(const CStarArrayMergeStoneUI&) = delete;

    void _Show(int stoneId);

    CWindowHolder m_window;  // m_pMergeForm
    CItemIconBox* m_pLowStone = nullptr;
    CItemIconBox* m_pHighStone = nullptr;
    CStarArrayStoneListUI* m_pStoneListUI = nullptr;
    CButton* m_pMergeBtn = nullptr;
    int m_nStoneId = 0;
    bool m_bSheet = false;
    CListenerSet m_listeners;
};

} // namespace Dax
