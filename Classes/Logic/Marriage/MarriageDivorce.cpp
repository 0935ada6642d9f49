// Divorce: the agreement form with its two ways (by agreement at once, forced after a
// confirmation), the spouse's request icon and consent form (163105, 163208), and the end
// of the marriage on this client (163106), which also takes the couple skills off the bar.

#include <string>
#include <vector>

#include "Eneity/Role/Role.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kFormLayout = "ui/divorceagreement.ui";
const char* const kTextLayout = "ui/divorceagreement_flip.ui";
const char* const kConfirmLayout = "ui/updatanews.ui";
const char* const kConsentLayout = "ui/divorcebyconsent.ui";
const char* const kIconLayout = "ui/weddingrequired.ui";
const int kTextRefused = 107910001;
const int kTextForced = 109420044;
const int kCoupleSkills[] = {25008, 25009, 25006, 25007, 25005};

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void Refuse()
{
    CReportMessageEvent report;
    report.nType = 1;
    report.strText = marriage::Word(kTextRefused);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

// A button the window needs: its text (when given) and its tap; false without it.
bool Button(CWindowHolder& window, const char* name, int text, CMarriageLogic* owner, WidgetCallBack tap)
{
    CButton* button = window.Find<CButton>(name);
    if (!button)
        return false;
    if (text)
        button->SetText(marriage::Word(text));
    button->SetEventListener(owner, tap);
    return true;
}

bool IsCoupleSkill(int skill)
{
    for (int s : kCoupleSkills)
        if (s == skill)
            return true;
    return false;
}

}  // namespace

void CMarriageLogic::OpenDivorceForm()
{
    if (m_divorceForm.GetWindow())
        return;
    if (!InitDivorceForm())
        CloseDivorceForm();
}

bool CMarriageLogic::InitDivorceForm()
{
    if (!m_divorceForm.Load(kFormLayout) || !m_divorceForm.Place())
        return false;
    const WidgetCallBack close = static_cast<WidgetCallBack>(&CMarriageLogic::OnCloseDivorceBtn);
    if (!Button(m_divorceForm, "currency_btn_close_u21", 0, this, close) ||
        !Button(m_divorceForm, "currency_btn213", 109420005, this, close) ||
        !Button(m_divorceForm, "currency_btn211", 109420003, this,
                static_cast<WidgetCallBack>(&CMarriageLogic::OnSendDivorceBtn)) ||
        !Button(m_divorceForm, "currency_btn212", 109420004, this,
                static_cast<WidgetCallBack>(&CMarriageLogic::OnForceDivorceBtn)))
        return false;
    marriage::SetText(m_divorceForm.GetWindow(), "static_txt3", marriage::Word(109410012));
    CScrollWidget* scroll = m_divorceForm.Find<CScrollWidget>("flip_area1");
    CWidgetForm* block = scroll ? CreateTxtContainer(marriage::Word(109410013), marriage::Word(109410014)) : nullptr;
    if (!block)
        return false;
    scroll->SetContainerMark(m_divorceForm.Find<CStaticImage>("currency_icon_up1"),
                             m_divorceForm.Find<CStaticImage>("currency_icon_d1"));
    scroll->SetContainer(block);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
    scroll->SetContainerOffset(engine::Vec2(0.f, scroll->getContentSize().height - block->getContentSize().height), false);
    return true;
}

CWidgetForm* CMarriageLogic::CreateTxtContainer(const std::string& title, const std::string& body)
{
    CWidgetForm* block = CWidgetForm::Node(kTextLayout);
    CStaticText* head = block ? dynamic_cast<CStaticText*>(block->GetChild("static_txt1")) : nullptr;
    CStaticText* text = block ? dynamic_cast<CStaticText*>(block->GetChild("static_txt2")) : nullptr;
    if (!head || !text)
        return nullptr;
    head->SetText(title);
    text->SetAlign(32);
    text->SetReturnWidth(text->getContentSize().width);
    text->SetText(body);
    text->setContentSize(engine::Size(text->getContentSize().width, text->GetTextSize().height));
    text->setPositionY(PixelToPhysical(4.f));
    head->setPositionY(PixelToPhysical(5.f) + text->getContentSize().height);
    block->setContentSize(engine::Size(block->getContentSize().width,
                                       head->getPositionY() + head->getContentSize().height + PixelToPhysical(4.f)));
    return block;
}

void CMarriageLogic::CloseDivorceForm() { m_divorceForm.Close(); }

void CMarriageLogic::OnSendDivorceBtn(CWidget*) { OnSendDivConfirmBtn(nullptr); }

void CMarriageLogic::OnForceDivorceBtn(CWidget*) { OpenForceDivConfirm(); }

void CMarriageLogic::OnCloseDivorceBtn(CWidget*) { Post(327); }

void CMarriageLogic::OpenForceDivConfirm()
{
    if (!InitDivorceConfirm(static_cast<WidgetCallBack>(&CMarriageLogic::OnForceDivConfirmBtn),
                            marriage::Word(kTextForced)))
        CloseDivorceConfirm();
}

void CMarriageLogic::OpenSendDivConfirm()
{
    if (!InitDivorceConfirm(static_cast<WidgetCallBack>(&CMarriageLogic::OnSendDivConfirmBtn),
                            marriage::Word(kTextRefused)))
        CloseDivorceConfirm();
}

