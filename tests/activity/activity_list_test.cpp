// The activity list: what each list replaces and posts, the readers' refusals, the
// reward texts, kinds, selectors, tabs, time texts and the per-second countdown.

#include <ctime>
#include <tuple>

#include "ActivityListKit.h"
#include "Engine/Log.h"

namespace activitytest {
namespace {

using Dax::ActivityInfo;
using Dax::COpenServerMain;
using Dax::SRewardItem;

// The selector files such a row under type / 10000 and then its group: type 5000009 with group 3
// lands in [500][3].
ActivityRow Cycle(int id, int type, int group)
{
    ActivityRow row = Activity(id, type, 1);
    row.group = group;
    return row;
}

// Reduces records to ids, keeping their order, so that a selector's choice and its order are
// checked in one comparison. Entries must not be null.
std::vector<int> Ids(const std::vector<ActivityInfo*>& records)
{
    std::vector<int> ids;
    for (const ActivityInfo* a : records)
        ids.push_back(a->id);
    return ids;
}

// 10141 is posted when a list leaves no open-server tab, and only the first time that happens; 324
// and ActivityChanged come with each list.
TEST_F(ActivityListTest, AnEmptyListClearsTheModelAndTellsEveryListener)
{
    SendList({Activity(1001, 10001, 1), Cycle(9001, 5000009, 3)});
    ASSERT_TRUE(m_presage->HasItem(22)) << "a recurring activity adds to-do entry 22";
    std::vector<unsigned int> first = Posted();
    EXPECT_EQ(Count(first, 10141), 0u) << "an open-server tab is still available";
    EXPECT_EQ(Count(first, 324), 1u);
    // Cleared here so that the names checked below belong to the empty list alone.
    m_events.names.clear();

    SendList({});
    EXPECT_EQ(m_list->GetActivityInfo(1001), nullptr);
    EXPECT_FALSE(m_presage->HasItem(22));
    std::vector<unsigned int> posted = Posted();
    EXPECT_EQ(Count(posted, 10141), 1u);
    EXPECT_EQ(Count(posted, 324), 1u);
    EXPECT_EQ(Count(posted, 325), 0u);
    EXPECT_EQ(m_events.names, std::vector<std::string>{"ActivityChanged"});

    SendList({});
    // 9001 belongs to no open-server tab, so this list too would qualify for 10141 had it not been
    // posted already. The three events counted below are from the two empty lists and this one.
    SendList({Activity(9001, 5000009)});
    EXPECT_EQ(Count(Posted(), 10141), 0u) << "10141 goes once in the hub's life";
    EXPECT_EQ(m_events.names.size(), 3u);
}

TEST_F(ActivityListTest, TheToDoEntryCarriesItsOwnFormat)
{
    SendList({Cycle(9001, 5000009, 3)});
    std::vector<Dax::presageData> entries;
    // The entries are collected and counted because HasItem would also be true if the same entry
    // had been added twice.
    for (const Dax::presageData& d : m_presage->GetAllUserData())
        if (d.SubType == 22)
            entries.push_back(d);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "循环活动开启");
    SendList({Cycle(9001, 5000009, 3), Cycle(9002, 5000013, 3)});
    EXPECT_TRUE(m_presage->HasItem(22));
}

TEST_F(ActivityListTest, HolidayAndDiscountRecordsAskForTheirButtonsUnlessCollapsed)
{
    m_hide.reset(new Dax::CHideBtnLogic());
    // The types sit on the edges of two ranges: 370001 is a holiday, 380000 and 389999 are
    // discounts, and 390000 and 369999 fall just outside on either side.
    const std::vector<ActivityRow> rows = {Activity(7, 370001), Activity(8, 380000), Activity(9, 389999),
                                           Activity(10, 390000), Activity(11, 369999)};
    SendList(rows);
    // The same rows arrive under a second message id that is handled like the first. Two lists
    // with one holiday and two discounts each give 2 posts of 407 and 4 of 423.
    SendList(rows, 138110);
    std::vector<unsigned int> posted = Posted();
    EXPECT_EQ(Count(posted, 407), 2u) << "one per list with a holiday record";
    EXPECT_EQ(Count(posted, 423), 4u) << "one per discount record of each list";

    Collapse();
    // Discards whatever collapsing itself posted, so the counts below come from the list alone.
    Posted();
    SendList(rows);
    posted = Posted();
    EXPECT_EQ(Count(posted, 407), 0u);
    EXPECT_EQ(Count(posted, 423), 0u);
    EXPECT_EQ(Count(posted, 324), 1u) << "the rest of the list's work still runs";
}

// m_hide is not created here, unlike in the test above; with it, these two types would ask for 407
// and 423.
TEST_F(ActivityListTest, WithoutTheSwitchNoButtonIsAskedFor)
{
    SendList({Activity(7, 370001), Activity(8, 380001)});
    std::vector<unsigned int> posted = Posted();
    EXPECT_EQ(Count(posted, 407), 0u);
    EXPECT_EQ(Count(posted, 423), 0u);
}

// 325 depends on the activity id and not on the type: the second list has an open-server record as
// well, but not the login gift's id, and so posts only 324.
TEST_F(ActivityListTest, TheLoginGiftRecordDecidesItsButton)
{
    SendList({Activity(COpenServerMain::kLoginGiftActivity, 1, 1)});
    EXPECT_EQ(Count(Posted(), 325), 1u);
    SendList({Activity(4000, 10000)});
    std::vector<unsigned int> posted = Posted();
    EXPECT_EQ(Count(posted, 324), 1u);
    EXPECT_EQ(Count(posted, 325), 0u);
}

// A list has to be read to its end before the old one is dropped. If records were stored as they
// were read, a cut after the first one would already show 1001 or lose 5000.
TEST_F(ActivityListTest, AListCutAnywhereKeepsTheOldOne)
{
    SendList({Activity(5000, 10000, 1)});
    Posted();
    m_events.names.clear();
    // The texts, the reward, the JSON list and the last extra text are all filled, so that the
    // cuts also fall inside fields of varying length and inside the JSON count.
    ActivityRow rich = Activity(1001, 10001, 1);
    rich.desc = "充值_送礼";
    rich.reward = "1001,2;1002,1";
    rich.config = "title:x]";
    rich.jsonList = {"{\"showpanel\":1}", "{}"};
    rich.extraText2 = "z";
    const fixtures::Bytes whole = fixtures::ActivityList({rich, Activity(2001, 10002)});
    // Runs from no bytes at all to one byte short of the whole message. The assertions inside are
    // fatal, so the first bad cut ends the test with its position.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        std::vector<unsigned char> part(whole.begin(), whole.begin() + static_cast<long>(cut));
        // Calls the reader directly, with null for the empty cut, so the length is the only thing
        // that tells the reader where the data ends.
        m_list->MessageProc(138101, part.empty() ? nullptr : part.data(), static_cast<unsigned int>(cut));
        ASSERT_NE(m_list->GetActivityInfo(5000), nullptr) << "cut at " << cut;
        ASSERT_EQ(m_list->GetActivityInfo(1001), nullptr) << "cut at " << cut;
    }
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(m_events.names.empty());

