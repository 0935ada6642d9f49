// The four spirit beasts: the table's lookups, the hero's states from the server, the
// reminders, the break-through checks with their purchases, the reward window and the
// tip dialog.

#include <limits>

#include "BeastsKit.h"
#include "DeepJson.h"
#include "fixtures/PresageTable.h"

#include "Config/UITextFormat.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CProgressUI.h"

namespace beaststest {

namespace {

// The list starts with a dummy entry, so an empty result also proves that ParseNeedItems clears
// what its caller passed in, even when the text cannot be read.
std::vector<std::pair<int, int>> ItemsOf(const std::string& json)
{
    std::vector<Dax::SItemCmd> out = {{1, 1, 1}};
    Dax::CFourBeastsDataMgr::ParseNeedItems(json, out);
    std::vector<std::pair<int, int>> pairs;
    for (const Dax::SItemCmd& c : out) pairs.emplace_back(c.item_id, c.need_count);
    return pairs;
}

}  // namespace

// Item needs are only arrays of integer pairs; any other shape is skipped, nothing throws.
TEST(BeastsTable, ItemNeedsReadOnlyIntegerPairs)
{
    using P = std::vector<std::pair<int, int>>;
    // The text is held in a local because its case stores only the pointer from c_str(); a
    // temporary would be gone before the loop below reads it.
    const std::string deep = DeepJsonArrays();
    const struct {
        const char* json;
        P expected;
    } cases[] = {
        {"[[18001, 3], [18002, 1, 9]]", P{{18001, 3}, {18002, 1}}},
        {"[[18001, 3], [7]]", P{{18001, 3}}},
        {"[]", P{}},
        {"not json", P{}},
        {"{\"item\": 1}", P{}},
        {"[[\"18001\", 3], [18002, 2]]", P{{18002, 2}}},
        {"[[[18001], 3]]", P{}},
        {"[[1.5, 3], [18001, 2.0]]", P{{18001, 2}}},
        {"[[18001, 99999999999]]", P{}},
        {deep.c_str(), P{}},
    };
    // A third element of a pair is ignored, so [18002, 1, 9] reads as need 1. A whole number
    // written 2.0 counts as an integer while 1.5 does not, and 99999999999 does not fit an int,
    // which drops its pair.
    for (const auto& c : cases) EXPECT_EQ(ItemsOf(c.json), c.expected) << c.json;
}

class BeastsData : public BeastsTest {};

TEST_F(BeastsData, SkillsWalkStagesUntilAGapOrTheLastStage)
{
    // Rows go into tables.beasts before StartBeasts is called, here and in the other tests, and
    // two rows may share a type and level.
    auto stage = [&](int type, int level, int s1, int s2, int last) {
        fixtures::BeastStage b;
        b.type = type, b.level = level, b.skill1 = s1, b.skill2 = s2, b.isMaxLevel = last;
        tables.beasts.push_back(b);
    };
    stage(1, 0, 101, 0, 0);
    stage(1, 1, 0, 0, 0);  // adds nothing, the walk goes on
    stage(1, 2, 102, 103, 1);
    stage(1, 3, 104, 0, 0);  // past the last stage
    stage(2, 1, 201, 0, 1);  // no stage 0: nothing
    stage(3, 0, 301, 0, 0);
    stage(3, 2, 302, 0, 1);  // after a gap
    stage(4, 0, 401, 0, 0);
    stage(4, 0, 499, 0, 0);  // a second row of the key
    // A fatal ASSERT inside a helper returns only from that helper, so the call is wrapped to end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    Dax::CFourBeastsDataMgr* table = Dax::CFourBeastsDataMgr::GetInstance();
    ASSERT_NE(table, nullptr);
    // Flattens each result to id@key/kind, so that one comparison covers the order of the skills,
    // the type_level key each came from and the kind, which is 0 for skill1 and 1 for skill2.
    auto skills = [&](int type) {
        std::vector<Dax::SBeastSkillInfo> out;
        table->GetBeastSkillByType(type, out);
        std::vector<std::string> ids;
        for (const auto& s : out) ids.push_back(std::to_string(s.skill_id) + "@" + s.key + "/" + std::to_string(s.skill_kind));
        return ids;
    };
    // Stage 0 gives 101, stage 1 has two zero ids and gives nothing, and stage 2 gives 102 and
    // 103. Stage 2 is marked as the last, so 104 of stage 3 is not reached.
    EXPECT_EQ(skills(1), (std::vector<std::string>{"101@1_0/0", "102@1_2/0", "103@1_2/1"}));
    EXPECT_TRUE(skills(2).empty());
    EXPECT_EQ(skills(3), (std::vector<std::string>{"301@3_0/0"}));
    EXPECT_EQ(table->GetDataByID("4_0")->skill_id1, 401) << "the earlier of two rows";
    // Unlike ParseNeedItems, which empties its output even for bad text, GetBreakItemsByID does
    // not touch the list when the key is unknown. A caller that reuses a list would therefore
    // still see the earlier entries.
    std::vector<Dax::SItemCmd> kept = {{7, 7, 7}};
    table->GetBreakItemsByID("9_9", kept);
    ASSERT_EQ(kept.size(), 1u) << "an unknown key leaves the list";
    EXPECT_EQ(kept[0].item_id, 7);
}

// Snapshots taken as a text is parsed: a hero without a mount record stands at mount stage 0,
// and the bag's count leaves out items past their expiry.
TEST_F(BeastsData, WithoutAMountItsStageIsZeroAndExpiredItemsDoNotCount)
{
    fixtures::BeastStage b;
    b.type = 1, b.level = 1, b.needItems = "[[18001, 5]]";
    tables.beasts.push_back(b);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    std::vector<Dax::SSysCmd> out;
    // Conditions are separated by a semicolon and the needed value follows the bar. With a current
    // value of 0 the first, which needs 0, is met and the second, which needs 1, is not. One unmet
    // condition makes the result false, yet both entries are still filled in.
    EXPECT_FALSE(Dax::CFourBeastsDataMgr::ParseNeedSys("1|0;1|1", out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(out[0].is_met);
    EXPECT_EQ(out[1].cur_value, 0);
    EXPECT_FALSE(out[1].is_met);

    fixtures::BagItemList list;
    list.openCells = 30;
    // Three stacks of one template: 2 without expiry, 4 that ran out one second after the clock's
    // epoch, and 1 that counts while the wall clock is below 2000000000. The expected count is 2 +
    // 1 = 3.
    const struct {
        int count;
        int32_t expiry;  // seconds of the wall clock; 0 never expires
    } held[] = {{2, 0}, {4, 1}, {1, 2000000000}};
    // Numbers the stacks from 1, which gives each record its own cell and its own instance id
    // (701, 702, 703) although the template is the same.
    int cell = 1;
    for (const auto& h : held) {
        fixtures::BagItemRecord r;
        r.instanceId = 700 + static_cast<uint64_t>(cell);
        r.templateId = kTigerStone;
        r.count = h.count;
        r.expiry = h.expiry;
        r.cell = cell++;
        list.items.push_back(r);
    }
    const fixtures::Bytes bytes = list.Encode();
    ASSERT_TRUE(m_bag->MessageProc(MsgId::kBagItemList, bytes.data(), static_cast<unsigned int>(bytes.size())));
    std::vector<Dax::SItemCmd> items;
    // The bag was filled after StartBeasts, so a count of 3 shows that the lookup reads the bag
    // when it is called and not when the table was loaded.
    Dax::CFourBeastsDataMgr::GetInstance()->GetBreakItemsByID("1_1", items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].have_count, 3) << "the 4 expired in 1970 are left out";
}

// Adds the row of beast 2 at stage 4, the stage that the rise test reaches. StartBeasts is left to
// each test, because the prestige tests hand it a table of their own and the reminder test writes
// its file first.
class BeastsState : public BeastsTest {
protected:
    void SetUp() override {
        BeastsTest::SetUp();
        fixtures::BeastStage b;
        b.type = 2, b.level = 4, b.skill1 = 0;
        tables.beasts.push_back(b);
    }
};

TEST_F(BeastsState, AListReplacesTheStatesAndTellsTheAvatarTheirKeys)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    // A state is written as type, stage, bless value and extra values, so the first one is beast 2
    // at stage 3 with bless 100 and the extra value 5.
    States({{2, 3, 100, {5}}, {4, 0, 0, {}}});
    ASSERT_EQ(Logic().GetBeastsInfoList().size(), 2u);
    EXPECT_EQ(Logic().GetBeastInfoByType(2)->extra_values, std::vector<int>{5});
    // The avatar's message is a 16-bit count followed by one type_stage key for each state, in the
    // order of the list.
    fixtures::ByteWriter keys;
    keys.I16(2).String32("2_3").String32("4_0");
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{MsgId::kBeastList, Bytes(keys)}}));
}

