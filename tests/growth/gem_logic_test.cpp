// The gem logic against the loopback server: records stored only whole and inside the
// slots and holes, the level-up panel's walk over the holes, the first-gem panel, the
// script reply and the gem reminder.

#include "Eneity/GemInfo.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "ui/ImageFixture.h"
#include "GrowthKit.h"
#include "Logic/EquipLogic/FirstGemUI.h"
#include "Logic/EquipLogic/GemUpUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "ui/GemTipLayouts.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/Guide/GameGuide.h"
#include "fixtures/GemRecords.h"

namespace growthtest {
namespace {

using fixtures::GemRecord;

// Counts "GemInfoUpdate" on the public bus.
struct UpdateCounter : CObjectBase {
    // The count is not reset between steps, so the tests compare it with a value taken just before
    // the message they send.
    int seen = 0;
    void On(CGemInfoUpdate&) { ++seen; }
};

// Hole counts from zero. A hole not yet activated has level 0 and activated 0. The id defaults to
// 1 because id 0 marks a record that is not in use, which the reminder must ignore.
GemRecord Rec(uint8_t hole, uint8_t level, uint8_t type, int32_t exp, uint8_t activated, uint64_t id = 1)
{
    GemRecord g;
    g.id = id;
    g.hole = hole;
    g.level = level;
    g.type = type;
    g.exp = exp;
    g.activated = activated;
    return g;
}

// The fixture for the gem tests. It gives every slot, hole, type and level the same costs, so a
// test's outcome depends on the records, the zhen-qi and the bag it sets up, not on which table
// row is hit.
class GemLogic : public GrowthTest {
protected:
    void ExtraAssets() override
    {
        // The keys are "slot_hole" counted from one, while the messages count both from zero: the
        // record for slot 0, hole 0 belongs to row "1_1". Each activation row holds a cost of five
        // stones of item 1007 and one of 100 zhen-qi; the hole decides which of the two applies.
        fixtures::TableWriter activation(fixtures::GemActivationTableColumns());
        fixtures::TableWriter up(fixtures::GemUpTableColumns());
        for (int slot = 1; slot <= 10; ++slot)
            for (int hole = 1; hole <= 5; ++hole)
                activation.AddRow(fixtures::LayoutRow(fixtures::GemActivationTableColumns(),
                                                      {{1, std::to_string(slot) + "_" + std::to_string(hole)},
                                                       {6, "1007_5"}, {7, 100}}));
        // The keys here are "type_level" with levels 0 to 6, so 6 is the top a gem can reach. Each
        // row asks two stones of item 1007 for a feeding.
        for (int type = 1; type <= 10; ++type)
            for (int level = 0; level <= 6; ++level) {
                std::vector<std::pair<int, fixtures::Cell>> cells = {
                    {1, std::to_string(type) + "_" + std::to_string(level)}, {2, "宝石"}, {6, "#00ff00"},
                    {9, "1007_2"}, {11, 100}};
                for (int a = 18; a <= 27; ++a)
                    cells.push_back({a, 1});
                up.AddRow(fixtures::LayoutRow(fixtures::GemUpTableColumns(), cells));
            }
        ASSERT_TRUE(activation.WriteFile(Asset("res/d_gem_activation.res")));
        ASSERT_TRUE(up.WriteFile(Asset("res/d_gem_up.res")));
    }
    // The hero's zhen-qi is fixed by the record sent on entering the world, so a derived fixture
    // has to set m_zhenqi before it calls this SetUp.
    void MoreHero(fixtures::HeroEnterRecord& hero) override { hero.zhenqi = m_zhenqi; }
    void SetUp() override
    {
        GrowthTest::SetUp();
        // A failed ASSERT inside a helper only leaves the helper. This macro ends the caller as
        // well, so the lines after it can rely on the world being there.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Gem(), nullptr);
        // Listening starts after the world is entered, so updates raised by the entry are not
        // counted.
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_updates, &UpdateCounter::On);
    }
    void TearDown() override
    {
        // The listener is removed before the base tears down, so no event raised on the way out
        // reaches the counter.
        m_listeners.Clear();
        GrowthTest::TearDown();
    }
    // The role panel stands and the gem tab told the logic so.
    void OpenGemTab()
    {
        OpenRolePanel();
        Post(MsgId::kGemNothing);
        Frames(2);
        // While this flag is down a chosen gem is stored but opens neither panel, so the tests
        // that look at a panel call this helper first.
        ASSERT_TRUE(Gem()->GetRoleUIOpen());
    }
    // Finds the hero's record for a slot and hole, both counted from zero. Null stands for no
    // hero, no gem map or no record alike.
    const Dax::GemInfo* Stored(int slot, int hole)
    {
        Dax::CPlayer::GemMap* map = Hero() ? Hero()->GetGemInfo() : nullptr;
        if (!map)
            return nullptr;
        // Each slot owns sixteen keys, of which holes 0 to 4 use the first five: slot 1, hole 3 is
        // key 19. A hole of 16 or more would run into the next slot's keys.
        auto it = map->find(slot * 16 + hole);
        return it == map->end() ? nullptr : it->second;
    }
    void AllGems(const std::vector<std::pair<uint8_t, std::vector<GemRecord>>>& pieces)
    {
        fixtures::GemAllMessage all;
        all.pieces = pieces;
        const fixtures::Bytes bytes = all.Encode();
        ServerSends(MsgId::kGemAll, std::string(bytes.begin(), bytes.end()));
    }

