// The bow panel opened through the hub against the loopback server: what it shows of the
// bow state, browsing, the sparks of a star lighting and the request they end with.

#include <climits>
#include <string>
#include <vector>

#include "CloakBowKit.h"
#include "LogLines.h"
#include "Engine/Node.h"
#include "Logic/RoleArrow/ArrowUI.h"
#include "Logic/Setting/CSystemSetting.h"

namespace legendtest {
namespace {

// A file global because the spark maker is a plain function without state of its own. SetUp puts
// it back to -1, so one test's limit does not reach the next.
int g_sparksLeft = -1;  // sparks the maker still makes; -1 every one

engine::Node* CountedSpark()
{
    if (g_sparksLeft == 0)
        return nullptr;
    if (g_sparksLeft > 0)
        --g_sparksLeft;
    engine::Node* node = new engine::Node();
    node->autorelease();
    return node;
}

// Opens the bow panel by message, feeds bow states to it and looks its widgets up afresh on each
// call, because the panel goes away when it is closed. Sparks come from CountedSpark, so a test
// decides how many can be made.
class ArrowPanelTest : public CloakBowTest {
protected:
    void SetUp() override
    {
        CloakBowTest::SetUp();
        Word(109010019, "需%d");
        Word(109010018, "星%s");
        for (int id = 109010004; id <= 109010015; ++id)
            Word(id, "v%d");
        Words({109010001, 109010002, 109010003, 109010016, 109010017, 109010020, 109010021, 109010022, 103520026});
        g_sparksLeft = -1;
        Dax::CArrowUI::SetSparkMaker(&CountedSpark);
    }
    void TearDown() override
    {
        // The maker is set on the class, not on one panel, so it would stay in force for later
        // tests if not taken back here.
        Dax::CArrowUI::SetSparkMaker(nullptr);
        CloakBowTest::TearDown();
    }

