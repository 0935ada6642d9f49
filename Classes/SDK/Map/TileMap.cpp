#include "SDK/Map/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "Engine/Director.h"
#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "SDK/core/CLog.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/Utility.h"
#include "World/CLoadResData.h"

namespace Dax {

namespace {
const char* const kLog = "TileMap.log";
}

CTileMap::CTileMap() {}

CTileMap::~CTileMap() {
    RemoveAllTiles();
    STileInfo info;
    while (m_finished.TryPop(info)) _FreeRes(info.pRes);
}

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
    try {
        m_tiles.assign(static_cast<size_t>(columns) * rows, nullptr);
    } catch (const std::bad_alloc&) {
        Sarnik::CLog::Log(kLog, "CTileMap::Init new maptiles fail! pPath:%s nXNum:%d, nYNum:%d, nSize:%d", folder,
                          columns, rows, pixelSize);
        return false;
    }
    m_strFolder = folder;
    m_nColumns = columns;
    m_nRows = rows;
    m_nTileSize = static_cast<unsigned short>(PixelToPhysical(pixelSize));
    if (m_nTileSize == 0) m_nTileSize = 1;
    m_curRect = STileMapRect();
    m_nRequests = 0;
    return true;
}

engine::Sprite* CTileMap::GetTile(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_nColumns || row >= m_nRows) return nullptr;
    return m_tiles[static_cast<size_t>(row) * m_nColumns + column];
}

int CTileMap::GetLiveTileCount() const {
    int live = 0;
    for (engine::Sprite* tile : m_tiles)
        if (tile) ++live;
    return live;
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
    // A node far off the map gives bounds beyond the short range: no block then.
    if (left > right || bottom > top) return STileMapRect();
    return STileMapRect(static_cast<short>(left), static_cast<short>(right), static_cast<short>(bottom),
                        static_cast<short>(top));
}

void CTileMap::SetMapNodePos(GamePoint nodePos) {
    const STileMapRect block = _GetTiles(nodePos);
    if (block == m_curRect) return;
    // The cut: what the old and the new block share.
    STileMapRect cut(std::max(m_curRect.left, block.left), std::min(m_curRect.right, block.right),
                     std::max(m_curRect.bottom, block.bottom), std::min(m_curRect.top, block.top));
    if (!m_curRect.CheckRect() || !block.CheckRect()) cut = STileMapRect();
    _RemoveTilesByCutTile(cut);
    _AddTiles(block, cut);
    m_curRect = block;
}

void CTileMap::_RemoveTilesByCutTile(const STileMapRect& keep) {
    if (!keep.CheckRect()) {
        _RemoveTiles(m_curRect);
        return;
    }
    // A sliding block leaves one strip per axis; a block that changed its size
    // (clamped at an edge) may leave two, so every tile outside the cut goes.
    for (int row = m_curRect.bottom; row <= m_curRect.top; ++row)
        for (int column = m_curRect.left; column <= m_curRect.right; ++column)
            if (!keep.Contains(column, row)) _RemoveTile(row * m_nColumns + column);
}

