// The hero's attack permission, warnings and operation locks: the operation
// mask, every code of IsCanAttack over a table of fixtures, the range of the
// default skill, the fight state, the attack and low-life flashes, buff flags
// that stop a walk or a fight, the VIP buffs and the inner-force shield.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Activity/Activity.h"
#include "Eneity/PetOwner.h"
#include "Eneity/Role/RoleAttackLinks.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "EntityKit.h"
#include "HeroFixture.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Config/SkillDataMgr.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Utility/Utility.h"

namespace herotest {
namespace {

using Dax::CRole;

const unsigned long long kTargetId = 5000;
const unsigned long long kPetId = 5001;
// No entity is registered under this id. A pet that names it as owner therefore has no owner on
// the map, and a strike-back set to it points at neither the target nor its pet.
const unsigned long long kStrangerId = 5002;
const int kDefaultSkill = 11;
const unsigned short kOrdinaryMap = 1001;
const char* const kWarningFrame = "currency_warning.png";

// An action that records whether it was asked to cancel itself.
class RecordingAct : public Dax::CActivity {
public:
    explicit RecordingAct(Dax::Activity_Type type) : m_type(type) {}
    // Counts the request and then lets the base class act on it, so the queue gets the same answer
    // as from a plain action. A test can read the counter for as long as the queue still holds the
    // action.
    bool CancelActivity() override {
        ++cancels;
        return CActivity::CancelActivity();
    }
    // The type is chosen at construction, so the action can stand in for a walk, a fight or a jump
    // wherever the hero looks at the type of its queued actions, without running the real one.
    Dax::Activity_Type GetActivityType() override { return m_type; }
    int cancels = 0;

private:
    Dax::Activity_Type m_type;
};

// A class-13 entity that knows its owner, as a pet on the map does.
class TestPet : public entitytest::TestEntity, public Dax::IPetOwner {
public:
    // Passes both tests for a pet: its class is ECT_PET and it implements IPetOwner. The owner is
    // kept as a bare id, so whether that owner is on the map depends on what else the test
    // registers.
    TestPet(unsigned long long id, unsigned long long owner) : TestEntity(id, Dax::ECT_PET), m_owner(owner) {}
    unsigned long long GetOwnerInstID() const override { return m_owner; }

private:
    unsigned long long m_owner;
};

// A player that refuses every attack, as a defender may.
class UntouchablePlayer : public playertest::TestPlayer {
public:
    explicit UntouchablePlayer(unsigned long long id) : TestPlayer(id) {}
    bool IsCanBeAttack() override { return false; }
};

class VipRecorder : public CObjectBase {
public:
    void OnEvent(Event& event) {
        // The cast is unchecked, so this handler may be registered for CVipChangeEvt alone, as
        // ListenVip does.
        CVipChangeEvt& vip = static_cast<CVipChangeEvt&>(event);
        // The pair is type first, flag second: gaining buff 1402 records {2, 1}, losing it records
        // {0, 0}.
        changes.push_back({vip.nVipType, vip.nFlag});
    }
    std::vector<std::pair<int, int>> changes;
};

// Adds to the hero fixture what the attack and warning tests share: a warning picture in the frame
// cache, a known view size, a recorder for VIP changes and a guild manager made on demand.
class HeroAttack : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The picture is 2 to 1 while the 960 x 640 view is 3 to 2, so a warning that covers the
        // view needs a different scale on each axis and a mix-up of the two shows.
        engine::Texture* texture = engine::Texture::create(64, 32, engine::PixelFormat::RGBA4444);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 32)), kWarningFrame);
        Dax::CViewPort::GetInstance()->SetViewSize(Dax::GameSize(960.f, 640.f));
    }

    void TearDown() override {
        // The recorder is a member of this fixture, so the hero has to drop its pointer to it
        // before the base class tears down. This also runs in tests that did not register it.
        if (m_hero) m_hero->RemoveEventListener(&m_vip);
        m_guilds.reset();
        // The frame cache is a singleton that outlives the test; without this the picture would
        // still be there for whatever test runs next.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kWarningFrame);
        HeroTest::TearDown();
    }

    // The hero on the ordinary map at a level, with its default skill ready.
    void EnterHero(int level, int pkMode = 0) {
        // Level and pk mode have to be in the record before Enter, while map and skill are set on
        // the hero that comes out of it. A failed ASSERT here leaves this helper but not the test
        // that called it.
        fixtures::HeroEnterRecord r = Record();
        r.level = level;
        r.pkMode = pkMode;
        ASSERT_TRUE(Enter(r));
        ASSERT_TRUE(Registered());
        m_hero->SetMapID(kOrdinaryMap);
        Dax::SSkillInfo skill;
        skill.llInstanceId = 77;
        skill.nSkillId = kDefaultSkill;
        ASSERT_TRUE(m_hero->AddSkill(skill));
        // Both steps are needed for an attack: AddSkill gives the hero the skill and this line
        // selects it. A selected id without a matching skill makes IsCanAttack return 1.
        m_hero->SetDefaultSkillID(kDefaultSkill);
    }

    playertest::TestPlayer* AddLeveledPlayer(unsigned long long id, int level) {
        playertest::TestPlayer* p = AddPlayer(id, 20, 20);
        p->_AddLevel(level);
        return p;
    }

    // The banner war as the guild manager tells it.
    void SetFlagWar(bool on) {
        // The manager is made on the first call and kept for the test, so a later call changes the
        // war state of the same manager. Passing false still creates it.
        if (!m_guilds) m_guilds.reset(new Dax::CGuildManager());
        guildfeed::BannerWar(*m_guilds, on ? 1 : 0);
    }

    void FightState(const std::vector<unsigned char>& payload) {
        // The reader works on the vector's bytes, which outlive the call. An empty vector gives a
        // reader of length 0, which is how a message cut short is simulated.
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()), true);
        m_hero->_OnChangeFightState(in);
    }

    // The warning pictures in the UI layer.
    std::vector<engine::Sprite*> Warnings() const {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : m_scenes->GetUINode()->getChildren()) {
            engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(child);
            // Other nodes and sprites may share the UI layer, so children are picked by type and
            // then by frame name. The pointers are borrowed from the layer and go stale once a
            // warning is removed.
            if (sprite && sprite->getFrameName() == kWarningFrame) out.push_back(sprite);
        }
        return out;
    }

    void Frames(int n, float dt) {
        // A step runs the engine's frame first and then the scene update with the same dt. Values
        // between two points of a fade can only be seen by taking several small steps, not one
        // long one.
        for (int i = 0; i < n; ++i) {
            engine::Director::getInstance()->frame(dt);
            m_scenes->OnUpdate(dt);
        }
    }

    // Life and maximum life as the attribute messages set them.
    void SetLife(int hp, int maxHp) {
        // Both calls take differences, so the wanted value minus the present one is passed: going
        // from 20/100 to 1/100 adds 0 and then -19. The maximum goes first, so that the new life
        // is judged against the new maximum.
        m_hero->_AddMaxHP(maxHp - m_hero->GetMaxpHP());
        m_hero->_AddHP(hp - m_hero->GetHP());
    }

    static Dax::SBuffInfo Buff(unsigned long long instance, int buffId) {
        // The instance id is what DelBuff and GetBuff look up, while the buff id decides what the
        // buff does. Other fields keep their defaults.
        Dax::SBuffInfo b;
        b.llInstanceId = instance;
        b.nBuffId = buffId;
        return b;
    }

    // Needs an entered hero. Changes made before this call are not recorded, which lets a test put
    // a VIP buff in place first and then watch for further ones.
    void ListenVip() { m_hero->AddEventListener(CVipChangeEvt::EventName, &m_vip, &VipRecorder::OnEvent); }

    VipRecorder m_vip;
    std::unique_ptr<Dax::CGuildManager> m_guilds;
};

