#pragma once
// The game server's side of the amulet in the demo: the record request (166201) is
// answered with a layer-1 record (166101); each stage-up (166202) with 166102, result 2
// twice and then result 1 followed by the record of the next stage; a study (166203)
// with the skill list (166103) and an appraisal (166204) with its answer (166105); the feast
// page's wedding list (163211) with a 163108 of no weddings (its count 0). The base package
// gets the amulet's three tables, layouts and sheet.

#include <mutex>
#include <string>

namespace loopback {
struct ReceivedFrame;
}
namespace fixtures {
class TableWriter;
}

namespace devserver {

// "res/d_amulet.res", "res/d_amulet_skill.res" and "res/d_amulet_skill_add.res" under dir.
bool WriteAmuletContent(const std::string& dir);
// The amulet scroll (kScroll), whose use opens the amulet window, into the item table.
void AddAmuletItems(fixtures::TableWriter& items);

class AmuletResponder {
public:
    enum { kFirstStage = 10, kMaterial = 20516, kBook = 9269, kScroll = 20517 };

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

    // The process's responder (the game server's reply handler runs on its thread).
    static AmuletResponder& Shared();

private:
    std::string _Record() const;

    std::mutex m_mutex;
    int m_nStage = kFirstStage;
    int m_nAttempts = 0;  // stage-ups since the last advance
    int m_nBless = 0;
};

}  // namespace devserver
