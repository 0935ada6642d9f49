/*
 * Places a player on the spot a meditation record gives it and answers the base class's questions
 * about facing, action, glow and offset. The constructor and Reset find out which of the record's
 * two slots is this player and copy the spot, partner and pets from that side. Those answers then
 * depend on the sit type, the sex and whether either pet id is set. InitActivity applies the
 * player's state before the base steps, and ActivityOver undoes it before the base end.
 */
#include "Activity/PlayerSitdownActivity.h"

#include "Eneity/CPlayer.h"
#include "SDK/core/CLoging.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const int kPairSideOffset = 30;

}  // namespace

// A null player is accepted here and reported like a player missing from the record; InitActivity
// later ends the activity for it.
CPlayerSitdownActivity::CPlayerSitdownActivity(CPlayer* player, const SSitdownParams& params)
    : CSitdownActivity(player, params.nType), m_pPlayer(player) {
    const unsigned long long id = player ? player->GetEntityID() : 0;
    // The first slot is tested first, so a record with the same id in both slots counts as the
    // first.
    if (player && id == params.nFirstID) {
        m_nSpotX = params.nFirstX;
        m_nSpotY = params.nFirstY;
        m_llPartnerID = params.nSecondID;
        m_llOwnPetID = SSitdownParams::FirstOf(params.vecFirstPets);
        m_llPartnerPetID = SSitdownParams::FirstOf(params.vecSecondPets);
    } else if (player && id == params.nSecondID) {
        m_nSpotX = params.nSecondX;
        m_nSpotY = params.nSecondY;
        m_llPartnerID = params.nFirstID;
        m_llOwnPetID = SSitdownParams::FirstOf(params.vecSecondPets);
        m_llPartnerPetID = SSitdownParams::FirstOf(params.vecFirstPets);
    } else {
        ReportNoFileInfo("玩家[%lld]打坐时,传递的参数中并没有他", static_cast<long long>(id));
    }
}

int CPlayerSitdownActivity::_Sex() const { return m_pPlayer ? m_pPlayer->GetSex() : 0; }

void CPlayerSitdownActivity::_PlayerInit() {
    if (m_bInited) return;
    // Both double cultivation types hide the mount; single meditation leaves it as it is.
    if ((m_nSitType == 2 || m_nSitType == 3) && m_pPlayer->GetHorseID() != 0) m_pPlayer->ChangeShowHorse(0);
    m_pPlayer->SetDaZuoState(static_cast<EDazuoStateType>(m_nSitType));
    m_pPlayer->SetPixel(static_cast<float>(m_nSpotX), static_cast<float>(m_nSpotY));
    GameMap* map = GameMap::GetInstance();
    unsigned short tx = 0, ty = 0;
    // The tile follows the pixel spot only when the conversion returns 0; otherwise the player
    // keeps its former tile.
    if (map && map->ConvertPixelToTile(static_cast<float>(m_nSpotX), static_cast<float>(m_nSpotY), tx, ty) == 0)
        m_pPlayer->SetTile(tx, ty, true);
}

bool CPlayerSitdownActivity::InitActivity() {
    // Calls the base end directly, because this class's own ActivityOver returns false without a
    // player and would leave the activity unfinished.
    if (!m_pPlayer) return CActivity::ActivityOver();
    _PlayerInit();
    _BaseInit();
    return true;
}

bool CPlayerSitdownActivity::ActivityOver() {
    // An activity that never started has hidden no mount and set no state, so there is nothing to
    // undo.
    if (!m_bInited || !m_pPlayer) return false;
    // The mount comes back by reading GetHorseID again, which relies on ChangeShowHorse(0) having
    // left that id in place.
    if ((m_nSitType == 2 || m_nSitType == 3) && m_pPlayer->GetHorseID() != 0)
        m_pPlayer->ChangeShowHorse(m_pPlayer->GetHorseID());
    m_pPlayer->SetDaZuoState(static_cast<EDazuoStateType>(0));
    return CSitdownActivity::ActivityOver();
}

