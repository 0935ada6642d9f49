// The map panel's three folding lists and the transfer-point hit test.
#include <climits>

#include "Activity/MapSearch.h"
#include "MapPanelFixture.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"

namespace mappaneltest {
namespace {

class MapListsTest : public MapPanelTest {
protected:
    // Fills the tables and is called before Start(). NPCs 501 to 503 stand on tiles (3,4), (4,4)
    // and (5,4); transfer points 11 and 12 lie at (40,10) and (60,10) and lead to tiles (5,6) and
    // (6,6) of map 1002.
    void ThreeNpcsTwoPoints() {
        for (int i = 0; i < 3; ++i) npcs.push_back({501 + i, kMapId, 3 + i, 4, "npc" + std::to_string(i), "title", 1});
        // This row belongs to the target map, not to the shown one: its 30 and 40 are the levels
        // that appear in the transfer entries' text.
        minimap.push_back({1002, "", 30, 40, "", "0"});
        for (int i = 0; i < 2; ++i) {
            fixtures::TransferRowSpec p;
            p.id = 11 + i, p.mapId = kMapId, p.x = 40 + 20 * i, p.y = 10, p.targetMap = 1002, p.ax = 5 + i, p.ay = 6;
            p.name = "门" + std::to_string(i);
            transfers.push_back(p);
        }
    }
    // Looks the row up in the current container on every call, because a rebuilt page has new
    // widgets. A header is named like "listNPC", an entry like "listNPC_0". Null means no page, no
    // such child or a child of another type.
    Dax::CWidgetForm* Row(const std::string& name) const {
        Dax::CWidgetForm* container = m_panel->GetScrollForm();
        return container ? dynamic_cast<Dax::CWidgetForm*>(container->GetChild(name)) : nullptr;
    }
    // Whether the named row is shown; a missing row fails the test and reads as not shown.
    bool RowShown(const std::string& name) const {
        Dax::CWidgetForm* row = Row(name);
        if (row == nullptr) {
            ADD_FAILURE() << "no row " << name;
            return false;
        }
        return row->isVisible();
    }
    // y of each named row, in rows of 36.
    std::vector<int> Rows(const std::vector<std::string>& names) const {
        std::vector<int> out;
        for (const std::string& n : names) {
            Dax::CWidgetForm* row = Row(n);
            // Rows count from the bottom of the page, so the lowest row is 0 and the top one has
            // the highest number; folded rows can be negative. The value -99 marks a missing row,
            // which no expected layout contains. The cast cuts off fractions, so a row off by less
            // than 36 can pass unseen.
            out.push_back(row ? static_cast<int>(row->getPositionY()) / 36 : -99);
        }
        return out;
    }
    // Null when the hero has no activity or is busy with something other than a map travel. Tests
    // that tap more than once clear the activities in between, or an earlier travel would pass for
    // the new one.
    Dax::CMapSearch* Travel() const { return dynamic_cast<Dax::CMapSearch*>(m_hero->GetCurActivity()); }
    // Calls the handler that matches the row's prefix, giving it the row's own button, as a real
    // tap would. The eight characters include the underscore, so a header name matches no handler.
    // A failed ASSERT leaves only this function, so callers still have to check Travel() before
    // using it.
    void Tap(const std::string& row) {
        Dax::CWidgetForm* form = Row(row);
        ASSERT_NE(form, nullptr) << row;
        Dax::CWidget* button = dynamic_cast<Dax::CWidget*>(form->GetChild("infobtn"));
        ASSERT_NE(button, nullptr);
        if (row.compare(0, 8, "listNPC_") == 0) m_panel->OnNPCPathway(button);
        if (row.compare(0, 8, "listTRN_") == 0) m_panel->OnTRNPathway(button);
        if (row.compare(0, 8, "listMNS_") == 0) m_panel->OnMNSPathway(button);
    }
    // Listed from top to bottom as the unfolded page shows them; the expected vectors in the tests
    // follow this order.
    const std::vector<std::string> kAll = {"listNPC", "listNPC_0", "listNPC_1", "listNPC_2",
                                           "listTRN", "listTRN_0", "listTRN_1"};
};

TEST_F(MapListsTest, SevenRowsFromTheTopDown) {
    ThreeNpcsTwoPoints();
    ASSERT_TRUE(Start());
    Message(132);
    EXPECT_EQ(m_panel->GetRowCount(), 7);
    // Two headers, three NPCs and two transfer points make seven rows, with the NPC header on top
    // at 6. Without monsters on the map the third list has no header either.
    EXPECT_EQ(Rows(kAll), (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Row("listMNS"), nullptr);
    ASSERT_NE(Row("listNPC_0"), nullptr);
    EXPECT_EQ(Row("listNPC_0")->getPositionX(), 6.f);
    ASSERT_NE(Row("listNPC"), nullptr);
    Dax::CButton* head = dynamic_cast<Dax::CButton*>(Row("listNPC")->GetChild("btnlist"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetText(), "NPC");
    ASSERT_NE(Row("listTRN"), nullptr);
    Dax::CButton* transferHead = dynamic_cast<Dax::CButton*>(Row("listTRN")->GetChild("btnlist"));
    ASSERT_NE(transferHead, nullptr);
    EXPECT_EQ(transferHead->GetText(), T(107020035));
    ASSERT_NE(Row("listNPC_1"), nullptr);
    Dax::CStaticText* desc = dynamic_cast<Dax::CStaticText*>(Row("listNPC_1")->GetChild("infodesctxt"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->GetText(), "title");
    EXPECT_EQ(Colour(desc->GetColor()), "0,255,0");
    // The transfer point's level text "(30..." against hero 50: white.
    ASSERT_NE(Row("listTRN_0"), nullptr);
    Dax::CStaticText* level = dynamic_cast<Dax::CStaticText*>(Row("listTRN_0")->GetChild("infodesctxt"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetText(), "(30" + T(101520007) + "~40" + T(101520007) + ")");
    // The colour goes by the lower level: 30 is 20 below hero 50, beyond the ten levels where
    // 192,192,192 begins.
    EXPECT_EQ(Colour(level->GetColor()), "192,192,192");
}

// The page starts from no rows whenever it is built again: after the panel was closed
// and opened, and after a map change with the panel open.
TEST_F(MapListsTest, ARebuiltPageStartsFromTheTopAgain) {
    ThreeNpcsTwoPoints();
    ASSERT_TRUE(Start());
    const struct {
        const char* what;
        std::vector<unsigned int> messages;
    } cases[] = {{"closed and opened", {132, 133, 132}}, {"map changed while open", {132, 141}},
                 {"two map changes", {132, 141, 141}}};
    for (const auto& c : cases) {
        // All cases run on one panel and 132 toggles, so each case has to start closed; the 133 at
        // the end of the loop sees to that. Rows added to the old page instead of a new one would
        // show as a count of 14.
        for (unsigned int id : c.messages) Message(id);
        EXPECT_EQ(m_panel->GetRowCount(), 7) << c.what;
        EXPECT_EQ(Rows(kAll), (std::vector<int>{6, 5, 4, 3, 2, 1, 0})) << c.what;
        Message(133);
    }
}

// The row layout is in design pixels: on a high-density display every row, the page
// and a fold move by half as many points.
TEST_F(MapListsTest, OnAHighDensityDisplayRowsAreHalfAsTall) {
    ThreeNpcsTwoPoints();
    ASSERT_TRUE(Start());
    // The display setting outlives the test, so a guard object resets it even when an ASSERT
    // returns early. It is switched on after Start() but before the opening, which builds the
    // rows.
    struct HighDensity {
        HighDensity() { SetRetina(true); }
        ~HighDensity() { SetRetina(false); }
    } highDensity;
    Message(132);
    Dax::CScrollWidget* scroll = Find<Dax::CScrollWidget>("flip_area");
    Dax::CWidgetForm* page = m_panel->GetScrollForm();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(page, nullptr);
    std::vector<float> ys;
    for (const std::string& n : kAll) ys.push_back(Row(n) ? Row(n)->getPositionY() : -99.f);
    // A row of 36 design pixels is 18 points here: the top row lies at 6 * 18 = 108 and the page
    // is 7 * 18 = 126 high. A place that forgot to convert would give twice the number.
    EXPECT_EQ(ys, (std::vector<float>{108.f, 90.f, 72.f, 54.f, 36.f, 18.f, 0.f}));
    ASSERT_NE(Row("listNPC"), nullptr);
    EXPECT_EQ(Row("listNPC")->getPositionX(), 3.f);
    EXPECT_EQ(page->getContentSize().height, 126.f);
    EXPECT_EQ(scroll->GetMinDistance().height, 18.f);
    // The page hangs from the top edge of the scroll area, so its y is the area's height less its
    // own.
    const float top = scroll->getContentSize().height - 126.f;
    EXPECT_EQ(page->getPositionY(), top);
    // Folding the two transfer rows: the NPC header moves down two rows, the page up two.
    m_panel->OnTRNZhankai(nullptr);
    ASSERT_NE(Row("listNPC"), nullptr);
    // Two folded rows are 36 points: the header goes from 108 to 72, the page rises by 36 and its
    // height drops from 126 to 90.
    EXPECT_EQ(Row("listNPC")->getPositionY(), 72.f);
    EXPECT_EQ(page->getPositionY(), top + 36.f);
    EXPECT_EQ(page->getContentSize().height, 90.f);
}

// An empty list takes no space at all, not even for its header, so the transfer block fills the
// three rows alone.
TEST_F(MapListsTest, AMapWithoutNpcsStartsWithTheTransferHeader) {
    ThreeNpcsTwoPoints();
    npcs.clear();
    ASSERT_TRUE(Start());
    Message(132);
    EXPECT_EQ(m_panel->GetRowCount(), 3);
    EXPECT_EQ(Row("listNPC"), nullptr);
    EXPECT_EQ(Rows({"listTRN", "listTRN_0", "listTRN_1"}), (std::vector<int>{2, 1, 0}));
}

TEST_F(MapListsTest, FoldingMovesTheRowsAboveAndShrinksThePage) {
    ThreeNpcsTwoPoints();
    ASSERT_TRUE(Start());
    Message(132);
    ASSERT_NE(m_panel->GetScrollForm(), nullptr);
    const float containerY = m_panel->GetScrollForm()->getPositionY();
    // The rows and shown vectors run in the order of kAll. Hidden rows keep their widgets and
    // still have a position, so their places are checked too.
    struct Case {
        const char* header;
        int rowCount;
        std::vector<int> rows;
        std::vector<bool> shown;
        float containerMove;  // in rows
    };
    const Case cases[] = {
        // Transfer: its two rows hide; the NPC block and the transfer header move down two
        // rows inside the container, which moves up two, so on screen they stay put.
        {"listTRN", 5, {4, 3, 2, 1, 0, -1, -2}, {true, true, true, true, true, false, false}, 2},
        // NPC: only the NPC header and rows move; the transfer rows stay.
        {"listNPC", 4, {3, 2, 1, 0, 2, 1, 0}, {true, false, false, false, true, true, true}, 3},
    };
    for (const Case& c : cases) {
        // Builds the page anew, so each case folds from the fully open state and from the same
        // container position.
        m_panel->OnShowListForm();
        ASSERT_NE(m_panel->GetScrollForm(), nullptr);
        const float startY = m_panel->GetScrollForm()->getPositionY();
        EXPECT_EQ(startY, containerY);
        if (std::string(c.header) == "listTRN")
            m_panel->OnTRNZhankai(nullptr);
        else
            m_panel->OnNPCZhankai(nullptr);
        EXPECT_EQ(m_panel->GetRowCount(), c.rowCount) << c.header;
        EXPECT_EQ(Rows(kAll), c.rows) << c.header;
        for (size_t i = 0; i < kAll.size(); ++i) EXPECT_EQ(RowShown(kAll[i]), c.shown[i]) << kAll[i];
        ASSERT_NE(m_panel->GetScrollForm(), nullptr);
        EXPECT_EQ(m_panel->GetScrollForm()->getPositionY(), startY + 36.f * c.containerMove) << c.header;
    }
}

TEST_F(MapListsTest, FoldingThenUnfoldingPutsEveryRowBack) {
    ThreeNpcsTwoPoints();
    fixtures::MonsterPanelSpec m;
    m.id = 7001;
    monsters.push_back(m);
    // The monster text is a list of id_x_y parts split by semicolons; two parts for one monster id
    // give two entries, which with their header bring the page from 7 rows to 10.
    minimap.push_back({kMapId, "7001_10_20;7001_12_22", 1, 10, "", "0"});
    ASSERT_TRUE(Start());
    Message(132);
    std::vector<std::string> all = kAll;
    all.insert(all.end(), {"listMNS", "listMNS_0", "listMNS_1"});
    const std::vector<int> before = Rows(all);
    ASSERT_NE(m_panel->GetScrollForm(), nullptr);
    const float y = m_panel->GetScrollForm()->getPositionY();
    EXPECT_EQ(m_panel->GetRowCount(), 10);
    for (void (Dax::CMaplogic::*fold)(Dax::CWidget*) :
         {&Dax::CMaplogic::OnNPCZhankai, &Dax::CMaplogic::OnTRNZhankai, &Dax::CMaplogic::OnMNSZhankai}) {
        ((*m_panel).*fold)(nullptr);
        // The first call has to change something; otherwise a fold that did nothing would pass the
        // comparison after the second call.
        EXPECT_NE(Rows(all), before);
        ((*m_panel).*fold)(nullptr);
        EXPECT_EQ(Rows(all), before);
        EXPECT_EQ(m_panel->GetRowCount(), 10);
        ASSERT_NE(m_panel->GetScrollForm(), nullptr);
        EXPECT_EQ(m_panel->GetScrollForm()->getPositionY(), y);
        for (const std::string& n : all) EXPECT_TRUE(RowShown(n)) << n;
    }
}

// On map 42003 the list is left out but the points stay active: the row count is 0, and a hit on
// tile (40,10) still starts the travel to map 1002.
TEST_F(MapListsTest, TheFoldedMapsShowNoTransferListButStillHitTheirPoints) {
    fixtures::TransferRowSpec p;
    p.id = 11, p.mapId = 42003, p.x = 40, p.y = 10, p.targetMap = 1002, p.ax = 5, p.ay = 6;
    transfers.push_back(p);
    fixtures::MapPanelMapSpec folded = Map(42003);
    maps.push_back(folded);
    sizes.push_back({42003, 600, 400});
    pictures[42003] = {600, 400};
    ASSERT_TRUE(Start());
    Message(132);
    m_panel->OnShowDangqianMap(42003);
    EXPECT_EQ(Row("listTRN"), nullptr);
    EXPECT_EQ(m_panel->GetRowCount(), 0);
    // The hit test takes tiles, whereas OnTouchImage takes a point on the picture and has to be
    // given a converted one.
    EXPECT_TRUE(m_panel->_OnClickPointInTransferArea(engine::Vec2(40.f, 10.f)));
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarMapID(), 1002);
}

TEST_F(MapListsTest, EntriesTravel) {
    ThreeNpcsTwoPoints();
    fixtures::MonsterPanelSpec m;
    m.id = 7001;
    monsters.push_back(m);
    minimap.push_back({kMapId, "7001_33_34", 1, 10, "", "0"});
    ASSERT_TRUE(Start());
    Message(132);
    Tap("listNPC_2");
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarMapID(), kMapId);
    // Entry 2 is the third NPC, on tile (3 + 2, 4).
    EXPECT_EQ(Travel()->GetTarPositon().x, 5);
    EXPECT_EQ(Travel()->GetTarPositon().y, 4);
    m_hero->GetActivityMgr().ClearAllActivity();
    Tap("listMNS_0");
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarPositon().x, 33);
    EXPECT_EQ(Travel()->GetTarPositon().y, 34);
    m_hero->GetActivityMgr().ClearAllActivity();
    Tap("listTRN_1");
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarMapID(), 1002);
    // A transfer entry travels to the arrival tile on the target map, here 5 + 1 = 6, and not to
    // the point's own tile on the shown map.
    EXPECT_EQ(Travel()->GetTarPositon().x, 6);
}

TEST_F(MapListsTest, ARootedHeroTapsATransferEntryInVainButThePictureStillTravels) {
    ThreeNpcsTwoPoints();
    ASSERT_TRUE(Start());
    Message(132);
    // With this flag set the list entry starts no travel, but a tap on the picture at the same
    // transfer point does. The two ways in have different conditions, so a change to one must not
    // be carried over to the other unnoticed.
    m_hero->SetBuffFlag(16);
    Tap("listTRN_0");
    EXPECT_EQ(Travel(), nullptr);
    m_panel->OnTouchImage(m_panel->_CoordinateConversion(40.f, 10.f));
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarMapID(), 1002);
}

TEST_F(MapListsTest, TheHitSquareReachesEightTilesAndATargetOfZeroStaysOnTheMap) {
    fixtures::TransferRowSpec p;
    p.id = 11, p.mapId = kMapId, p.x = 40, p.y = 10, p.targetMap = 0;
    transfers.push_back(p);
    ASSERT_TRUE(Start());
    Message(132);
    struct Case {
        float x, y;
        bool hit;
    };
    // The square includes its edges: around (40,10) the tiles 32 to 48 across and 2 to 18 down
    // hit, and one tile further misses.
    const Case cases[] = {{32, 10, true}, {31, 10, false}, {48, 18, true}, {48, 19, false}, {40, 2, true}, {40, 1, false}};
    for (const Case& c : cases) {
        // Every hit starts a travel, so the hero is cleared before each try.
        m_hero->GetActivityMgr().ClearAllActivity();
        EXPECT_EQ(m_panel->_OnClickPointInTransferArea(engine::Vec2(c.x, c.y)), c.hit) << c.x << "," << c.y;
    }
    m_hero->GetActivityMgr().ClearAllActivity();
    ASSERT_TRUE(m_panel->_OnClickPointInTransferArea(engine::Vec2(35.f, 12.f)));
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarMapID(), kMapId);
    // The travel goes to the middle of the point, (40,10), and not to the tapped tile (35,12);
    // with a target map of 0 it stays on the shown map.
    EXPECT_EQ(Travel()->GetTarPositon().x, 40);
    EXPECT_EQ(Travel()->GetTarPositon().y, 10);
}

