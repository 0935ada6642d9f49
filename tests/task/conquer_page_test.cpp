// The conquer page: a row per task held when the window was built (the list's last at the
// top, selected), kill progress in percent, reward bonuses, the detail's rewards, the
// devour counter, the boss button, the guide effect, rows leaving as tasks finish, the
// rebuild after a combine and the tab badge with the accept count.

#include "TaskWindowKit.h"
#include "Engine/RefPtr.h"

#include <climits>

#include "Logic/ItemShow/ItemColorEffect.h"

namespace {

using namespace windowtest;

// Checks the conquer page by reading its widgets by name after filling the tables and the book.
// SetUp writes the templates, Hold feeds a snapshot of tasks, and Open builds the window from what
// the book holds at that moment. The order Enter, Hold, Open therefore matters: a task that
// arrives later gets no row until the page is rebuilt. Tests then feed further messages or call
// the tap handlers and read the rows, the detail and the badge again, and those looping over cases
// close the window before the next round.
const int kWolf = 7001, kElite = 7002, kBoss = 7003;
// The templates differ in monster and kill need: 51 and 52 need 5 kills, 53 needs one, 54 none and
// 56 minus 5. Ids 55, 57 and 58 are used by templates that single tests add.
const int kPlain = 51, kBonusTask = 52, kBossTask = 53, kNoKill = 54, kNegativeKill = 56;
const int kPotion = 9103;

// Holds the tables common to the conquer tests, the builders for task records, and the finders for
// rows, detail and badge. The finders return null when the window is not there, so tests assert on
// the result before using it.
class ConquerPage : public TaskWindowTest {
protected:
    void SetUp() override
    {
        TaskWindowTest::SetUp();
        // The third argument is the monster kind and the last its level. The kind picks the row's
        // frame and mark: 1 has no mark, 2 the elite mark, 3 the boss mark.
        Monster(kWolf, "狼", 1, 12);
        Monster(kElite, "狼王", 2, 15);
        Monster(kBoss, "熊王", 3, 20);
        Item(kPotion, "药", 2, 3);
        Word(101410123, "精英");
        // Coin is fixed at 100. With 1000 experience and 300 zhenqi passed below, a template
        // matches the default rewards of Task, so a default task shows no bonus.
        auto conquer = [this](int id, int monster, int kills, int exp, int zq, int devour) {
            SConquer c;
            c.id = id;
            c.monster = monster;
            c.kills = kills;
            c.exp = exp;
            c.zq = zq;
            c.coin = 100;
            c.devour = devour;
            Conquer(c);
        };
        // The devour rate of 250 is shown as "25%", so it counts in thousandths. The other four
        // templates have a rate of 0.
        conquer(kPlain, kWolf, 5, 1000, 300, 250);
        conquer(kBonusTask, kElite, 5, 1000, 300, 0);
        conquer(kBossTask, kBoss, 1, 1000, 300, 0);
        conquer(kNoKill, kWolf, 0, 1000, 300, 0);
        conquer(kNegativeKill, kWolf, -5, 1000, 300, 0);
    }
    // Builds the record the server would send. The id names the task and templet its template, so
    // several tasks can share one template. A killed value of -1 leaves the kill progress out,
    // while 0 writes an entry of 0; the entry names the wolf whatever the template's monster is.
    static fixtures::ConquerTaskRecord Task(uint64_t id, int templet, int killed = -1, int exp = 1000, int zq = 300,
                                           int coin = 100)
    {
        fixtures::ConquerTaskRecord r;
        r.instanceId = id;
        r.taskId = templet;
        if (killed >= 0)
            r.progress.kills = {{kWolf, killed}};
        // The record's order is experience, coin, zhenqi, while the parameters come as experience,
        // zhenqi, coin. Mixing them up would put a bonus on the wrong reward.
        r.rewards[0] = exp;
        r.rewards[1] = coin;
        r.rewards[2] = zq;
        return r;
    }
    // Feeds a whole snapshot with the given tasks and counters. An empty list is allowed and is
    // how the badge tests start.
    void Hold(std::vector<fixtures::ConquerTaskRecord> tasks, int accepted = 3, int devour = 0)
    {
        fixtures::TaskSnapshot s;
        s.conquerAcceptCount = accepted;
        s.devourCount = devour;
        // The book keeps a list message's tasks in reverse: the list reads as given.
        s.conquer.assign(tasks.rbegin(), tasks.rend());
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    }
    // The page opened; the window's reads below need it built.
    void Open(int page, int toggle)
    {
        // The qualified name reaches the base class's Open, which this method hides; without it
        // the method would call itself.
        ASSERT_NO_FATAL_FAILURE(TaskWindowTest::Open(page, toggle));
        ASSERT_NE(Window(), nullptr);
    }
    Dax::CWidgetForm* Detail() { return Window() ? Window()->GetTaoFaDetail() : nullptr; }
    // A row carries its task's instance id as its name, in decimal, so task 11 is found as "11".
    Dax::CWidgetForm* RowOf(uint64_t id)
    {
        if (!Window())
            return nullptr;
        for (Dax::CWidgetForm* row : Window()->GetTaoFaRows())
            if (row->GetName() == std::to_string(id))
                return row;
        return nullptr;
    }
    std::vector<std::string> RowNames()
    {
        // A missing window yields one odd entry rather than an empty list, so a check that no rows
        // are left cannot pass just because the window is gone.
        if (!Window())
            return {"<no window>"};
        std::vector<std::string> out;
        for (Dax::CWidgetForm* row : Window()->GetTaoFaRows())
            out.push_back(row->GetName());
        return out;
    }
    Dax::CWidgetForm* BadgeHolder() { return Root<Dax::CWidgetForm>("form_tishi2"); }
    Dax::CWidgetForm* Badge()
    {
        Dax::CWidgetForm* holder = BadgeHolder();
        // The badge is found by its tag among the holder's children. Null means that no badge
        // stands at present.
        return holder ? dynamic_cast<Dax::CWidgetForm*>(holder->getChildByTag(CTaskUI::kConquerBadgeTag)) : nullptr;
    }
};

TEST_F(ConquerPage, TheListsLastTaskStandsAtTheTopAndIsSelected)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold({Task(11, kPlain, 2), Task(12, kBonusTask), Task(13, kBossTask)}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"11", "12", "13"}));
    ASSERT_EQ(Window()->GetTaoFaRows().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Window()->GetTaoFaRows()[i]->getPositionY(), PixelToPhysical(68.f * i));
    Dax::CScrollWidget* area = Root<Dax::CScrollWidget>("flip_area4");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(Window()->GetTaoFaList(), nullptr);
    EXPECT_EQ(area->GetContainer(), Window()->GetTaoFaList());
    // Row i stands 68 pixels times i above the bottom of the list, so the last one is highest. The
    // list of 3 rows is 204 pixels high and is placed so that its top meets the top of the scroll
    // area.
    EXPECT_FLOAT_EQ(Window()->GetTaoFaList()->getPositionY(), area->getContentSize().height - PixelToPhysical(3 * 68.f));
    // Opening the page moves the selection. Hold sends 13 first and 11 last, and the book by
    // itself selects the task it read last; the page then picks the one at the top.
    EXPECT_EQ(Book()->GetSelectTaFaID(), 13u);
    // The detail names the monster as its template does; only the rows add the kind.
    EXPECT_EQ(TextOf(Detail(), "static_txt3"), "熊王");
    EXPECT_NE(CRoleTask::GetMonsterName(kBoss, true), "熊王") << "the rows' name carries the boss suffix";

    // The rows by monster kind.
    const struct {
        uint64_t id;
        const char* frame;
        const char* mark;  // null: hidden
        const char* level;
    } rows[] = {
        {11, "task_frame_taofa16.png", nullptr, "12"},
        {12, "task_frame_taofa15.png", "task_frame_taofajingying.png", "15"},
        {13, "task_frame_taofa8.png", "task_frame_taofaboss.png", "20"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        Dax::CWidgetForm* row = RowOf(r.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ImageOf(row, "task_frame_taofa11"), r.frame);
        Dax::CStaticImage* mark = In<Dax::CStaticImage>(row, "task_frame_taofajingying1");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isVisible(), r.mark != nullptr);
        // A hidden mark may keep any picture, so the picture is compared only where the mark is
        // shown.
        if (r.mark) {
            EXPECT_EQ(mark->GetStrImage(), r.mark);
        }
        EXPECT_EQ(TextOf(row, "lvnm_static_txt"), r.level);
        EXPECT_EQ(TextOf(row, "lv_static_txt"), "t101410039");
        EXPECT_EQ(TextOf(row, "name_static_txt"), CRoleTask::GetMonsterName(
            r.id == 11 ? kWolf : r.id == 12 ? kElite : kBoss, true));
    }
    // A row tap selects its task.
    Window()->OnTaoFaList(RowOf(11));
    EXPECT_EQ(Book()->GetSelectTaFaID(), 11u);
    // Task 11 has 2 of 5 kills and template 51, so these values can only come from the tapped row
    // and not from task 13, shown before.
    EXPECT_EQ(TextOf(Detail(), "static_txt4"), "2/5");
    EXPECT_EQ(TextOf(Detail(), "static_txt6"), "map" + std::to_string(hudtest::kMapId));
    EXPECT_EQ(TextOf(Detail(), "static_txt14"), "25%");
}

