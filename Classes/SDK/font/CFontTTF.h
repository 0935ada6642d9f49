#ifndef VALTO_SDK_FONT_CFONTTTF_H
#define VALTO_SDK_FONT_CFONTTTF_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Node.h"
#include "Engine/RefPtr.h"

namespace engine {
class RenderTexture;
}

// One (display unit, rectangle) pair per drawn glyph of a text node.
typedef std::vector<std::pair<std::string, engine::Rect> > GlyphRectList;

// Parses a colour code "{RRGGBB}"; digits that do not parse give black.
engine::Color3B stringToColour(const char* code);

// A glyph-cache font: every distinct display unit is rendered once into
// render-texture pages; texts are trees of sprites sampling those pages.
class CFontTTF
{
public:
    struct CharInfo {
        int page;
        engine::Rect rect;
    };

    CFontTTF();
    ~CFontTTF();

    bool Create(const std::string& name, const engine::Size& pageSize, float size, bool outline);
    void Destroy();

    // Autoreleased root node, not attached: root -> inner node -> one sprite
    // batch per page (tag = page index) -> glyph sprites.
    engine::Node* MakeFontNode(const std::string& text, const engine::Color3B& colour, int indent,
                               int width, int lineSpacing, GlyphRectList* rects);
    // The same tree held by the result, not autoreleased, for a text that keeps its trees.
    // Given a detached root this font laid out before (spare), the text goes into it
    // instead: its sprites are taken again, the ones left over hidden, and spare is
    // returned. A spare of another shape or of pages since replaced is not filled.
    engine::RefPtr<engine::Node> LayFontNode(const std::string& text, const engine::Color3B& colour, int indent,
                                             int width, int lineSpacing, GlyphRectList* rects,
                                             engine::Node* spare);
    // Gives a spare tree (as LayFontNode fills) at least the pages and glyph sprites of
    // like, hidden, so that a text of like's length is later laid into it with nothing new.
    void MatchFontNode(engine::Node* spare, const engine::Node* like);

    void SetFontSpace(int space) { m_nFontSpace = space; }
    int GetFontSpace() const { return m_nFontSpace; }
    float GetMaxFontSize() const { return m_fLineHeight; }

    // Display units of a text, nothing cached; a combining mark is a unit of its own.
    static void SplitChar(const std::string& text, std::vector<std::string>& units);

    // Screen factor of the device frame (texts are laid out at it, then scaled by 1/s).
    static float ScreenFactor();

    // Read access for tests and the text widgets.
    size_t GetPageCount() const { return m_pages.size(); }
    engine::RenderTexture* GetPage(size_t i) const { return i < m_pages.size() ? m_pages[i] : nullptr; }
    const CharInfo* _GetCharFromCache(const std::string& unit) const;
    bool _IsCharCached(const std::string& unit) const;
    size_t GetCachedCount() const { return m_cache.size(); }
    engine::Vec2 GetPen() const { return engine::Vec2{m_fPenX, m_fPenY}; }
    engine::Size GetPageSize() const { return m_pageSize; }
    const std::string& GetFontName() const { return m_strName; }
    float GetFontSize() const { return m_fSize; }

private:
    static void _Split(const std::string& text, std::vector<std::string>& units, CFontTTF* cacheInto);
    void _SplitCharFromText(const std::string& text, std::vector<std::string>& units);
    void _CacheCharInTexture(const std::string& unit);
    bool _NewRenderTexture();
    void _BreakRow();
    bool _CanReuse(engine::Node* root) const;
    engine::Node* _Lay(const std::string& text, const engine::Color3B& colour, int indent, int width,
                       int lineSpacing, GlyphRectList* rects, engine::Node* spare, bool autorelease);

    std::string m_strName;
    float m_fSize;
    float m_fLineHeight;
    bool m_bOutline;
    std::vector<engine::RenderTexture*> m_pages;
    engine::Size m_pageSize;
    float m_fPenX;
    float m_fPenY;
    std::map<std::string, CharInfo> m_cache;
    int m_nFontSpace;
    // Kept across layouts so that laying a text out again needs no new lists.
    std::vector<std::string> m_units;
    std::vector<size_t> m_usedGlyphs;  // per page, glyph sprites taken in a reused tree

    CFontTTF(const CFontTTF&) = delete;
    CFontTTF& operator=(const CFontTTF&) = delete;
};

#endif
