// The country-war zone in the running client: the battle information turned into the
// hero's "CountryBatInfo" with the holder marks set only for a new side, the rewards into
// "CountryRewrad", the shot of the siege car from the aim to 146202 a second later and on
// to the impact drawn over the hit area, short messages dropped whole, and the time helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "CountryKit.h"
#include "Eneity/CPlayer.h"
#include "SDK/Map/ViewPort.h"
#include "ShowObject/SceneMgr.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/AreaRecords.h"

namespace {

using namespace countrytest;
using fixtures::ByteWriter;
using fixtures::Bytes;

// Id of the second player. It serves as the holder in battle infos and as the shooter in impacts.
// Only the test that reads that player's king flag creates an entity for it through OtherPlayer;
// the impact tests use the bare id.
const unsigned long long kOther = 501;

// Events of one kind off the hero's own dispatcher.
template <class E>
class HeroHeard : public CObjectBase {
public:
    // Subscribes to the hero's dispatcher on construction, so only events raised after this point
    // are recorded. The tests therefore create it after EnterWorld, and after any setup messages
    // whose events should not count.
    HeroHeard() { listeners.Listen(Dax::CRole::GetInstance(), this, &HeroHeard::On); }
    // Keeps a copy, so the values can still be checked after the dispatch that carried the event
    // is over.
    void On(E& e) { seen.push_back(e); }
    std::vector<E> seen;
    // Declared after seen, so it is destroyed first and the vector that On writes to outlives it.
    CListenerSet listeners;
};

// The helpers that send a message use fatal assertions, which return only from the helper itself.
// Callers wrap them in ASSERT_NO_FATAL_FAILURE so that the test stops too.
class CountryZone : public CountryTest {
protected:
    // Sends a full battle info through the server side. Seal positions are given in pixels and
    // read back as tiles of 25 pixels, so the default 250, 500 becomes tile 10, 20.
    void Info(uint64_t side, uint64_t holder, const std::string& name, int16_t px = 250, int16_t py = 500,
              int32_t held = 30, int32_t end = 600)
    {
        fixtures::CountryBattleInfoSpec s;
        s.side = side;
        s.holder = holder;
        s.name = name;
        s.sealX = px;
        s.sealY = py;
        s.held = held;
        s.end = end;
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryBattleInfo, fixtures::CountryBattleInfoMessage(s)));
    }
    // Makes the second player known to the client and checks that the registry has it. Run this
    // before dereferencing Player(kOther), which is null otherwise.
    void OtherPlayer()
    {
        fixtures::PlayerAppearRecord record;
        record.name = "对手";
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kPlayerAppear, fixtures::PlayerAppearMessage(kOther, record)));
        ASSERT_NE(Player(kOther), nullptr);
    }
    // Gives null when there is no registry, no such entity, or an entity that is not a player; the
    // type check has to come before the static_cast.
    static Dax::CPlayer* Player(unsigned long long id)
    {
        Dax::CEntity* e = Registry() ? Registry()->GetEntity(id) : nullptr;
        return e && e->Isa(Dax::ECT_PLAYER) ? static_cast<Dax::CPlayer*>(e) : nullptr;
    }
    void Shoot(int key, int type, int x, int y)
    {
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kSiegeCarShot, fixtures::CountryShotPayload(key, static_cast<uint8_t>(type), x, y)));
    }
    static Dax::GamePoint Centre() { return Dax::CViewPort::GetInstance()->GetViewPortCT(); }
    // Map height in pixels. The camera's y is measured from the opposite edge to the tile rows, so
    // expected centres subtract the tile's pixel y from this.
    static int MapHeight() { return Dax::GameMap::GetInstance()->GetYPixelNum(); }
    // Counts the scene's other shows, whoever added them, so tests compare against a count taken
    // beforehand, not against zero.
    static size_t Shows() { return Dax::CSceneMgr::GetInstance()->GetOtherShowCount(); }
};