// The percentage is kills times 100 divided by the need and may pass 100, while the count beside
// it stops at the need: 6 of 5 gives "120%" and "5/5". With a need of -5, 2 kills give 200 / -5 =
// -40, and the smaller of 2 and -5 is shown as "-5/-5". A need of 0 gives "0%" without dividing.
TEST_F(ConquerPage, KillProgressInPercentIsNotCappedAndZeroNeedsGiveZero)
{
    struct Case {
        const char* what;
        fixtures::ConquerTaskRecord task;
        std::string percent, count;
    };
    const Case cases[] = {
        {"six of five", Task(21, kPlain, 6), "120%", "5/5"},
        {"two of five", Task(21, kPlain, 2), "40%", "2/5"},
        {"no progress", Task(21, kPlain), "0%", "0/5"},
        {"a task needing no kill", Task(21, kNoKill, 3), "0%", "0/0"},
        // A table's negative need divides like any other.
        {"a negative need", Task(21, kNegativeKill, 2), "-40%", "-5/-5"},
        // Far beyond any int: the share stops at the int's end.
        {"a server count far beyond the need", Task(21, kPlain, INT_MAX), "2147483647%", "5/5"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Hold({c.task}));
        ASSERT_NO_FATAL_FAILURE(Open(1, 0));
        EXPECT_EQ(TextOf(RowOf(21), "lstatic_txt2"), c.percent);
        EXPECT_EQ(TextOf(Detail(), "static_txt4"), c.count);
        // The rows are filled when the page is built, so each case needs the window closed before
        // the next one opens it.
        ASSERT_NO_FATAL_FAILURE(Close());
    }
    // Called directly for values that need no page: 100 / 3 is cut to 33, and INT_MIN times 100
    // stops at the lower end of an int instead of wrapping.
    EXPECT_EQ(CTaskUI::KillPercent(1, 3), "33%");
    EXPECT_EQ(CTaskUI::KillPercent(5, 0), "0%");
    EXPECT_EQ(CTaskUI::KillPercent(2, -5), "-40%");
    EXPECT_EQ(CTaskUI::KillPercent(INT_MIN, 1), "-2147483648%");
}

