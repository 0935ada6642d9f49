/*
 * Turns tile grids into the map files of a data folder. A MapGrid is built open or closed, from
 * character rows, or from a grid file, whose rows go through FromAscii as well. InfoPlain
 * serialises a grid and InfoFile compresses the result. MapSetWriter collects entries through Add;
 * Write then emits the files of each map, and after them the dictionary and table that cover the
 * whole set. It stops at the first failure and leaves files already written in place.
 */
#include "maps/MapWriter.h"

#include <fstream>
#include <sstream>

#include "fixtures/MapLayouts.h"
#include "fixtures/PlistWriter.h"
#include "ui/ImageFixture.h"

namespace mapw {

MapGrid::MapGrid(int width, int height, bool open) : m_width(width), m_height(height) {
    Tile tile;
    tile.walk = open;
    // Casting width first makes the product a size_t, so it cannot overflow int.
    m_tiles.assign(static_cast<size_t>(width) * height, tile);
}

namespace {

bool TileOf(char c, Tile& tile) {
    // Every character starts from a default Tile, so no flag of the cell's earlier value survives.
    tile = Tile();
    switch (c) {
    case '.': case 'G': tile.walk = true; return true;
    case '#': case '@': case 'O': case 'T': case 'W': return true;
    case 'a': tile.walk = true; tile.alpha = true; return true;
    case 's': tile.walk = true; tile.safe = true; return true;
    case '~': tile.walk = true; tile.e = 1; return true;
    case ',': tile.walk = true; tile.e = 2; return true;
    default: return false;
    }
}

// A null error is allowed; the caller then learns only that the call failed.
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Bit i of a most-significant-first bitmap of n tiles.
fixtures::Bytes Bitmap(const MapGrid& grid, bool (*bit)(const Tile&)) {
    const size_t n = static_cast<size_t>(grid.width()) * grid.height();
    // Rounds up to whole bytes: 200 tiles take 25 bytes, 201 take 26, with the spare bits left
    // zero.
    fixtures::Bytes bytes((n + 7) / 8, 0);
    for (size_t i = 0; i < n; ++i) {
        const Tile& tile = grid.at(static_cast<int>(i % grid.width()), static_cast<int>(i / grid.width()));
        // Tiles are numbered row by row. On a grid 6 wide, tile 10 is x 4, y 1, and sets mask 0x20
        // in byte 1.
        if (bit(tile)) bytes[i / 8] |= static_cast<unsigned char>(0x80u >> (i % 8));
    }
    return bytes;
}

std::string AsText(const fixtures::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

bool MapGrid::FromAscii(const std::vector<std::string>& rows, MapGrid& out, std::string* error) {
    if (rows.empty() || rows[0].empty()) {
        SetError(error, "empty grid");
        return false;
    }
    // Filled locally and copied to out only once every row has passed, so a failure leaves out as
    // it was.
    MapGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), false);
    for (size_t y = 0; y < rows.size(); ++y) {
        if (rows[y].size() != rows[0].size()) {
            SetError(error, "row " + std::to_string(y) + " has another length");
            return false;
        }
        for (size_t x = 0; x < rows[y].size(); ++x) {
            if (!TileOf(rows[y][x], grid.at(static_cast<int>(x), static_cast<int>(y)))) {
                SetError(error, std::string("unknown tile '") + rows[y][x] + "'");
                return false;
            }
        }
    }
    out = grid;
    return true;
}

bool MapGrid::FromGridFile(const std::string& path, MapGrid& out, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        SetError(error, "cannot open " + path);
        return false;
    }
    // A missing size stays -1 and an unreadable one becomes 0; the check after the header rejects
    // both.
    int width = -1;
    int height = -1;
    std::string line;
    // Header lines may come in any order before "map", and lines with other keys are skipped.
    while (std::getline(in, line)) {
        // getline strips only the newline, so a file with CRLF ends would otherwise give rows one
        // character too wide.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "height") words >> height;
        else if (key == "width") words >> width;
        else if (key == "map") break;
    }
    if (width <= 0 || height <= 0) {
        SetError(error, "no size in " + path);
        return false;
    }
    std::vector<std::string> rows;
    // The row count is tested before reading, so lines after the last expected row are ignored.
    while (static_cast<int>(rows.size()) < height && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (static_cast<int>(line.size()) != width) {
            SetError(error, "row " + std::to_string(rows.size()) + " of " + path + " is not " + std::to_string(width) + " wide");
            return false;
        }
        rows.push_back(line);
    }
    if (static_cast<int>(rows.size()) != height) {
        SetError(error, path + " ends after " + std::to_string(rows.size()) + " rows");
        return false;
    }
    return FromAscii(rows, out, error);
}

