#pragma once
// The bag window: 140 cells on seven pages of 5 x 4, locked cells with the next one's
// opening countdown, the money texts, the taps, drags and buttons of the window and the
// window states through which the stall, the trade and the warehouse borrow the bag,
// the cool-down masks, the blinking frame, the compare arrows and the quality effects.
// The logic lives as long as the game interface; the form only while the window is open.

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

class Event;
class CCBackPackItemUpdate;
class CCBackPackSpaceUpdate;
class CCBackPackClearUp;
class CCCellOpenTimeNeed;
class CCMoneyUpdate;
class CCUseItemSuccess;
class CRoleEquipChanged;
class COpenFunEvent;
class COpenCellUI;

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
class SpriteBatch;
struct Vec2;
}

namespace Dax {

class CIcon;
class CItem;
class CWidget;
class CWidgetForm;

// One running cool-down and the masks that show it.
struct SCoolTimeMapTag {
    int m_nCoolTime = 0;      // milliseconds
    float m_fPercent = 0.f;   // 100 at the start, below 0 once run out
    std::list<engine::ProgressTimer*> m_listProgress;  // each retained
};

// One bag cell of the window; every pointer retained while set.
struct SItemIcon {
    SItemIcon() = default;
    ~SItemIcon();
    SItemIcon(const SItemIcon&) = delete;
    SItemIcon& operator=(const SItemIcon&) = delete;
    void ResetNumList();

    int m_nTempletId = 0;
    engine::Sprite* m_pLock = nullptr;
    engine::Node* m_pColorEff = nullptr;
    engine::Sprite* m_pItem = nullptr;
    engine::Sprite* m_pBind = nullptr;
    engine::Sprite* m_pCantUse = nullptr;
    engine::Sprite* m_pMaxStrengthen = nullptr;
    engine::Sprite* m_pFullAppend = nullptr;
    engine::Sprite* m_pCompare = nullptr;
    CIcon* m_pIcon = nullptr;
    std::vector<engine::Sprite*> m_vecNum;
};

class CBackPackageUILogic : public CObjectBase
{
public:
    enum { kCells = 140, kMaskTag = 64, kTradeMaskTag = 128 };
    static const char* const kLayout;       // "ui/package.ui"
    static const char* const kGridLayout;   // "ui/itemsbar.ui"
    static const char* const kSheet;        // "ui/bag.plist"

    // The public bus and where the window draws a cell (from 1); the bus stands above
    // this folder, so the game world installs both. Without a cell position the answer
    // follows the open window's cells.
    struct SCellLinks {
        CEventDispatcher* (*pBus)() = nullptr;
        bool (*pCellPosition)(int cell, float& x, float& y) = nullptr;
    };
    static void SetCellLinks(const SCellLinks& links);

    // What the window reaches of the features above the bag; the game world fills them.
    // An empty link reads as "absent" (no tip, no trade, a full warehouse).
    struct SWindowLinks {
        // The item's tip: kind 0 the item tip, 1 the pill tip, 2 the condensing tip, 3 a ring tip.
        void (*pShowTips)(int kind, CItem* item, int source, int value) = nullptr;
        void (*pShowRenownTips)() = nullptr;
        // Puts a bag item into a trade slot (-1 the first free one).
        void (*pTradeAddItem)(unsigned long long instanceId, int slot, int cell) = nullptr;
        // The warehouse's free cells and NPC id.
        int (*pStoreFreeCells)() = nullptr;
        int (*pStoreNpcId)() = nullptr;
        // Channel of the login data, and the platform SDK's payment with an amount.
        int (*pLoginChannel)() = nullptr;
        void (*pDirectPay)(int amount) = nullptr;
        // The hero's dispatcher ("RoleEquipChanged").
        CEventDispatcher* (*pHeroDispatcher)() = nullptr;
    };
    static void SetWindowLinks(const SWindowLinks& links);
    static const SWindowLinks& GetWindowLinks();
    // The channels that pay through the platform SDK (a setting of the platform).
    static void SetDirectPayChannels(const std::set<int>& channels);
    // The shop's recharge buttons pay the same way on the same channels.
    static bool IsDirectPayChannel(int channel);

    CBackPackageUILogic();
    ~CBackPackageUILogic() override;

    // Asks for the item list and registers the listeners; always true.
    bool Initialize();
    // 143-145, 281, 10036-10040, 10069, 10085.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnCancel();
    void OnUpdate(float dt);
    bool IsOpenedUI() const { return m_pForm != nullptr; }
    // "CBackpacket_CellRequest_Event": answers at once with "CBackpacketCell_Back_Event".
    void ResItemCellPos(Event& event);

    // ---- widget callbacks ----
    void OnClickItem(CWidget* widget);
    void OnDoubleClickItem(CWidget* widget);
    void OnDragItem(CWidget* widget);
    void OnCellTouchUp(CWidget* widget);
    void OnFormTouchUp(CWidget* widget);
    void OnScrollStatuPassEvent(CWidget* widget);
    void OnCloseBackPackUI(CWidget* widget);
    void OnClearUpBackPack(CWidget* widget);
    void OnOpenShop(CWidget* widget);
    void OnOpenStall(CWidget* widget);
    void OnStorage(CWidget* widget);
    void OnRecharge(CWidget* widget);
    void OnFastSell(CWidget* widget);
    void _ShowReputationTips(CWidget* widget);

