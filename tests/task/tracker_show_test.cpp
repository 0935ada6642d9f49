// The tracker in the running client: which task it follows and how it titles it, the
// main goals (goods against kills, the goal-met head and notice), daily and conquer kill
// tasks with their heads and badges, the VIP fly mark, what a refresh keeps when its
// record is gone, hiding while the book changes, the level change, the go button and the
// slide, and a window without its texts or without its layout.

#include "TrackerKit.h"

#include "Engine/Director.h"
#include "Kernel/AppDelegate.h"
#include "Utility/CLoginData.h"

namespace {

using namespace tracktest;

// Ids shared by the table rows and the book records of these tests. A record refers to its row by
// id, so an id used in a test needs its row in Tables().
const int kNpcId = 31001;
const int kWolf = 41001;      // plain
const int kTiger = 41002;     // elite
const int kDragon = 41003;    // boss
const int kHerb = 51001;
const int kTalkTask = 100;
const int kKillTask = 101;
const int kGoodsTask = 102;
const int kHighTask = 103;   // above the hero's level
const int kLevelUpTask = 104;  // finish type 1, at the hero's next level
const int kHugeTask = 105;     // a needed count past the Int32 range
const char* const kWolfName = "wolf";

// Fixture for the tests below: Tables() describes the NPC, monsters, item and main tasks, and each
// test then puts its own records in the book and raises a change. The two derived fixtures keep
// the same tables and alter only the layout the window is built from.
class TrackerShow : public TrackerTest {
protected:
    void Tables()
    {
        Npc(kNpcId, "老张", "5");
        Monster(kWolf, kWolfName, 1, 11);
        Monster(kTiger, "tiger", 2, 12);
        Monster(kDragon, "dragon", 3, 13);
        Item(kHerb, "herb", 77);
        SMain talk;
        talk.id = kTalkTask;
        talk.name = "talk";
        talk.endNpc = kNpcId;
        Main(talk);
        SMain kill;
        kill.id = kKillTask;
        kill.name = "kill";
        kill.endNpc = kNpcId;
        // The monster id and the needed count are the first two numbers after the @: "@41001_10"
        // is read as ten wolves and shown as "wolf" and "(n/10)". The words before the @ never
        // reach the name line, which shows the monster's name from its own row.
        kill.kills = "杀狼@" + std::to_string(kWolf) + "_10_3001_30_40";
        Main(kill);
        SMain goods;
        goods.id = kGoodsTask;
        goods.name = "goods";
        goods.endNpc = kNpcId;
        // Built like the kill text, with an item id in front: "@51001_5" reads as five herbs. No
        // words stand before the @ here, so the tests cover both forms.
        goods.goods = "@" + std::to_string(kHerb) + "_5_3001_30_40";
        Main(goods);
        SMain high;
        high.id = kHighTask;
        high.name = "high";
        high.acceptLevel = 30;
        high.kills = "@" + std::to_string(kWolf) + "_3";
        Main(high);
        SMain levelUp;
        levelUp.id = kLevelUpTask;
        levelUp.name = "levelup";
        // Exactly one level above the hero, so the task waits at first and a single level-up is
        // enough to allow it.
        levelUp.acceptLevel = kHeroLevel + 1;
        levelUp.finishType = 1;
        Main(levelUp);
        // The count separates holding at the top of the range from wrapping. Cut to 32 bits,
        // 4294967306 would become 10, and a record with ten kills would then look finished; held,
        // it shows "(10/2147483647)" and stays unmet.
        SMain huge;
        huge.id = kHugeTask;
        huge.name = "huge";
        huge.endNpc = kNpcId;
        // 2^32 + 10: read as the book reads it, held at the top of the int range.
        huge.kills = "@" + std::to_string(kWolf) + "_4294967306";
        Main(huge);
    }
    // Hides the base Enter() so that the rows are in place before the client starts. The book is
    // cleared last, so a test begins with only the records it sets itself.
    void Enter()
    {
        Tables();
        ASSERT_NO_FATAL_FAILURE(TrackerTest::Enter());
        ClearBook();
    }
};

TEST_F(TrackerShow, FollowsTheMainTaskWhenTheLevelAllowsElseTheDailyElseTheConquerTask)
{
    // A failed ASSERT inside a helper only returns from that helper. The wrapper stops the test as
    // well, so it does not run on with a window or text lines that are not there.
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    struct Case {
        const char* what;
        int mainTask;  // 0: none
        bool daily;
        bool conquer;
        CRoleTask::TRACKTYPE kind;
        int title;
        engine::Color3B colour;
    };
    // The rows walk down the order of choice: the main task if the hero's level allows it, then
    // daily, then conquer, then waiting for the level. The last row has all three kinds in the
    // book and the main task still wins. Waiting and following the main task share title 101410079
    // and its colour, so only the kind tells them apart.
    const Case cases[] = {
        {"level too low, a daily task left", kHighTask, true, true, CRoleTask::kTrackDaily, 101410077, Rgb(0, 255, 0)},
        {"level too low, no daily task, a conquer task", kHighTask, false, true, CRoleTask::kTrackConquer, 101410078,
         Rgb(255, 97, 0)},
        {"level too low, nothing else", kHighTask, false, false, CRoleTask::kTrackMainWaitLevel, 101410079,
         Rgb(255, 255, 0)},
        {"no main task, nothing else", 0, false, false, CRoleTask::kTrackMainWaitLevel, 101410079, Rgb(255, 255, 0)},
        {"the level allows the main task", kKillTask, true, true, CRoleTask::kTrackMain, 101410079, Rgb(255, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBook();
        // Starts from a kind other than the expected one, so a refresh that chose nothing would
        // fail. The conquer row starts at main; the other rows start at conquer.
        Book()->SetTrackTaskType(CRoleTask::kTrackConquer == c.kind ? CRoleTask::kTrackMain : CRoleTask::kTrackConquer);
        if (c.mainTask) {
            ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(c.mainTask)}));
        }
        if (c.daily) {
            ASSERT_NO_FATAL_FAILURE(SetDailyKill(kWolf, 10, 2));
        }
        if (c.conquer) {
            ASSERT_NO_FATAL_FAILURE(SetConquer(9001, kTiger, 5, 1));
        }
        MainChanged(true);
        EXPECT_EQ(Book()->GetTrackTaskType(), c.kind);
        EXPECT_EQ(Title()->GetText(), "t" + std::to_string(c.title));
        EXPECT_TRUE(Same(Title()->GetColor(), c.colour));
    }
}

