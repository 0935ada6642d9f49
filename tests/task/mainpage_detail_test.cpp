// The main task detail: reward slots (currency amounts, sex-filtered items, quality
// colours), the finish stamp, the goal progress, the description for the hero's sex,
// the report NPC and the guide effect on the auto-do button.

#include "TaskWindowKit.h"

#include "Logic/ItemShow/ItemColorEffect.h"
#include "SDK/Animation/NewAnimation.h"

namespace {

using namespace windowtest;

// The two swords differ in the sex they are for, the plain one is for either, and the goal item is
// used by the collecting task only.
const int kHisSword = 9101, kHerSword = 9102, kPotion = 9103, kPlainSword = 9104, kGoalItem = 9001;
const int kNpc = 6001;

// Fixture with three main tasks: 101 for mixed rewards, 102 for a collecting goal and a
// description with placeholders, 103 for more rewards than there are slots. SetUp registers them
// before a test calls Enter, and tests that need further templates add them before Enter too.
class MainDetail : public TaskWindowTest {
protected:
    void SetUp() override
    {
        TaskWindowTest::SetUp();
        // The last argument is the sex the item is for: 1 his, 2 hers, 0 either. The one before it
        // is the item's own colour, which is used when the reward entry gives none.
        Item(kHisSword, "男剑", 1, 0, 1);
        Item(kHerSword, "女剑", 1, 0, 2);
        Item(kPotion, "药", 2, 3);
        Item(kPlainSword, "剑", 1, 4, 0);
        Item(kGoalItem, "狼皮");
        Npc(kNpc, "老李");
        SMain rewards;
        rewards.id = 101;
        rewards.name = "奖励";
        rewards.exp = 5000;
        rewards.coin = 20000;
        // Entries are separated by ";" and read as template_count, optionally followed by "|"
        // parts whose number sets the colour. Four bars give colour 2, one bar gives 0 even though
        // the plain sword's own colour is 4, and the potion without bars keeps its own 3.
        rewards.rewardGoods = std::to_string(kHisSword) + "_1|a|b|c|d;" + std::to_string(kHerSword) + "_1|a;" +
                              std::to_string(kPotion) + "_4;" + std::to_string(kPlainSword) + "_2|a";
        rewards.endNpc = kNpc;
        Main(rewards);
        SMain goal;
        goal.id = 102;
        goal.name = "收集";
        // The number before "_" is the item to collect and the one after it the count needed, here
        // five wolf skins.
        goal.goods = "收集@" + std::to_string(kGoalItem) + "_5";
        goal.desc = "你[他]来[他]";
        Main(goal);
        SMain full;
        full.id = 103;
        full.name = "满";
        full.exp = 1;
        full.coin = 2;
        full.zq = 3;
        // Exactly ten thousand, the largest amount that is still written out in full.
        full.bound = 10000;
        // Six potion entries with counts 1 to 6 follow four currencies, ten rewards for eight
        // slots. The differing counts tell which entry landed where, and the closing ";" must not
        // yield a further item.
        for (int i = 0; i < 6; ++i)
            full.rewardGoods += std::to_string(kPotion) + "_" + std::to_string(i + 1) + ";";
        Main(full);
        // The first text is the placeholder looked for in a description; the other two are what
        // replaces it for sex 1 and sex 2.
        Word(101410011, "[他]");
        Word(101410113, "他");
        Word(101410117, "她");
    }
    // Makes the given task the only main task in the snapshot. State 2 is the finished one in
    // these tests, and goods holds pairs of item template and number collected.
    void Current(int id, uint8_t state = 0, std::vector<std::pair<int32_t, int32_t>> goods = {})
    {
        fixtures::TaskSnapshot s;
        s.main.push_back(MainRecord(id, state, std::move(goods)));
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    }
    Dax::CWidgetForm* Detail() { return Window()->GetMainDetail(); }
    struct Slot {
        bool shown;
        std::string picture;
        std::string amount;
    };
    // The three widgets of a slot are numbered differently: slot 1 is "icon1", "currency_grid_611"
    // and "static_txt12", slot 8 ends in "static_txt19". A slot counts as shown only with icon and
    // grid both visible. The amount is read even when hidden, so a text left over in an empty slot
    // is noticed.
    Slot SlotOf(int s)
    {
        Dax::CIcon* icon = In<Dax::CIcon>(Detail(), "icon" + std::to_string(s));
        Dax::CStaticImage* grid = In<Dax::CStaticImage>(Detail(), "currency_grid_61" + std::to_string(s));
        Slot out;
        out.shown = icon && icon->isVisible() && grid && grid->isVisible();
        out.picture = out.shown ? ForeOf(icon) : std::string();
        out.amount = TextOf(Detail(), "static_txt1" + std::to_string(s + 1));
        return out;
    }
};

// The sword for the other sex is passed over without leaving a gap: experience and coin take slots
// 1 and 2, his sword 3, and the potion moves up to 4.
TEST_F(MainDetail, RewardsFillTheSlotsInOrderWithItemsForTheHerosSexOnly)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(101));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    ASSERT_NE(Detail(), nullptr);
    const struct {
        bool shown;
        const char* picture;
        const char* amount;
        int colour;  // the grid's quality glow, -1 none
    } expected[8] = {
        {true, "currency_income_exp.png", "5000", -1},
        {true, "currency_income_money.png", "2.0万", -1},
        {true, "item_9101.png", "1", 2},   // four "|"
        {true, "item_9103.png", "4", 3},   // its default colour
        {true, "item_9104.png", "2", -1},  // one "|": colour 0, no glow
        {false, "", "", -1}, {false, "", "", -1}, {false, "", "", -1},
    };
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        const Slot got = SlotOf(s);
        EXPECT_EQ(got.shown, expected[s - 1].shown);
        EXPECT_EQ(got.picture, expected[s - 1].picture);
        EXPECT_EQ(got.amount, expected[s - 1].amount);
        EXPECT_EQ(Dax::GetItemColorEff(In<Dax::CStaticImage>(Detail(), "currency_grid_61" + std::to_string(s))),
                  expected[s - 1].colour);
    }
    // Keyed by slot number, with items only. The currencies in slots 1 and 2 have no entry, so the
    // keys begin at 3.
    EXPECT_EQ(Window()->GetRewardItems(), (std::map<int, int>{{3, kHisSword}, {4, kPotion}, {5, kPlainSword}}));
    EXPECT_EQ(TextOf(Detail(), "static_txt3"), "老李");
    EXPECT_EQ(TextOf(Detail(), "static_txt4"), "map" + std::to_string(hudtest::kMapId));
}

