#pragma once

namespace Dax {

// 64-bit byte swapping between host and network (big-endian) order.
class CEndianConverter64 {
public:
    CEndianConverter64();

    unsigned long long hton64(unsigned long long value) const;
    unsigned long long ntoh64(unsigned long long value) const;

    bool IsBigEndianHost() const { return m_bBigEndian; }

private:
    static bool _IsBigEndian();
    static unsigned long long _ReverseINT_64(unsigned long long value);

    bool m_bBigEndian;
};

}  // namespace Dax