TEST_F(TrackerShow, AMainTaskAboveTheLevelShowsTheLevelItNeedsInRedAndNoProgress)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    // The record already holds one wolf kill, so there is progress that could be shown. The empty
    // progress line below therefore comes from the level check and not from a lack of data.
    ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kHighTask, {}, {{kWolf, 1}})}));
    NoticeLog notices;
    // False asks for a refresh that may raise notices. With true the empty notice log would prove
    // nothing.
    MainChanged(false);
    EXPECT_EQ(NameLine()->GetText(), "需30级");
    EXPECT_TRUE(Same(NameLine()->GetColor(), Rgb(255, 0, 0)));
    EXPECT_EQ(ProgressLine()->GetText(), "");
    EXPECT_TRUE(notices.texts.empty()) << "the refresh stops before the notice";
    ASSERT_NE(Book()->GetMainTask(), nullptr);
    EXPECT_EQ(Book()->GetMainTask()->goalNoticeShown, 0);
}

TEST_F(TrackerShow, ALevelTextWithOtherConversionsGetsOnlyItsIntegerFilled)
{
    // The text has to be replaced before Enter(). Given to printf as it stands, %s would read an
    // argument that was not passed and %n would write through one; the tracker must fill in the 30
    // for %d and leave the rest as plain characters.
    Word(CTaskTrackShow::kLevelNeeded, "%s需%d级%n");
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kHighTask)}));
    MainChanged(true);
    EXPECT_EQ(NameLine()->GetText(), "%s需30级%n");
}

