// The automatic doing of conquer and daily tasks with the hero's real actions: the
// shop for a daily goods task, travel and fight for kill tasks, the fly requests of a
// VIP hero and the fight once the server has moved the hero; the daily rule; the
// to-do taps; resuming by the tracked kind or the kind served last.

#include "AutoTaskKit.h"

#include "Utility/SkillBuffInfo.h"

namespace {

using namespace autotasktest;

const unsigned long long kConquer = 0x0102030405060708ULL;
const int kConquerMonster = 3101;
const int kDailyMonster = 3201;
const int kDailyItem = 50023;

class AutoSideTasks : public AutoTaskRoad {
protected:
    void EnterPlain() { ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 5, 5)); }
    static void MakeVip()
    {
        Dax::SBuffInfo vip;
        vip.llInstanceId = 77;
        vip.nBuffId = 1401;
        Hero()->AddBuff(vip);
        ASSERT_TRUE(Hero()->IsVip());
    }
    static std::string Fly(const unsigned long long* instance, int mapId, int x, int y)
    {
        Dax::CDataBuff b;
        if (instance)
            b.PushUInt64(*instance);
        b.PushInt(mapId);
        b.PushInt(x);
        b.PushInt(y);
        b.PushInt(Hero()->GetLineNum());
        return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
    }
    // The hero's own map-move message from the server (101128): id, pixel column and row.
    void ServerMovesHero(int x, int y)
    {
        fixtures::ByteWriter w;
        w.U64(transfertest::kHeroId).I16(static_cast<int16_t>(x * 25 + 12)).I16(static_cast<int16_t>(y * 25 + 12));
        const fixtures::Bytes& b = w.bytes();
        m_game.send(loopback::EncodeServerFrame(101128, std::string(b.begin(), b.end())));
    }
};

TEST_F(AutoSideTasks, ADailyGoodsTaskOpensTheShopAndKeepsTheKindServedLast)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    ASSERT_NE(SetConquer(kConquer, Spec(kConquerMonster, 10, kFirstMap, 20, 5)), nullptr);
    Book()->AutoDoTaoFaTask(kConquer);
    ASSERT_EQ(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindConquer);
    Hero()->GetActivityMgr().ClearAllActivity();

    ASSERT_NE(SetDaily(3, false, Spec(kDailyItem, 5, kFirstMap, 40, 60), 1), nullptr);
    Book()->AutoDoRiChangTask();
    ASSERT_TRUE(FramesUntil([&] {
        for (const Handled& h : m_handled)
            if (h.id == 167)
                return true;
        return false;
    }));
    EXPECT_EQ(TakeHandled(167), std::vector<std::string>{Ints({0, 0, 3, kDailyItem})});
    EXPECT_FALSE(Has(Dax::EActivity_MapSearch)) << "no travel";
    EXPECT_EQ(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindConquer);
}

// A hero without VIP walks to a kill goal and fights its monster there.
TEST_F(AutoSideTasks, KillTasksTravelAndFightTheirMonster)
{
    const struct {
        const char* what;
        bool daily;
        int monster;
        Position goal;
        int kind;
    } cases[] = {
        {"conquer", false, kConquerMonster, Position(20, 5), Dax::CRoleTask::kAutoKindConquer},
        {"daily", true, kDailyMonster, Position(12, 15), Dax::CRoleTask::kAutoKindDaily},
    };
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero()->EnableAutoFight(false, 0);
        Hero()->GetActivityMgr().ClearAllActivity();
        const Dax::STaskSpec spec = Spec(c.monster, 10, kFirstMap, c.goal.x, c.goal.y);
        if (c.daily) {
            ASSERT_NE(SetDaily(4, true, spec, 2), nullptr);
            Book()->AutoDoRiChangTask();
        } else {
            ASSERT_NE(SetConquer(kConquer, spec), nullptr);
            Book()->AutoDoTaoFaTask(kConquer);
        }
        EXPECT_EQ(Book()->GetAutoTaskKind(), c.kind);
        ASSERT_NE(Travel(), nullptr);
        EXPECT_EQ(Travel()->GetTarPositon(), c.goal);
        ASSERT_TRUE(TravelToTheEnd(0));
        EXPECT_EQ(HeroTile(), c.goal);
        ASSERT_GE(FramesUntilFight(30), 0);
        EXPECT_EQ(FightMonster(), c.monster);
    }
    EXPECT_TRUE(ServerGot(120210).empty());
    EXPECT_TRUE(ServerGot(120211).empty());
    // An unknown conquer id does nothing, not even the kind.
    Hero()->GetActivityMgr().ClearAllActivity();
    Book()->AutoDoTaoFaTask(kConquer + 1);
    EXPECT_FALSE(Has(Dax::EActivity_MapSearch));
    EXPECT_EQ(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindDaily);
}

