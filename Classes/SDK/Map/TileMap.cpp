#include "SDK/Map/TileMap.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "SDK/core/CLog.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
const char* const kLog = "TileMap.log";
}

CTileMap::CTileMap() {}

CTileMap::~CTileMap() { RemoveAllTiles(); }

CTileMap* CTileMap::Create(const char* layoutPath) {
    if (!layoutPath) {
        Sarnik::CLog::Log(kLog, "CTileMap::Create file name is null!");
        return nullptr;
    }
    CXmlParser parser;
    int columns = 0;
    int rows = 0;
    if (parser.LoadXmlResource(layoutPath)) {
        parser.GetInt(columns, "MapInfo", "HorNum");
        parser.GetInt(rows, "MapInfo", "VerNum");
    }
    // Counts past a short are as bad as missing ones.
    if (columns <= 0 || rows <= 0 || columns > 0x7fff || rows > 0x7fff) {
        Sarnik::CLog::Log(kLog, "CTileMap::Create %s HorNum:%d VerNum:%d", layoutPath, columns, rows);
        return nullptr;
    }
    std::string path(layoutPath);
    std::string::size_type slash = path.rfind('/');
    std::string folder = (slash == std::string::npos ? path : path.substr(0, slash)) + "/";
    return Create(folder.c_str(), static_cast<short>(columns), static_cast<short>(rows), 256);
}

CTileMap* CTileMap::Create() {
    CTileMap* layer = new (std::nothrow) CTileMap();
    if (layer) layer->autorelease();
    return layer;
}

CTileMap* CTileMap::Create(const char* folder, short columns, short rows, unsigned short pixelSize) {
    CTileMap* layer = new (std::nothrow) CTileMap();
    if (!layer) return nullptr;
    if (!layer->Init(folder, columns, rows, pixelSize)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CTileMap::Init(const char* folder, short columns, short rows, unsigned short pixelSize) {
    if (!folder || columns <= 0 || rows <= 0 || pixelSize == 0) {
        Sarnik::CLog::Log(kLog, "CTileMap::Init Param: pPath:0x%x, nXNum:%d, nYNum:%d, nSize:%d",
                          static_cast<unsigned>(reinterpret_cast<uintptr_t>(folder)), columns, rows, pixelSize);
        return false;
    }
    RemoveAllTiles();
    m_tiles.assign(static_cast<size_t>(columns) * rows, nullptr);
    m_strFolder = folder;
    m_nColumns = columns;
    m_nRows = rows;
    m_nTileSize = static_cast<unsigned short>(PixelToPhysical(pixelSize));
    if (m_nTileSize == 0) m_nTileSize = 1;
    m_curRect = STileMapRect();
    return true;
}

engine::Sprite* CTileMap::GetTile(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_nColumns || row >= m_nRows) return nullptr;
    return m_tiles[static_cast<size_t>(row) * m_nColumns + column];
}

std::string CTileMap::TileFile(int column, int row) const {
    return m_strFolder + IntToString(column) + "_" + IntToString(m_nRows - 1 - row) + ".jpg.bt";
}

STileMapRect CTileMap::_GetTiles(GamePoint nodePos) const {
    if (m_tiles.empty()) return STileMapRect();
    engine::Director* director = engine::Director::peekInstance();
    engine::Size win = director ? director->getWinSize() : engine::Size(0.f, 0.f);
    const int t = m_nTileSize;
    const int h = t / 2;
    int left = static_cast<int>(std::trunc(-nodePos.x - h)) / t;
    int right = static_cast<int>(std::trunc(win.width - nodePos.x + h)) / t;
    int bottom = static_cast<int>(std::trunc(-nodePos.y - h)) / t;
    int top = static_cast<int>(std::trunc(win.height - nodePos.y + h)) / t;
    if (left < 0) left = 0;
    if (right >= m_nColumns) right = m_nColumns - 1;
    if (bottom < 0) bottom = 0;
    if (top >= m_nRows) top = m_nRows - 1;
    STileMapRect block(static_cast<short>(left), static_cast<short>(right), static_cast<short>(bottom),
                       static_cast<short>(top));
    return block.CheckRect() ? block : STileMapRect();
}

void CTileMap::SetMapNodePos(GamePoint nodePos) {
    const STileMapRect block = _GetTiles(nodePos);
    if (block == m_curRect) return;
    if (m_curRect.CheckRect()) {
        for (int row = m_curRect.bottom; row <= m_curRect.top; ++row)
            for (int column = m_curRect.left; column <= m_curRect.right; ++column)
                if (!block.CheckRect() || column < block.left || column > block.right || row < block.bottom ||
                    row > block.top)
                    _RemoveTile(row * m_nColumns + column);
    }
    if (block.CheckRect()) {
        for (int row = block.bottom; row <= block.top; ++row)
            for (int column = block.left; column <= block.right; ++column) _AddTile(column, row);
    }
    m_curRect = block;
}

void CTileMap::_AddTile(int column, int row) {
    const size_t index = static_cast<size_t>(row) * m_nColumns + column;
    if (index >= m_tiles.size() || m_tiles[index]) return;
    engine::Sprite* sprite = engine::Sprite::create(TileFile(column, row));
    if (!sprite) {
        Sarnik::CLog::Log(kLog, "CTileMap::_AddTile create Sprite fail!");
        return;
    }
    m_tiles[index] = sprite;
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(static_cast<float>(column * m_nTileSize), static_cast<float>(row * m_nTileSize));
    addChild(sprite);
}

void CTileMap::_RemoveTile(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_tiles.size() || !m_tiles[index]) return;
    engine::Sprite* sprite = m_tiles[index];
    engine::Texture* texture = sprite->getTexture();
    if (texture) texture->retain();
    removeChild(sprite, true);
    m_tiles[index] = nullptr;
    if (texture) {
        engine::TextureCache::getInstance()->removeTexture(texture);
        texture->release();
    }
}

void CTileMap::RemoveAllTiles() {
    for (size_t i = 0; i < m_tiles.size(); ++i) _RemoveTile(static_cast<int>(i));
    m_curRect = STileMapRect();
}

}  // namespace Dax
