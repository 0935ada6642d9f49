// The task-NPC dialog in the running client: built hidden on the first 184, the
// gathering point, the reward slots (fixed rewards, goods, equipment for the other
// sex), the reward button against the hero's main task, the hand-in request, the
// gender words of the description, closing, and what a broken layout or message does.

#include "NpcDialogKit.h"

#include "Activity/Activity.h"
#include "fixtures/NpcRecords.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/CItem.h"
#include "Engine/Log.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace {

using namespace hudtest;

// Drives the task dialog with 184, which carries an NPC id and a task id, and checks the form, the
// reward slots, the posted messages and the frames that reach the server. TaskNpcTest::Enter
// registers texts, NPCs, items and a task row before entering the world; Open then posts 184 and
// lets it be handled. The dialog object outlives a single talk, so later 184s refill the same
// slots, and several tests depend on nothing being left over. RoleTitleMode, QualityOfBars and
// ReadGoodsEntry are also called directly, without an open dialog.
const int kNpc = 21001;
const int kGather = 21002;
const int kTask = 301;
const int kItem = 20001;   // plain item
const int kItem2 = 20002;
const int kEquipMale = 30010;
const int kEquipFemale = 30011;

// The operator events the dialog raises, as (operation, kind).
class OperatorLog : public CObjectBase {
public:
    // Listening starts here, so a log made after Open misses what the opening raised. m_set is
    // declared after seen and is therefore destroyed before the vector that On writes to.
    OperatorLog() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), this, &OperatorLog::On); }
    void On(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
    std::vector<std::pair<int, int> > seen;
    CListenerSet m_set;
};

class TaskNpcTest : public NpcDialogTest {
protected:
    static STask TaskOf(int id)
    {
        STask t;
        t.id = id;
        return t;
    }
    // Tests that need further task rows call Task before this, so the row passed here is added
    // last. npcTasks goes to kNpc alone; kGather is registered without tasks.
    void Enter(const STask& task, std::vector<int> npcTasks = {kTask})
    {
        Words({107320100, 107320101, 107320102, 107320103, 107320104, 107320105, 107320106, 107310001});
        Npc(kNpc, 0, "1|none", npcTasks);
        Npc(kGather, 1);
        Item(kItem, 2);
        Item(kItem2, 3);
        Item(kEquipMale, 1, 1);
        Item(kEquipFemale, 1, 2);
        Task(task);
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
    }
    // 184 for the NPC, one frame to route it.
    void Open(int npc = kNpc, int task = kTask)
    {
        Post(184, Talk(npc, task));
        Frames(2);
    }
    // A widget of a slot the dialog lacks (no dialog, or a file withheld) fails the test in place.
    template <class W>
    W* SlotWidget(int slot, W* Dax::SRewardIcon::*widget)
    {
        // The widget argument is a pointer to member, so one lookup serves the count, the name and
        // the icon of a slot. The failure is not fatal and null goes back to the caller, which
        // turns it into "<missing>" or false instead of using the pointer.
        Dax::CTaskNpcUI* ui = TaskUI();
        W* w = ui ? ui->GetSlot(slot).*widget : nullptr;
        if (!w) ADD_FAILURE() << "no widget of reward slot " << slot;
        return w;
    }
    std::string CountOf(int slot)
    {
        Dax::CStaticText* t = SlotWidget(slot, &Dax::SRewardIcon::pCount);
        return t ? t->GetText() : "<missing>";
    }
    std::string NameOf(int slot)
    {
        Dax::CStaticText* t = SlotWidget(slot, &Dax::SRewardIcon::pName);
        return t ? t->GetText() : "<missing>";
    }
    bool Shown(int slot)
    {
        Dax::CIcon* icon = SlotWidget(slot, &Dax::SRewardIcon::pIcon);
        return icon && icon->isVisible();
    }
};

