// The hero's team exterior (leaving its team clears the members' marks), the
// mount record fields the mount logic keeps on the hero, and the marriage
// record; with the marriage and mount logic that hand them over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activity/HorseUpActivity.h"
#include "Logic/Mount/HorseLogic.h"
#include "Message/MsgIds.h"
#include "PlayerRideFixture.h"
#include "SDK/core/Events.h"
#include "fixtures/ResWriter.h"

namespace ridetest {
namespace {

// Not zero, because a team id of 0 in the message means that the hero has left.
const unsigned long long kTeam = 77;

// Starts each test with an entered hero and no pending posts, and adds helpers for the two sources
// a team change draws on: the team message and the member list.
class HeroRecords : public RideTest {
protected:
    void SetUp() override {
        RideTest::SetUp();
        EnterHero();
        Drain();
    }

    // The payload is the team id followed by the id of the entity concerned, eight bytes each. It
    // goes to the hero's handler whichever entity it names, so a test can send one meant for
    // somebody else.
    void HeroTeam(unsigned long long team, unsigned long long entity) {
        fixtures::ByteWriter w;
        w.U64(team).U64(entity);
        m_hero->MessageProc(MsgId::kPlayerTeam, w.bytes().data(), static_cast<unsigned int>(w.size()));
    }

    void Members(const std::vector<unsigned long long>& ids) {
        m_team->GetMemberInfoVec().clear();
        for (unsigned long long id : ids) {
            Dax::STeamMemberInfo member;
            member.llPlayerId = id;
            m_team->GetMemberInfoVec().push_back(member);
        }
    }
};

TEST_F(HeroRecords, ATeamMessageForAnotherEntityChangesNothing) {
    m_hero->_SetTroopID(kTeam);
    HeroTeam(0, herotest::kHeroId + 1);
    EXPECT_EQ(kTeam, m_hero->GetTroopID());
    EXPECT_TRUE(Drain().empty());
}

TEST_F(HeroRecords, JoiningATeamOpensTheTeamPanel) {
    HeroTeam(kTeam, herotest::kHeroId);
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kTeamPanelOpen});
}

TEST_F(HeroRecords, LeavingATeamClearsTheMarksOfMembersOnTheMap) {
    m_hero->_SetTroopID(kTeam);
    AddMapTeam(kTeam, 2);
    RidePlayer* member = AddRider(20);
    RidePlayer* stranger = AddRider(21);
    fixtures::ByteWriter w;
    w.U64(kTeam).U64(20);
    // The member has to learn of its team by its own message, after the hero's team is set;
    // sharing the team is what gives it the mark. The stranger gets no such message.
    member->MessageProc(MsgId::kPlayerTeam, w.bytes().data(), static_cast<unsigned int>(w.size()));
    ASSERT_TRUE(member->HasOtherShow("sameteam"));
    // A member that is a monster or gone is passed over.
    Members({20, 999, 21});
    Drain();

    // Leaving walks the member list, takes the mark off those found on the map and drops the map's
    // team data. Entry 21 has no mark to lose and must pass without harm.
    HeroTeam(0, herotest::kHeroId);
    EXPECT_FALSE(member->HasOtherShow("sameteam"));
    EXPECT_FALSE(stranger->HasOtherShow("sameteam"));
    EXPECT_EQ(0u, m_hero->GetTroopID());
    EXPECT_FALSE(m_mapTeams->HasData(kTeam));
    EXPECT_EQ(Ids(Drain()), (std::vector<unsigned int>{MsgId::kTeamMapLists, MsgId::kTeamPanelClose}));
}

TEST_F(HeroRecords, LeavingATeamWhoseMembersAreElsewhereStillClosesThePanel) {
    m_hero->_SetTroopID(kTeam);
    Members({501, 502});
    HeroTeam(0, herotest::kHeroId);
    EXPECT_EQ(0u, m_hero->GetTroopID());
    EXPECT_EQ(Ids(Drain()), (std::vector<unsigned int>{MsgId::kTeamMapLists, MsgId::kTeamPanelClose}));

    // Without a team list at all as well.
    m_team.reset();
    // The first leave set the id to 0, so the hero needs a team again before it can leave a second
    // time.
    m_hero->_SetTroopID(kTeam);
    HeroTeam(0, herotest::kHeroId);
    EXPECT_EQ(0u, m_hero->GetTroopID());
    EXPECT_EQ(Ids(Drain()), (std::vector<unsigned int>{MsgId::kTeamMapLists, MsgId::kTeamPanelClose}));
}

TEST_F(HeroRecords, AShortTeamMessageIsDropped) {
    m_hero->_SetTroopID(kTeam);
    // Eleven of the sixteen bytes: a complete team id of 0 and three bytes of the entity id. A
    // handler that acted on the first field before reading the second would take the hero out of
    // its team.
    const fixtures::Bytes cut = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x03};
    m_hero->MessageProc(MsgId::kPlayerTeam, cut.data(), static_cast<unsigned int>(cut.size()));
    EXPECT_EQ(kTeam, m_hero->GetTroopID());
    EXPECT_TRUE(Drain().empty());
}

