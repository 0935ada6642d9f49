#pragma once
// The guidance part of the demo. The base package carries demo tables that unlock
// function 103 at level 2 with its announcement and open a tutorial step with a bubble
// at the same level, and the death dialog's layouts and texts. Shortly after the hero's
// first entry (its 100204) the game server raises the hero to level 2 (103119); later
// the hero dies (103115, killed by a player); the server answers the dialog's return to
// the city (103201) with the hero's revival (103102).

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "devserver/EntryTimeline.h"

namespace loopback {
class ProtocolServer;
struct ReceivedFrame;
}

namespace devserver {

// "Config/database/openFun.xml", "Config/database/guidance.xml", the announcement's and
// the bubble's layouts and sheet, and the death dialog's layouts and sheet, under dir.
bool WriteGuideDemoContent(const std::string& dir);
// The announcement's, the bubble's and the death dialog's texts.
void AddGuideDemoTexts(std::vector<std::pair<int, std::string> >& texts);

class GuidePlay {
public:
    static constexpr int kUnlockedFunction = 103, kUnlockLevel = 2;
    // After the hero's first entry: the level-up, then the death.
    static constexpr int kLevelUpAfterMs = 600, kDeathAfterMs = 35000;
    static const char* const kKillerName;
    static const char* const kBubbleText;

    static std::string LevelUpFrame();
    static std::string DeathFrame();

    // Called on every pass of the game player, on its thread.
    void tick(loopback::ProtocolServer& game);
    int sent() const { return m_timeline.steps(); }

private:
    EntryTimeline m_timeline;
};

class GuideResponder {
public:
    // 103201 gets the hero's revival (103102); other requests "".
    std::string answer(const loopback::ReceivedFrame& frame);
    int returns() const;

    // The process's responder, which the dev server's game connection asks.
    static GuideResponder& Shared();

private:
    mutable std::mutex m_mutex;
    int m_returns = 0;
};

}  // namespace devserver