    int m_zhenqi = 0;
    UpdateCounter m_updates;
    // Declared after m_updates and so destroyed before it, which keeps the registration from
    // outliving the counter it points to.
    CListenerSet m_listeners;
};

TEST_F(GemLogic, AsksForEveryRecordWhenTheHubStarts)
{
    // The test body triggers nothing itself: the one request, with an empty payload, already went
    // out during SetUp.
    std::vector<loopback::ReceivedFrame> asked = m_game.framesWithId(MsgId::kGemAllRequest);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].payload.empty());
}

// Each round puts the panel on a hole with a chosen gem, then sends a result and checks where the
// panel goes. Holes 0, 1 and 2 form a ring, 0 to 1 to 2 and back to 0, while 3 and 4 lead to each
// other. Hole 2 leaves its ring for 3 once it reaches level 6.
TEST_F(GemLogic, TheLevelUpPanelWalksTheHoles)
{
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    struct Case {
        const char* what;
        uint8_t hole, level;
        int32_t exp;
        // Operation 0 is an activation and 1 a feeding. A feeding counts as a gained level only
        // when the experience in the result is 0, which is why 40 keeps the panel on its hole.
        uint8_t success, operation;
        int next;
        // In these rows the automatic purchase is switched off exactly when the panel moves to
        // another hole; a failed activation or a feeding short of a level leaves it on.
        bool forgetsAutoBuy;
    } cases[] = {
        {"activating hole 2 goes back to 0", 2, 1, 0, 1, 0, 0, true},
        {"activating hole 4 goes back to 3", 4, 1, 0, 1, 0, 3, true},
        {"activating hole 0 goes on to 1", 0, 1, 0, 1, 0, 1, true},
        {"a failed activation stays", 1, 1, 0, 0, 0, 1, false},
        {"hole 2 reaching level 6 goes on to 3", 2, 6, 0, 1, 1, 3, true},
        {"hole 2 reaching level 5 goes back to 0", 2, 5, 0, 1, 1, 0, true},
        {"hole 1 gaining a level goes on to 2", 1, 3, 0, 1, 1, 2, true},
        {"experience short of a level stays", 2, 3, 40, 1, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Switched on again each round, because an earlier row may have cleared it and the check
        // below would then prove nothing.
        settings->setAutoBuyItem(kGemStone, true);
        // The chosen record moves the panel to this row's hole wherever the last row left it, so
        // the rows do not depend on each other's order.
        ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(c.hole, 2, 1, 10, 1)));
        ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
        EXPECT_EQ(Gem()->GetFirstGemUI(), nullptr);
        EXPECT_EQ(Gem()->GetGemUpUI()->GetHole(), c.hole);
        const int before = m_updates.seen;
        ServerSends(MsgId::kGemUpResult, loopback::GemUpResultPayload(1, Rec(c.hole, c.level, 1, c.exp, 1), c.success,
                                                                      c.operation, 30, 1));
        ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
        EXPECT_EQ(Gem()->GetGemUpUI()->GetHole(), c.next);
        EXPECT_EQ(Gem()->GetGemUpUI()->GetSlot(), 1);
        EXPECT_EQ(m_updates.seen, before + 1);
        EXPECT_EQ(settings->getAutoBuyItem(kGemStone), !c.forgetsAutoBuy);
        // The record belongs to the hole that was worked on, not to the one the panel has moved
        // to.
        ASSERT_NE(Stored(1, c.hole), nullptr);
        EXPECT_EQ(Stored(1, c.hole)->cLevel, c.level);
    }
    // NextHole can be asked without a panel. Fed to level 5, hole 3 leads to 4. Operation 7 is
    // neither activation nor feeding and gives -1, where a failed activation would give the hole
    // itself.
    EXPECT_EQ(Dax::CGemLogic::NextHole(3, 5, 0, 1, 1), 4);
    EXPECT_EQ(Dax::CGemLogic::NextHole(0, 1, 0, 0, 7), -1);
}

