/*
 * Converts 64-bit values between host and big-endian order: the constructor probes the host once,
 * and both directions then either pass the value through or reverse its bytes.
 */
#include "SDK/core/CEndianConverter64.h"

#include <cstring>

namespace Dax {

CEndianConverter64::CEndianConverter64() : m_bBigEndian(_IsBigEndian()) {}

bool CEndianConverter64::_IsBigEndian()
{
    // A little-endian host stores 1 as the bytes 01 00, so first becomes 1 and the result is
    // false.
    unsigned short probe = 1;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 0;
}

unsigned long long CEndianConverter64::_ReverseINT_64(unsigned long long value)
{
    unsigned long long out = 0;
    for (int i = 0; i < 8; ++i) {
        // The lowest byte enters first and ends up highest: 0x0102 becomes 0x0201000000000000.
        out = (out << 8) | (value & 0xFFull);
        value >>= 8;
    }
    return out;
}

unsigned long long CEndianConverter64::hton64(unsigned long long value) const
{
    return m_bBigEndian ? value : _ReverseINT_64(value);
}

unsigned long long CEndianConverter64::ntoh64(unsigned long long value) const
{
    return m_bBigEndian ? value : _ReverseINT_64(value);
}

}  // namespace Dax
