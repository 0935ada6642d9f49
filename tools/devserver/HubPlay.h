#pragma once
// The game server's side of the UI hub's start: it records the guild-state request
// (149201) and the cumulative-recharge request (199201) the hub sends, answers the
// download-reward state request (138205) with the highest claimed stage (138104),
// and takes a claim (138204) for a stage not claimed yet. The demo's reward table
// (RewardStages) offers the stage after the installed one, so the hub's offer runs.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "fixtures/DownloadRewardRecords.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class HubResponder {
public:
    // claimed: the highest stage whose reward the account has already taken.
    explicit HubResponder(int32_t claimed = 1);

    // Reply bytes (server frames) to a frame of the game server; empty for the ids
    // this responder does not answer.
    std::string answer(const loopback::ReceivedFrame& frame);

    int32_t claimed() const;
    // How many of the hub's start requests (149201, 199201) arrived.
    int guildRequests() const;
    int rechargeRequests() const;

    // The demo's "res/d_phone_update.res": the installed base version is stage 2, stage
    // 3 is open to a level-1 hero, stage 4 needs level 30.
    static std::vector<fixtures::SPhoneUpdateRow> RewardStages(const std::string& installedVersion);

private:
    mutable std::mutex m_mutex;
    int32_t m_claimed;
    int m_guildRequests = 0;
    int m_rechargeRequests = 0;
};

}  // namespace devserver
