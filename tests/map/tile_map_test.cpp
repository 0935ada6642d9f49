// The tile background: the first block at once, later strips asynchronously and
// onto the right tiles whatever order they finish in, the file rows, the camera
// clamp and the blocks it gives, and the loader-thread road.

#include "MapFixture.h"

#include <string>

#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "SDK/Map/TileMap.h"
#include "SDK/Map/ViewPort.h"
#include "fixtures/ResWriter.h"
#include "maps/MapWriter.h"
#include "ui/ImageFixture.h"

namespace {

using Dax::CTileMap;
using Dax::CViewPort;
using Dax::GamePoint;
using Dax::GameSize;
using Dax::STileMapRect;

// A relative name. The tests write below m_root but ask the layer and the texture cache for the
// name without it.
const char* const kFolder = "DaxMap/3/";

// Pictures carry their identity in their size, so a test can tell which file ended up on which
// tile without looking at pixels. The helpers write such files, build a layer in the scene and
// check tiles against them.
class TileMapTest : public maptest::MapTest {
protected:
    // Every picture tells its file by its size: (100 + column) x (200 + file row).
    void WriteTiles(int columns, int rows, bool packed = false) {
        for (int c = 0; c < columns; ++c)
            for (int f = 0; f < rows; ++f) WriteTile(c, f, packed);
    }
    void WriteTile(int column, int fileRow, bool packed) {
        // The header alone gives the size the checks read, so no real image is needed: column 5,
        // file row 3 becomes 105 x 203. Packing wraps the same bytes, so the expected size stays
        // the same.
        uiw::Bytes image = uiw::PngHeader(100 + column, 200 + fileRow);
        if (packed) image = uiw::CczWrap(image);
        ASSERT_TRUE(fixtures::WriteBytes(m_root + "/" + File(column, fileRow), image));
    }
    static std::string File(int column, int fileRow) {
        return std::string(kFolder) + std::to_string(column) + "_" + std::to_string(fileRow) + ".jpg.bt";
    }
    CTileMap* MakeLayer(short columns, short rows) {
        CTileMap* layer = CTileMap::Create(kFolder, columns, rows, 256);
        // Only a layer that was made joins the scene; a null one is handed back for the test's own
        // ASSERT_NE.
        if (layer) m_scene->addChild(layer);
        return layer;
    }
    void Drop(CTileMap* layer) {
        // Waits for both kinds of loads, the engine's and the loader thread's, so that none is
        // still on its way to the layer when it is removed.
        ASSERT_TRUE(runUntil([&] { return layer->GetPendingCount() == 0 && layer->GetLoaderPendingCount() == 0; }));
        m_scene->removeChild(layer, true);
    }
    // The tile at (column, row) shows its own picture.
    static ::testing::AssertionResult Shows(const CTileMap* layer, int column, int row) {
        engine::Sprite* tile = layer->GetTile(column, row);
        if (!tile) return ::testing::AssertionFailure() << "no tile at " << column << "," << row;
        engine::Texture* t = tile->getTexture();
        if (!t) return ::testing::AssertionFailure() << "no texture at " << column << "," << row;
        // Files are numbered from the top and layer rows from the bottom, so the row is mirrored:
        // in a map of six rows, layer row 0 must show file row 5, a picture 205 high.
        const unsigned fileRow = static_cast<unsigned>(layer->GetRowCount() - 1 - row);
        if (t->getPixelsWide() != 100u + column || t->getPixelsHigh() != 200u + fileRow)
            return ::testing::AssertionFailure() << "tile " << column << "," << row << " shows " << t->getPixelsWide()
                                                 << "x" << t->getPixelsHigh();
        // Exact comparison is fine here, since these small multiples of 256 have exact float
        // values.
        if (tile->getPositionX() != column * 256.f || tile->getPositionY() != row * 256.f)
            return ::testing::AssertionFailure() << "tile " << column << "," << row << " misplaced";
        return ::testing::AssertionSuccess();
    }
    // Counts tiles that have a picture, unlike GetLiveTileCount, which also includes placeholders
    // still waiting for theirs.
    static int Textured(const CTileMap* layer) {
        int n = 0;
        for (int r = 0; r < layer->GetRowCount(); ++r)
            for (int c = 0; c < layer->GetColumnCount(); ++c)
                if (layer->GetTile(c, r) && layer->GetTile(c, r)->getTexture()) ++n;
        return n;
    }
    // Looks the texture up by its relative name without loading it, so checking for absence does
    // not itself fill the cache.
    static engine::Texture* Cached(const std::string& rel) {
        return engine::TextureCache::getInstance()->textureForKey(rel);
    }
};

TEST_F(TileMapTest, TheFirstBlockLoadsAtOnceAndLaterStripsStreamIn) {
    WriteTiles(10, 6);
    CTileMap* layer = MakeLayer(10, 6);
    ASSERT_NE(layer, nullptr);
    layer->SetMapNodePos(GamePoint(0.f, 0.f));
    // The rectangle is first column, last column, first row, last row, with both ends included: 5
    // columns by 4 rows are the 20 tiles counted below.
    ASSERT_EQ(layer->GetCurrentRect(), STileMapRect(0, 4, 0, 3));
    EXPECT_EQ(layer->GetPendingCount(), 0);
    EXPECT_EQ(Textured(layer), 20) << "the whole block in the same frame";
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 4; ++c) EXPECT_TRUE(Shows(layer, c, r));
    // Six rows: layer row 0 is file row 5, layer row 5 file row 0.
    EXPECT_EQ(layer->TileFile(0, 0), File(0, 5));
    EXPECT_EQ(layer->TileFile(0, 5), File(0, 0));

