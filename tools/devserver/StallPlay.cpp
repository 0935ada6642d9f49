/*
 * Plays a market of eight sellers, the hero's own stall and one trading partner, answering client
 * requests from memory. A request passes an id filter, takes the lock and goes either to the
 * market or to the trade handler; the reply is one string of concatenated frames, empty when
 * nothing is answered. Goods that move between a stall or a trade and the bag go through the bag
 * responder, whose frames are joined to the reply. A trade runs from request to start, offers,
 * lock and confirmation, and steps out of that order are refused. A separate one-shot timer lets
 * the partner ask first.
 */
#include "devserver/StallPlay.h"

#include <algorithm>

#include "devserver/BagPlay.h"
#include "devserver/PlayClock.h"
#include "devserver/PlayFields.h"
#include "fixtures/HeroRecords.h"
#include "fixtures/TradeMessages.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

// answer() filters by the first and last id of a range, so a new market request must lie between
// kOpenList and kRename, and a new trade request between kAskTrade and kSideState, or it is
// dropped before it gets here. kCollect lies outside both ranges and is tested by itself.
const uint32_t kOpenList = 123201, kPlayerStall = 123202, kSort = 123203, kBuy = 123204, kOnShelf = 123205,
               kReprice = 123206, kOffShelf = 123207, kSearch = 123208, kLog = 123209, kRename = 123211;
const uint32_t kListMsg = 123101, kStallMsg = 123102, kLogMsg = 123109, kNameMsg = 123110;
const uint32_t kEarningsMsg = 122110, kCollect = 122213;
const uint32_t kAskTrade = 122201, kAccept = 122202, kRefuse = 122203, kCancel = 122204, kItemIn = 122205,
               kItemOut = 122206, kCopper = 122207, kGold = 122208, kSideState = 122209;
// Money lies on a stall as goods with one of these template ids; the item's count is then the
// amount of money, not a number of pieces.
const int32_t kCopperGoods = -1, kGoldGoods = -2;

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

void Say(const std::string& line) { PlaySay(line.c_str()); }

// A 32-bit length and its bytes at `at`; false when the payload ends first.
bool Text(const std::string& payload, size_t& at, std::string& out)
{
    if (at + 4 > payload.size())
        return false;
    // The length is big-endian. `at` moves past it even when the text behind it turns out too
    // short, so a caller must give up on the payload after a false.
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n = (n << 8) | static_cast<unsigned char>(payload[at++]);
    // Compared with the bytes left rather than as at + n, which could wrap for a huge length where
    // size_t has 32 bits. The check above keeps the subtraction from going below zero.
    if (n > payload.size() - at)
        return false;
    out = payload.substr(at, n);
    at += n;
    return true;
}

// The goods key the client sends: the instance id, or the money kind sign-extended.
uint64_t KeyOf(const fixtures::StallGoods& g)
{
    // Money entries have instance id 0, so the instance could not tell copper from gold. Copper's
    // -1 becomes the key 0xFFFFFFFFFFFFFFFF, which is what the put-on-shelf request casts back to
    // -1.
    const int32_t t = g.item.templateId;
    return t == kCopperGoods || t == kGoldGoods ? static_cast<uint64_t>(static_cast<int64_t>(t)) : g.item.instanceId;
}

fixtures::WaitingItemRecord Record(uint64_t instance, int32_t templateId, int32_t count)
{
    fixtures::WaitingItemRecord r;
    r.instanceId = instance;
    r.templateId = templateId;
    r.count = count;
    return r;
}

fixtures::TradeRoleRecord Role(uint64_t id, const std::string& name, int32_t level)
{
    fixtures::TradeRoleRecord r;
    r.roleId = id;
    r.name = name;
    r.level = level;
    return r;
}

}  // namespace

const char* const StallResponder::kPartnerName = "路人甲";

