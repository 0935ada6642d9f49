/*
 * Drives one player from the engine's scheduler: each unpaused, unfinished call passes the current
 * animation id and tick to the player, then advances the tick and, at the end of a pass, the loop
 * count. Id, length, loops and pause are plain fields read on the next call, so they may change
 * while scheduled. The interval is read only when RunAnimation registers the callback.
 */
#include "SDK/Animation/SpriteAnimation.h"

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "SDK/Animation/AniSpriteBatchNode.h"
#include "SDK/core/CLog.h"

namespace Dax {

CSpriteAnimation* CSpriteAnimation::InitAnimation(const std::string& path, CAniSpriteBatchNode* player) {
    if (!player) {
        Sarnik::CLog::Log("animation.log", "CSpriteAnimation::InitAnimation %s 没有播放对象", path.c_str());
        return nullptr;
    }
    CSpriteAnimation* ticker = new CSpriteAnimation();
    ticker->m_pPlayer = player;
    ticker->autorelease();
    return ticker;
}

CSpriteAnimation::~CSpriteAnimation() { EndAnimation(); }

void CSpriteAnimation::SetAnimate(int animationId, int totalTicks, bool restart) {
    if (restart || animationId != m_nAnimationId) m_nCurTick = 0;
    m_nAnimationId = animationId;
    m_nTotalTicks = totalTicks;
}

void CSpriteAnimation::RunAnimation() {
    engine::Director::getInstance()->getScheduler()->scheduleSelector(&CSpriteAnimation::OnUpdate, this, m_fInterval,
                                                                      false);
}

void CSpriteAnimation::EndAnimation() {
    if (engine::Director* director = engine::Director::peekInstance())
        director->getScheduler()->unscheduleSelector(&CSpriteAnimation::OnUpdate, this);
}

bool CSpriteAnimation::IsRunning() const {
    engine::Director* director = engine::Director::peekInstance();
    return director && director->getScheduler()->isScheduledSelector(&CSpriteAnimation::OnUpdate,
                                                                     const_cast<CSpriteAnimation*>(this));
}

void CSpriteAnimation::OnUpdate(float dt) {
    (void)dt;
    // A finished or paused ticker stays scheduled and keeps its tick, so a new loop count or a
    // cleared pause takes effect on the next call.
    if (m_nLoops == 0 || m_bPause) return;
    if (m_pPlayer) m_pPlayer->SetAFrame(m_nAnimationId, m_nCurTick);
    ++m_nCurTick;
    // Also ends a pass over an animation without ticks.
    if (m_nCurTick >= m_nTotalTicks) {
        m_nCurTick = 0;
        // With 3 ticks, frames 0, 1 and 2 are set before this runs; -1 is never decremented, so it
        // cannot reach 0.
        if (m_nLoops > 0) --m_nLoops;
    }
}

}  // namespace Dax