    // ---- listeners ----
    void OpenCellTimeUpdate(CCCellOpenTimeNeed& event);
    void UpdateOpenedSpaceListener(CCBackPackSpaceUpdate& event);
    void UpdateItemsListener(CCBackPackItemUpdate& event);
    void UpdateMoneyListener(CCMoneyUpdate& event);
    void ClearUpCells(CCBackPackClearUp& event);
    void UseItemSuccessListener(CCUseItemSuccess& event);
    void RoleEquipChangeListener(CRoleEquipChanged& event);
    void OpenShopFun(COpenFunEvent& event);

    // ---- effects ----
    void SetItemColorEff(int cell, int colour);
    void AddItemBarEffect(const char* frame);
    void RemoveItemBarEffect();
    void CloseOpenCell();
    void RareItemNotice(int cell);

    // ---- read access (the hub's neighbours and tests) ----
    int GetStatu() const { return m_cStatu; }
    CWidgetForm* GetForm() const { return m_pForm; }
    CWidgetForm* GetGridForm() const { return m_pGrid; }
    int GetOpenedSpace() const { return m_nOpenedSpace; }
    int GetUsedSpace() const { return m_nUsedSpace; }
    float GetClearUpTime() const { return m_fClearUpTime; }
    // The cell (1-140), null outside.
    const SItemIcon* GetCell(int cell) const;
    const SCoolTimeMapTag* GetCoolTime(int templateId) const;
    const SCoolTimeMapTag* GetPublicCoolTime(int tier) const;
    engine::Sprite* GetItemBarEffect() const { return m_pItemBarEffect; }
    engine::Sprite* GetSelect() const { return m_pSelect; }
    engine::SpriteBatch* GetBatch(int layer) const;
    COpenCellUI* GetOpenCellUI() const { return m_pOpenCellUI; }
    size_t GetEffectCount() const { return m_vecEffect.size(); }
    // The cell of a widget, 141 when no cell icon is it.
    int _GetCellId(CWidget* widget) const;

private:
    CBackPackageUILogic(const CBackPackageUILogic&) = delete;
    CBackPackageUILogic& operator=(const CBackPackageUILogic&) = delete;

    void OnOpenUI();
    void OnCloseUI();
    bool _InitPackForm(const char* file);
    bool _InitButtons();
    bool _InitItemsBar();
    bool _InitPackData();
    void _InitPackSpace();
    void _UpdatePackSpace(int count);
    void _UpdateItems();
    void _UpdateItem(int cell);
    void _ClearUpCell(int cell, bool keepTradeMask = false);
    void _SetItemNums(int cell, int count);
    bool _IsCanUsed(CItem* item) const;
    void _SetPackSpaceTxt();
    void _SetMoney(int value);
    void _SetGold(int value);
    void _SetBindGold(int value);
    void _SetReputation(int value);
    void _SetMoneyText(const char* widget, int value);
    void _AddItemIcon(engine::SpriteBatch* batch, const engine::Vec2& at, engine::Sprite*& slot, const char* frame);
    void _RemoveItemIcon(engine::SpriteBatch* batch, engine::Sprite*& slot);
    void _PlaceCompare(int cell, CItem* item);

    void _SetStatu(int state);
    void _SetFastSell(bool on);
    void _AddFastSellEffect();
    void _SelectCell(CWidget* widget);
    void _OpenCellInfo(int cell);
    void _UpdateOpenCellTime(float dt);
    void _OnClearUpEventTimeUpdate(float dt);
    void _UpdateItemTradeState(const void* payload, unsigned int length);
    engine::Sprite* _CreateItemInTradeMask();
    void SendGoodsInfo(CItem* item);
    void _FastSell(CItem* item);
    void _SetHint(int id, const char* fallback);

    void _CreateCoolEffect(CItem* item);
    void _AddProcess(SCoolTimeMapTag& entry, CIcon* icon, const engine::Vec2& at, CItem* item);
    engine::ProgressTimer* _CreateCoolMask();
    void _UpdateCoolProgress(float dt);
    void _UpdateCoolProgressByMap(std::map<int, SCoolTimeMapTag>& map, float dt);
    void _ShowNextCellProgress(int cell, bool fromEvent, int seconds);
    void _ClearProgressMap(std::map<int, SCoolTimeMapTag>& map);

    int m_cStatu = 0;
    CWidgetForm* m_pForm = nullptr;
    CWidgetForm* m_pGrid = nullptr;
    int m_nOpenedSpace = 0;
    int m_nUsedSpace = 0;
    float m_fClearUpTime = -1.f;
    std::string m_strClearUpWords;  // the clear-up button's words before its caption
    std::map<int, SCoolTimeMapTag> m_mapCoolTime;
    std::map<int, SCoolTimeMapTag> m_mapPublicCoolTime;
    SItemIcon m_arrItemIcon[kCells];
    engine::SpriteBatch* m_pBatchItemBack = nullptr;
    engine::SpriteBatch* m_pBatchItem = nullptr;
    engine::SpriteBatch* m_pBatchItemFore = nullptr;
    engine::Sprite* m_pItemBarEffect = nullptr;
    engine::Sprite* m_pSelect = nullptr;
    COpenCellUI* m_pOpenCellUI = nullptr;
    std::vector<engine::Node*> m_vecEffect;

    CListenerSet m_listeners;
};

} // namespace Dax
