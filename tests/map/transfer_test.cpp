// Transfer points: the table with its text columns, the fewest-hop route between
// maps, and the manager's place in the resource step tables.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "Logic/Transfer/TransferPathSearch.h"
#include "SDK/core/CDataParse.h"
#include "TempDir.h"
#include "World/ResourceSteps.h"
#include "fixtures/MapLayouts.h"

namespace {

using Dax::CTransferPathSearch;
using Dax::NodeInfo;
using fixtures::TransferRowSpec;

// Sets just the id and the two map ids; the other fields keep the spec's defaults until a test
// overrides them.
TransferRowSpec Point(int id, int mapId, int targetMap) {
    TransferRowSpec s;
    s.id = id;
    s.mapId = mapId;
    s.targetMap = targetMap;
    return s;
}

// Gives each test its own temp directory as the asset root, so the manager loads only a table the
// test itself wrote. The manager is a singleton that reads its file in the constructor, so the
// file must be in place before the object is made.
class TransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_tmp.reset(new TempDir("transfer"));
        engine::Files::getInstance()->setAssetRoot(m_tmp->path());
    }
    void TearDown() override {
        // The manager goes first, then the file service it loaded through, and the directory last.
        // This call also frees what Make allocated, since the tests hold only a reference to it.
        CTransferPathSearch::DestroyInstance();
        engine::Files::destroyInstance();
        m_tmp.reset();
    }
    // Writes the table and makes the manager from it.
    CTransferPathSearch& Make(const std::vector<TransferRowSpec>& rows, int statedCount = -1, size_t cut = 0) {
        fixtures::TableWriter table(fixtures::TransferTableColumns());
        for (const TransferRowSpec& r : rows) table.AddRow(fixtures::TransferRow(r));
        // A negative count leaves the writer's own row count in place, which matches the rows
        // added.
        if (statedCount >= 0) table.SetStatedRowCount(statedCount);
        fixtures::Bytes plain = table.Plain();
        // The bytes are cut before compression, so the zlib stream stays whole and only the table
        // inside it ends early. The cut must not exceed the table's size, or the unsigned
        // subtraction wraps.
        plain.resize(plain.size() - cut);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(fixtures::WriteBytes(m_tmp->path() + "/res/d_transfer.res", fixtures::ZlibCompress(plain)));
        // Ends the life of the manager from an earlier Make, so references taken from that one
        // must not be used afterwards.
        CTransferPathSearch::DestroyInstance();
        return *new CTransferPathSearch();
    }
    std::unique_ptr<TempDir> m_tmp;
};

TEST_F(TransferTest, ARowKeepsItsTextColumns) {
    TransferRowSpec s = Point(7, 10, 20);
    s.x = 12, s.y = 34, s.range = 3;
    s.ax = 5, s.ay = 6, s.n1 = 7, s.n2 = 8;
    s.number = "42";
    s.name = "洛阳城门";
    s.extra = 99;
    TransferRowSpec partial = Point(8, 10, 0);
    partial.position = "{1,2}";  // no range
    partial.arrival = "";
    partial.number = "";
    CTransferPathSearch& search = Make({s, partial});
    const NodeInfo& n = search.GetNodeInfo(7);
    EXPECT_EQ(n.nId, 7);
    EXPECT_EQ(n.nMapId, 10);
    EXPECT_EQ(n.nTargetMapId, 20);
    EXPECT_EQ(n.nX, 12);
    EXPECT_EQ(n.nY, 34);
    EXPECT_EQ(n.nRange, 3);
    EXPECT_EQ(n.nArrivalX, 5);
    EXPECT_EQ(n.nArrivalY, 6);
    EXPECT_EQ(n.nArrival1, 7);
    EXPECT_EQ(n.nArrival2, 8);
    EXPECT_EQ(n.nNumber, 42);
    EXPECT_EQ(n.strName, "洛阳城门");
    EXPECT_EQ(n.nExtra, 99);
    const NodeInfo& p = search.GetNodeInfo(8);
    EXPECT_EQ(p.nX, 1);
    EXPECT_EQ(p.nY, 2);
    EXPECT_EQ(p.nRange, 0) << "a number the pattern does not reach stays 0";
    EXPECT_EQ(p.nArrivalX, 0);
    EXPECT_EQ(p.nNumber, 0);

    // An id without a row gives a blank node instead of failing, so callers tell a miss by nId
    // being 0.
    const NodeInfo& none = search.GetNodeInfo(1234);
    EXPECT_EQ(none.nId, 0);
    EXPECT_EQ(none.nMapId, 0);
    EXPECT_TRUE(none.strName.empty());

    std::vector<NodeInfo> onMap = search.GetMapTransferInfo(10);
    ASSERT_EQ(onMap.size(), 2u);
    EXPECT_EQ(onMap[0].nId, 7);
    EXPECT_EQ(onMap[1].nId, 8);
    // Map 20 is only the target of point 7. The lookup goes by the map a point stands on, not by
    // where it leads.
    EXPECT_TRUE(search.GetMapTransferInfo(20).empty());
}