    // A negative spirits value leaves the spirit record out altogether, which is a different
    // message from a record that holds 0.
    void BowState(int level, int group, int lit, int spirits)
    {
        loopback::ArrowState s;
        s.level = level;
        s.group = group;
        s.lit = lit;
        if (spirits >= 0)
            s.spirits = {{1, spirits}};
        Feed(Bow(), 151101, loopback::ArrowInfoPayload(s));
    }
    Dax::CArrowUI* Panel() { return const_cast<Dax::CArrowUI*>(static_cast<const Dax::CArrowUI*>(Hub().FindPanel("m_pArrowUI"))); }
    Dax::CWidgetForm* Content() { return Panel() ? Panel()->GetContentForm() : nullptr; }
    // A missing child or a closed panel reads as not shown and adds no failure, so EXPECT_FALSE on
    // a misspelt name would pass.
    bool Shown(const std::string& name)
    {
        Dax::CWidget* w = Content() ? Content()->GetChild(name) : nullptr;
        return w && w->isVisible();
    }
    std::string Image(const std::string& name)
    {
        Dax::CStaticImage* i = Child<Dax::CStaticImage>(Content(), name);
        return i ? i->GetStrImage() : "<none>";
    }
    // Message 397 closes a panel that is open, so call this with the panel closed. The assertion
    // returns only from this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenPanel()
    {
        Post(397);
        Frames(1);
        ASSERT_NE(Content(), nullptr);
    }
};

TEST_F(ArrowPanelTest, ShowsTheBowState)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Level 2, group 3, two stars lit: the next star is 3_3, and 33 spirits are exactly its need,
    // the smallest count that enables the button.
    BowState(2, 3, 2, 33);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(SentOf({151201}, 1).size(), 1u) << "the panel asks for the state";
    EXPECT_EQ(TextOf(Content(), "static_txt5"), "33");
    Frames(1);
    EXPECT_TRUE(Drew(Panel()->GetMainForm(), "bow_bow2.png")) << "the content is drawn in the window";
    EXPECT_EQ(TextOf(Content(), "static_txt7"), "需33") << "star 3_3 needs 33";
    ASSERT_NE(Child<Dax::CStaticText>(Content(), "static_txt7"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(Content(), "static_txt7")->GetColor(), engine::Color3B(255, 255, 255))
        << "a count equal to the need";
    ASSERT_NE(Child<Dax::CButton>(Content(), "currency_btn212"), nullptr);
    EXPECT_TRUE(Child<Dax::CButton>(Content(), "currency_btn212")->GetIsEnable());
    EXPECT_EQ(Image("lock1"), "bow_xiu_3.png");
    EXPECT_EQ(Image("lock2"), "bow_xiu_3.png");
    EXPECT_EQ(Image("lock3"), "lock.png");
    EXPECT_EQ(Image("bow_xing_11"), "bow_xing_3.png");
    EXPECT_EQ(Image("11"), "2.png");
    EXPECT_EQ(Image("21"), "3.png");
    EXPECT_EQ(Image("bow_bow11"), "bow_bow2.png");
    EXPECT_EQ(Image("bow_bow12"), "bow_bow3.png");
    // Totals: the level row's 20 attack plus groups 1, 2 whole and stars 1, 2 of group 3.
    EXPECT_EQ(TextOf(Content(), "static_txt6"), "星星3");
    EXPECT_TRUE(Shown("currency_btn_left_u1"));
    EXPECT_FALSE(Shown("currency_btn_right_u1"));

    // Fewer spirits than the need: red and disabled; no record at all: 0.
    BowState(2, 3, 2, 32);
    ASSERT_NE(Child<Dax::CStaticText>(Content(), "static_txt7"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(Content(), "static_txt7")->GetColor(), engine::Color3B(255, 0, 0));
    ASSERT_NE(Child<Dax::CButton>(Content(), "currency_btn212"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>(Content(), "currency_btn212")->GetIsEnable());
    BowState(2, 3, 2, -1);
    EXPECT_EQ(TextOf(Content(), "static_txt5"), "0");
    ASSERT_NE(Child<Dax::CButton>(Content(), "currency_btn212"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>(Content(), "currency_btn212")->GetIsEnable());

    Post(397);
    Frames(1);
    EXPECT_EQ(Panel(), nullptr) << "397 while open closes it";
}

// Every label the panel writes lays its text out at its own width; the caption of the
// fight-spirit button is set without it.
TEST_F(ArrowPanelTest, LabelsWrapAtTheirOwnWidths)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 2, 33);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    for (const char* name : {"static_txt1", "currency_frame_91"}) {
        Dax::CStaticText* label = Child<Dax::CStaticText>(Panel()->GetMainForm(), name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FLOAT_EQ(label->GetReturnWidth(), label->getContentSize().width) << name;
    }
    std::vector<std::string> names = {"static_txt2", "static_txt3", "static_txt4", "static_txt5", "static_txt6",
                                      "static_txt7", "static_txt21", "static_txt22", "static_txt23", "static_txt24"};
    for (int n = 9; n <= 20; ++n)
        names.push_back("static_txt" + std::to_string(n));
    for (int n = 25; n <= 30; ++n)
        names.push_back("static_txt" + std::to_string(n));
    for (const std::string& name : names) {
        Dax::CStaticText* label = Child<Dax::CStaticText>(Content(), name);
        ASSERT_NE(label, nullptr) << name;
        // Without this, a label of width 0 with a wrap width of 0 would pass the next check and
        // prove nothing.
        EXPECT_GT(label->getContentSize().width, 0.f) << name;
        EXPECT_FLOAT_EQ(label->GetReturnWidth(), label->getContentSize().width) << name;
    }
    Dax::CButton* spirit = Child<Dax::CButton>(Content(), "currency_btn211");
    ASSERT_NE(spirit, nullptr);
    EXPECT_FLOAT_EQ(spirit->GetReturnWidth(), 0.f) << "a caption keeps its layout's wrap";
}

// Level rows at the end of the int range: the totals are shown as their sums, not wrapped.
class ArrowPanelLargeRowsTest : public ArrowPanelTest {
protected:
    void WriteMoreAssets() override
    {
        ArrowPanelTest::WriteMoreAssets();
        const std::vector<fixtures::Column> levelCols = fixtures::ArrowTableColumns();
        fixtures::TableWriter bowLevels(levelCols);
        // Eight rows, levels 0 to 7, have INT_MAX in column 12, so whichever level the panel adds
        // up starts at the limit and one star takes it over.
        for (int level = 0; level <= 7; ++level)
            bowLevels.AddRow(fixtures::LayoutRow(levelCols, {{1, level}, {4, std::to_string(3000 + level)}, {12, INT_MAX}}));
        ASSERT_TRUE(bowLevels.WriteFile(Asset("res/d_arrow.res")));
        // Every star adds 1 attack.
        const std::vector<fixtures::Column> starCols = fixtures::ArrowStarTableColumns();
        fixtures::TableWriter bowStars(starCols);
        for (int group = 1; group <= 7; ++group)
            for (int star = 1; star <= 7; ++star)
                bowStars.AddRow(fixtures::LayoutRow(starCols, {{1, std::to_string(group) + "_" + std::to_string(star)},
                                                               {2, "星" + std::to_string(star)}, {9, 10 * group + star},
                                                               {18, 1}}));
        ASSERT_TRUE(bowStars.WriteFile(Asset("res/d_arrow_star.res")));
    }
};

TEST_F(ArrowPanelLargeRowsTest, TotalsPastTheIntRangeAreShownAsTheirSums)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 2, 33);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // Attack: INT_MAX from the level row plus 1 for each star counted.
    const long long lit = 7 + 7 + 2;  // groups 1 and 2 whole, stars 1 and 2 of group 3
    const long long nextGroup = 7;    // the seven stars of the next level's group
    // The long long operand widens the sum before it is formed: 2147483647 + 16 gives v2147483663
    // here, and + 7 gives v2147483654 for the next level. Plain int arithmetic would overflow.
    EXPECT_EQ(TextOf(Content(), "static_txt16"), "v" + std::to_string(INT_MAX + lit));
    EXPECT_EQ(TextOf(Content(), "static_txt27"), "v" + std::to_string(INT_MAX + nextGroup));
}

TEST_F(ArrowPanelTest, BrowsingStaysWithinTheLevelsReached)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 0, 50);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_TRUE(Shown("bow_xiu_11"));
    // The handlers are called directly, so they run even when the arrow button is hidden; the
    // limits have to hold in the handlers themselves.
    Panel()->OnLeft(nullptr);
    EXPECT_EQ(Panel()->GetBrowsedLevel(), 1);
    EXPECT_TRUE(Shown("currency_btn_right_u1"));
    EXPECT_TRUE(Shown("yidamanji1")) << "a finished level";
    EXPECT_EQ(Image("lock4"), "bow_xiu_2.png");
    // From level 1 the first step reaches 0 and the second must stay there. In the same way the
    // three steps right go to 1, to 2, and then stay at 2.
    Panel()->OnLeft(nullptr);
    Panel()->OnLeft(nullptr);
    EXPECT_EQ(Panel()->GetBrowsedLevel(), 0);
    EXPECT_FALSE(Shown("currency_btn_left_u1"));
    Panel()->OnRight(nullptr);
    Panel()->OnRight(nullptr);
    Panel()->OnRight(nullptr);
    EXPECT_EQ(Panel()->GetBrowsedLevel(), 2);
    EXPECT_FALSE(Shown("currency_btn_right_u1"));
    EXPECT_FALSE(Shown("yidamanji1"));
}

