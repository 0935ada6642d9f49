// The automatic doing of the main task with the hero's real actions: the goal point
// drawn from the goal text, the travel across a transfer point, the auto-fight a tenth
// of a second after arrival, standing for goods without "@", the hand-in request of a
// finish-type-1 task (also on a level-up), and the walk to the hand-in NPC that ends
// in the NPC request and the NPC's task dialog.

#include "AutoTaskKit.h"

#include "Activity/RoleJumpActiviy.h"
#include "Activity/WaitActivity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "OS/Random.h"

namespace {

using namespace autotasktest;

// Goods dropped by monsters on the second map, at (30, 40) or (55, 60); (0, 0) is no point.
const char* const kDropGoods = "打败山贼@1001_5_3002_30_40_0_0_55_60";

TEST_F(AutoTaskRoad, TheDrawPicksTheGoalPointAndTheHeroFightsATenthOfASecondAfterArrivingAcrossTheTransfer)
{
    SMain t;
    t.id = 401;
    t.goods = kDropGoods;
    MainTemplate(t);
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 5, 5));
    SetMain(401, {{1001, 2}});
    ASSERT_FALSE(Book()->MainTaskIsFinish()) << "2 of 5";

    // The draw modulo the two points; a negative draw still picks one.
    const struct {
        long draw;
        Position point;
    } draws[] = {{0, Position(30, 40)}, {1, Position(55, 60)}, {2, Position(30, 40)}, {7, Position(55, 60)},
                 {-1, Position(30, 40)}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.draw);
        Hero()->GetActivityMgr().ClearAllActivity();
        m_draw = d.draw;
        Book()->AutoMainTask(0);
        ASSERT_NE(Travel(), nullptr);
        EXPECT_EQ(Travel()->GetTarMapID(), kSecondMap);
        EXPECT_EQ(Travel()->GetTarPositon(), d.point);
        EXPECT_EQ(Travel()->GetType(), Dax::CMapSearch::EType_Task);
        EXPECT_TRUE(Has(Dax::EActivity_Wait_Type)) << "the auto-fight waits behind the travel";
        EXPECT_EQ(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindMain);
    }
    EXPECT_EQ(m_reports.operations.size(), 5u);
    EXPECT_EQ(m_reports.operations.front(), std::make_pair(3, 0)) << "the tutorial hears of each start";
    EXPECT_TRUE(m_reports.texts.empty());

    // The whole road for one draw: through the first map's point to the second map.
    Hero()->GetActivityMgr().ClearAllActivity();
    m_draw = 1;
    Book()->AutoMainTask(0);
    ASSERT_TRUE(TravelToTheEnd(1));
    EXPECT_EQ(Hero()->GetMapID(), kSecondMap);
    EXPECT_EQ(HeroTile(), Position(55, 60));
    EXPECT_FALSE(Hero()->IsOpenAutoFight()) << "not at the arrival itself";
    const int frames = FramesUntilFight(30);
    ASSERT_GE(frames, 0) << "the auto-fight never started";
    // 0.1 s at 1/60 s a frame, counted from the frame that ended the travel.
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 7);
    EXPECT_EQ(FightMonster(), 0) << "goods drop from any monster";
}

// Without a test draw the goal point comes from a generator of the task book's own: the
// choice never reseeds the process-wide one from the wall clock's second, so its other
// users' sequence goes on where it stood, and a choice still lands on a goal point.
TEST_F(AutoTaskRoad, TheGoalPointDrawLeavesTheProcessGeneratorAlone)
{
    SMain t;
    t.id = 401;
    t.goods = kDropGoods;
    MainTemplate(t);
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 5, 5));
    SetMain(401, {{1001, 2}});
    Dax::CRoleTask::SetGoalPointRandom(nullptr);
    os::SetRandomForTest(nullptr);
    const Position points[] = {Position(30, 40), Position(55, 60)};
    for (long seed = 1700000000; seed < 1700000012; ++seed) {
        SCOPED_TRACE(seed);
        os::srand48(seed);
        long expected[3];
        for (long& e : expected)
            e = os::lrand48();
        os::srand48(seed);
        for (int call = 0; call < 2; ++call) {
            Hero()->GetActivityMgr().ClearAllActivity();
            Book()->AutoMainTask(0);
            ASSERT_NE(Travel(), nullptr);
            const Position goal = Travel()->GetTarPositon();
            EXPECT_TRUE(goal == points[0] || goal == points[1]) << goal.x << "," << goal.y;
        }
        for (long e : expected)
            EXPECT_EQ(os::lrand48(), e);
    }
}

