// The map panel's frame: opening and closing, the picture choice, the conversions,
// the level colours, the message table and a repeated set-up.
#include "Engine/Alert.h"
#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"
#include "MapPanelFixture.h"

namespace mappaneltest {
namespace {

// Records the operation events of the panel.
class OperatorLog : public CObjectBase {
public:
    // Each event becomes one "id:value" string, so a test compares the whole ordered history at
    // once and an extra, missing or reordered event fails it.
    void On(COperatorEvent& e) { states.push_back(std::to_string(e.nOperateId) + ":" + std::to_string(e.nValue)); }
    std::vector<std::string> states;
    CListenerSet listeners;
};

class MapFrameTest : public MapPanelTest {
protected:
    void SetUp() override {
        MapPanelTest::SetUp();
        // The log listens only between the base set-up and the base tear-down; TearDown clears the
        // listener first, so no event reaches the log while the base fixture comes down.
        m_ops.listeners.Listen(m_bus, &m_ops, &OperatorLog::On);
    }
    void TearDown() override {
        m_ops.listeners.Clear();
        MapPanelTest::TearDown();
    }
    OperatorLog m_ops;
};

// Message 132 is a toggle: the first one opens the form and raises 1009:1, the second closes it
// and raises 1009:2. Tests that need an open panel must therefore send it an odd number of times.
TEST_F(MapFrameTest, OneThirtyTwoOpensThenClosesAndEachRaisesTheOperation) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Message(132), 0);
    ASSERT_NE(m_panel->GetForm(), nullptr);
    // The form is known in two places, the panel's own pointer and the widget manager's "map1"
    // entry. Both have to be set on opening and both null after closing, which is why each is
    // looked at twice here.
    EXPECT_EQ(m_mgr->getWidgetForm("map1"), m_panel->GetForm());
    EXPECT_EQ(m_ops.states, (std::vector<std::string>{"1009:1"}));
    EXPECT_EQ(TextOf("check_dangqian"), T(107010002));
    EXPECT_EQ(TextOf("check_shijie"), T(107010001));
    EXPECT_EQ(TextOf("static_txt"), T(107010003));
    EXPECT_EQ(Message(132), 0);
    EXPECT_EQ(m_panel->GetForm(), nullptr);
    EXPECT_EQ(m_mgr->getWidgetForm("map1"), nullptr);
    EXPECT_EQ(m_ops.states, (std::vector<std::string>{"1009:1", "1009:2"}));
}

// Closing doesn't depend on a form being there: 133 on a closed panel makes no widget but still
// raises 1009:2 and returns 0, so listeners must cope with a closing that had no opening.
TEST_F(MapFrameTest, OneThirtyThreeWhileClosedOnlyRaisesTheClosing) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Message(133), 0);
    EXPECT_EQ(m_panel->GetForm(), nullptr);
    EXPECT_EQ(m_mgr->getChildrenCount(), 0u);
    EXPECT_EQ(m_ops.states, (std::vector<std::string>{"1009:2"}));
}

TEST_F(MapFrameTest, EveryOpeningSendsTheRequestAlone) {
    ASSERT_TRUE(Start());
    Message(132);
    Message(133);
    Message(132);
    // Opened, closed and opened again gives two requests, so the closing sends none and the second
    // opening doesn't rely on the first one's answer. The empty payload shows that the id is all
    // that is sent.
    ASSERT_EQ(CountRequests(103214), 2);
    EXPECT_TRUE(LastRequest(103214)->bytes.empty());
}

TEST_F(MapFrameTest, TheCloseButtonPostsOneThirtyThree) {
    ASSERT_TRUE(Start());
    Message(132);
    // The queue is emptied after opening, so the list below holds just what the button posts.
    Drain();
    m_panel->OnCloseUI(Find<Dax::CButton>("btn_close"));
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{133}));
}

