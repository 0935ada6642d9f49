// The daily page: the goal and its progress, difficulty and reward stars, the task's and
// the extra rewards, the taken-today count, the go button with its guide effect, the daily
// tab while the function is locked and the tab badge once no daily task is left.

#include "TaskWindowKit.h"

#include "Logic/ItemShow/ItemColorEffect.h"
#include "Utility/SkillBuffInfo.h"

namespace {

using namespace windowtest;

// The item ids reappear by hand in expected picture names such as "item_9001.png", so both have to
// change together.
const int kWolf = 7001, kPelt = 9001, kGem = 9002;
// Ids of the two daily reward rows. A held task names its row by this id, so any task can be
// paired with either reward.
const int kReward = 31, kPlainReward = 32;

// Rows and helpers for the daily page. The usual order in a test is extra rows, Enter(), Hold() to
// give the hero a task, then Open(); derived fixtures adjust the data around this SetUp.
class DailyPage : public TaskWindowTest {
protected:
    void SetUp() override
    {
        TaskWindowTest::SetUp();
        Monster(kWolf, "狼");
        Item(kPelt, "狼皮", 2, 2);
        Item(kGem, "宝石", 2, 5);
        // Difficulties for tasks 81 to 84 in this order: 7 gives a half star, 10 fills the row, 11
        // goes past it and 0 leaves it empty.
        const int hards[] = {7, 10, 11, 0};
        for (int i = 0; i < 4; ++i) {
            SDaily d;
            d.id = 81 + i;
            d.minGrade = 10;
            d.maxGrade = 40;
            d.hard = hards[i];
            d.kill = "杀@" + std::to_string(kWolf) + "_3_" + std::to_string(hudtest::kMapId) + "_5_5";
            Daily(d);
        }
        SDaily goods;
        goods.id = 85;
        goods.minGrade = 10;
        goods.maxGrade = 40;
        // A goods goal has no leading text.
        goods.goods = std::to_string(kPelt) + "_4_" + std::to_string(hudtest::kMapId) + "_5_5";
        Daily(goods);
        SReward reward;
        reward.id = kReward;
        reward.grade = 3;
        reward.exp = 10000;
        // Experience of 10000 and coins of 10001 give two different texts: the first is shown in
        // full, the second as "1.0万".
        reward.coin = 10001;
        // 4242 has no item row. It is skipped without leaving a gap, so the gem after it moves up
        // into icon4, directly behind the pelt in icon3.
        reward.goods = std::to_string(kPelt) + "_2;" + "4242_1;" + std::to_string(kGem) + "_1";
        DailyReward(reward);
        SReward plain;
        plain.id = kPlainReward;
        plain.grade = 10;
        DailyReward(plain);
        SReward extra;
        extra.id = 1;
        extra.minGrade = 10;
        extra.maxGrade = 40;
        extra.exp = 500;
        // The closing ';' adds no empty entry: experience, pelt and gem fill three slots and the
        // fourth stays hidden.
        extra.goods = std::to_string(kPelt) + "_3;" + std::to_string(kGem) + "_1;";
        ExtraReward(extra);
        // The one the hero's level finds (the badge and the reward tips ask by it).
        extra.id = 2;
        extra.minGrade = 30;
        ExtraReward(extra);
        SConquer conquer;
        conquer.id = 51;
        conquer.monster = kWolf;
        conquer.kills = 2;
        Conquer(conquer);
    }
    // Sends a snapshot with this one daily task and nothing else. "accepted" is the number taken
    // today; the pairs in kills and goods are target id and count so far. Call it after Enter()
    // and inside ASSERT_NO_FATAL_FAILURE.
    void Hold(int task, int accepted, int reward = kReward, std::vector<std::pair<int32_t, int32_t>> kills = {},
              std::vector<std::pair<int32_t, int32_t>> goods = {})
    {
        fixtures::TaskSnapshot s;
        s.dailyAcceptCount = accepted;
        fixtures::DailyTaskRecord d;
        d.taskId = task;
        d.rewardId = reward;
        d.progress.kills = std::move(kills);
        d.progress.goods = std::move(goods);
        s.daily.push_back(d);
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    }
    // Asks the window each time instead of keeping a pointer, because a task change replaces the
    // detail form; a pointer taken before the change must not be used after it.
    Dax::CWidgetForm* Detail() { return Window() ? Window()->GetRiChangDetail() : nullptr; }
    Dax::CWidgetForm* Frame() { return Root<Dax::CWidgetForm>("richang_form"); }
    // The daily page with its detail; a layout withheld fails the test here.
    void PageBuilt()
    {
        ASSERT_NE(Window(), nullptr);
        ASSERT_NE(Detail(), nullptr);
        ASSERT_NE(Frame(), nullptr);
    }
    // F full, H half, . empty, ? a star the layout lacks.
    std::string Stars(int first)
    {
        // Reads five stars from number "first" on: 1 to 5 are the difficulty, 6 to 10 the reward
        // grade. Pictures other than the full and half star come out as '.'.
        std::string out;
        for (int i = first; i < first + 5; ++i) {
            const std::string image = ImageOf(Detail(), "currency_icon_emptystar" + std::to_string(i));
            // The spelling "halflstar" is the picture's actual name and has to stay as it is for
            // the comparison to match.
            out += image == "currency_icon_fullstar.png"    ? 'F'
                   : image == "currency_icon_halflstar.png" ? 'H'
                   : image == "<missing>"                   ? '?'
                                                            : '.';
        }
        return out;
    }
    // Null both when the holder form is absent and when it has no badge, so a test that expects no
    // badge cannot tell these two cases apart by this helper.
    Dax::CWidgetForm* Badge()
    {
        Dax::CWidgetForm* holder = Root<Dax::CWidgetForm>("form_tishi1");
        return holder ? dynamic_cast<Dax::CWidgetForm*>(holder->getChildByTag(CTaskUI::kDailyBadgeTag)) : nullptr;
    }
    // Counts the children with the badge's tag, since a lookup by tag returns a single child and
    // would hide a second badge. -1 means that the holder itself is absent, as opposed to 0
    // badges.
    int Badges()
    {
        Dax::CWidgetForm* holder = Root<Dax::CWidgetForm>("form_tishi1");
        if (!holder)
            return -1;
        int n = 0;
        for (engine::Node* child : holder->getChildren())
            n += child->getTag() == CTaskUI::kDailyBadgeTag;
        return n;
    }
};

TEST_F(DailyPage, DifficultyAndRewardGradeAreDrawnInHalfStars)
{
    // Two points make one star: 7 is three full and one half, 3 is one full and one half, 10 is
    // five full. The row ends at five stars, so 11 looks like 10.
    const struct {
        int task;
        int reward;
        const char* hard;
        const char* grade;
    } cases[] = {
        {81, kReward, "FFFH.", "FH..."},      // 7 and 3
        {82, kPlainReward, "FFFFF", "FFFFF"}, // 10 and 10
        {83, kReward, "FFFFF", "FH..."},      // 11: no half beyond five
        {84, kReward, ".....", "FH..."},      // 0
        {99, kReward, ".....", "....."},      // no template: no stars at all
        {-5, kReward, "FFFH.", "FH..."},      // a template of any id the table holds
    };
    SDaily negative;
    negative.id = -5;
    // Its difficulty equals that of task 81, so the two cases expect the same stars and differ in
    // the sign of the id.
    negative.hard = 7;
    negative.kill = "杀@" + std::to_string(kWolf) + "_3_" + std::to_string(hudtest::kMapId) + "_5_5";
    Daily(negative);
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        ASSERT_NO_FATAL_FAILURE(Hold(c.task, 3, c.reward));
        ASSERT_NO_FATAL_FAILURE(Open(2, 0));
        ASSERT_NE(Detail(), nullptr);
        EXPECT_EQ(Stars(1), c.hard);
        EXPECT_EQ(Stars(6), c.grade);
        // Closed within the loop so that the next case opens the page again with its own task and
        // reward.
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(DailyPage, TheDetailShowsTheGoalItsProgressMapAndRewards)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Five kills are reported for a goal of three; the progress text stops at the goal and reads
    // "(3/3)", not "(5/3)".
    ASSERT_NO_FATAL_FAILURE(Hold(81, 7, kReward, {{kWolf, 5}}));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    ASSERT_NO_FATAL_FAILURE(PageBuilt());
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(TextOf(Detail(), "static_txt1"), "t101410065");
    EXPECT_EQ(TextOf(Detail(), "static_txt2"), "狼");
    EXPECT_EQ(TextOf(Detail(), "static_txt3"), "(3/3)");
    EXPECT_EQ(TextOf(Detail(), "static_txt5"), "map" + std::to_string(hudtest::kMapId));
    // The order is fixed: experience, coins, then the goods in the order of the reward text. Slot
    // s has its picture in icon s and its amount in static_txt s + 8, so slots 1 to 4 use texts 9
    // to 12.
    const struct {
        const char* picture;
        const char* amount;
    } slots[] = {{"currency_income_exp.png", "10000"},
                 {"currency_income_money.png", "1.0万"},
                 {"item_9001.png", "2"},
                 {"item_9002.png", "1"}};
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        Dax::CIcon* icon = In<Dax::CIcon>(Detail(), "icon" + std::to_string(s));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(ForeOf(icon), slots[s - 1].picture);
        EXPECT_EQ(TextOf(Detail(), "static_txt" + std::to_string(s + 8)), slots[s - 1].amount);
    }
    ASSERT_NE(In<Dax::CIcon>(Detail(), "icon3"), nullptr);
    // Beside the picture, the icon's key carries the item's template id.
    EXPECT_EQ(In<Dax::CIcon>(Detail(), "icon3")->getKey(), kPelt);
    EXPECT_EQ(ForeOf(In<Dax::CIcon>(Detail(), "icon5")), "") << "the missing item takes no slot";
    Dax::CButton* go = In<Dax::CButton>(Detail(), "task_btn_xunlu_u1");
    ASSERT_NE(go, nullptr);
    // The ordinary button shows the "_u" picture at rest and "_d" while touched; the VIP look
    // further down has them the other way round.
    EXPECT_EQ(go->GetStrImage(), "task_btn_xunlu_u.png");
    EXPECT_EQ(go->GetTouchImg(), "task_btn_xunlu_d.png");
    ASSERT_NO_FATAL_FAILURE(Close());

