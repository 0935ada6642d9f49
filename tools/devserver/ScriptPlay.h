#pragma once
// The demo's script panel: the panel script rides in the base package
// ("data/MessageProc.bin", Lua source) with the gift-box layout it opens; a game player
// that ticks this play describes one panel (148102) three seconds after the hero's first
// entry, which the script builds, and prints each script call request its button sends
// (148201). The demo's game player does not tick it yet: the window stands in the middle
// of the screen, and the demo's steps have to be laid out around it first.

#include <cstddef>
#include <string>

#include "devserver/EntryTimeline.h"

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class ScriptPlay {
public:
    static constexpr int kPanelAfterMs = 3000;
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
    EntryTimeline m_timeline;
    size_t m_calls = 0;
};

}  // namespace devserver
