// The formation map and its HUD button in the running client: the cells painted by the
// kind of monster on their tiles, the map closing and the button disabling once the
// formation is incomplete, and a tapped cell's walk and auto-fight, whose target the wait
// keeps itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Activity/MapSearch.h"
#include "Activity/RoleAutoFight.h"
#include "Activity/WaitActivity.h"
#include "PlumKit.h"

namespace {

using namespace plum;

// Needs no running client: the names, tiles and pictures come from static functions of the map
// panel.
TEST(PlumCells, NamesMapToCellsAndBackAndOthersToNone)
{
    // The numbers in the widget names do not follow the cells: StaticImage15 is cell 2, and the
    // last two cells have 29 before 28. A cell can therefore not be worked out from the name by
    // subtracting 6.
    const struct {
        const char* name;
        int cell;
        int x, y;
    } known[] = {{"StaticImage6", 0, 60, 28},   {"StaticImage7", 1, 79, 28},    {"StaticImage15", 2, 31, 43},
                 {"StaticImage11", 5, 110, 39}, {"StaticImage10", 13, 115, 69}, {"StaticImage25", 17, 127, 85},
                 {"StaticImage29", 22, 63, 115}, {"StaticImage28", 23, 87, 115}};
    for (const auto& k : known) {
        EXPECT_EQ(Dax::CMeiHuaInfo::GetIndex(k.name), k.cell) << k.name;
        EXPECT_EQ(Dax::CMeiHuaInfo::GettextName(k.cell), k.name);
        EXPECT_EQ(Dax::CMeiHuaInfo::CellTile(k.cell), PathSeek::Position(k.x, k.y)) << k.name;
    }
    // Every cell has its own widget, and every widget its own tile.
    std::vector<std::string> names;
    // Going from cell to name and back to the same cell also proves the names distinct, since two
    // cells with one name could not both return. The inner loop compares each pair of tiles once.
    for (int c = 0; c < Dax::CMeiHuaInfo::kCells; ++c) {
        const std::string name = Dax::CMeiHuaInfo::GettextName(c);
        EXPECT_EQ(Dax::CMeiHuaInfo::GetIndex(name), c) << name;
        for (int d = 0; d < c; ++d)
            EXPECT_NE(Dax::CMeiHuaInfo::CellTile(c), Dax::CMeiHuaInfo::CellTile(d)) << c << " " << d;
        names.push_back(name);
    }
    // These cover the numbers just outside the range 6 to 29, zero, a negative number, a missing
    // one, one too large for an int, a foreign widget, an empty name and a different case.
    for (const char* none : {"StaticImage30", "StaticImage5", "StaticImage0", "StaticImage-1", "StaticImage",
                             "StaticImage99999999999", "Button1", "", "staticimage6"})
        EXPECT_EQ(Dax::CMeiHuaInfo::GetIndex(none), -1) << none;
    // Cells run from 0 to 23, so these are the first values beyond either end. They give an empty
    // name and are not used to index a table.
    EXPECT_EQ(Dax::CMeiHuaInfo::GettextName(24), "");
    EXPECT_EQ(Dax::CMeiHuaInfo::GettextName(-1), "");

    // The doubled ending is part of the frame names and must be kept, or the pictures are not
    // found. A template outside the four kinds gives an empty name.
    const struct {
        int templateId;
        const char* picture;
    } pictures[] = {{15042, "meihuaxuanwuzhen_zhentu04.png.png"}, {15043, "meihuaxuanwuzhen_zhentu03.png.png"},
                    {15044, "meihuaxuanwuzhen_zhentu05.png.png"}, {15045, "meihuaxuanwuzhen_zhentu06.png.png"},
                    {15041, ""}};
    for (const auto& p : pictures)
        EXPECT_EQ(Dax::CMeiHuaInfo::GetColour(p.templateId), p.picture) << p.templateId;
}

// m_button points at the HUD form that was found last. A test that closes the button and makes a
// new one has to look it up again, because the old pointer is then out of date.
class PlumMap : public PlumTest {
protected:
    void InZone()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(EnterFormation());
        m_button = Window(kButton);
        ASSERT_NE(m_button, nullptr) << "the entry made the map button through the hub";
    }
    Dax::CButton* OpenButton() { return Child<Dax::CButton>(m_button, "Button1"); }
    // The map opened by a tap on the HUD button.
    Dax::CWidgetForm* TapOpen()
    {
        // The number of toggles handled so far is taken before the tap, so that waiting for one
        // more cannot be satisfied by an earlier toggle.
        const size_t seen = HandledCount(MsgId::kFormationMapToggle);
        Tap(OpenButton());
        EXPECT_TRUE(UntilHandled(MsgId::kFormationMapToggle, seen + 1));
        Frames(1);
        // The button toggles the map, so this returns null when the tap has closed an open one.
        return Window(kMapWindow);
    }
    Dax::CMeiHuaInfo* MapPanel()
    {
        return static_cast<Dax::CMeiHuaInfo*>(const_cast<void*>(Hub().FindPanel("m_pMeiHuaInfo")));
    }
    static bool Draws(Dax::CWidget* widget, const std::string& frame)
    {
        // Looks at what was drawn, not at what the widget was told to draw, so a picture set under
        // a name that has no frame does not count.
        for (const engine::DrawOp& op : DrawnIn(widget))
            if (op.detail == frame)
                return true;
        return false;
    }
    // The hero's queued actions, taken out of its queue (the test owns them).
    static std::vector<std::unique_ptr<Dax::CActivity>> TakeQueue()
    {
        std::vector<std::unique_ptr<Dax::CActivity>> out;
        while (Dax::CActivity* a = Hero()->GetActivityMgr().PopCurActivity())
            out.emplace_back(a);
        return out;
    }
    // The target of the hero's running auto-fight, -1 without one.
    static int AutoFightTarget()
    {
        // The running activities are looked at by popping them all and putting them back. They are
        // collected first and reinserted in a second loop; putting each back at once would keep
        // the first loop from ever ending.
        Dax::CConcurActivityMgr& running = Hero()->GetConcurActivityMgr();
        std::vector<Dax::CActivity*> all;
        while (Dax::CActivity* a = running.PopCurActivity())
            all.push_back(a);
        int target = -1;
        for (Dax::CActivity* a : all) {
            if (Dax::CRoleAutoFight* fight = dynamic_cast<Dax::CRoleAutoFight*>(a))
                target = fight->GetMonsterTemplate();
            running.InsertActivity(a);
        }
        return target;
    }
    // A tap on a cell: the queue it leaves, the walk to check, then the wait run after
    // the tap's own frame is long gone.
    void TapCell(Dax::CWidgetForm* map, const char* cell, PathSeek::Position tile, int target)
    {
        Dax::CMeiHuaInfo* panel = MapPanel();
        ASSERT_NE(panel, nullptr);
        // Auto-fight is switched on first, so that finding it off after the click proves the click
        // stopped it.
        Hero()->EnableAutoFight(true, 0);
        // The panel is called directly instead of through a simulated touch, so no frame runs
        // between the click and the look at the queue.
        panel->OnClick(Child<Dax::CButton>(map, cell));
        EXPECT_FALSE(Hero()->IsOpenAutoFight()) << cell << ": the walk comes first";
        EXPECT_EQ(Formation()->GetIsGuaJI(), 2) << cell;
        std::vector<std::unique_ptr<Dax::CActivity>> queue = TakeQueue();
        Dax::CMapSearch* walk = nullptr;
        Dax::CWaitActivity* wait = nullptr;
        for (const auto& a : queue) {
            // A wait is accepted only once a walk has been seen, which checks the order as well as
            // the presence of the two.
            if (a->GetActivityType() == Dax::EActivity_MapSearch)
                walk = dynamic_cast<Dax::CMapSearch*>(a.get());
            else if (a->GetActivityType() == Dax::EActivity_Wait_Type && walk)
                wait = dynamic_cast<Dax::CWaitActivity*>(a.get());
        }
        ASSERT_NE(walk, nullptr) << cell;
        EXPECT_EQ(walk->GetTarMapID(), kMap) << cell;
        EXPECT_EQ(walk->GetTarPositon(), tile) << cell;
        EXPECT_EQ(walk->GetType(), Dax::CMapSearch::EType_Task);
        ASSERT_NE(wait, nullptr) << cell << ": a wait behind the walk";
        Frames(2);  // other frames come and go before the hero arrives
        // The wait is driven by hand, since it has been taken out of the hero's queue. 0.05
        // seconds is below the tenth it has to last, and 0.05 + 0.06 = 0.11 is past it, which
        // starts the fight.
        ASSERT_TRUE(wait->InitActivity());
        wait->DoActivity(0.05f);
        EXPECT_FALSE(Hero()->IsOpenAutoFight()) << cell << ": a tenth of a second first";
        wait->DoActivity(0.06f);
        EXPECT_TRUE(Hero()->IsOpenAutoFight()) << cell;
        EXPECT_EQ(AutoFightTarget(), target) << cell;
        // Leaves no fight running for the next cell that is tapped in the same test.
        Hero()->EnableAutoFight(false, 0);
    }

