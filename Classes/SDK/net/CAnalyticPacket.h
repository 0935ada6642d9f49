#pragma once

#include "SDK/core/CObjectBase.h"

// What a codec hands over or is asked to write.
enum EPacketType : int {
    EPT_NONE = 0,       // nothing taken
    EPT_DATA = 1,       // a message for the receive callback
    EPT_HEARTBEAT = 2,  // heartbeat request (sending) or reply 100108 (receiving)
};

// Frame codec: turns payloads into wire bytes and read bytes back into messages.
class CAnalyticPacket : CObjectBase {
public:
    virtual ~CAnalyticPacket() {}

    // 0 written, 1 bad payload or kind, 2 output missing or too small.
    virtual int Combination(EPacketType kind, const char* payload, int length, char*& outBuf,
                            int& outCapacity) = 0;
    virtual int GetNeedDataLen() = 0;
    // 0 queued (the codec owns data), 1 ring full, 2 null data or zero length.
    virtual int AddData(char* data, int length) = 0;
    virtual bool IsCompletePack() = 0;
    // data points into the codec and stays valid until the next Parse.
    virtual void GetDataAndResetBuf(EPacketType& kind, char*& data, int& length) = 0;
    virtual void FreeSenfBuf(char* buffer) = 0;
    virtual void ResetBuf() = 0;
    virtual void SetRecvBuffLen(int length) = 0;
};

class CAnalyticPacketEx : public CAnalyticPacket {
public:
    void FreeSenfBuf(char*) override {}
    void SetRecvBuffLen(int) override {}

    virtual int GetAdditionalDataLen(EPacketType kind) = 0;
    virtual bool IsCacheFull() = 0;
    virtual bool AllocBuff(char*& buffer, int size) = 0;
    // 0 progress or nothing to do, 1 frame buffer could not grow, 2 bad header.
    virtual int Parse() = 0;
    virtual int GetRequestDataLen() = 0;
    // Starts a new stream: whatever is still queued or half assembled is dropped
    // by the parsing side before anything of the new stream is taken.
    virtual void Reset() = 0;

    // The stream a read belongs to; reads stamped with an older stream are dropped.
    virtual unsigned GetStreamSerial() const = 0;
    virtual int AddData(char* data, int length, unsigned streamSerial) = 0;
    using CAnalyticPacket::AddData;
};
