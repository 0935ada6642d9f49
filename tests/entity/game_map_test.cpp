/*
 * Writes small map files into a test folder, loads them through one GameMap and checks what the
 * map answers about tiles, directions, coordinates, touches, notices and dragged items. Files must
 * be written before LoadMap or LoadDMapRes reads them. A map object is reused between loads, so
 * some tests look at what an earlier map leaves behind. The later fixtures build on the first and
 * add an event recorder with a settable clock, a word table, or a drag and a bag whose requests
 * are caught by a hook.
 */
#include "EntityFixture.h"

#include <cstring>
#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Label.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/Map/TileMap.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/DragRecords.h"
#include "Logic/Package/BackPackage.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"
#include "fixtures/ConfigLayouts.h"

using namespace entitytest;
using Dax::GameMap;
using PathSeek::EDirection;
using PathSeek::Position;

namespace {

// Owns the map under test and turns a drawn grid into files on disk and then into a loaded map.
class GameMapTest : public EntityTest {
protected:
    void TearDown() override {
        // The map goes before the base fixture is torn down, because its background hangs under
        // the scenes' map node.
        m_map.reset();
        EntityTest::TearDown();
    }

    // One map of the given grid under id, loaded.
    GameMap& Load(const mapw::MapGrid& grid, int id = 1001, mapw::InfoOptions info = mapw::InfoOptions()) {
        mapw::MapEntry entry;
        entry.id = id;
        entry.grid = grid;
        entry.info = info;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        // The files have to be on disk before LoadId, which reads them at once.
        WriteMaps(maps);
        return LoadId(id);
    }
    GameMap& LoadId(int id) {
        // An existing map is loaded again rather than replaced. Tests rely on this to see which
        // values survive a load that finds no entry.
        if (!m_map) m_map.reset(new GameMap());
        m_map->LoadMap(id);
        return *m_map;
    }

