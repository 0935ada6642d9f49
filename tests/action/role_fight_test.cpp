// The hero's chase-and-attack: the first blow as soon as the target is in
// reach, then one per attack interval; the range with its diagonal rule; the
// plain attack when the MP runs short; the attack requests as the game server
// receives them; the wind-down of a cancel; the line skills that strike only
// from a line through the target; the login demonstration's own fight result;
// and the monster's chase-and-attack of the demonstration.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Activity/MonsterFight.h"
#include "Activity/RoleFightActivity.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Attacher.h"
#include "Eneity/CPlayer.h"
#include "Eneity/Monster.h"
#include "Eneity/Pet.h"
#include "Engine/AudioEngine.h"
#include "Engine/Log.h"
#include "GameServerLink.h"
#include "HeroMoveFixture.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

using Dax::CRoleFightActivity;
using PathSeek::Position;

// The ids differ from one another, so comparing a payload also shows which entity it names.
const unsigned long long kMonsterId = 5001;
const unsigned long long kPlayerId = 5002;
const unsigned long long kPetId = 5003;
const unsigned long long kOwnerId = 5004;
const unsigned long long kNpcId = 5005;

// Skills: range in tiles, attack interval (cool-down) in ms, MP cost of level 1.
enum {
    kPlain = 1,        // range 1, 1000 ms
    kSword = 2001,     // range 1, 1000 ms, 20 MP, cool-down group 7, sound "blow"
    kSpear = 2002,     // range 3, 1000 ms
    kCharm = 25005,    // range 2: always struck with the plain attack
    kLine = 10012,     // range 4, a line skill
    kSlowBlow = 2003,  // range 1, 1000 ms, with an effect 0.1 s after the start
};
// Group and cost go both into the skill table and into the expectations, so a change here moves
// the two together.
const int kSwordGroup = 7;
const int kSwordCost = 20;

// A defender of any class type that the hero can fight.
class Target : public Dax::CAttacher {
public:
    // The id is set at construction because the registry, SetTargetID and DeleteEntity are all
    // used with it afterwards.
    Target(Dax::EClassType type, unsigned long long id) : m_type(type) { _SetEntityID(id); }
    // The activities are cleared while the overrides of this class are still in force; once this
    // destructor has finished, virtual calls would reach the base class.
    ~Target() override { m_activityMgr.ClearAllActivity(); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(m_type, type); }
    bool IsCanBeAttack() override { return attackable; }
    // Public so that a test can turn it off in the middle of a fight.
    bool attackable = true;

private:
    Dax::EClassType m_type;
};

// Gives -1 for an empty queue instead of dereferencing null, so it may be asked after the last
// activity has gone.
int HeadOf(Dax::CEntity& e) {
    Dax::CActivity* head = e.GetCurActivity();
    return head ? head->GetActivityType() : -1;
}

// Records the hero's "SkillCD" events.
class CooldownLog : public CObjectBase {
public:
    // The cast is unchecked, so this handler may be registered for CSkillCD::EventName alone. The
    // values are copied, and the entries outlast the event.
    void On(Event& e) {
        CSkillCD& cd = static_cast<CSkillCD&>(e);
        events.push_back({cd.nSkillId, cd.nCoolGroup, cd.fInterval});
    }
    struct Entry {
        int skill, group;
        float interval;
    };
    std::vector<Entry> events;
};

std::string BE32(unsigned int v) { return loopback::BE32(v); }
// The high word goes first: 5001 becomes BE32(0) followed by BE32(5001).
std::string BE64(unsigned long long v) { return BE32(static_cast<unsigned int>(v >> 32)) + BE32(static_cast<unsigned int>(v)); }

class RoleFightTest : public movetest::HeroMoveBase {
protected:
    // The base fixture has to be up first, since m_root, m_hero and the registry are used here.
    // The skill table is written before the manager that serves it is created.
    void SetUp() override {
        HeroMoveBase::SetUp();
        const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
        fixtures::TableWriter table(columns);
        // Columns are addressed by index. The key in column 1 joins the skill id and the level, so
        // 2001 becomes "2001_1"; Learn gives level 1, and one row per skill is enough.
        auto row = [&](int id, int range, int coolMs, int cost, int group, const char* sound, const char* effect) {
            table.AddRow(fixtures::LayoutRow(columns, {{1, std::to_string(id) + "_1"},
                                                       {2, id},
                                                       {16, range},
                                                       {31, coolMs},
                                                       {33, group},
                                                       {46, cost},
                                                       {60, effect},
                                                       {65, sound}}));
        };
        row(kPlain, 1, 1000, 0, 1, "", "");
        row(kSword, 1, 1000, kSwordCost, kSwordGroup, "blow", "");
        row(kSpear, 3, 1000, 0, 2, "", "");
        row(kCharm, 2, 1000, 0, 3, "", "");
        row(kLine, 4, 1000, 0, 4, "", "");
        // The effect name "other/2" is what later shows up under "animation/effect/other/2/".
        row(kSlowBlow, 1, 1000, 0, 5, "", "other/2");
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
        m_skills.reset(new Dax::CSkillDataMgr());
        engine::AudioEngine::getInstance()->stopAllEffects();
        // The audio engine is a shared instance whose list may already hold effects. The count
        // taken here is where SoundsPlayed starts to read.
        m_soundsBefore = engine::AudioEngine::getInstance()->effects().size();

        Place(50, 30);
        Register();
        m_hero->_SetPKState(3);
        m_hero->_AddMaxMP(500);
        // 500 MP is far above the 20 that kSword costs, so MP decides nothing until a test lowers
        // it.
        m_hero->_AddMP(500);
        Learn(kSword);
    }
    // Runs in the reverse order of SetUp: the skill manager goes before the base fixture it was
    // built on.
    void TearDown() override {
        m_skills.reset();
        HeroMoveBase::TearDown();
    }