TEST_F(CountryZone, TheWarMapMakesTheZoneAndItsEntrySwapsTheHud)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Zone(), nullptr);
    EXPECT_EQ(Zone()->Type(), 2);
    // This test sends no battle info, so tile 214, 13 is the seal position the zone has right
    // after entry.
    EXPECT_EQ(Zone()->GetPosX(), 214);
    EXPECT_EQ(Zone()->GetPosY(), 13);
    EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotIdle);
    // Leaving through the manager posts the HUD back, the ranking button first among the war's.
    m_handled.clear();
    Zone()->OnLeaveMap();
    // The leave step only posts its messages; frames have to run before they show up among the
    // handled ones.
    Frames(2);
    const std::vector<unsigned int> got =
        TakeHandledOf({MsgId::kTaskTrackerShow, MsgId::kCountryRankButtonDrop, MsgId::kMapTextsShow,
                       MsgId::kCountryWarInfoClose, MsgId::kSiegeCarClose, MsgId::kCountryRankClose});
    EXPECT_EQ(got, (std::vector<unsigned int>{MsgId::kTaskTrackerShow, MsgId::kCountryRankButtonDrop, MsgId::kMapTextsShow,
                                              MsgId::kCountryWarInfoClose, MsgId::kSiegeCarClose,
                                              MsgId::kCountryRankClose}));
    ASSERT_TRUE(WaitAtServer(MsgId::kActivityListRequest, 1)) << "leaving asks for the activity list";
}

TEST_F(CountryZone, EnteringAndLeavingPostEveryHudChangeInTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Zone(), nullptr);
    const struct {
        const char* what;
        // A member pointer lets entry and leaving go through the same loop and the same
        // comparison.
        void (Dax::CCountryBattleZone::*step)();
        std::vector<unsigned int> posted;
    } cases[] = {
        {"enter", &Dax::CCountryBattleZone::OnEnterMap,
         {453, 408, 424, 33, 291, 439, 479, 270, 265, 442, 396, 10101, 10103, 324, 10128, 125, 126, 426, 428, 274}},
        {"leave", &Dax::CCountryBattleZone::OnLeaveMap,
         {452, 480, 292, 440, 449, 446, 266, 269, 441, 395, 325, 10129, 127, 425, 427, 273}},
    };
    for (const auto& c : cases) {
        // Lets messages still queued from before run out first, so that the clear below removes
        // them and they are not counted for this step.
        Frames(2);
        m_handled.clear();
        (Zone()->*c.step)();
        Frames(2);
        const std::vector<unsigned int> ids = TakeHandledIds();
        // Keeps the first appearance of each expected id and skips ids not in the list. Handled
        // ids 453, 7, 408, 453 would reduce to 453, 408. A missing or swapped message fails the
        // comparison; an unrelated extra one does not.
        std::vector<unsigned int> got;
        for (unsigned int id : ids)
            if (std::find(c.posted.begin(), c.posted.end(), id) != c.posted.end() &&
                std::find(got.begin(), got.end(), id) == got.end())
                got.push_back(id);
        EXPECT_EQ(got, c.posted) << c.what;
    }
}