    // A new GameMap deletes the one before it, so reset(new GameMap()) may be called only while
    // this pointer is empty. Otherwise the old map would be deleted twice.
    std::unique_ptr<GameMap> m_map;
};

TEST_F(GameMapTest, FoldedIdsLoadTheFirstMapOfTheirGroup) {
    mapw::MapEntry first;
    first.id = 42001;
    first.grid = Grid({"..#", "#.."});
    // Tiles are 25 pixels wide and high, so 75 x 50 pixels give the 3 x 2 tiles drawn above.
    first.xPixel = 75;
    first.yPixel = 50;
    mapw::MapSetWriter maps;
    maps.Add(first);
    WriteMaps(maps);
    // Id 42005 has no files of its own here. It is folded to 42001, and the id, image and folder
    // read below are those of 42001.
    GameMap& map = LoadId(42005);
    EXPECT_EQ(map.GetMapID(), 42001);
    EXPECT_EQ(map.GetXTiledNum(), 3);
    EXPECT_EQ(map.GetYTiledNum(), 2);
    EXPECT_EQ(map.GetImageRes(), 42001);
    // bIsBlock answers true for a tile that can be walked on, the reverse of what its name
    // suggests: (1,0) is '.' and gives true, (2,0) is '#' and gives false.
    EXPECT_TRUE(map.bIsBlock(1, 0));
    EXPECT_FALSE(map.bIsBlock(2, 0));
    ASSERT_NE(map.GetTileMap(), nullptr);
    EXPECT_EQ(map.GetTileMap()->GetColumnCount(), 1);
    EXPECT_EQ(map.GetTileMap()->GetFolder(), m_root + "/DaxMap/42001/");
}

TEST_F(GameMapTest, FlagBitsComeFromTheirBitmapsAndTheTileBytes) {
    // As the table below shows, 'a' is alpha, 's' safe, '~' water and ',' shallow water, all
    // walkable; '#' alone is not.
    mapw::MapGrid grid = Grid({".as~", "#.,."});
    // 0x0B is binary 1011: bit 0 is water, bit 1 shallow, and the bits above them hold the
    // experience flag, 0x0B >> 2 = 2, which gives rate 30.
    grid.at(3, 1).e = 0x0B;  // water, shallow, experience flag 2
    GameMap& map = Load(grid);
    struct Case {
        int x, y;
        bool walk, alpha, safe, water, shallow;
        int rate;
    } cases[] = {
        {0, 0, true, false, false, false, false, 0},
        {1, 0, true, true, false, false, false, 0},
        {2, 0, true, false, true, false, false, 0},
        {3, 0, true, false, false, true, false, 0},
        {0, 1, false, false, false, false, false, 0},
        {2, 1, true, false, false, false, true, 0},
        {3, 1, true, false, false, true, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tile " << c.x << "," << c.y);
        EXPECT_EQ(map.bIsBlock(c.x, c.y), c.walk);
        EXPECT_EQ(map.bIsAplpha(c.x, c.y), c.alpha);
        EXPECT_EQ(map.bIsSafe(c.x, c.y), c.safe);
        EXPECT_EQ(map.bIsWater(c.x, c.y), c.water);
        EXPECT_EQ(map.bIsShallowWater(c.x, c.y), c.shallow);
        EXPECT_EQ(map.GetExpFlag(c.x, c.y), c.rate);
        // A step onto a walkable tile costs 10, and -1 means it cannot be entered.
        EXPECT_EQ(map.ComputeCost(c.x, c.y), c.walk ? 10 : -1);
        // The path finder's direct read agrees with ComputeCost.
        ASSERT_NE(map.GetTileFlags(), nullptr);
        // Tiles lie row by row, so (3,1) in this grid of width 4 is entry 3 + 1 * 4 = 7. Bit 0 is
        // the walk flag.
        EXPECT_EQ((map.GetTileFlags()[c.x + c.y * map.GetXTiledNum()] & 1) != 0, c.walk);
    }
}

TEST_F(GameMapTest, ExperienceFlagsGiveTheirRates) {
    mapw::MapGrid grid(6, 1);
    // The first four values have a single bit set and each has a rate. 3 and 63 combine bits and
    // match none of them, so they give 0 rather than a sum.
    const int flags[] = {1, 2, 4, 8, 3, 63};
    const int rates[] = {60, 30, 15, 5, 0, 0};
    // The flag sits above the two water bits, hence the shift by 2. The largest value, 63 << 2 =
    // 252, still fits in the byte.
    for (int x = 0; x < 6; ++x) grid.at(x, 0).e = static_cast<uint8_t>(flags[x] << 2);
    GameMap& map = Load(grid);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(map.GetExpFlag(x, 0), rates[x]) << "flag " << flags[x];
}

TEST_F(GameMapTest, EveryTileMayStartAJumpWhateverBitmapDHolds) {
    // All bits clear, all bits set and a mixed pattern must give the same answer, for blocked
    // tiles too.
    for (uint8_t fill : {uint8_t(0x00), uint8_t(0xFF), uint8_t(0x5A)}) {
        mapw::InfoOptions info;
        info.bitmapDFill = fill;
        GameMap& map = Load(Grid({".#.", "#.#", "..."}), 1001, info);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_TRUE(map.bIsJump(x, y)) << int(fill) << " " << x << "," << y;
    }
}

TEST_F(GameMapTest, ReadsOutsideTheGridAnswerFalse) {
    // Row 1 starts walkable: an x one past row 0's end must not read it.
    GameMap& map = Load(Grid({"#.#", "...", "..."}));
    ASSERT_TRUE(map.bIsBlock(0, 1));
    EXPECT_FALSE(map.bIsBlock(3, 0));
    EXPECT_FALSE(map.bIsJump(3, 0));
    EXPECT_FALSE(map.bIsBlock(0, 3));
    // 70000 does not fit in 16 bits, so a coordinate cut to that size would become 4464.
    EXPECT_FALSE(map.bIsBlock(70000, 0));
    EXPECT_EQ(map.ComputeCost(3, 0), -1);
    EXPECT_FALSE(map._bIsMapInfoVarBitTrue(9, 0, GameMap::kBitJump));
}

TEST_F(GameMapTest, ExperienceReadsOutsideTheGridAnswerZero) {
    mapw::MapGrid grid = Grid({"...", "..."});
    // (3,0) works out to the same entry as this tile, so a missing check on x would answer 60
    // instead of 0.
    grid.at(0, 1).e = 1 << 2;  // rate 60, the tile after row 0's end
    GameMap& map = Load(grid);
    ASSERT_EQ(map.GetExpFlag(0, 1), 60);
    EXPECT_EQ(map.GetExpFlag(3, 0), 0);
    EXPECT_EQ(map.GetExpFlag(0, 2), 0);
}

// One bitmap that is too short is enough to drop the flags of the whole map, whichever of the four
// it is. No tile is left half described.
TEST_F(GameMapTest, ShortBitmapsLeaveTheMapWithoutFlags) {
    // 20 tiles need 3 bytes in every bitmap.
    for (int bitmap = 0; bitmap < 4; ++bitmap) {
        SCOPED_TRACE(testing::Message() << "bitmap " << bitmap);
        mapw::InfoOptions info;
        info.shortBitmap = bitmap;
        GameMap& map = Load(mapw::MapGrid(5, 4), 1001, info);
        EXPECT_EQ(map.GetTileCount(), 0u);
        EXPECT_FALSE(map.bIsBlock(0, 0));
        EXPECT_FALSE(map.bIsJump(0, 0));
        EXPECT_EQ(map.GetExpFlag(0, 0), 0);
        // The load itself went through: the id is set even though there are no tiles to ask about.
        EXPECT_EQ(map.GetMapID(), 1001);
        // The sizes stay but there are no bytes to read: the path finder enters nothing.
        EXPECT_EQ(map.GetTileFlags(), nullptr);
        PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> seeker(20);
        PathSeek::Position reached;
        // Without tile bytes the neighbouring tile cannot be entered, so the search fails and
        // reports its start as the place it reached.
        EXPECT_FALSE(seeker.SeekPath(PathSeek::Position(2, 2), PathSeek::Position(3, 2), nullptr, nullptr, 0, true,
                                     &reached));
        EXPECT_EQ(reached, PathSeek::Position(2, 2));
        // The start tile is the only one expanded; the search ends there instead of walking
        // through the sizes that remain.
        EXPECT_EQ(seeker.GetLastExpansions(), 1u);
    }
}

TEST_F(GameMapTest, DamagedInformationFilesLeaveNoFlags) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not zlib", "garbage, not a zlib stream"},
        {"no string E", [] {
             mapw::InfoOptions info;
             // The stream unpacks well but lacks its last string, so the failure comes from the
             // contents and not from the compression.
             info.omitE = true;
             fixtures::Bytes b = mapw::InfoFile(mapw::MapGrid(2, 2), info);
             return std::string(b.begin(), b.end());
         }()},
        {"length past the end", [] {
             fixtures::Bytes plain = mapw::InfoPlain(mapw::MapGrid(2, 2));
             // The 2 x 2 grid ends in four tile bytes, so the fifth byte from the end belongs to
             // the length before them. 0x7f makes it claim at least 127 bytes where four follow.
             plain[plain.size() - 5] = 0x7f;  // E's length byte
             fixtures::Bytes b = fixtures::ZlibCompress(plain);
             return std::string(b.begin(), b.end());
         }()},
    };
    mapw::MapEntry entry;
    entry.id = 1001;
    entry.grid = mapw::MapGrid(2, 2);
    // The writer leaves the information file out, because the loop below puts its own damaged
    // bytes at that path.
    entry.writeInfo = false;
    mapw::MapSetWriter maps;
    maps.Add(entry);
    WriteMaps(maps);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same path is overwritten for every case and the same map object loads it again.
        ASSERT_TRUE(fixtures::WriteText(m_root + "/DaxMap/1001/1001.res", c.bytes));
        GameMap& map = LoadId(1001);
        EXPECT_EQ(map.GetTileCount(), 0u);
        EXPECT_FALSE(map.bIsBlock(0, 0));
    }
}