TEST_F(TaskNpcTest, ATaskOfZeroBuildsTheDialogHiddenAndClosesTheFunctionDialog)
{
    ASSERT_NO_FATAL_FAILURE(Enter(TaskOf(kTask)));
    Post(183, Talk(kNpc, 0));
    Frames(2);
    ASSERT_NE(FuncUI(), nullptr);
    TakeHandled();
    Open(kNpc, 0);
    ASSERT_NE(TaskUI(), nullptr);
    ASSERT_NE(TaskUI()->GetForm(), nullptr) << "built";
    Dax::CWidgetForm* form = Window(uiw::kTaskNpcForm);
    ASSERT_NE(form, nullptr) << "registered under its exclusion name";
    EXPECT_FALSE(form->isVisible());
    // 181 follows 184 because building the dialog posts it. 182 is in the filter to show that a
    // hidden build does not announce an opening or close itself.
    EXPECT_EQ(TakeHandledOf({181, 182, 184}), (std::vector<unsigned int>{184, 181}));
    EXPECT_EQ(FuncUI(), nullptr) << "181 closed the function-NPC dialog";
    // A second 184 of task 0 neither builds again nor posts 181.
    Open(kNpc, 0);
    EXPECT_EQ(TakeHandledOf({181, 184}), (std::vector<unsigned int>{184}));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TaskNpcTest, AGatheringPointStartsTheHerosGatheringAndShowsNoDialog)
{
    ASSERT_NO_FATAL_FAILURE(Enter(TaskOf(kTask)));
    // The point must first stand in view as an entity: 184 carries just the template id, and the
    // client has to get from there to entity 5002.
    fixtures::NpcAppearRecord point;
    point.entityId = 5002;
    point.templateId = kGather;
    const fixtures::Bytes record = point.Encode();
    ServerSends(101129, std::string(record.begin(), record.end()));
    ASSERT_TRUE(UntilHandled(101129));
    ASSERT_NE(Registry()->GetEntity(5002), nullptr) << "the gathering point stands in view";
    Open(kGather, kTask);
    ASSERT_NE(TaskUI(), nullptr);
    Frames(3);
    // The gathering tells the server which point it works on.
    const std::vector<loopback::ReceivedFrame> talk = AtServer(140201, 1);
    ASSERT_EQ(talk.size(), 1u);
    Dax::CDataBuff id;
    // The server is told the entity id 5002, not the template id 21002 that the 184 carried.
    id.PushUInt64(5002);
    EXPECT_EQ(talk[0].payload, Bytes(id));
    EXPECT_TRUE(Hero()->GetActivityMgr().HasActivity(Dax::EActivity_Collect));
    ASSERT_NE(Window(uiw::kTaskNpcForm), nullptr);
    EXPECT_FALSE(Window(uiw::kTaskNpcForm)->isVisible());
}

// From 10000 up the count is divided by 10000, printed with one decimal and followed by text
// 107320101. 123456 is 12.3456 and shows 12.3; 99999 is 9.9999 and rounds up to 10.0.
TEST_F(TaskNpcTest, FixedRewardCountsSwitchToTenThousandsAt10000)
{
    struct Case {
        int exp;
        std::string shown;
    } cases[] = {{1, "1"}, {9999, "9999"}, {10000, "1.0t107320101"}, {123456, "12.3t107320101"},
                 {99999, "10.0t107320101"}};
    // One task per case, each opened in turn in the same dialog.
    int id = 400;
    for (const Case& c : cases) {
        STask t;
        t.id = ++id;
        t.exp = c.exp;
        Task(t);
    }
    ASSERT_NO_FATAL_FAILURE(Enter(TaskOf(kTask)));
    id = 400;
    for (const Case& c : cases) {
        // kNpc's own list holds just kTask, so tasks 401 to 405 appear because the message names
        // them.
        Open(kNpc, ++id);
        ASSERT_NE(TaskUI(), nullptr);
        EXPECT_EQ(CountOf(0), c.shown) << c.exp;
        EXPECT_EQ(NameOf(0), "t107320100") << c.exp;
        EXPECT_TRUE(Shown(0));
        EXPECT_FALSE(Shown(1)) << "nothing else to show";
    }
}

