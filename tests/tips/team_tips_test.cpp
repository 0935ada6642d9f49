// The team member tip in the game world: at most four rows of name, level and line, the
// names as the players wrote them, the line names of lines 1 to 9 only, the placement
// from the last touch kept inside the screen and then 210 below, an open tip keeping its
// rows, and what an empty list or a layout without a widget leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Logic/Tips/TeamMemberTips.h"
#include "TipsTextKit.h"
#include "Utility/Utility.h"

namespace {

using namespace tipstext;
using Dax::SAppointTeamMember;

class TeamTips : public TipsTextTest {
protected:
    // Supplies the texts that the expectations spell out: the two headings and the nine line
    // names.
    std::vector<std::pair<int, std::string>> Texts() const override
    {
        std::vector<std::pair<int, std::string>> out = {{101710048, "等级"}, {101710049, "队员"}};
        for (int line = 1; line <= 9; ++line)
            out.push_back({101520037 + line, "(" + std::to_string(line) + "线)"});
        return out;
    }
    Dax::CTeamMemberTips& Tip() { return Tips().GetTeamMemberTips(); }
    Dax::CWidgetForm* Window() { return Tip().GetWindow(); }
    // The stem already ends in a zero, so "static_txt_dj_0" and 1 give "static_txt_dj_01". This
    // fits rows of one digit.
    static std::string Row(const char* stem, int row) { return stem + std::to_string(row); }
};

TEST_F(TeamTips, SixMembersShowTheFirstFourAsWritten) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The first name holds percent marks, which would be swallowed or misread if the name were
    // used as a format. The fourth level is negative and must keep its sign. The fifth and sixth
    // members have no row.
    const std::vector<SAppointTeamMember> members = {{"甲%n%s", 10, 1}, {"乙", 20, 2}, {"丙", 30, 9},
                                                     {"丁", -1, 3},     {"戊", 50, 4}, {"己", 60, 5}};
    EXPECT_TRUE(Tip().ShowTips(members, engine::Vec2(100.f, 400.f)));
    ASSERT_TRUE(Registered(Window()));
    EXPECT_EQ(Window()->getZOrder(), 100);
    EXPECT_EQ(TextOf(Window(), "static_txt_dj"), "等级");
    EXPECT_EQ(TextOf(Window(), "static_txt_dymc"), "队员");
    const char* levels[] = {"10(1线)", "20(2线)", "30(9线)", "-1(3线)"};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(TextOf(Window(), Row("static_txt_dymc_0", row)), members[row - 1].strName) << row;
        EXPECT_EQ(TextOf(Window(), Row("static_txt_dj_0", row)), levels[row - 1]) << row;
    }
}

TEST_F(TeamTips, OnlyLinesOneToNineHaveANameAfterTheLevel) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 0 and 10 lie just outside the named lines, and 255 is the largest value the type holds. For
    // these the level stands alone.
    const struct {
        unsigned char line;
        const char* shown;
    } cases[] = {{0, "7"}, {1, "7(1线)"}, {9, "7(9线)"}, {10, "7"}, {12, "7"}, {255, "7"}};
    for (const auto& c : cases) {
        // An open tip keeps its old rows, so without closing it each later case would read the
        // first case's text.
        Tip().CloseTips();
        ASSERT_TRUE(Tip().ShowTips({{"某人", 7, c.line}}, engine::Vec2(100.f, 300.f))) << int(c.line);
        EXPECT_EQ(TextOf(Window(), "static_txt_dj_01"), c.shown) << int(c.line);
    }
}

TEST_F(TeamTips, ItStaysInsideTheScreenThen210Below) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const float w = uiw::kPartyTipsWidth, h = uiw::kPartyTipsHeight;
    const float below = PixelToPhysical(210.f);
    // The point is first brought inside the screen and then lowered, and the order shows in the
    // result. For "top edge" the point is 1 too high and is pulled down by 1 before the drop. If
    // the drop came first, the window would already fit, and would end 1 higher than expected.
    const struct {
        const char* name;
        engine::Vec2 point;
        engine::Vec2 at;
    } cases[] = {
        {"inside", engine::Vec2(100.f, 300.f), engine::Vec2(100.f, 300.f - below)},
        {"top right", engine::Vec2(screen.width - 10.f, screen.height - 5.f),
         engine::Vec2(screen.width - w, screen.height - h - below)},
        {"right edge", engine::Vec2(screen.width - w + 1.f, 200.f), engine::Vec2(screen.width - w, 200.f - below)},
        {"top edge", engine::Vec2(50.f, screen.height - h + 1.f), engine::Vec2(50.f, screen.height - h - below)},
    };
    for (const auto& c : cases) {
        // Closed between cases because an open tip also keeps its place.
        Tip().CloseTips();
        ASSERT_TRUE(Tip().ShowTips({{"某人", 7, 1}}, c.point)) << c.name;
        EXPECT_FLOAT_EQ(Window()->getPosition().x, c.at.x) << c.name;
        EXPECT_FLOAT_EQ(Window()->getPosition().y, c.at.y) << c.name;
    }
}

