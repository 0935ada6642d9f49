// LZARI decoding of any stream under a small length limit; a stream that decodes is
// coded again and must decode back to the same bytes.

#include <cstdio>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "VerUpdate/LZARI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The codec reports its progress on standard output; libFuzzer's own goes to stderr.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    const uint32_t limit = 64 * 1024;
    LZARI decoder;
    decoder.setMaxDecodedLength(limit);
    unsigned char* out = nullptr;
    int32_t outLen = 0;
    try {
        decoder.UnCompress(data, static_cast<int32_t>(size), &out, &outLen);
    } catch (int32_t) {
        fuzz::Check(size <= 3 || (size >= 4 && (data[0] | (uint32_t(data[1]) << 8) | (uint32_t(data[2]) << 16) |
                                                (uint32_t(data[3]) << 24)) > limit),
                    "a readable stream threw");
        return 0;
    }
    const uint32_t header = data[0] | (uint32_t(data[1]) << 8) | (uint32_t(data[2]) << 16) | (uint32_t(data[3]) << 24);
    fuzz::Check(static_cast<uint32_t>(outLen) == header, "decoded length differs from the header");
    fuzz::Check(out[outLen] == 0, "decoded bytes not followed by a zero");
    const std::vector<unsigned char> plain(out, out + outLen);

    LZARI coder;
    unsigned char* packed = nullptr;
    int32_t packedLen = 0;
    coder.Compress(plain.data(), static_cast<int32_t>(plain.size()), &packed, &packedLen);
    LZARI again;
    unsigned char* back = nullptr;
    int32_t backLen = 0;
    again.UnCompress(packed, packedLen, &back, &backLen);
    fuzz::Check(backLen == outLen && (outLen == 0 || std::memcmp(back, plain.data(), plain.size()) == 0), "round trip differs");
    fuzz::Reached();
    return 0;
}
