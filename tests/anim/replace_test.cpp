// Looks swapped for shared defaults under memory pressure, and given back.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "World/CLoadResource.h"

using namespace Dax;

namespace {

// Plays the game's side towards the loader. Nothing here calls back into the loader, so a look
// that is given back is not filed anew during a test.
class FakeLooks : public ILookSource {
public:
    bool GetEntity(uint64_t id, SEntityLook& out) override
    {
        auto it = entities.find(id);
        if (it == entities.end())
            return false;
        out = it->second;
        return true;
    }
    void ResumeShow(uint64_t id, EReplaceType type) override { resumed.push_back({id, type}); }
    bool IsMemoryLackCommon() override { return common; }
    bool IsMemoryLackEmergence() override { return emergency; }

    std::map<uint64_t, SEntityLook> entities;
    std::vector<std::pair<uint64_t, EReplaceType> > resumed;
    bool common = false, emergency = false;
};

ILookSource::SEntityLook Look(int classType, short horse = 0, uint64_t owner = 0)
{
    ILookSource::SEntityLook l;
    l.nClassType = classType;
    l.bIsPlayer = classType == ECT_PLAYER || classType == ECT_ROLE;
    l.nHorseId = horse;
    l.nOwnerId = owner;
    return l;
}

enum Memory { kEnough, kShort, kEmergency };
enum : uint64_t { kHero = 1, kOther = 2, kRider = 3, kHeroPet = 4, kOtherPet = 5, kMonster = 6, kOrphanPet = 7 };

class ReplaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        looks.entities[kHero] = Look(ECT_ROLE);
        looks.entities[kOther] = Look(ECT_PLAYER);
        looks.entities[kRider] = Look(ECT_PLAYER, 5);
        looks.entities[kHeroPet] = Look(ECT_PET, 0, kHero);
        looks.entities[kOtherPet] = Look(ECT_PET, 0, kOther);
        looks.entities[kMonster] = Look(ECT_MONSTER);
        // Owner 999 is not in the map, so looking up this pet succeeds but looking up its owner
        // fails.
        looks.entities[kOrphanPet] = Look(ECT_PET, 0, 999);
        fresh();
    }
    void memory(Memory m)
    {
        looks.common = m != kEnough;
        looks.emergency = m == kEmergency;
    }
    // The level an entry was filed at, or -1.
    int filedLevel(uint64_t id) const
    {
        for (int level = 0; level < 3; ++level)
            for (SReplaceData* e : loader->GetReplaceList(level))
                if (e->nEntityId == id)
                    return level;
        return -1;
    }
    FakeLooks looks;
    // A new loader with empty lists (the old one goes first: one instance at a time).
    void fresh()
    {
        // reset(new ...) alone would build the new loader before destroying the old one, so the
        // old one goes in a step of its own. The new loader has no source yet, which is why it is
        // set again.
        loader.reset();
        loader.reset(new CLoadResource());
        loader->SetLookSource(&looks);
    }
    // Declared after looks because members are destroyed in reverse order: the loader goes first,
    // and the source address it was given stays valid for its whole life.
    std::unique_ptr<CLoadResource> loader;
};

} // namespace