// What follows the travel: a fight on any monster for goods behind "@", standing for
// goods without it, a fight preferring the goal monster for a kill goal.
TEST_F(AutoTaskRoad, AfterTheTravelTheHeroFightsOrStandsAsTheGoalTextSays)
{
    const struct {
        const char* what;
        int id;
        const char* goods;
        const char* kills;
        bool fights;
        int monster;
    } cases[] = {
        {"goods behind @", 402, "采集@1001_5_3001_20_5", "", true, 0},
        {"goods without @", 403, "1001_5_3001_20_5", "", false, -1},
        {"kills", 404, "", "击杀@2001_3_3001_20_5", true, 2001},
    };
    for (const auto& c : cases) {
        SMain t;
        t.id = c.id;
        t.goods = c.goods;
        t.kills = c.kills;
        MainTemplate(t);
    }
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 5, 5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero()->EnableAutoFight(false, 0);
        Frames(2);
        Hero()->GetActivityMgr().ClearAllActivity();
        Hero()->SetTile(5, 5, true);
        Hero()->SetPixel(5 * 25 + 13, 5 * 25 + 13);
        SetMain(c.id);
        Book()->AutoMainTask(0);
        ASSERT_NE(Travel(), nullptr);
        EXPECT_EQ(Travel()->GetTarMapID(), kFirstMap);
        EXPECT_EQ(Travel()->GetTarPositon(), Position(20, 5));
        ASSERT_TRUE(TravelToTheEnd(0));
        EXPECT_EQ(HeroTile(), Position(20, 5));
        Frames(30);
        EXPECT_EQ(Hero()->IsOpenAutoFight(), c.fights);
        EXPECT_EQ(FightMonster(), c.monster);
        if (!c.fights) {
            EXPECT_EQ(Hero()->GetState(), Dax::EStateType_Stand);
            EXPECT_EQ(Hero()->GetActionID(), Dax::EActionID_Stand);
        }
    }
}

// Goals met on a finish-type-1 task: the hand-in request goes out at once, without
// travel; with unmet goals the hero travels. The goods goal counts as collected at
// exactly its count, and then the goal run hands in whatever the kill goal says.
TEST_F(AutoTaskRoad, MetGoalsOfFinishTypeOneSendTheHandInWithoutTravel)
{
    const struct {
        const char* what;
        int id;
        const char* goods;
        const char* kills;
        std::vector<std::pair<int32_t, int32_t> > goodsProgress, killProgress;
        bool finished, handIn;
    } cases[] = {
        {"goods 5 of 5", 411, "@1001_5_3002_30_40", "", {{1001, 5}}, {}, true, true},
        {"goods 6 of 5", 411, "@1001_5_3002_30_40", "", {{1001, 6}}, {}, true, true},
        {"goods 2 of 5", 411, "@1001_5_3002_30_40", "", {{1001, 2}}, {}, false, false},
        {"kills 4 of 3", 412, "", "@2001_3_3002_30_40", {}, {{2001, 4}}, true, true},
        {"kills, no progress yet", 412, "", "@2001_3_3002_30_40", {}, {}, false, false},
        {"both met", 413, "@1001_1_3002_30_40", "@2001_3_3002_30_40", {{1001, 1}}, {{2001, 3}}, true, true},
        {"both, kills short", 413, "@1001_1_3002_30_40", "@2001_3_3002_30_40", {{1001, 1}}, {{2001, 2}}, false,
         true},
        {"both, goods over", 413, "@1001_1_3002_30_40", "@2001_3_3002_30_40", {{1001, 2}}, {{2001, 2}}, false,
         false},
        {"nothing to do", 414, "", "", {}, {}, true, true},
    };
    for (int id : {411, 412, 413, 414}) {
        SMain t;
        t.id = id;
        t.finishType = 1;
        for (const auto& c : cases) {
            if (c.id == id) {
                t.goods = c.goods;
                t.kills = c.kills;
            }
        }
        MainTemplate(t);
    }
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 5, 5));
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero()->GetActivityMgr().ClearAllActivity();
        SetMain(c.id, c.goodsProgress, c.killProgress);
        EXPECT_EQ(Book()->MainTaskIsFinish(), c.finished);
        Book()->AutoMainTask(0);
        const std::vector<std::string> got = ServerGot(120202);
        ASSERT_EQ(got.size(), sent + (c.handIn ? 1 : 0));
        if (c.handIn) {
            EXPECT_EQ(got.back(), HandIn(c.id));
        }
        sent = got.size();
        EXPECT_EQ(Travel() != nullptr, !c.finished) << "a met task is handed in where the hero stands";
    }
}

