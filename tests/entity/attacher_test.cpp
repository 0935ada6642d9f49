// Fighters: attack attributes, the skill list with its cool-downs, the start of an
// attack (direction and target substitutions) and the fight result (effects, the
// skill sound, the switches, hit words and the hero's zone damage).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Activity/FightActivity.h"
#include "Activity/StateActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Config/SkillDataMgr.h"
#include "EntityFixture.h"
#include "EntityKit.h"
#include "Eneity/Attacher.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Engine/AudioEngine.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"
#include "anim/AnimWriter.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

using Dax::CAttacher;
using Dax::CDataBuff;
using PathSeek::EDirection;
using entitytest::TestEntity;

// The ids tell the roles apart: kSelf is the fighter under test and goes into the messages built
// below, kHero is what the hero link reports, kFoe is registered as a defender and so can be
// attacked, and kNpc is registered but is no defender.
const unsigned long long kSelf = 7;
const unsigned long long kHero = 900;
const unsigned long long kFoe = 50;
const unsigned long long kNpc = 60;

// One call of the effect hook. The action id shows which section of the effect settings was
// picked, which the path alone would not prove.
struct Played {
    std::string path;
    int action;
};

// The type is held as a plain int so that a result type from the enum can be stored and compared
// directly. The equality operator is what lets whole vectors of words be compared in one
// expectation.
struct Words {
    int type;
    int amount;
    bool operator==(const Words& o) const { return type == o.type && amount == o.amount; }
};

// gtest finds this operator when an expectation fails and prints pairs such as (1,30) instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Words& w) { return os << "(" << w.type << "," << w.amount << ")"; }

// Records what a fight result would put on the screen.
class TestAttacher : public CAttacher {
public:
    explicit TestAttacher(Dax::EClassType type = Dax::ECT_ATTACHER, unsigned long long id = kSelf) : m_type(type) {
        _SetEntityID(id);
    }
    // Activities hold a pointer back to their attacher, so they are cleared here, while this
    // object is still whole. In a base destructor the overrides of this class would no longer be
    // reached.
    ~TestAttacher() override { m_activityMgr.ClearAllActivity(); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    // The default type goes through to the real CAttacher answer, so the class chain test checks
    // production code. With another type the same fighter passes for a player, monster or pet.
    Dax::EClassType ClassType() override { return m_type == Dax::ECT_ATTACHER ? CAttacher::ClassType() : m_type; }

    std::vector<Played> effects;
    std::vector<Words> words;

protected:
    // Both hooks record and do not call the base class, so a test sees what was requested without
    // anything being drawn.
    void _PlayFightEffect(std::string& path, Dax::SEffectInfo& info) override { effects.push_back({path, info.ActionID}); }
    void _ShowHitWords(Dax::EFightResultType type, int amount) override { words.push_back({type, amount}); }

private:
    Dax::EClassType m_type;
};

// Stands in for the hero lookup. The fields are public so that a test can change the answer after
// the link has been installed; a target of 0 means the hero has none.
class HeroLink : public Dax::IHeroLink {
public:
    unsigned long long GetHeroID() override { return hero; }
    unsigned long long GetHeroTargetID() override { return target; }
    unsigned long long hero = kHero;
    unsigned long long target = 0;
};

// Only the common memory shortage can be switched; the other answers are fixed so that they cannot
// influence a result.
class MemoryState : public Dax::ILookSource {
public:
    bool GetEntity(uint64_t, SEntityLook&) override { return false; }
    void ResumeShow(uint64_t, Dax::EReplaceType) override {}
    bool IsMemoryLackCommon() override { return shortOfMemory; }
    bool IsMemoryLackEmergence() override { return false; }
    bool shortOfMemory = false;
};

std::vector<char> Bytes(CDataBuff& b) { return std::vector<char>(b.GetData(), b.GetData() + b.GetLength()); }

// Body of an attack start message. The fields carry no tags, so the push order here has to match
// the order in which the handler reads them.
std::vector<char> AttackStart(int direction, int skill, unsigned long long target) {
    CDataBuff b;
    b.PushUInt64(1);
    b.PushUInt64(kSelf);
    b.PushInt(direction);
    b.PushInt(skill);
    b.PushUInt64(target);
    return Bytes(b);
}

// Body of a fight result in which kSelf is the one being hit. The attacker id decides whether the
// hit counts as the hero's, the kind selects the words, and a combo other than 0 can add a second
// word.
std::vector<char> FightResult(unsigned long long attacker, int skill, int kind, int amount, int combo = 0) {
    CDataBuff b;
    b.PushUInt64(1);
    b.PushUInt64(kSelf);
    b.PushUInt64(attacker);
    b.PushInt(skill);
    b.PushInt(0);
    b.PushInt(kind);
    b.PushInt(amount);
    b.PushInt(combo);
    b.PushInt(0);
    return Bytes(b);
}

// The size passed on is exactly that of the vector, so a test shortens a message simply by cutting
// the vector.
bool Send(CAttacher& a, unsigned int id, const std::vector<char>& bytes) {
    return a.MessageProc(id, bytes.data(), static_cast<unsigned int>(bytes.size()));
}

Dax::SSkillInfo Skill(unsigned long long instance, int skillId, float coolDown = 0.f) {
    Dax::SSkillInfo s;
    s.llInstanceId = instance;
    s.nSkillId = skillId;
    s.nLevel = 1;
    s.fCoolDown = coolDown;
    return s;
}

// Builds a small world for each test: a map, skill and effect tables on disk, a loader, settings
// and three registered entities. Nothing carries over from one test to the next except
// process-wide state, which TearDown or the test itself has to reset.
class AttacherTest : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = mapw::MapGrid(20, 12, true);
        entry.writeLayout = false;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_map.reset(new Dax::GameMap());
        m_map->LoadMap(1001);