TEST_F(GemLogic, FinishingTheLastHoleReturnsToTheFirstGemPanelWithoutAnEvent)
{
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    // Hole 4 is one step below the top, so the result that follows brings it to level 6 and leaves
    // the walk no further hole.
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(2, Rec(4, 5, 6, 10, 1)));
    ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
    const int before = m_updates.seen;
    HudTest::ServerSends(MsgId::kGemUpResult, loopback::GemUpResultPayload(2, Rec(4, 6, 6, 0, 1), 1, 1, 30, 1));
    // The wait is for the closing message because it is handled last. The first-gem panel opens
    // before the level-up panel closes, and the exact order is checked below.
    ASSERT_TRUE(UntilHandled(MsgId::kGemUpClose));
    Frames(1);
    EXPECT_EQ(TakeHandledOf({MsgId::kGemUpResult, MsgId::kFirstGemOpen, MsgId::kGemUpClose}),
              (std::vector<unsigned int>{MsgId::kGemUpResult, MsgId::kFirstGemOpen, MsgId::kGemUpClose}));
    // A result that moves the panel to another hole raises one update; this path raises none,
    // although the record is stored all the same.
    EXPECT_EQ(m_updates.seen, before);
    EXPECT_EQ(Gem()->GetGemUpUI(), nullptr);
    ASSERT_NE(Gem()->GetFirstGemUI(), nullptr);
    EXPECT_NE(Window(uiw::kFirstGemForm), nullptr);
    ASSERT_NE(Stored(2, 4), nullptr) << "the record is kept";
    EXPECT_EQ(Stored(2, 4)->cLevel, 6) << "the record is kept";
}

TEST_F(GemLogic, ACompleteSlotOpensTheFirstGemPanelAndAClosedRolePanelNeither)
{
    // With the role panel closed the message has one effect, the stored record.
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(0, 2, 1, 0, 1)));
    EXPECT_EQ(Gem()->GetGemUpUI(), nullptr) << "the role panel is closed";
    EXPECT_EQ(Gem()->GetFirstGemUI(), nullptr);
    ASSERT_NE(Stored(1, 0), nullptr);

    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(0, 2, 1, 0, 1)));
    ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
    // The same hole at level 6 has nothing left to feed, so the open level-up panel gives way to
    // the first-gem panel.
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(0, 6, 1, 0, 1)));
    EXPECT_EQ(Gem()->GetGemUpUI(), nullptr);
    EXPECT_NE(Gem()->GetFirstGemUI(), nullptr);
    EXPECT_EQ(Window(uiw::kGemUpForm), nullptr);
    Post(MsgId::kFirstGemClose);
    Frames(2);
    EXPECT_EQ(Gem()->GetFirstGemUI(), nullptr);
}

TEST_F(GemLogic, RecordsOutsideTheSlotsAndHolesOrCutShortAreDropped)
{
    // A valid record with id 77 is the reference. The bad messages carry 88 or 99, so a record
    // that slipped through would show as a changed id.
    ServerSends(MsgId::kGemExpExtra, loopback::GemExpExtraPayload(3, Rec(0, 4, 2, 9, 1, 77)));
    ASSERT_NE(Stored(3, 0), nullptr);
    EXPECT_EQ(Stored(3, 0)->llGemId, 77u);
    // The payloads fail in different ways: a hole or slot just past the range, a cut inside the
    // record, and a cut in the values behind a whole record. The last must also store nothing, so
    // the message has to be read to its end before the record is kept.
    struct Case {
        const char* what;
        std::string payload;
    } cases[] = {
        // slot 2, hole 16 would be stored under slot 3's hole 0.
        {"hole 16", loopback::GemExpExtraPayload(2, Rec(16, 5, 2, 0, 1, 88))},
        {"hole 5", loopback::GemExpExtraPayload(2, Rec(5, 5, 2, 0, 1, 88))},
        {"slot 10", loopback::GemExpExtraPayload(10, Rec(0, 5, 2, 0, 1, 88))},
        {"a cut record", loopback::GemExpExtraPayload(3, Rec(0, 5, 2, 0, 1, 88)).substr(0, 12)},
        {"a cut tail", loopback::GemExpExtraPayload(3, Rec(0, 5, 2, 0, 1, 88)).substr(0, 19)},
    };
    // The size catches what the id check cannot see: a bad record stored under some other key.
    const size_t before = Hero()->GetGemInfo()->size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerSends(MsgId::kGemExpExtra, c.payload);
        // The chosen-gem message takes another path to the map, so slot 10 is tried there as well.
        ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(10, Rec(0, 5, 2, 0, 1, 88)));
        ASSERT_NE(Stored(3, 0), nullptr);
        EXPECT_EQ(Stored(3, 0)->llGemId, 77u);
        EXPECT_EQ(Hero()->GetGemInfo()->size(), before);
    }
    const std::string cut = loopback::GemUpResultPayload(3, Rec(0, 5, 2, 0, 1, 99), 1, 0, 10, 1);
    // Every shorter length from 0 up to one byte below the whole message goes straight to the
    // handler. None of them may replace the record, wherever the cut falls.
    for (size_t n = 0; n < cut.size(); ++n)
        Gem()->MessageProc(MsgId::kGemUpResult, cut.data(), static_cast<unsigned>(n));
    ASSERT_NE(Stored(3, 0), nullptr);
    EXPECT_EQ(Stored(3, 0)->llGemId, 77u);
}