// Branches on the new type in params, not on m_nSitType, which still describes the running
// meditation. Only type 2 takes a new spot; the other types keep the old one and clear the
// partner.
void CPlayerSitdownActivity::Reset(const SSitdownParams& params) {
    const unsigned long long id = m_pPlayer ? m_pPlayer->GetEntityID() : 0;
    const bool isFirst = m_pPlayer && id == params.nFirstID;
    const bool isSecond = m_pPlayer && !isFirst && id == params.nSecondID;
    const long long reportId = static_cast<long long>(id);
    if (params.nType == 2) {
        if (isFirst) {
            m_llPartnerID = params.nSecondID;
            m_nSpotX = params.nFirstX;
            m_nSpotY = params.nFirstY;
            m_llOwnPetID = SSitdownParams::FirstOf(params.vecFirstPets);
            m_llPartnerPetID = SSitdownParams::FirstOf(params.vecSecondPets);
        } else if (isSecond) {
            m_llPartnerID = params.nFirstID;
            m_nSpotX = params.nSecondX;
            m_nSpotY = params.nSecondY;
            m_llOwnPetID = SSitdownParams::FirstOf(params.vecSecondPets);
            m_llPartnerPetID = SSitdownParams::FirstOf(params.vecFirstPets);
        } else {
            ReportNoFileInfo("重置玩家[%lld]的打坐行为为与玩家双休时,参数中没有该玩家的实体ID.不可能的事发生了", reportId);
            m_llPartnerID = 0;
        }
    } else {
        m_llPartnerID = 0;
        if (params.nType == 3) {
            if (isFirst) {
                m_llOwnPetID = SSitdownParams::FirstOf(params.vecFirstPets);
                m_llPartnerPetID = SSitdownParams::FirstOf(params.vecSecondPets);
            } else if (isSecond) {
                m_llOwnPetID = SSitdownParams::FirstOf(params.vecSecondPets);
                m_llPartnerPetID = SSitdownParams::FirstOf(params.vecFirstPets);
            } else {
                ReportNoFileInfo("重置玩家[%lld]的打坐行为为与美人双休时,参数中没有该玩家的实体ID.不可能的事发生了", reportId);
            }
        } else if (params.nType == 1) {
            if (isFirst || isSecond) {
                // Single meditation forgets both pets, so _HasPets turns false.
                m_llOwnPetID = 0;
                m_llPartnerPetID = 0;
            } else {
                ReportNoFileInfo("重置玩家[%lld]的打坐行为为单人打坐时,参数中没有该玩家的实体ID.不可能的事发生了", reportId);
            }
        }
    }
    // The base reset comes last, once the spot, partner and pets describe the new record.
    CSitdownActivity::Reset(params);
}

void CPlayerSitdownActivity::_GetSitdownEffects(EffectList& effects) {
    bool glow = false;
    switch (m_nSitType) {
    case 1: glow = true; break;
    // With pets both partners glow; without them only sex 2 does, so a couple of sexes 1 and 2
    // shows one glow, not two.
    case 2: glow = _HasPets() || _Sex() == 2; break;
    default: break;
    }
    if (glow) CSitdownActivity::_GetSitdownEffects(effects);
}

int CPlayerSitdownActivity::_GetSitdownDir() {
    switch (m_nSitType) {
    case 2:
        // With pets the partners sit apart and face each other sideways; without them they face
        // each other along a diagonal.
        if (_HasPets()) return _Sex() == 1 ? PathSeek::EDirection_Right : PathSeek::EDirection_Left;
        return _Sex() == 1 ? PathSeek::EDirection_UpLeft : PathSeek::EDirection_DownRight;
    case 3: return PathSeek::EDirection_UpLeft;
    default: return PathSeek::EDirection_Down;
    }
}

int CPlayerSitdownActivity::_GetSitdownAction() {
    if ((m_nSitType == 2 && !_HasPets()) || m_nSitType == 3) return 52;
    return 47;
}

float CPlayerSitdownActivity::_GetSitdownPixelOffsetX() {
    // Sex 1 moves by -30 and the other by 30, so two partners given the same spot end up 60 pixels
    // apart, leaving room between them.
    if (m_nSitType == 2 && _HasPets()) return static_cast<float>(_Sex() == 1 ? -kPairSideOffset : kPairSideOffset);
    return 0.f;
}

float CPlayerSitdownActivity::_GetSitdownPixelOffsetY() {
    // Sex 2 in a couple without pets sits one pixel off: a bob of 3 gives 4 for it and 3 for its
    // partner.
    const float extra = m_nSitType == 2 && !_HasPets() && _Sex() == 2 ? 1.f : 0.f;
    return BobOffset() + extra;
}

}  // namespace Dax