    // Clearing the list first leaves the hero with exactly one skill, which is also the default. A
    // fight started afterwards can therefore be tied to this skill, and the instance id 1 can be
    // used again on each call.
    void Learn(int skillId) {
        m_hero->ClearSkillList();
        Dax::SSkillInfo skill;
        skill.llInstanceId = 1;
        skill.nSkillId = skillId;
        skill.nLevel = 1;
        m_hero->AddSkill(skill);
        m_hero->SetDefaultSkillID(static_cast<unsigned long long>(skillId));
    }

    // Tile and pixel are set together because the distance rule looks at both. A tile is 25 pixels
    // wide with its centre at 13, so tile 51 gives pixel 1288. The entity is handed to the
    // registry; tests remove it with DeleteEntity and do not delete the pointer.
    Target* Add(Dax::EClassType type, unsigned long long id, int x, int y) {
        Target* t = new Target(type, id);
        t->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        t->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        EXPECT_TRUE(m_registry->AddEntity(t));
        return t;
    }

    // Targets the entity and queues the fight with its stand action behind.
    CRoleFightActivity* Fight(unsigned long long id) {
        EXPECT_TRUE(m_hero->SetTargetID(id));
        EXPECT_TRUE(m_hero->StartFightEx());
        // Requests sent while the fight was being started are dropped, so later counts begin at
        // zero with the first frame.
        m_requests.clear();
        // The fight must be at the head of the queue here; the cast gives null for any other
        // activity and for an empty queue. The queue owns the object, so the returned pointer is
        // valid only until the fight ends.
        CRoleFightActivity* fight = dynamic_cast<CRoleFightActivity*>(m_hero->GetCurActivity());
        EXPECT_NE(fight, nullptr);
        return fight;
    }

    // Frames (1-based) in which a request of the id went out, over n frames.
    std::vector<int> BlowFrames(unsigned int id, int n, float dt) {
        std::vector<int> frames;
        for (int i = 1; i <= n; ++i) {
            // The count is compared around a single frame, which ties each request to its frame.
            // Two requests in one frame would give one entry.
            const int before = CountRequests(id);
            Frames(1, dt);
            if (CountRequests(id) > before) frames.push_back(i);
        }
        return frames;
    }

    Position HeroTile() const { return Position(m_hero->GetTileX(), m_hero->GetTileY()); }

    // The skill id carried by the last request of the id.
    int LastSkill(unsigned int id) const {
        const movetest::Request* r = LastRequest(id);
        // No request, or one too short to hold the leading 32-bit skill id, gives -1, which
        // matches none of the skills used here.
        if (!r || r->bytes.size() < 4) return -1;
        Dax::CDataParse in(r->bytes.data(), static_cast<unsigned int>(r->bytes.size()));
        return in.ReadINT();
    }

    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> out;
        const auto& all = engine::AudioEngine::getInstance()->effects();
        // Starts behind the effects that were there before the test, so just this test's sounds
        // are returned.
        for (size_t i = m_soundsBefore; i < all.size(); ++i) out.push_back(all[i].path);
        return out;
    }

    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    size_t m_soundsBefore = 0;
};

const float kFrame = 1.f / 16.f;  // exact in binary, so timers add up to whole intervals

TEST_F(RoleFightTest, FirstBlowInTheFirstFrameInReachThenOnePerInterval) {
    struct Case {
        int attackSpeed;
        int gap;  // frames of 1/16 s between blows
        float interval;
    } cases[] = {
        {0, 16, 1.0f},     // 1000 ms
        {1000, 10, 0.6f},  // 500 ms, raised to the 0.6 s floor: ten frames, not eight
    };
    Add(Dax::ECT_MONSTER, kMonsterId, 51, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attackSpeed);
        // The setter adds a difference, so the current value is taken off first. Each case then
        // has exactly its own speed, whatever the case before left behind.
        m_hero->_AddAttackSpeed(c.attackSpeed - m_hero->GetAttackSpeed());
        CooldownLog log;
        m_hero->AddEventListener(CSkillCD::EventName, &log, &CooldownLog::On);
        CRoleFightActivity* fight = Fight(kMonsterId);
        // Frame 1 starts the action, frame 2 finds the target in reach, frame 3 strikes.
        const std::vector<int> blows = BlowFrames(MsgId::kAttackMonster, 3 + 2 * c.gap, kFrame);
        EXPECT_EQ(blows, (std::vector<int>{3, 3 + c.gap, 3 + 2 * c.gap}));
        // A fight that ended early is deleted: only the address is compared.
        ASSERT_EQ(m_hero->GetCurActivity(), fight);
        EXPECT_EQ(fight->GetFightState(), CRoleFightActivity::kStriking);
        EXPECT_EQ(CountRequests(MsgId::kHeroMoveRequest), 0) << "no walking for a straight neighbour";
        // One cool-down event per blow, carrying the shortened interval and not the raw value from
        // the table.
        ASSERT_EQ(log.events.size(), 3u);
        EXPECT_EQ(log.events[0].skill, kSword);
        EXPECT_EQ(log.events[0].group, kSwordGroup);
        EXPECT_FLOAT_EQ(log.events[0].interval, c.interval);
        EXPECT_EQ(m_hero->GetDirection(), PathSeek::EDirection_Right) << "turned to the target";
        // The log is a local of this pass and must be unregistered before it goes out of scope, or
        // the hero would keep a pointer to a dead listener.
        m_hero->RemoveEventListener(CSkillCD::EventName, &log);
        // Ends the fight, so the next case gets a new one whose first blow falls in frame 3 again.
        m_hero->GetActivityMgr().ClearAllActivity();
    }
}

