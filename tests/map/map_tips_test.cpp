// The map and monster tooltips: refresh-time texts, drop names, placement, the
// fixed map box, and a tooltip shown while one is open.
#include <climits>

#include "MapPanelFixture.h"
#include "Engine/NinePatch.h"
#include "Utility/Utility.h"

namespace mappaneltest {
namespace {

// Tests the tooltips on an instance of their own, next to the one inside the tip manager. The
// set-up fills texts, monsters and drops; a test then calls StartTips, opens the panel with 132 if
// it wants a monster tip, and shows, updates or closes tips while reading their widgets.
class MapTipsTest : public MapPanelTest {
protected:
    void SetUp() override {
        MapPanelTest::SetUp();
        // The week names are counted from 1: w1 is 一 and w7 is 日.
        words[107020025] = "一,二,三,四,五,六,日";
        // The %n must come out as plain text. In printf it would store a number through a pointer
        // argument, so this format must not go there unchanged.
        words[107020013] = "(%d级)%n";
        words[107020015] = "[首领](%d级)";
        words[107020016] = "[精英](%d级)";
        fixtures::MonsterPanelSpec boss;
        boss.id = 7003, boss.name = "虎王", boss.type = 3, boss.level = 40;
        // Records are parted by semicolons. The second has an x as its week and converts to
        // nothing, so just 12:00 is shown.
        boss.refresh = "[*][*][*][*][12:00-12:30];[*][*][*][x][10:00-11:00]";
        fixtures::MonsterPanelSpec plain;
        plain.id = 7001, plain.name = "狼", plain.type = 1, plain.level = 12, plain.refresh = "[*][*][*][*][09:00-10:00]";
        fixtures::MonsterPanelSpec quiet;
        quiet.id = 7004, quiet.name = "豹王", quiet.type = 3, quiet.level = 40;
        // Every record converts to an empty text: only their line breaks would be left.
        fixtures::MonsterPanelSpec blank;
        blank.id = 7005, blank.name = "熊王", blank.type = 3, blank.level = 45;
        blank.refresh = "[*][*][*][x][10:00-11:00];[2014][5][20][w1][08:00-09:00]";
        monsters = {boss, plain, quiet, blank};
        drops = {{7003, {"1@甲", "2@乙", "3@甲", "", "5@丙", "plain"}}, {7001, {}}, {7004, {}}, {7005, {}}};
    }
    void TearDown() override {
        // Closed before the base tears down, because the tips hang in the panel's form and in the
        // window manager. Both calls also run after tests that opened no tip.
        m_tipsUnderTest.CloseUI();
        m_tipsUnderTest.CloseMonsterTipsUI();
        MapPanelTest::TearDown();
    }
    // An ASSERT in a helper leaves just the helper, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well. The sheet is loaded here because the tip's
    // background comes from it.
    void StartTips() {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/map.plist"));
    }
    std::vector<std::string> Lines(Dax::CMapShowTips& tips) const {
        std::vector<std::string> out;
        for (Dax::CStaticText* line : tips.GetMonsterLines()) out.push_back(line->GetText());
        return out;
    }
    Dax::CMapShowTips m_tipsUnderTest;
};

TEST_F(MapTipsTest, RefreshRecordsConvertRowByRow) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    const std::string S = "12:00";
    struct Case {
        const char* record;
        std::string text;
    };
    // The fields are year, month, day, week and time span, of which the start is shown. In
    // "[*][*][15][w1][12:00-13:00]" year and month are open, so the text has day 15, then 一 for
    // w1, then 12:00. A week of x empties the whole text, and so does a week day next to a full
    // date, as in "[2014][5][20][w1]".
    const Case cases[] = {
        {"[*][*][*][*][12:00-12:30]", T(107020024) + S},
        {"[*][*][*][*][12:00]", T(107020024)},  // a start without an end shows nothing
        {"[*][*][*][w2,w4][12:00-13:00]", T(107020023) + "二,四" + S},
        {"[*][*][*][x][12:00-13:00]", ""},
        {"[*][*][15][w1][12:00-13:00]", T(107020021) + "15" + T(107020022) + "一" + S},
        {"[*][*][15][*][12:00-13:00]", T(107020021) + "15" + T(107020017) + S},
        {"[*][*][15][x][12:00-13:00]", ""},
        {"[*][5][*][w7][12:00-13:00]", "*" + T(107020019) + "5" + T(107020020) + "日" + S},
        {"[2014][5][20][*][12:00-13:00]",
         "2014" + T(107020019) + "5" + T(107020018) + "20" + T(107020017) + S},
        {"[2014][*][20][*][12:00-13:00]",
         "2014" + T(107020019) + "*" + T(107020018) + "20" + T(107020017) + S},
        {"[2014][5][20][w1][12:00-13:00]", ""},
        // A week digit outside the names adds no name; fields past the fifth are ignored.
        {"[*][*][*][w9,w2,w0,wx][12:00-13:00]", T(107020023) + "二" + S},
        {"[*][*][*][*][12:00-13:00][w1][*]", T(107020024) + S},
    };
    for (const Case& c : cases) EXPECT_EQ(Dax::CMapShowTips::_DealTime(c.record), c.text) << c.record;
    // The second record adds no text, and the result ends in a single line break.
    EXPECT_EQ(Dax::CMapShowTips::_GetFormatTime("[*][*][*][*][12:00-12:30];[*][*][*][x][1-2]"),
              T(107020024) + S + "\r\n");
    EXPECT_EQ(Dax::CMapShowTips::_GetRefreshTimeFormat("20:00-20:30"), "20:00");
    EXPECT_EQ(Dax::CMapShowTips::_GetRefreshTimeFormat("20:00"), "");
}

TEST_F(MapTipsTest, DropNamesFromTheGoodsTexts) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    struct Case {
        const char* goods;
        std::string name;
    };
    // The word copper anywhere in the text gives the fixed copper name. Otherwise the name starts
    // after the first @ or $ and ends at the next @, so "7@铁剑@3" gives 铁剑. Without such a mark, or
    // with nothing after it, the name is empty.
    const Case cases[] = {{"1&copper~50", T(107020026)}, {"1~big copper", T(107020026)}, {"7@铁剑@3", "铁剑"},
                          {"7$药", "药"},               {"plain", ""},                   {"1&silver", ""},
                          {"@", ""}};
    for (const Case& c : cases) EXPECT_EQ(Dax::CMapShowTips::_DealStr(c.goods), c.name) << c.goods;
}

