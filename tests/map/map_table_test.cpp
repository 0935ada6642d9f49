// The map table: rows by map id, the decoded text columns, and a table whose row
// count does not match its data.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/MapLayouts.h"
#include "fixtures/TableLayouts.h"

namespace {

using Dax::CDMapInfo;
using Dax::CDMapItem;
using Point = CDMapItem::_PointTag;

// Feeds a finished table to the loader. The parser is given the real size of the bytes, so the end
// of the data is known whatever row count the table states.
void Load(CDMapInfo& info, const fixtures::Bytes& plain) {
    Dax::CDataParse in(plain.data(), static_cast<unsigned>(plain.size()), true);
    info.LoadResData(in);
}

// Writes points as "(1,2)(3,4)". An empty list gives an empty text, which keeps it apart from
// "(0,0)", a list with one unfilled point.
std::string Dump(const std::vector<Point>& points) {
    std::string s;
    for (const Point& p : points) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return s;
}

TEST(MapTable, EveryColumnLandsInItsGetter) {
    // Each number column carries its filler 900 + column, so a reader one column off fails.
    fixtures::TableWriter table(fixtures::DMapTableColumns());
    fixtures::DMapRowTexts texts;
    texts.name = "洛阳";
    texts.flagPos = "[57,88]";
    table.AddRow(fixtures::DMapRow(21, 5000, 2500, texts));
    CDMapInfo info;
    Load(info, table.Plain());
    const CDMapItem* item = info.GetDMapItem(21);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetMapName(), "洛阳");
    EXPECT_EQ(item->GetMapId(), 21);
    EXPECT_EQ(item->GetMapWidth() / 25, 200);
    EXPECT_EQ(item->GetMapHeight(), 2500);
    // Pairs of column number and value read. If the two enter levels were swapped, column 6 would
    // give 907 where 906 is due, and the message would name the column.
    const std::vector<std::pair<int, int>> numbers = {
        {3, item->GetResId()},           {6, item->GetEnterMinLevel()},   {7, item->GetEnterMaxLevel()},
        {8, item->GetSafe()},            {9, item->GetJump()},            {10, item->GetRide()},
        {11, item->GetShowRide()},       {12, item->GetDeathBuff()},      {13, item->GetPK()},
        {14, item->GetPKProtection()},   {15, item->GetHangprotection()}, {16, item->GetMapDieId()},
        {17, item->GetMapDieX()},        {18, item->GetMapDieY()},        {19, item->GetMapQuitId()},
        {20, item->GetMapQuitX()},       {21, item->GetMapQuitY()},       {23, item->GetPublic()},
        {24, item->GetZones()},          {25, item->GetMaxOnline()},      {26, item->GetDefaultFlag()},
        {28, item->GetDefaultLine()},    {29, item->GetPollNum()},        {31, item->GetSubsidiary()},
        {32, item->GetSubMainId()},      {35, item->GetBossId()},         {36, item->GetRoseResurrection()},
    };
    for (const auto& n : numbers) EXPECT_EQ(n.second, fixtures::LayoutFillerNumber(n.first)) << "column " << n.first;
    EXPECT_EQ(item->GetFlagPos(), Point(57, 88));
    EXPECT_EQ(item->GetOpenLine(), std::set<int>({1}));
}

// One row's text columns with the values they must decode to. The expected die and quit points are
// written in the form Dump gives.
struct TextCase {
    const char* what;
    fixtures::DMapRowTexts texts;
    std::set<int> lines;
    std::map<int, int> music;
    const char* die;
    const char* quit;
    Point flag;
};

// Sets all five texts, so the defaults of the struct do not slip into a case; quit points and
// banner point are empty unless given.
fixtures::DMapRowTexts Texts(const char* lines, const char* music, const char* die, const char* quit = "",
                             const char* flag = "") {
    fixtures::DMapRowTexts t;
    t.openLines = lines;
    t.music = music;
    t.randDie = die;
    t.randQuit = quit;
    t.flagPos = flag;
    return t;
}

class MapTableTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(MapTableTexts, DecodeAsTheirFormsSay) {
    const TextCase& c = GetParam();
    fixtures::TableWriter table(fixtures::DMapTableColumns());
    table.AddRow(fixtures::DMapRow(3, 100, 100, c.texts));
    CDMapInfo info;
    Load(info, table.Plain());
    const CDMapItem* item = info.GetDMapItem(3);
    ASSERT_NE(item, nullptr) << c.what;
    EXPECT_EQ(item->GetOpenLine(), c.lines) << c.what;
    EXPECT_EQ(item->GetMusicRelation(), c.music) << c.what;
    EXPECT_EQ(Dump(item->GetRandDiePoint()), c.die) << c.what;
    EXPECT_EQ(Dump(item->GetRandQuitPoint()), c.quit) << c.what;
    EXPECT_EQ(item->GetFlagPos(), c.flag) << c.what;
}

