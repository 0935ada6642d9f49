/*
 * Fills the become-VIP window on top of the shared VIP window base, which is handed a table of log
 * texts and the close message at construction. The base supplies the title, name, hint and grade
 * widgets; the overrides here bind, dress, fill and forget this window's own two buttons. _SetData
 * writes the hero's name, builds the reward strip and then fills the grades. Button clicks go
 * straight on to the vipui helpers.
 */
#include "Logic/Vip/ToBeVipUI.h"

#include "Eneity/Role/Role.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Vip/TopVipRewardDataMgr.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

namespace {

const char* const kLog = "ToBeVipUI.log";
const SVipWindowTexts kTexts = {
    {"成为VIP界面有误，请查看日志文件", kLog},
    MsgId::kToBeVipClose,
    nullptr,
    "the reward scroll is null when want to show reward item",
    "inti the container of the reward scroll widget failed.",
    "the widget is null in rewardItem click call back function.",
    "get the selected widget's index failed.",
};

}  // namespace

CToBeVipUI::CToBeVipUI() : CVipWindowBase(kTexts) {}

// Virtual calls made during destruction stop at the class being destroyed, so closing here, before
// the base destructor runs, keeps this class's overrides reachable.
CToBeVipUI::~CToBeVipUI() { CloseUI(); }

void CToBeVipUI::_BindOwn(CWindowHolder& holder)
{
    holder.Bind("currency_btn211", m_pRechargeBtn);
    holder.Bind("currency_btn212", m_pBuyBtn);
}

void CToBeVipUI::_DressOwn()
{
    m_pBuyBtn->AddHintEffect(E_HINT_EFFECT_LK, true);
    CStrengthSidePanel::SetWord(m_pTitle, 103110001);
    CStrengthSidePanel::SetWord(m_pHint, 103110002);
    CStrengthSidePanel::SetWord(m_pBuyBtn, 103110003);
    m_pRechargeBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CToBeVipUI::_OnRechargeBtnClick));
    m_pBuyBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CToBeVipUI::_OnBuyBtnClick));
}

void CToBeVipUI::_ForgetOwn()
{
    m_pRechargeBtn = m_pBuyBtn = nullptr;
}

void CToBeVipUI::_SetData()
{
    if (m_pName) {
        if (const CRole* hero = CRole::GetInstance())
            m_pName->SetText(hero->GetName());
    } else {
        kTexts.fail("the m_pName is null when want to set the role's name.");
    }
    vipui::SRewardLayers layers;
    CWidgetForm* container = _StartRewardStrip(layers);
    if (!container)
        return;
    int count = 0;
    // Without the reward manager the strip is still finished, with a count of 0.
    if (CTopVipRewardDataMgr* top = CTopVipRewardDataMgr::GetInstance())
        for (const TopVipRewardData* r : top->GetTopVipRewardDat())
            if (_AddReward(container, count, r->id, r->num, r->time, layers))
                ++count;
    _EndRewardStrip(container, count);
    _FillGrades();
}

void CToBeVipUI::_OnRechargeBtnClick(CWidget*)
{
    vipui::Recharge();
}

void CToBeVipUI::_OnBuyBtnClick(CWidget*)
{
    vipui::BuyCard(m_nSelected, false, kLog);
}

} // namespace Dax
