/*
 * Finds an image's kind, size and pixel format from its first bytes. readImageInfo() tries the
 * compressed container first and then the plain formats; each reader checks signature and length
 * before it reads a field, and returns false to let the next one try. readCcz() inflates the start
 * of its stream and runs the plain readers on the result, so a container inside a container is not
 * recognised. An unknown pixel format is no failure: kind and size are still reported.
 */
#include "Engine/ImageInfo.h"

#include <cstring>
#include <zlib.h>

namespace engine {

const char* pixelFormatName(PixelFormat f)
{
    switch (f) {
    case PixelFormat::RGBA8888: return "RGBA8888";
    case PixelFormat::RGB888: return "RGB888";
    case PixelFormat::RGB565: return "RGB565";
    case PixelFormat::RGBA4444: return "RGBA4444";
    case PixelFormat::RGB5A1: return "RGB5A1";
    case PixelFormat::A8: return "A8";
    case PixelFormat::I8: return "I8";
    case PixelFormat::AI88: return "AI88";
    case PixelFormat::PVRTC4: return "PVRTC4";
    case PixelFormat::PVRTC2: return "PVRTC2";
    case PixelFormat::ETC: return "ETC";
    default: return "Unknown";
    }
}

namespace {

// Each byte is widened to uint32_t before its shift; as a plain int, a first byte of 0x80 or more
// would overflow when shifted by 24.
uint32_t be32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint16_t be16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

uint32_t le32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool readPng(const unsigned char* d, size_t n, ImageInfo& info)
{
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 8 signature bytes, 8 for the chunk's length and type and 13 of IHDR data make 29, so the
    // fields read below, up to d[25], are within the input.
    if (n < 8 + 8 + 13 || std::memcmp(d, sig, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0)
        return false;
    info.kind = ImageKind::Png;
    info.width = be32(d + 16);
    info.height = be32(d + 20);
    // Byte 25 is the PNG colour type. The bit depth in byte 24 plays no part in the choice.
    switch (d[25]) {
    case 0: info.format = PixelFormat::I8; break;
    case 2: info.format = PixelFormat::RGB888; break;
    case 4: info.format = PixelFormat::AI88; break;
    // A palette image (3) is reported as 32-bit, like true colour with alpha (6).
    case 3:
    case 6: info.format = PixelFormat::RGBA8888; break;
    default: info.format = PixelFormat::Unknown; break;
    }
    return true;
}

PixelFormat pvr2Format(uint8_t t)
{
    switch (t) {
    case 0x10: return PixelFormat::RGBA4444;
    case 0x11: return PixelFormat::RGB5A1;
    case 0x12: return PixelFormat::RGBA8888;
    case 0x13: return PixelFormat::RGB565;
    case 0x15: return PixelFormat::RGB888;
    case 0x16: return PixelFormat::I8;
    case 0x17: return PixelFormat::AI88;
    case 0x18: return PixelFormat::PVRTC2;
    case 0x19: return PixelFormat::PVRTC4;
    case 0x1A: return PixelFormat::RGBA8888; // BGRA8888 is uploaded as 32-bit
    case 0x1B: return PixelFormat::A8;
    default: return PixelFormat::Unknown;
    }
}

// Takes the 64-bit pixel format of a version 3 header in two halves. If hi is zero, lo is a format
// number; otherwise lo holds up to four channel letters and hi the bit count of each.
PixelFormat pvr3Format(uint32_t lo, uint32_t hi)
{
    if (hi == 0) {
        switch (lo) {
        // The two numbers of each PVRTC pair differ in having alpha or not, which PixelFormat does
        // not tell apart.
        case 0:
        case 1: return PixelFormat::PVRTC2;
        case 2:
        case 3: return PixelFormat::PVRTC4;
        case 6: return PixelFormat::ETC;
        default: return PixelFormat::Unknown;
        }
    }
    // The fifth char ends the string, so unused channels, stored as 0, shorten it. Example: lo
    // 0x00626772 gives "rgb" and hi 0x00050605 gives 5, 6, 5, 0, which is RGB565.
    char ch[5] = {char(lo & 0xff), char((lo >> 8) & 0xff), char((lo >> 16) & 0xff),
                  char((lo >> 24) & 0xff), 0};
    unsigned bits[4] = {hi & 0xff, (hi >> 8) & 0xff, (hi >> 16) & 0xff, (hi >> 24) & 0xff};
    std::string letters(ch);
    auto is = [&](const char* l, unsigned a, unsigned b, unsigned c, unsigned e) {
        return letters == l && bits[0] == a && bits[1] == b && bits[2] == c && bits[3] == e;
    };
    if (is("rgba", 8, 8, 8, 8) || is("bgra", 8, 8, 8, 8)) return PixelFormat::RGBA8888;
    if (is("rgba", 4, 4, 4, 4)) return PixelFormat::RGBA4444;
    if (is("rgba", 5, 5, 5, 1)) return PixelFormat::RGB5A1;
    if (is("rgb", 5, 6, 5, 0)) return PixelFormat::RGB565;
    if (is("rgb", 8, 8, 8, 0)) return PixelFormat::RGB888;
    if (is("a", 8, 0, 0, 0)) return PixelFormat::A8;
    if (is("l", 8, 0, 0, 0)) return PixelFormat::I8;
    if (is("la", 8, 8, 0, 0)) return PixelFormat::AI88;
    return PixelFormat::Unknown;
}

bool readPvr(const unsigned char* d, size_t n, ImageInfo& info)
{
    // The legacy header has its tag near the end, at offset 44, so the full 52 bytes must be there
    // before it can be recognised.
    if (n >= 52 && std::memcmp(d + 44, "PVR!", 4) == 0) {
        info.kind = ImageKind::Pvr;
        // PVR headers store height before width, here and in version 3 below.
        info.height = le32(d + 4);
        info.width = le32(d + 8);
        // The low byte of the flags field names the format; the other bits are flags and are
        // masked off.
        info.format = pvr2Format(static_cast<uint8_t>(le32(d + 16) & 0xff));
        return true;
    }
    // The bytes 'P', 'V', 'R', 3 read as a little-endian number. A file written in the opposite
    // byte order does not match.
    if (n >= 52 && le32(d) == 0x03525650u) {
        info.kind = ImageKind::Pvr;
        info.format = pvr3Format(le32(d + 8), le32(d + 12));
        info.height = le32(d + 24);
        info.width = le32(d + 28);
        return true;
    }
    return false;
}

bool readTiny(const unsigned char* d, size_t n, ImageInfo& info)
{
    // 4 tag bytes, two sizes of 4 bytes and the format byte make 13.
    if (n < 13 || std::memcmp(d, "VIMG", 4) != 0)
        return false;
    static const PixelFormat formats[] = {PixelFormat::RGBA8888, PixelFormat::RGB888,
                                          PixelFormat::RGB565, PixelFormat::RGBA4444,
                                          PixelFormat::A8};
    info.kind = ImageKind::Tiny;
    info.width = le32(d + 4);
    info.height = le32(d + 8);
    info.format = d[12] < 5 ? formats[d[12]] : PixelFormat::Unknown;
    return true;
}

bool readPlain(const unsigned char* d, size_t n, ImageInfo& info)
{
    return readPng(d, n, info) || readPvr(d, n, info) || readTiny(d, n, info);
}

// Only the head of the stream is inflated: enough for any header we read.
bool readCcz(const unsigned char* d, size_t n, ImageInfo& info)
{
    if (n < 16 || std::memcmp(d, "CCZ!", 4) != 0)
        return false;
    // Type 0 is zlib, the one compression handled here.
    if (be16(d + 4) != 0 || be16(d + 6) > 2)
        return false;
    uint32_t total = be32(d + 12);
    unsigned char head[64];
    // 64 bytes are more than the longest header needs, 52 for PVR. If the container announces only
    // 40 unpacked bytes, only 40 are asked for.
    const size_t want = total < sizeof(head) ? total : sizeof(head);
    if (want == 0)
        return false;
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = const_cast<unsigned char*>(d + 16);
    zs.avail_in = static_cast<uInt>(n - 16);
    zs.next_out = head;
    zs.avail_out = static_cast<uInt>(want);
    // The output usually fills up before the stream ends, so Z_OK is as good as Z_STREAM_END, and
    // Z_BUF_ERROR only means that no progress was possible. The bytes actually produced decide:
    // readPlain() gets their count and refuses a header that is cut short.
    int rc = inflate(&zs, Z_SYNC_FLUSH);
    size_t got = want - zs.avail_out;
    inflateEnd(&zs);
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
        return false;
    ImageInfo inner;
    if (!readPlain(head, got, inner))
        return false;
    info = inner;
    // A PNG in a container ends up with kind Ccz and innerKind Png; size and format are those of
    // the inner image.
    info.innerKind = inner.kind;
    info.kind = ImageKind::Ccz;
    return true;
}

} // namespace

bool readImageInfo(const unsigned char* data, size_t length, ImageInfo& info)
{
    info = ImageInfo();
    if (!data || length == 0)
        return false;
    // The readers fill a local copy, so the caller's info stays in its reset state unless one of
    // them succeeds.
    ImageInfo found;
    if (readCcz(data, length, found) || readPlain(data, length, found)) {
        info = found;
        return true;
    }
    return false;
}

} // namespace engine
