#pragma once

#include <cstdint>
#include <string>

#include "SDK/core/CEndianConverter64.h"

namespace Dax {

// Reader over a borrowed byte range. Reads past the end yield 0, false or an
// empty string and leave the read position where it was; they also raise a sticky
// failure flag, so that a message reader checks Failed() once after its reads and
// drops a short message whole instead of acting on the zeros.
class CDataParse {
public:
    CDataParse();
    CDataParse(const void* data, unsigned int length, bool bigEndian = true);

    // A null pointer keeps the previous data; position, order and length are always
    // set and the failure flag is cleared.
    void SetData(const void* data, unsigned int length, bool bigEndian = true);

    void SetByteOrder(bool bigEndian) { m_bBigEndian = bigEndian; }
    bool GetByteOrder() const { return m_bBigEndian; }

    // Pointer at the read position, or null without data.
    char* GetData() const;
    // Bytes consumed so far (the read position), not the total length.
    unsigned int GetLength() const { return m_nPos; }
    void SetCurReadPos(int pos) { m_nPos = static_cast<uint32_t>(pos); }
    bool End() const { return m_nPos == m_nLength; }
    // True once any read since construction or the last SetData ran past the end.
    bool Failed() const { return m_bFailed; }

    int ReadINT();
    unsigned int ReadUINT();
    short ReadINT16();
    unsigned short ReadUINT16();
    unsigned char ReadINT8();
    unsigned char ReadUINT8();
    bool ReadBOOL();
    unsigned long long ReadINT_64();
    float ReadFLOAT();
    std::string ReadString();
    std::string ReadStringByUint16();
    // Points text at the bytes inside the data (no copy, no terminator).
    void ReadString(char*& text, int& length);

private:
    bool _CanRead(uint32_t width);
    bool _Fixed(void* out, uint32_t width, const char* what);
    uint32_t _Swap32(uint32_t v) const;
    uint16_t _Swap16(uint16_t v) const;

    bool m_bBigEndian;
    char* m_pData;
    uint32_t m_nPos;
    uint32_t m_nLength;
    CEndianConverter64 m_converter;
    bool m_bFailed;
};

}  // namespace Dax