TEST_F(RoleFightTest, TheIntervalAndTheTileDistance) {
    // These values fit milliseconds / (1 + speed / 1000) with a floor of 0.6 s: 2000 ms at speed
    // 1000 gives 1.0 s, while 1000 ms at the same speed gives 0.5 s and is raised to 0.6 s. An
    // interval of 0 also ends at the floor.
    EXPECT_FLOAT_EQ(CRoleFightActivity::AttackInterval(1000, 0), 1.0f);
    EXPECT_FLOAT_EQ(CRoleFightActivity::AttackInterval(2000, 1000), 1.0f);
    EXPECT_FLOAT_EQ(CRoleFightActivity::AttackInterval(1000, 1000), 0.6f);
    EXPECT_FLOAT_EQ(CRoleFightActivity::AttackInterval(0, 0), 0.6f);
    struct Case {
        Position from, to;
        float toPx, toPy;  // the target's pixel; the hero stands at the centre of `from`
        int range, distance, rangeAfter;
    } cases[] = {
        {{50, 30}, {51, 30}, 51 * 25 + 13, 30 * 25 + 13, 1, 1, 1},  // straight neighbour
        {{50, 30}, {51, 31}, 51 * 25 + 13, 31 * 25 + 13, 1, 1, 0},  // diagonal: one range less
        {{50, 30}, {50, 30}, 50 * 25 + 13, 30 * 25 + 13, 1, 0, 0},  // the same tile: still in reach
        {{50, 30}, {50, 30}, 50 * 25 + 13, 30 * 25 + 13, 0, 0, 0},  // never below 0
        {{50, 30}, {53, 30}, 51 * 25 + 20, 30 * 25 + 13, 1, 1, 1},  // the pixel gap is shorter
        {{50, 30}, {54, 31}, 54 * 25 + 13, 31 * 25 + 13, 3, 4, 3},  // the larger axis
    };
    for (const Case& c : cases) {
        // TileDistance takes the range by reference and may lower it, so each case works on a
        // copy. For the diagonal neighbour the distance is 1 but the range falls from 1 to 0,
        // which puts it out of reach. In the pixel case the tiles are 3 apart, but 1295 - 1263 =
        // 32 pixels is a single whole tile, and the smaller value counts.
        int range = c.range;
        const int d = CRoleFightActivity::TileDistance(c.from, c.to, c.from.x * 25.f + 13.f, c.from.y * 25.f + 13.f,
                                                       c.toPx, c.toPy, range);
        EXPECT_EQ(d, c.distance) << c.to.x << "," << c.to.y;
        EXPECT_EQ(range, c.rangeAfter) << c.to.x << "," << c.to.y;
    }
}

