#pragma once
// The game server's side of the sand-field page, answering requests only: the record
// request (175201) gets a record with battles 1-4 passed (175101); a challenge (175206)
// gets the enter warning of a battle fought alone (175117) and the battle's progress with
// two minutes left (175110); a sweep (175211) gets the battle's reward (175111).

#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class SandFieldResponder {
public:
    static constexpr int kHighest = 5003;
    static constexpr int kBattleSeconds = 120;

    // Reply bytes (server frames) to a frame of the game server; empty for other ids and
    // for a request too short to name its battle.
    std::string answer(const loopback::ReceivedFrame& frame);
};

}  // namespace devserver