TEST_F(GemLogic, TheScriptReplyNamesTheIdInHexThenTheNumber)
{
    // The message carries the number 7 and then the id 0x1A; the answer turns them round and sends
    // both as text, the id in lower-case hex without a prefix.
    ServerSends(MsgId::kGemScript, loopback::GemScriptPayload(7, 0x1A));
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kScriptPanelAnswer, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataParse in(sent[0].payload.data(), static_cast<unsigned>(sent[0].payload.size()));
    EXPECT_EQ(in.ReadINT(), Dax::CGemLogic::kScriptPanel);
    EXPECT_EQ(in.ReadString(), "button");
    // The number of strings that follow.
    EXPECT_EQ(in.ReadINT16(), 2);
    EXPECT_EQ(in.ReadString(), "1a");
    EXPECT_EQ(in.ReadString(), "7");
    EXPECT_TRUE(in.End());
    // End shows that no bytes are left over, and Failed that no read ran past the data; the answer
    // needs both to have exactly this layout.
    EXPECT_FALSE(in.Failed());
    ServerSends(MsgId::kGemScript, loopback::GemScriptPayload(7, 0x1A).substr(0, 11));
    EXPECT_EQ(AtServer(MsgId::kScriptPanelAnswer).size(), 1u) << "a cut reply sends nothing";
}

class GemReminder : public GemLogic {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, since the hero's record is sent there. 150 covers one
        // activation at 100.
        m_zhenqi = 150;
        GemLogic::SetUp();
    }
    // The answer of one to-do check: 411 (with the text of sub type 12) or 413.
    unsigned int Answer()
    {
        // Messages handled earlier are thrown away, so the list below holds just what this check
        // caused.
        TakeHandled();
        CProphetNotifyCheck check;
        Gem()->OnGemNotifyCheck(check);
        Frames(2);
        const std::vector<unsigned int> ids = TakeHandledOf({MsgId::kPresageAdd, MsgId::kPresageDel});
        // Anything other than exactly one answer gives 0, so a check that sent both messages, or
        // none, fails the comparison in the test.
        return ids.size() == 1 ? ids[0] : 0;
    }
};

TEST_F(GemReminder, TheRuleCases)
{
    EXPECT_FALSE(Gem()->HasGemUp()) << "the gem function is closed";
    EXPECT_EQ(Answer(), MsgId::kPresageDel);
    // The function switch comes before all other conditions; from here on the records, the zhen-qi
    // and the bag decide.
    Dax::CGameGuide::GetInstance()->SetFunOpen(204, true);
    EXPECT_FALSE(Gem()->HasGemUp()) << "no records";

    // Every activated gem at the top, hole 1 of slot 0 not activated: zhen-qi 150 ≥ 100.
    AllGems({{0, {Rec(0, 6, 1, 0, 1), Rec(1, 0, 1, 0, 0)}}});
    EXPECT_TRUE(Gem()->HasGemUp());
    EXPECT_EQ(Answer(), MsgId::kPresageAdd);

    // A not-activated hole whose record is not in use never counts.
    AllGems({{0, {Rec(1, 0, 1, 0, 0, 0)}}});
    EXPECT_FALSE(Gem()->HasGemUp());

    // Hole 3 wants five 1007.
    AllGems({{4, {Rec(3, 0, 6, 0, 0)}}});
    // Hole 3 is paid in stones, so the 150 zhen-qi that served hole 1 is no help and the bag is
    // still empty.
    EXPECT_FALSE(Gem()->HasGemUp());
    PutItem(1, kGemStone, 8101, 5);
    EXPECT_TRUE(Gem()->HasGemUp());
    AllGems({{4, {Rec(3, 1, 6, 0, 1)}}});

    // Every hole activated: the lowest gem (level 2) wants two 1007, the bag holds five.
    AllGems({{5, {Rec(0, 2, 3, 0, 1)}}});
    EXPECT_TRUE(Gem()->HasGemUp());

    // Hole 3 of slot 5 not activated and the bag down to two 1007: the activation cannot be
    // paid, the lowest gem can still be fed.
    ASSERT_TRUE(Dax::CBackPackage::GetInstance()->RemoveItem(1));
    PutItem(1, kGemStone, 8102, 2);
    AllGems({{5, {Rec(0, 2, 3, 0, 1), Rec(3, 0, 3, 0, 0)}}});
    EXPECT_TRUE(Gem()->HasGemUp());
    EXPECT_EQ(Answer(), MsgId::kPresageAdd);
    // One 1007: neither.
    ASSERT_TRUE(Dax::CBackPackage::GetInstance()->RemoveItem(1));
    PutItem(1, kGemStone, 8103, 1);
    EXPECT_FALSE(Gem()->HasGemUp());
    EXPECT_EQ(Answer(), MsgId::kPresageDel);
    // With this the bag holds two stones again, in two places, enough to feed the level 2 gem. The
    // refusal that follows therefore comes from the closed function alone.
    PutItem(2, kGemStone, 8104, 1);
    Dax::CGameGuide::GetInstance()->SetFunOpen(204, false);
    EXPECT_FALSE(Gem()->HasGemUp());
    EXPECT_EQ(Answer(), MsgId::kPresageDel);
}