// A VIP hero asks the server to move it; when the server has (101128) the hero's actions
// are cancelled and the auto-fight on the goal monster starts a tenth of a second later.
TEST_F(AutoSideTasks, AVipConquerSendsTheFlyRequestAndFightsAfterTheServerMovedTheHero)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    ASSERT_NO_FATAL_FAILURE(MakeVip());
    ASSERT_NE(SetConquer(kConquer, Spec(kConquerMonster, 10, 3002, 44, 33)), nullptr);
    // Something of the player's own that the fly request ends.
    Hero()->DoActivity(new Dax::CMapSearch(kFirstMap, Position(30, 15), Dax::CMapSearch::EType_Player));
    Book()->AutoDoTaoFaTask(kConquer);
    Frames(2);
    EXPECT_FALSE(Has(Dax::EActivity_MapSearch)) << "nothing is walked";
    EXPECT_TRUE(Book()->IsResetPending());
    EXPECT_EQ(Book()->GetAutoFightMonsterId(), kConquerMonster);
    const std::vector<std::string> fly = ServerGot(120211);
    ASSERT_EQ(fly.size(), 1u);
    EXPECT_EQ(fly[0], Fly(&kConquer, 3002, 44, 33));

    Frames(30);
    EXPECT_FALSE(Hero()->IsOpenAutoFight()) << "not before the server moved the hero";
    ServerMovesHero(8, 8);
    ASSERT_TRUE(FramesUntil([] { return !Book()->IsResetPending(); }));
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    // The server's move cannot be cancelled: the fight waits behind it, 0.1 s.
    const int frames = FramesUntilFight(30);
    ASSERT_GE(frames, 0);
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 9);
    EXPECT_EQ(HeroTile(), Position(8, 8)) << "the server's move was carried out";
    EXPECT_EQ(FightMonster(), kConquerMonster);
}

// A move message that ends early is dropped: the hero stays where it is, so the fly
// request still waits for the arrival and nothing is cancelled or armed; the full move
// that follows arms the fight at the goal.
TEST_F(AutoSideTasks, AShortServerMoveLeavesTheFlyRequestWaitingForTheRealArrival)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    ASSERT_NO_FATAL_FAILURE(MakeVip());
    ASSERT_NE(SetConquer(kConquer, Spec(kConquerMonster, 10, 3002, 44, 33)), nullptr);
    Book()->AutoDoTaoFaTask(kConquer);
    ASSERT_EQ(ServerGot(120211).size(), 1u);
    ASSERT_TRUE(Book()->IsResetPending());
    TakeHandled(101128);

    fixtures::ByteWriter w;
    w.U64(transfertest::kHeroId).I16(static_cast<int16_t>(8 * 25 + 12));
    const fixtures::Bytes& b = w.bytes();
    m_game.send(loopback::EncodeServerFrame(101128, std::string(b.begin(), b.end())));
    ASSERT_TRUE(FramesUntil([&] { return !TakeHandled(101128).empty(); }));
    EXPECT_TRUE(Book()->IsResetPending()) << "the hero was not moved";
    EXPECT_LT(FramesUntilFight(30), 0) << "no fight is armed where the hero stands";
    EXPECT_EQ(HeroTile(), Position(5, 5));

    ServerMovesHero(8, 8);
    ASSERT_TRUE(FramesUntil([] { return !Book()->IsResetPending(); }));
    ASSERT_GE(FramesUntilFight(30), 0);
    EXPECT_EQ(HeroTile(), Position(8, 8));
    EXPECT_EQ(FightMonster(), kConquerMonster);
}

TEST_F(AutoSideTasks, AVipDailyKillTaskSendsItsFlyRequest)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    ASSERT_NO_FATAL_FAILURE(MakeVip());
    ASSERT_NE(SetDaily(2, true, Spec(kDailyMonster, 10, 3002, 12, 13), 0), nullptr);
    Book()->AutoDoRiChangTask();
    const std::vector<std::string> fly = ServerGot(120210);
    ASSERT_EQ(fly.size(), 1u);
    EXPECT_EQ(fly[0], Fly(nullptr, 3002, 12, 13));
    EXPECT_TRUE(Book()->IsResetPending());
    EXPECT_EQ(Book()->GetAutoFightMonsterId(), kDailyMonster);
    EXPECT_EQ(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindDaily);
    EXPECT_FALSE(Has(Dax::EActivity_MapSearch));
}