// Order of filling is exp, coin, zq, bound, then the items. The four currencies leave slots 5 to 8
// for the potions with counts 1 to 4.
TEST_F(MainDetail, EightSlotsAtMostAndTenThousandStaysPlain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(103));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    const char* amounts[8] = {"1", "2", "3", "10000", "1", "2", "3", "4"};
    for (int s = 1; s <= 8; ++s) {
        EXPECT_TRUE(SlotOf(s).shown) << s;
        EXPECT_EQ(SlotOf(s).amount, amounts[s - 1]) << s;
    }
    EXPECT_EQ(SlotOf(4).picture, "currency_income_lijing.png");
    EXPECT_EQ(Window()->GetRewardItems().size(), 4u) << "the fifth and sixth items find no slot";
}

// Copper is item template -1: as a reward it takes a slot like any other item.
TEST_F(MainDetail, ANegativeItemTemplateIsARewardItemToo)
{
    Item(-1, "铜钱", 2, 1);
    SMain copper;
    copper.id = 104;
    copper.name = "铜";
    // The minus sign belongs to the template id, so "-1_500" is 500 of item -1. With no currency
    // in the task, the items start at slot 1.
    copper.rewardGoods = "-1_500;" + std::to_string(kPotion) + "_1";
    Main(copper);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(104));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    EXPECT_EQ(Window()->GetRewardItems(), (std::map<int, int>{{1, -1}, {2, kPotion}}));
    EXPECT_TRUE(SlotOf(1).shown);
    EXPECT_EQ(SlotOf(1).amount, "500");
    EXPECT_EQ(SlotOf(2).amount, "1");
}

// One format text from the word table with the amounts to try and the strings they should give.
struct SFormat {
    const char* format;
    std::vector<std::pair<int, std::string>> amounts;
};

// Builds on the plain window fixture because only the format text matters, not the tasks. The text
// is replaced in SetUp, before the client enters.
class MainDetailAmounts : public TaskWindowTest, public ::testing::WithParamInterface<SFormat> {
protected:
    void SetUp() override
    {
        TaskWindowTest::SetUp();
        Word(101410109, GetParam().format);
    }
};

// An amount above 10000 is divided by 10000 and put into the format: 25000 gives 2.5, while 10001
// gives 1.0001 and shows as 1.0 with one decimal. AmountText is static, so no window has to be
// open.
TEST_P(MainDetailAmounts, AmountsAboveTenThousandFillTheTableTextsOneRealConversion)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& a : GetParam().amounts)
        EXPECT_EQ(CTaskUI::AmountText(a.first, 63), a.second) << a.first;
}