// The level-up panel's purchase: a not-activated hole short of its five stones buys the
// missing three when automatic purchase is on and the gold covers them, then asks for
// the activation; without the gold it opens the quick-buy dialog for all five.
TEST_F(GemLogic, ShortStonesAreBoughtBeforeTheActivationWhenTheGoldCoversThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    // Two of the five stones are in the bag, which leaves three to buy.
    PutItem(1, kGemStone, 9001, 2);
    Dax::ShopItemInfo stone;
    stone.nGoodsId = 31;
    stone.nItemId = kGemStone;
    stone.nGoldPrice = 20;
    Dax::CShop::GetInstance()->SetShopData(2, 2, {stone});
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kGemStone, true);
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(3, 0, 1, 0, 0)));
    ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
    ASSERT_EQ(Gem()->GetGemUpUI()->GetHole(), 3);

    // Two gold: the dialog for all five, nothing to the server.
    HudTest::ServerSends(MsgId::kBagGold, IntsPayload({2}));
    ASSERT_TRUE(UntilHandled(MsgId::kBagGold));
    // Clears the handled messages, so a quick-buy dialog found below can only come from the tap.
    TakeHandled();
    ASSERT_NE(Window(uiw::kGemUpForm), nullptr);
    Tap(Window(uiw::kGemUpForm)->GetChild("gem_btn_activate_u1"));
    Frames(2);
    // The dialog is asked for the full cost of five, not for the three that are missing.
    EXPECT_EQ(HandledOf(MsgId::kQuickBuyOpen), std::vector<std::string>{IntsPayload({kGemStone, 5})});
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());
    Post(MsgId::kQuickBuyClose);
    Frames(2);

    // Three gold: 105201 for the three missing, then 132203.
    HudTest::ServerSends(MsgId::kBagGold, IntsPayload({3}));
    ASSERT_TRUE(UntilHandled(MsgId::kBagGold));
    ASSERT_NE(Window(uiw::kGemUpForm), nullptr);
    Tap(Window(uiw::kGemUpForm)->GetChild("gem_btn_activate_u1"));
    Frames(1);
    // The activation request is sent after the purchase, so once it has arrived both frames are
    // there to compare.
    ASSERT_TRUE(WaitAtServer(MsgId::kGemUpRequest, 1));
    std::vector<loopback::ReceivedFrame> all = m_game.frames();
    std::vector<uint32_t> order;
    // AtServer filters by one id and cannot show how two kinds of message are ordered, so the raw
    // frames are walked in the order they arrived.
    for (size_t i = m_seen; i < all.size(); ++i)
        if (all[i].messageId == MsgId::kShopBuyRequest || all[i].messageId == MsgId::kGemUpRequest)
            order.push_back(all[i].messageId);
    EXPECT_EQ(order, (std::vector<uint32_t>{MsgId::kShopBuyRequest, MsgId::kGemUpRequest}));
    std::vector<loopback::ReceivedFrame> bought = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(bought.size(), 1u);
    Dax::CDataBuff expected;
    // The values that vary with the purchase are goods 31, the missing 5 - 2 = 3 stones, the
    // stone's item id and the price 20.
    for (int v : {2, 31, 3, 2, static_cast<int>(kGemStone), 0, 20, 0, 0, 0, 0})
        expected.PushInt(v);
    EXPECT_EQ(bought[0].payload, Bytes(expected));
    const std::vector<loopback::ReceivedFrame> activations = AtServer(MsgId::kGemUpRequest, 1);
    ASSERT_EQ(activations.size(), 1u);
    // The payload is a single byte with the value 1, not the digit "1".
    EXPECT_EQ(activations[0].payload, std::string(1, '\1'));
}

// The cost of a hole not yet activated: zhen-qi for holes 0-2 (red when short, and the
// button then only shows the notice), stones for 3-4 (turning blue as the bag fills up).
TEST_F(GemLogic, TheActivationCostFollowsZhenQiOrTheBag)
{
    // This fixture's hero enters with 0 zhen-qi, so the cost of 100 for hole 1 is out of reach
    // from the start.
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(1, 0, 1, 0, 0)));
    ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
    ASSERT_EQ(Gem()->GetGemUpUI()->GetHole(), 1);
    ASSERT_NE(Gem()->GetGemUpUI()->GetCostText(), nullptr);
    EXPECT_EQ(Gem()->GetGemUpUI()->GetCostText()->GetText(), "100");
    EXPECT_EQ(Gem()->GetGemUpUI()->GetCostText()->GetColor(), engine::Color3B(255, 0, 0));
    TakeHandled();
    ASSERT_NE(Window(uiw::kGemUpForm), nullptr);
    Tap(Window(uiw::kGemUpForm)->GetChild("gem_btn_activate_u1"));
    Frames(2);
    const std::vector<std::string> notices = HandledOf(109101);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0][0], 1) << "a notice of type 1";
    // The tap ends at the notice: neither the activation nor a purchase goes out, as automatic
    // purchase deals in stones and not in zhen-qi.
    EXPECT_TRUE(AtServer(MsgId::kGemUpRequest).empty());
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());

    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(3, 0, 1, 0, 0)));
    ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
    ASSERT_EQ(Gem()->GetGemUpUI()->GetHole(), 3);
    PutItem(1, kGemStone, 9001, 2);
    ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
    ASSERT_NE(Gem()->GetGemUpUI()->GetCostText(), nullptr);
    EXPECT_EQ(Gem()->GetGemUpUI()->GetCostText()->GetColor(), engine::Color3B(255, 0, 0));
    // Two and three stones in separate places add up to the five needed. The colour changes as the
    // bag does, with no new gem message in between.
    PutItem(2, kGemStone, 9002, 3);
    ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
    ASSERT_NE(Gem()->GetGemUpUI()->GetCostText(), nullptr);
    EXPECT_EQ(Gem()->GetGemUpUI()->GetCostText()->GetColor(), engine::Color3B(0, 0, 255));
}

