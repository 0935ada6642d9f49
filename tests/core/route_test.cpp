/*
 * Tests a routing table that maps message ids, single or in ranges, to handlers of an owner
 * object. Dispatch finds the row for an id and calls its handler with as much of the message as
 * the handler's signature asks for. The handlers write to a log in the owner, which the tests
 * compare with what was sent. Check lists faults in a table as text, and a trace callback reports
 * which row took an id.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Message/MsgRoute.h"

namespace {

// Records what each of its handlers received.
struct Owner
{
    void Plain() { log.push_back("plain"); }
    void Payload(const void* payload, unsigned int length)
    {
        // Uses the given length, as a payload need not end with a zero byte.
        log.push_back("payload " + std::string(static_cast<const char*>(payload), length));
    }
    void Full(unsigned int id, const void*, unsigned int length)
    {
        log.push_back("full " + std::to_string(id) + "/" + std::to_string(length));
    }
    // Logs nothing and returns a value, to show that a handler with a result can be routed too.
    int Answer() { return 5; }
    void Reader(Dax::CDataParse& parse)
    {
        const int value = parse.ReadINT();
        // A read beyond the payload gives 0, so only the flag tells a cut message from a real
        // zero.
        log.push_back("reader " + std::to_string(value) + (parse.Failed() ? " cut" : ""));
    }

    std::vector<std::string> log;
};

typedef CMsgRoutes<Owner> Routes;

// Given out of order, as tables grow by appending rows where they fit.
const Routes& Sample()
{
    // A row holds one id or a first and last id, both included. The table is static because
    // callers keep references to it and the trace test compares its address.
    static const Routes routes = {
        {30, &Owner::Full},
        {11, &Owner::Plain},
        {100101, 100105, &Owner::Full},
        {20, &Owner::Payload},
        {40, [](Owner& o, unsigned int id, const void*, unsigned int) { o.log.push_back("lambda " + std::to_string(id)); }},
        {41, &Owner::Answer},
    };
    return routes;
}

TEST(MsgRoutes, EachHandlerFormGetsWhatItAsksFor)
{
    Owner o;
    const char text[] = "abc";
    EXPECT_TRUE(Sample().Dispatch(o, 11, text, 3));
    EXPECT_TRUE(Sample().Dispatch(o, 20, text, 3));
    // Passes 2 for a three-character text, so the log shows the stated length and not the text's
    // own.
    EXPECT_TRUE(Sample().Dispatch(o, 30, text, 2));
    EXPECT_TRUE(Sample().Dispatch(o, 40, nullptr, 0));
    EXPECT_TRUE(Sample().Dispatch(o, 41, nullptr, 0));
    // Four entries for five calls: the handler for 41 writes none.
    EXPECT_EQ((std::vector<std::string>{"plain", "payload abc", "full 30/2", "lambda 40"}), o.log);
}

TEST(MsgRoutes, AReaderGetsTheWholePayloadBigEndian)
{
    static const Routes routes = {{50, &Owner::Reader}};
    Owner o;
    const unsigned char number[] = {0x00, 0x00, 0x01, 0x02};
    EXPECT_TRUE(routes.Dispatch(o, 50, number, 4));
    // Three of the four bytes are passed, so the read fails and logs 0, where the full 0x00000102
    // gave 258.
    EXPECT_TRUE(routes.Dispatch(o, 50, number, 3));
    EXPECT_EQ((std::vector<std::string>{"reader 258", "reader 0 cut"}), o.log);
}

TEST(MsgRoutes, RangesAndGapsAreFoundByTheirEnds)
{
    struct Case
    {
        unsigned int id;
        bool routed;
    } cases[] = {
        {0, false},      {10, false},      {11, true},       {12, false},      {100100, false},
        {100101, true},  {100103, true},   {100105, true},   {100106, false},  {4294967295u, false},
    };
    // The ids sit on and next to the ends of rows: 100101 and 100105 belong to the range, 100100
    // and 100106 do not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Owner o;
        EXPECT_EQ(c.routed, Sample().Dispatch(o, c.id, nullptr, 0));
        EXPECT_EQ(c.routed ? 1u : 0u, o.log.size());
        const Routes::SRow* row = Sample().Find(c.id);
        ASSERT_EQ(c.routed, row != nullptr);
        if (row) {
            EXPECT_LE(row->first, c.id);
            EXPECT_GE(row->last, c.id);
        }
    }
}

TEST(MsgRoutes, RowsAreKeptByFirstId)
{
    std::vector<unsigned int> firsts;
    for (const Routes::SRow& row : Sample().Rows())
        firsts.push_back(row.first);
    // The table was given as 30, 11, 100101, 20, 40, 41 and comes back sorted.
    EXPECT_EQ((std::vector<unsigned int>{11, 20, 30, 40, 41, 100101}), firsts);
    EXPECT_TRUE(Sample().Check().empty());
}

TEST(MsgRoutes, CheckFindsIdsRoutedTwiceAndRowsThatCannotRun)
{
    struct Case
    {
        const char* what;
        Routes routes;
        std::vector<std::string> faults;
    };
    // An overlap is reported at the first id both rows share, as 9 for 5-9 and 9-12. In the
    // holding case, 40 has to be compared with 1-100, not just with its direct neighbour 20-30,
    // which ends before it.
    const Case cases[] = {
        {"same id twice", {{7, &Owner::Plain}, {7, &Owner::Full}}, {"id 7 routed by rows 7 and 7"}},
        {"id inside a range", {{5, 9, &Owner::Plain}, {8, &Owner::Full}}, {"id 8 routed by rows 5-9 and 8"}},
        {"ranges sharing an end", {{5, 9, &Owner::Plain}, {9, 12, &Owner::Full}}, {"id 9 routed by rows 5-9 and 9-12"}},
        {"range holding a later range",
         {{1, 100, &Owner::Plain}, {20, 30, &Owner::Full}, {40, &Owner::Plain}},
         {"id 20 routed by rows 1-100 and 20-30", "id 40 routed by rows 1-100 and 40"}},
        {"backwards range", {{9, 5, &Owner::Plain}}, {"row 9-5 takes no id"}},
        {"null handler", {{3, static_cast<void (Owner::*)()>(nullptr)}}, {"row 3 has no handler"}},
        {"neighbours", {{5, 9, &Owner::Plain}, {10, &Owner::Full}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.faults, c.routes.Check());
    }
}

TEST(MsgRoutes, NullHandlerRowDoesNotTakeItsId)
{
    // The cast gives the null pointer a handler type, so that the matching form of row is chosen.
    Routes routes = {{3, static_cast<void (Owner::*)()>(nullptr)}};
    Owner o;
    // The row exists, but with no handler to call the id counts as not routed.
    EXPECT_FALSE(routes.Dispatch(o, 3, nullptr, 0));
}

TEST(MsgRoutes, TraceNamesTheTableRowAndId)
{
    std::vector<std::string> seen;
    // The row number counts in sorted order: 100104 falls in the sixth row, index 5, and 20 in
    // index 1. Id 12 has no row and leaves no trace.
    CMsgRouteTrace::Set([&](const void* table, size_t row, unsigned int id) {
        seen.push_back((table == &Sample() ? "sample " : "other ") + std::to_string(row) + " " + std::to_string(id));
    });
    Owner o;
    Sample().Dispatch(o, 100104, nullptr, 0);
    Sample().Dispatch(o, 12, nullptr, 0);
    Sample().Dispatch(o, 20, "", 0);
    // The callback refers to a local vector, so it has to be removed before the test ends. The
    // dispatch after it shows that nothing more is recorded.
    CMsgRouteTrace::Set(nullptr);
    Sample().Dispatch(o, 11, nullptr, 0);
    EXPECT_EQ((std::vector<std::string>{"sample 5 100104", "sample 1 20"}), seen);
}

} // namespace