void CTileMap::_RemoveTiles(const STileMapRect& block) {
    if (m_tiles.empty()) {
        Sarnik::CLog::Log(kLog, "CTileMap::_RemoveTiles m_pMapTiles==NULL");
        return;
    }
    if (!block.CheckRect()) return;
    for (int row = block.bottom; row <= block.top; ++row)
        for (int column = block.left; column <= block.right; ++column) _RemoveTile(row * m_nColumns + column);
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

void CTileMap::_AddTiles(const STileMapRect& block, const STileMapRect& have) {
    if (!block.CheckRect() || m_tiles.empty()) return;
    for (int row = block.bottom; row <= block.top; ++row) {
        for (int column = block.left; column <= block.right; ++column) {
            if (have.CheckRect() && have.Contains(column, row)) continue;
            if (!m_bAsync)
                _AddTile(column, row);
            else if (m_bLoaderRoad)
                _AddTileAsync(column, row);
            else
                _AddTileAsyncJPG(column, row);
        }
    }
    m_bAsync = 1;
}

void CTileMap::_AddTile(int column, int row) {
    const size_t index = static_cast<size_t>(row) * m_nColumns + column;
    if (index >= m_tiles.size() || m_tiles[index]) return;
    ++m_nRequests;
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

bool CTileMap::_PlacePlaceholder(int column, int row) {
    engine::Sprite* sprite = new (std::nothrow) engine::Sprite();
    if (!sprite) {
        Sarnik::CLog::Log(kLog, "CTileMap::_AddTile create Sprite fail!");
        return false;
    }
    sprite->autorelease();
    m_tiles[static_cast<size_t>(row) * m_nColumns + column] = sprite;
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(static_cast<float>(column * m_nTileSize), static_cast<float>(row * m_nTileSize));
    addChild(sprite);
    return true;
}

void CTileMap::_AddTileAsyncJPG(int column, int row) {
    const int index = row * m_nColumns + column;
    if (index < 0 || static_cast<size_t>(index) >= m_tiles.size() || m_tiles[index]) return;
    ++m_nRequests;
    ++m_nPending;
    // The completion names its tile: a cached picture is answered ahead of loads
    // still running, so order says nothing. The layer lives until it has run.
    engine::RefPtr<CTileMap> self(this);
    engine::TextureCache::getInstance()->addImageAsync(
        TileFile(column, row), [self, index](engine::Texture* texture) { self->_AsyncCallBack(texture, index); });
    _PlacePlaceholder(column, row);
}

void CTileMap::_AsyncCallBack(engine::Texture* texture, int index) {
    if (m_nPending > 0) --m_nPending;
    if (!texture) return;
    if (index < 0 || static_cast<size_t>(index) >= m_tiles.size() || !m_tiles[index]) {
        // Scrolled out before it arrived.
        engine::TextureCache::getInstance()->removeTexture(texture);
        return;
    }
    engine::Sprite* sprite = m_tiles[index];
    sprite->setTexture(texture);
    sprite->setTextureRect(engine::Rect(0.f, 0.f, static_cast<float>(texture->getPixelsWide()),
                                        static_cast<float>(texture->getPixelsHigh())));
}

void CTileMap::_AddTileAsync(int column, int row) {
    const int index = row * m_nColumns + column;
    if (index < 0 || static_cast<size_t>(index) >= m_tiles.size() || m_tiles[index]) return;
    ++m_nRequests;
    const std::string file = TileFile(column, row);
    CLoadResData::GetInstance()->LoadMapTile(file.c_str(), index, this, &CTileMap::_AsyncCallBack);
    if (m_nLoading == 0) schedule(&CTileMap::_TimeToAddSprite);
    ++m_nLoading;
    _PlacePlaceholder(column, row);
}

void CTileMap::_AsyncCallBack(SResData* res, int index) {
    STileInfo info;
    info.pRes = res;
    info.nIndex = index;
    m_finished.Push(info);
}

void CTileMap::_TimeToAddSprite(float) {
    STileInfo info;
    while (m_finished.TryPop(info)) {
        SResData* res = info.pRes;
        const int index = info.nIndex;
        if (res && res->pData && res->nSize > 0 && index >= 0 && static_cast<size_t>(index) < m_tiles.size() &&
            m_tiles[index]) {
            engine::Texture* texture = engine::TextureCache::getInstance()->addImageEx(
                res->strPath, res->pData, static_cast<size_t>(res->nSize));
            if (texture) {
                m_tiles[index]->setTexture(texture);
                m_tiles[index]->setTextureRect(engine::Rect(0.f, 0.f, static_cast<float>(texture->getPixelsWide()),
                                                            static_cast<float>(texture->getPixelsHigh())));
            }
        }
        _FreeRes(res);
        if (m_nLoading > 0) --m_nLoading;
    }
    if (m_nLoading == 0) unschedule(&CTileMap::_TimeToAddSprite);
}

void CTileMap::_FreeRes(SResData* res) {
    if (!res) return;
    CLoadResData::GarbageHandle(res->pData);
    delete[] res;
}

}  // namespace Dax
