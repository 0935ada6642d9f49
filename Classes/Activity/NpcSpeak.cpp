#include "Activity/NpcSpeak.h"

#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

bool CNpcSpeak::InitActivity() {
    // The first line comes at once; the next after the interval.
    _Post();
    m_fElapsed = 0.0f;
    return CActivity::InitActivity();
}

bool CNpcSpeak::DoActivity(float dt) {
    m_fElapsed += dt;
    const float interval = m_nIntervalMs > 0 ? static_cast<float>(m_nIntervalMs) / 1000.0f : 0.0f;
    if (m_fElapsed >= interval) {
        m_fElapsed = 0.0f;
        _Post();
    }
    return true;
}

void CNpcSpeak::_Post() {
    CDataBuff buff;
    buff.PushUInt64(m_llNpcId);
    SendMsg(kSpeakMsg, buff.GetData(), buff.GetLength());
}

}  // namespace Dax