TEST_F(GameMapTest, AMapWithoutItsInformationFileStillLoads) {
    // The event is raised while the map loads, so the listener has to be in place first.
    Listen(CCLoadMapComplete::EventName);
    mapw::MapEntry entry;
    entry.id = 2002;
    entry.grid = mapw::MapGrid(4, 4);
    entry.writeInfo = false;
    mapw::MapSetWriter maps;
    maps.Add(entry);
    WriteMaps(maps);
    GameMap& map = LoadId(2002);
    EXPECT_EQ(map.GetMapID(), 2002);
    EXPECT_EQ(map.GetXTiledNum(), 4);
    // The size comes from the dictionary and survives, but with no information file there are no
    // flags, and so no tile is walkable.
    EXPECT_FALSE(map.bIsBlock(1, 1));
    // The event is raised once even though the information file could not be read.
    EXPECT_EQ(m_recorder.Count("LoadMapComplete"), 1);
    ASSERT_NE(map.GetTileMap(), nullptr);
    EXPECT_EQ(map.GetTileMap()->getParent(), m_scenes->GetMapNode());
}

TEST_F(GameMapTest, AMissingLayoutGivesAnEmptyBackgroundAndAMissingEntryKeepsTheSizes) {
    mapw::MapEntry a;
    a.id = 1;
    a.grid = mapw::MapGrid(8, 4);
    mapw::MapEntry b;
    b.id = 2;
    b.grid = mapw::MapGrid(2, 2);
    // Map 2 has an information file but no dictionary entry, so nothing gives its size or image
    // number and those of map 1 stay.
    b.inDictionary = false;
    b.writeLayout = false;
    mapw::MapSetWriter maps;
    maps.Add(a).Add(b);
    WriteMaps(maps);
    GameMap& map = LoadId(1);
    ASSERT_NE(map.GetTileMap(), nullptr);
    EXPECT_EQ(map.GetTileMap()->GetColumnCount(), 1);
    LoadId(2);
    EXPECT_EQ(map.GetMapID(), 2);
    EXPECT_EQ(map.GetXTiledNum(), 8);  // kept from map 1
    EXPECT_EQ(map.GetImageRes(), 1);
    ASSERT_NE(map.GetTileMap(), nullptr);
    EXPECT_EQ(map.GetTileMap()->GetColumnCount(), 1);  // map 1's layout again: the image number stayed
    // Map 2's four tiles read with map 1's row length of 8.
    EXPECT_TRUE(map.bIsBlock(3, 0));
    // With the kept row length, (1,1) is entry 1 + 1 * 8 = 9, past the four tiles that map 2 has.
    // (3,0) is entry 3, the last of them.
    EXPECT_FALSE(map.bIsBlock(1, 1));
}

