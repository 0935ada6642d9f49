#pragma once
// The clock of a dev-server play that sends its frames a fixed time after the hero's
// first entry (100204), one step after another, and says so on stdout.

#include <chrono>
#include <cstdio>
#include <string>

#include "devserver/PlayClock.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

class EntryTimeline {
public:
    // False until the hero has entered; then the time since the first entry is kept.
    bool Started(loopback::ProtocolServer& game)
    {
        if (!m_entered && !game.framesWithId(100204).empty()) {
            m_entered = true;
            m_entry = PlayClock::Now();
        }
        return m_entered;
    }

    // Sends the frame as step `step` once `after` has passed since the entry.
    void Step(loopback::ProtocolServer& game, int step, std::chrono::milliseconds after, const std::string& frame,
              const char* line)
    {
        if (m_step != step || PlayClock::Now() - m_entry < after)
            return;
        game.send(frame);
        std::printf("devserver: %s\n", line);
        std::fflush(stdout);
        ++m_step;
    }

    int steps() const { return m_step; }

private:
    bool m_entered = false;
    std::chrono::steady_clock::time_point m_entry;
    int m_step = 0;
};

}  // namespace devserver