// A group at the bottom of the int range arrives while a level is shown: the refresh
// stops (no such star), and browsing still draws the finished levels with every skill
// covered.
TEST_F(ArrowPanelTest, BrowsingAfterAGroupAtTheIntLimit)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 0, 50);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // The panel is already open, so this state goes through the refresh, not the first fill. The
    // level is still 2, and browsing left from it must reach 1 whatever the group says.
    BowState(2, INT_MIN, 0, 50);
    Panel()->OnLeft(nullptr);
    EXPECT_EQ(Panel()->GetBrowsedLevel(), 1);
    EXPECT_TRUE(Shown("yidamanji1"));
    EXPECT_EQ(Image("lock4"), "bow_xiu_2.png");
    // Level 1's 10 attack plus the seven stars of group 1, 918 each.
    EXPECT_EQ(TextOf(Content(), "static_txt16"), "v" + std::to_string(10 + 7 * 918));
}

TEST_F(ArrowPanelTest, ACompleteBow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // With level, group and lit count all at 7 there is no next star or level: the next bow's
    // picture gives way to yidamanji.png, its total reads 0, and the button and the star name are
    // hidden.
    BowState(7, 7, 7, 999);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_TRUE(Shown("yidamanji1"));
    EXPECT_FALSE(Shown("currency_btn212"));
    EXPECT_EQ(Image("bow_bow12"), "yidamanji.png");
    EXPECT_EQ(TextOf(Content(), "static_txt25"), "v0");
    EXPECT_FALSE(Shown("static_txt6"));
}