// The bag may be null: stalls can still be listed and money goods still move, but requests that
// need an item put into or found in the bag are then refused. The hero's own stall starts without
// goods.
StallResponder::StallResponder(uint64_t heroId, const std::string& heroName, BagResponder* bag, int32_t goodsTemplate)
    : m_heroId(heroId), m_bag(bag), m_template(goodsTemplate)
{
    const char* const names[] = {kPartnerName, "路人乙", "摊主丙", "摊主丁", "摊主戊", "摊主己", "摊主庚", "摊主辛"};
    const uint64_t ids[] = {kPartnerId, 911, 920, 921, 922, 923, 924, 925};
    for (int i = 0; i < 8; ++i) {
        Seller s;
        // The product and remainder come before the sum, so levels run 20, 27, 34, 41, 48 and then
        // fall to 25, 32, 39. The level order of the list thus differs from the order here.
        s.level = static_cast<uint16_t>(20 + 7 * i % 30);
        s.stall.sellerId = ids[i];
        s.stall.sellerName = names[i];
        // One unnamed stall: the client names it after its seller.
        s.stall.stallName = i == 3 ? std::string() : std::string(names[i]) + "的小摊";
        // 1 to 3 items, the second seller also copper, the third gold.
        for (int k = 0; k <= i % 3; ++k) {
            fixtures::StallGoods g;
            // The third seller's second item (i = 2, k = 1) costs 50 * 3 + 10 = 160 copper. Its
            // instance is 8000 + 9200 + 1 = 17201; as k stays below 10, no two sellers' items
            // share an instance.
            g.copperPrice = 50 * (i + 1) + 10 * k;
            g.item = Record(8000 + ids[i] * 10 + static_cast<uint64_t>(k), m_template, k + 1);
            s.stall.goods.push_back(g);
        }
        if (i == 1 || i == 2) {
            fixtures::StallGoods money;
            money.goldPrice = 5;
            money.item = Record(0, i == 1 ? kCopperGoods : kGoldGoods, i == 1 ? 1000 : 10);
            s.stall.goods.push_back(money);
        }
        m_sellers.push_back(s);
    }
    m_own.sellerId = heroId;
    m_own.sellerName = heroName;
    m_own.stallName = heroName + "的摊位";
    fixtures::StallLogEntry sold;
    // Takes the clock without advancing it, so the first purchase logged later is stamped 60 after
    // this sale.
    sold.time = m_clock;
    sold.kind = 0;
    sold.otherName = "摊主丙";
    sold.otherId = 920;
    sold.gold = kStartEarnings;
    sold.item = Record(7901, m_template, 2);
    m_log.push_back(sold);
}

// Like the other getters, returns a copy made under the lock, so that the caller can read it while
// requests go on changing the stalls. None of the getters may be called from the underscore
// methods: these run with the mutex held, and std::mutex can't be locked twice by one thread.
std::vector<fixtures::WholeStallMsg> StallResponder::stalls()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    std::vector<fixtures::WholeStallMsg> out;
    for (const Seller& s : m_sellers)
        out.push_back(s.stall);
    return out;
}

fixtures::WholeStallMsg StallResponder::ownStall()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_own;
}

int32_t StallResponder::earnings()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_earnings;
}

std::vector<uint32_t> StallResponder::taken()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_taken;
}

bool StallResponder::trading()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_trading;
}

// Lets through only the ids played here; an empty string tells the caller that this responder has
// no reply. The range test also passes 123210, which no branch handles and which so ends at the
// empty return of _Market.
std::string StallResponder::answer(const loopback::ReceivedFrame& frame)
{
    const uint32_t id = frame.messageId;
    if ((id < kOpenList || id > kRename) && id != kCollect && (id < kAskTrade || id > kSideState))
        return std::string();
    return Answer(id, frame.payload);
}

