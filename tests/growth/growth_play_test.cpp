// The demo server's equipment growth: what it answers from its kept state, and a smelt
// through the panel answered by it on the loopback connection.

#include <memory>

#include "GrowthKit.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/EquipLogic/Melting.h"
#include "Logic/Setting/CSystemSetting.h"
#include "devserver/BagPlay.h"
#include "devserver/GrowthPlay.h"
#include "loopback/ProtocolServer.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/gui/CButton.h"

namespace growthtest {
namespace {

loopback::ReceivedFrame Ask(uint32_t id, const std::string& payload = std::string())
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}
loopback::ReceivedFrame Ask(uint32_t id, const Dax::CDataBuff& payload) { return Ask(id, Bytes(payload)); }

// The message id of the first frame of a reply, after its length.
uint32_t FirstId(const std::string& reply)
{
    if (reply.size() < 8)
        return 0;
    uint32_t id = 0;
    for (int i = 4; i < 8; ++i)
        id = (id << 8) | static_cast<uint8_t>(reply[i]);
    return id;
}

TEST(GrowthPlay, EachRequestIsAnsweredFromTheKeptState)
{
    devserver::GrowthResponder server;
    server.Wear(7001, 5001, 3, {{11, 50}, {12, 95}});
    server.AddCollection(1, {{18000, 4}, {18001, 2}});
    Dax::CDataBuff piece;
    piece.PushUInt64(7001);
    piece.PushChar(0);
    Dax::CDataBuff unknown;
    unknown.PushUInt64(1234);
    unknown.PushChar(0);
    Dax::CDataBuff slot;
    slot.PushChar(2);
    Dax::CDataBuff page;
    page.PushInt(1);
    Dax::CDataBuff item;
    item.PushInt(18001);
    item.PushInt(5);
    Dax::CDataBuff smelt;
    smelt.PushUInt64(7001);
    smelt.PushUInt64(8001);
    smelt.PushChar(0);
    const struct {
        uint32_t ask;
        std::string payload;
        uint32_t answer;  // 0: no answer
    } cases[] = {
        {130204, "", 130104},          {130201, Bytes(piece), 130101}, {130202, Bytes(piece), 130102},
        {130201, Bytes(unknown), 0},   {132201, "", 132101},           {132202, Bytes(slot), 132102},
        {132203, Bytes(slot), 132103}, {153201, Bytes(page), 153101},  {153202, Bytes(item), 153101},
        {154201, Bytes(smelt), 154101}, {154201, Bytes(unknown), 0},   {130201, "", 0},
        {999999, "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstId(server.answer(Ask(c.ask, c.payload))), c.answer) << c.ask;

    // The kept state moved: one strengthen level, the smelt raised the grades (at most 100).
    const devserver::GrowthResponder::SPiece* kept = server.Find(7001);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->level, 4);
    EXPECT_EQ(kept->attributes, (std::vector<std::pair<int32_t, int32_t>>{{11, 60}, {12, 100}}));
    // The next strengthen answers the piece at level 5 with its record's bless entry.
    const std::string next = server.answer(Ask(130201, piece));
    fixtures::EquipmentRecord record;
    record.instanceId = 7001;
    record.templateId = 5001;
    record.level = 5;
    record.extras = {{11, 60}, {12, 100}};
    loopback::StrengthBless bless;
    bless.equipId = 7001;
    EXPECT_EQ(next, loopback::EncodeServerFrame(130101, loopback::StrengthResultPayload(record, 1, bless)));
    // Fragments handed in stop at their required count.
    EXPECT_EQ(server.answer(Ask(153202, item)),
              loopback::EncodeServerFrame(153101, loopback::CollectProgressPayload({{1, {{18000, 4, 4}, {18001, 2, 2}}, -1}})));
}

// The demo hero's enter record goes out with every map load: it wears the smeltable sword
// each time, with the grades the last smelt left, and the stone joins the bag only once.
TEST(GrowthPlay, TheDemoHeroWearsTheKeptSwordAndTheBagGetsOneStone)
{
    devserver::GrowthResponder server;
    devserver::BagResponder bag(40, {}, 0, 0);
    std::vector<std::pair<uint8_t, uint8_t>> grades;
    for (int entry = 1; entry <= 3; ++entry) {
        fixtures::HeroEnterRecord hero;
        server.FillHero(hero, bag);
        ASSERT_EQ(hero.equipment.size(), 1u) << entry;
        const fixtures::EquipmentRecord& sword = hero.equipment[0];
        EXPECT_EQ(sword.extras.size(), 6u) << "append level 6, the least a smelt takes";
        if (entry > 1) {
            for (size_t i = 0; i < grades.size() && i < sword.extras.size(); ++i)
                EXPECT_EQ(sword.extras[i].second, std::min(100, grades[i].second + 10)) << entry << " " << i;
        }
        grades = sword.extras;
        const std::vector<fixtures::BagItemRecord> items = bag.items();
        ASSERT_EQ(items.size(), 1u) << entry;
        EXPECT_EQ(items[0].templateId, 17001);
        EXPECT_EQ(items[0].cell, 1);
        // Smelted before the next map load.
        Dax::CDataBuff smelt;
        smelt.PushUInt64(sword.instanceId);
        smelt.PushUInt64(items[0].instanceId);
        smelt.PushChar(0);
        EXPECT_EQ(FirstId(server.answer(Ask(154201, smelt))), 154101u) << entry;
    }
}

class GrowthPlayWorld : public GrowthTest {
protected:
    void MoreHero(fixtures::HeroEnterRecord& hero) override
    {
        hero.equipment[0].extras = {{11, 50}, {12, 50}, {8, 50}, {13, 50}, {14, 50}, {16, 50}};
    }
    void ExtraItems(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns) override
    {
        items.AddRow(fixtures::LayoutRow(columns, {{1, 17001}, {2, "80级熔炼石"}, {3, 2}, {6, 99}, {15, 1}, {46, 17001}}));
    }
};

TEST_F(GrowthPlayWorld, ASmeltAnsweredByTheDemoServerReachesThePiece)
{
    // The handler owns the responder: it may still answer after an early return of the test.
    auto server = std::make_shared<devserver::GrowthResponder>();
    server->Wear(kSwordId, kSword, 3, {{11, 50}, {12, 50}, {8, 50}, {13, 50}, {14, 50}, {16, 50}});
    m_game.setReplyHandler([server](const loopback::ReceivedFrame& f) { return server->answer(f); });
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/hud_items.plist");
    PutItem(5, 17001, 8001, 2);
    Dax::CSystemSetting::GetInstance()->setAutoMelt(true);
    Dax::CDataBuff use;
    use.PushUInt64(8001);
    use.PushInt(17001);
    use.PushChar(0);
    Post(MsgId::kSmeltingOpen, use);
    Frames(2);
    auto melting = [this] { return static_cast<Dax::CMelting*>(const_cast<void*>(Hub().FindPanel("m_pMelting"))); };
    Dax::CMelting* panel = melting();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsReady());
    ASSERT_NE(panel->GetIcon(kSwordPos), nullptr);
    panel->OnItemClicked(panel->GetIcon(kSwordPos));
    Frames(1);
    ASSERT_EQ(melting(), panel);
    Tap(panel->GetMeltButton());
    ASSERT_TRUE(UntilHandled(MsgId::kSmeltResult));
    Frames(1);
    ASSERT_NE(Worn(kSwordPos), nullptr);
    const auto grades = Worn(kSwordPos)->GetExpandAttrOriginal();
    const auto attack = grades.find(11);
    ASSERT_NE(attack, grades.end());
    EXPECT_EQ(attack->second, 60);
    ASSERT_EQ(melting(), panel);
    EXPECT_EQ(panel->GetEffectCount(), 2u) << "the result animation and the rising text";
    EXPECT_FALSE(DrawnIn(Window(uiw::kMeltForm)).empty());
}

} // namespace
} // namespace growthtest
