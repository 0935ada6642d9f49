#pragma once
// The put-on-shelf dialog: one stack from the bag, or an amount of the hero's copper or
// gold, with a count (add and reduce buttons repeat while held) and a copper and a gold
// price; confirm sends 123205 and asks the stall to close the dialog (10042).

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCBackPackItemUpdate;

namespace Dax {

class CButton;
class CEditbox;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CGoodsOnShelf : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/baitan_shangjia.ui"
    static const unsigned long long kCopperKey = ~0ULL;
    static const unsigned long long kGoldKey = ~0ULL - 1;
    static const int kMaxPrice = 900000000;

    CGoodsOnShelf();
    ~CGoodsOnShelf() override;

    // A built dialog, or null (nothing left on screen) when the layout or a widget is missing.
    static CGoodsOnShelf* Create();
    bool Init();
    // Shows the goods of a key; the same key again keeps what the player typed.
    void Refresh(unsigned long long key);
    void SetGoodsNum(int count) { m_nGoodsNum = count; }
    void OnUpdate(float dt);

    void AddItemNum(CWidget* sender);
    void DecItemNum(CWidget* sender);
    void Cancel(CWidget* sender);
    void Confirm(CWidget* sender);
    void AttachEdit(CWidget* sender);
    void DetachEdit(CWidget* sender);
    void ItemNumChange(const std::string& text);
    void MoneyChange(const std::string& text);
    void GoldChange(const std::string& text);
    void ItemChangeCallBack(CCBackPackItemUpdate& event);

    void CheckButton();
    void CheckLongTouch(float dt);
    // The compact amount: 1Y for a hundred million, 5W for fifty thousand.
    static std::string GetNum(int n);
    // A typed amount: decimal with a sign, a negative one counts as nothing.
    static int TypedAmount(const std::string& text);

    void SetItemName(const std::string& text);
    void SetItemIcon(const std::string& image);
    void SetItemNum(const std::string& text);
    void SetOnShelfNum(const std::string& text);
    void SetPriceMoney(const std::string& text);
    void SetPriceGold(const std::string& text);

    CWidgetForm* GetForm() const { return m_pForm; }
    unsigned long long GetGoodsKey() const { return m_ullKey; }
    int GetMaxCount() const { return m_nMaxCount; }
    int GetGoodsNum() const { return m_nGoodsNum; }
    CButton* GetAddButton() const { return m_pAdd; }
    CButton* GetReduceButton() const { return m_pReduce; }
    CEditbox* GetCountEdit() const { return m_pCount; }
    CEditbox* GetMoneyEdit() const { return m_pMoney; }
    CEditbox* GetGoldEdit() const { return m_pGold; }

private:
    CGoodsOnShelf(const CGoodsOnShelf&) = delete;
    CGoodsOnShelf& operator=(const CGoodsOnShelf&) = delete;

    int _Count() const;
    void _SetCount(long long count);
    void _ShowRows(bool copper, bool gold);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CListenerSet m_listeners;
    CButton* m_pAdd = nullptr;
    CButton* m_pReduce = nullptr;
    CButton* m_pCancel = nullptr;
    CButton* m_pConfirm = nullptr;
    CEditbox* m_pCount = nullptr;
    CEditbox* m_pMoney = nullptr;
    CEditbox* m_pGold = nullptr;
    CStaticText* m_pTitle = nullptr;
    CStaticImage* m_pGoldIcon = nullptr;
    CStaticImage* m_pGoldFrame = nullptr;
    CStaticImage* m_pMoneyIcon = nullptr;
    CStaticImage* m_pMoneyFrame = nullptr;
    unsigned long long m_ullKey = 0;
    int m_nMaxCount = 0;
    int m_nGoodsNum = 0;
    float m_fGoldRowY = 0.f;
    float m_fFormY = 0.f;
    float m_fHeld = 0.f;
    float m_fInterval = 0.f;
};

// The stall dialogs' window moves for the on-screen keyboard: up so that it stays in
// view, and back to where the layout put it.
void StallDialogLiftForKeyboard(CWidgetForm* form);
void StallDialogLowerAfterKeyboard(CWidgetForm* form, float homeY);
// Notice type 1 with a text of the table.
void StallDialogNotice(int text);
// A text of the table into a label (a button's too); an empty text is reported.
void StallDialogText(CWidget* widget, int text);

} // namespace Dax
