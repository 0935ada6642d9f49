#pragma once
// The game server's side of the pets in the demo: a moment after the hero's entry the
// hero gets two pets (110101); going to fight (110201) and resting (110202) are
// answered with the pet's record (110108, 110109), an appointment (110207) with the new
// pet (110102), a fit (110204) with its result (110104) and a spirit training (110209)
// with its result (110115). The base package gets the pet tables, the pet window's
// layouts and its figure and effect folders.

#include <map>
#include <mutex>
#include <string>

#include "devserver/EntryTimeline.h"
#include "fixtures/PetRecords.h"

namespace loopback {
class ProtocolServer;
struct ReceivedFrame;
}

namespace devserver {

// The pet tables, the window's layouts and animation folders under dir.
bool WritePetContent(const std::string& dir);

class PetResponder {
public:
    // The two pets the hero starts with.
    enum { kFirstPet = 1, kSecondPet = 3 };

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);
    // Sends the starting pets once, after the entry.
    void tick(loopback::ProtocolServer& game);

    // The process's responder (the game server's reply handler runs on its thread).
    static PetResponder& Shared();

private:
    fixtures::PetInstRecord* _ByInstance(uint64_t instanceId);
    std::string _StartingList();

    std::mutex m_mutex;
    std::map<uint32_t, fixtures::PetInstRecord> m_pets;  // by template id
    EntryTimeline m_timeline;
    bool m_started = false;
};

}  // namespace devserver
