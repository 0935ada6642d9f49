#include "Logic/StarArray/StartBreakStarArrayUI.h"

#include <climits>
#include <string>

#include "Config/CItem.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/StarArray/LegendBreakShared.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CStartBreakStarArrayUI::kLayout = "ui/star_qianghua.ui";
constexpr float CStartBreakStarArrayUI::kAutoDelay;

namespace {

const char* const kLog = "CStartBreakStarArrayUI.log";
const int kSubstitute = 20516;
const int kSubstituteFrom = 39;  // records above count the substitute
const int kNoticeKind = 2;

const SStarArray* CurrentRow()
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    return logic && data ? data->GetArrayData(logic->GetStarArrayInfo().stInfo.nArrayID) : nullptr;
}

int Held(int item)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(item) : 0;
}

} // namespace

CStartBreakStarArrayUI::CStartBreakStarArrayUI() {}

CStartBreakStarArrayUI* CStartBreakStarArrayUI::CreateUI(CWidgetForm*& parent)
{
    CStartBreakStarArrayUI* panel = new CStartBreakStarArrayUI();
    if (!panel->InitUI(parent)) {
        delete panel;
        return nullptr;
    }
    return panel;
}

CStartBreakStarArrayUI::~CStartBreakStarArrayUI()
{
    m_listeners.Clear();
    DeleteShowsIf(m_listNotice, [](COtherShow*) { return true; });
    if (m_pBreakForm) {
        if (m_pBreakForm->getParent())
            m_pBreakForm->getParent()->removeChild(m_pBreakForm, true);
        m_pBreakForm->release();
    }
    m_pBreakForm = nullptr;
    m_pStartBreakBtn = m_pAutoBreakBtn = m_pStopBreakBtn = nullptr;
    m_pProgressTxt = nullptr;
    m_pProgress = nullptr;
}

bool CStartBreakStarArrayUI::InitUI(CWidgetForm*& parent)
{
    if (!parent) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::InitUI the parent Form pointer is NULL!!!");
        return false;
    }
    m_pBreakForm = CWidgetForm::Node(kLayout);
    if (!m_pBreakForm) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::InitUI Node the ui file of %s failed!!!", kLayout);
        return false;
    }
    m_pBreakForm->retain();
    parent->addChild(m_pBreakForm);
    m_pStartBreakBtn = dynamic_cast<CButton*>(m_pBreakForm->GetChild("currency_btn_banner4_u1"));
    m_pAutoBreakBtn = dynamic_cast<CButton*>(m_pBreakForm->GetChild("currency_btn_banner4_u2"));
    m_pStopBreakBtn = dynamic_cast<CButton*>(m_pBreakForm->GetChild("currency_btn_banner4_u3"));
    m_pProgressTxt = dynamic_cast<CStaticText*>(m_pBreakForm->GetChild("static_txt1"));
    m_pProgress = dynamic_cast<CProgressUI*>(m_pBreakForm->GetChild("currency_frame_load1"));
    if (!m_pStartBreakBtn || !m_pAutoBreakBtn || !m_pStopBreakBtn || !m_pProgressTxt || !m_pProgress) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::InitUI there have null pointer");
        return false;
    }
    SetData();
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    SetBless(logic ? logic->GetStarArrayInfo().stInfo.nBless : 0);
    m_pStartBreakBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CStartBreakStarArrayUI::OnStartBreakBtnClicked));
    m_pStartBreakBtn->SetText(UIText(109610033));
    m_pAutoBreakBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CStartBreakStarArrayUI::OnAutoBreakBtnClicked));
    m_pAutoBreakBtn->SetText(UIText(109610034));
    m_pStopBreakBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CStartBreakStarArrayUI::OnStopBreakBtnClicked));
    m_pStopBreakBtn->SetText(UIText(109610031));
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CStartBreakStarArrayUI::UpdateItem);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CStartBreakStarArrayUI::OnRoleChangeMap);
    return true;
}

