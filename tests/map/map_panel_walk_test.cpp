// Tap-to-walk with its trail of dots, the guild line, the banner and the royal
// city's seal.
#include "Activity/MapSearch.h"
#include "GuildFeed.h"
#include "MapPanelFixture.h"

namespace mappaneltest {
namespace {

// Fixture for walking by a tap. A tap starts a map search as the hero's activity, and a path event
// carries the nodes from which the panel draws its trail. Many tests send the path event
// themselves, so the number and place of the nodes are exactly known.
class MapWalkTest : public MapPanelTest {
protected:
    // Null when the hero's current activity is missing or is not a map search, which is how the
    // tests see that a tap was ignored.
    Dax::CMapSearch* Travel() const { return dynamic_cast<Dax::CMapSearch*>(m_hero->GetCurActivity()); }
    // A straight path along row 20 from x = 10 of n nodes.
    static CPathSeekerEvent Path(int n) {
        CPathSeekerEvent e;
        // Node k, counted from 1, lies on tile x = 9 + k, so node 7 is at 16 and node 14 at 23.
        for (int i = 0; i < n; ++i) e.tiles.push_back(std::make_pair(10 + i, 20));
        return e;
    }
    // The picture's children at z 50 that are way dots.
    size_t WayDotsOnPicture() const {
        size_t n = 0;
        if (m_panel->GetVisibleImage() == nullptr) {
            ADD_FAILURE() << "the map panel has no picture";
            return n;
        }
        // Way dots are told from other children by their tags. Their ids are a step minus 1000000,
        // for example 2 - 1000000 = -999998, well below the limit used here.
        for (engine::Node* child : m_panel->GetVisibleImage()->getChildren()) n += child->getTag() < -900000 ? 1 : 0;
        return n;
    }
};

// The distance of 8 is included: the tap at x 32 is exactly 8 tiles from the point at x 40. The
// hero is sent to the point's arrival tile (3, 4) on map 1002, not to the tapped tile.
TEST_F(MapWalkTest, ATapWithinEightTilesOfATransferPointTravelsThroughIt) {
    fixtures::TransferRowSpec point;
    point.id = 11, point.mapId = kMapId, point.x = 40, point.y = 20, point.targetMap = 1002, point.ax = 3, point.ay = 4;
    transfers = {point};
    ASSERT_TRUE(Start());
    Message(132);
    // Tile (32, 20): 8 tiles left of the point.
    m_panel->OnTouchImage(m_panel->_CoordinateConversion(32.f, 20.f));
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarMapID(), 1002);
    EXPECT_EQ(Travel()->GetTarPositon().x, 3);
    EXPECT_EQ(Travel()->GetTarPositon().y, 4);
    // The destination lies on another map, so this one shows neither a trail nor a target mark.
    EXPECT_TRUE(m_panel->GetWayDots().empty());
    EXPECT_FALSE(m_panel->IsDestinationShown());
}

TEST_F(MapWalkTest, ATapElsewhereWalksThereAndDrawsTheWay) {
    ASSERT_TRUE(Start());
    Message(132);
    // There is no transfer point in this test, so the tapped tile itself becomes the destination.
    // Its mark stands at 30 * 2.5 = 75.
    m_panel->OnTouchImage(m_panel->_CoordinateConversion(30.f, 20.f));
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetTarMapID(), kMapId);
    EXPECT_EQ(Travel()->GetTarPositon().x, 30);
    EXPECT_EQ(Travel()->GetTarPositon().y, 20);
    ASSERT_NE(Travel(), nullptr);
    EXPECT_EQ(Travel()->GetType(), Dax::CMapSearch::EType_Player);
    // The search is the current activity and one other is held beside it, so the tap must not
    // replace everything the hero had.
    EXPECT_EQ(m_hero->GetActivityMgr().GetActivityCount(), 2u);
    EXPECT_TRUE(m_panel->IsDestinationShown());
    ASSERT_NE(m_panel->GetTargetSprite(), nullptr);
    EXPECT_TRUE(m_panel->GetTargetSprite()->isVisible());
    EXPECT_EQ(m_panel->GetTargetSprite()->getPositionX(), 75.f);
    EXPECT_FALSE(m_panel->GetWayDots().empty());
}

