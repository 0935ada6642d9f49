#pragma once
// The bag model: the hero's numbered cells with their item instances, the four money
// kinds, the timer that opens the next cell, the use counts of limited items and the
// queue of got goods that fly to the bag button. The server's bag messages change it
// (a request changes nothing until the answer comes); every change is announced on the
// bag's own event dispatcher. Main thread only.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataBuff;
class CDataParse;
class CItem;

// The change kind of "UpdateItem".
enum EItemUpdate {
    EItemUpdate_Remove = -1,
    EItemUpdate_Change = 0,
    EItemUpdate_Add = 1,
};

// The kind of "UpdateMoney".
enum EMongyType {
    EMongyType_Money = 0,
    EMongyType_Gold = 1,
    EMongyType_BindGold = 2,
    EMongyType_Reputation = 3,
};

// How often the hero used an item that may be used a limited number of times.
struct SItemUsed {
    int nTemplateId = 0;
    int nUsedTimes = 0;
    int nUseLimit = 0;
};

// The head of one item record: instance, template, count, cell.
struct SBagItem {
    unsigned long long llInstanceId = 0;
    int nTemplateId = 0;
    int nCount = 0;
    int nCell = 0;
};

// The cells of the bag, numbered from 1; each empty or holding one item, which the
// container owns. PopItem hands the item to the caller; PushItem takes it only when
// it succeeds.
class CPackage {
public:
    CPackage();
    virtual ~CPackage();

    // Only while every cell is empty.
    void InitSpace(int count);
    // count empty cells at the end.
    void IncreaseSpace(int count);
    // False for a cell outside 1..count (logged) or an occupied one. A null item into an
    // empty cell succeeds and leaves it empty.
    bool PushItem(CItem* item, int cell);
    CItem* PopItem(int cell);
    CItem* GetItem(int cell) const;
    // The lowest cell whose item has the instance id, -1 when none has.
    int GetCellId(unsigned long long instanceId) const;
    int GetPackageSize() const { return static_cast<int>(m_vecItems.size()); }
    int GetUsedSize() const;
    // Deletes every item; the cell count stays.
    void RemoveAllItems();

private:
    CPackage(const CPackage&) = delete;
    CPackage& operator=(const CPackage&) = delete;
    bool _InRange(int cell, const char* operation) const;

    std::vector<CItem*> m_vecItems;
};

class CBackPackage : public CSingleton<CBackPackage> {
public:
    // Cells of a full bag; the bag asks for no cell beyond it.
    static const int kMaxCells = 140;

    // Sends 104217 (1) as its last step. A second bag replaces the first, which it deletes.
    CBackPackage();
    ~CBackPackage();
    static void TakeOver(CBackPackage* previous);

    // What the bag reads of the hero, a layer above it (the world fills it): false
    // without a hero.
    typedef bool (*HeroSource)(int& level, int& sex);
    static void SetHeroSource(HeroSource source);

    // The bag messages (module 104, 104212 after the world took the goods off the map,
    // client message 368). Short or garbled payloads are logged and dropped, the bag
    // unchanged. False for an id that is not the bag's.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Per frame, dt in seconds: the cell-opening timer, the cell-time re-query, the fly delay.
    void OnUpdate(float dt);

    CEventDispatcher& GetEventDispatcher() { return m_dispatcher; }
    CPackage& GetPackage() { return m_package; }
    const CPackage& GetPackage() const { return m_package; }
    int GetOpenedSpace() const { return m_package.GetPackageSize(); }
    int GetMoney() const { return m_nMoney; }
    int GetGold() const { return m_nGold; }
    int GetBindGold() const { return m_nBindGold; }
    int GetReputation() const { return m_nReputation; }
    // Seconds until the next cell opens by time; negative when none is counting down.
    double GetOpenCellTime() const { return m_dOpenCellTime; }

