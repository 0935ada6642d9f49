#pragma once
// An NPC's speech loop: an endless action in the NPC's queue. After each
// interval of silence it draws a number; one draw in five makes the NPC say
// its line (client message 185 with the NPC's id) for 3 s, a failed draw tries
// again 6 s later.

#include <functional>

#include "Activity/Activity.h"

namespace Dax {

class CNpcSpeak : public CActivity {
public:
    enum { kSpeakMsg = 185 };
    static constexpr float kLineMs = 3000.f;
    static const int kRetryMs = 6000;

    // Draws 0 .. 2^31 - 1; an empty source restores the C library's generator.
    typedef std::function<long()> RandomSource;
    static void SetRandomSource(RandomSource source);

    CNpcSpeak(unsigned long long npcId, int intervalMs) : m_nIntervalMs(intervalMs), m_llNpcId(npcId) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_NpcSpeak; }
    unsigned long long GetNpcID() const { return m_llNpcId; }
    bool IsSpeaking() const { return m_bSpeaking; }

private:
    float m_fSpeakMs = 0.f;
    int m_nSilenceMs = 0;
    int m_nIntervalMs;
    unsigned long long m_llNpcId;
    bool m_bSpeaking = false;
};

}  // namespace Dax
