// Wedding gifts and feasts: the list of gifts the hero received (163107) with its five live
// rows, the give-gift form of a chosen wedding (163112), the feast offer (163113), and the
// two notices that announce received gifts (163118) and a wedding (163122).

#include <string>
#include <vector>

#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kGiftLayout = "ui/weddinggift.ui";
const char* const kGiftRowLayout = "ui/weddinggift_flip.ui";
const char* const kGiveLayout = "ui/attendfeastlist.ui";
const char* const kFoodLayout = "ui/feastlist_join.ui";
const char* const kContainerLayout = "ui/itemsbar.ui";
const char* const kNoticeLayout = "ui/receivewhisper.ui";
const float kGiftRowPixels = 60.f;
const int kLiveGiftRows = 5;
const float kMenuDrop = 120.f;
const float kKeyboardLift = 200.f;
const float kKeyboardSeconds = 0.5f;
const std::size_t kTextBuffer = 1023;  // the 1024-byte buffer less its terminator
const unsigned int kAmountDigits = 9;

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void Missing(const char* what)
{
    ReportNoFileInfo("%s", CMarriageLogic::kReportLine);
    Sarnik::CLog::Log(CMarriageLogic::kLogFile, "%s", what);
}

void Dropped(unsigned int id) { Sarnik::CLog::Log(CMarriageLogic::kLogFile, "message %u cut short, dropped", id); }

// The named static texts of the form; false (reported) at the first one missing.
bool Texts(CWidgetForm* form, std::initializer_list<std::pair<const char*, std::string>> texts)
{
    for (const auto& t : texts) {
        if (!marriage::SetText(form, t.first, t.second)) {
            marriage::ReportMissing(t.first);
            return false;
        }
    }
    return true;
}

// A table text holding one integer.
std::string Counted(int textId, long long value)
{
    return CutUTF8(FormatUIText(marriage::Word(textId), {value}), kTextBuffer);
}

// The couple and the wedding type into text 109410002; an unknown type reads as type 1.
std::string CoupleText(const std::string& first, const std::string& second, int type)
{
    const int typeText = marriage::WeddingTypeText(type) ? marriage::WeddingTypeText(type) : marriage::WeddingTypeText(1);
    return FormatUIText(marriage::Word(109410002), {first, second, marriage::Word(typeText)}, kTextBuffer);
}

bool Button(CWidgetForm* form, const char* name, int text, CObjectBase* target, WidgetCallBack handler)
{
    CButton* button = form ? dynamic_cast<CButton*>(form->GetChild(name)) : nullptr;
    if (!button) {
        marriage::ReportMissing(name);
        return false;
    }
    if (text)
        button->SetText(marriage::Word(text));
    button->SetEventListener(target, handler);
    return true;
}

// The form slides up or down by the keyboard's lift, from wherever it stands now.
void SlideForm(CWidgetForm* form, float lift, const char* failure)
{
    if (!form) {
        Missing("the givegift form pointer is null");
        return;
    }
    form->stopAllActions();
    const engine::Vec2 at = form->getPosition();
    engine::Action* move = engine::MoveTo::create(kKeyboardSeconds, engine::Vec2(at.x, at.y + PixelToPhysical(lift)));
    if (!move) {
        Missing(failure);
        return;
    }
    form->runAction(move);
}

// A notice is on the screen from its loading on: a widget its layout lacks is reported and
// leaves it as far as it was built, for its close message to take away.
bool OpenWhisper(CWidgetForm*& member, const char* layoutFailure, int title, int body, int buttonText,
                 CObjectBase* target, WidgetCallBack button, WidgetCallBack close)
{
    CWidgetForm* form = CWidgetForm::Node(kNoticeLayout);
    if (!form || !CWidgetMgr::GetInstance()) {
        Missing(layoutFailure);
        return false;
    }
    marriage::OpenNotice(member, form);
    return Texts(form, {{"static_txt1", marriage::Word(title)}, {"static_txt2", marriage::Word(body)}}) &&
           Button(form, "currency_btn212", buttonText, target, button) &&
           Button(form, "currency_btn_close_u21", 0, target, close);
}

}  // namespace