TEST_F(GameMapTest, DirectionsFollowTheSlope) {
    // Rows grow downwards, so a smaller y is up. An equal move on both axes is a diagonal, while a
    // move of 3 against 1 counts as straight: (13,9) is Right, not UpRight. A target on the start
    // tile gives Right.
    struct Case {
        Position to;
        EDirection d;
    } cases[] = {
        {{11, 10}, PathSeek::EDirection_Right}, {{9, 10}, PathSeek::EDirection_Left},
        {{10, 9}, PathSeek::EDirection_Up},     {{10, 11}, PathSeek::EDirection_Down},
        {{12, 8}, PathSeek::EDirection_UpRight}, {{8, 8}, PathSeek::EDirection_UpLeft},
        {{13, 9}, PathSeek::EDirection_Right},  {{10, 10}, PathSeek::EDirection_Right},
        {{11, 11}, PathSeek::EDirection_DownRight}, {{9, 11}, PathSeek::EDirection_DownLeft},
        {{9, 9}, PathSeek::EDirection_UpLeft},  {{11, 9}, PathSeek::EDirection_UpRight},
        {{7, 11}, PathSeek::EDirection_Left},   {{11, 13}, PathSeek::EDirection_Down},
    };
    const Position from(10, 10);
    for (const Case& c : cases) {
        EXPECT_EQ(GameMap::GetDirection(from, c.to), c.d) << c.to.x << "," << c.to.y;
        EXPECT_EQ(GameMap::ComputeDirection(from, c.to), c.d);
    }
    // The step tables and the direction values share one order: entry d is the single step whose
    // direction is d.
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(GameMap::GetDirection(from, Position(10 + PathSeek::kStepX[d], 10 + PathSeek::kStepY[d])), d);
}

TEST_F(GameMapTest, ServerDirectionCodesConvertBothWays) {
    // Server codes start at up with 0 and run clockwise, so 2 is right and 6 is left. The client's
    // own values have another order and must not be sent as they are.
    const EDirection client[8] = {PathSeek::EDirection_Up,       PathSeek::EDirection_UpRight,
                                  PathSeek::EDirection_Right,    PathSeek::EDirection_DownRight,
                                  PathSeek::EDirection_Down,     PathSeek::EDirection_DownLeft,
                                  PathSeek::EDirection_Left,     PathSeek::EDirection_UpLeft};
    for (char c = 0; c < 8; ++c) {
        EXPECT_EQ(GameMap::DirectS2C(c), client[static_cast<int>(c)]);
        EXPECT_EQ(GameMap::DirectC2S(GameMap::DirectS2C(c)), c);
    }
    EXPECT_EQ(GameMap::DirectS2C(9), PathSeek::EDirection_None);
    EXPECT_EQ(GameMap::DirectS2C(-1), PathSeek::EDirection_None);
    // None becomes 0, the code for up, so the way back does not restore it. The round trip holds
    // for codes 0 to 7 only.
    EXPECT_EQ(GameMap::DirectC2S(PathSeek::EDirection_None), 0);
}

TEST_F(GameMapTest, TileAndPixelConversions) {
    // Not deleted here, since the second map made below does that.
    GameMap* blank = new GameMap();
    float px = -1, py = -1;
    unsigned short tx = 7, ty = 7;
    // The return value tells the cases apart: 0 is done, 1 is outside the map and 2 is no map
    // loaded.
    EXPECT_EQ(blank->ConvertTileToPixel(0, 0, px, py), 2);
    EXPECT_EQ(blank->ConvertPixelToTile(1, 1, tx, ty), 2);
    // A failed conversion leaves the caller's values as they were.
    EXPECT_EQ(tx, 7);
    m_map.reset(new GameMap());  // a second map deletes the first and takes its place
    GameMap& map = Load(mapw::MapGrid(4, 3));
    EXPECT_EQ(GameMap::GetInstance(), &map);
    ASSERT_EQ(map.ConvertTileToPixel(0, 0, px, py), 0);
    // A tile converts to a point near its middle, 13 pixels into its 25, and not to its corner.
    EXPECT_FLOAT_EQ(px, 13.f);
    EXPECT_FLOAT_EQ(py, 13.f);
    // 24.9 is still inside tile 0, and exactly 25 is the first point of tile 1.
    ASSERT_EQ(map.ConvertPixelToTile(24.9f, 25.f, tx, ty), 0);
    EXPECT_EQ(tx, 0);
    EXPECT_EQ(ty, 1);
    EXPECT_EQ(map.ConvertTileToPixel(4, 0, px, py), 1);
    // -0.5 turned into an integer would be 0, a valid tile, so the sign must be checked before the
    // fraction is dropped.
    EXPECT_EQ(map.ConvertPixelToTile(-0.5f, 0, tx, ty), 1);
    // Four tiles cover 0 up to but not including 100, so 100 itself is outside.
    EXPECT_EQ(map.ConvertPixelToTile(100.f, 0, tx, ty), 1);
    // The distance is the sum of both axes, not the straight line: 3 + 4 = 7.
    EXPECT_EQ(GameMap::ComputeDistance(Position(1, 2), Position(4, -2)), 7);
}

