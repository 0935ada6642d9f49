#pragma once

#include <string>

#include "SDK/core/CEndianConverter64.h"

namespace Dax {

// Growing byte writer for requests and client messages. The first 512 bytes
// live inline, so the object is never copied or moved.
class CDataBuff {
public:
    enum { INLINE_SIZE = 512, GROWTH_STEP = 512 };

    CDataBuff();
    ~CDataBuff();
    CDataBuff(const CDataBuff&) = delete;
    CDataBuff& operator=(const CDataBuff&) = delete;

    bool PushChar(char value);
    bool PushBool(bool value);
    bool PushShort(short value);
    bool PushInt(int value);
    bool PushUInt64(unsigned long long value);
    bool PushFloat(float value);
    bool PushDouble(double value);
    bool PushString(const std::string& value);
    // Refuses a null source and a negative count.
    bool PushData(const void* pData, int length);

    // Valid until the next push, ResetData, SetDataMaxLength or destruction.
    char* GetData() { return reinterpret_cast<char*>(m_pData); }
    const char* GetData() const { return reinterpret_cast<const char*>(m_pData); }
    int GetLength() const { return m_nLength; }
    int GetMaxLength() const { return m_nCapacity; }

    void SetIsNetByteOrder(bool netOrder) { m_bNetByteOrder = netOrder; }
    bool GetIsNetByteOrder() const { return m_bNetByteOrder; }

    void ResetData();
    bool SetDataMaxLength(int length);

private:
    bool _MoveTo(int newCapacity);

    unsigned char m_inline[INLINE_SIZE];
    unsigned char* m_pData;
    int m_nLength;
    int m_nCapacity;
    CEndianConverter64 m_converter;
    bool m_bNetByteOrder;
};

}  // namespace Dax
