// The hero's travel to a tile of any map, in the whole client against a loopback
// game server: the walk reports (101201), stop reports (101205) and ride requests
// (126202) as the server read them; the server answers a walk onto a transfer
// point with the transfer start and end, and the travel goes on with its next leg
// once the map change is over.

#include "../map/TransferRoadFixture.h"

#include "Activity/MapSearch.h"
#include "Activity/RoleMoveActivity.h"
#include "Activity/Task/RoleTask.h"
#include "Eneity/PlayHorseInfo.h"
#include "SDK/core/CDataBuff.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/ShowObject.h"
#include "Utility/SendMsg.h"
#include "devserver/TransferPlay.h"

namespace {

using namespace transfertest;
using Dax::CMapSearch;
using PathSeek::Position;

// Sent after the requests under test: once it has arrived, so has everything before it.
const uint32_t kMarker = 999001;

std::string BE16(int v)
{
    std::string s(2, '\0');
    s[0] = static_cast<char>((v >> 8) & 0xFF);
    s[1] = static_cast<char>(v & 0xFF);
    return s;
}

class MapSearchRoad : public TransferRoad {
protected:
    void EnterAt(int mapId, int x, int y)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld(mapId, x, y));
        ASSERT_NE(Hero(), nullptr);
        // A quicker walk than the default keeps the runs short.
        Hero()->_SetMoveSpeed(400);
        m_responder.reset(new devserver::TransferResponder(Points(), mapId));
    }

    CMapSearch* Travel(int mapId, Position target, CMapSearch::EType type = CMapSearch::EType_Player)
    {
        CMapSearch* search = new CMapSearch(mapId, target, type);
        Hero()->DoActivity(search);
        return search;
    }
    static int HeadType()
    {
        Dax::CActivity* head = Hero()->GetCurActivity();
        return head ? head->GetActivityType() : -1;
    }
    static CMapSearch* Search()
    {
        Dax::CActivity* head = Hero()->GetCurActivity();
        return head && head->GetActivityType() == Dax::EActivity_MapSearch ? static_cast<CMapSearch*>(head) : nullptr;
    }
    static bool Travelling() { return Hero()->HasActivity(Dax::EActivity_MapSearch); }
    static Position HeroTile() { return Position(Hero()->GetTileX(), Hero()->GetTileY()); }
    static bool WearsMark()
    {
        if (!Hero()->GetShowObject())
            return false;
        for (COtherShow* show : Hero()->GetShowObject()->GetOtherShows())
            if (show->GetKeyWords() == CMapSearch::kShowFolder)
                return true;
        return false;
    }

    // Every frame of an id that reached the server before a marker sent now.
    std::vector<loopback::ReceivedFrame> AtServerNow(uint32_t id)
    {
        Dax::CDataBuff marker;
        marker.PushInt(static_cast<int>(kMarker));
        SendMsgToServer(marker.GetData(), static_cast<unsigned int>(marker.GetLength()), 0);
        ++m_markers;
        EXPECT_TRUE(m_game.waitForFramesWithId(kMarker, m_markers, milliseconds(3000)));
        return m_game.framesWithId(id);
    }

    // Frames until the server has a walk report ending on a transfer point, then (once
    // the hero stands on that tile, unless at once) plays the transfer.
    // Each walk report as "start tile -> end tile", to say what went out when a leg is missed.
    static std::string ReportsSeen(const std::vector<loopback::ReceivedFrame>& reports)
    {
        std::string seen = "reports:";
        for (const loopback::ReceivedFrame& r : reports) {
            int x = 0, y = 0;
            const bool ended = fixtures::WalkReportEnd(r.payload, x, y);
            const int sx = r.payload.size() >= 2 ? ((static_cast<unsigned char>(r.payload[0]) << 8) |
                                                    static_cast<unsigned char>(r.payload[1])) / 25
                                                 : -1;
            const int sy = r.payload.size() >= 4 ? ((static_cast<unsigned char>(r.payload[2]) << 8) |
                                                    static_cast<unsigned char>(r.payload[3])) / 25
                                                 : -1;
            seen += " (" + std::to_string(sx) + "," + std::to_string(sy) + ")->";
            seen += ended ? "(" + std::to_string(x) + "," + std::to_string(y) + ")" : "?";
        }
        return seen;
    }

    bool PlayNextTransfer(bool atOnce = false)
    {
        std::vector<std::string> answer;
        const bool reported = FramesUntil([&] {
            answer = m_responder->Answer(m_game.framesWithId(101201));
            return !answer.empty();
        });
        if (!reported) {
            int ex = 0, ey = 0;
            const std::vector<loopback::ReceivedFrame> seen = m_game.framesWithId(101201);
            if (!seen.empty())
                fixtures::WalkReportEnd(seen.back().payload, ex, ey);
            ADD_FAILURE() << "no walk onto a point reported; " << seen.size() << " reports, the last to " << ex << ","
                          << ey << "; the hero on map " << Hero()->GetMapID() << " at " << HeroTile().x << ","
                          << HeroTile().y;
            return false;
        }
        const int x = m_responder->AnsweredEndX();
        const int y = m_responder->AnsweredEndY();
        if (!atOnce && !FramesUntil([&] { return HeroTile() == Position(x, y); })) {
            ADD_FAILURE() << "the hero stays at " << HeroTile().x << "," << HeroTile().y;
            return false;
        }
        for (const std::string& frame : answer)
            m_game.send(frame);
        return true;
    }

    size_t TransfersOver() const { return m_bus.Count(CCTransferOverEvent::EventName); }

    std::unique_ptr<devserver::TransferResponder> m_responder;
    size_t m_markers = 0;
};