// 1234567 becomes 123.4567 and is rounded to 123.5. A format with other conversions than a single
// real comes back unchanged, as nothing may be formatted through it with a mismatched argument.
INSTANTIATE_TEST_SUITE_P(
    Formats, MainDetailAmounts,
    ::testing::Values(SFormat{"%.1f万", {{10000, "10000"}, {20000, "2.0万"}, {25000, "2.5万"}, {10001, "1.0万"}}},
                      SFormat{"%.4f万", {{10001, "1.0001万"}, {9999, "9999"}}},
                      // Neither an integer nor a word goes where the real is expected.
                      SFormat{"%d万%s", {{30000, "%d万%s"}}},
                      SFormat{"%.1f万", {{1234567, "123.5万"}}}));

// The limit counts bytes, not characters. "2.5" takes three and the character after it three more,
// so a limit of 4 leaves room for just one byte of it, and the whole character is dropped.
TEST_F(MainDetail, AnAmountTextIsCutAtAWholeCharacter)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(CTaskUI::AmountText(25000, 63), "2.5万");
    EXPECT_EQ(CTaskUI::AmountText(25000, 4), "2.5") << "the three bytes of 万 do not fit";
}

// Progress is the smaller of collected and needed, so 7 of 5 reads "5/5". The first case also
// shows that a full goal alone brings no stamp; that takes the finished state.
TEST_F(MainDetail, TheGoalShowsProgressCappedAtItsCountAndTheStampFollowsTheState)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> goods;
        uint8_t state;
        std::string progress;
        bool stamp;
    };
    const Case cases[] = {
        {"more than needed", {{kGoalItem, 7}}, 0, "5/5", false},
        {"short", {{kGoalItem, 2}}, 0, "2/5", false},
        {"no progress", {}, 0, "0/5", false},
        {"finished", {{kGoalItem, 5}}, 2, "5/5", true},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Current(102, c.state, c.goods));
        ASSERT_NO_FATAL_FAILURE(Open(0, 1));
        EXPECT_EQ(TextOf(Detail(), "static_txt1"), "t101410010");
        EXPECT_EQ(TextOf(Detail(), "static_txt2"), "狼皮");
        EXPECT_EQ(TextOf(Detail(), "static_txt5"), c.progress);
        ASSERT_NE(In<Dax::CStaticImage>(Detail(), "task_icon_finish1"), nullptr);
        EXPECT_EQ(In<Dax::CStaticImage>(Detail(), "task_icon_finish1")->isVisible(), c.stamp);
        // Closed in each pass so that the next snapshot is shown by a newly opened window.
        ASSERT_NO_FATAL_FAILURE(Close());
    }
    // A task done earlier shows its stamp and a full goal.
    ASSERT_NO_FATAL_FAILURE(Current(103, 0));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    // Shows 102 while 103 is the current task. The snapshot carries no goods for 102, so the full
    // goal cannot come from collected items.
    Window()->UpdateMainTaskInfo(102);
    EXPECT_EQ(TextOf(Detail(), "static_txt5"), "5/5");
    ASSERT_NE(In<Dax::CStaticImage>(Detail(), "task_icon_finish1"), nullptr);
    EXPECT_TRUE(In<Dax::CStaticImage>(Detail(), "task_icon_finish1")->isVisible());
    // An id without a template resets the slots and keeps the rest.
    Window()->UpdateMainTaskInfo(555);
    // The slots are cleared before the template lookup gives up, while the goal text still shows
    // the task displayed before.
    EXPECT_FALSE(SlotOf(1).shown);
    EXPECT_EQ(TextOf(Detail(), "static_txt5"), "5/5");
}

// A goal whose template id is 0 shows the "no target" text; a goods goal goes on with
// its progress and report NPC, while a kill goal finds no monster template and ends the
// update there, leaving the progress empty and the report NPC as it was.
TEST_F(MainDetail, AGoalOfIdZeroShowsItsNoTargetTextAndOnlyTheKillGoalStopsThere)
{
    // A second NPC, so that a report NPC left standing can be told from one that was updated.
    const int kOtherNpc = 6002;
    Npc(kOtherNpc, "老王");
    SMain goods;
    goods.id = 104;
    goods.name = "无物";
    goods.goods = "0_5";
    goods.endNpc = kOtherNpc;
    Main(goods);
    SMain kills;
    kills.id = 105;
    kills.name = "无怪";
    kills.kills = "打@0_5";
    kills.endNpc = kOtherNpc;
    Main(kills);
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        int task;
        const char* label;
        const char* target;
        const char* progress;
        const char* npc;
    } cases[] = {
        {104, "t101410010", "t101410009", "5/5", "老王"},
        {105, "t101410008", "t101410007", "", "老李"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Each case first shows task 101, which puts a known name into the report NPC text. The
        // kill goal is then expected to leave that name there.
        ASSERT_NO_FATAL_FAILURE(Current(101));
        ASSERT_NO_FATAL_FAILURE(Open(0, 1));
        ASSERT_EQ(TextOf(Detail(), "static_txt3"), "老李");
        Window()->UpdateMainTaskInfo(c.task);
        EXPECT_EQ(TextOf(Detail(), "static_txt1"), c.label);
        EXPECT_EQ(TextOf(Detail(), "static_txt2"), c.target);
        EXPECT_EQ(TextOf(Detail(), "static_txt5"), c.progress);
        EXPECT_EQ(TextOf(Detail(), "static_txt3"), c.npc);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

// Runs the detail once for each sex. The sex is set after the base set-up and before Enter, so the
// hero enters the world with it.
class MainDetailBySex : public MainDetail, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        MainDetail::SetUp();
        m_heroSex = GetParam();
    }
};

