// The hero's rules about what it may do to others and what others may do to
// it: the operation locks, whether and why not it may attack an entity, the
// range of its default skill, the server's fight state, the red flashes when a
// player hits it and while its life is low, buff flags that stop its walk or
// fight, the VIP state carried by special buffs, and the inner-force shield.

#include <cstdlib>
#include <new>

#include "Activity/RoleNeiLiDunAct.h"
#include "Activity/StateActivity.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/PetOwner.h"
#include "Eneity/Role/Role.h"
#include "Eneity/Role/RoleAttackLinks.h"
#include "Engine/Action.h"
#include "Engine/Sprite.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/SkillBuffInfo.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kLogFile = "Role.log";
const char* const kWarningFrame = "currency_warning.png";
const char* const kAttackWarningKey = "BE_ATTACK_WARNING";
const char* const kHpWarningKey = "ACTION_HP_ABSENCE";

// Maps on which players fight whatever their levels.
const unsigned short kFreeFightMaps[] = {20017, 42124};
const int kMaxProtectedLevel = 29;
const int kMaxLevelGap = 20;

const int kBuffNoAttack = 1;
const int kBuffNoAttack2 = 16;
const int kBuffUnattackable = 0x2000;
const int kBuffUnattackable2 = 0x100000;

// Below this percentage of its maximum life the hero's screen flashes.
const long long kLowLifePercent = 20;
const float kFadeSeconds = 0.5f;
const unsigned int kAttackFlashes = 2;

const unsigned int kFightStarted = 229;
const unsigned int kFightEnded = 230;

struct SVipBuff {
    int nBuffId;
    int nVipType;
};
const SVipBuff kVipBuffs[] = {{1401, 1}, {1402, 2}, {1403, 3}, {1411, 101}, {1412, 103}};

// The VIP type a buff template carries; 0 for an ordinary buff.
int VipTypeOfBuff(int buffId) {
    for (const SVipBuff& v : kVipBuffs)
        if (v.nBuffId == buffId) return v.nVipType;
    return 0;
}

bool IsFreeFightMap(unsigned short mapId) {
    for (unsigned short m : kFreeFightMaps)
        if (m == mapId) return true;
    return false;
}

// The warning picture stretched over the whole view, fading in and out; times 0
// repeats forever. Null, nothing made, when the picture or an action is missing.
COtherShow* CreateWarningShow(unsigned int times, engine::Action*& action) {
    action = nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kWarningFrame);
    if (!sprite) return nullptr;
    const engine::Size picture = sprite->getContentSize();
    if (picture.width <= 0.f || picture.height <= 0.f) return nullptr;
    CViewPort* view = CViewPort::GetInstance();
    const GameSize design = view ? view->GetViewSize() : GameSize(0.f, 0.f);
    const engine::Size size(PixelToPhysical(design.width), PixelToPhysical(design.height));
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(0.f, 0.f);
    sprite->setContentSize(size);
    sprite->setScaleX(size.width / picture.width);
    sprite->setScaleY(size.height / picture.height);

    engine::FadeIn* in = engine::FadeIn::create(kFadeSeconds);
    engine::FadeOut* out = engine::FadeOut::create(kFadeSeconds);
    if (!in || !out) return nullptr;
    engine::Sequence* pair = engine::Sequence::create(in, out);
    if (!pair) return nullptr;
    if (times == 0)
        action = engine::RepeatForever::create(pair);
    else
        action = engine::Repeat::create(pair, times);
    if (!action) return nullptr;
    return COtherShow::create(sprite);
}

// Puts the show in the scene's UI layer and starts its action; false (show
// deleted) without a scene.
bool AddWarningShow(const char* key, COtherShow* show, engine::Action* action) {
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    if (!scenes) {
        delete show;
        return false;
    }
    scenes->AddOtherShow(key, show, true, true);
    show->RunAction(action);
    return true;
}

}  // namespace

void SetHeroAttackLinks(const SHeroAttackLinks& links) { HeroAttackLinks() = links; }