    // A goods goal with no progress yet leaves the progress empty, the layout's placeholder too.
    ASSERT_NO_FATAL_FAILURE(Hold(85, 7, kReward));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    ASSERT_NO_FATAL_FAILURE(PageBuilt());
    EXPECT_EQ(TextOf(Detail(), "static_txt1"), "t101410066");
    EXPECT_EQ(TextOf(Detail(), "static_txt2"), "狼皮");
    // No record of progress gives an empty text and not "(0/4)".
    EXPECT_EQ(TextOf(Detail(), "static_txt3"), "");
}

TEST_F(DailyPage, TheTakenTodayCountShowsAsTextBarAndDigits)
{
    // The share is taken of 20: 7 / 20 is 35 percent. The digits are always two, so 7 is drawn as
    // 0 and 7, and 20 as 2 and 0.
    const struct {
        int accepted;
        const char* text;
        float percent;
        const char* tens;
        const char* ones;
    } cases[] = {
        {20, "20/20", 100.f, "currency_no_1_2.png", "currency_no_1_0.png"},
        {7, "7/20", 35.f, "currency_no_1_0.png", "currency_no_1_7.png"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accepted);
        ASSERT_NO_FATAL_FAILURE(Hold(81, c.accepted, kReward, {{kWolf, 1}}));
        // Opens on the main page; the daily page is built all the same, so its widgets can be read
        // without being shown.
        ASSERT_NO_FATAL_FAILURE(Open(0, 1));
        ASSERT_NO_FATAL_FAILURE(PageBuilt());
        EXPECT_EQ(TextOf(Frame(), "static_txt17"), c.text);
        Dax::CProgressUI* bar = In<Dax::CProgressUI>(Frame(), "task_frame_load1");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->GetPercentage(), c.percent);
        // The two digits belong to the detail, whereas the text and the bar above belong to the
        // frame around it.
        EXPECT_EQ(ImageOf(Detail(), "currency_no_1_01"), c.tens);
        EXPECT_EQ(ImageOf(Detail(), "currency_no_1_11"), c.ones);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(DailyPage, ExtraRewardsFillTheFrameSlotsFromTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(81, 3));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    ASSERT_NO_FATAL_FAILURE(PageBuilt());
    // Frame slot s uses icon s + 1, static_txt s + 7 and currency_grid_61s, so the pelt in slot 2
    // is icon3, static_txt9 and currency_grid_612. The glow equals the item's quality, and -1
    // means none, as for experience.
    const struct {
        const char* picture;
        const char* amount;
        int glow;
    } slots[] = {{"currency_income_exp.png", "500", -1}, {"item_9001.png", "3", 2}, {"item_9002.png", "1", 5}};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        Dax::CIcon* icon = In<Dax::CIcon>(Frame(), "icon" + std::to_string(s + 1));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(ForeOf(icon), slots[s - 1].picture);
        EXPECT_EQ(TextOf(Frame(), "static_txt" + std::to_string(s + 7)), slots[s - 1].amount);
        EXPECT_EQ(Dax::GetItemColorEff(In<Dax::CStaticImage>(Frame(), "currency_grid_61" + std::to_string(s))),
                  slots[s - 1].glow);
    }
    ASSERT_NE(In<Dax::CIcon>(Frame(), "icon5"), nullptr);
    // The frame hides a slot it does not need, so the fourth one must not be visible.
    EXPECT_FALSE(In<Dax::CIcon>(Frame(), "icon5")->isVisible());
    ASSERT_NE(In<Dax::CIcon>(Frame(), "icon3"), nullptr);
    EXPECT_EQ(In<Dax::CIcon>(Frame(), "icon3")->getKey(), kPelt);
}

