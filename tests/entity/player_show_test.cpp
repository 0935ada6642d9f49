// The player's figure: animation, loops, mirroring and frame time by action and
// facing; the armour, weapon and mount-weapon parts; the water look; entering
// and leaving the map; and the missing-look notices.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Eneity/PlayerAnimation.h"
#include "Message/MsgIds.h"
#include "PlayerShowFixture.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"

using namespace playertest;
using Dax::PlayerAnimationFor;
using Dax::SPlayerAnimation;

namespace {

// Several tests give a second player kId + 1, so that id must stay free as well.
const unsigned long long kId = 31;

}  // namespace

// The walk rows (action 77) pin two branches that do not meet. Below speed 160 the time falls by
// 0.00125 a point, so 159 gives 0.175 - 59 x 0.00125 = 0.10125. At 160 it drops to 0.092, then
// loses 0.00005 a point until it is held at 0.06. The attack rows fit 0.1392 / (1 + speed / 1000):
// 0.0696 at 1000, and 0.069 as the lowest value.
TEST(PlayerAnimation, FrameTimes) {
    struct Case {
        int action, attackSpeed, moveSpeed;
        float seconds;
        int loops;
    } cases[] = {
        {77, 0, 100, 0.175f, -1},  {77, 0, 159, 0.10125f, -1}, {77, 0, 160, 0.092f, -1},
        {77, 0, 200, 0.09f, -1},   {77, 0, 2000, 0.06f, -1},   {0, 0, 0, 0.1392f, 1},
        {0, 1000, 0, 0.0696f, 1},  {5, 1018, 0, 0.069f, 1},    {10, 5000, 0, 0.069f, 1},
        {16, 0, 0, 0.25f, 1},      {15, 0, 0, 0.25f, -1},      {27, 0, 0, 0.12f, 1},
        {57, 0, 0, 0.6f, -1},      {72, 0, 0, 0.6f, -1},       {47, 0, 0, 0.12f, -1},
    };
    for (const Case& c : cases) {
        const SPlayerAnimation a = PlayerAnimationFor(c.action, PathSeek::EDirection_Up, c.attackSpeed, c.moveSpeed);
        // The tolerance is wider than the gap at the attack floor: 0.1392 / 2.018 is 0.06898,
        // which passes as 0.069 with or without the floor. Speed 5000 proves the floor, since the
        // formula alone would give 0.0232. The strict check after the loop proves that 1017 is
        // still above it, at 0.06901.
        EXPECT_NEAR(a.fFrameSeconds, c.seconds, 0.0002f) << "action " << c.action << " speeds " << c.attackSpeed << "/"
                                                       << c.moveSpeed;
        EXPECT_EQ(a.nLoops, c.loops) << "action " << c.action;
    }
    // Just below the attack floor the formula still applies.
    EXPECT_GT(PlayerAnimationFor(0, 4, 1017, 0).fFrameSeconds, 0.069f);
}

// Action 57 covers its facings with five animations: 5 and 7 share 59, 1 and 0 share 58, 3 and 2
// share 60, and one of each pair is mirrored. The offset is not the same for other actions. Action
// 52 has four unmirrored diagonals, 16 ignores the facing, and 47 shows its base animation for
// facing 3. Actions 37 and 42 can both end on 45, so a number does not identify an action.
TEST(PlayerAnimation, NumbersAndMirroring) {
    struct Case {
        int action, direction, animation;
        bool mirrored;
    } cases[] = {
        {57, 7, 59, true}, {57, 5, 59, false}, {57, 4, 57, false}, {57, 1, 58, false}, {57, 0, 58, true},
        {57, 3, 60, false}, {57, 2, 60, true}, {57, 6, 61, false}, {57, 8, 57, false}, {77, 6, 81, false},
        {0, 2, 3, true},   {47, 4, 47, false}, {47, 6, 51, false}, {47, 7, 49, true},  {47, 5, 49, false},
        {47, 3, 47, false}, {52, 0, 56, false}, {52, 3, 54, false}, {52, 5, 53, false}, {52, 7, 55, false},
        {52, 6, 52, false}, {37, 6, 45, false}, {42, 3, 45, false}, {16, 7, 16, false},
    };
    for (const Case& c : cases) {
        const SPlayerAnimation a = PlayerAnimationFor(c.action, c.direction, 0, 100);
        EXPECT_EQ(a.nAnimation, c.animation) << "action " << c.action << " facing " << c.direction;
        EXPECT_EQ(a.bMirror, c.mirrored) << "action " << c.action << " facing " << c.direction;
    }
}

