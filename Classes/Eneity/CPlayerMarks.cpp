// Labels, marks and attached effects of a player. Most of them only keep their
// state so far; the figures they show follow with the label and effect work.

#include "Eneity/CPlayer.h"

#include <string>

#include "Eneity/Deffender.h"

namespace Dax {

void CPlayer::HideName(bool hide) { (void)hide; }

void CPlayer::HideFactionName(bool hide) {
    if (hide)
        _CancelFactionShow();
    else
        _ShowFaction();
}

void CPlayer::SetMonsterTarget(bool on) { (void)on; }

void CPlayer::PlayAnQiShow(int skillId, int value) {
    (void)skillId;
    (void)value;
}

void CPlayer::ResistAnQiShow(int skillId) { (void)skillId; }

std::string CPlayer::GetHeadImage() {
    std::string name = "head/player/playerhead_";
    if (m_cSex == 1)
        name += std::to_string(GetPortraitID() + 519);
    else if (m_cSex == 2)
        name += std::to_string(GetPortraitID() + 209);
    return name + ".png.bt";
}

bool CPlayer::AddBuff(SBuffInfo& buff) { return CDeffender::AddBuff(buff); }

bool CPlayer::DelBuff(unsigned long long instanceId) { return CDeffender::DelBuff(instanceId); }

void CPlayer::CreateRealmEffect(int level) { (void)level; }

void CPlayer::CreateStarArrayEffect() {}

void CPlayer::DestroyStarArrayEffect() {}

void CPlayer::_ShowName() {}

void CPlayer::_CancelNameShow() {}

void CPlayer::_ChangeNameShow(bool inWater) { (void)inWater; }

void CPlayer::_ChangeFactionShow(bool inWater) { (void)inWater; }

void CPlayer::_ChangeFuHuoBaoHuShow(bool inWater) { (void)inWater; }

void CPlayer::_ChangeDaxWangShow(bool inWater) { (void)inWater; }

void CPlayer::ChangeRaceIslandWarrior(bool inWater) { (void)inWater; }

void CPlayer::_ShowFaction() {}

void CPlayer::_CancelFactionShow() {}

void CPlayer::_CreateFuHuoBaoHuShow() {}

void CPlayer::_RemoveFuHuoBaoHuShow() {}

void CPlayer::ShowRaceIslandWarrior() {}

void CPlayer::CancelRaceIslandWarrior() {}

void CPlayer::DaxWangShow() {}

void CPlayer::DaxWangRemoveShow() {}

void CPlayer::_AutoSearchShow(bool inWater) { (void)inWater; }

void CPlayer::ResChangePlayerNameToClient(CDataParse& record) { (void)record; }

CAniOtherShow* CPlayer::CreateBeastEffect(int type, CAniOtherShow*& slot) {
    (void)type;
    return slot;
}

void CPlayer::CreateAllBeastEffect() {}

CPlayer::SBeastSimpleInfo* CPlayer::GetBeastByType(int type) {
    for (SBeastSimpleInfo& beast : m_listBeast)
        if (beast.nType == type) return &beast;
    return nullptr;
}

void CPlayer::UpdateBeastShow(int type, float dt) {
    (void)type;
    (void)dt;
}

void CPlayer::UpdateAllBeastShow(float dt) { (void)dt; }

void CPlayer::CreateArrowShow(int level) { (void)level; }

void CPlayer::RemoveArrowShow() {}

void CPlayer::ChangeArrowShow(int id) { SetArrowID(id); }

void CPlayer::CreateAmuletShow(int id) { (void)id; }

void CPlayer::RemoveAmuletShow() {}

void CPlayer::ChangeAmuletShow() {}

void CPlayer::CreateFQAmuletShow(int id) { (void)id; }

void CPlayer::RemoveFQAmuletShow() {}

void CPlayer::ChangeFQAmuletShow() {}

}  // namespace Dax