// ---- operation mask ----

TEST_F(HeroAttack, OperationMaskForbidsAndAllowsBySign) {
    m_hero->Enable(7, true);
    // With false, the given bits are lifted and the others stay: 7 without 3 leaves 4. The jump
    // depends on the bit of value 4 and is still forbidden, while the other two signs are free
    // again.
    m_hero->Enable(3, false);
    EXPECT_TRUE(m_hero->CanDo(Dax::EOperateSign_Dazuo));
    EXPECT_TRUE(m_hero->CanDo(Dax::EOperateSign_NeiLiDun));
    EXPECT_FALSE(m_hero->CanDo(Dax::EOperateSign_Jump));
    EXPECT_EQ(4ull, m_hero->GetBlockMask());

    // A negative sign widens with its sign bit: -1 forbids all 64 bits.
    m_hero->Enable(-1, true);
    EXPECT_EQ(~0ull, m_hero->GetBlockMask());
    // -2 has all bits set but the lowest, so lifting it from a full mask leaves 1. That turns the
    // earlier result round: EOperateSign_Dazuo is now forbidden and the jump allowed.
    m_hero->Enable(-2, false);
    EXPECT_EQ(1ull, m_hero->GetBlockMask());
    EXPECT_FALSE(m_hero->CanDo(Dax::EOperateSign_Dazuo));
    EXPECT_TRUE(m_hero->CanDo(Dax::EOperateSign_Jump));
}

// Neither button object is handed the hero here, yet both must answer by the hero's current mask.
// The switch state of the jump is separate from the mask, so a lock does not clear it.
TEST_F(HeroAttack, HudButtonsFollowTheLocks) {
    Dax::CNeiLiDunLogic shield;
    Dax::CTiaoyueLogic jump;
    EXPECT_TRUE(shield.CanPress());
    EXPECT_TRUE(jump.SetIsPreJump(true));
    EXPECT_TRUE(jump.GetIsPreJump());

    // A wedding forbids all three; the armed jump switch stays armed (the hero refuses the jump).
    m_hero->Enable(7, true);
    EXPECT_FALSE(shield.CanPress());
    EXPECT_TRUE(jump.GetIsPreJump());
    // Under the lock, switching off is accepted and switching on is refused. The order matters:
    // the switch has to go off first, because the next line tests the refusal from the off state.
    EXPECT_TRUE(jump.SetIsPreJump(false));
    EXPECT_FALSE(jump.SetIsPreJump(true));
    m_hero->Enable(7, false);
    EXPECT_FALSE(jump.GetIsPreJump()) << "a refused switch stays off";
    EXPECT_TRUE(jump.SetIsPreJump(true));
    EXPECT_TRUE(jump.SetIsPreJump(false));
    EXPECT_FALSE(jump.GetIsPreJump());
}

// ---- attack permission ----