// Table tiles are held as floats: 2147483647 reads back as 2^31, which is no int. Cut
// toward zero, such a tile travels to the last int; in-range tiles are their own.
TEST_F(MapListsTest, TilesAtTheEndsOfTheIntRangeTravelToTheNearestInt) {
    fixtures::TransferRowSpec far;
    far.id = 11, far.mapId = kMapId, far.x = 40, far.y = 10, far.targetMap = 1002;
    far.ax = INT_MAX, far.ay = INT_MIN;
    fixtures::TransferRowSpec edge;
    // A target of 0 makes the travel use the point's own tile, so this row puts the far x through
    // the hit test and the travel, while the row before it tests the arrival tile.
    edge.id = 12, edge.mapId = kMapId, edge.x = INT_MAX, edge.y = 5, edge.targetMap = 0;
    transfers = {far, edge};
    fixtures::MonsterPanelSpec m;
    m.id = 7001;
    monsters.push_back(m);
    minimap.push_back({kMapId, "7001_2147483647_34", 1, 10, "", "0"});
    ASSERT_TRUE(Start());
    Message(132);
    struct Case {
        const char* what;
        int map, x, y;
    };
    const Case cases[] = {{"listTRN_0", 1002, INT_MAX, INT_MIN},
                          {"tap beside the far point", kMapId, INT_MAX, 5},
                          {"listMNS_0", kMapId, INT_MAX, 34}};
    for (const Case& c : cases) {
        m_hero->GetActivityMgr().ClearAllActivity();
        // The case's name decides the way in: names starting with "list" are tapped as rows, the
        // other one goes through the hit test. The tapped x becomes the same float as the table's,
        // so the distance is zero.
        if (std::string(c.what).compare(0, 4, "list") == 0)
            Tap(c.what);
        else
            EXPECT_TRUE(m_panel->_OnClickPointInTransferArea(engine::Vec2(static_cast<float>(INT_MAX), 5.f)));
        Dax::CMapSearch* travel = Travel();
        ASSERT_NE(travel, nullptr) << c.what;
        EXPECT_EQ(travel->GetTarMapID(), c.map) << c.what;
        EXPECT_EQ(travel->GetTarPositon().x, c.x) << c.what;
        EXPECT_EQ(travel->GetTarPositon().y, c.y) << c.what;
    }
}

