#pragma once

#include <cstdint>
#include <string>

namespace Dax {

// One member of a team on the current map, as the server's member list gives it.
struct SAppointTeamMember {
    std::string strName;
    int16_t nLevel = 0;
    uint8_t byLine = 0;
};

}  // namespace Dax
