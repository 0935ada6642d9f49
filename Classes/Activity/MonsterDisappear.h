#pragma once
// The delayed removal of a dead monster: counts its delay down, then asks the
// world to delete the monster. A cancelled removal deletes nothing, so a
// monster revived meanwhile stays on the map.

#include "Activity/Activity.h"

namespace Dax {

class CMonsterDisappear : public CActivity {
public:
    CMonsterDisappear(float delay, unsigned long long monsterId) : m_fDelay(delay), m_llMonsterId(monsterId) {}

    bool DoActivity(float dt) override;
    bool ActivityOver() override;
    bool CancelActivity() override;
    Activity_Type GetActivityType() override { return EActivity_MonsterDisappear; }

    float GetDelay() const { return m_fDelay; }
    unsigned long long GetMonsterId() const { return m_llMonsterId; }

private:
    float m_fDelay;
    unsigned long long m_llMonsterId;
};

}  // namespace Dax