void CMarriageLogic::ClearGiftList()
{
    for (SMarriageRedEnvelopeInfo* gift : m_vecGiftList)
        delete gift;
    m_vecGiftList.clear();
}

void CMarriageLogic::MsgResGiftList(const void* payload, unsigned int length)
{
    std::vector<SMarriageRedEnvelopeInfo> gifts;
    int total = 0;
    if (!ReadGiftList(payload, length, gifts, total)) {
        Dropped(163107);
        return;
    }
    ClearGiftList();
    for (const SMarriageRedEnvelopeInfo& g : gifts)
        m_vecGiftList.push_back(new SMarriageRedEnvelopeInfo(g));
    InitGiftList(total);
    CGiftListUpdate updated;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(updated);
}

bool CMarriageLogic::InitGiftList(int total)
{
    DestroyGiftList();
    if (!m_giftList.Load(kGiftLayout) || !m_giftList.Place()) {
        Missing("weddinggift.ui = NULL");
        return false;
    }
    CWidgetForm* form = m_pGiftList;
    CRole* hero = CRole::GetInstance();
    const std::string heroName = hero ? hero->GetName() : std::string();
    const std::string spouseName = hero ? hero->GetMarryInfo().strName : std::string();
    const int n = static_cast<int>(m_vecGiftList.size());
    if (!Texts(form, {{"static_txt9", marriage::Word(109410031)},
                      {"static_txt1", marriage::Word(109410032)},
                      {"static_txt2", marriage::Word(109410033)},
                      {"static_txt3", marriage::Word(109410034)},
                      {"static_txt8", marriage::Word(109410039)},
                      {"static_txt4", FormatUIText(marriage::Word(109410035), {heroName, spouseName}, kTextBuffer)},
                      {"static_txt5", Counted(109410036, n)},
                      {"static_txt6", Counted(109410037, total)},
                      {"static_txt7", Counted(109410038, total / 2)}}))
        return false;
    if (!Button(form, "currency_btn211", 109420010, this, static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnGetClicked)) ||
        !Button(form, "currency_btn_close_u21", 0, this,
                static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnCloseGetClicked)))
        return false;
    CWidgetForm* container = CWidgetForm::Node(kContainerLayout);
    if (!container) {
        Missing("itemsbar.ui = NULL");
        return false;
    }
    engine::RefPtr<CWidgetForm> keep = container;
    CScrollWidget* scroll = m_giftList.Find<CScrollWidget>("flip_area1");
    if (!scroll) {
        marriage::ReportMissing("flip_area1");
        return false;
    }
    const float height = PixelToPhysical(kGiftRowPixels * static_cast<float>(n));
    container->setContentSize(engine::Size(scroll->getContentSize().width, height));
    scroll->SetContainerMark(m_giftList.Find<CStaticImage>("currency_icon_up1"),
                             m_giftList.Find<CStaticImage>("currency_icon_d1"));
    scroll->SetContainer(container);
    scroll->SetContainerOffset(engine::Vec2(0.f, scroll->getContentSize().height - height), false);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
    scroll->SetCanMoveWhenContSmall(false);
    scroll->SetMinDistance(engine::Size(0.f, PixelToPhysical(kGiftRowPixels)));
    scroll->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CMarriageLogic::UpdateGiftItem));
    scroll->SetBasicStartEnd(container->getPosition(), n - kLiveGiftRows, n - 1);
    // Only the rows of the last gifts, which lie at the top, exist at first.
    for (int index = n - 1, tried = 0; index >= 0 && tried < kLiveGiftRows; --index, ++tried)
        InitGiftItem(index);
    return true;
}

