#pragma once
// The map camera: knows the map and view sizes, keeps the view inside the map and
// publishes the centre and the half size of the area in which entities are shown.

#include "SDK/Map/GameGeometry.h"

namespace Dax {

class CViewPort {
public:
    virtual ~CViewPort() {}

    // Created on first use; lives for the whole process.
    static CViewPort* GetInstance();

    // Design pixels; the half show size is half the view grown by 64 pixels on every side.
    void SetViewSize(GameSize size);
    // Map pixels.
    void SetMapSize(GameSize size);
    void SetMapSize(float width, float height) { SetMapSize(GameSize(width, height)); }
    // Centres the view on a map point (y up), clamped to the map; answers the origin.
    GamePoint Move(GamePoint centre);

    GameSize GetMapSize() const { return m_mapSize; }
    GameSize GetViewSize() const { return m_viewSize; }
    GameSize GetHalfShowSize() const { return m_halfShowSize; }
    GamePoint GetViewPortCT() const { return m_centre; }
    GamePoint GetOrigin() const { return m_origin; }

private:
    GameSize m_mapSize;
    GameSize m_viewSize;
    GameSize m_halfShowSize;
    GamePoint m_origin;
    GamePoint m_centre;
};

}  // namespace Dax