TEST_F(BeastsState, ACutOrLyingListChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 2, 30, {}}});
    // PostedWith hands over the recorded posts and starts afresh. Calling it here discards the
    // post of the valid list, so the check at the end sees only what the bad lists caused.
    PostedWith();
    const std::string whole = loopback::BeastStatesPayload({{2, 3, 100, {5, 6}}, {4, 0, 0, {}}});
    // Feeds each proper prefix of a valid payload, from no bytes up to one byte short. The old
    // list has to survive even when the first record is whole and the second is cut, so the states
    // may be replaced only after the full payload has been read.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Feed(MsgId::kFourBeastsStates, whole.substr(0, cut));
        ASSERT_EQ(Logic().GetBeastsInfoList().size(), 1u) << "cut at " << cut;
        EXPECT_EQ(Logic().GetBeastsInfoList().front().type, 1) << "cut at " << cut;
    }
    // The first two payloads announce 40 and -2 records while carrying one. The last two have
    // types 0 and 5, just outside the valid range of 1 to 4.
    for (const std::string& bad : {loopback::BeastStatesPayload({{2, 3, 1, {}}}, 40),
                                   loopback::BeastStatesPayload({{2, 3, 1, {}}}, -2),
                                   loopback::BeastStatesPayload({{0, 3, 1, {}}}),
                                   loopback::BeastStatesPayload({{5, 3, 1, {}}})})
        Feed(MsgId::kFourBeastsStates, bad);
    EXPECT_EQ(Logic().GetBeastsInfoList().front().type, 1);
    EXPECT_TRUE(PostedWith().empty()) << "no 10149 for a dropped list";
}

