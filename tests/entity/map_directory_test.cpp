/*
 * Checks how the view is held inside the map, how a tile layer finds its files and its visible
 * block, and how a shown object is placed by tile. A view needs its own size and the map size
 * before Move(), which returns the origin and leaves the centre to be read back. Layers come
 * either from a layout file written by the test or from a folder with counts and a tile size, and
 * are then scrolled with negative positions. No tile pictures exist, so the tests compare file
 * names and tile ranges. The high-density switch is shared state and is put back after use.
 */
#include "EntityFixture.h"
#include "EntityKit.h"

#include <memory>

#include "Engine/Sprite.h"
#include "SDK/Map/TileMap.h"
#include "SDK/Map/ViewPort.h"
#include "World/GameMap.h"
#include "fixtures/PlistWriter.h"

using namespace entitytest;
using Dax::CTileMap;
using Dax::CViewPort;
using Dax::GamePoint;
using Dax::GameSize;

namespace {

TEST(ViewPort, TheViewIsClampedToTheMap) {
    CViewPort view;
    view.SetViewSize(GameSize(960.f, 640.f));
    // Half the view plus 64 on each axis: 480 + 64 = 544 and 320 + 64 = 384.
    EXPECT_FLOAT_EQ(view.GetHalfShowSize().width, 544.f);
    EXPECT_FLOAT_EQ(view.GetHalfShowSize().height, 384.f);
    EXPECT_FLOAT_EQ(view.GetViewSize().width, 960.f);
    view.SetMapSize(3000.f, 2000.f);
    struct Case {
        GamePoint centre, origin;
    } cases[] = {
        {{1500, 1000}, {1020, 680}},  // inside
        {{100, 100}, {0, 0}},         // near the left and bottom edges
        {{2900, 1900}, {2040, 1360}}, // near the right and top edges
    };
    for (const Case& c : cases) {
        // The origin is the centre minus half the view, kept between 0 and map minus view. For x,
        // 1500 - 480 = 1020 fits, 100 - 480 is raised to 0, and 2900 - 480 = 2420 is lowered to
        // 3000 - 960 = 2040. The centre read back follows the clamped origin, not the point asked
        // for.
        const GamePoint origin = view.Move(c.centre);
        EXPECT_FLOAT_EQ(origin.x, c.origin.x);
        EXPECT_FLOAT_EQ(origin.y, c.origin.y);
        EXPECT_FLOAT_EQ(view.GetViewPortCT().x, c.origin.x + 480.f);
        EXPECT_FLOAT_EQ(view.GetViewPortCT().y, c.origin.y + 320.f);
    }
    // A map narrower than the view: origin 0 when p - v/2 < 0, m - v (negative) otherwise.
    view.SetMapSize(500.f, 2000.f);
    EXPECT_FLOAT_EQ(view.Move(GamePoint(400.f, 1000.f)).x, 0.f);
    // 600 - 480 = 120 is not below 0, so the upper limit applies: 500 - 960 = -460. The low edge
    // is tested first; 400 - 480 = -80 stops there and gives 0.
    EXPECT_FLOAT_EQ(view.Move(GamePoint(600.f, 1000.f)).x, -460.f);
}

TEST(ViewPort, HighDensityScreensHalveTheShownSize) {
    SetRetina(true);
    CViewPort view;
    view.SetViewSize(GameSize(960.f, 640.f));
    view.SetMapSize(3000.f, 2000.f);
    view.Move(GamePoint(1500.f, 1000.f));
    // Both values are half of the normal display's: 544 / 2 = 272 and 1500 / 2 = 750.
    EXPECT_FLOAT_EQ(view.GetHalfShowSize().width, 272.f);
    EXPECT_FLOAT_EQ(view.GetViewPortCT().x, 750.f);
    // The switch outlives the test, and the other view test expects the normal display.
    SetRetina(false);
}

class TileLayer : public EntityTest {};

TEST_F(TileLayer, ALayoutFileGivesTheCountsAndTheFolder) {
    fixtures::PlistWriter layout;
    layout.Section("MapInfo").SetInteger("HorNum", 6).SetInteger("VerNum", 4);
    ASSERT_TRUE(layout.WriteFile(m_root + "/DaxMap/7/7.xml"));
    CTileMap* layer = CTileMap::Create((m_root + "/DaxMap/7/7.xml").c_str());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetColumnCount(), 6);
    EXPECT_EQ(layer->GetRowCount(), 4);
    // The folder is the layout's path up to and including the last slash.
    EXPECT_EQ(layer->GetFolder(), m_root + "/DaxMap/7/");
    // Layer row 0 is the bottom edge: file row 3 of 4.
    EXPECT_EQ(layer->TileFile(0, 0), m_root + "/DaxMap/7/0_3.jpg.bt");
    // Layer row 3 is the top edge: 4 - 1 - 3 gives file row 0.
    EXPECT_EQ(layer->TileFile(2, 3), m_root + "/DaxMap/7/2_0.jpg.bt");
}