TEST_F(CountryZone, BattleInfoRaisesItsEventAndOnlyANewSideMarksTheHolder)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Zone(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OtherPlayer());
    // Reading the requests also takes them, so this empties out guide queries sent during entry
    // and the count further down starts from zero.
    Requests(MsgId::kGuideQuery);
    HeroHeard<CCountryBatInfo> heard;

    // 260 / 25 and 510 / 25 leave remainders, so tiles 10 and 20 also show that the fraction is
    // dropped. The end time of -5 is there for the clamp.
    ASSERT_NO_FATAL_FAILURE(Info(7, kOther, "对手", 260, 510, 30, -5));
    ASSERT_EQ(heard.seen.size(), 1u);
    EXPECT_EQ(heard.seen[0].llSideId, 7u);
    EXPECT_EQ(heard.seen[0].llHolderId, kOther);
    EXPECT_EQ(heard.seen[0].strHolderName, "对手");
    EXPECT_EQ(heard.seen[0].sSealX, 10);
    EXPECT_EQ(heard.seen[0].sSealY, 20);
    EXPECT_EQ(heard.seen[0].nHoldTime, 30);
    EXPECT_EQ(heard.seen[0].nEndTime, 0) << "a negative end time arrives as 0";
    EXPECT_EQ(Zone()->GetEndTime(), 0);
    EXPECT_TRUE(Player(kOther)->GetKingFlag());
    EXPECT_FALSE(Hero()->GetKingFlag());
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(Requests(MsgId::kGuideQuery).size(), 1u) << "a new side asks once";

    // The same side with the hero as holder: the event, but no request and the marks stay.
    ASSERT_NO_FATAL_FAILURE(Info(7, hudtest::kHeroId, "英雄"));
    ASSERT_EQ(heard.seen.size(), 2u);
    EXPECT_EQ(heard.seen[1].llHolderId, hudtest::kHeroId);
    EXPECT_EQ(Zone()->GetHolderName(), "英雄");
    EXPECT_TRUE(Player(kOther)->GetKingFlag());
    EXPECT_FALSE(Hero()->GetKingFlag());
    // An empty list proves something only after pending traffic has had its chance to arrive,
    // hence the fence before the check.
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Requests(MsgId::kGuideQuery).empty());

    // A new side marks only the holder.
    ASSERT_NO_FATAL_FAILURE(Info(8, hudtest::kHeroId, "英雄"));
    // The mark moves: the former holder loses it in the same message that gives it to the hero.
    EXPECT_FALSE(Player(kOther)->GetKingFlag());
    EXPECT_TRUE(Hero()->GetKingFlag());
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(Requests(MsgId::kGuideQuery).size(), 1u);
}

TEST_F(CountryZone, SealPixelsBecomeTilesTowardZero)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        int16_t px;
        int tile;
    } cases[] = {{-24, 0}, {-1, 0}, {0, 0}, {24, 0}, {25, 1}, {-25, -1}, {-49, -1}, {5349, 213}};
    // Each case gets a fresh side id, so no message repeats the side of the one before. The same
    // pixel value goes to both axes.
    uint64_t side = 1;
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Info(side++, 0, "", c.px, c.px));
        EXPECT_EQ(Zone()->GetPosX(), c.tile) << c.px;
        EXPECT_EQ(Zone()->GetPosY(), c.tile) << c.px;
    }
}

TEST_F(CountryZone, RewardsRaiseTheirEventWithBothValues)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    HeroHeard<CCountryRewrad> heard;
    // The negative experience has to come through unchanged, unlike a negative end time, which is
    // clamped to 0.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryWarReward, fixtures::CountryRewardMessage(1200, -3)));
    ASSERT_EQ(heard.seen.size(), 1u);
    EXPECT_EQ(heard.seen[0].nZhenQi, 1200);
    EXPECT_EQ(heard.seen[0].nExperience, -3);
    EXPECT_EQ(Zone()->GetZhenQi(), 1200);
    EXPECT_EQ(Zone()->GetExperience(), -3);
}

