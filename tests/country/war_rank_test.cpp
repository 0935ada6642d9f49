// The contest ranking through the hub against the loopback server: the HUD button on the war
// map opens the window and hides itself, the window asks for the ranking and fills up to ten
// rows from the reply the zone passes on, with its counts and the first count less the second
// in 64 bits, a cut reply changes nothing, and closing brings the button back.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "CountryKit.h"
#include "Logic/CountryWar/CountryRank.h"
#include "Logic/CountryWar/CountryRankBtn.h"

namespace {

using namespace countrytest;
using fixtures::CountryRankRow;

class WarRank : public CountryTest {
protected:
    void SetUp() override
    {
        CountryTest::SetUp();
        Words({106210036, 106210037, 106210038, 106210039, 106210040, 106210041, 106210042, 106210043, 106210044,
               106210045});
        Word(107320101, "万");
    }
    Dax::CCountryRank* Rank()
    {
        return static_cast<Dax::CCountryRank*>(const_cast<void*>(Hub().FindPanel("m_pCountryRank")));
    }
    Dax::CCountryRankBtn* Button()
    {
        return static_cast<Dax::CCountryRankBtn*>(const_cast<void*>(Hub().FindPanel("m_pCountryRankBtn")));
    }
    // Opened by its HUD button, with the ranking asked for.
    void Open()
    {
        ASSERT_NE(Button(), nullptr) << "the war map's HUD button";
        ASSERT_NE(Button()->GetWindow(), nullptr) << "the button's layout";
        Requests(MsgId::kCountryRankQuery);
        Tap(dynamic_cast<Dax::CWidget*>(Button()->GetWindow()->GetChild("currency_btn211")));
        ASSERT_TRUE(UntilHandled(MsgId::kCountryRankOpen));
        Frames(1);
        ASSERT_NE(Rank(), nullptr);
        ASSERT_TRUE(Rank()->IsReady());
        ASSERT_TRUE(WaitAtServer(MsgId::kCountryRankQuery, 1)) << "the built window asks once";
    }
    void Reply(const std::vector<CountryRankRow>& rows, int count = -1)
    {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryRankReply, fixtures::CountryRankMessage(rows, count)));
        ASSERT_TRUE(UntilHandled(MsgId::kCountryRankData));
        Frames(1);
    }
    std::vector<std::string> RowShown(int r)
    {
        std::vector<std::string> out;
        for (int c = 0; c < Dax::CCountryRank::kColumns; ++c)
            out.push_back(Rank()->GetCell(r, c)->GetText());
        return out;
    }
    static CountryRankRow Row(const std::string& first, int rank, int c1, int c2, int c3, int c4, int flag = 1)
    {
        CountryRankRow row;
        row.first = first;
        row.second = first + "乙";
        row.id = 99;
        row.rank = rank;
        row.count1 = c1;
        row.count2 = c2;
        row.count3 = c3;
        row.count4 = c4;
        row.flag = flag;
        return row;
    }
};

TEST_F(WarRank, TheButtonOpensTheWindowAndTheReplyFillsItsRows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Button(), nullptr);
    ASSERT_NE(Button()->GetWindow(), nullptr);
    Dax::CButton* press = dynamic_cast<Dax::CButton*>(Button()->GetWindow()->GetChild("currency_btn211"));
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->GetText(), T(106210045));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(Button()->GetWindow()->isVisible()) << "its own press hides the button";
    EXPECT_EQ(Text(Rank()->GetWindow(), "static_txt912"), T(106210036));

    ASSERT_NO_FATAL_FAILURE(Reply({Row("甲", 1, 5, 7, 19999, 20000), Row("乙", 2, INT_MAX, -1, 123456, -3, 0),
                                   Row("丙", 3, 0, 0, 0, 0)}));
    const std::vector<std::vector<std::string>> shown = {
        {"1", "甲", "甲乙", "5/7", "-2", "19999", "2万"},
        {"", "乙", "乙乙", "2147483647/-1", "2147483648", "12万", "-3"},  // rank flag 0; a 64-bit difference
        {"3", "丙", "丙乙", "0/0", "0", "0", "0"},
    };
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(RowShown(r), shown[r]) << r;
    EXPECT_EQ(RowShown(3), std::vector<std::string>(7));

    // A reply cut inside its second row changes nothing.
    fixtures::Bytes cut = fixtures::CountryRankMessage({Row("丁", 1, 1, 1, 1, 1), Row("戊", 2, 2, 2, 2, 2)});
    cut.resize(cut.size() - 3);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryRankReply, cut));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryRankData));
    Frames(1);
    EXPECT_EQ(RowShown(0), shown[0]);

    // Count 0 empties the grid.
    ASSERT_NO_FATAL_FAILURE(Reply({}));
    for (int r = 0; r < Dax::CCountryRank::kRows; ++r)
        EXPECT_EQ(RowShown(r), std::vector<std::string>(7)) << r;
}

TEST_F(WarRank, AtMostTenRowsAreReadAndClosingBringsTheButtonBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    std::vector<CountryRankRow> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(Row("r" + std::to_string(i), i + 1, i, 0, 1, 1));
    // Fifteen counted, ten sent: the reader stops at the tenth and reads no further.
    ASSERT_NO_FATAL_FAILURE(Reply(rows, 15));
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(RowShown(r)[1], "r" + std::to_string(r)) << r;
    EXPECT_EQ(RowShown(10), std::vector<std::string>(7)) << "grid row 10 always stays empty";

    Tap(dynamic_cast<Dax::CWidget*>(Rank()->GetWindow()->GetChild("currency_btn_close_u21")));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryRankButtonShow));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryRankButtonMake)) << "the window's end replaces the button";
    Frames(1);
    EXPECT_EQ(Rank(), nullptr);
    ASSERT_NE(Button(), nullptr);
    EXPECT_TRUE(Button()->GetWindow()->isVisible());
}

} // namespace
