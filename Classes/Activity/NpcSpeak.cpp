/*
 * Alternates between a silence clock and a speech clock, of which one runs per frame, and posts
 * the NPC's id when a random draw succeeds after enough silence. It never ends by itself.
 */
#include "Activity/NpcSpeak.h"

#include "Message/MsgIds.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

CNpcSpeak::RandomSource& Random() {
    static CNpcSpeak::RandomSource source;
    return source;
}

long Draw() { return Random() ? Random()() : os::lrand48(); }

}  // namespace

void CNpcSpeak::SetRandomSource(RandomSource source) { Random() = std::move(source); }

bool CNpcSpeak::InitActivity() {
    m_fSpeakMs = 0.f;
    m_nSilenceMs = 0;
    m_bSpeaking = false;
    return CActivity::InitActivity();
}

bool CNpcSpeak::DoActivity(float dt) {
    const float ms = dt * 1000.f;
    if (m_bSpeaking)
        m_fSpeakMs += ms;
    else
        m_nSilenceMs = static_cast<int>(static_cast<float>(m_nSilenceMs) + ms);
    // Silence starts from 0 here, as it was cleared when the line began.
    if (m_fSpeakMs > kLineMs) {
        m_fSpeakMs = 0.f;
        m_bSpeaking = false;
    }
    if (m_nSilenceMs > m_nIntervalMs) {
        if (Draw() % 5 == 0) {
            CDataBuff payload;
            payload.PushUInt64(m_llNpcId);
            SendMsg(MsgId::kNpcSpeech, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
            m_nSilenceMs = 0;
            m_bSpeaking = true;
        } else {
            // With an interval of 10000, a failed draw at 10010 leaves 4010, so about 6 s must
            // pass before the next draw.
            m_nSilenceMs -= kRetryMs;
        }
    }
    return true;
}

}  // namespace Dax
