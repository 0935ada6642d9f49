// The map change as the player and the server see it: the game server's transfer
// start and end over a loopback connection, the leaving step, the loading screen
// and its bar, the new map loaded by the world, the reports 101207 and 149201 at
// the server, the closing events, and the ground effects on the transfer points.

#include "TransferRoadFixture.h"

#include <algorithm>

#include "Engine/RefPtr.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"

namespace {

using namespace transfertest;
using Dax::CTransferLogic;

bool HeroWears(const std::string& key)
{
    Dax::CRole* hero = Dax::CRole::GetInstance();
    if (!hero || !hero->GetShowObject())
        return false;
    for (COtherShow* show : hero->GetShowObject()->GetOtherShows())
        if (show->GetKeyWords() == key)
            return true;
    return false;
}

std::string ProgressText(int percent)
{
    return "%s加载中" + std::to_string(percent) + "%";
}

class TransferFlow : public TransferRoad {
protected:
    engine::Node* MapLayer() const
    {
        Dax::CSceneMgr* scenes = Dax::CSceneMgr::GetInstance();
        return scenes && scenes->GetScene() ? scenes->GetScene()->GetMapNode() : nullptr;
    }
    // Ground effects that stand in the map layer.
    size_t EffectsOnMap() const
    {
        size_t n = 0;
        for (COneAnimationShow* e : Flow()->GetGroundEffects())
            n += e->getParent() && e->getParent() == MapLayer() ? 1 : 0;
        return n;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Raised& r : m_bus.events)
            names.push_back(r.name + (r.name == CChangMapShowUIEvent::EventName ? " " + std::to_string(r.flag) : ""));
        return names;
    }
    void ExpectShown(int percent)
    {
        ASSERT_NE(Flow()->GetProgressBar(), nullptr);
        EXPECT_FLOAT_EQ(Flow()->GetProgressBar()->GetPercentage(), static_cast<float>(percent));
        ASSERT_NE(Flow()->GetProgressText(), nullptr);
        EXPECT_EQ(Flow()->GetProgressText()->GetText(), ProgressText(percent));
    }

