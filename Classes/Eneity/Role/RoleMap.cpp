// The hero on and off a map: the foot ring, the automatic target selection, the
// entry events, the step into water, the server's transfers with their locks,
// and the small map, zone and VIP tests many panels ask.

#include <algorithm>
#include <string>

#include "Activity/RoleAutoAttackSelTarg.h"
#include "Activity/StateActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Node.h"
#include "Eneity/Role/RoleLinks.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/GameGuide.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kFootRingKey = "jiaodiguangjuan";
const char* const kFootRingEffect = "other/83";
const char* const kFootRingFolder = "animation/effect/other/83/";
const float kFootRingFrame = 0.12f;

const int kReviveCity = 20002;
const int kRaceIsland = 42123;
const int kClassicBattleZone = 12;
const int kBecomeStrongFunction = 911;
const int kEnteredWaterWord = 100220013;
// Sit-down, shield and jump; sit-down and shield.
const int kAllOperations = 7;
const int kSitAndShield = 3;

void Raise(Event& event) {
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

void RaiseMapChanged(int phase) {
    CCMapChanged event;
    event.nPhase = phase;
    Raise(event);
}

bool MapImagesMissing(int mapId) {
    GameMap* map = GameMap::GetInstance();
    return !map || !map->IsMapImageResExsit(mapId);
}

}  // namespace

SHeroMapLinks& HeroMapLinks() {
    static SHeroMapLinks s_links;
    return s_links;
}

void SetHeroMapLinks(const SHeroMapLinks& links) { HeroMapLinks() = links; }

void AttachHeroFootRing(CRole& hero) {
    SRoleLinks& links = CRole::RoleLinks();
    if (hero.GetStarArrayID() > 0 && links.starArrayActive && links.starArrayActive()) {
        hero.CreateStarArrayEffect();
        return;
    }
    SEffectInfo info;
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    if (effects) effects->GetEffectInfoByKey(kFootRingEffect, info);
    CAniOtherShow* ring = CAniOtherShow::create(kFootRingFolder);
    if (!ring) return;
    if (info.Blend == 1) ring->SetBlendFunc(engine::BlendFunc{0x307, 1});
    if (engine::Node* node = ring->GetNode()) node->setScale(info.Scale);
    ring->OnPlayAnimation(info.ActionID, 0, -1, 0, kFootRingFrame);
    if (!hero.GetShowObject()) {
        delete ring;
        return;
    }
    hero.AddOtherShow(kFootRingKey, ring, -1, true);
}

// ---- entry and exit ----

void CRole::EnterMap() {
    CPlayer::EnterMap();
    AttachHeroFootRing(*this);
    EnableAutoRevert(true);
    m_nLastFightPower = GetFightPower();
    m_concurActivity.InsertActivity(new CRoleAutoAttackSelTarg());
    CRoleEnterMap entered;
    Raise(entered);
    if (MapImagesMissing(m_nMapID)) {
        CCLoadMapResError missing;
        Raise(missing);
    }
}

void CRole::LeaveMap() {
    SHeroMapLinks& links = HeroMapLinks();
    // Without the auto-play rules a running auto-sell is switched off all the same.
    if (!links.autoSellOn || links.autoSellOn()) EnableAutoSell(false);
    m_concurActivity.CancelActivityByType(EActivity_AutoAttackSelTarg);
    if (m_pShowObject) RemoveOtherShow(kFootRingKey);
    DestroyStarArrayEffect();
    EnableAutoRevert(false);
    CPlayer::LeaveMap();
}

void CRole::ChangeShowByTile(unsigned short oldX, unsigned short oldY) {
    GameMap* map = GameMap::GetInstance();
    const bool water = map && map->bIsWater(m_nTileX, m_nTileY);
    if (water && IsOpenAutoFight() && !IsInZone()) EnableAutoFight(false, 0);
    if (water && !_GetOldIsWater()) {
        CReportMessageEvent event;
        CLanguageWords* words = CLanguageWords::GetInstance();
        event.strText = words ? words->GetLanguageData(kEnteredWaterWord) : std::string();
        event.nType = 0;
        Raise(event);
    }
    CPlayer::ChangeShowByTile(oldX, oldY);
}

// ---- transfers ----