// Fixed rewards go first, in the order exp, coin, zq, gold, and the goods take what is left of the
// five slots. Seven rewards leave one slot for goods, so the first entry alone is shown, with its
// count of 2 and not the 3 of its repeat.
TEST_F(TaskNpcTest, FourFixedRewardsAndThreeGoodsShowTheFirstFive)
{
    STask t;
    t.id = kTask;
    t.exp = 5;
    t.coin = 6;
    t.zq = 7;
    t.gold = 8;
    t.goods = std::to_string(kItem) + "_2;" + std::to_string(kItem2) + "_1;" + std::to_string(kItem) + "_3";
    ASSERT_NO_FATAL_FAILURE(Enter(t));
    OperatorLog ops;
    Open();
    Dax::CTaskNpcUI* ui = TaskUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(Window(uiw::kTaskNpcForm), nullptr);
    EXPECT_TRUE(Window(uiw::kTaskNpcForm)->isVisible());
    // 107320101 is missing between the first two names because it is the ten-thousands suffix.
    const char* names[] = {"t107320100", "t107320102", "t107320103", "t107320104"};
    const char* counts[] = {"5", "6", "7", "8"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(NameOf(k), names[k]) << k;
        EXPECT_EQ(CountOf(k), counts[k]) << k;
        EXPECT_TRUE(Shown(k)) << k;
    }
    ASSERT_EQ(ui->GetShownItems().size(), 1u) << "one slot was left for the goods";
    EXPECT_EQ(ui->GetShownItems()[0]->GetTempleteId(), static_cast<unsigned int>(kItem));
    EXPECT_TRUE(Shown(4));
    EXPECT_EQ(CountOf(4), "2");
    // The key is the index among the shown goods, not the slot number: slot 4 holds goods 0.
    EXPECT_EQ(ui->GetSlot(4).pIcon->getKey(), 0);
    EXPECT_TRUE(ui->GetSlot(4).pMark->isVisible());
    EXPECT_EQ(ops.seen, (std::vector<std::pair<int, int> >{{1014, 1}})) << "the goods string was used up";
    // Texts of the NPC and the task, from their tables.
    Dax::CWidgetForm* form = Window(uiw::kTaskNpcForm);
    EXPECT_EQ(static_cast<Dax::CStaticText*>(form->GetChild("static_txt_04"))->GetText(), "npc" + std::to_string(kNpc));
    EXPECT_EQ(static_cast<Dax::CStaticText*>(form->GetChild("static_txt_01"))->GetText(), "task" + std::to_string(kTask));
    EXPECT_EQ(static_cast<Dax::CStaticText*>(form->GetChild("static_txt_02"))->GetText(), "t107320105");
    EXPECT_EQ(static_cast<Dax::CStaticText*>(form->GetChild("static_txt_05"))->GetText(), "t107320106");
    EXPECT_EQ(ui->GetDescText()->GetText(), "");
    EXPECT_EQ(ui->GetRewardButton()->GetText(), "t107310001");
}

