#pragma once
// The game server's side of the four spirit beasts in the demo: the hero's four beast
// states after each map load (178101), and each attempt (178201) answered with the
// beast's new state (178102): the bless value grows by a quarter bar, and every third
// attempt of a beast raises its stage instead (bless back to 0) until its last stage.
// The base package gets the beasts' table with the attribute records it names, and the
// window's and dialogs' layouts and sheets.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "loopback/FourBeastsMessages.h"

namespace loopback {
class ProtocolServer;
struct ReceivedFrame;
}

namespace devserver {

// The White Tiger's prestige per stage: the text of global constant 209.
extern const char* const kTigerPrestigeTable;

// "res/d_fourbeasts.res", "res/d_common_attribute.res", the window and the dialogs under dir;
// every stage asks for the break items given (the demo's none).
bool WriteFourBeastsContent(const std::string& dir, const std::string& needItems = "[]");

class FourBeastsResponder {
public:
    enum { kLastStage = 7, kBlessStep = 2500, kAttemptsPerRise = 3 };

    FourBeastsResponder();
    // The answer frames to a four-beasts request; "" for other requests and for an attempt
    // that names no beast.
    std::string answer(const loopback::ReceivedFrame& frame);
    // The states frame (178101) of the kept states.
    std::string StatesFrame() const;
    // Sends the states once for each map load (100204) the server got since the last tick.
    void Tick(loopback::ProtocolServer& game);
    std::vector<loopback::BeastState> States() const;

    // The process's responder, which the dev server's game connection asks.
    static FourBeastsResponder& Shared();

private:
    mutable std::mutex m_mutex;
    std::vector<loopback::BeastState> m_states;  // by type, 1 to 4
    int m_attempts[4] = {0, 0, 0, 0};            // since the beast's last rise
    std::size_t m_loadsSeen = 0;
};

}  // namespace devserver