TEST_F(DailyPage, AnExtraCurrencySlotTakesNoGlowFromTheGoodsShownThereBefore)
{
    // A daily task of higher grades finds other extra rewards: two currencies, no goods.
    SDaily high;
    // Grades 50 to 60 lie outside the fixture's 10 to 40, so this task cannot pick up the extra
    // rewards that hold goods.
    high.id = 86;
    high.minGrade = 50;
    high.maxGrade = 60;
    high.kill = "杀@" + std::to_string(kWolf) + "_3_" + std::to_string(hudtest::kMapId) + "_5_5";
    Daily(high);
    SReward extra;
    extra.id = 3;
    extra.minGrade = 50;
    extra.maxGrade = 60;
    extra.exp = 500;
    extra.coin = 200;
    ExtraReward(extra);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(81, 3));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    // This grid belongs to slot 2, which holds the pelt first and the coins after the update. The
    // pointer stays usable because the frame keeps its widgets.
    Dax::CStaticImage* second = In<Dax::CStaticImage>(Frame(), "currency_grid_612");
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(Dax::GetItemColorEff(second), 2) << "the pelt's quality";

    // The update arrives while the window is open, so the slot is refilled in place; opening the
    // window anew would not show a glow left from before.
    fixtures::DailyTaskUpdate next;
    next.dailyAcceptCount = 4;
    next.task.taskId = 86;
    next.task.rewardId = kReward;
    Feed(MsgId::kDailyTaskUpdate, next.Encode());
    EXPECT_EQ(ForeOf(In<Dax::CIcon>(Frame(), "icon3")), "currency_income_money.png");
    EXPECT_EQ(Dax::GetItemColorEff(second), -1) << "the coin slot keeps no goods' quality glow";
}