TEST_F(RoleFightTest, RangeOneStrikesAStraightNeighbourAndWalksToADiagonalOne) {
    struct Case {
        const char* what;
        Position target;
        bool walks;
    } cases[] = {
        {"straight", {51, 30}, false},
        {"diagonal", {51, 31}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The id is used again in every pass, so the last pass's monster has to leave the registry
        // before a new one is added.
        m_registry->DeleteEntity(kMonsterId);
        Place(50, 30);
        // Drops what is left of an earlier walk, so that a move request counted below comes from
        // this case's chase.
        m_hero->GetPathWay().ClearPathWay();
        Add(Dax::ECT_MONSTER, kMonsterId, c.target.x, c.target.y);
        CRoleFightActivity* fight = Fight(kMonsterId);
        // Three frames are what a target in reach needs for its first blow. By then the straight
        // neighbour has been struck, while the diagonal one has put the fight into its chase.
        Frames(3, kFrame);
        EXPECT_EQ(CountRequests(MsgId::kAttackMonster), c.walks ? 0 : 1);
        ASSERT_EQ(m_hero->GetCurActivity(), fight);
        EXPECT_EQ(fight->GetFightState(), c.walks ? CRoleFightActivity::kChasing : CRoleFightActivity::kStriking);
        Frames(1, kFrame);  // a chase path is walked from the next frame on
        EXPECT_EQ(CountRequests(MsgId::kHeroMoveRequest), c.walks ? 1 : 0);
        if (c.walks) {
            // It strikes once the hero's walk has brought the target into reach.
            int frames = 0;
            // The limit of 200 frames, 12.5 s of game time, lets a chase that never strikes fail
            // at the next check instead of hanging the test.
            while (CountRequests(MsgId::kAttackMonster) == 0 && frames < 200) {
                Frames(1, kFrame);
                ++frames;
            }
            EXPECT_EQ(CountRequests(MsgId::kAttackMonster), 1);
            // TileDistance may lower this to 0 if the hero strikes from a diagonal. Google Test
            // takes both operands by reference, so the check compares the distance with the range
            // as it is after the call.
            int range = 1;
            const Position at = HeroTile();
            EXPECT_LE(CRoleFightActivity::TileDistance(at, c.target, m_hero->GetPixelX(), m_hero->GetPixelY(),
                                                       c.target.x * 25.f + 13.f, c.target.y * 25.f + 13.f, range),
                      range)
                << "struck from " << at.x << "," << at.y;
        }
        m_hero->GetActivityMgr().ClearAllActivity();
    }
}

TEST_F(RoleFightTest, ShortOfManaOrACharmSkillStrikesWithThePlainAttack) {
    struct Case {
        const char* what;
        int skill;
        int mp;
        int sent;
    } cases[] = {
        {"enough MP", kSword, kSwordCost, kSword},
        {"one MP short", kSword, kSwordCost - 1, kPlain},
        {"a charm skill", kCharm, 500, kPlain},
    };
    Add(Dax::ECT_MONSTER, kMonsterId, 51, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The skill has to be learned before the fight starts. The charm skill costs nothing and
        // the hero has 500 MP, so in that case the plain attack comes from the skill itself and
        // not from a lack of MP.
        Learn(c.skill);
        // Adds the difference to reach an exact value. 20 MP just pays for the sword, and at 19
        // the request carries skill 1 instead.
        m_hero->_AddMP(c.mp - m_hero->GetMP());
        Fight(kMonsterId);
        Frames(3, kFrame);
        EXPECT_EQ(CountRequests(MsgId::kAttackMonster), 1);
        EXPECT_EQ(LastSkill(MsgId::kAttackMonster), c.sent);
        m_hero->GetActivityMgr().ClearAllActivity();
    }
}

TEST_F(RoleFightTest, TheBlowsSoundUnlessSoundEffectsAreOff) {
    Add(Dax::ECT_MONSTER, kMonsterId, 51, 30);
    Fight(kMonsterId);
    Frames(3, kFrame);
    ASSERT_EQ(CountRequests(MsgId::kAttackMonster), 1);
    const std::vector<std::string> sounds = SoundsPlayed();
    ASSERT_EQ(sounds.size(), 1u);
    // The table holds just "blow"; folder and ending are added on the way to the engine. A search
    // is used because the path may have something in front of the music folder.
    EXPECT_NE(sounds[0].find("music/skill/blow.mp3.bt"), std::string::npos) << sounds[0];

    m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, true);
    // Sixteen frames are one interval of 1000 ms, so the second blow falls due. Its request still
    // goes out, but the number of sounds stays at 1: the setting mutes the blow without holding it
    // back.
    Frames(16, kFrame);
    EXPECT_EQ(CountRequests(MsgId::kAttackMonster), 2);
    EXPECT_EQ(SoundsPlayed().size(), 1u);
}

