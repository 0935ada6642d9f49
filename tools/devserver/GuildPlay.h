#pragma once
// The game server's side of the guild in the demo: the hero belongs to no guild. The guild
// list request (121203) is answered with an empty list (121103), and the hub's guild-state
// request (149201) with the hero's guild-less record (121390 of kind 2) and an empty banner
// list (149101). The member list request (121206) gets an empty full list (121106).
// Nothing here opens a window by itself.

#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class GuildResponder {
public:
    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);
};

}  // namespace devserver
