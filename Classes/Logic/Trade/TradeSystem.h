#pragma once
// Face-to-face trade: at most one trade, its state in step with the server's
// module-122 messages, the twelve offer slots (0-5 the partner's, 6-11 the
// hero's, present only while the trade window is open), the requests, and the
// bag window kept in step with the hero's offer.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "Logic/Trade/TradeMessages.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

class COperatorEvent;
class Event;

namespace Dax {

class CButton;
class CEditbox;
class CIcon;
class CItem;
class CItemIconBox;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

// One offer slot.
struct ItemWidgetGroup {
    int index = 0;
    int nCell = -1;                        // the hero's slots: the bag cell of the item; -1 when empty
    unsigned long long ullInstanceId = 0;  // 0 when empty
    engine::Vec2 centre;                   // centre of the slot's placeholder in its panel
    CItemIconBox* pIconBox = nullptr;      // borrowed from the trade window
    CStaticText* pNameLabel = nullptr;     // borrowed from the trade window
    std::unique_ptr<CItem> pItem;          // the item shown; null when empty

    ItemWidgetGroup();
    ~ItemWidgetGroup();
    ItemWidgetGroup(ItemWidgetGroup&&);
    ItemWidgetGroup& operator=(ItemWidgetGroup&&);
    // Empty, and the widgets show nothing.
    void Reset();
    // Empty, widgets forgotten: the window that holds them is going.
    void clear();
};

// The lock overlay of the trade window, both sides.
class TradeLockGroup {
public:
    TradeLockGroup();
    // The six texts, read once.
    void LoadTexts();
    // Binds the eight widgets of a built window; false when one is missing.
    bool Bind(CWindowHolder& window);
    void Forget();
    void Update(int state);

    CStaticImage* pFrame[2] = {nullptr, nullptr};  // [0] partner, [1] hero
    CStaticText* pLine1[2] = {nullptr, nullptr};
    CStaticText* pLine2[2] = {nullptr, nullptr};
    CStaticImage* pLock[2] = {nullptr, nullptr};
    std::string strText[6];

private:
    void _Side(int side, bool shown);
};

class CTradeSystem : public CObjectBase, public CSingleton<CTradeSystem> {
public:
    CTradeSystem();
    ~CTradeSystem() override;

    void Update(float dt);

    // client 10070, 122101-122109, 122111.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Asks the server to open a trade with a player (122201); the trade opens with 122103.
    void TradeRequest(unsigned long long playerId);

    // Offers a bag item in a slot (122205); a slot outside 0-11 means the hero's first
    // empty one, and with none the notice 105220010 shows and nothing is sent. An item
    // already in the slot is taken out first (122206). The slots change only when the
    // server answers. The bag cell is not used.
    void AddTradeItem(unsigned long long instanceId, int slot, int cell);

    enum { kSlotCount = 12, kFirstOwnSlot = 6 };
    // A button's setting in one step: off, on, or left as it is.
    enum { kOff = 0, kOn = 1, kKeep = 2 };
    // The twelve empty slots, as the trade window makes them.
    void _BuildSlots();
    // Null for an index outside the built slots (none while no trade window is open).
    ItemWidgetGroup* GetSlot(int index);
    // The first of the hero's slots without an item; -1 when all are taken.
    int _GetEmptyPos() const;

    const TransactionInfo& GetTradeInfo() const { return m_TradeInfo; }
    eTradeStates GetState() const { return m_TradeInfo.eState; }
    bool IsPutMode() const { return m_bPutMode; }
    const std::map<std::string, int>& GetKeyboardTable() const { return m_mapVKeyboard; }

    // The windows, for the hub's tests and the demo summary.
    CWidgetForm* GetMainForm() const { return m_pMainForm; }
    CWidgetForm* GetRequestForm() const { return m_pRequestForm; }
    CWidgetForm* GetRequestIcon() const { return m_pRequestIcon; }

    // The three level digits by the level-digit rule: A, B, C each shown or hidden, with
    // their digit. Exposed for the tests of both windows.
    static void LevelDigits(int level, bool shown[3], int digit[3]);