bool CMarriageLogic::InitGiftItem(int index)
{
    if (index < 0 || index >= static_cast<int>(m_vecGiftList.size())) {
        ReportNoFileInfo("%s", kReportLine);
        Sarnik::CLog::Log(kLogFile, "nAddIndex = %d", index);
        return false;
    }
    if (!m_pGiftList) {
        Missing("m_pGiftList == NULL");
        return false;
    }
    CScrollWidget* scroll = m_giftList.Find<CScrollWidget>("flip_area1");
    if (!scroll) {
        marriage::ReportMissing("flip_area1");
        return false;
    }
    CWidgetForm* container = scroll->GetContainer();
    if (!container) {
        Missing("pContainer == NULL");
        return false;
    }
    CWidgetForm* row = CWidgetForm::Node(kGiftRowLayout);
    if (!row) {
        Missing("weddinggift_flip.ui = NULL");
        return false;
    }
    engine::RefPtr<CWidgetForm> keep = row;
    const SMarriageRedEnvelopeInfo& gift = *m_vecGiftList[static_cast<size_t>(index)];
    row->setTag(index);
    row->setPosition(0.f, PixelToPhysical(kGiftRowPixels * static_cast<float>(index)));
    row->SetClickEventListener(this, &CMarriageLogic::OnGiftItemClicked);
    if (!Texts(row, {{"static_txt1", gift.strGiverName},
                     {"static_txt2", std::to_string(gift.nValue1)},
                     {"static_txt3", std::to_string(gift.nValue2)}}))
        return false;
    CStaticImage* mark = dynamic_cast<CStaticImage*>(row->GetChild("currency_btn21"));
    if (!mark) {
        marriage::ReportMissing("currency_btn21");
        return false;
    }
    mark->setVisible(false);
    if (!m_pGiftSelMark) {
        m_pGiftSelMark = mark;
        m_pGiftSelMark->retain();
    }
    container->addChild(row);
    return true;
}

void CMarriageLogic::UpdateGiftItem(int left, int entered)
{
    CScrollWidget* scroll = m_pGiftList ? m_giftList.Find<CScrollWidget>("flip_area1") : nullptr;
    if (!m_pGiftList) {
        Missing("m_pGiftList == NULL");
        return;
    }
    if (!scroll) {
        Missing("pScroll == NULL");
        return;
    }
    CWidgetForm* container = scroll->GetContainer();
    if (!container) {
        Missing("pContainer == NULL");
        return;
    }
    const int n = static_cast<int>(m_vecGiftList.size());
    if (entered >= 0 && entered < n)
        InitGiftItem(entered);
    if (left >= 0 && left < n)
        if (engine::Node* gone = container->getChildByTag(left))
            gone->removeFromParentAndCleanup(true);
}

void CMarriageLogic::OnGiftItemClicked(CWidget* row)
{
    if (!row)
        return;
    if (m_pGiftSelMark) {
        m_pGiftSelMark->setVisible(true);
        m_pGiftSelMark->removeFromParentAndCleanup(true);
        row->addChild(m_pGiftSelMark);
    }
    const int index = row->getTag();
    if (index < 0 || index >= static_cast<int>(m_vecGiftList.size()))
        return;
    if (!m_pGiftList) {
        Missing("m_pGiftList == NULL");
        return;
    }
    CScrollWidget* scroll = m_giftList.Find<CScrollWidget>("flip_area1");
    CWidgetForm* container = scroll ? scroll->GetContainer() : nullptr;
    if (!scroll || !container) {
        Missing(!scroll ? "pScroll == NULL" : "pContainer == NULL");
        return;
    }
    engine::Vec2 at = container->convertToWorldSpace(row->getPosition());
    at.y -= PixelToPhysical(kMenuDrop);
    const SMarriageRedEnvelopeInfo& gift = *m_vecGiftList[static_cast<size_t>(index)];
    CInterfaceFunEx* menu = CInterfaceFunEx::GetInstance();
    if (!menu || !menu->InitShow(gift.strGiverName, gift.llGiverId, CInterfaceFunEx::kEntryPortrait))
        return;
    for (int type : {CInterfaceFunEx::kView, CInterfaceFunEx::kStall, CInterfaceFunEx::kMarry, CInterfaceFunEx::kTeam,
                     CInterfaceFunEx::kGuild, CInterfaceFunEx::kTrade, CInterfaceFunEx::kTalk, CInterfaceFunEx::kFriend})
        menu->AddFunction(type);
    menu->FinishShow(at.x, at.y, CInterfaceFunEx::kAlignBottom);
}