TEST_F(BeastsState, AStageRiseEndsTheRunForgetsPurchasesAndTellsTheAvatar)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{2, 3, 9000, {}}});
    PostedWith();
    // The purchase setting and the run are switched on first, so that the checks below prove the
    // rise to stage 4 turned both off.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kTigerStone, true);
    Logic().ChangeBreakState(Dax::CFourBeastsLogic::kAutoRuns);
    ASSERT_TRUE(Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({2, 4, 500, {}}, 1, 0)));
    ASSERT_NE(Logic().GetBeastInfoByType(2), nullptr);
    EXPECT_EQ(Logic().GetBeastInfoByType(2)->level, 4);
    EXPECT_EQ(Logic().GetBeastInfoByType(2)->bless_value, 500);
    EXPECT_EQ(Logic().GetBreakState(), 0);
    // A negative delay stands for nothing armed. Zero cannot take that role, because a delay that
    // has just been used up exactly still owes its attempt.
    EXPECT_LT(Logic().GetAutoBreakDelay(), 0.f) << "no next attempt armed";
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kTigerStone));
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{MsgId::kBeastChange, Ints({2, 4})}}));
}

TEST_F(BeastsState, ARunGoesOnAThirdOfASecondAfterEachResult)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{2, 3, 100, {}}});
    Logic().ChangeBreakState(Dax::CFourBeastsLogic::kAutoRuns);
    // The stage stays at 3 and only the bless value moves from 100 to 400, so the run is kept and
    // the wait before its next attempt is set.
    ASSERT_TRUE(Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({2, 3, 400, {}}, 0, 1)));
    EXPECT_FLOAT_EQ(Logic().GetAutoBreakDelay(), 0.3f);
    ASSERT_NE(Logic().GetBeastInfoByType(2), nullptr);
    EXPECT_EQ(Logic().GetBeastInfoByType(2)->bless_value, 400);
    // A beast missing from the list stays missing; a short result is dropped.
    ASSERT_TRUE(Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({3, 1, 400, {}}, 0, 1)));
    EXPECT_EQ(Logic().GetBeastInfoByType(3), nullptr);
    const std::string whole = loopback::BeastResultPayload({2, 5, 9, {}}, 1, 0);
    // The run is ended and the earlier posts are discarded, so whatever shows up afterwards could
    // come only from the shortened result.
    Logic().ChangeBreakState(0);
    PostedWith();
    // One missing byte is enough to drop the whole result: stage 5 is not taken over although its
    // number lies in the part that arrived.
    Feed(MsgId::kFourBeastsResult, whole.substr(0, whole.size() - 1));
    EXPECT_EQ(Logic().GetBeastInfoByType(2)->level, 3);
    EXPECT_TRUE(PostedWith().empty());
}