// Empty pieces between separators are skipped, so "|3||5|" gives 3 and 5. A music key without a
// value is dropped, and of 4_1;4_2 the later value 2 remains. A number counts once a comma or
// closing bracket ends it: in "[[7,8],[9,5" the 9 is kept and the 5 is lost, giving (9,0), and
// "[6," gives 6,0. A banner point without its bracket stays 0,0, and letters convert to 0.
INSTANTIATE_TEST_SUITE_P(
    Columns, MapTableTexts,
    ::testing::Values(
        TextCase{"bars around and between", Texts("|3||5|", "1_10;;2_20", "[[1,2]]", "[[100,200],[300,400]]", "[57,88]"),
                 {3, 5}, {{1, 10}, {2, 20}}, "(1,2)", "(100,200)(300,400)", {57, 88}},
        TextCase{"empty texts", Texts("", "", "", "", ""), {}, {}, "", "", {0, 0}},
        TextCase{"a repeated line, a key without value", Texts("5|5", "7", "no bracket", "[", "57,88"), {5}, {}, "",
                 "", {0, 0}},
        TextCase{"a later key wins, unfinished pair and point", Texts("12", "4_1;4_2;9", "[[7,8],[9,5", "[[1,2],[3,4]x",
                                                                   "[6,"),
                 {12}, {{4, 2}}, "(7,8)(9,0)", "(1,2)(3,4)", {6, 0}},
        TextCase{"non-numeric tokens convert as numbers do", Texts("a|2", "x_y", "[[a,b]]", "", "[-3,-4]"), {0, 2},
                 {{0, 0}}, "(0,0)", "", {-3, -4}},
        // The first bracket opens the list, so a lone point or an empty pair reads as one unfilled point.
        TextCase{"a list with one bracket level", Texts("", "", "[5,6]", "[]"), {}, {}, "(0,0)", "(0,0)", {0, 0}}));

TEST(MapTable, RowCountsThatDoNotMatchTheData) {
    fixtures::TableWriter two(fixtures::DMapTableColumns());
    fixtures::DMapRowTexts oldName, newName;
    oldName.name = "旧";
    newName.name = "新";
    // Three rows with the ids 8, 9 and 8 again; name and width differ between the two rows of 8,
    // so a mixture of both would show.
    two.AddRow(fixtures::DMapRow(8, 100, 100, oldName)).AddRow(fixtures::DMapRow(9, 100, 100)).AddRow(
        fixtures::DMapRow(8, 200, 100, newName));
    {
        // Two rows with one id: the later one remains, whole.
        CDMapInfo info;
        Load(info, two.Plain());
        ASSERT_EQ(info.GetItemsVec().size(), 2u);
        EXPECT_EQ(info.GetDMapItem(8)->GetMapName(), "新");
        EXPECT_EQ(info.GetDMapItem(8)->GetMapWidth(), 200);
    }
    {
        fixtures::TableWriter none(fixtures::DMapTableColumns());
        CDMapInfo info;
        Load(info, none.Plain());
        EXPECT_TRUE(info.GetItemsVec().empty());
        // An unknown id gives null, also for 0, and not an empty item.
        EXPECT_EQ(info.GetDMapItem(0), nullptr);
        EXPECT_EQ(info.GetDMapItem(8), nullptr);
    }
    {
        // A count far past the data reads the rows there are and stops.
        fixtures::TableWriter table(fixtures::DMapTableColumns());
        table.AddRow(fixtures::DMapRow(8, 100, 100)).AddRow(fixtures::DMapRow(9, 100, 100));
        // The header claims five million rows over two real ones, so the loader has to stop when
        // reading fails and not trust the count. Rows read past the end would come out as id 0.
        table.SetStatedRowCount(5000000);
        CDMapInfo info;
        Load(info, table.Plain());
        EXPECT_EQ(info.GetItemsVec().size(), 2u);
        EXPECT_EQ(info.GetDMapItem(0), nullptr) << "no zero rows past the data";
    }
    {
        // A row cut short is dropped; the rows before it stay.
        fixtures::Bytes plain = two.Plain();
        // The cut falls in the third row, the second one with id 8. The first row of 8 must keep
        // its old name, so a row may replace another only after it has been read in full.
        plain.resize(plain.size() - 10);
        CDMapInfo info;
        Load(info, plain);
        ASSERT_EQ(info.GetItemsVec().size(), 2u);
        EXPECT_EQ(info.GetDMapItem(8)->GetMapName(), "旧");
    }
    {
        // Not even a header.
        const unsigned char bytes[] = {0, 0, 0};
        Dax::CDataParse in(bytes, sizeof bytes, true);
        CDMapInfo info;
        info.LoadResData(in);
        EXPECT_TRUE(info.GetItemsVec().empty());
    }
}

}  // namespace