// Any id the monster table holds is a template, 0 and below too: its row is filled and
// the detail names it.
TEST_F(ConquerPage, TargetMonstersOfIdZeroAndBelowFillTheRowAndTheDetail)
{
    const struct {
        int monster, templet;
        uint64_t task;
        const char* name;
    } cases[] = {{0, 57, 47, "零号"}, {-7, 58, 48, "负七"}};
    // Both monsters and their templates are written before Enter, as in the other tests that add
    // table rows.
    for (const auto& c : cases) {
        Monster(c.monster, c.name, 2, 17);
        SConquer t;
        t.id = c.templet;
        t.monster = c.monster;
        t.kills = 5;
        Conquer(t);
    }
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        // 1 kill of 5 gives the 20% checked below. The monsters are of kind 2, hence the elite
        // frame.
        ASSERT_NO_FATAL_FAILURE(Hold({Task(c.task, c.templet, 1)}));
        ASSERT_NO_FATAL_FAILURE(Open(1, 0));
        Dax::CWidgetForm* row = RowOf(c.task);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row, "name_static_txt"), CRoleTask::GetMonsterName(c.monster, true));
        EXPECT_EQ(TextOf(row, "lvnm_static_txt"), "17");
        EXPECT_EQ(TextOf(row, "lstatic_txt2"), "20%");
        // A row left at its default look would not pass here: the frame, the level 17 and the name
        // all depend on the monster having been found.
        EXPECT_EQ(ImageOf(row, "task_frame_taofa11"), "task_frame_taofa15.png");
        EXPECT_EQ(TextOf(Detail(), "static_txt3"), c.name);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

