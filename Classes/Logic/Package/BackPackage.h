#pragma once
// The bag model. What stands here so far: discarding a dragged cell over the
// map, the new-item prompts of a map change, and what the hero's enter data
// fills in (open cells, the item list, money, gold and bound gold, the query of
// the next cell's opening time). The inventory subsystem adds the cells' item
// objects and the bag messages.

#include <map>
#include <memory>
#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CDrag.h"

namespace Dax {

class CDataParse;
class CItem;

// The change kind of "UpdateItem".
enum EItemUpdate {
    EItemUpdate_Remove = -1,
    EItemUpdate_Change = 0,
    EItemUpdate_Add = 1,
};

// The drag record of a bag cell ("packUI").
struct SPackDragParam : public DragParam {
    int nCell = -1;
};

enum EMongyType {
    EMongyType_Money = 0,
    EMongyType_Gold = 1,
    EMongyType_BindGold = 2,
};

// One item as the bag's item list carries it; the instance data is read past.
struct SBagItem {
    unsigned long long llInstanceId = 0;
    int nTemplateId = 0;
    int nCount = 0;
    int nCell = 0;
};

class CBackPackage;

// The bag's cells: how many are open, how many hold an item, and the item objects.
class CPackage {
public:
    explicit CPackage(const CBackPackage& bag) : m_bag(bag) {}
    int GetPackageSize() const;
    int GetUsedSize() const;
    // The item in a cell (from 1), or null.
    CItem* GetItem(int cell) const;
    // The cell holding an item instance, -1 when none does.
    int GetCellId(unsigned long long instanceId) const;

private:
    const CBackPackage& m_bag;
};

class CBackPackage : public CSingleton<CBackPackage> {
public:
    enum { kDiscardItemRequest = 104209, kCellTimeQuery = 104208 };
    // Cells of a full bag; cells are numbered from 1.
    static const int kMaxCells = 140;

    CBackPackage();
    virtual ~CBackPackage();

    void OnUpdate(float dt);

    // The bag messages, 104212 among them; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Asks the server to discard the item in a bag cell; negative cells are refused.
    bool ReqDiscardItem(int cell);
    // The new-item prompts that the server's notice rules name for the map entered.
    void _ChangeMapItemPrompt(int mapId);
    // Map of the last _ChangeMapItemPrompt, -1 before any.
    int GetPromptedMapId() const { return m_nPromptedMap; }

    // The number of open cells (0 to 140); raises "UpdateOpenedSpace".
    void _SetOpenedSpace(int count);
    int GetOpenedSpace() const { return m_nOpenedSpace; }
    // A 16-bit count and that many item records; replaces the items. False, and
    // the items unchanged, when the list is short or garbled.
    bool _InitItems(CDataParse& in);
    // Reads such a list; the records go to out when given. False when short or garbled.
    static bool ReadItemList(CDataParse& in, std::map<int, SBagItem>* out);
    // Raises "UpdateMoney" with the kind and value.
    void _UpdateMoney(EMongyType kind, int value);
    // Asks how long until a cell opens (104208); cells outside 1-140 are refused.
    bool ReqCellTimeQuery(int cell);
    // After a level change: prompts the bag's items that became usable. The
    // prompts come with the items' objects; until then there is nothing to prompt.
    void _AddNewItemPrompt();
    int GetNewItemPromptCount() const { return m_nPromptScans; }

    // How many items of a template the bag holds.
    int GetItemNum(int templateId) const;
    // The open cells that hold no item.
    int GetCanUseCell() const;
    // The same over the items that have not expired by `now` (server seconds; an
    // expiry of 0 or less never expires).
    int GetItemNumNotExpired(int templateId, long long now) const;
    // The first item (lowest cell) of a template with that bind state whose parameters
    // name the player ("PLAYER_NAME") and that has not expired by `now` (server
    // seconds; an expiry of 0 or less never expires); 0 when there is none.
    unsigned long long GetItemInstId(int templateId, const std::string& playerName, bool bound,
                                     long long now = 0) const;
    // The first item (lowest cell) of a template with that bind state that has not
    // expired by `now` (server seconds; an expiry of 0 or less never expires); 0 when none.
    unsigned long long GetItemInstId(int templateId, bool bound, long long now = 0) const;
    // True when the template is in the comma-separated list of global constant 1050
    // (items whose use makes a buff).
    static bool IsMakeBuff(int templateId);
    // Asks the server to use count of an item instance (104203).
    bool ReqUseItem(unsigned long long instanceId, int count);

    // The bag takes the item (always: a refused one is deleted) into an empty cell of
    // 1-140 and raises "UpdateItem" added. False when the cell is taken or out of range.
    bool AddItem(int cell, CItem* item);
    // A new count for the item in a cell ("UpdateItem" changed); below 1 removes it.
    bool ChangeItemCount(int cell, int count);
    // Takes the item out of a cell: "UpdateItem" removed with the item, then deletes it.
    bool RemoveItem(int cell);
    const CPackage& GetPackage() const { return m_package; }
    // Puts an item into a cell (the bag messages and tests); a count below 1 empties it.
    void SetCellItem(const SBagItem& item);
    const std::map<int, SBagItem>& GetItems() const { return m_items; }
    int GetMoney() const { return m_nMoney; }
    int GetGold() const { return m_nGold; }
    int GetBindGold() const { return m_nBindGold; }

    CEventDispatcher& GetEventDispatcher() { return m_dispatcher; }

    // The amounts, set by the hero's enter data and the money messages.
    int m_nMoney = 0;
    int m_nGold = 0;
    int m_nBindGold = 0;

private:
    CBackPackage(const CBackPackage&) = delete;
    CBackPackage& operator=(const CBackPackage&) = delete;
    friend class CPackage;

    int m_nPromptedMap = -1;
    int m_nOpenedSpace = 0;
    int m_nPromptScans = 0;
    std::map<int, SBagItem> m_items;  // by cell
    std::map<int, std::unique_ptr<CItem>> m_objects;  // the item objects, by cell
    CPackage m_package{*this};
    CEventDispatcher m_dispatcher;
};

}  // namespace Dax
