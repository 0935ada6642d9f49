#pragma once
// The NPC shop window "ui/shop.ui": five tabs (weapons, armour, jewellery, medicine,
// rebuy) over scrolling lists of the catalogue's goods and the items the hero sold. A
// goods row's buy button opens the count dialog; an icon shows the item's tip, whose buy
// button buys one. Items dragged from the bag onto the window are sold; the rebuy tab
// buys them back. An NPC with a shop of its own shows only its goods and the rebuy tab.
// The hub owns one panel at most: 167 opens (or toggles) it, 168 deletes it.

#include <vector>

#include "Logic/Shop/Shop.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CNpcLeaveMap;
class COneAnimationShow;

namespace Dax {

class CButton;
class CCheckbox;
class CEditbox;
class CIcon;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;

class CShopUI : public CObjectBase
{
public:
    enum Tab { kWeapons = 0, kArmour = 1, kJewellery = 2, kMedicine = 3, kRebuy = 4, kTabs = 5 };
    static const char* const kLayout;         // "ui/shop.ui"
    static const char* const kContentLayout;  // "ui/shop_kongbei.ui"
    static const char* const kRowLayout;      // "ui/shop_list.ui"
    static const char* const kBuyLayout;      // "ui/shop_good.ui"
    static const char* const kSellLayout;     // "ui/shop_good2.ui"
    static const char* const kRebuyLayout;    // "ui/buybackconfirm.ui"
    static const int kUpFrontRows = 7;
    static const float kRowHeight;            // design pixels
    static const float kRowWidth;
    static const int kTopRebuyPrice = 100;    // gold, shown for a top piece

    CShopUI();
    ~CShopUI() override;

    // 167, 180, 202-206; any other id is ignored. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Repeats a held add or reduce button of the buy dialog after the first second.
    void Update(float dt);

    // 167 {NPC template, shop model, tab, medicine to highlight}: opens the window, or
    // closes it when both this and the open window came without an NPC.
    void Init(const void* payload, unsigned int length);
    void SelectPage(int tab);
    void SetYaopinSelected(int itemId);

    // Goods rows (and the tip's buy button through 205 with 0).
    void _OnItemClicked(CWidget* widget);
    void _OnBtnBuyClicked(CWidget* widget);
    void _OnBtnCloseClicked(CWidget* widget);
    void _ClickLable(CWidget* widget);
    void OnFormTouchUp(CWidget* widget);

    // The buy dialog.
    void CloseBuyUI();
    void _OnBtnConfirmClicked(CWidget* widget = nullptr);
    void _OnBtnCloseBuyClicked(CWidget* widget = nullptr);
    void _OnBtnAddClicked(CWidget* widget = nullptr);
    void _OnBtnReduceClicked(CWidget* widget = nullptr);
    void _OnMaxBtnClicked(CWidget* widget = nullptr);
    void _TextChangeHandle(const std::string& text);
    void OnBuyNumInput(CWidget* widget = nullptr);
    void OnBuyNumLeave(CWidget* widget = nullptr);
    void _BuyItem();

    // Selling and buying back.
    void InitSellConfirmUI(int cell);
    void CloseSellConfirmUI();
    void _OnBtnSellClicked(CWidget* widget = nullptr);
    void _OnBtnKeepClicked(CWidget* widget = nullptr);
    void _OnBtnCloseConfirmClicked(CWidget* widget = nullptr);
    bool InitRebuyData();
    void _OnRebuyItemClicked(CWidget* widget);
    void _OnBtnRebuyClicked(CWidget* widget);
    void InitReBuyConfirm();
    void CloseReBuyConfirm();
    void OnReBuyClicked(CWidget* widget = nullptr);
    void OnBtnCloseReBuyClicked(CWidget* widget = nullptr);
    void OnBtnCancelReBuyClicked(CWidget* widget = nullptr);
    void OnNoNoticeReBuyClicked(CWidget* widget);

    // The list callbacks: (row leaving, row entering), -1 for none.
    void _ScrollWuQiCallBack(int leaving, int entering);
    void _ScrollFangJuCallBack(int leaving, int entering);
    void _ScrollShiPinCallBack(int leaving, int entering);
    void _ScrollHuiGouCallBack(int leaving, int entering);

