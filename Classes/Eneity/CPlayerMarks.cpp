// Riding layers, the team mark and the guild id of a player. Most of them only
// keep their state so far; the figures they show follow with the riding and mark
// work.

#include "Eneity/CPlayer.h"

#include <string>

#include "Eneity/Deffender.h"

namespace Dax {

void CPlayer::ResumeShow(EReplaceType type) { (void)type; }

void CPlayer::CreateCanYin() {}

void CPlayer::HorseUp(short horseId) { _SetHorseID(horseId); }

void CPlayer::HorseDown() { _SetHorseID(0); }

void CPlayer::_ChangeRide(short horseId) { (void)horseId; }

void CPlayer::ChangeShowHorse(short horseId) { (void)horseId; }

void CPlayer::SetHorseInfo(SPlayHorseInfo* info) {
    if (info == m_pHorseInfo) return;
    delete m_pHorseInfo;
    m_pHorseInfo = info;
}

void CPlayer::CreateCloakAnimation(int cloakId) { (void)cloakId; }

void CPlayer::CreateAnQiShow() {}

void CPlayer::ChangeAnQiShow() { CreateAnQiShow(); }

void CPlayer::ShowWeddingDress() {}

void CPlayer::RemoveWeddingDress() {}

void CPlayer::OnWeddingDressChange(Event& event) { (void)event; }

void CPlayer::ResetYOffset() {}

void CPlayer::AddGemInfo(GemInfo info) {
    GemInfo*& slot = (*m_pGemMap)[info.Key()];
    if (!slot) slot = new GemInfo();
    *slot = info;
}

void CPlayer::ChangeTeamExterior(unsigned long long teamId, unsigned long long playerId) {
    if (playerId != GetEntityID()) return;
    _SetTroopID(teamId);
}

void CPlayer::UpdateBangGuanXI() {}

void CPlayer::_UpdateOtherBangGuanXI() {}

void CPlayer::_SetBanghuiID(unsigned long long guildId) { m_llBanghuiID = guildId; }

}  // namespace Dax