    Dax::CWidgetForm* m_button = nullptr;
};

TEST_F(PlumMap, TheButtonOpensAndClosesTheMapWhoseCellsShowTheirMonstersKinds)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    Frames(1);
    EXPECT_TRUE(OpenButton()->GetIsEnable());
    EXPECT_EQ(OpenButton()->GetText(), "t111200010");
    EXPECT_TRUE(DrawnText(m_button, "Button1", "t111200010"));
    ASSERT_NO_FATAL_FAILURE(FullFormation());
    EXPECT_TRUE(OpenButton()->GetIsEnable()) << "formation monsters are there";

    Dax::CWidgetForm* map = TapOpen();
    ASSERT_NE(map, nullptr);
    Frames(1);
    EXPECT_EQ(Text(map, "StaticText3"), "t111200101");
    EXPECT_EQ(Text(map, "StaticText4"), "t111200102");
    for (int c = 0; c < Dax::CMeiHuaInfo::kCells; ++c) {
        const std::string name = Dax::CMeiHuaInfo::GettextName(c);
        // The full formation puts the four kinds on the cells in turn, so cell 5 has the kind at
        // index 5 % 4 = 1.
        const std::string picture = Dax::CMeiHuaInfo::GetColour(kFormationTemplates[c % 4]);
        Dax::CButton* cell = Child<Dax::CButton>(map, name.c_str());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetStrImage(), picture) << name;
        // The touched picture equals the normal one, so a cell keeps showing its monster's kind
        // while it is pressed.
        EXPECT_EQ(cell->GetTouchImg(), picture) << name;
        EXPECT_TRUE(Draws(cell, picture)) << name << " draws " << picture;
    }

    // A later appearance repaints: a second monster on cell 0's tile wins over the first.
    ASSERT_NO_FATAL_FAILURE(MonsterOn(6990, 15045, 60, 28));
    Frames(1);
    EXPECT_EQ(Child<Dax::CButton>(map, "StaticImage6")->GetStrImage(), "meihuaxuanwuzhen_zhentu06.png.png");
    EXPECT_TRUE(Draws(Child<Dax::CButton>(map, "StaticImage6"), "meihuaxuanwuzhen_zhentu06.png.png"));

    Dax::CWidgetForm* again = TapOpen();
    EXPECT_EQ(again, nullptr) << "a second tap closes the map";
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationMapToggle));
    EXPECT_NE(Window(kMapWindow), nullptr);
    // The map's close button has the same widget name as the HUD button; only the form it is
    // looked up in tells them apart.
    Tap(Child<Dax::CButton>(Window(kMapWindow), "Button1"));
    ASSERT_TRUE(UntilHandled(MsgId::kFormationMapClose));
    Frames(1);
    EXPECT_EQ(Window(kMapWindow), nullptr) << "its close button";
}

