/*
 * Keeps no record of its own: a claim is rewritten as the activity room's request, and that room's
 * responder makes the reply.
 */
#include "devserver/CompanionPlay.h"

#include <cstdio>

#include "devserver/HudRoomPlay.h"
#include "loopback/ProtocolServer.h"
#include "ui/CompanionLayouts.h"

namespace devserver {

bool WriteCompanionContent(const std::string& dir)
{
    return uiw::SaveCompanionAssets(dir);
}

CompanionResponder& CompanionResponder::Shared()
{
    static CompanionResponder s_responder;
    return s_responder;
}

std::string CompanionResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != 152207)
        return std::string();
    // The claim is only printed. An empty payload counts as 0, and the unsigned cast keeps a byte
    // such as 0xFF at 255 where a signed char would turn negative.
    const unsigned claim = frame.payload.empty() ? 0 : static_cast<unsigned char>(frame.payload[0]);
    std::printf("devserver: 152207 (claim %u) answered with 152101: the month's record\n", claim);
    std::fflush(stdout);
    // The record is the activity room's: the same one its 152201 answer sends.
    loopback::ReceivedFrame ask = frame;
    ask.messageId = 152201;
    return HudRoomResponder::Shared().answer(ask);
}

}  // namespace devserver
