/*
 * Holds geometry and colour as plain copyable values that own nothing. A rectangle is stored as an
 * origin and a size, and its edges are computed from them on each call. Transforms map points
 * directly, and map rectangles by way of their corners. Default construction gives zero geometry,
 * colours with every channel at 255 and the identity transform.
 */
#pragma once
// Plain value types shared by the engine layer: points, sizes, rectangles, colours, 2D affine transforms.

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;
    Vec2() = default;
    Vec2(float px, float py) : x(px), y(py) {}
    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // Exact comparison with no tolerance: results that differ by rounding are unequal, and NaN is
    // unequal even to itself. Size and Rect compare the same way.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    bool equals(const Vec2& o) const { return *this == o; }
};
// An alias, not a new type, so overloads cannot tell Point from Vec2.
typedef Vec2 Point;

struct Size {
    float width = 0.f;
    float height = 0.f;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
};

// Sizes are not normalised: with a negative width getMaxX falls below getMinX, and containsPoint
// is then false for every point.
struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2.f; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2.f; }
    // Edges included.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as intersecting.
    bool intersectsRect(const Rect& r) const {
        // Tests for a gap on either axis and negates it: x ranges 0..10 and 10..20 intersect
        // because 10 < 10 is false, while 0..10 and 11..20 do not.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool equals(const Rect& o) const { return *this == o; }
};

struct Color3B {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    Color3B() = default;
    Color3B(unsigned char pr, unsigned char pg, unsigned char pb) : r(pr), g(pg), b(pb) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;
    Color4B() = default;
    Color4B(unsigned char pr, unsigned char pg, unsigned char pb, unsigned char pa) : r(pr), g(pg), b(pb), a(pa) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AffineTransform {
    // (a, b) is where the unit x vector lands and (c, d) the unit y vector, before the shift. A
    // quarter turn with a = 0, b = 1, c = -1, d = 0 takes (1, 0) to (0, 1).
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static AffineTransform identity() { return AffineTransform(); }
    Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // (this after other): applies other first, then this.
    AffineTransform concat(const AffineTransform& other) const;
    // A transform with zero determinant yields identity, so applying the result does not lead back
    // to the original point.
    AffineTransform inverse() const;
    // Gives the upright box around the mapped corners; after a rotation it can be larger than the
    // shape itself.
    Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