TEST_F(PlumMap, AnIncompleteFormationClosesTheMapDisablesTheButtonAndStopsAFightItStarted)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    ASSERT_NO_FATAL_FAILURE(FullFormation());
    // Mode 2 is the one a tapped cell sets, so its fight ends with the map. In mode 1 the fight
    // was not started by the map and goes on, with the mode left alone.
    const struct {
        int mode;
        bool stays;
    } cases[] = {{2, false}, {1, true}};
    unsigned long long extra = 6950;
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationMapToggle));
        ASSERT_NE(Window(kMapWindow), nullptr) << c.mode;
        // Monster ids are 6000 plus the cell, so this empties cell 0. Whether the formation is
        // complete is looked at when a monster appears, not when one goes.
        ASSERT_NO_FATAL_FAILURE(Remove(6000)) << c.mode;
        EXPECT_NE(Window(kMapWindow), nullptr) << "a removal raises nothing";
        Formation()->SetGuaJi(c.mode);
        Hero()->EnableAutoFight(true, 0);
        // Without the HUD, whose listener would reset the mode too, only the map decides.
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationHudClose));
        TakeHandled();
        // A monster of a kind outside the formation, away from its tiles: it fills no cell but
        // sets off the check that finds cell 0 empty. The id rises each time so that every case
        // brings a new monster.
        ASSERT_NO_FATAL_FAILURE(MonsterOn(++extra, 20103, 30, 30));
        ASSERT_TRUE(FramesUntil([&] { return Window(kMapWindow) == nullptr; }));
        // The list is compared in order: the map closes before the button is disabled.
        EXPECT_EQ(TakeHandledOf({MsgId::kFormationMapClose, MsgId::kFormationButtonDisable}),
                  (std::vector<unsigned int>{MsgId::kFormationMapClose, MsgId::kFormationButtonDisable}))
            << c.mode;
        EXPECT_FALSE(OpenButton()->GetIsEnable()) << c.mode;
        EXPECT_EQ(Hero()->IsOpenAutoFight(), c.stays) << c.mode;
        EXPECT_EQ(Formation()->GetIsGuaJI(), c.stays ? 1 : 0) << c.mode;
        Hero()->EnableAutoFight(false, 0);
        ASSERT_NO_FATAL_FAILURE(MonsterOn(6000, 15042, 60, 28)) << "the formation complete again";
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationHudOpen));
    }
    // Opening an incomplete map shows it and closes it with the next messages.
    ASSERT_NO_FATAL_FAILURE(Remove(6001));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationMapToggle));
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kFormationButtonDisable) > 0; }));
    Frames(1);
    EXPECT_EQ(Window(kMapWindow), nullptr);
}