TEST_F(BeastsState, RemindersFollowTheBlessValues)
{
    // Gives the entry of subtype 46 a text with a format mark. The table has to be written before
    // Init reads it again, and both come before the check that uses the text.
    std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
    for (fixtures::PresageRow& r : rows)
        if (r.subType == 46) r.showInfo = "白虎%d";
    ASSERT_TRUE(fixtures::WritePresageTable(m_root, rows));
    m_presage->Init();
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}, {2, 1, 120, {}}, {3, 1, 0, {}}, {4, 1, 0, {}}});
    PostedWith();
    CProphetNotifyCheck check;
    Logic().OnBeastNotifyCheck(check);
    std::vector<unsigned int> ids;
    std::vector<int> subs;
    const std::vector<SPosted> first = PostedWith();
    for (const SPosted& p : first) {
        ids.push_back(p.id);
        // Each reminder payload begins with its subtype, which is 44 plus the beast type, so
        // beasts 1 to 4 use 45 to 48.
        Dax::CDataParse in(p.payload.data(), static_cast<unsigned int>(p.payload.size()));
        subs.push_back(in.ReadINT());
    }
    // Only beast 2 has a bless value above zero, so 46 is added. The other three are sent a
    // removal even though none of them was listed before.
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kPresageDel, MsgId::kPresageAdd, MsgId::kPresageDel,
                                              MsgId::kPresageDel}));
    EXPECT_EQ(subs, (std::vector<int>{45, 46, 47, 48}));
    // The list's own text goes unformatted; once the list holds the entry, the next check
    // changes its text instead of adding it again.
    fixtures::ByteWriter text;
    text.I32(46).String32("白虎%d");
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[1].payload, Bytes(text));
    // Posts are only recorded in this test, so the entry is put into the list by hand. Its text
    // differs from the table's, and the check below shows that the table's text is the one sent.
    ASSERT_TRUE(m_presage->AddItem(46, "old"));
    PostedWith();
    Logic().OnBeastNotifyCheck(check);
    const std::vector<SPosted> again = PostedWith();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[1], (SPosted{MsgId::kPresageText, Bytes(text)}));
}

