/*
 * Seats a pet with its master by adapting the general sit-down action to the master's tile,
 * sitting state and sex. The start puts the pet on the master's tile, and each frame moves the
 * anchor if a sitting master is on another tile. The hooks for effects, direction and offset first
 * take over the master's sitting type, then answer for it. The master is looked up by id on each
 * use rather than kept, so he may be gone at any time.
 */
#include "Activity/PetSitdownActivity.h"

#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Pet.h"
#include "SDK/core/CLoging.h"
#include "World/GameMap.h"

namespace Dax {

CPetSitdownActivity::CPetSitdownActivity(CPet* pet, unsigned char type) : CSitdownActivity(pet, type), m_pPet(pet) {}

// Null without a pet, a registry or a registered owner, or if the owner is not a player; callers
// must handle that.
CPlayer* CPetSitdownActivity::_GetMaster() {
    if (!m_pPet) return nullptr;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* master = registry ? registry->GetEntity(m_pPet->GetOwnerInstID()) : nullptr;
    if (!master) return nullptr;
    if (!master->Isa(ECT_PLAYER)) {
        ReportNoFileInfo("根据宠物身上的主人ID[%lld]获得的实体指针非玩家 是[%d]",
                         static_cast<long long>(master->GetEntityID()), static_cast<int>(master->ClassType()));
        return nullptr;
    }
    return static_cast<CPlayer*>(master);
}

// Types 2 and 3 stick once taken; any other type is replaced by the master's current state, so a
// pet that sat down first can still join in later.
void CPetSitdownActivity::_FollowMasterType() {
    if (m_nSitType == 2 || m_nSitType == 3) return;
    if (CPlayer* master = _GetMaster()) m_nSitType = static_cast<unsigned char>(master->GetDazuoState());
}

bool CPetSitdownActivity::InitActivity() {
    if (!m_pPet) return CActivity::ActivityOver();
    CPlayer* master = _GetMaster();
    // Without a master the start fails and the pet is not moved.
    if (!master) return false;
    const unsigned short tx = master->GetTileX();
    const unsigned short ty = master->GetTileY();
    m_pPet->SetTile(tx, ty, false);
    float px = master->GetPixelX();
    float py = master->GetPixelY();
    GameMap* map = GameMap::GetInstance();
    if (map) {
        float cx = 0.f, cy = 0.f;
        // If the tile has no pixel position, the master's own pixel is used.
        if (map->ConvertTileToPixel(tx, ty, cx, cy) == 0) {
            px = cx;
            py = cy;
        }
    }
    m_pPet->SetPixel(px, py);
    _BaseInit();
    return true;
}

bool CPetSitdownActivity::DoActivity(float dt) {
    if (!m_pPet) return CActivity::ActivityOver();
    CPlayer* master = _GetMaster();
    // A master who has stood up no longer pulls the anchor along.
    if (master && master->GetDazuoState() != 0 &&
        (master->GetTileX() != m_pPet->GetTileX() || master->GetTileY() != m_pPet->GetTileY())) {
        GameMap* map = GameMap::GetInstance();
        float cx = 0.f, cy = 0.f;
        if (map && map->ConvertTileToPixel(master->GetTileX(), master->GetTileY(), cx, cy) == 0) {
            // Set before the base step below, which then sees the new anchor in the same frame.
            m_fAnchorX = cx;
            m_fAnchorY = cy;
        }
    }
    return CSitdownActivity::DoActivity(dt);
}

void CPetSitdownActivity::_GetSitdownEffects(EffectList& effects) {
    _FollowMasterType();
    // Other types add no effects.
    if (m_nSitType == 2 || m_nSitType == 3) CSitdownActivity::_GetSitdownEffects(effects);
}

int CPetSitdownActivity::_GetSitdownDir() {
    _FollowMasterType();
    switch (m_nSitType) {
    case 2: {
        CPlayer* master = _GetMaster();
        if (!master) return PathSeek::EDirection_Down;
        // Pairs with the X offset: for sex 1 the pet faces right and is shifted by -kBesideMaster,
        // otherwise it faces left with the opposite shift. Change both together.
        return master->GetSex() == 1 ? PathSeek::EDirection_Right : PathSeek::EDirection_Left;
    }
    case 3: return PathSeek::EDirection_DownRight;
    default: return PathSeek::EDirection_Down;
    }
}

// Uses the type as last taken over, without asking the master again.
int CPetSitdownActivity::_GetSitdownAction() { return m_nSitType == 3 ? 52 : 47; }

float CPetSitdownActivity::_GetSitdownPixelOffsetX() {
    _FollowMasterType();
    // Only type 2 sits beside the master; the others stay centred on the anchor.
    if (m_nSitType != 2) return 0.f;
    CPlayer* master = _GetMaster();
    if (!master) return static_cast<float>(kNoMasterOffset);
    return static_cast<float>(master->GetSex() == 1 ? -kBesideMaster : kBesideMaster);
}

// Type 3 sits one pixel further along Y, on top of the bobbing.
float CPetSitdownActivity::_GetSitdownPixelOffsetY() { return BobOffset() + (m_nSitType == 3 ? 1.f : 0.f); }

}  // namespace Dax