// The table size picks the type: 400 by 400 is type 2, 600 by 400 is type 1, and the other sizes
// tried here fall to 0. Type 2 alone takes "imagesmall" and form_2smallmap; types 0 and 1 share
// the big form.
TEST_F(MapFrameTest, APictureOfFourHundredSquareUsesTheSmallForm) {
    struct Case {
        int xPixel, yPixel;
        int type;
        bool small;
    };
    const Case cases[] = {{400, 400, 2, true}, {600, 400, 1, false}, {500, 400, 0, false}, {-1, 400, 0, false}};
    for (const Case& c : cases) {
        sizes = {{kMapId, c.xPixel, c.yPixel}};
        // A width of -1 can stand in the size table but not in a real picture, so that case gets a
        // picture 100 wide.
        pictures[kMapId] = {c.xPixel > 0 ? c.xPixel : 100, c.yPixel};
        ASSERT_TRUE(Start());
        Message(132);
        EXPECT_EQ(m_panel->GetMapType(kMapId), c.type) << c.xPixel;
        ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
        EXPECT_EQ(m_panel->GetVisibleImage()->GetName(), c.small ? "imagesmall" : "imagebig") << c.xPixel;
        EXPECT_EQ(Find<Dax::CWidgetForm>("form_2smallmap")->isVisible(), c.small);
        EXPECT_EQ(Find<Dax::CWidgetForm>("form_2bigmap")->isVisible(), !c.small);
        Message(133);
        // The panel is dropped so that the next case starts with a new one and the size table and
        // picture written for it.
        m_panel.reset();
    }
}

// Picture y runs up while tile y runs down. On a 400 high picture a city tile is 2.5 points: tile
// (10,20) gives x = 10 * 2.5 = 25 and y = 400 - 20 * 2.5 = 350. The boss conversion uses 5 points
// a tile, giving 50 and 400 - 100 = 300. Each backward conversion has to return the starting tile
// exactly.
TEST_F(MapFrameTest, ConversionsBetweenTilesAndPicturePoints) {
    sizes = {{kMapId, 400, 400}, {40001, 400, 400}};
    pictures[kMapId] = {400, 400};
    ASSERT_TRUE(Start());
    Message(132);
    const engine::Vec2 city = m_panel->_CoordinateConversion(10.f, 20.f);
    EXPECT_EQ(city.x, 25.f);
    EXPECT_EQ(city.y, 350.f);
    // The boss pair is called directly although the shown map is no boss map: the functions don't
    // choose the scale themselves, so a caller has to pick the pair that fits the map.
    EXPECT_FALSE(m_panel->IsBossMap());
    const engine::Vec2 back = m_panel->_ConversionCityMapTile(city);
    EXPECT_EQ(back.x, 10.f);
    EXPECT_EQ(back.y, 20.f);
    const engine::Vec2 boss = m_panel->_CoordinateConversionBossMap(10.f, 20.f);
    EXPECT_EQ(boss.x, 50.f);
    EXPECT_EQ(boss.y, 300.f);
    const engine::Vec2 bossBack = m_panel->_ConversionBossMapTile(boss);
    EXPECT_EQ(bossBack.x, 10.f);
    EXPECT_EQ(bossBack.y, 20.f);
}

TEST_F(MapFrameTest, AResourceIdShowsAnotherMapsPictureAndSize) {
    fixtures::MapPanelMapSpec spec = Map(kMapId);
    spec.resId = 30001;
    maps = {spec};
    // The map's own size would select the big form and only 30001 has a picture. The small image
    // below therefore proves that both the size and the picture are looked up by the resource id,
    // while GetShowMapId keeps the real map id.
    sizes = {{kMapId, 600, 400}, {30001, 400, 400}};
    pictures.clear();
    pictures[30001] = {400, 400};
    ASSERT_TRUE(Start());
    Message(132);
    EXPECT_EQ(m_panel->_GetMapIdForShow(kMapId), 30001);
    EXPECT_EQ(m_panel->GetShowMapId(), kMapId);
    ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
    EXPECT_EQ(m_panel->GetVisibleImage()->GetName(), "imagesmall");
    EXPECT_EQ(m_panel->GetVisibleImage()->GetStrImage(), "DaxMap/breviarymap/30001.jpg.bt");
    EXPECT_EQ(m_panel->GetPictureHeight(), 400);
    EXPECT_NE(m_panel->GetHeroDot(), nullptr);
}

TEST_F(MapFrameTest, AMapWithoutAPictureTellsThePlayerAndStillFillsTheLists) {
    pictures.clear();
    npcs.push_back({1, kMapId, 3, 4, "a", "ta", 1});
    ASSERT_TRUE(Start());
    // What the start posted is thrown away, so the notice searched for below can only come from
    // the opening.
    Drain();
    Message(132);
    const std::vector<entitytest::Posted> posted = Drain();
    bool notice = false;
    for (const auto& p : posted) notice = notice || p.id == 109101;
    EXPECT_TRUE(notice);
    // Without a picture there is nothing to place the hero's dot on, so it stays null; the NPC
    // list doesn't need the picture and is filled all the same.
    EXPECT_EQ(m_panel->GetHeroDot(), nullptr);
    EXPECT_EQ(m_panel->GetNpcs().size(), 1u);
}

