// The hero's skills, targeting, auto-play switches and readiness checks: only
// what the enter data, the message table and the movement call so far. Each
// body grows into its own file when its feature lands; until then the auto-play switches act on the
// concurrent list by action type alone.

#include "Eneity/Role/Role.h"

#include "Activity/Activity.h"
#include "Logic/Pet/PetDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"

namespace Dax {

// ---- auto-play switches, meditation and idle ----

void CRole::EnableAutoFight(bool on, int monsterTemplateId) {
    (void)monsterTemplateId;
    if (!on) m_concurActivity.CancelActivityByType(EActivity_AutoFight);
}

void CRole::StartAutoFight(void* data) { (void)data; }

void CRole::EnableAutoRevert(bool on) {
    if (!on) m_concurActivity.CancelActivityByType(EActivity_AutoRevert);
}

void CRole::EnableAutoSell(bool on) {
    if (!on) m_concurActivity.CancelActivityByType(EActivity_AutoSell);
}

bool CRole::IsOpenAutoFight() { return m_concurActivity.HasActivity(EActivity_AutoFight); }

int CRole::FindAutoFightEnable() { return 0; }

bool CRole::IsIdle() { return GetActivityMgr().GetActivityCount() == 0; }

bool CRole::IsFighting() { return HasActivity(EActivity_ChaseFight); }

void CRole::ShowAutoMachine() {}

void CRole::CancelAutoMachine() {}

void CRole::ChangeAutoMachine(bool mounted) { (void)mounted; }

void CRole::HorseUp(short horseId) { CPlayer::HorseUp(horseId); }

void CRole::HorseDown() { CPlayer::HorseDown(); }

void CRole::RequestDazuo(void* unused) { (void)unused; }

void CRole::ActivityDoOver() { CPlayer::ActivityDoOver(); }

engine::SpriteBatchNode* CRole::CreateDazuoWordShow(EDazuoIncomeType kind, int amount) {
    (void)kind;
    (void)amount;
    return nullptr;
}

// ---- readiness checks and reminders ----

bool CRole::GetCanStrength() { return false; }

bool CRole::GetCanGemUp() { return false; }

bool CRole::GetHeartCanAct() { return false; }

bool CRole::IsRealmFullAttr() { return false; }

bool CRole::GetRealmCanBreak() { return false; }

bool CRole::GetCanHorseStageUp() { return false; }

std::string CRole::GetNextHorseName() { return std::string(); }

bool CRole::GetCanSkillLevelUp() { return false; }

std::string CRole::GetSkillCanLevUpName() { return std::string(); }

bool CRole::HasEquipUp() { return false; }

int CRole::ComputeBeAppointPet() { return 0; }

int CRole::ComputeBeFitPet() { return 0; }

void CRole::CheckNotify(Event& event) { (void)event; }

void CRole::CheckIsVip(Event& event) { (void)event; }

void CRole::OnEquipNotifyCheck(Event& event) { (void)event; }

void CRole::ClickNotify(Event& event) { (void)event; }

void CRole::_NoticeSkillLevelUpResult(int skillId, int level, bool success) {
    (void)skillId;
    (void)level;
    (void)success;
}

// The hero's pets live in the pet data manager.
CRolePetInstAttrib* CRole::GetPetInstData(unsigned long templateId) {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets ? pets->GetPetInstData(templateId) : nullptr;
}

CRolePetInstAttrib* CRole::GetPetInstData(unsigned long long instanceId, unsigned long* templateId) {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets ? pets->GetPetInstData(instanceId, templateId) : nullptr;
}

std::map<unsigned long, CRolePetInstAttrib*>* CRole::GetInstDataContainer() {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets ? pets->GetInstDataContainer() : nullptr;
}

unsigned long CRole::GetInScenePetTPID() {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets ? pets->GetInScenePetTPID() : 0;
}

}  // namespace Dax