TEST_F(PlumMap, WithNoFormationMonsterLeftTheButtonIsDisabledWhileTheMapIsClosed)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    // With the map closed the rule is milder than with it open: the button stays usable while a
    // single formation monster is left, although the formation is far from complete.
    ASSERT_NO_FATAL_FAILURE(MonsterOn(6000, 15042, 60, 28));
    EXPECT_TRUE(OpenButton()->GetIsEnable()) << "one formation monster is enough";
    ASSERT_NO_FATAL_FAILURE(Remove(6000));
    // The removal alone would not disable the button. This appearance of an ordinary monster
    // brings the check, which then finds no formation monster.
    ASSERT_NO_FATAL_FAILURE(MonsterOn(6001, 20103, 30, 30));
    EXPECT_FALSE(OpenButton()->GetIsEnable());
    EXPECT_EQ(Window(kMapWindow), nullptr);
    // A new button is enabled again; a second 27 without a leave takes it away.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationButtonClose));
    EXPECT_EQ(Window(kButton), nullptr);
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationButtonToggle));
    // The button was made anew, so the old form pointer must be replaced before OpenButton() is
    // used.
    m_button = Window(kButton);
    ASSERT_NE(m_button, nullptr);
    EXPECT_TRUE(OpenButton()->GetIsEnable());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationButtonToggle));
    EXPECT_EQ(Window(kButton), nullptr);
}

TEST_F(PlumMap, ATappedCellWalksToItsTileAndThenFightsTheKindThatStoodThere)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    ASSERT_NO_FATAL_FAILURE(FullFormation());
    Dax::CWidgetForm* map = TapOpen();
    ASSERT_NE(map, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapCell(map, "StaticImage6", PathSeek::Position(60, 28), kFormationTemplates[0]));
    // StaticImage29 is cell 22, and 22 % 4 = 2 gives the third kind, so the target differs from
    // that of cell 0.
    ASSERT_NO_FATAL_FAILURE(TapCell(map, "StaticImage29", PathSeek::Position(63, 115), kFormationTemplates[22 % 4]));
    // The monster of cell 23 gone (no appearance follows, the map stays): template 0.
    ASSERT_NO_FATAL_FAILURE(Remove(6000 + 23));
    ASSERT_NE(Window(kMapWindow), nullptr);
    // An empty cell can still be tapped: the walk goes to its tile as before, and only the target
    // changes to 0 because nobody stands there to name a kind.
    ASSERT_NO_FATAL_FAILURE(TapCell(map, "StaticImage28", PathSeek::Position(87, 115), 0));
    // The close button is no cell: no walk, no mode.
    Formation()->SetGuaJi(0);
    MapPanel()->OnClick(Child<Dax::CButton>(map, "Button1"));
    EXPECT_EQ(Formation()->GetIsGuaJI(), 0);
    for (const auto& a : TakeQueue())
        EXPECT_NE(a->GetActivityType(), Dax::EActivity_MapSearch);
}

TEST_F(PlumMap, AMapWithoutACellPaintsTheOthers)
{
    // The names have to be set before the world is entered with these layouts. StaticImage10 is
    // cell 13, in the middle of the painting loop, so cells on both sides of the gap must still be
    // handled.
    m_plumOmit[uiw::kPlumMapLayout] = {"StaticImage10", "Button1", "StaticText3"};
    ASSERT_NO_FATAL_FAILURE(InZone());
    ASSERT_NO_FATAL_FAILURE(FullFormation());
    Dax::CWidgetForm* map = TapOpen();
    ASSERT_NE(map, nullptr);
    // Confirms that the widget is really absent, without which the remaining checks would prove
    // nothing about a gap.
    EXPECT_EQ(map->GetChild("StaticImage10"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>(map, "StaticImage6")->GetStrImage(), "meihuaxuanwuzhen_zhentu04.png.png");
    EXPECT_EQ(Text(map, "StaticText4"), "t111200102");
}

} // namespace
