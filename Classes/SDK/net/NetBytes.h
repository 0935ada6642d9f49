/*
 * Writes and reads 32-bit words byte by byte, so neither host byte order nor buffer alignment
 * matters.
 */
#pragma once

#include <cstdint>

// Big-endian words of the wire formats.
namespace netbytes {

inline void PutBE32(char* out, uint32_t v)
{
    out[0] = char(v >> 24);
    out[1] = char(v >> 16);
    out[2] = char(v >> 8);
    out[3] = char(v);
}

inline uint32_t GetBE32(const char* in)
{
    // Unsigned, so that bytes from 0x80 up do not sign-extend.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(in);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace netbytes
