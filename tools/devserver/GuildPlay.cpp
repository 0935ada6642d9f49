#include "devserver/GuildPlay.h"

#include <cstdio>

#include "loopback/GuildMessages.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kGuildListRequest = 121203;
const uint32_t kGuildList = 121103;
const uint32_t kGuildStateRequest = 149201;
const uint32_t kHeroGuild = 121390;
const uint32_t kBannerList = 149101;
const uint32_t kMembersRequest = 121206;
const uint32_t kMembers = 121106;

}  // namespace

std::string GuildResponder::answer(const loopback::ReceivedFrame& frame)
{
    switch (frame.messageId) {
    case kGuildListRequest:
        std::printf("devserver: 121203 answered with 121103: the server has no guilds\n");
        std::fflush(stdout);
        return loopback::GuildFrame(kGuildList, loopback::GuildListPayload(0, {}));
    case kGuildStateRequest:
        return loopback::GuildFrame(kHeroGuild, loopback::GuildHeroGonePayload()) +
               loopback::GuildFrame(kBannerList, loopback::GuildBannersPayload({}, ""));
    case kMembersRequest:
        // The members tab asks for its list on opening: a full list, empty.
        return loopback::GuildFrame(kMembers, loopback::GuildMembersPayload(0, {}));
    default:
        return std::string();
    }
}

}  // namespace devserver