SHeroAttackLinks& HeroAttackLinks() {
    static SHeroAttackLinks links;
    return links;
}

// ---- operation locks ----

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

// ---- attack permission ----

int CRole::IsCanAttack(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(id) : nullptr;
    if (!entity) return 1;

    // A pet is judged by its owner, except for the relation, asked for the pet.
    CEntity* target = entity;
    if (entity->ClassType() == ECT_PET) {
        IPetOwner* pet = dynamic_cast<IPetOwner*>(entity);
        if (!pet) return 1;
        CEntity* owner = registry->GetEntity(pet->GetOwnerInstID());
        if (!owner) return 1;
        if (owner == this) return 2;
        target = owner;
    }

    CDeffender* defender = target->Isa(ECT_DEFFENDER) ? dynamic_cast<CDeffender*>(target) : nullptr;
    if (!defender || !defender->IsCanBeAttack()) return 2;

    CPlayer* player = target->ClassType() == ECT_PLAYER ? dynamic_cast<CPlayer*>(target) : nullptr;
    if (player && !IsFreeFightMap(m_nMapID)) {
        const int mine = GetLevel();
        const int theirs = player->GetLevel();
        if (mine <= kMaxProtectedLevel) return 3;
        const bool flagWar = RoleLinks().flagWar && RoleLinks().flagWar();
        if (!flagWar && (theirs <= kMaxProtectedLevel || std::abs(mine - theirs) > kMaxLevelGap)) return 3;
    }

    // Only the one who hit the hero (for a pet, its owner) may be struck back whatever the
    // relation; others must be foes, or one hit would free every friend.
    const bool struckBack = m_llStrikeBackID != 0 && m_llStrikeBackID == target->GetEntityID();
    if (GetRelation(id) != kRelationFoe && !struckBack) return 4;

    if (GetBuffFlag() & kBuffNoAttack) return 5;
    if (GetBuffFlag() & kBuffNoAttack2) return 6;
    if (defender->GetBuffFlag() & (kBuffUnattackable | kBuffUnattackable2)) return 7;
    if (player && player->GetFuHuoBaoHuFlag()) return 7;

    if (GetState() == EStateType_Dead) return 8;
    if (target->GetState() == EStateType_Dead) return 9;

    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(m_nTileX, m_nTileY)) return 10;

    SSkillInfo* skill = GetSkill(static_cast<int>(GetDefaultSkillID()));
    if (!skill) return 1;
    if (skill->fCoolDown > 0.0f) return 11;

    CActivity* head = GetCurActivity();
    if (!head) return 0;
    if (head->GetActivityType() != EActivity_ChaseFight) {
        CancelAllActivity();
        return 0;
    }
    // The fight goes on: everything else is dropped, the fight runs again first.
    CStateActivity* stand = new (std::nothrow) CStateActivity(this, EStateType_Stand, EActionID_Stand);
    if (!stand) return 1;
    CActivity* fight = m_activityMgr.PopCurActivity();
    CancelAllActivity();
    m_activityMgr.InsertActivity(fight);
    m_activityMgr.InsertActivity(stand);
    return 13;
}

int CRole::GetCanAttackDistance() {
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    SkillData_add* data = skills ? skills->GetSkillData(static_cast<int>(GetDefaultSkillID())) : nullptr;
    return data ? static_cast<int>(data->cDistance) : -1;
}

// ---- fight state and warnings ----

void CRole::_OnChangeFightState(CDataParse& record) {
    const unsigned char state = record.ReadUINT8();
    if (record.Failed()) {
        Sarnik::CLog::Log(kLogFile, "fight state %u cut short: dropped", MsgId::kHeroFightState);
        return;
    }
    m_cFightState = static_cast<char>(state);
    if (state == 0) {
        SendMsg(kFightStarted, nullptr, 0);
    } else if (state == 1) {
        m_llStrikeBackID = 0;
        SendMsg(kFightEnded, nullptr, 0);
        m_bAttackWarningShown = false;
    }
}

