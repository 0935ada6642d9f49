#ifndef VALTO_ENGINE_LABEL_H
#define VALTO_ENGINE_LABEL_H

#include <string>

#include "Engine/Sprite.h"

namespace engine {

// System-font label of the headless stand-in, with fixed metrics so that text
// layout has exact numbers. With n = the font size rounded to an integer:
//   - height of every label: n + n / 4 (integer division), e.g. 27 for 22;
//   - width: the sum over the text's code points of
//       0       for U+0000..U+001F and combining marks U+0300..U+036F,
//       n / 2   (at least 1) for U+0020..U+007E,
//       2n, 3n  for the two- and three-em dashes U+2E3A, U+2E3B,
//       n       for every other code point (CJK, Cyrillic, ...).
// The font name is recorded only. A size below 1 makes no label (null), which
// stands for a font that cannot be made.
//
// A label made with dimensions wraps: a line ends at "\n" or before the code point
// that would make it wider than dimensions.width (a line holds at least one code
// point). Its content size is the dimensions, where a 0 width is the widest line
// and a 0 height is the line count times the line height.
enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                         TextHAlignment hAlignment, TextVAlignment vAlignment);

    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    const Size& getDimensions() const { return m_dimensions; }
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    int getLineCount() const { return m_lines; }

    // The metrics above, without making a label.
    static Size measure(const std::string& text, float fontSize);
    // Wrapped at wrapWidth (0: only at "\n"); lines receives the line count when given.
    static Size measure(const std::string& text, float fontSize, float wrapWidth, int* lines = nullptr);

protected:
    const std::string& drawDetail() const override { return m_text; }
    const char* drawKind() const override { return "label"; }

private:
    Label() = default;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::Left;
    TextVAlignment m_vAlignment = TextVAlignment::Top;
    int m_lines = 1;
};

} // namespace engine

#endif