// Replays touches on the map and keeps the last tap and the last slide, with the clock in the
// test's hands.
class MapTouchTest : public GameMapTest {
protected:
    void SetUp() override {
        GameMapTest::SetUp();
        Listen(CCMapClicked::EventName);
        Listen(CCMapSliped::EventName);
        m_recorder.onEvent = [this](Event& event) {
            // The name decides which type the event is cast to. The event is copied because the
            // tests read it after it has been raised.
            if (event.name == CCMapClicked::EventName) m_clicked = static_cast<CCMapClicked&>(event);
            if (event.name == CCMapSliped::EventName) m_slid = static_cast<CCMapSliped&>(event);
        };
        os::SetWallClockForTest([this] { return m_nowMs; });
    }
    // Plays a touch from the first point to the second. The clock moves between the two calls, so
    // the map sees a touch that lasted the given number of seconds.
    void Touch(float bx, float by, float ex, float ey, int64_t seconds = 0) {
        engine::Touch touch(1);
        TouchAt(touch, bx, by);
        m_map->ccTouchBegan(&touch, nullptr);
        m_nowMs += seconds * 1000;
        TouchAt(touch, ex, ey);
        m_map->ccTouchEnded(&touch, nullptr);
    }
    int64_t m_nowMs = 1000000;
    CCMapClicked m_clicked;
    CCMapSliped m_slid;
};

TEST_F(MapTouchTest, NearTouchesAreTapsAndFartherOnesSlides) {
    // 16 x 10 tiles: node y 0 is the bottom edge, so tile row = 9 - (int)(y / 25).
    Load(mapw::MapGrid(16, 10));
    // A move of 25 pixels along one or both axes is still a tap, and one of 50 along an axis is a
    // slide. Row for y = 112: 112 / 25 drops to 4 and 9 - 4 = 5.
    struct Case {
        float bx, by, ex, ey;
        bool tap;
        int tileX, tileY;
    } cases[] = {
        {112, 112, 112, 112, true, 4, 5}, {112, 112, 137, 112, true, 5, 5}, {112, 112, 137, 137, true, 5, 4},
        {112, 112, 87, 87, true, 3, 6},   {112, 112, 162, 112, false, 6, 5}, {112, 112, 112, 62, false, 4, 7},
        {112, 112, 162, 162, false, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ex << "," << c.ey);
        m_recorder.names.clear();
        Touch(c.bx, c.by, c.ex, c.ey, 2);
        ASSERT_EQ(m_recorder.names.size(), 1u);
        if (c.tap) {
            EXPECT_EQ(m_recorder.names[0], "MapClicked");
            EXPECT_EQ(m_clicked.nTileX, c.tileX);
            EXPECT_EQ(m_clicked.nTileY, c.tileY);
            EXPECT_FLOAT_EQ(m_clicked.fX, c.ex);
            // The event counts y from the top edge and the touch from the bottom. The map is 10 *
            // 25 = 250 high, so 112 becomes 138.
            EXPECT_FLOAT_EQ(m_clicked.fY, 250.f - c.ey);
        } else {
            EXPECT_EQ(m_recorder.names[0], "MapSlided");
            // All cases begin at (112,112), which is tile (4,5).
            EXPECT_EQ(m_slid.nBeginTileX, 4);
            EXPECT_EQ(m_slid.nBeginTileY, 5);
            EXPECT_EQ(m_slid.nEndTileX, c.tileX);
            EXPECT_EQ(m_slid.nEndTileY, c.tileY);
            // The clock runs in milliseconds and the event in seconds: 2000 ms are reported as 2.
            EXPECT_EQ(m_slid.nDuration, 2);
        }
    }
}