TEST_F(TaskNpcTest, EquipmentForTheOtherSexIsSkippedAndTheNextRewardTakesItsSlot)
{
    STask t;
    t.id = kTask;
    // Hero sex 1: the piece for sex 2 takes no slot; the male piece (two "|") comes after.
    t.goods = std::to_string(kEquipFemale) + "_1_2_0|1|2|3;" + std::to_string(kItem) + "_1;" +
              std::to_string(kEquipMale) + "_1_1_0|1|2";
    ASSERT_NO_FATAL_FAILURE(Enter(t));
    Open();
    Dax::CTaskNpcUI* ui = TaskUI();
    ASSERT_NE(ui, nullptr);
    // Three entries fill two slots: the female piece is passed over, the item gets slot 0 and the
    // male piece slot 1. Keys count just the goods that were kept, so they still index
    // GetShownItems after a skip.
    ASSERT_EQ(ui->GetShownItems().size(), 2u);
    EXPECT_EQ(ui->GetShownItems()[0]->GetTempleteId(), static_cast<unsigned int>(kItem));
    EXPECT_EQ(ui->GetShownItems()[1]->GetTempleteId(), static_cast<unsigned int>(kEquipMale));
    EXPECT_EQ(CountOf(0), " ") << "a count of 1 shows none";
    EXPECT_EQ(ui->GetSlot(0).pIcon->getKey(), 0);
    EXPECT_EQ(ui->GetSlot(1).pIcon->getKey(), 1);
    EXPECT_FALSE(Shown(2));
    // A reward's icon opens its tip: the task-reward equipment tip for the piece.
    struct Tip {
        int slot;
        int templateId;
        bool equipment;
        int source;
    } tips[] = {{0, kItem, false, 5}, {1, kEquipMale, true, 2}};
    for (const Tip& t : tips) {
        // A tip left open by the previous case would make IsOpen true without this click.
        Dax::CTipsMgr::GetInstance()->CloseAllTips();
        ui->_OnClickItem(ui->GetSlot(t.slot).pIcon);
        if (t.equipment) {
            const Dax::CEquipTips& shown = Dax::CTipsMgr::GetInstance()->GetEquipTips();
            EXPECT_TRUE(shown.IsOpen()) << t.slot;
            EXPECT_EQ(shown.GetTemplateId(), t.templateId) << t.slot;
            EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->GetItemTips().IsOpen()) << t.slot;
            EXPECT_EQ(shown.GetFrom(), t.source) << t.slot;
            continue;
        }
        const Dax::CItemTips& shown = Dax::CTipsMgr::GetInstance()->GetItemTips();
        EXPECT_TRUE(shown.IsOpen()) << t.slot;
        EXPECT_EQ(shown.GetTemplateId(), t.templateId) << t.slot;
        EXPECT_EQ(shown.GetFrom(), t.source) << t.slot;
    }
    Dax::CTipsMgr::GetInstance()->CloseAllTips();
}

// The dialog is kept between talks: a slot that showed goods for one task and shows a
// fixed reward for the next keeps nothing of the goods, neither its picture nor its tap.
TEST_F(TaskNpcTest, ASlotRefilledByTheNextTaskKeepsNothingOfTheGoodsBefore)
{
    const int kNext = kTask + 1;
    STask next = TaskOf(kNext);
    // The experience takes slot 0 and pushes the goods to slot 1, so the slot that held the
    // equipment becomes a fixed reward.
    next.exp = 40;
    next.goods = std::to_string(kItem2) + "_1";
    Task(next);
    STask t = TaskOf(kTask);
    t.goods = std::to_string(kEquipMale) + "_1_1_0|1|2;" + std::to_string(kItem) + "_1";
    ASSERT_NO_FATAL_FAILURE(Enter(t));
    Open();
    Dax::CTaskNpcUI* ui = TaskUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->GetShownItems().size(), 2u);
    // The same icon is examined before and after, which works because the second 184 refills the
    // dialog without rebuilding it.
    Dax::CIcon* first = ui->GetSlot(0).pIcon;
    EXPECT_EQ(first->getKey(), 0);

    Open(kNpc, kNext);
    ASSERT_EQ(ui->GetShownItems().size(), 1u);
    EXPECT_EQ(NameOf(0), "t107320100") << "the experience takes the first slot";
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(first->GetForeImage() == nullptr || !first->GetForeImage()->isVisible())
        << "the equipment's picture does not stay over the experience";
    EXPECT_TRUE(first->GetBackImage() == nullptr || !first->GetBackImage()->isVisible());
    EXPECT_LE(Dax::GetItemColorEff(first), 0) << "no quality glow on the experience";
    EXPECT_EQ(ui->GetSlot(1).pIcon->getKey(), 0);
    Dax::CTipsMgr::GetInstance()->CloseAllTips();
    // If slot 0 had kept its old key 0, this click would reach the next task's item, whose key is
    // 0 as well, and open its tip.
    ui->_OnClickItem(first);
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->GetItemTips().IsOpen()) << "the experience opens no item's tip";
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->GetEquipTips().IsOpen());
    ui->_OnClickItem(ui->GetSlot(1).pIcon);
    EXPECT_TRUE(Dax::CTipsMgr::GetInstance()->GetItemTips().IsOpen()) << "the goods of the next task still do";
    Dax::CTipsMgr::GetInstance()->CloseAllTips();
}