TEST_F(MapWalkTest, ARootedHeroIgnoresTheTap) {
    // Either flag alone has to stop the walk, so each gets its own pass.
    for (int flag : {1, 16}) {
        ASSERT_TRUE(Start());
        Message(132);
        m_hero->SetBuffFlag(flag);
        m_panel->OnTouchImage(m_panel->_CoordinateConversion(30.f, 20.f));
        EXPECT_EQ(Travel(), nullptr) << flag;
        EXPECT_TRUE(m_panel->GetWayDots().empty());
        // Cleared so that the next pass starts with an unflagged hero and tests its own flag only.
        m_hero->SetBuffFlag(0);
    }
}

TEST_F(MapWalkTest, DotsStartOnTheSeventhNode) {
    ASSERT_TRUE(Start());
    Message(132);
    struct Case {
        int nodes;
        size_t dots;
    };
    // Steps int(k * 0.3) above 1 and new: nodes 7, 10, 14, 17, 20 ...
    const Case cases[] = {{6, 0}, {7, 1}, {9, 1}, {10, 2}, {14, 3}, {20, 5}};
    for (const Case& c : cases) {
        CPathSeekerEvent path = Path(c.nodes);
        m_bus->DispatchEvent(path);
        // The counts do not add up over the cases, so each new path replaces the trail of the one
        // before.
        EXPECT_EQ(m_panel->GetWayDots().size(), c.dots) << c.nodes;
        EXPECT_EQ(WayDotsOnPicture(), c.dots) << c.nodes;
        // Holds for the path of 6 nodes as well: a way too short for a dot still has its
        // destination marked.
        EXPECT_TRUE(m_panel->IsDestinationShown());
    }
    CPathSeekerEvent seven = Path(7);
    m_bus->DispatchEvent(seven);
    ASSERT_EQ(m_panel->GetWayDots().size(), 1u);
    // Node 7 is on tile x 16. The id is the step, 2, minus 1000000, not the number of the node.
    EXPECT_EQ(m_panel->GetWayDots()[0].point.x, m_panel->_CoordinateConversion(16.f, 20.f).x);
    EXPECT_EQ(m_panel->GetWayDots()[0].llId, 2 - 1000000);
}

TEST_F(MapWalkTest, NodesOnOnePicturePointGetOneDot) {
    ASSERT_TRUE(Start());
    Message(132);
    CPathSeekerEvent path;
    for (int i = 0; i < 9; ++i) path.tiles.push_back(std::make_pair(10 + i, 20));
    // Nodes 10 and 14 make dots; here both stand on the tile of node 7.
    path.tiles.push_back(path.tiles[6]);
    for (int i = 0; i < 3; ++i) path.tiles.push_back(std::make_pair(40 + i, 20));
    // The path now has 14 nodes and passes the steps at 7, 10 and 14. All three fall on tile (16,
    // 20), so one dot remains where a straight path would have three.
    path.tiles.push_back(path.tiles[6]);
    m_bus->DispatchEvent(path);
    EXPECT_EQ(m_panel->GetWayDots().size(), 1u);
}

TEST_F(MapWalkTest, TheHeroConsumesDotsAndArrivalClearsThem) {
    ASSERT_TRUE(Start());
    Message(132);
    Register();
    CPathSeekerEvent path = Path(14);
    m_bus->DispatchEvent(path);
    // The dots are on nodes 7, 10 and 14, at tile x 16, 19 and 23.
    ASSERT_EQ(m_panel->GetWayDots().size(), 3u);
    Place(16, 20);  // node 7: the first dot
    TileChanged(kHeroId);
    EXPECT_EQ(m_panel->GetWayDots().size(), 2u);
    ASSERT_NE(m_panel->GetTargetSprite(), nullptr);
    EXPECT_TRUE(m_panel->GetTargetSprite()->isVisible());
    // The hero jumps over the dot at x 19. Reaching the last node must clear that one too,
    // together with the target mark, or dots would stay behind on the picture.
    Place(23, 20);  // the last node
    TileChanged(kHeroId);
    EXPECT_TRUE(m_panel->GetWayDots().empty());
    EXPECT_EQ(WayDotsOnPicture(), 0u);
    ASSERT_NE(m_panel->GetTargetSprite(), nullptr);
    EXPECT_FALSE(m_panel->GetTargetSprite()->isVisible());
    EXPECT_FALSE(m_panel->IsDestinationShown());
}

