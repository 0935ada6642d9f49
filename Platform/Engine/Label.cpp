/*
 * Sizes text by a fixed rule instead of reading a font, and gives each label an A8 texture of that
 * size. create() relies on measure(), which walks the UTF-8 code points and adds up an advance for
 * each, so the font name is stored but does not affect the size. A line is n + n / 4 pixels high,
 * n being the rounded font size: 30 for size 24.
 */
#include "Engine/Label.h"

#include <cmath>

namespace engine {

namespace {

// Halves round away from zero, so 12.5 becomes 13.
long FontPixels(float fontSize)
{
    long n = std::lround(fontSize);
    return n < 1 ? 1 : n;
}

// Next code point of UTF-8 text at i; i moves past it.
unsigned NextCodePoint(const std::string& text, size_t& i)
{
    // The lead byte gives the length and the top bits, and each following byte adds six more. E4
    // B8 AD goes 0x4, 0x138, 0x4E2D.
    unsigned char c = static_cast<unsigned char>(text[i]);
    unsigned cp = c;
    size_t len = 1;
    if (c >= 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else if (c >= 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xC0) {
        len = 2;
        cp = c & 0x1F;
    }
    for (size_t k = 1; k < len && i + k < text.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // For a sequence cut short by the end of the text, i lands beyond size(); callers therefore
    // loop on i < size().
    i += len;
    return cp;
}

// Control characters and combining marks take no width, printable ASCII half of n but at least 1,
// the two long dashes two or three times n, and the rest n. At n = 24 'A' is 12 wide and a Chinese
// character 24.
float Advance(unsigned cp, long n)
{
    if (cp < 0x20 || (cp >= 0x300 && cp <= 0x36F))
        return 0;
    if (cp < 0x7F)
        return static_cast<float>(n / 2 > 0 ? n / 2 : 1);
    if (cp == 0x2E3A || cp == 0x2E3B)
        return static_cast<float>(n * (cp == 0x2E3A ? 2 : 3));
    return static_cast<float>(n);
}

} // namespace

// Measures a single line: a line feed adds neither width nor height here.
Size Label::measure(const std::string& text, float fontSize)
{
    const long n = FontPixels(fontSize);
    float width = 0;
    size_t i = 0;
    while (i < text.size())
        width += Advance(NextCodePoint(text, i), n);
    return Size(width, static_cast<float>(n + n / 4));
}

Size Label::measure(const std::string& text, float fontSize, float wrapWidth, int* lines)
{
    const long n = FontPixels(fontSize);
    float widest = 0, line = 0;
    int count = 1;
    bool lineEmpty = true;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned cp = NextCodePoint(text, i);
        if (cp == '\n') {
            ++count;
            line = 0;
            lineEmpty = true;
            continue;
        }
        const float advance = Advance(cp, n);
        // Breaks before the code point that would pass the limit, wherever that falls in a word.
        // The first one on a line is taken however wide it is. At n = 24 and wrapWidth 50, two
        // Chinese characters (48) fit and the third starts a new line.
        if (wrapWidth > 0 && !lineEmpty && line + advance > wrapWidth) {
            ++count;
            line = 0;
        }
        line += advance;
        lineEmpty = false;
        if (line > widest)
            widest = line;
    }
    if (lines)
        *lines = count;
    return Size(widest, static_cast<float>(count * (n + n / 4)));
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize)
{
    // The negated form also refuses NaN, which fontSize < 1 would let through.
    if (!(fontSize >= 1))
        return nullptr;
    Size size = measure(text, fontSize);
    Label* label = new Label();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    // Empty text measures 0 wide, but its texture still gets a width of 1; the label's rectangle
    // keeps the measured 0.
    Texture* texture = new Texture(size.width > 0 ? static_cast<unsigned>(size.width) : 1u,
                                   static_cast<unsigned>(size.height), PixelFormat::A8);
    label->initWithTexture(texture, Rect(0, 0, size.width, size.height));
    texture->release();
    label->autorelease();
    return label;
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (!(fontSize >= 1))
        return nullptr;
    int lines = 1;
    Size wrapped = measure(text, fontSize, dimensions.width > 0 ? dimensions.width : 0, &lines);
    // A dimension above 0 replaces the measured one, while m_lines keeps the full count. Three
    // Chinese characters at size 24 in dimensions 50 x 0 make two lines and a size of 50 x 60.
    Size size(dimensions.width > 0 ? dimensions.width : wrapped.width,
              dimensions.height > 0 ? dimensions.height : wrapped.height);
    Label* label = new Label();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->m_lines = lines;
    Texture* texture = new Texture(size.width > 0 ? static_cast<unsigned>(size.width) : 1u,
                                   size.height > 0 ? static_cast<unsigned>(size.height) : 1u, PixelFormat::A8);
    label->initWithTexture(texture, Rect(0, 0, size.width, size.height));
    // Gives up the reference from new, which must last until initWithTexture() has run.
    texture->release();
    label->autorelease();
    return label;
}

} // namespace engine