enum ETarget {
    kNoEntity,
    kPlayerTarget,
    kNotDefender,
    kRefusingPlayer,
    kHeroPet,
    kPlayersPet,
    kOrphanPet,
    kNotPetObject,
};
// The last two name the wrong attacker on purpose: kStrikeBackOther is a stranger's id and
// kStrikeBackPet the pet's own id. Neither lifts the relation check, which looks at the target
// player or the pet's owner.
enum EStrikeBack { kNoStrikeBack, kStrikeBackTarget, kStrikeBackOther, kStrikeBackPet };
enum ESkill { kSkillReady, kNoSkill, kSkillCooling };
enum EHead { kHeadOther, kHeadNone };

// The defaults must together give code 0, because a table row states only what it changes. A new
// field needs a default that keeps this true, or rows that do not mention it will change their
// result.
struct AttackSetup {
    // At 29 the answer is 3 even against a level-30 target, so it comes from the level itself and
    // not from the gap. Maps 20017 and 42124 lift this for a level-25 hero; the flag war does not.
    int heroLevel = 60;
    int pkMode = 0;  // every player a friend
    unsigned short map = kOrdinaryMap;
    // Lifts the protection of the target but not that of the hero: 40 against 25 becomes 0, while
    // a hero of 25 still gets 3. It also lifts the gap, so 60 against 35 becomes 0.
    bool flagWar = false;
    ETarget target = kPlayerTarget;
    // For a pet this is the level of its owner. The gap counts in both directions and 20 is still
    // allowed: 60 against 40 gives 0, while 60 against 35 and 40 against 61 give 3.
    int targetLevel = 60;
    // With pk mode 0 the target is a friend and would give code 4, so the default setup passes
    // only because the target has struck first.
    EStrikeBack strikeBack = kStrikeBackTarget;
    // Bit 1 gives code 5 and bit 16 gives code 6. With both set, 17, the answer is 5, as bit 1 is
    // judged first; it also comes before a dead target.
    int heroBuff = 0;
    // A mask as well: 0x2000 or 0x100000 gives code 7. The bits next to them, 0x1000 and 0x200000,
    // are set together in one row to show that they have no effect.
    int targetBuff = 0;
    bool reviveGuard = false;
    bool heroDead = false;
    bool targetDead = false;
    bool water = false;
    ESkill skill = kSkillReady;
    // Decides whether an action of another kind waits in the queue. An empty queue must give the
    // same code and has nothing to cancel.
    EHead head = kHeadOther;
};

struct AttackCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*tweak)(AttackSetup&);
    int code;
};

// GoogleTest uses this operator to print the parameter of a failing case; without it the struct
// would be shown as raw bytes. It has to stay in the namespace of AttackCase to be found.
std::ostream& operator<<(std::ostream& os, const AttackCase& c) { return os << c.name; }

// GoogleTest builds a new fixture for each row, so no hero, entity or guild state carries over
// from one code to the next.
class HeroAttackCodes : public HeroAttack, public ::testing::WithParamInterface<AttackCase> {};

