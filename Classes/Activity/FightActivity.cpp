#include "Activity/FightActivity.h"

#include "Eneity/Entity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// Animations drawn in five directions (the left side mirrored).
bool HasDirectionVariants(int action) { return action == 47 || action == 52 || action == 57; }

void DirectionVariant(int direction, int& add, bool& mirrored) {
    mirrored = false;
    switch (direction) {
    case PathSeek::EDirection_UpRight: add = 1; break;
    case PathSeek::EDirection_Right: add = 2; break;
    case PathSeek::EDirection_DownRight: add = 3; break;
    case PathSeek::EDirection_Down: add = 4; break;
    case PathSeek::EDirection_UpLeft: add = 1; mirrored = true; break;
    case PathSeek::EDirection_Left: add = 2; mirrored = true; break;
    case PathSeek::EDirection_DownLeft: add = 3; mirrored = true; break;
    default: add = 0; break;
    }
}

}  // namespace

void CFightActivity::PlayEffect(std::string& folder, unsigned long long entityId, SEffectInfo& info) {
    if (folder.empty()) return;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(entityId) : nullptr;
    if (!entity) return;
    int direction = info.Dir == 0 ? PathSeek::EDirection_None : entity->GetDirection();
    int animation = info.ActionID;
    bool mirrored = false;
    if (HasDirectionVariants(animation)) {
        int add = 0;
        DirectionVariant(direction, add, mirrored);
        animation += add;
    }
    CAniOtherShow* show = CAniOtherShow::create(folder);
    if (!show) {
        CLoging::Inst().Log("Fight.log", "Can not get CAniOtherShow, %s", folder.c_str());
        return;
    }
    if (info.Blend == 1) show->SetBlendFunc(engine::BlendFunc{0x307, 1});
    show->GetNode()->setScale(info.Scale);
    if (info.Scene == 1) {
        const float mapHeight = static_cast<float>(GameMap::GetInstance() ? GameMap::GetInstance()->GetYTiledNum() * 25 : 0);
        show->GetNode()->setPosition(PixelToPhysical(entity->GetPixelX()),
                                     PixelToPhysical(mapHeight - entity->GetPixelY()));
        show->OnPlayAnimation(animation, 0, info.Loop, mirrored ? 1 : 0, 0.1f);
        CSceneMgr* scenes = CSceneMgr::GetInstance();
        if (!scenes) {
            delete show;
            return;
        }
        scenes->AddOtherShow(folder, show, info.Under != 0, false);
        return;
    }
    show->OnPlayAnimation(animation, 0, info.Loop, mirrored ? 1 : 0, 0.13f);
    if (!entity->GetShowObject()) {
        delete show;
        return;
    }
    entity->AddOtherShow(folder, show, info.Under != 0 ? -1 : 99, true);
}

}  // namespace Dax
