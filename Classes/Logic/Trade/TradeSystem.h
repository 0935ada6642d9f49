#pragma once
// Stall and trade. What stands here so far: the singleton the game world keeps
// and ticks; client 10070, 122101-122109, 122111 and 122112 are read by the
// trade feature.

#include <memory>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

class CItem;

// One offer slot: 0-5 show the partner's offer, 6-11 the hero's.
struct ItemWidgetGroup {
    int index = 0;
    int nCell = -1;                    // the hero's slots: the bag cell of the item; -1 when empty
    unsigned long long ullInstanceId = 0;  // 0 when empty
    std::unique_ptr<CItem> pItem;      // the item shown; null when empty

    ItemWidgetGroup();
    ~ItemWidgetGroup();
    ItemWidgetGroup(ItemWidgetGroup&&);
    ItemWidgetGroup& operator=(ItemWidgetGroup&&);
    // Empty: no cell, no instance, no item.
    void Reset();
};

class CTradeSystem : public CSingleton<CTradeSystem> {
public:
    CTradeSystem();
    virtual ~CTradeSystem();

    void Update(float dt);

    // client 10070, 122101-122109, 122111, 122112; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Asks the server to open a face-to-face trade with a player (122201); no check here.
    void TradeRequest(unsigned long long playerId);

    // Offers a bag item in a slot (122205); a slot outside 0-11 means the hero's first
    // empty one, and with none the notice 105220010 shows and nothing is sent. An item
    // already in the slot is taken out first (122206). The slots change only when the
    // server answers. The bag cell is not used.
    void AddTradeItem(unsigned long long instanceId, int slot, int cell);

    enum { kSlotCount = 12, kFirstOwnSlot = 6 };
    // The twelve empty slots, as the trade window makes them.
    void _BuildSlots();
    // Null for an index outside the built slots.
    ItemWidgetGroup* GetSlot(int index);
    // The first of the hero's slots without an item; -1 when all are taken.
    int _GetEmptyPos() const;

private:
    CTradeSystem(const CTradeSystem&) = delete;
    CTradeSystem& operator=(const CTradeSystem&) = delete;

    std::vector<ItemWidgetGroup> m_vecSlots;
};

}  // namespace Dax