// The numbers a row's texts give; out-of-range numbers stop at the int's ends, as the
// map panel's own reader of the same table takes them.
struct TextCase {
    const char* what;
    // Read as {x,y}#range, while the arrival text is read as {ax,ay}#n1@n2.
    const char* position;
    const char* arrival;
    const char* number;
    int x, y, range;
    int ax, ay, n1, n2;
    int value;
};

// TransferTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TransferTexts : public TransferTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TransferTexts, GiveTheNumbersOfTheirPattern) {
    const TextCase& c = GetParam();
    TransferRowSpec s = Point(5, 1, 2);
    s.position = c.position;
    s.arrival = c.arrival;
    s.number = c.number;
    // Make returns a reference to a heap object, not a temporary, so the manager outlives this
    // statement and lasts until TearDown.
    const NodeInfo& n = Make({s}).GetNodeInfo(5);
    EXPECT_EQ(n.nX, c.x) << c.what;
    EXPECT_EQ(n.nY, c.y) << c.what;
    EXPECT_EQ(n.nRange, c.range) << c.what;
    EXPECT_EQ(n.nArrivalX, c.ax) << c.what;
    EXPECT_EQ(n.nArrivalY, c.ay) << c.what;
    EXPECT_EQ(n.nArrival1, c.n1) << c.what;
    EXPECT_EQ(n.nArrival2, c.n2) << c.what;
    EXPECT_EQ(n.nNumber, c.value) << c.what;
}

const int kMax = 2147483647;
// Written as a subtraction because 2147483648 does not fit an int, and the minus sign is not part
// of a literal.
const int kMin = -2147483647 - 1;

// Reading stops at the first mismatch and keeps the numbers already taken: "{1;2}#3" gives x 1,
// then fails at the semicolon, so y and range stay 0. In the last case 4294967297 is 2^32 + 1,
// which would wrap to 1 in 32 bits; expecting kMax tells clamping from wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferTexts,
    ::testing::Values(
        TextCase{"whole texts", "{12,34}#5", "{40,22}#3@1", "42", 12, 34, 5, 40, 22, 3, 1, 42},
        TextCase{"signs and spaces before numbers", "{-4, +5}# 6", "{ 7,-8}#-9@ 10", "-11", -4, 5, 6, 7, -8, -9, 10,
                 -11},
        TextCase{"what the pattern does not reach stays 0", "{1,2}", "{3,4}#5", "", 1, 2, 0, 3, 4, 5, 0, 0},
        TextCase{"a text off the pattern from its start", "x{1,2}#3", "", "", 0, 0, 0, 0, 0, 0, 0, 0},
        TextCase{"a literal that does not match ends the match", "{1;2}#3", "{1,2}@3#4", "7", 1, 0, 0, 1, 2, 0, 0, 7},
        TextCase{"numbers past the int's ends", "{99999999999,-99999999999}#4294967297",
                 "{2147483648,-2147483649}#1@99999999999", "99999999999", kMax, kMin, kMax, kMax, kMin, 1, kMax,
                 kMax}));