TEST_F(RoleFightTest, TheFightEndsWhenItCannotGoOn) {
    struct Case {
        const char* what;
        int kind;  // 0 target dead, 1 target gone, 2 hero in water, 3 target not to be hit
        bool targetCleared;
    } cases[] = {
        {"dead", 0, true},
        {"gone", 1, true},
        {"water", 2, false},
        {"not to be hit", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes the monster or the hero's place, so both are set up again before the
        // next fight.
        m_registry->DeleteEntity(kMonsterId);
        Place(50, 30);
        m_hero->_SetPKState(3);
        // The pointer is used in the dead and not-to-be-hit cases; once the registry has deleted
        // the monster it must not be touched.
        Target* t = Add(Dax::ECT_MONSTER, kMonsterId, 51, 30);
        Fight(kMonsterId);
        Frames(3, kFrame);
        ASSERT_EQ(CountRequests(MsgId::kAttackMonster), 1);
        switch (c.kind) {
        case 0: t->SetState(Dax::EStateType_Dead); break;
        case 1: m_registry->DeleteEntity(kMonsterId); break;
        case 2: Place(20, movetest::kWaterY); break;
        case 3: t->attackable = false; break;
        }
        // The blow's attack may still run: the fight winds it down before it ends.
        for (int i = 0; i < 5 && HeadType() == Dax::EActivity_ChaseFight; ++i) Frames(1, kFrame);
        EXPECT_NE(HeadType(), Dax::EActivity_ChaseFight);
        // A target that is dead or gone is also deselected. In water, or when the target cannot be
        // hit, the fight stops but the hero keeps the target.
        EXPECT_EQ(m_hero->GetTargetID() == 0, c.targetCleared);
        m_hero->GetActivityMgr().ClearAllActivity();
        // Two of the cases leave the target selected, so it is cleared here and the next case
        // starts without one.
        m_hero->SetTargetID(0);
    }
}

TEST_F(RoleFightTest, CancellingPlaysPendingEffectsAndEndsOnTheNextTile) {
    // Striking: the blow's effect (due 0.1 s after its start) plays at once.
    Learn(kSlowBlow);
    Add(Dax::ECT_MONSTER, kMonsterId, 51, 30);
    CRoleFightActivity* fight = Fight(kMonsterId);
    Frames(4, kFrame);  // the blow, then the inner attack's start
    ASSERT_EQ(CountRequests(MsgId::kAttackMonster), 1);
    ASSERT_EQ(fight->GetAttack().GetActivityStatus(), Dax::EActivity_Doing);
    // A delay above 0 and below kPlayed means that the effect is still waiting. Without this check
    // the test could pass on an effect that had already been shown before the cancel.
    ASSERT_GT(fight->GetAttack().GetEffectInfo(0).DelayTime, 0.f);
    ASSERT_LT(fight->GetAttack().GetEffectInfo(0).DelayTime, Dax::CFightActivity::kPlayed);
    EXPECT_FALSE(m_hero->HasOtherShow("animation/effect/other/2/"));
    m_hero->CancelAllActivity();
    EXPECT_TRUE(m_hero->HasOtherShow("animation/effect/other/2/")) << "shown on the cancel";
    EXPECT_EQ(fight->GetActivityStatus(), Dax::EActivity_Leave);
    // The cancel only moves the fight to Leave; the next frame takes it off the head of the queue.
    Frames(1, kFrame);
    EXPECT_NE(HeadType(), Dax::EActivity_ChaseFight);
    m_hero->GetActivityMgr().ClearAllActivity();
    // The second half uses the same id for a monster ten tiles away, so the near one has to go
    // first.
    m_registry->DeleteEntity(kMonsterId);

    // Chasing: the walk reports its stop tile and the fight ends once the hero stands on it.
    Learn(kSword);
    Place(50, 30);
    Add(Dax::ECT_MONSTER, kMonsterId, 60, 30);
    fight = Fight(kMonsterId);
    // Eight frames cover the start, the search and the first steps of the walk, so the cancel
    // catches the hero on its way with the monster still far out of reach.
    Frames(8, kFrame);
    ASSERT_EQ(fight->GetFightState(), CRoleFightActivity::kChasing);
    ASSERT_EQ(fight->GetMove().GetActivityStatus(), Dax::EActivity_Doing);
    // The chase's own move request is dropped, leaving the stop request as the one to be counted.
    m_requests.clear();
    m_hero->CancelAllActivity();
    EXPECT_EQ(fight->GetActivityStatus(), Dax::EActivity_Leave);
    ASSERT_EQ(CountRequests(MsgId::kHeroStopRequest), 1);
    const movetest::Request* stop = LastRequest(MsgId::kHeroStopRequest);
    Dax::CDataParse in(stop->bytes.data(), static_cast<unsigned int>(stop->bytes.size()));
    // The stop request begins with x and y in pixels, 16 bits each, and they must be read in that
    // order. Whole-number division gives the tile: 1288 / 25 = 51.
    const int stopX = in.ReadINT16() / 25;
    const int stopY = in.ReadINT16() / 25;
    EXPECT_EQ(Position(stopX, stopY), Position(HeroTile().x + 1, 30)) << "the next tile on";
    int frames = 0;
    // The head is checked before the fight is touched, because the queue deletes the fight when it
    // ends. Until then the status has to stay at Leave in each frame.
    while (HeadType() == Dax::EActivity_ChaseFight && frames < 100) {
        EXPECT_EQ(fight->GetActivityStatus(), Dax::EActivity_Leave);
        Frames(1, kFrame);
        ++frames;
    }
    EXPECT_EQ(HeroTile(), Position(stopX, stopY));
    // The hero comes to rest on the centre of the tile it reported, not merely somewhere inside
    // it.
    EXPECT_FLOAT_EQ(m_hero->GetPixelX(), stopX * 25.f + 13.f);
    EXPECT_EQ(CountRequests(MsgId::kAttackMonster), 0);
}

TEST_F(RoleFightTest, AFightCancelledBeforeItsStartStopsNothing) {
    Add(Dax::ECT_MONSTER, kMonsterId, 60, 30);
    ASSERT_TRUE(m_hero->SetTargetID(kMonsterId));
    // A walk at the head, the fight waiting behind it.
    m_hero->StartMove(Position(50, 36), false);
    ASSERT_EQ(HeadType(), Dax::EActivity_RoleMove);
    Frames(4, kFrame);
    Dax::CActivity* fight = new CRoleFightActivity();
    // The queue takes over the fight, which has not had a single update when the cancel comes.
    m_hero->AppendActivity(fight);
    m_requests.clear();
    // The cancel reaches the waiting fight as well as the walk at the head, so the fight goes to
    // Leave without ever having run.
    m_hero->CancelAllActivity();
    EXPECT_EQ(fight->GetActivityStatus(), Dax::EActivity_Leave);
    EXPECT_EQ(CountRequests(MsgId::kHeroStopRequest), 1) << "the walk's stop alone";
    // The whole queue is searched because the fight is not at its head while the walk runs out.
    // The counts are checked again afterwards, since the fight could still send something when its
    // turn comes.
    for (int i = 0; i < 100 && m_hero->HasActivity(Dax::EActivity_ChaseFight); ++i) Frames(1, kFrame);
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_ChaseFight));
    EXPECT_EQ(CountRequests(MsgId::kHeroStopRequest), 1);
    EXPECT_EQ(CountRequests(MsgId::kAttackMonster), 0);
    EXPECT_EQ(CountRequests(MsgId::kHeroMoveRequest), 0);
}

TEST_F(RoleFightTest, ALineSkillFromAKnightsMoveWalksToAnAlignedTileFirst) {
    Learn(kLine);
    // From (50, 30) the offset is 2 and 1, which is no row, column or diagonal. The distance of 2
    // is well within the skill's range of 4, so the missing line is the one reason to walk.
    Add(Dax::ECT_MONSTER, kMonsterId, 52, 31);  // two across, one down
    CRoleFightActivity* fight = Fight(kMonsterId);
    EXPECT_TRUE(fight->SpecialChaseWay(kLine, Position(52, 31)));
    EXPECT_FALSE(fight->SpecialChaseWay(kSword, Position(52, 31))) << "only line skills align";
    int frames = 0;
    while (CountRequests(MsgId::kAttackMonster) == 0 && frames < 300) {
        Frames(1, kFrame);
        ++frames;
    }
    ASSERT_EQ(CountRequests(MsgId::kAttackMonster), 1);
    const Position at = HeroTile();
    EXPECT_NE(at, Position(50, 30)) << "it walked";
    // Equal offsets mean a diagonal, and an offset of 0 means a shared row or column. From any
    // such tile the check for a special way must answer false, as it does below.
    const int dx = std::abs(at.x - 52), dy = std::abs(at.y - 31);
    EXPECT_TRUE(dx == 0 || dy == 0 || dx == dy) << "struck from " << at.x << "," << at.y;
    EXPECT_FALSE(fight->SpecialChaseWay(kLine, Position(52, 31)));
    EXPECT_GE(CountRequests(MsgId::kHeroMoveRequest), 1);
}