TEST_F(DailyPage, TheBadgeStandsOnceWhileNoDailyTaskIsLeftAndGoesWithTheNextTask)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 21 taken is past the 20 that the page counts to, so no daily task is left although the
    // snapshot still holds one.
    ASSERT_NO_FATAL_FAILURE(Hold(81, 21));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    ASSERT_NE(Badge(), nullptr);
    Window()->ChangeDailyButton();
    EXPECT_EQ(Badges(), 1) << "a second call leaves one badge";
    // Its grids: experience and the two goods, centred in "form1" (301 wide, grids of 61).
    Dax::CWidgetForm* row = In<Dax::CWidgetForm>(Badge(), "form1");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildren().size(), 3u);
    // Three grids take 3 * 61 = 183 of the 301, which leaves (301 - 183) / 2 = 59 on the left; the
    // grids then start at 59, 120 and 181.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(row->getChildren()[i]->getPositionX(), 59.f + 61.f * static_cast<float>(i));

    fixtures::DailyTaskUpdate next;
    // Five taken is below 20 again, so the badge has no reason to stand.
    next.dailyAcceptCount = 5;
    next.task.taskId = 82;
    next.task.rewardId = kReward;
    Feed(MsgId::kDailyTaskUpdate, next.Encode());
    EXPECT_EQ(Badge(), nullptr) << "the change event's button update removes it";
}