TEST_F(MapTipsTest, ABossTipListsDropsOnceHighestSlotFirstAndItsTimes) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    // A monster tip becomes a child of the panel's form, so the window has to be open first.
    Message(132);
    m_tipsUnderTest.ShowMonsterTipsUI(7003, engine::Color3B(1, 2, 3));
    const std::vector<std::string> lines = Lines(m_tipsUnderTest);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "虎王[首领](40级)");
    EXPECT_EQ(lines[1], T(107020012));
    // The slots hold 甲, 乙, 甲, nothing, 丙 and a text without a name. The repeated 甲 counts at its
    // first slot and the nameless ones are skipped, which leaves 甲, 乙, 丙, listed from the end.
    EXPECT_EQ(lines[2], "丙\r\n乙\r\n甲");
    EXPECT_EQ(lines[3], T(107020014));
    EXPECT_EQ(lines[4], T(107020024) + "12:00\r\n");
    const std::vector<Dax::CStaticText*>& widgets = m_tipsUnderTest.GetMonsterLines();
    EXPECT_EQ(Colour(widgets[0]->GetColor()), "1,2,3");
    EXPECT_EQ(Colour(widgets[3]->GetColor()), "255,255,0");
    EXPECT_EQ(Colour(widgets[4]->GetColor()), "192,192,192");
    // Bottom line first, each standing on the one below.
    EXPECT_EQ(widgets[4]->getPositionY(), 0.f);
    // Heights add up from the last line, so a taller text below pushes the lines above it upwards.
    EXPECT_EQ(widgets[3]->getPositionY(), widgets[4]->getContentSize().height);
    ASSERT_NE(m_tipsUnderTest.GetMonsterTipsForm(), nullptr);
    EXPECT_EQ(m_tipsUnderTest.GetMonsterTipsForm()->getParent(), m_panel->GetForm());
}

