#pragma once
// The hero's jump: the mover's jump, reported to the server (101202) when it
// starts and marked on the landing tile. It cannot be cancelled and keeps new
// actions out while it is queued.

#include "Activity/JumpActivity.h"

namespace Dax {

class CRole;

class CRoleJumpActiviy : public CJumpActivity {
public:
    static const char* const kTargetMarkKey;
    static const char* const kTargetMarkFolder;

    // The hero is not owned.
    CRoleJumpActiviy(CRole* hero, PathSeek::Position from, PathSeek::Position to);

    bool InitActivity() override;
    bool ActivityOver() override;
    bool IsCanCancel() override { return false; }
    Activity_Type GetActivityType() override { return EActivity_RoleJump; }

    // The landing mark in the scene, when its animation is installed.
    void PlayTargetPosAni();

private:
    void _SendJumpMessage();

    CRole* m_pHero;
};

}  // namespace Dax