// On a high-density display the row (150.5) and the grids (30.5) have half-point widths:
// only the total is summed in whole points (90); the start and the steps keep the halves.
TEST_F(DailyPage, TheBadgeCentresItsGridsByTheirOwnWidthsOnAHighDensityDisplay)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(81, 21));
    SetRetina(true);
    // The opening message is posted directly and its outcome kept in a bool, because no assertion
    // may leave the test while the high-density setting is on.
    Post(155, Int(0) + Int(1));
    const bool opened = UntilHandled(155);
    TakeHandled();
    // Null when the window did not open or has no badge; the check is put off until the setting
    // has been restored.
    Dax::CWidgetForm* row = opened && Badge() ? In<Dax::CWidgetForm>(Badge(), "form1") : nullptr;
    std::vector<float> xs;
    if (row)
        for (engine::Node* grid : row->getChildren())
            xs.push_back(grid->getPositionX());
    // Has to come before the first ASSERT below: a failed one returns at once and would skip this
    // line. That is why the positions were copied into "xs" first.
    SetRetina(false);
    ASSERT_TRUE(opened);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(xs.size(), 3u);
    // The total counts each 30.5 as 30, so the start is (150.5 - 90) / 2 = 30.25. The steps use
    // the full 30.5, which gives 60.75 and 91.25.
    const float expected[] = {30.25f, 60.75f, 91.25f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(xs[i], expected[i]) << i;
}

TEST_F(DailyPage, ALockedDailyFunctionHidesTheTabAndShowsTheMainPage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(81, 3));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    ASSERT_EQ(ShownPage(), 2);
    // The function is locked after the daily page is already shown, so the button update has to
    // move the window from page 2 back to page 0 as well as hide the tab.
    Lock({CTaskUI::kDailyFunction});
    Window()->ChangeDailyButton();
    EXPECT_EQ(ShownPage(), 0);
    Dax::CCheckbox* tab = Root<Dax::CCheckbox>("checkbox_richang_u1");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isVisible());
    EXPECT_FALSE(tab->GetIsEnable());
}

TEST_F(DailyPage, AVipHeroSeesTheTeleportLookOnBothGoButtons)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::SBuffInfo vip;
    vip.llInstanceId = 1;
    vip.nBuffId = 1401;  // the VIP buff of type 1
    ASSERT_TRUE(Hero()->AddBuff(vip));
    // Confirms that the buff made the hero a VIP, so a wrong button picture later on points to the
    // window and not to the set-up.
    ASSERT_TRUE(Hero()->IsVip());
    // Built by hand because Hold() sends a daily task alone, and the conquer detail needs a task
    // of its own for its go button.
    fixtures::TaskSnapshot s;
    s.dailyAcceptCount = 3;
    fixtures::DailyTaskRecord d;
    d.taskId = 81;
    d.rewardId = kReward;
    s.daily.push_back(d);
    fixtures::ConquerTaskRecord c;
    c.instanceId = 9;
    c.taskId = 51;
    s.conquer.push_back(c);
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    ASSERT_NE(Window(), nullptr);
    for (Dax::CWidgetForm* detail : {Detail(), Window()->GetTaoFaDetail()}) {
        ASSERT_NE(detail, nullptr);
        Dax::CButton* go = In<Dax::CButton>(detail, "task_btn_xunlu_u1");
        ASSERT_NE(go, nullptr);
        // Here the "_d" picture is the one at rest and "_u" the touched one, the reverse of the
        // ordinary go button.
        EXPECT_EQ(go->GetStrImage(), "currency_btn_vipchuansong_d.png");
        EXPECT_EQ(go->GetTouchImg(), "currency_btn_vipchuansong_u.png");
    }
}

