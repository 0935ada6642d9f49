#ifndef VALTO_SDK_ANIMATION_SPRITEANIMATION_H
#define VALTO_SDK_ANIMATION_SPRITEANIMATION_H
// The ticker of the batched player: counts the ticks of one animation on the
// engine's scheduler and has the player set the frame of each tick.

#include <string>

#include "Engine/Object.h"

namespace Dax {

class CAniSpriteBatchNode;

class CSpriteAnimation : public engine::Object {
public:
    // Autoreleased; null without a player. path names the animation file in the log.
    static CSpriteAnimation* InitAnimation(const std::string& path, CAniSpriteBatchNode* player);

    CSpriteAnimation() = default;
    ~CSpriteAnimation() override;

    // The tick goes back to 0 when asked or when the id changes.
    void SetAnimate(int animationId, int totalTicks, bool restart);
    void SetTime(float interval) { m_fInterval = interval; }
    float GetTime() const { return m_fInterval; }

    void RunAnimation();
    void EndAnimation();
    bool IsRunning() const;
    // One tick: the frame of the current tick is set before the tick advances.
    void OnUpdate(float dt);

    // -1 plays without end; 0 is finished.
    void SetLoopNum(int loops) { m_nLoops = loops; }
    int GetLoopNum() const { return m_nLoops; }
    bool GetLoopEnd() const { return m_nLoops == 0; }
    void SetPause(bool pause) { m_bPause = pause; }
    bool GetPause() const { return m_bPause; }

    int GetAnimationId() const { return m_nAnimationId; }
    int GetTotalTicks() const { return m_nTotalTicks; }
    int GetCurTick() const { return m_nCurTick; }
    // The player lets go of its ticker before it dies.
    void Detach() { m_pPlayer = nullptr; }

private:
    CAniSpriteBatchNode* m_pPlayer = nullptr;  // borrowed
    int m_nAnimationId = 0;
    int m_nTotalTicks = 0;
    int m_nCurTick = 0;
    float m_fInterval = 0.1f;
    int m_nLoops = -1;
    bool m_bPause = false;
};

}  // namespace Dax

#endif
