// A monster's death reactions: the knock-back's tile count from the monsters'
// injected generator (2 to 5 for 2..6, exactly 6 for 6..6, one draw each, the
// process-wide sequence left alone), the wall that stops it, the 30-pixel steps whatever the frame
// time, the landing that clears the hero's target; the feign death's countdown
// of eleven seconds; and the delayed removal, which asks for the deletion (494)
// only when it ran to its end.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "Activity/BeBeatBackActivity.h"
#include "Activity/FeignDeathActivity.h"
#include "Activity/MonsterDisappear.h"
#include "MonsterFixture.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/CLoging.h"
#include "LogLines.h"

namespace {

using Dax::CBeBeatBackActivity;
using monstertest::TestMonster;

const unsigned long long kMonster = 6001;
const unsigned long long kKiller = 6002;
// The wall on the monsters' row: tiles x >= 24 of row 20 cannot be entered.
const int kRow = 20;
const int kWallX = 24;

class DeathReactionsTest : public monstertest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        if (HasFatalFailure()) return;
        std::vector<std::string> rows(80, std::string(80, '.'));
        for (int x = kWallX; x < 30; ++x) rows[kRow][x] = '#';
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = entitytest::Grid(rows);
        entry.writeLayout = false;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_map->LoadMap(1001);
        ASSERT_FALSE(m_map->bIsBlock(kWallX, kRow)) << "the wall is in";
        // The killer stands left of the monster: the push goes right, towards the wall.
        AddPlayer(kKiller, 2, kRow);
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        // Only the monsters' own draws are scripted; the process generator stays real.
        os::SetWallClockForTest([this] { return m_nowMs; });
    }
    void TearDown() override {
        os::SetWallClockForTest(nullptr);
        CLoging::Inst().Destroy();
        MonsterTest::TearDown();
    }

    int64_t m_nowMs = 1700000000000;

    // Lines of a log file holding text; the loggers are flushed first.
    int LogLines(const std::string& file, const std::string& text) {
        return testsupport::CountLogLines(m_root, file, text);
    }

    // A knock-back of the monster from the tile (x, kRow), run to its end; the tiles travelled.
    int KnockBack(int x, int min, int max, float dt = 0.1f) {
        TestMonster* m = Add(kMonster, 1, x, kRow);
        CBeBeatBackActivity* push = new CBeBeatBackActivity(m, kKiller, min, max);
        EXPECT_EQ(push->GetPushDirection(), PathSeek::EDirection_Right);
        m->DoActivity(push);
        for (int i = 0; i < 40 && m->GetCurActivity(); ++i) m->Update(dt);
        EXPECT_EQ(m->GetCurActivity(), nullptr);
        EXPECT_EQ(m->GetState(), Dax::EStateType_Dead);
        EXPECT_EQ(m->GetTileY(), kRow);
        EXPECT_NEAR(m->GetPixelX(), m->GetTileX() * 25.f + 13.f, 0.01f) << "at rest on its tile's centre";
        const int tiles = m->GetTileX() - x;
        m_registry->DeleteEntity(m);
        return tiles;
    }
};

TEST_F(DeathReactionsTest, TheTileCountComesFromTheInjectedGenerator) {
    struct Case {
        int min, max;
        std::deque<long> draws;  // what the generator hands out; each case uses all of it
        int tiles;
    } cases[] = {
        {2, 6, {0}, 2}, {2, 6, {1}, 3}, {2, 6, {2}, 4}, {2, 6, {3}, 5},
        {2, 6, {4}, 2},           // the draw wraps: never 6
        {2, 6, {1000003}, 5},     // a large draw stays in the range
        {2, 6, {-1}, 3},          // a negative draw counts by its size
        {6, 6, {}, 6},            // equal bounds: no draw at all
        {5, 3, {}, 5},            // inverted bounds: the minimum, no draw
    };
    for (const Case& c : cases) {
        m_draws = c.draws;
        EXPECT_EQ(KnockBack(4, c.min, c.max), c.tiles) << c.min << ".." << c.max;
        EXPECT_TRUE(m_draws.empty()) << "one draw per knock-back with a range";
    }
    EXPECT_EQ(1, LogLines("BeBeatBack.log", "the _min(5) is bigger than _max(3) num which is input"));
}