// The rewards are compared with the template in the order experience, zhenqi, coin, and the first
// one above it gives the text: (1500 - 1000) * 100 / 1000 is "+50%", and 330 over 300 is "+10%".
// Equal or lower rewards leave the text empty instead of writing "+0%".
TEST_F(ConquerPage, TheBonusIsTheFirstRaisedRewardInPercent)
{
    // A base of 10 is small enough for the percentage to leave the int range: INT_MAX less 10,
    // times 100, divided by 10 is about 21 billion.
    const int kSmall = 55;  // a template of 10 experience
    SConquer small;
    small.id = kSmall;
    small.monster = kWolf;
    small.kills = 5;
    small.exp = 10;
    Conquer(small);
    struct Case {
        const char* what;
        int exp, zq, coin;
        std::string bonus;
        int templet;
    };
    const Case cases[] = {
        {"experience raised by half", 1500, 300, 100, "+50%", kPlain},
        {"zhenqi raised by a tenth", 1000, 330, 100, "+10%", kPlain},
        {"coin after zhenqi", 1000, 300, 150, "+50%", kPlain},
        {"nothing raised", 1000, 300, 100, "", kPlain},
        {"less than the template", 900, 300, 100, "", kPlain},
        // The percentage outgrows an int: it stops at the int's end, not wrapped negative.
        {"a server amount far above a small template", INT_MAX, 0, 0, "+2147483647%", kSmall},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Hold({Task(31, c.templet, 1, c.exp, c.zq, c.coin)}));
        ASSERT_NO_FATAL_FAILURE(Open(1, 0));
        // Read from the row, which is filled on opening; the detail plays no part in this check.
        EXPECT_EQ(TextOf(RowOf(31), "static_txt3"), c.bonus);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(ConquerPage, TheDetailShowsThreeCurrenciesAndTheFirstFiveItems)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Experience 10000, zhenqi 10001, coin 7. The first two sit on both sides of the limit for
    // short amounts: 10000 is written out, 10001 becomes "1.0万".
    fixtures::ConquerTaskRecord task = Task(41, kPlain, 1, 10000, 10001, 7);
    // Six items counted 1 to 6, with five slots left after the currencies, so the one with count 6
    // must not appear. Only the first has quality 4.
    for (int i = 0; i < 6; ++i) {
        fixtures::WaitingItemRecord item;
        item.templateId = kPotion;
        item.count = i + 1;
        item.flags[2] = static_cast<uint8_t>(i == 0 ? 4 : 1);
        task.rewardItems.push_back(item);
    }
    fixtures::WaitingItemRecord unknown;
    unknown.templateId = 4242;
    // Item 4242 has no template and is put in front of the others. The fourth slot still shows the
    // potion with count 1, so an unknown item is passed over and leaves no gap.
    task.rewardItems.insert(task.rewardItems.begin(), unknown);
    ASSERT_NO_FATAL_FAILURE(Hold({task}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    const struct {
        const char* picture;
        const char* amount;
    } slots[8] = {
        {"currency_income_exp.png", "10000"}, {"currency_income_money.png", "7"},
        {"currency_income_zhenqi.png", "1.0万"}, {"item_9103.png", "1"}, {"item_9103.png", "2"},
        {"item_9103.png", "3"}, {"item_9103.png", "4"}, {"item_9103.png", "5"},
    };
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        Dax::CIcon* icon = In<Dax::CIcon>(Detail(), "icon" + std::to_string(s));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(ForeOf(icon), slots[s - 1].picture);
        // The amount label's number is the slot's plus 16: icon1 goes with static_txt17 and icon8
        // with static_txt24.
        EXPECT_EQ(TextOf(Detail(), "static_txt" + std::to_string(16 + s)), slots[s - 1].amount);
    }
    EXPECT_EQ(Dax::GetItemColorEff(In<Dax::CIcon>(Detail(), "icon4")), 2) << "quality 4";
    EXPECT_EQ(Dax::GetItemColorEff(In<Dax::CIcon>(Detail(), "icon5")), -1) << "quality 1: none";
}

TEST_F(ConquerPage, ACurrencySlotTakesNoGlowFromTheItemShownThereBefore)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Without zhenqi and coin the item moves up to the second slot, where the other task shows its
    // coin.
    fixtures::ConquerTaskRecord withItem = Task(201, kPlain, 1, 1000, 0, 0);
    fixtures::WaitingItemRecord item;
    item.templateId = kPotion;
    item.count = 1;
    item.flags[2] = 4;
    withItem.rewardItems.push_back(item);
    // The task with the item comes last so that opening the page selects it and the glow is there
    // before the switch.
    ASSERT_NO_FATAL_FAILURE(Hold({Task(202, kPlain, 1, 1000, 300, 100), withItem}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    ASSERT_EQ(Book()->GetSelectTaFaID(), 201u);
    // The pointer is kept across the row tap. The detail refills the same icon, so anything not
    // reset would carry over from the item to the coin.
    Dax::CIcon* second = In<Dax::CIcon>(Detail(), "icon2");
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(ForeOf(second), "item_9103.png");
    ASSERT_EQ(Dax::GetItemColorEff(second), 2);

    Window()->OnTaoFaList(RowOf(202));
    EXPECT_EQ(ForeOf(second), "currency_income_money.png");
    EXPECT_EQ(Dax::GetItemColorEff(second), -1) << "the coin slot keeps no item's quality glow";
}

// Copper (-1) and gold (-2) are item templates: as rewards they take slots like the potion.
TEST_F(ConquerPage, CopperAndGoldRewardsTakeTheirSlots)
{
    Item(-1, "铜钱", 2, 1);
    Item(-2, "元宝", 2, 4);
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::ConquerTaskRecord task = Task(45, kPlain, 1, 1000, 0, 0);
    // Template id and count of each reward. With zhenqi and coin at 0, they follow the experience
    // in slots two to four.
    const int rewards[][2] = {{-1, 500}, {-2, 3}, {kPotion, 1}};
    for (const auto& r : rewards) {
        fixtures::WaitingItemRecord item;
        item.templateId = r[0];
        item.count = r[1];
        item.flags[2] = 4;
        task.rewardItems.push_back(item);
    }
    ASSERT_NO_FATAL_FAILURE(Hold({task}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    const struct {
        const char* picture;
        const char* amount;
    } slots[] = {{"currency_income_exp.png", "1000"}, {"item_-1.png", "500"}, {"item_-2.png", "3"},
                 {"item_9103.png", "1"}};
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        Dax::CIcon* icon = In<Dax::CIcon>(Detail(), "icon" + std::to_string(s));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(ForeOf(icon), slots[s - 1].picture);
        EXPECT_EQ(TextOf(Detail(), "static_txt" + std::to_string(16 + s)), slots[s - 1].amount);
    }
    EXPECT_EQ(Dax::GetItemColorEff(In<Dax::CIcon>(Detail(), "icon2")), 2) << "quality 4";
    ASSERT_NE(In<Dax::CIcon>(Detail(), "icon5"), nullptr);
    // Four rewards are held, so the fifth slot is still there but hidden.
    EXPECT_FALSE(In<Dax::CIcon>(Detail(), "icon5")->isVisible());
}

// A conquer template is found by any id its table holds, 0 and below too: the bonus and
// the devour rate come from it.
TEST_F(ConquerPage, TemplatesOfIdZeroAndBelowGiveTheBonusAndTheDevourRate)
{
    // Neither id may be taken to mean that no template exists. A lookup that refused them would
    // leave the bonus empty and the rate without its 250.
    for (int id : {0, -7}) {
        SConquer c;
        c.id = id;
        c.monster = kWolf;
        c.kills = 5;
        c.exp = 1000;
        c.devour = 250;
        Conquer(c);
    }
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int id : {0, -7}) {
        SCOPED_TRACE(id);
        // Experience is 1500 against the template's 1000, which gives the +50% below.
        ASSERT_NO_FATAL_FAILURE(Hold({Task(46, id, 1, 1500, 0, 0)}));
        ASSERT_NO_FATAL_FAILURE(Open(1, 0));
        EXPECT_EQ(TextOf(RowOf(46), "static_txt3"), "+50%");
        EXPECT_EQ(TextOf(Detail(), "static_txt14"), "25%");
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(ConquerPage, TheDevourCounterTurnsRedAtFive)
{
    const struct {
        int devour;
        const char* text;
        engine::Color3B colour;
        float percent;
    } cases[] = {
        {4, "4/5", engine::Color3B(0, 200, 86), 80.f},
        {5, "5/5", engine::Color3B(255, 0, 0), 100.f},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.devour);
        // The third argument is the devour counter the book receives. The bar shows its share of
        // 5: 4 gives 80 percent and 5 a full bar.
        ASSERT_NO_FATAL_FAILURE(Hold({Task(51, kPlain)}, 3, c.devour));
        ASSERT_NO_FATAL_FAILURE(Open(1, 0));
        Dax::CStaticText* counter = In<Dax::CStaticText>(Detail(), "static_txt12");
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->GetText(), c.text);
        const engine::Color3B got = counter->GetColor();
        // The three colour channels are compared one by one; an alpha value has no part in it.
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b);
        Dax::CProgressUI* bar = In<Dax::CProgressUI>(Detail(), "task_frame_load1");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->GetPercentage(), c.percent);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(ConquerPage, ATaskNeedingOneKillOffersTheBossButtonInPlaceOfTheKillLabel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The boss task comes last and is therefore the one shown on opening; the tap below switches
    // to a task that needs 5 kills.
    ASSERT_NO_FATAL_FAILURE(Hold({Task(61, kPlain), Task(62, kBossTask)}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    Dax::CButton* boss = In<Dax::CButton>(Detail(), "currency_btn_long_u2");
    Dax::CStaticText* killLabel = In<Dax::CStaticText>(Detail(), "static_txt5");
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(killLabel, nullptr);
    EXPECT_TRUE(boss->isVisible());
    EXPECT_TRUE(boss->GetIsEnable());
    EXPECT_EQ(boss->GetText(), "t101410053");
    EXPECT_FALSE(killLabel->isVisible());
    Window()->OnTaoFaList(RowOf(61));
    EXPECT_FALSE(boss->isVisible());
    // The button is disabled as well as hidden, so both states have to be put back whenever
    // another task is shown.
    EXPECT_FALSE(boss->GetIsEnable());
    EXPECT_TRUE(killLabel->isVisible());
}

TEST_F(ConquerPage, FinishingARowReflowsTheRestAndKeepsTheDetailAndTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The three tasks share template 51, and only 73 has kills. That makes "2/5" in the detail a
    // sign of which task it shows.
    ASSERT_NO_FATAL_FAILURE(Hold({Task(71, kPlain, 0), Task(72, kPlain, 0), Task(73, kPlain, 2)}, 4));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    ASSERT_EQ(Book()->GetSelectTaFaID(), 73u);
    EXPECT_EQ(Badge(), nullptr) << "tasks are held";

    fixtures::TaskFinished finished;
    finished.kind = 1;
    finished.taskId = kPlain;
    // The instance id decides which row leaves, since the template id fits all three.
    finished.instanceId = 73;
    Feed(MsgId::kTaskReport, finished.Encode());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"71", "72"}));
    ASSERT_EQ(Window()->GetTaoFaRows().size(), 2u);
    // The remaining rows close up from the bottom: they are placed again at 0 and 68 pixels, and
    // the list is moved for its new height of 136.
    EXPECT_FLOAT_EQ(Window()->GetTaoFaRows()[0]->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(Window()->GetTaoFaRows()[1]->getPositionY(), PixelToPhysical(68));
    Dax::CScrollWidget* area = Root<Dax::CScrollWidget>("flip_area4");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(Window()->GetTaoFaList(), nullptr);
    EXPECT_FLOAT_EQ(Window()->GetTaoFaList()->getPositionY(), area->getContentSize().height - PixelToPhysical(2 * 68.f));
    EXPECT_EQ(TextOf(Detail(), "static_txt4"), "2/5") << "the finished task stays in the detail";

    // A task that arrives now gets no row; a change of a listed one rewrites its row.
    fixtures::ConquerTaskUpdate arrived;
    // The accept count rises from 4 to 5 here, and the badge at the end must show this later
    // value.
    arrived.counters.acceptCount = 5;
    arrived.task = Task(74, kPlain, 1);
    Feed(MsgId::kConquerTaskUpdate, arrived.Encode());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"71", "72"}));
    // Changes the selection in the book only. The window is not told, so its detail still shows
    // task 73.
    Book()->SetSelectTaFaID(72);
    fixtures::ConquerTaskUpdate progress;
    progress.counters.acceptCount = 5;
    // 4 of 5 kills makes the row's 80%. The selected task is 72, so an update of 71 must leave the
    // detail alone.
    progress.task = Task(71, kPlain, 4);
    Feed(MsgId::kConquerTaskUpdate, progress.Encode());
    EXPECT_EQ(TextOf(RowOf(71), "lstatic_txt2"), "80%");
    EXPECT_EQ(TextOf(Detail(), "static_txt4"), "2/5") << "the detail shows another task";

    // The last ones finish: the list empties and the badge shows the accept count.
    for (uint64_t id : {71u, 72u, 74u}) {
        finished.instanceId = id;
        Feed(MsgId::kTaskReport, finished.Encode());
    }
    EXPECT_TRUE(RowNames().empty());
    ASSERT_NE(Badge(), nullptr);
    EXPECT_EQ(ImageOf(Badge(), "currency_no_1_02"), "currency_no_1_5.png");
}

