// The drill ground's ranking HUD and result window, opened by the hub when the hero comes
// onto map 30005 from the loopback server: the time line counts the zone record's time
// down by frame time, the score lines follow the actions, the rows each ranking (long
// names cut, never inside a character), and the result shows its rewards in tens of
// thousands without overflow; the exit asks to leave once and closes the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrillKit.h"
#include "Logic/zone/JiaoChangRankUI.h"
#include "Logic/zone/JiaoChangResultUI.h"
#include "SDK/gui/CButton.h"

namespace {

using namespace drill;
using fixtures::DrillRankRow;

using Rank = Dax::CJiaoChangRankUI;
using Result = Dax::CJiaoChangResultUI;

// Enters the drill map, where the hub makes both windows, feeds them numbered text messages and
// reads back what their widgets drew. The ranking HUD is visible from the start but its lines wait
// for their messages; the result window stays hidden until message 5 arrives. Since the checks
// read drawn text, a frame has to run between a message and its check. In the expected texts a
// table key stands directly before the value: t104520001480 is t104520001 followed by 480.
class DrillWindows : public DrillTest {
protected:
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(EnterDrill());
        Frames(1);
    }
    // What the five rows drew: name and score, empty for a hidden row.
    std::vector<std::pair<std::string, std::string>> Rows()
    {
        // The pairs rely on the layout's naming: row 3 has its name in static_txt3 and its score
        // in static_txt3_n.
        std::vector<std::pair<std::string, std::string>> out;
        for (int r = 1; r <= 5; ++r) {
            const std::string name = "static_txt" + std::to_string(r);
            const std::string score = name + "_n";
            out.push_back({Drawn(Window(kRank), name.c_str()), Drawn(Window(kRank), score.c_str())});
        }
        return out;
    }
    void Tap(const char* button)
    {
        Dax::CButton* b = Child<Dax::CButton>(Window(kResult), button);
        ASSERT_NE(b, nullptr);
        // This helper hides the base fixture's Tap, so the call has to be qualified to reach it.
        hudtest::HudTest::Tap(b);
    }
    void ResultOf(int score, int combo)
    {
        Text(5, fixtures::DrillResultJson(score, combo));
        Frames(1);
    }
};

TEST_F(DrillWindows, TheRankHudStartsWithItsLinesHiddenAndCountsTheRecordsTimeDown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* hud = Window(kRank);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_EQ(Drawn(hud, "static_txt0"), "t104510010") << "the caption";
    for (const char* line : {"static_time", "static_txt6", "static_txt7", "static_txt1", "static_txt5_n"})
        EXPECT_EQ(Drawn(hud, line), "") << line << " waits for its message";
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>(5)));

    // The 1 in the message is not the time shown. The message starts the line, and the length
    // comes from the zone record, in which 10000 units make one second.
    TextAtRest(4, "{\"time\":1}");
    ASSERT_EQ(Zone()->GetChanllageTime(), static_cast<float>(kChallengeTime));
    EXPECT_EQ(Drawn(hud, "static_time"), "t10452000300:05:00") << "3000000 is 300 s";
    // 300 - 174.6 leaves 125.4 s, shown as 2 minutes 5 seconds with the fraction dropped. The next
    // pass of 124.9 leaves 0.5, which shows as zero.
    Pass(174.6f);
    Frames(1, 0.f);
    EXPECT_EQ(Drawn(hud, "static_time"), "t10452000300:02:05") << "125.4 s left";
    Pass(124.9f);
    Frames(1, 0.f);
    EXPECT_EQ(Drawn(hud, "static_time"), "t10452000300:00:00") << "0.5 s left";
    // This takes the time below zero. A negative time has an empty text, as TimeTexts shows, but
    // the HUD keeps its last line instead of blanking it.
    Pass(5.f);
    Frames(1);
    EXPECT_EQ(Drawn(hud, "static_time"), "t10452000300:00:00") << "the last text stays";
    TextAtRest(4, "{\"time\":1}");
    EXPECT_EQ(Drawn(hud, "static_time"), "t10452000300:05:00") << "a second time message starts again from the full time";

    Text(1, fixtures::DrillActionJson(2, 3, 480, 0, 24, 500));
    Frames(1);
    EXPECT_EQ(Drawn(hud, "static_txt6"), "t104520001480");
    EXPECT_EQ(Drawn(hud, "static_txt7"), "t10452000224") << "the best combo";
}