TEST_F(ArrowPanelTest, SparksFollowTheirControlPointsAndLandOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 2, 40);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    long next = 0;
    // Draws run 1000, 1007, 1014 and so on, so each is known in advance. This has to be set before
    // the tap, since the control points are drawn when the sparks start.
    m_random = [&next]() -> long { return 1000 + 7 * next++; };
    Mark();
    Tap(Child<Dax::CButton>(Content(), "currency_btn212"));
    ASSERT_EQ(Panel()->GetFlightCount(), 5u);
    ASSERT_NE(Child<Dax::CButton>(Content(), "currency_btn212"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>(Content(), "currency_btn212")->GetIsEnable());
    Dax::CStaticText* count = Child<Dax::CStaticText>(Content(), "static_txt5");
    Dax::CStaticImage* slot = Child<Dax::CStaticImage>(Content(), "lock2");
    // The half size is cut to a whole number before it is added: a width of 45 adds 22, not 22.5.
    const engine::Vec2 from(count->getPositionX() + static_cast<int>(count->getContentSize().width / 2),
                            count->getPositionY() + static_cast<int>(count->getContentSize().height / 2));
    const engine::Vec2 to(slot->getPositionX() + static_cast<int>(slot->getContentSize().width / 2),
                          slot->getPositionY() + static_cast<int>(slot->getContentSize().height / 2));
    const int spanX = static_cast<int>(to.x - from.x), spanY = static_cast<int>(from.y - to.y);
    long draw = 0;
    for (const auto& f : Panel()->GetFlights()) {
        // Each spark takes four draws in the order x1, y1, x2, y2: the first uses 1000, 1007, 1014
        // and 1021, the second starts at 1028. Declarators are evaluated left to right, which
        // keeps the draws in step.
        const long d0 = 1000 + 7 * draw++, d1 = 1000 + 7 * draw++, d2 = 1000 + 7 * draw++, d3 = 1000 + 7 * draw++;
        // For a positive span the remainder keeps the offset smaller than the span: with a span of
        // 300, a draw of 1000 gives 100. A span of 0 would divide by zero, hence the other branch.
        EXPECT_FLOAT_EQ(f.control1.x, from.x + (spanX ? d0 % spanX : 0));
        EXPECT_FLOAT_EQ(f.control1.y, from.y - (spanY ? d1 % spanY : 0));
        EXPECT_FLOAT_EQ(f.control2.x, to.x - (spanX ? d2 % spanX : 0));
        EXPECT_FLOAT_EQ(f.control2.y, to.y + (spanY ? d3 % spanY : 0));
        EXPECT_EQ(f.end, to);
    }
    Frames(30);
    EXPECT_TRUE(SentOf({151202}).empty()) << "half way";
    Frames(40);
    EXPECT_EQ(Panel()->GetFlightCount(), 0u);
    // The payload is the group and the star after the lit ones: group 3 with two lit asks for star
    // 3.
    EXPECT_EQ(SentOf({151202}, 1), (Posted{{151202, Ints({3, 3})}})) << "once, when the last lands";
    Frames(10);
    EXPECT_EQ(SentOf({151202}).size(), 1u);
}

TEST_F(ArrowPanelTest, FewerSparksStillLandIntoOneRequest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 0, 40);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // A panel that waited for five landings would never send its request; it has to count the
    // sparks it really got.
    g_sparksLeft = 3;
    Mark();
    Panel()->OnJiHuo(nullptr);
    EXPECT_EQ(Panel()->GetFlightCount(), 3u);
    Frames(70);
    EXPECT_EQ(SentOf({151202}, 1), (Posted{{151202, Ints({3, 1})}})) << "three made, three landed";
    g_sparksLeft = 0;
    Mark();
    Panel()->OnJiHuo(nullptr);
    // No frames are run here: with nothing in the air there is no landing to wait for, so the
    // request has to go out during OnJiHuo.
    EXPECT_EQ(SentOf({151202}, 1).size(), 1u) << "none made: at once";
}

