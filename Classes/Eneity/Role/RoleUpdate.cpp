// The hero's frame update (fight-power announcement, reminders, the concurrent
// auto-play list, the amulet and beast circles) and its level change.

#include "Eneity/Role/Role.h"

#include <string>

#include "Config/EffectInfoMgr.h"
#include "Engine/Node.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Circles widen while the hero walks or jumps, up to these, and settle back to 1.
const double kAmuletSpreadMax = 2.0;
const float kBeastSpreadMax = 1.3f;
const float kSpreadRest = 1.0f;
const double kSpreadGrow = 0.03;
const double kSpreadShrink = 0.02;

}  // namespace

void CRole::Update(float dt) {
    CPlayer::Update(dt);
    _UpdateFightPower(dt);
    // A bad fight power is only reported: this frame's reminders, auto-play and spreads still run.
    if (CPresageLogic* reminders = CPresageLogic::GetInstance()) reminders->Update(dt);
    m_concurActivity.Update(dt);
    _UpdateCircleSpreads();
}

void CRole::_UpdateFightPower(float dt) {
    if (m_fFightPowerTimer <= 0.0f) return;
    m_fFightPowerTimer -= dt;
    if (m_fFightPowerTimer > 0.0f) return;
    const int power = GetFightPower();
    if (power >= 1 && m_nLastFightPower >= 1) {
        CRoleFightPowerChgEvt event;
        event.oldFightPower = m_nLastFightPower;
        event.newFightPower = power;
        DispatchEvent(event);
        m_nLastFightPower = power;
        return;
    }
    ReportNoFileInfo(
        "计算的战斗力数值异常.上次值[%i],当前值[%i].主角属性:攻击[%i] 防御[%i] 暴击[%i] 闪避[%i]最大HP[%i] "
        "最大MP[%hi] 最大SP[%hi] 攻速[%hi] 移速[%hi] 幸运[%i]",
        m_nLastFightPower, power, static_cast<int>(GetAttribute(EPA_ATTACK)), GetDefence(), static_cast<int>(GetAttribute(EPA_CRIT)),
        GetDodge(), GetMaxpHP(), static_cast<short>(GetMaxMP()), static_cast<short>(GetMaxSP()),
        static_cast<short>(GetAttribute(EPA_ATTACKSPEED)), static_cast<short>(GetMoveSpeed()), static_cast<int>(GetLuck()));
}

void CRole::_UpdateCircleSpreads() {
    CActivity* current = GetCurActivity();
    const int type = current ? current->GetActivityType() : -1;
    if (type == EActivity_RoleMove || type == EActivity_RoleJump) {
        if (m_fAmuletStretch <= kAmuletSpreadMax)
            m_fAmuletStretch = static_cast<float>(static_cast<double>(m_fAmuletStretch) + kSpreadGrow);
        if (m_fBeastStretch <= kBeastSpreadMax) m_fBeastStretch += static_cast<float>(kSpreadGrow);
        return;
    }
    if (m_fAmuletStretch > kSpreadRest)
        m_fAmuletStretch = static_cast<float>(static_cast<double>(m_fAmuletStretch) - kSpreadShrink);
    if (m_fBeastStretch > kSpreadRest) m_fBeastStretch -= static_cast<float>(kSpreadShrink);
}

void CRole::_AddLevel(int n) {
    CPlayer::_AddLevel(n);
    // Only a gain is a level-up: a repeated attribute would replay the effects, the report
    // and the shop reload.
    if (n <= 0) return;
    if (IsInMap()) {
        _ShowRoleLevelUpEffect("other/21");
        _ShowRoleLevelUpEffect("other/22");
        CDataBuff level;
        level.PushInt(GetLevel());
        SendMsg(MsgId::kHeroLevelUp, level.GetData(), static_cast<unsigned int>(level.GetLength()));
    }
    if (CBackPackage* bag = CBackPackage::GetInstance()) bag->_AddNewItemPrompt();
    if (GetLevel() % 5 == 0 && RoleLinks().shopInit) RoleLinks().shopInit();
    CDataBuff report;
    report.PushInt(static_cast<int>(MsgId::kHeroLevelReport));
    report.PushInt(1);
    SendMsgToServer(report.GetData(), static_cast<unsigned int>(report.GetLength()), 0);
}

void CRole::_ShowRoleLevelUpEffect(std::string key) {
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    if (!effects) return;
    SEffectInfo effect;
    effects->GetEffectInfoByKey(key, effect);
    const std::string folder = "animation/effect/" + key + "/";
    CAniOtherShow* show = CAniOtherShow::create(folder);
    if (!show) return;
    if (effect.Blend == 1) show->SetBlendFunc(engine::BlendFunc{0x307, 1});
    show->OnPlayAnimation(effect.ActionID, 0, effect.Loop, 0, 0.25f);
    if (engine::Node* node = show->GetNode()) node->setScale(effect.Scale);
    // Without a display object nothing would hold the show.
    if (!GetShowObject()) {
        delete show;
        return;
    }
    AddOtherShow(folder, show, effect.Under != 0 ? -1 : 99, true);
}

}  // namespace Dax