    // ---- the hero's enter data, in this order ----
    // The number of open cells (clamped to 0..140); raises "UpdateOpenedSpace". Cells that
    // hold an item are never cut off.
    void _SetOpenedSpace(int count);
    // A 16-bit count and that many item records into the open cells; only a complete list
    // replaces the items. False, the items unchanged, when it is short or garbled.
    bool _InitItems(CDataParse& in);
    // Reads past such a list; the heads go to out when given. False when short or garbled.
    static bool ReadItemList(CDataParse& in, std::map<int, SBagItem>* out);
    // Raises "UpdateMoney" with the kind and value.
    void _UpdateMoney(EMongyType kind, int value);

    // ---- queries (cells 1 to the count, in order) ----
    int GetItemNum(int templateId) const;
    int GetItemNum(int templateId, bool bound) const;
    int GetItemNumNotExpired(int templateId) const;
    // The first unexpired item of the template with that bind state; 0 when none.
    unsigned long long GetItemInstId(int templateId, bool bound) const;
    // The same, whose parameters ("PLAYER_NAME") name the player.
    unsigned long long GetItemInstId(int templateId, std::string name, bool bound) const;
    // Appends the unexpired star-array (cloak) stones' templates, then sorts and dedups.
    void GetCanMergeStoneList(std::list<int>& out) const;
    void GetCloakCanMergeStoneList(std::list<int>& out) const;
    // True when the expiry is set and earlier than the wall clock's second.
    static bool IsItemExpired(CItem* item);
    // True when the hero may use the item now: level, expiry, and equipment's sex.
    static bool IsItemCanUse(CItem* item);
    // True when the template is in the comma-separated list of global constant 1050.
    static bool IsMakeBuff(int templateId);
    static bool IsMakeBuff(CItem* item);
    // The lowest empty cell, -1 when every cell is occupied.
    int GetUnUsedCell() const;
    // The number of empty cells.
    int GetCanUseCell() const;
    // Null (logged) when 104117 listed no such template.
    SItemUsed* GetItemUsed(int templateId);
    // A new item of a template, not put into the bag; it reads its instance data from
    // record when given. The caller owns it; null for an unknown template.
    static CItem* CreateItem(int templateId, CDataParse* record);

    // ---- requests: they change nothing until the server answers ----
    bool ReqGetItems();
    bool ReqItemMoveTo(unsigned long long instanceId, int targetCell, int count);
    bool ReqUseItem(unsigned long long instanceId, int count);
    bool ReqClearUpBackPack();
    bool ReqOpenCellByGold(int endCell);
    // Cells outside 1-140 are refused.
    bool ReqCellTimeQuery(int cell);
    // Negative cells are refused.
    bool ReqDiscardItem(int cell);
    bool ReqOpenCellByTimeUp();
    bool ReqSellItem(unsigned long long instanceId);

    // ---- direct cell changes for tools and tests that stage a bag ----
    // The bag takes the item (always: a refused one is deleted) into an empty open cell
    // and raises "UpdateItem" added. False when the cell is taken or out of range.
    bool AddItem(int cell, CItem* item);
    // A new count for the item in a cell ("UpdateItem" changed); below 1 removes it.
    bool ChangeItemCount(int cell, int count);
    // Takes the item out of a cell: "UpdateItem" removed with the item, then deletes it.
    bool RemoveItem(int cell);
    // An item of the template (a bare one for a template no table holds) with the head's
    // instance, count and cell (1-140; cells up to it are opened); a count below 1 empties
    // the cell. No event.
    void SetCellItem(const SBagItem& item);

    // The amounts, set by the hero's enter data and the money messages.
    int m_nMoney = 0;
    int m_nGold = 0;
    int m_nBindGold = 0;

    // ---- prompts and goods fly ----
    // What the prompts and the goods fly read of the layers above the bag; the game
    // world fills it in.
    struct SPromptLinks {
        // The bag button's screen point; false while the function-button row is not shown.
        bool (*pBagButton)(float& x, float& y) = nullptr;
        // The hero's map position in pixels and the current map's height in pixels;
        // false without a hero or a map.
        bool (*pHeroPixel)(float& x, float& y, float& mapHeight) = nullptr;
        // How many conquer tasks the hero has accepted.
        int (*pConquerAccepted)() = nullptr;
    };
    static void SetPromptLinks(const SPromptLinks& links);