TEST_F(TaskNpcTest, MainTaskTemplatesAreFoundByKindAndId)
{
    STask first = TaskOf(kTask);
    first.exp = 11;
    STask repeated = TaskOf(kTask);
    repeated.exp = 22;
    Task(first);
    ASSERT_NO_FATAL_FAILURE(Enter(repeated));  // a later row of the same id is dropped
    Dax::CTaskMgr* tasks = Dax::CTaskMgr::GetInstance();
    ASSERT_NE(tasks, nullptr);
    auto* main = dynamic_cast<Dax::CMainTask*>(tasks->GetTaskTempletObj(Dax::ETask_Main, kTask));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Get_RewardsExp(), 11);
    EXPECT_EQ(main->Get_Name(), "task" + std::to_string(kTask));
    // The kind is part of the lookup: another kind with the same id gives null, a negative one
    // too, instead of falling back to the main tasks.
    for (int kind : {-1, 1, 3, 4})
        EXPECT_EQ(tasks->GetTaskTempletObj(kind, kTask), nullptr) << kind;
    EXPECT_EQ(tasks->GetTaskTempletObj(Dax::ETask_Main, kTask + 50), nullptr);
}

TEST_F(TaskNpcTest, EquipmentQualityFollowsTheBarsOfItsEntry)
{
    // 0 and 1 bars give quality 0, 2 and 3 give 1, and from 4 on it is the bars minus 2, at most
    // 5: 4 gives 2, 7 gives 5, and 12 is held at 5.
    const int cases[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {12, 5}};
    for (const auto& c : cases) EXPECT_EQ(Dax::CTaskNpcUI::QualityOfBars(c[0]), c[1]) << c[0];
}

TEST_F(TaskNpcTest, AGoodsEntryGivesItsIdOnlyWithItsCount)
{
    // Both results are 0 unless both numbers were read: "20001_" has a good id and still gives 0
    // for it. Fields after the count do no harm, as "20001_2_1|3" shows.
    struct Case {
        const char* entry;
        int id, count;
    } cases[] = {{"20001_2", 20001, 2}, {"20001_2_1|3", 20001, 2}, {"x_2", 0, 0}, {"20001", 0, 0},
                 {"_5", 0, 0},          {"20001_", 0, 0},        {"20001_x", 0, 0}, {"", 0, 0}};
    for (const Case& c : cases) {
        // Started at -1, so that an output left unwritten cannot pass for the 0 of an unreadable
        // entry.
        int id = -1, count = -1;
        Dax::CTaskNpcUI::ReadGoodsEntry(c.entry, id, count);
        EXPECT_EQ(id, c.id) << c.entry;
        EXPECT_EQ(count, c.count) << c.entry;
    }
}

// An entry that cannot be read (no leading number, or an id without its count) is
// item 0: reported, and the rewards after it are not shown.
class TaskNpcBadGoods : public TaskNpcTest, public ::testing::WithParamInterface<const char*> {};

// The bad entry stands between two good ones. kItem before it is shown and kItem2 after it is not,
// so the filling stops here, whereas equipment for the other sex is merely skipped. The event
// (1014, 1) of a goods string read to its end does not come either.
TEST_P(TaskNpcBadGoods, StopsTheFillingAfterTheRewardsBeforeIt)
{
    STask t;
    t.id = kTask;
    t.goods = std::to_string(kItem) + "_1;" + GetParam() + ";" + std::to_string(kItem2) + "_1";
    ASSERT_NO_FATAL_FAILURE(Enter(t));
    OperatorLog ops;
    Open();
    ASSERT_NE(TaskUI(), nullptr);
    ASSERT_EQ(TaskUI()->GetShownItems().size(), 1u) << "the reward before the bad entry stays";
    EXPECT_EQ(TaskUI()->GetShownItems()[0]->GetTempleteId(), static_cast<unsigned int>(kItem));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(ops.seen.empty()) << "a stop raises no operator event";
}

// Three of the four name 20002, a registered item, so it is the lack of a count that makes them
// unreadable.
INSTANTIATE_TEST_SUITE_P(Entries, TaskNpcBadGoods,
                         ::testing::Values("abc_1", "20002", "20002_", "20002_x"));