TEST_F(TrackerShow, MainGoalsReadGoodsAsEqualAndKillsAsAtLeast)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    const std::string wolfHead = uiw::MonsterHeadPicture(11);
    const std::string npcHead = uiw::NpcHeadPicture("5");
    struct Case {
        const char* what;
        int task;
        std::vector<std::pair<int32_t, int32_t>> goods, kills;
        std::string name, progress;
        bool met;         // green lines
        std::string head; // the head picture, empty for none
        bool itemShown;
        bool notice;      // raised on a refresh that is not quiet
    };
    // Goods are met only when the count equals the need, kills when it reaches or passes it. So 7
    // of 5 herbs shows the capped "(5/5)" but stays yellow with the item picture, while 12 of 10
    // wolves shows "(10/10)" in green with the hand-in NPC's head. A notice needs a progress entry
    // in the record, met or not, so the rows without one and the talk task raise none.
    const Case cases[] = {
        {"goods 7 of 5: capped, not met", kGoodsTask, {{kHerb, 7}}, {}, "herb", "(5/5)", false, "", true, true},
        {"goods 5 of 5: met", kGoodsTask, {{kHerb, 5}}, {}, "herb", "(5/5)", true, npcHead, false, true},
        {"goods with no entry", kGoodsTask, {}, {}, "herb", "(0/5)", false, "", true, false},
        {"kills 3 of 10", kKillTask, {}, {{kWolf, 3}}, kWolfName, "(3/10)", false, wolfHead, false, true},
        {"kills 10 of 10: met", kKillTask, {}, {{kWolf, 10}}, kWolfName, "(10/10)", true, npcHead, false, true},
        {"kills 12 of 10: met", kKillTask, {}, {{kWolf, 12}}, kWolfName, "(10/10)", true, npcHead, false, true},
        {"kills with no entry", kKillTask, {}, {}, kWolfName, "(0/10)", false, wolfHead, false, false},
        {"a needed count past the int range", kHugeTask, {}, {{kWolf, 10}}, kWolfName, "(10/2147483647)", false,
         wolfHead, false, true},
        {"talk: the hand-in NPC", kTalkTask, {}, {}, "老张", "", false, npcHead, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBook();
        ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(c.task, c.goods, c.kills)}));
        // Made after the record is set and gone at the end of the pass, so it holds only what this
        // one refresh tells.
        NoticeLog notices;
        MainChanged(false);
        EXPECT_EQ(Book()->GetTrackTaskType(), CRoleTask::kTrackMain);
        EXPECT_EQ(NameLine()->GetText(), c.name);
        EXPECT_EQ(ProgressLine()->GetText(), c.progress);
        const engine::Color3B line = c.met ? Rgb(0, 255, 0) : Rgb(255, 255, 0);
        EXPECT_TRUE(Same(NameLine()->GetColor(), line));
        EXPECT_TRUE(Same(ProgressLine()->GetColor(), line));
        // PictureOf gives an empty string when there is no sprite, so this one comparison also
        // covers the goods rows, where no head is expected.
        EXPECT_EQ(PictureOf(Tracker()->GetHeadSprite()), c.head);
        if (Tracker()->GetHeadSprite()) {
            EXPECT_EQ(Tracker()->GetHeadSprite()->getParent(), Tracker()->GetForm());
            EXPECT_EQ(Tracker()->GetHeadSprite()->getZOrder(), CTaskTrackShow::kHeadZ);
            ASSERT_NE(HeadIcon(), nullptr);
            const engine::Vec2 at = Offset(Tracker()->GetHeadSprite(), HeadIcon());
            EXPECT_FLOAT_EQ(at.x, 0.f);
            EXPECT_FLOAT_EQ(at.y, 0.f);
        }
        // Unlike the head sprite, which may be null, the item icon belongs to the layout: it stays
        // in the window and is only hidden or shown.
        ASSERT_NE(ItemIcon(), nullptr);
        EXPECT_EQ(ItemIcon()->isVisible(), c.itemShown);
        if (c.itemShown) {
            EXPECT_NE(ItemIcon()->GetForeImage(), nullptr) << "the item's picture";
        }
        const std::vector<std::string> told =
            c.notice ? std::vector<std::string>{c.name + c.progress} : std::vector<std::string>{};
        EXPECT_EQ(notices.texts, told) << "the whole name and progress";
        ASSERT_NE(Book()->GetMainTask(), nullptr);
        // The flag is set by the met goal and not by the notice as such: 3 of 10 raises a notice
        // and leaves it at 0.
        EXPECT_EQ(Book()->GetMainTask()->goalNoticeShown, c.met ? 1 : 0);
    }
}

