/*
 * Stores a texture's size and format; only create() rejects a zero side and autoreleases, the
 * constructor does neither.
 */
#include "Engine/Texture.h"

namespace engine {

Texture::Texture(unsigned width, unsigned height, PixelFormat format)
    : m_width(width), m_height(height), m_format(format)
{
}

Texture* Texture::create(unsigned width, unsigned height, PixelFormat format)
{
    if (width == 0 || height == 0)
        return nullptr;
    return createAutoreleased<Texture>(width, height, format);
}

} // namespace engine