    // One tile to the right: the left column goes, the new right column is asked for.
    layer->SetMapNodePos(GamePoint(-384.f, 0.f));
    ASSERT_EQ(layer->GetCurrentRect(), STileMapRect(1, 5, 0, 3));
    for (int r = 0; r <= 3; ++r) {
        EXPECT_EQ(layer->GetTile(0, r), nullptr);
        // The column's texture has to go along with its tile, or walking across a large map would
        // pile up pictures in the cache.
        EXPECT_EQ(Cached(File(0, 5 - r)), nullptr) << "a removed tile's texture leaves the cache";
        ASSERT_NE(layer->GetTile(5, r), nullptr) << "a placeholder stands in";
        EXPECT_EQ(layer->GetTile(5, r)->getTexture(), nullptr) << "not inside the call";
    }
    // One new column of four rows. The total of 24 requests also includes the 20 tiles of the
    // first block, although those were loaded without waiting.
    EXPECT_EQ(layer->GetPendingCount(), 4);
    EXPECT_EQ(layer->GetRequestCount(), 24);
    ASSERT_TRUE(runUntil([&] { return layer->GetPendingCount() == 0; }));
    for (int r = 0; r <= 3; ++r) EXPECT_TRUE(Shows(layer, 5, r));
    EXPECT_EQ(layer->GetLiveTileCount(), 20);
    Drop(layer);
}

TEST_F(TileMapTest, CompletionsOutOfOrderLandOnTheirOwnTiles) {
    WriteTiles(10, 6);
    CTileMap* layer = MakeLayer(10, 6);
    ASSERT_NE(layer, nullptr);
    layer->SetMapNodePos(GamePoint(0.f, 0.f));
    // The upper two tiles of the next column are cached already: the engine answers
    // them on the next frame, ahead of the two it must still read (the first of
    // which is a long read).
    uiw::Bytes slow = uiw::PngHeader(105, 205);
    // Adds 16 MiB behind the header. The size read from the header stays 105 x 205, so the picture
    // is still known as column 5, file row 5, but reading it takes longer.
    slow.resize(slow.size() + (16u << 20));
    ASSERT_TRUE(fixtures::WriteBytes(m_root + "/" + File(5, 5), slow));
    // File rows 3 and 2 are layer rows 2 and 3, so the answers come for the upper tiles first
    // while the requests went out from another order of files. If results were handed out in order
    // of request, row 0 could show a picture 203 high instead of 205.
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(File(5, 5 - 2)), nullptr);
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(File(5, 5 - 3)), nullptr);
    layer->SetMapNodePos(GamePoint(-384.f, 0.f));
    ASSERT_TRUE(runUntil([&] { return layer->GetPendingCount() == 0; }));
    for (int r = 0; r <= 3; ++r) EXPECT_TRUE(Shows(layer, 5, r));
    Drop(layer);
}

