#pragma once
// The server's forced stop of the hero: puts the hero at the stop pixel on its
// first running frame. From its creation to its deletion the hero can neither
// walk nor jump, so nothing starts between the order and its execution.

#include "Activity/Activity.h"

namespace Dax {

class CRoleStopMove : public CActivity {
public:
    // Map pixels. Raises the hero's move and jump locks.
    CRoleStopMove(float x, float y);
    // Lowers them again, while the hero exists.
    ~CRoleStopMove() override;

    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_RoleStopMove; }

    float GetStopX() const { return m_fX; }
    float GetStopY() const { return m_fY; }

private:
    float m_fX;
    float m_fY;
};

}  // namespace Dax