bool CMarriageLogic::InitDivorceConfirm(WidgetCallBack confirm, const std::string& text)
{
    // An open confirmation is refilled, not rebuilt.
    if (!m_divorceConfirm.GetWindow()) {
        if (!m_divorceConfirm.Load(kConfirmLayout) || !m_divorceConfirm.Place())
            return false;
        if (!Button(m_divorceConfirm, "currency_btn212", 107720012, this,
                    static_cast<WidgetCallBack>(&CMarriageLogic::OnCancelDivConfirmBtn)))
            return false;
    }
    if (!Button(m_divorceConfirm, "currency_btn211", 107720011, this, confirm))
        return false;
    return marriage::SetText(m_divorceConfirm.GetWindow(), "static_txt1", text);
}

void CMarriageLogic::CloseDivorceConfirm() { m_divorceConfirm.Close(); }

void CMarriageLogic::OnSendDivConfirmBtn(CWidget*)
{
    if (IsWedding())
        return Refuse();
    ReqDivorce(1);
    Post(328);
    Post(327);
}

void CMarriageLogic::OnForceDivConfirmBtn(CWidget*)
{
    if (!IsEnoughMoneyForceDiv() || IsWedding())
        return Refuse();
    ReqDivorce(2);
    Post(328);
    Post(327);
}

void CMarriageLogic::OnCancelDivConfirmBtn(CWidget*) { Post(328); }

// The server decides both: a wedding under way and the price of a forced divorce.
bool CMarriageLogic::IsWedding() const { return false; }

bool CMarriageLogic::IsEnoughMoneyForceDiv() const { return true; }

void CMarriageLogic::ShowAgreeDivIcon()
{
    if (m_agreeDivIcon.GetWindow())
        return;
    if (!m_agreeDivIcon.Load(kIconLayout) || !m_agreeDivIcon.Place())
        return;
    CButton* button = m_agreeDivIcon.Find<CButton>("batch_btn_reduce_g1");
    if (!button) {
        DisableAgreeDivIcon();
        return;
    }
    button->SetImage("wedding_btn_br_u.png");
    button->SetTouchImage("wedding_btn_br_d.png");
    button->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnAgreeDivIcon));
}

void CMarriageLogic::DisableAgreeDivIcon() { m_agreeDivIcon.Close(); }

void CMarriageLogic::OnAgreeDivIcon(CWidget*)
{
    OpenAgreeDivorce();
    if (CWidgetForm* icon = m_agreeDivIcon.GetWindow())
        icon->setVisible(false);
}

void CMarriageLogic::OpenAgreeDivorce()
{
    if (m_agreeDivorce.GetWindow())
        return;
    if (!InitAgreeDivorce())
        CloseAgreeDivorce();
}

bool CMarriageLogic::InitAgreeDivorce()
{
    if (!m_agreeDivorce.Load(kConsentLayout) || !m_agreeDivorce.Place())
        return false;
    const WidgetCallBack refuse = static_cast<WidgetCallBack>(&CMarriageLogic::OnRefuseDivorceBtn);
    if (!Button(m_agreeDivorce, "currency_btn211", 109420006, this,
                static_cast<WidgetCallBack>(&CMarriageLogic::OnAgreeDivorceBtn)) ||
        !Button(m_agreeDivorce, "currency_btn212", 109420007, this, refuse) ||
        !Button(m_agreeDivorce, "currency_btn_close_u21", 0, this, refuse))
        return false;
    CWidgetForm* form = m_agreeDivorce.GetWindow();
    marriage::SetText(form, "static_txt5", marriage::Word(109410015));
    marriage::SetText(form, "static_txt1", marriage::Word(109410016));
    marriage::SetText(form, "static_txt2", marriage::Word(109410017));
    marriage::SetText(form, "static_txt3", marriage::Word(109410018));
    if (CStaticText* note = m_agreeDivorce.Find<CStaticText>("static_txt4")) {
        note->SetAlign(20);
        note->SetReturnWidth(note->getContentSize().width);
        note->SetText(marriage::Word(109410019));
    }
    return true;
}

void CMarriageLogic::CloseAgreeDivorce() { m_agreeDivorce.Close(); }

void CMarriageLogic::OnAgreeDivorceBtn(CWidget*)
{
    ReqDivorceSelect(1);
    Post(329);
}

void CMarriageLogic::OnRefuseDivorceBtn(CWidget*)
{
    ReqDivorceSelect(0);
    Post(329);
}

void CMarriageLogic::ResForceDivorce()
{
    OpenDivorceNotice();
    ForceDivorce();
    m_llMateMapId = 0;
    m_bMateOnline = false;
    if (m_pNoMateForm)
        m_pNoMateForm->setVisible(true);
    if (m_pMateAttrForm)
        m_pMateAttrForm->setVisible(false);
    if (m_pMateEquipForm)
        m_pMateEquipForm->setVisible(false);
    EnableMateFun(false);
    if (m_pSpeakScroll) {
        std::vector<SMarriageLeaveMsgInfo> none;
        RefreshSpeak(none);
    }
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    for (int slot = 1; slot <= 10; ++slot) {
        SShortCutInfo* entry = hero->GetShortCutInfo(slot);
        if (!entry || !IsCoupleSkill(entry->nObjectId))
            continue;
        CDataBuff clear;
        clear.PushInt(108202);
        clear.PushUInt64(entry->llShortCutId);
        SendMsgToServer(clear.GetData(), static_cast<unsigned int>(clear.GetLength()));
        if (hero->GetDefaultSkillID() ==
            static_cast<unsigned long long>(static_cast<long long>(entry->nObjectId))) {
            hero->SetDefaultSkillID(1);
            CDataBuff skill;
            skill.PushInt(107203);
            skill.PushInt(1);
            SendMsgToServer(skill.GetData(), static_cast<unsigned int>(skill.GetLength()));
        }
    }
}

}  // namespace Dax