TEST_F(MapFrameTest, LevelColoursByTheDifference) {
    struct Case {
        int other;
        std::string colour;
    };
    // Against hero level 50 the cases take the edges of each band: 10 or more above is red, 6 to 9
    // above yellow, 5 above to 4 below green, 5 to 9 below white, 10 or more below grey. Moving a
    // limit by one level breaks a case.
    const Case cases[] = {{60, "255,0,0"},     {59, "255,255,0"},     {56, "255,255,0"}, {55, "0,255,0"},
                          {46, "0,255,0"},     {45, "255,255,255"},   {41, "255,255,255"}, {40, "192,192,192"}};
    for (const Case& c : cases) EXPECT_EQ(Colour(Dax::CMaplogic::GetTxtColor(50, c.other)), c.colour) << c.other;
}

// The panel answers 0 for messages it uses up and 1 for those it lets through. 141 gives 1
// although the panel acts on it, and unknown ids such as 999 give 1 too.
TEST_F(MapFrameTest, MessageResultsAndTheMonsterTipOnlyForMonsters) {
    fixtures::MonsterPanelSpec wolf;
    wolf.id = 7001, wolf.level = 60;
    monsters.push_back(wolf);
    drops.push_back({7001, {}});
    ASSERT_TRUE(Start());
    Message(132);
    EXPECT_EQ(Message(134), 0);
    EXPECT_EQ(Message(138), 0);
    EXPECT_EQ(Message(142), 0);
    EXPECT_EQ(Message(141), 1);
    EXPECT_EQ(Message(200), 1);
    EXPECT_EQ(Message(999), 1);
    EXPECT_EQ(Message(118113), 1);
    // The id 4242 is in no monster table: the message still counts as handled, but no tip form is
    // made. The same payload with 7001 makes one.
    EXPECT_EQ(Message(140, Payload().Int(4242).Int(10).Int(20)), 0);
    EXPECT_EQ(m_tips->GetMonsterTips().GetMonsterTipsForm(), nullptr);
    EXPECT_EQ(Message(140, Payload().Int(7001).Int(10).Int(20)), 0);
    ASSERT_NE(m_tips->GetMonsterTips().GetMonsterTipsForm(), nullptr);
    // Hero 50 against level 60: red.
    ASSERT_FALSE(m_tips->GetMonsterTips().GetMonsterLines().empty());
    EXPECT_EQ(Colour(m_tips->GetMonsterTips().GetMonsterLines()[0]->GetColor()), "255,0,0");
}

// Each message needs its full set of fields: 139 a text and two ints, 140 three ints. A short one
// still returns 0, so the result can't tell a dropped message from a good one; the missing form
// does. The last, complete 139 shows that the panel still works after the short ones.
TEST_F(MapFrameTest, ShortClientPayloadsAreDropped) {
    ASSERT_TRUE(Start());
    Message(132);
    EXPECT_EQ(Message(139, Payload().Text("hello").Int(5)), 0);
    EXPECT_EQ(m_tips->GetMapTips().GetMapTipsForm(), nullptr);
    EXPECT_EQ(Message(140, Payload().Int(7001)), 0);
    EXPECT_EQ(m_tips->GetMonsterTips().GetMonsterTipsForm(), nullptr);
    EXPECT_EQ(Message(251, Payload().U16(1)), 0);
    EXPECT_EQ(m_panel->GetHintForm(), nullptr);
    EXPECT_EQ(Message(139, Payload().Text("hello").Int(5).Int(6)), 0);
    EXPECT_NE(m_tips->GetMapTips().GetMapTipsForm(), nullptr);
}

