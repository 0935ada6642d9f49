#pragma once

#include <cstdint>

#include "SDK/net/CAnalyticPacket.h"

// Codec of an older frame: 12-byte header (888, payload length, 10, 0, 16-bit kind:
// 0xFFFF data, 175 heartbeat), the payload, then the trailer 999; all big-endian.
// No connection uses it; SetRecvBuffLen stays to be supplied by a subclass.
class CSarnikPacket : public CAnalyticPacket {
public:
    enum { HEADER_SIZE = 12, TRAILER_SIZE = 4, INLINE_SIZE = 8196, KIND_DATA = 0xFFFF, KIND_HEARTBEAT = 175 };
    // Largest payload written or taken: the bound of the other codecs' 24-bit lengths, so a
    // garbled header cannot make the reader allocate gigabytes.
    static const uint32_t MAX_PAYLOAD = 0xFFFFFFu;

    CSarnikPacket();
    ~CSarnikPacket() override;
    CSarnikPacket(const CSarnikPacket&) = delete;
    CSarnikPacket& operator=(const CSarnikPacket&) = delete;

    // Allocates the whole frame into outBuf (release it with FreeSenfBuf); outCapacity
    // becomes its size.
    int Combination(EPacketType kind, const char* payload, int length, char*& outBuf, int& outCapacity) override;
    void FreeSenfBuf(char* buffer) override;

    int GetNeedDataLen() override;
    // Takes at most what the current frame still misses; returns the bytes taken, or
    // -1 when the header declares more than MAX_PAYLOAD or the payload buffer cannot be
    // allocated (the frame is dropped).
    int AddData(char* data, int length) override;
    bool IsCompletePack() override;
    void GetDataAndResetBuf(EPacketType& kind, char*& data, int& length) override;
    void ResetBuf() override;

private:
    uint32_t _PayloadLength() const;
    uint16_t _Kind() const;
    void _FreeHeap();

    unsigned char m_header[HEADER_SIZE];
    int m_held;  // bytes of the current frame, header included
    char m_inline[INLINE_SIZE];
    char* m_pBody;  // payload + trailer
    char* m_pHeap;
};
