// How another player stands to the hero: the same-team mark at its feet and the
// guild-relation icon, and the guild id whose change shows or hides the guild
// label and tells the panels.

#include <string>

#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Engine/Sprite.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/ShowObject.h"

namespace Dax {

namespace {

const char* const kSameTeamKey = "sameteam";
const char* const kSameTeamFrame = "currency_print_tz.png";
const int kSameTeamZ = 888;
const int kRelationZ = 10;

// The relation icon's frame: 0 own guild, 1 allied, 2 enemy; null for the rest.
const char* RelationFrame(int relation) {
    switch (relation) {
    case 0: return "currency_tongbang.png";
    case 1: return "currency_mengbang.png";
    case 2: return "currency_dibang.png";
    default: return nullptr;
    }
}

}  // namespace

void CPlayer::ChangeTeamExterior(unsigned long long teamId, unsigned long long playerId) {
    if (playerId != GetEntityID()) return;
    if (teamId == 0) {
        if (Links().dropMapTeam) Links().dropMapTeam(m_llTroopID);
        _SetTroopID(0);
        if (HasOtherShow(kSameTeamKey)) RemoveOtherShow(kSameTeamKey);
        m_pTeamMark = nullptr;
        return;
    }
    _SetTroopID(teamId);
    CPlayer* hero = Hero();
    if (!hero) return;
    // A repeated message must not stack a second mark under the key.
    if (HasOtherShow(kSameTeamKey)) RemoveOtherShow(kSameTeamKey);
    m_pTeamMark = nullptr;
    if (hero->GetTroopID() != teamId || !m_pShowObject) return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kSameTeamFrame);
    if (!sprite) return;
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(GetShowSize(EActionID_Stand, 0).width, 0.f);
    COtherShow* mark = COtherShow::create(sprite);
    if (!mark) return;
    m_pTeamMark = mark;
    AddOtherShow(kSameTeamKey, mark, kSameTeamZ, true);
}

void CPlayer::_RemoveGuildRelationMark() {
    if (!m_pGuildRelationMark) return;
    // Our own hold keeps the sprite valid even after the display that held it went.
    m_pGuildRelationMark->removeFromParentAndCleanup(true);
    m_pGuildRelationMark->release();
    m_pGuildRelationMark = nullptr;
}

void CPlayer::UpdateBangGuanXI() {
    if (GetEntityID() == _HeroID()) return;
    if (!Links().guildsPresent || !Links().guildsPresent()) return;
    int relation = -1;
    if (m_llBanghuiID != 0 && Links().guildRelation) relation = Links().guildRelation(m_llBanghuiID);
    _RemoveGuildRelationMark();
    const char* frame = RelationFrame(relation);
    if (!frame || !m_pShowObject) return;
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    if (!icon) return;
    icon->setPosition(GetShowSize(EActionID_Stand, 0).width, 0.f);
    icon->retain();
    m_pGuildRelationMark = icon;
    m_pShowObject->addChild(icon, kRelationZ);
}

void CPlayer::_UpdateOtherBangGuanXI() {
    CEntityManager* entities = CEntityManager::GetInstance();
    if (!entities) return;
    const unsigned long long heroId = _HeroID();
    // A copy: a rebuilt icon must not disturb the walk over the registry.
    const CEntityManager::EntityMap players = entities->GetEntityChache();
    for (const CEntityManager::EntityMap::value_type& entry : players) {
        CEntity* entity = entry.second;
        if (!entity || entry.first == heroId || !entity->Isa(ECT_PLAYER)) continue;
        static_cast<CPlayer*>(entity)->UpdateBangGuanXI();
    }
}

void CPlayer::_SetBanghuiID(unsigned long long guildId) {
    if (guildId == m_llBanghuiID) return;
    const unsigned long long oldId = m_llBanghuiID;
    m_llBanghuiID = guildId;
    if (guildId != 0) {
        _ShowFaction();
    } else {
        _CancelFactionShow();
        _RemoveGuildRelationMark();
    }
    if (GetEntityID() != 0 && GetEntityID() == _HeroID()) _UpdateOtherBangGuanXI();

    CPlayerGuildChanged changed;
    changed.sender = this;
    changed.llPlayerId = GetEntityID();
    changed.llOldGuild = oldId;
    changed.llNewGuild = guildId;
    DispatchEvent(changed);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(changed);
}

}  // namespace Dax