TEST_F(RoleFightTest, ATargetThatGetsAwayIsChasedAndStruckAgain) {
    Target* monster = Add(Dax::ECT_MONSTER, kMonsterId, 51, 30);
    CRoleFightActivity* fight = Fight(kMonsterId);
    Frames(3, kFrame);
    ASSERT_EQ(CountRequests(MsgId::kAttackMonster), 1);
    // The first move takes the monster further to the right, the second to the other side of the
    // hero and three rows down. The fight must therefore find a new path in both directions and
    // not follow the old one.
    for (const Position to : {Position(56, 30), Position(44, 33)}) {
        SCOPED_TRACE(to.x);
        monster->SetTile(static_cast<unsigned short>(to.x), static_cast<unsigned short>(to.y), false);
        monster->SetPixel(to.x * 25.f + 13.f, to.y * 25.f + 13.f);
        // The request list is not cleared between the two moves, so the totals are noted here and
        // compared with later ones.
        const int blows = CountRequests(MsgId::kAttackMonster);
        const int walks = CountRequests(MsgId::kHeroMoveRequest);
        Frames(1, kFrame);
        // One frame after the move the inner attack has to be over already; it must not run on
        // against a target that is out of reach.
        EXPECT_EQ(fight->GetAttack().GetActivityStatus(), Dax::EActivity_Over) << "the blow's attack is cut short";
        int frames = 0;
        while (CountRequests(MsgId::kAttackMonster) == blows && frames < 400) {
            Frames(1, kFrame);
            ++frames;
        }
        EXPECT_EQ(CountRequests(MsgId::kAttackMonster), blows + 1) << "struck again once in reach";
        EXPECT_GT(CountRequests(MsgId::kHeroMoveRequest), walks) << "after a new chase path";
        // The fight has to have taken over the monster's new tile; a chase still aimed at the old
        // one would fail here.
        EXPECT_EQ(fight->GetChaseTile(), to);
        int range = 1;
        EXPECT_LE(CRoleFightActivity::TileDistance(HeroTile(), to, m_hero->GetPixelX(), m_hero->GetPixelY(),
                                                   to.x * 25.f + 13.f, to.y * 25.f + 13.f, range),
                  range);
    }
}

TEST_F(RoleFightTest, ALineSkillThatLosesItsLineWhileStrikingChasesAgain) {
    Learn(kLine);
    Target* monster = Add(Dax::ECT_MONSTER, kMonsterId, 52, 30);  // on the hero's row
    CRoleFightActivity* fight = Fight(kMonsterId);
    Frames(4, kFrame);
    ASSERT_EQ(CountRequests(MsgId::kAttackMonster), 1) << "struck from its line at once";
    ASSERT_EQ(fight->GetFightState(), CRoleFightActivity::kStriking);
    EXPECT_EQ(CountRequests(MsgId::kHeroMoveRequest), 0);
    // Still in reach, but off every line through it.
    monster->SetTile(53, 31, false);
    monster->SetPixel(53 * 25.f + 13.f, 31 * 25.f + 13.f);
    // Older entries are removed so that the count below belongs to this loss of the line alone.
    engine::Log::clearEntries();
    int frames = 0;
    // Twenty frames are 1.25 s, more than twice the 0.5 s of waiting, so a fight that never gives
    // up fails the state check instead of looping on.
    while (fight->GetFightState() == CRoleFightActivity::kStriking && frames < 20) {
        Frames(1, kFrame);
        ++frames;
    }
    EXPECT_EQ(fight->GetFightState(), CRoleFightActivity::kChasing);
    // The wait is noticed in whole frames. Eight frames make 0.5 s, and the extra frame allows for
    // the change showing in the ninth.
    EXPECT_LE(frames * kFrame, CRoleFightActivity::kAlignWait + kFrame) << "gives up the line within 0.5 s";
    // The giving-up goes to the engine's log with one less than the distance (3 tiles here).
    const std::vector<engine::Log::Entry> lines = engine::Log::entries();
    // Exactly one entry is expected: the message belongs to the moment of giving up and is not
    // written in each frame of the wait.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::Log::Entry& e) {
                                return e.text == "************* m_FightState: SpecialChaseWayMMMMMM 2";
                            }),
              1);
    // The frame counter runs on from the first loop, so the limit of 400 covers the wait and the
    // new chase together.
    while (CountRequests(MsgId::kAttackMonster) == 1 && frames < 400) {
        Frames(1, kFrame);
        ++frames;
    }
    ASSERT_EQ(CountRequests(MsgId::kAttackMonster), 2);
    const Position at = HeroTile();
    const int dx = std::abs(at.x - 53), dy = std::abs(at.y - 31);
    EXPECT_TRUE(dx == 0 || dy == 0 || dx == dy) << "struck again from " << at.x << "," << at.y;
}

