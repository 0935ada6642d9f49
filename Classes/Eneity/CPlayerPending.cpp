// Temporary bodies of the display and action operations, so that the player
// links until their real bodies land beside it.

#include "Eneity/CPlayer.h"

namespace Dax {

void CPlayer::CreateShowObject() {}

// The qualified call runs the base version without coming back into this override; the player adds
// nothing of its own on a tile change.
void CPlayer::ChangeShowByTile(unsigned short oldX, unsigned short oldY) { CEntity::ChangeShowByTile(oldX, oldY); }

void CPlayer::ChangeShow(int start) { (void)start; }

void CPlayer::EnterMap() { CEntity::EnterMap(); }

void CPlayer::LeaveMap() { CEntity::LeaveMap(); }

void CPlayer::SetOffsetY(float dy) { (void)dy; }

void CPlayer::_ChangeArmor(int armourId) { (void)armourId; }

void CPlayer::_ChangeWeapon(int weaponId, int strengtheningLevel) {
    (void)weaponId;
    (void)strengtheningLevel;
}

void CPlayer::ChangeHorseWeapon() {}

void CPlayer::CallbackHorseWeaponOn(Event& event) { (void)event; }

void CPlayer::ExhibitShow(std::string& folder) { (void)folder; }

// The frame time goes to CAttacher by a qualified call, which bypasses virtual dispatch; an
// unqualified Update here would call itself without end.
void CPlayer::Update(float dt) { CAttacher::Update(dt); }

void CPlayer::_OnJump(CDataParse& record) { (void)record; }

void CPlayer::_OnJumpRevise(CDataParse& record) { (void)record; }

// Neither argument is read, so a null payload or a length of zero makes no difference here.
void CPlayer::_OnDazuoBoardCast(const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
}

void CPlayer::_StartBlock(CDataParse& record) { (void)record; }

void CPlayer::_StopBlock(CDataParse& record) { (void)record; }

void CPlayer::RefreshRealmEffect(int level) { (void)level; }

void CPlayer::_ShowLYuanSuccessGrid() {}

void CPlayer::_PlayLYuanSuccessEffect(std::string& folder, unsigned long long entityId, SEffectInfo& effect,
                                      engine::Point p) {
    (void)folder;
    (void)entityId;
    (void)effect;
    (void)p;
}

void CPlayer::_StartCountdown() {}

// dt plays no part in the result: the first call already returns true, and no time is counted
// between calls.
bool CPlayer::_UpdateCountdown(float dt) {
    (void)dt;
    return true;
}

void CPlayer::_ApplyDisplaySwitches() {}

}  // namespace Dax