TEST_F(MapFrameTest, ASecondInitializeKeepsOneListenerEachAndOneTableSet) {
    ASSERT_TRUE(Start());
    Dax::CMapRes* first = m_panel->GetMapRes();
    ASSERT_TRUE(m_panel->Initialize());
    EXPECT_NE(m_panel->GetMapRes(), nullptr);
    (void)first;
    CCEntityChange entered;
    entered.llEntityId = 4001;
    entered.cCode = 1;
    m_bus->DispatchEvent(entered);
    // One event must give one entry. A listener kept from the first set-up beside the new one
    // could handle it twice, and the same holds for the single 141 below.
    EXPECT_EQ(m_panel->GetPlayerIds(), (std::vector<unsigned long long>{4001}));
    CChangMapShowUIEvent shown;
    shown.nFlag = 2;
    Drain();
    m_bus->DispatchEvent(shown);
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{141}));
}

TEST_F(MapFrameTest, APanelDeletedAfterAnotherTookItsPlaceReportsItAndClearsTheInstance) {
    ASSERT_TRUE(Start());
    const auto boxes = [] { return engine::Alert::countWithTitle("Assert error"); };
    // The checks count boxes relative to this number, so alerts raised earlier don't matter.
    const size_t before = boxes();
    std::unique_ptr<Dax::CMaplogic> second(new Dax::CMaplogic());
    EXPECT_EQ(boxes(), before + 1) << "the second construction";
    EXPECT_EQ(Dax::CMaplogic::GetInstance(), second.get());
    // Destroying any panel sets the instance to null, even when it points to another living panel.
    // The second panel therefore finds null when it goes and reports that as well, which makes the
    // third box.
    m_panel.reset();
    EXPECT_EQ(boxes(), before + 2) << "the instance was another panel";
    EXPECT_EQ(Dax::CMaplogic::GetInstance(), nullptr);
    second.reset();
    EXPECT_EQ(boxes(), before + 3) << "the instance was already cleared";
    std::unique_ptr<Dax::CMaplogic> alone(new Dax::CMaplogic());
    alone.reset();
    EXPECT_EQ(boxes(), before + 3) << "a panel that is the instance goes quietly";
    EXPECT_EQ(Dax::CMaplogic::GetInstance(), nullptr);
}

TEST_F(MapFrameTest, TheLoadingScreenClosingPostsOneFortyOne) {
    ASSERT_TRUE(Start());
    Drain();
    for (int flag : {1, 2, 3}) {
        CChangMapShowUIEvent shown;
        shown.nFlag = flag;
        m_bus->DispatchEvent(shown);
    }
    // Three flags give two posts, so one of them is silent.
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{141, 141}));
}

// Opening is all or nothing: when a required widget is missing from the layout, the half-built
// form is neither kept by the panel nor left among the manager's children.
TEST_F(MapFrameTest, AMissingWidgetLeavesThePanelClosed) {
    layout.without = {"form_list"};
    ASSERT_TRUE(Start());
    Message(132);
    EXPECT_EQ(m_panel->GetForm(), nullptr);
    EXPECT_EQ(m_mgr->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace mappaneltest

namespace mappaneltest {
namespace {

// The HUD's map piece makes the panel, passes it its messages and deletes it.
TEST_F(MapFrameTest, TheHudsMapPieceOwnsThePanelAndPassesItsMessages) {
    // The assets are written directly because the piece, not Start(), makes the panel here; they
    // have to exist before Init reads the tables.
    WriteAssets();
    std::unique_ptr<Dax::CLineMapUILogic> piece(new Dax::CLineMapUILogic());
    piece->Init();
    Dax::CMaplogic* panel = Dax::CMaplogic::GetInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetMapRes(), nullptr);
    piece->Init();  // sets the same panel up again
    EXPECT_EQ(Dax::CMaplogic::GetInstance(), panel);
    // 291 and 292 go through the piece without opening the panel, so the form seen after 132 comes
    // from that message alone.
    piece->MessageProc(291, nullptr, 0);
    piece->MessageProc(292, nullptr, 0);
    EXPECT_EQ(panel->GetForm(), nullptr);
    piece->MessageProc(132, nullptr, 0);
    EXPECT_NE(panel->GetForm(), nullptr);
    Drain();
    piece->OnMapButton(nullptr);
    // The button doesn't open anything itself; it queues 132 and then 136, in this order.
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{132, 136}));
    // The piece owns the panel, so the raw pointer is dead from here on and only the instance and
    // the manager are asked.
    piece.reset();
    EXPECT_EQ(Dax::CMaplogic::GetInstance(), nullptr);
    EXPECT_EQ(m_mgr->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace mappaneltest