// The base setup passes every check: a level-60 hero on an ordinary map, a
// level-60 player who has just hit it, the default skill ready.
const AttackCase kAttackCases[] = {
    {"may_attack", [](AttackSetup&) {}, 0},
    {"empty_queue", [](AttackSetup& s) { s.head = kHeadNone; }, 0},
    {"unknown_id", [](AttackSetup& s) { s.target = kNoEntity; }, 1},
    {"class_13_but_no_pet", [](AttackSetup& s) { s.target = kNotPetObject; }, 1},
    {"pet_of_absent_owner", [](AttackSetup& s) { s.target = kOrphanPet; }, 1},
    {"no_default_skill", [](AttackSetup& s) { s.skill = kNoSkill; }, 1},
    {"not_a_defender", [](AttackSetup& s) { s.target = kNotDefender; }, 2},
    {"defender_refuses", [](AttackSetup& s) { s.target = kRefusingPlayer; }, 2},
    {"pet_of_the_hero", [](AttackSetup& s) { s.target = kHeroPet; }, 2},
    {"pet_of_another_player", [](AttackSetup& s) { s.target = kPlayersPet; }, 0},
    {"pet_judged_by_owner_level", [](AttackSetup& s) { s.target = kPlayersPet; s.targetLevel = 25; }, 3},
    {"pet_judged_by_owner_state", [](AttackSetup& s) { s.target = kPlayersPet; s.targetDead = true; }, 9},
    {"hero_level_25", [](AttackSetup& s) { s.heroLevel = 25; }, 3},
    {"hero_level_25_flag_war", [](AttackSetup& s) { s.heroLevel = 25; s.flagWar = true; }, 3},
    {"hero_level_25_map_20017", [](AttackSetup& s) { s.heroLevel = 25; s.map = 20017; }, 0},
    {"hero_level_25_map_42124", [](AttackSetup& s) { s.heroLevel = 25; s.map = 42124; }, 0},
    {"hero_level_25_map_42124_flag_war", [](AttackSetup& s) { s.heroLevel = 25; s.map = 42124; s.flagWar = true; }, 0},
    {"hero_level_29", [](AttackSetup& s) { s.heroLevel = 29; s.targetLevel = 30; }, 3},
    {"target_level_25", [](AttackSetup& s) { s.targetLevel = 25; }, 3},
    {"target_level_25_flag_war", [](AttackSetup& s) { s.heroLevel = 40; s.targetLevel = 25; s.flagWar = true; }, 0},
    {"levels_60_35", [](AttackSetup& s) { s.targetLevel = 35; }, 3},
    {"levels_60_35_flag_war", [](AttackSetup& s) { s.targetLevel = 35; s.flagWar = true; }, 0},
    {"levels_60_40_gap_exactly_20", [](AttackSetup& s) { s.targetLevel = 40; }, 0},
    {"levels_40_61_gap_upwards", [](AttackSetup& s) { s.heroLevel = 40; s.targetLevel = 61; }, 3},
    // This check does not lift the level gap on 42123 (the fight start does).
    {"levels_60_35_map_42123", [](AttackSetup& s) { s.targetLevel = 35; s.map = 42123; }, 3},
    {"levels_60_35_map_20017", [](AttackSetup& s) { s.targetLevel = 35; s.map = 20017; }, 0},
    {"friend_without_strike_back", [](AttackSetup& s) { s.strikeBack = kNoStrikeBack; }, 4},
    // Only the one who struck the hero (for a pet, its owner) lifts the relation check.
    {"friend_while_someone_else_struck", [](AttackSetup& s) { s.strikeBack = kStrikeBackOther; }, 4},
    {"pet_of_friend_while_someone_else_struck", [](AttackSetup& s) { s.target = kPlayersPet; s.strikeBack = kStrikeBackOther; }, 4},
    {"pet_of_friend_whose_own_id_is_the_strike_back", [](AttackSetup& s) { s.target = kPlayersPet; s.strikeBack = kStrikeBackPet; }, 4},
    {"pet_of_friend_without_strike_back", [](AttackSetup& s) { s.target = kPlayersPet; s.strikeBack = kNoStrikeBack; }, 4},
    {"foe_by_pk_mode_3", [](AttackSetup& s) { s.pkMode = 3; s.strikeBack = kNoStrikeBack; }, 0},
    {"pet_of_foe_by_pk_mode_3", [](AttackSetup& s) { s.pkMode = 3; s.target = kPlayersPet; s.strikeBack = kNoStrikeBack; }, 0},
    // A team id of 0 is no team: two teamless players are no teammates.
    {"teamless_players_are_foes_in_pk_mode_1", [](AttackSetup& s) { s.pkMode = 1; s.strikeBack = kNoStrikeBack; }, 0},
    {"foe_still_level_protected", [](AttackSetup& s) { s.pkMode = 3; s.targetLevel = 35; }, 3},
    {"hero_buff_1", [](AttackSetup& s) { s.heroBuff = 1; }, 5},
    {"hero_buff_16", [](AttackSetup& s) { s.heroBuff = 16; }, 6},
    {"hero_buff_1_and_16", [](AttackSetup& s) { s.heroBuff = 17; }, 5},
    {"hero_buff_1_before_dead_target", [](AttackSetup& s) { s.heroBuff = 1; s.targetDead = true; }, 5},
    {"target_buff_0x2000", [](AttackSetup& s) { s.targetBuff = 0x2000; }, 7},
    {"target_buff_0x100000", [](AttackSetup& s) { s.targetBuff = 0x100000; }, 7},
    {"target_other_buff_bits", [](AttackSetup& s) { s.targetBuff = 0x1000 | 0x200000; }, 0},
    {"revive_guard", [](AttackSetup& s) { s.reviveGuard = true; }, 7},
    {"pet_of_guarded_owner", [](AttackSetup& s) { s.target = kPlayersPet; s.reviveGuard = true; }, 7},
    {"hero_dead", [](AttackSetup& s) { s.heroDead = true; }, 8},
    {"hero_dead_before_target_dead", [](AttackSetup& s) { s.heroDead = true; s.targetDead = true; }, 8},
    {"target_dead", [](AttackSetup& s) { s.targetDead = true; }, 9},
    {"hero_on_water", [](AttackSetup& s) { s.water = true; }, 10},
    {"dead_target_before_water", [](AttackSetup& s) { s.targetDead = true; s.water = true; }, 9},
    {"skill_cooling", [](AttackSetup& s) { s.skill = kSkillCooling; }, 11},
    {"water_before_cool_down", [](AttackSetup& s) { s.water = true; s.skill = kSkillCooling; }, 10},
};

