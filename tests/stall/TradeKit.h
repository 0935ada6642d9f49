#pragma once
// What the trade's tests share: the running client against the loopback game server
// with the trade's three layouts, a keyboard table for the test screen, two item
// templates (one the client knows, one it does not), the hero with copper, gold and
// two bag items, and a partner standing beside him.

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/Trade/TradeSystem.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TradeMessages.h"
#include "ui/HubLayouts.h"
#include "ui/TradeLayouts.h"

namespace stalltest {

using hudtest::kHeroId;

const unsigned long long kPartnerId = 5150;
const unsigned long long kStrangerId = 7777;
const int kGem = 5001;          // a plain item the client knows
const int kUnknownItem = 5999;  // in no table
const unsigned long long kBagGem = 31;
const unsigned long long kBagGem2 = 32;

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

inline std::string BE64(uint64_t v)
{
    std::string out;
    for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>((v >> (i * 8)) & 0xff));
    return out;
}

inline uint64_t ReadBE64(const std::string& s, size_t at = 0)
{
    uint64_t v = 0;
    for (size_t i = 0; i < 8 && at + i < s.size(); ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

inline int32_t ReadBE32(const std::string& s, size_t at = 0)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4 && at + i < s.size(); ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return static_cast<int32_t>(v);
}

class TradeTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveTradeAssets(m_assets, m_mainCuts));
        ASSERT_TRUE(uiw::SaveItemBoxGridSheet(m_assets));
        ASSERT_TRUE(uiw::SaveTradeSheet(m_assets));
        ASSERT_TRUE(uiw::SaveVirtualKeyboard(m_assets, m_keyboard));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kGem}, {2, "玉佩"}, {3, 2}, {6, 20}, {46, 1}}));
        ASSERT_TRUE(items.WriteFile(m_assets + "/res/d_item.res"));
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.money = 1000;
        hero.gold = 50;
        fixtures::BagItemRecord gem;
        gem.instanceId = kBagGem;
        gem.templateId = kGem;
        gem.count = 3;
        gem.cell = 4;
        fixtures::BagItemRecord other = gem;
        other.instanceId = kBagGem2;
        other.cell = 5;
        hero.items = {gem, other};
    }

    void Enter()
    {
        Words({105210001, 105210003, 105210004, 105210006, 105210007, 105210008, 105210009, 105210010, 105220001,
               105220002, 105220003, 105220004, 105220005, 105220006, 105220009, 105220010, 105210020, 105210025,
               105210026});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Trade(), nullptr);
        ASSERT_NO_FATAL_FAILURE(AddPartner(kPartnerId, "对方"));
    }
    void AddPartner(uint64_t id, const std::string& name)
    {
        fixtures::PlayerAppearRecord r;
        r.name = name;
        r.level = 30;
        r.x = 12 * 25 + 12;
        r.y = 12 * 25 + 12;
        ServerSends(101101, BE64(id) + Str(r.Encode()));
        // The registry goes with the world, which a spoilt message may end meanwhile.
        ASSERT_TRUE(FramesUntil([&] { return Registry() && Registry()->GetEntity(id) != nullptr; })) << "player " << id;
    }

    static Dax::CTradeSystem* Trade() { return Dax::CTradeSystem::GetInstance(); }

    static fixtures::TradeRoleRecord Role(uint64_t id, const std::string& name, int level)
    {
        fixtures::TradeRoleRecord r;
        r.roleId = id;
        r.name = name;
        r.level = level;
        return r;
    }
    static fixtures::WaitingItemRecord Item(uint64_t instance, int templateId = kGem, int count = 1)
    {
        fixtures::WaitingItemRecord r;
        r.instanceId = instance;
        r.templateId = templateId;
        r.count = count;
        return r;
    }

    // The server sends a message and the client has handled it.
    void Server(unsigned int id, const fixtures::Bytes& payload = fixtures::Bytes())
    {
        const size_t before = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(id) > before; })) << "message " << id;
        Frames(1);
    }
    // A trade opened with the partner (hero's record first).
    void Open(int partnerLevel = 30)
    {
        ASSERT_NO_FATAL_FAILURE(
            Server(122103, fixtures::TradeStartMsg(Role(kHeroId, "hero", 20), Role(kPartnerId, "对方", partnerLevel))));
        ASSERT_NE(Trade()->GetMainForm(), nullptr);
    }
    void State(uint64_t actor, int8_t side) { Server(122108, fixtures::TradeSideStateMsg(actor, side)); }

    template <class T>
    T* InMain(const char* name)
    {
        Dax::CWidgetForm* form = Trade()->GetMainForm();
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }

    // What the server got of an id since the hero entered (payloads), after waiting for n.
    std::vector<std::string> Got(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, n)) out.push_back(f.payload);
        return out;
    }
    // The ids the server got since the hero entered, of the trade's requests, in order.
    std::vector<uint32_t> TradeRequests()
    {
        EXPECT_TRUE(Fence()) << "the connection carries a frame of the test's";
        std::vector<uint32_t> out;
        std::vector<loopback::ReceivedFrame> all = m_game.frames();
        for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
            if (all[i].messageId >= 122201 && all[i].messageId <= 122209) out.push_back(all[i].messageId);
        return out;
    }

    uiw::LayoutCuts m_mainCuts;
    std::vector<std::pair<std::string, std::string> > m_keyboard{{"960X640", "300"}, {"1136X640", "320"}};
};

}  // namespace stalltest
