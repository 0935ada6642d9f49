#include "SDK/core/CDataBuff.h"

#include <climits>
#include <cstring>
#include <new>

#include "SDK/core/CLog.h"

namespace Dax {

namespace {
const char* kLogFile = "databuff.log";
}

CDataBuff::CDataBuff()
    : m_pData(m_inline), m_nLength(0), m_nCapacity(INLINE_SIZE), m_bNetByteOrder(true)
{
    std::memset(m_inline, 0, sizeof(m_inline));
}

CDataBuff::~CDataBuff()
{
    if (m_pData != m_inline) delete[] m_pData;
}

bool CDataBuff::PushChar(char value)
{
    return PushData(&value, 1);
}

bool CDataBuff::PushBool(bool value)
{
    const unsigned char byte = value ? 1 : 0;
    return PushData(&byte, 1);
}

bool CDataBuff::PushShort(short value)
{
    const unsigned short v = static_cast<unsigned short>(value);
    unsigned char bytes[2];
    if (m_bNetByteOrder) {
        bytes[0] = static_cast<unsigned char>(v >> 8);
        bytes[1] = static_cast<unsigned char>(v);
    } else {
        std::memcpy(bytes, &v, 2);
    }
    return PushData(bytes, 2);
}

bool CDataBuff::PushInt(int value)
{
    const unsigned int v = static_cast<unsigned int>(value);
    unsigned char bytes[4];
    if (m_bNetByteOrder) {
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    } else {
        std::memcpy(bytes, &v, 4);
    }
    return PushData(bytes, 4);
}

bool CDataBuff::PushUInt64(unsigned long long value)
{
    const unsigned long long v = m_bNetByteOrder ? m_converter.hton64(value) : value;
    return PushData(&v, 8);
}

bool CDataBuff::PushFloat(float value)
{
    return PushData(&value, 4);
}

bool CDataBuff::PushDouble(double value)
{
    return PushData(&value, 8);
}

bool CDataBuff::PushString(const std::string& value)
{
    if (value.size() > static_cast<size_t>(INT_MAX)) return false;
    const int n = static_cast<int>(value.size());
    if (!PushInt(n)) return false;
    if (n == 0) return true;
    return PushData(value.data(), n);
}

bool CDataBuff::_MoveTo(int newCapacity)
{
    unsigned char* fresh = new (std::nothrow) unsigned char[newCapacity];
    if (fresh == nullptr) return false;
    std::memset(fresh, 0, static_cast<size_t>(newCapacity));
    if (m_nLength > 0) std::memcpy(fresh, m_pData, static_cast<size_t>(m_nLength));
    if (m_pData != m_inline) delete[] m_pData;
    m_pData = fresh;
    m_nCapacity = newCapacity;
    return true;
}

bool CDataBuff::PushData(const void* pData, int length)
{
    if (pData == nullptr) {
        Sarnik::CLog::Log(kLogFile, "Null pointer error PushData(const void* pData, int length)");
        return false;
    }
    if (length < 0) {
        Sarnik::CLog::Log(kLogFile, "Negative length %d PushData(const void* pData, int length)", length);
        return false;
    }
    if (length == 0) return true;
    if (length <= m_nCapacity - m_nLength) {
        std::memmove(m_pData + m_nLength, pData, static_cast<size_t>(length));
        m_nLength += length;
        return true;
    }
    const int step = length < GROWTH_STEP ? GROWTH_STEP : length;
    unsigned char* fresh = nullptr;
    if (step <= INT_MAX - m_nCapacity) fresh = new (std::nothrow) unsigned char[m_nCapacity + step];
    if (fresh == nullptr) {
        Sarnik::CLog::Log(kLogFile, "Null pointer error;new space failedPushData(const void* pData, int length)");
        return false;
    }
    std::memset(fresh, 0, static_cast<size_t>(m_nCapacity + step));
    std::memcpy(fresh, m_pData, static_cast<size_t>(m_nLength));
    // The source may lie inside the old buffer: copy it before releasing that.
    std::memcpy(fresh + m_nLength, pData, static_cast<size_t>(length));
    if (m_pData != m_inline) delete[] m_pData;
    m_pData = fresh;
    m_nCapacity += step;
    m_nLength += length;
    return true;
}

void CDataBuff::ResetData()
{
    std::memset(m_inline, 0, sizeof(m_inline));
    if (m_pData != m_inline) delete[] m_pData;
    m_pData = m_inline;
    m_nCapacity = INLINE_SIZE;
    m_nLength = 0;
}

bool CDataBuff::SetDataMaxLength(int length)
{
    if (length < m_nCapacity) {
        Sarnik::CLog::Log(kLogFile, "new space failed,应该向上扩展,不能逆向缩小,SetDataMaxLength(int length)");
        return false;
    }
    if (length == m_nCapacity) return true;
    if (!_MoveTo(length)) {
        Sarnik::CLog::Log(kLogFile, "SetDataMaxLength(int length) new space failed");
        return false;
    }
    return true;
}

}  // namespace Dax