TEST_F(PlayerShowTest, FigurePlaysTheCurrentActionAndFacing) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    ASSERT_NE(p->GetBodyShow(), nullptr);
    EXPECT_EQ(p->GetShowObject(), p->GetBodyShow());
    // Dresses the bare body, so that there is a body part to fetch below.
    p->_ChangeArmor(0);
    p->SetDirection(PathSeek::EDirection_Left);
    // The pointer is read again after the walk action starts, so the test also relies on a change
    // of action keeping the same part object.
    CNewAnimation* body = Part(*p, EDressUp_Body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetCurAniId(), 59);
    EXPECT_EQ(body->GetMirror(), 1);
    EXPECT_FLOAT_EQ(body->GetInterval(), 0.6f);

    p->_SetMoveSpeed(200);
    p->SetActionID(Dax::EActionID_Walk, false);
    // 79 is 77 + 2, the same offset that turned 57 into 59 for this facing, and 0.09 is the frame
    // time of move speed 200.
    EXPECT_EQ(body->GetCurAniId(), 79);
    EXPECT_NEAR(body->GetInterval(), 0.09f, 1e-5f);
}

// Riding chooses between the playerwalk and playerride folders, the armour's look names the last
// folder, and without armour the sex does. An id that is no equipment or has no template leaves
// the body as it was.
TEST_F(PlayerShowTest, ArmourLooks) {
    struct Case {
        const char* what;
        char sex;
        short horse;
        int armour;
        const char* folder;  // part 1 afterwards
    } cases[] = {
        {"bare, sex 1", 1, 0, 0, "animation/playerwalk/1/"},
        {"bare, sex 2", 2, 0, 0, "animation/playerwalk/2/"},
        {"bare, riding", 1, 4, 0, "animation/playerride/1/"},
        {"armour", 1, 0, kArmour, "animation/playerwalk/301/"},
        {"armour, riding", 1, 4, kArmour, "animation/playerride/301/"},
        {"not an equipment", 1, 0, kNotEquipment, "animation/playerwalk/1/"},
        {"no template", 1, 0, 12345, "animation/playerwalk/1/"},
    };
    // A new player for each row keeps the horse and armour of one case out of the next.
    unsigned long long id = 100;
    for (const Case& c : cases) {
        TestPlayer* p = AddPlayer(++id, 20, 20, c.sex);
        p->_SetHorseID(c.horse);
        // From the bare body, so that a refused armour shows as no change.
        p->_ChangeArmor(0);
        p->_ChangeArmor(c.armour);
        EXPECT_EQ(PartFolder(*p, EDressUp_Body), c.folder) << c.what;
    }
    // A look that cannot be found posts a message to the queue, so an empty queue shows that no
    // row passed by way of a placeholder.
    EXPECT_TRUE(Drain().empty()) << "every look of these cases exists";
}

TEST_F(PlayerShowTest, TakingArmourOffShowsTheBareBody) {
    TestPlayer* p = AddPlayer(kId, 20, 20, 2);
    p->_ChangeArmor(kArmour);
    ASSERT_EQ(PartFolder(*p, EDressUp_Body), "animation/playerwalk/301/");
    // Counted after the armour went on, so the difference is the work of taking it off alone: one
    // refresh, not one for undressing and another for the bare body.
    const int before = p->changeShows;
    p->_ChangeArmor(0);
    EXPECT_EQ(PartFolder(*p, EDressUp_Body), "animation/playerwalk/2/");
    EXPECT_EQ(p->changeShows, before + 1);
    EXPECT_EQ(p->lastStart, -1) << "re-dressing restarts from the current frame";
}

