// The hero's auto-play switches over its concurrent list, the auto-play marker,
// the answers the auto-play panels ask for, the meditation request after a
// minute of standing and the figure of meditation income.

#include "Eneity/Role/Role.h"

#include <string>

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Activity/RequestSitdown.h"
#include "Activity/RoleAutoFight.h"
#include "Activity/RoleAutoRevert.h"
#include "Activity/RoleAutoSell.h"
#include "Activity/WaitActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "ShowObject/COtherShow.h"
#include "SDK/Animation/NewAnimation.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kMarkerKey = "auto_machine";
const char* const kMarkerFolder = "animation/effect/other/18/";
const char* const kMarkerEffect = "other/18";
const int kMarkerZOrder = 888;
const float kMarkerFrame = 0.1f;
// Standing this long without any action asks to meditate.
const float kIdleRequestSeconds = 60.f;
const char* const kTextImage = "ui/textimage.pvr";

struct SIncomePictures {
    const char* sign;
    const char* plus;
    const char* digitPrefix;
};

const SIncomePictures kIncomePictures[] = {
    {"6_zhenqi.png", "violet_plus.png", "violetnum_"},  // zhenqi
    {"6_exp.png", "green_plus.png", "green_"},          // experience
};

// A picture of the batch's sheet at the running width, anchored at its left middle;
// false (nothing added) when the frame is missing.
bool AddIncomePicture(engine::SpriteBatch* batch, const std::string& frame, engine::Size& running) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return false;
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    sprite->setPositionX(running.width);
    batch->addChild(sprite);
    if (sprite->getParent() != batch) return false;
    const engine::Size size = sprite->getContentSize();
    running.width += size.width;
    running.height = size.height;
    return true;
}

}  // namespace

// ---- switches ----

// A switched-off action stays in the list until its next update; it no longer counts,
// so that off and on again in one go ends with the action running.

void CRole::EnableAutoFight(bool on, int monsterTemplateId) {
    if (m_concurActivity.HasLiveActivity(EActivity_AutoFight) == on) return;
    if (!on) {
        m_concurActivity.CancelActivityByType(EActivity_AutoFight);
        return;
    }
    if (CAutoMachineRule* rule = CAutoMachineRule::GetInstance())
        rule->SetPlugBasicPos(PathSeek::Position(GetTileX(), GetTileY()));
    m_concurActivity.InsertActivity(new CRoleAutoFight(monsterTemplateId));
}

void CRole::StartAutoFight(void* data) {
    int monsterTemplate = 0;
    if (data) monsterTemplate = *static_cast<const int*>(data);
    EnableAutoFight(true, monsterTemplate);
}

void CRole::EnableAutoRevert(bool on) {
    if (m_concurActivity.HasLiveActivity(EActivity_AutoRevert) == on) return;
    if (!on)
        m_concurActivity.CancelActivityByType(EActivity_AutoRevert);
    else
        m_concurActivity.InsertActivity(new CRoleAutoRevert());
}

void CRole::EnableAutoSell(bool on) {
    if (m_concurActivity.HasLiveActivity(EActivity_AutoSell) == on) return;
    if (!on)
        m_concurActivity.CancelActivityByType(EActivity_AutoSell);
    else
        m_concurActivity.InsertActivity(new CRoleAutoSell());
}

bool CRole::IsOpenAutoFight() { return m_concurActivity.HasLiveActivity(EActivity_AutoFight); }

int CRole::FindAutoFightEnable() {
    if (GetState() == EStateType_Dead) return 2;
    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(GetTileX(), GetTileY())) return 1;
    return IsCanDoNewActivity() ? 0 : 2;
}

bool CRole::IsIdle() {
    CActivity* current = GetCurActivity();
    return !current || current->GetActivityType() == EActivity_Wait_Type;
}

bool CRole::IsFighting() {
    CActivity* current = GetCurActivity();
    return current && current->GetActivityType() == EActivity_ChaseFight;
}

// ---- marker ----

float CRole::AutoMachineHeight() const {
    const bool mounted = GetHorseID() > 0;
    const bool inGuild = GetBanghuiID() != 0;
    if (mounted) return inGuild ? 40.f : 20.f;
    return inGuild ? 5.f : -15.f;
}

void CRole::ShowAutoMachine() {
    if (m_pAutoMachine) return;
    SEffectInfo effect;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(kMarkerEffect, effect);
    CAniOtherShow* marker = CAniOtherShow::create(kMarkerFolder);
    // Without a marker or a figure to carry it the field stays empty, so a later call tries again.
    if (!marker) return;
    if (!GetShowObject()) {
        delete marker;
        return;
    }
    if (CNewAnimation* animation = marker->GetAnimation()) {
        animation->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        animation->setPositionY(PixelToPhysical(AutoMachineHeight()));
    }
    if (engine::Node* node = marker->GetNode()) node->setScale(effect.Scale);
    marker->OnPlayAnimation(effect.ActionID, 0, -1, 0, kMarkerFrame);
    m_pAutoMachine = marker;
    AddOtherShow(kMarkerKey, marker, kMarkerZOrder, true);
}

void CRole::CancelAutoMachine() {
    if (!HasOtherShow(kMarkerKey)) return;
    RemoveOtherShow(kMarkerKey);
    m_pAutoMachine = nullptr;
}

void CRole::ChangeAutoMachine(bool mounted) {
    (void)mounted;  // the mount id itself tells
    CAniOtherShow* marker = dynamic_cast<CAniOtherShow*>(m_pAutoMachine.get());
    CNewAnimation* animation = marker ? marker->GetAnimation() : nullptr;
    if (animation) animation->setPositionY(PixelToPhysical(AutoMachineHeight()));
}

void CRole::HorseUp(short horseId) {
    CPlayer::HorseUp(horseId);
    ChangeAutoMachine(true);
}

void CRole::HorseDown() {
    CPlayer::HorseDown();
    ChangeAutoMachine(false);
}

// ---- meditation and idle ----

void CRole::RequestDazuo(void* unused) {
    (void)unused;
    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(GetTileX(), GetTileY())) return;
    if (!IsCanDoNewActivity()) return;
    if (!CanDo(EOperateSign_Dazuo)) return;
    if (IsOpenAutoFight()) EnableAutoFight(false, 0);
    // A second press withdraws the pending request: its cancellation asks the server again.
    if (HasActivity(EActivity_RequestSitdown)) {
        CancelAllActivity();
        return;
    }
    DoActivity(new CRequestSitdown());
}

void CRole::ActivityDoOver() {
    if (GetState() != EStateType_Stand) return;
    AppendActivity(new CWaitActivity(this, static_cast<CWaitActivity::CallBack>(&CRole::RequestDazuo), -1.f,
                                     kIdleRequestSeconds, nullptr, 0));
}

engine::SpriteBatch* CRole::CreateDazuoWordShow(EDazuoIncomeType kind, int amount) {
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kTextImage);
    engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    if (!batch) return nullptr;
    if (kind != EDazuoIncome_ZhenQi && kind != EDazuoIncome_Exp) return nullptr;
    const SIncomePictures& pictures = kIncomePictures[kind];
    engine::Size running(0.f, 0.f);
    AddIncomePicture(batch, pictures.sign, running);
    AddIncomePicture(batch, pictures.plus, running);
    for (char digit : IntToString(amount))
        AddIncomePicture(batch, std::string(pictures.digitPrefix) + digit + ".png", running);
    batch->setContentSize(running);
    return batch;
}

}  // namespace Dax
