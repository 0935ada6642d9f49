#include "Logic/Cloak/CloakStartBreakUI.h"

#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/Map/GameGeometry.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCloakStartBreakUI::kLayout = "ui/star_qianghua.ui";

namespace {

const int kSubstitute = 20516;

template <class T>
T* Get(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

const SCloakInfo& Info()
{
    static const SCloakInfo none;
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    return logic ? logic->GetCloakInfo()->stInfo : none;
}

const SCloak* Row(int id)
{
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    return logic ? logic->GetCloakData(id) : nullptr;
}

const SLevelUpData* StepOf(const SCloak* row)
{
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    return row && levels ? levels->GetLevelUpDataByID(row->nLevelUpID) : nullptr;
}

std::string Fallback(int id, const char* text)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, text) : text;
}

} // namespace

CCloakStartBreakUI* CCloakStartBreakUI::CreateUI(CWidgetForm*& parent)
{
    CCloakStartBreakUI* panel = new CCloakStartBreakUI();
    if (!panel->InitUI(parent)) {
        delete panel;
        return nullptr;
    }
    return panel;
}

CCloakStartBreakUI::CCloakStartBreakUI()
    : m_pStopBtn(nullptr), m_pBreakBtn(nullptr), m_pAutoBtn(nullptr), m_pBlessText(nullptr), m_pBlessBar(nullptr),
      m_cState(0), m_fAutoTimer(-1.0f)
{
}

CCloakStartBreakUI::~CCloakStartBreakUI()
{
    DeleteShowsIf(m_listShow, [](COtherShow*) { return true; });
    if (m_pForm) {
        engine::RefPtr<CWidgetForm> form = m_pForm;
        m_pForm = nullptr;
        if (form->getParent())
            form->removeFromParentAndCleanup(true);
    }
    m_pStopBtn = m_pBreakBtn = m_pAutoBtn = nullptr;
    m_pBlessText = nullptr;
    m_pBlessBar = nullptr;
    m_listeners.Clear();
}

bool CCloakStartBreakUI::InitUI(CWidgetForm*& parent)
{
    if (m_pForm)
        return true;
    if (!parent)
        return false;
    m_pForm = CWidgetForm::Node(kLayout);
    if (!m_pForm)
        return false;
    parent->addChild(m_pForm.get());
    m_pBreakBtn = Get<CButton>(m_pForm.get(), "currency_btn_banner4_u1");
    m_pAutoBtn = Get<CButton>(m_pForm.get(), "currency_btn_banner4_u2");
    m_pStopBtn = Get<CButton>(m_pForm.get(), "currency_btn_banner4_u3");
    m_pBlessText = Get<CStaticText>(m_pForm.get(), "static_txt1");
    m_pBlessBar = Get<CProgressUI>(m_pForm.get(), "currency_frame_load1");
    if (!m_pBreakBtn || !m_pAutoBtn || !m_pStopBtn || !m_pBlessText || !m_pBlessBar)
        return false;
    SetData();
    SetBless(Info().nBless);
    m_pBreakBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakStartBreakUI::OnStarBreakBtnClicked));
    m_pBreakBtn->SetText(UIText(109610033));
    m_pAutoBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakStartBreakUI::OnAutoBreakBtnClicked));
    m_pAutoBtn->SetText(UIText(109610034));
    m_pStopBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakStartBreakUI::OnStopBreakBtnClicked));
    m_pStopBtn->SetText(UIText(109610031));
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CCloakStartBreakUI::UpdateItem);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CCloakStartBreakUI::OnRoleChangeMap);
    return true;
}

