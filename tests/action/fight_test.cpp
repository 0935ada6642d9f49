// One skill attack: the attack animation (none for riders and monsters), the
// skill's effects after their own delays, the projectile that lands delay /
// 1000 + distance / speed after the start, the hiding switches and the memory
// shortage, a cancel that plays what is still due (never what a switch hides
// or a memory shortage keeps back), and the effect routine's direction variants.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionKit.h"
#include "Activity/BulletActivity.h"
#include "Activity/FightActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Attacher.h"
#include "Eneity/Bullet.h"
#include "Eneity/CPlayer.h"
#include "Eneity/PetOwner.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "PostedMessages.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/COtherShow.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "anim/AnimWriter.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

using actiontest::EndShow;
using Dax::CFightActivity;
using PathSeek::EDirection;

const unsigned long long kAttacker = 7;
const unsigned long long kTarget = 50;
// The id HeroLink gives out as the hero's. An attacker with this id, or a pet owned by it, is
// treated as the hero's own side by the hiding switches.
const unsigned long long kHero = 900;

// Each path serves twice: as the folder the effect's files are written to and as the key its show
// is found under. An effect named "slash" in the skill table leads to this folder.
const char* const kSlash = "animation/effect/slash/";
const char* const kSpark = "animation/effect/spark/";
const char* const kArrow = "animation/effect/arrow/";
const char* const kGround = "animation/effect/ground/";
// The folder played instead of an unknown second effect; its record in the effect table is keyed
// "uer/15".
const char* const kStandIn = "animation/effect/uer/15/";

// Skills: action 5 unless said; effects and projectile by name.
enum {
    kTwoEffects = 201,     // slash (0.25 s), spark (0.5 s)
    kOneEffect = 202,      // slash
    kNoEffect = 203,
    kUnknownSecond = 204,  // slash, ghost (not in the resources)
    kUnknownAlone = 205,   // ghost alone
    kArrowSkill = 301,     // arrow, 300 ms delay, 200 px/s
    kArrowNoSpeed = 302,   // arrow, 300 ms delay, speed 0
    kGroundSkill = 303,    // ground: stands in the scene
    kLateEffect = 304,     // spark (0.5 s) and the arrow (its own 0.1 s)
    kWideAction = 305,     // action 957: table ids go past the named ones
};

// A fighter with the real action queue and fight logic, but with a show whose end a test can set
// by hand and a class type chosen per case.
class TestAttacher : public Dax::CAttacher {
public:
    TestAttacher(unsigned long long id, Dax::EClassType type) : m_type(type) { _SetEntityID(id); }
    // The actions are cleared here, while the object is still a TestAttacher. Left to the base
    // destructors, they would end when ClassType and the other overrides are already gone.
    ~TestAttacher() override { m_activityMgr.ClearAllActivity(); }
    // Made when it enters the map, which holds it until it leaves.
    void CreateShowObject() override {
        // A second call keeps the existing show, and with it the effects it carries.
        if (!m_pShowObject) m_pShowObject = EndShow::create();
    }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(m_type, type); }
    // The cast holds because CreateShowObject makes nothing but an EndShow. Before the show is
    // made, the result is null.
    EndShow* Show() const { return static_cast<EndShow*>(m_pShowObject); }

private:
    Dax::EClassType m_type;
};

// A pet is hidden or shown by its owner's standing, so it must offer IPetOwner beside the
// attacker's interface.
class TestPet : public TestAttacher, public Dax::IPetOwner {
public:
    TestPet(unsigned long long id, unsigned long long owner) : TestAttacher(id, Dax::ECT_PET), m_owner(owner) {}
    unsigned long long GetOwnerInstID() const override { return m_owner; }

private:
    unsigned long long m_owner;
};

class HeroLink : public Dax::IHeroLink {
public:
    unsigned long long GetHeroID() override { return kHero; }
    unsigned long long GetHeroTargetID() override { return 0; }
};

// Stands in for the game's memory state: a test flips shortOfMemory, and every other question gets
// a fixed no.
class MemoryState : public Dax::ILookSource {
public:
    bool GetEntity(uint64_t, SEntityLook&) override { return false; }
    void ResumeShow(uint64_t, Dax::EReplaceType) override {}
    bool IsMemoryLackCommon() override { return shortOfMemory; }
    bool IsMemoryLackEmergence() override { return false; }
    bool shortOfMemory = false;
};

// The animation id and mirror flag an effect was shown with, on an entity's show.
struct Shown {
    // The two numbers stay at -1 when a show is found that has no animation, so a comparison with
    // them fails instead of passing by chance.
    bool found = false;
    int animation = -1;
    int mirror = -1;
};