TEST_F(ArrowPanelTest, AClosedPanelSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 2, 40);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Mark();
    Panel()->OnJiHuo(nullptr);
    // Closes the panel with its sparks still in the air. The 80 frames after it are more than the
    // 70 in which a flight lands, so a late request would show.
    Post(398);
    Frames(80);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(SentOf({151202}).empty());
}

// The lit count changes to the top of the int range while the sparks fly: there is no
// star after it, so the landing asks for none.
TEST_F(ArrowPanelTest, SparksLandingOnALitCountAtTheIntLimitAskNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 2, 40);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Mark();
    Panel()->OnJiHuo(nullptr);
    ASSERT_EQ(Panel()->GetFlightCount(), 5u);
    // The star to ask for follows the lit count at landing, not the one at the tap, which would
    // give star 3. INT_MAX + 1 does not fit an int.
    BowState(2, 3, INT_MAX, 40);
    Frames(70);
    EXPECT_EQ(Panel()->GetFlightCount(), 0u);
    EXPECT_TRUE(SentOf({151202}).empty());
}

// A lit count outside 1 to 6 names no star slot: nothing flies and nothing is asked.
TEST_F(ArrowPanelTest, ALitCountWithoutASlotLightsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 0 is not among these: with nothing lit sparks do fly, and the request names star 1, as
    // FewerSparksStillLandIntoOneRequest shows.
    for (int lit : {-1, -6, 7, 9}) {
        SCOPED_TRACE(lit);
        BowState(2, 3, lit, 40);
        ASSERT_NO_FATAL_FAILURE(OpenPanel());
        Mark();
        Panel()->OnJiHuo(nullptr);
        EXPECT_EQ(Panel()->GetFlightCount(), 0u);
        Frames(70);
        EXPECT_TRUE(SentOf({151202}).empty());
        // The panel must be closed before the next pass, because the 397 in OpenPanel would close
        // an open one.
        Post(398);
        Frames(1);
        ASSERT_EQ(Panel(), nullptr);
    }
}

// A content layout without the shown level's skill name: the label is reported by name and
// skipped, and the rest of the panel is filled.
class ArrowPanelWithoutSkillNameTest : public ArrowPanelTest {
protected:
    void SetUp() override
    {
        uiw::LayoutCuts content;
        content.without = {"static_txt4"};
        // The cut has to be in place before the base SetUp prepares the game, so the base call
        // comes last.
        m_cuts[uiw::kArrowContentLayout] = content;
        ArrowPanelTest::SetUp();
    }
    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", text); }
};

TEST_F(ArrowPanelWithoutSkillNameTest, TheMissingLabelIsReportedAndSkipped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BowState(2, 3, 2, 33);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(Child<Dax::CStaticText>(Content(), "static_txt4"), nullptr);
    // At least one, because the label may be looked up again each time the panel is filled. The
    // zero for static_txt5 shows that a label which is present is not reported.
    EXPECT_GE(ReportLines("控件获取失败:static_txt4"), 1);
    EXPECT_EQ(ReportLines("控件获取失败:static_txt5"), 0);
    EXPECT_EQ(TextOf(Content(), "static_txt5"), "33");
    EXPECT_EQ(Image("bow_bow11"), "bow_bow2.png");
}

class ArrowSheetTest : public ArrowPanelTest {
protected:
    void SetUp() override
    {
        m_noArrowSheets = true;
        ArrowPanelTest::SetUp();
    }
};

TEST_F(ArrowSheetTest, AMissingSheetClosesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(true);
    // Posted directly, not through OpenPanel, which would fail on the missing content.
    Post(397);
    // Order counts: 481 goes out before 398, the message that closes the panel. The frame that
    // follows lets the close take effect.
    EXPECT_EQ(PostedIdsOf({481, 398}), (std::vector<unsigned int>{481, 398}));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
}

} // namespace
} // namespace legendtest
