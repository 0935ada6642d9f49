#pragma once
// Automatic combat in the hero's concurrent list: shows the auto-play marker while
// it runs and, every half second of idling, attacks the hero's target when that is
// a monster of the preferred template (any template without one). Choosing new
// targets, pick-ups and wandering come with the auto-play rules.

#include "Activity/Activity.h"

namespace Dax {

class CRoleAutoFight : public CActivity {
public:
    static constexpr float kDecisionInterval = 0.5f;

    // 0: no preferred monster template; the auto-play rules learn it too.
    explicit CRoleAutoFight(int monsterTemplate);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool ActivityOver() override;
    Activity_Type GetActivityType() override { return EActivity_AutoFight; }

    int GetMonsterTemplate() const { return m_nMonsterTemplate; }

private:
    // Flag monsters may be fought only while the banner war is on.
    static const unsigned int kFlagMonsterFirst = 3000;
    static const unsigned int kFlagMonsterLast = 3411;

    // One decision on the selected target.
    void _OnTarget();

    float m_fTimer = 0.f;
    int m_nMonsterTemplate;
};

}  // namespace Dax