TEST_F(CountryZone, ShortMessagesAreDroppedWholeAndChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Gives the zone known values that differ from those in the cut messages below, so that even a
    // partly applied message would show. Pixel 500 becomes tile 20.
    ASSERT_NO_FATAL_FAILURE(Info(3, 44, "守", 500, 500, 9, 90));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryWarReward, fixtures::CountryRewardMessage(5, 6)));
    ASSERT_NO_FATAL_FAILURE(Shoot(12350, 1, 40, 50));
    Pass(0.1f);
    Pass(1.1f);  // the shot goes out; the zone waits idle
    ASSERT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotIdle);
    // Created after the setup messages, so both lists must still be empty at the end.
    HeroHeard<CCountryBatInfo> infos;
    HeroHeard<CCountryRewrad> rewards;
    fixtures::CountryBattleInfoSpec s;
    s.side = 4;
    s.holder = 55;
    s.name = "新";
    s.sealX = 1000;
    s.held = 1;
    s.end = 2;
    const Bytes info = fixtures::CountryBattleInfoMessage(s);
    const Bytes impact = fixtures::CountryImpactMessage(2, 7, 8, 9);
    const Bytes reward = fixtures::CountryRewardMessage(70, 80);
    const Bytes damage = fixtures::CountryCarDamageMessage(1, 2, 3);
    const Bytes shot = fixtures::CountryShotPayload(12320, 2, 1, 1);
    // The cuts fall one byte before the end, inside the name, at zero length and between fields.
    // Each message must be refused before a single field is stored, not just from the missing
    // field on.
    const struct {
        unsigned int id;
        Bytes payload;
    } cases[] = {
        {MsgId::kCountryBattleInfo, fixtures::CountryCut(info, info.size() - 1)},
        {MsgId::kCountryBattleInfo, fixtures::CountryCut(info, 20)},  // inside the name
        {MsgId::kCountryBattleInfo, Bytes()},
        {MsgId::kCountryShotImpact, fixtures::CountryCut(impact, impact.size() - 1)},
        {MsgId::kCountryWarReward, fixtures::CountryCut(reward, 7)},
        {MsgId::kCountryCarDamage, fixtures::CountryCut(damage, 5)},
        {MsgId::kSiegeCarShot, fixtures::CountryCut(shot, 12)},
    };
    for (const auto& c : cases) {
        // Hands the raw bytes straight to the zone with their exact length, and expects 0 back for
        // a message that is too short.
        EXPECT_EQ(Zone()->MsgProc(c.id, c.payload.data(), static_cast<unsigned int>(c.payload.size())), 0);
        Frames(1);
        EXPECT_EQ(Zone()->GetSideId(), 3u) << c.id;
        EXPECT_EQ(Zone()->GetHolderName(), "守") << c.id;
        EXPECT_EQ(Zone()->GetPosX(), 20) << c.id;
        EXPECT_EQ(Zone()->GetEndTime(), 90) << c.id;
        EXPECT_EQ(Zone()->GetZhenQi(), 5) << c.id;
        EXPECT_EQ(Zone()->GetCarKey(), 12350) << c.id;
        EXPECT_EQ(Zone()->GetCarType(), 1) << c.id;
        EXPECT_EQ(Zone()->GetTargetX(), 40) << c.id;
        // A cut shot or impact that got through would have taken the zone out of idle.
        EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotIdle) << c.id;
    }
    EXPECT_TRUE(infos.seen.empty());
    EXPECT_TRUE(rewards.seen.empty());
    // Bytes past a message's end are left alone.
    Bytes longer = fixtures::CountryRewardMessage(71, 81);
    // One byte more than the message needs: the length check is a minimum, not an exact match, so
    // the reward still applies.
    longer.push_back(0x7F);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryWarReward, longer));
    EXPECT_EQ(Zone()->GetZhenQi(), 71);
}