TEST_F(TeamTips, TheManagerOpensItAtTheLastTouch) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Touch(engine::Vec2(120.f, 330.f));
    ASSERT_TRUE(Tips().ShowTeamMemberTips({{"某人", 7, 1}}));
    // The manager stores the touch divided by the interface scale, so the expectation divides too.
    // At a scale of 2 the touch (120, 330) would become (60, 165) before the drop. Without
    // settings the scale counts as 1.
    const float scale = Dax::CSystemSetting::GetInstance() ? Dax::CSystemSetting::GetInstance()->GetScale() : 1.f;
    EXPECT_FLOAT_EQ(Window()->getPosition().x, 120.f / scale);
    EXPECT_FLOAT_EQ(Window()->getPosition().y, 330.f / scale - PixelToPhysical(210.f));
    // A touch outside it closes it.
    Touch(engine::Vec2(900.f, 20.f));
    EXPECT_FALSE(Tip().IsOpen());
}

TEST_F(TeamTips, ASecondListWhileOpenKeepsTheOldRows) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Tip().ShowTips({{"甲", 1, 1}, {"乙", 2, 2}}, engine::Vec2(100.f, 300.f)));
    Dax::CWidgetForm* first = Window();
    // True here means that a tip is open, not that this list was taken: window, place and rows all
    // stay those of the first call.
    EXPECT_TRUE(Tip().ShowTips({{"丙", 3, 3}, {"丁", 4, 4}, {"戊", 5, 5}}, engine::Vec2(400.f, 100.f)));
    EXPECT_EQ(Window(), first);
    EXPECT_FLOAT_EQ(first->getPosition().x, 100.f);
    EXPECT_EQ(TextOf(first, "static_txt_dymc_01"), "甲");
    EXPECT_EQ(TextOf(first, "static_txt_dymc_02"), "乙");
    // The second list had a third member, so the layout's words in row three prove that none of it
    // was written.
    EXPECT_EQ(TextOf(first, "static_txt_dymc_03"), "layout static_txt_dymc_03");
    EXPECT_EQ(WindowsNamed("form_party_tips"), 1);
}

TEST_F(TeamTips, AnEmptyListOrAMissingRowLeavesTheWindowWithWhatWasFilled) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // False does not mean closed. The headings are filled before the list is looked at, so the
    // window remains and has to be closed by the caller.
    EXPECT_FALSE(Tip().ShowTips({}, engine::Vec2(100.f, 300.f)));
    ASSERT_TRUE(Tip().IsOpen()) << "the headings stand";
    EXPECT_EQ(TextOf(Window(), "static_txt_dj"), "等级");
    EXPECT_EQ(TextOf(Window(), "static_txt_dymc_01"), "layout static_txt_dymc_01");
    // Needed before the next part: a tip still open would ignore both the new layout and the new
    // list.
    Tip().CloseTips();

    const std::string path = m_assets + "/ui/960X640/party_tips.ui";
    ASSERT_TRUE(uiw::WritePartyTipsLayout(path, {"static_txt_dj_02"}));
    engine::Log::clearEntries();
    // Filling goes row by row, name before level, and stops at the first widget it cannot find.
    // Row one is complete, row two has its name, and row three is never reached although its
    // widgets exist.
    EXPECT_FALSE(Tip().ShowTips({{"甲", 1, 1}, {"乙", 2, 2}, {"丙", 3, 3}}, engine::Vec2(100.f, 300.f)));
    EXPECT_EQ(LogLinesNaming({"ui/party_tips.ui", "static_txt_dj_02"}), 1) << "one line says which row widget";
    ASSERT_TRUE(Tip().IsOpen());
    EXPECT_EQ(TextOf(Window(), "static_txt_dj_01"), "1(1线)");
    EXPECT_EQ(TextOf(Window(), "static_txt_dymc_02"), "乙") << "the name comes before the level";
    EXPECT_EQ(TextOf(Window(), "static_txt_dymc_03"), "layout static_txt_dymc_03");
    Tip().CloseTips();

    // A missing heading is treated more strictly than a missing row widget: the window is taken
    // away again instead of being left half filled.
    for (const char* heading : {"static_txt_dj", "static_txt_dymc"}) {
        ASSERT_TRUE(uiw::WritePartyTipsLayout(path, {heading}));
        engine::Log::clearEntries();
        EXPECT_FALSE(Tip().ShowTips({{"甲", 1, 1}}, engine::Vec2(100.f, 300.f))) << heading;
        EXPECT_EQ(LogLinesNaming({"ui/party_tips.ui", heading}), 1) << "one line says which heading: " << heading;
        EXPECT_FALSE(Tip().IsOpen()) << heading;
        EXPECT_EQ(WindowsNamed("form_party_tips"), 0) << heading;
    }
}

}  // namespace