void CMarriageLogic::OnBtnGetClicked(CWidget*)
{
    CDataBuff request;
    request.PushInt(163214);
    Send(request);
    Post(348);
}

void CMarriageLogic::OnBtnCloseGetClicked(CWidget*) { Post(348); }

void CMarriageLogic::DestroyGiftList()
{
    m_giftList.Close();
    m_pGiftList = nullptr;
    if (m_pGiftSelMark) {
        m_pGiftSelMark->release();
        m_pGiftSelMark = nullptr;
    }
}

void CMarriageLogic::MsgResWeddingInfo(const void* payload, unsigned int length)
{
    SWeddingInfo info;
    if (!ReadWeddingInfo(payload, length, info)) {
        Dropped(163112);
        return;
    }
    InitGiveGiftForm(info);
}

bool CMarriageLogic::InitGiveGiftForm(const SWeddingInfo& info)
{
    DestroyGiveGiftForm();
    m_llGiveWeddingId = info.llWeddingId;
    if (!m_giveGift.Load(kGiveLayout) || !m_giveGift.Place()) {
        Missing("attendfeastlist.ui = NULL");
        return false;
    }
    CWidgetForm* form = m_pGiveGiftForm;
    m_nGiveGiftType = info.byType;
    if (!Texts(form, {{"static_txt1", marriage::Word(109410001)},
                      {"static_txt2", CoupleText(info.strFirstName, info.strSecondName, info.byType)},
                      {"static_txt3", marriage::Word(109410003)},
                      {"static_txt4", std::string()},
                      {"static_txt5", marriage::Word(109410004)},
                      {"static_txt8", marriage::Word(109410005)}}))
        return false;
    if (!Button(form, "currency_btn_carmine_u1", 109420001, this,
                static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnGiveClicked)) ||
        !Button(form, "currency_btn_close_u21", 0, this,
                static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnCloseGiveClicked)))
        return false;
    CEditbox* amount = m_giveGift.Find<CEditbox>("static_txt6");
    if (!amount) {
        marriage::ReportMissing("static_txt6");
        return false;
    }
    amount->SetColor(255, 255, 255);
    amount->SetMaxTextNum(kAmountDigits);
    m_nGiftNum = GetDefaultGiftNum(m_nGiveGiftType);
    amount->SetText(std::to_string(m_nGiftNum));
    amount->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CMarriageLogic::OnGiftNumChange));
    amount->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnGiftBeginInput));
    amount->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnGiftEndInput));
    CEditbox* second = m_giveGift.Find<CEditbox>("static_txt7");
    if (!second) {
        marriage::ReportMissing("static_txt7");
        return false;
    }
    second->SetColor(255, 255, 255);
    second->SetMaxTextNum(kAmountDigits);
    second->SetIsEnable(false);
    second->SetText(std::to_string(info.nValue2));
    return true;
}

void CMarriageLogic::OnGiftNumChange(const std::string& text)
{
    m_nGiftNum = StringToInt(text.c_str());
    if (CEditbox* amount = m_pGiveGiftForm ? m_giveGift.Find<CEditbox>("static_txt6") : nullptr)
        amount->SetText(std::to_string(m_nGiftNum));
}

void CMarriageLogic::OnGiftBeginInput(CWidget*) { SlideForm(m_pGiveGiftForm, kKeyboardLift, "create up move action failed!!!"); }

void CMarriageLogic::OnGiftEndInput(CWidget*) { SlideForm(m_pGiveGiftForm, -kKeyboardLift, "create down move action failed!!!"); }

void CMarriageLogic::OnBtnGiveClicked(CWidget*)
{
    CDataBuff request;
    request.PushInt(163212);
    request.PushInt(m_nGiftNum);
    request.PushUInt64(m_llGiveWeddingId);
    Send(request);
    Post(350);
}