TEST_F(CountryZone, AShotMovesTheCameraAndReachesTheServerAfterOneSecondOfFrameTime)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Takes any shots already at the server, so that the exact comparisons below see only this
    // test's own.
    Requests(MsgId::kCountryShot);
    ASSERT_NO_FATAL_FAILURE(Shoot(12330, 4, 100, 60));
    // A frame of zero length lets the zone act on the shot without any time counting toward the
    // one second.
    Frames(1, 0.f);
    ASSERT_TRUE(UntilHandled(MsgId::kSiegeCarClose)) << "the shot closes the car panel";
    EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotWait);
    // Tile 100 starts at pixel 2500, and 12 more reaches its middle: 2512.
    EXPECT_FLOAT_EQ(Centre().x, 100 * 25 + 12.f);
    EXPECT_FLOAT_EQ(Centre().y, static_cast<float>(MapHeight() - (60 * 25 + 12))) << "the target tile's centre";
    // Half a second, then exactly one: the timer must pass 1 s, and the shot goes out
    // with the step out of the wait.
    Pass(0.5f);
    // 0.5 is exact in binary, so the two halves add up to exactly 1 without rounding. That makes
    // the next check a true test of the limit: at 1 s the shot still waits.
    Pass(0.5f);
    EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotWait);
    Pass(0.1f);
    ASSERT_TRUE(WaitAtServer(MsgId::kCountryShot, 1));
    EXPECT_EQ(Requests(MsgId::kCountryShot), std::vector<std::string>{Str(fixtures::CountryShotPayload(12330, 4, 100, 60))});
    EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotIdle);

    // A target at the end of the int range aims the camera without overflowing.
    ASSERT_NO_FATAL_FAILURE(Shoot(0, 4, INT_MAX, INT_MIN));
    Frames(1, 0.f);
    EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotWait);
    Pass(1.1f);
    ASSERT_TRUE(WaitAtServer(MsgId::kCountryShot, 1));
    // The shot was given key 0, yet the server receives 12330: the key from the earlier shot is
    // kept, and the extreme coordinates pass through unchanged.
    EXPECT_EQ(Requests(MsgId::kCountryShot),
              std::vector<std::string>{Str(fixtures::CountryShotPayload(12330, 4, INT_MAX, INT_MIN))});

    // A second shot with key 0 keeps key and type and takes the new target.
    ASSERT_NO_FATAL_FAILURE(Shoot(0, 1, 20, 30));
    EXPECT_EQ(Zone()->GetCarKey(), 12330);
    // The type 1 sent along with key 0 is ignored as well; only the target is taken from such a
    // shot.
    EXPECT_EQ(Zone()->GetCarType(), 4);
    EXPECT_EQ(Zone()->GetTargetX(), 20);
    EXPECT_EQ(Zone()->GetTargetY(), 30);
    Frames(1, 0.f);
    Pass(1.1f);
    ASSERT_TRUE(WaitAtServer(MsgId::kCountryShot, 1));
    EXPECT_EQ(Requests(MsgId::kCountryShot), std::vector<std::string>{Str(fixtures::CountryShotPayload(12330, 4, 20, 30))});
}

TEST_F(CountryZone, AnImpactWhileTheShotWaitsReplacesIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Requests(MsgId::kCountryShot);
    ASSERT_NO_FATAL_FAILURE(Shoot(12350, 1, 100, 60));
    Frames(1, 0.f);
    ASSERT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotWait);
    // Straight into the zone: frames spent waiting for the loopback would count toward the second.
    const Bytes impact = fixtures::CountryImpactMessage(3, 50, 50, kOther);
    Zone()->MsgProc(MsgId::kCountryShotImpact, impact.data(), static_cast<unsigned int>(impact.size()));
    // Three seconds in all, longer than both the one second a waiting shot needs and the two
    // seconds after an impact.
    Pass(1.5f);
    Pass(1.5f);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Requests(MsgId::kCountryShot).empty()) << "the pending shot is never sent";
    EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotIdle);
}