// Looks for an effect on the entity's own show by its folder path. An entity without a show counts
// as not found, and if several shows share the key, the last one gives the numbers.
Shown ShownOn(Dax::CEntity& e, const std::string& key) {
    Shown s;
    if (!e.GetShowObject()) return s;
    for (COtherShow* show : e.GetShowObject()->GetOtherShows()) {
        if (show->GetKeyWords() != key) continue;
        s.found = true;
        if (CAniOtherShow* ani = dynamic_cast<CAniOtherShow*>(show)) {
            if (ani->GetAnimation()) {
                s.animation = ani->GetAnimation()->GetCurAniId();
                s.mirror = ani->GetAnimation()->GetMirror();
            }
        }
    }
    return s;
}

// Each test adds an attacker at tile (4, 10) facing the target at (12, 10), gives it one
// CFightActivity and steps the registry. Results are read in three places: effects on the
// attacker's show, projectiles among the registry's temporary entities, and messages in m_posted.
class FightTest : public actiontest::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The effect folders and both tables are written before the loader and the managers are
        // made, so that the files are there when they are read.
        WriteEffectFolders();
        WriteSkills();
        WriteEffects();
        m_formats.reset(new CAniFormatMananger());
        m_loader.reset(new Dax::CLoadResource());
        // The version goes with the name of the texture table written above, d_texture7.res.
        m_loader->InitWithVersion("7");
        // The loader keeps asking m_memory, so a case can change the memory state after the setup.
        m_loader->SetLookSource(&m_memory);
        m_keep.reset(new Dax::CAniAutoReleaseMgr());
        m_skills.reset(new Dax::CSkillDataMgr());
        m_effects.reset(new Dax::CEffectInfoMgr());
        m_settings.reset(new Dax::CSystemSetting());
        Dax::CAttacher::SetHeroLink(&m_hero);
        Dax::SetMainMessageQueue(&m_queue);
        m_target = new entitytest::TestEntity(kTarget, Dax::ECT_DEFFENDER);
        // Gives the target a show to look at, so that an effect not found on it means none was
        // played there.
        m_target->CreateShowObject();
        m_target->SetTile(12, 10, true);
        ASSERT_TRUE(m_registry->AddEntity(m_target));
    }
    // The registry goes first: its entities and their actions end while the tables, the settings
    // and the loader they use still exist. m_target is no longer valid after that.
    void TearDown() override {
        m_registry.reset();
        Dax::SetMainMessageQueue(nullptr);
        // The queue has been unhooked by now, so this drain leaves it empty for good.
        entitytest::DrainPosted(m_queue);
        Dax::CAttacher::SetHeroLink(nullptr);
        m_settings.reset();
        m_effects.reset();
        m_skills.reset();
        CAnimationShow::RemoveBatch();
        delete Dax::CLoadResData::GetInstance();
        engine::Director::getInstance()->frame(0.f);
        m_keep.reset();
        m_loader.reset();
        // The pool lets go of its objects while m_formats still exists.
        engine::PoolManager::getInstance()->drain();
        m_formats.reset();
        ActionTest::TearDown();
    }

    // Every effect folder: animations 0 to 59, one long frame each.
    void WriteEffectFolders() {
        // One 20 by 20 piece is enough, because the tests compare animation ids and not pictures.
        // The 60 animations cover every action id in the effect table, up to 58, and the facing
        // variants 52 to 56.
        animw::BSpriteWriter effect;
        const int piece = effect.AddModule(0, 0, 20, 20);
        for (int id = 0; id < 60; ++id) effect.AddSimpleAnimation({animw::FrameModule{piece, -10, 20, 0}}, {200});
        std::vector<std::pair<std::string, int>> known;
        for (const char* folder : {kSlash, kSpark, kArrow, kGround, kStandIn}) {
            ASSERT_TRUE(animw::WriteAnimFolder(m_root, folder, effect, 1));
            known.push_back({folder, 1});
        }
        ASSERT_TRUE(animw::WriteFile(m_root + "/res/d_texture7.res", animw::TextureTable(known)));
    }

    void WriteSkills() {
        // Skills are rows of the model table. For 301 the key is "301_1", with action 5 in column
        // 57, the delay 300 in 58, the speed 200 in 59, no effects in 60 and "arrow" in 61.
        const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
        struct Row {
            int id;
            const char* effects;
            const char* bullet;
            int delay, speed;
            int action;
        } rows[] = {
            {kTwoEffects, "slash,spark", "", 0, 0, 5},   {kOneEffect, "slash", "", 0, 0, 5},
            {kNoEffect, "", "", 0, 0, 5},                {kUnknownSecond, "slash,ghost", "", 0, 0, 5},
            {kUnknownAlone, "ghost", "", 0, 0, 5},       {kArrowSkill, "", "arrow", 300, 200, 5},
            {kArrowNoSpeed, "", "arrow", 300, 0, 5},     {kGroundSkill, "ground", "", 0, 0, 5},
            {kLateEffect, "spark", "arrow", 300, 200, 5}, {kWideAction, "", "", 0, 0, 957},
        };
        fixtures::TableWriter table(columns);
        for (const Row& r : rows)
            table.AddRow(fixtures::LayoutRow(columns, {{1, std::to_string(r.id) + "_1"},
                                                       {2, r.id},
                                                       {57, r.action},
                                                       {58, r.delay},
                                                       {59, r.speed},
                                                       {60, r.effects},
                                                       {61, r.bullet}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
    }

    // Delays in milliseconds, told apart by their action ids.
    void WriteEffects() {
        // Delays are written in milliseconds and come back in seconds: 250 for slash is read as
        // 0.25. There is no record for "ghost", which makes it the unknown name, and the action
        // ids all differ, so a test can tell which record was used: 57 means the arrow's own and
        // not that of "locus/5".
        struct Effect {
            const char* key;
            int action;
            double delay;
            int dir, scene;
        } effects[] = {
            {"slash", 52, 250.0, 1, 0}, {"spark", 11, 500.0, 0, 0}, {"uer/15", 47, 125.0, 0, 0},
            {"arrow", 57, 100.0, 0, 0}, {"locus/5", 58, 100.0, 0, 0}, {"ground", 12, 0.0, 0, 1},
        };
        fixtures::PlistWriter plist;
        for (const Effect& e : effects) {
            plist.Section(e.key);
            plist.SetInteger("ActionID", e.action);
            plist.SetReal("DelayTime", e.delay);
            // Slash alone has 1 here and so turns with the attacker; the others play the same
            // animation in every direction.
            plist.SetInteger("Dir", e.dir);
            plist.SetInteger("Under", 0);
            // Ground alone has 1 here, which sends its show to the scene manager instead of the
            // attacker.
            plist.SetInteger("Scene", e.scene);
            plist.SetInteger("Blend", 0);
            plist.SetInteger("Loop", 1);
            plist.SetReal("Scale", 1.0);
        }
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/effect.xml", plist.Xml()));
    }

    // An attacker on the map at tile (4, 10), 200 pixels left of the target.
    TestAttacher* Attacker(Dax::EClassType type = Dax::ECT_ATTACHER, unsigned long long id = kAttacker) {
        // The pixel position is the centre of the tile, (113, 263). The registry owns the
        // attacker, so a test that loops has to delete it before it adds the same id again.
        TestAttacher* a = new TestAttacher(id, type);
        a->SetTile(4, 10, true);
        a->SetPixel(4 * 25.f + 13.f, 10 * 25.f + 13.f);
        EXPECT_TRUE(m_registry->AddEntity(a));
        return a;
    }
    CFightActivity* Attack(Dax::CAttacher& a, int skill, EDirection dir = PathSeek::EDirection_Right) {
        // The action passes to the attacker's queue and starts with the next frame. The returned
        // pointer dies with the action, so it should be compared through Still before it is used.
        CFightActivity* fight = new CFightActivity(&a, kTarget, skill, dir);
        a.DoActivity(fight);
        return fight;
    }
    // True while the attack is still the attacker's head action: one that ended early is
    // deleted, and only the address is compared.
    static bool Still(Dax::CAttacher& a, const Dax::CActivity* fight) { return a.GetCurActivity() == fight; }
    // The default step of 0.125 s is exact in binary, so delays of 0.25 and 0.5 s fall due exactly
    // on the second and fourth running frame. Messages are collected after each step and pile up
    // in m_posted over all calls.
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) {
            m_registry->Update(dt);
            for (const entitytest::Posted& p : entitytest::DrainPosted(m_queue)) m_posted.push_back(p);
        }
    }
    // Counts the messages that report a landed projectile, since m_posted was last cleared.
    int Posted198() const {
        int n = 0;
        for (const entitytest::Posted& p : m_posted)
            if (p.id == MsgId::kDeleteBullet) ++n;
        return n;
    }
    // The projectile lives among the registry's temporary entities. Null when there is none or
    // when the first one is something else.
    Dax::CBullet* Bullet() {
        const std::vector<Dax::CEntity*>& temps = m_registry->GetTempEntities();
        return temps.empty() ? nullptr : dynamic_cast<Dax::CBullet*>(temps.front());
    }
    void ClearBullets() {
        while (!m_registry->GetTempEntities().empty()) m_registry->DeleteTempEntity(m_registry->GetTempEntities().front());
    }
    void Switch(Dax::CLIENT_VALUE bit, bool on) { m_settings->setClientValue(bit, on); }

    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CAniAutoReleaseMgr> m_keep;
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<Dax::CEffectInfoMgr> m_effects;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    MemoryState m_memory;
    HeroLink m_hero;
    CProducerAndConsumer m_queue;
    std::vector<entitytest::Posted> m_posted;
    // Owned by the registry, not by the test; not to be used after kTarget has been deleted.
    entitytest::TestEntity* m_target = nullptr;
};

