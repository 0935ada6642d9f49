/*
 * Keeps the demo hero's bag in memory and turns each request into a change of that bag plus the
 * messages that tell the client. answer() serves the client's own requests, while the public take
 * and put methods let other plays move items or gold through the same state. Public methods that
 * touch the state lock the one mutex; the private helpers expect it to be held already. A refused
 * request leaves the bag as it was. The item vector is in no cell order, so items are found by
 * scanning for an instance id or a cell.
 */
#include "devserver/BagPlay.h"

#include <algorithm>
#include <cstdio>

#include "fixtures/BagRecords.h"
#include "devserver/PlayFields.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

// The upper limit for both ways of opening cells, by gold and by time.
const int kMaxCells = 140;
const int32_t kDemoItemTemplate = 20001;

std::string Frame(uint32_t id, const fixtures::Bytes& body) { return loopback::EncodeServerFrame(id, fixtures::AsString(body)); }


}  // namespace

BagResponder::BagResponder(int openCells, std::vector<fixtures::BagItemRecord> items, int32_t money, int32_t gold,
                           std::set<int32_t> equipment)
    : m_openCells(openCells), m_items(std::move(items)), m_money(money), m_gold(gold), m_equipment(std::move(equipment))
{
}

BagResponder& BagResponder::Shared()
{
    // The lambda's result is built directly in the static object. This matters because the mutex
    // member makes the class impossible to copy or move, so the return must stay a plain temporary
    // and not become a named variable.
    static BagResponder bag = [] {
        std::vector<fixtures::BagItemRecord> items;
        const int32_t cells[] = {1, 2, 5};
        const int32_t counts[] = {20, 3, 1};
        for (int i = 0; i < 3; ++i) {
            fixtures::BagItemRecord item;
            // The stacks get instance ids 4001 to 4003. Split-off stacks count up from 5000, so
            // the two ranges do not meet.
            item.instanceId = 4001 + static_cast<uint64_t>(i);
            item.templateId = kDemoItemTemplate;
            item.cell = cells[i];
            item.count = counts[i];
            items.push_back(item);
        }
        return BagResponder(40, items, 1000, 100);
    }();
    return bag;
}

void BagResponder::FillHero(fixtures::HeroEnterRecord& hero) const
{
    // One lock covers all four fields, so the hero enters with cells, items, money and gold of the
    // same moment.
    std::lock_guard<std::mutex> hold(m_mutex);
    hero.openCells = static_cast<uint16_t>(m_openCells);
    hero.items = m_items;
    hero.money = m_money;
    hero.gold = m_gold;
}

int BagResponder::openCells() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_openCells;
}

std::vector<fixtures::BagItemRecord> BagResponder::items() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_items;
}

bool BagResponder::TakeGold(int32_t gold, std::string& reply)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    // A negative amount is refused too, since subtracting it would add gold. On refusal the reply
    // string is left untouched.
    if (gold < 0 || gold > m_gold)
        return false;
    m_gold -= gold;
    reply = Frame(104106, fixtures::BagAmount(m_gold));
    return true;
}

int32_t BagResponder::gold() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_gold;
}

bool BagResponder::TakeOut(int32_t cell, fixtures::BagItemRecord& item, std::string& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].cell != cell)
            continue;
        // The item is copied out before the erase, which destroys or overwrites the element; the
        // reply then takes the id from the copy.
        item = m_items[i];
        m_items.erase(m_items.begin() + static_cast<long>(i));
        reply = Frame(104104, fixtures::BagItemRemoved(item.instanceId));
        return true;
    }
    return false;
}

bool BagResponder::PutIn(fixtures::BagItemRecord item, std::string& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cells are numbered from 1 and tried upwards, so the lowest free one wins: with cells 1, 2
    // and 5 taken, the item lands in 3. It keeps its instance id and loses the cell number it came
    // with.
    for (int32_t cell = 1; cell <= m_openCells; ++cell) {
        if (_At(cell))
            continue;
        item.cell = cell;
        m_items.push_back(item);
        fixtures::BagItemAdded added;
        added.item = item;
        reply = Frame(104102, added.Encode());
        return true;
    }
    return false;
}