struct RouteCase {
    const char* what;
    std::vector<TransferRowSpec> points;
    int from, to;
    // Ids of the points to take, in order, not map ids.
    std::vector<int> route;
};

class TransferRoutes : public TransferTest, public ::testing::WithParamInterface<RouteCase> {};

// Among equal hop counts the smaller point id wins at each map, whatever the row order. In the
// case "the map reached first expands first", map 1 tries point 3 (to map 3) before point 9 (to
// map 2), so map 3 expands first and point 21 reaches map 4: {3, 21}, not {9, 20}. An empty route
// stands both for "already there" and for "no way", so the result alone does not tell them apart.
TEST_P(TransferRoutes, TakeTheFewestHopsFoundFirst) {
    const RouteCase& c = GetParam();
    CTransferPathSearch& search = Make(c.points);
    EXPECT_EQ(search.GetTransferPath(c.from, c.to), c.route) << c.what;
}

// Maps A..E are 1..5.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferRoutes,
    ::testing::Values(
        RouteCase{"same map", {Point(1, 1, 2)}, 1, 1, {}},
        RouteCase{"direct point", {Point(4, 1, 2)}, 1, 2, {4}},
        RouteCase{"two points to one map: the smaller id", {Point(6, 1, 2), Point(5, 1, 2)}, 1, 2, {5}},
        RouteCase{"the map reached first expands first",
                  {Point(9, 1, 2), Point(3, 1, 3), Point(20, 2, 4), Point(21, 3, 4)}, 1, 4, {3, 21}},
        RouteCase{"three hops", {Point(1, 1, 2), Point(2, 2, 3), Point(3, 3, 4), Point(4, 4, 5)}, 1, 5, {1, 2, 3, 4}},
        RouteCase{"a map already reached is not revisited",
                  {Point(1, 1, 2), Point(2, 1, 3), Point(3, 3, 2), Point(4, 2, 5)}, 1, 5, {1, 4}},
        RouteCase{"no way there", {Point(1, 1, 2), Point(2, 2, 1), Point(3, 4, 5)}, 1, 5, {}},
        RouteCase{"an unknown map", {Point(1, 1, 2)}, 9, 2, {}},
        RouteCase{"the later of two rows with one id", {Point(1, 1, 2), Point(1, 1, 3)}, 1, 3, {1}}));

TEST_F(TransferTest, ATableShorterThanItsCountKeepsWhatItHolds) {
    // A count far past the data: the rows there are, and no zero rows.
    CTransferPathSearch& counted = Make({Point(1, 1, 2), Point(2, 2, 3)}, 5000000);
    EXPECT_EQ(counted.GetNodes().size(), 2u);
    EXPECT_EQ(counted.GetNodeInfo(0).nMapId, 0);
    EXPECT_EQ(counted.GetTransferPath(1, 3), std::vector<int>({1, 2}));
    // The last row cut short is dropped whole.
    CTransferPathSearch& cut = Make({Point(1, 1, 2), Point(2, 2, 3)}, -1, 6);
    // The second Make destroyed the manager behind counted, so only cut may be used from here on.
    EXPECT_EQ(cut.GetNodes().size(), 1u);
    EXPECT_EQ(cut.GetNodeInfo(2).nId, 0);
    // The six missing bytes fall in row 2, which held the hop from map 2 to map 3.
    EXPECT_TRUE(cut.GetTransferPath(1, 3).empty());
    // No file: an empty table.
    std::remove((m_tmp->path() + "/res/d_transfer.res").c_str());
    // Removing the file does not touch a manager already loaded; a new one has to be constructed
    // to meet the missing file.
    CTransferPathSearch::DestroyInstance();
    CTransferPathSearch* missing = new CTransferPathSearch();
    EXPECT_TRUE(missing->GetNodes().empty());
    EXPECT_TRUE(missing->GetTransferPath(1, 2).empty());
}