TEST_P(HeroAttackCodes, GivesTheCodeAndTouchesTheQueueOnlyOnSuccess) {
    AttackSetup s;
    GetParam().tweak(s);
    EnterHero(s.heroLevel, s.pkMode);
    // Replaces the ordinary map that EnterHero has just set, so it must come after that call.
    m_hero->SetMapID(s.map);
    SetFlagWar(s.flagWar);

    // The id handed to IsCanAttack. The pet cases switch it to kPetId, while the player whose
    // level and state are judged keeps kTargetId.
    unsigned long long asked = kTargetId;
    // Stays null when the case has no player behind the target; the flags further down are then
    // skipped.
    playertest::TestPlayer* owner = nullptr;
    switch (s.target) {
    case kNoEntity: break;
    case kPlayerTarget: owner = AddLeveledPlayer(kTargetId, s.targetLevel); break;
    case kNotDefender: ASSERT_TRUE(m_registry->AddEntity(new entitytest::TestEntity(kTargetId))); break;
    // AddLeveledPlayer makes an ordinary player, so the refusing one is built and registered by
    // hand, with its level set so that its refusal is the one thing that differs.
    case kRefusingPlayer: {
        UntouchablePlayer* p = new UntouchablePlayer(kTargetId);
        p->_AddLevel(s.targetLevel);
        ASSERT_TRUE(m_registry->AddEntity(p));
        owner = p;
        break;
    }
    case kHeroPet:
        ASSERT_TRUE(m_registry->AddEntity(new TestPet(kPetId, kHeroId)));
        asked = kPetId;
        break;
    case kPlayersPet:
        owner = AddLeveledPlayer(kTargetId, s.targetLevel);
        ASSERT_TRUE(m_registry->AddEntity(new TestPet(kPetId, kTargetId)));
        asked = kPetId;
        break;
    // Only the pet is registered, so looking up its owner finds nobody and the answer is 1, the
    // same as for an unknown id.
    case kOrphanPet:
        ASSERT_TRUE(m_registry->AddEntity(new TestPet(kPetId, kStrangerId)));
        asked = kPetId;
        break;
    case kNotPetObject:
        // The class says pet but the object does not implement IPetOwner, so no owner id can be
        // read from it.
        ASSERT_TRUE(m_registry->AddEntity(new entitytest::TestEntity(kPetId, Dax::ECT_PET)));
        asked = kPetId;
        break;
    }
    if (owner) {
        // In the pet cases these land on the owner and not on the pet, which is how the table
        // shows that a pet is judged by its owner's state.
        owner->SetBuffFlag(s.targetBuff);
        owner->SetFuHuoBaoHuFlag(s.reviveGuard);
        if (s.targetDead) owner->SetState(Dax::EStateType_Dead);
    }
    if (s.strikeBack == kStrikeBackTarget) m_hero->SetStrikeBackID(kTargetId);
    if (s.strikeBack == kStrikeBackOther) m_hero->SetStrikeBackID(kStrangerId);
    if (s.strikeBack == kStrikeBackPet) m_hero->SetStrikeBackID(kPetId);
    // Done before anything is queued, because a buff flag can itself cancel the current action.
    // The counter checked below then belongs to IsCanAttack alone.
    m_hero->SetBuffFlag(s.heroBuff);
    if (s.heroDead) m_hero->SetState(Dax::EStateType_Dead);
    if (s.water) m_hero->SetTile(12, playertest::kWaterY, false);
    // The skill stays with the hero, but the selected id, 12, now has no skill behind it.
    if (s.skill == kNoSkill) m_hero->SetDefaultSkillID(kDefaultSkill + 1);
    if (s.skill == kSkillCooling) m_hero->GetSkill(kDefaultSkill)->fCoolDown = 1.5f;
    RecordingAct* queued = nullptr;
    if (s.head == kHeadOther) {
        queued = new RecordingAct(Dax::EActivity_Wait_Type);
        m_hero->AppendActivity(queued);
    }

    const int code = m_hero->IsCanAttack(asked);
    EXPECT_EQ(GetParam().code, code);
    if (queued) {
        // Reading the counter relies on the action still being in the queue. Cancelling is a
        // request: even after code 0 the action stays at the head, and the next two checks confirm
        // that nothing was added or removed.
        EXPECT_EQ(code == 0 ? 1 : 0, queued->cancels) << "the queue is cancelled only for a new fight";
        EXPECT_EQ(queued, m_hero->GetCurActivity());
        EXPECT_EQ(1u, m_hero->GetActivityMgr().GetActivityCount());
    }
}

// The row's name becomes the last part of the test name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, HeroAttackCodes, ::testing::ValuesIn(kAttackCases),
                         [](const ::testing::TestParamInfo<AttackCase>& info) { return std::string(info.param.name); });

TEST_F(HeroAttack, FightInProgressGoesOnFirstAfterEverythingElse) {
    EnterHero(60);
    AddLeveledPlayer(kTargetId, 60);
    m_hero->SetStrikeBackID(kTargetId);
    // A chase fight at the head is what makes the answer 13 and not 0. The target passes the other
    // checks just as in the base setup of the table.
    RecordingAct* fight = new RecordingAct(Dax::EActivity_ChaseFight);
    RecordingAct* later = new RecordingAct(Dax::EActivity_Wait_Type);
    m_hero->AppendActivity(fight);
    m_hero->AppendActivity(later);

    EXPECT_EQ(13, m_hero->IsCanAttack(kTargetId));
    EXPECT_EQ(0, fight->cancels);
    EXPECT_EQ(1, later->cancels);
    // Queue now: the cancelled action, the same fight, a stand action.
    Dax::CActivityManage& queue = m_hero->GetActivityMgr();
    // The queue goes from fight, later to later, fight, stand. The cancelled action keeps its
    // place in front until the queue is updated, so the fight resumes after it, and the same
    // object is reused.
    ASSERT_EQ(3u, queue.GetActivityCount());
    std::vector<Dax::CActivity*> order;
    while (Dax::CActivity* head = queue.PopCurActivity()) order.push_back(head);
    ASSERT_EQ(3u, order.size());
    EXPECT_EQ(later, order[0]);
    EXPECT_EQ(fight, order[1]);
    EXPECT_EQ(Dax::EActivity_State, order[2]->GetActivityType());
    // Popping hands the actions over to the caller, so the test has to delete them itself.
    for (Dax::CActivity* a : order) delete a;
}

