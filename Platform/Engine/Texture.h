#ifndef VALTO_ENGINE_TEXTURE_H
#define VALTO_ENGINE_TEXTURE_H

#include <string>

#include "Engine/ImageInfo.h"
#include "Engine/Object.h"
#include "Engine/Types.h"

namespace engine {

// A texture of the headless stand-in: its size and pixel format (from the
// image header), its sampling mode and the cache key it is known by.
class Texture : public Object {
public:
    // Autoreleased; null for a zero size.
    static Texture* create(unsigned width, unsigned height, PixelFormat format);

    unsigned getPixelsWide() const { return m_width; }
    unsigned getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(float(m_width), float(m_height)); }
    PixelFormat getPixelFormat() const { return m_format; }

    // Nearest-neighbour sampling (glyph pages, pixel-exact cells).
    void setAliasTexParameters() { m_aliased = true; }
    void setAntiAliasTexParameters() { m_aliased = false; }
    bool isAliased() const { return m_aliased; }

    // Empty for textures that are not in the cache (render targets, labels).
    const std::string& getKey() const { return m_key; }
    void setKey(const std::string& key) { m_key = key; }

    Texture(unsigned width, unsigned height, PixelFormat format);

private:
    unsigned m_width;
    unsigned m_height;
    PixelFormat m_format;
    bool m_aliased = false;
    std::string m_key;
};

} // namespace engine

#endif