TEST_F(BeastsState, ATappedReminderOpensItsBeastAndOthersDoNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    // 44 and 49 are the neighbours of the valid range 45 to 48, so an error of one at either end
    // would show here.
    for (int sub : {44, 49}) {
        CPresageClick click;
        click.nId = sub;
        Logic().OnBeastNotifyClicked(click);
        EXPECT_TRUE(PostedWith().empty()) << sub;
    }
    CPresageClick click;
    click.nId = 46;
    Logic().OnBeastNotifyClicked(click);
    // Subtype 46 minus 44 gives beast 2. The window is opened first and the page chosen second,
    // since the page is shown inside the window.
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{MsgId::kFourBeastsOpen, ""}, {MsgId::kFourBeastsPage, Ints({2})}}));
}

TEST_F(BeastsState, AMapChangeEndsARunButNotAWaitingAttempt)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    CCMapChanged changed;
    // The state is a set of bits: kAutoRuns is 1 and kAwaitingItem is 2. A map change looks at the
    // run bit, so 2 alone stays as it is, while 3 loses both bits and becomes 0.
    Logic().ChangeBreakState(Dax::CFourBeastsLogic::kAwaitingItem);
    Logic().OnRoleChangeMap(changed);
    EXPECT_EQ(Logic().GetBreakState(), Dax::CFourBeastsLogic::kAwaitingItem);
    Logic().ChangeBreakState(Dax::CFourBeastsLogic::kAutoRuns | Dax::CFourBeastsLogic::kAwaitingItem);
    Logic().OnRoleChangeMap(changed);
    EXPECT_EQ(Logic().GetBreakState(), 0);
}

TEST_F(BeastsState, PrestigeTableKeepsTheFirstOfAStageAndSkipsOtherShapes)
{
    // Stage 4 appears twice and keeps 300. Stages 5, 6 and 7 have a missing number, a string and a
    // fraction, and read as -1 like a stage that is not listed. The extra element of stage 8 does
    // no harm.
    ASSERT_NO_FATAL_FAILURE(StartBeasts("[[4, 300], [5], [\"6\", 1], [7, 1.5], [4, 999], [8, 800, 1]]"));
    EXPECT_EQ(Logic().GetBHSWByLevel(4), 300);
    EXPECT_EQ(Logic().GetBHSWByLevel(5), -1);
    EXPECT_EQ(Logic().GetBHSWByLevel(6), -1);
    EXPECT_EQ(Logic().GetBHSWByLevel(7), -1);
    EXPECT_EQ(Logic().GetBHSWByLevel(8), 800);
}

TEST_F(BeastsState, APrestigeTableNestedTooDeepReadsNoStage)
{
    // A misshapen entry costs only itself, but nesting that is too deep makes the whole text
    // unreadable, so the good entry for stage 4 in front of it is lost too.
    ASSERT_NO_FATAL_FAILURE(StartBeasts("[[4, 300]," + DeepJsonArrays() + "]"));
    EXPECT_EQ(Logic().GetBHSWByLevel(4), -1);
}

TEST_F(BeastsState, ThePrestigeComesFromTheArenaWhichTellsTheBeasts)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    Prestige(450);
    EXPECT_EQ(m_arena->Getww(), 450);
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kPrestigeChanged});
    // The length is given explicitly because the bytes are zeros. Two bytes are fewer than the
    // value needs, so the old 450 stays and no change is posted.
    m_arena->MessageProc(MsgId::kArenaPrestige, "\0\0", 2);
    EXPECT_EQ(m_arena->Getww(), 450) << "a short prestige is dropped";
    EXPECT_TRUE(Posted().empty());
}

// The break-through check of a stage: prestige, the first break item, automatic purchase.
class BeastsBreak : public BeastsTest {
protected:
    void Stage(int type, int level, const std::string& items) {
        fixtures::BeastStage b;
        b.type = type, b.level = level, b.needItems = items;
        tables.beasts.push_back(b);
    }
};

