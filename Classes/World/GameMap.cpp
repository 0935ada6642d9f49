/*
 * Keeps the state of the current map and answers questions about it. LoadMap drives the loading:
 * it drops the old background, reads the map's entry in map.xml, builds the new background node,
 * unpacks the per-tile bytes, and then announces the result on the public dispatcher. The tile
 * readers, the conversions and the touch handlers all work from the sizes, vectors and node which
 * that sequence leaves behind, so they mean little before a load. The table from LoadDMapRes is
 * loaded separately, and ShowSafeMapNotice needs it.
 */
#include "World/GameMap.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Label.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/PackDragRules.h"
#include "OS/Clock.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Map/TileMap.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/DragRecords.h"
#include "SDK/xml/CXmlParser.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "ShowObject/ShowObject.h"
#include "Utility/IntRange.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const GameMap::kLogFile = "GameMap.log";

namespace {

const char* const kSafeNoticeKey = "SafeMapNotice";
const int kBackgroundMusic = 1;

// Each format passed in must take exactly two ints. The longest result, DaxMap/%d/%d.xml with two
// 11-character numbers, is 34 characters and fits the buffer.
std::string MapPath(const char* format, int a, int b) {
    char path[64];
    std::snprintf(path, sizeof(path), format, a, b);
    return path;
}

// Rows of the current map for the display objects' tile placement.
int CurrentMapRows() {
    // Asks the singleton on each call, so the display objects see the row count of whichever map
    // is current, and 0 when there is none.
    GameMap* map = GameMap::GetInstance();
    return map ? map->GetYTiledNum() : 0;
}

// Matches exact values, not bits: a flag of 4 gives 15, but a combination such as 3 falls to the
// default and gives 0.
int ExpRate(int flag) {
    switch (flag) {
    case 1: return 60;
    case 2: return 30;
    case 4: return 15;
    case 8: return 5;
    default: return 0;
    }
}

}  // namespace

void GameMap::TakeOver(GameMap* previous) {
    Sarnik::CLog::Log(kLogFile, "GameMap::GameMap Create object repetition!");
    delete previous;
}

GameMap::GameMap() : CSingleton(SSingletonTakeOver()) {
    m_zlibParse.setReserveAndSelfGrowthSize(0xffff, 0x7fff);
    // A function is registered rather than a number because the row count changes with each loaded
    // map.
    CShowObject::SetMapRowsSource(&CurrentMapRows);
}

GameMap::~GameMap() {
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    // The row source is shared by all maps, so a map that is no longer the registered one must
    // leave it alone.
    if (IsRegistered()) {
        Unregister();
        CShowObject::SetMapRowsSource(nullptr);
    }
    _RemoveTileMap();
}

int GameMap::_Seconds() { return static_cast<int>(os::WallMillis() / 1000); }

void GameMap::_RemoveTileMap() {
    if (!m_pTileMap) return;
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    if (scenes) scenes->RemoveChild(m_pTileMap, ELayer_Map);
    // Gives back the reference LoadMap took with retain.
    m_pTileMap->release();
    m_pTileMap = nullptr;
    // Comes after the release, because textures still held by the old background would not count
    // as unused.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void GameMap::LoadMap(int mapId) {
    // From here on the folded id is used: loading 42005 stores 42001 as the map id, so compare ids
    // through Holds rather than with GetMapID.
    const int id = LoadedId(mapId);
    _RemoveTileMap();
    LoadConfig("map.xml", id);
    // An image number of 0 means the map uses the folder of its own id; otherwise several maps can
    // share one background.
    if (m_nImageRes == 0) m_nImageRes = id;
    engine::Files* files = engine::Files::getInstance();
    const std::string layout = files->fullPathForFilename(MapPath("DaxMap/%d/%d.xml", m_nImageRes, m_nImageRes));
    // Without a layout file a node is still created, because the conversions and touches do
    // nothing while m_pTileMap is null.
    CTileMap* tiles = files->isFileExist(layout) ? CTileMap::Create(layout.c_str()) : CTileMap::Create();
    if (tiles) {
        tiles->retain();
        m_pTileMap = tiles;
        CSceneMgr* scenes = CSceneMgr::GetInstance();
        if (scenes) scenes->AddChild(tiles, ELayer_Map, 0);
    }
    // Looks under the map id, not the image number, so maps that share a background still have
    // their own tile data.
    _LoadMapInfo(id);
    // Set before the event goes out, so that listeners asking for the map id get the new one.
    m_nMapID = id;
    CCLoadMapComplete complete;
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (bus) bus->DispatchEvent(complete);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Music that is already playing is left running, so a map change does not restart it.
    if (settings && !settings->getClientValue(CLIENT_MUSIC_OFF) && !audio->isBackgroundMusicPlaying()) {
        const char* music = settings->GetAudioPath(kBackgroundMusic);
        if (music) audio->playBackgroundMusic(music, true);
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag) bag->_ChangeMapItemPrompt(id);
}

