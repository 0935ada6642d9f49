/*
 * Plays the server for the hero's team: answer switches on the message id of a received frame and
 * returns the encoded reply frames as one string, or an empty string when nothing is to be sent.
 * The helpers fill list entries from fixed demo data, with ids and names that agree between the
 * team list, the player list and the invitation. The responder remembers between calls whether the
 * invitation went out and how many answers came back.
 */
#include "devserver/TeamPlay.h"

#include <cstdio>

#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"
#include "loopback/TeamMessages.h"
#include "ui/TeamLayouts.h"

namespace devserver {

namespace {

const unsigned long long kTeamId = 7001;
const unsigned long long kMateId = 5101;

loopback::MapTeamEntry Team(unsigned long long id, unsigned long long captain, const char* name, uint8_t members)
{
    loopback::MapTeamEntry t;
    t.teamId = id;
    t.captainId = captain;
    t.captainName = name;
    t.members = members;
    t.captainLevel = 20;
    t.highestLevel = 24;
    t.averageLevel = 21;
    return t;
}

loopback::MapPlayerEntry Player(unsigned long long id, const char* name, int16_t level, uint8_t inTeam,
                                const char* guild)
{
    loopback::MapPlayerEntry p;
    p.id = id;
    p.name = name;
    p.level = level;
    p.teamState = inTeam;
    p.guild = guild;
    p.line = 1;
    return p;
}

}  // namespace

bool WriteTeamContent(const std::string& dir) { return uiw::SaveTeamAssets(dir); }

std::string TeamResponder::answer(const loopback::ReceivedFrame& frame)
{
    switch (frame.messageId) {
    case 118211: {
        loopback::TeamMemberEntry captain;
        captain.id = kMateId;
        captain.name = "柳青";
        captain.level = 24;
        captain.mapId = 1001;
        // Copied from the captain, so the hero stands on the same map 1001; id, name and level are
        // then replaced.
        loopback::TeamMemberEntry hero = captain;
        hero.id = m_heroId;
        hero.name = "demo";
        hero.level = 2;
        std::printf("devserver: 118211 answered with 118101: a team of two\n");
        std::fflush(stdout);
        return loopback::EncodeServerFrame(118101, loopback::TeamMembersPayload(kTeamId, {captain, hero}));
    }
    case 118212: {
        std::string reply = loopback::EncodeServerFrame(
            118108, loopback::MapTeamsPayload({Team(kTeamId + 1, 5201, "赵云", 2), Team(kTeamId + 2, 5301, "孙尚", 3)}));
        std::printf("devserver: 118212 answered with 118108: two teams\n");
        // Frames are appended to one string, so the invitation follows the list in the same reply.
        // A later 118212 gets the list alone.
        if (!m_invited) {
            // Once: the captain of the first team invites the hero.
            m_invited = true;
            // Team id 7002, captain 5201 and level 20 repeat the first list entry.
            reply += loopback::EncodeServerFrame(118103, loopback::TeamInvitationPayload(kTeamId + 1, 5201, "赵云", 20));
            std::printf("devserver: 118103 sent: 赵云 invites the hero\n");
        }
        std::fflush(stdout);
        return reply;
    }
    case 118213:
        std::printf("devserver: 118213 answered with 118109: five players\n");
        std::fflush(stdout);
        return loopback::EncodeServerFrame(
            118109, loopback::MapPlayersPayload({Player(5201, "赵云", 20, 1, "青龙"), Player(5202, "马超", 18, 1, "青龙"),
                                                 Player(5301, "孙尚", 24, 1, ""), Player(5401, "黄忠", 31, 0, "白虎"),
                                                 Player(5402, "魏延", 12, 0, "")}));
    case 118205: {
        ++m_answers;
        // The answer is the last byte of a 17-byte payload; 255 is printed for any other length,
        // and the frame still counts as an answer.
        const unsigned char agree = frame.payload.size() == 17 ? static_cast<unsigned char>(frame.payload[16]) : 255;
        std::printf("devserver: 118205 heard (answer %u, %zu bytes)\n", agree, frame.payload.size());
        std::fflush(stdout);
        return std::string();
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