TEST_F(CountryZone, AnotherPlayersImpactPlaysWithoutMovingTheCameraAndTheOwnOneBringsTheCarBack)
{
    m_random = [] { return 99L; };  // every tile inside the map draws an effect
    // The hero stands far from both targets, so a camera move would be visible in the centre.
    ASSERT_NO_FATAL_FAILURE(EnterWorld(40, 40));
    const Dax::GamePoint before = Centre();
    const size_t shows = Shows();
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryShotImpact, fixtures::CountryImpactMessage(1, 120, 80, kOther)));
    Frames(1, 0.f);
    // 10 tiles on each side plus the middle one make 21 per axis, 441 in all. The square around
    // 120, 80 lies wholly inside the map.
    EXPECT_EQ(Zone()->GetEffectTiles().size(), 21u * 21u) << "type 1 covers 10 tiles each way";
    EXPECT_EQ(Shows(), shows + 21u * 21u);
    // Past the 2 s at which the hero's own impact would bring the car window back.
    Pass(2.5f);
    EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotIdle);
    EXPECT_FLOAT_EQ(Centre().x, before.x);
    EXPECT_FLOAT_EQ(Centre().y, before.y);
    EXPECT_TRUE(HandledOf(MsgId::kSiegeCarWindow).empty());

    // The hero's own shot: aimed, sent, landed; the car comes back 2 s after the impact.
    ASSERT_NO_FATAL_FAILURE(Shoot(12320, 2, 150, 100));
    Frames(1, 0.f);
    Pass(1.1f);
    ASSERT_TRUE(WaitAtServer(MsgId::kCountryShot, 1));
    // The shot has gone out, but the camera stays on the target, ready for the impact.
    EXPECT_FLOAT_EQ(Centre().x, 150 * 25 + 12.f);
    ASSERT_NO_FATAL_FAILURE(
        Server(MsgId::kCountryShotImpact, fixtures::CountryImpactMessage(2, 150, 100, hudtest::kHeroId)));
    Frames(1, 0.f);
    // 33 by 33 is 1089 tiles. The list holds the latest impact alone; the 441 tiles of the earlier
    // one are not added to it.
    EXPECT_EQ(Zone()->GetEffectTiles().size(), 33u * 33u) << "type 2 covers 16 tiles each way";
    Pass(1.0f);
    // 1.9 s so far; the 0.2 s further down brings it to 2.1 s and past the limit.
    Pass(0.9f);
    EXPECT_TRUE(HandledOf(MsgId::kSiegeCarWindow).empty()) << "not before 2 s";
    Pass(0.2f);
    ASSERT_TRUE(UntilHandled(MsgId::kSiegeCarWindow));
    EXPECT_EQ(HandledOf(MsgId::kSiegeCarWindow), std::vector<std::string>{Str(ByteWriter().I32(12320).I32(0).bytes())});
    EXPECT_FLOAT_EQ(Centre().x, Hero()->GetPixelX()) << "the camera is back on the hero";
}

TEST_F(CountryZone, AHitAtTheCornerDrawsOnlyInsideTheMapWhereTheSequenceSays)
{
    // The random source hands out 0, 1, 2 and so on, so each draw equals the tile's place in the
    // walk, and next afterwards tells how many draws were made.
    long next = 0;
    m_random = [&next] { return next++; };
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const size_t shows = Shows();
    // Straight into the zone, so that only its own update draws from the sequence.
    auto impact = [&](int type, int x, int y) {
        const Bytes b = fixtures::CountryImpactMessage(static_cast<uint8_t>(type), x, y, kOther);
        Zone()->MsgProc(MsgId::kCountryShotImpact, b.data(), static_cast<unsigned int>(b.size()));
        // Reset between the message and the frame, so that the first tile of this impact gets draw
        // 0 whatever was drawn before.
        next = 0;
        Frames(1, 0.f);
    };
    impact(4, 0, 0);
    // Tiles 0-18 each way lie inside, walked column by column; draws 97, 98, 99 of each hundred place.
    std::vector<std::pair<int, int> > expected;
    // The walk covers 19 rows per column, so k / 19 is the column and k % 19 the row: draw 97
    // lands on tile 5, 2 and draw 299 on 15, 14. With 361 tiles the draws end at 360, which leaves
    // nine hits.
    for (int k : {97, 98, 99, 197, 198, 199, 297, 298, 299})
        expected.push_back(std::make_pair(k / 19, k % 19));
    EXPECT_EQ(Zone()->GetEffectTiles(), expected);
    EXPECT_EQ(next, 19 * 19) << "one draw per tile inside, none outside";
    EXPECT_EQ(Shows(), shows + expected.size());

    // The far corner: the right and bottom edges take part.
    impact(1, 240, 170);
    // Type 1 reaches from 230 to 250 and from 160 to 180, but only 230-240 and 160-170 lie inside,
    // so 240 and 170 are the last column and row.
    EXPECT_EQ(next, 11 * 11);
    std::vector<std::pair<int, int> > far;
    // Draws stop at 120, so only one group of three hits. Draw 97 gives tile 238, 169, draw 98
    // gives 238, 170, and draw 99 starts the next column at 239, 160.
    for (int k : {97, 98, 99})
        far.push_back(std::make_pair(230 + k / 11, 160 + k % 11));
    EXPECT_EQ(Zone()->GetEffectTiles(), far);

    // A hit at the ends of the int range lies off the map: nothing drawn, nothing drawn from
    // the sequence, and the square around it does not overflow.
    for (int edge : {INT_MAX, INT_MIN}) {
        impact(4, edge, edge);
        // The far corner left three tiles behind, so an empty list also shows that a hit off the
        // map clears the old ones.
        EXPECT_TRUE(Zone()->GetEffectTiles().empty()) << edge;
        EXPECT_EQ(next, 0) << edge;
    }

    // A car type outside 1-4 draws nothing.
    for (int type : {0, 5}) {
        // Tile 50, 50 lies well inside the map, so the type alone can be the reason that nothing
        // is drawn.
        impact(type, 50, 50);
        EXPECT_TRUE(Zone()->GetEffectTiles().empty()) << type;
        EXPECT_EQ(next, 0) << type;
    }
}