// Stops at the first value that can't be read, before the tile counts are derived, so these then
// keep their earlier values.
bool GameMap::LoadConfig(const char* file, int mapId) {
    char name[128];
    std::snprintf(name, sizeof(name), "DaxMap/%s", file ? file : "");
    CXmlParser parser;
    if (!parser.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename(name))) return false;
    const std::string key = IntToString(mapId);
    if (!parser.GetInt(m_xPixelNum, key, "xPixel")) {
        Sarnik::CLog::Log(kLogFile, "GameMap::LoadConfig get xPixel fail!");
        return false;
    }
    if (!parser.GetInt(m_yPixelNum, key, "yPixel")) {
        Sarnik::CLog::Log(kLogFile, "GameMap::LoadConfig get yPixel fail!");
        return false;
    }
    if (!parser.GetInt(m_nImageRes, key, "map")) {
        Sarnik::CLog::Log(kLogFile, "GameMap::LoadConfig get ImageRes fail!");
        return false;
    }
    // Integer division drops a partial tile: 1010 pixels give 40 tiles.
    m_xTileNum = m_xPixelNum / kTilePixel;
    m_yTileNum = m_yPixelNum / kTilePixel;
    return true;
}

bool GameMap::_LoadMapInfo(int mapId) {
    // Both vectors are emptied before anything can fail, so after a failed load the readers answer
    // false or 0 instead of using the previous map's tiles.
    m_vecTileFlag.clear();
    m_vecExpFlag.clear();
    engine::Files* files = engine::Files::getInstance();
    const std::string path = MapPath("DaxMap/%d/%d.res", mapId, mapId);
    std::vector<unsigned char> bytes = files->getFileData(files->fullPathForFilename(path));
    if (bytes.empty()) {
        Sarnik::CLog::Log(kLogFile, "GameMap::_LoadMapInfo : load map resource file error!");
        return false;
    }
    const bool ok = m_zlibParse.Uncompress(bytes.data(), bytes.size());
    if (ok) {
        const unsigned long size = m_zlibParse.getOutputBufSize();
        _AnalyticInfoData(m_zlibParse.getOutputBuf(), size);
    }
    // The parse above reads from this buffer, so it can be freed only now. The parser is a member
    // and is used again for the next map.
    m_zlibParse.freeOutputBuf();
    return ok;
}