TEST_F(TrackerShow, TheGoalMetNoticeComesOnceAndNotOnQuietRefreshes)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Nine of ten, one short of the goal, so that the same record can pass from unmet to met
    // during the test.
    ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kKillTask, {}, {{kWolf, 9}})}));
    NoticeLog notices;
    MainChanged(true);
    EXPECT_TRUE(notices.texts.empty()) << "after the login snapshot";
    MainChanged(false);
    EXPECT_EQ(notices.texts, std::vector<std::string>{"wolf(9/10)"});
    ASSERT_NE(Book()->GetMainTask(), nullptr);
    ASSERT_FALSE(Book()->GetMainTask()->killProgress.empty());
    // Changes the live record in the book instead of setting a new one, so its notice flag carries
    // on from the earlier refreshes.
    Book()->GetMainTask()->killProgress.front().count = 10;
    // The first of these three refreshes tells "wolf(10/10)" and sets the flag; the second finds
    // it set and stays silent. The daily change refreshes the tracker too, but the main task is
    // still followed, so it must be just as silent.
    MainChanged(false);
    MainChanged(false);
    DailyChanged();
    EXPECT_EQ(notices.texts, (std::vector<std::string>{"wolf(9/10)", "wolf(10/10)"}));
    ASSERT_NE(Book()->GetMainTask(), nullptr);
    EXPECT_EQ(Book()->GetMainTask()->goalNoticeShown, 1);
    // A completion clears the flag on the record: the next goal-met refresh tells again.
    Book()->GetMainTask()->goalNoticeShown = 0;
    MainChanged(false);
    EXPECT_EQ(notices.texts.size(), 3u);
}

TEST_F(TrackerShow, KillTasksShowTheMonsterHeadAndItsRankBadge)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    struct Case {
        const char* what;
        bool conquer;
        int monster;
        int portrait;
        std::string badge;
    };
    // The badge follows the third argument of the monster's row: 1 gives none, 2 the elite
    // picture, 3 the boss picture. It does not depend on whether the task is daily or conquer.
    const Case cases[] = {
        {"daily, plain", false, kWolf, 11, ""},
        {"daily, elite", false, kTiger, 12, "head/task/jingying.png.bt"},
        {"daily, boss", false, kDragon, 13, "head/task/boss.png.bt"},
        {"conquer, elite", true, kTiger, 12, "head/task/jingying.png.bt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBook();
        if (c.conquer) {
            ASSERT_NO_FATAL_FAILURE(SetConquer(77, c.monster, 8, 3));
        } else {
            // The needed count comes before the count reached, so 8 and 3 show as "(3/8)".
            ASSERT_NO_FATAL_FAILURE(SetDailyKill(c.monster, 8, 3));
        }
        // Each kind is refreshed through its own change event, so both paths into the tracker are
        // exercised.
        c.conquer ? ConquerChanged() : DailyChanged();
        EXPECT_EQ(Book()->GetTrackTaskType(), c.conquer ? CRoleTask::kTrackConquer : CRoleTask::kTrackDaily);
        EXPECT_EQ(ProgressLine()->GetText(), "(3/8)");
        EXPECT_EQ(PictureOf(Tracker()->GetHeadSprite()), uiw::MonsterHeadPicture(c.portrait));
        EXPECT_EQ(PictureOf(Tracker()->GetRankBadge()), c.badge);
        if (Tracker()->GetRankBadge()) {
            ASSERT_NE(HeadIcon(), nullptr);
            const engine::Vec2 at = Offset(Tracker()->GetRankBadge(), HeadIcon());
            EXPECT_FLOAT_EQ(at.x, PixelToPhysical(19));
            EXPECT_FLOAT_EQ(at.y, 0.f);
            EXPECT_EQ(Tracker()->GetRankBadge()->getZOrder(), CTaskTrackShow::kRankZ);
        }
    }
    // Each refresh builds the pictures again: one head and one badge in the window.
    DailyChanged();
    // Counts by picture name among the form's children. The cast gives null for a child that is no
    // sprite, PictureOf turns that into an empty string, and nothing is found in it. A head left
    // behind by an earlier refresh would make the count 2 or more.
    int heads = 0;
    for (engine::Node* child : Tracker()->GetForm()->getChildren())
        heads += PictureOf(dynamic_cast<engine::Sprite*>(child)).find("monsterhead") != std::string::npos;
    EXPECT_EQ(heads, 1);
}