TEST_F(MapTouchTest, TheRightEdgeOfA1010PixelMapGivesTile40) {
    mapw::MapEntry entry;
    entry.id = 1001;
    entry.grid = mapw::MapGrid(40, 10);
    // 1010 / 25 leaves 40 whole columns and a strip of 10 pixels to their right. A touch in that
    // strip gives tile 40, one past the last column, 39.
    entry.xPixel = 1010;
    entry.yPixel = 250;
    mapw::MapSetWriter maps;
    maps.Add(entry);
    WriteMaps(maps);
    GameMap& map = LoadId(1001);
    ASSERT_EQ(map.GetXTiledNum(), 40);
    // The end point is held at 1009 before the two points are compared. The move is then 4 pixels
    // and a tap; at the full 495 pixels it would be a slide.
    Touch(1005, 100, 1500, 100);
    ASSERT_EQ(m_recorder.Count("MapClicked"), 1);
    EXPECT_EQ(m_clicked.nTileX, 40);
    EXPECT_FLOAT_EQ(m_clicked.fX, 1009.f);
    // Below the map the point is held at 0.
    Touch(100, 10, 100, -300);
    EXPECT_EQ(m_recorder.Count("MapClicked"), 2);
    EXPECT_EQ(m_clicked.nTileY, 9);
    // Held at 0 from the bottom, the point is the full 250 from the top, and its row is 9 - 0 = 9.
    EXPECT_FLOAT_EQ(m_clicked.fY, 250.f);
}

// The dictionary's sizes are outside data: a width or height at the top of the
// integer range still limits the touch to the map, not to its negative.
TEST_F(MapTouchTest, TheLargestDictionarySizesStillLimitTheTouchToTheMap) {
    // The largest int has no exact float: it rounds to 2147483648, which no longer fits in an int.
    // A limit that passes through float and back has to allow for that.
    const int kMax = 2147483647;
    struct Case {
        int xPixel, yPixel;
        float x, y;
        int tileX, tileY;
    } cases[] = {
        {kMax, 250, 1005, 100, 40, 5},
        {1010, kMax, 100, 100, 4, kMax / 25 - 4 - 1},
        {kMax, kMax, 1005, 100, 40, kMax / 25 - 4 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xPixel << " x " << c.yPixel);
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = mapw::MapGrid(40, 10);
        entry.xPixel = c.xPixel;
        entry.yPixel = c.yPixel;
        entry.writeLayout = false;  // an empty background: its layout would be too wide to write
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        // Drops the map so that every case starts on a new one, with no sizes kept from the case
        // before.
        m_map.reset();
        GameMap& map = LoadId(1001);
        ASSERT_NE(map.GetTileMap(), nullptr);
        m_recorder.names.clear();
        Touch(c.x, c.y, c.x, c.y);
        ASSERT_EQ(m_recorder.names, std::vector<std::string>{"MapClicked"});
        EXPECT_EQ(m_clicked.nTileX, c.tileX);
        EXPECT_EQ(m_clicked.nTileY, c.tileY);
        EXPECT_FLOAT_EQ(m_clicked.fX, c.x);
    }
}

TEST_F(MapTouchTest, WithoutABackgroundATouchRaisesNothing) {
    // The map exists but has loaded nothing, so there is no background to measure the touch
    // against, and even a long move raises neither event.
    m_map.reset(new GameMap());
    Touch(10, 10, 300, 300);
    EXPECT_TRUE(m_recorder.names.empty());
}

class MapNoticeTest : public GameMapTest {
protected:
    void SetUp() override {
        GameMapTest::SetUp();
        // The notice tests below expect word 107020036 on a safe map and 107020037 on any other
        // map in the table. The file is written before the words object is made.
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv",
                                        fixtures::LanguageCsv({{107020036, "安全区域"}, {107020037, "危险区域"}})));
        m_words = new Dax::CLanguageWords();
    }
    void TearDown() override {
        // The fixture made the words object and deletes it itself, before the base fixture goes.
        delete m_words;
        GameMapTest::TearDown();
    }
    Dax::CLanguageWords* m_words = nullptr;
};

