#pragma once

#include <atomic>
#include <cstdint>

#include "SDK/core/CZlibParse.h"
#include "SDK/net/CAnalyticPacket.h"
#include "SDK/net/CCircularQueue.h"

// Plain frame codec (login server): 32-bit big-endian payload length, then the payload.
// Received frames, from either kind of server: flag byte, 24-bit big-endian body length
// L, body = 4-byte message id + payload; a non-zero flag means the part after the id
// is one zlib stream.
class CDorvanAnalyticPacket : public CAnalyticPacketEx {
public:
    enum {
        RECV_QUEUE_LENGTH = 40000,
        REQUEST_DATA_LEN = 8192,
        INLINE_FRAME_SIZE = 10240,
        HEARTBEAT_REQUEST_ID = 100206,
        HEARTBEAT_REPLY_ID = 100108,
    };

    struct SDataPackNode {
        char* data = nullptr;
        int length = 0;
        unsigned serial = 0;
    };

    struct SParseDataSeg {
        char* data = nullptr;
        int offset = 0;
        int remaining = 0;
    };

    CDorvanAnalyticPacket();
    ~CDorvanAnalyticPacket() override;
    CDorvanAnalyticPacket(const CDorvanAnalyticPacket&) = delete;
    CDorvanAnalyticPacket& operator=(const CDorvanAnalyticPacket&) = delete;

    int Combination(EPacketType kind, const char* payload, int length, char*& outBuf,
                    int& outCapacity) override;
    int GetNeedDataLen() override;
    int AddData(char* data, int length) override;
    int AddData(char* data, int length, unsigned streamSerial) override;
    bool IsCompletePack() override;
    void GetDataAndResetBuf(EPacketType& kind, char*& data, int& length) override;
    void ResetBuf() override;

    int GetAdditionalDataLen(EPacketType kind) override;
    bool IsCacheFull() override;
    bool AllocBuff(char*& buffer, int size) override;
    int Parse() override;
    int GetRequestDataLen() override { return REQUEST_DATA_LEN; }
    void Reset() override;
    unsigned GetStreamSerial() const override;

    // Bodies that inflate beyond this many bytes are dropped like damaged ones.
    void SetInflateLimit(unsigned long bytes) { m_inflater.setOutputLimit(bytes); }
    // Only while the receive ring is empty and no thread is using the codec.
    bool SetRecvQueueLength(int nodes) { return m_recvQueue.SetLength(nodes); }
    // Size of the buffer frames are assembled in (the inline one or a grown one).
    int GetFrameBufferCapacity() const { return m_frameCapacity; }

protected:
    static char* _AllocMemoryStrategy(int size);
    static void _RetrieveMemoryStrategy(char* buffer);
    int _BodyLength() const;

private:
    void _FreeSegment();
    void _DropAssembly();
    bool _TakeSegment(unsigned serial);
    bool _EnsureFrameCapacity(int needed);
    void _UseInlineBuffer();

    CCircularQueue<SDataPackNode, RECV_QUEUE_LENGTH> m_recvQueue;
    char* m_pFrame;
    int m_frameCapacity;
    int m_assembled;
    char m_inlineBuf[INLINE_FRAME_SIZE];
    int m_compressFlag;
    CZlibParse m_inflater;
    SParseDataSeg m_segment;

    std::atomic<unsigned> m_streamSerial;
    // Parse-side view: the stream being assembled and whether it hit a bad header.
    unsigned m_assemblySerial;
    bool m_streamBroken;
};
