#pragma once
// Puts a mover at a map pixel point on its first running frame (the server's
// move-to order): the way is dropped and the tile follows the pixel.

#include "Activity/Activity.h"

namespace Dax {

class CMover;

class CMoveTo : public CActivity {
public:
    // The mover is not owned.
    CMoveTo(CMover* mover, float x, float y) : m_fX(x), m_fY(y), m_pMover(mover) {}

    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_MoveTo; }

protected:
    float m_fX;
    float m_fY;
    CMover* m_pMover;
};

}  // namespace Dax