TEST_F(MapNoticeTest, ASecondSafeMapNoticeReplacesTheFirst) {
    mapw::MapEntry safe;
    safe.id = 10;
    safe.safe = 1;
    safe.grid = mapw::MapGrid(4, 4);
    mapw::MapEntry danger = safe;
    danger.id = 11;
    danger.safe = 0;
    mapw::MapEntry unknown = safe;
    unknown.id = 12;
    // Map 12 can be loaded like the others but has no row in the map table, so it is neither safe
    // nor dangerous.
    unknown.inTable = false;
    mapw::MapSetWriter maps;
    maps.Add(safe).Add(danger).Add(unknown);
    WriteMaps(maps);
    GameMap& map = LoadId(10);
    // The notice takes the safe flag from this table, which LoadMap does not need. It is read once
    // and serves the maps loaded later.
    map.LoadDMapRes();
    ASSERT_NE(map.GetDMapResInfo()->GetDMapItem(10), nullptr);
    map.ShowSafeMapNotice();
    ASSERT_EQ(m_scenes->GetOtherShowCount(), 1u);
    // The newest notice is the last child of the UI node. It is a label, which makes the cast
    // below valid.
    engine::Node* first = m_scenes->GetUINode()->getChildren().back();
    EXPECT_EQ(static_cast<engine::Label*>(first)->getString(), "安全区域");
    EXPECT_EQ(first->getColor(), engine::Color3B(0, 255, 0));
    LoadId(11);
    map.ShowSafeMapNotice();
    // The count stays at 1 because the first notice is taken away when the second is shown; the
    // two never overlap.
    EXPECT_EQ(m_scenes->GetOtherShowCount(), 1u);
    engine::Node* second = m_scenes->GetUINode()->getChildren().back();
    EXPECT_EQ(static_cast<engine::Label*>(second)->getString(), "危险区域");
    EXPECT_EQ(second->getColor(), engine::Color3B(255, 0, 0));
    // Five seconds later the scene manager drops it.
    for (int i = 0; i < 6; ++i) engine::Director::getInstance()->frame(1.f);
    // The frames let the notice run out, and this update then removes it from the scene manager's
    // list. Six frames of one second are just over its five.
    m_scenes->OnUpdate(0.f);
    EXPECT_EQ(m_scenes->GetOtherShowCount(), 0u);
    // A map the table does not hold shows nothing.
    LoadId(12);
    map.ShowSafeMapNotice();
    EXPECT_EQ(m_scenes->GetOtherShowCount(), 0u);
}

TEST_F(GameMapTest, TheMapTableLoadsOnceAndDropsAShortRow) {
    std::vector<fixtures::Column> columns = mapw::MapTableColumns();
    fixtures::TableWriter table(columns);
    auto row = [](const std::string& name, int id, int safe) {
        return fixtures::Row{name, id, 0, 100, 100, 1, 9, safe, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             "", 0, 0, 0, 0, "", 0, 0, "", 0, 0, "", "", 0, 0};
    };
    // The third row repeats id 5 with another name and another safe flag, so the checks below show
    // which of the two rows was kept.
    table.AddRow(row("一", 5, 1)).AddRow(row("二", 6, 0)).AddRow(row("三", 5, 0));
    fixtures::Bytes plain = table.Plain();
    // Cut the last row in half: rows 1 and 2 stay, the later id 5 does not replace the first.
    fixtures::Bytes cut(plain.begin(), plain.end() - 60);
    ASSERT_TRUE(fixtures::WriteBytes(m_root + "/res/d_map.res", fixtures::ZlibCompress(cut)));
    m_map.reset(new GameMap());
    GameMap& map = *m_map;
    map.LoadDMapRes();
    const Dax::CDMapInfo* info = map.GetDMapResInfo();
    ASSERT_EQ(info->GetItemsVec().size(), 2u);
    ASSERT_NE(info->GetDMapItem(5), nullptr);
    // Had the third row been read, it would have replaced this one, and the name would be "三" with
    // the safe flag off.
    EXPECT_EQ(info->GetDMapItem(5)->GetMapName(), "一");
    EXPECT_TRUE(info->GetDMapItem(5)->GetSafe());
    EXPECT_FALSE(info->GetDMapItem(6)->GetSafe());
    EXPECT_EQ(info->GetDMapItem(7), nullptr);
    // Loaded once: a new file is not read again.
    ASSERT_TRUE(table.WriteFile(m_root + "/res/d_map.res"));
    map.LoadDMapRes();
    EXPECT_EQ(info->GetItemsVec().size(), 2u);
}

TEST_F(GameMapTest, TheMapTableKeepsTheLaterOfTwoRowsWithOneId) {
    fixtures::TableWriter table(mapw::MapTableColumns());
    auto row = [](const std::string& name, int id) {
        return fixtures::Row{name, id, 0, 5000, 100, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             "|3||5|", 0, 0, 0, 0, "[57,88]", 0, 0, "1_10", 0, 0, "[[1,2]]", "", 0, 0};
    };
    table.AddRow(row("旧", 8)).AddRow(row("新", 8));
    fixtures::Bytes plain = table.Plain();
    Dax::CDataParse in(plain.data(), static_cast<unsigned>(plain.size()), true);
    Dax::CDMapInfo info;
    info.LoadResData(in);
    // Two rows with one id leave a single item in the list, so the list and the lookup by id
    // agree.
    ASSERT_EQ(info.GetItemsVec().size(), 1u);
    EXPECT_EQ(info.GetDMapItem(8)->GetMapName(), "新");
    // Widths are in pixels: 5000 / 25 = 200 tiles.
    EXPECT_EQ(info.GetDMapItem(8)->GetMapWidth() / 25, 200);
    EXPECT_EQ(info.GetDMapItem(8)->GetTextColumn(27), "[57,88]");
}

