#ifndef VALTO_TOOLS_MAPS_MAPWRITER_H
#define VALTO_TOOLS_MAPS_MAPWRITER_H

// Map fixtures: a tile grid from an ASCII picture or a ".map" grid file, written
// as the game reads a map:
//   "DaxMap/map.xml"         one dictionary section per map id: "xPixel", "yPixel", "map"
//   "DaxMap/<id>/<id>.res"   zlib stream: int32 0, int32 0, bitmaps A (walkable),
//                            B (translucent), C (safe), D (unused), string E (one byte
//                            per tile: bit 0 water, bit 1 shallow, bits 2-7 experience)
//   "DaxMap/<n>/<n>.xml"     background layout, section "MapInfo": "HorNum", "VerNum"
//   "DaxMap/<n>/<c>_<r>.jpg.bt" background tiles (image headers only), file row 0 at the top
//   "res/d_map.res"          the map table rows (36 columns)
// Bitmaps are most significant bit first, tile i = x + y * width.
//
// ASCII legend: '.' 'G' walkable; '#' '@' 'O' 'T' 'W' blocked; 'a' walkable and
// translucent; 's' walkable and safe; '~' walkable water; ',' walkable shallow water.

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/ResWriter.h"

namespace mapw {

struct Tile {
    bool walk = false;
    bool alpha = false;
    bool safe = false;
    uint8_t e = 0;
};

class MapGrid {
public:
    MapGrid() {}
    // All tiles walkable when open, else all blocked.
    MapGrid(int width, int height, bool open = true);

    // Rows of equal length; false (and an error text) on an unknown character or a ragged row.
    static bool FromAscii(const std::vector<std::string>& rows, MapGrid& out, std::string* error = nullptr);
    // "type octile", "height H", "width W", "map", then H rows of W characters.
    static bool FromGridFile(const std::string& path, MapGrid& out, std::string* error = nullptr);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    Tile& at(int x, int y) { return m_tiles[static_cast<size_t>(y) * m_width + x]; }
    const Tile& at(int x, int y) const { return m_tiles[static_cast<size_t>(y) * m_width + x]; }
    bool Walkable(int x, int y) const { return Inside(x, y) && at(x, y).walk; }
    void SetWalk(int x, int y, bool walk) { at(x, y).walk = walk; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Tile> m_tiles;
};

// Ways to damage an information file on purpose.
struct InfoOptions {
    int shortBitmap = -1;   // 0-3: this bitmap is cut to ceil(N / 8) - shortBy bytes
    int shortBy = 1;
    bool omitE = false;     // the file ends after bitmap D
    uint8_t bitmapDFill = 0x00;
};

// The inflated information file, and the file itself.
fixtures::Bytes InfoPlain(const MapGrid& grid, const InfoOptions& options = InfoOptions());
fixtures::Bytes InfoFile(const MapGrid& grid, const InfoOptions& options = InfoOptions());

// The 36 columns of "res/d_map.res".
std::vector<fixtures::Column> MapTableColumns();

struct MapEntry {
    int id = 0;
    int image = 0;       // background folder number ("map"); 0: the id
    int xPixel = -1;     // -1: grid width * 25
    int yPixel = -1;
    std::string name;
    int safe = 0;
    int roseResurrection = 0;  // 1 or more: the death dialog's rose revive is refused here
    int enterLevel = 1;        // the lowest hero level that may enter
    bool writeInfo = true;    // "DaxMap/<id>/<id>.res"
    bool writeLayout = true;  // "DaxMap/<n>/<n>.xml"
    bool inDictionary = true; // a section in "DaxMap/map.xml"
    bool inTable = true;      // a row in "res/d_map.res"
    InfoOptions info;
    MapGrid grid;
};

// The background tiles of folder n, columns x rows of 256-pixel image headers
// ("DaxMap/<n>/<column>_<file row>.jpg.bt").
bool WriteMapTiles(const std::string& root, int n, int columns, int rows);

// Collects maps and writes the whole set under a package root.
class MapSetWriter {
public:
    MapSetWriter& Add(const MapEntry& entry);
    bool Write(const std::string& root) const;

private:
    std::vector<MapEntry> m_entries;
};

}  // namespace mapw

#endif