TEST_F(MapWalkTest, AReopenedPanelMarksNoDestinationWhereTheHeroStood) {
    ASSERT_TRUE(Start());
    Message(132);
    Register();
    CPathSeekerEvent path = Path(14);
    m_bus->DispatchEvent(path);
    ASSERT_TRUE(m_panel->IsDestinationShown());
    // Closed mid-walk: the reopened panel has no trail, so it has no destination either.
    Message(133);
    Message(132);
    EXPECT_FALSE(m_panel->IsDestinationShown());
    // This tile lies on the old path. Moving there must not bring back the mark of a walk whose
    // trail was dropped at closing.
    Place(11, 20);
    TileChanged(kHeroId);
    ASSERT_NE(m_panel->GetTargetSprite(), nullptr);
    EXPECT_FALSE(m_panel->GetTargetSprite()->isVisible());
}

TEST_F(MapWalkTest, APathWhileClosedOrEmptyChangesNothing) {
    ASSERT_TRUE(Start());
    // On an open panel these ten nodes would make two dots, so the empty trail comes from the
    // panel being closed.
    CPathSeekerEvent path = Path(10);
    m_bus->DispatchEvent(path);
    EXPECT_TRUE(m_panel->GetWayDots().empty());
    Message(132);
    CPathSeekerEvent empty;
    m_bus->DispatchEvent(empty);
    EXPECT_FALSE(m_panel->IsDestinationShown());
}

// Adds three maps with a banner spot at tile (94, 84), each 600 by 400. They share the same data,
// so differences between them in the tests come from the map ids alone.
class MapGuildLineTest : public MapWalkTest {
protected:
    void SetUp() override {
        MapWalkTest::SetUp();
        // Each doubled percent sign prints as one after formatting, so the values 25 and 15 give
        // 打坐25%经验15%.
        words[107020004] = "打坐%d%%经验%d%%";
        for (int id : {20002, 20016, 20017}) {
            fixtures::MapPanelMapSpec spec = Map(id);
            spec.name = "地图" + std::to_string(id);
            spec.flagX = 94, spec.flagY = 84, spec.defaultFlag = 1;
            maps.push_back(spec);
            sizes.push_back({id, 600, 400});
            pictures[id] = {600, 400};
        }
    }
    void Show(int mapId) { m_panel->OnShowDangqianMap(mapId); }
    // One more planted banner: the server lists them all again.
    void Flag(int mapId, int level) {
        // A server's text is shown as written.
        m_planted.push_back(guildfeed::Banner(5, "青龙%n%s帮", level, mapId, 100, "帮主"));
        guildfeed::Banners(*m_guilds, m_planted);
    }
    std::vector<loopback::GuildBanner> m_planted;
};

