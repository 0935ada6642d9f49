#pragma once
// Replays the scripted gestures against the game clock, one touch id per gesture and one finger
// down at a time.

#include <functional>
#include <string>
#include <vector>

#include "HostOptions.h"

namespace engine {
class TouchDispatcher;
}

namespace host {

// A wait gives up only after its time-out and after as many frames of looking as a machine
// drawing this many frames a second would give it: a loaded machine's few, long frames (a
// sanitizer build writing pictures) do not use up a wait in a handful of looks.
constexpr double kMinLooksPerSecond = 20.0;

class InputPlayer
{
public:
    // Where a tap on the named widget lands (view pixels), false while no tap can reach it.
    using WidgetQuery = std::function<bool(const std::string& name, float* x, float* y)>;
    // Told of every tap-on that found its widget and of every one given up.
    using Report = std::function<void(const std::string& line)>;

    InputPlayer(std::vector<Gesture> gestures, WidgetQuery query, Report report);

    // Called once per frame before the frame, with the game time.
    void feed(double now, engine::TouchDispatcher* touches);
    // True when every gesture has ended (tapped, dragged or given up).
    bool done() const;

private:
    enum State { Waiting, Down, Lifted, DownAgain, Watching, Done };

    // A released tap-on with "until": done once its window stands, played again (or given up
    // after its time-out) when it does not by kTapAgainAfter.
    void watch(size_t i, double now);

    std::vector<Gesture> m_gestures;
    std::vector<State> m_state; // Lifted: a double tap between its presses; Watching: see watch
    std::vector<double> m_firstAsked; // game time it was first due and the finger free; -1 before
    std::vector<int> m_looks;         // frames it has looked for its widget since then
    WidgetQuery m_query;
    Report m_report;
};

} // namespace host
