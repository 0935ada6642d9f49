#pragma once
// The server's move-to order for the hero: the mover's placement at a pixel
// point, which cannot be cancelled and holds the hero's move lock from its start
// to its end.

#include "Activity/MoveTo.h"

namespace Dax {

class CRoleMoveTo : public CMoveTo {
public:
    // Map pixels; always on the hero.
    CRoleMoveTo(float x, float y);

    bool InitActivity() override;
    bool ActivityOver() override;
    // Ignored: the order is carried out.
    bool CancelActivity() override { return true; }
    bool IsCanCancel() override { return false; }

private:
    bool m_bLocked = false;
};

}  // namespace Dax