TEST_F(MapTipsTest, LineCountsByKindAndRefreshText) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    Message(132);
    struct Case {
        int id;
        size_t lines;
        std::string first;
    };
    // A plain monster never shows times here; a boss without times gets three lines, as
    // does one whose records all convert to nothing.
    const Case cases[] = {{7001, 3, "狼(12级)%n"}, {7004, 3, "豹王[首领](40级)"}, {7005, 3, "熊王[首领](45级)"}};
    for (const Case& c : cases) {
        m_tipsUnderTest.ShowMonsterTipsUI(c.id, engine::Color3B(255, 255, 255));
        const std::vector<std::string> lines = Lines(m_tipsUnderTest);
        ASSERT_EQ(lines.size(), c.lines) << c.id;
        EXPECT_EQ(lines[0], c.first);
        // The drop line is kept even when empty, so the indexes of the lines after it do not
        // shift.
        EXPECT_EQ(lines[2], "");
        // Needed before the next round, since showing a tip while one is open does nothing.
        m_tipsUnderTest.CloseMonsterTipsUI();
    }
    // The update shows times for any kind and always the plain level text.
    m_tipsUnderTest.ShowMonsterTipsUI(7001, engine::Color3B(255, 255, 255));
    m_tipsUnderTest.UpdateMonsterTipsUI(7001, engine::Color3B(255, 255, 255));
    EXPECT_EQ(Lines(m_tipsUnderTest).size(), 5u);
    m_tipsUnderTest.UpdateMonsterTipsUI(7003, engine::Color3B(255, 255, 255));
    const std::vector<std::string> updated = Lines(m_tipsUnderTest);
    ASSERT_FALSE(updated.empty());
    EXPECT_EQ(updated[0], "虎王(40级)%n");
    m_tipsUnderTest.UpdateMonsterTipsUI(7005, engine::Color3B(255, 255, 255));
    // Going from five lines to three, the update must also take away the two time lines.
    EXPECT_EQ(Lines(m_tipsUnderTest).size(), 3u);
}

// The level text is filled into a buffer of 256 bytes: a longer one is cut, at a whole
// character, before the name is put in front of it.
TEST_F(MapTipsTest, TheLevelTextIsHeldTo255Bytes) {
    fixtures::MonsterPanelSpec elite;
    elite.id = 7002, elite.name = "狐", elite.type = 2, elite.level = 30;
    monsters.push_back(elite);
    drops.push_back({7002, {}});
    std::string wide;
    for (int i = 0; i < 100; ++i) wide += "级";
    words[107020013] = "(%d级)" + std::string(300, 'x');
    words[107020016] = "%d" + wide;
    ASSERT_NO_FATAL_FAILURE(StartTips());
    Message(132);
    std::string cutWide;
    // 级 takes three bytes in UTF-8. "30" and 84 of them make 2 + 252 = 254 bytes; one more would
    // need 257, so the cut comes one byte short of the limit.
    for (int i = 0; i < 84; ++i) cutWide += "级";
    struct Case {
        int id;
        std::string first;
    };
    // "(12级)" takes 7 bytes, which leaves 248 of the 255 for the x's. The name is not counted, as
    // it is added after the cut.
    const Case cases[] = {{7001, "狼(12级)" + std::string(248, 'x')}, {7002, "狐30" + cutWide}};
    for (const Case& c : cases) {
        m_tipsUnderTest.ShowMonsterTipsUI(c.id, engine::Color3B(255, 255, 255));
        const std::vector<std::string> lines = Lines(m_tipsUnderTest);
        ASSERT_EQ(lines.size(), 3u) << c.id;
        EXPECT_EQ(lines[0], c.first) << c.id;
        m_tipsUnderTest.CloseMonsterTipsUI();
    }
}