TEST_F(DeathReactionsTest, KnockBacksOfOneSecondDrawTheirOwnCountsAndLeaveTheProcessSequenceAlone) {
    // Two knock-backs in the same instant take two draws of the monsters' generator.
    m_draws = {0, 3};
    EXPECT_EQ(KnockBack(4, 2, 6), 2);
    EXPECT_EQ(KnockBack(4, 2, 6), 5);
    EXPECT_TRUE(m_draws.empty());

    // The real generators, every knock-back within one second: the process-wide sequence that
    // NPC speech and auto-play draw from goes on as seeded.
    Dax::CMonster::SetRandomSource(nullptr);
    os::srand48(4242);
    std::vector<long> sequence;
    for (int i = 0; i < 6; ++i) sequence.push_back(os::lrand48());
    os::srand48(4242);
    for (size_t i = 0; i < sequence.size(); ++i) {
        m_nowMs = 1700000000000 + static_cast<int64_t>(i) * 150;
        const int tiles = KnockBack(4, 2, 6);
        EXPECT_GE(tiles, 2);
        EXPECT_LE(tiles, 5);
        EXPECT_EQ(os::lrand48(), sequence[i]) << "knock-back " << i << " restarted the process sequence";
    }
}

TEST_F(DeathReactionsTest, AWallStopsItOnTheLastTileBeforeIt) {
    struct Case {
        int from, tiles;
    } cases[] = {
        {20, 3},  // 6 asked, tiles 21-23 free
        {17, 6},  // all six free: 18-23
        {23, 0},  // against the wall: it lands where it stands
    };
    for (const Case& c : cases) EXPECT_EQ(KnockBack(c.from, 6, 6), c.tiles) << "from " << c.from;
}

TEST_F(DeathReactionsTest, ThirtyPixelsAFrameWhateverTheFrameTime) {
    struct Case {
        std::vector<float> dts;
    } cases[] = {{{0.01f, 0.01f, 0.01f}}, {{2.f, 0.001f, 0.5f}}, {{0.f, 0.f, 0.f}}};
    for (const Case& c : cases) {
        TestMonster* m = Add(kMonster, 1, 10, kRow);
        // Three tiles: 75 pixels.
        m->DoActivity(new CBeBeatBackActivity(m, kKiller, 3, 3));
        m->Update(0.01f);  // start
        std::vector<float> steps;
        float x = m->GetPixelX();
        for (float dt : c.dts) {
            m->Update(dt);
            steps.push_back(m->GetPixelX() - x);
            x = m->GetPixelX();
        }
        EXPECT_EQ(steps, (std::vector<float>{30.f, 30.f, 15.f}));
        EXPECT_EQ(m->GetCurActivity(), nullptr) << "over on the frame of the last move";
        m_registry->DeleteEntity(m);
    }
}

TEST_F(DeathReactionsTest, LandingClearsTheHerosOwnTargetOnly) {
    struct Case {
        bool heroTarget;
    } cases[] = {{true}, {false}};
    const unsigned long long kOther = 6003;
    for (const Case& c : cases) {
        TestMonster* m = Add(kMonster, 1, 10, kRow);
        TestMonster* other = Add(kOther, 1, 10, 30);
        m_hero->SetTargetID(c.heroTarget ? kMonster : kOther);
        monstertest::AttrEvents events;
        events.Watch(*m);
        m->DoActivity(new CBeBeatBackActivity(m, kKiller, 2, 2));
        m->Update(0.1f);
        EXPECT_NE(m_hero->GetTargetID(), 0u) << "still flying";
        for (int i = 0; i < 5 && m->GetCurActivity(); ++i) m->Update(0.1f);
        EXPECT_EQ(m_hero->GetTargetID(), c.heroTarget ? 0u : kOther);
        const std::vector<monstertest::AttrEvents::Attr> expected =
            c.heroTarget ? std::vector<monstertest::AttrEvents::Attr>{{5, 0, 0}} : std::vector<monstertest::AttrEvents::Attr>{};
        EXPECT_EQ(events.values, expected);
        m->RemoveEventListener(&events);
        m_hero->SetTargetID(0);
        m_registry->DeleteEntity(m);
        m_registry->DeleteEntity(other);
    }
}

