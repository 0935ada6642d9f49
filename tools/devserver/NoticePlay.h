#pragma once
// The game server's notices in the demo: half a second after the hero's first entry (its
// 100204) a report row (109103 of type 5), which stands two to three seconds and so is
// up when the host prints its first HUD summary a second after the HUD; two seconds
// after the entry a scrolling announcement (109103 of type 4), whose pass of 30 s the
// later summaries see.

#include <chrono>
#include <string>

#include "devserver/EntryTimeline.h"

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class NoticePlay {
public:
    // Seconds after the hero's first entry at which each frame goes.
    static constexpr int kReportAfterMs = 500, kMarqueeAfterMs = 2000;
    static const char* const kReportText;
    static const char* const kMarqueeText;
    static const char* const kMarqueeName;  // the parameter of the announcement

    static std::string ReportFrame();
    static std::string MarqueeFrame();

    // Called on every pass of the game player, on its thread.
    void tick(loopback::ProtocolServer& game);
    int sent() const { return m_timeline.steps(); }

private:
    EntryTimeline m_timeline;
};

}  // namespace devserver