void CRole::BeAttackWarning() {
    engine::Action* action = nullptr;
    COtherShow* show = CreateWarningShow(kAttackFlashes, action);
    if (!show) return;
    AddWarningShow(kAttackWarningKey, show, action);
}

void CRole::ShowHpAbsenceEffect() {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    const bool switchedOff = settings && settings->getClientValue(CLIENT_HIDE_HP_WARNING);
    if (!switchedOff && _IsHpAbsence())
        _ShowHpAbsenceEffect();
    else
        _CancelHpAbsenceEffect();
}

bool CRole::_IsHpAbsence() {
    if (m_nMaxHP <= 0 || m_nHP <= 0) return false;
    // 64 bits: life times 100 must not overflow for large lives.
    return static_cast<long long>(m_nHP) * 100 / m_nMaxHP < kLowLifePercent;
}

void CRole::_ShowHpAbsenceEffect() {
    if (m_pHpWarning) return;
    engine::Action* action = nullptr;
    COtherShow* show = CreateWarningShow(0, action);
    if (!show) return;
    if (AddWarningShow(kHpWarningKey, show, action)) m_pHpWarning = show;
}

void CRole::_CancelHpAbsenceEffect() {
    if (CSceneMgr* scenes = CSceneMgr::GetInstance()) scenes->RemoveOtherShow(kHpWarningKey);
    m_pHpWarning = nullptr;
}

void CRole::_AddHP(int d) {
    CPlayer::_AddHP(d);
    ShowHpAbsenceEffect();
}

void CRole::_AddMaxHP(int d) {
    CPlayer::_AddMaxHP(d);
    ShowHpAbsenceEffect();
}

// ---- buffs ----

void CRole::SetBuffFlag(int flag) {
    CPlayer::SetBuffFlag(flag);
    if (!(flag & (kBuffNoAttack | kBuffNoAttack2))) return;
    CActivity* head = GetCurActivity();
    if (head && (head->GetActivityType() == EActivity_RoleMove || head->GetActivityType() == EActivity_ChaseFight))
        head->CancelActivity();
}

bool CRole::AddBuff(SBuffInfo& buff) {
    const int vip = VipTypeOfBuff(buff.nBuffId);
    if (vip != 0) {
        m_nVipType = vip;
        CVipChangeEvt event;
        event.nVipType = vip;
        event.nFlag = 1;
        DispatchEvent(event);
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kHeroVipBuffReport));
        SendMsgToServer(request.GetData(), request.GetLength(), 0);
    }
    return CPlayer::AddBuff(buff);
}

bool CRole::DelBuff(unsigned long long instanceId) {
    SBuffInfo* buff = GetBuff(instanceId);
    if (!buff) return false;
    if (VipTypeOfBuff(buff->nBuffId) != 0) {
        m_nVipType = 0;
        CVipChangeEvt event;
        event.nVipType = 0;
        event.nFlag = 0;
        DispatchEvent(event);
    }
    return CPlayer::DelBuff(instanceId);
}

bool CRole::IsVip() {
    for (const SVipBuff& v : kVipBuffs)
        if (v.nVipType == m_nVipType) return true;
    return false;
}

// ---- inner-force shield ----

void CRole::_StartBlock(CDataParse& record) {
    (void)record;
    if (m_nMP < static_cast<int>(m_nMaxMP * 0.1)) return;
    CActivity* head = GetCurActivity();
    if (head && (head->GetActivityType() == EActivity_RoleJump || head->GetActivityType() == EActivity_ChaseFight))
        return;
    if (IsCanDoNewActivity()) DoActivity(new CRoleNeiLiDunAct(m_nEntityID));
    if (HeroAttackLinks().shieldState) HeroAttackLinks().shieldState(true);
}

void CRole::_StopBlock(CDataParse& record) {
    (void)record;
    if (HeroAttackLinks().shieldState) HeroAttackLinks().shieldState(false);
    CActivity* head = GetCurActivity();
    if (head && head->GetActivityType() == EActivity_NeiLiDun)
        DoActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

// The hero ignores taps on itself.
void CRole::OnTouched() {}

}  // namespace Dax
