#pragma once
// The become-VIP window: the top-VIP rewards, the three grades with the selected card's
// description, a recharge button and a button that buys the selected grade's card. Made
// fresh and filled once on 485, deleted on 486; it holds no server state.

#include <map>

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

class CToBeVipUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/vipmain.ui", shared with the reward window

    CToBeVipUI();
    ~CToBeVipUI() override;

    void OpenUI();
    void CloseUI();

    CWidgetForm* GetWindow() const { return m_pRoot; }
    int GetSelected() const { return m_nSelected; }
    const std::map<int, CWidget*>& GetRewardIcons() const { return m_icons; }
    CItem* GetRewardItem(int index) const;
    const std::map<int, CWidget*>& GetGradeButtons() const { return m_grades; }

    void _OnCloseBtnClick(CWidget* widget);
    void _OnRechargeBtnClick(CWidget* widget);
    void _OnBuyBtnClick(CWidget* widget);
    void _OnVipBtnClick(CWidget* widget);
    void _OnRewardItemClick(CWidget* widget);

private:
    CToBeVipUI(const CToBeVipUI&) = delete;
    CToBeVipUI& operator=(const CToBeVipUI&) = delete;

    bool _InitUI();
    void _SetData();

    CWidgetForm* m_pRoot = nullptr;
    CWindowHolder m_holder{m_pRoot};
    CStaticText* m_pName = nullptr;
    CScrollWidget* m_pRewardScroll = nullptr;
    CWidgetForm* m_pVipListForm = nullptr;
    CScrollWidget* m_pInfoScroll = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CButton* m_pRechargeBtn = nullptr;
    CButton* m_pBuyBtn = nullptr;
    CStaticText* m_pTitle = nullptr;
    CStaticText* m_pHint = nullptr;
    engine::Node* m_pSelectFrame = nullptr;
    int m_nSelected = 0;
    std::map<int, CWidget*> m_grades;
    std::map<int, CWidget*> m_icons;
    std::map<int, CItem*> m_items;
};

} // namespace Dax