TEST_F(MapTipsTest, AMonsterTipWhileOneIsOpenChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    Message(132);
    m_tipsUnderTest.ShowMonsterTipsUI(7003, engine::Color3B(1, 2, 3));
    Dax::CWidgetForm* first = m_tipsUnderTest.GetMonsterTipsForm();
    m_tipsUnderTest.ShowMonsterTipsUI(7001, engine::Color3B(1, 2, 3));
    EXPECT_EQ(m_tipsUnderTest.GetMonsterTipsForm(), first);
    EXPECT_EQ(Lines(m_tipsUnderTest).size(), 5u);
    // A half-built tip (no drop record) blocks the next one until it is closed.
    m_tipsUnderTest.CloseMonsterTipsUI();
    // No record exists for 4242, so the form is made but gets no lines. It still counts as open
    // until CloseMonsterTipsUI removes it.
    m_tipsUnderTest.ShowMonsterTipsUI(4242, engine::Color3B(1, 2, 3));
    ASSERT_NE(m_tipsUnderTest.GetMonsterTipsForm(), nullptr);
    EXPECT_TRUE(Lines(m_tipsUnderTest).empty());
    m_tipsUnderTest.ShowMonsterTipsUI(7001, engine::Color3B(1, 2, 3));
    EXPECT_TRUE(Lines(m_tipsUnderTest).empty());
    m_tipsUnderTest.CloseMonsterTipsUI();
    EXPECT_EQ(m_tipsUnderTest.GetMonsterTipsForm(), nullptr);
    m_tipsUnderTest.ShowMonsterTipsUI(7001, engine::Color3B(1, 2, 3));
    EXPECT_EQ(Lines(m_tipsUnderTest).size(), 3u);
}

TEST_F(MapTipsTest, TheMapTipKeepsItsBoxAndOneForm) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    m_tipsUnderTest.ShowUI(std::string(400, 'x'));
    ASSERT_NE(m_tipsUnderTest.GetMapTipsBack(), nullptr);
    EXPECT_EQ(m_tipsUnderTest.GetMapTipsBack()->getContentSize().width, 300.f);
    EXPECT_EQ(m_tipsUnderTest.GetMapTipsBack()->getContentSize().height, 60.f);
    ASSERT_NE(m_tipsUnderTest.GetMapTipsForm(), nullptr);
    EXPECT_EQ(m_tipsUnderTest.GetMapTipsForm()->getContentSize().width, 300.f);
    ASSERT_NE(m_tipsUnderTest.GetMapTipsText(), nullptr);
    EXPECT_EQ(Colour(m_tipsUnderTest.GetMapTipsText()->GetColor()), "255,0,0");
    EXPECT_EQ(m_mgr->getChildrenCount(), 1u);
    // Unlike the monster tip, a second map tip takes effect: it shows the new text, and the
    // manager still has one child, so the first form does not stay behind.
    m_tipsUnderTest.ShowUI("again");
    EXPECT_EQ(m_mgr->getChildrenCount(), 1u);
    ASSERT_NE(m_tipsUnderTest.GetMapTipsText(), nullptr);
    EXPECT_EQ(m_tipsUnderTest.GetMapTipsText()->GetText(), "again");
    m_tipsUnderTest.UpdateUI("new");
    EXPECT_EQ(m_tipsUnderTest.GetMapTipsText()->GetText(), "new");
    m_tipsUnderTest.CloseUI();
    EXPECT_EQ(m_mgr->getChildrenCount(), 0u);
    EXPECT_EQ(m_tipsUnderTest.GetMapTipsForm(), nullptr);
}

TEST_F(MapTipsTest, PlacementKeepsTheRightEdgeThirtyInside) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    m_tipsUnderTest.ShowUI("tip");
    ASSERT_NE(m_tipsUnderTest.GetMapTipsForm(), nullptr);
    struct Case {
        int x, y;
        float placedX;
    };
    // The screen is 960 wide and the box 300, so x may go up to 660, where the box just touches
    // the edge. From 661 on it is set to 960 - 300 - 30 = 630. The margin thus applies once the
    // box would stick out, and y is taken as it is, even -5.
    const Case cases[] = {{600, 40, 600.f}, {660, 40, 660.f}, {661, 70, 630.f}, {900, -5, 630.f}};
    for (const Case& c : cases) {
        m_tipsUnderTest.SetFormPosition(c.x, c.y);
        EXPECT_EQ(m_tipsUnderTest.GetMapTipsForm()->getPositionX(), c.placedX) << c.x;
        EXPECT_EQ(m_tipsUnderTest.GetMapTipsForm()->getPositionY(), static_cast<float>(c.y));
    }
}

