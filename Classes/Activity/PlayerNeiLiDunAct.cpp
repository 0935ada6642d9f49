/*
 * Shows the shield on a player that is looked up by id at every attempt, so no entity pointer is
 * held between frames. The status becomes Doing only after the pose is set and the effect handed
 * to CFightActivity. The end removes the effect by the same folder string that started it, so both
 * must keep using kEffectFolder.
 */
#include "Activity/PlayerNeiLiDunAct.h"

#include "Activity/FightActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Eneity/Entity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "World/CLoadResource.h"

namespace Dax {

const char* const CPlayerNeiLiDunAct::kEffectKey = "uer/18";
const char* const CPlayerNeiLiDunAct::kEffectFolder = "animation/effect/uer/18/";

namespace {

const EActionID kActionShield = static_cast<EActionID>(42);

// Gives null both for an unregistered id and for an entity of another class, so callers need a
// single test.
CEntity* FindPlayer(unsigned long long id, EClassType type) {
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(id) : nullptr;
    return entity && entity->Isa(type) ? entity : nullptr;
}

}  // namespace

bool CPlayerNeiLiDunAct::InitActivity() {
    CEntity* player = FindPlayer(m_llPlayerID, m_eClass);
    if (!player) return false;
    m_strKey = kEffectKey;
    player->SetDirection(PathSeek::EDirection_DownRight);
    player->SetActionID(kActionShield, false);
    if (CLoadResource* loader = CLoadResource::GetInstance()) {
        std::string path;
        EReplaceType kind = ERT_EFFECT;
        // Short of memory: keep the pose, show the animation once memory is back.
        if (loader->CheckReplaceRes(path, m_llPlayerID, kind)) return false;
    }
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(m_strKey, info);
    std::string folder = kEffectFolder;
    CFightActivity::PlayEffect(folder, m_llPlayerID, info);
    SetActivityStatus(EActivity_Doing);
    return true;
}

bool CPlayerNeiLiDunAct::ActivityOver() {
    CEntityManager* registry = CEntityManager::GetInstance();
    // A player that has already left the registry needs no removal, but the activity still has to
    // end.
    if (CEntity* player = registry ? registry->GetEntity(m_llPlayerID) : nullptr) player->RemoveOtherShow(kEffectFolder);
    return CActivity::ActivityOver();
}

}  // namespace Dax
