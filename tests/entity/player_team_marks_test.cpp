// The same-team mark at a player's feet, the guild-relation icon beside it and
// the guild id's change event.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Message/MsgIds.h"
#include "GuildFeed.h"
#include "PlayerRideFixture.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "fixtures/ResWriter.h"

namespace ridetest {
namespace {

// The hero's team. The tests use 88 as a team that is not the hero's.
const unsigned long long kTeam = 77;
const unsigned long long kOwnGuild = 5;
const unsigned long long kAlliedGuild = 6;
const unsigned long long kEnemyGuild = 7;
// Stands in neither of the lists that SetUp gives the hero's guild; one test later adds it to the
// enemies.
const unsigned long long kStrangerGuild = 8;

// Puts the hero into kTeam before any other player arrives, since a mark depends on comparing a
// player's team with the hero's.
class TeamMarks : public RideTest {
protected:
    void SetUp() override {
        // A fatal failure inside a helper returns from that helper only. The wrapper makes SetUp
        // stop as well, before m_hero is used.
        ASSERT_NO_FATAL_FAILURE(RideTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(EnterHero());
        ASSERT_NE(m_hero, nullptr);
        m_hero->_SetTroopID(kTeam);
    }

    // Builds the team message, the team id first and then the player it is about, and hands it to
    // the receiver. The two players may differ, which one test uses.
    bool Team(Dax::CPlayer& receiver, unsigned long long team, unsigned long long player) {
        fixtures::ByteWriter w;
        w.U64(team).U64(player);
        return receiver.MessageProc(MsgId::kPlayerTeam, w.bytes().data(), static_cast<unsigned int>(w.size()));
    }
};

// The mark follows each change of team: it comes with 77, goes with 88, returns with 77 and goes
// with 0. The last step also removes 77 from the map's team list, because that is the team being
// left; 88 stays listed.
TEST_F(TeamMarks, AMarkForTheHerosTeamComesMovesAndGoes) {
    RidePlayer* p = AddRider(20);
    AddMapTeam(kTeam, 2);
    AddMapTeam(88, 3);

    Team(*p, kTeam, 20);
    EXPECT_EQ(kTeam, p->GetTroopID());
    ASSERT_TRUE(p->HasOtherShow("sameteam"));
    // Once, however often the message comes.
    Team(*p, kTeam, 20);
    EXPECT_TRUE(p->HasOtherShow("sameteam"));

    Team(*p, 88, 20);
    EXPECT_EQ(88u, p->GetTroopID());
    EXPECT_FALSE(p->HasOtherShow("sameteam")) << "another team than the hero's";

    Team(*p, kTeam, 20);
    ASSERT_TRUE(p->HasOtherShow("sameteam"));
    Team(*p, 0, 20);
    EXPECT_EQ(0u, p->GetTroopID());
    EXPECT_FALSE(p->HasOtherShow("sameteam"));
    EXPECT_FALSE(m_mapTeams->HasData(kTeam)) << "the team it left leaves the map list";
    EXPECT_TRUE(m_mapTeams->HasData(88));
}

// The message names player 22 but is given to player 21, who must compare the id and keep team 0.
TEST_F(TeamMarks, AMessageForAnotherPlayerChangesNothing) {
    RidePlayer* p = AddRider(21);
    Team(*p, kTeam, 22);
    EXPECT_EQ(0u, p->GetTroopID());
    EXPECT_FALSE(p->HasOtherShow("sameteam"));
}

TEST_F(TeamMarks, AShortTeamMessageIsDropped) {
    RidePlayer* p = AddRider(23);
    // The message below would set team 0 if it were applied, so the player needs a team that could
    // be lost.
    p->_SetTroopID(kTeam);
    fixtures::ByteWriter w;
    // The player id is cut to four bytes, which makes 12 of the 16 bytes the message needs.
    w.U64(0).U32(23);
    p->MessageProc(MsgId::kPlayerTeam, w.bytes().data(), static_cast<unsigned int>(w.size()));
    EXPECT_EQ(kTeam, p->GetTroopID());
}

TEST_F(TeamMarks, TheMarkSitsAtTheStandingWidthInFrontOfTheFeet) {
    RidePlayer* p = AddRider(24);
    Team(*p, kTeam, 24);
    engine::Node* mark = nullptr;
    // The mark is found by its frame name, because the figure has other children besides it.
    for (engine::Node* child : p->GetShowObject()->getChildren())
        if (engine::Sprite* s = dynamic_cast<engine::Sprite*>(child))
            if (s->getFrameName() == "currency_print_tz.png") mark = s;
    ASSERT_TRUE(mark);
    // With the anchor at (0, 0) the position is the mark's own corner, so it begins exactly one
    // standing width from the figure's origin.
    EXPECT_FLOAT_EQ(p->GetShowSize(57, 0).width, mark->getPositionX());
    EXPECT_FLOAT_EQ(0.f, mark->getAnchorPoint().x);
    EXPECT_FLOAT_EQ(0.f, mark->getAnchorPoint().y);
}

class GuildMarks : public RideTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RideTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(EnterHero());
        ASSERT_NE(m_guilds, nullptr);
        // The hero's guild has one ally and one enemy, so each kind of relation has a guild to
        // stand for it.
        guildfeed::HeroGuild(*m_guilds, kOwnGuild, "青龙会", {kAlliedGuild}, {kEnemyGuild});
        Listen(CPlayerGuildChanged::EventName);
    }
};

// Own, allied and enemy guilds have one frame each; a stranger and guild 0 have none. Updating
// twice must leave the same list, because a second icon on top of the first would look right but
// add a child.
TEST_F(GuildMarks, TheIconFollowsTheRelation) {
    struct Case {
        unsigned long long guild;
        std::vector<std::string> frames;
    } cases[] = {
        {kOwnGuild, {"currency_tongbang.png"}},
        {kAlliedGuild, {"currency_mengbang.png"}},
        {kEnemyGuild, {"currency_dibang.png"}},
        {kStrangerGuild, {}},
        {0, {}},
    };
    unsigned long long id = 30;
    for (const Case& c : cases) {
        RidePlayer* p = AddRider(++id);
        p->_SetBanghuiID(c.guild);
        p->UpdateBangGuanXI();
        EXPECT_EQ(c.frames, ChildFrames(*p)) << c.guild;
        // Rebuilt, not stacked.
        p->UpdateBangGuanXI();
        EXPECT_EQ(c.frames, ChildFrames(*p)) << c.guild;
    }
}

// No update is called after the id becomes 0, so the setter itself has to remove the icon.
TEST_F(GuildMarks, LeavingTheGuildTakesTheIconAway) {
    RidePlayer* p = AddRider(40);
    p->_SetBanghuiID(kAlliedGuild);
    p->UpdateBangGuanXI();
    ASSERT_EQ(1u, ChildFrames(*p).size());
    p->_SetBanghuiID(0);
    EXPECT_TRUE(ChildFrames(*p).empty());
}

// Without the guild manager the relation cannot be worked out. The update then keeps the icon that
// is there instead of treating the player as a stranger.
TEST_F(GuildMarks, WithoutTheGuildFeatureTheIconIsLeftAlone) {
    RidePlayer* p = AddRider(41);
    p->_SetBanghuiID(kOwnGuild);
    p->UpdateBangGuanXI();
    ASSERT_EQ(1u, ChildFrames(*p).size());
    m_guilds.reset();
    p->UpdateBangGuanXI();
    EXPECT_EQ(std::vector<std::string>{"currency_tongbang.png"}, ChildFrames(*p));
}

// The hero is in the hero's own guild, which would give another player the own-guild icon, so the
// hero needs an explicit exception.
TEST_F(GuildMarks, TheHeroHasNoIcon) {
    m_hero->_SetBanghuiID(kOwnGuild);
    m_hero->UpdateBangGuanXI();
    EXPECT_TRUE(ChildFrames(*m_hero).empty());
}

// Only the hero's guild id changes in the second half, and the other players' icons must follow
// without a call on them.
TEST_F(GuildMarks, TheHerosGuildChangeRebuildsEveryOtherIcon) {
    guildfeed::HeroLeavesGuild(*m_guilds);
    RidePlayer* a = AddRider(50);
    RidePlayer* b = AddRider(51);
    RidePlayer* none = AddRider(52);
    a->_SetBanghuiID(kOwnGuild);
    b->_SetBanghuiID(kAlliedGuild);
    a->UpdateBangGuanXI();
    b->UpdateBangGuanXI();
    EXPECT_TRUE(ChildFrames(*a).empty()) << "before the hero joins, guild 5 is a stranger";
    EXPECT_TRUE(ChildFrames(*b).empty()) << "without a guild the hero has no allies";

    // The relations have to be in place before the hero's id is set, because the icons are rebuilt
    // from them at that moment.
    guildfeed::HeroGuild(*m_guilds, kOwnGuild, "青龙会", {kAlliedGuild}, {kEnemyGuild});
    m_hero->_SetBanghuiID(kOwnGuild);
    EXPECT_EQ(std::vector<std::string>{"currency_tongbang.png"}, ChildFrames(*a));
    EXPECT_EQ(std::vector<std::string>{"currency_mengbang.png"}, ChildFrames(*b));
    EXPECT_TRUE(ChildFrames(*none).empty());
    EXPECT_TRUE(ChildFrames(*m_hero).empty());
}

TEST_F(GuildMarks, TheGuildRelationsMessageRebuildsTheIcons) {
    RidePlayer* p = AddRider(53);
    p->_SetBanghuiID(kStrangerGuild);
    p->UpdateBangGuanXI();
    ASSERT_TRUE(ChildFrames(*p).empty());
    guildfeed::HeroGuild(*m_guilds, kOwnGuild, "青龙会", {kAlliedGuild}, {kEnemyGuild, kStrangerGuild});
    // The message is sent with no payload: it only says that relations changed, and the icons are
    // rebuilt from what the guild manager holds. Guild 8 has just become an enemy there.
    p->MessageProc(MsgId::kGuildRelationsChanged, nullptr, 0);
    EXPECT_EQ(std::vector<std::string>{"currency_dibang.png"}, ChildFrames(*p));
}

// One change is raised twice, on the player itself and on the bus, and both carry the old and the
// new guild. Listening in both places shows that neither is skipped or doubled.
TEST_F(GuildMarks, AChangedGuildIsAnnouncedOnThePlayerAndTheBus) {
    RidePlayer* p = AddRider(60);
    entitytest::BusRecorder own;
    std::vector<unsigned long long> seen;
    own.onEvent = [&](Event& e) {
        CPlayerGuildChanged& changed = static_cast<CPlayerGuildChanged&>(e);
        seen = {changed.llPlayerId, changed.llOldGuild, changed.llNewGuild};
    };
    p->AddEventListener(CPlayerGuildChanged::EventName, &own, &entitytest::BusRecorder::OnEvent);

    p->_SetBanghuiID(kAlliedGuild);
    EXPECT_EQ((std::vector<unsigned long long>{60, 0, kAlliedGuild}), seen);
    p->_SetBanghuiID(kEnemyGuild);
    EXPECT_EQ((std::vector<unsigned long long>{60, kAlliedGuild, kEnemyGuild}), seen);
    EXPECT_EQ(kEnemyGuild, p->GetBanghuiID());
    EXPECT_EQ(2, own.Count(CPlayerGuildChanged::EventName));
    EXPECT_EQ(2, m_recorder.Count(CPlayerGuildChanged::EventName));

    p->_SetBanghuiID(kEnemyGuild);
    EXPECT_EQ(2, own.Count(CPlayerGuildChanged::EventName)) << "an unchanged guild raises nothing";
    EXPECT_EQ(2, m_recorder.Count(CPlayerGuildChanged::EventName));
    // The recorder is a local, while the player stays registered after the test body ends, so it
    // must be taken off the player first.
    p->RemoveEventListener(CPlayerGuildChanged::EventName, &own);
}

// The receiver passes the guild on to the player named in the message. The cut message names the
// receiver itself, so applying it would show there, and the single event counted at the end
// belongs to the whole one.
TEST_F(GuildMarks, TheGuildMessageReachesOnlyTheNamedPlayerAndAShortOneNobody) {
    RidePlayer* named = AddRider(70);
    RidePlayer* receiver = AddRider(71);
    fixtures::ByteWriter whole;
    whole.U64(70).U64(kAlliedGuild);
    fixtures::ByteWriter cut;
    cut.U64(71).U32(static_cast<uint32_t>(kEnemyGuild));
    receiver->MessageProc(MsgId::kPlayerGuild, cut.bytes().data(), static_cast<unsigned int>(cut.size()));
    EXPECT_EQ(0u, receiver->GetBanghuiID());
    receiver->MessageProc(MsgId::kPlayerGuild, whole.bytes().data(), static_cast<unsigned int>(whole.size()));
    EXPECT_EQ(kAlliedGuild, named->GetBanghuiID());
    EXPECT_EQ(0u, receiver->GetBanghuiID());
    EXPECT_EQ(1, m_recorder.Count(CPlayerGuildChanged::EventName));
}

TEST_F(GuildMarks, TheIconOutlivesAReleasedFigureSafely) {
    RidePlayer* p = AddRider(80);
    p->_SetBanghuiID(kOwnGuild);
    p->UpdateBangGuanXI();
    ASSERT_EQ(1u, ChildFrames(*p).size());
    // Leaving and entering the map makes a new figure; the old icon must not be touched freed.
    p->LeaveMap();
    p->EnterMap();
    // Empties the release pool, so that a figure waiting there is really gone before the update
    // looks for its old icon.
    engine::PoolManager::getInstance()->drain();
    p->UpdateBangGuanXI();
    EXPECT_EQ(std::vector<std::string>{"currency_tongbang.png"}, ChildFrames(*p));
}

}  // namespace
}  // namespace ridetest