// Holds the lock for the whole request, so that a purchase or a finished trade, with its several
// bag steps, is never seen half done by the getters.
std::string StallResponder::Answer(uint32_t id, const std::string& payload)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    const std::string reply = id >= kAskTrade && id <= kSideState ? _Trade(id, payload) : _Market(id, payload);
    // Only requests with a reply are recorded. The hero's refusal 122203 takes effect but has no
    // reply, so it doesn't appear in taken().
    if (!reply.empty())
        m_taken.push_back(id);
    return reply;
}

// Sums up a stall for a list row. Money entries add their count to copper or gold and still count
// as goods: the second seller, with two items and 1000 copper, shows 3 goods.
fixtures::StallEntry StallResponder::_Entry(const Seller& s) const
{
    fixtures::StallEntry e;
    e.sellerName = s.stall.sellerName;
    e.sellerId = s.stall.sellerId;
    e.sellerLevel = s.level;
    e.stallName = s.stall.stallName;
    for (const fixtures::StallGoods& g : s.stall.goods) {
        if (g.item.templateId == kCopperGoods)
            e.copper += g.item.count;
        else if (g.item.templateId == kGoldGoods)
            e.gold += g.item.count;
    }
    e.goodsCount = static_cast<uint8_t>(s.stall.goods.size());
    return e;
}

// The pointer leads into m_sellers and holds only as long as no seller is added or removed. The
// hero's stall isn't in there, so the hero's id has to be compared before this is asked.
StallResponder::Seller* StallResponder::_Seller(uint64_t id)
{
    for (Seller& s : m_sellers)
        if (s.stall.sellerId == id)
            return &s;
    return nullptr;
}

// Sorts pointers, which leaves m_sellers in its own order for the next request. Kind 0 keeps that
// order, 1 puts high levels first and 2 the fullest stalls. The sort is stable, so equal stalls
// don't swap between pages: by goods, seller 920 with 4 leads, then 911 and 923 with 3 each.
std::string StallResponder::_Page(int8_t kind, int32_t start, int32_t end) const
{
    std::vector<const Seller*> order;
    for (const Seller& s : m_sellers)
        order.push_back(&s);
    if (kind == 1)
        std::stable_sort(order.begin(), order.end(), [](const Seller* a, const Seller* b) { return a->level > b->level; });
    else if (kind == 2)
        std::stable_sort(order.begin(), order.end(), [](const Seller* a, const Seller* b) {
            return a->stall.goods.size() > b->stall.goods.size();
        });
    fixtures::StallListMsg list;
    list.start = start;
    list.end = end;
    list.total = static_cast<int16_t>(order.size());
    list.kind = kind;
    // `end` is exclusive and may lie past the last seller: of eight sellers, 5 to 10 gives three
    // entries. A start beyond the list gives an empty page that still carries the total.
    for (int32_t i = start; i < end && i < static_cast<int32_t>(order.size()); ++i)
        list.entries.push_back(_Entry(*order[static_cast<size_t>(i)]));
    Say("stall list (123101) kind " + std::to_string(kind) + ": " + std::to_string(list.entries.size()) + " of " +
        std::to_string(order.size()) + " from " + std::to_string(start));
    return Frame(kListMsg, list.Encode());
}

// Sends all the hits as one page. Kind 3 sets it apart from the list kinds 0 to 2, which is why a
// sort request with a kind above 2 is refused.
std::string StallResponder::_Found(const std::vector<const Seller*>& found) const
{
    fixtures::StallListMsg list;
    list.end = static_cast<int32_t>(found.size());
    list.total = static_cast<int16_t>(found.size());
    list.kind = 3;
    for (const Seller* s : found)
        list.entries.push_back(_Entry(*s));
    Say("stall search (123101, kind 3): " + std::to_string(found.size()) + " stalls found");
    return Frame(kListMsg, list.Encode());
}

std::string StallResponder::_Stall(const fixtures::WholeStallMsg& stall) const
{
    Say("stall of " + std::to_string(stall.sellerId) + " (123102) with " + std::to_string(stall.goods.size()) +
        " goods");
    return Frame(kStallMsg, stall.Encode());
}