// Under 20 accepted a daily task is left; the 20th keeps the day open until its goal is
// met; past 20 nothing is left.
TEST_F(AutoSideTasks, TheDailyRuleAtNineteenTwentyAndTwentyOne)
{
    const struct {
        const char* what;
        int accepted;
        bool kill;
        int progress;
        bool left;
    } cases[] = {
        {"19 accepted", 19, true, 10, true},
        {"20, kills 3 of 10", 20, true, 3, true},
        {"20, kills 10 of 10", 20, true, 10, false},
        {"20, goods 4 of 5", 20, false, 4, true},
        {"20, goods 5 of 5", 20, false, 5, false},
        {"21, kills 3 of 10", 21, true, 3, false},
    };
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Dax::STaskSpec spec = Spec(c.kill ? kDailyMonster : kDailyItem, c.kill ? 10 : 5, 3002, 5, 5);
        Dax::DailyTaskInfo* daily = SetDaily(c.accepted, c.kill, spec, c.progress);
        EXPECT_EQ(daily != nullptr, c.accepted <= 20) << "the book keeps no daily task past 20";
        EXPECT_EQ(Book()->HasRiChangTask(), c.left);
    }
    ASSERT_NO_FATAL_FAILURE(booktest::SetDailyCount(*Book(), 20));
    EXPECT_FALSE(Book()->HasRiChangTask()) << "the 20th with no daily task left";
}

// A tap on a to-do entry opens the task window on its page (or the rank panel) only
// while the entry's function is open.
TEST_F(AutoSideTasks, ToDoTapsOpenTheTaskWindowOnTheirPage)
{
    const struct {
        int subType;
        int function;
        unsigned int posted;
        std::string payload;
    } cases[] = {
        {14, 301, 155, Ints({0, 0})},
        {15, 303, 155, Ints({2, 0})},
        {16, 302, 155, Ints({1, 0})},
        {19, 904, 113, ""},
    };
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
    ASSERT_NE(guide, nullptr);
    auto tap = [&](int subType) {
        CPresageClick click;
        click.nId = subType;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
        Frames(2);
    };
    for (int function : {301, 302, 303, 904})
        guide->SetFunOpen(function, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subType);
        tap(c.subType);
        EXPECT_TRUE(TakeHandled(c.posted).empty()) << "locked";
        guide->SetFunOpen(c.function, true);
        tap(c.subType);
        EXPECT_EQ(TakeHandled(c.posted), std::vector<std::string>{c.payload});
        // Another entry's tap needs its own function.
        tap(c.subType == 14 ? 15 : 14);
        EXPECT_TRUE(TakeHandled(155).empty());
        EXPECT_TRUE(TakeHandled(113).empty());
        guide->SetFunOpen(c.function, false);
    }
    for (int function : {301, 302, 303, 904})
        guide->SetFunOpen(function, true);
    tap(17);
    EXPECT_TRUE(TakeHandled(155).empty()) << "no task entry";
    EXPECT_TRUE(TakeHandled(113).empty());
}

// The go button resumes the tracked kind; after a jump the kind served last resumes.
TEST_F(AutoSideTasks, ResumingFollowsTheTrackedKindOrTheKindServedLast)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    ASSERT_NE(SetConquer(kConquer, Spec(kConquerMonster, 10, kFirstMap, 20, 5)), nullptr);
    Book()->SetSelectTaFaID(kConquer);
    ASSERT_NE(SetDaily(3, false, Spec(kDailyItem, 5, kFirstMap, 40, 60), 1), nullptr);
    struct Outcome {
        size_t mainStarts;  // the operator event of a main-task start
        size_t shops;       // the daily goods task's shop
        bool conquerTravel;
    };
    auto resume = [&](bool byTracked) {
        Hero()->GetActivityMgr().ClearAllActivity();
        const size_t before = m_reports.operations.size();
        Book()->GoOnTrackTask(byTracked);
        Frames(2);
        Outcome o;
        o.mainStarts = m_reports.operations.size() - before;
        o.shops = TakeHandled(167).size();
        o.conquerTravel = Travel() && Travel()->GetTarPositon() == Position(20, 5);
        return o;
    };
    const struct {
        int tracked;
        Outcome expected;
    } tracked[] = {
        {Dax::CRoleTask::kTrackMain, {1, 0, false}},
        {Dax::CRoleTask::kTrackMainWaitLevel, {1, 0, false}},
        {Dax::CRoleTask::kTrackDaily, {0, 1, false}},
        {Dax::CRoleTask::kTrackConquer, {0, 0, true}},
    };
    for (const auto& c : tracked) {
        SCOPED_TRACE(testing::Message() << "tracked " << c.tracked);
        Book()->SetTrackTaskType(static_cast<Dax::CRoleTask::TRACKTYPE>(c.tracked));
        const Outcome o = resume(true);
        EXPECT_EQ(o.mainStarts, c.expected.mainStarts);
        EXPECT_EQ(o.shops, c.expected.shops);
        EXPECT_EQ(o.conquerTravel, c.expected.conquerTravel);
    }
    // The kind served last: the conquer run above left 3; a main start leaves 0.
    Book()->SetTrackTaskType(Dax::CRoleTask::kTrackDaily);
    Outcome o = resume(false);
    EXPECT_TRUE(o.conquerTravel);
    EXPECT_EQ(o.shops, 0u);
    // The hero's wait after a jump that broke off the travel resumes it the same way.
    Hero()->GetActivityMgr().ClearAllActivity();
    Hero()->GoOnTrackTask(nullptr);
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarPositon(), Position(20, 5));
    Book()->AutoMainTask(0);  // no main task: reported, the kind stays
    EXPECT_EQ(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindConquer);
}