TEST_F(MapSearchRoad, AlreadyThereIsOverAtOnceAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterAt(kFirstMap, 5, 5));
    CMapSearch* search = new CMapSearch(kFirstMap, Position(5, 5), CMapSearch::EType_Player);
    EXPECT_EQ(search->GetActivityStatus(), Dax::EActivity_Over);
    Hero()->DoActivity(search);
    Frames(2);
    EXPECT_FALSE(Travelling()) << "removed at its first step";
    EXPECT_TRUE(AtServerNow(101201).empty());
    EXPECT_TRUE(m_game.framesWithId(126202).empty());
}

// One leg on the hero's own map: one walk report; the ride request only from a hero
// that owns a mount and is not riding it.
TEST_F(MapSearchRoad, ASameMapTravelWalksOneLegAndAsksToRideOnlyWhenItCan)
{
    struct Case {
        const char* what;
        bool mount;
        bool riding;
        bool rideRequest;
    };
    const Case cases[] = {
        {"no mount", false, false, false},
        {"a mount, not riding", true, false, true},
        {"riding", true, true, false},
    };
    ASSERT_NO_FATAL_FAILURE(EnterAt(kFirstMap, 5, 5));
    // The route the map panel draws comes with every leg.
    kerneltest::EventRecorder routes;
    std::vector<std::pair<int, int> > route;
    routes.onEvent = [&route](Event& e) {
        if (CPathSeekerEvent* seeker = dynamic_cast<CPathSeekerEvent*>(&e))
            route = seeker->tiles;
    };
    // Taken off again on every way out, a failed assertion's early return included.
    CListenerSet listening;
    listening.Listen(Dax::CPublicDispatcher::GetInstance(), CPathSeekerEvent::EventName, &routes,
                     &kerneltest::EventRecorder::OnEvent);
    Position from(5, 5);
    size_t walks = 0, rides = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mount) {
            Dax::SRoleHorseInfo* horse = new Dax::SRoleHorseInfo();
            horse->nHorseGrade = 0x0123;
            Hero()->SetHorseInfo(horse);
        }
        Hero()->_SetHorseID(c.riding ? 7 : 0);
        const Position to(from.x + 10, from.y);
        Travel(kFirstMap, to);
        ASSERT_TRUE(FramesUntil([&] { return !Travelling(); }));
        EXPECT_EQ(HeroTile(), to);
        EXPECT_FALSE(WearsMark()) << "the mark goes with the travel";
        ASSERT_FALSE(route.empty());
        EXPECT_EQ(route.back(), std::make_pair(to.x, to.y));
        EXPECT_EQ(routes.names.size(), walks + 1);
        const std::vector<loopback::ReceivedFrame> reports = AtServerNow(101201);
        ASSERT_EQ(reports.size(), walks + 1) << "one report for one leg";
        // Start pixel, one run of ten tiles to the right, reserved.
        EXPECT_EQ(reports.back().payload, BE16(from.x * 25 + 12) + BE16(from.y * 25 + 12) + BE16(1) +
                                              std::string(1, static_cast<char>(2 << 5 | 10)) + std::string(4, '\0'));
        const std::vector<loopback::ReceivedFrame> asked = m_game.framesWithId(126202);
        ASSERT_EQ(asked.size(), rides + (c.rideRequest ? 1 : 0));
        if (c.rideRequest) {
            EXPECT_EQ(asked.back().payload, BE16(0x0123) + std::string(1, '\1'));
        }
        walks = reports.size();
        rides = asked.size();
        from = to;
        from.x = 5;
        Hero()->SetTile(5, 5, true);
        Hero()->SetPixel(5 * 25 + 13, 5 * 25 + 13);
    }
}