void CCloakStartBreakUI::SetData()
{
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    if (!m_pForm || !CCLoakLogic::GetInstance() || !attrs)
        return;
    const SCloak* row = Row(Info().nCloakID);
    const SCloak* next = row ? Row(row->nNextID) : nullptr;
    const SCommonAttr* now = row ? attrs->GetCommAttrByID(row->nAttrID) : nullptr;
    const SCommonAttr* then = next ? attrs->GetCommAttrByID(next->nAttrID) : nullptr;
    if (!now || !then)
        return;
    std::vector<CStaticText*> texts;
    for (const char* name : {"static_txt3", "addstatic_txt3", "static_txt4", "addstatic_txt4", "static_txt5",
                             "addstatic_txt5", "static_txt6", "addstatic_txt6", "static_txt7", "addstatic_txt7",
                             "static_txt8", "addstatic_txt8", "static_txt9", "addstatic_txt9", "static_txt2"}) {
        CStaticText* text = Get<CStaticText>(m_pForm.get(), name);
        if (!text)
            return;
        texts.push_back(text);
    }
    CStaticImage* plus = Get<CStaticImage>(m_pForm.get(), "currency_icon_plus7");
    if (!plus)
        return;
    plus->setVisible(false);
    const int words[6] = {110520010, 110520011, 110520012, 110520013, 110520014, 110520015};
    const int nowValues[6] = {now->nMaxHP, now->nValue8, now->nAttack, now->nDefence, now->nValue6, now->nValue7};
    const int thenValues[6] = {then->nMaxHP, then->nValue8, then->nAttack, then->nDefence, then->nValue6, then->nValue7};
    for (int i = 0; i < 6; ++i) {
        texts[2 * i]->SetText(FormatUIText(UIText(words[i]), {nowValues[i]}));
        texts[2 * i + 1]->SetText(std::to_string(thenValues[i] - nowValues[i]));
    }
    texts[14]->SetText(next->strName);
}

void CCloakStartBreakUI::SetBless(int bless)
{
    if (!m_pForm || !CCLoakLogic::GetInstance())
        return;
    const SLevelUpData* step = StepOf(Row(Info().nCloakID));
    if (!step)
        return;
    // A limit of 0 shows no progress rather than a division by zero.
    const float percent = step->nBlessMax != 0 ? static_cast<float>(bless) / static_cast<float>(step->nBlessMax) * 100.0f : 0.0f;
    if (m_pBlessBar)
        m_pBlessBar->SetPercentage(percent);
    if (m_pBlessText)
        m_pBlessText->SetText(FormatUIValues(UIText(109610032), {static_cast<double>(percent)}, 128));
}

void CCloakStartBreakUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kCloakLevelUp) {
        CDataParse parser;
        parser.SetData(payload, length, true);
        DealLevelUp(parser);
    } else if (id == MsgId::kCloakBreakStop) {
        ChangeState(0);
    }
}

void CCloakStartBreakUI::DealLevelUp(CDataParse& parser)
{
    const unsigned char result = parser.ReadUINT8();
    const int bless = parser.ReadINT();
    const int gained = parser.ReadINT();
    const int experience = parser.ReadINT();
    if (parser.Failed())
        return;
    if (result == 1) {
        if (CSystemSetting* settings = CSystemSetting::GetInstance())
            settings->ClearAutoBuy();
        MsgCCCloseCloakBreakUI().send();
        return;
    }
    SetBless(bless);
    const std::string exp = experience > 0 ? FormatUIText(Fallback(110520050, "人物经验:+%d"), {experience})
                                           : UIText(100420008);
    ShowTextEffect(exp, GamePoint(0.f, 0.f), PixelToPhysical(80));
    const SLevelUpData* step = m_pForm && CCLoakLogic::GetInstance() ? StepOf(Row(Info().nCloakID)) : nullptr;
    if (!step)
        return;
    const float percent = step->nBlessMax != 0 ? static_cast<float>(gained) / static_cast<float>(step->nBlessMax) * 100.0f : 0.0f;
    ShowTextEffect(FormatUIValues(Fallback(110520051, "进度:+%.2f%"), {static_cast<double>(percent)}, 1024),
                   GamePoint(0.f, 100.f), PixelToPhysical(60));
    DoAutoBreak();
}

void CCloakStartBreakUI::ShowTextEffect(const std::string& text, const GamePoint& start, float rise)
{
    const float x = start.x, y = start.y;
    if (!m_pForm)
        return;
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(16));
    COtherShow* show = label ? COtherShow::create(label) : nullptr;
    if (!show)
        return;
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    label->setPosition(engine::Vec2(m_pForm->getContentSize().width / 2, y));
    m_pForm->addChild(label);
    show->RunAction(engine::MoveBy::create(1.0f, engine::Vec2(x, y + rise)));
    m_listShow.push_back(show);
}