TEST_F(RoleFightTest, ADemonstrationBlowPostsItsOwnFightResult) {
    Add(Dax::ECT_MONSTER, kMonsterId, 51, 30);
    m_hero->SetExhibit(true);
    Fight(kMonsterId);
    // Empties the queue of what the start of the fight posted, so the results found below come
    // from the blow.
    Drain();
    Frames(3, kFrame);
    ASSERT_EQ(CountRequests(MsgId::kAttackMonster), 1);
    std::vector<movetest::Posted> results;
    for (const movetest::Posted& p : Drain())
        if (p.id == MsgId::kHeroFightResult) results.push_back(p);
    ASSERT_EQ(results.size(), 1u);
    // The second 64-bit field names the one who is hit and the third the one who strikes; the
    // monster's own result further down has the two swapped. The sword's id follows them.
    const std::string expected = BE64(0) + BE64(kMonsterId) + BE64(movetest::kHeroId) + BE32(kSword) + BE32(1) +
                                 BE32(0) + BE32(600) + BE32(0) + BE32(0);
    EXPECT_EQ(std::string(results[0].payload.begin(), results[0].payload.end()), expected);

    // The flag is changed while the fight goes on. The next blow is due 16 frames later and must
    // already follow the new value: the request goes out, but no result is posted.
    m_hero->SetExhibit(false);
    Frames(16, kFrame);
    EXPECT_EQ(CountRequests(MsgId::kAttackMonster), 2);
    for (const movetest::Posted& p : Drain()) EXPECT_NE(p.id, MsgId::kHeroFightResult) << "a real fight waits for the server";
}

// ---- at the game server ----

class RoleFightServerTest : public RoleFightTest {
protected:
    void SetUp() override {
        RoleFightTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the link would be opened on a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(m_link.Open());
    }
    void TearDown() override {
        // The link was opened last and is closed first, while the fixture beneath it still stands.
        m_link.Close();
        RoleFightTest::TearDown();
    }
    actiontest::GameServerLink m_link;
};

TEST_F(RoleFightServerTest, EachTargetKindHasItsRequestAndAnNpcNone) {
    Add(Dax::ECT_MONSTER, kMonsterId, 51, 30);
    Dax::CPlayer* player = new Dax::CPlayer();
    player->_SetEntityID(kPlayerId);
    player->SetTile(49, 30, false);
    ASSERT_TRUE(m_registry->AddEntity(player));
    // The owner's id goes in with the pet because a pet's attack request carries it behind the
    // pet's own id.
    AddPet(kPetId, kOwnerId, 50, 31);
    Add(Dax::ECT_NPC, kNpcId, 50, 29);
    struct Case {
        unsigned long long target;
        PathSeek::EDirection direction;
        unsigned int id;  // 0: nothing goes out
        std::string payload;
    } cases[] = {
        {kMonsterId, PathSeek::EDirection_Right, MsgId::kAttackMonster, BE32(kSword) + BE32(2) + BE64(kMonsterId)},
        {kPlayerId, PathSeek::EDirection_Left, MsgId::kAttackPlayer, BE32(kSword) + BE32(6) + BE64(kPlayerId)},
        {kPetId, PathSeek::EDirection_Down, MsgId::kAttackPet,
         BE32(kSword) + BE32(4) + BE64(kPetId) + BE64(kOwnerId)},
        {kNpcId, PathSeek::EDirection_Up, 0, ""},
    };
    // This fight is never queued or updated. SendAttackMessage works from the hero's current
    // target and its two arguments, so it can be called directly for each kind.
    CRoleFightActivity fight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ASSERT_TRUE(m_hero->SetTargetID(c.target));
        // The server's lists keep growing over the cases, so they are compared before and after
        // the call. All three are looked at, which also shows that no second kind of request went
        // out; for the NPC none may grow.
        const size_t before[] = {m_link.AtServer(MsgId::kAttackMonster).size(), m_link.AtServer(MsgId::kAttackPlayer).size(),
                                 m_link.AtServer(MsgId::kAttackPet).size()};
        fight.SendAttackMessage(kSword, c.direction);
        const size_t after[] = {m_link.AtServer(MsgId::kAttackMonster).size(), m_link.AtServer(MsgId::kAttackPlayer).size(),
                                m_link.AtServer(MsgId::kAttackPet).size()};
        const unsigned int ids[] = {MsgId::kAttackMonster, MsgId::kAttackPlayer, MsgId::kAttackPet};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(after[k] - before[k], ids[k] == c.id ? 1u : 0u) << ids[k];
        if (c.id != 0) {
            // An ASSERT rather than an EXPECT, because back() on an empty list is undefined.
            ASSERT_FALSE(m_link.AtServer(c.id).empty());
            EXPECT_EQ(m_link.AtServer(c.id).back().payload, c.payload);
        }
    }
    // An unknown skill sends nothing.
    ASSERT_TRUE(m_hero->SetTargetID(kMonsterId));
    const size_t before = m_link.AtServer(MsgId::kAttackMonster).size();
    // 4242 has no row in the table written by SetUp. The target is a valid monster, so the skill
    // alone keeps the request back.
    fight.SendAttackMessage(4242, PathSeek::EDirection_Right);
    EXPECT_EQ(m_link.AtServer(MsgId::kAttackMonster).size(), before);
}