// Every build of the first-gem panel raises the operator event (517, 0), also a second
// one in the same run.
struct OperatorLog : CObjectBase {
    std::vector<std::pair<int, int>> seen;
    void On(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
};

TEST_F(GemLogic, EachBuildOfTheFirstGemPanelRaisesItsOperatorEvent)
{
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    OperatorLog log;
    // Declared after the log and so destroyed before it, so that no registration is left pointing
    // at a dead object.
    CListenerSet listening;
    listening.Listen(Dax::CPublicDispatcher::GetInstance(), &log, &OperatorLog::On);
    for (int build = 1; build <= 2; ++build) {
        Post(MsgId::kFirstGemOpen);
        Frames(2);
        ASSERT_NE(Gem()->GetFirstGemUI(), nullptr) << build;
        // The log is never emptied, so round 1 expects one entry (517, 0) and round 2 expects two.
        // An event raised only on the first build would fail in the second round.
        const std::vector<std::pair<int, int>> expected(static_cast<size_t>(build), std::make_pair(517, 0));
        EXPECT_EQ(log.seen, expected) << build;
        Post(MsgId::kFirstGemClose);
        Frames(2);
        EXPECT_EQ(Gem()->GetFirstGemUI(), nullptr) << build;
    }
    listening.Clear();
}

class FirstGemTips : public GemLogic {
protected:
    void ExtraAssets() override
    {
        // The base call still has to write the gem tables; without it the panel would have no
        // costs to read.
        GemLogic::ExtraAssets();
        ASSERT_TRUE(uiw::SaveGemTipLayouts(m_assets));
    }
};

// The first-gem panel's pictures ask for the tip of the slot carrying their kind: the
// third picture slot 5's first gem (66), the fifth slot 2's (36).
TEST_F(FirstGemTips, ThePicturesAskForTheTipsOfTheirSlots)
{
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    AllGems({{5, {Rec(0, 6, 3, 0, 1, 51)}}});
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(0, 6, 1, 0, 1)));
    Dax::CFirstGemUI* first = Gem()->GetFirstGemUI();
    ASSERT_NE(first, nullptr);
    Dax::CGemTips& tip = Dax::CTipsMgr::GetInstance()->GetGemTips();
    ASSERT_NE(first->GetIcon(4), nullptr);
    ASSERT_NE(first->GetIcon(2), nullptr);
    // Icons count from zero, so icon 4 is the fifth picture and icon 2 the third. Slot 2 has no
    // record at this point, and the click must leave the tip closed.
    first->OnIconClicked(first->GetIcon(4));
    EXPECT_FALSE(tip.IsOpen()) << "slot 2 has no gem yet";
    first->OnIconClicked(first->GetIcon(2));
    EXPECT_TRUE(tip.IsOpen()) << "slot 5's gem";
    // Closing the tip makes the last check depend on the second click on icon 4 and not on a tip
    // left open.
    Dax::CTipsMgr::GetInstance()->CloseAllTips();

    AllGems({{2, {Rec(0, 6, 5, 0, 1, 21)}}});
    first = Gem()->GetFirstGemUI();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetIcon(4), nullptr);
    first->OnIconClicked(first->GetIcon(4));
    EXPECT_TRUE(tip.IsOpen()) << "slot 2's gem";
}

}  // namespace
}  // namespace growthtest

