#include "SDK/core/CDataParse.h"

#include <cstring>

#include "SDK/core/CLog.h"

namespace Dax {

namespace {
const char* kLogFile = "DataParse.log";
}

CDataParse::CDataParse() : m_bBigEndian(true), m_pData(nullptr), m_nPos(0), m_nLength(0), m_bFailed(false) {}

CDataParse::CDataParse(const void* data, unsigned int length, bool bigEndian)
    : m_bBigEndian(bigEndian),
      m_pData(static_cast<char*>(const_cast<void*>(data))),
      m_nPos(0),
      m_nLength(length),
      m_bFailed(false)
{
}

void CDataParse::SetData(const void* data, unsigned int length, bool bigEndian)
{
    if (data != nullptr) m_pData = static_cast<char*>(const_cast<void*>(data));
    m_nPos = 0;
    m_bBigEndian = bigEndian;
    m_nLength = length;
    m_bFailed = false;
}

char* CDataParse::GetData() const
{
    if (m_pData == nullptr) return nullptr;
    // A position set past the end must not point outside the data.
    return m_pData + (m_nPos <= m_nLength ? m_nPos : m_nLength);
}

bool CDataParse::_CanRead(uint32_t width)
{
    // Written so that a position past the end cannot wrap around.
    if (m_pData != nullptr && m_nPos <= m_nLength && width <= m_nLength - m_nPos) return true;
    m_bFailed = true;
    return false;
}

bool CDataParse::_Fixed(void* out, uint32_t width, const char* what)
{
    if (!_CanRead(width)) {
        Sarnik::CLog::Log(kLogFile, "空指针或访问越界 %s", what);
        return false;
    }
    std::memcpy(out, m_pData + m_nPos, width);
    m_nPos += width;
    return true;
}

uint32_t CDataParse::_Swap32(uint32_t v) const
{
    if (!m_bBigEndian) return v;
    unsigned char b[4];
    std::memcpy(b, &v, 4);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

uint16_t CDataParse::_Swap16(uint16_t v) const
{
    if (!m_bBigEndian) return v;
    unsigned char b[2];
    std::memcpy(b, &v, 2);
    return static_cast<uint16_t>((b[0] << 8) | b[1]);
}

int CDataParse::ReadINT()
{
    uint32_t v = 0;
    if (!_Fixed(&v, 4, "ReadINT")) return 0;
    return static_cast<int>(_Swap32(v));
}

unsigned int CDataParse::ReadUINT()
{
    return static_cast<unsigned int>(ReadINT());
}

short CDataParse::ReadINT16()
{
    uint16_t v = 0;
    if (!_Fixed(&v, 2, "ReadINT16")) return 0;
    return static_cast<short>(_Swap16(v));
}

unsigned short CDataParse::ReadUINT16()
{
    return static_cast<unsigned short>(ReadINT16());
}

unsigned char CDataParse::ReadINT8()
{
    unsigned char v = 0;
    if (!_Fixed(&v, 1, "ReadINT8")) return 0;
    return v;
}

unsigned char CDataParse::ReadUINT8()
{
    return ReadINT8();
}

bool CDataParse::ReadBOOL()
{
    unsigned char v = 0;
    if (!_Fixed(&v, 1, "ReadBOOL")) return false;
    return v != 0;
}

unsigned long long CDataParse::ReadINT_64()
{
    unsigned long long v = 0;
    if (!_Fixed(&v, 8, "ReadINT_64")) return 0;
    return m_bBigEndian ? m_converter.ntoh64(v) : v;
}

float CDataParse::ReadFLOAT()
{
    float v = 0.0f;
    if (!_Fixed(&v, 4, "ReadFLOAT")) return 0.0f;
    return v;
}

std::string CDataParse::ReadString()
{
    char* text = nullptr;
    int n = 0;
    ReadString(text, n);
    if (text == nullptr || n <= 0) return std::string();
    return std::string(text, static_cast<size_t>(n));
}

std::string CDataParse::ReadStringByUint16()
{
    if (!_CanRead(2)) {
        Sarnik::CLog::Log(kLogFile, "空指针或访问越界 ReadString");
        return std::string();
    }
    const uint32_t n = ReadUINT16();
    if (n > m_nLength - m_nPos) {
        m_bFailed = true;
        Sarnik::CLog::Log(kLogFile, "访问越界 ReadString");
        return std::string();
    }
    std::string out(m_pData + m_nPos, n);
    m_nPos += n;
    return out;
}

void CDataParse::ReadString(char*& text, int& length)
{
    if (!_CanRead(4)) {
        Sarnik::CLog::Log(kLogFile, "空指针或访问越界 ReadString");
        return;
    }
    const uint32_t n = ReadUINT();
    if (n > m_nLength - m_nPos) {
        m_bFailed = true;
        Sarnik::CLog::Log(kLogFile, "访问越界 ReadString");
        return;
    }
    text = m_pData + m_nPos;
    length = static_cast<int>(n);
    m_nPos += n;
}

}  // namespace Dax
