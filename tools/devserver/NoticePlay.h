#pragma once
// The game server's notices in the demo: a second after the hero's first entry (its
// 100204) a report row (109103 of type 5), a second later a scrolling announcement
// (109103 of type 4), so the report window and the marquee show in the run and in the
// host's HUD summary.

#include <chrono>
#include <string>

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class NoticePlay {
public:
    // Seconds after the hero's first entry at which each frame goes.
    static constexpr int kReportAfter = 1, kMarqueeAfter = 2;
    static const char* const kReportText;
    static const char* const kMarqueeText;
    static const char* const kMarqueeName;  // the parameter of the announcement

    static std::string ReportFrame();
    static std::string MarqueeFrame();

    // Called on every pass of the game player, on its thread.
    void tick(loopback::ProtocolServer& game);
    int sent() const { return m_step; }

private:
    bool m_entered = false;
    std::chrono::steady_clock::time_point m_entry;
    int m_step = 0;
};

}  // namespace devserver