// Each entry moves the clock on by 60, so the log's times rise strictly. The goods are passed by
// reference and copied here, so the call must come before they are erased from their stall.
void StallResponder::_Log(int8_t kind, const std::string& name, uint64_t id, const fixtures::StallGoods& goods)
{
    fixtures::StallLogEntry e;
    m_clock += 60;
    e.time = m_clock;
    e.kind = kind;
    e.otherName = name;
    e.otherId = id;
    e.copper = goods.copperPrice;
    e.gold = goods.goldPrice;
    e.item = goods.item;
    m_log.push_back(e);
}

// Each branch reads and checks its whole payload before it changes anything, so a refused request
// leaves stalls, bag and log as they were. Where goods move, the bag's frames precede the stall's
// in the reply.
std::string StallResponder::_Market(uint32_t id, const std::string& payload)
{
    PlayFields in(payload);
    if (id == kOpenList || id == kSort) {
        int32_t kind = 0, start = 0, end = 0;
        // The || chain stops at the first field that fails and so reads in wire order. Only the
        // sort request has a kind byte; for the plain list, kind stays 0.
        if ((id == kSort && !in.U8(kind)) || !in.I32(start) || !in.I32(end) || start < 0 || end <= start ||
            kind > 2) {
            Say("stall list request " + std::to_string(id) + " cut short or for no page: not answered");
            return std::string();
        }
        std::string reply = _Page(static_cast<int8_t>(kind), start, end);
        // The market tells what the hero's stall holds to collect.
        if (id == kOpenList && m_earnings != 0) {
            fixtures::ByteWriter w;
            w.I32(m_earnings);
            // Appended to the list frame, so both go out as one string. With nothing to collect,
            // no earnings frame is sent.
            reply += Frame(kEarningsMsg, w.bytes());
            Say("stall earnings (122110): " + std::to_string(m_earnings) + " gold to collect");
        }
        return reply;
    }
    if (id == kPlayerStall) {
        uint64_t player = 0;
        if (!in.U64(player)) {
            Say("stall request 123202 cut short: not answered");
            return std::string();
        }
        // The hero's own stall is answered even when it is empty, whereas an unknown player gets
        // no reply.
        if (player == m_heroId)
            return _Stall(m_own);
        const Seller* s = _Seller(player);
        if (!s) {
            Say("stall request 123202 for " + std::to_string(player) + ", who has no stall: not answered");
            return std::string();
        }
        return _Stall(s->stall);
    }
    if (id == kBuy) {
        uint64_t seller = 0, key = 0;
        int32_t copper = 0, gold = 0;
        if (!in.U64(seller) || !in.I32(copper) || !in.I32(gold) || !in.U64(key)) {
            Say("stall purchase 123204 cut short: not answered");
            return std::string();
        }
        Seller* s = _Seller(seller);
        if (!s) {
            Say("stall purchase 123204 at no stall: not answered");
            return std::string();
        }
        std::vector<fixtures::StallGoods>& goods = s->stall.goods;
        auto it = std::find_if(goods.begin(), goods.end(), [key](const fixtures::StallGoods& g) { return KeyOf(g) == key; });
        // The client names the prices it saw. If they no longer match the goods, the purchase is
        // refused instead of going through at a price the buyer didn't see.
        if (it == goods.end() || it->copperPrice != copper || it->goldPrice != gold) {
            Say("stall purchase 123204 of goods not there or at other prices: refused");
            return std::string();
        }
        std::string reply;
        if (it->item.templateId != kCopperGoods && it->item.templateId != kGoldGoods) {
            fixtures::BagItemRecord bought;
            bought.instanceId = it->item.instanceId;
            bought.templateId = it->item.templateId;
            bought.count = it->item.count;
            // PutIn comes before the goods leave the stall: if the bag refuses them, the return
            // keeps them on sale. Money goods skip this step, and their reply holds only the
            // stall.
            if (!m_bag || !m_bag->PutIn(bought, reply)) {
                Say("stall purchase 123204: the bag is full, not answered");
                return std::string();
            }
        }
        // Must stay ahead of the erase, which invalidates `it`.
        _Log(1, s->stall.sellerName, seller, *it);
        goods.erase(it);
        Say("stall purchase (123204) at " + std::to_string(seller) + ": into the bag, the stall follows");
        return reply + _Stall(s->stall);
    }
    if (id == kOnShelf) {
        uint64_t key = 0;
        int32_t copper = 0, gold = 0, count = 0, onStall = 0;
        if (!in.U64(key) || !in.I32(copper) || !in.I32(gold) || !in.I32(count) || !in.I32(onStall) || count <= 0 ||
            copper < 0 || gold < 0) {
            Say("stall put-on-shelf 123205 cut short or for nothing: not answered");
            return std::string();
        }
        fixtures::StallGoods g;
        g.copperPrice = copper;
        g.goldPrice = gold;
        std::string reply;
        // Reads the key as signed, the reverse of KeyOf: all bits set is -1, copper. Money goes on
        // the shelf without a look into the bag.
        const int64_t money = static_cast<int64_t>(key);
        if (money == kCopperGoods || money == kGoldGoods) {
            g.item = Record(0, static_cast<int32_t>(money), count);
        } else {
            // A local vector, so `it` stays valid while TakeOut changes the bag. Without a bag it
            // is empty, the search fails, and m_bag isn't dereferenced below.
            std::vector<fixtures::BagItemRecord> items = m_bag ? m_bag->items() : std::vector<fixtures::BagItemRecord>();
            auto it = std::find_if(items.begin(), items.end(),
                                   [key](const fixtures::BagItemRecord& r) { return r.instanceId == key; });
            if (it == items.end() || count > it->count) {
                Say("stall put-on-shelf 123205 of more than the bag holds: refused");
                return std::string();
            }
            fixtures::BagItemRecord out;
            // Takes out the whole stack, even if only a part is to be sold; the remainder goes
            // back right after.
            m_bag->TakeOut(it->cell, out, reply);
            uint64_t instance = key;
            // Of a stack of 5 with 2 to sell, 3 return to the bag under the old instance id and
            // the 2 on the shelf get a new one. Sharing an id would leave the key unable to tell
            // the two stacks apart.
            if (count < out.count) {  // the rest stays in the bag; the part on the shelf is a stack of its own
                fixtures::BagItemRecord rest = out;
                rest.count = out.count - count;
                std::string back;
                m_bag->PutIn(rest, back);
                reply += back;
                instance = m_nextInstance++;
            }
            g.item = Record(instance, out.templateId, count);
        }
        m_own.goods.push_back(g);
        Say("stall put-on-shelf (123205): the own stall holds " + std::to_string(m_own.goods.size()) + " goods");
        return reply + _Stall(m_own);
    }
    if (id == kReprice || id == kOffShelf) {
        uint64_t key = 0;
        int32_t templateId = 0, copper = 0, gold = 0, unused = 0, count = 0;
        // The order of the reads is the order of the fields on the wire; `unused` has to be read
        // to reach the count behind it.
        const bool cut = id == kReprice ? !in.U64(key) || !in.I32(templateId) || !in.I32(copper) || !in.I32(gold) ||
                                              !in.I32(unused) || !in.I32(count)
                                        : !in.U64(key) || !in.I32(count);
        // Runs even for a cut payload, when the key may still be 0; the test of `cut` below then
        // drops whatever it found.
        auto it = std::find_if(m_own.goods.begin(), m_own.goods.end(),
                               [key](const fixtures::StallGoods& g) { return KeyOf(g) == key; });
        if (cut || it == m_own.goods.end() || (id == kReprice && (copper < 0 || gold < 0))) {
            Say("stall request " + std::to_string(id) + " cut short or for goods not on the own stall: not answered");
            return std::string();
        }
        if (id == kReprice) {
            it->copperPrice = copper;
            it->goldPrice = gold;
            Say("stall re-price (123206): the own stall follows");
            return _Stall(m_own);
        }
        std::string reply;
        if (it->item.templateId != kCopperGoods && it->item.templateId != kGoldGoods) {
            fixtures::BagItemRecord back;
            back.instanceId = it->item.instanceId;
            back.templateId = it->item.templateId;
            back.count = it->item.count;
            // As with a purchase, the bag must accept the item before the stall entry is erased,
            // or a full bag would lose it.
            if (!m_bag || !m_bag->PutIn(back, reply)) {
                Say("stall take-off 123207: the bag is full, not answered");
                return std::string();
            }
        }
        m_own.goods.erase(it);  // the whole entry, whatever the count
        Say("stall take-off (123207): back into the bag, the own stall follows");
        return reply + _Stall(m_own);
    }
    if (id == kSearch) {
        size_t at = 0;
        std::string itemName, sellerName;
        // The kind byte follows the two texts, so `at` must still point inside the payload after
        // them.
        if (!Text(payload, at, itemName) || !Text(payload, at, sellerName) || at >= payload.size()) {
            Say("stall search 123208 cut short: not answered");
            return std::string();
        }
        const int kind = static_cast<unsigned char>(payload[at]);
        std::vector<const Seller*> found;
        for (const Seller& s : m_sellers) {
            // Kinds 1 and 2 look for stalls that sell copper or gold, and other values match part
            // of the seller's name. An empty name has to be excluded, since find would report it
            // in every seller.
            const fixtures::StallEntry e = _Entry(s);
            const bool hit = kind == 1   ? e.copper > 0
                             : kind == 2 ? e.gold > 0
                                         : !sellerName.empty() && s.stall.sellerName.find(sellerName) != std::string::npos;
            if (hit)
                found.push_back(&s);
        }
        return _Found(found);
    }
    if (id == kLog) {
        fixtures::StallLogMsg log;
        log.entries = m_log;
        Say("stall log (123109) with " + std::to_string(m_log.size()) + " entries");
        return Frame(kLogMsg, log.Encode());
    }
    if (id == kRename) {
        size_t at = 0;
        std::string name;
        if (!Text(payload, at, name)) {
            Say("stall rename 123211 cut short: not answered");
            return std::string();
        }
        m_own.stallName = name;
        Say("stall rename (123110): " + name);
        return Frame(kNameMsg, fixtures::StallNameMsg(name, 0));
    }
    if (id == kCollect) {
        m_earnings = 0;  // collecting twice reports 0 twice
        fixtures::ByteWriter w;
        w.I32(0);
        Say("stall earnings collected (122110): 0 left");
        return Frame(kEarningsMsg, w.bytes());
    }
    return std::string();
}

