// The hero's skills, targeting, auto-play switches, operation locks, readiness
// checks and team, mount and marriage records: only what the enter data, the
// message table and the movement call so far. Each body grows into its own file
// when its feature lands; until then the auto-play switches act on the
// concurrent list by action type alone.

#include "Eneity/Role/Role.h"

#include "Activity/Activity.h"
#include "Logic/Pet/PetDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"

namespace Dax {

// ---- skills, shortcuts and buffs ----

void CRole::_OnIniteSkillInfo(CDataParse& record) { (void)record; }

void CRole::_OnAddSkill(CDataParse& record) { (void)record; }

void CRole::_OnLevUpSkillRet(CDataParse& record) { (void)record; }

void CRole::SkillChangeInfo(CDataParse& record) { (void)record; }

void CRole::_OnIniteShortCutInfo(CDataParse& record) { (void)record; }

void CRole::_OnAddShortCut(CDataParse& record) { (void)record; }

void CRole::_OnDelShortCut(CDataParse& record) { (void)record; }

void CRole::_AddShortCut(SShortCutInfo* info) {
    if (!info) return;
    m_vecShortCut.push_back(info);
    CShortCut event;
    event.nObjectId = info->nObjectId;
    event.nSlot = info->nSlot;
    event.bAdd = true;
    DispatchEvent(event);
}

SShortCutInfo* CRole::GetShortCutInfo(int slot) {
    if (slot < 0 || slot > 10) return nullptr;
    for (SShortCutInfo* info : m_vecShortCut)
        if (info && info->nSlot == slot) return info;
    return nullptr;
}

void CRole::_OnIniteBuffInfo(CDataParse& record) { (void)record; }

// ---- targeting, relation and fighting ----

bool CRole::SetTargetID(unsigned long long id) {
    m_llTargetID = id;
    return true;
}

int CRole::GetRelation(unsigned long long id) {
    (void)id;
    return 3;
}

bool CRole::_WantToFight() { return false; }

bool CRole::StartFight() { return _WantToFight(); }

bool CRole::StartFightEx() { return false; }

bool CRole::StartFight(unsigned long long id) { return SetTargetID(id) ? StartFight() : false; }

bool CRole::StartMove(unsigned int mapId, PathSeek::Position tile, bool addStand) {
    if (mapId != m_nMapID) return false;
    StartMove(tile, addStand);
    return true;
}

void CRole::StartMoveToOther(PathSeek::Position tile, unsigned long long id) {
    (void)tile;
    (void)id;
}

void CRole::OnFightResult(CDataParse& parse) { CPlayer::OnFightResult(parse); }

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

// ---- attack permission, warnings and operation locks ----

// On forbids the sign's operations, off allows them again; the sign is widened with its sign bit.
void CRole::Enable(int sign, bool on) {
    const unsigned long long bits = static_cast<unsigned long long>(static_cast<long long>(sign));
    if (on)
        m_llBlockMask |= bits;
    else
        m_llBlockMask &= ~bits;
}

bool CRole::CanDo(EOperateSign sign) {
    return (m_llBlockMask & static_cast<unsigned long long>(static_cast<long long>(sign))) == 0;
}

int CRole::IsCanAttack(unsigned long long id) {
    (void)id;
    return 1;
}

int CRole::GetCanAttackDistance() { return -1; }

void CRole::_OnChangeFightState(CDataParse& record) { (void)record; }

void CRole::BeAttackWarning() {}

void CRole::ShowHpAbsenceEffect() {}

bool CRole::_IsHpAbsence() { return false; }

void CRole::_ShowHpAbsenceEffect() {}

void CRole::_CancelHpAbsenceEffect() {}

void CRole::_AddHP(int d) { CPlayer::_AddHP(d); }

void CRole::_AddMaxHP(int d) { CPlayer::_AddMaxHP(d); }

void CRole::SetBuffFlag(int flag) { CPlayer::SetBuffFlag(flag); }

bool CRole::AddBuff(SBuffInfo& buff) { return CPlayer::AddBuff(buff); }

bool CRole::DelBuff(unsigned long long instanceId) { return CPlayer::DelBuff(instanceId); }

bool CRole::IsVip() { return m_nVipType != 0; }

void CRole::OnTouched() {}

void CRole::_StartBlock(CDataParse& record) { CPlayer::_StartBlock(record); }

void CRole::_StopBlock(CDataParse& record) { CPlayer::_StopBlock(record); }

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

// ---- team exterior, mount record and marriage record ----

void CRole::ChangeTeamExterior(unsigned long long teamId, unsigned long long entityId) {
    (void)teamId;
    (void)entityId;
}

namespace {
SRoleHorseInfo* RoleHorse(SPlayHorseInfo* info) { return dynamic_cast<SRoleHorseInfo*>(info); }
}  // namespace

void CRole::SetRoleHorseBoxNum(unsigned char box) {
    if (SRoleHorseInfo* horse = RoleHorse(GetHorseInfo())) horse->cBoxNum = box;
}

void CRole::SetRoleHorseCdInfo(int cd1, int cd2) {
    if (SRoleHorseInfo* horse = RoleHorse(GetHorseInfo())) {
        horse->nCoolDown1 = cd1;
        horse->nCoolDown2 = cd2;
    }
}

void CRole::SetHorseAdvancedBless(int bless) {
    if (SRoleHorseInfo* horse = RoleHorse(GetHorseInfo())) horse->nBlessValue = bless;
}

int CRole::GetHorseAdvancedBless() {
    SRoleHorseInfo* horse = RoleHorse(GetHorseInfo());
    return horse ? horse->nBlessValue : 0;
}

}  // namespace Dax