// A count beyond the int range in a goods text stops at the range's end, never wraps.
TEST_F(DailyPage, AGoodsCountBeyondTheIntRangeStopsAtItsEnd)
{
    SDaily high;
    high.id = 88;
    high.minGrade = 90;
    high.maxGrade = 99;
    high.kill = "杀@" + std::to_string(kWolf) + "_3_" + std::to_string(hudtest::kMapId) + "_5_5";
    Daily(high);
    SReward extra;
    extra.id = 6;
    extra.minGrade = 90;
    extra.maxGrade = 99;
    // Both counts go beyond 32 bits, one on each side; they stop at 2147483647 and -2147483648.
    // There is no experience or coin, so the pelt takes the frame's first slot, icon2 with
    // static_txt8.
    extra.goods = std::to_string(kPelt) + "_99999999999;" + std::to_string(kGem) + "_-99999999999";
    ExtraReward(extra);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(88, 3));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    ASSERT_NO_FATAL_FAILURE(PageBuilt());
    EXPECT_EQ(ForeOf(In<Dax::CIcon>(Frame(), "icon2")), "item_9001.png");
    EXPECT_EQ(TextOf(Frame(), "static_txt8"), "2147483647");
    EXPECT_EQ(TextOf(Frame(), "static_txt9"), "-2147483648");
}

// Copper (-1) and gold (-2) are item templates, so they take reward slots like any other
// item: in the frame, the detail, the badge, and as the goal of a goods task.
class DailyMoney : public DailyPage {
protected:
    void SetUp() override
    {
        DailyPage::SetUp();
        // The frame asks for extra rewards by the task's grades, the badge by the hero's level.
        // Level 70 together with rows from 70 to 80 leads both to the same record.
        m_heroLevel = 70;
        Item(-1, "铜钱", 2, 2);
        Item(-2, "元宝", 2, 4);
        SDaily copper;
        copper.id = 87;
        copper.minGrade = 70;
        copper.maxGrade = 80;
        copper.goods = "-1_4_" + std::to_string(hudtest::kMapId) + "_5_5";
        Daily(copper);
        SReward reward;
        reward.id = 33;
        // Without experience or coins in this row the goods start at the detail's first slot:
        // copper in icon1, gold in icon2.
        reward.goods = "-1_500;-2_3";
        DailyReward(reward);
        SReward extra;
        extra.id = 4;
        extra.minGrade = 70;
        extra.maxGrade = 80;
        extra.goods = "-1_200;-2_1";
        ExtraReward(extra);
    }
};

TEST_F(DailyMoney, CopperAndGoldFillTheFrameTheDetailAndTheBadge)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The twentieth task with its goal met: the page still has it and the badge stands.
    ASSERT_NO_FATAL_FAILURE(Hold(87, 20, 33, {}, {{-1, 4}}));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    ASSERT_NO_FATAL_FAILURE(PageBuilt());
    EXPECT_EQ(TextOf(Detail(), "static_txt2"), "铜钱") << "the goods goal's name";
    // The two forms number their slots differently: the frame starts at icon2 and static_txt8, the
    // detail at icon1 and static_txt9. The pointers are taken after PageBuilt() has shown both to
    // exist.
    const struct {
        const char* where;
        Dax::CWidgetForm* form;
        int firstIcon, firstText;
        const char* amounts[2];
    } rows[] = {{"frame", Frame(), 2, 8, {"200", "1"}}, {"detail", Detail(), 1, 9, {"500", "3"}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.where);
        for (int i = 0; i < 2; ++i) {
            Dax::CIcon* icon = In<Dax::CIcon>(r.form, "icon" + std::to_string(r.firstIcon + i));
            ASSERT_NE(icon, nullptr);
            EXPECT_TRUE(icon->isVisible());
            // -1 - i turns the slot index into the template id: 0 is copper (-1) and 1 is gold
            // (-2).
            EXPECT_EQ(ForeOf(icon), "item_" + std::to_string(-1 - i) + ".png");
            EXPECT_EQ(icon->getKey(), -1 - i);
            EXPECT_EQ(TextOf(r.form, "static_txt" + std::to_string(r.firstText + i)), r.amounts[i]);
        }
    }
    EXPECT_EQ(Dax::GetItemColorEff(In<Dax::CStaticImage>(Frame(), "currency_grid_612")), 4) << "gold's quality";
    ASSERT_NE(Badge(), nullptr);
    Dax::CWidgetForm* badgeRow = In<Dax::CWidgetForm>(Badge(), "form1");
    ASSERT_NE(badgeRow, nullptr);
    // Two grids and not three, because a reward without experience gets no grid for it.
    ASSERT_EQ(badgeRow->getChildren().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        Dax::CIcon* icon = In<Dax::CIcon>(dynamic_cast<Dax::CWidgetForm*>(badgeRow->getChildren()[i]), "icon_tb");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(ForeOf(icon), "item_" + std::to_string(-1 - i) + ".png");
        EXPECT_EQ(icon->getKey(), -1 - i);
    }
}

