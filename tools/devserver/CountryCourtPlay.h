#pragma once
// The game server's side of the kingdom panels in the demo. The court page's request (146203)
// is answered with the hero's country (146105: the king guild, the king, the queen and the four
// ministers) and the start of a vote period (146115) over three of the demo's buffs. The HUD
// vote button's request (146209) gets the period's counts again; a vote (146208) adds one to
// its buff and ends the period with that buff's win (146116). The salary (146204) is answered
// with a tip. The base package gets the panels' layouts and sheets.

#include <map>
#include <mutex>
#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// The kingdom panels' layouts and sheets under dir.
bool WriteCountryCourtContent(const std::string& dir);

class CountryCourtResponder {
public:
    enum { kCountry = 1, kPeriodSeconds = 300 };
    static const unsigned long long kKingGuild = 8801;
    static const char* const kKingGuildName;
    static const char* const kKingName;

    CountryCourtResponder();

    // The frames answering one request of the client, or "" for a request of another feature.
    std::string answer(const loopback::ReceivedFrame& frame);

    static std::string CourtFrame();
    std::string NumbersFrame() const;
    int salaries() const;

    static CountryCourtResponder& Shared();

private:
    mutable std::mutex m_mutex;
    std::map<int, int> m_votes;
    int m_nSalaries = 0;
};

}  // namespace devserver
