#pragma once
// The game server's side of the legend weapons in the demo: the demo hero owns a star
// array, a hidden weapon, a cloak and a bow. The state requests (173201, 170201, 162201,
// 151201) get the kept states; break-through attempts, stone sets and combines, the
// hidden weapon's break start and the bow's star get plausible results, the kept state
// changing with them (every third attempt succeeds and moves to the next step).

#include <mutex>
#include <string>

#include "fixtures/ResWriter.h"
#include "loopback/LegendMessages.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// The legend tables of the base package (star array, hidden weapon, cloak and bow, with
// the common attribute and level-up records they name), matching the kept states, so the
// legend-weapon window and the bow panel open with rows.
bool WriteLegendContent(const std::string& dir);
// The materials, stones and skill books the legend tables name, for the demo item table.
void AddLegendItems(fixtures::TableWriter& items);

class LegendResponder {
public:
    LegendResponder();
    // The answer frames to a legend-weapon request; "" for other requests.
    std::string answer(const loopback::ReceivedFrame& frame);

    // The process's responder, which the dev server's game connection asks.
    static LegendResponder& Shared();

private:
    std::string starAnswer(uint32_t id, const std::string& payload);
    std::string cloakAnswer(uint32_t id, const std::string& payload);
    std::string hiddenAnswer(uint32_t id, const std::string& payload);
    std::string bowAnswer(uint32_t id, const std::string& payload);

    std::mutex m_mutex;
    loopback::StarArrayState m_star;
    loopback::CloakState m_cloak;
    loopback::HiddenWeaponState m_hidden;
    loopback::ArrowState m_bow;
    int m_starAttempts = 0, m_cloakAttempts = 0, m_hiddenAttempts = 0;
};

}  // namespace devserver