namespace growthtest {
namespace {

class GemFeeding : public GemLogic {
protected:
    void ExtraAssets() override
    {
        GemLogic::ExtraAssets();
        // The feeding and level-up folders: action 47 (the default), one frame.
        animw::BSpriteWriter effect;
        // One module of 40 by 40 serves as the only frame of all 48 actions, which are added one
        // by one so that the last gets the index 47.
        const int module = effect.AddModule(0, 0, 40, 40);
        for (int action = 0; action <= 47; ++action)
            effect.AddSimpleAnimation({{module, 0, 0, 0}}, {1});
        for (const char* folder : {"animation/effect/ui/270/", "animation/effect/ui/271/", "animation/effect/ui/265/"})
            ASSERT_TRUE(animw::WriteAnimFolder(m_assets, folder, effect, 1, 64));
    }
    // The labels on the panel's window: text and colour.
    std::vector<std::pair<std::string, engine::Color3B>> Labels()
    {
        std::vector<std::pair<std::string, engine::Color3B>> out;
        if (!Gem()->GetGemUpUI() || !Gem()->GetGemUpUI()->GetForm()) {
            // ADD_FAILURE records the error without leaving the function, and ASSERT macros cannot
            // be used in a function that returns a value, hence the explicit return.
            ADD_FAILURE() << "no gem window";
            return out;
        }
        // Looks at direct children alone and keeps their order, so a label just added to the
        // window comes last.
        for (engine::Node* n : Gem()->GetGemUpUI()->GetForm()->getChildren())
            if (engine::Label* label = dynamic_cast<engine::Label*>(n))
                out.push_back({label->getString(), label->getColor()});
        return out;
    }
};

// The pictures of the five holes, as the sprites the icons hold ("-" for none).
std::vector<std::string> HolePictures(Dax::CGemUpUI* panel)
{
    std::vector<std::string> out;
    if (!panel || !panel->GetForm()) {
        ADD_FAILURE() << "no gem window";
        return out;
    }
    // The widgets are named icon1 to icon5 for holes 0 to 4, so entry i of the result is hole i.
    for (int i = 1; i <= 5; ++i) {
        Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(panel->GetForm()->GetChild("icon" + std::to_string(i)));
        engine::Sprite* sprite = nullptr;
        // A missing icon is treated as one without children and yields "-". If an icon holds
        // several sprites, the last one is reported.
        for (engine::Node* n : icon ? icon->getChildren() : std::vector<engine::Node*>())
            if (engine::Sprite* s = dynamic_cast<engine::Sprite*>(n))
                sprite = s;
        out.push_back(sprite ? sprite->getFrameName() : "-");
    }
    return out;
}

std::string HoleText(Dax::CGemUpUI* panel, int i)
{
    if (!panel || !panel->GetForm()) {
        ADD_FAILURE() << "no gem window";
        return "<no window>";
    }
    Dax::CStaticText* t =
        dynamic_cast<Dax::CStaticText*>(panel->GetForm()->GetChild("static" + std::to_string(i + 1) + "_txt"));
    return t ? t->GetText() : "<none>";
}

TEST_F(GemFeeding, LockedHolesAndAHoleNotYetActivatedShowTheirOwnPictures)
{
    // The lock and the grey pictures beside the item pictures.
    const std::string sheet = Asset("ui/gem_holes.plist");
    // Six frames of 16 by 16 side by side need an image of 96 by 16.
    ASSERT_TRUE(uiw::SaveBytes(Asset("ui/gem_holes.pvr"), uiw::TinyImage(16 * 6, 16)));
    ASSERT_TRUE(uiw::SaveText(sheet, uiw::SheetPlist("gem_holes.pvr",
                                                     uiw::FrameStrip({"currency_icon_lock2.png", "gem_icon_6101.png",
                                                                      "gem_icon_6201.png", "gem_icon_6301.png",
                                                                      "gem_icon_6401.png", "gem_icon_6501.png"},
                                                                     16, 16))));
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    // The frames go into the cache before the panel is built, so it can find the lock and the grey
    // pictures by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/gem_holes.plist");
    AllGems({{1, {Rec(0, 3, 1, 0, 1), Rec(1, 2, 1, 0, 1), Rec(2, 0, 1, 0, 0)}}});
    // Hole 2 current and not activated: holes 0 and 1 show their gems, hole 2 the grey
    // picture, and 3 and 4 stay locked while the current hole is one of the first three.
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(2, 0, 1, 0, 0)));
    Dax::CGemUpUI* panel = Gem()->GetGemUpUI();
    ASSERT_NE(panel, nullptr);
    // The number in the picture's name follows the level: the type 1 gem at level 3 shows 6103 and
    // the one at level 2 shows 6102. The hole not yet activated uses another name, gem_icon, in
    // place of item.
    EXPECT_EQ(HolePictures(panel), (std::vector<std::string>{"item_6103.png", "item_6102.png", "gem_icon_6101.png",
                                                             "currency_icon_lock2.png", "currency_icon_lock2.png"}));
    EXPECT_EQ(HoleText(panel, 3), "");
    EXPECT_EQ(HoleText(panel, 4), "");
    // Hole 1 current: 3 and 4 locked with empty texts.
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(1, 2, 1, 0, 1)));
    panel = Gem()->GetGemUpUI();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> pictures = HolePictures(panel);
    // Without a window the helper returns an empty list, so the size has to be checked before
    // entries 3 and 4 are read.
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_EQ(pictures[3], "currency_icon_lock2.png");
    EXPECT_EQ(pictures[4], "currency_icon_lock2.png");
    EXPECT_EQ(HoleText(panel, 3), "");
    EXPECT_EQ(HoleText(panel, 4), "");
}

