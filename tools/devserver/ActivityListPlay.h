#pragma once
// The game server's side of the operational activity list: each activity-list request
// (138202) is answered with one 138101 holding the open-server tabs' activities (a
// claimable recharge gift, the top VIP, the top levels 4000-4002 with their holders, the
// mount ranking 4003-4005, the first king 5000 and a mount-advancement day), a holiday, a
// discount offer, recurring activities of the four page kinds, the login gift and the
// army window's five rank rewards. A claim (138201) takes the activity's reward (its state
// becomes 0) and is answered with the new list.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "fixtures/ActivityRecords.h"

namespace loopback {
class ProtocolServer;
}

namespace devserver {

// The activity panels' windows the package lacks: the recurring activities' dialogs and entry
// button, and the login gift's button and window with its sheet.
bool WriteActivityListContent(const std::string& dir);

// The list as it stands after the claims of the ids given.
std::vector<fixtures::ActivityRow> DemoActivities(const std::set<int>& claimed);

class ActivityListPlay {
public:
    // Every pass of the game loop: answers the requests and claims not yet answered.
    void Tick(loopback::ProtocolServer& game);
    size_t Answered() const { return m_nAnswered; }
    const std::set<int>& Claimed() const { return m_claimed; }

private:
    size_t m_nAnswered = 0;
    size_t m_nClaimsRead = 0;
    std::set<int> m_claimed;
};

}  // namespace devserver
