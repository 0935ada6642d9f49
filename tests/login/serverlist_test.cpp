// The server list text as the login module reads it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Login/ServerMess.h"

using Dax::FindServer;
using Dax::ParseServerList;
using Dax::ServerMap;

namespace {

// Returns the ids in the map's own order, so comparing with a list checks the sorting as well as
// the content.
std::vector<int> Ids(const ServerMap& servers)
{
    std::vector<int> ids;
    for (const auto& s : servers)
        ids.push_back(s.first);
    return ids;
}

TEST(ServerList, EntriesAreKeptByAscendingIdWithAllTheirFields)
{
    ServerMap servers;
    // The fields are id, name, host, port, one that is not checked here, label and kind. The
    // entries stand in reverse order to show the sorting, and the return value 2 matches the
    // number of entries.
    EXPECT_EQ(ParseServerList("2|Two|10.0.0.2|7002|x|new|5,1|One|host.one|7001|x|hot|4", servers), 2);
    ASSERT_EQ(Ids(servers), (std::vector<int>{1, 2}));
    const Dax::ServerMess& one = *servers.at(1);
    EXPECT_EQ(one.m_id, 1);
    EXPECT_EQ(one.m_name, "One");
    EXPECT_EQ(one.m_ip, "host.one");
    EXPECT_EQ(one.m_port, 7001);
    EXPECT_EQ(one.m_label, "hot");
    EXPECT_EQ(one.m_kind, 4);
    // The text has no field for the status or the role's gender, so these are the values a new
    // entry starts with.
    EXPECT_EQ(one.m_status, -1);
    EXPECT_EQ(one.m_roleGender, 0);
}

struct ListCase
{
    const char* what;
    const char* text;
    std::vector<int> ids;
    const char* nameOfOne; // name stored under id 1, or null
};

class ServerListCases : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(ServerListCases, ReadsTheIdsItShould)
{
    const ListCase& c = GetParam();
    ServerMap servers;
    ParseServerList(c.text, servers);
    EXPECT_EQ(Ids(servers), c.ids) << c.what;
    if (c.nameOfOne) {
        // Fatal, because at(1) throws when the id is missing.
        ASSERT_TRUE(servers.count(1)) << c.what;
        EXPECT_EQ(servers.at(1)->m_name, c.nameOfOne) << c.what;
    }
}

// Empty fields vanish when an entry is split, which shifts the rest and can drop it. Only the
// first entry has junk before its first digit removed, so "-5" reads 5 there but 1 later on. Zero,
// negative and unreadable ids all become 1, and the first entry to claim an id 1 keeps it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ServerListCases,
    ::testing::Values(
        ListCase{"empty text", "", {}, nullptr},
        ListCase{"an empty fifth field leaves six fields", "3|A|h|1||lab|2,4|B|h|1|x|lab|2", {4}, nullptr},
        ListCase{"fewer than seven fields", "3|A|h|1|x|lab", {}, nullptr},
        ListCase{"id 0 becomes 1", "0|Zero|h|1|x|l|3", {1}, "Zero"},
        ListCase{"a negative id becomes 1", "9|A|h|1|x|l|3,-5|Neg|h|1|x|l|3", {1, 9}, "Neg"},
        ListCase{"the sign before the first id is junk", "-5|Neg|h|1|x|l|3", {5}, nullptr},
        ListCase{"a later id 1 is discarded", "1|First|h|1|x|l|3,0|Second|h|1|x|l|3", {1}, "First"},
        ListCase{"leading junk is stripped from the first entry", "\xEF\xBB\xBFlist:7|A|h|1|x|l|3", {7}, nullptr},
        ListCase{"the same junk before a later id makes it 1", "7|A|h|1|x|l|3,ab9|B|h|1|x|l|3", {1, 7}, "B"},
        ListCase{"a first id field without a digit reads 1", "abc|A|h|1|x|l|3", {1}, "A"},
        ListCase{"ids beyond 16 bits are dropped", "65536|Big|h|1|x|l|3,65535|Top|h|1|x|l|3", {65535}, nullptr},
        ListCase{"fields after the seventh are ignored", "5|A|h|1|x|l|3|extra|more", {5}, nullptr}));

TEST(ServerList, LookupTakesIdsBelowOneAsOne)
{
    ServerMap servers;
    // An empty map gives null, even for the id that stands in for everything below one.
    EXPECT_EQ(FindServer(servers, 1), nullptr);
    ParseServerList("1|One|h|1|x|l|3,2|Two|h|2|x|l|3", servers);
    // Follows the parser's rule that an id below one is stored as 1, so both sides meet at the
    // same entry.
    for (int id : {0, -5, 1})
        EXPECT_EQ(FindServer(servers, id), servers.at(1).get()) << id;
    EXPECT_EQ(FindServer(servers, 2), servers.at(2).get());
    EXPECT_EQ(FindServer(servers, 3), nullptr);
}

TEST(ServerList, NumbersStopAtTheFirstNonDigit)
{
    ServerMap servers;
    // The blank before the port is skipped and the digits before the x are kept. A kind without
    // digits reads 0, whereas an id without digits would become 1.
    ParseServerList(" 12abc|A|h| 7001x|x|l|kind", servers);
    ASSERT_TRUE(servers.count(12));
    EXPECT_EQ(servers.at(12)->m_port, 7001);
    EXPECT_EQ(servers.at(12)->m_kind, 0);
}

} // namespace