// The badge's goods grids show the quality frame of the item's colour; a grid whose layout
// lacks the icon still shows its amount and frame.
class DailyBadgeGrids : public DailyPage, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The cut is registered before the base SetUp runs, so it is in place for everything done
        // there. The parameter true stands for the layout without its icon.
        if (GetParam())
            m_cuts.without["zone_pass_grid.ui"] = {"icon_tb"};
        DailyPage::SetUp();
    }
    // Joins the names of all visible quality frames. One name therefore means exactly one frame,
    // an empty text none, and two frames shown at once give a joined name that matches no
    // expectation.
    std::string FrameOf(Dax::CWidgetForm* grid)
    {
        std::string shown;
        for (const char* f : {"currency_lvzhuang1", "currency_lanzhuang1", "currency_zizhuang1", "currency_chengzhuang1"})
            if (Dax::CStaticImage* image = In<Dax::CStaticImage>(grid, f))
                if (image->isVisible())
                    shown += f;
        return shown;
    }
};

TEST_P(DailyBadgeGrids, GoodsGridsShowTheirItemsQualityFrame)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(81, 21));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    ASSERT_NE(Badge(), nullptr);
    Dax::CWidgetForm* row = In<Dax::CWidgetForm>(Badge(), "form1");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildren().size(), 3u);
    // Experience, the pelt (colour 2) and the gem (colour 5).
    const char* const frames[] = {"", "currency_lvzhuang1", "currency_chengzhuang1"};
    const char* const amounts[] = {"500", "3", "1"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Dax::CWidgetForm* grid = dynamic_cast<Dax::CWidgetForm*>(row->getChildren()[i]);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(FrameOf(grid), frames[i]);
        // Checked with and without the icon, so a missing icon must not stop the rest of the grid
        // from being filled.
        EXPECT_EQ(TextOf(grid, "static_txt_11"), amounts[i]);
    }
}

// Bool() runs the test twice, first with false for the whole layout and then with true for the one
// that lacks "icon_tb".
INSTANTIATE_TEST_SUITE_P(WithAndWithoutIcon, DailyBadgeGrids, ::testing::Bool());

class DailyGuide : public DailyPage {
protected:
    void SetUp() override
    {
        DailyPage::SetUp();
        // Set after the base SetUp and before Enter(), like the hero's level in DailyMoney; the
        // test below expects the guide effect with this value.
        m_guideLevel = 40;
    }
};

TEST_F(DailyGuide, TheGoButtonLosesItsEffectWhenPressedUntilThePageIsBuiltAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(81, 3));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    ASSERT_NE(Window(), nullptr);
    Dax::CButton* go = In<Dax::CButton>(Detail(), "task_btn_xunlu_u1");
    ASSERT_NE(Window()->GetRiChangGoEffect(), nullptr);
    EXPECT_EQ(Window()->GetRiChangGoEffect()->getParent(), go);
    // Drops the reports gathered while entering and opening, so the list compared below holds what
    // the press alone sent.
    m_reports.reports.clear();
    Window()->OnAutoRiChangTask(go);
    EXPECT_EQ(Window()->GetRiChangGoEffect(), nullptr);
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{58, 0}}));
    // The change event makes the window build a new detail with a new button. "go" belongs to the
    // old one and is not used after this; the button is looked up again instead.
    CDailyTaskChange changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    ASSERT_NE(Window()->GetRiChangGoEffect(), nullptr);
    EXPECT_EQ(Window()->GetRiChangGoEffect()->getParent(),
              In<Dax::CButton>(Detail(), "task_btn_xunlu_u1")) << "on the new detail's button";
    ASSERT_NE(Root<Dax::CScrollWidget>("flip_area6"), nullptr);
    // The scroll area has to hold the rebuilt detail, not the one it held before the event.
    EXPECT_EQ(Root<Dax::CScrollWidget>("flip_area6")->GetContainer(), Detail());
}

} // namespace
