#pragma once
// What a player's figure plays for an action and facing: animation number,
// loops, mirroring and frame time. Players face five ways; the left side is the
// right side mirrored.

namespace Dax {

// Frame time floors of attacks and walking, seconds.
constexpr float kAttackFrameFloor = 0.069f;
constexpr float kWalkFrameFloor = 0.06f;

struct SPlayerAnimation {
    int nAnimation = 0;
    int nLoops = -1;  // -1 endless
    bool bMirror = false;
    float fFrameSeconds = 0.12f;
};

// action: EActionID; direction: PathSeek::EDirection; the speeds as the fighter and mover keep them.
SPlayerAnimation PlayerAnimationFor(int action, int direction, int attackSpeed, int moveSpeed);

}  // namespace Dax
