// The download-reward table: reward texts to items, the order of the stages, the
// installed stage and the offer test, the number conversion, and damaged tables that
// leave the rows as they were.

#include "RewardFixture.h"

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "fixtures/ResWriter.h"

using Dax::CLoadResRewardDataMgr;

namespace {

// Feeds reward texts, table files and number strings to CLoadResRewardDataMgr and compares what it
// returns or holds with expected values. Texts go straight to ParseRewardText, and Describe turns
// the items into plain SItem values. The table tests set m_installed and m_hasUpdater before Load,
// since the installed stage is matched during the read, then ask m_table for its rows, that stage
// and the offer. State left by one read is the starting point of the next.
class RewardTable : public hubtest::RewardTest
{
};

// The order here differs from the reward text, where the bound mark is the fourth field, the
// expiry the fifth and the enhancement level the sixth.
struct SItem {
    unsigned id;
    int count;
    int bound;
    bool equipment;
    int level;        // enhancement level of an equipment
    long long expiry;
    bool operator==(const SItem& o) const
    {
        return id == o.id && count == o.count && bound == o.bound && equipment == o.equipment && level == o.level &&
               expiry == o.expiry;
    }
};

// gtest prints a failed comparison through this, so a mismatch shows readable items.
std::ostream& operator<<(std::ostream& os, const SItem& i)
{
    return os << "{" << i.id << " x" << i.count << " bound " << i.bound << (i.equipment ? " equip +" : " item ")
              << i.level << " until " << i.expiry << "}";
}

// The items must not be null and stay with the caller. A plain item reports level 0.
std::vector<SItem> Describe(const std::vector<Dax::CItem*>& items)
{
    std::vector<SItem> out;
    for (Dax::CItem* item : items) {
        const Dax::CEquipment* equipment = dynamic_cast<Dax::CEquipment*>(item);
        out.push_back({item->GetTempleteId(), item->GetItemCurrentNum(), item->GetIsBind(), equipment != nullptr,
                       equipment ? equipment->GetIntensifyLV() : 0, item->GetLostTime()});
    }
    return out;
}

TEST_F(RewardTable, RewardTextsGiveTheirItems)
{
    const std::string longField(300, '1');
    // A semicolon ends an item, a comma a field. In "1001,2;2002,1 5;1002,9" the blank after the 1
    // drops all that follows, item 1002 too, whereas a blank straight after a separator is passed
    // over. An empty field stops just its own item: "1001,,1,1" gives count 0 and no binding,
    // though the fourth field says 1.
    const struct {
        const char* what;
        std::string text;
        std::vector<SItem> items;
    } cases[] = {
        {"item and equipment", "1001,2,0,1,0;2002,1,0,0,0,5",
         {{1001, 2, 1, false, 0, 0}, {2002, 1, 0, true, 5, 0}}},
        {"a blank cuts the text", "1001,2;2002,1 5;1002,9", {{1001, 2, 0, false, 0, 0}, {2002, 1, 0, true, 0, 0}}},
        {"trailing separator", "1001,3;", {{1001, 3, 0, false, 0, 0}}},
        {"blanks after a separator are skipped", "1001, 6;  1002,1", {{1001, 6, 0, false, 0, 0}, {1002, 1, 0, false, 0, 0}}},
        {"an unknown template is skipped", "9999,1;1001,1", {{1001, 1, 0, false, 0, 0}}},
        {"an empty field ends the item's fields", "1001,,1,1", {{1001, 0, 0, false, 0, 0}}},
        {"expiry", "1001,1,0,0,1700000000", {{1001, 1, 0, false, 0, 1700000000}}},
        {"fields past the seventh are ignored", "2002,1,0,0,0,3,7|2,99,98;1001,5",
         {{2002, 1, 0, true, 3, 0}, {1001, 5, 0, false, 0, 0}}},
        {"a field over 255 bytes refuses its item", "1001," + longField + ";1002,4", {{1002, 4, 0, false, 0, 0}}},
        {"a field of exactly 255 bytes is read", "1001,1,0,0,0,0," + std::string(255, 'x'), {{1001, 1, 0, false, 0, 0}}},
        {"empty items", ";;1001,1;;", {{1001, 1, 0, false, 0, 0}}},
        {"nothing", "", {}},
        {"ids without a template, zero and negative", "0,1;-5,1", {}},
        // Copper and gold are item templates under negative ids.
        {"copper and gold", "-1,5000,0,1;-2,30", {{0xffffffffu, 5000, 1, false, 0, 0}, {0xfffffffeu, 30, 0, false, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Dax::CItem*> items;
        CLoadResRewardDataMgr::ParseRewardText(c.text, items);
        EXPECT_EQ(Describe(items), c.items);
        for (Dax::CItem* item : items)
            delete item;
    }
    EXPECT_NE(ReportText().find("奖励字段超过255字节"), std::string::npos);
}

// Stage 3 alone lies beyond the installed stage 2, so its level 40 decides: at 39 the hero meets
// stages 1 and 2 and still gets no offer.
TEST_F(RewardTable, StagesAreHeldHighestFirstAndTheInstalledOneIsFound)
{
    m_installed = "1.2.0";
    Load({Stage(3, "1.3.0", 40), Stage(1, "1.1.0", 1, 1000, "1001,1"), Stage(2, "1.2.0", 20)});
    EXPECT_EQ(Indices(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(m_table->GetCurVersionId(), 2);
    ASSERT_FALSE(m_table->GetRewardList().empty());
    ASSERT_EQ(m_table->GetRewardList().back()->rewards.size(), 1u) << "rewards travel with their row";
    EXPECT_EQ(m_table->GetRewardList().back()->description, "stage1");

    const struct {
        int level;
        bool offered;
    } levels[] = {{0, false}, {39, false}, {40, true}, {60, true}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        // _AddLevel takes a difference, so the wanted level minus the present one lands on
        // l.level.
        m_hero->_AddLevel(l.level - m_hero->GetLevel());
        EXPECT_EQ(m_table->WillOpenRewardUI(), l.offered);
    }
}

// The installed stage and the claimed index outlive a reload; the rows do not. Nothing in rows 2
// and 1 lies past stage 2, but once 5 and 4 replace them the remembered 2 allows an offer.
TEST_F(RewardTable, WhatTheInstalledStageAndTheClaimedIndexKeep)
{
    m_installed = "1.2.0";
    Load({Stage(1, "1.1.0", 1), Stage(2, "1.2.0", 1)});
    EXPECT_EQ(m_table->GetCurVersionId(), 2);
    m_hero->_AddLevel(10);
    EXPECT_FALSE(m_table->WillOpenRewardUI()) << "nothing beyond the installed stage";

    // A re-read without a matching row keeps the installed stage; the rows are replaced.
    m_installed = "9.9.9";
    Load({Stage(5, "1.5.0", 1), Stage(4, "1.4.0", 1)});
    EXPECT_EQ(Indices(), (std::vector<int>{5, 4}));
    EXPECT_EQ(m_table->GetCurVersionId(), 2);
    EXPECT_TRUE(m_table->WillOpenRewardUI());

    // Without the updater no row is taken as installed.
    m_hasUpdater = false;
    m_installed = "1.5.0";
    Load({Stage(5, "1.5.0", 1)});
    EXPECT_EQ(m_table->GetCurVersionId(), 2);

    EXPECT_EQ(m_table->GetAlreadyMaxRewardIndex(), 0);
    m_table->SetAlreadyMaxRewardIndex(4);
    Load({Stage(6, "1.6.0", 1)});
    EXPECT_EQ(m_table->GetAlreadyMaxRewardIndex(), 4) << "only the server's answer changes it";

    // A stage index below 1 is never offered.
    m_table.reset();
    // The reset before this ends the old table first; reset(new ...) alone would construct the
    // second while the first still lived. A fresh table is needed because the old one remembers
    // stage 2, which would by itself rule out stages 0 and -3.
    m_table.reset(new CLoadResRewardDataMgr());
    Load({Stage(0, "0.0.1", 1), Stage(-3, "0.0.2", 1)});
    EXPECT_FALSE(m_table->WillOpenRewardUI());
}

// Each character adds its code minus '0' times its power of ten: " 34" is (32 - 48) * 100 + 34 =
// -1566 and "5a" is 50 + (97 - 48) = 99. Null, an empty text or a length of 0 gives 0.
TEST_F(RewardTable, NumbersAreConvertedWithoutCheckingTheDigits)
{
    const struct {
        const char* text;
        int maxLength;
        int value;
    } cases[] = {
        {"-123", 255, -123}, {"", 255, 0},        {nullptr, 255, 0}, {" 34", 255, -1566}, {"12", 1, 1},
        {"007", 255, 7},     {"-", 255, 0},       {"5a", 255, 99},   {"2147483647", 255, 2147483647},
        {"12", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(CLoadResRewardDataMgr::charToInt(c.text, c.maxLength), c.value);
    }
    // The terminator ends the number before the length does, so the 9 is not read.
    const char withZero[] = {'1', '2', '\0', '9'};
    EXPECT_EQ(CLoadResRewardDataMgr::charToInt(withZero, 4), 12);
    EXPECT_EQ(CLoadResRewardDataMgr::PWOER(10, 0), 1);
    EXPECT_EQ(CLoadResRewardDataMgr::PWOER(10, -2), 1);
    EXPECT_EQ(CLoadResRewardDataMgr::PWOER(2, 10), 1024);
}

// The damaged tables that carry a row use stage 7, so a row let through before the damage is
// noticed would show in Indices.
TEST_F(RewardTable, DamagedTablesLeaveTheRowsAsTheyWere)
{
    m_installed = "1.2.0";
    Load({Stage(2, "1.2.0", 1, 1000, "1001,1"), Stage(1, "1.1.0", 1)});
    ASSERT_EQ(Indices(), (std::vector<int>{2, 1}));

    const fixtures::TableWriter good = fixtures::PhoneUpdateTable({Stage(7, "1.7.0", 1)});
    fixtures::Bytes truncated = good.Plain();
    // Cut before compression, so the file still unpacks and the loss comes up while the row is
    // read.
    truncated.resize(truncated.size() - 3);
    fixtures::TableWriter overstated = fixtures::PhoneUpdateTable({Stage(7, "1.7.0", 1)});
    overstated.SetStatedRowCount(1000000);
    fixtures::TableWriter negative = fixtures::PhoneUpdateTable({Stage(7, "1.7.0", 1)});
    negative.SetStatedRowCount(-1);
    fixtures::ByteWriter hugeString;
    // One row with index 7, then a text length of 2147483647 with 40 bytes behind it; a read that
    // believed the length would run far past the data.
    hugeString.I32(0).I32(1).I32(7).U32(0x7fffffff);
    for (int i = 0; i < 40; ++i)
        hugeString.U8(0);

    const struct {
        const char* what;
        fixtures::Bytes file;
    } cases[] = {
        {"not a zlib stream", fixtures::Bytes{1, 2, 3, 4, 5}},
        {"cut inside the last row", fixtures::ZlibCompress(truncated)},
        {"more rows stated than the data holds", overstated.Compressed()},
        {"a negative row count", negative.Compressed()},
        {"a string longer than the data", fixtures::ZlibCompress(hugeString.bytes())},
        {"header only", fixtures::ZlibCompress(fixtures::Bytes{0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fixtures::WriteBytes(m_root + "/res/d_phone_update.res", c.file));
        m_table->Init();
        EXPECT_EQ(Indices(), (std::vector<int>{2, 1}));
        EXPECT_EQ(m_table->GetRewardList().front()->rewards.size(), 1u);
        EXPECT_EQ(m_table->GetCurVersionId(), 2);
    }
    // A missing table too.
    std::remove((m_root + "/res/d_phone_update.res").c_str());
    m_table->Init();
    EXPECT_EQ(Indices(), (std::vector<int>{2, 1}));
    // An empty table is a table: no rows.
    Load({});
    EXPECT_TRUE(m_table->GetRewardList().empty());
}

} // namespace