TEST_F(HeroAttack, AttackRangeIsTheDefaultSkillsDistance) {
    EnterHero(60);
    EXPECT_EQ(-1, m_hero->GetCanAttackDistance()) << "no skill table";
    const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
    fixtures::TableWriter table(columns);
    // The pairs are column number and value: the row key is \"11_1\", column 2 holds the skill id
    // 11 and column 16 the distance 6 that the hero must return.
    table.AddRow(fixtures::LayoutRow(columns, {{1, std::to_string(kDefaultSkill) + "_1"}, {2, kDefaultSkill}, {16, 6}}));
    ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
    // Made after the file is written, as nothing later in the test tells it to load. The hero is
    // not given the manager, yet its answer changes from -1 to 6.
    Dax::CSkillDataMgr skills;
    EXPECT_EQ(6, m_hero->GetCanAttackDistance());
    m_hero->SetDefaultSkillID(kDefaultSkill + 1);
    EXPECT_EQ(-1, m_hero->GetCanAttackDistance()) << "a skill not in the table";
}

// ---- fight state ----

TEST_F(HeroAttack, FightStatePostsAndEndsTheStrikeBack) {
    EnterHero(60);
    // Throws away what entering the map has posted, so that the first case sees its own messages
    // only.
    Drain();
    struct Case {
        std::vector<unsigned char> payload;
        int state;
        std::vector<unsigned int> posted;
        bool strikeBackKept;
    } cases[] = {
        {{0}, 0, {229}, true},
        {{1}, 1, {230}, false},
        {{5}, 5, {}, true},
        {{}, 1, {}, true},  // cut short: dropped, state unchanged
    };
    // Carries the last state into the case that is cut short: it comes after {5}, so 5 is expected
    // there and the state in its own row is not read.
    int before = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.empty() ? -1 : c.payload[0]);
        m_hero->SetStrikeBackID(kTargetId);
        m_hero->SetFuHuoBaoHuFlag(false);
        FightState(c.payload);
        EXPECT_EQ(c.payload.empty() ? before : c.state, static_cast<unsigned char>(m_hero->GetFightState()));
        EXPECT_EQ(c.posted, Ids(Drain()));
        // State 1 clears the id and the others leave it, so it is set again at the start of each
        // round. Without it a friend can no longer be attacked and gives code 4.
        EXPECT_EQ(c.strikeBackKept ? kTargetId : 0ull, m_hero->GetStrikeBackID());
        before = static_cast<unsigned char>(m_hero->GetFightState());
    }
}

// ---- warnings ----

TEST_F(HeroAttack, AttackWarningCoversTheViewAndFadesTwice) {
    EnterHero(60);
    m_hero->BeAttackWarning();
    std::vector<engine::Sprite*> shown = Warnings();
    ASSERT_EQ(1u, shown.size());
    engine::Sprite* sprite = shown[0];
    const float w = PixelToPhysical(960.f), h = PixelToPhysical(640.f);
    EXPECT_FLOAT_EQ(w, sprite->getContentSize().width);
    EXPECT_FLOAT_EQ(h, sprite->getContentSize().height);
    // The scale is taken from the picture's own 64 x 32. Before the pixel conversion that would be
    // 960 / 64 = 15 across and 640 / 32 = 20 down.
    EXPECT_FLOAT_EQ(w / 64.f, sprite->getScaleX());
    EXPECT_FLOAT_EQ(h / 32.f, sprite->getScaleY());
    EXPECT_FLOAT_EQ(0.f, sprite->getAnchorPoint().x);
    EXPECT_FLOAT_EQ(0.f, sprite->getPosition().y);

    // Opacity over 0.1 s frames: in over 0.5 s, out over 0.5 s, twice.
    std::vector<int> opacity;
    // Twenty steps of 0.1 s make 2 s, the length of both flashes. Entry i is read after (i + 1) x
    // 0.1 s, and -1 marks a sprite that is gone.
    for (int i = 0; i < 20; ++i) {
        Frames(1, 0.1f);
        std::vector<engine::Sprite*> now = Warnings();
        opacity.push_back(now.empty() ? -1 : now[0]->getOpacity());
    }
    // The pairs stay clear of the turning points: 0.1 s against 0.4 s fading in, 0.6 s against 0.9
    // s fading out, then 1.1 s against 1.4 s in the second flash.
    EXPECT_LT(opacity[0], opacity[3]) << "fading in";
    EXPECT_GT(opacity[5], opacity[8]) << "fading out";
    EXPECT_LT(opacity[10], opacity[13]) << "second flash";
    EXPECT_EQ(-1, opacity.back()) << "removed once both flashes ran";
}

TEST_F(HeroAttack, WarningWithoutItsPictureShowsNothing) {
    EnterHero(60);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kWarningFrame);
    const size_t before = m_scenes->GetOtherShowCount();
    m_hero->BeAttackWarning();
    // 5 of 100 is low enough to flash, so this tries the second kind of warning without its
    // picture as well.
    SetLife(5, 100);
    EXPECT_EQ(before, m_scenes->GetOtherShowCount());
    // Once the picture is back the next life change shows the flash.
    engine::Texture* texture = engine::Texture::create(64, 32, engine::PixelFormat::RGBA4444);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 32)), kWarningFrame);
    // The life has to change again to trigger a new check. The flash that now appears shows that
    // the earlier attempt did not count as one already running.
    SetLife(4, 100);
    EXPECT_EQ(1u, Warnings().size());
}

TEST_F(HeroAttack, LowLifeFlashesBelowAFifth) {
    EnterHero(60);
    // The cases run in order on one hero, so a false row after a true one also checks that the
    // flash is taken away. 19 of 100 is below a fifth and 20 is not; zero life or a zero maximum
    // shows nothing. For the large row, 300000000 x 100 would not fit in 32 bits.
    struct Case {
        int hp, maxHp;
        bool flashing;
    } cases[] = {
        {19, 100, true}, {20, 100, false}, {1, 100, true}, {0, 100, false},
        {10, 100, true}, {10, 0, false},   {100, 100, false},
        // Large lives must not overflow life x 100.
        {300000000, 2000000000, true}, {500000000, 2000000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxHp));
        SetLife(c.hp, c.maxHp);
        EXPECT_EQ(c.flashing ? 1u : 0u, Warnings().size());
    }
}