TEST_F(RoleFightServerTest, AFightsBlowsReachTheServerAtTheirPace) {
    Add(Dax::ECT_MONSTER, kMonsterId, 50, 31);
    Fight(kMonsterId);
    // Nineteen frames hold exactly two blows, in frames 3 and 19. The monster stands below the
    // hero, so both carry direction 4.
    Frames(3 + 16, kFrame);
    const std::vector<loopback::ReceivedFrame> blows = m_link.AtServer(MsgId::kAttackMonster);
    ASSERT_EQ(blows.size(), 2u);
    for (const loopback::ReceivedFrame& f : blows) EXPECT_EQ(f.payload, BE32(kSword) + BE32(4) + BE64(kMonsterId));
}

// ---- the demonstration's monster ----

class MonsterFightTest : public RoleFightTest {
protected:
    Dax::CMonster* Monster(int x, int y) {
        // CMonsterFight takes a CMonster, so the simpler Target cannot stand in here. It is given
        // a walking speed because one test makes it cross several tiles to the hero.
        Dax::CMonster* m = new Dax::CMonster();
        m->_SetEntityID(kMonsterId);
        m->_SetMoveSpeed(200);
        m->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        m->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        EXPECT_TRUE(m_registry->AddEntity(m));
        return m;
    }
    // Drain empties the whole queue: other messages are dropped, and a second call returns just
    // what was posted since the first.
    std::vector<movetest::Posted> Results() {
        std::vector<movetest::Posted> out;
        for (const movetest::Posted& p : Drain())
            if (p.id == MsgId::kHeroFightResult) out.push_back(p);
        return out;
    }
};

TEST_F(MonsterFightTest, ChasesToThreeTilesShortAndPostsItsOwnResults) {
    Dax::CMonster* monster = Monster(60, 30);
    Dax::CMonsterFight* fight = new Dax::CMonsterFight(kSpear, monster);  // range 3, one more for a monster
    monster->DoActivity(fight);
    Drain();
    int frames = 0;
    // The queue may delete the fight when it ends, so the head is compared before the fight is
    // asked for its state. Only the monster is updated, and the hero stays on its tile.
    while (monster->GetCurActivity() == fight && fight->GetFightState() != 2 && frames < 400) {
        monster->Update(kFrame);
        ++frames;
    }
    ASSERT_EQ(monster->GetCurActivity(), fight);
    ASSERT_EQ(fight->GetFightState(), 2);
    // Its walk ignores cancelling, so it stands where its path ended: three tiles from the hero.
    EXPECT_EQ(Position(monster->GetTileX(), monster->GetTileY()), Position(53, 30));
    // Nothing may be posted during the approach. The call also empties the queue, so frame 1 of
    // the next loop starts from nothing.
    EXPECT_TRUE(Results().empty());
    std::vector<int> blows;
    for (int i = 1; i <= 30; ++i) {
        monster->Update(kFrame);
        // Reading the results after each frame ties a blow to its frame. Thirty frames are enough
        // for the third blow in frame 29 and end before a fourth, which would come in frame 43.
        if (!Results().empty()) blows.push_back(i);
    }
    // 1000 ms / 1.16 = 0.862 s: 14 frames of 1/16 s.
    EXPECT_EQ(blows, (std::vector<int>{1, 15, 29}));
    EXPECT_EQ(monster->GetDirection(), PathSeek::EDirection_Left);
    EXPECT_TRUE(m_requests.empty()) << "no server behind the demonstration";
}

TEST_F(MonsterFightTest, TheResultNamesTheHeroAsHitAndEndsWhenTheHeroDies) {
    // Two tiles away is already in reach, so there is no walk and the third update brings the
    // blow, as in the hero's fight.
    Dax::CMonster* monster = Monster(52, 30);
    Dax::CMonsterFight* fight = new Dax::CMonsterFight(kSpear, monster);
    monster->DoActivity(fight);
    Drain();
    monster->Update(kFrame);
    monster->Update(kFrame);
    monster->Update(kFrame);
    std::vector<movetest::Posted> results = Results();
    ASSERT_EQ(results.size(), 1u);
    const std::string expected = BE64(0) + BE64(movetest::kHeroId) + BE64(kMonsterId) + BE32(kSpear) + BE32(1) +
                                 BE32(0) + BE32(600) + BE32(0) + BE32(0);
    EXPECT_EQ(std::string(results[0].payload.begin(), results[0].payload.end()), expected);
    EXPECT_FLOAT_EQ(Dax::CMonsterFight::AttackInterval(1000), 0.862069f);
    // 500 ms / 1.16 would be 0.431 s and is raised to the same floor of 0.6 s as the hero's
    // interval.
    EXPECT_FLOAT_EQ(Dax::CMonsterFight::AttackInterval(500), 0.6f);

    m_hero->SetState(Dax::EStateType_Dead);
    // The fight gets up to five frames to wind down, and the loop stops as soon as it has left the
    // head of the queue.
    for (int i = 0; i < 5 && HeadOf(*monster) == Dax::EActivity_ChaseFight; ++i) monster->Update(kFrame);
    EXPECT_NE(HeadOf(*monster), Dax::EActivity_ChaseFight);
}

TEST_F(MonsterFightTest, WithoutAMonsterItIsOverAtOnce) {
    // There is no Update call: a null monster has to be noticed in the constructor, while the type
    // still reads as a chase fight.
    Dax::CMonsterFight fight(kSpear, nullptr);
    EXPECT_EQ(fight.GetActivityStatus(), Dax::EActivity_Over);
    EXPECT_EQ(fight.GetActivityType(), Dax::EActivity_ChaseFight);
}

}  // namespace