TEST_F(DeathReactionsTest, AnUnknownKillerPushesUpLeft) {
    TestMonster* m = Add(kMonster, 1, 10, 10);
    CBeBeatBackActivity push(m, 4242, 2, 2);
    EXPECT_EQ(push.GetPushDirection(), PathSeek::EDirection_UpLeft);
    EXPECT_EQ(1, LogLines("BeBeatBackActivity.log", "getted wrong entity by id(4242)"));
}

TEST_F(DeathReactionsTest, AFeignDeathEndsElevenSecondsOnShowingOneFromNine) {
    LoadTextImage(false);
    struct Case {
        float dt;
    } cases[] = {{0.25f}, {0.5f}, {1.f}, {0.125f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        TestMonster* m = Add(kMonster, 3, 10, 10);
        Dax::CFeignDeathActivity* feign = new Dax::CFeignDeathActivity(m);
        m->DoActivity(feign);
        m->Update(c.dt);  // the start: t
        EXPECT_EQ(feign->GetNumberShown(), 10);
        EXPECT_TRUE(m->HasOtherShow(Dax::CFeignDeathActivity::kNumberKey));
        float t = 0.f;
        std::vector<int> shown;
        while (m->GetCurActivity() == feign && t < 20.f) {
            m->Update(c.dt);
            t += c.dt;
            if (m->GetCurActivity() != feign) break;
            // Each number stands for a second counting down from 10; 1 from t + 9 on, for two.
            const int expected = t <= 9.f ? 11 - static_cast<int>(std::ceil(t)) : 1;
            EXPECT_EQ(feign->GetNumberShown(), expected) << "at t + " << t;
        }
        EXPECT_FLOAT_EQ(t, 11.f) << "ends at t + 11 s";
        EXPECT_FALSE(m->HasOtherShow(Dax::CFeignDeathActivity::kNumberKey));
        EXPECT_EQ(m->GetState(), Dax::EStateType_Stand) << "what follows comes from the server";
        m_registry->DeleteEntity(m);
    }
}

TEST_F(DeathReactionsTest, ARemovalDeletesOnlyWhenItRanToItsEnd) {
    struct Case {
        const char* what;
        bool cancel;
        unsigned long long id;  // the removal's monster id
        std::vector<unsigned long long> deleted;
    } cases[] = {
        {"ran out", false, kMonster, {kMonster}},
        {"cancelled", true, kMonster, {}},
        {"not a monster", false, kKiller, {}},
        {"gone", false, 7777, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestMonster* m = Add(kMonster, 1, 10, 10);
        Drain();
        m->AppendActivity(new Dax::CMonsterDisappear(1.f, c.id));
        m->Update(0.25f);  // start
        for (int i = 0; i < 4; ++i) m->Update(0.25f);
        EXPECT_TRUE(DeleteRequests().empty()) << "the delay is not below 0 yet";
        if (c.cancel) m->CancelAllActivity();
        m->Update(0.25f);
        m->Update(0.25f);
        EXPECT_EQ(DeleteRequests(), c.deleted);
        EXPECT_EQ(m->GetCurActivity(), nullptr);
        EXPECT_NE(m_registry->GetEntity(kMonster), nullptr) << "the world deletes, not the action";
        m_registry->DeleteEntity(m);
    }
}

}  // namespace
