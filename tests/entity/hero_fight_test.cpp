// The hero's relation to every entity, its target, its fight checks and its
// reaction to being hurt.

#include <gtest/gtest.h>

#include "HeroFightFixture.h"

using namespace herotest;
using Dax::CRole;

namespace {

class HeroRelation : public HeroFightTest {};

struct PlayerCase {
    const char* name;
    unsigned char pkMode;
    unsigned long long heroTeam, otherTeam;
    unsigned long long otherGuild;
    int expected;
};

// Hero guild 70, allied 71, enemy 72; 73 is a guild without relation.
const PlayerCase kPlayerCases[] = {
    {"peace rates everyone a friend", 0, 0, 5, 72, CRole::kRelationFriend},
    {"team mode: same team", 1, 5, 5, 0, CRole::kRelationFriend},
    {"team mode: another team", 1, 5, 6, 70, CRole::kRelationFoe},
    {"team mode: hero in a team, other without", 1, 5, 0, 0, CRole::kRelationFoe},
    {"team mode: hero without, other in a team", 1, 0, 5, 0, CRole::kRelationFoe},
    {"team mode: both without a team are not teammates", 1, 0, 0, 70, CRole::kRelationFoe},
    {"guild mode: own guild", 2, 0, 0, 70, CRole::kRelationFriend},
    {"guild mode: allied guild", 2, 0, 0, 71, CRole::kRelationFriend},
    {"guild mode: enemy guild", 2, 5, 5, 72, CRole::kRelationFoe},
    {"guild mode: unrelated guild", 2, 0, 0, 73, CRole::kRelationFoe},
    {"guild mode: no guild", 2, 0, 0, 0, CRole::kRelationFoe},
    {"all mode: teammate of the own guild", 3, 5, 5, 70, CRole::kRelationFoe},
};

TEST_F(HeroRelation, PlayersByThePkMode) {
    Guilds(70, {71}, {72});
    m_hero->_SetBanghuiID(70);
    for (const PlayerCase& c : kPlayerCases) {
        SCOPED_TRACE(c.name);
        m_hero->_SetPKState(c.pkMode);
        m_hero->_SetTroopID(c.heroTeam);
        Player(500, 40, c.otherTeam, c.otherGuild);
        EXPECT_EQ(m_hero->GetRelation(500), c.expected);
        m_registry->DeleteEntity(500);
    }
}

TEST_F(HeroRelation, APetIsRatedAsItsOwner) {
    m_hero->_SetPKState(1);
    m_hero->_SetTroopID(5);
    Player(500, 40, 5);
    Player(501, 40, 6, 0, 23, 20);
    Pet(600, 500);
    Pet(601, 501);
    Pet(602, kHeroId);
    Pet(603, 777);  // owner not on the map
    Pet(604, 601);  // a "pet" naming a pet: no owner chain
    EXPECT_EQ(m_hero->GetRelation(600), CRole::kRelationFriend);
    EXPECT_EQ(m_hero->GetRelation(601), CRole::kRelationFoe);
    EXPECT_EQ(m_hero->GetRelation(602), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(603), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(604), CRole::kRelationNone);
    // The owner's side changes, the pet follows.
    m_hero->_SetPKState(3);
    EXPECT_EQ(m_hero->GetRelation(600), CRole::kRelationFoe);
}

TEST_F(HeroRelation, OtherKindsOfEntity) {
    m_hero->_SetPKState(0);
    Fighter(Dax::ECT_MONSTER, 300);
    Plain(Dax::ECT_NPC, 301);
    Plain(Dax::ECT_SCENEITEM, 302);
    Plain(Dax::ECT_ENTITY, 303);
    Fighter(Dax::ECT_PET, 304);  // class type 13 without an owner to tell
    EXPECT_EQ(m_hero->GetRelation(300), CRole::kRelationFoe);
    EXPECT_EQ(m_hero->GetRelation(301), CRole::kRelationNpc);
    EXPECT_EQ(m_hero->GetRelation(302), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(303), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(304), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(kHeroId), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(12345), CRole::kRelationNone);
}

}  // namespace
