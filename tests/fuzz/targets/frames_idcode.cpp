// Received frames of the identified codec (game server), heartbeat replies setting its clock.

#include "FrameDrive.h"
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDorvanAnalyticPacket_IDCode codec;
    fuzz::DriveReceivedFrames(codec, data, size);
    codec.CurrentTimeStamp();
    return 0;
}