TEST_F(TrackerShow, DailyGoodsShowTheItemAndCapTheCount)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    // Needs 4 and holds 6, so the line must be capped to "(4/4)".
    ASSERT_NO_FATAL_FAILURE(SetDailyGoods(kHerb, 4, 6));
    NoticeLog notices;
    DailyChanged();
    EXPECT_EQ(NameLine()->GetText(), "herb");
    EXPECT_EQ(ProgressLine()->GetText(), "(4/4)");
    ASSERT_NE(ItemIcon(), nullptr);
    EXPECT_TRUE(ItemIcon()->isVisible());
    EXPECT_EQ(Tracker()->GetHeadSprite(), nullptr);
    EXPECT_TRUE(notices.texts.empty()) << "only main-task progress is told";
}

TEST_F(TrackerShow, AVipHeroSeesTheFlyMarkOnDailyAndConquerTasksOnly)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::SBuffInfo vip;
    vip.nBuffId = 1401;
    vip.llInstanceId = 1;
    // The daily task goes in before the buff and no change is raised for it. The refresh set off
    // by the VIP change is then the one that has to find the task and make the mark.
    ASSERT_NO_FATAL_FAILURE(SetDailyKill(kWolf, 10, 2));
    Hero()->AddBuff(vip);
    ASSERT_TRUE(Hero()->IsVip());
    // The VIP change itself refreshes.
    EXPECT_EQ(PictureOf(Tracker()->GetVipFlySprite()), "head/task/task_vip_fly.png.bt");
    ASSERT_NE(Tracker()->GetVipFlySprite(), nullptr);
    ASSERT_NE(VipIcon(), nullptr);
    EXPECT_EQ(Tracker()->GetVipFlySprite()->getZOrder(), CTaskTrackShow::kVipZ);
    const engine::Vec2 at = Offset(Tracker()->GetVipFlySprite(), VipIcon());
    EXPECT_FLOAT_EQ(at.x, 0.f);
    EXPECT_FLOAT_EQ(at.y, 0.f);
    // A daily task is chosen ahead of a conquer task, so it has to go before the conquer task can
    // be followed.
    ClearBook();
    ASSERT_NO_FATAL_FAILURE(SetConquer(5, kWolf, 3, 0));
    ConquerChanged();
    EXPECT_NE(Tracker()->GetVipFlySprite(), nullptr);
    // The conquer task is left in the book. The main task still takes over because the hero's
    // level allows it, and that refresh has to remove the mark made for the conquer task.
    ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kKillTask)}));
    MainChanged(false);
    EXPECT_EQ(Tracker()->GetVipFlySprite(), nullptr) << "not on the main task";
}

TEST_F(TrackerShow, WithoutTheTrackedRecordTheLinesKeepTheirText)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    ASSERT_NO_FATAL_FAILURE(SetConquer(5, kTiger, 3, 1));
    ConquerChanged();
    ASSERT_EQ(ProgressLine()->GetText(), "(1/3)");
    ASSERT_NE(Tracker()->GetRankBadge(), nullptr);
    // The selection points at no task: the refresh stops after clearing the pictures.
    Book()->SetSelectTaFaID(6);
    // The book holds conquer task 5 while 6 is selected, so no record is found. The kind and title
    // are chosen before that lookup and stay right; the name and progress lines are simply not
    // written again, which is why they still read "tiger" and "(1/3)".
    ConquerChanged();
    EXPECT_EQ(Book()->GetTrackTaskType(), CRoleTask::kTrackConquer);
    EXPECT_EQ(Title()->GetText(), "t101410078");
    EXPECT_EQ(NameLine()->GetText(), "tiger");
    EXPECT_EQ(ProgressLine()->GetText(), "(1/3)");
    EXPECT_EQ(Tracker()->GetHeadSprite(), nullptr);
    EXPECT_EQ(Tracker()->GetRankBadge(), nullptr);
}

TEST_F(TrackerShow, AHiddenTrackerFollowsTheBookAndShowsItOn452)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    ASSERT_TRUE(Tracker()->IsShown()) << "shown from the start";
    Post(453);
    Frames(2);
    EXPECT_FALSE(Tracker()->IsShown());
    ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kKillTask, {}, {{kWolf, 4}})}));
    // The refresh runs although the window is hidden, and the line is checked before 452 is
    // posted. Showing the window therefore brings up current text without another change of the
    // book.
    MainChanged(false);
    EXPECT_EQ(ProgressLine()->GetText(), "(4/10)");
    Post(452);
    Frames(2);
    EXPECT_TRUE(Tracker()->IsShown());
    EXPECT_EQ(ProgressLine()->GetText(), "(4/10)");
}

