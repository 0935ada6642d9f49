#pragma once
// An NPC's speech loop: an endless action in the NPC's queue that, each time its
// interval has passed, posts client message 185 with the NPC's id, on which the
// NPC shows one of its lines.

#include "Activity/Activity.h"

namespace Dax {

class CNpcSpeak : public CActivity {
public:
    enum { kSpeakMsg = 185 };

    // interval in milliseconds; one below 1 ms posts every frame.
    CNpcSpeak(unsigned long long npcId, int intervalMs) : m_llNpcId(npcId), m_nIntervalMs(intervalMs) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_NpcSpeak; }
    unsigned long long GetNpcID() const { return m_llNpcId; }

private:
    void _Post();

    unsigned long long m_llNpcId;
    int m_nIntervalMs;
    float m_fElapsed = 0.0f;
};

}  // namespace Dax