TEST_F(HeroRecords, TheMountFieldsNeedTheHerosKindOfRecord) {
    EXPECT_EQ(0, m_hero->GetHorseAdvancedBless()) << "before any mount record";
    // Without a record the value is dropped, not kept for a later one.
    m_hero->SetHorseAdvancedBless(30);
    EXPECT_EQ(0, m_hero->GetHorseAdvancedBless());

    m_hero->SetHorseInfo(new Dax::SPlayHorseInfo());
    m_hero->SetHorseAdvancedBless(30);
    EXPECT_EQ(0, m_hero->GetHorseAdvancedBless()) << "a plain player's record has no bless value";

    // The pointer is kept to read the box number and cool-downs directly, and is good as long as
    // the hero holds this record.
    Dax::SRoleHorseInfo* record = new Dax::SRoleHorseInfo();
    m_hero->SetHorseInfo(record);
    m_hero->SetHorseAdvancedBless(30);
    m_hero->SetRoleHorseBoxNum(4);
    m_hero->SetRoleHorseCdInfo(11, 12);
    EXPECT_EQ(30, m_hero->GetHorseAdvancedBless());
    EXPECT_EQ(4, record->cBoxNum);
    EXPECT_EQ(11, record->nCoolDown1);
    EXPECT_EQ(12, record->nCoolDown2);
}

// The logic stores these values in the hero's mount record, so it reports 0 before there is one
// and the hero's record shows each value set.
TEST_F(HeroRecords, TheMountLogicKeepsItsFieldsOnTheHero) {
    Dax::CHorseLogic logic;
    EXPECT_EQ(0, logic.GetBless());
    m_hero->SetHorseInfo(new Dax::SRoleHorseInfo());
    logic.OnAdvanceResult(55);
    logic.SetBoxNum(2);
    logic.SetCoolDowns(5, 6);
    EXPECT_EQ(55, logic.GetBless());
    // GetHorseInfo returns the general record type, so the cast also proves that the hero still
    // holds its own kind.
    Dax::SRoleHorseInfo* record = dynamic_cast<Dax::SRoleHorseInfo*>(m_hero->GetHorseInfo());
    ASSERT_TRUE(record);
    EXPECT_EQ(2, record->cBoxNum);
    EXPECT_EQ(5, record->nCoolDown1);
    EXPECT_EQ(6, record->nCoolDown2);
}

TEST_F(HeroRecords, TheRidingStateMountsWithTheHopAndDismountsAtOnce) {
    Dax::CHorseLogic logic;
    // 7 is neither mounting (1) nor dismounting (0) and has to be ignored.
    logic.OnRideState(7, kStage);
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_HorseUp));
    logic.OnRideState(1, kStage);
    ASSERT_TRUE(m_hero->HasActivity(Dax::EActivity_HorseUp));
    // Runs the hop to its end in steps of 0.05, at most 60 of them or 3 seconds, so an activity
    // that does not finish fails the checks below and does not hang the test.
    for (int i = 0; i < 60 && m_hero->HasActivity(Dax::EActivity_HorseUp); ++i) m_hero->Update(0.05f);
    EXPECT_EQ(kStage, m_hero->GetHorseID());
    EXPECT_EQ("animation/mountup/7/", PartFolder(*m_hero, EDressUp_MountUp));
    logic.OnRideState(0, 0);
    EXPECT_EQ(0, m_hero->GetHorseID());
    EXPECT_EQ("", PartFolder(*m_hero, EDressUp_MountUp));
}

TEST_F(HeroRecords, TheMarriageRecordIsTheHerosOwnCopy) {
    Dax::SMarryInfo info;
    info.llId = 3;
    info.strName = "小龙女";
    info.llSecondId = 4;
    info.nValue1 = 1;
    info.nValue2 = 2;
    m_marriage->SetMarryInfo(info);
    // Changing the source afterwards shows that the hero's record does not refer to it.
    info.strName = "changed";
    const Dax::SMarryInfo kept = m_hero->GetMarryInfo();
    EXPECT_EQ("小龙女", kept.strName);
    EXPECT_EQ(3u, kept.llId);
    EXPECT_EQ(4u, kept.llSecondId);
    EXPECT_EQ(1, kept.nValue1);
    EXPECT_EQ(2, kept.nValue2);

    // A divorce puts the record back to its empty state, id included.
    m_marriage->ForceDivorce();
    EXPECT_EQ("", m_hero->GetMarryInfo().strName);
    EXPECT_EQ(0u, m_hero->GetMarryInfo().llId);
}

TEST_F(HeroRecords, TheWeddingListIsAnnouncedEvenWhenEmptied) {
    // Listening starts before the first list is set, because the count of 2 at the end takes one
    // event for the filled list and one for the empty one.
    Listen(CDressUpDataChange::EventName);
    m_marriage->SetWeddingDressList({5, 6});
    EXPECT_TRUE(m_marriage->BeWeddingDress(6));
    EXPECT_FALSE(m_marriage->BeWeddingDress(7));
    m_marriage->SetWeddingDressList({});
    EXPECT_FALSE(m_marriage->BeWeddingDress(6));
    EXPECT_EQ(2, m_recorder.Count(CDressUpDataChange::EventName));
}

}  // namespace
}  // namespace ridetest