TEST_F(MapGuildLineTest, TheBannerStandsOnItsSpotAndTwentySixteenHasNone) {
    ASSERT_TRUE(Start());
    Message(132);
    Show(20002);
    ASSERT_NE(m_panel->GetBannerSprite(), nullptr);
    // The expected point goes through the panel's own conversion, so this checks which tile is
    // used and not the scale.
    const engine::Vec2 spot = m_panel->_CoordinateConversion(94.f, 84.f);
    EXPECT_EQ(m_panel->GetBannerSprite()->getPositionX(), spot.x);
    EXPECT_EQ(m_panel->GetBannerSprite()->getPositionY(), spot.y);
    ASSERT_NE(m_panel->GetBannerSprite(), nullptr);
    // The anchor is the middle of the lower edge, so the foot of the banner stands on the spot and
    // the cloth rises above it.
    EXPECT_EQ(m_panel->GetBannerSprite()->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(m_panel->GetBannerSprite()->getAnchorPoint().y, 0.f);
    Show(20016);
    // Map 20016 has the same banner spot in its data as 20002, yet gets no sprite. Going on to
    // kMapId checks that a map change does not bring the earlier one back.
    EXPECT_EQ(m_panel->GetBannerSprite(), nullptr);
    Show(kMapId);
    EXPECT_EQ(m_panel->GetBannerSprite(), nullptr);
}

TEST_F(MapGuildLineTest, AHeldBannerNamesTheGuildAndItsLevelsCoefficients) {
    // The row is a level followed by two coefficients in hundredths of a percent. The text shows
    // them in the opposite order: the second gives 2500 / 100 = 25 first, then the first gives
    // 1500 / 100 = 15.
    banners = {{3, 1500, 2500}};
    ASSERT_TRUE(Start());
    Flag(20002, 3);
    Flag(20016, 7);  // a level without data
    Message(132);
    Show(20002);
    // The percent signs of the name must come out unchanged; used as a format, %n and %s would be
    // taken as conversions.
    EXPECT_EQ(TextOf("static_txt5"), "青龙%n%s帮");
    EXPECT_EQ(TextOf("static_txt6"), T(107020005));
    EXPECT_EQ(TextOf("static_txt7"), "帮主");
    EXPECT_EQ(TextOf("static_txt8"), "打坐25%经验15%");
    EXPECT_EQ(TextOf("static_txt9"), T(107020029) + ",94,84");
    ASSERT_NE(Find<Dax::CStaticText>("static_txt9"), nullptr);
    EXPECT_TRUE(Find<Dax::CStaticText>("static_txt9")->isVisible());
    EXPECT_EQ(TextOf("static_txt26"), "地图20002");
    Show(20016);
    // Level 7 has no row, so both values fall back to 10 instead of 0.
    EXPECT_EQ(TextOf("static_txt8"), "打坐10%经验10%");
}

TEST_F(MapGuildLineTest, AFreeMapAndAZoneMapSayWhatTheyAre) {
    fixtures::MapPanelMapSpec zone = Map(1003);
    zone.zones = 1, zone.safe = 0;
    maps.push_back(zone);
    sizes.push_back({1003, 600, 400});
    pictures[1003] = {600, 400};
    ASSERT_TRUE(Start());
    Message(132);
    Show(20002);
    // No banner was planted here, so the map is free: two lines show fixed words, and the lines
    // for the leader's caption and the banner spot are hidden rather than left with old text.
    EXPECT_EQ(TextOf("static_txt5"), T(107020002));
    EXPECT_EQ(TextOf("static_txt8"), T(107020001));
    ASSERT_NE(Find<Dax::CStaticText>("static_txt6"), nullptr);
    EXPECT_FALSE(Find<Dax::CStaticText>("static_txt6")->isVisible());
    ASSERT_NE(Find<Dax::CStaticText>("static_txt9"), nullptr);
    EXPECT_FALSE(Find<Dax::CStaticText>("static_txt9")->isVisible());
    Show(1003);
    EXPECT_EQ(TextOf("static_txt5"), T(107020030));
    EXPECT_EQ(TextOf("static_txt2"), T(107020031));
    EXPECT_EQ(TextOf("static_txt1"), T(107020032));
    // Back on a safe map the warning of the unsafe one goes.
    Show(20002);
    EXPECT_NE(TextOf("static_txt2"), T(107020031));
}

TEST_F(MapGuildLineTest, TheSealOnTheRoyalCity) {
    // Set before the start so that the panel opens on the royal city, the hero's own map.
    m_hero->SetMapID(20017);
    ASSERT_TRUE(Start());
    m_world->SetCountryBattleState(0);
    Message(132);
    ASSERT_NE(m_panel->GetYuXiSprite(), nullptr);
    // Without a battle the sprite exists but is hidden. The state is changed while the panel is
    // closed, so the second opening has to read it again.
    EXPECT_FALSE(m_panel->GetYuXiSprite()->isVisible());
    Message(133);
    m_world->SetCountryBattleState(1);
    Message(132);
    ASSERT_NE(m_panel->GetYuXiSprite(), nullptr);
    EXPECT_TRUE(m_panel->GetYuXiSprite()->isVisible());
    CCYuXiPoint moved;
    // The point is in map pixels: 1000 / 25 = 40 tiles and 40 * 2.5 = 100. In the same way 2000
    // becomes 200, taken from the picture height of 400.
    moved.x = 1000, moved.y = 2000;
    m_bus->DispatchEvent(moved);
    EXPECT_EQ(m_panel->GetYuXiSprite()->getPositionX(), 100.f);
    EXPECT_EQ(m_panel->GetYuXiSprite()->getPositionY(), 400.f - 200.f);
    CCountryYuXi taken;
    // This event is sent through the hero and not the bus, so the panel has to listen to both. It
    // puts the seal on a spot of its own, wherever the last move left it.
    m_hero->DispatchEvent(taken);
    EXPECT_EQ(m_panel->GetYuXiSprite()->getPositionX(), 532.f);
    EXPECT_EQ(m_panel->GetYuXiSprite()->getPositionY(), 368.f);
}

TEST_F(MapGuildLineTest, NoSealAwayFromTheRoyalCity) {
    ASSERT_TRUE(Start());
    m_world->SetCountryBattleState(1);
    Message(132);
    // A battle is on, yet there is no sprite at all, unlike the hidden one on the royal city. Code
    // that uses the seal must therefore expect null on other maps.
    EXPECT_EQ(m_panel->GetYuXiSprite(), nullptr);
}

}  // namespace
}  // namespace mappaneltest