void CStartBreakStarArrayUI::SetData()
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    if (!m_pBreakForm || !logic) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData the form pointer is null or the star logic is null~~~");
        return;
    }
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    if (!data || !attrs) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData the CCommonAttributeDataMgr or CStarArrayDataMgr is null ~~~");
        return;
    }
    const SStarArray* row = data->GetArrayData(logic->GetStarArrayInfo().stInfo.nArrayID);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the star array data failed~~~");
        return;
    }
    const SStarArray* next = data->GetArrayData(row->d_next_id);
    if (!next) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the next star array data failed~~~");
        return;
    }
    const SCommonAttr* now = attrs->GetCommAttrByID(row->d_attr_id);
    const SCommonAttr* then = attrs->GetCommAttrByID(next->d_attr_id);
    if (!now || !then) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the comm attr data of ID=%d or ID=%d failed~~~",
                          row->d_attr_id, next->d_attr_id);
        return;
    }
    CStaticText* texts[15] = {};
    for (int i = 0; i < 7; ++i) {
        texts[i] = dynamic_cast<CStaticText*>(m_pBreakForm->GetChild("static_txt" + std::to_string(i + 3)));
        texts[7 + i] = dynamic_cast<CStaticText*>(m_pBreakForm->GetChild("addstatic_txt" + std::to_string(i + 3)));
    }
    texts[14] = dynamic_cast<CStaticText*>(m_pBreakForm->GetChild("static_txt2"));
    for (CStaticText* t : texts)
        if (!t) {
            Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the child of form failed~~~");
            return;
        }
    CStaticImage* plus = dynamic_cast<CStaticImage*>(m_pBreakForm->GetChild("currency_icon_plus7"));
    if (!plus) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the up image %d child of form failed~~~", 7);
        return;
    }
    plus->setVisible(false);
    // Columns 3, 8, 4, 5, 6 and 7 of the common attribute record.
    const struct {
        int text;
        int SCommonAttr::*value;
    } kRows[] = {{110520010, &SCommonAttr::nMaxHP},   {110520011, &SCommonAttr::nValue8},
                 {110520012, &SCommonAttr::nAttack},  {110520013, &SCommonAttr::nDefence},
                 {110520014, &SCommonAttr::nValue6},  {110520015, &SCommonAttr::nValue7}};
    for (int i = 0; i < 6; ++i) {
        const int current = now->*kRows[i].value;
        texts[i]->SetText(FormatUIText(UIText(kRows[i].text), {static_cast<long long>(current)}));
        texts[7 + i]->SetText(std::to_string(static_cast<long long>(then->*kRows[i].value) - current));
    }
    texts[14]->SetText(next->d_name);
}

int CStartBreakStarArrayUI::_BlessLimit(bool report, const char* where) const
{
    const SStarArray* row = CurrentRow();
    if (!row) {
        if (report)
            Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::%s get the star array data failed~~~", where);
        return -1;
    }
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    const SLevelUpData* step = levels ? levels->GetLevelUpDataByID(row->d_levelup_id) : nullptr;
    if (!step) {
        if (report && levels)
            Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::%s get the level up data failed~~~", where);
        return -1;
    }
    return step->nBlessMax;
}

void CStartBreakStarArrayUI::SetBless(int bless)
{
    if (!m_pBreakForm || !CStarArrayLogic::GetInstance()) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetBless the form pointer is null or the star logic is null~~~");
        return;
    }
    const int limit = _BlessLimit(true, "SetBless");
    if (limit < 0)
        return;
    // A limit of 0 shows an empty bar.
    const float percent = limit > 0 ? static_cast<float>(bless) / static_cast<float>(limit) * 100.f : 0.f;
    m_pProgress->SetPercentage(percent);
    if (CStaticText* text = dynamic_cast<CStaticText*>(m_pBreakForm->GetChild("static_txt1")))
        text->SetText(FormatUIValues(UIText(109610032), {static_cast<double>(percent)}, 512));
}

bool CStartBreakStarArrayUI::IsMeetBreakCondition()
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    if (!logic) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::IsMeetBreakCondition the star logic is null !!!");
        return false;
    }
    ChangeState(static_cast<char>(m_cStatu & ~kWaitBag));
    bool met = true;
    int item = 0, need = 0, money = 0;
    if (!logic->IsItemMeetingCondition(item, need)) {
        met = false;
        int have = Held(item);
        if (logic->GetStarArrayInfo().stInfo.nArrayID > kSubstituteFrom)
            have += Held(kSubstitute);
        const int missing = need - have;
        CSystemSetting* settings = CSystemSetting::GetInstance();
        if (settings && settings->getAutoBuyItem(item) && BuyDrug(item, missing)) {
            m_nWaitItem = item;
            ChangeState(static_cast<char>(m_cStatu | kWaitBag));
        } else {
            CTempletMgr* templates = CTempletMgr::GetInstance();
            CItem* material = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(item)))
                                        : nullptr;
            if (!material) {
                Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::IsMeetBreakCondition get item data failed!!! !!!");
                return false;
            }
            const std::string text = FormatUIValues(LegendText(110520052, "需要%s:%d颗,才可继续进阶"),
                                                    {material->GetItemName(), missing}, 1024);
            SendNoticeMsg(kNoticeKind, text.c_str());
            LegendPostInts(MsgId::kQuickBuyOpen, {item, missing});
        }
    }
    if (!logic->IsMoneyMettinCondition(money)) {
        met = false;
        const std::string text = FormatUIText(LegendText(110520057, "需要铜币:%d才可继续进阶"), {static_cast<long long>(money)});
        SendNoticeMsg(kNoticeKind, text.c_str());
    }
    if (!met && (m_cStatu & kWaitBag) == 0)
        ChangeState(0);
    return met;
}

bool CStartBreakStarArrayUI::BuyDrug(int item, int count)
{
    const ShopItemInfo* entry = LegendMallEntry(item);
    if (!entry)
        return false;
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long gold = bag ? bag->GetGold() : 0;
    const long long cost = static_cast<long long>(entry->nGoldPrice) * count;
    if (gold >= cost) {
        SendLegendMallPurchase(*entry, count);
        return true;
    }
    const long long shortfall = cost - gold;
    LegendPostInts(MsgId::kGoldShortTip, {static_cast<int>(shortfall > INT_MAX ? INT_MAX : shortfall)});
    return false;
}