// This player is built on the stack and never enters the map, so it has no figure. The three
// dressing calls must notice that and return before they reach a part or ask for a refresh.
TEST_F(PlayerShowTest, OffTheMapNothingIsDressed) {
    TestPlayer p(kId);
    p._ChangeArmor(kArmour);
    p._ChangeWeapon(kWeapon, 0);
    p.ChangeHorseWeapon();
    EXPECT_EQ(p.GetBodyShow(), nullptr);
    EXPECT_EQ(p.changeShows, 0);
}

// Weapon id 0 removes the part, while an id that is no equipment is ignored. The ignored id comes
// after the removal, so it shows as a part that is still absent.
TEST_F(PlayerShowTest, WeaponLooks) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_ChangeWeapon(kWeapon, 7);
    EXPECT_EQ(PartFolder(*p, EDressUp_Weapon), "animation/weaponwalk/male/501/");
    p->_ChangeWeapon(0, 0);
    EXPECT_EQ(Part(*p, EDressUp_Weapon), nullptr);
    p->_ChangeWeapon(kNotEquipment, 0);
    EXPECT_EQ(Part(*p, EDressUp_Weapon), nullptr) << "no equipment: the look stays";
    // The horse id goes first because the weaponride folder is chosen from it when the weapon is
    // dressed.
    p->_SetHorseID(4);
    p->_ChangeWeapon(kWeapon, 0);
    EXPECT_EQ(PartFolder(*p, EDressUp_Weapon), "animation/weaponride/male/501/");
}

// The refusal needs both conditions, a horse and a mount weapon. The second half takes away only
// the horse, keeps the mount weapon's id, and the same call then succeeds.
TEST_F(PlayerShowTest, NoWeaponChangeWhileRidingWithAMountWeapon) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_SetHorseID(4);
    p->SetHorseWeapon(kHorseWeapon);
    const int before = p->changeShows;
    p->_ChangeWeapon(kWeapon, 0);
    EXPECT_EQ(Part(*p, EDressUp_Weapon), nullptr);
    EXPECT_EQ(p->changeShows, before);
    // On foot the mount weapon does not count.
    p->_SetHorseID(0);
    p->_ChangeWeapon(kWeapon, 0);
    EXPECT_EQ(PartFolder(*p, EDressUp_Weapon), "animation/weaponwalk/male/501/");
}

// A mount weapon takes the place of the hand weapon and is made of up to two parts. kHandleless
// has a blade only, so its handle folder is expected empty, which is what PartFolder gives for an
// absent part.
TEST_F(PlayerShowTest, MountWeaponParts) {
    struct Case {
        short weapon;
        const char* handle;  // part 3, empty: none
        const char* blade;   // part 4
    } cases[] = {
        {kHorseWeapon, "animation/horseweapon/male/handle/", "animation/horseweapon/male/3/"},
        {kHandleless, "", "animation/horseweapon/male/8/"},
    };
    unsigned long long id = 200;
    for (const Case& c : cases) {
        TestPlayer* p = AddPlayer(++id, 20, 20);
        p->SetWeaponID(kWeapon);
        p->_ChangeWeapon(kWeapon, 0);
        // Without this check the later expectation that the hand weapon is gone could pass because
        // it was never there.
        ASSERT_NE(Part(*p, EDressUp_Weapon), nullptr);
        p->_SetHorseID(4);
        p->SetHorseWeapon(c.weapon);
        p->ChangeHorseWeapon();
        EXPECT_EQ(Part(*p, EDressUp_Weapon), nullptr) << "the hand weapon goes, weapon " << c.weapon;
        EXPECT_EQ(PartFolder(*p, EDressUp_HorseWeaponHandle), c.handle) << c.weapon;
        EXPECT_EQ(PartFolder(*p, EDressUp_HorseWeapon), c.blade) << c.weapon;
    }
}