TEST_F(BeastsBreak, TheWhiteTigersPrestigeStandsInForItsItems)
{
    // The items belong to the stage the beast stands at, here 3, while the prestige is looked up
    // for the stage it would reach, here 4. Reaching 300 is enough by itself; at 299 the missing
    // items decide.
    Stage(2, 3, "[[18001, 2]]");
    ASSERT_NO_FATAL_FAILURE(StartBeasts("[[4, 300]]"));
    States({{2, 3, 0, {}}});
    Prestige(300);
    EXPECT_TRUE(Logic().IsConditionEnough(2)) << "prestige reached, item missing";
    Prestige(299);
    PostedWith();
    EXPECT_FALSE(Logic().IsConditionEnough(2));
    const std::vector<SPosted> posted = PostedWith();
    // Calling back() on an empty vector is undefined, so the list is checked with a fatal
    // assertion first.
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back(), (SPosted{MsgId::kQuickBuyOpen, Ints({kTigerStone, 2})}));
}

TEST_F(BeastsBreak, TheWhiteTigerAtTheLastIntStageHasNoNextStagesPrestige)
{
    Stage(2, std::numeric_limits<int>::max(), "[[18001, 2]]");
    ASSERT_NO_FATAL_FAILURE(StartBeasts("[[4, 300]]"));
    // The next stage would be one above the largest int, and computing it would overflow. The
    // check has to leave out the prestige lookup and go on to the items, which are missing.
    States({{2, std::numeric_limits<int>::max(), 0, {}}});
    Prestige(300);
    PostedWith();
    EXPECT_FALSE(Logic().IsConditionEnough(2)) << "the items decide";
    const std::vector<SPosted> posted = PostedWith();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back(), (SPosted{MsgId::kQuickBuyOpen, Ints({kTigerStone, 2})}));
}

TEST_F(BeastsBreak, OnlyTheFirstItemCountsAndAStageWithoutItemsPasses)
{
    Stage(1, 1, "[[18001, 2], [18002, 5]]");
    Stage(3, 1, "[]");
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    // Beast 1 passes with 2 of 18001 although none of the 5 pieces of 18002 are held. Beast 2 has
    // no state at all and fails, whereas beast 4 has a state without a table row and passes.
    States({{1, 1, 0, {}}, {3, 1, 0, {}}, {4, 2, 0, {}}});
    Hold({{kTigerStone, 2}});
    EXPECT_TRUE(Logic().IsConditionEnough(1));
    EXPECT_TRUE(Logic().IsConditionEnough(3));
    EXPECT_TRUE(Logic().IsConditionEnough(4)) << "no record for the stage";
    EXPECT_FALSE(Logic().IsConditionEnough(2)) << "no state";
}

TEST_F(BeastsBreak, AnAutomaticPurchaseBuysTheMissingCountFromTheLaterEntry)
{
    Stage(1, 1, "[[18001, 5]]");
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    Hold({{kTigerStone, 2}});
    // Two shop entries sell the same stone for 10 and 20. Needed are 5 and held are 2, so 3 are
    // bought from the later entry, 62, for 3 * 20 = 60, which is exactly the gold at hand.
    Dax::CShop::GetInstance()->SetShopData(2, 2, {MallEntry(61, kTigerStone, 10), MallEntry(62, kTigerStone, 20)});
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kTigerStone, true);
    Gold(60);
    Logic().ChangeBreakState(Dax::CFourBeastsLogic::kAutoRuns);
    PostedWith();
    EXPECT_FALSE(Logic().IsConditionEnough(1));
    EXPECT_EQ(Sent(MsgId::kShopBuyRequest),
              std::vector<std::string>{Ints({2, 62, 3, 2, kTigerStone, 5, 20, 7, 8, 9, 10})});
    // 3 is the run bit together with the waiting bit: the run is kept while the purchase is under
    // way.
    EXPECT_EQ(Logic().GetBreakState(), 3);
    EXPECT_TRUE(PostedWith().empty()) << "no notice while buying";
}