    // A change from the first map to the second; the wall clock may pass the leaving
    // step's one second at once.
    void NormalChange(bool clockRunsOut)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld(kFirstMap, 5, 5));
        ASSERT_EQ(Flow()->GetMarkedMapId(), kFirstMap);
        ASSERT_EQ(Flow()->GetGroundEffects().size(), 1u) << "the first map's one point is marked";
        // Held until the end, on every way out, to see it leave the map.
        const engine::RefPtr<COneAnimationShow> first = Flow()->GetGroundEffects()[0];
        EXPECT_EQ(first->getParent(), MapLayer());
        // Column 30, row 10 of 20 rows counted from the bottom, on the tile centre.
        EXPECT_FLOAT_EQ(first->getPositionX(), PixelToPhysical(30 * 25 + 12));
        EXPECT_FLOAT_EQ(first->getPositionY(), PixelToPhysical((20 - 10 - 1) * 25 + 12));
        EXPECT_FLOAT_EQ(first->getScaleX(), static_cast<float>(fixtures::kGroundEffectScale));

        m_game.send(fixtures::TransferStartFrame(kSecondMap));
        ASSERT_TRUE(FramesUntil([] { return Flow()->GetState() == CTransferLogic::kLeaving; }));
        EXPECT_EQ(Names(), std::vector<std::string>({"MAPCHANGEREVENT 1"}));
        EXPECT_TRUE(HeroWears(CTransferLogic::kLeaveEffect));
        EXPECT_EQ(Flow()->GetLoadingForm(), nullptr) << "no screen while leaving";
        if (clockRunsOut)
            m_nowMs += 2000;  // whole seconds: past the deadline second

        int leaving = Flow()->GetProgress();
        int frames = 0;
        while (Flow()->GetState() == CTransferLogic::kLeaving && frames < 200) {
            EXPECT_GE(Flow()->GetProgress(), leaving) << "the bar never goes back";
            leaving = Flow()->GetProgress();
            Frames(1);
            ++frames;
        }
        ASSERT_EQ(Flow()->GetState(), CTransferLogic::kLoading);
        if (clockRunsOut) {
            EXPECT_EQ(frames, 1) << "past the deadline the next tick opens the screen";
            EXPECT_EQ(leaving, 0);
        } else {
            // 0.7 s of 1/60 s frames, then the tick that ends the step.
            EXPECT_GE(frames, 42);
            EXPECT_LE(frames, 45);
            EXPECT_GE(leaving, 10);
            EXPECT_LE(leaving, 12);
        }
        const int opened = Flow()->GetProgress();
        EXPECT_EQ(opened, leaving + 30);
        ASSERT_NE(Flow()->GetLoadingForm(), nullptr);
        EXPECT_TRUE(Flow()->GetLoadingForm()->isVisible());
        ExpectShown(opened);
        EXPECT_EQ(m_game.framesWithId(101207).size(), 0u) << "nothing reported before the new map is in";

        // The world loads the hero's new map on a later pass (199).
        ASSERT_TRUE(FramesUntil([] { return LoadedMap() == kSecondMap; }));
        const std::vector<loopback::ReceivedFrame> loaded = AtServer(101207, 1);
        ASSERT_EQ(loaded.size(), 1u);
        // 854 x 480 gives the visible 1024.8 x 576, truncated.
        EXPECT_EQ(loaded[0].payload, loopback::BE32(1024) + loopback::BE32(576));
        ASSERT_TRUE(FramesUntil([] { return Flow()->GetState() == CTransferLogic::kLoaded; }));
        ExpectShown(100);
        EXPECT_EQ(first->getParent(), nullptr) << "the first map's effect is gone";
        EXPECT_EQ(Flow()->GetGroundEffects().size(), 8u);
        EXPECT_EQ(EffectsOnMap(), 8u);
        // The flow waits for the server: the screen stays.
        Frames(30);
        EXPECT_EQ(Flow()->GetState(), CTransferLogic::kLoaded);
        EXPECT_NE(Flow()->GetLoadingForm(), nullptr);
        EXPECT_EQ(m_bus.events.size(), 1u);

        m_game.send(fixtures::TransferEndFrame(1, 2 * 25 + 12, 2 * 25 + 12));
        ASSERT_TRUE(FramesUntil([] { return Flow()->GetState() == CTransferLogic::kArrived; }));
        const std::vector<loopback::ReceivedFrame> placed = AtServer(149201, 1);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_TRUE(placed[0].payload.empty()) << "the id alone";
        ASSERT_TRUE(FramesUntil([&] { return m_bus.Count(CCTransferOverEvent::EventName) > 0; }));
        EXPECT_EQ(Names(), std::vector<std::string>({"MAPCHANGEREVENT 1", "MAPCHANGEREVENT 2", "TransferOverEVENT"}));
        EXPECT_EQ(Flow()->GetLoadingForm(), nullptr);
        EXPECT_FALSE(Flow()->IsScheduled());
        EXPECT_TRUE(HeroWears(CTransferLogic::kEnterEffect));
        ASSERT_NE(Hero(), nullptr);
        EXPECT_EQ(Hero()->GetTileX(), 2);
        Frames(5);
        EXPECT_EQ(m_bus.events.size(), 3u) << "one close per change";
        EXPECT_EQ(m_game.framesWithId(101207).size(), 1u);
        EXPECT_EQ(m_game.framesWithId(149201).size(), 1u + m_earlier[149201]);
    }
};

TEST_F(TransferFlow, ANormalChangeEndsItsLeavingStepByFrameTime)
{
    ASSERT_NO_FATAL_FAILURE(NormalChange(false));
}

TEST_F(TransferFlow, ANormalChangeEndsItsLeavingStepByTheWallClock)
{
    ASSERT_NO_FATAL_FAILURE(NormalChange(true));
}

TEST_F(TransferFlow, TheBarClimbsFromNinetyAfterAQuickLeave)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kFirstMap, 5, 5));
    m_game.send(fixtures::TransferStartFrame(kSecondMap));
    ASSERT_TRUE(FramesUntil([] { return Flow()->GetState() == CTransferLogic::kLeaving; }));
    m_nowMs += 2000;  // whole seconds: past the deadline second
    ASSERT_TRUE(FramesUntil([] { return LoadedMap() == kSecondMap; }));
    EXPECT_EQ(Flow()->GetProgress(), 90) << "30 at the opening, 60 for the load";
    std::vector<int> seen;
    ASSERT_TRUE(FramesUntil([&] {
        seen.push_back(Flow()->GetProgress());
        return Flow()->GetState() == CTransferLogic::kLoaded;
    }));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 100);
    EXPECT_LT(seen.size(), 200u) << "within a few seconds of frames";
}