TEST_F(HeroAttack, LowLifeFlashRunsUntilCancelledAndOnlyOnce) {
    EnterHero(60);
    SetLife(10, 100);
    SetLife(9, 100);
    ASSERT_EQ(1u, Warnings().size()) << "a second low value adds no second flash";
    // Five seconds, well beyond the 2 s after which an attack warning removes itself.
    Frames(50, 0.1f);
    std::vector<engine::Sprite*> still = Warnings();
    ASSERT_EQ(1u, still.size()) << "repeats forever";
    const int a = still[0]->getOpacity();
    Frames(3, 0.1f);
    EXPECT_NE(a, Warnings()[0]->getOpacity()) << "still fading";
    SetLife(0, 100);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(HeroAttack, LowLifeSwitchSuppressesAndRestoresTheFlash) {
    EnterHero(60);
    SetLife(10, 100);
    ASSERT_EQ(1u, Warnings().size());
    m_settings->setClientValue(Dax::CLIENT_HIDE_HP_WARNING, true);
    EXPECT_TRUE(Warnings().empty());
    SetLife(9, 100);
    EXPECT_TRUE(Warnings().empty()) << "switched off, life changes show nothing";
    // Switching the warning on again judges the current life, 9 of 100, at once; no further life
    // change is needed.
    m_settings->setClientValue(Dax::CLIENT_HIDE_HP_WARNING, false);
    EXPECT_EQ(1u, Warnings().size());
}

// ---- buff flag ----

TEST_F(HeroAttack, BuffFlagStopsAWalkOrAFight) {
    EnterHero(60);
    // Bits 1 and 16 stop a walk or a fight, also when combined as 17. Bit 1 leaves a collecting
    // action alone, and 32 and 0x2000 stop neither.
    struct Case {
        int flag;
        Dax::Activity_Type head;
        bool cancelled;
    } cases[] = {
        {1, Dax::EActivity_RoleMove, true},      {16, Dax::EActivity_ChaseFight, true},
        {17, Dax::EActivity_RoleMove, true},     {1, Dax::EActivity_Collect, false},
        {32, Dax::EActivity_RoleMove, false},    {0x2000, Dax::EActivity_ChaseFight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Empties the queue before the new pair goes in, so the action under test is the current
        // one.
        m_hero->GetActivityMgr().ClearAllActivity();
        RecordingAct* head = new RecordingAct(c.head);
        RecordingAct* next = new RecordingAct(Dax::EActivity_Wait_Type);
        m_hero->AppendActivity(head);
        m_hero->AppendActivity(next);
        m_hero->SetBuffFlag(c.flag);
        EXPECT_EQ(c.flag, m_hero->GetBuffFlag());
        EXPECT_EQ(c.cancelled ? 1 : 0, head->cancels);
        EXPECT_EQ(0, next->cancels) << "only the current action";
    }
    m_hero->GetActivityMgr().ClearAllActivity();
}

// ---- VIP buffs ----

TEST_F(HeroAttack, VipBuffsSetTheTypeAnnounceAndReport) {
    EnterHero(60);
    ListenVip();
    const std::pair<int, int> kTable[] = {{1401, 1}, {1402, 2}, {1403, 3}, {1411, 101}, {1412, 103}};
    unsigned long long instance = 100;
    for (const auto& row : kTable) {
        SCOPED_TRACE(row.first);
        m_sent.clear();
        m_vip.changes.clear();
        // A new instance id for each row, starting at 101, so that DelBuff and GetBuff below can
        // refer to this buff alone.
        Dax::SBuffInfo b = Buff(++instance, row.first);
        EXPECT_TRUE(m_hero->AddBuff(b));
        EXPECT_EQ(row.second, m_hero->GetVipType());
        EXPECT_TRUE(m_hero->IsVip());
        EXPECT_EQ((std::vector<std::pair<int, int>>{{row.second, 1}}), m_vip.changes);
        // Gaining the buff sends one report without content. Losing it raises the event again but
        // sends nothing, which is checked after the lists are cleared.
        ASSERT_EQ(std::vector<unsigned int>{MsgId::kHeroVipBuffReport}, SentIds());
        EXPECT_TRUE(m_sent[0].payload.empty());

        m_vip.changes.clear();
        m_sent.clear();
        EXPECT_TRUE(m_hero->DelBuff(instance));
        EXPECT_EQ(0, m_hero->GetVipType());
        EXPECT_FALSE(m_hero->IsVip());
        EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}}), m_vip.changes);
        EXPECT_TRUE(m_sent.empty());
        EXPECT_EQ(nullptr, m_hero->GetBuff(instance));
    }
}