    Send(138101, whole);
    ASSERT_NE(m_list->GetActivityInfo(1001), nullptr);
    const ActivityInfo& a = *m_list->GetActivityInfo(1001);
    EXPECT_EQ(a.desc, "充值_送礼");
    EXPECT_EQ(a.config, "title:x]");
    EXPECT_EQ(a.jsonList, (std::vector<std::string>{"{\"showpanel\":1}", "{}"}));
    EXPECT_EQ(a.extraText2, "z");
    EXPECT_EQ(m_list->GetActivityInfo(5000), nullptr) << "a whole list replaces the old one";
}

TEST_F(ActivityListTest, ACutMidnightRaisesNothing)
{
    fixtures::ByteWriter value;
    value.U32(7);
    // The message needs a four-byte value, so the cuts of 0 to 3 bytes are refused and only the
    // full one raises the event.
    for (size_t cut = 0; cut < 4; ++cut)
        Send(138103, fixtures::Bytes(value.bytes().begin(), value.bytes().begin() + static_cast<long>(cut)));
    EXPECT_TRUE(m_events.names.empty());
    Send(138103, value.bytes());
    EXPECT_EQ(m_events.names, std::vector<std::string>{"ZeroTimeNotice"});

    engine::Log::clearEntries();
    // 138102 carries a four-byte value and one more byte. The first message lacks that byte and is
    // logged; the second is complete and leaves no log entry, event or post.
    Send(138102, fixtures::ByteWriter().U32(1).bytes());
    Send(138102, fixtures::ByteWriter().U32(1).I8(2).bytes());
    size_t dropped = 0;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.text.find("138102") != std::string::npos)
            ++dropped;
    EXPECT_EQ(dropped, 1u) << "only the short 138102 is logged";
    EXPECT_EQ(m_events.names.size(), 1u);
    EXPECT_TRUE(Posted().empty());
}

