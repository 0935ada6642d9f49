// Fruit-tree groups: growth stages and the stage at a remaining time.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "Config/LanguageWordsMgr.h"
#include "Config/SpriteTreePacket.h"
#include "fixtures/ConfigLayouts.h"
#include "config_fixture.h"

using namespace Dax;
using fixtures::Row;

namespace {

Row Group(int group, const std::string& stages, int price = 0) {
    return fixtures::LayoutRow(fixtures::SpirittreePacketTableColumns(),
                               {{2, group}, {3, "果" + std::to_string(group)}, {9, stages}, {13, price}});
}

Row Packet(int id, int fruits) {
    return fixtures::LayoutRow(fixtures::SpirittreePackConTableColumns(), {{2, id}, {4, fruits}});
}

}  // namespace

TEST(FruitStages, ParseItemData) {
    struct {
        const char* text;
        std::vector<std::tuple<std::string, std::string, int>> stages;
    } cases[] = {
        {"种子|s1|10;发芽|s2|20", {{"种子", "s1", 10}, {"发芽", "s2", 20}}},
        {"种子|s1|10;;发芽|s2|20;", {{"种子", "s1", 10}, {"发芽", "s2", 20}}},
        {"种子|s1", {{"种子", "s1", 0}}},
        {"种子", {{"种子", "", 0}}},
        {"种子||15", {{"种子", "15", 0}}},  // an empty picture moves the time forward
        {"a|b|3|extra", {{"a", "b", 3}}},
        {"", {}},
    };
    CSpriteTreePacket parser;
    for (const auto& c : cases) {
        std::vector<SGrowUp> stages;
        parser.ParseItemData(c.text, &stages);
        ASSERT_EQ(stages.size(), c.stages.size()) << c.text;
        for (size_t i = 0; i < stages.size(); ++i) {
            EXPECT_EQ(stages[i].strName, std::get<0>(c.stages[i])) << c.text;
            EXPECT_EQ(stages[i].strPhoto, std::get<1>(c.stages[i])) << c.text;
            EXPECT_EQ(stages[i].nTime, std::get<2>(c.stages[i])) << c.text;
        }
    }
}

class FruitTree : public ConfigFixture {
protected:
    void Load() {
        WriteRaw("Config/database/Language.csv", fixtures::LanguageCsv({{103220047, "成熟"}}));
        m_words.reset(new CLanguageWords());
        WriteTable("d_spirittree_packet.res", fixtures::SpirittreePacketTableColumns(),
                   {Group(1, "幼苗|p1|10;成长|p2|20", 60), Group(2, ""), Group(3, "甲|a|5"), Group(3, "乙|b|5"),
                    Group(4, "", 80), Group(4, "别的|x|99", 90)});
        WriteTable("d_spirittree_pack_con.res", fixtures::SpirittreePackConTableColumns(), {Packet(5, 12), Packet(5, 13)});
        m_tree.reset(new CSpriteTreePacket());
    }
    void TearDown() override {
        m_tree.reset();
        m_words.reset();
        ConfigFixture::TearDown();
    }
    std::unique_ptr<CLanguageWords> m_words;
    std::unique_ptr<CSpriteTreePacket> m_tree;
};

