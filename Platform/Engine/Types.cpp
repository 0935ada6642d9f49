/*
 * Composes and inverts 2D transforms and maps rectangles through them.
 */
#include "Engine/Types.h"

#include <algorithm>

namespace engine {

// The other transform's shift passes through this matrix before this one's is added: scale 2
// concat a shift of (3, 0) gives tx = 2 * 3 = 6.
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    AffineTransform r;
    if (det == 0.f) return r;  // degenerate (scale 0): identity keeps callers finite
    float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Scale 2 with tx = 6 has det 4, so tx becomes -12 * 0.25 = -3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& rc) const {
    Vec2 p[4] = {apply(Vec2(rc.getMinX(), rc.getMinY())), apply(Vec2(rc.getMaxX(), rc.getMinY())),
                 apply(Vec2(rc.getMinX(), rc.getMaxY())), apply(Vec2(rc.getMaxX(), rc.getMaxY()))};
    // Starting from a real corner, not zero, keeps the origin from stretching the box; taking all
    // four covers rotation and mirroring.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
