#pragma once
// Puts an entity into a state and action on its first running step, then ends.
// Queued after every walk, jump and mount so that the entity ends standing.

#include "Activity/Activity.h"
#include "Eneity/Entity.h"

namespace Dax {

class CStateActivity : public CActivity {
public:
    // The entity is not owned.
    CStateActivity(CEntity* entity, EStateType state, EActionID action)
        : m_pEntity(entity), m_eState(state), m_eAction(action) {}

    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_State; }

private:
    CEntity* m_pEntity;
    EStateType m_eState;
    EActionID m_eAction;
};

}  // namespace Dax
