/*
 * Owns the registered CFontTTF objects by id and hands text layout over to them. Registration
 * creates a font, gives it the manager's current spacing and stores it; MakeFontNode and
 * LayFontNode then check the text's byte structure, look the font up and let it build the tree.
 * The static tests work on raw bytes and touch no manager state, and the font's splitter uses
 * isEmoji to decide which characters to drop.
 */
#include "SDK/font/CFontManager.h"

#include "SDK/core/Assert.h"

CFontManager::CFontManager() : m_nFontSpace(0)
{
}

CFontManager::~CFontManager()
{
    if (!IsRegistered())
        DAX_ASSERT(false);
    // Whichever manager goes clears the instance; a replaced one is reported first.
    ClearInstance();
    // Fonts are freed by Uninitialize; a manager going away without it still
    // must not leak its pages.
    Uninitialize();
}

CFontManager* CFontManager::Instance()
{
    DAX_ASSERT(GetInstance() != nullptr);
    return GetInstance();
}

// Emptying the map lets this run twice: after an explicit call the destructor's own call finds
// nothing. Pointers obtained from _GetFont are dead afterwards.
void CFontManager::Uninitialize()
{
    for (auto& kv : m_fonts) {
        kv.second->Destroy();
        delete kv.second;
    }
    m_fonts.clear();
}

// An id already taken keeps its first font and the call answers false.
bool CFontManager::RegisterFont(int id, const std::string& name, const engine::Size& pageSize,
                                const float& size, const bool& outline)
{
    if (m_fonts.count(id))
        return false;
    CFontTTF* font = new CFontTTF();
    if (!font->Create(name, pageSize, size, outline)) {
        font->Destroy();
        delete font;
        return false;
    }
    // The spacing is copied here, so a later SetFontSpace on the manager does not reach fonts
    // already registered.
    font->SetFontSpace(m_nFontSpace);
    m_fonts[id] = font;
    return true;
}

CFontTTF* CFontManager::_GetFont(int id) const
{
    auto it = m_fonts.find(id);
    return it == m_fonts.end() ? nullptr : it->second;
}

// Answers the line height measured by Create, not the requested font size; an unknown id gives 20.
float CFontManager::GetMaxFontSize(int id) const
{
    CFontTTF* font = _GetFont(id);
    return font ? font->GetMaxFontSize() : 20.0f;
}

engine::Node* CFontManager::MakeFontNode(const std::string& text, const int& fontId,
                                         const engine::Color3B& colour, const int& indent,
                                         const int& width, const int& lineSpacing, GlyphRectList* rects)
{
    // Both null returns come before the font runs, so rects then keeps whatever it held.
    if (!IsUTF8Code(text))
        return nullptr;
    CFontTTF* font = _GetFont(fontId);
    if (!font)
        return nullptr;
    return font->MakeFontNode(text, colour, indent, width, lineSpacing, rects);
}

engine::RefPtr<engine::Node> CFontManager::LayFontNode(const std::string& text, int fontId,
                                                       const engine::Color3B& colour, int indent, int width,
                                                       int lineSpacing, GlyphRectList* rects, engine::Node* spare)
{
    if (!IsUTF8Code(text))
        return nullptr;
    CFontTTF* font = _GetFont(fontId);
    if (!font)
        return nullptr;
    return font->LayFontNode(text, colour, indent, width, lineSpacing, rects, spare);
}

// Reads zero past the end, so isEmoji can look ahead from the last byte.
static inline unsigned char ByteAt(const std::string& s, size_t i)
{
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

// Answers true as soon as one pattern matches at any byte position. Texts under three bytes are
// false at once.
bool CFontManager::isEmoji(const std::string& text)
{
    if (text.size() < 3)
        return false;
    unsigned char b0 = ByteAt(text, 0), b1 = ByteAt(text, 1), b2 = ByteAt(text, 2);
    // Exempts certain letters that the E3 rule below would catch. E3 84 B1 (U+3131) returns false
    // here, while E3 84 B0 falls through and matches. Only the first three bytes are looked at,
    // and they answer for the whole text.
    if (b0 == 0xE3 && (b1 == 0x84 || b1 == 0x85)) {
        bool letter = (b2 >= 0x81 && b2 <= 0x83) || (b2 >= 0x85 && b2 <= 0xA3) || b2 == 0xB1 ||
                      b2 == 0xB2 || b2 == 0xB4 || (b2 >= 0xB7 && b2 <= 0xB9);
        if (letter)
            return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char a = ByteAt(text, i);
        unsigned char b = ByteAt(text, i + 1);
        bool hasC = i + 2 < text.size();
        unsigned char c = ByteAt(text, i + 2);
        // Keycaps: 31 E2 83 A3 is the digit 1 followed by U+20E3.
        if ((a == '#' || (a >= '0' && a <= '9')) && b == 0xE2 && hasC && c == 0x83)
            return true;
        if (a == 0xC2 && (b == 0xA9 || b == 0xAE))
            return true;
        if (a == 0xE0 && b == 0xB8)
            return true;
        if (a == 0xE2 && ((b >= 0x82 && b <= 0x9E) || b == 0xAC || b == 0xAD))
            return true;
        if (a == 0xE3 && b >= 0x82 && b <= 0x8A)
            return true;
        // Surrogate halves written as three bytes each, such as ED A0 BD for U+D83D.
        if (a == 0xED && (b == 0xA0 || (b >= 0xB0 && b <= 0xBF)))
            return true;
        if (a == 0xF0 && b == 0x9F)
            return true;
    }
    return false;
}

// Checks only that lead and continuation bytes alternate properly; pending counts the continuation
// bytes still due. A text cut inside its last character passes: E4 BD ends with pending at 1 and
// still gives true, and the font's splitter drops that tail.
bool CFontManager::IsUTF8Code(const std::string& text)
{
    int pending = 0;
    for (unsigned char c : text) {
        if (c < 0x80) {
            if (pending)
                return false;
        } else if (c <= 0xBF) {
            if (!pending)
                return false;
            --pending;
        } else if (c >= 0xFE) {
            return false;
        } else {
            if (pending)
                return false;
            pending = c <= 0xDF ? 1 : c <= 0xEF ? 2 : c <= 0xF7 ? 3 : c <= 0xFB ? 4 : 5;
        }
    }
    return true;
}

bool CFontManager::IsGB2312Code(const std::string& text)
{
    if (text.size() < 2)
        return false;
    unsigned char a = ByteAt(text, 0), b = ByteAt(text, 1);
    return a >= 0xB0 && a <= 0xF7 && b >= 0xA0 && b <= 0xFE;
}

// Wider than IsGB2312Code: B0 A1 passes both, 81 40 only this one. Both judge a text by its first
// two bytes.
bool CFontManager::IsGBKCode(const std::string& text)
{
    if (text.size() < 2)
        return false;
    unsigned char a = ByteAt(text, 0), b = ByteAt(text, 1);
    return a >= 0x81 && a <= 0xFE && b >= 0x40 && b <= 0xFE;
}

// Empty text counts as digits; a sign, point or space does not.
bool CFontManager::IsDigit(const std::string& text)
{
    for (unsigned char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool CFontManager::IsDigitAndEdh(const std::string& text)
{
    for (unsigned char c : text) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}