        // Each table is written before the object that reads it is created, so it is found whether
        // loading happens in the constructor or on first use.
        WriteSkills();
        m_skills.reset(new Dax::CSkillDataMgr());
        WriteEffects();
        m_effects.reset(new Dax::CEffectInfoMgr());
        // The slash effect is the one texture listed, which makes "missing" in the hit text of
        // skill 101 a name without a resource. The 7 in the file name goes with the version given
        // to the loader below.
        ASSERT_TRUE(animw::WriteFile(m_root + "/res/d_texture7.res",
                                     animw::TextureTable({{"animation/effect/slash/", 1}})));
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        m_loader->SetLookSource(&m_memory);
        m_settings.reset(new Dax::CSystemSetting());

        m_registry.reset(new Dax::CEntityManager());
        AddEntity(new TestEntity(kFoe, Dax::ECT_DEFFENDER, false));
        AddEntity(new TestEntity(kNpc, Dax::ECT_NPC, false));
        AddEntity(new TestEntity(kHero, Dax::ECT_ROLE, false));
        // The link is set on the class, not on one fighter, so it applies to all attachers and
        // would outlive this fixture if TearDown did not clear it.
        CAttacher::SetHeroLink(&m_hero);
        Listen(CZoneDamage::EventName);
        // The name is checked before the cast because the recorder's callback takes a plain Event;
        // casting another event to CZoneDamage would read a field that is not there.
        m_recorder.onEvent = [this](Event& e) {
            if (e.name == CZoneDamage::EventName) m_damage.push_back(static_cast<CZoneDamage&>(e).nDamage);
        };
    }

    // Takes things down in the reverse order of SetUp. The hero link goes first because it points
    // at a member of this fixture, and the base fixture goes last. Resetting a pointer that a test
    // has already emptied does nothing.
    void TearDown() override {
        CAttacher::SetHeroLink(nullptr);
        m_registry.reset();
        m_settings.reset();
        m_loader.reset();
        m_effects.reset();
        m_skills.reset();
        m_map.reset();
        EntityTest::TearDown();
    }

    // A failed assertion returns from this helper alone, so SetUp runs on; gtest then skips the
    // test body because a fatal failure is on record. The fixture keeps no pointer to the entity
    // and does not delete it.
    void AddEntity(TestEntity* e) { ASSERT_TRUE(m_registry->AddEntity(e)); }

    // Skills: 101 and 102 in cool-down group 3, 103 in group 4; 101 hits with two
    // effects (the second has no resource) and has a sound.
    void WriteSkills() {
        const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
        // The rows from 23001 on have neither hit text nor sound. They exist so that those ids
        // count as known skills, since an attack with an id that has no row does not start.
        struct Row {
            int id;
            int group;
            const char* hit;
            const char* sound;
        } rows[] = {{101, 3, "slash,missing", "sword"}, {102, 3, "", ""},     {103, 4, "slash", ""},
                    {23001, 0, "", ""},                 {25099, 0, "", ""},   {25100, 0, "", ""},
                    {25101, 0, "", ""},                 {25107, 0, "", ""},   {25108, 0, "", ""}};
        fixtures::TableWriter table(columns);
        // The first cell is the row key, the id followed by "_1", so skill 101 is stored under
        // "101_1". The other cells are set by column number and must move with the table layout.
        for (const Row& r : rows)
            table.AddRow(fixtures::LayoutRow(columns, {{1, std::to_string(r.id) + "_1"},
                                                       {2, r.id},
                                                       {33, r.group},
                                                       {62, r.hit},
                                                       {66, r.sound}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
    }

    // Effect settings told apart by their action id.
    void WriteEffects() {
        fixtures::PlistWriter plist;
        // The keys differ in form on purpose: the first two are short names, while the third is a
        // full path with its trailing slash. The fallback shown as animation/effect/hit/10/ is
        // looked up as "hit/10", but hit/9 by its whole path, so changing either key breaks the
        // action ids expected below.
        const std::pair<const char*, int> effects[] = {{"slash", 11}, {"hit/10", 12}, {"animation/effect/hit/9/", 13}};
        for (const auto& e : effects) {
            plist.Section(e.first);
            plist.SetInteger("ActionID", e.second);
            plist.SetReal("DelayTime", 100.0);
            plist.SetInteger("Dir", 0);
            plist.SetInteger("Under", 0);
            plist.SetInteger("Scene", 0);
            plist.SetInteger("Blend", 0);
            plist.SetInteger("Loop", 1);
            plist.SetReal("Scale", 1.0);
        }
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/effect.xml", plist.Xml()));
    }

    // Looks at the head of the queue alone. A fight waiting behind another activity yields null,
    // as does an empty queue, so a caller may have to run Update first. The type check is what
    // makes the cast valid.
    static Dax::CFightActivity* Fight(CAttacher& a) {
        Dax::CActivity* head = a.GetCurActivity();
        if (!head || head->GetActivityType() != Dax::EActivity_Fight) return nullptr;
        return static_cast<Dax::CFightActivity*>(head);
    }

    std::unique_ptr<Dax::GameMap> m_map;
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<Dax::CEffectInfoMgr> m_effects;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    std::unique_ptr<Dax::CEntityManager> m_registry;
    // The loader and CAttacher hold the addresses of these two members. Members are destroyed in
    // reverse order of declaration, so these would go before the loader above; TearDown therefore
    // releases their users first.
    MemoryState m_memory;
    HeroLink m_hero;
    std::vector<int> m_damage;
};

TEST_F(AttacherTest, ClassChain) {
    TestAttacher a;
    EXPECT_EQ(a.ClassType(), Dax::ECT_ATTACHER);
    for (Dax::EClassType t : {Dax::ECT_ATTACHER, Dax::ECT_MOVER, Dax::ECT_DEFFENDER, Dax::ECT_ENTITY})
        EXPECT_TRUE(a.Isa(t)) << t;
    EXPECT_FALSE(a.Isa(Dax::ECT_PLAYER));
    EXPECT_FALSE(a.Isa(Dax::ECT_MONSTER));
}

TEST_F(AttacherTest, AttributeClamps) {
    // The two ends behave differently. Below zero the value stops at 0: 30 - 31 gives 0, and so
    // does 100 - 500. Above 65535, crit and attack speed wrap as 16-bit values instead of
    // saturating: 65529 + 10 = 65539, less 65536 leaves 3, and 65535 + 1 leaves 0.
    struct Case {
        const char* name;
        std::function<void(CAttacher&)> run;
        std::function<int(CAttacher&)> read;
        int expected;
    } cases[] = {
        {"attack floor", [](CAttacher& a) { a._AddAttack(30); a._AddAttack(-31); }, [](CAttacher& a) { return a.GetAttack(); }, 0},
        {"attack adds", [](CAttacher& a) { a._AddAttack(30); a._AddAttack(-10); }, [](CAttacher& a) { return a.GetAttack(); }, 20},
        {"crit 100 - 500", [](CAttacher& a) { a._AddCrit(100); a._AddCrit(-500); }, [](CAttacher& a) { return int(a.GetCrit()); }, 0},
        {"crit 65529 + 10", [](CAttacher& a) { a._AddCrit(65529); a._AddCrit(10); }, [](CAttacher& a) { return int(a.GetCrit()); }, 3},
        {"attack speed floor", [](CAttacher& a) { a._AddAttackSpeed(5); a._AddAttackSpeed(-6); }, [](CAttacher& a) { return int(a.GetAttackSpeed()); }, 0},
        {"attack speed 65535 + 1", [](CAttacher& a) { a._AddAttackSpeed(65535); a._AddAttackSpeed(1); }, [](CAttacher& a) { return int(a.GetAttackSpeed()); }, 0},
    };
    for (const Case& c : cases) {
        TestAttacher a;
        c.run(a);
        EXPECT_EQ(c.read(a), c.expected) << c.name;
    }
}

TEST_F(AttacherTest, SkillList) {
    TestAttacher a;
    Dax::SSkillInfo first = Skill(1, 101);
    first.effects = {{1, 2}, {3, 4}};
    Dax::SSkillInfo second = Skill(2, 101);
    // Same instance id as the first skill but another skill id. It is refused because the list is
    // keyed by instance, while two instances of skill 101 may stand side by side.
    Dax::SSkillInfo again = Skill(1, 103);
    EXPECT_TRUE(a.AddSkill(first));
    EXPECT_TRUE(a.AddSkill(second));
    EXPECT_FALSE(a.AddSkill(again));
    ASSERT_EQ(a.GetSkillList().size(), 2u);
    EXPECT_EQ(a.GetSkillList().front().effects.size(), 2u);
    ASSERT_NE(a.GetSkill(101), nullptr);
    EXPECT_EQ(a.GetSkill(101)->llInstanceId, 1u);  // the first in list order
    // The refused entry left no trace and did not overwrite the first one.
    EXPECT_EQ(a.GetSkill(103), nullptr);
    EXPECT_FALSE(a.DelSkill(9));
    EXPECT_TRUE(a.DelSkill(1));
    EXPECT_EQ(a.GetSkill(101)->llInstanceId, 2u);
    a.ClearSkillList();
    EXPECT_TRUE(a.GetSkillList().empty());
    // The value needs more than 32 bits; cut to an int it would come back as 5.
    a.SetDefaultSkillID(0x100000005ull);
    EXPECT_EQ(a.GetDefaultSkillID(), 0x100000005ull);
}

TEST_F(AttacherTest, CoolDownCountsDownOnceAndStops) {
    TestAttacher a;
    Dax::SSkillInfo s = Skill(1, 101, 2.0f);
    a.AddSkill(s);
    Dax::SSkillInfo idle = Skill(2, 102, 0.f);
    a.AddSkill(idle);
    // Twenty steps of 0.1 use up the 2 seconds, but float rounding may leave the result slightly
    // off zero. Hence the bounds: practically used up, and overshot by less than one step.
    for (int i = 0; i < 20; ++i) a.Update(0.1f);
    const float left = a.GetSkill(101)->fCoolDown;
    EXPECT_LE(left, 1e-4f);
    EXPECT_GT(left, -0.1f);
    // Another second passes. A counter that did not stop would lose a further 1.0 here, so the
    // value has to stay exactly where it ended.
    for (int i = 0; i < 10; ++i) a.Update(0.1f);
    EXPECT_FLOAT_EQ(a.GetSkill(101)->fCoolDown, left);
    EXPECT_FLOAT_EQ(a.GetSkill(102)->fCoolDown, 0.f);
}

TEST_F(AttacherTest, SkillCDReSetByGroup) {
    TestAttacher a;
    const int ids[] = {101, 102, 103, 999};  // 999 has no table row
    unsigned long long instance = 1;
    for (int id : ids) {
        // Each entry gets its own instance id, because AddSkill refuses a repeated one. All start
        // at 0.5, so a changed value can only come from the reset.
        Dax::SSkillInfo s = Skill(instance++, id, 0.5f);
        a.AddSkill(s);
    }
    // The group is found through the skill table, not in the list entry. 101 and 102 belong to
    // group 3 and go to 5.0; 103 is in group 4 and 999 has no row, so both keep 0.5.
    a.SkillCDReSet(5.0f, 3);
    std::vector<float> got;
    for (const Dax::SSkillInfo& s : a.GetSkillList()) got.push_back(s.fCoolDown);
    EXPECT_EQ(got, (std::vector<float>{5.0f, 5.0f, 0.5f, 0.5f}));
}

TEST_F(AttacherTest, AttackStartDirection) {
    // 0x302 has the low byte 2 and so means the same as 2. Code 9 gives no direction and normally
    // clears the current one, but skill 23001 keeps it. The last case shows that 23001 still obeys
    // a usable code.
    struct Case {
        int code;
        int skill;
        EDirection expected;
    } cases[] = {
        {2, 101, PathSeek::EDirection_Right},
        {0x302, 101, PathSeek::EDirection_Right},  // only the low byte counts
        {9, 101, PathSeek::EDirection_None},
        {9, 23001, PathSeek::EDirection_DownLeft},  // kept
        {4, 23001, PathSeek::EDirection_Down},
    };
    for (const Case& c : cases) {
        TestAttacher a;
        // DownLeft is not the result of any code used here, so finding it afterwards proves that
        // the direction was kept.
        a.SetDirection(PathSeek::EDirection_DownLeft);
        EXPECT_TRUE(Send(a, 102101, AttackStart(c.code, c.skill, kFoe)));
        EXPECT_EQ(a.GetDirection(), c.expected) << c.code << " " << c.skill;
        Dax::CFightActivity* fight = Fight(a);
        ASSERT_NE(fight, nullptr) << c.code << " " << c.skill;
        EXPECT_EQ(fight->GetDirection(), c.expected);
    }
}

TEST_F(AttacherTest, AttackStartTargets) {
    // With target 0 the skill id decides on a substitute: 25101 and 25107 take the hero, 25100 the
    // hero's target. The neighbours 25099 and 25108 pin both ends of that range. A target given in
    // the message wins over the substitution, and whatever target results must be registered and
    // be a defender.
    struct Case {
        const char* name;
        int skill;
        unsigned long long target;
        bool withHero;
        unsigned long long expected;  // 0: nothing starts
    } cases[] = {
        {"given target", 101, kFoe, true, kFoe},
        {"25101 takes the hero", 25101, 0, true, kHero},
        {"25107 takes the hero", 25107, 0, true, kHero},
        {"25100 takes the hero's target", 25100, 0, true, kFoe},
        {"25099 finds nothing", 25099, 0, true, 0},
        {"25108 finds nothing", 25108, 0, true, 0},
        {"no hero", 25101, 0, false, 0},
        {"a given target is kept", 25101, kFoe, true, kFoe},
        {"absent target", 101, 4444, true, 0},
        {"not a defender", 101, kNpc, true, 0},
        {"no skill row", 555, kFoe, true, 0},
    };
    // Differs from the hero's own id, so the cases can tell "the hero" from "the hero's target".
    m_hero.target = kFoe;
    for (const Case& c : cases) {
        CAttacher::SetHeroLink(c.withHero ? &m_hero : nullptr);
        TestAttacher a;
        // Something has to be running already, so that a started attack can be seen to cancel it
        // and a refused one to leave it alone.
        a.AppendActivity(new Dax::CStateActivity(&a, Dax::EStateType(2), Dax::EActionID(57)));
        EXPECT_TRUE(Send(a, 102101, AttackStart(2, c.skill, c.target))) << c.name;
        EXPECT_EQ(a.GetDirection(), PathSeek::EDirection_Right) << c.name;  // applied in every case
        Dax::CActivity* queued = a.GetCurActivity();
        ASSERT_NE(queued, nullptr) << c.name;
        if (c.expected == 0) {
            // Nothing started: the queued action runs on.
            EXPECT_EQ(queued->GetActivityType(), Dax::EActivity_State) << c.name;
            EXPECT_FALSE(queued->ActivityIsOver()) << c.name;
            EXPECT_EQ(a.GetActivityMgr().GetActivityCount(), 1u) << c.name;
            continue;
        }
        // The queued action was cancelled; the fight follows it.
        EXPECT_TRUE(queued->ActivityIsOver()) << c.name;
        EXPECT_EQ(a.GetActivityMgr().GetActivityCount(), 2u) << c.name;
        // Cancelling only marks the old activity as over; it stays at the head, which is why the
        // count above is 2. This update of zero length removes it and brings the fight to the
        // front, where Fight can find it.
        a.Update(0.f);
        EXPECT_FALSE(a.HasActivity(Dax::EActivity_State)) << c.name;
        Dax::CFightActivity* fight = Fight(a);
        ASSERT_NE(fight, nullptr) << c.name;
        EXPECT_EQ(fight->GetTargetID(), c.expected) << c.name;
        EXPECT_EQ(fight->GetSkillID(), c.skill) << c.name;
        EXPECT_EQ(fight->GetAttacher(), &a) << c.name;
        EXPECT_EQ(fight->GetDirection(), PathSeek::EDirection_Right) << c.name;
    }
}

TEST_F(AttacherTest, OtherPlayersTakeTheSkillAsDefault) {
    TestAttacher player(Dax::ECT_PLAYER);
    // The skill is a signed int and is widened with its sign, so -5 becomes 2^64 - 5. A monster
    // given the same kind of message keeps its default skill at 0.
    Send(player, 102101, AttackStart(2, -5, kFoe));
    EXPECT_EQ(player.GetDefaultSkillID(), 0xFFFFFFFFFFFFFFFBull);
    TestAttacher monster(Dax::ECT_MONSTER);
    Send(monster, 102101, AttackStart(2, 101, kFoe));
    EXPECT_EQ(monster.GetDefaultSkillID(), 0u);
}

TEST_F(AttacherTest, ShortFightMessagesChangeNothing) {
    const std::vector<char> start = AttackStart(2, 101, kFoe);
    const std::vector<char> result = FightResult(kHero, 101, 0, 30, 5);
    for (unsigned int id : {102101u, 102105u, 102102u}) {
        const std::vector<char>& whole = id == 102102 ? result : start;
        // Nothing at all, the first field alone, and all but the last byte. The last cut matters
        // most: every field has to be read before any is applied, or a direction or a word would
        // already have changed.
        for (size_t cut : {size_t(0), size_t(8), whole.size() - 1}) {
            // A player, because for that type a start message also stores the default skill, which
            // gives one more trace to check.
            TestAttacher a(Dax::ECT_PLAYER);
            a.SetDirection(PathSeek::EDirection_Up);
            std::vector<char> bytes(whole.begin(), whole.begin() + cut);
            // A short message still counts as handled, so true is expected although nothing
            // happens.
            EXPECT_TRUE(Send(a, id, bytes)) << id << " cut " << cut;
            EXPECT_EQ(a.GetCurActivity(), nullptr) << id << " cut " << cut;
            EXPECT_EQ(a.GetDirection(), PathSeek::EDirection_Up) << id << " cut " << cut;
            EXPECT_EQ(a.GetDefaultSkillID(), 0u) << id << " cut " << cut;
            EXPECT_TRUE(a.effects.empty()) << id << " cut " << cut;
            EXPECT_TRUE(a.words.empty()) << id << " cut " << cut;
        }
    }
    EXPECT_TRUE(m_damage.empty());
    EXPECT_TRUE(engine::AudioEngine::getInstance()->effects().empty());
}

TEST_F(AttacherTest, FightFailedChangesNothingAndOtherIdsGoDown) {
    TestAttacher a;
    a.SetDirection(PathSeek::EDirection_Up);
    // The body is a complete and valid attack start, so the message id alone is what keeps it from
    // having an effect.
    EXPECT_TRUE(Send(a, 102105, AttackStart(2, 101, kFoe)));
    EXPECT_EQ(a.GetCurActivity(), nullptr);
    EXPECT_EQ(a.GetDirection(), PathSeek::EDirection_Up);
    // False tells the caller that no handler in the chain took the id.
    EXPECT_FALSE(Send(a, 999999, AttackStart(2, 101, kFoe)));
}

TEST_F(AttacherTest, HitWordsByResultKind) {
    using W = std::vector<Words>;
    // Kinds look like flags but are not free to combine. 6 is 4 + 2 and shows crit, then jump; 12
    // is 8 + 4 and shows crit, then withstand. Yet 3 and 5 show nothing, and neither does -1. The
    // order of the words is part of the expectation.
    struct Case {
        int kind;
        int combo;
        W expected;
    } cases[] = {
        {0, 0, W{{Dax::EFRT_HURT, 30}}},
        {0, 7, W{{Dax::EFRT_HURT, 30}, {Dax::EFRT_COMBO, 7}}},
        {1, 0, W{{Dax::EFRT_DODGE, 30}}},
        {2, 0, W{{Dax::EFRT_JUMP, 30}}},
        {3, 0, W{}},
        {4, 0, W{{Dax::EFRT_CRIT, 30}}},
        {5, 0, W{}},
        {6, 0, W{{Dax::EFRT_CRIT, 30}, {Dax::EFRT_JUMP, 30}}},
        {8, 0, W{{Dax::EFRT_WITHSTAND, 30}}},
        {12, 0, W{{Dax::EFRT_CRIT, 30}, {Dax::EFRT_WITHSTAND, 30}}},
        {-1, 0, W{}},
    };
    for (const Case& c : cases) {
        TestAttacher a;
        EXPECT_TRUE(Send(a, 102102, FightResult(kFoe, 102, c.kind, 30, c.combo))) << c.kind;
        EXPECT_EQ(a.words, c.expected) << "kind " << c.kind << " combo " << c.combo;
    }
}

TEST_F(AttacherTest, HitEffectsAndFallbacks) {
    // The hit text is split at commas and each name is resolved by itself, falling back to hit/10
    // if its resource cannot be found. An empty text means no effect at all, whereas a skill
    // without a row gets hit/9.
    struct Case {
        const char* name;
        int skill;
        bool withLoader;
        std::vector<std::string> paths;
        std::vector<int> actions;
    } cases[] = {
        {"two names, the second without resource", 101, true,
         {"animation/effect/slash/", "animation/effect/hit/10/"}, {11, 12}},
        {"no loader: both fall back", 101, false,
         {"animation/effect/hit/10/", "animation/effect/hit/10/"}, {12, 12}},
        {"empty text", 102, true, {}, {}},
        {"no skill row", 4242, true, {"animation/effect/hit/9/"}, {13}},
    };
    for (const Case& c : cases) {
        // The loader stays away for the rest of the loop, so the case that depends on it has to
        // come first.
        if (!c.withLoader) m_loader.reset();
        TestAttacher a;
        Send(a, 102102, FightResult(kFoe, c.skill, 0, 30));
        std::vector<std::string> paths;
        std::vector<int> actions;
        for (const Played& p : a.effects) {
            paths.push_back(p.path);
            actions.push_back(p.action);
        }
        EXPECT_EQ(paths, c.paths) << c.name;
        EXPECT_EQ(actions, c.actions) << c.name;
        // The words follow in every case.
        EXPECT_EQ(a.words, (std::vector<Words>{{Dax::EFRT_HURT, 30}})) << c.name;
    }
}

TEST_F(AttacherTest, ClientSwitches) {
    // Effects and words share their switches, while the sound follows its own rule. 64 hides every
    // hit, 1 those by others, 32 those on a monster but not on a pet. The sound plays for the
    // hero's hits even when the hit is hidden, and 16 silences it without hiding anything.
    struct Case {
        const char* name;
        unsigned switches;
        bool byHero;
        Dax::EClassType type;
        bool shown;
        bool sound;
    } cases[] = {
        {"none, by the hero", 0, true, Dax::ECT_ATTACHER, true, true},
        {"none, by another", 0, false, Dax::ECT_ATTACHER, true, false},
        {"64 hides all", 64, true, Dax::ECT_ATTACHER, false, true},
        {"1, by another", 1, false, Dax::ECT_ATTACHER, false, false},
        {"1, by the hero", 1, true, Dax::ECT_ATTACHER, true, true},
        {"32 on a monster", 32, true, Dax::ECT_MONSTER, false, true},
        {"32 on a pet", 32, true, Dax::ECT_PET, true, true},
        {"16 mutes only", 16, true, Dax::ECT_ATTACHER, true, false},
    };
    const std::string soundPath = m_settings->getSkillSound("sword");
    for (const Case& c : cases) {
        // All four bits are written for each case, including those that are off, because the
        // settings object is shared and would keep the bits of the case before.
        for (unsigned bit : {1u, 16u, 32u, 64u})
            m_settings->setClientValue(static_cast<Dax::CLIENT_VALUE>(bit), (c.switches & bit) != 0);
        // The audio engine is a single shared instance, so without this the count checked below
        // would include sounds from earlier cases.
        engine::AudioEngine::getInstance()->clearHistory();
        TestAttacher a(c.type);
        Send(a, 102102, FightResult(c.byHero ? kHero : kFoe, 101, 0, 30));
        EXPECT_EQ(!a.effects.empty(), c.shown) << c.name;
        EXPECT_EQ(!a.words.empty(), c.shown) << c.name;
        const auto& played = engine::AudioEngine::getInstance()->effects();
        ASSERT_EQ(played.size(), c.sound ? 1u : 0u) << c.name;
        if (c.sound) {
            EXPECT_EQ(played[0].path, soundPath) << c.name;
        }
    }
}

TEST_F(AttacherTest, ZoneDamageEvenWhenMemoryIsShort) {
    m_memory.shortOfMemory = true;
    TestAttacher a;
    // The damage is reported before or apart from the memory check, since the event arrives while
    // effects, words and sound are all dropped.
    Send(a, 102102, FightResult(kHero, 101, 0, 321));
    EXPECT_EQ(m_damage, (std::vector<int>{321}));
    EXPECT_TRUE(a.effects.empty());
    EXPECT_TRUE(a.words.empty());
    EXPECT_TRUE(engine::AudioEngine::getInstance()->effects().empty());

    // Another attacker's damage is not the hero's; no hero, no damage.
    m_memory.shortOfMemory = false;
    // With memory back, both hits below show their words, but neither adds damage: 5 comes from
    // another attacker, and 6 carries the hero's id while no link is set to confirm it.
    Send(a, 102102, FightResult(kFoe, 101, 0, 5));
    CAttacher::SetHeroLink(nullptr);
    Send(a, 102102, FightResult(kHero, 101, 0, 6));
    EXPECT_EQ(m_damage, (std::vector<int>{321}));
    // One hurt word from each of the last two messages and none from the first.
    EXPECT_EQ(a.words.size(), 2u);
}

}  // namespace
