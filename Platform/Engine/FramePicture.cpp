/*
 * Paints a recorded list of draw operations into an RGBA pixel buffer and saves it as a PNG. The
 * draw method walks the detailed ops in order, works out each one's transform and pixel bounds,
 * and passes it on: labels become FreeType text, sprites of a render target show the labels
 * recorded there, and the rest become coloured boxes. Each painter visits the pixels in those
 * bounds, maps their centres back to node space, tests the scissor and blends. All text shares one
 * font face, whose pixel size must be set before text is measured or rendered.
 */
#include "Engine/FramePicture.h"

#include <png.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>

#include "Engine/Director.h"
#include "Engine/RenderTexture.h"

namespace engine {

const PictureColor FramePicture::kClear = {24, 24, 32, 255};

namespace {

// Fonts with the CJK range, in the order they are tried; VALTO_PICTURE_FONT goes first.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

// The empty-path test covers a font variable that is set but blank.
bool isFile(const std::string& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// One FreeType face for every picture of the run.
class Font {
public:
    static Font& get()
    {
        static Font font;
        return font;
    }
    FT_Face face() const { return m_face; }
    const std::string& path() const { return m_path; }
    // Sets the pixel size; false without a face.
    bool size(int px)
    {
        if (m_face == nullptr)
            return false;
        if (px != m_px && FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(px)) != 0)
            return false;
        m_px = px;
        return true;
    }

private:
    // The first candidate that exists and that FreeType can open wins. If none does, the face
    // stays null and the path empty, which is how the painters learn that there is no font.
    Font()
    {
        std::vector<std::string> candidates;
        if (const char* env = std::getenv("VALTO_PICTURE_FONT"))
            candidates.emplace_back(env);
        for (const char* f : kFontFiles)
            candidates.emplace_back(f);
        if (FT_Init_FreeType(&m_lib) != 0) {
            m_lib = nullptr;
            return;
        }
        for (const std::string& path : candidates) {
            if (isFile(path) && FT_New_Face(m_lib, path.c_str(), 0, &m_face) == 0) {
                m_path = path;
                return;
            }
            m_face = nullptr;
        }
    }
    ~Font()
    {
        // The face goes before the library that made it, since FT_Done_FreeType frees the
        // library's remaining faces itself.
        if (m_face != nullptr)
            FT_Done_Face(m_face);
        if (m_lib != nullptr)
            FT_Done_FreeType(m_lib);
    }
    FT_Library m_lib = nullptr;
    FT_Face m_face = nullptr;
    std::string m_path;
    int m_px = 0;
};

// Next code point of UTF-8 text; a broken sequence reads as U+FFFD and one byte.
uint32_t nextCodePoint(const std::string& s, size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes, with -1 for a byte that
    // cannot start a sequence.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    // The lead byte gives its low bits and each continuation byte adds six. For E4 B8 AD that is
    // 0x4, then 0x138, then 0x4E2D.
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((n >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// An 8-bit coverage mask, y down.
struct Mask {
    int w = 0, h = 0;
    std::vector<unsigned char> a;
    unsigned char at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : a[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    // Keeps the larger coverage, so where two glyphs' bitmaps overlap the faint edge of one does
    // not erase the other. Points outside the mask are dropped, which lets text run over its box.
    void put(int x, int y, unsigned char v)
    {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        unsigned char& d = a[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        d = std::max(d, v);
    }
};

struct Glyph {
    uint32_t cp;
    int advance;
};

// FreeType gives advances in 1/64 pixel, so 640 becomes 10. Control characters and glyphs that
// fail to load take no width.
int advanceOf(FT_Face face, uint32_t cp)
{
    if (cp < 0x20 || FT_Load_Char(face, cp, FT_LOAD_DEFAULT) != 0)
        return 0;
    return static_cast<int>(face->glyph->advance.x >> 6);
}

// Lines of text at the face's current size: "\n" ends a line, and a line wider than
// wrap (when above 0) breaks before the glyph that passes it.
std::vector<std::vector<Glyph>> layOut(FT_Face face, const std::string& text, int wrap)
{
    std::vector<std::vector<Glyph>> lines(1);
    int pen = 0;
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = nextCodePoint(text, i);
        if (cp == '\n') {
            lines.emplace_back();
            pen = 0;
            continue;
        }
        const int adv = advanceOf(face, cp);
        // With wrap 100 and advances of 40, the third glyph would end at 120 and starts a new
        // line. The test for an empty line keeps a glyph wider than wrap on a line of its own
        // instead of adding blank lines before it.
        if (wrap > 0 && pen + adv > wrap && !lines.back().empty()) {
            lines.emplace_back();
            pen = 0;
        }
        lines.back().push_back({cp, adv});
        pen += adv;
    }
    return lines;
}

// Adds one glyph to the mask. The pen and the baseline are in mask pixels, and the face must
// already have the size used for layout.
void renderGlyph(FT_Face face, uint32_t cp, int penX, int baseline, Mask& mask)
{
    if (cp < 0x20 || FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0)
        return;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
        for (unsigned col = 0; col < bm.width; ++col) {
            unsigned char v = 0;
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                v = bm.buffer[static_cast<long>(row) * bm.pitch + col];
            else if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                v = (bm.buffer[static_cast<long>(row) * bm.pitch + col / 8] & (0x80 >> (col % 8))) ? 255 : 0;
            if (v != 0)
                mask.put(penX + g->bitmap_left + static_cast<int>(col), baseline - g->bitmap_top + static_cast<int>(row), v);
        }
    }
}

int lineWidth(const std::vector<Glyph>& line)
{
    int w = 0;
    for (const Glyph& g : line)
        w += g.advance;
    return w;
}

// Text in a box of w x h pixels, aligned as the label says (0 left/top, 1 centre, 2 right/bottom).
Mask textMask(const std::string& text, int px, int w, int h, int hAlign, int vAlign, bool wrap)
{
    Mask mask;
    mask.w = w;
    mask.h = h;
    mask.a.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    Font& font = Font::get();
    if (w <= 0 || h <= 0 || px <= 0 || !font.size(px))
        return mask;
    FT_Face face = font.face();
    const auto lines = layOut(face, text, wrap ? w : 0);
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    // A line is a quarter taller than the type. At px 16 it is 20, so three lines centred in a
    // height of 100 start at 20.
    const int lineH = px + px / 4;
    const int blockH = lineH * static_cast<int>(lines.size());
    // A block taller than the box gets a negative top when centred or bottom aligned, and the rows
    // outside are dropped by Mask::put.
    int top = vAlign == 1 ? (h - blockH) / 2 : vAlign == 2 ? h - blockH : 0;
    for (const auto& line : lines) {
        const int lw = lineWidth(line);
        int pen = hAlign == 1 ? (w - lw) / 2 : hAlign == 2 ? w - lw : 0;
        const int baseline = top + (lineH - px) / 2 + ascender;
        for (const Glyph& g : line) {
            renderGlyph(face, g.cp, pen, baseline, mask);
            pen += g.advance;
        }
        top += lineH;
    }
    return mask;
}

PictureColor scaled(PictureColor c, float f)
{
    auto ch = [f](unsigned char v) { return static_cast<unsigned char>(std::min(255.f, v * f)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// White leaves the colour as it is and black turns it black. A channel of 200 under a tint of 128
// gives 100, as the division drops the fraction.
PictureColor tinted(PictureColor c, const Color3B& tint)
{
    return {static_cast<unsigned char>(c.r * tint.r / 255), static_cast<unsigned char>(c.g * tint.g / 255),
            static_cast<unsigned char>(c.b * tint.b / 255), c.a};
}

} // namespace

// Node space to picture pixels of one op.
struct FramePicture::Mapping {
    AffineTransform toNode;  // world to node
    // The bounds include both ends, so the initial -1 makes an empty range.
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the op's pixel bounds, clamped to the picture
    float pxPerUnit = 1.f;   // picture pixels per node unit (x)
    bool upright = true;     // no rotation or shear
};

// The picture is at least 1 x 1. The scales are pixels per world unit: a viewport 960 wide over a
// world 480 wide gives 2. A world without area leaves them at their initial values.
FramePicture::FramePicture(int width, int height, const Size& world, const Rect& viewport)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_world(world), m_viewport(viewport)
{
    if (m_world.width > 0 && m_world.height > 0) {
        m_scaleX = m_viewport.size.width / m_world.width;
        m_scaleY = m_viewport.size.height / m_world.height;
    }
    // Pixels are stored row by row from the top, four bytes each, and at, blend and writePng all
    // rely on this layout.
    m_rgba.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
    for (size_t i = 0; i < m_rgba.size(); i += 4) {
        m_rgba[i] = kClear.r;
        m_rgba[i + 1] = kClear.g;
        m_rgba[i + 2] = kClear.b;
        m_rgba[i + 3] = kClear.a;
    }
}

FramePicture FramePicture::ofDirector()
{
    Director* d = Director::getInstance();
    const Size frame = d->getFrameSize();
    return FramePicture(static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height)),
                        d->getWinSize(), d->getViewportRect());
}

const std::string& FramePicture::fontPath()
{
    return Font::get().path();
}

// The colour depends on the name alone, so a frame keeps its fill from one picture to the next.
PictureColor FramePicture::fillOf(const std::string& name)
{
    // FNV-1a of the name picks a hue; saturation and value stay in the middle so that
    // outlines and text read on every fill.
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // Hue falls in 0 to 359, saturation in 0.45 to 0.64 and value in 0.70 to 0.89.
    const float hue = static_cast<float>(h % 360u);
    const float s = 0.45f + static_cast<float>((h >> 9) % 20u) / 100.f;
    const float v = 0.70f + static_cast<float>((h >> 17) % 20u) / 100.f;
    const float c = v * s;
    const float x = c * (1.f - std::fabs(std::fmod(hue / 60.f, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    // Usual HSV to RGB conversion by 60-degree sector. Hue 90 with s 0.5 and v 0.8 gives c 0.4, x
    // 0.2 and m 0.4, so the result is 153, 204, 102.
    switch (static_cast<int>(hue / 60.f)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    const float m = v - c;
    auto ch = [m](float f) { return static_cast<unsigned char>(std::lround((f + m) * 255.f)); };
    return {ch(r), ch(g), ch(b), 255};
}

// The inverse of toPixel. World y points up and picture y down: with scale 2, world height 320 and
// a viewport at the origin, pixel (100, 40) is world (50, 300).
Vec2 FramePicture::toWorld(float px, float py) const
{
    return Vec2((px - m_viewport.origin.x) / m_scaleX, m_world.height - (py - m_viewport.origin.y) / m_scaleY);
}

Vec2 FramePicture::toPixel(const Vec2& w) const
{
    return Vec2(m_viewport.origin.x + w.x * m_scaleX, m_viewport.origin.y + (m_world.height - w.y) * m_scaleY);
}

PictureColor FramePicture::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    return {m_rgba[i], m_rgba[i + 1], m_rgba[i + 2], m_rgba[i + 3]};
}

// Mixes by the alpha argument and ignores c.a, so callers must pass opacity and coverage there.
// The stored alpha is set to 255, which keeps the picture opaque.
void FramePicture::blend(int x, int y, PictureColor c, float alpha)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || alpha <= 0.f)
        return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    alpha = std::min(1.f, alpha);
    auto mix = [alpha](unsigned char dst, unsigned char src) {
        return static_cast<unsigned char>(std::lround(src * alpha + dst * (1.f - alpha)));
    };
    m_rgba[i] = mix(m_rgba[i], c.r);
    m_rgba[i + 1] = mix(m_rgba[i + 1], c.g);
    m_rgba[i + 2] = mix(m_rgba[i + 2], c.b);
    m_rgba[i + 3] = 255;
}

bool FramePicture::clipped(const DrawOp& op, int x, int y) const
{
    if (!op.scissorOn)
        return false;
    // The test uses the pixel's centre, and the far edges are excluded, so two scissor rectangles
    // that share an edge never both claim a pixel.
    const Vec2 w = toWorld(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return w.x < op.scissor.getMinX() || w.x >= op.scissor.getMaxX() || w.y < op.scissor.getMinY() ||
           w.y >= op.scissor.getMaxY();
}

// Later ops paint over earlier ones, so the list must be in drawing order. Ops recorded without
// detail are skipped because they carry no size or transform.
void FramePicture::draw(const std::vector<DrawOp>& ops)
{
    for (const DrawOp& op : ops) {
        if (!op.detailed || op.kind == "clear" || op.opacity == 0)
            continue;
        const float w = op.contentSize.width, h = op.contentSize.height;
        // Written as a negated comparison so that a NaN size is skipped too.
        if (!(w > 0.f) || !(h > 0.f))
            continue;
        Mapping m;
        m.toNode = op.toWorld.inverse();
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        // All four corners are needed, since a rotated node's extremes may lie at any of them.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(w, 0), Vec2(0, h), Vec2(w, h)}) {
            const Vec2 p = toPixel(op.toWorld.apply(corner));
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
            continue;
        // Rounded outwards, with the exact test left to the painters: a span of 10.4 to 20.2
        // visits pixels 10 to 21, and 21 is rejected by its centre at 21.5. A node wholly outside
        // the picture gets an empty range.
        m.x0 = std::max(0, static_cast<int>(std::floor(minX)));
        m.y0 = std::max(0, static_cast<int>(std::floor(minY)));
        m.x1 = std::min(m_width - 1, static_cast<int>(std::ceil(maxX)));
        m.y1 = std::min(m_height - 1, static_cast<int>(std::ceil(maxY)));
        // The length of the node's x axis after the transform, so rotation does not change it. A
        // node scaled by 1.5 in a picture at scale 2 has 3 pixels per unit.
        m.pxPerUnit = std::sqrt(op.toWorld.a * op.toWorld.a + op.toWorld.b * op.toWorld.b) * m_scaleX;
        m.upright = std::fabs(op.toWorld.b) < 1e-4f && std::fabs(op.toWorld.c) < 1e-4f;
        if (op.kind == "label")
            drawLabel(op, m);
        else if (!drawFromTarget(op, m))
            drawBox(op, m);
    }
}

void FramePicture::drawBox(const DrawOp& op, const Mapping& m)
{
    const float w = op.contentSize.width, h = op.contentSize.height;
    // True when the pixel's centre falls in the node's rectangle. Working in node space makes the
    // same test serve rotated and scaled boxes.
    auto inside = [&](int x, int y) {
        const Vec2 n = m.toNode.apply(toWorld(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        return n.x >= 0.f && n.x < w && n.y >= 0.f && n.y < h;
    };
    const PictureColor fill = tinted(fillOf(op.detail), op.color);
    const PictureColor edge = scaled(fill, 0.5f);
    const float alpha = op.opacity / 255.f;
    for (int y = m.y0; y <= m.y1; ++y) {
        for (int x = m.x0; x <= m.x1; ++x) {
            if (!inside(x, y) || clipped(op, x, y))
                continue;
            // A pixel is border when one of its four neighbours is outside the node, which gives a
            // thin outline at any angle. The scissor plays no part here, so a box cut by it has no
            // edge along the cut.
            const bool border = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            blend(x, y, border ? edge : fill, alpha);
        }
    }
    // The frame's name, in small type inside an upright box large enough for a line of it.
    if (m.upright && m.x1 - m.x0 >= 24 && m.y1 - m.y0 >= 14) {
        std::string name = op.detail;
        const size_t slash = name.find_last_of('/');
        if (slash != std::string::npos)
            name = name.substr(slash + 1);
        drawSmallText(name, m.x0 + 2, m.y0 + 2, m.x1 - 2, m.y1 - 2, op);
    }
}

// Works straight in picture pixels with no node transform, which is why drawBox calls it only for
// upright boxes. The ink is the box's own fill at 0.35, darker than its edge at 0.5.
void FramePicture::drawSmallText(const std::string& text, int left, int top, int right, int bottom, const DrawOp& op)
{
    const int px = 10;
    const int w = right - left, h = std::min(bottom - top, px + px / 4);
    if (text.empty() || w <= 0 || h <= 0)
        return;
    const Mask mask = textMask(text, px, w, h, 0, 0, false);
    const PictureColor ink = scaled(tinted(fillOf(op.detail), op.color), 0.35f);
    const float alpha = op.opacity / 255.f;
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x)
            if (const unsigned char v = mask.at(x, y))
                if (!clipped(op, left + x, top + y))
                    blend(left + x, top + y, ink, alpha * v / 255.f);
}

// The text is first set in an upright mask at the label's on-screen scale, then each picture pixel
// looks up its place in that mask. Rotation is handled by the lookup alone.
void FramePicture::drawLabel(const DrawOp& op, const Mapping& m)
{
    const float w = op.contentSize.width, h = op.contentSize.height;
    // The lower bound keeps 1 / s finite for a label scaled down to nothing.
    const float s = std::max(m.pxPerUnit, 1e-3f);
    const int mw = std::max(1, static_cast<int>(std::ceil(w * s)));
    const int mh = std::max(1, static_cast<int>(std::ceil(h * s)));
    // A label far larger than the picture is not laid out glyph by glyph.
    if (static_cast<long>(mw) * mh > 4L * m_width * m_height)
        return;
    const int px = std::max(1, static_cast<int>(std::lround(op.fontSize * s)));
    // The stand-in's metrics and the font's differ a little: a line breaks only where it
    // is clearly wider than the label.
    bool wraps = false;
    // Measures the text without wrapping. With mw 200 a line of 215 stays whole, while one of 225
    // makes the text wrap at 200.
    if (Font::get().size(px))
        for (const auto& line : layOut(Font::get().face(), op.detail, 0))
            wraps = wraps || lineWidth(line) > mw + mw / 10;
    const Mask mask = textMask(op.detail, px, mw, mh, op.hAlign, op.vAlign, wraps);
    const PictureColor ink = {op.color.r, op.color.g, op.color.b, 255};
    const float alpha = op.opacity / 255.f;
    const bool haveFont = !fontPath().empty();
    for (int y = m.y0; y <= m.y1; ++y) {
        for (int x = m.x0; x <= m.x1; ++x) {
            if (clipped(op, x, y))
                continue;
            const Vec2 n = m.toNode.apply(toWorld(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            if (!(n.x >= 0.f && n.x < w && n.y >= 0.f && n.y < h))
                continue;
            if (!haveFont) {
                // Without a font the label shows as its box's outline.
                const Vec2 l = m.toNode.apply(toWorld(static_cast<float>(x) - 0.5f, static_cast<float>(y) + 0.5f));
                const Vec2 r = m.toNode.apply(toWorld(static_cast<float>(x) + 1.5f, static_cast<float>(y) + 0.5f));
                // l and r are the centres of the left and right neighbours, and 1 / s is one pixel
                // in node units, so the outline is about one pixel wide.
                if (l.x < 0.f || r.x >= w || n.y < 1.f / s || n.y >= h - 1.f / s)
                    blend(x, y, ink, alpha);
                continue;
            }
            // Node y points up and mask rows run down, hence h - n.y. An index just past the edge
            // reads as zero coverage.
            const unsigned char v = mask.at(static_cast<int>(n.x * s), static_cast<int>((h - n.y) * s));
            if (v != 0)
                blend(x, y, ink, alpha * v / 255.f);
        }
    }
}

// Shows the labels recorded in a render target that lie in this sprite's part of its texture. It
// returns false, leaving the sprite to drawBox, when the texture is no target's, there is no font,
// the part is too large or no label falls in it.
bool FramePicture::drawFromTarget(const DrawOp& op, const Mapping& m)
{
    const RenderTexture* target = RenderTexture::findByTexture(op.texture);
    if (target == nullptr || fontPath().empty())
        return false;
    const Rect& part = op.textureRect;
    const float w = op.contentSize.width, h = op.contentSize.height;
    const float s = std::max(m.pxPerUnit, 1e-3f);
    const int mw = std::max(1, static_cast<int>(std::ceil(w * s)));
    const int mh = std::max(1, static_cast<int>(std::ceil(h * s)));
    if (static_cast<long>(mw) * mh > 4L * m_width * m_height)
        return false;
    // The part's picture, premultiplied: the labels drawn into it in their order (an
    // outlined glyph is drawn dark several times, then light).
    std::vector<float> local(static_cast<size_t>(mw) * static_cast<size_t>(mh) * 4, 0.f);
    bool any = false;
    for (const DrawOp& d : target->getDraws()) {
        // Draws are picked by their lower-left corner, compared directly with the texture
        // rectangle. The lower bounds reach half a unit further out: a part from 64 to 96 takes
        // corners from 63.5 up to, but not including, 96.
        if (d.kind != "label" || d.position.x < part.getMinX() - 0.5f || d.position.x >= part.getMaxX() ||
            d.position.y < part.getMinY() - 0.5f || d.position.y >= part.getMaxY())
            continue;
        any = true;
        const float labelH = d.detailed && d.contentSize.height > 0 ? d.contentSize.height : part.size.height;
        const float labelW = d.detailed && d.contentSize.width > 0 ? d.contentSize.width : part.size.width;
        // Without detail the part's height is taken as one text line, and 1.25 undoes the line
        // height used by textMask: a height of 20 gives type of 16.
        const float fontSize = d.detailed && d.fontSize > 0 ? d.fontSize : part.size.height / 1.25f;
        const int px = std::max(1, static_cast<int>(std::lround(fontSize * s)));
        const int lw = std::max(1, static_cast<int>(std::ceil(labelW * s)));
        const int lh = std::max(1, static_cast<int>(std::ceil(labelH * s)));
        // The stand-in's cells are wider than the font's narrow glyphs: each sits in the middle of its cell.
        const Mask mask = textMask(d.detail, px, lw, lh, 1, 0, false);
        const int offX = static_cast<int>(std::lround((d.position.x - part.origin.x) * s));
        // The label's top edge, measured from the part's bottom, is turned into a row counted from
        // the top. With mh 40, s 2 and a label 10 high at the bottom, it starts at row 20.
        const int offY = mh - static_cast<int>(std::lround((d.position.y - part.origin.y + labelH) * s));
        const float a0 = d.opacity / 255.f;
        for (int y = 0; y < mask.h; ++y) {
            for (int x = 0; x < mask.w; ++x) {
                const int lx = x + offX, ly = y + offY;
                const unsigned char v = mask.at(x, y);
                if (v == 0 || lx < 0 || ly < 0 || lx >= mw || ly >= mh)
                    continue;
                float* p = &local[(static_cast<size_t>(ly) * static_cast<size_t>(mw) + static_cast<size_t>(lx)) * 4];
                const float a = a0 * v / 255.f;
                // Each label goes over those before it, with colour already multiplied by alpha.
                // Solid black followed by white at half coverage gives 127.5 with alpha 1.
                p[0] = d.color.r * a + p[0] * (1.f - a);
                p[1] = d.color.g * a + p[1] * (1.f - a);
                p[2] = d.color.b * a + p[2] * (1.f - a);
                p[3] = a + p[3] * (1.f - a);
            }
        }
    }
    if (!any)
        return false;
    const float alpha = op.opacity / 255.f;
    for (int y = m.y0; y <= m.y1; ++y) {
        for (int x = m.x0; x <= m.x1; ++x) {
            if (clipped(op, x, y))
                continue;
            const Vec2 n = m.toNode.apply(toWorld(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            if (!(n.x >= 0.f && n.x < w && n.y >= 0.f && n.y < h))
                continue;
            int lx = static_cast<int>(n.x * s), ly = static_cast<int>((h - n.y) * s);
            if (op.flipX)
                lx = mw - 1 - lx;
            // The clamp catches the rounding at the edges: with h 10 and s 2, n.y at 0 gives row
            // 20, one past the last, and reads row 19. It also guards the direct index into local,
            // which has no bounds check.
            lx = std::min(std::max(lx, 0), mw - 1);
            ly = std::min(std::max(ly, 0), mh - 1);
            const float* p = &local[(static_cast<size_t>(ly) * static_cast<size_t>(mw) + static_cast<size_t>(lx)) * 4];
            if (p[3] <= 0.f)
                continue;
            // Un-premultiplied, then tinted by the sprite's colour.
            const PictureColor c = {static_cast<unsigned char>(std::min(255.f, p[0] / p[3] * op.color.r / 255.f)),
                                    static_cast<unsigned char>(std::min(255.f, p[1] / p[3] * op.color.g / 255.f)),
                                    static_cast<unsigned char>(std::min(255.f, p[2] / p[3] * op.color.b / 255.f)), 255};
            blend(x, y, c, alpha * p[3]);
        }
    }
    return true;
}

// On failure it returns false and puts the reason in error when that is not null. A file already
// opened is closed on every path but not removed, so a partial one may remain.
bool FramePicture::writePng(const std::string& path, std::string* error) const
{
    auto fail = [error](const std::string& why) {
        if (error != nullptr)
            *error = why;
        return false;
    };
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return fail("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        return fail("png: out of memory");
    }
    // The row table is built before setjmp, so a jump back from libpng skips no C++ destructor.
    // The rows point into m_rgba and are only read, which is what makes the const_cast acceptable.
    std::vector<png_bytep> rows(static_cast<size_t>(m_height));
    for (int y = 0; y < m_height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(&m_rgba[static_cast<size_t>(y) * static_cast<size_t>(m_width) * 4]);
    // libpng reports errors by jumping back here, so this must be set before the first call that
    // writes.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return fail("png: cannot encode " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(m_width), static_cast<png_uint_32>(m_height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The result of the automatic fclose is lost, so buffered data is flushed here to let a write
    // error still be reported.
    if (std::fflush(file.get()) != 0)
        return fail("cannot write " + path);
    return true;
}

} // namespace engine