TEST_F(DrillWindows, TimeTexts)
{
    // Hours are padded to two digits but not limited to them: 360000 / 3600 = 100. A negative time
    // gives an empty text.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{-1, ""},          {0, "00:00:00"},        {9, "00:00:09"},       {59, "00:00:59"},
                 {60, "00:01:00"},  {125, "00:02:05"},      {3599, "00:59:59"},    {3600, "01:00:00"},
                 {3725, "01:02:05"}, {36000, "10:00:00"},   {360000, "100:00:00"}};
    for (const auto& c : cases) {
        // The old content proves that the string is overwritten, also in the negative case, where
        // the result is empty.
        std::string out = "stale";
        EXPECT_EQ(Rank::_GetTimeString(c.seconds, out), c.text) << c.seconds;
        EXPECT_EQ(out, c.text) << c.seconds << " is written into the string passed";
    }
}

TEST_F(DrillWindows, LongRowsAreCutBehindTheirBracketAndNeverInsideACharacter)
{
    const std::string x18(18, 'x');
    // The limits count bytes, the rank number included, and a Chinese character takes three.
    // Without "]" up to 21 bytes fit: "1" and six characters make 19, and a seventh would make 22.
    // With "]" the cut rows keep 15 bytes behind it, so "1abc]" gives 5 + 15 = 20 and "1[帮]" gives
    // 6 + 15 = 21.
    const struct {
        const char* what;
        std::string name;
        std::string shown;
    } cases[] = {
        {"23 bytes, \"]\" at 4: the first 20", "abc]" + x18, ("1abc]" + x18).substr(0, 20) + "..."},
        {"30 bytes without \"]\": the first 21", std::string(29, 'y'), "1" + std::string(20, 'y') + "..."},
        {"21 bytes: whole", std::string(20, 'z'), "1" + std::string(20, 'z')},
        {"a Chinese name without \"]\"", "张三李四王五赵六钱七孙八", "1张三李四王五..."},
        {"a letter before Chinese", "a张三李四王五赵六钱七孙八", "1a张三李四王五..."},
        {"a Chinese guild in brackets", "[帮]张三李四王五赵六钱七", "1[帮]张三李四王..."},
        {"short Chinese: whole", "张三李四", "1张三李四"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rank::RowText(1, c.name), c.shown) << c.what;
}

TEST_F(DrillWindows, EachRankingShowsItsFirstFiveRows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Window(kRank), nullptr);
    Ranking({{50, "a", 1}, {40, "b", 1}, {30, "c", 1}, {20, "d", 1}, {10, "e", 1}});
    Frames(1);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{
                          {"1a", "50"}, {"2b", "40"}, {"3c", "30"}, {"4d", "20"}, {"5e", "10"}}));
    // Three rows after five: rows 4 and 5 must be emptied, or they would go on showing "4d" and
    // "5e" from the ranking before.
    Ranking({{9, "x", 1}, {8, "张三李四王五赵六钱七孙八", 1}, {7, "z", 1}});
    Frames(1);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{
                          {"1x", "9"}, {"2张三李四王五...", "8"}, {"3z", "7"}, {"", ""}, {"", ""}}))
        << "a ranking of three after one of five";
    std::vector<DrillRankRow> seven;
    // Scores run from 100 down to 94 under the names p to v; the last two rows have no line in the
    // HUD.
    for (int i = 0; i < 7; ++i)
        seven.push_back({100 - i, std::string(1, static_cast<char>('p' + i)), 1});
    Ranking(seven);
    Frames(1);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{
                          {"1p", "100"}, {"2q", "99"}, {"3r", "98"}, {"4s", "97"}, {"5t", "96"}}));
}

TEST_F(DrillWindows, RewardTexts)
{
    // Below 10000 the number stands as it is. From there on it is divided by 10000 and cut, not
    // rounded, to one decimal, so 19999 gives 1.9W. A zero decimal is dropped: 150100 is 15.01 and
    // shows as 15W.
    const struct {
        long long value;
        const char* text;
    } cases[] = {{100, "100"},        {9999, "9999"},       {10000, "1W"},        {15100, "1.5W"},
                 {150100, "15W"},     {19999, "1.9W"},      {3000000100LL, "300000W"}};
    for (const auto& c : cases)
        EXPECT_EQ(Result::RewardText(c.value), c.text) << c.value;
    EXPECT_EQ(Result::BoundGold(1), 100) << "100.5 rounded down";
    // Half the score plus 100: 19800 / 2 + 100 = 10000.
    EXPECT_EQ(Result::BoundGold(19800), 10000);
    // The score times the factor plus 100. 30000 x 100000 already exceeds 2147483647, the largest
    // signed 32-bit value, so the product itself has to be formed in 64 bits.
    EXPECT_EQ(Result::Experience(30000, 100000), 3000000100LL) << "beyond 32 bits";
}