TEST_F(FightTest, TheSkillsEffectNamesGiveThePathsAndRecords) {
    struct Case {
        int skill;
        std::string first, second;
        int firstAction, secondAction;  // -1: no record read
        float firstDelay, secondDelay;  // seconds
    } cases[] = {
        {kTwoEffects, kSlash, kSpark, 52, 11, 0.25f, 0.5f},
        {kOneEffect, kSlash, "", 52, -1, 0.25f, 0.f},
        {kNoEffect, "", "", -1, -1, 0.f, 0.f},
        // The unknown second name plays the stand-in with its record.
        {kUnknownSecond, kSlash, kStandIn, 52, 47, 0.25f, 0.125f},
        // A lone unknown name keeps its own folder but takes the stand-in's record.
        {kUnknownAlone, "animation/effect/ghost/", "", 47, -1, 0.125f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        TestAttacher* a = Attacker();
        CFightActivity* fight = Attack(*a, c.skill);
        // The start frame reads the skill, fills in paths and records and turns the attacker; no
        // running time has been counted yet.
        Frames(1);
        ASSERT_EQ(a->GetCurActivity(), fight);
        EXPECT_EQ(fight->GetActionID(), 5);
        EXPECT_EQ(a->GetActionID(), 5);
        EXPECT_EQ(a->GetDirection(), PathSeek::EDirection_Right);
        // Index 0 and 1 are the two effects, index 2 is the projectile.
        EXPECT_EQ(fight->GetEffectPath(0), c.first);
        EXPECT_EQ(fight->GetEffectPath(1), c.second);
        if (c.firstAction >= 0) {
            EXPECT_EQ(fight->GetEffectInfo(0).ActionID, c.firstAction);
            EXPECT_FLOAT_EQ(fight->GetEffectInfo(0).DelayTime, c.firstDelay);
        }
        if (c.secondAction >= 0) {
            EXPECT_EQ(fight->GetEffectInfo(1).ActionID, c.secondAction);
            EXPECT_FLOAT_EQ(fight->GetEffectInfo(1).DelayTime, c.secondDelay);
        }
        EXPECT_TRUE(fight->GetEffectPath(2).empty());
        // The next case uses the same id, so the attacker has to leave the map first.
        m_registry->DeleteEntity(kAttacker);
    }
}

TEST_F(FightTest, EachEffectPlaysOnTheAttackerAfterItsOwnDelay) {
    TestAttacher* a = Attacker();
    Attack(*a, kTwoEffects);
    Frames(1);  // the start
    Frames(1);
    EXPECT_FALSE(ShownOn(*a, kSlash).found);
    Frames(1);  // 0.25 s
    EXPECT_TRUE(ShownOn(*a, kSlash).found);
    EXPECT_FALSE(ShownOn(*a, kSpark).found);
    Frames(1);
    EXPECT_FALSE(ShownOn(*a, kSpark).found);
    Frames(1);  // 0.5 s
    EXPECT_TRUE(ShownOn(*a, kSpark).found);
    EXPECT_FALSE(ShownOn(*m_target, kSlash).found) << "effects play on the attacker";

    // The attack animation has played out: the fighter stands and the action ends.
    a->Show()->ended = true;
    // The attack is tied to its animation: with the show reported as ended, the next frame closes
    // the action and puts the fighter back to standing.
    Frames(1);
    EXPECT_EQ(a->GetCurActivity(), nullptr);
    EXPECT_EQ(a->GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(a->GetActionID(), Dax::EActionID_Stand);
}

TEST_F(FightTest, AnEffectDueAfterTheAnimationIsDroppedUnlessTheAttackIsCancelled) {
    TestAttacher* a = Attacker();
    Attack(*a, kTwoEffects);
    Frames(2);  // the start and 0.125 s: neither effect is due yet
    a->Show()->ended = true;
    // The animation ends before the 0.25 s of slash have passed, so the action finishes with both
    // effects still waiting.
    Frames(1);
    EXPECT_EQ(a->GetCurActivity(), nullptr);
    // One more second, past both delays. With the action gone there is nobody left to play them.
    Frames(8);
    EXPECT_FALSE(ShownOn(*a, kSlash).found);
    EXPECT_FALSE(ShownOn(*a, kSpark).found);

    // A second id, because the first attacker is still on the map.
    TestAttacher* b = Attacker(Dax::ECT_ATTACHER, 8);
    CFightActivity* fight = Attack(*b, kLateEffect);
    Frames(1);
    ASSERT_TRUE(Still(*b, fight));
    // Neither the spark's 0.5 s nor the arrow's 0.1 s have run, yet both must appear within this
    // call. The action may still be read afterwards, since a cancel marks it as over and does not
    // delete it.
    EXPECT_TRUE(fight->CancelActivity());
    EXPECT_TRUE(fight->ActivityIsOver());
    EXPECT_TRUE(ShownOn(*b, kSpark).found) << "a cancel plays what is still due at once";
    ASSERT_NE(Bullet(), nullptr);
    EXPECT_EQ(Bullet()->GetTargetID(), kTarget);
}

TEST_F(FightTest, TheProjectileLandsDelayPlusDistanceOverSpeedAfterTheStart) {
    struct Case {
        int skill;
        // For 301: 0.3 s delay plus 200 px / 200 px/s, less the 0.1 s the record holds the launch
        // back, gives 1.2 s. With speed 0 there is no travel part and nothing is taken off, which
        // leaves 0.3 s.
        float flight;   // the projectile's own time
        // The launch delay plus the flight: 0.1 + 1.2 = 1.3 s, and 0.1 + 0.3 = 0.4 s.
        float arrival;  // after the attack's first running frame
    } cases[] = {
        {kArrowSkill, 0.3f + 200.f / 200.f - 0.1f, 1.3f},
        {kArrowNoSpeed, 0.3f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Posted198 counts over the whole list, so the landing of the previous case has to go.
        m_posted.clear();
        TestAttacher* a = Attacker();
        CFightActivity* fight = Attack(*a, c.skill);
        Frames(1, 0.05f);
        ASSERT_TRUE(Still(*a, fight));
        // The flight time is already fixed in the start frame, before the projectile exists.
        EXPECT_FLOAT_EQ(fight->GetBulletTime(), c.flight);
        EXPECT_EQ(fight->GetEffectPath(2), kArrow);
        Frames(1, 0.05f);
        EXPECT_EQ(Bullet(), nullptr) << "not before the projectile's record delay";
        Frames(1, 0.05f);  // 0.1 s: launched
        Dax::CBullet* bullet = Bullet();
        ASSERT_NE(bullet, nullptr);
        // From the middle of the attacker's 80-pixel figure.
        EXPECT_FLOAT_EQ(bullet->GetPixelX(), 4 * 25.f + 13.f);
        // Half of the 80-pixel height is taken off: 263 - 40 = 223. That point lies in tile row
        // 223 / 25 = 8, although the attacker stands in row 10.
        EXPECT_FLOAT_EQ(bullet->GetPixelY(), 10 * 25.f + 13.f - 40.f);
        EXPECT_EQ(bullet->GetTileX(), 4);
        EXPECT_EQ(bullet->GetTileY(), 223 / 25);
        EXPECT_FLOAT_EQ(bullet->GetTime(), c.flight);
        EXPECT_EQ(bullet->GetSkillID(), c.skill);
        EXPECT_EQ(bullet->GetBulletActionID(), 57);
        EXPECT_EQ(bullet->GetShowResPath(), kArrow);
        EXPECT_EQ(bullet->GetDirection(), PathSeek::EDirection_Right);
        // The three frames above are counted in. For an arrival of 1.3 s, 1.35 / 0.05 = 27 frames
        // are expected, and the tolerance of 0.051 allows one more or less. The bound of 100 ends
        // the loop if nothing ever lands.
        int frames = 3;
        while (Posted198() == 0 && frames < 100) {
            Frames(1, 0.05f);
            ++frames;
        }
        // The projectile's start frame comes on top of the flight.
        EXPECT_NEAR(frames * 0.05f, c.arrival + 0.05f, 0.051f);
        EXPECT_EQ(Posted198(), 1);
        m_registry->DeleteEntity(kAttacker);
        // Bullet looks at the first temporary entity, so one left over would be taken for the next
        // case's projectile.
        ClearBullets();
    }
}

TEST_F(FightTest, RidersAndMonstersAttackWithAction0) {
    struct Case {
        const char* what;
        Dax::CAttacher* attacker;
        int action;
        int skill;
    };
    Dax::CPlayer* rider = new Dax::CPlayer();
    rider->_SetEntityID(21);
    // The horse id is all that sets the rider apart from the player on foot. It turns the skill's
    // action 5 into 0.
    rider->_SetHorseID(3);
    Dax::CPlayer* walker = new Dax::CPlayer();
    walker->_SetEntityID(22);
    TestAttacher* monster = new TestAttacher(23, Dax::ECT_MONSTER);
    TestAttacher* plain = new TestAttacher(24, Dax::ECT_ATTACHER);
    // Checks that an action id from the skill table reaches the fighter as it is, even when it is
    // as large as 957.
    TestAttacher* wide = new TestAttacher(25, Dax::ECT_ATTACHER);
    const Case cases[] = {{"rider", rider, 0, kNoEffect},         {"on foot", walker, 5, kNoEffect},
                          {"monster", monster, 0, kNoEffect},     {"plain attacker", plain, 5, kNoEffect},
                          {"an id past the named ones", wide, 957, kWideAction}};
    for (const Case& c : cases) {
        ASSERT_TRUE(m_registry->AddEntity(c.attacker)) << c.what;
        CFightActivity* fight = Attack(*c.attacker, c.skill);
        // Updates this attacker alone, so the earlier ones, whose attacks are still running, do
        // not move on.
        c.attacker->Update(0.1f);
        // On to the next case, not out: the attackers not yet added would be left behind.
        if (!Still(*c.attacker, fight)) {
            ADD_FAILURE() << c.what << ": the attack ended early";
            continue;
        }
        EXPECT_EQ(fight->GetActionID(), c.action) << c.what;
        EXPECT_EQ(c.attacker->GetActionID(), c.action) << c.what;
    }
}

TEST_F(FightTest, SwitchesAndAMemoryShortageHideEffectsAndProjectiles) {
    struct Case {
        const char* what;
        Dax::CLIENT_VALUE bit;  // 0: none
        bool shortOfMemory;
        Dax::EClassType type;
        unsigned long long id, owner;  // owner: pets only
        bool shown;
    } cases[] = {
        {"no switch", Dax::CLIENT_VALUE(0), false, Dax::ECT_ATTACHER, kAttacker, 0, true},
        {"64 hides the hero's", Dax::CLIENT_HIDE_SKILL_EFFECT, false, Dax::ECT_ROLE, kHero, 0, false},
        {"1 hides another player's", Dax::CLIENT_HIDE_PLAYER, false, Dax::ECT_PLAYER, kAttacker, 0, false},
        {"1 keeps the hero's", Dax::CLIENT_HIDE_PLAYER, false, Dax::ECT_ROLE, kHero, 0, true},
        {"1 keeps the hero's pet's", Dax::CLIENT_HIDE_PLAYER, false, Dax::ECT_PET, 31, kHero, true},
        {"1 hides another's pet's", Dax::CLIENT_HIDE_PLAYER, false, Dax::ECT_PET, 32, 77, false},
        {"32 hides a monster's", Dax::CLIENT_HIDE_MONSTER, false, Dax::ECT_MONSTER, kAttacker, 0, false},
        {"32 keeps a player's", Dax::CLIENT_HIDE_MONSTER, false, Dax::ECT_PLAYER, kAttacker, 0, true},
        {"memory shortage", Dax::CLIENT_VALUE(0), true, Dax::ECT_ROLE, kHero, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bit) Switch(c.bit, true);
        m_memory.shortOfMemory = c.shortOfMemory;
        // The pet's owner decides whether the switch applies to it: 31 belongs to the hero and
        // stays visible, 32 belongs to 77 and is hidden.
        TestAttacher* a = c.type == Dax::ECT_PET ? new TestPet(c.id, c.owner) : new TestAttacher(c.id, c.type);
        a->SetTile(4, 10, true);
        a->SetPixel(4 * 25.f + 13.f, 10 * 25.f + 13.f);
        ASSERT_TRUE(m_registry->AddEntity(a));
        CFightActivity* fight = Attack(*a, kLateEffect);
        // The start and 7 running frames make 0.875 s, so an effect that is missing now was kept
        // back and is not just late.
        Frames(8);  // past the arrow's and the spark's delays
        ASSERT_TRUE(Still(*a, fight));
        // There are two separate reasons for keeping effects back, a switch and the memory
        // shortage; either one is enough.
        EXPECT_EQ(fight->IsHidden() || fight->IsLowMemory(), !c.shown);
        EXPECT_EQ(ShownOn(*a, kSpark).found, c.shown);
        EXPECT_EQ(Bullet() != nullptr, c.shown);
        EXPECT_EQ(a->GetActionID(), c.type == Dax::ECT_MONSTER ? 0 : 5) << "the attack animation plays in every case";
        m_registry->DeleteEntity(c.id);
        ClearBullets();
        // Switch and memory state belong to the fixture, not to the case, so they are put back
        // before the next one.
        if (c.bit) Switch(c.bit, false);
        m_memory.shortOfMemory = false;
    }
}

// A cut-short attack plays what is still due, but never what a hiding switch hid or a
// memory shortage kept back.
TEST_F(FightTest, ACancelFlushesWhatIsDueButNothingASwitchHid) {
    struct Case {
        const char* what;
        Dax::CLIENT_VALUE bit;  // 0: none
        bool shortOfMemory;
        Dax::EClassType type;
        unsigned long long id;
        bool shown;
    } cases[] = {
        {"no switch", Dax::CLIENT_VALUE(0), false, Dax::ECT_PLAYER, kAttacker, true},
        {"64 on", Dax::CLIENT_HIDE_SKILL_EFFECT, false, Dax::ECT_PLAYER, kAttacker, false},
        {"1 on, another player", Dax::CLIENT_HIDE_PLAYER, false, Dax::ECT_PLAYER, kAttacker, false},
        {"1 on, the hero", Dax::CLIENT_HIDE_PLAYER, false, Dax::ECT_ROLE, kHero, true},
        {"32 on, a monster", Dax::CLIENT_HIDE_MONSTER, false, Dax::ECT_MONSTER, kAttacker, false},
        {"memory shortage", Dax::CLIENT_VALUE(0), true, Dax::ECT_PLAYER, kAttacker, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bit) Switch(c.bit, true);
        m_memory.shortOfMemory = c.shortOfMemory;
        TestAttacher* a = Attacker(c.type, c.id);
        CFightActivity* fight = Attack(*a, kLateEffect);
        // The attack has started, but no time has run, so whatever shows up below comes from the
        // cancel.
        Frames(1);
        EXPECT_FALSE(ShownOn(*a, kSpark).found) << "nothing is due yet";
        ASSERT_TRUE(Still(*a, fight));
        // Cancelled through the attacker's queue. The action stays in it until the next update, so
        // it can still be asked whether it is over.
        a->CancelAllActivity();
        EXPECT_TRUE(fight->ActivityIsOver());
        EXPECT_EQ(ShownOn(*a, kSpark).found, c.shown);
        EXPECT_EQ(Bullet() != nullptr, c.shown);
        if (c.bit) Switch(c.bit, false);
        m_memory.shortOfMemory = false;
        m_registry->DeleteEntity(c.id);
        ClearBullets();
    }
}

TEST_F(FightTest, AStartWithoutSkillOrTargetEndsAtOnce) {
    TestAttacher* a = Attacker();
    // Skill 999 is not in the table written by WriteSkills, so the start fails and says so in the
    // log.
    CFightActivity* unknown = Attack(*a, 999);
    Frames(1);
    EXPECT_EQ(a->GetCurActivity(), nullptr);
    EXPECT_EQ(LogLines("Fight.log", "Can not get SkillData, skillid[999]"), 1);

    // The skill exists, but no entity 4444 does. The direction differs from the one the fighter
    // has, so a start that got as far as turning it would show.
    CFightActivity* gone = new CFightActivity(a, 4444, kTwoEffects, PathSeek::EDirection_Left);
    a->DoActivity(gone);
    Frames(1);
    EXPECT_EQ(a->GetCurActivity(), nullptr);
    EXPECT_NE(a->GetDirection(), PathSeek::EDirection_Left) << "nothing of the attack started";
    (void)unknown;

    // The target leaves during the attack: the action ends without its effects.
    CFightActivity* fight = Attack(*a, kTwoEffects);
    Frames(1);
    ASSERT_EQ(a->GetCurActivity(), fight);
    // The target is looked up by id while the attack runs, so losing it ends the action instead of
    // leaving it with a dead pointer.
    m_registry->DeleteEntity(kTarget);
    // Half a second, past slash's 0.25 s: the effect is missing because the action ended and not
    // because it is too early.
    Frames(4);
    EXPECT_EQ(a->GetCurActivity(), nullptr);
    EXPECT_FALSE(ShownOn(*a, kSlash).found);
}

TEST_F(FightTest, AnEmbeddedAttackTakesOnlyAKnownTarget) {
    TestAttacher* a = Attacker();
    // Here the action is a local object outside the attacker's queue and is driven by its own
    // Update. Until it is told otherwise it has skill 0 and faces up.
    CFightActivity blow(a);
    EXPECT_EQ(blow.GetDirection(), PathSeek::EDirection_Up);
    EXPECT_EQ(blow.GetSkillID(), 0);
    blow.SetDeffender(kTarget);
    EXPECT_EQ(blow.GetTargetID(), kTarget);
    // An id that is not on the map is refused and logged, and the target set before stays.
    blow.SetDeffender(4444);
    EXPECT_EQ(blow.GetTargetID(), kTarget);
    EXPECT_EQ(LogLines("Fight.log", "Can not set Defender id, skillid[4444]"), 1);
    // Restarted for a blow with new settings.
    blow.SetSkillID(kOneEffect);
    blow.SetDir(PathSeek::EDirection_Down);
    // The first update takes up the skill, target and direction set so far and leaves the action
    // running.
    blow.Update(0.1f);
    EXPECT_EQ(blow.GetActivityStatus(), Dax::EActivity_Doing);
    EXPECT_EQ(a->GetDirection(), PathSeek::EDirection_Down);
    EXPECT_EQ(blow.GetEffectPath(0), kSlash);
}

// The record's action is the variant for facing up, and the next four follow clockwise to facing
// down: 52, 53, 54, 55, 56. The left side has no animations of its own and mirrors the right one,
// so up-left is 53 with the mirror flag. Without a facing, or with Dir 0, the base 52 is played.
TEST_F(FightTest, EffectsTakeTheFacingVariantUnlessTheirRecordHasNoDirection) {
    struct Case {
        EDirection facing;
        int dir;  // the record's Dir
        int animation, mirror;
    } cases[] = {
        {PathSeek::EDirection_Up, 1, 52, 0},        {PathSeek::EDirection_UpRight, 1, 53, 0},
        {PathSeek::EDirection_Right, 1, 54, 0},     {PathSeek::EDirection_DownRight, 1, 55, 0},
        {PathSeek::EDirection_Down, 1, 56, 0},      {PathSeek::EDirection_UpLeft, 1, 53, 1},
        {PathSeek::EDirection_Left, 1, 54, 1},      {PathSeek::EDirection_DownLeft, 1, 55, 1},
        {PathSeek::EDirection_None, 1, 52, 0},      {PathSeek::EDirection_Left, 0, 52, 0},
    };
    TestAttacher* a = Attacker();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.facing << " dir " << c.dir);
        // The qualified call sets the direction through CEntity directly and passes by any
        // override in the attacker classes.
        a->CEntity::SetDirection(c.facing);
        Dax::SEffectInfo info;
        info.ActionID = 52;
        info.Dir = c.dir;
        std::string folder = kSlash;
        CFightActivity::PlayEffect(folder, kAttacker, info);
        const Shown s = ShownOn(*a, kSlash);
        ASSERT_TRUE(s.found);
        EXPECT_EQ(s.animation, c.animation);
        EXPECT_EQ(s.mirror, c.mirror);
        // Taken off again, so that the next case cannot find this show under the same key.
        a->RemoveOtherShow(kSlash);
    }
    // An effect that stands in the scene goes to the scene manager, not on the entity.
    const size_t before = m_scenes->GetOtherShowCount();
    Attack(*a, kGroundSkill);
    // The start and one running frame are enough, as the ground effect's delay is 0.
    Frames(2);
    EXPECT_FALSE(ShownOn(*a, kGround).found);
    EXPECT_EQ(m_scenes->GetOtherShowCount(), before + 1);
    // A folder that does not load is logged.
    std::string missing = "animation/effect/ghost/";
    Dax::SEffectInfo info;
    // No files were written for "ghost", so no show can be made from this folder.
    CFightActivity::PlayEffect(missing, kAttacker, info);
    EXPECT_EQ(LogLines("Fight.log", "Can not get CAniOtherShow, animation/effect/ghost/"), 1);
}

}  // namespace