    // Widget handlers (the windows).
    void _OnRequestIconClicked(CWidget* sender);
    void _OnAcceptBtnClicked(CWidget* sender);
    void _OnRefuseBtnClicked(CWidget* sender);
    void _OnGoldEditTextChange(const std::string& text);
    void _OnYuanbaoEditTextChange(const std::string& text);
    void _OnCoinEditAttach(CWidget* sender);
    void _OnCoinEditDetach(CWidget* sender);
    void _OnItemShelveBtnClicked(CWidget* sender);
    void _OnItemLockItemBtnClicked(CWidget* sender);
    void _OnItemConfirmBtnClicked(CWidget* sender);
    void _OnCloseBtnClicked(CWidget* sender);
    void _OnTouchUp(CWidget* sender);
    void _OnItemIconDoubleClicked(CWidget* sender);
    void OnItemIconClicked(CWidget* sender);
    void OnEvtBackbageUIClose(COperatorEvent& event);
    void _OnOperatorEvent(Event& event);

private:
    CTradeSystem(const CTradeSystem&) = delete;
    CTradeSystem& operator=(const CTradeSystem&) = delete;

    void _AcceptTrade();
    void _RefuseTrade();
    void _SendCancelTradeMsg();
    void _OpenClosePackage(bool open);

    void _OnMsgTradeRequest(const Msg_SC_ResTransactionsLaunch& msg);
    void _OnEnterInTrading(const Msg_SC_ResTransactionsStart& msg);
    void _AddItem(Msg_SC_ResTransactionsIntoItem& msg);
    void _RemoveItem(const Msg_SC_ResTransactionsRemoveItem& msg);
    void _OnMsgChangeGold(const Msg_SC_ResTransactionsChangeGold& msg);
    void _OnMsgChangeYuanBao(const Msg_SC_ResTransactionsChangeYuanbao& msg);
    void _OnMsgTradeSuccess();
    void _OnMsgTradeCancel();
    void _OnSideState(const Msg_SC_ResTransactionsSetState& msg);
    bool _IsHero(unsigned long long id) const;
    bool _IsPartner(unsigned long long id) const;

    // Windows (the trade window file).
    bool _CreateRequestIcon();
    void _DestroyRequestIcon();
    bool _InitRequestForm();
    void _DestroyRequestForm();
    void _OpenMainForm();
    bool _InitMainForm();
    void _DestroyMainForm();
    void _UpdateTargetInfo();
    void _SetCurrentVKeyboardHeight();
    void _LoadVirtualKeyboardConfig();
    void _ShowAmount(CEditbox* edit, int amount, int zeroText);
    void _HeroAmountChanged(CEditbox* edit, const std::string& text, bool copper);
    void _LeavePutMode(bool tellBag);
    void _SetButtons(int put, int lock, int confirm, int close);
    void _SlideTo(const engine::Vec2& to);
    void LoadSheet(bool load);
    void _DrawDigits(CStaticImage* const images[3], int level, const char* frameFormat);

    // The main window.
    CWidgetForm* m_pMainForm = nullptr;
    CWindowHolder m_mainWindow;
    std::vector<ItemWidgetGroup> m_vecSlots;
    std::map<unsigned long long, ItemWidgetGroup*> m_ItemGroupMap;
    CWidgetForm* m_pOwnPanel = nullptr;
    CWidgetForm* m_pPartnerPanel = nullptr;
    CStaticText* m_pTargetName = nullptr;
    CStaticImage* m_pTargetLevel[3] = {nullptr, nullptr, nullptr};
    TradeLockGroup m_LockGroup;
    CEditbox* m_pTargetGoldEdit = nullptr;
    CEditbox* m_pTargetYuanbaoEdit = nullptr;
    CEditbox* m_pMyGoldEdit = nullptr;
    CEditbox* m_pMyYuanbaoEdit = nullptr;
    CButton* m_pPutBtn = nullptr;
    CButton* m_pLockBtn = nullptr;
    CButton* m_pConfirmBtn = nullptr;
    CButton* m_pCloseBtn = nullptr;

    // The request dialog and the request icon.
    CWidgetForm* m_pRequestForm = nullptr;
    CWindowHolder m_requestWindow;
    CStaticText* m_pRequesterName = nullptr;
    CStaticImage* m_pRequesterLevel[3] = {nullptr, nullptr, nullptr};
    CWidgetForm* m_pRequestIcon = nullptr;
    CWindowHolder m_iconWindow;
    CButton* m_pRequestIconBtn = nullptr;
    // What the open dialog shows and answers: a newer request waits behind its icon.
    unsigned long long m_ullShownRequestId = ~0ull;
    std::string m_strShownName;
    int m_nShownLevel = 0;

    TransactionInfo m_TradeInfo;

    std::map<std::string, int> m_mapVKeyboard;
    engine::Vec2 m_raisedPos;
    engine::Vec2 m_savedPos;
    bool m_bPutMode = false;
    bool m_bListening = false;
    float m_fPresence = 0.f;
};

}  // namespace Dax