// Lookup by id returns the record read first, here b with type 2, while the rank selector returns
// both. Its result runs by ascending id and not as sent: 1000003 came before 1000001. 1000006 is
// not a rank record and is left out.
TEST_F(ActivityListTest, RecordsOfOneIdAreAllKept)
{
    ActivityRow a = Activity(1000003, 1, 1);
    ActivityRow b = Activity(1000003, 2, 0);
    SendList({Activity(1000006, 1), b, Activity(1000001, 1), a});
    ASSERT_NE(m_list->GetActivityInfo(1000003), nullptr);
    EXPECT_EQ(m_list->GetActivityInfo(1000003)->type, 2) << "the first one read";
    std::vector<ActivityInfo*> ranks;
    m_list->GetRankData(ranks);
    EXPECT_EQ(Ids(ranks), (std::vector<int>{1000001, 1000003, 1000003}));
}

// Entries are split at ';' and fields at ','. A field that an entry does not reach keeps the value
// of the entry before, so "7" after "5,3,1,1,9,2,x" differs from it in the id only.
TEST_F(ActivityListTest, RewardTextsCarryFieldsFromEntryToEntry)
{
    struct Case {
        std::string text;
        std::vector<SRewardItem> rewards;
    };
    // The parameters follow the order of the fields in the text, so each expected reward reads
    // like its entry.
    auto R = [](int id, int count, int sex, int bind, int lost, int level, const std::string& text) {
        SRewardItem r;
        r.itemId = id;
        r.count = count;
        r.sex = static_cast<unsigned char>(sex);
        r.isBind = static_cast<unsigned char>(bind);
        r.lostTime = lost;
        r.intensifyLevel = level;
        r.text = text;
        return r;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {";;", {}},
        {"5,,3", {R(5, 3, 0, 0, 0, 0, "")}},
        {"1001,2;1002,1,0,1", {R(1001, 2, 0, 0, 0, 0, ""), R(1002, 1, 0, 1, 0, 0, "")}},
        {"5,3,1,1,9,2,x;7", {R(5, 3, 1, 1, 9, 2, "x"), R(7, 3, 1, 1, 9, 2, "x")}},
        {"1,1,258,257,0,0,t,ignored", {R(1, 1, 2, 1, 0, 0, "t")}},
        {"9999999999,4", {R(2147483647, 4, 0, 0, 0, 0, "")}},
    };
    for (const Case& c : cases) {
        // Starts with one element, so a parser that cleared the vector would fail the size check;
        // the parsed rewards therefore begin at index 1.
        std::vector<SRewardItem> out(1);
        COpenServerMain::ParseItemData(c.text, out);
        ASSERT_EQ(out.size(), c.rewards.size() + 1) << c.text << ": the vector is appended to";
        for (size_t i = 0; i < c.rewards.size(); ++i) {
            const SRewardItem& got = out[i + 1];
            const SRewardItem& want = c.rewards[i];
            EXPECT_EQ(std::make_tuple(got.itemId, got.count, got.sex, got.isBind, got.lostTime, got.intensifyLevel,
                                      got.text),
                      std::make_tuple(want.itemId, want.count, want.sex, want.isBind, want.lostTime,
                                      want.intensifyLevel, want.text))
                << c.text << " reward " << i;
        }
    }
}