TEST_F(TransferTest, TheStepTablesMakeItAfterTheAppendTableAndDeleteIt) {
    namespace steps = Dax::ResourceSteps;
    // Matches on kind as well as name, because the same name serves creation and deletion steps.
    // Gives null when the table has no such step.
    auto find = [](const std::vector<Dax::SResourceStep>& table, const std::string& name,
                   Dax::EStepKind kind) -> const Dax::SResourceStep* {
        for (const Dax::SResourceStep& s : table)
            if (s.name == name && s.kind == kind) return &s;
        return nullptr;
    };
    const std::vector<Dax::SResourceStep>& init = steps::InitRes();
    // The table's size stands for "not found". If the append step were absent, append + 1 would
    // lie past every valid index, so the comparison below would fail too.
    size_t append = init.size(), transfer = init.size();
    for (size_t i = 0; i < init.size(); ++i) {
        if (std::string(init[i].name) == "CEquipAppendDataMgr") append = i;
        if (std::string(init[i].name) == "CTransferPathSearch") transfer = i;
    }
    ASSERT_LT(transfer, init.size());
    EXPECT_EQ(transfer, append + 1);
    EXPECT_EQ(init[transfer].kind, Dax::EStepKind::kCreate);

    Make({Point(1, 1, 2)});
    // Make is used here for the file it writes; its instance is dropped so that the step has to
    // create one and load the table itself.
    CTransferPathSearch::DestroyInstance();
    ASSERT_TRUE(init[transfer].run(init[transfer].name));
    ASSERT_NE(CTransferPathSearch::GetInstance(), nullptr);
    EXPECT_EQ(CTransferPathSearch::GetInstance()->GetTransferPath(1, 2), std::vector<int>({1}));
    EXPECT_EQ(init[transfer].probe(), CTransferPathSearch::GetInstance());
    // Running the creation again keeps the one instance.
    CTransferPathSearch* first = CTransferPathSearch::GetInstance();
    ASSERT_TRUE(init[transfer].run(init[transfer].name));
    EXPECT_EQ(CTransferPathSearch::GetInstance(), first);

    for (const std::vector<Dax::SResourceStep>* table : {&steps::UnInitRes(), &steps::UnInit()}) {
        const Dax::SResourceStep* del = find(*table, "CTransferPathSearch", Dax::EStepKind::kDelete);
        ASSERT_NE(del, nullptr);
        // The deletion in the first table's pass leaves no instance, so the second pass needs a
        // new one. The pointer need not be kept, as the singleton is reached through GetInstance.
        if (!CTransferPathSearch::GetInstance()) new CTransferPathSearch();
        ASSERT_TRUE(del->run(del->name));
        EXPECT_EQ(CTransferPathSearch::GetInstance(), nullptr);
    }
}

// Feeds the reader uncompressed bytes directly, without a file or zlib. The stated count is 2^30
// against one real row, so the loop has to end by the data and not by the count.
TEST_F(TransferTest, TheReaderStopsAtTheEndOfTheData) {
    fixtures::TableWriter table(fixtures::TransferTableColumns());
    table.AddRow(fixtures::TransferRow(Point(3, 1, 2)));
    table.SetStatedRowCount(1 << 30);
    fixtures::Bytes plain = table.Plain();
    Dax::CDataParse in(plain.data(), static_cast<unsigned>(plain.size()), true);
    CTransferPathSearch::DestroyInstance();
    CTransferPathSearch* search = new CTransferPathSearch();  // no file: empty
    search->_ParaseTransferInfo(in);
    EXPECT_EQ(search->GetNodes().size(), 1u);
    EXPECT_EQ(search->GetNodeInfo(3).nTargetMapId, 2);
    // TearDown destroys the instance again, so the call has to be harmless when there is none.
    CTransferPathSearch::DestroyInstance();
}

}  // namespace