// Expected layout: two ints, four bitmaps with one bit per tile, then a string with one byte per
// tile whose length is the tile count. Nothing is stored until all of it has been checked.
void GameMap::_AnalyticInfoData(const void* data, const unsigned long& size) {
    if (!data || size > 0xffffffffUL) return;
    CDataParse in(data, static_cast<unsigned int>(size), true);
    // The two leading ints are read just to step past them.
    in.ReadINT();
    in.ReadINT();
    char* bitmaps[4] = {};
    int lengths[4] = {};
    char* tiles = nullptr;
    int count = -1;
    for (int i = 0; i < 4; ++i) {
        // A length still at -1, or a pointer still null, counts as missing below.
        lengths[i] = -1;
        in.ReadString(bitmaps[i], lengths[i]);
    }
    in.ReadString(tiles, count);
    bool missing = count < 0 || !tiles;
    for (int i = 0; i < 4; ++i) missing = missing || lengths[i] < 0 || !bitmaps[i];
    if (missing) {
        Sarnik::CLog::Log(kLogFile, "GameMap::_AnalyticInfoData get map data info fail!");
        return;
    }
    // Every bitmap needs a bit for every tile: a shorter one means a damaged file.
    const long need = (static_cast<long>(count) + 7) / 8;
    // The size is rounded up to whole bytes: 17 tiles need (17 + 7) / 8 = 3.
    for (int i = 0; i < 4; ++i) {
        if (lengths[i] < need) {
            Sarnik::CLog::Log(kLogFile, "GameMap::_AnalyticInfoData bitmap %d holds %d of %ld bytes", i, lengths[i], need);
            return;
        }
    }
    m_vecTileFlag.reserve(count);
    m_vecExpFlag.reserve(count);
    const unsigned char* walk = reinterpret_cast<const unsigned char*>(bitmaps[0]);
    const unsigned char* alpha = reinterpret_cast<const unsigned char*>(bitmaps[1]);
    const unsigned char* safe = reinterpret_cast<const unsigned char*>(bitmaps[2]);
    const unsigned char* e = reinterpret_cast<const unsigned char*>(tiles);
    for (int i = 0; i < count; ++i) {
        const int byte = i / 8;
        // The first tile of a byte is its highest bit: tile 10 is in byte 1 at shift 5.
        const int shift = 7 - i % 8;
        const unsigned a = (walk[byte] >> shift) & 1u;
        const unsigned b = (alpha[byte] >> shift) & 1u;
        const unsigned c = (safe[byte] >> shift) & 1u;
        // The tile byte holds two things: its upper six bits are the experience flag, its lower
        // two the water bits. A byte of 18 (binary 10010) stores flag 4, which GetExpFlag turns
        // into 15.
        m_vecExpFlag.push_back(e[i] >> 2);
        // The bit positions must match the kBit values in the header. Jump is set for every tile
        // and bit 4 stays 0. With walk 1, alpha 0, safe 1 and a tile byte of 18 the result is 64 +
        // 8 + 2 + 1 = 75. Bit 0 set means walkable to ComputeCost, and bIsBlock returns true for
        // it.
        m_vecTileFlag.push_back(static_cast<uint8_t>(((e[i] >> 1) & 1u) << 6 | (e[i] & 1u) << 5 | c << 3 | b << 2 |
                                                     1u << 1 | a));
    }
}

// Checks the index against the vector but not x against the row: with 40 columns, x=40, y=2 gives
// index 120, which is tile (0, 3). Callers have to check x first.
bool GameMap::_bIsMapInfoVarBitTrue(unsigned x, unsigned y, unsigned char bit) const {
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_xTileNum);
    if (index < m_vecTileFlag.size()) return (m_vecTileFlag[index] >> bit) & 1u;
    Sarnik::CLog::Log(kLogFile, "GameMap::_bIsMapInfoVarBitTrue x=%d，y=%d, data error!", x, y);
    return false;
}

// The slow path of _NamedRead, taken when the tile is outside the grid or has no flag byte. It
// sorts out which of the two to log; the answer is false in both cases.
bool GameMap::_BadRead(unsigned x, unsigned y, unsigned char bit, const char* name) const {
    // Outside the grid the answer is false: an x past the row end would read the next row.
    if (x >= static_cast<unsigned>(m_xTileNum) || y >= static_cast<unsigned>(m_yTileNum) || m_xTileNum <= 0) {
        Sarnik::CLog::Log(kLogFile, "GameMap::%s x=%d，y=%d, m_xTileNum=%d, m_yTileNum=%d data error!", name, x, y,
                          m_xTileNum, m_yTileNum);
        return false;
    }
    return _bIsMapInfoVarBitTrue(x, y, bit);
}