// Two transfer points to the third map: each leg ends on a point, waits there for
// the map change, and the next leg starts on the new map once it is over.
TEST_F(MapSearchRoad, TwoHopsResumeOnEachChangeOfMap)
{
    ASSERT_NO_FATAL_FAILURE(EnterAt(kFirstMap, 5, 5));
    Dax::SRoleHorseInfo* horse = new Dax::SRoleHorseInfo();
    horse->nHorseGrade = 9;
    Hero()->SetHorseInfo(horse);
    Travel(kThirdMap, Position(10, 10));
    Frames(1);
    ASSERT_NE(Search(), nullptr);
    EXPECT_TRUE(WearsMark());

    ASSERT_TRUE(PlayNextTransfer());
    EXPECT_EQ(Position(m_responder->AnsweredEndX(), m_responder->AnsweredEndY()), Position(30, 10))
        << "the first leg ends on the first map's point";
    ASSERT_TRUE(FramesUntil([&] { return TransfersOver() == 1; }));
    EXPECT_EQ(Hero()->GetMapID(), kSecondMap);
    ASSERT_NE(Search(), nullptr) << "an arrival keeps the travel";
    EXPECT_EQ(Search()->GetHopCount(), 1u) << "the next leg is planned at the next step";
    Frames(1);
    ASSERT_NE(Search(), nullptr);
    EXPECT_EQ(Search()->GetHopCount(), 0u);

    ASSERT_TRUE(PlayNextTransfer());
    ASSERT_TRUE(FramesUntil([&] { return TransfersOver() == 2; }));
    EXPECT_EQ(Hero()->GetMapID(), kThirdMap);

    ASSERT_TRUE(FramesUntil([&] { return !Travelling(); }));
    EXPECT_EQ(HeroTile(), Position(10, 10));
    // Each leg's first report starts where the leg began: the hero's tile, then where
    // the server placed it; a long leg may report again on the way.
    const std::vector<loopback::ReceivedFrame> reports = AtServerNow(101201);
    int x = 0, y = 0;
    const Position starts[] = {Position(5, 5), Position(2, 2), Position(1, 1)};
    const Position ends[] = {Position(30, 10), Position(20, 25), Position(10, 10)};
    for (int leg = 0; leg < 3; ++leg) {
        SCOPED_TRACE(leg);
        const std::string from = BE16(starts[leg].x * 25 + 12) + BE16(starts[leg].y * 25 + 12);
        int found = 0;
        for (const loopback::ReceivedFrame& r : reports) {
            if (r.payload.compare(0, 4, from) != 0)
                continue;
            ++found;
            ASSERT_TRUE(fixtures::WalkReportEnd(r.payload, x, y));
            EXPECT_EQ(Position(x, y), ends[leg]);
        }
        EXPECT_EQ(found, 1) << ReportsSeen(reports);
    }
    EXPECT_EQ(m_game.framesWithId(126202).size(), 1u) << "once per start, not per leg";
    EXPECT_TRUE(m_game.framesWithId(101205).empty());
}

// The server moves the hero while it still walks its leg: the walk stops where the
// server put the hero, and the next leg starts there once the change is over.
TEST_F(MapSearchRoad, AChangeOfMapWhileStillWalkingPlansTheNextLegAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterAt(kFirstMap, 5, 5));
    Travel(kThirdMap, Position(10, 10));
    ASSERT_TRUE(PlayNextTransfer(true));
    ASSERT_TRUE(FramesUntil([&] { return TransfersOver() == 1; }));
    EXPECT_EQ(Hero()->GetMapID(), kSecondMap);
    ASSERT_TRUE(PlayNextTransfer());
    ASSERT_TRUE(FramesUntil([&] { return !Travelling(); }));
    EXPECT_EQ(Hero()->GetMapID(), kThirdMap);
    EXPECT_EQ(HeroTile(), Position(10, 10));
    const std::vector<loopback::ReceivedFrame> reports = AtServerNow(101201);
    int legs = 0;
    for (const loopback::ReceivedFrame& r : reports)
        legs += r.payload.compare(0, 4, BE16(2 * 25 + 12) + BE16(2 * 25 + 12)) == 0 ? 1 : 0;
    EXPECT_EQ(legs, 1) << "the second leg starts on the arrival tile; " << ReportsSeen(reports);
}

