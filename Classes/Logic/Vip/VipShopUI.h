#pragma once
// The gold mall: three scrolling pages of the catalogue's mall goods (gold, gold, bound
// gold) and a page of one-off offers that open six hero features. It only shows goods:
// every purchase goes to the buy confirmation through 171. The hub makes it on 169 and
// deletes it on 170 or a second 169.

#include "Logic/Shop/Shop.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCMoneyUpdate;

namespace Dax {

class CButton;
class CCheckbox;
class CScrollWidget;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;

class CVipShopUI : public CObjectBase
{
public:
    static const int kPages = 4;
    static const char* const kLayout;         // "ui/vipshop_UI.ui"
    static const char* const kContainer;      // "ui/itemsbar.ui"
    static const char* const kCellLayout;     // "ui/vipshop_list.ui"
    static const char* const kSpecialLayout;  // "ui/vipshop_fashion.ui"
    static const char* const kSheet;          // "ui/vipshop.plist"
    static const float kCellHeight, kListWidth, kSpecialWidth, kSpecialHeight;
    // The special kinds the buy confirmation takes in place of an item id.
    enum { kAmuletKind = 123456, kStarArrayKind = 123457, kHiddenWeaponKind = 123458, kCloakKind = 123459 };
    enum { kRealmItem = 18137, kMountWeaponItem = 3017 };

    // Asks the server for mall pages 1-3 again.
    CVipShopUI();
    ~CVipShopUI() override;

    void Init();
    // {page, item id}: selects page 2, 3 or 4, else 1. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float) {}

    void OnCloseBtnClicked(CWidget* widget);
    void OnRechargeBtnClicked(CWidget* widget);
    void OnTabClicked(CWidget* widget);
    void OnPageOneChecked();
    void OnPageTwoChecked();
    void OnPageThreeChecked();
    void OnPageFourChecked();
    void OnIconClicked(CWidget* widget);
    void OnBuyBtnClicked(CWidget* widget);
    void OnToHaveAmuletBtnClick(CWidget* widget);
    void OnBuyStarArrayClicked(CWidget* widget);
    void OnBuyHideWeaponClicked(CWidget* widget);
    void OnBuyCloakClicked(CWidget* widget);
    void OnMoneyChanged(CCMoneyUpdate& event);

    // A page's cell, null when not built (read access for the hub's summary and tests).
    CWidgetForm* InitItem(const ShopItemInfo* entry, int page);
    CWidgetForm* InitSpecicalItem(const ShopItemInfo* entry, int page);
    void SetLanguageWord();

    CWidgetForm* GetWindow() const { return m_main.GetWindow(); }
    CWidgetForm* GetContainer(int page) const;
    bool IsPageBuilt(int page) const { return page >= 1 && page <= kPages && m_bBuilt[page - 1]; }
    CCheckbox* GetTabButton(int page) const { return page >= 1 && page <= kPages ? m_pBoxes[page - 1] : nullptr; }
    CScrollWidget* GetList(int page) const { return page >= 1 && page <= kPages ? m_pLists[page - 1] : nullptr; }
    int GetGoldShown() const { return m_nGold; }
    int GetBindGoldShown() const { return m_nBindGold; }

private:
    CVipShopUI(const CVipShopUI&) = delete;
    CVipShopUI& operator=(const CVipShopUI&) = delete;

    void _BuildListPage(int page);
    void _BuySpecial(int kind);
    void _ShowMoney();
    bool _Ready() const;

    CWindowHolder m_main;
    CButton* m_pClose = nullptr;
    CButton* m_pRecharge = nullptr;
    CStaticText* m_pGold = nullptr;
    CStaticText* m_pBindGold = nullptr;
    CScrollWidget* m_pLists[kPages] = {};
    CWidgetForm* m_pContainers[kPages] = {};
    CCheckbox* m_pBoxes[kPages] = {};
    CTab* m_pTab = nullptr;
    int m_nGold = 0;
    int m_nBindGold = 0;
    bool m_bBuilt[kPages] = {};
    bool m_bReady = false;
    CListenerSet m_listeners;
};

} // namespace Dax