void CStartBreakStarArrayUI::_Send() { MsgReqStarArrayLevelUp(0).send(); }

void CStartBreakStarArrayUI::OnStartBreakBtnClicked(CWidget*)
{
    // A purchase on its way resumes the attempt itself when the bag has the material.
    if (m_cStatu & kWaitBag)
        return;
    if (!IsMeetBreakCondition())
        return;
    ChangeState(0);
    _Send();
}

void CStartBreakStarArrayUI::OnAutoBreakBtnClicked(CWidget*)
{
    ChangeState(kAuto);
    AutoBreak();
}

void CStartBreakStarArrayUI::OnStopBreakBtnClicked(CWidget*)
{
    ChangeState(0);
    SendMsg(MsgId::kStarBreakClose, nullptr, 0);
}

void CStartBreakStarArrayUI::AutoBreak()
{
    if ((m_cStatu & kAuto) == 0 || (m_cStatu & kWaitBag))
        return;
    if (IsMeetBreakCondition())
        _Send();
}

void CStartBreakStarArrayUI::DoAutoBreak()
{
    if (m_cStatu & kAuto)
        m_fAutoBreakTime = kAutoDelay;
}

void CStartBreakStarArrayUI::ChangeState(char state)
{
    m_cStatu = static_cast<unsigned char>(state);
    ChangeBtnView((m_cStatu & kAuto) != 0);
}

void CStartBreakStarArrayUI::ChangeBtnView(bool automatic)
{
    if (!m_pStartBreakBtn || !m_pAutoBreakBtn || !m_pStopBreakBtn)
        return;
    m_pStartBreakBtn->SetIsEnable(!automatic);
    m_pAutoBreakBtn->SetIsEnable(!automatic);
}

int CStartBreakStarArrayUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kStarLevelUp) {
        CDataParse in(payload, payload ? length : 0);
        DealLevelUp(in);
        return 1;
    }
    if (id == MsgId::kStarBreakStop) {
        ChangeState(0);
        return 1;
    }
    return 0;
}

void CStartBreakStarArrayUI::DealLevelUp(CDataParse& in)
{
    const int result = static_cast<signed char>(in.ReadINT8());
    const int bless = in.ReadINT();
    const int gained = in.ReadINT();
    const int exp = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "77 dropped: short");
        return;
    }
    if (result == 1) {
        if (CSystemSetting* settings = CSystemSetting::GetInstance())
            settings->ClearAutoBuy();
        SendMsg(MsgId::kStarBreakClose, nullptr, 0);
        return;
    }
    SetBless(bless);
    const std::string first =
        exp <= 0 ? UIText(100420008) : FormatUIText(LegendText(110520050, "人物经验:+%d"), {static_cast<long long>(exp)});
    LegendRiseNotice(m_pBreakForm, m_listNotice, first, 0.f, 0.f, PixelToPhysical(80.f));
    if (!m_pBreakForm || !CStarArrayLogic::GetInstance()) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::DealLevelUp the form pointer is null or the star logic is null~~~");
        return;
    }
    const int limit = _BlessLimit(true, "DealLevelUp");
    if (limit < 0)
        return;
    const double percent = limit > 0 ? static_cast<double>(gained) / limit * 100.0 : 0.0;
    LegendRiseNotice(m_pBreakForm, m_listNotice, FormatUIValues(LegendText(110520051, "进度:+%.2f%"), {percent}, 512),
                     0.f, 100.f, PixelToPhysical(60.f));
    DoAutoBreak();
}

void CStartBreakStarArrayUI::UpdateItem(CCBackPackItemUpdate& event)
{
    if ((m_cStatu & kWaitBag) == 0)
        return;
    if (event.pItem && static_cast<int>(event.pItem->GetTempleteId()) != m_nWaitItem)
        return;
    // Any other bag change goes by while the bought material is still on its way.
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    int item = 0, need = 0;
    if (!logic || !logic->IsItemMeetingCondition(item, need))
        return;
    ChangeState(static_cast<char>(m_cStatu & ~kWaitBag));
    if (m_cStatu != 0)
        AutoBreak();
    else
        OnStartBreakBtnClicked(nullptr);
}

void CStartBreakStarArrayUI::OnRoleChangeMap(CCMapChanged& event)
{
    if (event.name == CCMapChanged::EventName)
        SendMsg(MsgId::kStarBreakClose, nullptr, 0);
}

void CStartBreakStarArrayUI::Update(float dt)
{
    if (m_fAutoBreakTime > 0.f) {
        m_fAutoBreakTime -= dt;
        if (m_fAutoBreakTime < 0.f)
            AutoBreak();
    }
    DeleteShowsIf(m_listNotice, [](COtherShow* show) { return show->IsDone(); });
}

} // namespace Dax