// Called from outside Answer, so it takes the lock itself. A new request replaces the one before
// it, whose id then no longer matches in _Trade.
std::string StallResponder::PartnerRequestFrame()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_requestId = m_nextRequest++;
    Say("trade: " + std::string(kPartnerName) + " asks the hero to trade (122101), request " +
        std::to_string(m_requestId));
    return Frame(122101, fixtures::TradeRequestMsg(Role(kPartnerId, kPartnerName, kPartnerLevel), 1, m_requestId));
}

// Starts from either side's request. Clearing m_requestId makes that request unusable a second
// time, and clearing the offer drops what a trade finished without a bag left behind.
std::string StallResponder::_StartTrade()
{
    m_requestId = 0;
    m_trading = true;
    m_heroLocked = false;
    m_heroOffer.clear();
    std::string reply = Frame(122103, fixtures::TradeStartMsg(Role(m_heroId, m_own.sellerName, 1),
                                                              Role(kPartnerId, kPartnerName, kPartnerLevel)));
    // The partner fills slots 6 and 7 with 1 and 2 pieces. _Finish builds the same instances and
    // counts again from kPartnerItem and i, so a change here must be made there too.
    for (int16_t i = 0; i < 2; ++i)
        reply += Frame(122104, fixtures::TradeItemInMsg(kPartnerId, static_cast<int16_t>(6 + i),
                                                        Record(kPartnerItem + static_cast<uint64_t>(i), m_template, i + 1)));
    reply += Frame(122106, fixtures::TradeAmountMsg(kPartnerId, kPartnerCopper));
    reply += Frame(122108, fixtures::TradeSideStateMsg(kPartnerId, 1));
    Say("trade open (122103): the partner offers two items and " + std::to_string(kPartnerCopper) +
        " copper and locks");
    return reply;
}