TEST_F(TileLayer, BadLayoutsGiveNoLayer) {
    struct Case {
        const char* what;
        int columns, rows;
    } cases[] = {{"zero columns", 0, 4}, {"negative rows", 5, -1}, {"too many", 70000, 2}};
    for (const Case& c : cases) {
        fixtures::PlistWriter layout;
        layout.Section("MapInfo").SetInteger("HorNum", c.columns).SetInteger("VerNum", c.rows);
        ASSERT_TRUE(layout.WriteFile(m_root + "/bad.xml"));
        EXPECT_EQ(CTileMap::Create((m_root + "/bad.xml").c_str()), nullptr) << c.what;
    }
    EXPECT_EQ(CTileMap::Create(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(CTileMap::Create((m_root + "/missing.xml").c_str()), nullptr);
    // Zero columns, a null folder and a tile size of 0 are refused in turn.
    EXPECT_EQ(CTileMap::Create("folder/", 0, 1, 256), nullptr);
    EXPECT_EQ(CTileMap::Create(nullptr, 1, 1, 256), nullptr);
    EXPECT_EQ(CTileMap::Create("folder/", 1, 1, 0), nullptr);
}

TEST_F(TileLayer, StreamingKeepsOnlyTheVisibleBlockAlive) {
    // 10 x 10 tiles of 256: the 960 x 640 window plus half a tile covers columns 0-4 and rows 0-3.
    CTileMap* layer = CTileMap::Create((m_root + "/t/").c_str(), 10, 10, 256);
    ASSERT_NE(layer, nullptr);
    layer->SetMapNodePos(GamePoint(0.f, 0.f));
    EXPECT_EQ(layer->GetCurrentRect(), Dax::STileMapRect(0, 4, 0, 3));
    // No picture files: the slots stay empty and the layer has no children.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The layer moves against the view, so -256 shows the map from 256 on. With half a tile (128)
    // added, the right edge is 256 + 960 + 128 = 1344, in column 5, and the left edge is 128,
    // still in column 0.
    layer->SetMapNodePos(GamePoint(-256.f, -256.f));
    EXPECT_EQ(layer->GetCurrentRect(), Dax::STileMapRect(0, 5, 0, 4));
    // The near edge is (2000 - 128) / 256, so block 7; the far edge lies beyond the map and stops
    // at the last tile, 9.
    layer->SetMapNodePos(GamePoint(-2000.f, -2000.f));
    EXPECT_EQ(layer->GetCurrentRect(), Dax::STileMapRect(7, 9, 7, 9));
    // A layer without tiles never has a visible block.
    CTileMap* empty = CTileMap::Create();
    ASSERT_NE(empty, nullptr);
    empty->SetMapNodePos(GamePoint(0.f, 0.f));
    EXPECT_FALSE(empty->GetCurrentRect().CheckRect());
}

TEST_F(TileLayer, AShowObjectPlacedByTileFollowsTheCurrentMap) {
    TestShow* show = TestShow::create();
    show->SetPixel(7.f, 7.f);
    show->SetTile(3, 1);  // no map: stays where it was
    EXPECT_FLOAT_EQ(show->getPositionX(), 7.f);
    mapw::MapEntry entry;
    entry.id = 1001;
    entry.grid = mapw::MapGrid(8, 6);
    mapw::MapSetWriter maps;
    maps.Add(entry);
    WriteMaps(maps);
    std::unique_ptr<Dax::GameMap> map(new Dax::GameMap());
    map->LoadMap(1001);
    show->SetTile(3, 1);
    EXPECT_FLOAT_EQ(show->getPositionX(), 3 * 25 + 12);
    // Tiles are 25 wide and 12 more reaches the middle. Tile rows count from the top but positions
    // from the bottom, so row 1 of 6 lies 4 rows up: 4 * 25 + 12 = 112.
    EXPECT_FLOAT_EQ(show->getPositionY(), (6 - 1 - 1) * 25 + 12);
    // Without a current map SetTile() is ignored again, so x keeps its 87.
    map.reset();
    show->SetTile(0, 0);
    EXPECT_FLOAT_EQ(show->getPositionX(), 3 * 25 + 12);
}

}  // namespace
