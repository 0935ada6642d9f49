/*
 * Steers a projectile along a course that is worked out anew each frame from the distance and the
 * time left. The constructor reads the target's position and the flight time, InitActivity
 * refreshes the position, and DoActivity moves the projectile until time or distance ends the
 * flight. The end is split in two: the action takes the projectile off the map and posts its
 * serial, and the message handler then has the registry delete it.
 */
#include "Activity/BulletActivity.h"

#include <algorithm>
#include <cmath>

#include "Eneity/Bullet.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// Flies to the target's starting point and does not end on contact.
const int kFixedAimSkill = 10012;

CEntity* FindEntity(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    return registry ? registry->GetEntity(id) : nullptr;
}

}  // namespace

CBulletActivity::CBulletActivity(CBullet* bullet, unsigned long long targetId)
    : m_pBullet(bullet), m_nTargetID(targetId) {
    DAX_ASSERT(bullet);
    CEntity* target = FindEntity(targetId);
    if (!target) {
        // The queue's next step then runs ActivityOver directly, which still removes the
        // projectile because m_bEnded is false.
        SetActivityStatus(EActivity_Over);
        return;
    }
    m_fTargetX = target->GetPixelX();
    m_fTargetY = target->GetPixelY();
    m_fTargetHeight = target->GetShowSize().height;
    if (bullet) m_fTimeLeft = bullet->GetTime();
}

void CBulletActivity::_RefreshTarget() {
    // When the target is gone, the last known position stays the aim.
    if (CEntity* target = FindEntity(m_nTargetID)) {
        m_fTargetX = target->GetPixelX();
        m_fTargetY = target->GetPixelY();
    }
}

bool CBulletActivity::InitActivity() {
    _RefreshTarget();
    SetActivityStatus(EActivity_Doing);
    return true;
}

bool CBulletActivity::DoActivity(float dt) {
    if (!m_pBullet) return CancelActivity();
    m_fTimeLeft -= dt;
    if (m_fTimeLeft <= 0.f) return CancelActivity();  // arrived
    const int skill = m_pBullet->GetSkillID();
    if (skill != kFixedAimSkill) _RefreshTarget();

    const float ax = m_fTargetX;
    const float ay = m_fTargetY - m_fTargetHeight / 2.f;
    const float bx = m_pBullet->GetPixelX();
    const float by = m_pBullet->GetPixelY();
    const float dx = ax - bx;
    const float dy = ay - by;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The fixed-aim skill ignores nearness and flies on until its time runs out.
    if (distance < m_pBullet->GetShowSize().height / 2.f && skill != kFixedAimSkill) return CancelActivity();  // hit

    m_pBullet->SetDirection(GameMap::GetDirection(PathSeek::Position(static_cast<int>(bx), static_cast<int>(by)),
                                                  PathSeek::Position(static_cast<int>(ax), static_cast<int>(ay))));
    // A vertical course would divide by zero; the small substitute makes the slope so steep that
    // nearly all of the step goes to y.
    const float sx = dx == 0.f ? 0.01f : dx;
    const float k = std::fabs(dy / sx);
    // Example: dx 180, dy -240, 0.5 s left and dt 0.1 give distance 300, step 60, k 1.33 and norm
    // 1.67, so px is 36 and py is 48.
    const float step = distance / m_fTimeLeft * dt;
    const float norm = std::sqrt(k * k + 1.f);
    const float px = step / norm;
    const float py = step * k / norm;
    float x = bx;
    float y = by;
    // px and py carry no sign, so the branches restore it from the true dx and dy.
    if (dx > 0.f && dy <= 0.f) {
        x = bx + px;
        y = by - py;
    } else if (dx <= 0.f && dy < 0.f) {
        x = bx - px;
        y = by - py;
    } else if (dx < 0.f && dy >= 0.f) {
        x = bx - px;
        y = by + py;
    } else if (dx >= 0.f && dy > 0.f) {
        x = bx + px;
        y = by + py;
    } else {
        return true;  // on the fixed aim point: stay until the time runs out
    }
    m_pBullet->SetRotation(CBullet::AimAngle(dx, dy));
    m_pBullet->SetPixel(x, y);
    const float tile = static_cast<float>(GameMap::GetTilePixel());
    // A flight past the map's edges (a last frame with a sliver of time left flings it far)
    // stays on the first or last tile rather than wrapping.
    m_pBullet->SetTile(static_cast<unsigned short>(std::min(65535.f, std::max(0.f, x / tile))),
                       static_cast<unsigned short>(std::min(65535.f, std::max(0.f, y / tile))), false);
    return true;
}

bool CBulletActivity::ActivityOver() {
    // m_bEnded is kept apart from the status, which may already be over before the projectile was
    // removed. It keeps the message from being posted twice.
    if (!m_bEnded && m_pBullet) {
        m_bEnded = true;
        m_pBullet->LeaveMap();
        CEntityManager* registry = CEntityManager::GetInstance();
        const uint32_t serial = registry ? registry->GetTempSerial(m_pBullet) : 0;
        // Not a temporary entity: nobody would delete it by a serial.
        if (serial != 0) {
            CDataBuff payload;
            payload.PushInt(static_cast<int>(serial));
            // Deletion is left to the message because this action is still running on the
            // projectile.
            SendMsg(MsgId::kDeleteBullet, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
        }
    }
    m_bEnded = true;
    return CActivity::ActivityOver();
}

void CBulletActivity::OnDeleteBulletMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    const uint32_t serial = parse.ReadUINT();
    if (parse.Failed()) {
        CLoging::Inst().Log("Entity.log", "message %u cut short", static_cast<unsigned int>(MsgId::kDeleteBullet));
        return;
    }
    if (CEntityManager* registry = CEntityManager::GetInstance()) registry->DeleteTempEntity(serial);
}

}  // namespace Dax