// A fly request's arrival resets the automatic combat, which ends whatever the hero
// was doing; a plain arrival does not.
TEST_F(MapSearchRoad, OnlyAnArmedResetEndsTheTravelOnArrival)
{
    ASSERT_NO_FATAL_FAILURE(EnterAt(kFirstMap, 5, 5));
    Dax::CRoleTask* task = Dax::CRoleTask::GetInstance();
    ASSERT_NE(task, nullptr);
    task->ArmResetAutoFight();
    Travel(kThirdMap, Position(10, 10));
    ASSERT_TRUE(PlayNextTransfer());
    ASSERT_TRUE(FramesUntil([&] { return TransfersOver() == 1; }));
    EXPECT_FALSE(Travelling());
    EXPECT_FALSE(task->IsResetPending());
    EXPECT_TRUE(Hero()->IsOpenAutoFight());
}

// Cancelled on its last leg the travel reports the stop and ends on the next tile;
// cancelled while waiting on a point its parked walk winds down the same way.
TEST_F(MapSearchRoad, ACancelReportsTheStopAndEndsOnTheNextTile)
{
    ASSERT_NO_FATAL_FAILURE(EnterAt(kFirstMap, 5, 5));
    Travel(kFirstMap, Position(25, 5));
    ASSERT_TRUE(FramesUntil([&] { return HeroTile().x >= 8; }));
    Hero()->CancelAllActivity();
    ASSERT_EQ(Search() ? Search()->GetActivityStatus() : -1, Dax::EActivity_Leave);
    EXPECT_TRUE(WearsMark()) << "until the walk has stopped";
    ASSERT_TRUE(FramesUntil([&] { return HeadType() != Dax::EActivity_MapSearch; }));
    EXPECT_FALSE(WearsMark());
    const Position stop = HeroTile();
    EXPECT_LT(stop.x, 25);
    std::vector<loopback::ReceivedFrame> stops = AtServerNow(101205);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].payload, BE16(stop.x * 25 + 12) + BE16(stop.y * 25 + 12));

    // To the point, then cancelled while it waits there for the change.
    Hero()->GetActivityMgr().ClearAllActivity();
    Travel(kSecondMap, Position(3, 3));
    ASSERT_TRUE(FramesUntil([&] { return HeroTile() == Position(30, 10); }));
    Frames(3);
    ASSERT_NE(Search(), nullptr);
    EXPECT_EQ(Search()->GetInnerMove().GetActivityStatus(), CMapSearch::kParked);
    int dx = 0, dy = 0;
    ASSERT_TRUE(Dax::CMover::GetIncrementByDir(Hero()->GetDirection(), dx, dy));
    const Position ahead(30 + dx, 10 + dy);
    Hero()->CancelAllActivity();
    ASSERT_EQ(Search() ? Search()->GetActivityStatus() : -1, Dax::EActivity_Leave);
    ASSERT_TRUE(FramesUntil([&] { return HeadType() != Dax::EActivity_MapSearch; }));
    EXPECT_EQ(HeroTile(), ahead);
    EXPECT_FALSE(WearsMark());
    stops = AtServerNow(101205);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[1].payload, BE16(ahead.x * 25 + 12) + BE16(ahead.y * 25 + 12));
}

}  // namespace

namespace {

// The mark belongs to the hero's figure: the figure made anew on entering a map
// drops the old one with its marks, and the travel must then hand out no mark, or
// the mount's and the water's adjustments would move a freed node.
TEST_F(MapSearchRoad, AMarkDroppedWithTheHerosFigureIsNoLongerHandedOut)
{
    ASSERT_NO_FATAL_FAILURE(EnterAt(kFirstMap, 5, 5));
    Travel(kFirstMap, Position(25, 5));
    Frames(1);
    ASSERT_NE(Search(), nullptr);
    ASSERT_TRUE(WearsMark());
    ASSERT_NE(Search()->GetAniOtherShow(), nullptr);
    Hero()->LeaveMap();
    Hero()->EnterMap();
    ASSERT_NE(Search(), nullptr);
    EXPECT_EQ(Search()->GetAniOtherShow(), nullptr);
}

}  // namespace
