/*
 * Each request frame is turned into a string of reply frames by one dispatcher, which parses the
 * payload, changes the stack list or the open-cell count, and encodes the result. Cells are
 * numbered from 1, and each change keeps a cell to one stack, on which the lookups by cell and the
 * free-cell search rely. The private helpers take no lock, so they run only while the dispatcher
 * holds the mutex; the public getters lock for themselves. An empty string means no answer,
 * whether the id is foreign, the payload short or the request refused.
 */
#include "devserver/StorePlay.h"

#include <algorithm>
#include <cstdio>

#include "devserver/BagPlay.h"
#include "fixtures/StoreRecords.h"
#include "devserver/PlayFields.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const int32_t kDemoItemTemplate = 20001;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, fixtures::AsString(body));
}


} // namespace

StoreResponder::StoreResponder(int openCells, std::vector<fixtures::BagItemRecord> items, BagResponder* bag)
    : m_openCells(openCells), m_items(std::move(items)), m_bag(bag)
{
}

// The instance is built on the first call and shared by later ones; C++ makes that initialisation
// safe between threads. The stacks start in cells 1 and 6, leaving a gap that sorting can close.
StoreResponder& StoreResponder::Shared()
{
    static StoreResponder responder(20, [] {
        std::vector<fixtures::BagItemRecord> items(2);
        items[0].instanceId = 8001;
        items[0].templateId = kDemoItemTemplate;
        items[0].count = 12;
        items[0].cell = 1;
        items[1].instanceId = 8002;
        items[1].templateId = kDemoItemTemplate;
        items[1].count = 3;
        items[1].cell = 6;
        return items;
    }(), &BagResponder::Shared());
    return responder;
}

int StoreResponder::openCells() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openCells;
}

// Returns a copy made under the lock, so the caller can read it while requests go on changing the
// list.
std::vector<fixtures::BagItemRecord> StoreResponder::items() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items;
}

// The pointer leads into m_items, so it holds only until an element is added or erased; null if no
// stack has this id.
fixtures::BagItemRecord* StoreResponder::_Find(uint64_t instanceId)
{
    for (fixtures::BagItemRecord& item : m_items)
        if (item.instanceId == instanceId)
            return &item;
    return nullptr;
}

fixtures::BagItemRecord* StoreResponder::_At(int32_t cell)
{
    for (fixtures::BagItemRecord& item : m_items)
        if (item.cell == cell)
            return &item;
    return nullptr;
}

// Gives the lowest empty open cell, or -1 when all are taken. With stacks in cells 1 and 6 the
// result is 2.
int32_t StoreResponder::_FreeCell() const
{
    for (int32_t cell = 1; cell <= m_openCells; ++cell) {
        bool taken = false;
        for (const fixtures::BagItemRecord& item : m_items)
            taken = taken || item.cell == cell;
        if (!taken)
            return cell;
    }
    return -1;
}

std::string StoreResponder::_Content() const
{
    fixtures::StoreContent content;
    content.openCells = m_openCells;
    content.items = m_items;
    return Frame(112100, content.Encode());
}

// With 20 cells open this announces cell 21 and kCellSeconds. At kMaxCells there is no next cell,
// so the result is empty and adds nothing to a reply it is joined to.
std::string StoreResponder::_NextCell() const
{
    if (m_openCells >= kMaxCells)
        return std::string();
    return Frame(112105, fixtures::StoreNextCell(m_openCells + 1, kCellSeconds));
}

