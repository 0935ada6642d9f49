/*
 * Checks the platform tables of CLoginData, the values derived from them, and what a logout reset
 * keeps. The tables are filled from text lists of "id=value" entries separated by commas, and they
 * differ in which duplicate wins. SetList and Answer hide those differences, so one set of cases
 * can cover names, prefixes and agents. Further tests cover the cached prefix, merged zones, the
 * limits of the login token and the lifetime of the global instance.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Utility/CLoginData.h"

using Dax::CLoginData;

namespace {

// Selects which of the three tables a case fills and asks.
enum ListKind { kNames, kPrefixes, kAgents };

// What a table answers for a platform id; "" under kPrefixes means no prefix.
typedef std::vector<std::pair<int, std::string> > Probes;

// Names and agents can be read directly, but a prefix only shows as part of the user name. With
// the list "7=P_" and id 7 the full name is "P_u", and cutting off the one-letter account leaves
// "P_"; an unlisted id gives "u" and so "".
std::string Answer(CLoginData& data, ListKind kind, int id)
{
    switch (kind)
    {
    case kNames:
        return data.GetPlatformName(id);
    case kPrefixes:
        // Must come before the two assignments below, since it also resets the platform id and the
        // account name.
        data.ClearData(); // the prefix is looked up once per login
        data.m_nPlatformId = id;
        data.m_strAccountName = "u";
        {
            const std::string full = data.GetPlatformUserName();
            return full.substr(0, full.size() - 1);
        }
    case kAgents:
        data.m_nPlatformId = id;
        return data.GetAgentName();
    }
    return "";
}

void SetList(CLoginData& data, ListKind kind, const std::string& list)
{
    switch (kind)
    {
    case kNames: data.setPlatformNameList(list); break;
    case kPrefixes: data.setPlatformDaxzuiList(list); break;
    case kAgents: data.setPlatformAgentList(list); break;
    }
}

TEST(LoginDataLists, ParseAsTheTablesExpect)
{
    // In "1=a,2=b,,3" the empty piece and the bare 3 are skipped, so id 3 gets the default
    // "morvane77". For names the first entry stays, even across lists: "5=x" followed by "5=z,6=w"
    // leaves 5 as x and adds 6. For agents the last entry wins, also over the built-in ones, so
    // "103=mine" changes 103 while 104 keeps "7701".
    struct Case
    {
        const char* what;
        ListKind kind;
        std::vector<std::string> lists; // set in this order
        Probes probes;
    };
    const Case cases[] = {
        {"empty pieces and entries without = are skipped", kNames, {"1=a,2=b,,3"},
         {{1, "a"}, {2, "b"}, {3, "morvane77"}}},
        {"first name of an id wins", kNames, {"5=x,5=y"}, {{5, "x"}}},
        {"first prefix of an id wins", kPrefixes, {"5=x,5=y"}, {{5, "x"}}},
        {"last agent of an id wins", kAgents, {"5=x,5=y"}, {{5, "y"}}},
        {"a later list does not replace a name", kNames, {"5=x", "5=z,6=w"}, {{5, "x"}, {6, "w"}}},
        {"a later list replaces an agent", kAgents, {"5=x", "5=z"}, {{5, "z"}}},
        {"id read from leading digits", kNames, {"12z=abc,x=zero"}, {{12, "abc"}}},
        {"no digits give id 0", kAgents, {"x=abc"}, {{0, "abc"}}},
        {"name of id 0 is never used", kNames, {"0=zero,x=other"}, {{0, "morvane77"}}},
        {"negative ids are not platforms", kNames, {"-3=neg"}, {{-3, "morvane77"}}},
        {"further parts ignored", kNames, {"7=a=b"}, {{7, "a"}}},
        {"empty value is no entry", kNames, {"8=,9=ok"}, {{8, "morvane77"}, {9, "ok"}}},
        {"unlisted platform has no prefix", kPrefixes, {"7=P_"}, {{7, "P_"}, {8, ""}, {0, ""}}},
        {"prefix of id 0 is not used", kPrefixes, {"0=Z_"}, {{0, ""}}},
        {"empty agent list keeps the built-in agents", kAgents, {""}, {{103, "7701"}, {158, "7712"}, {102, "morvane77"}}},
        {"list replaces a built-in agent", kAgents, {"103=mine"}, {{103, "mine"}, {104, "7701"}}},
        {"blanks are part of the value", kNames, {"4= a b"}, {{4, " a b"}}},
        {"unicode values", kNames, {"10=九游,11=应用宝"}, {{10, "九游"}, {11, "应用宝"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new object for each case, so no table entries carry over from the one before.
        CLoginData data;
        for (const std::string& list : c.lists)
            SetList(data, c.kind, list);
        for (const auto& probe : c.probes)
            EXPECT_EQ(probe.second, Answer(data, c.kind, probe.first)) << "id " << probe.first;
    }
}

TEST(LoginData, BuiltInAgentsOnlyAfterTheAgentListIsSet)
{
    CLoginData data;
    data.m_nPlatformId = 103;
    EXPECT_EQ("morvane77", data.GetAgentName());
    // Even an empty list brings in the built-in agents. Until the setter has been called, 103 gets
    // the default name like any unknown platform.
    data.setPlatformAgentList("");
    EXPECT_EQ("7701", data.GetAgentName());
}

// The first GetPlatformUserName call fixes the prefix, so a later change of platform id has no
// effect on it until ClearData. After that the platform id is 0, which has no prefix, and the bare
// account name comes back.
TEST(LoginData, PrefixStaysUntilClearData)
{
    CLoginData data;
    data.setPlatformDaxzuiList("7=P_,8=Q_");
    data.m_nPlatformId = 7;
    data.m_strAccountName = "u1";
    EXPECT_EQ("P_u1", data.GetPlatformUserName());
    data.m_nPlatformId = 8; // the cached prefix stays in use
    EXPECT_EQ("P_u1", data.GetPlatformUserName());

    data.ClearData();
    data.m_strAccountName = "u2";
    EXPECT_EQ(0, data.m_nPlatformId);
    EXPECT_EQ("u2", data.GetPlatformUserName());
}

// A zone counts as merged when the start is not 0, the signature is not empty and the zone is
// above the start. The real zone is then zone minus start, 1005 - 1000 = 5, and the agent is the
// merged one. Otherwise the zone is returned as it is, with the agent of the platform.
TEST(LoginData, MergedZone)
{
    struct Case
    {
        int zone;
        int start;
        const char* sign;
        int realZone;
        const char* realAgent;
    };
    const Case cases[] = {
        {1005, 1000, "sig", 5, "merged"},
        {1005, 1000, "", 1005, "7702"},   // no signature: not merged
        {1005, 0, "sig", 1005, "7702"},   // no start
        {1000, 1000, "sig", 1000, "7702"}, // zone must lie above the start
        {7, -3, "sig", 10, "merged"},      // a start below 0 still counts
        // Both values come from outside: a difference beyond int stops at its top.
        {INT_MAX, -1, "sig", INT_MAX, "merged"},
        {5, INT_MIN, "sig", INT_MAX, "merged"},
        {INT_MAX, INT_MAX - 1, "sig", 1, "merged"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zone);
        CLoginData data;
        // Loads the built-in agents; without this call platform 107 would not answer "7702" in the
        // cases that are not merged.
        data.setPlatformAgentList("");
        data.m_nPlatformId = 107;
        data.m_strMergeZoneAgent = "merged";
        data.m_nZoneId = c.zone;
        data.m_nMergeZoneStart = c.start;
        data.m_strMergeZoneSign = c.sign;
        EXPECT_EQ(c.realZone, data.GetRealZoneID());
        EXPECT_EQ(c.realAgent, data.GetRealAgentName());
    }
}

// Fills the fields of one login and expects ClearData to reset them. The name table and
// m_strMergeZoneAgent are set up beforehand as well and must survive, so they need not be set
// again for the next login.
TEST(LoginData, ClearDataKeepsTablesAndMergedAgent)
{
    CLoginData data;
    data.setPlatformNameList("3=name3");
    data.m_strMergeZoneAgent = "merged";
    data.m_strAccountName = "acc";
    data.m_strOther = "x";
    data.m_strLoginSign = "sig";
    data.m_nSignTime = 99;
    data.m_nZoneId = 42;
    data.m_strZoneName = "一区";
    data.m_nMergeZoneStart = 10;
    data.m_strMergeZoneSign = "ms";
    data.m_llAccountNum1 = 1;
    data.m_llAccountNum2 = 2;
    data.m_nPlatformId = 3;
    ASSERT_TRUE(data.SetLoginToken("tok", 3));
    EXPECT_EQ("name3", data.GetCurrentPlatformName());
    EXPECT_EQ("一区", data.GetZoneName());

    data.ClearData();
    EXPECT_EQ("", data.m_strAccountName);
    EXPECT_EQ("", data.m_strOther);
    EXPECT_EQ("", data.m_strLoginSign);
    EXPECT_EQ(0, data.m_nSignTime);
    // The zone goes back to 1, not to 0 like the other numbers.
    EXPECT_EQ(1, data.m_nZoneId);
    EXPECT_EQ("", data.GetZoneName());
    EXPECT_EQ(0, data.m_nMergeZoneStart);
    EXPECT_EQ("", data.m_strMergeZoneSign);
    EXPECT_EQ(0u, data.m_llAccountNum1);
    EXPECT_EQ(0u, data.m_llAccountNum2);
    EXPECT_EQ(0, data.m_nPlatformId);
    EXPECT_EQ(0, data.GetLoginTokenLength());
    // The length alone is not enough: the buffer must also read as an empty string after the
    // reset.
    EXPECT_EQ('\0', data.GetLoginToken()[0]);
    EXPECT_EQ("merged", data.m_strMergeZoneAgent);
    EXPECT_EQ("name3", data.GetPlatformName(3));
}

// One byte of the buffer is kept for the closing zero. A token of kTokenCapacity bytes is
// therefore refused and one of kTokenCapacity - 1 is the longest accepted, with the zero in the
// last position. A refused call, also one with a negative length, leaves the stored length at 0.
TEST(LoginData, TokenMustFitItsBuffer)
{
    CLoginData data;
    std::string big(CLoginData::kTokenCapacity, 'k');
    EXPECT_FALSE(data.SetLoginToken(big.data(), CLoginData::kTokenCapacity));
    EXPECT_FALSE(data.SetLoginToken("x", -1));
    EXPECT_EQ(0, data.GetLoginTokenLength());
    EXPECT_TRUE(data.SetLoginToken(big.data(), CLoginData::kTokenCapacity - 1));
    EXPECT_EQ(CLoginData::kTokenCapacity - 1, data.GetLoginTokenLength());
    EXPECT_EQ('\0', data.GetLoginToken()[CLoginData::kTokenCapacity - 1]);
}

TEST(LoginData, InstanceLivesWithTheObject)
{
    // Holds only while no other CLoginData is alive, so tests must not leave one behind.
    EXPECT_EQ(nullptr, CLoginData::GetInstance());
    {
        CLoginData data;
        EXPECT_EQ(&data, CLoginData::GetInstance());
    }
    EXPECT_EQ(nullptr, CLoginData::GetInstance());
}

} // namespace
