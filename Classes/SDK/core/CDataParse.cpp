#include "SDK/core/CDataParse.h"

#include <atomic>
#include <climits>
#include <cstring>

#include "SDK/core/CLog.h"
#include "SDK/core/NumberHook.h"

namespace Dax {

namespace {
const char* kLogFile = "DataParse.log";
std::atomic<ReadNumberHook> g_numberHook{nullptr};
}

void SetReadNumberHookForTest(ReadNumberHook hook) { g_numberHook.store(hook, std::memory_order_relaxed); }
ReadNumberHook GetReadNumberHook() { return g_numberHook.load(std::memory_order_relaxed); }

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
    v = _Swap32(v);
    return HookedNumber(static_cast<int>(v), INT_MIN, INT_MAX);
}

unsigned int CDataParse::ReadUINT()
{
    uint32_t v = 0;
    if (!_Fixed(&v, 4, "ReadINT")) return 0;
    v = _Swap32(v);
    return HookedNumber(static_cast<unsigned int>(v), 0, UINT_MAX);
}

short CDataParse::ReadINT16()
{
    uint16_t v = 0;
    if (!_Fixed(&v, 2, "ReadINT16")) return 0;
    v = _Swap16(v);
    return HookedNumber(static_cast<short>(v), SHRT_MIN, SHRT_MAX);
}

unsigned short CDataParse::ReadUINT16()
{
    uint16_t v = 0;
    if (!_Fixed(&v, 2, "ReadINT16")) return 0;
    v = _Swap16(v);
    return HookedNumber(static_cast<unsigned short>(v), 0, USHRT_MAX);
}

unsigned char CDataParse::ReadINT8()
{
    unsigned char v = 0;
    if (!_Fixed(&v, 1, "ReadINT8")) return 0;
    return HookedNumber(v, 0, UCHAR_MAX);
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
    if (m_bBigEndian) v = m_converter.ntoh64(v);
    // Taken as the signed 64-bit value most fields hold.
    return HookedNumber(v, LLONG_MIN, LLONG_MAX);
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
    // The length is the reader's own, not a field: no hook.
    uint16_t raw = 0;
    _Fixed(&raw, 2, "ReadString");
    const uint32_t n = _Swap16(raw);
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
    uint32_t n = 0;
    _Fixed(&n, 4, "ReadString");
    n = _Swap32(n);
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