void CMarriageLogic::OnBtnCloseGiveClicked(CWidget*) { Post(350); }

void CMarriageLogic::DestroyGiveGiftForm()
{
    m_giveGift.Close();
    m_pGiveGiftForm = nullptr;
}

void CMarriageLogic::MsgResEatingInfo(const void* payload, unsigned int length)
{
    SWeddingFoodInfo info;
    if (!ReadEatingInfo(payload, length, info)) {
        Dropped(163113);
        return;
    }
    InitFoodForm(info);
}

bool CMarriageLogic::InitFoodForm(const SWeddingFoodInfo& info)
{
    DestroyFoodForm();
    m_llFoodId1 = info.llFirstId;
    m_llFoodId2 = info.llSecondId;
    if (!m_food.Load(kFoodLayout) || !m_food.Place()) {
        Missing("feastlist_join.ui = NULL");
        return false;
    }
    CWidgetForm* form = m_pFoodForm;
    if (!Texts(form, {{"static_txt1", marriage::Word(109410094)},
                      {"static_txt2", CoupleText(info.strFirstName, info.strSecondName, info.byType)},
                      {"static_txt3", marriage::Word(109410095)},
                      {"static_txt4", std::to_string(info.nValue1)},
                      {"static_txt5", marriage::Word(109410096)},
                      {"static_txt6", marriage::Word(109410097)},
                      {"static_txt7", marriage::Word(109410098)},
                      {"static_txt8", marriage::Word(109410099)},
                      {"static_txt9", std::to_string(info.nValue3)},
                      {"static_txt10", marriage::Word(109410100)},
                      {"static_txt11", std::to_string(info.nValue2)},
                      {"static_txt12", marriage::Word(109410101)}}))
        return false;
    return Button(form, "currency_btn211", 109420041, this,
                  static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnEatBtnClicked)) &&
           Button(form, "currency_btn_close_u21", 0, this,
                  static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnCloseFoodClicked));
}

void CMarriageLogic::OnBtnEatBtnClicked(CWidget*)
{
    CDataBuff request;
    request.PushInt(163213);
    request.PushUInt64(m_llFoodId1);
    request.PushUInt64(m_llFoodId2);
    Send(request);
    Post(356);
}

void CMarriageLogic::OnBtnCloseFoodClicked(CWidget*) { Post(356); }

void CMarriageLogic::DestroyFoodForm()
{
    m_food.Close();
    m_pFoodForm = nullptr;
}

bool CMarriageLogic::InitGiftNotice()
{
    DestroyGiftNotice();
    return OpenWhisper(m_pGiftNotice, "receivewhisper.ui = NULL", 109410111, 109410112, 109420010, this,
                       static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnGetGiftClicked),
                       static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnCloseGNoticeClicked));
}

void CMarriageLogic::OnBtnCloseGNoticeClicked(CWidget*) { Post(357); }

void CMarriageLogic::DestroyGiftNotice()
{
    marriage::CloseNotice(m_pGiftNotice);
}

void CMarriageLogic::MsgResWeddingNotice(const void* payload, unsigned int length)
{
    if (!ReadWeddingNotice(payload, length)) {
        Dropped(163122);
        return;
    }
    InitWedNotice();
}

bool CMarriageLogic::InitWedNotice()
{
    DestroyWedNotice();
    return OpenWhisper(m_pWeddingNotice, "m_pWeddingNotice == NULL", 109410120, 109410121, 109420014, this,
                       static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnLookClicked),
                       static_cast<WidgetCallBack>(&CMarriageLogic::OnBtnCloseWedNoticeClicked));
}

void CMarriageLogic::OnBtnLookClicked(CWidget*)
{
    // The amulet window on its feast page, where the wedding list is asked for.
    CDataBuff payload;
    payload.PushInt(2);
    ::SendMsg(399, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    Post(358);
}

void CMarriageLogic::OnBtnCloseWedNoticeClicked(CWidget*) { Post(358); }

void CMarriageLogic::DestroyWedNotice()
{
    marriage::CloseNotice(m_pWeddingNotice);
}

}  // namespace Dax
