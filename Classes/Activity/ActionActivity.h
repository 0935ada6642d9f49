#pragma once
// Plays one action animation of an entity to its end, then stands it. If
// something else replaces the animation meanwhile, it waits until its own
// animation is played again and has ended.

#include "Activity/Activity.h"
#include "Eneity/Entity.h"

namespace Dax {

class CActionActivity : public CActivity {
public:
    // The entity is not owned. Action before state, unlike CStateActivity.
    CActionActivity(CEntity* entity, EActionID action, EStateType state)
        : m_pEntity(entity), m_eAction(action), m_eState(state) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;

private:
    CEntity* m_pEntity;
    EActionID m_eAction;
    EStateType m_eState;
};

}  // namespace Dax
