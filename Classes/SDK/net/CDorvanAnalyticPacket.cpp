#include "SDK/net/CDorvanAnalyticPacket.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "SDK/core/CLog.h"
#include "SDK/net/NetBytes.h"

using netbytes::PutBE32;
using netbytes::GetBE32;

CDorvanAnalyticPacket::CDorvanAnalyticPacket()
    : m_pFrame(m_inlineBuf),
      m_frameCapacity(INLINE_FRAME_SIZE),
      m_assembled(0),
      m_compressFlag(0),
      m_inflater(524288, 262144),
      m_streamSerial(0),
      m_assemblySerial(0),
      m_streamBroken(false)
{
    std::memset(m_inlineBuf, 0, sizeof(m_inlineBuf));
}

CDorvanAnalyticPacket::~CDorvanAnalyticPacket()
{
    while (!m_recvQueue.IsEmpty()) {
        _RetrieveMemoryStrategy(m_recvQueue.GetFront().data);
        m_recvQueue.Pop();
    }
    _FreeSegment();
    _UseInlineBuffer();
}

char* CDorvanAnalyticPacket::_AllocMemoryStrategy(int size)
{
    if (size <= 0) return nullptr;
    return new (std::nothrow) char[size];
}

void CDorvanAnalyticPacket::_RetrieveMemoryStrategy(char* buffer) { delete[] buffer; }

int CDorvanAnalyticPacket::_BodyLength() const
{
    int length = 0;
    std::memcpy(&length, m_pFrame, sizeof(length));
    return length;
}

int CDorvanAnalyticPacket::Combination(EPacketType kind, const char* payload, int length,
                                       char*& outBuf, int& outCapacity)
{
    const long long needed = (long long)length + GetAdditionalDataLen(kind);
    if (outBuf == nullptr || outCapacity < needed) {
        Sarnik::CLog::Log("Net.log",
                          "CDorvanAnalyticPacket::Combination: recive param invalid.Outbuf[%u] "
                          "Outbuflen[%d] Needed size[%d]",
                          unsigned(reinterpret_cast<uintptr_t>(outBuf)), outCapacity, int(needed));
        return 2;
    }
    if (kind == EPT_DATA) {
        if (payload == nullptr || length <= 0) {
            Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::Combination: param invalid dataPtr[%u] len[%d]",
                              unsigned(reinterpret_cast<uintptr_t>(payload)), length);
            return 1;
        }
        PutBE32(outBuf, uint32_t(length));
        std::memcpy(outBuf + 4, payload, size_t(length));
        return 0;
    }
    if (kind == EPT_HEARTBEAT) {
        PutBE32(outBuf, 4);
        PutBE32(outBuf + 4, HEARTBEAT_REQUEST_ID);
        return 0;
    }
    Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::Combination. Unknown PacketType[%d]", int(kind));
    return 1;
}

int CDorvanAnalyticPacket::GetAdditionalDataLen(EPacketType kind) { return kind == EPT_HEARTBEAT ? 8 : 4; }

int CDorvanAnalyticPacket::GetNeedDataLen()
{
    if (m_assembled < 4) return 4 - m_assembled;
    return _BodyLength() + 4 - m_assembled;
}

int CDorvanAnalyticPacket::AddData(char* data, int length)
{
    return AddData(data, length, GetStreamSerial());
}

int CDorvanAnalyticPacket::AddData(char* data, int length, unsigned streamSerial)
{
    if (data == nullptr || length <= 0) return 2;
    SDataPackNode node;
    node.data = data;
    node.length = length;
    node.serial = streamSerial;
    if (m_recvQueue.IsFull() || !m_recvQueue.Push(node)) {
        Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::AddData: emergent!!! the data queue is full. size:%d",
                          m_recvQueue.GetLength());
        return 1;
    }
    return 0;
}

bool CDorvanAnalyticPacket::IsCompletePack()
{
    return m_assembled > 4 && m_assembled == _BodyLength() + 4;
}

bool CDorvanAnalyticPacket::IsCacheFull() { return m_recvQueue.IsFull(); }

bool CDorvanAnalyticPacket::AllocBuff(char*& buffer, int size)
{
    buffer = _AllocMemoryStrategy(size);
    return buffer != nullptr;
}

void CDorvanAnalyticPacket::ResetBuf() { m_assembled = 0; }

void CDorvanAnalyticPacket::Reset() { m_streamSerial.fetch_add(1, std::memory_order_acq_rel); }

unsigned CDorvanAnalyticPacket::GetStreamSerial() const
{
    return m_streamSerial.load(std::memory_order_acquire);
}

void CDorvanAnalyticPacket::_FreeSegment()
{
    _RetrieveMemoryStrategy(m_segment.data);
    m_segment = SParseDataSeg();
}

void CDorvanAnalyticPacket::_UseInlineBuffer()
{
    if (m_pFrame != m_inlineBuf) {
        _RetrieveMemoryStrategy(m_pFrame);
        m_pFrame = m_inlineBuf;
        m_frameCapacity = INLINE_FRAME_SIZE;
    }
}

void CDorvanAnalyticPacket::_DropAssembly()
{
    _FreeSegment();
    ResetBuf();
    _UseInlineBuffer();
}

