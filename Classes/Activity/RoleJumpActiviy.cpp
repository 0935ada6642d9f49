/*
 * Adds the hero's side to the mover's jump: the base class is started first, then the jump is
 * reported to the server and a mark is shown at the landing point. Both use the start and target
 * pixels kept by the base. When the jump ends, the hero's tile is set once more.
 */
#include "Activity/RoleJumpActiviy.h"

#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Node.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CRoleJumpActiviy::kTargetMarkKey = "other/2";
const char* const CRoleJumpActiviy::kTargetMarkFolder = "animation/effect/other/2/";

CRoleJumpActiviy::CRoleJumpActiviy(CRole* hero, PathSeek::Position from, PathSeek::Position to)
    : CJumpActivity(hero, from, to), m_pHero(hero) {}

bool CRoleJumpActiviy::InitActivity() {
    CJumpActivity::InitActivity();
    if (!m_pHero) return false;
    _SendJumpMessage();
    PlayTargetPosAni();
    return true;
}

// Relies on InitActivity having refused a null hero. The points go out in pixels, not tiles.
void CRoleJumpActiviy::_SendJumpMessage() {
    // State 0 is a jump from the ground, 1 a second jump in the air.
    const int kind = m_pHero->GetState() == 1 ? 2 : 1;
    CDataBuff request;
    request.PushInt(MsgId::kHeroJumpRequest);
    request.PushInt(kind);
    request.PushShort(2);
    request.PushShort(static_cast<short>(m_startPixel.x));
    request.PushShort(static_cast<short>(m_startPixel.y));
    request.PushShort(static_cast<short>(m_targetPixel.x));
    request.PushShort(static_cast<short>(m_targetPixel.y));
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void CRoleJumpActiviy::PlayTargetPosAni() {
    CLoadResource* resources = CLoadResource::GetInstance();
    std::string folder = kTargetMarkFolder;
    // Without the animation's resources the jump goes on unmarked; the mark has no part in the
    // movement.
    if (!resources || !resources->HasResourceForKey(folder)) return;
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    if (!scenes) return;
    CAniOtherShow* show = CAniOtherShow::create(folder);
    if (!show) return;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(kTargetMarkKey, info);
    // The mark lives under one fixed key, so the old one is removed first and a new jump replaces
    // it.
    scenes->RemoveOtherShow(kTargetMarkKey);
    scenes->AddOtherShow(kTargetMarkKey, show, true, false);
    if (engine::Node* node = show->GetNode()) {
        node->setScale(info.Scale);
        GameMap* map = GameMap::GetInstance();
        const float height = map ? static_cast<float>(map->GetYPixelNum()) : 0.f;
        // Map pixels count y from the top, the scene from the bottom: on a map 3000 pixels high, y
        // 1000 becomes 2000 before scaling.
        node->setPosition(engine::Vec2(PixelToPhysical(m_targetPixel.x), PixelToPhysical(height - m_targetPixel.y)));
    }
    show->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.1f);
}

bool CRoleJumpActiviy::ActivityOver() {
    const bool over = CJumpActivity::ActivityOver();
    // Read after the base has ended the jump, so the tile set is the one the hero has then.
    if (m_pHero) m_pHero->SetTile(m_pHero->GetTileX(), m_pHero->GetTileY(), true);
    return over;
}

}  // namespace Dax