// The server's end right behind its start: the leaving step ends at once, the new map
// is still asked for and loaded, and the screen closes only after it is in.
TEST_F(TransferFlow, StartAndEndBackToBackStillLoadTheMapAndCloseAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kFirstMap, 5, 5));
    m_game.send(fixtures::TransferStartFrame(kSecondMap) + fixtures::TransferEndFrame(1, 62, 62));
    ASSERT_TRUE(FramesUntil([&] { return m_bus.Count(CCTransferOverEvent::EventName) > 0; }));
    EXPECT_EQ(Names(), std::vector<std::string>({"MAPCHANGEREVENT 1", "MAPCHANGEREVENT 2", "TransferOverEVENT"}));
    for (const Raised& r : m_bus.events) {
        if (r.flag == 2 || r.name == CCTransferOverEvent::EventName) {
            EXPECT_EQ(r.mapLoaded, kSecondMap) << r.name << " only once the new map is in";
        }
    }
    EXPECT_EQ(AtServer(149201, 1).size(), 1u) << "149201 still goes out on arrival";
    EXPECT_EQ(AtServer(101207, 1).size(), 1u);
    EXPECT_EQ(Flow()->GetMarkedMapId(), kSecondMap);
    EXPECT_EQ(EffectsOnMap(), 8u);
    Frames(10);
    EXPECT_EQ(m_bus.events.size(), 3u);
    EXPECT_FALSE(Flow()->IsScheduled());
}

// A placement without a start (a teleport on the same map): no screen, no closing
// events; the points are marked again and the server told.
TEST_F(TransferFlow, AnArrivalWithoutLeavingOnlyMarksThePointsAgain)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kSecondMap, 3, 3));
    ASSERT_EQ(Flow()->GetGroundEffects().size(), 8u);
    // Held, on every way out, to see them leave the map.
    const std::vector<engine::RefPtr<COneAnimationShow>> before(Flow()->GetGroundEffects().begin(),
                                                                Flow()->GetGroundEffects().end());
    m_game.send(fixtures::TransferEndFrame(1, 137, 137));
    ASSERT_TRUE(FramesUntil([] { return Flow()->GetState() == CTransferLogic::kArrived; }));
    EXPECT_EQ(AtServer(149201, 1).size(), 1u);
    Frames(3);
    EXPECT_TRUE(m_bus.events.empty());
    EXPECT_EQ(Flow()->GetLoadingForm(), nullptr);
    EXPECT_FALSE(Flow()->IsScheduled());
    ASSERT_EQ(Flow()->GetGroundEffects().size(), 8u);
    EXPECT_EQ(EffectsOnMap(), 8u);
    for (COneAnimationShow* e : before) {
        EXPECT_EQ(e->getParent(), nullptr) << "the same map's effects are built again";
        EXPECT_EQ(std::count(Flow()->GetGroundEffects().begin(), Flow()->GetGroundEffects().end(), e), 0);
    }
}

// Leaving a map with eight marked points removes every one of them.
TEST_F(TransferFlow, TheEightPointsOfTheMapLeftAreAllRemoved)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kSecondMap, 3, 3));
    const std::vector<engine::RefPtr<COneAnimationShow>> before(Flow()->GetGroundEffects().begin(),
                                                                Flow()->GetGroundEffects().end());
    ASSERT_EQ(before.size(), 8u);
    m_game.send(fixtures::TransferStartFrame(kThirdMap));
    ASSERT_TRUE(FramesUntil([] { return LoadedMap() == kThirdMap; }));
    m_game.send(fixtures::TransferEndFrame(1, 87, 87));
    ASSERT_TRUE(FramesUntil([&] { return m_bus.Count(CCTransferOverEvent::EventName) > 0; }));
    for (COneAnimationShow* e : before)
        EXPECT_EQ(e->getParent(), nullptr);
    EXPECT_EQ(Flow()->GetGroundEffects().size(), 1u);
    EXPECT_EQ(EffectsOnMap(), 1u);
}

// A point whose tile lies far off its map (a damaged row) still gets the effect at its
// tile's centre, and the point beside it stays where it is.
class TransferFarPoint : public TransferFlow {
protected:
    std::vector<fixtures::TransferRowSpec> Points() const override
    {
        std::vector<fixtures::TransferRowSpec> points = TransferFlow::Points();
        points.push_back(Point(102, kFirstMap, 100000000, -100000000, kSecondMap, 2, 2));
        return points;
    }
};