TEST_F(HeroAttack, OrdinaryAndUnknownBuffsLeaveTheVipAlone) {
    EnterHero(60);
    Dax::SBuffInfo vip = Buff(1, 1402);
    ASSERT_TRUE(m_hero->AddBuff(vip));
    // Registered after the VIP buff was added, so its own change is not in the list and the list
    // must stay empty to the end.
    ListenVip();
    entitytest::BusRecorder dels;
    m_hero->AddEventListener(CDelBuff::EventName, &dels, &entitytest::BusRecorder::OnEvent);
    m_sent.clear();

    Dax::SBuffInfo plain = Buff(2, 1404);  // between the VIP ids, not one of them
    EXPECT_TRUE(m_hero->AddBuff(plain));
    EXPECT_TRUE(m_hero->DelBuff(2));
    EXPECT_EQ(1, dels.Count(CDelBuff::EventName));
    EXPECT_FALSE(m_hero->DelBuff(999)) << "not the hero's buff";
    EXPECT_EQ(1, dels.Count(CDelBuff::EventName));
    EXPECT_EQ(2, m_hero->GetVipType());
    EXPECT_TRUE(m_vip.changes.empty());
    EXPECT_TRUE(m_sent.empty());
    // The recorder is a local variable, so the hero must let go of it before the test returns.
    m_hero->RemoveEventListener(&dels);
}

// ---- inner-force shield ----

TEST_F(HeroAttack, ShieldGoesUpWithEnoughMpAndTellsTheButton) {
    EnterHero(60);
    Dax::CNeiLiDunLogic button;
    m_hero->_AddMaxMP(100);
    // With a maximum of 100, 10 points are enough and 9 are not. A jump or a chase fight at the
    // head refuses the shield even with 50 points, while a walk gives way to it.
    struct Case {
        int mp;
        int head;  // -1 none, else the action type at the head
        bool shieldAction;
        bool buttonUp;
    } cases[] = {
        {10, -1, true, true},
        {9, -1, false, false},
        {50, Dax::EActivity_RoleJump, false, false},
        {50, Dax::EActivity_ChaseFight, false, false},
        {50, Dax::EActivity_RoleMove, true, true},
    };
    for (const Case& c : cases) {
        // One number that tells the rows apart in a failure message: 10 points and no action give
        // 999, 9 points give 899.
        SCOPED_TRACE(c.mp * 100 + c.head);
        m_hero->GetActivityMgr().ClearAllActivity();
        // A row that succeeded leaves the button up, which would hide a missing change in the next
        // one.
        button.SetIsNeiLiDun(false);
        m_hero->_AddMP(c.mp - m_hero->GetMP());
        if (c.head >= 0) m_hero->AppendActivity(new RecordingAct(static_cast<Dax::Activity_Type>(c.head)));
        Dax::CDataParse empty(nullptr, 0, true);
        m_hero->_StartBlock(empty);
        EXPECT_EQ(c.shieldAction, m_hero->HasActivity(Dax::EActivity_NeiLiDun));
        EXPECT_EQ(c.buttonUp, button.GetIsNeiLiDun());
    }

    // Down: the button first, then a stand action in place of the shield.
    m_hero->GetActivityMgr().ClearAllActivity();
    m_hero->_AddMP(50 - m_hero->GetMP());
    Dax::CDataParse empty(nullptr, 0, true);
    m_hero->_StartBlock(empty);
    // Checked before the stop, since stopping adds a stand action only when a shield action is
    // there to replace.
    ASSERT_EQ(Dax::EActivity_NeiLiDun, m_hero->GetCurActivity()->GetActivityType());
    m_hero->_StopBlock(empty);
    EXPECT_FALSE(button.GetIsNeiLiDun());
    EXPECT_TRUE(m_hero->HasActivity(Dax::EActivity_State));
    m_hero->GetActivityMgr().ClearAllActivity();
}

TEST_F(HeroAttack, ShieldRefusedByTheQueueStillShowsTheButtonUp) {
    EnterHero(60);
    Dax::CNeiLiDunLogic button;
    m_hero->_AddMaxMP(100);
    // Plenty of points, so that the refusal below can come from the queue and not from the cost.
    m_hero->_AddMP(100);
    class Stubborn : public RecordingAct {
    public:
        Stubborn() : RecordingAct(Dax::EActivity_MoveTo) {}
        // An action that cannot be cancelled keeps the shield action out of the queue. The button
        // is told regardless of that, so the two states differ until the stop.
        bool IsCanCancel() override { return false; }
    };
    m_hero->AppendActivity(new Stubborn());
    Dax::CDataParse empty(nullptr, 0, true);
    m_hero->_StartBlock(empty);
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_NeiLiDun));
    EXPECT_TRUE(button.GetIsNeiLiDun());
    // Down while no shield action runs: the button goes down, the queue stays.
    m_hero->_StopBlock(empty);
    EXPECT_FALSE(button.GetIsNeiLiDun());
    EXPECT_EQ(Dax::EActivity_MoveTo, m_hero->GetCurActivity()->GetActivityType());
    m_hero->GetActivityMgr().ClearAllActivity();
}

TEST_F(HeroAttack, TappingTheHeroDoesNothing) {
    EnterHero(60);
    entitytest::BusRecorder clicks;
    CEventDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
    ASSERT_NE(nullptr, bus);
    bus->AddEventListener(CEntityClicked::EventName, &clicks, &entitytest::BusRecorder::OnEvent);
    m_sent.clear();
    m_hero->OnTouched();
    EXPECT_EQ(0, clicks.Count(CEntityClicked::EventName)) << "a defender's tap would raise it";
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(0ull, m_hero->GetTargetID());
    // The dispatcher is shared beyond this test and the recorder is local, so it has to be taken
    // off before it goes out of scope.
    bus->RemoveEventListener(&clicks);
}

}  // namespace
}  // namespace herotest