// Called directly at 5 of 5, the goal run queues its travel and then hands in; the
// request of finish type 1 leaves the travel queued, the walk to the NPC replaces it.
TEST_F(AutoTaskRoad, TheGoalRunAtFiveOfFiveQueuesTheTravelThenHandsIn)
{
    SMain byRequest;
    byRequest.id = 421;
    byRequest.goods = kDropGoods;
    byRequest.finishType = 1;
    MainTemplate(byRequest);
    SMain atNpc = byRequest;
    atNpc.id = 422;
    atNpc.finishType = 0;
    atNpc.endNpc = 21001;
    MainTemplate(atNpc);
    NpcTemplate(21001, kFirstMap, 20, 10);
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 10, 10));
    Hero()->GetActivityMgr().ClearAllActivity();

    SetMain(421, {{1001, 5}});
    Book()->AutoDoMainTask(421);
    const std::vector<std::string> got = ServerGot(120202);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], HandIn(421));
    ASSERT_NE(Travel(), nullptr) << "the travel stays queued";
    EXPECT_EQ(Travel()->GetTarMapID(), kSecondMap);
    EXPECT_TRUE(Has(Dax::EActivity_Wait_Type));

    Hero()->GetActivityMgr().ClearAllActivity();
    SetMain(422, {{1001, 5}});
    Book()->AutoDoMainTask(422);
    // The cancelled goal travel and its wait leave the queue at the next steps.
    ASSERT_TRUE(FramesUntil([] { return Travel() && Travel()->GetTarMapID() == kFirstMap; }, 10));
    EXPECT_EQ(Travel()->GetTarMapID(), kFirstMap) << "to the NPC, not the goal";
    EXPECT_EQ(Travel()->GetTarPositon(), Position(18, 10));
    EXPECT_FALSE(Has(Dax::EActivity_Wait_Type)) << "the goal's fight went with the goal's travel";
    EXPECT_TRUE(Has(Dax::EActivity_OpenNpcTaskBox));
    EXPECT_EQ(ServerGot(120202).size(), 1u);
}

// The hand-in at an NPC: travel to the tile two short of it on the hero's side, stand,
// the NPC request with its entity id, then the NPC's task dialog for the task.
TEST_F(AutoTaskRoad, TheHandInEndsWithTheNpcRequestAndTheTaskDialog)
{
    SMain t;
    t.id = 431;
    t.kills = "@2001_3_3002_30_40";
    t.endNpc = 21001;
    MainTemplate(t);
    NpcTemplate(21001, kFirstMap, 20, 10);
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 10, 10));
    fixtures::NpcAppearRecord npc;
    npc.entityId = 5001;
    npc.templateId = 21001;
    npc.pixelX = 20 * 25 + 12;
    npc.pixelY = 10 * 25 + 12;
    const fixtures::Bytes record = npc.Encode();
    m_game.send(loopback::EncodeServerFrame(101129, std::string(record.begin(), record.end())));
    ASSERT_TRUE(FramesUntil([] { return Dax::CEntityManager::GetInstance()->GetEntity(5001) != nullptr; }));

    SetMain(431, {}, {{2001, 3}});
    ASSERT_TRUE(Book()->MainTaskIsFinish());
    Book()->AutoMainTask(0);
    ASSERT_TRUE(FramesUntil([] { return !Has(Dax::EActivity_OpenNpcTaskBox); }));
    EXPECT_EQ(HeroTile(), Position(18, 10));
    EXPECT_EQ(Hero()->GetState(), Dax::EStateType_Stand);
    const std::vector<std::string> talk = ServerGot(140201);
    ASSERT_EQ(talk.size(), 1u);
    Dax::CDataBuff id;
    id.PushUInt64(5001);
    EXPECT_EQ(talk[0], std::string(id.GetData(), static_cast<size_t>(id.GetLength())));
    ASSERT_TRUE(FramesUntil([&] {
        for (const Handled& h : m_handled)
            if (h.id == 184)
                return true;
        return false;
    }));
    EXPECT_EQ(TakeHandled(184), std::vector<std::string>{Ints({21001, 431})});
    EXPECT_TRUE(ServerGot(120202).empty()) << "the dialog's reward tap asks, not the walk";
}