    // Read access (the hub's summary and tests).
    CWidgetForm* GetWindow() const { return m_main.GetWindow(); }
    CWidgetForm* GetBuyWindow() const { return m_buy.GetWindow(); }
    CWidgetForm* GetSellWindow() const { return m_sell.GetWindow(); }
    CWidgetForm* GetRebuyWindow() const { return m_rebuyBox.GetWindow(); }
    int GetNpcId() const { return m_nNpcId; }
    int GetShopModel() const { return m_nShopModel; }
    bool HasSelectedGoods() const { return m_bSelected; }
    const ShopItemInfo& GetSelectedGoods() const { return m_selected; }
    int GetTypedCount() const { return m_nTypedCount; }
    long long GetRebuyPrice() const { return m_nRebuyPrice; }
    unsigned long long GetPendingSale() const { return m_uPendingSale; }
    unsigned long long GetPendingRebuy() const { return m_uPendingRebuy; }
    // The row built in a slot of a tab's list, null while not built.
    CWidgetForm* GetRow(int tab, int slot) const;
    int GetRowSlots(int tab) const;
    // The selected tab, -1 for none.
    int GetSelectedTab() const;

private:
    CShopUI(const CShopUI&) = delete;
    CShopUI& operator=(const CShopUI&) = delete;

    void _ResetData();
    void _CloseWindows();
    bool _InitShopUI();
    bool _InitShopData(int tab);
    bool _InitItemList(const ShopItemList* entries, int tab);
    bool _AddItemList(int row, const ShopItemInfo& entry, CWidgetForm* content, int tab);
    bool _AddRebuyItemList(int row, const ItemInfo& entry, CWidgetForm* content);
    void _Scroll(int tab, int leaving, int entering);
    void _PlaceList(int tab, CWidgetForm* content, int n);
    void _InitBuyUI();
    void _FindSelectedAgain();
    void _NPCLeaveMapCallBack(CNpcLeaveMap& event);
    void _DropHighlight();
    void _MakeHighlight();
    // The entries a tab's list shows, null for none.
    const ShopItemList* _Entries(int tab) const;
    int _Page(int tab) const;
    // The slot of a row among a tab's rows, -1 when it is none of them.
    int _SlotOf(int tab, CWidget* widget) const;
    void _SetCount(long long n);

    unsigned long long m_uPendingSale = 0;
    int m_nNpcId = -1;
    int m_nShopModel = 0;
    // A copy: the next 105105 replaces the page the goods came from.
    bool m_bSelected = false;
    ShopItemInfo m_selected;
    int m_nSelectedKind = 0;
    int m_nSelectedPage = 0;
    long long m_nRebuyPrice = 0;
    CWindowHolder m_main;
    CStaticText* m_pTitle = nullptr;
    CButton* m_pClose = nullptr;
    CTab* m_pTab = nullptr;
    CCheckbox* m_pBoxes[kTabs] = {};
    CScrollWidget* m_pLists[kTabs] = {};
    CWidgetForm* m_pPages[kTabs] = {};
    std::vector<CWidgetForm*> m_rows[kTabs];
    COneAnimationShow* m_pHighlight = nullptr;
    CWindowHolder m_buy;
    CButton* m_pBuyClose = nullptr;
    CIcon* m_pBuyIcon = nullptr;
    CStaticText* m_pBuyName = nullptr;
    CStaticText* m_pBuyPrice = nullptr;
    CEditbox* m_pBuyCount = nullptr;
    CStaticText* m_pBuyTotal = nullptr;
    CButton* m_pBuyConfirm = nullptr;
    CButton* m_pBuyCancel = nullptr;
    CButton* m_pBuyAdd = nullptr;
    CButton* m_pBuyReduce = nullptr;
    CStaticText* m_pBuyStack = nullptr;
    int m_nTypedCount = 0;
    CWindowHolder m_sell;
    CIcon* m_pSellIcon = nullptr;
    CButton* m_pSellClose = nullptr;
    CButton* m_pSellSell = nullptr;
    CButton* m_pSellKeep = nullptr;
    CStaticImage* m_pSellMarks[4] = {};
    CStaticText* m_pSellText = nullptr;
    float m_homeX = 0.f;
    float m_homeY = 0.f;
    CWindowHolder m_rebuyBox;
    CButton* m_pRebuyClose = nullptr;
    CButton* m_pRebuyCancel = nullptr;
    CButton* m_pRebuyConfirm = nullptr;
    CCheckbox* m_pRebuyOption = nullptr;
    CStaticText* m_pRebuyTexts[5] = {};
    unsigned long long m_uPendingRebuy = 0;
    int m_nHighlightItem = 0;
    float m_fAddHeld = 0.f;
    float m_fReduceHeld = 0.f;
    bool m_bListening = false;
    CListenerSet m_listeners;
};

} // namespace Dax