// A palace treasure-hunt task (0: the first) goes for the kill goal of its palace task:
// travel and fight, or the fly request of a VIP hero; the kind served last stays.
TEST_F(AutoSideTasks, APalaceHuntTaskGoesForItsKillGoal)
{
    PalaceTask(601, "3301_5_3001_25_15");
    PalaceTask(602, "3302_5_3002_40_41");
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    Book()->AutoTreasureHuntTask(0);
    EXPECT_FALSE(Has(Dax::EActivity_MapSearch)) << "no hunt task";
    ASSERT_NO_FATAL_FAILURE(SetHunts({{9001, 601}, {9002, 602}, {9004, 604}}));

    Hero()->GetActivityMgr().ClearAllActivity();
    Book()->AutoTreasureHuntTask(0);
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarMapID(), kFirstMap);
    EXPECT_EQ(Travel()->GetTarPositon(), Position(25, 15));
    ASSERT_TRUE(TravelToTheEnd(0));
    ASSERT_GE(FramesUntilFight(30), 0);
    EXPECT_EQ(FightMonster(), 3301);
    EXPECT_EQ(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindMain) << "the hunt is no kind of its own";

    // A task the table lacks, or one the book does not hold, sends the hero nowhere.
    for (int id : {604, 605}) {
        SCOPED_TRACE(id);
        Hero()->EnableAutoFight(false, 0);
        Hero()->GetActivityMgr().ClearAllActivity();
        Book()->AutoTreasureHuntTask(id);
        EXPECT_FALSE(Has(Dax::EActivity_MapSearch));
    }

    ASSERT_NO_FATAL_FAILURE(MakeVip());
    Hero()->GetActivityMgr().ClearAllActivity();
    Book()->AutoTreasureHuntTask(602);
    const std::vector<std::string> fly = ServerGot(120212);
    ASSERT_EQ(fly.size(), 1u);
    const unsigned long long instance = 9002;
    EXPECT_EQ(fly[0], Fly(&instance, 3002, 40, 41));
    EXPECT_TRUE(Book()->IsResetPending());
    EXPECT_EQ(Book()->GetAutoFightMonsterId(), 3302);
    EXPECT_FALSE(Has(Dax::EActivity_MapSearch));
}

// Outside zones the activity buttons follow what the open-server feature knows.
TEST_F(AutoSideTasks, TheActivityButtonsFollowTheOpenServerState)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlain());
    const struct {
        bool open;
        int cycles;
        unsigned int first, second;
    } cases[] = {{false, 0, 10103, 10101}, {true, 2, 10102, 10100}, {true, 0, 10102, 10101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        Dax::CRoleTask::SOpenServerQuery query;
        query.hasOpenServer = [&c] { return c.open; };
        query.cycleCount = [&c] { return c.cycles; };
        Dax::CRoleTask::SetOpenServerQuery(query);
        m_handled.clear();
        Book()->createOpenServerActivity();
        Frames(2);
        std::vector<unsigned int> ids;
        for (const Handled& h : m_handled)
            if (h.id >= 10100 && h.id <= 10103)
                ids.push_back(h.id);
        EXPECT_EQ(ids, (std::vector<unsigned int>{c.first, c.second}));
    }
    // Inside a zone the buttons are left as they stand, whatever the feature knows.
    Dax::CRoleTask::SOpenServerQuery running;
    running.hasOpenServer = [] { return true; };
    running.cycleCount = [] { return 2; };
    Dax::CRoleTask::SetOpenServerQuery(running);
    const Dax::SRoleLinks outside = Dax::CRole::RoleLinks();
    Dax::SRoleLinks inZone = outside;
    inZone.zoneType = [] { return 3; };
    Dax::CRole::SetRoleLinks(inZone);
    ASSERT_TRUE(Hero()->IsInZone());
    m_handled.clear();
    Book()->createOpenServerActivity();
    Frames(2);
    Dax::CRole::SetRoleLinks(outside);
    std::vector<unsigned int> posted;
    for (const Handled& h : m_handled)
        if (h.id >= 10100 && h.id <= 10103)
            posted.push_back(h.id);
    EXPECT_TRUE(posted.empty()) << "in a zone";
    Dax::CRoleTask::SetOpenServerQuery(Dax::CRoleTask::SOpenServerQuery());
}

} // namespace
