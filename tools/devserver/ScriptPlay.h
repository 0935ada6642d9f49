#pragma once
// The demo's script panel: the panel script rides in the base package
// ("data/MessageProc.bin", Lua source) with the gift-box layout it opens and the layouts of
// the two fixed script windows; a game player that ticks this play describes one panel
// (148102), which the script builds, a while after the client's first request of a given
// id, and prints each script call request its button sends (148201). The panel stands in
// the middle of the screen, so the demo has it come after its last ranking request, once
// the steps before are done.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class ScriptPlay {
public:
    // The panel goes `after` the first request `trigger` reaches the game server.
    ScriptPlay(uint32_t trigger, std::chrono::milliseconds after) : m_trigger(trigger), m_after(after) {}

    static const char* const kScript;      // the script's source
    static const char* const kPanelName;   // the panel's name (its window's name)
    static const char* const kTitle;       // the title the window shows
    static const char* const kButtonText;  // its button's caption
    static constexpr int kScriptId = 9001;
    static const char* const kMethod;
    static const char* const kParams[2];

    // The open-panel message, payload and whole frame.
    static std::string PanelPayload();
    static std::string PanelFrame();
    // The script and the layouts it opens, under a package folder.
    static bool WriteContent(const std::string& folder);

    // Called on every pass of the game player, on its thread.
    void tick(loopback::ProtocolServer& game);

private:
    uint32_t m_trigger;
    std::chrono::milliseconds m_after;
    bool m_triggered = false;
    bool m_sent = false;
    std::chrono::steady_clock::time_point m_since;
    size_t m_calls = 0;
};

}  // namespace devserver
