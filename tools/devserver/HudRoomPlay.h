#pragma once
// The game server's side of the activity room: it answers the sign-in request (152201)
// with the month of the run's clock and its ticks (152101), a sign-in (152206) with the
// same month and today ticked, the online-wage request (152204) with the wage and today's gifts
// (152102), a gift draw (152205) with the next gift (152103) and a gift code (137101)
// with its result (137151: codes starting "BAD" are refused). The base package gets the
// room's layouts, sheet and sign-wage table; loginConfig.xml's "giftcode" section points
// the gift-code pages at loopback.

#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace fixtures {
class PlistWriter;
}

namespace devserver {

// Layouts, the sheet, the item pictures and "res/d_sign_wage.res" under dir.
bool WriteHudRoomContent(const std::string& dir);
// The gift-code endpoints (default, 117, 150) at the given address.
void AddGiftCodeEndpoints(fixtures::PlistWriter& config, const std::string& http);

class HudRoomResponder {
public:
    // The month and today come from the clock (local time); every third day before today
    // was signed.
    struct Date {
        int year = 0, month = 0, day = 0;
    };
    Date Today() const;
    // std::time unless a test sets its own; an empty one restores it.
    void SetClock(std::function<std::time_t()> clock);
    // The line printed for a sign-in, naming today ("... on the 3rd ...").
    std::string SignedLine() const;

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

    bool SignedToday() const;
    int Draws() const;

    // The process's responder (the game server's reply handler runs on its thread).
    static HudRoomResponder& Shared();

private:
    std::tm Now() const;
    std::string SignInfo() const;
    std::string WageInfo() const;

    std::function<std::time_t()> m_clock;
    mutable std::mutex m_mutex;
    bool m_bSignedToday = false;
    int m_nDraws = 0;
};

}  // namespace devserver