TEST_F(BeastsBreak, TooLittleGoldTellsTheShortfallThenTheMissingItem)
{
    Stage(1, 1, "[[18001, 5]]");
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    Dax::CShop::GetInstance()->SetShopData(2, 2, {MallEntry(61, kTigerStone, 10)});
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kTigerStone, true);
    // Five stones at 10 cost 50, so 30 gold leaves a shortfall of 20. Nothing is bought in part;
    // the shortfall, the notice and the quick purchase for all 5 follow in this order.
    Gold(30);
    Logic().ChangeBreakState(Dax::CFourBeastsLogic::kAutoRuns);
    PostedWith();
    EXPECT_FALSE(Logic().IsConditionEnough(1));
    const std::vector<SPosted> posted = PostedWith();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0], (SPosted{MsgId::kGoldShortTip, Ints({20})}));
    EXPECT_EQ(posted[1].id, 109101u) << "the notice";
    EXPECT_NE(posted[1].payload.find("缺少虎符石×5"), std::string::npos);
    EXPECT_EQ(posted[2], (SPosted{MsgId::kQuickBuyOpen, Ints({kTigerStone, 5})}));
    EXPECT_EQ(Logic().GetBreakState(), 0) << "the run ends";
    EXPECT_TRUE(Sent(MsgId::kShopBuyRequest).empty());
}

TEST_F(BeastsBreak, AFirstItemWithoutTemplateHoldsTheRunSilently)
{
    // 18999 is not among the item templates. The check fails, but it neither offers a purchase nor
    // ends the run, unlike a known item that is short.
    Stage(1, 1, "[[18999, 1]]");
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    Logic().ChangeBreakState(Dax::CFourBeastsLogic::kAutoRuns);
    PostedWith();
    EXPECT_FALSE(Logic().IsConditionEnough(1));
    EXPECT_EQ(Logic().GetBreakState(), Dax::CFourBeastsLogic::kAutoRuns);
    EXPECT_TRUE(PostedWith().empty());
}

// The reward window of 10147 and the tip dialog of 10144.
class BeastsDialogs : public BeastsTest {};

TEST_F(BeastsDialogs, ARewardShowsItsItemAndItsConfirmLeavesTheZone)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    const std::string reward = Bytes(fixtures::ByteWriter().String32("{\"item\": 18001, \"itemnum\": 3}"));
    ASSERT_TRUE(Feed(MsgId::kFourBeastsRewardForm, reward));
    Dax::CWidgetForm* form = Logic().GetRewardForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Registered(form));
    EXPECT_EQ(TextOf(form, "static_txt1"), pettipstest::T(111900037));
    EXPECT_EQ(TextOf(form, "static_txt3"), "获得虎符石×3");
    Feed(MsgId::kFourBeastsRewardForm, Bytes(fixtures::ByteWriter().String32("{\"item\": 18002, \"itemnum\": 1}")));
    EXPECT_EQ(TextOf(Logic().GetRewardForm(), "static_txt3"), "获得虎符石×3") << "a second reward changes nothing";
    PostedWith();
    // The tap only posts the close message and asks to leave the zone. The form goes when the
    // message is fed back below, and a second close then finds no form.
    ASSERT_TRUE(Tap(Find<Dax::CButton>(form, "currency_btn_banner4_u1")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kFourBeastsRewardClose});
    EXPECT_EQ(Sent(MsgId::kLeaveZoneRequest), std::vector<std::string>{""});
    Feed(MsgId::kFourBeastsRewardClose, "");
    EXPECT_EQ(Logic().GetRewardForm(), nullptr);
    Feed(MsgId::kFourBeastsRewardClose, "");
    EXPECT_EQ(Logic().GetRewardForm(), nullptr);
}

