// Dropped goods: the goods record, the owner's claim, the pile pictures, the
// pick-up room, the automatic pick-up and the tap.

#include <gtest/gtest.h>

#include "Activity/PickMsgSendAct.h"
#include "NpcGoodsFixture.h"
#include "SDK/core/Events.h"

namespace {

using npcgoodstest::NpcGoodsTest;
using npcgoodstest::ServerNow;

// Most tests fill a goods record, let Drop build the scene item from it, then read the getters or
// drive Update and count the captured pick requests. Bag, hero, server clock and request capture
// come from the base fixture, so a test sets only what its case depends on.
class SceneItemTest : public NpcGoodsTest {
protected:
    // The 64-bit id of a captured 104211.
    static unsigned long long PickedId(const movetest::Request& r) {
        // A body of any other length gives 0, so a malformed request fails the comparison with an
        // id such as 7777.
        if (r.bytes.size() != 8) return 0;
        unsigned long long v = 0;
        // The high byte comes first: a body ending in 1E 61 gives 0x1E61, which is 7777. Without
        // the cast to unsigned char, a byte of 0x80 or more would be sign-extended where char is
        // signed and would overwrite the higher bytes.
        for (char c : r.bytes) v = (v << 8) | static_cast<unsigned char>(c);
        return v;
    }
};

TEST_F(SceneItemTest, ReadsTheGoodsRecordAndTakesTheTemplate) {
    fixtures::GoodsRecord r;
    // Eight different bytes, so a swapped byte order or a lost upper half shows up in the id.
    r.instanceId = 0x0102030405060708ull;
    r.templateId = npcgoodstest::kStackItem;
    r.count = 7;
    r.ownerId = 42;
    r.dropTimeMs = 123456;
    r.appendCount = 3;
    r.fullAppend = 1;
    r.pixelX = 263;
    r.pixelY = 138;
    auto drop = Drop(r);
    EXPECT_EQ(drop->GetEntityID(), r.instanceId);
    EXPECT_EQ(drop->GetSceneItemModeID(), npcgoodstest::kStackItem);
    EXPECT_EQ(drop->GetCount(), 7);
    EXPECT_EQ(drop->GetOwnerID(), 42u);
    EXPECT_EQ(drop->GetDropTime(), 123456u);
    EXPECT_EQ(drop->GetAppendAttrNum(), 3);
    EXPECT_TRUE(drop->GetIsFullAppend());
    // Tiles are 25 pixels wide and the division drops the rest: 263 / 25 gives 10 and 138 / 25
    // gives 5.
    EXPECT_EQ(drop->GetTileX(), 10);
    EXPECT_EQ(drop->GetTileY(), 5);
    // The type and the picture are not set in the record above; they come from the template row
    // that templateId names.
    EXPECT_EQ(drop->GetItemType(), 2);
    EXPECT_EQ(drop->_GetDropItemName(), "item_77.png");
    EXPECT_EQ(drop->ClassType(), Dax::ECT_SCENEITEM);
    EXPECT_TRUE(drop->Isa(Dax::ECT_ENTITY));
    EXPECT_FALSE(drop->Isa(Dax::ECT_DEFFENDER));
}

TEST_F(SceneItemTest, AShortRecordLeavesTheDropAsItWas) {
    fixtures::GoodsRecord r;
    r.templateId = npcgoodstest::kStackItem;
    const size_t full = r.Encode().size();
    // The cuts run from no bytes at all to one byte short of the whole record. Even in the last
    // case, the fields that could have been read must not reach the drop.
    for (size_t cut : {size_t(0), size_t(7), size_t(12), full - 1}) {
        // Built directly and anew for each cut, so the expected zeros are the values of a fresh
        // object and nothing carries over from the round before.
        Dax::CSceneItem drop;
        const fixtures::Bytes bytes = r.Encode(cut);
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        // The answer is true for a short record too, so a caller can't learn from it whether the
        // fields were taken.
        EXPECT_TRUE(drop.InitInstance(&in));
        EXPECT_EQ(drop.GetEntityID(), 0u) << cut;
        EXPECT_EQ(drop.GetSceneItemModeID(), 0) << cut;
        EXPECT_EQ(drop.GetTileX(), 0) << cut;
    }
}

TEST_F(SceneItemTest, WithoutATemplateTheDropHasNoTypeAndNoPicture) {
    fixtures::GoodsRecord r;
    r.templateId = 999;
    auto drop = Drop(r);
    EXPECT_EQ(drop->GetItemType(), -1);
    EXPECT_EQ(drop->_GetDropItemName(), "");
}

TEST_F(SceneItemTest, TheOwnerKeepsTheDropForFifteenSeconds) {
    struct Case {
        unsigned long long owner, player, dropMs, now;
        bool takeable;
    } cases[] = {
        {0, 5, 100999, 0, true},      // nobody's: at once
        {5, 5, 100999, 0, true},      // the owner
        {6, 5, 100999, 114, false},
        {6, 5, 100999, 115, false},   // drop second 100 + 15: still reserved
        {6, 5, 100999, 116, true},
        {6, 5, 0, 15, false},
        {6, 5, 0, 16, true},
    };
    // Drop times are in milliseconds and the server clock in seconds. 100999 ms counts as second
    // 100, and the claim still holds at 115 and ends at 116; rounding up to 101 would keep 116
    // reserved. An owner of 0 and the owner himself don't wait, even with the clock at 0.
    for (const Case& c : cases) {
        fixtures::GoodsRecord r;
        r.ownerId = c.owner;
        r.dropTimeMs = c.dropMs;
        auto drop = Drop(r);
        ServerNow() = c.now;
        EXPECT_EQ(drop->CanBePickup(c.player), c.takeable) << c.owner << " " << c.now;
    }
}

TEST_F(SceneItemTest, PictureByTypeAndPileSize) {
    struct Case {
        int templateId, count;
        const char* picture;
    } cases[] = {
        {npcgoodstest::kMoney, 1, "item_s.png"},     {npcgoodstest::kMoney, 99, "item_s.png"},
        {npcgoodstest::kMoney, 100, "item_m.png"},   {npcgoodstest::kMoney, 999, "item_m.png"},
        {npcgoodstest::kMoney, 1000, "item_l.png"},  {npcgoodstest::kStackItem, 1000, "item_77.png"},
    };
    // The steps lie at 100 and 1000 pieces and each is tested on both sides. Only money changes
    // its picture with the pile: 1000 of the stack item still show the template's own picture.
    for (const Case& c : cases) {
        fixtures::GoodsRecord r;
        r.templateId = c.templateId;
        r.count = c.count;
        EXPECT_EQ(Drop(r)->_GetDropItemName(), c.picture) << c.count;
    }
}

TEST_F(SceneItemTest, GlowingBallsTakeTheirEffect) {
    struct Case {
        int templateId;
        bool ball;
        const char* key;
    } cases[] = {
        {30075, true, "other/42"}, {30076, true, "other/43"}, {30077, true, "other/44"}, {30078, false, ""},
    };
    for (const Case& c : cases) {
        fixtures::GoodsRecord r;
        r.templateId = npcgoodstest::kBall;
        // IsBall needs both the item type and a template id from 30075 to 30077. Drop fixes the
        // type here; the second InitInstance below changes the id and leaves the type alone, which
        // lets one ball row serve all four ids.
        auto drop = Drop(r);  // item type 8 from the ball row
        fixtures::GoodsRecord other = r;
        other.templateId = c.templateId;
        const fixtures::Bytes bytes = other.Encode();
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        drop->InitInstance(&in);
        EXPECT_EQ(drop->IsBall(), c.ball) << c.templateId;
        if (!c.ball) continue;
        std::string key;
        // The path comes back both as the result and through the argument. In these cases its
        // number is the template id less 30033, so 30075 gives 42.
        EXPECT_EQ(drop->_GetBallEffectPath(key), c.key);
        EXPECT_EQ(key, c.key);
    }
    // Template 30076 of another item type is a normal picture.
    fixtures::GoodsRecord r;
    r.templateId = npcgoodstest::kStackItem;
    // The reverse of the loop: the type stays that of the stack item while the id becomes a
    // ball's, so the id alone must not make it a ball.
    auto drop = Drop(r);
    fixtures::GoodsRecord other = r;
    other.templateId = npcgoodstest::kBall;
    const fixtures::Bytes bytes = other.Encode();
    Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
    drop->InitInstance(&in);
    EXPECT_FALSE(drop->IsBall());
}

TEST(SceneItemRoom, FreeCellsAndThePartlyFilledStack) {
    struct Case {
        int freeCells, stack, held;
        long long room;
    } cases[] = {
        {0, 20, 7, 13},  {0, 20, 0, 0}, {0, 20, 20, 0}, {0, 20, 27, 13}, {2, 20, 0, 40},
        {1, 20, 7, 33},  {0, 1, 5, 0},  {3, 0, 0, 3},   {0, 0, 4, 0},    {0, -5, 4, 0},
    };
    // Room is free cells times the stack size, plus what the last started stack still takes. With
    // 1 free cell, stacks of 20 and 7 held, that is 20 + 13 = 33; 27 held also leave 13, since 27
    // % 20 is 7. Nothing held or an exact multiple adds nothing, and a stack size of 0 or less
    // counts as 1.
    for (const Case& c : cases)
        EXPECT_EQ(Dax::CSceneItem::PickRoom(c.freeCells, c.stack, c.held), c.room)
            << c.freeCells << " " << c.stack << " " << c.held;
}

TEST_F(SceneItemTest, TheFirstAutomaticCheckComesAfterAThirdOfASecond) {
    FillBag(1, npcgoodstest::kStackItem, 7);  // no free cell, 13 more fit the stack
    fixtures::GoodsRecord r;
    r.templateId = npcgoodstest::kStackItem;
    r.pixelX = 10 * 25 + 13;
    r.pixelY = 10 * 25 + 13;
    auto drop = Drop(r);
    // Update adds up the time it is given: 0.29 s stays under the 0.3 s wait, and the next 0.02 s
    // passes it. Neither 0.02 nor the later 0.11 would be enough alone.
    drop->Update(0.29f);
    EXPECT_EQ(CountRequests(Dax::CSceneItem::kPickRequest), 0);
    drop->Update(0.02f);
    ASSERT_EQ(CountRequests(Dax::CSceneItem::kPickRequest), 1);
    EXPECT_EQ(PickedId(*LastRequest(Dax::CSceneItem::kPickRequest)), r.instanceId);
    // Unanswered, it asks again every 0.3 s.
    drop->Update(0.2f);
    EXPECT_EQ(CountRequests(Dax::CSceneItem::kPickRequest), 1);
    drop->Update(0.11f);
    EXPECT_EQ(CountRequests(Dax::CSceneItem::kPickRequest), 2);
}

TEST_F(SceneItemTest, NoRequestWithoutRoomOrOutOfReach) {
    struct Case {
        int openCells, held, templateId;
        float heroX, heroY;
        unsigned long long owner;
        bool sent;
    } cases[] = {
        {1, 20, npcgoodstest::kStackItem, 0, 0, 0, false},    // full bag, full stack
        {1, 7, npcgoodstest::kStackItem, 0, 0, 0, true},
        {2, 20, npcgoodstest::kStackItem, 0, 0, 0, true},     // one free cell
        {1, 7, npcgoodstest::kStackItem, 51, 0, 0, false},
        {1, 7, npcgoodstest::kStackItem, 0, -51, 0, false},
        {1, 7, npcgoodstest::kStackItem, 50, -50, 0, true},
        {1, 7, npcgoodstest::kStackItem, 0, 0, 99, false},    // someone else's, still reserved
        {1, 7, 999, 0, 0, 0, false},                           // no template
        {2, 0, npcgoodstest::kZeroStack, 0, 0, 0, true},      // a stack size of 0 counts as 1
    };
    for (const Case& c : cases) {
        m_requests.clear();
        // The old bag is destroyed first; the second reset alone would build the new one while the
        // old one still lived.
        m_bag.reset();
        m_bag.reset(new Dax::CBackPackage());
        // Id 999 has no template, so the bag is filled with the stack item instead. It then has
        // room for 13 more, and the refusal comes from the drop's missing template.
        FillBag(c.openCells, c.templateId == 999 ? npcgoodstest::kStackItem : c.templateId, c.held);
        fixtures::GoodsRecord r;
        r.templateId = c.templateId;
        r.ownerId = c.owner;
        r.dropTimeMs = 1000;
        r.pixelX = 10 * 25 + 13;
        r.pixelY = 10 * 25 + 13;
        // The drop fell in second 1, so at second 2 the claim of owner 99 still holds; drops with
        // owner 0 are not affected.
        ServerNow() = 2;
        auto drop = Drop(r);
        // The hero is placed by an offset from the drop, so the drop must exist first. Reach is 50
        // pixels on each axis, 50 included: the offset (50, -50) is accepted although it is about
        // 70 pixels away in a straight line.
        Place(10, 10, drop->GetPixelX() + c.heroX, drop->GetPixelY() + c.heroY);
        // Ten steps make half a second, which passes the 0.3 s check with time to spare, so
        // rounding in the float sum can't decide the case.
        for (int i = 0; i < 10; ++i) drop->Update(0.05f);
        EXPECT_EQ(CountRequests(Dax::CSceneItem::kPickRequest) > 0, c.sent)
            << c.openCells << " " << c.held << " " << c.heroX << " " << c.heroY << " " << c.templateId;
    }
}

TEST_F(SceneItemTest, ATapWalksTheHeroThereAndQueuesThePickUp) {
    fixtures::GoodsRecord r;
    r.instanceId = 7777;
    r.templateId = npcgoodstest::kStackItem;
    r.pixelX = 13 * 25 + 13;
    r.pixelY = 10 * 25 + 13;
    auto drop = Drop(r);
    ASSERT_TRUE(drop->TouchPickUp());
    EXPECT_TRUE(m_hero->HasActivity(Dax::EActivity_PickMsg));
    EXPECT_NE(HeadType(), Dax::EActivity_PickMsg);  // the walk comes first
    EXPECT_EQ(CountRequests(Dax::CSceneItem::kPickRequest), 0);
    // At most 240 frames, 4 seconds of game time, so a walk that never ends fails the test and
    // doesn't hang it. Only the hero is updated here, not the drop, so the request counted below
    // comes from the queued activity and not from the automatic pick-up.
    for (int i = 0; i < 240 && m_hero->HasActivity(Dax::EActivity_PickMsg); ++i) m_hero->Update(1.f / 60.f);
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_PickMsg));
    ASSERT_EQ(CountRequests(Dax::CSceneItem::kPickRequest), 1);
    EXPECT_EQ(PickedId(*LastRequest(Dax::CSceneItem::kPickRequest)), 7777u);
    EXPECT_EQ(m_hero->GetTileX(), 13);
    EXPECT_EQ(m_hero->GetState(), Dax::EStateType_Stand);
}

TEST_F(SceneItemTest, MapEntryAndExitAreAnnounced) {
    std::vector<std::pair<unsigned long long, int>> seen;
    // Subscribing has to come before EnterMap, or the entry would go unseen. The cast in the
    // handler relies on this event name.
    Listen(CCSceneItemChange::EventName);
    m_recorder.onEvent = [&seen](Event& e) {
        CCSceneItemChange& change = static_cast<CCSceneItemChange&>(e);
        seen.push_back({change.llEntityId, change.nChange});
    };
    fixtures::GoodsRecord r;
    r.instanceId = 31;
    r.templateId = npcgoodstest::kStackItem;
    auto drop = Drop(r);
    drop->EnterMap();
    drop->EnterMap();  // already in the map: nothing
    drop->LeaveMap();
    // The second value is 1 for entry and 0 for exit. Comparing the whole list also catches a
    // repeated entry or a wrong order.
    const std::vector<std::pair<unsigned long long, int>> expected = {{31, 1}, {31, 0}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
