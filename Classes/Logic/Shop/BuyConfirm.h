#pragma once
// The quick-buy of one gold-mall item ("ui/vipshop_good.ui"). 171 {Int32 item template id
// or special kind, Int32 gold-mall page} names the item and the page it is bought from:
// the dialog keeps the count within what the bag can take and, on confirmation, checks
// the gold and sends the mall purchase. Kinds 123456 to 123459 show instead a fixed
// one-off offer that unlocks a hero feature (amulet, star array, hidden weapon, cloak).
// The dialog posts 172 (the hub deletes it) when it is done.

#include "Logic/Shop/Shop.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCBackPackItemUpdate;

namespace Dax {

class CButton;
class CEditbox;
class CIcon;
class CStaticImage;
class CStaticText;
class CWidget;

class CBuyConfirm : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/vipshop_good.ui"
    static const int kMostCount = 99999;
    static const int kBagNotice = 103120100;
    static const int kNotOnPage = 102020102;
    static const int kAmulet = 123456;
    static const int kStarArray = 123457;
    static const int kHiddenWeapon = 123458;
    static const int kCloak = 123459;

    CBuyConfirm();
    ~CBuyConfirm() override;

    // 171: builds the dialog for the item, or the offer; a dialog that cannot be built
    // posts 172. A second 171 while a dialog stands, and a short payload, change nothing.
    // Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // A held add or reduce button repeats after the first second.
    void Update(float dt);

    bool Init();
    bool InitProtect();
    bool InitStarArray();
    bool InitHideWeapon();
    bool InitCloak();

    void OnCloseConfirmBtnClicked(CWidget* widget = nullptr);
    // Gold short with the tip allowed: the tip (320) with the shortfall, the dialog stays.
    // Otherwise the purchase for a count above 0, and the dialog goes.
    void OnConfirmBtnClicked(CWidget* widget = nullptr);
    // The offer's request, whatever the gold; the dialog goes.
    void OnBuyBtnClicked(CWidget* widget = nullptr);
    void OnAddBtnClicked(CWidget* widget = nullptr);
    void OnReduceBtnClicked(CWidget* widget = nullptr);
    void OnBuyNumChange(const std::string& text);
    void OnBuyNumInput(CWidget* widget = nullptr);
    void OnBuyNumLeave(CWidget* widget = nullptr);
    void OnPackageSpaceChanged(CCBackPackItemUpdate& event);
    // What the bag can take of the item now.
    void RecalculateLimit();
    void ShowPackageMsg();
    void SetLanguageWord();

    int GetItemId() const { return m_nItemId; }
    int GetPage() const { return m_nPage; }
    int GetCount() const { return m_nCount; }
    int GetLimit() const { return m_nLimit; }
    int GetUnitPrice() const { return m_nUnitPrice; }
    int GetCurrency() const { return m_nCurrency; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CBuyConfirm(const CBuyConfirm&) = delete;
    CBuyConfirm& operator=(const CBuyConfirm&) = delete;

    bool _InitOffer(int kind);
    void _FirstLabels();
    void _ShowCount();
    void _EnableSteps();

    CWindowHolder m_window;
    CIcon* m_pIcon = nullptr;
    CButton* m_pClose = nullptr;
    CButton* m_pConfirm = nullptr;
    CButton* m_pCancel = nullptr;
    CStaticText* m_pName = nullptr;
    CStaticText* m_pStack = nullptr;
    CStaticText* m_pPrice = nullptr;
    CStaticImage* m_pPictures[4] = {};
    CButton* m_pAdd = nullptr;
    CButton* m_pReduce = nullptr;
    CEditbox* m_pCount = nullptr;
    CStaticText* m_pTotal = nullptr;
    float m_homeX = 0.f;
    float m_homeY = 0.f;
    int m_nCount = 1;
    int m_nUnitPrice = 1;
    int m_nCurrency = 2;
    int m_nItemId = 0;
    int m_nPage = 1;
    int m_nLimit = 0;
    // A copy of the mall entry: the catalogue may replace its page while the dialog is open.
    bool m_bHasEntry = false;
    ShopItemInfo m_entry;
    CListenerSet m_listeners;
    // One dialog at a time: the timers belong to the class.
    static float s_fAddHeld;
    static float s_fReduceHeld;
};

class CWidgetForm;
// Slides an amount dialog's form to (x, y) in design-scaled pixels over 0.15 s, stopping what
// it ran; false, with the log line, when the move cannot be made. The count field lifts the
// dialog over the keyboard while it is typed into and brings it back after.
bool SlideAmountDialog(CWidgetForm* form, float x, float y, const char* failure);

} // namespace Dax