// Copper (-1) and gold (-2) are item templates like any other: a reward of either opens.
TEST_F(BeastsDialogs, ARewardOfCopperShowsLikeAnyItem)
{
    // The template has a negative id and is added before StartBeasts, so a reward cannot be turned
    // down just because its id is below zero.
    fixtures::TipItem copper;
    copper.id = -1;
    copper.name = "铜钱";
    tables.items.push_back(copper);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    Feed(MsgId::kFourBeastsRewardForm, Bytes(fixtures::ByteWriter().String32("{\"item\": -1, \"itemnum\": 500}")));
    ASSERT_NE(Logic().GetRewardForm(), nullptr);
    EXPECT_EQ(TextOf(Logic().GetRewardForm(), "static_txt3"), "获得铜钱×500");
}

TEST_F(BeastsDialogs, ARewardOfAnotherShapeOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    // The vector type is spelled out because literals and std::string results together would not
    // deduce one list type. Each text fails in its own way, such as a missing item, a fraction, a
    // number beyond int or an id without a template.
    for (const std::string& json :
         std::vector<std::string>{"{\"itemnum\": 3}", "{\"item\": 1.5, \"itemnum\": 3}", "{\"item\": \"18001\"}",
                                  "[18001, 3]", "{\"item\": 18999}", "not json", "{\"item\": 3000000000}",
                                  "{\"item\": [18001]}", DeepJsonArrays(), DeepJsonMember("item")}) {
        Feed(MsgId::kFourBeastsRewardForm, Bytes(fixtures::ByteWriter().String32(json)));
        EXPECT_EQ(Logic().GetRewardForm(), nullptr) << json;
        EXPECT_EQ(Windows(), 0u) << json;
    }
}

TEST_F(BeastsDialogs, TheTipShowsTheBlessValueAndItsButtonsSteerTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{4, 2, 4550, {}}});
    // The fixture owns the dialog through m_tip, and resetting it further down destroys the window
    // as well.
    m_tip.reset(new Dax::CFourBeastsTipsUI());
    ASSERT_TRUE(m_tip->CreateUI(4));
    Dax::CWidgetForm* form = m_tip->GetWindow();
    ASSERT_NE(form, nullptr);
    // Bless values count hundredths of a percent, so 4550 is shown as 45.50% and sets the bar to
    // 45.5.
    EXPECT_EQ(TextOf(form, "static_txt5"), "进度:+45.50%");
    EXPECT_FLOAT_EQ(Find<Dax::CProgressUI>(form, "currency_frame_load1")->GetPercentage(), 45.5f);
    EXPECT_FALSE(Find<Dax::CStaticText>(form, "static_txt_wzxx")->isVisible());
    EXPECT_TRUE(m_tip->CreateUI(4)) << "a second call keeps the dialog";
    PostedWith();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(form, "mounts_btn_jxjj_u1")));
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{MsgId::kFourBeastsTipClose, ""}, {MsgId::kFourBeastsPage, Ints({4})}}));
    // Both buttons close the tip. The first then goes to the beast's page and this one closes the
    // whole window. The form can be tapped twice because the posted close is only recorded here.
    ASSERT_TRUE(Tap(Find<Dax::CButton>(form, "mounts_btn_shzs_u1")));
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kFourBeastsTipClose, MsgId::kFourBeastsClose}));
    m_tip.reset();
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(BeastsDialogs, NoTipForAnotherTypeOrABeastWithoutState)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{4, 2, 4550, {}}});
    // 0 and 5 are outside the range of types, while 2 is a valid type for which the list above
    // holds no state.
    for (int type : {0, 5, 2}) {
        Dax::CFourBeastsTipsUI tip;
        EXPECT_FALSE(tip.CreateUI(type)) << type;
    }
    EXPECT_EQ(Windows(), 0u);
}

}  // namespace beaststest