// The event travels over the shared bus, so a player hears the ones meant for others too and has
// to compare llPlayerId itself. The foreign event is sent first, while nothing is worn, so that a
// wrong reaction would be visible.
TEST_F(PlayerShowTest, MountWeaponFollowsItsEventForItsOwnPlayerOnly) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    // The hand weapon's id is stored as well as dressed, so that there is a weapon to go back to
    // when the mount weapon comes off.
    p->SetWeaponID(kWeapon);
    p->_SetHorseID(4);
    p->_ChangeWeapon(kWeapon, 0);
    CWearOrTakeOffEvt event;
    event.llPlayerId = kId + 1;
    event.nHorseWeaponId = kHorseWeapon;
    event.bWorn = true;
    m_bus->DispatchEvent(event);
    EXPECT_EQ(p->GetHorseWeapon(), 0);
    EXPECT_EQ(Part(*p, EDressUp_HorseWeapon), nullptr);

    event.llPlayerId = kId;
    m_bus->DispatchEvent(event);
    EXPECT_EQ(p->GetHorseWeapon(), kHorseWeapon);
    EXPECT_EQ(PartFolder(*p, EDressUp_HorseWeapon), "animation/horseweapon/male/3/");

    // The event still carries kHorseWeapon as its id; the flag alone turns it into a removal, and
    // the stored id must become 0.
    event.bWorn = false;
    m_bus->DispatchEvent(event);
    EXPECT_EQ(p->GetHorseWeapon(), 0);
    EXPECT_EQ(Part(*p, EDressUp_HorseWeapon), nullptr);
    EXPECT_EQ(Part(*p, EDressUp_HorseWeaponHandle), nullptr);
    EXPECT_EQ(PartFolder(*p, EDressUp_Weapon), "animation/weaponride/male/501/") << "the hand weapon is back";
}

// The first missing look offers the download and later ones post notice 109101, even for the
// armour just refused. In both cases the body falls back to folder 0 of the walking or riding set.
TEST_F(PlayerShowTest, MissingLookOffersTheDownloadFirstThenNotices) {
    m_settings->SetFirstShowDownloadUI(true);
    TestPlayer* p = AddPlayer(kId, 20, 20);
    // Throws away what entering the map may have posted, so that the ids below belong to the
    // armour change.
    Drain();
    p->_ChangeArmor(kMissingArmour);
    EXPECT_EQ(PartFolder(*p, EDressUp_Body), "animation/playerwalk/0/") << "the placeholder is dressed";
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kDownloadReward});

    p->_ChangeArmor(kMissingArmour);
    const std::vector<Posted> later = Drain();
    ASSERT_EQ(Ids(later), std::vector<unsigned int>{109101u});
    Dax::CDataParse notice(later[0].payload.data(), static_cast<unsigned int>(later[0].payload.size()), true);
    EXPECT_EQ(notice.ReadUINT8(), 1);
    EXPECT_EQ(notice.ReadString(), "资源缺失");

    p->_SetHorseID(4);
    p->_ChangeArmor(kMissingArmour);
    EXPECT_EQ(PartFolder(*p, EDressUp_Body), "animation/playerride/0/");
}

// Unlike armour, a mount weapon has no placeholder: both parts stay absent and the figure is not
// refreshed. One notice is posted for the whole weapon.
TEST_F(PlayerShowTest, MissingMountWeaponDressesNothing) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_SetHorseID(4);
    p->SetHorseWeapon(5);  // no look written
    const int before = p->changeShows;
    p->ChangeHorseWeapon();
    EXPECT_EQ(Part(*p, EDressUp_HorseWeapon), nullptr);
    EXPECT_EQ(Part(*p, EDressUp_HorseWeaponHandle), nullptr);
    EXPECT_EQ(p->changeShows, before);
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{109101u});
}

