#pragma once

#include <cstdint>
#include <string>

namespace Dax {

// One member of a team on the current map, as the server's member list gives it.
struct SAppointTeamMember {
    std::string strName;
    int16_t nLevel = 0;
    uint8_t cLine = 0;
};

// One team on the current map.
struct SMapTeamInfo {
    unsigned long long llTeamId = 0;
    unsigned long long llCaptainId = 0;
    int nExtra = 0;
    std::string strCaptainName;
    unsigned char cMemberNum = 0;  // at most 4
    short nCaptainLevel = 0;
    short nHighestLevel = 0;
    short nAverageLevel = 0;
    unsigned char cExtra = 0;
};

// One player on the current map.
struct SMapPlayerInfo {
    unsigned long long llPlayerId = 0;
    short nLevel = 0;
    int nExtra = 0;
    unsigned char cTeamState = 0;  // 0: in no team
    std::string strName;
    std::string strGuildName;  // empty: no guild
    unsigned char cLine = 0;
};

}  // namespace Dax