bool BagResponder::TakeOutPiece(uint64_t instanceId, fixtures::BagItemRecord& item, std::string& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    fixtures::BagItemRecord* found = _Find(instanceId);
    if (!found || !m_equipment.count(found->templateId))
        return false;
    item = *found;
    // The pointer's distance from the vector's start is the index to erase. After this line found
    // no longer points at the piece, so the copy above must come first.
    m_items.erase(m_items.begin() + (found - m_items.data()));
    reply = Frame(104104, fixtures::BagItemRemoved(instanceId));
    return true;
}

void BagResponder::AddEquipment(int32_t templateId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_equipment.insert(templateId);
}

// The pointer leads into m_items and holds only until the vector grows or loses an element. Null
// means no such instance. The caller holds the lock, as for _At().
fixtures::BagItemRecord* BagResponder::_Find(uint64_t instanceId)
{
    for (fixtures::BagItemRecord& item : m_items)
        if (item.instanceId == instanceId)
            return &item;
    return nullptr;
}

fixtures::BagItemRecord* BagResponder::_At(int32_t cell)
{
    for (fixtures::BagItemRecord& item : m_items)
        if (item.cell == cell)
            return &item;
    return nullptr;
}

std::string BagResponder::_List() const
{
    fixtures::BagItemList list;
    list.openCells = m_openCells;
    list.items = m_items;
    return Frame(104101, list.Encode());
}

// Built from the item's present values, so change the count or the cell before calling it. Only
// templates known as equipment carry instance data.
std::string BagResponder::_Changed(const fixtures::BagItemRecord& item) const
{
    fixtures::BagItemChanged change;
    change.instanceId = item.instanceId;
    change.templateId = item.templateId;
    change.count = item.count;
    change.targetCell = item.cell;
    if (m_equipment.count(item.templateId))
        change.changeData = fixtures::InstanceData(item);
    return Frame(104103, change.Encode());
}