// One combination in the table hides the button: the hero's main task is the one shown and is not
// finished. With no main task or a different one it stays visible. The cases run in one dialog, so
// each 184 must set the visibility anew, in both directions.
TEST_F(TaskNpcTest, TheRewardButtonFollowsTheHerosMainTask)
{
    struct Case {
        const char* what;
        bool hasMain;
        int mainId;
        bool finished;
        bool visible;
    } cases[] = {
        {"no main task", false, 0, false, true},
        {"the NPC's task, not finished", true, kTask, false, false},
        {"the NPC's task, finished", true, kTask, true, true},
        {"another task", true, 999, false, true},
    };
    STask t;
    t.id = kTask;
    ASSERT_NO_FATAL_FAILURE(Enter(t));
    for (const Case& c : cases) {
        if (c.hasMain)
            MainTask(c.mainId, c.finished);
        else
            MainTask(0, false);
        Open();
        ASSERT_NE(TaskUI(), nullptr);
        ASSERT_NE(TaskUI()->GetRewardButton(), nullptr);
        EXPECT_EQ(TaskUI()->GetRewardButton()->isVisible(), c.visible) << c.what;
        EXPECT_TRUE(TaskUI()->GetRewardButton()->GetIsEnable()) << c.what;
    }
    // Hidden by a main-task change, then shown and enabled by the next 184 once finished.
    MainTask(kTask, false);
    Open();
    EXPECT_FALSE(TaskUI()->GetRewardButton()->isVisible());
    MainTask(kTask, true);
    // The change event hides the form but keeps the object, so the 184 after it shows the same
    // dialog again.
    CMainTaskChange change;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(change);
    EXPECT_FALSE(Window(uiw::kTaskNpcForm)->isVisible());
    EXPECT_NE(TaskUI(), nullptr) << "hidden, not deleted";
    EXPECT_EQ(Dax::CRoleTask::GetInstance()->GetLastAutoMainTask(), kTask) << "the finished task is pursued";
    Open();
    EXPECT_TRUE(Window(uiw::kTaskNpcForm)->isVisible());
    EXPECT_TRUE(TaskUI()->GetRewardButton()->isVisible());
}

TEST_F(TaskNpcTest, TheRewardButtonHandsTheMainTaskIn)
{
    STask t;
    t.id = kTask;
    ASSERT_NO_FATAL_FAILURE(Enter(t));
    // The task must be finished before Open, since an unfinished one would hide the button tapped
    // below.
    MainTask(kTask, true);
    Open();
    ASSERT_NE(TaskUI(), nullptr);
    OperatorLog ops;
    ASSERT_NO_FATAL_FAILURE(Tap(TaskUI()->GetRewardButton()));
    const std::vector<loopback::ReceivedFrame> got = AtServer(120202, 1);
    ASSERT_EQ(got.size(), 1u);
    // The request is a char 0, a 64-bit 0 and the task id. Order and widths count, because the
    // payload is compared byte for byte.
    Dax::CDataBuff expected;
    expected.PushChar(0);
    expected.PushUInt64(0);
    expected.PushInt(kTask);
    EXPECT_EQ(got[0].payload, Bytes(expected));
    // The tap itself disables the button, before the test server has sent any answer, and this
    // holds back a second request.
    EXPECT_FALSE(TaskUI()->GetRewardButton()->GetIsEnable());
    EXPECT_EQ(ops.seen, (std::vector<std::pair<int, int> >{{55, 0}}));
    // Disabled, a second tap sends nothing.
    ASSERT_NO_FATAL_FAILURE(Tap(TaskUI()->GetRewardButton()));
    EXPECT_EQ(AtServer(120202).size(), 1u);
}

TEST_F(TaskNpcTest, ADescriptionTakesTheSecondWhenTheFirstIsEmpty)
{
    // Task a has desc2 alone and b has both, so the two talks show the fallback and then that desc
    // wins when it is there.
    STask a;
    a.id = kTask;
    a.desc2 = "second";
    STask b;
    b.id = kTask + 1;
    b.desc = "first";
    b.desc2 = "second";
    Task(b);
    ASSERT_NO_FATAL_FAILURE(Enter(a));
    Open(kNpc, kTask);
    ASSERT_NE(TaskUI(), nullptr);
    ASSERT_NE(TaskUI()->GetDescText(), nullptr);
    EXPECT_EQ(TaskUI()->GetDescText()->GetText(), "second");
    Open(kNpc, kTask + 1);
    EXPECT_EQ(TaskUI()->GetDescText()->GetText(), "first");
}