// The kind comes from id % 100000: 101001 leaves 1001 and gets kind 2 like 1999, and 1005000
// leaves 5000 and gets 6. An id that matches no range gives 10000000. That includes -1001, since
// the remainder of a negative number stays negative.
TEST_F(ActivityListTest, KindsAndTabsFollowTheIdsRemainder)
{
    const std::vector<std::pair<int, int> > kinds = {
        {1, 100},        {5, 100},        {6, 10000000},  {100, 101},      {101, 102},     {1000, 2},
        {101001, 2},     {1999, 2},       {2000, 11},     {3500, 0},       {4002, 3},      {4003, 4},
        {4005, 4},       {5000, 6},       {6000, 1},      {7000, 10},      {8099, 12},     {8100, 53},
        {9299, 13},      {9300, 17},      {9499, 16},     {9601, 14},      {9602, 15},     {9700, 18},
        {9901, 36},      {9902, 37},      {10001, 61},    {10002, 62},     {10006, 63},    {10007, 64},
        {11000, 35},     {21099, 31},     {29000, 34},    {29400, 32},     {29699, 33},    {29701, 43},
        {29702, 44},     {29800, 52},     {29909, 51},    {29913, 66},     {39909, 67},    {70099, 39},
        {70100, 40},     {70299, 41},     {70300, 42},    {70400, 38},     {80001, 54},    {80019, 58},
        {80199, 55},     {80200, 56},     {80300, 10000000}, {-1001, 10000000}, {1005000, 6},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(COpenServerMain::GetActivityMainType(k.first, 0), k.second) << "id " << k.first;
    // The tabs have coarser rules than the kinds: 4001 and 4004 go to tabs 3 and 4, and ids
    // outside the six tabs give 0.
    const std::vector<std::pair<int, int> > tabs = {{1500, 1}, {2500, 2}, {4001, 3}, {4004, 4},
                                                    {5000, 5}, {8050, 6}, {3000, 0}, {9001, 0}};
    for (const auto& t : tabs)
        EXPECT_EQ(COpenServerMain::GetPanelByActID(t.first), t.second) << "id " << t.first;
}

// The results run by ascending id: 102001 is sent first, yet it comes after 2001. The open-server
// selectors also need a type from 10000 to 19999, which is why 1002 with type 20000 is missing
// although its id fits.
TEST_F(ActivityListTest, SelectorsTakeTheirRecordsInListOrder)
{
    SendList({Activity(102001, 19999), Activity(1001, 10000), Activity(1002, 20000), Activity(101001, 15000),
              Activity(2001, 10000), Activity(4003, 10000), Activity(4006, 10000), Activity(8001, 10000),
              Activity(8100, 10000), Activity(77, 380000), Activity(78, 379999), Activity(79, 370000),
              Cycle(9001, 5000009, 2), Cycle(9002, 5000013, 1), Cycle(9003, 5000009, 2), Cycle(9004, 6000015, 7),
              Activity(9005, 499999)});
    std::vector<ActivityInfo*> out;
    m_list->GetRechargeSendGiftsData(out);
    EXPECT_EQ(Ids(out), (std::vector<int>{1001, 101001}));
    out.clear();
    m_list->GetTopVipData(out);
    EXPECT_EQ(Ids(out), (std::vector<int>{2001, 102001}));
    out.clear();
    m_list->GetHorseRank(out);
    // 4006 has the same type but lies outside this selector's ids, just as 8100 does for the next
    // one.
    EXPECT_EQ(Ids(out), (std::vector<int>{4003}));
    out.clear();
    m_list->GetHorseUpDay(out);
    EXPECT_EQ(Ids(out), (std::vector<int>{8001}));
    // The null placeholder shows that the selector appends, so a caller that reuses a vector has
    // to clear it first.
    out = {nullptr};
    m_list->GetDiscountActiveData(out);
    ASSERT_EQ(out.size(), 2u) << "appended, not cleared";
    ASSERT_NE(out[1], nullptr);
    EXPECT_EQ(out[1]->id, 77);
    ASSERT_NE(m_list->GetHolidayActiveData(), nullptr);
    // Both 78 and 79 have holiday types, and the lower id is the one returned.
    EXPECT_EQ(m_list->GetHolidayActiveData()->id, 78);

    COpenServerMain::CycleMap cycles;
    m_list->GetCycleActiveData(cycles);
    // The size is checked before the lookups, since operator[] on a map adds a missing key. 9005
    // adds no category: 499999 / 10000 is 49.
    ASSERT_EQ(cycles.size(), 2u);
    EXPECT_EQ(Ids(cycles[500][2]), (std::vector<int>{9001, 9003}));
    EXPECT_EQ(Ids(cycles[500][1]), (std::vector<int>{9002}));
    EXPECT_EQ(Ids(cycles[600][7]), (std::vector<int>{9004}));
}

TEST_F(ActivityListTest, TheSixTabsAndTheirRecommendations)
{
    auto Rec = [](int id, int type, int recommend) {
        ActivityRow r = Activity(id, type);
        r.recommend = recommend;
        return r;
    };
    // Tab 6 stays closed although 8001 has a matching id, because type 20000 is out of range. Tab
    // 3 finds no 4000, so 4001 decides with its 1 before 4002 and its 0.
    SendList({Rec(2001, 10000, 0), Rec(4002, 10000, 0), Rec(4001, 10000, 1), Rec(5000, 10000, 1),
              Rec(8001, 20000, 1)});
    struct Case {
        int tab;
        bool open;
        unsigned char recommended;
    };
    const std::vector<Case> cases = {{1, false, 9}, {2, true, 0}, {3, true, 1}, {4, false, 9},
                                     {5, true, 1},  {6, false, 9}, {0, false, 9}, {7, false, 9}};
    for (const Case& c : cases) {
        // Starting from 9, a value no record holds, shows that the flag is left untouched when a
        // tab is closed.
        unsigned char flag = 9;
        EXPECT_EQ(m_list->IsCanOpenAndTuiJian(c.tab, flag), c.open) << "tab " << c.tab;
        EXPECT_EQ(flag, c.recommended) << "tab " << c.tab << ": 4000-4002 are asked in that order";
        EXPECT_EQ(m_list->IsCanOpen(c.tab), c.open) << "tab " << c.tab;
    }
    EXPECT_TRUE(m_list->hasOpenServer());
    EXPECT_FALSE(m_list->IsCurrentActOver());
    SendList({Rec(8001, 20000, 1), Activity(7601368, 0)});
    EXPECT_FALSE(m_list->hasOpenServer());
    EXPECT_TRUE(m_list->IsCurrentActOver());
}

// The open time is printed in local time and built here with mktime, so the expected text holds in
// whatever zone the test runs.
TEST_F(ActivityListTest, TimeTexts)
{
    struct tm start = {};
    // Years count from 1900 and months from 0, so 114 and 4 mean May 2014; tm_isdst = -1 lets
    // mktime work out daylight saving.
    start.tm_year = 114;
    start.tm_mon = 4;
    start.tm_mday = 1;
    start.tm_hour = 10;
    start.tm_isdst = -1;
    struct tm end = start;
    end.tm_mday = 7;
    end.tm_hour = 23;
    ActivityRow row = Activity(3000, 10000);
    row.startTime = static_cast<int>(mktime(&start));
    row.endTime = static_cast<int>(mktime(&end));
    ActivityRow soon = Activity(3001, 10000);
    soon.endTime = 1000000;
    SendList({row, soon});
    EXPECT_EQ(m_list->GetOpenTimeString(3000), "2014/05/01/10--2014/05/07/23");
    EXPECT_EQ(m_list->GetOpenTimeString(3999), "");

    UseTimeFormat("%d天%d时%d分%d秒");
    const std::vector<std::pair<unsigned long long, std::string> > cases = {
        {1000000 - 1, "0天0时0分1秒"},
        {1000000 - 90061, "1天1时1分1秒"},
        {1000000, ""},
        {1000001, ""},
    };
    for (const auto& c : cases) {
        ServerNow() = c.first;
        EXPECT_EQ(m_list->GetResidTimeString(3001), c.second) << "now " << c.first;
    }
    ServerNow() = 0;
    EXPECT_EQ(m_list->GetResidTimeString(3999), "");
    UseTimeFormat("%d/%d/%d/%d%s%n");
    // With the clock at 0 the whole 1000000 seconds remain: 11 days leave 49600, 13 hours leave
    // 2800, and 46 minutes leave 40. Only the four %d are replaced, while %s and %n stay as text.
    EXPECT_EQ(m_list->GetResidTimeString(3001), "11/13/46/40%s%n") << "a table text is never a printf format";
}

TEST_F(ActivityListTest, AnEndPastTheSignedRangeStillLeavesTimeToRun)
{
    // Read as a signed 32-bit number this end would be negative and look long past. With the clock
    // at 2^31 exactly 90061 seconds are left.
    const uint32_t end = (1u << 31) + 90061;
    ActivityRow late = Activity(3002, 10000);
    late.endTime = end;
    SendList({late});
    UseTimeFormat("%d天%d时%d分%d秒");
    const std::vector<std::pair<unsigned long long, std::string> > cases = {
        {1ull << 31, "1天1时1分1秒"},
        {end - 1ull, "0天0时0分1秒"},
        {end, ""},
    };
    for (const auto& c : cases) {
        ServerNow() = c.first;
        EXPECT_EQ(m_list->GetResidTimeString(3002), c.second) << "now " << c.first;
    }
    ServerNow() = 0;
}

// Both functions edit the string in place, hence the two copies. One keeps what follows the first
// underscore, the other what precedes it, and a text without one is left whole by both.
TEST_F(ActivityListTest, TitlesAreCutAtTheFirstUnderscore)
{
    const std::vector<std::vector<std::string> > cases = {
        {"", "", ""}, {"a_b_c", "b_c", "a"}, {"plain", "plain", "plain"}, {"_x", "x", ""}, {"x_", "", "x"}};
    for (const auto& c : cases) {
        std::string after = c[0], before = c[0];
        COpenServerMain::CutDownString(after);
        COpenServerMain::CutDownStringPre(before);
        EXPECT_EQ(after, c[1]) << c[0];
        EXPECT_EQ(before, c[2]) << c[0];
    }
}

// Update adds up the frame times and ticks when the sum is above 1, then starts again from zero.
// So 1.0 does nothing, 1.0 + 0.25 ticks once, a single 2.5 also ticks once, and 0.5 + 0.6 ticks
// again.
TEST_F(ActivityListTest, CountdownsFallOncePerTickOfMoreThanASecond)
{
    ActivityRow three = Activity(1001, 10000);
    three.countdown = 3;
    ActivityRow none = Activity(1002, 10000);
    SendList({three, none});
    const ActivityInfo* a = m_list->GetActivityInfo(1001);
    ASSERT_NE(a, nullptr);
    m_list->Update(1.0f);
    EXPECT_EQ(a->countdown, 3u) << "exactly one second is not yet a tick";
    m_list->Update(0.25f);
    EXPECT_EQ(a->countdown, 2u);
    m_list->Update(2.5f);
    EXPECT_EQ(a->countdown, 1u) << "the excess over a second is dropped";
    m_list->Update(0.5f);
    EXPECT_EQ(a->countdown, 1u);
    m_list->Update(0.6f);
    EXPECT_EQ(a->countdown, 0u);
    m_list->Update(1.5f);
    EXPECT_EQ(a->countdown, 0u) << "a countdown stops at 0";
    ASSERT_NE(m_list->GetActivityInfo(1002), nullptr);
    EXPECT_EQ(m_list->GetActivityInfo(1002)->countdown, 0u);
}

// 2^31 and 2^32 - 1 are negative as signed ints, so a signed "greater than 0" test would never
// count them down.
TEST_F(ActivityListTest, CountdownsPastTheSignedRangeTickDownByOnePerSecond)
{
    const unsigned long long starts[] = {1ull << 31, (1ull << 32) - 1};
    std::vector<ActivityRow> rows;
    for (unsigned long long start : starts) {
        rows.push_back(Activity(1001 + static_cast<int>(rows.size()), 10000));
        rows.back().countdown = static_cast<uint32_t>(start);
    }
    SendList(rows);
    for (int tick = 0; tick <= 3; ++tick) {
        SCOPED_TRACE(tick);
        for (size_t i = 0; i < rows.size(); ++i) {
            const ActivityInfo* a = m_list->GetActivityInfo(rows[i].id);
            ASSERT_NE(a, nullptr);
            // Widened to 64 bits so that the comparison with start minus tick cannot wrap.
            const long long left = a->countdown;
            EXPECT_EQ(left, static_cast<long long>(starts[i]) - tick) << "start " << starts[i];
        }
        // Just over a second, so each call gives exactly one tick; the first pass checks the start
        // values before any update.
        m_list->Update(1.01f);
    }
}

// A click on entry 22 posts 10098; entry 21 goes over the same dispatcher and must be ignored.
TEST_F(ActivityListTest, TheRecurringToDoEntryOpensTheirPanel)
{
    Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
    CPresageClick other;
    other.nId = 21;
    bus->DispatchEvent(other);
    EXPECT_EQ(Count(Posted(), 10098), 0u);
    CPresageClick cycle;
    cycle.nId = 22;
    bus->DispatchEvent(cycle);
    EXPECT_EQ(Count(Posted(), 10098), 1u);
    // The dispatcher outlives the list, so the list has to remove its listener when destroyed, or
    // the next dispatch would call into a dead object.
    m_list.reset();
    bus->DispatchEvent(cycle);
    EXPECT_EQ(Count(Posted(), 10098), 0u) << "the listener goes with the hub";
}

TEST_F(ActivityListTest, OtherIdsChangeNothing)
{
    SendList({Activity(5000, 10000)});
    Posted();
    m_events.names.clear();
    // An id the list does not handle still returns 1, here with no payload to read at all.
    EXPECT_EQ(m_list->MessageProc(138199, nullptr, 0), 1);
    EXPECT_NE(m_list->GetActivityInfo(5000), nullptr);
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(m_events.names.empty());
}

TEST_F(ActivityListTest, TheRequestIsTheIdAlone)
{
    m_sent.clear();
    COpenServerMain::RequestActivityInfo();
    ASSERT_EQ(m_sent.size(), 1u);
    // 138202 in big-endian bytes. The length of 4 is given because the text starts with a zero
    // byte and would otherwise be empty.
    EXPECT_EQ(m_sent[0], std::string("\x00\x02\x1B\xDA", 4));
}

} // namespace
} // namespace activitytest
