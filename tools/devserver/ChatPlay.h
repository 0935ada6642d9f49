#pragma once
// The game server's side of the chat in the demo: a few seconds after the hero's first
// entry (its 100204) a player beside him says a world line with an item link (111101),
// and a moment later a horn line (111101, channel 5), so the chat strip shows both.

#include <chrono>
#include <cstdint>
#include <string>

#include "devserver/EntryTimeline.h"

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class ChatPlay {
public:
    // Seconds after the hero's first entry at which each line goes.
    static constexpr int kWorldLineAfter = 5, kHornLineAfter = 7;
    // The demo's first player beside the hero speaks; the link names the demo's item.
    static constexpr uint64_t kSpeakerId = 910;
    static constexpr int32_t kLinkedItem = 20001;

    static std::string WorldLineFrame();
    static std::string HornLineFrame();

    // Called on every pass of the game player, on its thread.
    void tick(loopback::ProtocolServer& game);
    int sent() const { return m_timeline.steps(); }

private:
    EntryTimeline m_timeline;
};

}  // namespace devserver