// The offers change bags once the trade has gone through.
std::string StallResponder::_Finish()
{
    std::string reply = Frame(122109, fixtures::TradeSuccessMsg(m_heroId));
    // Set before the test for a bag, so that a trade without one ends as well.
    m_trading = false;
    if (!m_bag)
        return reply;
    // The hero's items leave before the partner's arrive, which lets a full bag use the cells they
    // free. An offered item that is no longer in the bag is passed over.
    for (const fixtures::WaitingItemRecord& r : m_heroOffer) {
        for (const fixtures::BagItemRecord& b : m_bag->items()) {
            if (b.instanceId == r.instanceId) {
                fixtures::BagItemRecord gone;
                std::string out;
                m_bag->TakeOut(b.cell, gone, out);
                reply += out;
                break;
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        fixtures::BagItemRecord got;
        got.instanceId = kPartnerItem + static_cast<uint64_t>(i);
        got.templateId = m_template;
        got.count = i + 1;
        std::string in;
        if (m_bag->PutIn(got, in))
            reply += in;
    }
    m_heroOffer.clear();
    Say("trade done (122109): the offers change bags");
    return reply;
}

// Asking, accepting and refusing work only outside a trade, and the other requests only during
// one; the m_trading tests at the top divide the two groups.
std::string StallResponder::_Trade(uint32_t id, const std::string& payload)
{
    PlayFields in(payload);
    if (id == kAskTrade || id == kAccept || id == kRefuse) {
        uint64_t v = 0;
        if (!in.U64(v) || m_trading) {
            Say("trade request " + std::to_string(id) + " cut short or during a trade: not answered");
            return std::string();
        }
        // An asking client sends the partner's id, while accepting or refusing sends the request
        // id. m_requestId is 0 when no request is open, so an id of 0 is never accepted.
        if (id == kAskTrade ? v != kPartnerId : (m_requestId == 0 || v != m_requestId)) {
            Say("trade request " + std::to_string(id) + " for nobody who asks or is asked: not answered");
            return std::string();
        }
        if (id == kRefuse) {
            m_requestId = 0;
            Say("trade: the hero refuses the partner's request");
            return std::string();
        }
        return _StartTrade();
    }
    if (!m_trading) {
        Say("trade request " + std::to_string(id) + " without a trade: not answered");
        return std::string();
    }
    if (id == kCancel) {
        m_trading = false;
        m_heroOffer.clear();
        Say("trade cancelled (122102)");
        return Frame(122102, fixtures::Bytes());
    }
    if (id == kItemIn) {
        int32_t hi = 0, lo = 0;
        uint64_t instance = 0;
        if (!in.U8(hi) || !in.U8(lo) || !in.U64(instance)) {
            Say("trade item 122205 cut short: not answered");
            return std::string();
        }
        // High byte first: 0 and 6 give slot 6. The hero's offers use slots 6 to 11.
        const int16_t slot = static_cast<int16_t>(hi << 8 | lo);
        std::vector<fixtures::BagItemRecord> items = m_bag ? m_bag->items() : std::vector<fixtures::BagItemRecord>();
        auto it = std::find_if(items.begin(), items.end(),
                               [instance](const fixtures::BagItemRecord& r) { return r.instanceId == instance; });
        if (m_heroLocked || slot < 6 || slot > 11 || it == items.end()) {
            Say("trade item 122205 after the lock, for no slot or not in the bag: not answered");
            return std::string();
        }
        // The count comes from the bag and not from the client, so a stack is always offered
        // whole. It stays in the bag until _Finish.
        const fixtures::WaitingItemRecord item = Record(instance, it->templateId, it->count);
        m_heroOffer.push_back(item);
        Say("trade: the hero offers " + std::to_string(instance) + " in slot " + std::to_string(slot) + " (122104)");
        return Frame(122104, fixtures::TradeItemInMsg(m_heroId, slot, item));
    }
    if (id == kItemOut) {
        uint64_t instance = 0;
        if (!in.U64(instance)) {
            Say("trade item 122206 cut short: not answered");
            return std::string();
        }
        auto it = std::find_if(m_heroOffer.begin(), m_heroOffer.end(),
                               [instance](const fixtures::WaitingItemRecord& r) { return r.instanceId == instance; });
        // Once locked, the hero can neither add nor take back items nor change an amount; only
        // cancelling or confirming is left.
        if (m_heroLocked || it == m_heroOffer.end()) {
            Say("trade item 122206 after the lock or not offered: not answered");
            return std::string();
        }
        m_heroOffer.erase(it);
        Say("trade: the hero takes " + std::to_string(instance) + " back (122105)");
        return Frame(122105, fixtures::TradeItemOutMsg(m_heroId, instance));
    }
    if (id == kCopper || id == kGold) {
        int32_t amount = 0;
        if (!in.I32(amount) || m_heroLocked) {
            Say("trade amount " + std::to_string(id) + " cut short or after the lock: not answered");
            return std::string();
        }
        Say("trade: the hero's amount " + std::to_string(amount) + " (" + std::to_string(id - 101) + ")");
        // The announcing message lies 101 below the request: 122207 gives 122106 for copper,
        // 122208 gives 122107 for gold.
        return Frame(id - 101, fixtures::TradeAmountMsg(m_heroId, amount));
    }
    // The side state: the hero's lock, then the confirmation.
    int32_t state = 0;
    // State 1 is accepted once, before the lock, and state 2 only after it, so a trade can't
    // finish without a lock.
    if (!in.U8(state) || (state == 1 && m_heroLocked) || (state == 2 && !m_heroLocked) || state < 1 || state > 2) {
        Say("trade state 122209 cut short or out of turn: not answered");
        return std::string();
    }
    std::string reply = Frame(122108, fixtures::TradeSideStateMsg(m_heroId, static_cast<int8_t>(state)));
    if (state == 1) {
        m_heroLocked = true;
        Say("trade: the hero locks, the partner confirms (122108)");
        // The partner confirms (state 2) together with the hero's lock, so the hero's own
        // confirmation is the last step and leads straight to _Finish.
        return reply + Frame(122108, fixtures::TradeSideStateMsg(kPartnerId, 2));
    }
    return reply + _Finish();
}

StallResponder& StallResponder::Shared()
{
    // Built at the first call, and just once even if two threads arrive together. Callers share
    // this one market, so what one of them changes the others see.
    static StallResponder s_stall(900, "演示侠客", &BagResponder::Shared(), 20001);  // the demo hero, its bag, the demo item
    return s_stall;
}

// Meant to be called on every pass of the loop. The wait starts at the first pass that finds a
// market request 123201, and once m_after has gone by the partner asks a single time; later calls
// return at once.
void TradePartnerVisit::tick(loopback::ProtocolServer& game, StallResponder& stall)
{
    if (m_sent)
        return;
    if (!m_triggered) {
        if (game.framesWithId(123201).empty())
            return;
        m_triggered = true;
        m_since = PlayClock::Now();
    }
    if (PlayClock::Now() - m_since < m_after)
        return;
    m_sent = true;
    game.send(stall.PartnerRequestFrame());
}

}  // namespace devserver
