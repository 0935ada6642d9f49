#include "Logic/Vip/ToBeVipUI.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/Vip/TopVipRewardDataMgr.h"
#include "Logic/Vip/VipWindowParts.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "ToBeVipUI.log";
const vipui::SWindowLog kFail = {"成为VIP界面有误，请查看日志文件", kLog};
const char* const kContainer = "ui/itemsbar.ui";

template <class T>
void SetWord(T* widget, int id)
{
    if (!widget)
        return;
    const std::string word = UIText(id);
    if (word.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return;
    }
    widget->SetText(word);
}

}  // namespace

const char* const CToBeVipUI::kLayout = "ui/vipmain.ui";

CToBeVipUI::CToBeVipUI() {}

CToBeVipUI::~CToBeVipUI() { CloseUI(); }

CItem* CToBeVipUI::GetRewardItem(int index) const
{
    std::map<int, CItem*>::const_iterator it = m_items.find(index);
    return it == m_items.end() ? nullptr : it->second;
}

void CToBeVipUI::OpenUI()
{
    if (!_InitUI()) {
        kFail("init ui failed.");
        return;
    }
    _SetData();
}

bool CToBeVipUI::_InitUI()
{
    CloseUI();
    if (!m_holder.Load(kLayout)) {
        kFail("init the root ui failed.");
        return false;
    }
    m_holder.Bind("static_txt2", m_pName);
    m_holder.Bind("flip_area_shouchong", m_pRewardScroll);
    m_holder.Bind("form_btn", m_pVipListForm);
    m_holder.Bind("flip_area", m_pInfoScroll);
    m_holder.Bind("currency_btn_close_d1", m_pCloseBtn);
    m_holder.Bind("currency_btn211", m_pRechargeBtn);
    m_holder.Bind("currency_btn212", m_pBuyBtn);
    m_holder.Bind("static_txt1", m_pTitle);
    m_holder.Bind("static_txt4", m_pHint);
    if (!m_holder.AllBound()) {
        kFail("get child of root form failed.");
        m_holder.Close();
        return false;
    }
    m_pBuyBtn->AddHintEffect(E_HINT_EFFECT_LK, true);
    SetWord(m_pTitle, 103110001);
    SetWord(m_pHint, 103110002);
    SetWord(m_pBuyBtn, 103110003);
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CToBeVipUI::_OnCloseBtnClick));
    m_pRechargeBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CToBeVipUI::_OnRechargeBtnClick));
    m_pBuyBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CToBeVipUI::_OnBuyBtnClick));
    if (!m_holder.Place()) {
        kFail("init the root ui failed.");
        return false;
    }
    m_pSelectFrame = vipui::MakeSelectionFrame(m_pVipListForm, kFail);
    m_nSelected = 0;
    return true;
}

void CToBeVipUI::CloseUI()
{
    if (m_pRoot || m_holder.GetWindow())
        m_holder.Close();
    m_pName = m_pTitle = m_pHint = nullptr;
    m_pRewardScroll = m_pInfoScroll = nullptr;
    m_pVipListForm = nullptr;
    m_pCloseBtn = m_pRechargeBtn = m_pBuyBtn = nullptr;
    m_pSelectFrame = nullptr;
    m_grades.clear();
    vipui::DropItems(m_icons, m_items);
}

void CToBeVipUI::_SetData()
{
    if (m_pName) {
        if (const CRole* hero = CRole::GetInstance())
            m_pName->SetText(hero->GetName());
    } else {
        kFail("the m_pName is null when want to set the role's name.");
    }
    if (!m_pRewardScroll) {
        kFail("the reward scroll is null when want to show reward item");
        return;
    }
    m_pRewardScroll->removeAllChildrenWithCleanup(true);
    vipui::DropItems(m_icons, m_items);
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container) {
        kFail("inti the container of the reward scroll widget failed.");
        return;
    }
    vipui::SRewardLayers layers;
    if (!vipui::MakeRewardLayers(container, layers, kFail))
        return;
    int count = 0;
    if (CTopVipRewardDataMgr* top = CTopVipRewardDataMgr::GetInstance())
        for (const TopVipRewardData* r : top->GetTopVipRewardDat())
            if (vipui::AddRewardItem(container, count, r->id, r->num, r->time, layers, this,
                                     static_cast<WidgetCallBackOf>(&CToBeVipUI::_OnRewardItemClick), m_icons, m_items,
                                     kFail))
                ++count;
    container->setContentSize(
        engine::Size(PixelToPhysical(vipui::kCell * static_cast<float>(count)), PixelToPhysical(vipui::kCell)));
    m_pRewardScroll->SetContainer(container);

    if (!m_pVipListForm) {
        kFail("the m_pVipListForm is null when want to show vip buttons");
        return;
    }
    for (int j = 0; j < vipui::kGrades; ++j) {
        CWidget* button = vipui::MakeGradeButton(m_pVipListForm, j, this,
                                                 static_cast<WidgetCallBack>(&CToBeVipUI::_OnVipBtnClick), kFail);
        if (!button)
            return;
        m_grades[j] = button;
    }
    if (m_pSelectFrame)
        m_pSelectFrame->setPosition(m_grades[m_nSelected]->getPosition());
    vipui::ShowCardInfo(m_pInfoScroll, m_nSelected, kFail);
}

void CToBeVipUI::_OnCloseBtnClick(CWidget*)
{
    ::SendMsg(MsgId::kToBeVipClose, nullptr, 0);
}

void CToBeVipUI::_OnRechargeBtnClick(CWidget*)
{
    vipui::Recharge();
}

void CToBeVipUI::_OnBuyBtnClick(CWidget*)
{
    vipui::BuyCard(m_nSelected, false, kLog);
}

void CToBeVipUI::_OnVipBtnClick(CWidget* widget)
{
    if (!widget) {
        kFail("the widget is null on its call back function.");
        return;
    }
    if (m_pSelectFrame)
        m_pSelectFrame->setPosition(widget->getPosition());
    const int index = vipui::IndexOf(m_grades, widget);
    if (index >= 0)
        m_nSelected = index;
    vipui::ShowCardInfo(m_pInfoScroll, m_nSelected, kFail);
}

void CToBeVipUI::_OnRewardItemClick(CWidget* widget)
{
    if (!widget) {
        kFail("the widget is null in rewardItem click call back function.");
        return;
    }
    CItem* item = GetRewardItem(vipui::IndexOf(m_icons, widget));
    if (!item) {
        kFail("get the selected widget's index failed.");
        return;
    }
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 10, 0);
}

} // namespace Dax