TEST_F(TransferFarPoint, IsMarkedAtItsTileCentre)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kFirstMap, 5, 5));
    ASSERT_EQ(Flow()->GetGroundEffects().size(), 2u);
    const COneAnimationShow* near = Flow()->GetGroundEffects()[0];
    const COneAnimationShow* far = Flow()->GetGroundEffects()[1];
    EXPECT_FLOAT_EQ(near->getPositionX(), PixelToPhysical(30 * 25 + 12));
    EXPECT_FLOAT_EQ(near->getPositionY(), PixelToPhysical((20 - 10 - 1) * 25 + 12));
    // Column 10^8, and row -10^8 of 20 rows counted from the bottom.
    EXPECT_FLOAT_EQ(far->getPositionX(), PixelToPhysical(static_cast<float>(100000000LL * 25 + 12)));
    EXPECT_FLOAT_EQ(far->getPositionY(), PixelToPhysical(static_cast<float>((20 + 100000000LL - 1) * 25 + 12)));
}

// A small map left for a larger one: the end, right behind the start, names a tile beyond
// the edges of the map still loaded when it is read.
class TransferArrival : public TransferFlow {
protected:
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = TransferFlow::Maps();
        maps[0].grid = mapw::MapGrid(40, 30);
        maps[1].grid = mapw::MapGrid(60, 40);
        return maps;
    }
};

TEST_F(TransferArrival, TheHeroStandsOnTheArrivalPixelsTileOfTheMapArrivedOn)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kFirstMap, 5, 5));
    ASSERT_NE(Dax::GameMap::GetInstance(), nullptr);
    ASSERT_EQ(Dax::GameMap::GetInstance()->GetXTiledNum(), 40);
    m_game.send(fixtures::TransferStartFrame(kSecondMap) + fixtures::TransferEndFrame(1, 50 * 25 + 12, 35 * 25 + 12));
    ASSERT_TRUE(FramesUntil([&] { return m_bus.Count(CCTransferOverEvent::EventName) > 0; }));
    ASSERT_EQ(LoadedMap(), kSecondMap);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->GetTileX(), 50);
    EXPECT_EQ(Hero()->GetTileY(), 35);
    // A walk from there to a tile the map left has not: the path starts where the hero stands.
    Hero()->StartMove(PathSeek::Position(58, 38), false);
    ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(101201).size() > m_earlier[101201]; }));
    const std::vector<loopback::ReceivedFrame> walks = AtServer(101201, 1);
    ASSERT_EQ(walks.size(), 1u);
    const std::string& walk = walks[0].payload;
    ASSERT_GE(walk.size(), 4u);
    const auto be16 = [&](size_t at) {
        return static_cast<int>(static_cast<uint8_t>(walk[at]) << 8 | static_cast<uint8_t>(walk[at + 1]));
    };
    EXPECT_EQ(be16(0) / 25, 50);
    EXPECT_EQ(be16(2) / 25, 35);
    int endX = 0, endY = 0;
    ASSERT_TRUE(fixtures::WalkReportEnd(walk, endX, endY));
    EXPECT_EQ(endX, 58);
    EXPECT_EQ(endY, 38);
}

// A pixel past the edges of the map arrived on puts the hero on that map's nearest tile,
// whether the end comes before the map is in or after, or without a change of map.
TEST_F(TransferArrival, AnArrivalPastTheEdgesOfItsMapStandsOnItsNearestTile)
{
    const struct {
        const char* name;
        int map;           // 0: no change of map
        bool endBeforeLoad;
        int x, y;          // the arrival tile named by the pixel
        int tileX, tileY;  // where the hero stands
    } cases[] = {{"end before the load", kSecondMap, true, 70, 45, 59, 39},
                 {"end after the load", kSecondMap, false, 61, 12, 59, 12},
                 {"no change of map", 0, true, 45, 31, 39, 29}};
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kFirstMap, 5, 5));
    int arrivals = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string end = fixtures::TransferEndFrame(1, c.x * 25 + 12, c.y * 25 + 12);
        if (c.map == 0) {
            m_game.send(end);
        } else {
            m_game.send(fixtures::TransferStartFrame(c.map) + (c.endBeforeLoad ? end : std::string()));
            ASSERT_TRUE(FramesUntil([&] { return LoadedMap() == c.map; }));
            if (!c.endBeforeLoad)
                m_game.send(end);
        }
        ++arrivals;
        ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(149201).size() >= m_earlier[149201] + arrivals; }));
        Frames(2);
        ASSERT_NE(Hero(), nullptr);
        EXPECT_EQ(Hero()->GetTileX(), c.tileX);
        EXPECT_EQ(Hero()->GetTileY(), c.tileY);
        m_game.send(fixtures::TransferStartFrame(kFirstMap) + fixtures::TransferEndFrame(1, 5 * 25 + 12, 5 * 25 + 12));
        ++arrivals;
        ASSERT_TRUE(FramesUntil([&] { return LoadedMap() == kFirstMap && Hero() && Hero()->GetTileX() == 5; }));
    }
}

} // namespace
