#pragma once
// The one current map: its size in pixels and 25-pixel tiles, one flag byte and
// one experience value per tile, the background node in the map layer and the
// map table. Also the tile/pixel conversions, the path finder's cost and
// distance, the eight directions, and the map's own touches (tap or slide).
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Eneity/PathSeek.h"
#include "Engine/TouchDispatcher.h"
#include "Engine/Types.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CZlibParse.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CTileMap;

class GameMap : public CSingleton<GameMap> {
public:
    enum { kTilePixel = 25 };
    // Map ids 42001-42008 share the map of 42001.
    enum { kFoldFirst = 42001, kFoldLast = 42008 };
    enum { kSafeWord = 107020036, kDangerWord = 107020037 };

    // Flag bits of a tile.
    enum {
        kBitWalk = 0,
        kBitJump = 1,
        kBitAlpha = 2,
        kBitSafe = 3,
        kBitWater = 5,
        kBitShallow = 6,
    };

    GameMap();
    virtual ~GameMap();
    // The newest map replaces an older one, which is deleted.
    static void TakeOver(GameMap* previous);

    void LoadMap(int mapId);
    void LoadDMapRes();
    CDMapInfo* GetDMapResInfo() { return &m_mapResInfo; }
    bool LoadConfig(const char* file, int mapId);
    bool _LoadMapInfo(int mapId);
    void _AnalyticInfoData(const void* data, const unsigned long& size);

    bool bIsBlock(unsigned x, unsigned y) const { return _NamedRead(x, y, kBitWalk, "bIsBlock"); }
    bool bIsJump(unsigned x, unsigned y) const { return _NamedRead(x, y, kBitJump, "bIsJump"); }
    bool bIsAplpha(unsigned x, unsigned y) const { return _NamedRead(x, y, kBitAlpha, "bIsAplpha"); }
    bool bIsSafe(unsigned x, unsigned y) const { return _NamedRead(x, y, kBitSafe, "bIsSafe"); }
    bool bIsWater(unsigned x, unsigned y) const { return _NamedRead(x, y, kBitWater, "bIsWater"); }
    bool bIsShallowWater(unsigned x, unsigned y) const { return _NamedRead(x, y, kBitShallow, "bIsShallowWater"); }
    bool _bIsMapInfoVarBitTrue(unsigned x, unsigned y, unsigned char bit) const;
    // Starts fetching a tile's flag byte that is about to be read; nothing outside the grid.
    void PrefetchTile(unsigned x, unsigned y) const {
        if (m_xTileNum <= 0 || x >= static_cast<unsigned>(m_xTileNum) || y >= static_cast<unsigned>(m_yTileNum)) return;
        const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_xTileNum);
        if (index < m_vecTileFlag.size()) __builtin_prefetch(m_vecTileFlag.data() + index);
    }
    int GetExpFlag(unsigned x, unsigned y) const;

    int GetMapID() const { return m_nMapID; }
    // Whether the map loaded is the one of that id.
    bool Holds(int mapId) const { return m_nMapID == LoadedId(mapId); }
    // The id a map is loaded as: the folded maps share the first one's.
    static int LoadedId(int mapId) { return mapId >= kFoldFirst && mapId <= kFoldLast ? kFoldFirst : mapId; }
    int GetXTiledNum() const { return m_xTileNum; }
    int GetYTiledNum() const { return m_yTileNum; }
    // The last whole point of a side of `pixels` design pixels, the bound of a touch or a
    // slide. A dictionary or map list may give a size at the top of the int range, where the
    // float lies past it and the cast to int would be undefined; a float that large is whole.
    static float LastPointOfSide(int pixels);
    int GetXPixelNum() const { return m_xPixelNum; }
    int GetYPixelNum() const { return m_yPixelNum; }
    int GetImageRes() const { return m_nImageRes; }
    static int GetTilePixel() { return kTilePixel; }
    size_t GetTileCount() const { return m_vecTileFlag.size(); }
    CTileMap* GetTileMap() const { return m_pTileMap; }

    int ConvertTileToPixel(unsigned short tx, unsigned short ty, float& px, float& py) const;
    int ConvertPixelToTile(float px, float py, unsigned short& tx, unsigned short& ty) const;

    // The path finder's calls: kept inline, they run for every node it expands.
    enum { kStepCost = 10 };  // the cost of entering a walkable tile
    int ComputeCost(unsigned short x, unsigned short y) const {
        if (x < m_xTileNum && y < m_yTileNum) {
            const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * m_xTileNum;
            if (index < m_vecTileFlag.size()) return (m_vecTileFlag[index] & 1) ? kStepCost : -1;
        }
        return -1;
    }
    // The flag bytes row by row (index x + y * GetXTiledNum()), bit 0 walkable, for a reader
    // that tests whole neighbourhoods; null unless every tile of the map has its byte.
    const uint8_t* GetTileFlags() const {
        if (m_xTileNum <= 0 || m_yTileNum <= 0) return nullptr;
        if (m_vecTileFlag.size() < static_cast<size_t>(m_xTileNum) * static_cast<size_t>(m_yTileNum)) return nullptr;
        return m_vecTileFlag.data();
    }
    static int ComputeDistance(PathSeek::Position a, PathSeek::Position b);
    static PathSeek::EDirection ComputeDirection(PathSeek::Position a, PathSeek::Position b) { return GetDirection(a, b); }
    static PathSeek::EDirection GetDirection(PathSeek::Position a, PathSeek::Position b);
    static PathSeek::EDirection DirectS2C(char serverCode);
    static char DirectC2S(PathSeek::EDirection direction);

    engine::Vec2 GetTouchPoint(engine::Touch* touch) const;
    virtual bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void ccTouchCancelled(engine::Touch* touch, engine::Event* event);
    // A touch ended while a drag was in progress.
    void ccTouchUp(engine::Touch* touch, engine::Event* event);

    void ShowSafeMapNotice();
    void MapPostion(float x, float y);
    bool IsMapImageResExsit(int mapId) const;

    static const char* const kLogFile;

private:
    GameMap(const GameMap&) = delete;
    GameMap& operator=(const GameMap&) = delete;

    // Movers read their tile's flags every frame: the in-grid case stays inline, the
    // logging of a bad read does not.
    bool _NamedRead(unsigned x, unsigned y, unsigned char bit, const char* name) const {
        if (m_xTileNum > 0 && x < static_cast<unsigned>(m_xTileNum) && y < static_cast<unsigned>(m_yTileNum)) {
            const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_xTileNum);
            if (index < m_vecTileFlag.size()) return (m_vecTileFlag[index] >> bit) & 1u;
        }
        return _BadRead(x, y, bit, name);
    }
    bool _BadRead(unsigned x, unsigned y, unsigned char bit, const char* name) const;
    void _RemoveTileMap();
    static int _Seconds();

    int m_nMapID = -1;
    std::vector<uint8_t> m_vecTileFlag;
    CTileMap* m_pTileMap = nullptr;
    CZlibParse m_zlibParse;
    int m_xTileNum = 0;
    int m_yTileNum = 0;
    int m_xPixelNum = 0;
    int m_yPixelNum = 0;
    int m_nImageRes = 0;
    engine::Vec2 m_touchBeginPoint;
    int m_nTouchBeginTime = 0;
    CDMapInfo m_mapResInfo;
    std::vector<int> m_vecExpFlag;

};

}  // namespace Dax
