/*
 * Draws each display unit once into a shared page texture and lays texts out as sprites that
 * sample those pages. _Lay first has _Split cut the text into units, which caches missing glyphs
 * on the way, then walks the units and places one sprite per cached glyph in the batch of its
 * page. The page index links everything: it is stored in CharInfo, indexes m_pages and tags the
 * batch in a tree. Create must succeed before any layout, and Destroy drops pages and cache
 * together. A detached tree can be filled again, provided _CanReuse accepts its shape and
 * textures.
 */
#include "SDK/font/CFontTTF.h"

#include <cmath>
#include <cstdio>

#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/RenderTexture.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/Texture.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "SDK/font/CFontManager.h"
#include "Utility/Utility.h"

// Reads up to six hex digits after the brace: "{FF8000}" becomes 0xFF8000, so red 255, green 128,
// blue 0. Scanning stops at the first other character, so "{12ZZZZ}" leaves 0x12, a blue of 18.
// Null gives black.
engine::Color3B stringToColour(const char* code)
{
    unsigned int v = 0;
    if (code)
        std::sscanf(code, "{%6X}", &v);
    return engine::Color3B(static_cast<unsigned char>((v >> 16) & 0xff),
                           static_cast<unsigned char>((v >> 8) & 0xff),
                           static_cast<unsigned char>(v & 0xff));
}

// Tests the shape alone, the same eight bytes _Split keeps together; the six inside may be
// anything.
static bool IsColourUnit(const std::string& unit)
{
    return unit.size() == 8 && unit[0] == '{' && unit[7] == '}';
}

CFontTTF::CFontTTF()
    : m_fSize(0), m_fLineHeight(0), m_bOutline(false), m_fPenX(0), m_fPenY(0), m_nFontSpace(0)
{
}

CFontTTF::~CFontTTF()
{
    Destroy();
}

// Expects a new or destroyed font, since existing pages and cache entries are not cleared here.
// After a false result the caller still has to dispose of the font.
bool CFontTTF::Create(const std::string& name, const engine::Size& pageSize, float size, bool outline)
{
    m_strName = name;
    m_fSize = size;
    m_bOutline = outline;
    m_fPenX = 0;
    m_fPenY = 0;
    m_pageSize = engine::Size(std::min(pageSize.width, 1024.0f), std::min(pageSize.height, 1024.0f));

    engine::Label* probe = engine::Label::create("A", m_strName, m_fSize);
    if (!probe) {
        DAX_ASSERT(false);
        return false;
    }
    // The height of one sample letter serves as row height in the pages, as line height in layouts
    // and as the guessed width of the next glyph.
    m_fLineHeight = probe->getContentSize().height;
    if (m_fLineHeight < 1)
        m_fLineHeight = ::PixelToPhysical(25);
    // A page must hold at least one line in each direction, after the cap of 1024 above.
    if (m_pageSize.width < m_fLineHeight || m_pageSize.height < m_fLineHeight)
        return false;
    return _NewRenderTexture();
}

// The cache has to go with the pages because its entries hold indexes into m_pages. Each release
// gives back the retain of _NewRenderTexture. Calling it again does nothing more.
void CFontTTF::Destroy()
{
    for (engine::RenderTexture* page : m_pages)
        page->release();
    m_pages.clear();
    m_cache.clear();
    m_fPenX = 0;
    m_fPenY = 0;
}

bool CFontTTF::_NewRenderTexture()
{
    engine::RenderTexture* page = engine::RenderTexture::create(
        static_cast<int>(m_pageSize.width), static_cast<int>(m_pageSize.height), engine::PixelFormat::RGBA8888);
    if (!page) {
        DAX_ASSERT(false);
        return false;
    }
    page->clear(0, 0, 0, 0);
    page->retain();
    m_pages.push_back(page);
    return true;
}