TEST(CountryTime, MillisecondsShowAsHoursMinutesSecondsWithTheDaysFolded)
{
    // Hours keep counting past 24 and may take more than two digits, and parts of a second are cut
    // off. UINT_MAX is 4294967 whole seconds: 1193 hours, 2 minutes and 47 seconds.
    const struct {
        unsigned int ms;
        const char* text;
    } cases[] = {{3723000u, "01:02:03"}, {90000000u, "25:00:00"}, {0u, "00:00:00"},
                 {999u, "00:00:00"},     {UINT_MAX, "1193:02:47"}, {360000000u, "100:00:00"}};
    for (const auto& c : cases)
        EXPECT_STREQ(Dax::ConvertToDataString(c.ms), c.text) << c.ms;
    // One shared buffer: the next call overwrites what the first handed out.
    const char* first = Dax::ConvertToDataString(1000u);
    const char* second = Dax::ConvertToDataString(2000u);
    // Both pointers are the same, so a caller that needs two texts at once has to copy the first
    // before asking for the second.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "00:00:02");
}

TEST(CountryTime, SecondsBecomeMillisecondsIn64BitsClampedToTheUnsignedRange)
{
    // The limit lies between 4294967 s, whose 4294967000 ms still fit under 4294967295, and
    // 4294968 s, which do not. LLONG_MAX times 1000 would overflow 64 bits too, and it must still
    // give the cap. Negative input gives 0.
    const struct {
        long long seconds;
        unsigned int ms;
    } cases[] = {{0, 0},
                 {-5, 0},
                 {LLONG_MIN, 0},
                 {3723, 3723000u},
                 {3000000, 3000000000u},  // past a signed 32-bit product
                 {5000000, UINT_MAX},     // past 49 days: capped, no wrap
                 {4294967, 4294967000u},
                 {4294968, UINT_MAX},
                 {INT_MAX, UINT_MAX},
                 {LLONG_MAX, UINT_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(Dax::SecondsToMilliseconds(c.seconds), c.ms) << c.seconds;
    // 2400000 s is 666 hours and 2400 s, which is 40 minutes. The 2400000000 ms in between fit
    // only an unsigned 32-bit value, so both functions have to stay unsigned.
    EXPECT_STREQ(Dax::ConvertToDataString(Dax::SecondsToMilliseconds(2400000)), "666:40:00")
        << "27 days of server time: past a signed 32-bit product";
}

} // namespace
