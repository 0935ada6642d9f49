#ifndef VALTO_ENGINE_IMAGEINFO_H
#define VALTO_ENGINE_IMAGEINFO_H

// Image size and pixel format from a file's header, without decoding pixels.
// Recognised: PNG (IHDR), PVR (legacy "PVR!" header and version 3), the
// "CCZ!" container (big-endian head, zlib stream holding a PVR or PNG), and
// our tiny test format "VIMG": width and height as uint32 little-endian, then
// one format byte (0 RGBA8888, 1 RGB888, 2 RGB565, 3 RGBA4444, 4 A8).

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

enum class PixelFormat {
    Unknown,
    RGBA8888,
    RGB888,
    RGB565,
    RGBA4444,
    RGB5A1,
    A8,
    I8,
    AI88,
    PVRTC4,
    PVRTC2,
    ETC
};

const char* pixelFormatName(PixelFormat f);

enum class ImageKind { Unknown, Png, Pvr, Ccz, Tiny };

struct ImageInfo {
    ImageKind kind = ImageKind::Unknown;
    // For a CCZ container, the kind of the image inside.
    ImageKind innerKind = ImageKind::Unknown;
    uint32_t width = 0;
    uint32_t height = 0;
    PixelFormat format = PixelFormat::Unknown;
};

// False (info left Unknown) when the bytes are not a recognised image or the
// header is cut short.
bool readImageInfo(const unsigned char* data, size_t length, ImageInfo& info);

} // namespace engine

#endif