TEST_F(FruitTree, GrowNameAtItsBoundaries) {
    Load();
    EXPECT_EQ(m_tree->GetTotalTimeByGroupID(1), 30);
    struct {
        int group, left;
        const char* name;
    } cases[] = {
        {1, 31, "幼苗"}, {1, 30, "幼苗"}, {1, 29, "幼苗"}, {1, 25, "幼苗"}, {1, 21, "幼苗"}, {1, 20, "成长"}, {1, 1, "成长"},
        {1, 0, ""},    {1, -1, "成熟"}, {2, 5, "成熟"},  // a group without time is ripe
        {9, 5, "成熟"},                                   // no row: total 0
        {0, 5, ""},    {0, -1, "成熟"},
        // the rest carries over to the next record of the group
        {3, 3, "甲"},  {3, 0, "乙"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_tree->GetGrowName(c.group, c.left), c.name) << c.group << " left " << c.left;

    m_words.reset();
    EXPECT_EQ(m_tree->GetGrowName(1, -1), "");
}

TEST_F(FruitTree, GroupLookups) {
    Load();
    EXPECT_EQ(m_tree->GetTotalTimeByGroupID(0), -1);
    EXPECT_FALSE(LogLines("CSpriteTreePacket.log").empty());
    EXPECT_EQ(m_tree->GetTotalTimeByGroupID(2), 0);
    EXPECT_EQ(m_tree->GetTotalTimeByGroupID(8), 0);
    EXPECT_EQ(m_tree->GetPhotoName(1, "成长"), "p2");
    EXPECT_EQ(m_tree->GetPhotoName(3, "乙"), "b");
    EXPECT_EQ(m_tree->GetPhotoName(1, ""), "");
    EXPECT_EQ(m_tree->GetPhotoName(0, "成长"), "");
    EXPECT_EQ(m_tree->GetFruitName(1), "果1");
    EXPECT_EQ(m_tree->GetFruitName(-1), "");
    EXPECT_EQ(m_tree->GetDescribByID(1), "c4");
    EXPECT_EQ(m_tree->GetYuanBaoByGroupID(1), 60);
    EXPECT_EQ(m_tree->GetYuanBaoByGroupID(9), 0);
    EXPECT_EQ(m_tree->GetYuanBaoByGroupID(4), 80);  // the first record of a group
    EXPECT_EQ(m_tree->GetTotalTimeByGroupID(4), 0);
    EXPECT_EQ(m_tree->GetFruitNum(5), 12);
    EXPECT_EQ(m_tree->GetFruitNum(6), -1);

    EXPECT_EQ(m_tree->GetColorByID(100002), m_tree->GetColorByID(5001));
    EXPECT_EQ(m_tree->GetColorByID(5001), engine::Color3B(189, 252, 201));
    EXPECT_EQ(m_tree->GetColorByID(7001), engine::Color3B(0, 0, 0));
    EXPECT_EQ(m_tree->GetColorByID(6002), engine::Color3B(153, 51, 250));
}

// Stage times come from a patched table; sums beyond the integer range saturate.
TEST_F(FruitTree, HugeStageTimesSaturate) {
    WriteRaw("Config/database/Language.csv", fixtures::LanguageCsv({{103220047, "成熟"}}));
    m_words.reset(new CLanguageWords());
    WriteTable("d_spirittree_packet.res", fixtures::SpirittreePacketTableColumns(),
               {Group(1, "a|p|2147483647;b|p|1"), Group(2, "a|p|-2147483648;b|p|-1"),
                Group(3, "a|p|-2147483648;b|p|2147483647;c|p|2147483647;d|p|5")});
    WriteTable("d_spirittree_pack_con.res", fixtures::SpirittreePackConTableColumns(), {});
    m_tree.reset(new CSpriteTreePacket());
    EXPECT_EQ(m_tree->GetTotalTimeByGroupID(1), 2147483647);
    EXPECT_EQ(m_tree->GetTotalTimeByGroupID(2), -2147483647 - 1);
    EXPECT_EQ(m_tree->GetTotalTimeByGroupID(3), 2147483647);
    struct {
        int group, left;
        const char* name;
    } cases[] = {
        {1, 5, "a"},       // rest 0 after the first stage
        {1, 2147483647, "a"},
        {2, 5, "成熟"},    // no time to grow
        {3, 5, "c"},       // rest after each stage: 2^31 + INT_MAX, 2^31, 1, -4
        {3, 1, "d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_tree->GetGrowName(c.group, c.left), c.name) << c.group << " left " << c.left;
}

TEST_F(FruitTree, EmptyAndMissingTables) {
    {
        CSpriteTreePacket tree;
        EXPECT_EQ(tree.Init(), 0);
        EXPECT_EQ(tree.GetTotalTimeByGroupID(1), -1);
        EXPECT_EQ(tree.GetFruitNum(5), -1);
    }
    WriteTable("d_spirittree_packet.res", fixtures::SpirittreePacketTableColumns(), {Group(1, "a|b|1")});
    CSpriteTreePacket groupsOnly;
    EXPECT_EQ(groupsOnly.Init(), 0);  // the packet counts are missing
    EXPECT_EQ(groupsOnly.GetFruitName(1), "果1");
    EXPECT_EQ(groupsOnly.GetFruitNum(5), -1);
    EXPECT_TRUE(AssertTexts().empty());
}
