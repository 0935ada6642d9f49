// The tips the task window's pages open: the main detail's reward tips by slot (none for a
// currency slot, the item tip for an item, the equipment tip for an equipment), the
// conquer page's boss information tip, and the calls whose tips other features bring.

#include "TaskWindowKit.h"

#include "Logic/Tips/BossInfoTips.h"
#include "Logic/Tips/EquipTips.h"
#include "Logic/Tips/ItemTips.h"
#include "Logic/Tips/TipsMgr.h"
#include "ui/BossTipLayouts.h"
#include "ui/EquipTipLayouts.h"
#include "ui/ItemTipLayouts.h"
#include "ui/TipsLayouts.h"

namespace {

using namespace windowtest;

// The ids are joined into the goods strings below, while the expected picture names spell them out
// by hand ("item_9103.png" is kPotion), so a changed id has to be changed there too.
const int kSword = 9101, kPotion = 9103, kBoss = 7003, kBossTask = 53;

// Shared rows for the tip tests: one equipment, one plain item, a main task that rewards both and
// a conquer task whose target is the boss. Tests add their own rows before Enter().
class WindowTips : public TaskWindowTest {
protected:
    void SetUp() override
    {
        TaskWindowTest::SetUp();
        Item(kSword, "剑", 1, 0, 0);
        Item(kPotion, "药", 2, 3);
        Monster(kBoss, "熊王", 3, 20);
        SMain m;
        m.id = 101;
        m.name = "奖励";
        m.exp = 100;
        // Entries are parted by ';' and each starts with item id and count, here "9103_2;9101_1".
        // The experience above takes the first slot, so the potion lands in icon2 and the sword in
        // icon3.
        m.rewardGoods = std::to_string(kPotion) + "_2;" + std::to_string(kSword) + "_1";
        Main(m);
        SConquer c;
        c.id = kBossTask;
        c.monster = kBoss;
        c.kills = 1;
        Conquer(c);
    }
    // Adds the layouts the tips are built from to those of the base window. A failed ASSERT leaves
    // this function at once, so the files after it are not written.
    void WriteAssets() override
    {
        TaskWindowTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
        ASSERT_TRUE(uiw::SaveBossTipLayouts(m_assets));
        ASSERT_TRUE(uiw::SaveTipsSheet(m_assets));
    }
    // Dereferences the manager without a check, so it may be called only once the instance exists;
    // the first test asserts that before its first use.
    static Dax::CTipsMgr& Tips() { return *Dax::CTipsMgr::GetInstance(); }
};

TEST_F(WindowTips, ARewardIconShowsTheTipOfTheItemInItsSlot)
{
    // A fatal failure inside a helper returns from the helper alone; this wrapper makes it end the
    // test as well, before later lines use a window that never opened.
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::TaskSnapshot s;
    s.main.push_back(MainRecord(101));
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    ASSERT_NE(Dax::CTipsMgr::GetInstance(), nullptr);
    Dax::CWidgetForm* detail = Window()->GetMainDetail();
    struct Case {
        const char* icon;
        bool item, equipment;
    };
    const Case cases[] = {
        {"icon1", false, false},  // experience
        {"icon2", true, false},   // the potion
        {"icon3", false, true},   // the sword
        {"icon4", false, false},  // empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // Both tips are closed before each case. Otherwise the sword's tip from icon3 would still
        // be open when icon4 is expected to open nothing.
        Tips().GetItemTips().CloseTips();
        Tips().GetEquipTips().CloseTips();
        Window()->OnShowRewardTips(In<Dax::CIcon>(detail, c.icon));
        EXPECT_EQ(Tips().GetItemTips().IsOpen(), c.item);
        EXPECT_EQ(Tips().GetEquipTips().IsOpen(), c.equipment);
    }
}

TEST_F(WindowTips, AnEquipmentRewardTipShowsTheRewardsOwnStrengthening)
{
    // A task of its own, so that the fixture's task 101 keeps a sword entry without a
    // strengthening level.
    SMain m;
    m.id = 102;
    m.name = "强化奖励";
    m.exp = 100;
    // Potion, then the sword for either sex at strengthening level 5.
    m.rewardGoods = std::to_string(kPotion) + "_2;" + std::to_string(kSword) + "_1_0_5";
    Main(m);
    // The tip reads that level's strengthening row.
    fixtures::TableWriter strength(fixtures::ItemStrengthTableColumns());
    // Column 1 holds the item id and the level joined by '_', here "9101_5", which matches the
    // 9101 and the closing 5 of the reward text.
    strength.AddRow(fixtures::LayoutRow(fixtures::ItemStrengthTableColumns(), {{1, std::to_string(kSword) + "_5"}}));
    ASSERT_TRUE(strength.WriteFile(Asset("res/d_item_strength.res")));
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::TaskSnapshot s;
    s.main.push_back(MainRecord(102));
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    Window()->OnShowRewardTips(In<Dax::CIcon>(Window()->GetMainDetail(), "icon3"));
    ASSERT_TRUE(Tips().GetEquipTips().IsOpen());
    // "currency_no_2_31" is the name of the widget in the layout, not a level; the level is read
    // from the picture it shows, whose last digit is 5 here.
    Dax::CStaticImage* level =
        In<Dax::CStaticImage>(Tips().GetEquipTips().GetWindow(), "currency_no_2_31");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetStrImage(), "currency_no_2_5.png") << "the bare template has level 0";
}

