#pragma once
// Received-frame assembly as the connection drives it: the network thread takes a buffer
// from the codec (AllocBuff), fills it with what one read brought and hands it over
// (AddData); the parse thread assembles (Parse) and takes each finished frame
// (GetDataAndResetBuf). The input is two bytes that cut the stream into reads, then the
// stream. A lost framing (Parse answers 2) ends the connection: the codec starts a new stream.

#include <cstring>

#include "FuzzSupport.h"
#include "SDK/net/CAnalyticPacket.h"

namespace fuzz {

inline void DriveReceivedFrames(CAnalyticPacketEx& codec, const uint8_t* data, size_t size)
{
    InputCursor in(data, size);
    uint32_t state = in.Word() | 0x10000u;
    const int request = codec.GetRequestDataLen();
    const uint8_t* stream = in.Rest();
    size_t left = in.RestSize();
    auto drain = [&codec]() {
        for (int guard = 0; guard < 100000; ++guard) {
            if (codec.Parse() == 2) codec.Reset();
            if (!codec.IsCompletePack()) return;
            EPacketType kind = EPT_NONE;
            char* body = nullptr;
            int length = 0;
            codec.GetDataAndResetBuf(kind, body, length);
            if (kind != EPT_NONE) {
                Check(body != nullptr && length >= 4, "a delivered frame without its message id");
                Reached();
                // Touch every byte: a frame handed over must be readable whole.
                volatile char sum = 0;
                for (int i = 0; i < length; ++i) sum = char(sum + body[i]);
                (void)sum;
            }
        }
        Fail("the parse side never runs out of work");
    };
    while (left > 0) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Mostly short reads, now and then a full one, as a socket gives them.
        size_t n = (state & 7) == 0 ? size_t(request) : 1 + (state >> 8) % 64;
        if (n > left) n = left;
        char* buffer = nullptr;
        Check(codec.AllocBuff(buffer, request) && buffer != nullptr, "AllocBuff failed");
        std::memcpy(buffer, stream, n);
        stream += n;
        left -= n;
        if (codec.AddData(buffer, int(n), codec.GetStreamSerial()) != 0) delete[] buffer;
        drain();
    }
    drain();
}

} // namespace fuzz