TEST_F(ReplaceTest, ReplacementDependsOnMemoryTypeAndEntity)
{
    struct Case {
        const char* name;
        Memory memory;
        uint64_t entity;
        EReplaceType type;
        // This result alone does not tell whether path changed: for the pet whose owner is unknown
        // the call returns false, yet path becomes animation/playerwalk/0/ and nothing is filed.
        bool replaced;
        const char* path; // expected path afterwards
        EReplaceType typeAfter;
        // -1 means in no list. A dropped effect counts as replaced but is not filed, so there is
        // nothing to give back later.
        int level;
    } cases[] = {
        {"enough memory", kEnough, kOther, ERT_WEAPON, false, "asked/", ERT_WEAPON, -1},
        {"short: a mount keeps its look", kShort, kOther, ERT_MOUNT, false, "asked/", ERT_MOUNT, -1},
        {"short: another's weapon shows nothing", kShort, kOther, ERT_WEAPON, true, "", ERT_NONE, 2},
        {"short: another's body walks", kShort, kOther, ERT_BODY, true, "animation/playerwalk/0/", ERT_BODY, 2},
        {"short: a rider's body rides", kShort, kRider, ERT_BODY, true, "animation/playerride/0/", ERT_BODY, 2},
        {"short: layer 5 like a weapon", kShort, kOther, ERT_LAYER5, true, "", ERT_NONE, 2},
        {"short: the hero's layer 6 walks", kShort, kHero, ERT_LAYER6, true, "animation/playerwalk/0/", ERT_NONE, 1},
        {"short: the hero's pet", kShort, kHeroPet, ERT_PET, true, "animation/playerwalk/0/", ERT_PET, 1},
        {"short: another's pet", kShort, kOtherPet, ERT_PET, true, "animation/playerwalk/0/", ERT_PET, 2},
        {"short: an effect is dropped", kShort, 0, ERT_EFFECT, true, "", ERT_NONE, -1},
        {"emergency: an effect is dropped", kEmergency, 0, ERT_EFFECT, true, "", ERT_NONE, -1},
        {"emergency: another's mount", kEmergency, kOther, ERT_MOUNT, true, "animation/mountdown/0/", ERT_MOUNT, 0},
        {"emergency: another's weapon walks", kEmergency, kOther, ERT_WEAPON, true, "animation/playerwalk/0/",
         ERT_NONE, 2},
        {"emergency: a rider's weapon rides", kEmergency, kRider, ERT_LAYER6, true, "animation/playerride/0/",
         ERT_NONE, 2},
        {"emergency: the hero's mount stays", kEmergency, kHero, ERT_MOUNT, false, "asked/", ERT_MOUNT, -1},
        {"emergency: the hero's body stays", kEmergency, kHero, ERT_BODY, false, "asked/", ERT_BODY, -1},
        {"emergency: the hero's weapon stays", kEmergency, kHero, ERT_WEAPON, false, "asked/", ERT_WEAPON, -1},
        {"emergency: the hero's layer 5 walks", kEmergency, kHero, ERT_LAYER5, true, "animation/playerwalk/0/",
         ERT_NONE, 1},
        {"emergency: unknown entity", kEmergency, 77, ERT_BODY, false, "asked/", ERT_BODY, -1},
        {"emergency: a monster is no player", kEmergency, kMonster, ERT_BODY, false, "asked/", ERT_BODY, -1},
        {"emergency: a player is no pet", kEmergency, kOther, ERT_PET, false, "asked/", ERT_PET, -1},
        {"emergency: a pet without owner", kEmergency, kOrphanPet, ERT_PET, false, "animation/playerwalk/0/",
         ERT_PET, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // From here to the end of the loop body this name hides the fixture's fresh(), so the
        // loader has to be renewed before this line.
        CLoadResource& fresh = *loader;
        memory(c.memory);
        std::string path = "asked/";
        EReplaceType type = c.type;
        EXPECT_EQ(fresh.CheckReplaceRes(path, c.entity, type), c.replaced);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(type, c.typeAfter);
        int level = -1;
        for (int l = 0; l < 3; ++l)
            for (SReplaceData* e : fresh.GetReplaceList(l))
                if (e->nEntityId == c.entity) {
                    level = l;
                    // The entry keeps the type from before the call changed it. With memory short,
                    // another player's weapon returns to the caller as ERT_NONE, but the entry
                    // says ERT_WEAPON, the type that ResumeShow is later called with.
                    EXPECT_EQ(e->eType, c.type) << "filed with the type as asked";
                }
        EXPECT_EQ(level, c.level);
    }
}

TEST_F(ReplaceTest, PriorityLevels)
{
    struct Case {
        EReplaceType type;
        EClassType cls;
        int level;
    } cases[] = {
        {ERT_MOUNT, ECT_PLAYER, 0}, {ERT_MOUNT, ECT_ROLE, 0},  {ERT_BODY, ECT_ROLE, 1},
        {ERT_LAYER6, ECT_ROLE, 1},  {ERT_PET, ECT_PLAYER, 2},  {ERT_WEAPON, ECT_PLAYER, 2},
        {ERT_EFFECT, ECT_PLAYER, -1}, {ERT_NONE, ECT_ROLE, -1}, {ERT_BODY, ECT_PET, -1},
        {ERT_MOUNT, ECT_MONSTER, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loader->GetPriorityLevel(c.type, c.cls), c.level) << c.type << "/" << c.cls;
        // All rows use id 100. The six rows with a level put two entries in each list, so entries
        // of one entity that differ in type or class are not merged; the four -1 rows add nothing.
        loader->AddToList(c.type, c.cls, 100);
    }
    EXPECT_EQ(loader->GetReplaceList(0).size(), 2u);
    EXPECT_EQ(loader->GetReplaceList(1).size(), 2u);
    EXPECT_EQ(loader->GetReplaceList(2).size(), 2u);
}

TEST_F(ReplaceTest, LooksComeBackOnePerFrameByMemoryState)
{
    // The levels are filed in the order 0, 2, 1, 2, while level 1 must come back before level 2,
    // so the order of return cannot simply be the order of filing.
    loader->AddToList(ERT_MOUNT, ECT_PLAYER, kOther);  // level 0
    loader->AddToList(ERT_WEAPON, ECT_PLAYER, kRider); // level 2
    loader->AddToList(ERT_BODY, ECT_ROLE, kHero);      // level 1
    loader->AddToList(ERT_BODY, ECT_PLAYER, 77);       // level 2, entity gone by now

    // Within the first 2 s nothing comes back.
    memory(kEnough);
    // Two frames of 1 s bring the timer to exactly 2.0, which is not enough yet: the limit has to
    // be passed, not reached.
    loader->Update(1.0f);
    loader->Update(1.0f);
    EXPECT_TRUE(looks.resumed.empty());

    // Emergency: nothing, and the 2-second wait starts again.
    memory(kEmergency);
    // Clears the flag that memory(kEmergency) also sets, leaving emergency without shortage. The
    // wait would be over at 2.0 + 0.5 = 2.5 s, so it is the memory state that holds the looks
    // back.
    looks.common = false;
    loader->Update(0.5f);
    EXPECT_TRUE(looks.resumed.empty());
    EXPECT_EQ(loader->GetRestoreTimer(), 0.f);

    // Short and in emergency: nothing, the timer keeps running.
    memory(kEmergency);
    // Counting starts from the 0 left by the step before and reaches 2.5 s. The timer is not reset
    // here, so the next step can use a frame of zero length.
    loader->Update(2.5f);
    EXPECT_TRUE(looks.resumed.empty());
    EXPECT_GT(loader->GetRestoreTimer(), 2.f);

    // Short only: level 0 (other players' mounts) first, then the wait restarts.
    memory(kShort);
    loader->Update(0.f);
    ASSERT_EQ(looks.resumed.size(), 1u);
    EXPECT_EQ(looks.resumed[0], std::make_pair(uint64_t(kOther), ERT_MOUNT));
    loader->Update(0.f);
    EXPECT_EQ(looks.resumed.size(), 1u);
    EXPECT_EQ(loader->GetRestoreTimer(), 0.f);

    // Recovered: level 1 before level 2, one per frame; a vanished entity is dropped silently.
    memory(kEnough);
    // The timer goes from 0 to 2.1 s, and this same frame gives back the hero's body. The two
    // short frames after it handle the rider and then entity 77, without another wait of 2 s.
    loader->Update(2.1f);
    loader->Update(0.016f);
    loader->Update(0.016f);
    ASSERT_EQ(looks.resumed.size(), 3u);
    EXPECT_EQ(looks.resumed[1], std::make_pair(uint64_t(kHero), ERT_BODY));
    EXPECT_EQ(looks.resumed[2], std::make_pair(uint64_t(kRider), ERT_WEAPON));
    // Entity 77 was filed after the rider in the same level, so its turn comes in the third frame.
    // Its lookup fails, and the entry leaves the list without a ResumeShow call.
    EXPECT_EQ(filedLevel(77), -1);
    // With the lists empty, this frame sets the timer back, so the wait starts from zero again.
    loader->Update(0.016f);
    EXPECT_EQ(loader->GetRestoreTimer(), 0.f);
    EXPECT_EQ(looks.resumed.size(), 3u);
}

TEST_F(ReplaceTest, WithoutASourceNothingIsKnownOrReplaced)
{
    loader->SetLookSource(nullptr);
    for (EReplaceType type : {ERT_EFFECT, ERT_BODY, ERT_MOUNT}) {
        std::string path = "asked/";
        EReplaceType asked = type;
        EXPECT_FALSE(loader->CheckReplaceRes(path, kOther, asked)) << type;
        EXPECT_EQ(path, "asked/");
        EXPECT_EQ(asked, type);
    }
    loader->AddToList(ERT_BODY, ECT_ROLE, kHero);
    // 3 s is past the 2 s limit, and without a source memory counts as sufficient, so the level 1
    // entry is taken out. There is no source on which ResumeShow could be called.
    loader->Update(3.f);
    EXPECT_TRUE(loader->GetReplaceList(1).empty()) << "given back (no entity to tell)";
    EXPECT_TRUE(looks.resumed.empty());
}