std::string StoreResponder::answer(const loopback::ReceivedFrame& frame)
{
    const uint32_t id = frame.messageId;
    // 112205 passes this range test too, but has no case below and ends in the default with no
    // answer.
    if ((id < 112200 || id > 112207) && id != 104213)
        return std::string();
    std::string payload(frame.payload.begin(), frame.payload.end());
    PlayFields in(payload);
    if (id == 104213) {
        // Kind 0 is the bag's, answered by the bag's responder.
        int32_t kind = 0;
        if (!in.U8(kind) || kind != 1)
            return std::string();
    }
    // The bag side is asked outside the warehouse's lock.
    if (id == 112206) {
        int32_t bagCell = 0, npc = 0;
        if (!in.I32(bagCell) || !in.I32(npc) || !m_bag)
            return std::string();
        // The lock stays held across the bag call, so the free cell cannot be taken before the
        // item is stored. The mutex is not recursive: the bag must not call back into this
        // responder from TakeOut or PutIn.
        std::lock_guard<std::mutex> lock(m_mutex);
        const int32_t cell = _FreeCell();
        fixtures::BagItemRecord item;
        std::string removed;
        // The cell is tested first, so a full warehouse stops the request before anything leaves
        // the bag.
        if (cell < 0 || !m_bag->TakeOut(bagCell, item, removed))
            return std::string();
        item.cell = cell;
        m_items.push_back(item);
        PlaySay("112206: a bag item put in (104104, 112101)");
        return removed + Frame(112101, fixtures::StoreItemAdded(item));
    }
    if (id == 112207) {
        int32_t cell = 0, npc = 0;
        if (!in.I32(cell) || !in.I32(npc) || !m_bag)
            return std::string();
        std::lock_guard<std::mutex> lock(m_mutex);
        fixtures::BagItemRecord* item = _At(cell);
        std::string added;
        // The stack is erased only after the bag has accepted it; if PutIn fails, the warehouse is
        // unchanged.
        if (!item || !m_bag->PutIn(*item, added))
            return std::string();
        // The id is copied because remove_if shifts elements while it runs, which could change
        // what item points to, and the reply needs the id after the erase.
        const uint64_t instance = item->instanceId;
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                     [&](const fixtures::BagItemRecord& r) { return r.instanceId == instance; }),
                      m_items.end());
        PlaySay("112207: a stack taken out (112103, 104102)");
        // The removal goes ahead of the addition, so a client applying frames in order does not
        // show the stack in both places.
        return Frame(112103, fixtures::StoreItemRemoved(instance)) + added;
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    switch (id) {
    case 112200: {
        int32_t npc = 0;
        if (!in.I32(npc))
            return std::string();
        PlaySay("112200: the warehouse sent (112100, 112105)");
        return _Content() + _NextCell();
    }
    case 112201: {
        uint64_t instance = 0;
        int32_t target = 0, count = 0, npc = 0;
        if (!in.U64(instance) || !in.I32(target) || !in.I32(count) || !in.I32(npc))
            return std::string();
        fixtures::BagItemRecord* item = _Find(instance);
        // The target must be an open cell and the count between 1 and the stack's size. For a
        // stack of 12, a count of 5 is a split and 12 moves the whole stack.
        if (!item || target < 1 || target > m_openCells || count < 1 || count > item->count)
            return std::string();
        fixtures::BagItemRecord* there = _At(target);
        if (count < item->count) {
            // A split never merges or swaps: any stack on the target refuses it, including the
            // source itself when the target is its own cell.
            if (there)
                return std::string();
            // A split onto an empty cell: the rest stays, the part is a new stack.
            item->count -= count;
            // The part inherits the template and other fields from the source, then gets its own
            // id, count and cell. Splitting 5 from 12 leaves 7 in the old stack.
            fixtures::BagItemRecord part = *item;
            part.instanceId = m_nextInstance++;
            part.count = count;
            part.cell = target;
            // This frame is encoded before push_back, which may reallocate the list and leave item
            // dangling.
            const std::string changed =
                Frame(112102, fixtures::StoreItemChanged(item->instanceId, item->templateId, item->count, item->cell));
            m_items.push_back(part);
            PlaySay("112201: a split answered (112102, 112101)");
            return changed + Frame(112101, fixtures::StoreItemAdded(part));
        }
        // A stack already on the target takes the mover's old cell, so the two swap: moving cell 1
        // to cell 6 sends the other stack to 1. This must come before item->cell is overwritten.
        if (there && there != item)
            there->cell = item->cell;
        item->cell = target;
        PlaySay("112201: a move answered (112102)");
        return Frame(112102, fixtures::StoreItemChanged(item->instanceId, item->templateId, item->count, target));
    }
    case 112202: {
        // Stacks keep their cell order and only the gaps close, so cells 1 and 6 become 1 and 2.
        // Equal templates are not merged.
        std::sort(m_items.begin(), m_items.end(),
                  [](const fixtures::BagItemRecord& a, const fixtures::BagItemRecord& b) { return a.cell < b.cell; });
        for (size_t i = 0; i < m_items.size(); ++i)
            m_items[i].cell = static_cast<int32_t>(i + 1);
        PlaySay("112202: sorted, the warehouse sent (112100)");
        return _Content();
    }
    case 112203: {
        int32_t last = 0, npc = 0;
        if (!in.I32(last) || !in.I32(npc))
            return std::string();
        // Here last is the highest cell to be open, not a number of cells to add. With 20 open, 21
        // to 200 is accepted; anything else is still answered, with 0 as the result, and changes
        // nothing.
        if (last <= m_openCells || last > kMaxCells)
            return Frame(112106, fixtures::StoreCellOpened(last, 0));
        m_openCells = last;
        PlaySay("112203: cells opened for gold (112106)");
        return Frame(112106, fixtures::StoreCellOpened(last, 1));
    }
    case 112204: {
        int32_t cell = 0, npc = 0;
        if (!in.I32(cell) || !in.I32(npc))
            return std::string();
        return _NextCell();
    }
    case 104213: {
        // One cell opens per request, so 20 becomes 21 and the reply carries 21. At the maximum
        // there is no answer, unlike 112203, which reports its refusal.
        if (m_openCells >= kMaxCells)
            return std::string();
        ++m_openCells;
        PlaySay("104213: the warehouse's next cell opened (112106)");
        return Frame(112106, fixtures::StoreCellOpened(m_openCells, 1));
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
