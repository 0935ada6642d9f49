// Riding and the extra dress-up layers: which mount folders a stage and the look
// values pick, what mounting and dismounting take with them (cloak, hidden
// weapon), the wedding dress on the wedding map, looks the loader gives back,
// and the gem records read from the all-gems message.

#include <gtest/gtest.h>

#include <vector>

#include "Eneity/GemInfo.h"
#include "Eneity/Pet.h"
#include "Message/MsgIds.h"
#include "PlayerRideFixture.h"
#include "SDK/core/Events.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/ServiceHooks.h"
#include "fixtures/GemRecords.h"
#include "fixtures/ResWriter.h"

namespace ridetest {
namespace {

// Id of the message posted for a missing mount look while SetFirstShowDownloadUI is off.
const unsigned int kNotice = 109101;

using RideLook = RideTest;

// The mount model depends on the stage and on two look values, one on the player and one in the
// mount record. Below 50 the stage's own model 7 stays, from 50 it is 23, and from 100 it is 24.
// Taking the higher step of the two gives the mixed rows: 60 with 120 gives 24 in either
// arrangement.
TEST_F(RideLook, LookValuesPickTheMountModel) {
    struct Case {
        short appearLook;
        bool record;
        short recordLook;
        const char* model;
    } cases[] = {
        {0, false, 0, "7"},    {49, false, 0, "7"},   {50, false, 0, "23"},  {99, false, 0, "23"},
        {100, false, 0, "24"}, {0, true, 50, "23"},   {0, true, 100, "24"},  {0, true, 49, "7"},
        // Either value from 100 up wins over the other's second model.
        {60, true, 120, "24"}, {120, true, 60, "24"},
    };
    unsigned long long id = 10;
    for (const Case& c : cases) {
        RidePlayer* p = AddRider(++id);
        // Both look values must be in place before _ChangeRide, which is where the folder is
        // picked.
        p->SetLook(c.appearLook);
        if (c.record) {
            Dax::SPlayHorseInfo* info = new Dax::SPlayHorseInfo();
            info->nHorseduangu = c.recordLook;
            p->SetHorseInfo(info);
        }
        p->_SetHorseID(kStage);
        p->_ChangeRide(kStage);
        const std::string model = c.model;
        EXPECT_EQ("animation/mountdown/" + model + "/", PartFolder(*p, EDressUp_MountDown)) << c.appearLook << " " << c.recordLook;
        EXPECT_EQ("animation/mountup/" + model + "/", PartFolder(*p, EDressUp_MountUp)) << c.appearLook << " " << c.recordLook;
    }
    // A missing folder posts a report, so an empty queue shows that the models were really found
    // and not replaced by a fallback.
    EXPECT_TRUE(Drain().empty()) << "every model of these cases has its folders";
}

TEST_F(RideLook, AnUnknownStageLeavesTheMountAndTheFigure) {
    RidePlayer* p = AddRider(11);
    p->_ChangeRide(kStage);
    // Taken after the first, valid change, so that a later difference can come from the unknown
    // stage alone.
    const int shows = p->changeShows;
    p->_ChangeRide(kUnknownStage);
    EXPECT_EQ("animation/mountup/7/", PartFolder(*p, EDressUp_MountUp));
    EXPECT_EQ("animation/mountdown/7/", PartFolder(*p, EDressUp_MountDown));
    EXPECT_EQ(shows, p->changeShows) << "no refresh for an unknown stage";
}

TEST_F(RideLook, AMissingMountLookFallsBackAndIsReportedOnce) {
    struct Case {
        bool firstShowDownload;
        unsigned int posted;
    } cases[] = {{false, kNotice}, {true, MsgId::kDownloadReward}};
    unsigned long long id = 20;
    for (const Case& c : cases) {
        m_settings->SetFirstShowDownloadUI(c.firstShowDownload);
        // Clears what was queued before this case, because the list of posted ids is compared as a
        // whole.
        Drain();
        RidePlayer* p = AddRider(++id);
        p->_ChangeRide(kMissingStage);
        EXPECT_EQ("animation/mountup/0/", PartFolder(*p, EDressUp_MountUp));
        EXPECT_EQ("animation/mountdown/0/", PartFolder(*p, EDressUp_MountDown));
        // Both folders were missing: one report for the change.
        EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{c.posted}) << c.firstShowDownload;
    }
}

TEST_F(RideLook, UnderAnEmergencyTheLoaderSwapsTheMountAndLeavesTheCloakOff) {
    m_loader->SetLookSource(&m_memory);
    m_memory.emergency = true;
    RidePlayer* p = AddRider(12);
    p->SetCloakModelID(kCloak);
    p->_SetHorseID(kStage);
    p->_ChangeRide(kStage);
    EXPECT_EQ("animation/mountdown/0/", PartFolder(*p, EDressUp_MountDown));
    EXPECT_EQ("animation/mountup/0/", PartFolder(*p, EDressUp_MountUp));
    EXPECT_EQ("", PartFolder(*p, EDressUp_Cloak));

    // Memory back: the loader's give-back restores mount and cloak.
    m_memory.emergency = false;
    // ResumeShow is told the kind of look and nothing more. Stage and cloak come from what the
    // player stored earlier, and the one call for the mount also restores the cloak that goes with
    // it.
    p->ResumeShow(Dax::ERT_MOUNT);
    EXPECT_EQ("animation/mountup/7/", PartFolder(*p, EDressUp_MountUp));
    EXPECT_EQ("animation/Cloak/12/", PartFolder(*p, EDressUp_Cloak));
}

// The loader hands back looks by type, and a player has to ignore types that do not concern it.
// Types 4 to 7 must neither refresh the figure nor put a mount on, even though a stage is stored.
TEST_F(RideLook, ResumeShowOnlyKnowsMountBodyAndWeapon) {
    RidePlayer* p = AddRider(13);
    p->_SetHorseID(kStage);
    p->SetWeaponID(playertest::kWeapon);
    for (int type = 4; type <= 7; ++type) {
        const int shows = p->changeShows;
        p->ResumeShow(static_cast<Dax::EReplaceType>(type));
        EXPECT_EQ(shows, p->changeShows) << type;
        EXPECT_EQ("", PartFolder(*p, EDressUp_MountUp)) << type;
    }
    // _ChangeRide has not run for this player, so model 7 can only come from the stored horse id.
    // The same id makes weapon and body return in their riding folders and not in the walking
    // ones.
    p->ResumeShow(Dax::ERT_MOUNT);
    EXPECT_EQ("animation/mountup/7/", PartFolder(*p, EDressUp_MountUp));
    p->ResumeShow(Dax::ERT_WEAPON);
    EXPECT_EQ("animation/weaponride/male/501/", PartFolder(*p, EDressUp_Weapon));
    p->ResumeShow(Dax::ERT_BODY);
    EXPECT_EQ("animation/playerride/301/", PartFolder(*p, EDressUp_Body));
}

TEST_F(RideLook, AMountRecordWithASpecialLookRedressesTheMount) {
    RidePlayer* p = AddRider(14);
    p->_SetHorseID(kStage);
    p->_ChangeRide(kStage);
    p->SetHorseInfo(nullptr);
    EXPECT_EQ(nullptr, p->GetHorseInfo());
    Dax::SPlayHorseInfo* plain = new Dax::SPlayHorseInfo();
    // 49 is the last value below the first special look, so storing this record leaves the mount
    // as it is.
    plain->nHorseduangu = 49;
    p->SetHorseInfo(plain);
    EXPECT_EQ("animation/mountup/7/", PartFolder(*p, EDressUp_MountUp));
    // Null is ignored, not treated as a request to clear. GetHorseInfo must give the very pointer
    // stored before.
    p->SetHorseInfo(nullptr);
    EXPECT_EQ(plain, p->GetHorseInfo()) << "a null record keeps the held one";
    Dax::SPlayHorseInfo* special = new Dax::SPlayHorseInfo();
    special->nHorseduangu = 50;
    // 50 reaches the special look, so storing the record has to redress a mount that is already
    // on, with no separate _ChangeRide.
    p->SetHorseInfo(special);
    EXPECT_EQ(special, p->GetHorseInfo());
    EXPECT_EQ("animation/mountup/23/", PartFolder(*p, EDressUp_MountUp));
}

using Riding = RideTest;

// HorseUp combines what the tests above do by hand: it stores the stage and dresses the mount. It
// also adds the cloak and moves body and weapon to their riding folders. HorseDown must undo every
// part of this, or a walking figure would keep a riding layer.
TEST_F(Riding, MountingPutsTheMountOnAndDismountingTakesItAndTheCloakOff) {
    RidePlayer* p = AddRider(30);
    p->SetWeaponID(playertest::kWeapon);
    p->SetCloakModelID(kCloak);
    p->HorseUp(kStage);
    EXPECT_EQ(kStage, p->GetHorseID());
    EXPECT_EQ("animation/mountdown/7/", PartFolder(*p, EDressUp_MountDown));
    EXPECT_EQ("animation/mountup/7/", PartFolder(*p, EDressUp_MountUp));
    EXPECT_EQ("animation/Cloak/12/", PartFolder(*p, EDressUp_Cloak));
    EXPECT_EQ("animation/playerride/301/", PartFolder(*p, EDressUp_Body));
    EXPECT_EQ("animation/weaponride/male/501/", PartFolder(*p, EDressUp_Weapon));

    p->HorseDown();
    EXPECT_EQ(0, p->GetHorseID());
    EXPECT_EQ("", PartFolder(*p, EDressUp_MountDown));
    EXPECT_EQ("", PartFolder(*p, EDressUp_MountUp));
    EXPECT_EQ("", PartFolder(*p, EDressUp_Cloak));
    EXPECT_EQ("animation/playerwalk/301/", PartFolder(*p, EDressUp_Body));
    EXPECT_EQ("animation/weaponwalk/male/501/", PartFolder(*p, EDressUp_Weapon));
}

TEST_F(Riding, ACloakMessageOnFootOnlyStoresTheCloak) {
    RidePlayer* p = AddRider(31);
    fixtures::ByteWriter w;
    // The message is the player's id in 8 bytes followed by the cloak in 4.
    w.U64(31).I32(kCloak);
    p->MessageProc(MsgId::kPlayerCloak, w.bytes().data(), static_cast<unsigned int>(w.size()));
    EXPECT_EQ(kCloak, p->GetCloakModelID());
    // The cloak layer belongs to riding. On foot the value is merely kept, and the next HorseUp
    // puts it on without a second message.
    EXPECT_EQ("", PartFolder(*p, EDressUp_Cloak));
    p->HorseUp(kStage);
    EXPECT_EQ("animation/Cloak/12/", PartFolder(*p, EDressUp_Cloak));
}

TEST_F(Riding, WithoutAFigureMountingChangesNothing) {
    // Built without AddRider, so this player has no figure. HorseUp must give up before it stores
    // the stage, otherwise the player would count as mounted with nothing to show for it.
    RidePlayer p(32, 1);
    p.HorseUp(kStage);
    EXPECT_EQ(0, p.GetHorseID());
}

TEST_F(Riding, TheHiddenWeaponShowsOnlyWhileRiding) {
    struct Case {
        char sex;
        short weapon;
        const char* riding;
    } cases[] = {
        {1, 2, "animation/hidden_weapons/male/ride/302/"},
        {2, 5, "animation/hidden_weapons/female/ride/405/"},
        {1, 0, ""},
        // No folder for this one: the layer stays down.
        {1, 7, ""},
    };
    unsigned long long id = 40;
    for (const Case& c : cases) {
        RidePlayer* p = AddRider(++id, c.sex);
        p->SetHiddenWeapon(c.weapon);
        // Asking for the layer on foot must make nothing. HorseUp has to bring it up by itself
        // afterwards.
        p->CreateAnQiShow();
        EXPECT_EQ("", PartFolder(*p, EDressUp_HiddenWeapon)) << "on foot, weapon " << c.weapon;
        p->HorseUp(kStage);
        EXPECT_EQ(c.riding, PartFolder(*p, EDressUp_HiddenWeapon)) << "riding, weapon " << c.weapon;
        p->HorseDown();
        EXPECT_EQ("", PartFolder(*p, EDressUp_HiddenWeapon)) << "dismounted, weapon " << c.weapon;
    }
}

TEST_F(Riding, AHiddenWeaponTakenAwayWhileRidingTakesTheLayerDown) {
    RidePlayer* p = AddRider(50);
    p->SetHiddenWeapon(2);
    p->HorseUp(kStage);
    ASSERT_NE("", PartFolder(*p, EDressUp_HiddenWeapon));
    p->SetHiddenWeapon(0);
    // ChangeAnQiShow brings the layer in line with the stored weapon. With 0 stored it removes the
    // layer while the player stays mounted.
    p->ChangeAnQiShow();
    EXPECT_EQ("", PartFolder(*p, EDressUp_HiddenWeapon));
}

TEST_F(Riding, ResetYOffsetPutsTheRiderBackOnTheMount) {
    RidePlayer* p = AddRider(51);
    p->HorseUp(kStage);
    p->SetOffsetY(40.f);
    // Makes sure there is an offset to clear, so that the zero below is the work of ResetYOffset.
    ASSERT_NE(0.f, p->GetBodyShow()->GetYPiexDiff());
    p->ResetYOffset();
    EXPECT_FLOAT_EQ(0.f, p->GetBodyShow()->GetYPiexDiff());
}

using WeddingDress = RideTest;

// Two conditions must hold together: the hero is on map 20002 and the player is on the list. Sex
// then picks body 23 or 24. The last two rows each break one condition and keep armour 301 and the
// weapon.
TEST_F(WeddingDress, OnlyAListedPlayerOnTheWeddingMapWearsIt) {
    EnterHero();
    struct Case {
        unsigned short map;
        bool listed;
        char sex;
        bool dressed;
        const char* body;
    } cases[] = {
        {20002, true, 1, true, "animation/playerwalk/23/"},
        {20002, true, 2, true, "animation/playerwalk/24/"},
        {20002, false, 1, false, "animation/playerwalk/301/"},
        {20001, true, 1, false, "animation/playerwalk/301/"},
    };
    unsigned long long id = 60;
    for (const Case& c : cases) {
        m_hero->SetMapID(c.map);
        RidePlayer* p = AddRider(++id, c.sex);
        p->SetWeaponID(playertest::kWeapon);
        // Weapon and armour are put on for real first. Without a visible weapon layer the later
        // check that the dress hides it would prove nothing.
        p->_ChangeWeapon(playertest::kWeapon, 0);
        p->_ChangeArmor(playertest::kArmour);
        ASSERT_TRUE(PartVisible(*p, EDressUp_Weapon));
        // Setting the list is enough to dress a player who is already there, as no other call
        // follows. Each new list replaces the one of the row before.
        m_marriage->SetWeddingDressList(c.listed ? std::vector<unsigned long long>{id} : std::vector<unsigned long long>{});
        EXPECT_EQ(c.dressed, p->WearsWeddingDress()) << id;
        EXPECT_EQ(c.body, PartFolder(*p, EDressUp_Body)) << id;
        EXPECT_EQ(c.dressed, !PartVisible(*p, EDressUp_Weapon)) << id;
    }
}

TEST_F(WeddingDress, ItHidesEveryLayerButTheBodyAndComesOffWhenUnlisted) {
    EnterHero();
    m_hero->SetMapID(20002);
    RidePlayer* p = AddRider(70);
    p->SetWeaponID(playertest::kWeapon);
    p->HorseUp(kStage);
    m_marriage->SetWeddingDressList({70});
    ASSERT_TRUE(p->WearsWeddingDress());
    EXPECT_TRUE(PartVisible(*p, EDressUp_Body));
    // The other layers are hidden and not removed, which lets them return later without being
    // dressed again by the test.
    for (EDressUp_Animation part : {EDressUp_MountDown, EDressUp_Weapon, EDressUp_MountUp})
        EXPECT_FALSE(PartVisible(*p, part)) << part;

    // An empty list takes the dress off at once. The player is still mounted, so the body has to
    // come back in its riding folder and not the walking one.
    m_marriage->SetWeddingDressList({});
    EXPECT_FALSE(p->WearsWeddingDress());
    EXPECT_EQ("animation/playerride/301/", PartFolder(*p, EDressUp_Body));
    for (EDressUp_Animation part : {EDressUp_MountDown, EDressUp_Body, EDressUp_Weapon, EDressUp_MountUp})
        EXPECT_TRUE(PartVisible(*p, part)) << part;
}

// Putting the dress on works in water, but taking it off does not. An emptied list therefore
// leaves a swimmer dressed, and the removal has to be asked for again on dry ground.
TEST_F(WeddingDress, InWaterTheDressStaysOnUntilDryGround) {
    EnterHero();
    m_hero->SetMapID(20002);
    RidePlayer* p = AddRider(71, 1, 10, playertest::kWaterY);
    ASSERT_TRUE(p->GetBodyShow()->IsInWater());
    m_marriage->SetWeddingDressList({71});
    ASSERT_TRUE(p->WearsWeddingDress());
    m_marriage->SetWeddingDressList({});
    EXPECT_TRUE(p->WearsWeddingDress()) << "removal needs dry ground";
    EXPECT_EQ("animation/playerwalk/23/", PartFolder(*p, EDressUp_Body));

    // The order matters: the body must be out of the water before RemoveWeddingDress is called,
    // because the call is refused while it is in.
    p->GetBodyShow()->SetInWarter(false);
    p->RemoveWeddingDress();
    EXPECT_FALSE(p->WearsWeddingDress());
    EXPECT_EQ("animation/playerwalk/301/", PartFolder(*p, EDressUp_Body));
}

TEST_F(WeddingDress, AFigureMadeOnTheWeddingMapPutsItOnAtOnce) {
    EnterHero();
    m_hero->SetMapID(20002);
    // The list is set before the player exists, so this time it is the making of the figure that
    // has to look the player up.
    m_marriage->SetWeddingDressList({72});
    RidePlayer* listed = AddRider(72);
    EXPECT_TRUE(listed->WearsWeddingDress());
    // With the marriage feature gone there is no list to ask. ShowWeddingDress has to cope with
    // that and leave the player undressed.
    m_marriage.reset();
    RidePlayer* later = AddRider(73);
    later->ShowWeddingDress();
    EXPECT_FALSE(later->WearsWeddingDress()) << "no marriage feature, no dress";
}

using GemRecords = RideTest;

// Makes a gem record. The fixed exp of 77 is what the test below expects to find in nValue3.
fixtures::GemRecord Gem(uint64_t id, uint8_t hole, uint8_t level = 1) {
    fixtures::GemRecord g;
    g.id = id;
    g.hole = hole;
    g.level = level;
    g.exp = 77;
    return g;
}

// Gems are stored under position * 16 + hole: 2 * 16 + 3 = 35, 2 * 16 + 4 = 36 and 5 * 16 + 0 =
// 80. Position 2 comes twice in the message, so four records fill three keys, and gem 4 replaces
// gem 1 under key 35.
TEST_F(GemRecords, TheAllGemsMessageStoresEveryRecordAndRaisesOneUpdate) {
    Listen(CGemInfoUpdate::EventName);
    RidePlayer* p = AddRider(90);
    fixtures::GemAllMessage m;
    m.pieces = {{2, {Gem(1, 3), Gem(2, 4)}}, {5, {Gem(3, 0)}}, {2, {Gem(4, 3, 6)}}};
    const fixtures::Bytes bytes = m.Encode();
    EXPECT_TRUE(Dax::ApplyAllGemInfo(*p, bytes.data(), static_cast<unsigned int>(bytes.size())));
    const Dax::CPlayer::GemMap& gems = *p->GetGemInfo();
    ASSERT_EQ(3u, gems.size());
    // Position 2, hole 3 is key 35; the later record of that key wins.
    ASSERT_TRUE(gems.count(35));
    EXPECT_EQ(4u, gems.at(35)->llGemId);
    EXPECT_EQ(6, gems.at(35)->cLevel);
    EXPECT_EQ(77, gems.at(35)->nValue3);
    EXPECT_EQ(2, gems.at(35)->cEquipPos);
    EXPECT_EQ(2u, gems.at(36)->llGemId);
    EXPECT_EQ(3u, gems.at(80)->llGemId);
    // One event for the whole message, not one per record, so listeners hear of the gems once they
    // are all stored.
    EXPECT_EQ(1, m_recorder.Count(CGemInfoUpdate::EventName));
}

TEST_F(GemRecords, AShortOrGarbledMessageStoresNothing) {
    Listen(CGemInfoUpdate::EventName);
    RidePlayer* p = AddRider(91);
    // One gem is stored beforehand. A size that stays at 1 therefore shows two things: nothing was
    // added, and a bad message did not wipe what the player had.
    p->AddGemInfo(Dax::GemInfo());
    fixtures::GemAllMessage m;
    m.pieces = {{2, {Gem(1, 3), Gem(2, 4)}}};
    const fixtures::Bytes whole = m.Encode();
    fixtures::ByteWriter negative;
    // One piece at position 2 that claims -1 gems. The count must be rejected before it is used as
    // a loop bound or a size.
    negative.I16(1).U8(2).I16(-1);
    fixtures::ByteWriter hugeCount;
    // The piece claims 30000 gems but a single record follows. Even that complete record must not
    // be stored.
    hugeCount.I16(1).U8(2).I16(30000);
    Gem(5, 1).Write(hugeCount);
    const fixtures::Bytes inputs[] = {
        fixtures::Bytes(whole.begin(), whole.end() - 1),  // the last record cut
        fixtures::Bytes(whole.begin(), whole.begin() + 3), // inside the first count
        negative.bytes(),
        hugeCount.bytes(),
        fixtures::Bytes{0xff, 0xff},  // a negative piece count
    };
    // The message with its last record cut still starts with a whole gem. Storing while reading
    // would leave that one behind, so everything has to be read successfully before the first gem
    // is stored.
    for (const fixtures::Bytes& in : inputs) {
        EXPECT_FALSE(Dax::ApplyAllGemInfo(*p, in.data(), static_cast<unsigned int>(in.size()))) << in.size();
        EXPECT_EQ(1u, p->GetGemInfo()->size()) << in.size();
    }
    EXPECT_EQ(0, m_recorder.Count(CGemInfoUpdate::EventName));
}

// Looks swapped while memory runs low, as the client runs it: no stand-in source, the
// live registry answers for the entities and the memory monitor for the memory.
class LowMemoryLooks : public RideTest {
protected:
    // The order matters: the hero enters first, then the hooks are swapped, and the monitor is
    // made last so that it meets the test's figures from its first reading. Only the two memory
    // hooks are replaced in the copy, and the others keep working as before.
    void SetUp() override {
        RideTest::SetUp();
        EnterHero();
        m_savedHooks = ::GetServiceHooks();
        ::SServiceHooks hooks = m_savedHooks;
        hooks.pSysFreeKB = [] { return s_freeKb; };
        hooks.pSelfUsedKB = [] { return s_usedKb; };
        ::SetServiceHooks(hooks);
        m_monitor.reset(new Dax::CMemoryMonitor());
    }
    // Undoes SetUp in reverse: the monitor goes while its hooks are still in place, and the real
    // hooks return before the base fixture is taken down.
    void TearDown() override {
        m_monitor.reset();
        ::SetServiceHooks(m_savedHooks);
        RideTest::TearDown();
    }
    // One sample of the monitor with these figures.
    void Memory(int freeMb, int usedMb) {
        // The hooks report kilobytes while the tests speak in megabytes: 30 becomes 30720.
        s_freeKb = freeMb * 1024;
        s_usedKb = usedMb * 1024;
        // Passing a full sample interval makes the monitor take a reading now instead of waiting
        // for time to add up.
        m_monitor->Update(Dax::CMemoryMonitor::kSampleSeconds);
    }
    // Registers a pet of the given owner. The owner need not exist, which the test uses for a
    // stray pet.
    Dax::CPet* AddPet(unsigned long long id, unsigned long long owner) {
        Dax::CPet* pet = new Dax::CPet();
        pet->_SetEntityID(id);
        pet->_SetOwnerInstID(owner);
        pet->SetTile(31, 31, false);
        // The middle of tile 31 at 25 pixels a tile: 31 * 25 + 13 = 788.
        pet->SetPixel(31 * 25.f + 13.f, 31 * 25.f + 13.f);
        // EXPECT and not ASSERT, because gtest's fatal asserts can be used only in functions that
        // return void.
        EXPECT_TRUE(m_registry->AddEntity(pet));
        return pet;
    }
    // The level an entity's look was filed at, or -1.
    int Filed(unsigned long long id) const {
        for (int level = 0; level < 3; ++level)
            for (Dax::SReplaceData* e : m_loader->GetReplaceList(level))
                if (e->nEntityId == id) return level;
        return -1;
    }
    // Static because the hooks are plain functions without captures and could not reach a member
    // of the fixture object. The values outlast a test, so call Memory before relying on them.
    static int s_freeKb;
    static int s_usedKb;
    ::SServiceHooks m_savedHooks;
    std::unique_ptr<Dax::CMemoryMonitor> m_monitor;
};
int LowMemoryLooks::s_freeKb = 0;
int LowMemoryLooks::s_usedKb = 0;

TEST_F(LowMemoryLooks, TheRegistryAnswersForRidersWalkersAndPets) {
    enum : unsigned long long { kRider = 71, kWalker = 72, kHeroPet = 73, kRiderPet = 74, kStray = 75 };
    AddRider(kRider)->_SetHorseID(kStage);
    AddRider(kWalker);
    AddPet(kHeroPet, m_hero->GetEntityID());
    AddPet(kRiderPet, kRider);
    AddPet(kStray, 9999);
    Memory(30, 120);
    ASSERT_TRUE(m_monitor->IsMemoryLackEmergence());

    // path and typeAfter are what CheckReplaceRes leaves in its arguments, replaced is its answer,
    // and level is the list in which the look waits to be given back.
    struct Case {
        const char* name;
        unsigned long long id;
        Dax::EReplaceType type;
        bool replaced;
        const char* path;
        Dax::EReplaceType typeAfter;
        int level;
    } cases[] = {
        {"a rider's body", kRider, Dax::ERT_BODY, true, "animation/playerride/0/", Dax::ERT_BODY, 2},
        {"a walker's weapon", kWalker, Dax::ERT_WEAPON, true, "animation/playerwalk/0/", Dax::ERT_NONE, 2},
        {"the hero's pet", kHeroPet, Dax::ERT_PET, true, "animation/playerwalk/0/", Dax::ERT_PET, 1},
        {"another player's pet", kRiderPet, Dax::ERT_PET, true, "animation/playerwalk/0/", Dax::ERT_PET, 2},
        {"a pet whose owner is gone", kStray, Dax::ERT_PET, false, "animation/playerwalk/0/", Dax::ERT_PET, -1},
        {"the hero's own body", m_hero->GetEntityID(), Dax::ERT_BODY, false, "asked/", Dax::ERT_BODY, -1},
    };
    for (const Case& c : cases) {
        // path and type are fresh copies for each case, since the call writes to both. A path
        // still reading "asked/" afterwards means the look was left alone, as for the hero's body.
        std::string path = "asked/";
        Dax::EReplaceType type = c.type;
        EXPECT_EQ(c.replaced, m_loader->CheckReplaceRes(path, c.id, type)) << c.name;
        EXPECT_EQ(c.path, path) << c.name;
        EXPECT_EQ(c.typeAfter, type) << c.name;
        EXPECT_EQ(c.level, Filed(c.id)) << c.name;
    }

    // Memory back: the hero's pet first, then the others, each to its own entity.
    Memory(500, 50);
    // This one update gives back the hero's pet from level 1 while the rider at level 2 still
    // waits, so the lower level is served first and not everything is reloaded at once.
    m_loader->Update(2.1f);
    EXPECT_EQ(-1, Filed(kHeroPet));
    EXPECT_EQ(2, Filed(kRider));
}

}  // namespace
}  // namespace ridetest
