#pragma once
// The time of the dev server's timed plays: the wall clock, standing still while held. A
// measurement holds it so that no scripted step (a death, a popup, a walk) lands among the
// frames it times, however slowly a loaded machine reached them.

#include <chrono>
#include <mutex>

namespace devserver {

class PlayClock {
public:
    typedef std::chrono::steady_clock::time_point time_point;

    static time_point Now()
    {
        State& s = Shared();
        std::lock_guard<std::mutex> lock(s.mutex);
        const time_point wall = s.held ? s.heldSince : std::chrono::steady_clock::now();
        return wall - s.heldFor;
    }

    // Held, the plays' time stops; released, it goes on from where it stood.
    static void Hold(bool held)
    {
        State& s = Shared();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (held == s.held)
            return;
        const time_point wall = std::chrono::steady_clock::now();
        if (held)
            s.heldSince = wall;
        else
            s.heldFor += wall - s.heldSince;
        s.held = held;
    }

private:
    struct State {
        std::mutex mutex;
        bool held = false;
        time_point heldSince;
        std::chrono::steady_clock::duration heldFor{};
    };
    static State& Shared()
    {
        static State state;
        return state;
    }
};

}  // namespace devserver
