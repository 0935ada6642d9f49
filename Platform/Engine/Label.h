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
class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);

    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }

    // The metrics above, without making a label.
    static Size measure(const std::string& text, float fontSize);

protected:
    std::string drawDetail() const override { return m_text; }
    const char* drawKind() const override { return "label"; }

private:
    Label() = default;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
};

} // namespace engine

#endif
