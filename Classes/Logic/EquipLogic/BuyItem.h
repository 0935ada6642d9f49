#pragma once
// The quick-buy dialog for a missing material: the hub makes it on 59 when none is open
// and hands it every 59 (item template, wanted count). It shows the item with its gold-mall
// price, a count the player changes (0 to 999999, held buttons repeat after a second), the
// total, the automatic-purchase choice for the item, a recharge button and the routes to
// where the item can be won; its buy button sends the mall purchase 105201.

#include <set>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CEditbox;
class CStaticText;
class CWidget;
struct ShopItemInfo;

class CBuyItem : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/player_mounts_zqjjdhd.ui"
    static constexpr int kMaxCount = 999999;

    CBuyItem();
    ~CBuyItem() override;

    bool Init();
    // 59 (32-bit item template id, 32-bit count) → 1; a short one is logged and changes
    // nothing. Any other id → 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    void SetLanguageWord();

    void OnCloseBtnClicked(CWidget* widget);
    void OnBuyBtnClicked(CWidget* widget);
    void OnYuanBtnClicked(CWidget* widget);
    void OnReduceBtnClicked(CWidget* widget);
    void OnAddBtnClicked(CWidget* widget);
    void OnAutoBuyChecked(CWidget* widget);
    void OnFieldBossBtnClicked(CWidget* widget);
    void OnFuBenBossBtnClicked(CWidget* widget);
    void OnPlayerBuyBtnClicked(CWidget* widget);
    void OnTreeBtnClicked(CWidget* widget);
    void OnDrugNumChange(const std::string& text);

    // The total of a count at a price, in 64 bits: counts come from outside.
    static long long Total(int count, int price) { return static_cast<long long>(count) * price; }
    // The platform ids whose recharge goes straight to the platform's payment (a setting).
    static void SetDirectPayPlatforms(const std::set<int>& platforms);
    // Whether a platform pays through its own page (the buy-gold buttons).
    static bool IsDirectPayPlatform(int platformId);

    int GetItemId() const { return m_nItemId; }
    int GetCount() const { return m_nCount; }
    int GetPrice() const { return m_nPrice; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CButton* GetAddButton() const { return m_pAddBtn; }
    CButton* GetReduceButton() const { return m_pReduceBtn; }
    CEditbox* GetCountEdit() const { return m_pCountEdit; }
    CStaticText* GetTotalText() const { return m_pTotalText; }

private:
    CBuyItem(const CBuyItem&) = delete;
    CBuyItem& operator=(const CBuyItem&) = delete;

    static const ShopItemInfo* _MallEntry(int itemId);
    void _ShowCount();
    void _Route(int gate, unsigned int message);

    CWindowHolder m_window;
    int m_nCount = 1;
    int m_nItemId = 1;
    int m_nPrice = 1;
    CEditbox* m_pCountEdit = nullptr;
    CStaticText* m_pTotalText = nullptr;
    CButton* m_pAddBtn = nullptr;
    CButton* m_pReduceBtn = nullptr;
    CButton* m_pBuyBtn = nullptr;
};

} // namespace Dax
