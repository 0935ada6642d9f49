/*
 * Builds the picture of a missile: the target is looked up by id, the offset from the missile to
 * the middle of its figure gives both the facing and the rotation, and the animation is then
 * created, scaled and turned.
 */
#include "Eneity/Bullet.h"

#include <cmath>

#include "Eneity/EntityManager/EntityManager.h"
#include "ShowObject/OneAnimationShow.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const float kFrameDelay = 0.1f;
// One minus destination colour, one.
const engine::BlendFunc kAdditive{0x307, 1};

}  // namespace

int CBullet::AimAngle(float dx, float dy) {
    const float sx = dx == 0.f ? 0.01f : dx;
    const int a = static_cast<int>(std::atan(std::fabs(dy / sx)) * 180.0 / 3.1415);
    // With y down, an offset of (3, -3) gives a = 45 and lands here: 90 - 45 = 45, up and to the
    // right. (-3, 3) gives 270 - 45 = 225.
    if (dx > 0.f && dy <= 0.f) return 90 - a;
    if (dx <= 0.f && dy < 0.f) return 270 + a;
    if (dx < 0.f && dy >= 0.f) return 270 - a;
    if (dx >= 0.f && dy > 0.f) return 90 + a;
    return a;
}

void CBullet::CreateShowObject() {
    // A show that exists is kept, so a second call changes nothing. With no target to aim at, none
    // is made.
    if (m_pShowObject || m_strShowResPath.empty()) return;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* target = registry ? registry->GetEntity(m_nTargetID) : nullptr;
    if (!target) return;
    // The middle of the target's figure.
    const int aimX = static_cast<int>(target->GetPixelX());
    const int aimY = static_cast<int>(target->GetPixelY() - target->GetShowSize().height / 2.f);
    const int ownX = static_cast<int>(GetPixelX());
    const int ownY = static_cast<int>(GetPixelY());
    SetDirection(GameMap::GetDirection(PathSeek::Position(ownX, ownY), PathSeek::Position(aimX, aimY)));
    const int angle = AimAngle(static_cast<float>(aimX - ownX), static_cast<float>(aimY - ownY));

    COneAnimationShow* show = COneAnimationShow::CreateWithFile(m_strShowResPath);
    if (!show) return;
    show->ShowShadow(false);
    if (m_effect.Blend == 1) show->setBlendFunc(kAdditive);
    m_pShowObject = show;
    show->setScale(m_effect.Scale);
    show->SetAnimation(m_nActionID, 0, -1, 0, kFrameDelay);
    SetRotation(angle);
}

}  // namespace Dax
