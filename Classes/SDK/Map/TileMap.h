#pragma once
// The map background: a grid of 256-pixel picture tiles of which only those
// covering the screen (plus half a tile on every side) are alive. Tile pictures
// are "<folder><column>_<file row>.jpg.bt", file row 0 at the top edge.

#include <string>
#include <vector>

#include "Engine/Node.h"
#include "SDK/Map/GameGeometry.h"

namespace engine {
class Sprite;
}

namespace Dax {

// A block of tiles, all bounds inclusive; bottom row 0 is the map's bottom edge.
struct STileMapRect {
    short left = -1;
    short right = -2;
    short bottom = -1;
    short top = -2;
    STileMapRect() {}
    STileMapRect(short l, short r, short b, short t) : left(l), right(r), bottom(b), top(t) {}
    bool CheckRect() const { return right >= left && top >= bottom; }
    bool operator==(const STileMapRect& o) const {
        return left == o.left && right == o.right && bottom == o.bottom && top == o.top;
    }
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

    short GetColumnCount() const { return m_nColumns; }
    short GetRowCount() const { return m_nRows; }
    const std::string& GetFolder() const { return m_strFolder; }
    const STileMapRect& GetCurrentRect() const { return m_curRect; }
    // The live tile of (column, row), or null.
    engine::Sprite* GetTile(int column, int row) const;
    // The picture file of a tile.
    std::string TileFile(int column, int row) const;

private:
    CTileMap();
    STileMapRect _GetTiles(GamePoint nodePos) const;
    void _AddTile(int column, int row);
    void _RemoveTile(int index);

    short m_nColumns = 0;
    short m_nRows = 0;
    unsigned short m_nTileSize = 256;
    std::vector<engine::Sprite*> m_tiles;
    std::string m_strFolder;
    STileMapRect m_curRect;
};

}  // namespace Dax