fixtures::Bytes InfoPlain(const MapGrid& grid, const InfoOptions& options) {
    // The fourth predicate is always false because only the length of that bitmap matters here;
    // its bytes are overwritten with bitmapDFill below.
    fixtures::Bytes bitmaps[4] = {
        Bitmap(grid, [](const Tile& t) { return t.walk; }),
        Bitmap(grid, [](const Tile& t) { return t.alpha; }),
        Bitmap(grid, [](const Tile& t) { return t.safe; }),
        Bitmap(grid, [](const Tile&) { return false; }),
    };
    for (unsigned char& b : bitmaps[3]) b = options.bitmapDFill;
    // Cutting happens before serialising, so the written length matches the shortened bitmap.
    // Cutting 25 bytes by 3 leaves 22, by 30 leaves none; an index outside 0 to 3 cuts nothing.
    if (options.shortBitmap >= 0 && options.shortBitmap < 4) {
        fixtures::Bytes& cut = bitmaps[options.shortBitmap];
        const size_t by = static_cast<size_t>(options.shortBy);
        cut.resize(cut.size() > by ? cut.size() - by : 0);
    }
    fixtures::ByteWriter out(true);
    out.I32(0).I32(0);
    for (const fixtures::Bytes& bitmap : bitmaps) out.String32(AsText(bitmap));
    // Unlike the bitmaps, this block holds one byte per tile, row by row. omitE leaves out its
    // length field too.
    if (!options.omitE) {
        std::string e;
        for (int y = 0; y < grid.height(); ++y)
            for (int x = 0; x < grid.width(); ++x) e.push_back(static_cast<char>(grid.at(x, y).e));
        out.String32(e);
    }
    return out.bytes();
}

fixtures::Bytes InfoFile(const MapGrid& grid, const InfoOptions& options) {
    return fixtures::ZlibCompress(InfoPlain(grid, options));
}

std::vector<fixtures::Column> MapTableColumns() { return fixtures::DMapTableColumns(); }

bool WriteMapTiles(const std::string& root, int n, int columns, int rows) {
    const uiw::Bytes tile = uiw::PngHeader(256, 256);
    // Names put the column first: 2_5 is column 2, row 5. Every tile gets the same bytes.
    const std::string folder = root + "/DaxMap/" + std::to_string(n) + "/";
    for (int c = 0; c < columns; ++c)
        for (int f = 0; f < rows; ++f)
            if (!fixtures::WriteBytes(folder + std::to_string(c) + "_" + std::to_string(f) + ".jpg.bt", tile))
                return false;
    return true;
}

MapSetWriter& MapSetWriter::Add(const MapEntry& entry) {
    m_entries.push_back(entry);
    return *this;
}

bool MapSetWriter::Write(const std::string& root) const {
    fixtures::PlistWriter dictionary;
    fixtures::TableWriter table(MapTableColumns());
    bool anyRow = false;
    for (const MapEntry& entry : m_entries) {
        // Image 0 means the map uses its own id. The info file goes into the id's folder but the
        // layout into the image's, so entries sharing an image write the same layout file and the
        // last one stays.
        const int image = entry.image ? entry.image : entry.id;
        // Only a negative size is derived, at 25 pixels per tile: 140 tiles give 3500. An explicit
        // 0 is kept.
        const int xPixel = entry.xPixel >= 0 ? entry.xPixel : entry.grid.width() * 25;
        const int yPixel = entry.yPixel >= 0 ? entry.yPixel : entry.grid.height() * 25;
        const std::string id = std::to_string(entry.id);
        if (entry.inDictionary)
            dictionary.Section(id).SetInteger("xPixel", xPixel).SetInteger("yPixel", yPixel).SetInteger("map", image);
        if (entry.writeInfo &&
            !fixtures::WriteBytes(root + "/DaxMap/" + id + "/" + id + ".res", InfoFile(entry.grid, entry.info)))
            return false;
        if (entry.writeLayout) {
            fixtures::PlistWriter layout;
            // Counts 256-pixel image tiles, rounded up so the edge is covered: 3500 x 2000 pixels
            // need 14 x 8.
            layout.Section("MapInfo")
                .SetInteger("HorNum", (xPixel + 255) / 256)
                .SetInteger("VerNum", (yPixel + 255) / 256);
            const std::string n = std::to_string(image);
            if (!layout.WriteFile(root + "/DaxMap/" + n + "/" + n + ".xml")) return false;
        }
        if (entry.inTable) {
            // Cells are matched to MapTableColumns by position, so a column added or moved there
            // needs the same change here.
            fixtures::Row row = {entry.name.empty() ? "map" + id : entry.name, entry.id, 0, xPixel, yPixel, entry.enterLevel, 100,
                                 entry.safe, 1, 1, 1, 0, 0, 0, 0, entry.id, 0, 0, entry.id, 0, 0, "|1|", 0, 0, 0, 0,
                                 "[0,0]", 1, 0, "", 0, 0, "[", "[", 0, entry.roseResurrection};
            table.AddRow(row);
            anyRow = true;
        }
    }
    // The dictionary is written even when no entry asked for it, while the table file appears only
    // if at least one row was added.
    if (!dictionary.WriteFile(root + "/DaxMap/map.xml")) return false;
    if (anyRow && !table.WriteFile(root + "/res/d_map.res")) return false;
    return true;
}

}  // namespace mapw