bool CDorvanAnalyticPacket::_TakeSegment(unsigned serial)
{
    while (!m_recvQueue.IsEmpty()) {
        SDataPackNode node = m_recvQueue.GetFront();
        m_recvQueue.Pop();
        // Bytes of an earlier stream, or of a stream whose framing is lost, are never parsed.
        if (node.serial != serial || m_streamBroken) {
            _RetrieveMemoryStrategy(node.data);
            continue;
        }
        m_segment.data = node.data;
        m_segment.offset = 0;
        m_segment.remaining = node.length;
        return true;
    }
    return false;
}

bool CDorvanAnalyticPacket::_EnsureFrameCapacity(int needed)
{
    if (m_frameCapacity >= needed) return true;
    char* grown = _AllocMemoryStrategy(needed);
    if (grown == nullptr) {
        Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::Parse. alloc memory failed![%d]", needed);
        return false;
    }
    std::memcpy(grown, m_pFrame, size_t(std::min(m_assembled, needed)));
    if (m_pFrame != m_inlineBuf) _RetrieveMemoryStrategy(m_pFrame);
    m_pFrame = grown;
    m_frameCapacity = needed;
    return true;
}

int CDorvanAnalyticPacket::Parse()
{
    const unsigned serial = GetStreamSerial();
    if (serial != m_assemblySerial) {
        _DropAssembly();
        m_assemblySerial = serial;
        m_streamBroken = false;
    }
    if (IsCompletePack()) return 0;
    if (m_segment.data == nullptr && m_recvQueue.IsEmpty()) return 0;
    if (m_assembled == 0) _UseInlineBuffer();
    if (m_segment.data == nullptr && !_TakeSegment(serial)) return 0;

    while (m_segment.data != nullptr) {
        if (m_assembled < 4) {
            const int n = std::min(4 - m_assembled, m_segment.remaining);
            std::memcpy(m_pFrame + m_assembled, m_segment.data + m_segment.offset, size_t(n));
            m_assembled += n;
            m_segment.offset += n;
            m_segment.remaining -= n;
            if (m_assembled == 4) {
                const unsigned char* h = reinterpret_cast<const unsigned char*>(m_pFrame);
                m_compressFlag = h[0];
                const int length = int(h[1]) << 16 | int(h[2]) << 8 | int(h[3]);
                std::memcpy(m_pFrame, &length, sizeof(length));
                // A body shorter than its message id cannot be a frame: the rest of this
                // stream has lost its framing.
                if (length < 4) {
                    Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::Parse. the use-data length is invalid [%d]",
                                      length);
                    _FreeSegment();
                    ResetBuf();
                    m_streamBroken = true;
                    return 2;
                }
            }
        }
        if (m_assembled >= 4 && m_segment.remaining > 0) {
            const int total = _BodyLength() + 4;
            if (!_EnsureFrameCapacity(total)) return 1;
            const int n = std::min(total - m_assembled, m_segment.remaining);
            std::memcpy(m_pFrame + m_assembled, m_segment.data + m_segment.offset, size_t(n));
            m_assembled += n;
            m_segment.offset += n;
            m_segment.remaining -= n;
        }
        if (m_segment.remaining == 0) _FreeSegment();
        if (IsCompletePack()) break;
        if (m_segment.data == nullptr && !_TakeSegment(serial)) break;
    }
    return 0;
}

void CDorvanAnalyticPacket::GetDataAndResetBuf(EPacketType& kind, char*& data, int& length)
{
    kind = EPT_NONE;
    data = nullptr;
    length = 0;
    if (m_assemblySerial != GetStreamSerial()) return;  // assembled for a stream that has ended
    if (!IsCompletePack()) {
        Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::GetDataAndResetBuf. Reading data but it's not completed!");
        return;
    }
    const int body = _BodyLength();
    if (body == 0) {
        Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::GetDataAndResetBuf. Reading data but it's length is zero!");
        return;
    }
    const uint32_t messageId = GetBE32(m_pFrame + 4);
    int bodyLength = body;
    if (m_compressFlag != 0) {
        if (!m_inflater.Uncompress(reinterpret_cast<const unsigned char*>(m_pFrame + 8), (unsigned long)(body - 4)) ||
            m_inflater.getOutputBufSize() > (unsigned long)(INT_MAX - 8)) {
            Sarnik::CLog::Log("Net.log", "网络数据包解压失败, 消息ID是:%d", int(messageId));
            ResetBuf();
            return;
        }
        const int inflated = int(m_inflater.getOutputBufSize());
        if (inflated > m_frameCapacity - 8) {
            char* grown = _AllocMemoryStrategy(inflated + 8);
            if (grown == nullptr) {
                Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::GetDataAndResetBuf. Alloc memory failed! size[%d]",
                                  inflated + 8);
                ResetBuf();
                return;
            }
            std::memcpy(grown, m_pFrame, 8);
            if (m_pFrame != m_inlineBuf) _RetrieveMemoryStrategy(m_pFrame);
            m_pFrame = grown;
            m_frameCapacity = inflated + 8;
        }
        if (inflated > 0) std::memcpy(m_pFrame + 8, m_inflater.getOutputBuf(), size_t(inflated));
        bodyLength = inflated + 4;
        std::memcpy(m_pFrame, &bodyLength, sizeof(bodyLength));
    }
    data = m_pFrame + 4;
    length = bodyLength;
    kind = messageId == uint32_t(HEARTBEAT_REPLY_ID) ? EPT_HEARTBEAT : EPT_DATA;
    ResetBuf();
}
