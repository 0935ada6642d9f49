#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "SDK/net/CDorvanAnalyticPacket.h"

// Identified frame codec (game server): length of what follows, identify code,
// message id, time stamp, rest of the payload. The stamp follows the server clock
// learnt from heartbeat replies.
class CDorvanAnalyticPacket_IDCode : public CDorvanAnalyticPacket {
public:
    static const uint32_t kDefaultIdentifyMask = 0x5A3C96E1u;

    CDorvanAnalyticPacket_IDCode();

    int Combination(EPacketType kind, const char* payload, int length, char*& outBuf,
                    int& outCapacity) override;
    void GetDataAndResetBuf(EPacketType& kind, char*& data, int& length) override;
    int GetAdditionalDataLen(EPacketType kind) override;
    void Reset() override;

    // The mask the game server checks the identify code with; one value per client.
    static void SetIdentifyMask(uint32_t mask);
    static uint32_t GetIdentifyMask();

    uint32_t _GenIdentifyCode(uint32_t counter, uint32_t length) const;
    // The stamp the next frame would carry.
    uint32_t CurrentTimeStamp();

private:
    static int64_t _NowSeconds();

    std::atomic<uint32_t> m_frameCounter;
    std::mutex m_clockLock;
    int32_t m_serverClockBase;
    int64_t m_syncSeconds;

    static std::atomic<uint32_t> s_identifyMask;
};