// On row kWaterY the tiles 10 and 11 are water and 9 is not; the row below is dry. Only crossing
// the edge, in or out, refreshes the figure, and the remembered old state has to follow, or the
// next step would be compared with the wrong one.
TEST_F(PlayerShowTest, StepIntoWaterReplacesOnce) {
    TestPlayer* p = AddPlayer(kId, 9, kWaterY);
    ASSERT_FALSE(p->GetBodyShow()->IsInWater());
    int before = p->changeShows;
    p->SetTile(10, kWaterY, true);
    EXPECT_TRUE(p->GetBodyShow()->IsInWater());
    EXPECT_TRUE(p->_GetOldIsWater());
    EXPECT_EQ(p->changeShows, before + 1);

    before = p->changeShows;
    p->SetTile(11, kWaterY, true);
    EXPECT_EQ(p->changeShows, before) << "water to water changes nothing";

    p->SetTile(11, kWaterY + 1, true);
    EXPECT_FALSE(p->GetBodyShow()->IsInWater());
    EXPECT_FALSE(p->_GetOldIsWater());
    EXPECT_EQ(p->changeShows, before + 1);
}

// Entering straight onto water has no step that crosses an edge, so the entry itself must choose
// the water look. That look also has to follow the facing: 59 is the number the body shows.
TEST_F(PlayerShowTest, EnteringOnWaterUsesTheWaterLook) {
    TestPlayer* p = AddPlayer(kId, 12, kWaterY);
    ASSERT_NE(p->GetBodyShow(), nullptr);
    EXPECT_TRUE(p->GetBodyShow()->IsInWater());
    p->SetDirection(PathSeek::EDirection_Left);
    ASSERT_NE(p->GetBodyShow()->GetWaterLook(), nullptr);
    EXPECT_EQ(p->GetBodyShow()->GetWaterLook()->GetCurAniId(), 59);
}

// The target is set before the player exists, so the circle can only come from entering the map.
// The relation source is static and would outlast this test, hence the reset at the end.
TEST_F(PlayerShowTest, TargetChosenBeforeEntryGetsItsFootCircle) {
    Dax::CEntity::SetRelationSource([](unsigned long long) { return 2; });
    m_hero.target = kId;
    TestPlayer* target = AddPlayer(kId, 20, 20);
    TestPlayer* other = AddPlayer(kId + 1, 22, 20);
    EXPECT_TRUE(target->HasOtherShow(Dax::CEntity::kFootShowKey));
    EXPECT_FALSE(other->HasOtherShow(Dax::CEntity::kFootShowKey));
    Dax::CEntity::SetRelationSource(nullptr);
}

TEST_F(PlayerShowTest, LeavingTheMapRaisesEntityChange) {
    Listen(CCEntityChange::EventName);
    std::vector<std::pair<unsigned long long, int>> changes;
    m_recorder.onEvent = [&](Event& e) {
        CCEntityChange& c = static_cast<CCEntityChange&>(e);
        changes.push_back({c.llEntityId, c.cCode});
    };
    // Recording has already begun when the player enters, so the single change counted below also
    // shows that entering raises none.
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->LeaveMap();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, kId);
    EXPECT_EQ(changes[0].second, 0);
    EXPECT_EQ(p->GetShowObject(), nullptr);
    // Entering again makes a new figure.
    p->EnterMap();
    EXPECT_NE(p->GetBodyShow(), nullptr);
    EXPECT_EQ(p->GetShowObject(), p->GetBodyShow());
    // The registry's clean-up raises more of them after this test's locals are gone.
    m_recorder.onEvent = nullptr;
}

// The offset goes straight to the figure, and a player without one has to accept the call too.
TEST_F(PlayerShowTest, OffsetLiftsTheFigure) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->SetOffsetY(-12.f);
    EXPECT_FLOAT_EQ(p->GetBodyShow()->GetYPiexDiff(), -12.f);
    TestPlayer away(kId + 1);
    away.SetOffsetY(-12.f);  // no figure: nothing
    EXPECT_EQ(away.GetBodyShow(), nullptr);
}