// Puts a drag, a bag and a map together and keeps the bytes of every request, so the tests can
// tell what a release over the map sends.
class MapDragTest : public GameMapTest {
protected:
    void SetUp() override {
        GameMapTest::SetUp();
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            m_sent.emplace_back(data, data + length);
            return static_cast<int>(length);
        });
        m_drag = new Dax::CDrag();
        m_bag.reset(new Dax::CBackPackage());
        m_sent.clear();  // the bag announces itself (104217) as it is made
        m_map.reset(new GameMap());
    }
    void TearDown() override {
        // The hook writes into m_sent, so it is removed first; whatever is sent while the bag goes
        // away does not reach the fixture.
        Dax::SetSendToServerHook(nullptr);
        m_bag.reset();
        // The drag is given back with release(), not delete, unlike the bag, which its smart
        // pointer deletes.
        m_drag->release();
        GameMapTest::TearDown();
    }
    std::vector<std::vector<char>> m_sent;
    Dax::CDrag* m_drag = nullptr;
    std::unique_ptr<Dax::CBackPackage> m_bag;
};

TEST_F(MapDragTest, ABagCellReleasedOverTheMapIsDiscarded) {
    Dax::SBagItem held;
    held.llInstanceId = 4001;
    held.nTemplateId = 77;
    held.nCount = 3;
    held.nCell = 17;
    m_bag->SetCellItem(held);
    Dax::PackUIDragParam* param = new Dax::PackUIDragParam();
    param->kind = "packUI";
    param->nCell = 17;
    // The drag carries the item's instance id as well as the cell. Both must match what the bag
    // holds when the touch ends.
    param->ullInstanceId = 4001;
    param->image = "icon.png";
    ASSERT_TRUE(m_drag->Start(param));
    engine::Touch touch(1);
    // Letting go over the map is what ends the drag. The request is sent within this call, so it
    // can be checked at once.
    m_map->ccTouchUp(&touch, nullptr);
    EXPECT_FALSE(m_drag->IsDraging());
    ASSERT_EQ(m_sent.size(), 1u);
    Dax::CDataParse in(m_sent[0].data(), static_cast<unsigned>(m_sent[0].size()), true);
    // The request is two numbers, the id and the cell, with nothing after them. Neither the count
    // of 3 nor the instance id is sent, so the whole cell is discarded.
    EXPECT_EQ(in.ReadINT(), 104209);
    EXPECT_EQ(in.ReadINT(), 17);
    EXPECT_TRUE(in.End());
}

TEST_F(MapDragTest, ACellThatNoLongerHoldsTheDraggedItemIsKept) {
    // 104209 names only the cell: after a sort or a swap during the drag it would throw
    // away whatever lies there now.
    Dax::SBagItem other;
    other.llInstanceId = 4002;
    other.nTemplateId = 77;
    other.nCount = 1;
    other.nCell = 17;
    m_bag->SetCellItem(other);
    // Cell 17 holds 4002 while the drag began with 4001, cell 18 is empty, and cell 0 is not a bag
    // cell even though item 4002 does exist in the bag.
    const struct {
        const char* what;
        int cell;
        unsigned long long instance;
    } cases[] = {
        {"another item in the cell", 17, 4001},
        {"no item in the cell", 18, 4001},
        {"a cell outside the bag", 0, 4002},
    };
    engine::Touch touch(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round needs a new record and a new drag, since the release ends the one before.
        Dax::PackUIDragParam* param = new Dax::PackUIDragParam();
        param->kind = "packUI";
        param->nCell = c.cell;
        param->ullInstanceId = c.instance;
        param->image = "icon.png";
        ASSERT_TRUE(m_drag->Start(param));
        m_map->ccTouchUp(&touch, nullptr);
        EXPECT_FALSE(m_drag->IsDraging());
        // The list is not cleared between rounds, so a request from any earlier case would show
        // here too.
        EXPECT_TRUE(m_sent.empty());
    }
}

TEST_F(MapDragTest, OtherDragsEndWithoutARequest) {
    // The base record has a kind and an image but no cell or instance id, so the map has nothing
    // to discard. It still ends the drag.
    Dax::DragParam* store = new Dax::DragParam();
    store->kind = "StoreUI";
    store->image = "icon.png";
    ASSERT_TRUE(m_drag->Start(store));
    engine::Touch touch(1);
    m_map->ccTouchUp(&touch, nullptr);
    EXPECT_FALSE(m_drag->IsDraging());
    // A record named "packUI" that carries no cell is not taken for one.
    Dax::DragParam* plain = new Dax::DragParam();
    // The kind text matches a bag drag but the object is the base type. Trusting the text and
    // casting would read a cell number that is not there.
    plain->kind = "packUI";
    plain->image = "icon.png";
    ASSERT_TRUE(m_drag->Start(plain));
    m_map->ccTouchUp(&touch, nullptr);
    EXPECT_FALSE(m_drag->IsDraging());
    EXPECT_TRUE(m_sent.empty());
}

}  // namespace
