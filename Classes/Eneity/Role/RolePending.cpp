// Temporary bodies of the hero's message table and frame update, so that the
// hero links until their real bodies land beside it. They do the least the
// enter data and the fight-power announcement need.

#include "Eneity/Role/Role.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"

namespace Dax {

// ---- messages and frame update ----

bool CRole::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
        case MsgId::kHeroData:
            Init(static_cast<const char*>(payload), static_cast<int>(length));
            return true;
        case MsgId::kServerFightPower: {
            CDataParse in(payload, length, true);
            const int value = in.ReadINT();
            if (in.Failed()) return true;
            m_fFightPowerTimer = kFightPowerDelay;
            m_nFightPower = value;
            return true;
        }
        default:
            return CPlayer::MessageProc(id, payload, length);
    }
}

void CRole::Update(float dt) {
    CPlayer::Update(dt);
    if (m_fFightPowerTimer > 0.0f) {
        m_fFightPowerTimer -= dt;
        if (m_fFightPowerTimer <= 0.0f) {
            const int power = GetFightPower();
            if (power >= 1 && m_nLastFightPower >= 1) {
                CRoleFightPowerChgEvt event;
                DispatchEvent(event);
                m_nLastFightPower = power;
            }
        }
    }
    m_concurActivity.Update(dt);
}

void CRole::_AddLevel(int n) { CPlayer::_AddLevel(n); }

void CRole::_ShowRoleLevelUpEffect(std::string key) { (void)key; }

void CRole::_OnJumpRevise(CDataParse& record) { (void)record; }

void CRole::_OnDazuoBoardCast(const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
}

}  // namespace Dax
