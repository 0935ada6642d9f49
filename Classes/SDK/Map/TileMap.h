#pragma once
// The map background: a grid of 256-pixel picture tiles of which only those
// covering the screen (plus half a tile on every side) are alive. Tile pictures
// are "<folder><column>_<file row>.jpg.bt", file row 0 at the top edge.
//
// The first block after Init loads at once; later tiles stream in asynchronously
// through the texture cache (or, when asked, through the texture loader thread).
// Every request carries its tile index, so completions may arrive in any order.

#include <string>
#include <vector>

#include "Engine/Node.h"
#include "SDK/Map/GameGeometry.h"
#include "Utility/CTSQueue.h"

namespace engine {
class Sprite;
class Texture;
}

namespace Dax {

struct SResData;

// A block of tiles, all bounds inclusive; bottom row 0 is the map's bottom edge.
struct STileMapRect {
    short left = -1;
    short right = -2;
    short bottom = -1;
    short top = -2;
    STileMapRect() {}
    STileMapRect(short l, short r, short b, short t) : left(l), right(r), bottom(b), top(t) {}
    bool CheckRect() const { return right >= left && top >= bottom; }
    bool Contains(int column, int row) const {
        return column >= left && column <= right && row >= bottom && row <= top;
    }
    bool operator==(const STileMapRect& o) const {
        return left == o.left && right == o.right && bottom == o.bottom && top == o.top;
    }
    bool operator!=(const STileMapRect& o) const { return !(*this == o); }
};

// A finished load of the loader-thread road.
struct STileInfo {
    SResData* pRes = nullptr;
    int nIndex = 0;
};

class CTileMap : public engine::Node {
public:
    // From a layout file ("MapInfo": "HorNum", "VerNum"); null when the counts are
    // missing or not positive. Handed to the autorelease pool; the caller retains it.
    static CTileMap* Create(const char* layoutPath);
    // A layer without tiles: streaming does nothing.
    static CTileMap* Create();
    static CTileMap* Create(const char* folder, short columns, short rows, unsigned short pixelSize);

    ~CTileMap() override;

    bool Init(const char* folder, short columns, short rows, unsigned short pixelSize);
    // nodePos: the moving scene node's position (the negated camera origin).
    void SetMapNodePos(GamePoint nodePos);
    void RemoveAllTiles();

    // Later tiles stream through the texture loader thread instead of the texture cache.
    void UseLoaderThread(bool use) { m_bLoaderRoad = use; }

    short GetColumnCount() const { return m_nColumns; }
    short GetRowCount() const { return m_nRows; }
    unsigned short GetTileSize() const { return m_nTileSize; }
    const std::string& GetFolder() const { return m_strFolder; }
    const STileMapRect& GetCurrentRect() const { return m_curRect; }
    bool IsAsync() const { return m_bAsync != 0; }
    // The live tile of (column, row), or null.
    engine::Sprite* GetTile(int column, int row) const;
    int GetLiveTileCount() const;
    // Tiles asked for since Init (each synchronous load or asynchronous request).
    long long GetRequestCount() const { return m_nRequests; }
    // Asynchronous requests still waiting for their completion, per road.
    int GetPendingCount() const { return m_nPending; }
    int GetLoaderPendingCount() const { return m_nLoading; }
    // The picture file of a tile.
    std::string TileFile(int column, int row) const;
    // The visible block of a node position (no streaming).
    STileMapRect _GetTiles(GamePoint nodePos) const;

private:
    CTileMap();
    // Removes the live tiles of the current block that lie outside keep.
    void _RemoveTilesByCutTile(const STileMapRect& keep);
    void _RemoveTiles(const STileMapRect& block);
    void _RemoveTile(int index);
    // Adds the tiles of block that lie outside have.
    void _AddTiles(const STileMapRect& block, const STileMapRect& have);
    void _AddTile(int column, int row);
    void _AddTileAsyncJPG(int column, int row);
    void _AsyncCallBack(engine::Texture* texture, int index);
    void _AddTileAsync(int column, int row);
    // Loader thread: only queues the result.
    void _AsyncCallBack(SResData* res, int index);
    void _TimeToAddSprite(float dt);
    bool _PlacePlaceholder(int column, int row);
    static void _FreeRes(SResData* res);

    short m_nColumns = 0;
    short m_nRows = 0;
    unsigned short m_nTileSize = 256;
    std::vector<engine::Sprite*> m_tiles;
    std::string m_strFolder;
    STileMapRect m_curRect;
    unsigned char m_bAsync = 0;
    CTSQueue<STileInfo> m_finished;
    short m_nLoading = 0;
    int m_nPending = 0;
    long long m_nRequests = 0;
    bool m_bLoaderRoad = false;
};

}  // namespace Dax
