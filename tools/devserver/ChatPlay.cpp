/*
 * Lets a demo player speak twice after the hero has entered: a world line with an item link, then
 * a horn line. tick() hands both frames to the entry timeline on every pass, with the delay of
 * each, and the timeline carries the progress between passes.
 */
#include "devserver/ChatPlay.h"

#include <cstdio>

#include "loopback/ChatMessages.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const int32_t kWorldChannel = 0;
const int32_t kHornChannel = 5;

loopback::ChatLineSpec Speaker(int32_t channel)
{
    loopback::ChatLineSpec line;
    line.channel = channel;
    line.senderId = ChatPlay::kSpeakerId;
    line.senderName = "路人甲";
    line.vip = 1;
    return line;
}

}  // namespace

std::string ChatPlay::WorldLineFrame()
{
    loopback::ChatLineSpec line = Speaker(kWorldChannel);
    // The byte 0x0C marks the link's place in the text; the single mark goes with the single link
    // added below.
    line.content = std::string("刚得了") + char(0x0C) + "，谁要？";
    loopback::ChatLinkSpec link;
    link.itemId = 7001;
    link.templateId = kLinkedItem;
    link.count = 1;
    line.links.push_back(link);
    return loopback::EncodeServerFrame(loopback::kChatLineId, line.ChatLine());
}

std::string ChatPlay::HornLineFrame()
{
    loopback::ChatLineSpec line = Speaker(kHornChannel);
    line.content = "今晚城门口比武，不见不散！";
    return loopback::EncodeServerFrame(loopback::kChatLineId, line.ChatLine());
}

void ChatPlay::tick(loopback::ProtocolServer& game)
{
    // Until the timeline reports a start there is nothing to count the delays from.
    if (!m_timeline.Started(game))
        return;
    m_timeline.Step(game, 0, std::chrono::seconds(kWorldLineAfter), WorldLineFrame(),
                    "a world line with an item link sent (111101)");
    m_timeline.Step(game, 1, std::chrono::seconds(kHornLineAfter), HornLineFrame(),
                    "a horn line sent (111101, channel 5)");
}

}  // namespace devserver