// The same hand-in driven by the server alone: the login snapshot holds the task short of
// its goal, and the update that meets it starts the walk to the NPC and the NPC request.
TEST_F(AutoTaskRoad, TheUpdateThatMeetsTheGoalWalksToTheNpcAndAsksForItsDialog)
{
    SMain t;
    t.id = 432;
    t.kills = "@2001_3_3002_30_40";
    t.endNpc = 21001;
    MainTemplate(t);
    NpcTemplate(21001, kFirstMap, 20, 10);
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 10, 10));
    fixtures::NpcAppearRecord npc;
    npc.entityId = 5002;
    npc.templateId = 21001;
    npc.pixelX = 20 * 25 + 12;
    npc.pixelY = 10 * 25 + 12;
    const fixtures::Bytes record = npc.Encode();
    m_game.send(loopback::EncodeServerFrame(101129, std::string(record.begin(), record.end())));
    ASSERT_TRUE(FramesUntil([] { return Dax::CEntityManager::GetInstance()->GetEntity(5002) != nullptr; }));

    fixtures::TaskSnapshot snapshot;
    fixtures::MainTaskRecord main;
    main.taskId = 432;
    main.progress.kills = {{2001, 2}};
    snapshot.main = {main};
    const fixtures::Bytes login = snapshot.Encode();
    m_game.send(loopback::EncodeServerFrame(120101, std::string(login.begin(), login.end())));
    ASSERT_TRUE(FramesUntil([] { return Book()->GetMainTask() != nullptr; }));
    EXPECT_FALSE(Book()->MainTaskIsFinish());
    Frames(5);
    EXPECT_TRUE(ServerGot(140201).empty()) << "short of the goal nobody walks to the NPC";

    main.progress.kills = {{2001, 3}};
    const fixtures::Bytes update = main.Encode();
    m_game.send(loopback::EncodeServerFrame(120104, std::string(update.begin(), update.end())));
    ASSERT_TRUE(FramesUntil([] { return Has(Dax::EActivity_OpenNpcTaskBox); })) << "the update starts the hand-in";
    ASSERT_TRUE(FramesUntil([] { return !Has(Dax::EActivity_OpenNpcTaskBox); }));
    EXPECT_EQ(HeroTile(), Position(18, 10));
    const std::vector<std::string> talk = ServerGot(140201);
    ASSERT_EQ(talk.size(), 1u);
    Dax::CDataBuff id;
    id.PushUInt64(5002);
    EXPECT_EQ(talk[0], std::string(id.GetData(), static_cast<size_t>(id.GetLength())));
    ASSERT_TRUE(FramesUntil([&] {
        for (const Handled& h : m_handled)
            if (h.id == 184)
                return true;
        return false;
    }));
    EXPECT_EQ(TakeHandled(184), std::vector<std::string>{Ints({21001, 432})});
}

// Too low a level (or no main task at all): the text is reported, nothing moves; the
// level-up handler then hands in a finish-type-1 task the new level allows.
TEST_F(AutoTaskRoad, ALevelTooLowReportsTheTextAndALevelUpHandsIn)
{
    SMain t;
    t.id = 441;
    t.finishType = 1;
    t.acceptLevel = 3;
    MainTemplate(t);
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 5, 5));
    // A travel of the player's own that must survive.
    Hero()->DoActivity(new Dax::CMapSearch(kFirstMap, Position(30, 15), Dax::CMapSearch::EType_Player));

    Book()->AutoMainTask(0);
    EXPECT_EQ(m_reports.operations, (std::vector<std::pair<int, int> >{{3, 0}}));
    EXPECT_EQ(m_reports.texts, std::vector<std::string>{"等级不足"}) << "no main task";
    EXPECT_TRUE(Has(Dax::EActivity_MapSearch));

    SetMain(441);
    ASSERT_EQ(Hero()->GetLevel(), 1);
    EXPECT_FALSE(Book()->IsAccept());
    Book()->AutoMainTask(0);
    Book()->OnRoleLevelChanged();
    EXPECT_EQ(m_reports.texts.size(), 2u);
    EXPECT_TRUE(Has(Dax::EActivity_MapSearch));
    EXPECT_TRUE(ServerGot(120202).empty());

    Hero()->_AddLevel(2);
    ASSERT_EQ(Hero()->GetLevel(), 3);
    Book()->OnRoleLevelChanged();
    const std::vector<std::string> got = ServerGot(120202);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], HandIn(441));
    EXPECT_TRUE(Has(Dax::EActivity_MapSearch)) << "no travel of its own";
}