TEST_F(WindowTips, TheBossButtonShowsTheBossTipOfTheTarget)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::TaskSnapshot s;
    fixtures::ConquerTaskRecord boss;
    // Instance id 5 and task id 53 differ, so mixing up the two would not go unnoticed.
    boss.instanceId = 5;
    boss.taskId = kBossTask;
    s.conquer.push_back(boss);
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // The tip has to start closed, or the check after the call would prove nothing.
    ASSERT_FALSE(Tips().GetBossInfoTips().IsOpen());
    // The handler gets no sender here: the target comes from the task selected in the book, not
    // from the pressed widget.
    Window()->OnShowBossInfoTips(nullptr);
    EXPECT_TRUE(Tips().GetBossInfoTips().IsOpen());
    // Without a record for the selected task nothing opens.
    Tips().GetBossInfoTips().CloseTips();
    // 77 is neither the task id 53 nor the instance id 5 of the one conquer record held, so the
    // selection leads to no record.
    Book()->SetSelectTaFaID(77);
    Window()->OnShowBossInfoTips(nullptr);
    EXPECT_FALSE(Tips().GetBossInfoTips().IsOpen());
}

TEST_F(WindowTips, AnExtraRewardSlotThatNowShowsACurrencyOpensNoTipOfTheGoodsShownThereBefore)
{
    const int kWolf = 7001;
    Monster(kWolf, "狼");
    // Two daily tasks of different grades: the first finds extra goods, the second only
    // experience; the hero's level finds a record too (the tips ask by it).
    for (int id : {81, 86}) {
        // Task 81 covers grades 10 to 40 and task 86 grades 50 to 60. The ranges do not overlap,
        // so each task leads to its own extra rewards.
        SDaily d;
        d.id = id;
        d.minGrade = id == 81 ? 10 : 50;
        d.maxGrade = id == 81 ? 40 : 60;
        d.kill = "杀@" + std::to_string(kWolf) + "_3_" + std::to_string(hudtest::kMapId) + "_5_5";
        Daily(d);
    }
    SReward goods;
    goods.id = 1;
    goods.minGrade = 10;
    goods.maxGrade = 40;
    goods.goods = std::to_string(kPotion) + "_2";
    ExtraReward(goods);
    // The same object is added again with a new id and lower grade; the upper grade and the potion
    // stay as set above.
    goods.id = 2;
    goods.minGrade = 30;
    ExtraReward(goods);
    SReward experience;
    experience.id = 3;
    experience.minGrade = 50;
    experience.maxGrade = 60;
    experience.exp = 500;
    ExtraReward(experience);
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::TaskSnapshot s;
    s.dailyAcceptCount = 3;
    fixtures::DailyTaskRecord daily;
    daily.taskId = 81;
    s.daily.push_back(daily);
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    Dax::CIcon* first = In<Dax::CIcon>(Root<Dax::CWidgetForm>("richang_form"), "icon2");
    ASSERT_NE(first, nullptr);
    // Makes sure the slot really held the potion first; without that, a closed tip at the end
    // would say nothing about leftovers.
    ASSERT_EQ(ForeOf(first), "item_9103.png");
    Window()->OnShowRiChangRewardTips(first);
    ASSERT_TRUE(Tips().GetItemTips().IsOpen()) << "the potion's tip";
    // Closed by hand so that the last check sees the result of the second call alone.
    Tips().GetItemTips().CloseTips();

    // The window stays open during this update. The frame keeps its icon widgets and changes what
    // they show, which is why "first" can be read again afterwards.
    fixtures::DailyTaskUpdate next;
    next.dailyAcceptCount = 4;
    next.task.taskId = 86;
    Feed(MsgId::kDailyTaskUpdate, next.Encode());
    ASSERT_EQ(ForeOf(first), "currency_income_exp.png");
    Window()->OnShowRiChangRewardTips(first);
    EXPECT_FALSE(Tips().GetItemTips().IsOpen()) << "the experience slot shows no item's tip";
}