int GameMap::GetExpFlag(unsigned x, unsigned y) const {
    // A negative coordinate arrives as a huge unsigned number and fails the same comparison. The
    // column count is tested for sign too, since a negative one would turn into a huge limit.
    if (x >= static_cast<unsigned>(m_xTileNum) || y >= static_cast<unsigned>(m_yTileNum) || m_xTileNum <= 0) {
        Sarnik::CLog::Log(kLogFile, "GameMap::GetExpFlag x=%d, y=%d", x, y);
        return 0;
    }
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_xTileNum);
    if (index >= m_vecExpFlag.size()) {
        Sarnik::CLog::Log(kLogFile, "GameMap::GetExpFlag nLog:%d, size:%d", static_cast<int>(index),
                          static_cast<int>(m_vecExpFlag.size()));
        return 0;
    }
    return ExpRate(m_vecExpFlag[index]);
}

// Returns 0 on success, 1 for a tile outside the map and 2 when there is no background node; px
// and py are written only on success. ConvertPixelToTile uses the same codes.
int GameMap::ConvertTileToPixel(unsigned short tx, unsigned short ty, float& px, float& py) const {
    if (!m_pTileMap) return 2;
    if (tx >= m_xTileNum || ty >= m_yTileNum) return 1;
    // Aims at the middle of the tile, with the half rounded up to 13: tile 3 gives 75 + 13 = 88.
    px = static_cast<float>(tx * kTilePixel + (kTilePixel + 1) / 2);
    py = static_cast<float>(ty * kTilePixel + (kTilePixel + 1) / 2);
    return 0;
}

int GameMap::ConvertPixelToTile(float px, float py, unsigned short& tx, unsigned short& ty) const {
    if (!m_pTileMap) return 2;
    if (px < 0 || px >= m_xPixelNum || py < 0 || py >= m_yPixelNum) return 1;
    // 88 / 25 = 3.52 is cut to tile 3, which undoes ConvertTileToPixel. The 25 is kTilePixel
    // written out, so the two must change together.
    tx = static_cast<unsigned short>(static_cast<unsigned>(px / 25.0f));
    ty = static_cast<unsigned short>(static_cast<unsigned>(py / 25.0f));
    return 0;
}

float GameMap::LastPointOfSide(int pixels) {
    const float v = PixelToPhysical(static_cast<float>(pixels)) - 1;
    // Written as a negated range so that NaN, which fails both comparisons, is also returned
    // without reaching the cast.
    if (!(v > -2147483648.f && v < 2147483648.f)) return v;
    return static_cast<float>(static_cast<int>(v));
}

// Steps along the two axes added up: (2, 3) to (5, 1) is 3 + 2 = 5. This counts tiles and is not
// multiplied by kStepCost.
int GameMap::ComputeDistance(PathSeek::Position a, PathSeek::Position b) {
    if (a == b) return 0;
    return std::abs(b.x - a.x) + std::abs(b.y - a.y);
}

// Picks one of eight directions from the slope between two tiles, with y growing downwards. For
// example, (0, 0) to (3, -2) has slope -0.67 and goes up, so it is UpRight.
PathSeek::EDirection GameMap::GetDirection(PathSeek::Position a, PathSeek::Position b) {
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    // Also takes equal points, which come out as Right.
    if (dy == 0) return dx < 0 ? PathSeek::EDirection_Left : PathSeek::EDirection_Right;
    // When dx is 0 the float division gives an infinite slope, which the 2.7 tests turn into
    // straight Up or Down.
    const float k = static_cast<float>(dy) / static_cast<float>(dx);
    const double kd = static_cast<double>(k);
    if (dy < 0) {
        if (k > 0 && kd < 0.4) return PathSeek::EDirection_Left;
        if (kd >= 0.4 && kd <= 2.7) return PathSeek::EDirection_UpLeft;
        if (kd > 2.7 || kd < -2.7) return PathSeek::EDirection_Up;
        if (kd > -2.7 && kd < -0.4) return PathSeek::EDirection_UpRight;
        // What remains is a slope from -0.4 up to 0 with dy negative, so dx is positive and the
        // line runs almost flat to the right. The last return below mirrors this for dy positive.
        return PathSeek::EDirection_Right;
    }
    if (k > 0 && kd < 0.4) return PathSeek::EDirection_Right;
    if (kd >= 0.4 && kd <= 2.7) return PathSeek::EDirection_DownRight;
    if (kd > 2.7 || kd < -2.7) return PathSeek::EDirection_Down;
    if (kd > -2.7 && kd < -0.4) return PathSeek::EDirection_DownLeft;
    return PathSeek::EDirection_Left;
}