// The 014 marker is replaced before 011, then comes 012, then 011 once more. Sex 1 takes
// substitutes 110 to 114 for the markers in the order listed below; sex 2 takes 115, 116 and 117,
// then 117 again for 011 and 118 for 012. After each replacement the search goes on behind the
// inserted text.
TEST_F(TaskNpcTest, GenderWordsAreReplacedInOrderAndAlwaysEnd)
{
    // Markers A-E (101410016, 015, 014, 011, 012) and their substitutes.
    Word(101410016, "<a>");
    Word(101410015, "<b>");
    Word(101410014, "<c>");
    Word(101410011, "<d>");
    Word(101410012, "<e>");
    Word(101410110, "他");
    Word(101410115, "她");
    Word(101410111, "[b]");
    Word(101410116, "[B]");
    // Substitutes that hold their own marker or a later one.
    Word(101410112, "<c><c>");
    Word(101410117, "x<c>");
    Word(101410113, "<d>!");
    Word(101410114, "<d>");
    Word(101410118, "<d>?");
    ASSERT_NO_FATAL_FAILURE(Enter(TaskOf(kTask)));
    // No form has to be open for RoleTitleMode, so an object outside the hub will do; the hero
    // whose sex it uses comes from Enter.
    Dax::CTaskNpcUI ui;
    // The longest path is "<e>" for sex 2: 118 makes it "<d>?", the second 011 pass puts 117 in
    // place of "<d>" and gives "x<c>?", and "<c>" stays because the 014 pass is already over.
    struct Case {
        char sex;
        const char* text;
        const char* result;
    } cases[] = {
        {1, "", ""},
        {1, "plain", "plain"},
        {1, "<a> and <a>", "他 and 他"},
        {2, "<a> and <a>", "她 and 她"},
        {1, "<b>", "[b]"},
        {2, "<b>", "[B]"},
        // A substitute holding its marker is searched past: it ends.
        {1, "<c>", "<c><c>"},
        {1, "<d>", "<d>!!"},  // 011, then 012 (none), then 011 again on its own substitute
        {1, "<e>", "<d>!"},   // 012 brings an 011 marker, which the second pass takes
        {2, "<e>", "x<c>?"},  // the other sex's 011 substitute holds the 014 marker: left as it is
        {2, "<c>", "x<c>"},
    };
    for (const Case& c : cases) {
        Hero()->_SetSex(c.sex);
        EXPECT_EQ(ui.RoleTitleMode(c.text), c.result) << c.text << " sex " << int(c.sex);
    }
}

TEST_F(TaskNpcTest, AMissingMarkerTextIsSkipped)
{
    // Only 101410011 has a text: the empty markers would match everywhere.
    Word(101410011, "@");
    Word(101410113, "he");
    ASSERT_NO_FATAL_FAILURE(Enter(TaskOf(kTask)));
    Hero()->_SetSex(1);
    Dax::CTaskNpcUI ui;
    // The second 011 pass finds no "@" in "he", so each marker is replaced just once.
    EXPECT_EQ(ui.RoleTitleMode("@ and @"), "he and he");
    EXPECT_EQ(ui.RoleTitleMode("none"), "none");
}

TEST_F(TaskNpcTest, OnlyItsOwnNpcLeavingClosesTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(Enter(TaskOf(kTask)));
    Open();
    ASSERT_NE(TaskUI(), nullptr);
    TakeHandled();
    CNpcLeaveMap other;
    other.nTempleteId = kGather;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(other);
    Frames(2);
    EXPECT_NE(TaskUI(), nullptr);
    // The event does not delete the dialog by itself: it leads to a 182, and handling that removes
    // the dialog and its window.
    CNpcLeaveMap own;
    own.nTempleteId = kNpc;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(own);
    Frames(2);
    EXPECT_EQ(TakeHandledOf({182}), (std::vector<unsigned int>{182}));
    EXPECT_EQ(TaskUI(), nullptr);
    EXPECT_EQ(Window(uiw::kTaskNpcForm), nullptr) << "the window left the registry";
}

