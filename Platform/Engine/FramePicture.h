#ifndef VALTO_ENGINE_FRAMEPICTURE_H
#define VALTO_ENGINE_FRAMEPICTURE_H

// A picture of one frame's draw record, for a person to look at: each sprite is its
// rectangle in a colour taken from its texture's name (our textures carry sizes, not
// pixels) with a thin outline and its frame name where it fits; labels are their text,
// laid out with a CJK font; the scissor clips. The record must be detailed
// (DrawRecorder::setDetailed) for its ops to be drawn.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/DrawRecorder.h"
#include "Engine/Types.h"

namespace engine {

struct PictureColor {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    bool operator==(const PictureColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const PictureColor& o) const { return !(*this == o); }
};

class FramePicture {
public:
    // A picture of width x height pixels showing the world rectangle (0, 0)-(world) fitted
    // into viewport (pixels, y down from the top left), as the director fits the design area.
    FramePicture(int width, int height, const Size& world, const Rect& viewport);
    // The director's frame size, design size and viewport.
    static FramePicture ofDirector();

    void draw(const std::vector<DrawOp>& ops);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Pixel (x, y), y down from the top left.
    PictureColor at(int x, int y) const;
    // RGBA rows, top row first.
    const std::vector<unsigned char>& pixels() const { return m_rgba; }
    bool writePng(const std::string& path, std::string* error) const;

    // What a sprite of that texture or frame is filled with before its tint.
    static PictureColor fillOf(const std::string& name);
    static const PictureColor kClear;
    static const PictureColor kOutline;
    // The font file labels are drawn with; empty when none is installed (labels are then
    // drawn as their rectangles' outlines).
    static const std::string& fontPath();

private:
    struct Mapping;
    void drawBox(const DrawOp& op, const Mapping& m);
    void drawLabel(const DrawOp& op, const Mapping& m);
    // A sprite showing part of a render target (the toolkit's glyph pages): the labels
    // drawn into that part. False when the part holds no label.
    bool drawFromTarget(const DrawOp& op, const Mapping& m);
    void drawSmallText(const std::string& text, int left, int top, int right, int bottom, const DrawOp& op);
    void blend(int x, int y, PictureColor c, float alpha);
    bool clipped(const DrawOp& op, int x, int y) const;
    Vec2 toWorld(float px, float py) const;
    Vec2 toPixel(const Vec2& world) const;

    int m_width;
    int m_height;
    Size m_world;
    Rect m_viewport;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    std::vector<unsigned char> m_rgba;
};

} // namespace engine

#endif
