// Received frames of the plain codec (login server), assembled as the parse thread does.

#include "FrameDrive.h"
#include "SDK/net/CDorvanAnalyticPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDorvanAnalyticPacket codec;
    fuzz::DriveReceivedFrames(codec, data, size);
    return 0;
}