TEST_F(TaskNpcTest, TheCloseButtonPostsTheClosing)
{
    ASSERT_NO_FATAL_FAILURE(Enter(TaskOf(kTask)));
    Open();
    ASSERT_NE(TaskUI(), nullptr);
    TakeHandled();
    // Made after Open, so whatever the opening raised stays out and the list holds just the event
    // of the close button.
    OperatorLog ops;
    ASSERT_NE(Window(uiw::kTaskNpcForm), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(Window(uiw::kTaskNpcForm)->GetChild("currency_btn_close_u1")));
    EXPECT_NE(TaskUI(), nullptr) << "closed on a later pass";
    Frames(2);
    EXPECT_EQ(TaskUI(), nullptr);
    EXPECT_EQ(ops.seen, (std::vector<std::pair<int, int> >{{1014, 2}}));
}

TEST_F(TaskNpcTest, AShortTalkMessageIsDroppedWithTheDialogAsItWas)
{
    STask t;
    t.id = kTask;
    t.exp = 5;
    ASSERT_NO_FATAL_FAILURE(Enter(t));
    Open();
    ASSERT_NE(TaskUI(), nullptr);
    for (size_t cut : {size_t(0), size_t(3), size_t(4), size_t(7)}) {
        // The cut message names the gathering point and task 999. Taking the NPC from an
        // incomplete message would change GetNpcId and could start a gathering, so the whole
        // length has to be checked before anything is stored.
        const std::string payload = Talk(kGather, 999).substr(0, cut);
        EXPECT_EQ(TaskUI()->MessageProc(184, payload.empty() ? nullptr : payload.data(),
                                        static_cast<unsigned int>(payload.size())),
                  0)
            << cut;
        EXPECT_EQ(TaskUI()->GetNpcId(), kNpc) << cut;
        EXPECT_EQ(TaskUI()->GetTaskId(), kTask) << cut;
        EXPECT_FALSE(Hero()->GetActivityMgr().HasActivity(Dax::EActivity_Collect)) << "no gathering started";
    }
    EXPECT_EQ(CountOf(0), "5");
}

class TaskNpcBrokenTest : public TaskNpcTest {};

TEST_F(TaskNpcBrokenTest, AMissingOrMistypedWidgetLeavesTheDialogInert)
{
    for (const char* name : {"currency_btn_banner_u1", "currency_item_blue5", "static_txt_shuzi_1"})
        m_taskCuts.without.insert(name);
    // This widget is present under its name but is a text, so it is the type that makes the build
    // fail here, not a failed lookup.
    m_taskCuts.asText.insert("icon_3");
    STask t;
    t.id = kTask;
    t.exp = 5;
    ASSERT_NO_FATAL_FAILURE(Enter(t));
    // Drops the lines logged while entering the world, so the count below belongs to this dialog.
    engine::Log::clearEntries();
    Open();
    ASSERT_NE(TaskUI(), nullptr) << "the hub keeps the inert dialog until 182";
    size_t lines = 0;
    for (const engine::Log::Entry& e : engine::Log::entries())
        lines += e.tag == "CTaskNpcUI" && e.text == "NullPointerCheck()失败" ? 1 : 0;
    EXPECT_GE(lines, 1u) << "the build's line names the class";
    EXPECT_EQ(TaskUI()->GetForm(), nullptr);
    EXPECT_FALSE(TaskUI()->NullPointerCheck());
    EXPECT_EQ(Window(uiw::kTaskNpcForm), nullptr);
    // The 181 that closes the function dialog comes with a successful build, so a failed one must
    // leave that dialog alone.
    EXPECT_EQ(TakeHandledOf({181}), (std::vector<unsigned int>{})) << "no 181 from a failed build";
    Post(182);
    Frames(2);
    EXPECT_EQ(TaskUI(), nullptr);
}

} // namespace