// The badge is made of two digit pictures. 12 is held down to 10 and shown as 1 and 0, while 3 is
// shown with a leading 0.
TEST_F(ConquerPage, TheBadgeCountsAtMostTen)
{
    const struct {
        int accepted;
        const char* tens;
        const char* ones;
    } cases[] = {{12, "currency_no_1_1.png", "currency_no_1_0.png"},
                 {3, "currency_no_1_0.png", "currency_no_1_3.png"},
                 // The count goes into the picture's name as it is.
                 {-3, "currency_no_1_0.png", "currency_no_1_-3.png"}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accepted);
        // No tasks are held, which is the condition for the badge to appear at all.
        ASSERT_NO_FATAL_FAILURE(Hold({}, c.accepted));
        ASSERT_NO_FATAL_FAILURE(Open(1, 0));
        ASSERT_NE(Badge(), nullptr);
        EXPECT_TRUE(Badge()->isVisible());
        EXPECT_TRUE(BadgeHolder()->isVisible());
        EXPECT_EQ(ImageOf(Badge(), "currency_no_1_01"), c.tens);
        EXPECT_EQ(ImageOf(Badge(), "currency_no_1_02"), c.ones);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(ConquerPage, TheBadgeStandsAtMostOnceAndGoesOnceATaskIsHeldAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold({}, 2));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // Counts the children with the badge's tag instead of looking one up, because a lookup by tag
    // would not reveal a second badge. A missing holder is reported and gives -1, a value that no
    // check expects.
    auto badges = [this] {
        Dax::CWidgetForm* holder = BadgeHolder();
        if (!holder) {
            ADD_FAILURE() << "no badge holder";
            return -1;
        }
        int n = 0;
        for (engine::Node* child : holder->getChildren())
            n += child->getTag() == CTaskUI::kConquerBadgeTag ? 1 : 0;
        return n;
    };
    // A list message hands the book its tasks; the open page gets no rows for them.
    auto hold = [this](std::vector<uint64_t> ids, int accepted) {
        fixtures::ConquerTaskList list;
        list.counters.acceptCount = accepted;
        for (uint64_t id : ids)
            list.tasks.push_back(Task(id, kPlain, 0));
        Feed(MsgId::kConquerTaskList, list.Encode());
    };
    auto finish = [this](uint64_t id) {
        fixtures::TaskFinished finished;
        finished.kind = 1;
        finished.taskId = kPlain;
        finished.instanceId = id;
        Feed(MsgId::kTaskReport, finished.Encode());
    };
    ASSERT_EQ(badges(), 1);

    hold({101}, 3);
    ASSERT_EQ(Book()->GetConquerTask().size(), 1u);
    // Task 101 has no row, yet its finish must still make the page look at the badge again.
    finish(101);
    EXPECT_EQ(badges(), 1) << "the list is empty again: one badge, with the new count";
    EXPECT_EQ(ImageOf(Badge(), "currency_no_1_02"), "currency_no_1_3.png");

    hold({102, 103}, 5);
    // 103 is still held after this finish, so the badge from the empty list has to go.
    finish(102);
    ASSERT_EQ(Book()->GetConquerTask().size(), 1u);
    EXPECT_EQ(badges(), 0) << "a conquer task is held: no badge stays behind";
}

