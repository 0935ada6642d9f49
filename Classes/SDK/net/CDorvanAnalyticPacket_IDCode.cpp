/*
 * Builds outgoing frames that carry an identify code and a server-clock stamp, and learns that
 * clock from heartbeat replies. Combination draws one counter value per frame and mixes it with
 * the frame length and the shared mask. GetDataAndResetBuf lets the base class take the frame
 * apart, then picks out the clock that CurrentTimeStamp extrapolates from. The clock base and the
 * local second it was learnt at change together under m_clockLock; the counter and the mask are
 * atomics.
 */
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"

#include <cstring>

#include "OS/Clock.h"
#include "SDK/core/CLog.h"
#include "SDK/net/NetBytes.h"

using netbytes::PutBE32;
using netbytes::GetBE32;

std::atomic<uint32_t> CDorvanAnalyticPacket_IDCode::s_identifyMask{CDorvanAnalyticPacket_IDCode::kDefaultIdentifyMask};

CDorvanAnalyticPacket_IDCode::CDorvanAnalyticPacket_IDCode()
    : m_frameCounter(0), m_serverClockBase(0), m_syncSeconds(0)
{
}

void CDorvanAnalyticPacket_IDCode::SetIdentifyMask(uint32_t mask) { s_identifyMask.store(mask); }

uint32_t CDorvanAnalyticPacket_IDCode::GetIdentifyMask() { return s_identifyMask.load(); }

uint32_t CDorvanAnalyticPacket_IDCode::_GenIdentifyCode(uint32_t counter, uint32_t length) const
{
    return counter ^ length ^ GetIdentifyMask();
}

int64_t CDorvanAnalyticPacket_IDCode::_NowSeconds()
{
    const int64_t ms = os::WallMillis();
    // Rounds down for negative times too, where plain division would round towards zero: -1 ms
    // gives -1, and so does -1000 ms.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

uint32_t CDorvanAnalyticPacket_IDCode::CurrentTimeStamp()
{
    std::lock_guard<std::mutex> hold(m_clockLock);
    // A base of 0 means that no clock has been learnt yet, and frames then carry the stamp 0.
    if (m_serverClockBase == 0) return 0;
    // A base of 5000 learnt 3 seconds ago gives 8000. The sum is 64-bit and only its low 32 bits
    // go on the wire.
    const int64_t stamp = int64_t(m_serverClockBase) + (_NowSeconds() - m_syncSeconds) * 1000;
    return uint32_t(uint64_t(stamp));
}

int CDorvanAnalyticPacket_IDCode::GetAdditionalDataLen(EPacketType kind) { return kind == EPT_HEARTBEAT ? 20 : 12; }

int CDorvanAnalyticPacket_IDCode::Combination(EPacketType kind, const char* payload, int length, char*& outBuf,
                                              int& outCapacity)
{
    const long long needed = (long long)length + GetAdditionalDataLen(kind);
    if (outBuf == nullptr || outCapacity < needed) {
        Sarnik::CLog::Log("Net.log",
                          "CDorvanAnalyticPacket_IDCode::Combination: recive param invalid.Outbuf[%u] "
                          "Outbuflen[%d] Needed size[%d]",
                          unsigned(reinterpret_cast<uintptr_t>(outBuf)), outCapacity, int(needed));
        return 2;
    }
    if (kind == EPT_DATA) {
        if (payload == nullptr || length < 4) {
            Sarnik::CLog::Log("Net.log",
                              "CDorvanAnalyticPacket_IDCode::Combination: param invalid dataPtr[%u] len[%d]",
                              unsigned(reinterpret_cast<uintptr_t>(payload)), length);
            return 1;
        }
        // Counts what follows the length word: a 10-byte payload gives 18, in a frame of 22 bytes.
        // The counter is drawn only after the checks, so a refused call uses up no value.
        const uint32_t frameLength = uint32_t(length) + 8;
        const uint32_t code = _GenIdentifyCode(m_frameCounter.fetch_add(1), frameLength);
        PutBE32(outBuf, frameLength);
        PutBE32(outBuf + 4, code);
        // The first 4 payload bytes go ahead of the stamp, which is why a shorter payload is
        // refused.
        std::memcpy(outBuf + 8, payload, 4);
        PutBE32(outBuf + 12, CurrentTimeStamp());
        std::memcpy(outBuf + 16, payload + 4, size_t(length - 4));
        return 0;
    }
    if (kind == EPT_HEARTBEAT) {
        const uint32_t code = _GenIdentifyCode(m_frameCounter.fetch_add(1), 16);
        // Read once, so that both stamp words of the heartbeat agree.
        const uint32_t stamp = CurrentTimeStamp();
        PutBE32(outBuf, 16);
        PutBE32(outBuf + 4, code);
        PutBE32(outBuf + 8, HEARTBEAT_REQUEST_ID);
        PutBE32(outBuf + 12, stamp);
        PutBE32(outBuf + 16, stamp);
        return 0;
    }
    Sarnik::CLog::Log("Net.log", "CDorvanAnalyticPacket::Combination. Unknown PacketType[%d]", int(kind));
    return 1;
}

void CDorvanAnalyticPacket_IDCode::Reset()
{
    m_frameCounter.store(0);
    {
        std::lock_guard<std::mutex> hold(m_clockLock);
        // m_syncSeconds can keep its old value, as it is not used while the base is 0.
        m_serverClockBase = 0;
    }
    CDorvanAnalyticPacket::Reset();
}

void CDorvanAnalyticPacket_IDCode::GetDataAndResetBuf(EPacketType& kind, char*& data, int& length)
{
    CDorvanAnalyticPacket::GetDataAndResetBuf(kind, data, length);
    // A reply too short to hold the clock and the flag leaves the clock alone.
    if (kind != EPT_HEARTBEAT || length < 16) return;
    const int32_t serverClock = int32_t(GetBE32(data + 8));
    const uint32_t syncFlag = GetBE32(data + 12);
    const int64_t now = _NowSeconds();
    std::lock_guard<std::mutex> hold(m_clockLock);
    // The first clock, or one with flag 1, is taken as it is. With flag 0 the clock only moves
    // forward: against an estimate of 8000, a reply of 8500 is taken and one of 7900 is ignored.
    bool take = m_serverClockBase == 0 || syncFlag == 1;
    if (!take && syncFlag == 0) {
        const int64_t estimate = int64_t(m_serverClockBase) + (now - m_syncSeconds) * 1000;
        take = estimate < int64_t(serverClock);
    }
    if (take) {
        m_serverClockBase = serverClock;
        m_syncSeconds = now;
    }
}