TEST_F(TileMapTest, ATileGoneBeforeItsCompletionLeavesNoTexture) {
    WriteTiles(10, 6);
    CTileMap* layer = MakeLayer(10, 6);
    ASSERT_NE(layer, nullptr);
    layer->SetMapNodePos(GamePoint(0.f, 0.f));
    layer->SetMapNodePos(GamePoint(-384.f, 0.f));
    // Column 5 is given up while its loads are pending, and column 0, dropped a moment before, is
    // asked for again. Late answers for column 5 must neither bring its tiles back nor stay in the
    // cache.
    layer->SetMapNodePos(GamePoint(0.f, 0.f));  // back before anything arrived
    ASSERT_TRUE(runUntil([&] { return layer->GetPendingCount() == 0; }));
    for (int r = 0; r <= 3; ++r) {
        EXPECT_EQ(layer->GetTile(5, r), nullptr);
        EXPECT_EQ(Cached(File(5, 5 - r)), nullptr) << "row " << r;
        EXPECT_TRUE(Shows(layer, 0, r));
    }
    EXPECT_EQ(layer->GetLiveTileCount(), 20);
    // The child count matches the live tiles, so no placeholder of the abandoned column is left
    // hanging in the layer.
    EXPECT_EQ(layer->getChildrenCount(), 20u);
    Drop(layer);
}

TEST_F(TileMapTest, AMapSetWithTilesLoadsFromItsLayout) {
    mapw::MapEntry entry;
    entry.id = 12;
    entry.image = 4;
    // Part tiles count as whole ones: 2500 / 256 is about 9.8 and gives 10 columns, 1000 / 256
    // about 3.9 and gives 4 rows.
    entry.grid = mapw::MapGrid(100, 40);  // 2500 x 1000 pixels: 10 x 4 tiles
    mapw::MapSetWriter maps;
    maps.Add(entry);
    ASSERT_TRUE(maps.Write(m_root));
    ASSERT_TRUE(mapw::WriteMapTiles(m_root, 4, 10, 4));
    // The folder follows the entry's image number 4, not its id 12. This Create is given no sizes;
    // columns and rows must come out of the layout.
    CTileMap* layer = CTileMap::Create((m_root + "/DaxMap/4/4.xml").c_str());
    ASSERT_NE(layer, nullptr);
    m_scene->addChild(layer);
    EXPECT_EQ(layer->GetColumnCount(), 10);
    EXPECT_EQ(layer->GetRowCount(), 4);
    layer->SetMapNodePos(GamePoint(0.f, 0.f));
    EXPECT_EQ(Textured(layer), 20);
    layer->SetMapNodePos(GamePoint(-2560.f + 960.f, -1024.f + 640.f));  // the top-right corner
    ASSERT_TRUE(runUntil([&] { return layer->GetPendingCount() == 0; }));
    // At the corner the block stops at the map's last column 9 and last row 3, which leaves 5 by 3
    // tiles.
    EXPECT_EQ(layer->GetCurrentRect(), STileMapRect(5, 9, 1, 3));
    EXPECT_EQ(Textured(layer), layer->GetLiveTileCount());
    Drop(layer);
}

TEST_F(TileMapTest, AMissingPictureLeavesItsSlotAndTheRestStreams) {
    WriteTiles(10, 6);
    ASSERT_EQ(std::remove((m_root + "/" + File(1, 5)).c_str()), 0);  // tile (1, 0)
    CTileMap* layer = MakeLayer(10, 6);
    ASSERT_NE(layer, nullptr);
    layer->SetMapNodePos(GamePoint(0.f, 0.f));
    // In the first block a missing picture leaves no tile at all, whereas a tile of a later strip
    // gets a placeholder before its picture is read.
    EXPECT_EQ(layer->GetTile(1, 0), nullptr);
    EXPECT_EQ(Textured(layer), 19);
    Drop(layer);
}

struct ClampCase {
    const char* what;
    short columns, rows;
    GamePoint centre;
    GamePoint origin;
    STileMapRect block;
};

// Takes the scene and helpers from TileMapTest and adds only the parameter, so the tests that need
// no table can stay plain TEST_F.
class TileMapClamp : public TileMapTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(TileMapClamp, TheCameraAndTheBlockStayOnTheMap) {
    const ClampCase& c = GetParam();
    CViewPort view;
    view.SetViewSize(GameSize(960.f, 640.f));
    view.SetMapSize(c.columns * 256.f, c.rows * 256.f);
    // Move takes the wanted centre and returns the view's lower left corner: 1280 - 480 = 800 and
    // 768 - 320 = 448. Near the far edges it is held at map size less view size, 2560 - 960 = 1600
    // and 1536 - 640 = 896.
    const GamePoint origin = view.Move(c.centre);
    EXPECT_FLOAT_EQ(origin.x, c.origin.x) << c.what;
    EXPECT_FLOAT_EQ(origin.y, c.origin.y) << c.what;
    CTileMap* layer = CTileMap::Create(kFolder, c.columns, c.rows, 256);
    ASSERT_NE(layer, nullptr);
    // The layer moves against the camera, so its position is the negated origin. The block follows
    // from position and map size alone; no pictures are written for this test.
    EXPECT_EQ(layer->_GetTiles(GamePoint(-origin.x, -origin.y)), c.block) << c.what;
}