TEST_F(ConquerPage, ACombineRebuildsThePageWithNewFormsAndSelectsTheLastTask)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold({Task(81, kPlain, 0), Task(82, kPlain, 0), Task(83, kPlain, 0)}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // Selects a task other than the last, so that the final check shows the rebuild choosing again
    // and not keeping an old choice.
    Window()->OnTaoFaList(RowOf(81));
    engine::RefPtr<Dax::CWidgetForm> oldDetail(Window()->GetTaoFaDetail());  // kept alive to see where they go
    engine::RefPtr<Dax::CWidgetForm> oldList(Window()->GetTaoFaList());
    ASSERT_NE(oldDetail, nullptr);
    ASSERT_NE(oldList, nullptr);
    // The server merged 83 into 82.
    Feed(MsgId::kConquerTaskCombined, [] {
        fixtures::ByteWriter w;
        w.I64(83);
        return w.bytes();
    }());
    ASSERT_TRUE(Book()->GetConquerTaskInfo(83) == nullptr);
    EXPECT_EQ(RowNames().size(), 3u) << "the rows wait for the merged task's update";
    fixtures::ConquerTaskUpdate merged;
    // The merged task keeps id 82 and arrives with new kills and experience. This update is what
    // makes the page rebuild.
    merged.task = Task(82, kPlain, 2, 3000);
    Feed(MsgId::kConquerTaskUpdate, merged.Encode());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"81", "82"}));
    // The old forms are still alive through the references above, so a new form cannot have been
    // given the same address and different pointers prove different forms.
    EXPECT_NE(Window()->GetTaoFaDetail(), oldDetail);
    EXPECT_NE(Window()->GetTaoFaList(), oldList);
    EXPECT_EQ(oldDetail->getParent(), nullptr) << "the old forms are taken down";
    EXPECT_EQ(oldList->getParent(), nullptr);
    // The scroll area itself stays and must now hold the new detail, not the one taken down.
    ASSERT_NE(Root<Dax::CScrollWidget>("flip_area5"), nullptr);
    EXPECT_EQ(Root<Dax::CScrollWidget>("flip_area5")->GetContainer(), Window()->GetTaoFaDetail());
    // With 83 gone, 82 is the last task in the list.
    EXPECT_EQ(Book()->GetSelectTaFaID(), 82u);
}