// The lock is held for the whole request, so the helpers called here must not lock again, nor may
// a public method of this class be called from inside.
std::string BagResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    PlayFields in(frame.payload);
    uint64_t instance = 0;
    int32_t a = 0, b = 0;
    switch (frame.messageId) {
        case 104201:
            PlaySay("104201: the bag's list sent (104101)");
            return _List();
        case 104202: {
            // The fields are read in the order they are sent: the instance, the target cell, the
            // count. The || stops at the first failed read.
            if (!in.U64(instance) || !in.I32(a) || !in.I32(b))
                return std::string();
            fixtures::BagItemRecord* item = _Find(instance);
            // A move needs an open target cell and between 1 and all of the stack's pieces; a
            // count of 0 or one above the stack is refused.
            if (!item || a < 1 || a > m_openCells || b < 1 || b > item->count)
                return std::string();
            fixtures::BagItemRecord* there = _At(a);
            // Fewer pieces than the stack holds means a split: 5 out of 20 leaves 15 under the old
            // id and makes a stack of 5 with a new id. An occupied target refuses it, the stack's
            // own cell included, so stacks are not merged here.
            if (b < item->count) {
                if (there)
                    return std::string();
                // A split onto an empty cell: the rest stays, the part is a new item.
                item->count -= b;
                fixtures::BagItemRecord part = *item;
                part.instanceId = m_nextInstance++;
                part.count = b;
                part.cell = a;
                // The reply is built before the push_back, which may move the vector's storage and
                // leave item dangling.
                const std::string reply = _Changed(*item) + Frame(104102, fixtures::BagItemAdded{part, 0}.Encode());
                m_items.push_back(part);
                PlaySay("104202: a split answered (104103, 104102)");
                return reply;
            }
            if (there == item)
                return std::string();
            // A whole stack moved onto an occupied cell swaps places with the stack there. The
            // other stack must take the old cell before item->cell is overwritten.
            if (there)
                there->cell = item->cell;
            item->cell = a;
            PlaySay("104202: a move answered (104103)");
            return _Changed(*item);
        }
        case 104203: {
            if (!in.U64(instance) || !in.I32(a))
                return std::string();
            fixtures::BagItemRecord* item = _Find(instance);
            if (!item || a < 1 || a > item->count)
                return std::string();
            // A piece is used by wearing it: not consumed here, the role panel's play puts it on.
            if (m_equipment.count(item->templateId))
                return std::string();
            // Saved now because the erase below may remove the item, while the closing 104107
            // still needs its template.
            const int32_t templateId = item->templateId;
            std::string reply;
            item->count -= a;
            // A stack never stays in the bag with count 0: using 3 of 3 removes it (104104), using
            // 1 of 3 reports the 2 left (104103).
            if (item->count == 0) {
                reply = Frame(104104, fixtures::BagItemRemoved(instance));
                m_items.erase(m_items.begin() + (item - m_items.data()));
            } else {
                reply = _Changed(*item);
            }
            PlaySay("104203: a use answered (104103 or 104104, 104107)");
            return reply + Frame(104107, fixtures::BagItemUsed(static_cast<uint32_t>(templateId)));
        }
        case 104205: {
            // Orders by template, then by the old cell, which keeps equal templates in the order
            // the player saw. Cells are then dealt from 1 without gaps, so 1, 2 and 5 become 1, 2
            // and 3; the stacks stay separate.
            std::sort(m_items.begin(), m_items.end(), [](const fixtures::BagItemRecord& x, const fixtures::BagItemRecord& y) {
                return x.templateId != y.templateId ? x.templateId < y.templateId : x.cell < y.cell;
            });
            int32_t cell = 0;
            for (fixtures::BagItemRecord& item : m_items)
                item.cell = ++cell;
            PlaySay("104205: sorted, the full list sent (104101)");
            return _List();
        }
        case 104207: {
            // The number is the wanted total of cells, not how many to add, so it must exceed the
            // present total.
            if (!in.I32(a) || a <= m_openCells || a > kMaxCells)
                return std::string();
            // From 40 cells to 45 costs 5 * 2 = 10 gold, leaving 90 of the demo's 100. Too little
            // gold is still answered, with the unchanged cell total and a 0 in place of the 1.
            const int32_t cost = (a - m_openCells) * kGoldPerCell;
            if (cost > m_gold)
                return Frame(104110, fixtures::BagCellOpened(m_openCells, 0));
            m_gold -= cost;
            m_openCells = a;
            PlaySay("104207: cells opened for gold (104110, 104106)");
            return Frame(104110, fixtures::BagCellOpened(m_openCells, 1)) + Frame(104106, fixtures::BagAmount(m_gold));
        }
        case 104208:
            // Only the cell right after the open ones has a time to ask for: with 40 open, that is
            // 41.
            if (!in.I32(a) || a != m_openCells + 1 || a > kMaxCells)
                return std::string();
            PlaySay("104208: the next cell's time sent (104109)");
            return Frame(104109, fixtures::BagCellTime(a, kCellSeconds));
        case 104209: {
            if (!in.I32(a))
                return std::string();
            fixtures::BagItemRecord* item = _At(a);
            if (!item)
                return std::string();
            // The request names a cell, but the removal message needs the instance id, so it is
            // read before the erase.
            instance = item->instanceId;
            m_items.erase(m_items.begin() + (item - m_items.data()));
            PlaySay("104209: discarded (104104)");
            return Frame(104104, fixtures::BagItemRemoved(instance));
        }
        case 104213:
            // The payload must be exactly one zero byte, and nothing opens once 140 cells are
            // reached.
            if (frame.payload.size() != 1 || frame.payload[0] != 0 || m_openCells >= kMaxCells)
                return std::string();
            ++m_openCells;
            PlaySay("104213: the next cell opened by time (104110)");
            return Frame(104110, fixtures::BagCellOpened(m_openCells, 1));
        case 105202: {
            if (!in.U64(instance))
                return std::string();
            fixtures::BagItemRecord* item = _Find(instance);
            if (!item)
                return std::string();
            // The whole stack is sold, at 10 money a piece: 20 pieces bring 200, taking 1000 to
            // 1200. The count is read before the erase removes the item.
            m_money += kSellPrice * item->count;
            m_items.erase(m_items.begin() + (item - m_items.data()));
            PlaySay("105202: sold (104104, 104105)");
            return Frame(104104, fixtures::BagItemRemoved(instance)) + Frame(104105, fixtures::BagAmount(m_money));
        }
        default:
            return std::string();
    }
}

}  // namespace devserver