// The blocks match a view widened by half a tile, 128 pixels, on each side: origin 800 gives
// columns (800 - 128) / 256 = 2 to (800 + 960 + 128) / 256 = 7, then cut to the map. On a map 768
// wide the lower bound is met first: 400 - 480 = -80 gives 0, while 600 - 480 = 120 lies above 768
// - 960 = -192 and gives -192.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileMapClamp,
    ::testing::Values(
        ClampCase{"inside", 10, 6, {1280, 768}, {800, 448}, {2, 7, 1, 4}},
        ClampCase{"near the left and bottom edges", 10, 6, {100, 100}, {0, 0}, {0, 4, 0, 3}},
        ClampCase{"near the right and top edges", 10, 6, {2500, 1500}, {1600, 896}, {5, 9, 3, 5}},
        ClampCase{"narrower than the view, left of its middle", 3, 6, {400, 300}, {0, 0}, {0, 2, 0, 3}},
        ClampCase{"narrower than the view, right of its middle", 3, 6, {600, 1000}, {-192, 680}, {0, 2, 2, 5}}));

TEST_F(TileMapTest, LiveTilesNeverLeaveTheBlock) {
    WriteTiles(5, 12);  // the first block's pictures; elsewhere placeholders stay empty
    CTileMap* layer = MakeLayer(40, 12);
    ASSERT_NE(layer, nullptr);
    // Mixes small moves, jumps with no overlap between old and new block, and positions beyond the
    // map on both sides, then returns to the start.
    const GamePoint walk[] = {{0, 0},       {-100, 0},     {-384, -10},   {-700, -300},  {-5000, -1000},
                              {-9000, -2500}, {-8700, -2600}, {-1200, -400}, {300, 300},    {-20000, -20000},
                              {-4000, -900}, {-4100, -1300}, {-7400, -2400}, {0, 0}};
    for (const GamePoint& p : walk) {
        layer->SetMapNodePos(p);
        const STileMapRect& block = layer->GetCurrentRect();
        int inBlock = 0;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 40; ++c) {
                const bool live = layer->GetTile(c, r) != nullptr;
                // Checked both ways: a tile inside the block must exist, one outside must not.
                // When the block itself is not valid, no tile may be live.
                EXPECT_EQ(live, block.CheckRect() && block.Contains(c, r)) << c << "," << r << " at " << p.x;
                if (live) ++inBlock;
            }
        // A sprite dropped from the grid but left in the layer would not show up in GetTile; the
        // child count catches it.
        EXPECT_EQ(static_cast<int>(layer->getChildrenCount()), inBlock);
    }
    Drop(layer);
}

TEST_F(TileMapTest, TheLoaderThreadRoadStreamsOntoTheRightTiles) {
    WriteTiles(5, 6);
    for (int f = 0; f < 6; ++f) {  // the loader reads packed pictures
        WriteTile(5, f, true);
        WriteTile(6, f, true);
    }
    CTileMap* layer = MakeLayer(10, 6);
    ASSERT_NE(layer, nullptr);
    // Set before the first position. The first block is still complete in the same frame; the
    // switch shows in the strips that follow, which are counted by GetLoaderPendingCount instead
    // of GetPendingCount.
    layer->UseLoaderThread(true);
    layer->SetMapNodePos(GamePoint(0.f, 0.f));
    EXPECT_EQ(Textured(layer), 20);
    layer->SetMapNodePos(GamePoint(-384.f, 0.f));
    EXPECT_EQ(layer->GetLoaderPendingCount(), 4);
    EXPECT_EQ(layer->GetPendingCount(), 0);
    ASSERT_TRUE(runUntil([&] { return layer->GetLoaderPendingCount() == 0; }));
    for (int r = 0; r <= 3; ++r) EXPECT_TRUE(Shows(layer, 5, r));

    // Gone before the loader is done: the result is freed, nothing is cached.
    layer->SetMapNodePos(GamePoint(-640.f, 0.f));  // column 6 asked for
    // Stepping back drops column 6 while the loader still has its pictures in hand. The count must
    // reach 0 all the same, with neither a tile nor a cached texture left from them.
    layer->SetMapNodePos(GamePoint(-384.f, 0.f));
    ASSERT_TRUE(runUntil([&] { return layer->GetLoaderPendingCount() == 0; }));
    EXPECT_EQ(layer->GetTile(6, 0), nullptr);
    EXPECT_EQ(Cached(File(6, 5)), nullptr);
    Drop(layer);
}

}  // namespace