TEST_F(DrillWindows, TheResultShowsTheRewardsInTensOfThousands)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* window = Window(kResult);
    ASSERT_NE(window, nullptr);
    // The window exists from entry on, so its visibility, not its presence, tells whether a result
    // has come.
    EXPECT_FALSE(window->isVisible()) << "made hidden";
    ResultOf(30000, 24);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(Child<Dax::CWidgetForm>(window, "form_youjiangli")->isVisible());
    EXPECT_FALSE(Child<Dax::CWidgetForm>(window, "form_meiyoujifen")->isVisible());
    EXPECT_EQ(Drawn(window, "static_txt_df"), "t10452000430000");
    EXPECT_EQ(Drawn(window, "static_txt_lj"), "t10452000524");
    EXPECT_EQ(Drawn(window, "static_txt_exp"), "15W") << "30000 x 5 + 100";
    EXPECT_EQ(Drawn(window, "static_txt_lijin"), "1.5W") << "15100";
    // 19800 / 2 + 100 = 10000, which shows as 1W. The window is still open here, so the old 1.5W
    // has to be replaced.
    ResultOf(19800, 3);
    EXPECT_EQ(Drawn(window, "static_txt_lijin"), "1W") << "a second result refills the window";
}

TEST_F(DrillWindows, NoScoreShowsTheNoticeWithTheScore)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* window = Window(kResult);
    ASSERT_NE(window, nullptr);
    // A score of 0 swaps the two inner forms: the notice is shown and the reward form hidden,
    // while the score line still draws its 0.
    ResultOf(0, 2);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(Child<Dax::CWidgetForm>(window, "form_meiyoujifen")->isVisible());
    EXPECT_FALSE(Child<Dax::CWidgetForm>(window, "form_youjiangli")->isVisible());
    EXPECT_EQ(Drawn(window, "static_txt_df"), "t1045200040");
    EXPECT_EQ(Drawn(window, "static_txt_exp"), "") << "no rewards drawn";
}

class DrillBigMeditation : public DrillWindows {
protected:
    // At level 2 the experience factor is 100000 instead of the 5 seen above, so the same score of
    // 30000 gives 3000000100.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = 2; }
};

TEST_F(DrillBigMeditation, ExperienceBeyond32BitsShowsWithoutOverflow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ResultOf(30000, 1);
    EXPECT_EQ(Drawn(Window(kResult), "static_txt_exp"), "300000W") << "3000000100";
}

TEST_F(DrillWindows, ExitAsksToLeaveOnceAndTheWindowGoesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ResultOf(100, 1);
    ASSERT_NE(Window(kResult), nullptr);
    ASSERT_TRUE(Window(kResult)->isVisible());
    // Counting from the closes handled so far makes the wait below depend on the tap and not on an
    // earlier close.
    const size_t closed = HandledCount(MsgId::kDrillResultClose);
    ASSERT_NO_FATAL_FAILURE(Tap("currency_btn411"));
    ASSERT_TRUE(UntilHandled(MsgId::kDrillResultClose, closed + 1));
    Frames(1);
    EXPECT_EQ(Window(kResult), nullptr) << "before the server answers";
    // The window is already gone here, so its closing does not depend on a reply to this request.
    const std::vector<loopback::ReceivedFrame> leaves = AtServer(MsgId::kLeaveZoneRequest, 1);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_TRUE(leaves[0].payload.empty()) << "the id alone";
    EXPECT_NE(Window(kRank), nullptr) << "the HUD stays until the map changes";
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId, MsgId::kNearListBack));
    Frames(1);
    EXPECT_EQ(Window(kRank), nullptr);
}

// Layouts short of a widget, or with one of another kind: the hub keeps no window.
TEST_F(DrillWindows, ALayoutWithoutAWidgetLeavesNoWindow)
{
    // Both changes must be made before entering, because the windows are built from their layouts
    // on entry. One layout lacks a score widget; in the other the exit button is a text widget, so
    // looking it up as a button fails.
    m_omit[uiw::kDrillRankLayout] = {"static_txt4_n"};
    m_asText[uiw::kDrillResultLayout] = {"currency_btn411"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Window(kRank), nullptr);
    EXPECT_EQ(Window(kResult), nullptr);
    // The messages for both windows still arrive. Handling them without a window must neither fail
    // nor make one later.
    Text(4, "{\"time\":1}");
    ResultOf(30000, 2);
    Frames(2);
    EXPECT_EQ(Window(kRank), nullptr);
    EXPECT_EQ(Window(kResult), nullptr);
}

} // namespace