TEST_F(TrackerShow, ALevelUpRefreshesAndHandsInAFinishTypeOneTaskTheNewLevelAllows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(HasLines());
    ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kLevelUpTask)}));
    MainChanged(true);
    ASSERT_EQ(Book()->GetTrackTaskType(), CRoleTask::kTrackMainWaitLevel);
    // The payload is the hero's id followed by the new level. The lambda is called on the spot to
    // build the bytes.
    ServerSends(103104, [] {
        Dax::CDataBuff b;
        b.PushUInt64(hudtest::kHeroId);
        b.PushInt(kHeroLevel + 1);
        return hudtest::Bytes(b);
    }());
    ASSERT_TRUE(UntilHandled(103104));
    EXPECT_EQ(Book()->GetTrackTaskType(), CRoleTask::kTrackMain);
    EXPECT_TRUE(Same(NameLine()->GetColor(), Rgb(255, 255, 0)));
    // Nothing is tapped in this test: the request leaves the client as a result of the level
    // message alone. Its payload is a zero byte, a 64-bit zero and the task id.
    const std::vector<loopback::ReceivedFrame> handIn = AtServer(120202, 1);
    ASSERT_EQ(handIn.size(), 1u);
    Dax::CDataBuff want;
    want.PushChar(0);
    want.PushUInt64(0);
    want.PushInt(kLevelUpTask);
    EXPECT_EQ(handIn[0].payload, hudtest::Bytes(want));
}

TEST_F(TrackerShow, TheGoButtonResumesTheTrackedKind)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kHighTask)}));
    MainChanged(true);
    ASSERT_EQ(Book()->GetTrackTaskType(), CRoleTask::kTrackMainWaitLevel);
    // Still -1 after the refresh, so the 0 seen later can only come from the tap.
    ASSERT_EQ(Book()->GetLastAutoMainTask(), -1);
    Tap(Child<Dax::CButton>("task_main_btn_d1"));
    Frames(1);
    EXPECT_EQ(Book()->GetLastAutoMainTask(), 0) << "the main task, as the book's current one";
}

TEST_F(TrackerShow, MoveUISlidesTheWindowUpAndBackInATenthOfASecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* form = Tracker()->GetForm();
    ASSERT_NE(form, nullptr);
    const Dax::GamePoint origin = Tracker()->GetOrigin();
    EXPECT_FLOAT_EQ(form->getPositionY(), origin.y);
    Tracker()->moveUI(true);
    // The state flips at the call, before the slide has moved anything.
    EXPECT_TRUE(Tracker()->IsMovedUp());
    // The two steps add up to 0.11 s, just past the tenth of a second. The window must stop
    // exactly 84 pixels up and not overshoot by the extra hundredth.
    Pass(0.05f);
    Pass(0.06f);
    EXPECT_FLOAT_EQ(form->getPositionY(), origin.y + PixelToPhysical(84));
    EXPECT_FLOAT_EQ(form->getPositionX(), origin.x);
    Tracker()->moveUI(false);
    EXPECT_FALSE(Tracker()->IsMovedUp());
    // One step longer than the whole slide must still land on the starting place.
    Pass(0.11f);
    EXPECT_FLOAT_EQ(form->getPositionY(), origin.y);
}

// The host's line of the tracker, as valto_taskTrackerLine writes it.
std::string HostLine()
{
    // The call with no buffer only asks for the length, which leaves out the closing zero. The
    // buffer is therefore one byte longer than the text, and the resize at the end drops that byte
    // again. A length of zero, as with a tracker that has no window, gives an empty string.
    const int length = valto_taskTrackerLine(nullptr, 0);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    valto_taskTrackerLine(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

TEST_F(TrackerShow, TheHostReadsTheTrackerAsOneLineWithTheMainTaskAndWhetherItIsHidden)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kKillTask, {}, {{kWolf, 4}})}));
    MainChanged(true);
    // Kind 0 is the main task being followed, and 101 is the id of the kill task, which the line
    // takes from the book.
    EXPECT_EQ(HostLine(), "task tracker: kind 0, \"t101410079\" \"wolf\" \"(4/10)\", main task 101");
    Post(453);
    Frames(2);
    EXPECT_EQ(HostLine(), "task tracker: kind 0, \"t101410079\" \"wolf\" \"(4/10)\", main task 101 (hidden)");
    // And the HUD summary ends with it.
    const int length = valto_hudSummary(nullptr, 0);
    ASSERT_GT(length, 0);
    std::string summary(static_cast<size_t>(length) + 1, '\0');
    valto_hudSummary(&summary[0], length + 1);
    summary.resize(static_cast<size_t>(length));
    // The line break is part of the search, so the tracker's line must be complete in the summary
    // and nothing may follow it on the same line.
    EXPECT_NE(summary.find(HostLine() + "\n"), std::string::npos);
}

