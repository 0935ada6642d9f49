// The teams and players on the current map: the lists from 118108 and 118109, the highest
// level, the orders of the player list, a dissolved team, a tapped team's members, and cut
// or lying lists that change nothing.

#include "TeamKit.h"


namespace teamtest {
namespace {

using loopback::MapPlayersPayload;
using loopback::MapTeamsPayload;

// Players 2 and 3 tie at level 45 and both count as the highest.
TEST_F(TeamTest, APlayerListKeepsServerOrderAndTheHighestLevel)
{
    Read(MsgId::kMapPlayers,
         MapPlayersPayload({MapPlayer(1, 30), MapPlayer(2, 45, 1, "帮"), MapPlayer(3, 45), MapPlayer(4, 12)}));
    EXPECT_EQ(MapPlayerIds(), (std::vector<unsigned long long>{1, 2, 3, 4}));
    EXPECT_EQ(MapPlayers()->GetMaxLevel(), 45);
    const bool highest[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(MapPlayers()->IsMaxLevel(i), highest[i]) << i;
    // An index outside the list is answered, not asserted on: false here, 2 from IsHaveTeam, which
    // makes that a three-way result and not a bool, and 0 as the player id.
    EXPECT_FALSE(MapPlayers()->IsMaxLevel(-1));
    EXPECT_FALSE(MapPlayers()->IsMaxLevel(4));
    EXPECT_EQ(MapPlayers()->IsHaveTeam(1), 1);
    EXPECT_EQ(MapPlayers()->IsHaveTeam(0), 0);
    EXPECT_EQ(MapPlayers()->IsHaveTeam(-1), 2);
    EXPECT_EQ(MapPlayers()->IsHaveTeam(4), 2);
    EXPECT_EQ(MapPlayers()->GetPlayerIDByIndex(3), 4u);
    EXPECT_EQ(MapPlayers()->GetPlayerIDByIndex(4), 0u);
    EXPECT_EQ(MapPlayers()->GetMapPlayerInfoVec()[1].strGuildName, "帮");
    EXPECT_EQ(TakePosts(), (std::vector<unsigned int>{MsgId::kTeamMapPlayersChanged}));

    // An empty list is a valid one. It clears the stored players, resets the highest level to 0
    // and is announced like any other.
    Read(MsgId::kMapPlayers, MapPlayersPayload({}));
    EXPECT_TRUE(MapPlayers()->GetMapPlayerInfoVec().empty());
    EXPECT_EQ(MapPlayers()->GetMaxLevel(), 0);
    EXPECT_EQ(TakePosts(), (std::vector<unsigned int>{MsgId::kTeamMapPlayersChanged}));
}

// The last entry is drawn on top, which explains the directions. Levels ascend; players in a team
// come first; guild names descend, so players without a guild end up last; and players on the
// hero's line move behind the others. Equal entries keep their server order.
TEST_F(TeamTest, ThePlayerListReorders)
{
    // The lines are derived from the hero's own, so the case holds whichever line the test hero is
    // on.
    const uint8_t mine = static_cast<uint8_t>(Hero()->GetLineNum());
    const uint8_t other = static_cast<uint8_t>(mine + 1);
    const uint8_t third = static_cast<uint8_t>(mine + 2);
    struct Case {
        const char* what;
        std::vector<loopback::MapPlayerEntry> players;
        int order;
        std::vector<unsigned long long> ids;
    } cases[] = {
        {"by level", {MapPlayer(1, 30), MapPlayer(2, 45), MapPlayer(3, 12)}, 0, {3, 1, 2}},
        {"by team state", {MapPlayer(1, 1, 0), MapPlayer(2, 1, 1), MapPlayer(3, 1, 0)}, 1, {2, 1, 3}},
        {"by guild", {MapPlayer(1, 1, 0, "B"), MapPlayer(2, 1, 0, ""), MapPlayer(3, 1, 0, "A")}, 3, {1, 3, 2}},
        {"by guild, a prefix is smaller", {MapPlayer(1, 1, 0, "AB"), MapPlayer(2, 1, 0, "ABC")}, 3, {2, 1}},
        {"by line", {MapPlayer(1, 1, 0, "", other), MapPlayer(2, 1, 0, "", mine), MapPlayer(3, 1, 0, "", third)}, 4, {1, 3, 2}},
        {"by line, all on the hero's", {MapPlayer(1, 1, 0, "", mine), MapPlayer(2, 1, 0, "", mine)}, 4, {1, 2}},
        {"unknown order", {MapPlayer(1, 30), MapPlayer(2, 45), MapPlayer(3, 12)}, 2, {1, 2, 3}},
        {"one entry", {MapPlayer(1, 30)}, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Read(MsgId::kMapPlayers, MapPlayersPayload(c.players));
        // Taken before the sort, because the highest level belongs to the list's content and must
        // not change with its order.
        const int highest = MapPlayers()->GetMaxLevel();
        MapPlayers()->ReorderPlayerInfoVec(c.order);
        EXPECT_EQ(MapPlayerIds(), c.ids);
        EXPECT_EQ(MapPlayers()->GetMaxLevel(), highest) << "no order changes the highest level";
    }
}

TEST_F(TeamTest, ACutOrLyingPlayerListChangesNothing)
{
    Read(MsgId::kMapPlayers, MapPlayersPayload({MapPlayer(9, 50)}));
    TakePosts();
    const std::string whole = MapPlayersPayload({MapPlayer(1, 30, 0, "帮"), MapPlayer(2, 45), MapPlayer(3, 12)});
    // Tries every length short of the whole payload, with a null pointer for length 0. The stored
    // player 9 must survive each one, so a list may replace the old one only after it has been
    // read completely.
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        const std::string cut = whole.substr(0, n);
        MapPlayers()->MessageProc(MsgId::kMapPlayers, cut.empty() ? nullptr : cut.data(),
                                  static_cast<unsigned int>(n));
        ASSERT_EQ(MapPlayerIds(), (std::vector<unsigned long long>{9}));
        ASSERT_EQ(MapPlayers()->GetMaxLevel(), 50);
    }
    // The payload always holds one entry while its count lies. Counts of -1 and 0 are taken as an
    // empty list, and 65535 has the same low 16 bits as -1. A count of 32767 promises more entries
    // than follow, so the list is refused.
    struct Case {
        int count;
        bool read;
    } cases[] = {{-1, true}, {0, true}, {32767, false}, {65535, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Puts player 9 back for each case, since an accepted list has cleared him.
        Read(MsgId::kMapPlayers, MapPlayersPayload({MapPlayer(9, 50)}));
        TakePosts();
        Read(MsgId::kMapPlayers, MapPlayersPayload({MapPlayer(1, 30)}, c.count));
        EXPECT_EQ(MapPlayerIds(), c.read ? std::vector<unsigned long long>{} : std::vector<unsigned long long>{9});
        // An accepted list is announced even when it comes out empty; a refused one posts nothing.
        EXPECT_EQ(TakePosts().size(), c.read ? 1u : 0u);
    }
}

TEST_F(TeamTest, ATeamListAndItsDissolvedTeams)
{
    Read(MsgId::kMapTeams, MapTeamsPayload({MapTeam(11, 2), MapTeam(12, 3), MapTeam(13, 2), MapTeam(14, 4),
                                            MapTeam(15, 2)}));
    EXPECT_EQ(MapTeamIds(), (std::vector<unsigned long long>{11, 12, 13, 14, 15}));
    EXPECT_EQ(MapTeams()->GetMapTeamInfoVec()[1].strCaptainName, "c12");
    // The test teams get a captain id of ten times the team id, so team 12 has captain 120.
    EXPECT_EQ(MapTeams()->GetTeamCaptainIDByIndex(1), 120u);
    EXPECT_EQ(MapTeams()->GetTeamIDByIndex(5), 0u);
    EXPECT_EQ(MapTeams()->GetTeamIDByIndex(-1), 0u);
    EXPECT_EQ(TakePosts(), (std::vector<unsigned int>{MsgId::kTeamMapTeamsChanged}));

    // A team is removed only when its stored count is two, as one member leaving ends it. Larger
    // teams keep even their old count, and unknown ids and 0 are ignored.
    MapTeams()->DelData(13);  // a team of two has ended
    EXPECT_EQ(MapTeamIds(), (std::vector<unsigned long long>{11, 12, 14, 15}));
    MapTeams()->DelData(12);  // three members: stays with its old count
    MapTeams()->DelData(99);
    MapTeams()->DelData(0);
    EXPECT_EQ(MapTeamIds(), (std::vector<unsigned long long>{11, 12, 14, 15}));
    EXPECT_EQ(MapTeams()->GetMapTeamInfoVec()[1].cMemberNum, 3);
    // Removing a team posts nothing, so no window redraws because of it, and whoever holds an
    // index must check it again.
    EXPECT_TRUE(TakePosts().empty());
}

TEST_F(TeamTest, ACutOrLyingTeamListChangesNothing)
{
    Read(MsgId::kMapTeams, MapTeamsPayload({MapTeam(9, 2)}));
    TakePosts();
    const std::string whole = MapTeamsPayload({MapTeam(11, 2), MapTeam(12, 3)});
    for (size_t n = 0; n < whole.size(); ++n) {
        const std::string cut = whole.substr(0, n);
        MapTeams()->MessageProc(MsgId::kMapTeams, cut.empty() ? nullptr : cut.data(), static_cast<unsigned int>(n));
        ASSERT_EQ(MapTeamIds(), (std::vector<unsigned long long>{9})) << n;
    }
    // The count promises 32767 teams and one follows, so the list is refused and team 9 stays.
    Read(MsgId::kMapTeams, MapTeamsPayload({MapTeam(11, 2)}, 32767));
    EXPECT_EQ(MapTeamIds(), (std::vector<unsigned long long>{9}));
    EXPECT_TRUE(TakePosts().empty());
}

// The message carries three separate lists, and the number of names decides how many members there
// are. A level that is missing for a name becomes 0.
TEST_F(TeamTest, ATappedTeamsMembersTakeTheirLevelsAndLinesInOrder)
{
    Read(MsgId::kTappedTeamMembers, loopback::TappedTeamPayload({"甲", "乙", "丙"}, {30, 40}, {1, 2, 3}));
    const std::vector<Dax::SAppointTeamMember>& m = MapTeams()->GetAppointMembers();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].strName, "甲");
    EXPECT_EQ(m[1].nLevel, 40);
    EXPECT_EQ(m[2].nLevel, 0) << "two levels for three names";
    EXPECT_EQ(m[2].cLine, 3);

    // More levels and lines than names are read and dropped.
    Read(MsgId::kTappedTeamMembers, loopback::TappedTeamPayload({"丁"}, {5, 6, 7}, {2, 2}));
    ASSERT_EQ(MapTeams()->GetAppointMembers().size(), 1u);
    EXPECT_EQ(MapTeams()->GetAppointMembers()[0].nLevel, 5);

    // Cut anywhere: the last members stay.
    const std::string whole = loopback::TappedTeamPayload({"甲", "乙"}, {30, 40}, {1, 2});
    for (size_t n = 0; n < whole.size(); ++n) {
        const std::string cut = whole.substr(0, n);
        MapTeams()->MessageProc(MsgId::kTappedTeamMembers, cut.empty() ? nullptr : cut.data(),
                                static_cast<unsigned int>(n));
        ASSERT_EQ(MapTeams()->GetAppointMembers().size(), 1u) << n;
    }
}

}  // namespace
}  // namespace teamtest