// Server codes run clockwise from 0 for Up, so 2 is Right, 4 is Down and 6 is Left.
PathSeek::EDirection GameMap::DirectS2C(char serverCode) {
    static const PathSeek::EDirection kTable[8] = {
        PathSeek::EDirection_Up,   PathSeek::EDirection_UpRight,  PathSeek::EDirection_Right,
        PathSeek::EDirection_DownRight, PathSeek::EDirection_Down, PathSeek::EDirection_DownLeft,
        PathSeek::EDirection_Left, PathSeek::EDirection_UpLeft};
    // Where char is unsigned, a negative code shows up as a large one and is caught by the upper
    // limit.
    if (serverCode < 0 || serverCode > 7) return PathSeek::EDirection_None;
    return kTable[static_cast<int>(serverCode)];
}

char GameMap::DirectC2S(PathSeek::EDirection direction) {
    // Indexed by the numeric value of the direction, so renumbering EDirection means reordering
    // this table. A direction outside it is sent as 0, the code for Up.
    static const char kTable[8] = {7, 1, 5, 3, 0, 2, 4, 6};
    const int d = static_cast<int>(direction);
    if (d < 0 || d > 7) return 0;
    return kTable[d];
}

engine::Vec2 GameMap::GetTouchPoint(engine::Touch* touch) const {
    if (!m_pTileMap || !touch) return engine::Vec2();
    return m_pTileMap->convertToNodeSpace(touch->getLocation());
}

bool GameMap::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Kept in screen coordinates and converted only in ccTouchEnded, so the start tile is measured
    // against the map's position at the end of the touch.
    if (touch) m_touchBeginPoint = touch->getLocation();
    m_nTouchBeginTime = _Seconds();
    return true;
}

void GameMap::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
}

void GameMap::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!m_pTileMap || !touch) return;
    const float s = PixelToPhysical(static_cast<float>(kTilePixel));
    const engine::Vec2 begin = m_pTileMap->convertToNodeSpace(m_touchBeginPoint);
    // The press is not held to the map (the background may stand far off): its tiles stop at
    // the int's ends instead of overflowing.
    const int bx = TruncToInt(begin.x / s);
    // The node's y grows upwards while rows count from the top: with 40 rows, a point 3 tiles
    // above the bottom is in row 40 - 3 - 1 = 36.
    const int by = ClampToInt(static_cast<long long>(m_yTileNum) - TruncToInt(begin.y / s) - 1);
    engine::Vec2 end = GetTouchPoint(touch);
    const float maxX = LastPointOfSide(m_xPixelNum);
    const float maxY = LastPointOfSide(m_yPixelNum);
    // The upper limit is applied before the lower one, so a map without size, whose last point is
    // negative, ends at 0.
    if (end.x > maxX) end.x = maxX;
    if (end.x < 0) end.x = 0;
    if (end.y > maxY) end.y = maxY;
    if (end.y < 0) end.y = 0;
    const int ex = static_cast<int>(end.x / s);
    const int ey = m_yTileNum - static_cast<int>(end.y / s) - 1;
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    // A tap may drift by one tile on each axis, however long it lasted: (10, 10) to (11, 9) is a
    // click, (12, 10) is a slide. The differences are taken in long long because the start tile
    // may sit at an end of the int range.
    if (std::llabs(static_cast<long long>(ex) - bx) <= 1 && std::llabs(static_cast<long long>(ey) - by) <= 1) {
        CCMapClicked clicked;
        clicked.nTileX = ex;
        clicked.nTileY = ey;
        clicked.fX = end.x;
        // Turned over so that the event's y, like its tile row, is measured from the top edge of
        // the map.
        clicked.fY = static_cast<float>(m_yTileNum) * s - end.y;
        if (bus) bus->DispatchEvent(clicked);
    } else {
        CCMapSliped slid;
        slid.nBeginTileX = bx;
        slid.nBeginTileY = by;
        slid.nEndTileX = ex;
        slid.nEndTileY = ey;
        slid.nDuration = _Seconds() - m_nTouchBeginTime;
        if (bus) bus->DispatchEvent(slid);
    }
}