// Runs the guide effect test once per guide level, with the same tables and finders as the other
// conquer tests.
class ConquerGuide : public ConquerPage, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ConquerPage::SetUp();
        // The level has to be set before the test calls Enter and opens the page, since whether
        // the button gets the effect is settled by the time the page is open.
        m_guideLevel = GetParam();
    }
};

TEST_P(ConquerGuide, TheGoButtonCarriesTheEffectUntilItsFirstTap)
{
    // The effect belongs to heroes below the guide level; a hero who has reached it gets the plain
    // button.
    const bool below = m_heroLevel < GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold({Task(91, kPlain)}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    Dax::CButton* go = In<Dax::CButton>(Detail(), "task_btn_xunlu_u1");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetStrImage(), "task_btn_xunlu_u.png") << "the walking look without VIP";
    EXPECT_EQ(go->GetTouchImg(), "task_btn_xunlu_d.png");
    ASSERT_EQ(Window()->GetTaoFaTaskEffect() != nullptr, below);
    if (below) {
        EXPECT_EQ(Window()->GetTaoFaTaskEffect()->getParent(), go);
    }
    // Drops what entering and opening may have reported, so the comparison after the tap sees that
    // tap's report alone.
    m_reports.reports.clear();
    Window()->OnAutoTaoFaTask(go);
    EXPECT_EQ(Window()->GetTaoFaTaskEffect(), nullptr);
    // The report is expected at each guide level, whether or not the button carried the effect.
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{58, 0}}));
    // A row tap fills the detail again, which is where an effect could be added a second time.
    Window()->OnTaoFaList(RowOf(91));
    EXPECT_EQ(Window()->GetTaoFaTaskEffect(), nullptr) << "it does not come back while the page lives";
}

// The expectation is worked out from the hero's level inside the test, so other levels can be
// added here without changing it.
INSTANTIATE_TEST_SUITE_P(Levels, ConquerGuide, ::testing::Values(0, 30, 31));

} // namespace
