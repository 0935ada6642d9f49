/*
 * Writes whole frames in one allocation and reads them back from pieces of any size. A reader asks
 * GetNeedDataLen, feeds AddData until IsCompletePack, then calls GetDataAndResetBuf. m_held steers
 * all of this: bytes below HEADER_SIZE go to m_header, later ones to m_pBody, which points at the
 * inline buffer or at a heap block sized from the header.
 */
#include "SDK/net/CSarnikPacket.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "SDK/net/NetBytes.h"

using netbytes::PutBE32;

CSarnikPacket::CSarnikPacket() : m_held(0), m_pBody(m_inline), m_pHeap(nullptr)
{
    std::memset(m_header, 0, sizeof(m_header));
}

CSarnikPacket::~CSarnikPacket() { _FreeHeap(); }

void CSarnikPacket::_FreeHeap()
{
    delete[] m_pHeap;
    m_pHeap = nullptr;
    // Points back at the inline buffer, so that m_pBody never refers to the freed block.
    m_pBody = m_inline;
}

uint32_t CSarnikPacket::_PayloadLength() const
{
    // The header bytes are unsigned, so values from 0x80 up widen without sign bits.
    return uint32_t(m_header[4]) << 24 | uint32_t(m_header[5]) << 16 | uint32_t(m_header[6]) << 8 | m_header[7];
}

uint16_t CSarnikPacket::_Kind() const { return uint16_t(m_header[10] << 8 | m_header[11]); }

int CSarnikPacket::Combination(EPacketType kind, const char* payload, int length, char*& outBuf, int& outCapacity)
{
    uint16_t code;
    if (kind == EPT_DATA) {
        if (payload == nullptr || length <= 0) return 1;
        code = KIND_DATA;
    } else if (kind == EPT_HEARTBEAT) {
        if (length < 0 || (length > 0 && payload == nullptr)) return 1;
        code = KIND_HEARTBEAT;
    } else {
        return 1;
    }
    // This bound also keeps the size sum below within an int.
    if (uint32_t(length) > MAX_PAYLOAD) return 1;
    const int size = length + HEADER_SIZE + TRAILER_SIZE;
    char* frame = new (std::nothrow) char[size];
    if (frame == nullptr) return 2;
    PutBE32(frame, 888);
    PutBE32(frame + 4, uint32_t(length));
    frame[8] = 10;
    frame[9] = 0;
    frame[10] = char(code >> 8);
    frame[11] = char(code);
    if (length > 0) std::memcpy(frame + HEADER_SIZE, payload, size_t(length));
    PutBE32(frame + HEADER_SIZE + length, 999);
    outBuf = frame;
    outCapacity = size;
    return 0;
}

void CSarnikPacket::FreeSenfBuf(char* buffer) { delete[] buffer; }

int CSarnikPacket::GetNeedDataLen()
{
    // The payload length is unknown until the header is whole, so only the rest of the header is
    // asked for.
    if (m_held < HEADER_SIZE) return HEADER_SIZE - m_held;
    const long long total = (long long)_PayloadLength() + HEADER_SIZE + TRAILER_SIZE;
    return int(std::min<long long>(total - m_held, 0x7FFFFFFF));
}

int CSarnikPacket::AddData(char* data, int length)
{
    if (data == nullptr || length <= 0 || IsCompletePack()) return 0;
    int taken = 0;
    if (m_held < HEADER_SIZE) {
        const int n = std::min(HEADER_SIZE - m_held, length);
        std::memcpy(m_header + m_held, data, size_t(n));
        m_held += n;
        taken += n;
        if (m_held < HEADER_SIZE) return taken;
        _FreeHeap();  // the previous frame's payload
        const uint32_t payload = _PayloadLength();
        if (payload > MAX_PAYLOAD) {
            ResetBuf();
            return -1;
        }
        // The trailer is stored behind the payload, so the inline buffer serves payloads up to
        // 8196 - 4 = 8192 bytes.
        if (payload > INLINE_SIZE - TRAILER_SIZE) {
            m_pHeap = new (std::nothrow) char[payload + TRAILER_SIZE];
            if (m_pHeap == nullptr) {
                ResetBuf();
                return -1;
            }
            m_pBody = m_pHeap;
        }
    }
    // With the header in, the need covers payload and trailer. For a 5-byte payload and 30 bytes
    // offered, 12 go to the header and 9 here; 21 is returned and the other 9 stay with the
    // caller.
    const int n = std::min(GetNeedDataLen(), length - taken);
    std::memcpy(m_pBody + (m_held - HEADER_SIZE), data + taken, size_t(n));
    m_held += n;
    return taken + n;
}

bool CSarnikPacket::IsCompletePack()
{
    return m_held >= HEADER_SIZE && (long long)m_held == (long long)_PayloadLength() + HEADER_SIZE + TRAILER_SIZE;
}

void CSarnikPacket::GetDataAndResetBuf(EPacketType& kind, char*& data, int& length)
{
    kind = EPT_NONE;
    data = nullptr;
    length = 0;
    if (!IsCompletePack()) return;
    const uint16_t code = _Kind();
    // An unknown kind gives EPT_NONE with data set, whereas an incomplete frame gives EPT_NONE
    // with null data.
    kind = code == KIND_HEARTBEAT ? EPT_HEARTBEAT : code == KIND_DATA ? EPT_DATA : EPT_NONE;
    data = m_pBody;
    length = int(_PayloadLength());
    m_held = 0;  // the payload stays readable until the next AddData
}

void CSarnikPacket::ResetBuf()
{
    m_held = 0;
    _FreeHeap();
}