void GameMap::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
}

void GameMap::ccTouchUp(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    CDrag* drag = CDrag::GetInstance();
    if (!drag) return;
    DragParam* param = drag->GetDragParam();
    if (param && param->kind == "packUI") {
        // Only a bag record carries a cell; another record under the name is not trusted.
        // 104209 names only the cell: it is sent while the cell still holds the dragged item.
        PackUIDragParam* bagParam = dynamic_cast<PackUIDragParam*>(param);
        if (bagParam && PackDragItem(*bagParam, "GameMap::ccTouchUp"))
            CBackPackage::GetInstance()->ReqDiscardItem(bagParam->nCell);
    }
    // Ends the drag for other kinds and rejected records as well, though these send no request.
    drag->End();
}

void GameMap::LoadDMapRes() {
    // A filled table is kept, so repeated calls cost nothing; after a failed load it is still
    // empty and the next call tries again.
    if (!m_mapResInfo.GetItemsVec().empty()) return;
    engine::Files* files = engine::Files::getInstance();
    std::vector<unsigned char> bytes = files->getFileData(files->fullPathForFilename("res/d_map.res"));
    if (bytes.empty()) {
        Sarnik::CLog::Log(kLogFile, "GameMap::LoadDMapRes open res/d_map.res fail!");
        return;
    }
    // The reader below works on this parser's output, so the parser has to live until LoadResData
    // returns.
    CZlibParse zlib(0x7fff, 0x3fff);
    if (!zlib.Uncompress(bytes.data(), bytes.size())) {
        Sarnik::CLog::Log(kLogFile, "GameMap::LoadDMapRes uncompress res/d_map.res fail!");
        return;
    }
    CDataParse in(zlib.getOutputBuf(), static_cast<unsigned int>(zlib.getOutputBufSize()), true);
    m_mapResInfo.LoadResData(in);
}

void GameMap::ShowSafeMapNotice() {
    const CDMapItem* item = m_mapResInfo.GetDMapItem(m_nMapID);
    if (!item) return;
    const bool safe = item->GetSafe();
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(safe ? kSafeWord : kDangerWord) : std::string();
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(24.f));
    engine::Delay* delay = engine::Delay::create(5.f);
    if (!label || !delay) return;
    engine::Director* director = engine::Director::peekInstance();
    const engine::Size win = director ? director->getWinSize() : engine::Size(0.f, 0.f);
    label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The anchor is the label's lower left corner, so centring subtracts its width: a 200 wide
    // label in an 800 wide window starts at 300.
    label->setPosition((win.width - label->getContentSize().width) / 2, win.height * 0.8f);
    label->setColor(safe ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
    COtherShow* show = COtherShow::create(label);
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    if (!show) return;
    if (!scenes) {
        // With no scene manager to hand it to, the show still belongs to this method.
        delete show;
        return;
    }
    // Removes a notice that is still up under the same key, so quick map changes don't stack them.
    scenes->RemoveOtherShow(kSafeNoticeKey);
    scenes->AddOtherShow(kSafeNoticeKey, show, false, true);
    show->RunAction(delay);
}

void GameMap::MapPostion(float x, float y) {
    if (m_pTileMap) m_pTileMap->SetMapNodePos(GamePoint(x, y));
}

// Uses its own parser and leaves the current map untouched. The id is looked up as given, without
// folding, and a map with no entry keeps image 0, so DaxMap/0/0.xml is what gets tested.
bool GameMap::IsMapImageResExsit(int mapId) const {
    engine::Files* files = engine::Files::getInstance();
    int image = 0;
    CXmlParser parser;
    if (parser.LoadXmlResource(files->fullPathForFilename("DaxMap/map.xml")))
        parser.GetInt(image, IntToString(mapId), "map");
    return files->isFileExist(files->fullPathForFilename(MapPath("DaxMap/%d/%d.xml", image, image)));
}

}  // namespace Dax
