/*
 * Answers shop requests from a fixed catalogue and an in-memory list of sold items, and hands
 * bought or returned goods to the shared bag. The public answer() filters frames by id, and
 * Answer() parses the payload and does the work under one mutex. Sold() feeds the rebuy list from
 * outside; a rebuy takes the entry off again.
 */
#include "devserver/ShopPlay.h"

#include <algorithm>

#include "devserver/BagPlay.h"
#include "devserver/PlayFields.h"
#include "fixtures/HeroRecords.h"
#include "fixtures/MultiChargeMessages.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kBuy = 105201, kRebuy = 105204, kRebuyList = 105205, kCatalogue = 105206;
const uint32_t kGoodsPage = 105105, kRebuyListMsg = 105104;
// The cumulative-recharge rewards: the state asked (199201) is answered with the list.
const uint32_t kMultiChargeAsk = 199201, kMultiChargeList = 199101;
const int32_t kPotion = 20001;

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

void Say(const std::string& line) { PlaySay(line.c_str()); }

}  // namespace

// Goods ids are built as type * 100 + page, so page 3 of shop 2 is 203. An own shop's second entry
// adds 50: shop 5, page 0 gives 500 and 550, which stay apart while pages are below 50.
std::vector<fixtures::ShopGoodsEntry> ShopResponder::DemoGoods(int32_t shopType, int page)
{
    fixtures::ShopGoodsEntry e;
    e.goodsId = shopType * 100 + page;
    e.itemId = kPotion;
    e.currency = 1;
    e.moneyPrice = 10;
    e.fullMoneyPrice = 10;
    // Shop 2 charges gold in place of money, and its page 3 names currency 4 where its other pages
    // name 2.
    if (shopType == 2) {
        e.moneyPrice = 0;
        e.goldPrice = 5;
        e.bindGoldPrice = 5;
        e.currency = page == 3 ? 4 : 2;
    }
    if (shopType != 0 && shopType != 2) {
        fixtures::ShopGoodsEntry second = e;
        second.goodsId += 50;
        return {e, second};
    }
    return {e};
}

void ShopResponder::Sold(const fixtures::WaitingItemRecord& item)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_rebuy.push_back(item);
}

// Returns a copy, so the caller can read it without the lock.
std::vector<uint32_t> ShopResponder::taken()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_taken;
}

// Takes no lock, because Answer() already holds the mutex when it calls this and the mutex is not
// recursive.
std::string ShopResponder::_RebuyList() const
{
    fixtures::ShopRebuyListMsg list;
    list.items = m_rebuy;
    return Frame(kRebuyListMsg, list.Encode());
}

std::string ShopResponder::answer(const loopback::ReceivedFrame& frame)
{
    // Needs no member state, so it is served without the lock and is not recorded in m_taken.
    if (frame.messageId == kMultiChargeAsk)
        return _MultiChargeList();
    // Answer() treats every id it does not recognise as a rebuy, so other ids have to be turned
    // away here.
    if (frame.messageId != kBuy && frame.messageId != kRebuy && frame.messageId != kRebuyList &&
        frame.messageId != kCatalogue)
        return std::string();
    return Answer(frame.messageId, frame.payload);
}

std::string ShopResponder::Answer(uint32_t id, const std::string& payload)
{
    // Held across the calls into the bag too, so nothing PutIn runs may call back into this
    // object's locking methods.
    std::lock_guard<std::mutex> hold(m_mutex);
    PlayFields in(payload);
    if (id == kCatalogue) {
        int32_t type = 0, page = 0, refresh = 0;
        if (!in.I32(type) || !in.U8(page) || !in.U8(refresh)) {
            Say("shop catalogue request 105206 cut short: not answered");
            return std::string();
        }
        m_taken.push_back(id);
        fixtures::ShopGoodsPageMsg msg;
        msg.shopType = type;
        msg.page = static_cast<uint8_t>(page);
        msg.goods = DemoGoods(type, page);
        Say("shop goods page (105105) " + std::to_string(type) + "/" + std::to_string(page));
        return Frame(kGoodsPage, msg.Encode());
    }
    if (id == kRebuyList) {
        m_taken.push_back(id);
        Say("shop rebuy list (105104) with " + std::to_string(m_rebuy.size()) + " entries");
        return _RebuyList();
    }
    if (id == kBuy) {
        int32_t seller = 0, goods = 0, count = 0, currency = 0, item = 0;
        // All five fields are read to reach the item at the end; the bag entry is built from count
        // and item alone.
        if (!in.I32(seller) || !in.I32(goods) || !in.I32(count) || !in.I32(currency) || !in.I32(item) || count <= 0) {
            Say("shop purchase 105201 cut short or for nothing: not answered");
            return std::string();
        }
        // Noted before the bag is tried, so a purchase refused by a full bag is still in taken().
        m_taken.push_back(id);
        fixtures::BagItemRecord bought;
        // The number is used up even when the bag refuses the item, so ids may skip but do not
        // repeat.
        bought.instanceId = m_nextInstance++;
        bought.templateId = item;
        bought.count = count;
        std::string reply;
        if (!BagResponder::Shared().PutIn(bought, reply)) {
            Say("shop purchase 105201: the bag is full, not answered");
            return std::string();
        }
        Say("shop purchase (105201) of " + std::to_string(count) + " x " + std::to_string(item) + " into the bag");
        return reply;
    }
    // A rebuy: the entry goes back into the bag and off the list.
    uint64_t instance = 0;
    if (!in.U64(instance)) {
        Say("shop rebuy 105204 cut short: not answered");
        return std::string();
    }
    auto it = std::find_if(m_rebuy.begin(), m_rebuy.end(),
                           [instance](const fixtures::WaitingItemRecord& r) { return r.instanceId == instance; });
    if (it == m_rebuy.end()) {
        Say("shop rebuy 105204 of an entry not sold: not answered");
        return std::string();
    }
    m_taken.push_back(id);
    // The item keeps the instance id it was sold under.
    fixtures::BagItemRecord back;
    back.instanceId = it->instanceId;
    back.templateId = it->templateId;
    back.count = it->count;
    std::string reply;
    // The bag goes first: if it is full, the entry is still on the list and can be asked for
    // again.
    if (!BagResponder::Shared().PutIn(back, reply)) {
        Say("shop rebuy 105204: the bag is full, not answered");
        return std::string();
    }
    m_rebuy.erase(it);
    Say("shop rebuy (105204): back into the bag, the list (105104) follows");
    // The bag's frames precede the list, which is built after the erase and so lacks the entry.
    return reply + _RebuyList();
}

// Nothing recharged yet: three levels, none claimed, so the HUD keeps its button.
std::string ShopResponder::_MultiChargeList()
{
    fixtures::MultiChargeListMsg list;
    list.recharged = 0;
    for (int32_t threshold : {100, 1000, 5000}) {
        fixtures::MultiChargeLevel level;
        level.threshold = threshold;
        fixtures::MultiChargeItem potions;
        potions.itemId = kPotion;
        // One potion per 20 of the threshold: 5, 50 and 250.
        potions.count = threshold / 20;
        level.items.push_back(potions);
        list.levels.push_back(level);
    }
    Say("cumulative-recharge state (199201) answered with the list (199101): 3 levels");
    return Frame(kMultiChargeList, list.Encode());
}

// A single instance, so items passed to Sold() anywhere show up in the list the client asks for.
ShopResponder& ShopResponder::Shared()
{
    static ShopResponder s_responder;
    return s_responder;
}

}  // namespace devserver