    // The warehouse (a layer above) finishes a bag split: it is told of every new stack
    // that arrives without the new-item prompt, after "UpdateItem" went out.
    typedef void (*SplitArrival)(int cell, CItem* item);
    static void SetSplitArrival(SplitArrival hook);

    // Posts 299 (the new-item popup) for an item the hero can use now.
    void _AddNewItemPrompt(CItem* item);
    // Posts 286 (the new-equipment popup) when the piece beats what the hero wears at
    // its position, or for the few other items that take that popup.
    void _AddNewEquipPrompt(CItem* item);
    // After each level gained: the bag's items that the level or the notice rules name.
    void _AddNewItemPrompt();
    // After a map load: the items the map's notice rules name.
    void _ChangeMapItemPrompt(int mapId);
    // After a task is reported finished.
    void _TaskOverItemPrompt();
    // Map of the last _ChangeMapItemPrompt, -1 before any.
    int GetPromptedMapId() const { return m_nPromptedMap; }
    // Level-up scans run so far.
    int GetNewItemPromptCount() const { return m_nPromptScans; }

    // Flies the queued goods' icons from the hero to the bag button, oldest first.
    void PlayGoodsFlyEffect();
    // Asks the hub for the function-button row (235) and waits 0.5 s before flying.
    void OpenMainBtn();
    // The bag button's screen point, (0, 0) without the function-button row.
    static void GetGoodsEndPoint(float& x, float& y);
    const std::list<int>& GetGotGoods() const { return m_lstGotGoods; }
    float GetFlyDelay() const { return m_fFlyDelay; }

private:
    // After a bag message added an item (prompt flag 1) or changed one.
    void _GainPrompts(CItem* item, int cell);
    void _ChangePrompts(CItem* item, int cell, bool grew);
    // After got goods were queued: fly now, or open the button row first.
    void _StartGoodsFly();
    // The rare-item notice of the bag window for a cell.
    void _RareItemNotice(CItem* item, int cell);
    static bool _UsableNow(CItem* item);

public:
    // ---- end of prompts and goods fly ----

private:
    CBackPackage(const CBackPackage&) = delete;
    CBackPackage& operator=(const CBackPackage&) = delete;

    // One parsed record of a list: the head and its item (null for a skipped record).
    struct SStagedItem {
        SBagItem head;
        std::unique_ptr<CItem> item;
    };
    // Reads n records after a 16-bit n; false (logged) when short or garbled.
    static bool _ReadRecords(CDataParse& in, std::vector<SStagedItem>& out, const char* what);
    // Puts the staged items into fresh cells, dropping (logged) those outside them or on a
    // taken cell; the cells they went to, in order.
    std::vector<int> _Replace(int cellCount, std::vector<SStagedItem>& staged, const char* what);

    void _OnItemList(CDataParse& in);
    void _OnItemAdded(CDataParse& in);
    void _OnItemChanged(CDataParse& in);
    void _OnItemRemoved(CDataParse& in);
    void _OnAmount(CDataParse& in, int& amount, EMongyType kind, const char* what);
    void _OnItemUsed(CDataParse& in);
    void _OnCellTime(CDataParse& in);
    void _OnCellOpened(CDataParse& in);
    void _OnReputation(CDataParse& in);
    void _OnUseRecords(CDataParse& in);
    void _OnPickedUp(CDataParse& in);
    void _OnGotGoodsList(CDataParse& in);
    void _OnGotGoods(CDataParse& in);
    void _QueueGotGoods(int templateId);

    void _RaiseItem(EItemUpdate kind, int cell, CItem* item);
    void _RaiseSpace();
    static void _RaiseAmulet(unsigned long long instanceId, int templateId);
    static bool _Send(const CDataBuff& request);

    CEventDispatcher m_dispatcher;
    CPackage m_package;
    int m_nReputation = 0;
    double m_dOpenCellTime = -1.0;
    float m_fCellQueryCountdown = -1.0f;
    float m_fFlyDelay = -1.0f;
    std::list<int> m_lstGotGoods;
    std::map<int, SItemUsed> m_mapItemUsed;

    int m_nPromptedMap = -1;
    int m_nPromptScans = 0;
};

}  // namespace Dax
