#include "Engine/Label.h"

#include <cmath>

namespace engine {

Size Label::measure(const std::string& text, float fontSize)
{
    long n = std::lround(fontSize);
    if (n < 1)
        n = 1;
    float width = 0;
    size_t i = 0;
    while (i < text.size()) {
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
        i += len;
        if (cp < 0x20 || (cp >= 0x300 && cp <= 0x36F))
            continue;
        if (cp < 0x7F)
            width += static_cast<float>(n / 2 > 0 ? n / 2 : 1);
        else if (cp == 0x2E3A || cp == 0x2E3B)
            width += static_cast<float>(n * (cp == 0x2E3A ? 2 : 3));
        else
            width += static_cast<float>(n);
    }
    return Size(width, static_cast<float>(n + n / 4));
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize)
{
    if (!(fontSize >= 1))
        return nullptr;
    Size size = measure(text, fontSize);
    Label* label = new Label();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    Texture* texture = new Texture(size.width > 0 ? static_cast<unsigned>(size.width) : 1u,
                                   static_cast<unsigned>(size.height), PixelFormat::A8);
    label->initWithTexture(texture, Rect(0, 0, size.width, size.height));
    texture->release();
    label->autorelease();
    return label;
}

} // namespace engine