void CRole::_onTransfer(int mapId) {
    if (mapId != m_nMapID) m_nMapID = static_cast<unsigned short>(mapId);
    SetTargetID(0);
    // A running cross-map travel goes on on the next map, also when a mount-up hop and its
    // state restore were put in front of it a moment before the transfer.
    CActivity* head = GetCurActivity();
    if (head && head->GetActivityType() != EActivity_MapSearch && !m_activityMgr.HasLiveActivity(EActivity_MapSearch))
        CancelAllActivity();
    if (!m_activityMgr.InsertActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand))) return;
    AddReferMove();
    AddReferJump();
    RaiseMapChanged(1);
    if (IsOpenAutoFight()) EnableAutoFight(false, 0);
    EnableAutoFightAfterRelive(false);
    Enable(kAllOperations, false);
}

void CRole::_endTrandsfer(CDataParse& record) {
    const int line = record.ReadINT();
    const int x = record.ReadINT16();
    const int y = record.ReadINT16();
    if (record.Failed()) {
        // A cut end keeps the hero where it is; the locks stay until a whole one comes.
        CLoging::Inst().Log("Entity.log", "short message %u", static_cast<unsigned int>(MsgId::kHeroTransferEnd));
        return;
    }
    m_nLineNum = line;
    // The arrival pixel's own tile: the map loaded now may still be the one being left, whose
    // edges say nothing of the map arrived on.
    const int tileX = x < 0 ? 0 : x / kTilePixel;
    const int tileY = y < 0 ? 0 : y / kTilePixel;
    SetTile(static_cast<unsigned short>(tileX), static_cast<unsigned short>(tileY), false);
    SetPixel(static_cast<float>(x), static_cast<float>(y));
    KeepTileOnMap();
    // A walk still under way (a cross-map travel's leg survives the transfer) would go on
    // towards the old map's way points from here; the travel plans its next leg anew.
    GetPathWay().ClearPathWay();
    // Released completely: a revival in the city is a transfer and relies on it.
    while (GetReferJump() > 0) LessenReferJump();
    while (GetReferMove() > 0) LessenReferMove();
    if (m_nMapID == kReviveCity && m_bReturnCity) {
        SHeroMapLinks& links = HeroMapLinks();
        CGameGuide* guide = CGameGuide::GetInstance();
        if (guide && guide->GetFunIsOpen(kBecomeStrongFunction)) {
            std::string name;
            int kind = 0;
            if (links.lastAttacker) links.lastAttacker(name, kind);
            CDataBuff payload;
            payload.PushString(name);
            payload.PushInt(kind);
            SendMsg(MsgId::kBecomeStrong, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
        }
        m_bReturnCity = false;
    }
    Enable(kAllOperations, false);
    RaiseMapChanged(2);
    if (MapImagesMissing(m_nMapID)) {
        CCLoadMapResError missing;
        Raise(missing);
    }
    SendMsg(MsgId::kTransferEnded, nullptr, 0);
}

void CRole::KeepTileOnMap() {
    // Only against the hero's own map: before it has loaded, the grid is the one left.
    GameMap* map = GameMap::GetInstance();
    if (!map || !map->Holds(m_nMapID)) return;
    const int width = map->GetXTiledNum();
    const int height = map->GetYTiledNum();
    if (width <= 0 || height <= 0 || (m_nTileX < width && m_nTileY < height)) return;
    // A pixel off the map from the server puts the hero on the nearest map tile, not off the grid.
    SetTile(static_cast<unsigned short>(std::min<int>(m_nTileX, width - 1)),
            static_cast<unsigned short>(std::min<int>(m_nTileY, height - 1)), false);
}

void CRole::OnTransferFailed() {
    LessenReferJump();
    LessenReferMove();
    Enable(kSitAndShield, false);
}

// ---- map, zone and VIP tests ----

bool CRole::IsOverVipTrasferTimes() {
    if (m_nVipTransferTimes == -1 && m_nVipType % 100 == 3) return false;
    return m_nVipTransferTimes <= 0;
}

bool CRole::IsInZone() {
    SRoleLinks& links = RoleLinks();
    return links.zoneType && links.zoneType() != 0;
}

bool CRole::IsInClassicBattle() {
    SRoleLinks& links = RoleLinks();
    return links.zoneType && links.zoneType() == kClassicBattleZone;
}

bool CRole::IsInRaceIsland() { return m_nMapID == kRaceIsland; }

}  // namespace Dax