TEST_F(GemFeeding, AFeedingOfKindTwoShowsThePurpleGainWithItsAnimationAndTheLevelUpAtExperienceZero)
{
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(1, 2, 1, 10, 1)));
    Dax::CGemUpUI* panel = Gem()->GetGemUpUI();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetEffectCount(), 0u);
    struct Case {
        const char* what;
        int gained;
        uint8_t kind;
        int exp;
        // A gain always adds its label and one animation, and experience 0 adds the level-up
        // animation: 3 in the first row, 2 where experience is 5. In the last row experience is 0
        // too, but with nothing gained not even the level-up plays.
        size_t effects;  // label, gain animation, level-up animation
        engine::Color3B colour;
    } cases[] = {
        {"kind 2 that levels up: purple, 270 and 265", 30, 2, 0, 3, engine::Color3B(153, 51, 250)},
        {"kind 2 short of a level: purple and 270", 30, 2, 5, 2, engine::Color3B(153, 51, 250)},
        {"kind 1: green and 271", 30, 1, 5, 2, engine::Color3B(0, 255, 0)},
        {"nothing gained: nothing", 0, 2, 0, 0, engine::Color3B()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No frames run inside the loop and effects pile up from row to row, so each row is
        // measured as a difference from the counts taken here.
        const size_t before = panel->GetEffectCount();
        const size_t labels = Labels().size();
        // Called directly rather than through a server result, so gain, kind and experience can be
        // combined freely.
        panel->AddEffetc(c.gained, c.kind, c.exp);
        EXPECT_EQ(panel->GetEffectCount() - before, c.effects);
        const std::vector<std::pair<std::string, engine::Color3B>> now = Labels();
        if (c.effects == 0) {
            EXPECT_EQ(now.size(), labels);
            continue;
        }
        ASSERT_EQ(now.size(), labels + 1);
        EXPECT_EQ(now.back().first, "+" + std::to_string(c.gained));
        EXPECT_EQ(now.back().second, c.colour);
    }
}

}  // namespace
}  // namespace growthtest

namespace growthtest {
namespace {

// Pairs a widget's name in the layout with the id of the text it should show. Both panels use
// names such as "static_txt0" with different ids, so a pair only makes sense together with its
// form.
struct SCaption {
    const char* name;
    int text;
};

// The fixed captions of both gem panels, with their text ids gone from the table.
const SCaption kFirstGemCaptions[] = {{"static_txt5", 100210042}, {"static_txt4", 100210043},
                                      {"static_txt3", 100210044}, {"static_txt2", 100210045},
                                      {"static_txt1", 100210046}, {"static_txt0", 100210047}};
const SCaption kGemUpCaptions[] = {{"static_txt8", 100210035}, {"static_txt5", 100210036},
                                   {"static_txt4", 100210037}, {"static_txt3", 100210038},
                                   {"static_txt2", 100210039}, {"static_txt1", 100210040},
                                   {"static_txt0", 100210041}};

class GemCaptions : public GemLogic {
protected:
    void SetUp() override
    {
        // The words have to be gone before the base SetUp starts the game with them; removing them
        // later would be too late for this check.
        for (const SCaption& c : kFirstGemCaptions)
            m_words.erase(c.text);
        for (const SCaption& c : kGemUpCaptions)
            m_words.erase(c.text);
        GemLogic::SetUp();
    }
    // N is deduced from the array, so the loop covers six captions for one panel and seven for the
    // other with no length to keep in step.
    template <size_t N>
    void ExpectLayoutTexts(const char* form, const SCaption (&captions)[N])
    {
        Dax::CWidgetForm* window = Window(form);
        ASSERT_NE(window, nullptr) << form;
        // Read after the panel was built, because it is the building that looks the texts up and
        // reports the ones it cannot find.
        const std::string report = LogText("Report.zip");
        for (const SCaption& c : captions) {
            SCOPED_TRACE(c.name);
            Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(window->GetChild(c.name));
            ASSERT_NE(text, nullptr);
            // The test layouts give each caption the words "layout " plus its own name, so a
            // caption that was blanked or given a neighbour's text would differ.
            EXPECT_EQ(text->GetText(), std::string("layout ") + c.name);
            // The report has to name the very id that was looked up, so the search text is put
            // together from each caption's number.
            EXPECT_NE(report.find("CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(c.text) +
                                  ")返回空字符串"),
                      std::string::npos);
        }
    }
};

// A caption whose text the table lacks keeps its layout's words and the id is reported,
// on the first-gem panel and on the level-up panel.
TEST_F(GemCaptions, CaptionsWithoutATextKeepTheLayoutsWordsAndAreReported)
{
    ASSERT_NO_FATAL_FAILURE(OpenGemTab());
    Post(MsgId::kFirstGemOpen);
    Frames(2);
    ASSERT_NE(Gem()->GetFirstGemUI(), nullptr);
    ExpectLayoutTexts(uiw::kFirstGemForm, kFirstGemCaptions);

    // A gem at level 2 opens the level-up panel, so the same check can run on its captions.
    ServerSends(MsgId::kGemChosen, loopback::GemChosenPayload(1, Rec(1, 2, 1, 10, 1)));
    ASSERT_NE(Gem()->GetGemUpUI(), nullptr);
    ExpectLayoutTexts(uiw::kGemUpForm, kGemUpCaptions);
}

}  // namespace
}  // namespace growthtest