// Copper is item template -1: its extra-reward icon opens its tip like any other item's.
TEST_F(WindowTips, ACopperExtraRewardOpensTheCopperTip)
{
    Item(-1, "铜钱", 2, 2);
    SDaily d;
    d.id = 81;
    // The hero's level finds the same record (the tip asks by it).
    d.minGrade = 30;
    d.maxGrade = 40;
    // The minus belongs to the id, so the text reads as item -1, count 4, then the map and the
    // position 5, 5.
    d.goods = "-1_4_" + std::to_string(hudtest::kMapId) + "_5_5";
    Daily(d);
    SReward copper;
    copper.id = 1;
    copper.minGrade = 30;
    copper.maxGrade = 40;
    copper.goods = "-1_200";
    ExtraReward(copper);
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::TaskSnapshot s;
    s.dailyAcceptCount = 3;
    fixtures::DailyTaskRecord daily;
    daily.taskId = 81;
    s.daily.push_back(daily);
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    Dax::CIcon* first = In<Dax::CIcon>(Root<Dax::CWidgetForm>("richang_form"), "icon2");
    ASSERT_NE(first, nullptr);
    // The picture name carries the negative id unchanged, which shows that copper went through the
    // item path and not through the currency pictures.
    ASSERT_EQ(ForeOf(first), "item_-1.png");
    Window()->OnShowRiChangRewardTips(first);
    EXPECT_TRUE(Tips().GetItemTips().IsOpen()) << "copper's tip";
}

TEST_F(WindowTips, TheArtifactAndTheConquerRewardsAskTheirTipsOfTheTipManager)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::TaskSnapshot s;
    s.main.push_back(MainRecord(101));
    fixtures::ConquerTaskRecord boss;
    boss.instanceId = 5;
    boss.taskId = kBossTask;
    fixtures::WaitingItemRecord item;
    // The reward is the potion, an item that does have a plain tip elsewhere in these tests, so
    // the last check can tell the two kinds of tip apart.
    item.templateId = kPotion;
    boss.rewardItems.push_back(item);
    s.conquer.push_back(boss);
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // Those tips come with their own features; here they stay closed.
    Window()->OnIcon(Root<Dax::CIcon>("icon1"));
    EXPECT_FALSE(Tips().GetShenQiTips().IsOpen());
    Window()->OnShowTaoFaRewardTips(In<Dax::CIcon>(Window()->GetTaoFaDetail(), "icon1"));
    EXPECT_FALSE(Tips().GetTaskItemTips().IsOpen());
    EXPECT_FALSE(Tips().GetItemTips().IsOpen()) << "a conquer reward never opens the plain item tip";
}

} // namespace
