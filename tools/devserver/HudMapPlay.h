#pragma once
// The game server's side of the map-name cluster and the line list: it answers the line
// list request (101211) with three lines (101124) and records the line the player picks
// (101212). The base package gets the cluster's, the line list's, the small buttons' and
// the questionnaire button's layouts, and the text table the line labels.

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// Layouts and sheets under dir.
bool WriteHudMapContent(const std::string& dir);
// The line labels (texts 104220001 to 104220021).
void AddHudMapTexts(std::vector<std::pair<int, std::string> >& texts);

class HudMapResponder {
public:
    static const int kLines = 3;

    // Reply bytes (server frames) to a frame of the game server; empty for the ids this
    // responder does not answer.
    std::string answer(const loopback::ReceivedFrame& frame);

    int listRequests() const;
    // The lines the player chose, in order.
    std::vector<int32_t> chosen() const;

    // The process's responder, which the dev server's game connection asks.
    static HudMapResponder& Shared();

private:
    mutable std::mutex m_mutex;
    int m_listRequests = 0;
    std::vector<int32_t> m_chosen;
};

}  // namespace devserver