// The 30-pixel margin is a design length like the box: on a high-density display the
// box is 150 points wide, the screen 480 and the margin 15.
TEST_F(MapTipsTest, OnAHighDensityDisplayTheMarginIsHalvedToo) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    // The destructor switches the display back even when an ASSERT ends the test early, so later
    // tests measure in normal points.
    struct HighDensity {
        HighDensity() { SetRetina(true); }
        ~HighDensity() { SetRetina(false); }
    } highDensity;
    m_tipsUnderTest.ShowUI("tip");
    ASSERT_NE(m_tipsUnderTest.GetMapTipsForm(), nullptr);
    EXPECT_EQ(m_tipsUnderTest.GetMapTipsForm()->getContentSize().width, 150.f);
    // The limit is 480 - 150 = 330; beyond it the box goes to 480 - 150 - 15 = 315.
    const struct {
        int x;
        float placedX;
    } cases[] = {{330, 330.f}, {331, 315.f}, {470, 315.f}};
    for (const auto& c : cases) {
        m_tipsUnderTest.SetFormPosition(c.x, 10);
        EXPECT_EQ(m_tipsUnderTest.GetMapTipsForm()->getPositionX(), c.placedX) << c.x;
    }
}

TEST_F(MapTipsTest, TheTipManagerShowsBothAndClosesThemTogether) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    Message(132);
    m_tips->ShowMapTips("tip", 100.f, 200.f);
    m_tips->ShowMonsterTips(7003, engine::Color3B(1, 2, 3), 120.f, 330.f);
    ASSERT_NE(m_tips->GetMapTips().GetMapTipsForm(), nullptr);
    ASSERT_NE(m_tips->GetMonsterTips().GetMonsterTipsForm(), nullptr);
    EXPECT_EQ(m_tips->GetMapTips().GetMapTipsForm()->getPositionY(), 200.f);
    EXPECT_EQ(m_tips->GetMonsterTips().GetMonsterTipsForm()->getPositionX(), 120.f);
    // The manager keeps the x given for a monster tip but places it at y 0, whatever height was
    // passed.
    EXPECT_EQ(m_tips->GetMonsterTips().GetMonsterTipsForm()->getPositionY(), 0.f);
    EXPECT_TRUE(m_tips->MessageProc(19, nullptr, 0));
    EXPECT_EQ(m_tips->GetMapTips().GetMapTipsForm(), nullptr);
    EXPECT_EQ(m_tips->GetMonsterTips().GetMonsterTipsForm(), nullptr);
}

// Points at the ends of the int range reach the tips through 139 and 140 as they are: a
// point past the right edge is pulled back inside, the far left stays far left.
TEST_F(MapTipsTest, PointsAtTheEndsOfTheIntRangeKeepTheirSide) {
    ASSERT_NO_FATAL_FAILURE(StartTips());
    Message(132);
    struct Case {
        int x, y;
        bool pulledBack;
    };
    // Adding the box's width to INT_MAX does not fit in an int. A wrapped sum would look like a
    // point far left and leave the tip off the screen, where it must be pulled back.
    const Case cases[] = {{INT_MAX, INT_MAX, true}, {INT_MIN, INT_MIN, false}, {INT_MAX, INT_MIN, true}};
    for (const Case& c : cases) {
        Message(139, Payload().Text("tip").Int(c.x).Int(c.y));
        Dax::CWidgetForm* map = m_tips->GetMapTips().GetMapTipsForm();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getPositionX(), c.pulledBack ? 630.f : static_cast<float>(c.x)) << c.x;
        EXPECT_EQ(map->getPositionY(), static_cast<float>(c.y)) << c.y;
        Message(140, Payload().Int(7003).Int(c.x).Int(c.y));
        Dax::CWidgetForm* monster = m_tips->GetMonsterTips().GetMonsterTipsForm();
        ASSERT_NE(monster, nullptr);
        // The same rule as for the map tip, with the monster tip's own width and the result cut to
        // a whole number.
        const float pulled = static_cast<float>(static_cast<int>(960.f - monster->getContentSize().width - 30.f));
        EXPECT_EQ(monster->getPositionX(), c.pulledBack ? pulled : static_cast<float>(c.x)) << c.x;
        EXPECT_EQ(monster->getPositionY(), 0.f);
        m_tips->CloseAllTips();
    }
}

}  // namespace
}  // namespace mappaneltest