// A transfer to a boss map shows the text table's boss level text; its colour takes the
// number after the first character, and one beyond the int range stands for the highest.
// An empty text keeps the row layout's colour.
TEST_F(MapListsTest, TheBossLevelTextColoursByItsNumber) {
    // Against hero 50 the number 62 is 12 above and red, 53 is 3 above and green. A leading space
    // or plus sign is accepted. Text without a number counts as level 0 and so falls in the lowest
    // band.
    const struct {
        const char* text;
        const char* colour;  // null: the layout's
    } cases[] = {{"(3000000000级)", "255,0,0"}, {"( 62级)", "255,0,0"}, {"(+53级)", "0,255,0"},
                 {"(BOSS)", "192,192,192"}, {"(", "192,192,192"}, {"", nullptr}};
    fixtures::TransferRowSpec p;
    p.id = 11, p.mapId = kMapId, p.x = 40, p.y = 10, p.targetMap = 40001;
    transfers = {p};
    for (const auto& c : cases) {
        // The text has to be replaced before Start(), so every case starts again with its own
        // table.
        words[107020027] = c.text;
        ASSERT_TRUE(Start());
        Message(132);
        Dax::CWidgetForm* row = Row("listTRN_0");
        ASSERT_NE(row, nullptr) << c.text;
        Dax::CStaticText* level = dynamic_cast<Dax::CStaticText*>(row->GetChild("infodesctxt"));
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetText(), c.text);
        std::string layoutColour;
        if (!c.colour) {
            // The expected colour is read from a fresh copy of the row layout instead of being
            // written here, so the test survives a change of the layout's colour.
            Dax::CWidgetForm* fresh = Dax::CWidgetForm::Node("ui/mapbtninfo.ui");
            ASSERT_NE(fresh, nullptr);
            Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(fresh->GetChild("infodesctxt"));
            ASSERT_NE(text, nullptr);
            layoutColour = Colour(text->GetColor());
        }
        EXPECT_EQ(Colour(level->GetColor()), c.colour ? c.colour : layoutColour) << c.text;
        Message(133);
    }
}