TEST_P(MainDetailBySex, PlaceholdersBecomeTheTextsOfTheHerosSex)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(102));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    // The description holds the placeholder twice, and both places have to be replaced.
    EXPECT_EQ(TextOf(Detail(), "static_txt9"), GetParam() == 1 ? "你他来他" : "你她来她");
    // Only the equipment of the hero's sex or of none is offered.
    Window()->UpdateMainTaskInfo(101);
    const int sword = GetParam() == 1 ? kHisSword : kHerSword;
    // Slot 3 is the first after experience and coin. The two swords compete for it, and the one
    // for the other sex is skipped.
    EXPECT_EQ(Window()->GetRewardItems().at(3), sword);
}

INSTANTIATE_TEST_SUITE_P(Sexes, MainDetailBySex, ::testing::Values(1, 2));

// Sets the level below which the guide effect is shown, before the client enters the world.
class MainDetailGuide : public MainDetail, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        MainDetail::SetUp();
        m_guideLevel = GetParam();
    }
};

TEST_P(MainDetailGuide, TheAutoDoButtonCarriesTheGuideEffectBelowTheConstantsLevel)
{
    // The comparison is strict: with the hero at level 30, a constant of 31 gives the effect,
    // while 30 and 0 do not.
    const bool below = m_heroLevel < GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(102));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    Dax::CButton* go = In<Dax::CButton>(Detail(), "task_btn_xunlu_u1");
    ASSERT_NE(go, nullptr);
    engine::Node* effect = Window()->GetAutoTaskEffect();
    // Fatal, so that the block below can use the pointer without a further null check.
    ASSERT_EQ(effect != nullptr, below);
    if (below) {
        EXPECT_EQ(effect->getParent(), go);
        EXPECT_EQ(effect->getZOrder(), 2);
        EXPECT_EQ(static_cast<COneAnimationShow*>(effect)->GetAnimation()->GetCurAniId(), kGuideAction);
    }
    // Emptied right before the press, so that the exact comparison further down sees only what the
    // press itself reports.
    m_reports.reports.clear();
    Window()->OnAutoTask(go);
    // The window has to forget its pointer and the button has to lose the child. Checking only the
    // pointer would miss an effect still drawn on the button.
    EXPECT_EQ(Window()->GetAutoTaskEffect(), nullptr);
    for (engine::Node* child : go->getChildren())
        EXPECT_EQ(dynamic_cast<COneAnimationShow*>(child), nullptr);
    // The book reports the automatic doing it starts (3), then the window its go button.
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{3, 0}, {58, 0}}));
    EXPECT_EQ(Book()->GetLastAutoMainTask(), 102) << "the shown task is done automatically";
    // The next update puts it back while the level rule holds.
    Window()->UpdateMainTaskInfo(102);
    // The press removes the effect only until the next update, which applies the level rule anew.
    EXPECT_EQ(Window()->GetAutoTaskEffect() != nullptr, below);
}

// Without its effect record the guide is not put on the button, whatever the level.
TEST_F(MainDetail, AMissingGuideRecordLeavesTheButtonWithoutEffect)
{
    // Level 30 is below 31, so the level rule alone would put the effect on; the absent record is
    // what keeps it away.
    m_guideLevel = 31;
    m_guideRecord = false;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(102));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    ASSERT_NE(In<Dax::CButton>(Detail(), "task_btn_xunlu_u1"), nullptr);
    EXPECT_EQ(Window()->GetAutoTaskEffect(), nullptr);
}

// 0: no constant; the hero stands at level 30.
INSTANTIATE_TEST_SUITE_P(Levels, MainDetailGuide, ::testing::Values(0, 30, 31));

} // namespace
