#pragma once
// The game server's side of the companion sign-in panel in the demo. Asking for the
// month's record (152201) and signing in (152206) are the activity room's requests,
// which its responder answers with the record (152101); claiming a companion (152207)
// is answered here with the same record. The base package gets the companion panels'
// layouts.

#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// The companion layouts and their sheet under dir.
bool WriteCompanionContent(const std::string& dir);

class CompanionResponder {
public:
    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

    static CompanionResponder& Shared();
};

}  // namespace devserver