TEST_F(MapListsTest, TheIndexIsReadWhole) {
    // Entry 300 needs all three digits of its name. Its tile is (60,1), while entries 0, 3 and 30,
    // which a shorter reading would find, have x 0, 3 and 30.
    for (int i = 0; i < 301; ++i) npcs.push_back({1000 + i, kMapId, i % 80, 1 + i % 30, "n", "t", 1});
    ASSERT_TRUE(Start());
    Message(132);
    Tap("listNPC_300");
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarPositon().x, 300 % 80);
    EXPECT_EQ(Travel()->GetTarPositon().y, 1 + 300 % 30);
}

TEST_F(MapListsTest, AMissingRowLayoutStopsTheEntriesButKeepsTheirSpace) {
    ThreeNpcsTwoPoints();
    layout.missingFiles = {"ui/mapbtninfo.ui"};
    ASSERT_TRUE(Start());
    Message(132);
    EXPECT_EQ(m_panel->GetRowCount(), 7);
    EXPECT_NE(Row("listNPC"), nullptr);
    EXPECT_NE(Row("listTRN"), nullptr);
    EXPECT_EQ(Row("listNPC_0"), nullptr);
    // The count stays at 7 although no entry could be made, but the headers stand directly below
    // each other at 6 and 5. The five empty rows are left underneath them.
    EXPECT_EQ(Rows({"listNPC", "listTRN"}), (std::vector<int>{6, 5}));
}

}  // namespace
}  // namespace mappaneltest