bool CCloakStartBreakUI::IsMeetBreakCondition()
{
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    if (!logic)
        return false;
    ChangeState(static_cast<unsigned char>(m_cState & ~kWaitingPurchase));
    bool result = true;
    int item = 0, need = 0;
    if (!logic->IsItemMeetingCondition(item, need)) {
        result = false;
        CBackPackage* bag = CBackPackage::GetInstance();
        int have = bag ? bag->GetItemNumNotExpired(item) : 0;
        if (Info().nCloakID > 39 && bag)
            have += bag->GetItemNumNotExpired(kSubstitute);
        const int missing = need - have;
        CSystemSetting* settings = CSystemSetting::GetInstance();
        if (settings && settings->getAutoBuyItem(item) && BuyDrug(item, missing)) {
            ChangeState(static_cast<unsigned char>(m_cState | kWaitingPurchase));
        } else {
            CTempletMgr* templates = CTempletMgr::GetInstance();
            CItem* tpl = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(item)))
                                   : nullptr;
            if (!tpl)
                return false;
            SendNoticeMsg(2, FormatUIValues(Fallback(110520052, "需要%s:%d颗,才可继续进阶"), {tpl->GetItemName(), missing}, 256)
                                 .c_str());
            CDataBuff open;
            open.PushInt(item);
            open.PushInt(missing);
            SendMsg(MsgId::kQuickBuyOpen, open.GetData(), static_cast<unsigned int>(open.GetLength()));
        }
    }
    int cost = 0;
    if (!logic->IsMoneyMettingCondition(cost)) {
        result = false;
        SendNoticeMsg(2, FormatUIText(Fallback(110520057, "需要铜币:%d才可继续进阶"), {cost}).c_str());
    }
    if (!result && !(m_cState & kWaitingPurchase))
        ChangeState(0);
    return result;
}

bool CCloakStartBreakUI::BuyDrug(int item, int count) { return BuyFromGoldMall(item, count); }

void CCloakStartBreakUI::ChangeState(unsigned char state)
{
    m_cState = state;
    ChangeBtnEnable((state & kAuto) != 0);
}

void CCloakStartBreakUI::ChangeBtnEnable(bool automatic)
{
    if (!m_pBreakBtn || !m_pAutoBtn || !m_pStopBtn)
        return;
    m_pBreakBtn->SetIsEnable(!automatic);
    m_pAutoBtn->SetIsEnable(!automatic);
}

void CCloakStartBreakUI::_Attempt() { MsgCSReqCloakLevelUp(0).SendMsg(); }

void CCloakStartBreakUI::AutoBreak()
{
    if ((m_cState & kAuto) && IsMeetBreakCondition())
        _Attempt();
}

void CCloakStartBreakUI::DoAutoBreak()
{
    if (m_cState & kAuto)
        m_fAutoTimer = kAutoDelay;
}

void CCloakStartBreakUI::Update(float dt)
{
    if (m_fAutoTimer > 0) {
        m_fAutoTimer -= dt;
        if (m_fAutoTimer < 0)
            AutoBreak();
    }
    if (!m_listShow.empty())
        DeleteShowsIf(m_listShow, [](COtherShow* show) { return show->IsDone(); });
}

void CCloakStartBreakUI::OnStarBreakBtnClicked(CWidget*)
{
    if (IsMeetBreakCondition()) {
        ChangeState(0);
        _Attempt();
    }
}

void CCloakStartBreakUI::OnAutoBreakBtnClicked(CWidget*)
{
    ChangeState(kAuto);
    AutoBreak();
}

void CCloakStartBreakUI::OnStopBreakBtnClicked(CWidget*)
{
    ChangeState(0);
    MsgCCCloseCloakBreakUI().send();
}

void CCloakStartBreakUI::UpdateItem(CCBackPackItemUpdate& event)
{
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    int item = 0, need = 0;
    const bool met = logic && logic->IsItemMeetingCondition(item, need);
    if (event.pItem && static_cast<int>(event.pItem->GetTempleteId()) != item)
        return;
    if (!(m_cState & kWaitingPurchase))
        return;
    // A change without an item (or of the awaited one) resumes only once the material is
    // there: a purchase on its way is not bought a second time.
    if (!met)
        return;
    ChangeState(static_cast<unsigned char>(m_cState & ~kWaitingPurchase));
    if (m_cState == kAuto)
        AutoBreak();
    else if (m_cState == 0)
        OnStarBreakBtnClicked(nullptr);
}

void CCloakStartBreakUI::OnRoleChangeMap(CCMapChanged&) { MsgCCCloseCloakBreakUI().send(); }

} // namespace Dax