// Moves the pen to the next row, and to a fresh page when that row would reach the bottom edge.
// With a line height of 30 and a page height of 256, rows start at 0, 32 and so on up to 192; at
// 224 the sum is 256, so a new page begins.
void CFontTTF::_BreakRow()
{
    m_fPenX = 0;
    m_fPenY += m_fLineHeight + 2;
    if (m_fPenY + m_fLineHeight + 2 >= m_pageSize.height && _NewRenderTexture()) {
        m_fPenX = 0;
        m_fPenY = 0;
    }
}

bool CFontTTF::_IsCharCached(const std::string& unit) const
{
    return m_cache.count(unit) != 0;
}

const CFontTTF::CharInfo* CFontTTF::_GetCharFromCache(const std::string& unit) const
{
    auto it = m_cache.find(unit);
    return it == m_cache.end() ? nullptr : &it->second;
}

// Draws a unit at the pen and records where it lies. Newlines and units already cached are left
// alone, so repeated characters cost one map lookup. When no label can be made nothing is cached,
// and _Lay skips the unit.
void CFontTTF::_CacheCharInTexture(const std::string& unit)
{
    if (unit.empty() || unit[0] == '\n' || _IsCharCached(unit))
        return;
    engine::Label* label = engine::Label::create(unit, m_strName, m_fSize);
    if (!label) {
        DAX_ASSERT(false);
        return;
    }
    label->setAnchorPoint(engine::Vec2(0, 0));
    if (label->getTexture())
        label->getTexture()->setAliasTexParameters();
    label->setFlipY(true);
    if (m_pages.empty()) {
        DAX_ASSERT(false);
        return;
    }
    float lw = label->getTextureRect().size.width;
    float lh = label->getTextureRect().size.height;
    // A glyph wider than the line height may not fit in what is left of the
    // row: move on before drawing instead of drawing past the page edge.
    if (m_fPenX > 0 && m_fPenX + lw + 2 > m_pageSize.width)
        _BreakRow();

    engine::RenderTexture* page = m_pages.back();
    page->begin();
    if (m_bOutline) {
        // The eight cells around the centre of a 3 by 3 grid: dark copies there and a white one at
        // (1, 1) leave a one-pixel rim.
        static const int offsets[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
        label->setColor(engine::Color3B(20, 20, 20));
        for (const auto& o : offsets) {
            label->setPosition(engine::Vec2(m_fPenX + o[0], m_fPenY + o[1]));
            label->visit();
        }
        label->setColor(engine::Color3B(255, 255, 255));
        label->setPosition(engine::Vec2(m_fPenX + 1, m_fPenY + 1));
        label->visit();
    } else {
        label->setColor(engine::Color3B(255, 255, 255));
        label->setPosition(engine::Vec2(m_fPenX, m_fPenY));
        label->visit();
    }
    page->end();

    CharInfo info;
    info.page = static_cast<int>(m_pages.size()) - 1;
    // The two extra pixels hold the rim, which reaches two pixels past the pen. They are added
    // without an outline too, and _Lay takes them off the advance again.
    info.rect = engine::Rect(m_fPenX, m_fPenY, lw + 2, lh + 2);
    m_cache[unit] = info;

    m_fPenX += lw + 2;
    // Breaks early when a glyph as wide as the line height would no longer fit. On a page 256 wide
    // with a line height of 30, a pen at 224 stays on the row and one at 225 moves on.
    if (m_fPenX + m_fLineHeight + 2 > m_pageSize.width)
        _BreakRow();
}

// Cuts a text into units: a colour code, a newline, or one character. Carriage returns, stray
// continuation bytes and the bytes FE and FF vanish. With cacheInto set, each character is also
// drawn into that font's pages, which may add pages.
void CFontTTF::_Split(const std::string& text, std::vector<std::string>& units, CFontTTF* cacheInto)
{
    units.clear();
    const size_t n = text.size();
    size_t i = 0;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < n) {
        unsigned char c = byte(i);
        std::string unit;
        if (c == '{') {
            size_t close = text.find('}', i);
            // Only a closing brace exactly seven bytes on makes a code, so "{FF8000}" is one unit
            // while "{abc}" is split into five ordinary characters.
            if (close != std::string::npos && close - i + 1 == 8) {
                units.push_back(text.substr(i, 8));
                i = close + 1;
                continue;
            }
        }
        if (c < 0x80) {
            ++i;
            if (c == '\r')
                continue;
            unit.assign(1, static_cast<char>(c));
        } else if (c >= 0xC0 && c <= 0xFD) {
            size_t len = c >= 0xFC ? 6 : c >= 0xF8 ? 5 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (i + len > n) {
                // Texts from other players may be cut inside a character:
                // keep what came before, drop the tail quietly.
                Sarnik::CLog::Log("FontTTF.log", "incomplete character dropped at byte %u of %u",
                                  static_cast<unsigned>(i), static_cast<unsigned>(n));
                return;
            }
            unit = text.substr(i, len);
            i += len;
        } else {
            ++i;
            continue;
        }
        // Only a laid-out text draws a combining mark with its character; callers that
        // count characters get the mark as a unit of its own.
        while (cacheInto && i + 1 < n && byte(i) >= 0xC0 && byte(i) <= 0xDF) {
            // Decodes a two-byte character: CC 81 gives 0x301, a combining accent, and is joined;
            // D0 90 gives 0x410, a letter, and ends the loop.
            unsigned cp = ((byte(i) & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
            if (cp < 0x300 || cp > 0x36F)
                break;
            unit.append(text, i, 2);
            i += 2;
        }
        // Tested after the marks are joined, so in a layout a dropped character takes its marks
        // along.
        if (CFontManager::isEmoji(unit))
            continue;
        units.push_back(unit);
        if (cacheInto)
            cacheInto->_CacheCharInTexture(unit);
    }
}

void CFontTTF::SplitChar(const std::string& text, std::vector<std::string>& units)
{
    _Split(text, units, nullptr);
}

void CFontTTF::_SplitCharFromText(const std::string& text, std::vector<std::string>& units)
{
    _Split(text, units, this);
}

// Exact sizes are tested before the general rule, which takes the smaller ratio to 960 by 640: a
// 480 by 320 frame gives 0.5. The result is always above zero, as _Lay divides by it.
float CFontTTF::ScreenFactor()
{
    engine::Size frame = engine::Director::getInstance()->getFrameSize();
    int w = static_cast<int>(frame.width);
    int h = static_cast<int>(frame.height);
    if (w == 960 && h == 540)
        return 0.8f;
    if (w == 800 || w == 854)
        return 0.75f;
    if (w >= 1024)
        return 1.0f;
    float s = std::min(frame.width / 960.0f, frame.height / 640.0f);
    return s > 0 ? s : 1.0f;
}

// Establishes what _Lay relies on when it fills an old tree: one inner node, batches whose tags
// are valid page indexes with the current page texture, and plain sprites inside them. This is
// what makes the unchecked sprite cast and the tag indexing there valid.
bool CFontTTF::_CanReuse(engine::Node* root) const
{
    if (root->getParent() || root->getChildrenCount() != 1)
        return false;
    for (engine::Node* holder : root->getChildren()[0]->getChildren()) {
        const engine::SpriteBatch* batch = dynamic_cast<engine::SpriteBatch*>(holder);
        const int page = holder->getTag();
        if (!batch || page < 0 || static_cast<size_t>(page) >= m_pages.size() ||
            batch->getTexture() != m_pages[static_cast<size_t>(page)]->getTexture())
            return false;
        for (engine::Node* glyph : holder->getChildren()) {
            const engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(glyph);
            if (!sprite || sprite->getTexture() != batch->getTexture() || glyph->getChildrenCount() != 0)
                return false;
        }
    }
    return true;
}

engine::Node* CFontTTF::MakeFontNode(const std::string& text, const engine::Color3B& colour, int indent,
                                     int width, int lineSpacing, GlyphRectList* rects)
{
    return _Lay(text, colour, indent, width, lineSpacing, rects, nullptr, true);
}

engine::RefPtr<engine::Node> CFontTTF::LayFontNode(const std::string& text, const engine::Color3B& colour,
                                                   int indent, int width, int lineSpacing, GlyphRectList* rects,
                                                   engine::Node* spare)
{
    // A new root arrives with the reference from its creation, which adopt takes over; a reused
    // spare already belongs to the caller, so the result needs a reference of its own.
    engine::Node* root = _Lay(text, colour, indent, width, lineSpacing, rects, spare, false);
    return root == spare ? engine::RefPtr<engine::Node>(root) : engine::RefPtr<engine::Node>::adopt(root);
}

// Only adds to spare, never removes. Does nothing when either tree is null or spare could not be
// reused anyway.
void CFontTTF::MatchFontNode(engine::Node* spare, const engine::Node* like)
{
    if (!spare || !like || like->getChildrenCount() != 1 || !_CanReuse(spare))
        return;
    engine::Node* inner = spare->getChildren()[0];
    for (const engine::Node* holder : like->getChildren()[0]->getChildren()) {
        const int page = holder->getTag();
        if (page < 0 || static_cast<size_t>(page) >= m_pages.size())
            continue;
        engine::Texture* pageTex = m_pages[static_cast<size_t>(page)]->getTexture();
        engine::Node* batch = inner->getChildByTag(page);
        if (!batch) {
            batch = engine::SpriteBatch::createWithTexture(pageTex, 29);
            batch->setAnchorPoint(engine::Vec2(0, 0));
            batch->setPosition(engine::Vec2(0, 0));
            // Stays hidden until _Lay takes the first glyph from this page.
            batch->setVisible(false);
            inner->addChild(batch, 1, page);
        }
        // Hidden sprites in like are leftovers of earlier texts and do not count towards its need.
        size_t shown = 0;
        for (const engine::Node* glyph : holder->getChildren())
            shown += glyph->isVisible() ? 1 : 0;
        while (batch->getChildrenCount() < shown) {
            engine::Sprite* glyph = engine::Sprite::createWithTexture(pageTex, engine::Rect(0, 0, 0, 0));
            glyph->setVisible(false);
            batch->addChild(glyph);
        }
    }
}

// Places glyphs downwards from the inner node's origin at negative y, then lifts the whole by the
// height reached. The unit list is a member, so one font cannot lay out two texts at the same
// time. With autorelease false, a newly made root is the caller's to release.
engine::Node* CFontTTF::_Lay(const std::string& text, const engine::Color3B& colour, int indent, int width,
                             int lineSpacing, GlyphRectList* rects, engine::Node* reuse, bool autorelease)
{
    engine::Size frame = engine::Director::getInstance()->getFrameSize();
    float spacing = static_cast<float>(lineSpacing) -
                    ((static_cast<int>(frame.width) <= 854 || static_cast<int>(frame.height) <= 540) ? 5 : 3);
    if (rects)
        rects->clear();

    engine::Node* root = reuse && _CanReuse(reuse) ? reuse : nullptr;
    engine::Node* inner = nullptr;
    if (root) {
        inner = root->getChildren()[0];
        m_usedGlyphs.assign(m_pages.size(), 0);
    } else {
        root = autorelease ? engine::Node::create() : new engine::Node();
        inner = engine::Node::create();
        inner->setAnchorPoint(engine::Vec2(0, 0));
        root->addChild(inner);
    }
    const bool reusing = reuse && root == reuse;

    std::vector<std::string>& units = m_units;
    _SplitCharFromText(text, units);

    const float lh = m_fLineHeight;
    const float s = ScreenFactor();
    float maxW = 0, maxH = 0;
    // The indent is given up when no full glyph fits after it: width 100, indent 80 and line
    // height 30 make 110, so the text starts at 0. A width of 0 means no limit.
    float x = (width != 0 && indent + lh > width) ? 0.0f : static_cast<float>(indent);
    float y = 3 - lh;
    engine::Color3B current = colour;

    for (const std::string& unit : units) {
        // New lines start at 0; the indent applies to the first line only.
        if (unit[0] == '\n') {
            x = 0;
            y -= lh + spacing;
            continue;
        }
        // The colour holds until the next code, across line breaks, and produces no sprite or
        // rectangle.
        if (IsColourUnit(unit)) {
            current = stringToColour(unit.c_str());
            continue;
        }
        const CharInfo* info = _GetCharFromCache(unit);
        if (!info)
            continue;
        if (info->page < 0 || static_cast<size_t>(info->page) >= m_pages.size()) {
            DAX_ASSERT(false);
            continue;
        }
        engine::Texture* pageTex = m_pages[info->page]->getTexture();
        engine::Node* holder = inner->getChildByTag(info->page);
        engine::SpriteBatch* batch = nullptr;
        if (!holder) {
            batch = engine::SpriteBatch::createWithTexture(pageTex, 29);
            pageTex->setAliasTexParameters();
            batch->setAnchorPoint(engine::Vec2(0, 0));
            batch->setPosition(engine::Vec2(0, 0));
            inner->addChild(batch, 1, info->page);
        } else {
            batch = dynamic_cast<engine::SpriteBatch*>(holder);
            if (!batch) {
                DAX_ASSERT(false);
                continue;
            }
        }
        engine::Sprite* glyph = nullptr;
        if (reusing) {
            // Splitting the text may have added pages after the counters were set up.
            if (m_usedGlyphs.size() < m_pages.size())
                m_usedGlyphs.resize(m_pages.size(), 0);
            size_t& used = m_usedGlyphs[static_cast<size_t>(info->page)];
            if (used == 0)
                batch->setVisible(true);
            // Sprites are taken in child order, so whatever lies from used onwards is left over
            // and gets hidden at the end.
            if (used < batch->getChildrenCount()) {
                glyph = static_cast<engine::Sprite*>(batch->getChildren()[used]);
                glyph->setTextureRect(info->rect);
                glyph->setVisible(true);
            }
            ++used;
        }
        if (!glyph) {
            glyph = engine::Sprite::createWithTexture(pageTex, info->rect);
            batch->addChild(glyph);
        }
        glyph->setAnchorPoint(engine::Vec2(0, 0));
        glyph->setPosition(engine::Vec2(x, y));
        glyph->setColor(current);
        engine::Size cell = glyph->getContentSize();
        if (rects)
            rects->push_back(std::make_pair(unit, engine::Rect(x, y, cell.width, cell.height)));

        // Compares whole units: 40.9 does not replace 40.2.
        if (std::trunc(x + cell.width) > std::trunc(maxW))
            maxW = x + cell.width;
        // Grows only when a glyph is placed, so trailing newlines add no height.
        if (std::fabs(std::trunc(y)) > std::trunc(maxH))
            maxH = std::fabs(std::trunc(y));

        // Removes the two padding pixels of the cached cell, so neighbouring cells overlap by that
        // much.
        x += cell.width - 2;
        if (::GetRetina())
            x -= 2;
        x += ::PixelToPhysical(static_cast<float>(m_nFontSpace));
        // Wraps after a glyph once another of line-height width would reach the limit. Width 200
        // at factor 0.75 allows 150, so with a line height of 30 the line ends when x reaches 120.
        if (width * s != 0 && lh + x >= width * s) {
            x = 0;
            y -= lh + spacing;
        }
    }

    if (reusing) {
        // Sprites and pages this text no longer needs stay for the next one, unseen.
        for (engine::Node* holder : inner->getChildren()) {
            const size_t used = m_usedGlyphs[static_cast<size_t>(holder->getTag())];
            if (used == 0)
                holder->setVisible(false);
            const std::vector<engine::Node*>& glyphs = holder->getChildren();
            for (size_t i = used; i < glyphs.size(); ++i)
                glyphs[i]->setVisible(false);
        }
    }
    // With line height 30 and spacing 5, two lines lie at -27 and -62; lifting by 62 puts the last
    // at 0 and the first at 35. The rectangles get the same shift but stay in unscaled layout
    // units.
    inner->setPosition(engine::Vec2(0, maxH));
    if (rects) {
        for (auto& r : *rects)
            r.second.origin.y += maxH;
    }
    root->setScale(1.0f / s);
    root->setContentSize(engine::Size(maxW / s, maxH / s));
    return root;
}