// A jumping hero is left to land: only the tutorial hears of the start.
TEST_F(AutoTaskRoad, AJumpingHeroIsLeftAlone)
{
    SMain t;
    t.id = 451;
    t.goods = kDropGoods;
    MainTemplate(t);
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 5, 5));
    SetMain(451, {{1001, 2}});
    Hero()->GetActivityMgr().ClearAllActivity();
    Hero()->AppendActivity(new Dax::CRoleJumpActiviy(Hero(), Position(5, 5), Position(9, 5)));
    ASSERT_EQ(HeadType(), Dax::EActivity_RoleJump);
    Book()->AutoMainTask(0);
    EXPECT_EQ(m_reports.operations, (std::vector<std::pair<int, int> >{{3, 0}}));
    EXPECT_TRUE(m_reports.texts.empty());
    EXPECT_FALSE(Has(Dax::EActivity_MapSearch));
    EXPECT_FALSE(Has(Dax::EActivity_Wait_Type));
    EXPECT_EQ(HeadType(), Dax::EActivity_RoleJump);
}

// The approach tile: the ring tile on the hero's side of the NPC, for every direction
// from the hero to the NPC at (20, 10).
TEST_F(AutoTaskRoad, TheApproachTileLiesOnTheHerosSide)
{
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 10, 10));
    const struct {
        Position hero;
        Position tile;
    } cases[] = {
        {Position(24, 14), Position(22, 12)},  // towards smaller column and row
        {Position(16, 14), Position(18, 12)},  // larger column, smaller row
        {Position(24, 6), Position(22, 8)},    // smaller column, larger row
        {Position(16, 6), Position(18, 8)},    // larger column and row
        {Position(20, 16), Position(20, 12)},  // smaller row
        {Position(10, 10), Position(18, 10)},  // larger column
        {Position(20, 4), Position(20, 8)},    // larger row
        {Position(30, 10), Position(22, 10)},  // smaller column
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero.x << "," << c.hero.y);
        Hero()->SetTile(static_cast<unsigned short>(c.hero.x), static_cast<unsigned short>(c.hero.y), true);
        Position tile(20, 10);
        Book()->GetNpcPos(tile, 0);
        EXPECT_EQ(tile, c.tile);
        Position other(20, 10);
        Book()->GetNpcPos(other, 3);
        EXPECT_EQ(other, c.tile) << "the interaction mode changes nothing";
    }
}

// A blocked or off-map preferred tile gives way to the first passable ring tile in
// ring order; with none the NPC's own tile stays.
TEST_F(AutoTaskRoad, BlockedAndOffMapRingTilesAreSkipped)
{
    Block({Position(18, 10), Position(37, 15), Position(37, 17), Position(35, 17), Position(33, 17),
           Position(33, 15), Position(33, 13), Position(35, 13), Position(37, 13)});
    ASSERT_NO_FATAL_FAILURE(Enter(kFirstMap, 10, 10));
    const struct {
        const char* what;
        Position hero, npc, tile;
    } cases[] = {
        {"(18, 10) blocked", Position(10, 10), Position(20, 10), Position(22, 10)},
        {"the preferred tile off the map", Position(0, 1), Position(1, 1), Position(3, 1)},
        {"corner, from above left", Position(0, 0), Position(1, 1), Position(3, 1)},
        {"all eight blocked", Position(30, 15), Position(35, 15), Position(35, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero()->SetTile(static_cast<unsigned short>(c.hero.x), static_cast<unsigned short>(c.hero.y), true);
        Position tile = c.npc;
        Book()->GetNpcPos(tile, 0);
        EXPECT_EQ(tile, c.tile);
    }
}

} // namespace