class TrackerWithoutTexts : public TrackerShow {
protected:
    void SetUp() override
    {
        TrackerShow::SetUp();
        // Set after the base SetUp() and before the test calls Enter(), which loads the layout
        // without this text.
        m_omit = {"static_txt2"};
    }
};

TEST_F(TrackerWithoutTexts, ARefreshClearsThePicturesAndStopsWithoutChoosingAKind)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Tracker()->GetForm(), nullptr);
    ASSERT_NO_FATAL_FAILURE(SetDailyKill(kTiger, 8, 3));
    // The book holds only a daily task, so a refresh that got as far as choosing would change the
    // kind to daily. Conquer staying in place shows that it stopped earlier.
    Book()->SetTrackTaskType(CRoleTask::kTrackConquer);
    DailyChanged();
    EXPECT_EQ(Book()->GetTrackTaskType(), CRoleTask::kTrackConquer);
    EXPECT_EQ(Tracker()->GetHeadSprite(), nullptr);
    EXPECT_EQ(Tracker()->GetRankBadge(), nullptr);
    EXPECT_NE(Tracker()->GetTrackBadge(), nullptr) << "made at load, kept";
}

class TrackerWithoutLayout : public TrackerShow {
protected:
    void SetUp() override
    {
        TrackerShow::SetUp();
        // As with the omitted text, this has to be set before Enter() builds the window.
        m_withLayout = false;
    }
};

TEST_F(TrackerWithoutLayout, StaysEmptyAndIgnoresTheBook)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Tracker()->GetForm(), nullptr);
    EXPECT_EQ(HostLine(), "") << "no line for the host";
    EXPECT_EQ(Window(uiw::kTaskTrackForm), nullptr);
    ASSERT_NO_FATAL_FAILURE(SetDailyKill(kTiger, 8, 3));
    // The same marker as in the test without texts: it would turn to daily if a refresh went on
    // without a window.
    Book()->SetTrackTaskType(CRoleTask::kTrackConquer);
    DailyChanged();
    // Calls the refresh directly, then sends the effect and show messages, so each way into the
    // tracker is tried with no form behind it. The effect payload is complete, so it is the absent
    // window that keeps the effect from being made.
    Tracker()->UpdateInfo(false);
    Dax::CDataBuff accepted;
    accepted.PushBool(true);
    Post(375, accepted);
    Post(452);
    Frames(2);
    EXPECT_EQ(Book()->GetTrackTaskType(), CRoleTask::kTrackConquer);
    EXPECT_EQ(Tracker()->GetTaskEffect(), nullptr);
    EXPECT_FALSE(Tracker()->IsShown());
}

TEST_F(TrackerShow, TheWindowStandsInTheRegistryWithItsBadgeBesideTheHeadIcon)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* form = Window(uiw::kTaskTrackForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form, Tracker()->GetForm());
    EXPECT_TRUE(form->isVisible());
    engine::Sprite* badge = Tracker()->GetTrackBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(PictureOf(badge), "head/task/TaskTrack.png.bt");
    EXPECT_EQ(badge->getZOrder(), CTaskTrackShow::kBadgeZ);
    ASSERT_NE(HeadIcon(), nullptr);
    // The badge is placed relative to the head icon, 10 pixels to the left and 50 down, so the
    // check holds wherever the layout puts the icon.
    const engine::Vec2 at = Offset(badge, HeadIcon());
    EXPECT_FLOAT_EQ(at.x, -PixelToPhysical(10));
    EXPECT_FLOAT_EQ(at.y, -PixelToPhysical(50));
}

} // namespace
