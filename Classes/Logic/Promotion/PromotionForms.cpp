// The promoter's small forms: the invitation text (copy or send as a text message), its
// send confirmation, and the claim count of a promoter's tier.

#include <algorithm>
#include <cmath>

#include "Engine/Action.h"
#include "Logic/Promotion/CPromotion.h"
#include "Logic/Promotion/PromotionShared.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

namespace {

// Both the invitation form and the send confirmation are built from this layout, so the same
// button names carry different jobs in OpenSMSUI and OpenConfirmUI.
const char* const kSmsLayout = "ui/sms_form.ui";
const char* const kCountLayout = "ui/batch.ui";
const int kCountZ = 86;
const float kMoveSeconds = 0.15f;

// The on-screen keyboard's lift of the claim-count form, worked out once.
float KeyboardLift()
{
    // trunc drops the fraction, so a converted 133.3 lifts by 133. Being static, the value stays
    // that of the first call even if the screen scale changes later.
    static const float lift = std::trunc(PixelToPhysical(200.f));
    return lift;
}

} // namespace

int CPromotion::OpenSMSUI(CDataParse& in)
{
    const std::string promId = in.ReadString();
    const int smsNum = in.ReadINT();
    if (in.Failed()) {
        promotion::Fail("198103 short");
        return 0;
    }
    // Closed only once the message is whole: a cut one leaves an open form as it was.
    CloseSMSUI();
    m_stInfo.strPromId = promId;
    m_stInfo.nSmsNum = smsNum;
    if (!m_smsWindow.Load(kSmsLayout)) {
        promotion::Fail("m_pSMSUI == NULL");
        return 0;
    }
    CButton* close = m_smsWindow.Find<CButton>("currency_btn_close_u21");
    CButton* copy = m_smsWindow.Find<CButton>("currency_btn411");
    CButton* send = m_smsWindow.Find<CButton>("currency_btn412");
    // The required buttons are checked before Place, so an incomplete layout is closed without
    // having been placed. static_txt2 is optional here, whereas OpenConfirmUI requires it.
    if (promotion::ReportFirstMissing(
            {{"currency_btn_close_u21", close}, {"currency_btn411", copy}, {"currency_btn412", send}})) {
        m_smsWindow.Close();
        return 0;
    }
    if (!m_smsWindow.Place())
        return 0;
    // The forms share OnCloseBtnClicked, and the tag says which one the click came from: 1 here, 2
    // for the confirmation, 3 for the claim count.
    close->setTag(1);
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnCloseBtnClicked));
    copy->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnCopyClicked));
    promotion::Show(copy, promotion::Word(110010015));
    send->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnSMSClicked));
    promotion::Show(send, promotion::Word(110010016));
    // Kept as a member because it must outlive the form: OnSMSClicked asks for this form to close,
    // and OnConfirmSendClicked sends the text later. Copying uses it too, so it works even if the
    // label is missing.
    m_strSmsText = promotion::Filled(110010014, {m_strName, m_strUrl, m_stInfo.strPromId, m_stInfo.nSmsNum});
    if (CStaticText* text = m_smsWindow.Find<CStaticText>("static_txt2")) {
        text->SetReturnWidth(text->getContentSize().width);
        promotion::Show(text, m_strSmsText);
    }
    return 1;
}

void CPromotion::CloseSMSUI() { m_smsWindow.Close(); }

void CPromotion::OnCopyClicked(CWidget*) { updateGlobal::getInstance()->setClipboard(m_strSmsText); }

void CPromotion::OnSMSClicked(CWidget*)
{
    promotion::Post(MsgId::kPromoterConfirmOpen);
    promotion::Post(MsgId::kPromoterSmsClose);
}

int CPromotion::OpenConfirmUI()
{
    CloseConfirmUI();
    if (!m_confirmWindow.Load(kSmsLayout)) {
        promotion::Fail("m_pConfirmUI == NULL");
        return 0;
    }
    CButton* close = m_confirmWindow.Find<CButton>("currency_btn_close_u21");
    CButton* cancel = m_confirmWindow.Find<CButton>("currency_btn411");
    CButton* confirm = m_confirmWindow.Find<CButton>("currency_btn412");
    CStaticText* text = m_confirmWindow.Find<CStaticText>("static_txt2");
    if (promotion::ReportFirstMissing({{"currency_btn_close_u21", close},
                                       {"currency_btn411", cancel},
                                       {"currency_btn412", confirm},
                                       {"static_txt2", text}})) {
        m_confirmWindow.Close();
        return 0;
    }
    if (!m_confirmWindow.Place())
        return 0;
    for (CButton* button : {close, cancel}) {
        button->setTag(2);
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnCloseBtnClicked));
    }
    promotion::Show(cancel, promotion::Word(107720012));
    confirm->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnConfirmSendClicked));
    promotion::Show(confirm, promotion::Word(107720011));
    text->SetAlign(3);
    text->SetReturnWidth(text->getContentSize().width);
    promotion::Show(text, promotion::Word(110010019));
    return 1;
}

void CPromotion::CloseConfirmUI() { m_confirmWindow.Close(); }

void CPromotion::OnConfirmSendClicked(CWidget*)
{
    const std::string device = updateGlobal::getInstance()->getAndroidMobileInfo(AndroidMobileInfo_10);
    // An empty value or "无" (none) means no text message is sent and a notice is shown instead; in
    // both cases the confirmation is closed afterwards.
    if (device.empty() || device == "无")
        promotion::Notice(110010023);
    else
        updateGlobal::getInstance()->sendMessage(m_strSmsText);
    promotion::Post(MsgId::kPromoterConfirmClose);
}

int CPromotion::OpenGetRewardUI()
{
    CloseGetRewardUI();
    if (!m_rewardNumWindow.Load(kCountLayout)) {
        promotion::Fail("m_pRewardNum == NULL");
        return 0;
    }
    CButton* close = m_rewardNumWindow.Find<CButton>("currency_btn_close_u1");
    CButton* most = m_rewardNumWindow.Find<CButton>("currency_btn711");
    CButton* confirm = m_rewardNumWindow.Find<CButton>("batch_btn_use_u1");
    CStaticImage* grid = m_rewardNumWindow.Find<CStaticImage>("currency_grid_11");
    CEditbox* count = m_rewardNumWindow.Find<CEditbox>("static_txt_sz");
    CButton* add = m_rewardNumWindow.Find<CButton>("batch_btn_add_u1");
    CButton* reduce = m_rewardNumWindow.Find<CButton>("batch_btn_reduce_u1");
    if (promotion::ReportFirstMissing({{"currency_btn_close_u1", close},
                                       {"currency_btn711", most},
                                       {"batch_btn_use_u1", confirm},
                                       {"currency_grid_11", grid},
                                       {"static_txt_sz", count},
                                       {"batch_btn_add_u1", add},
                                       {"batch_btn_reduce_u1", reduce}})) {
        m_rewardNumWindow.Close();
        return 0;
    }
    if (!m_rewardNumWindow.Place(kCountZ))
        return 0;
    close->setTag(3);
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnCloseBtnClicked));
    most->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnMaxBtnClicked));
    confirm->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnConfirmGetBtnClicked));
    promotion::Show(confirm, promotion::Word(102810047));
    grid->setVisible(false);
    if (CStaticText* name = m_rewardNumWindow.Find<CStaticText>("static_txt_mc"))
        promotion::Show(name, promotion::Word(102810017));
    // The selected reward has to be set before the form is opened. Without one the form, already
    // placed by now, is taken down through the close message and the result is 0.
    if (!m_pCurReward) {
        promotion::Post(MsgId::kPromoterClaimClose);
        return 0;
    }
    // Id and limit are copied, so the count buttons and the claim work from these members and no
    // longer look at m_pCurReward.
    m_nClaimRewardId = m_pCurReward->nRewardId;
    m_nClaimMax = m_pCurReward->nCanGetNum;
    // The count starts at the limit, so add begins disabled: a limit of 5 shows 5 with reduce
    // enabled, a limit of 1 leaves both disabled.
    const int start = m_nClaimMax;
    add->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnAddBtnClicked));
    add->SetIsEnable(false);
    reduce->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnReduceBtnClicked));
    reduce->SetIsEnable(start > 1);
    count->SetMaxTextNum(3);
    count->SetIsHideContent(false);
    // Set before the change listener is attached, so the starting text does not pass through
    // OnGetNumChange.
    count->SetText(std::to_string(start));
    count->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CPromotion::OnGetNumChange));
    count->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CPromotion::OnGetNumInput));
    count->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CPromotion::OnGetNumLeave));
    m_pRewardNum->CenterPosition();
    // Taken after centring, as _MoveRewardNum measures its moves from this resting place.
    m_ptRewardNumPos[0] = m_pRewardNum->getPositionX();
    m_ptRewardNumPos[1] = m_pRewardNum->getPositionY();
    return 1;
}

void CPromotion::CloseGetRewardUI()
{
    // Only a form that is up takes the selection with it. OpenGetRewardUI calls this before
    // reading m_pCurReward, and an unconditional clear would lose the reward it is about to show.
    if (m_pRewardNum)
        m_pCurReward = nullptr;
    m_rewardNumWindow.Close();
    m_nClaimRewardId = 0;
    m_nClaimMax = 0;
}

// The current count is kept only in the box's text, so the add and reduce handlers and the claim
// read it back from there; a missing box counts as 1.
int CPromotion::_ShownCount() const
{
    CEditbox* count = m_rewardNumWindow.Find<CEditbox>("static_txt_sz");
    return count ? StringToInt(count->GetText().c_str()) : 1;
}

void CPromotion::_ShowCount(int n, bool addOn, bool reduceOn)
{
    if (CEditbox* count = m_rewardNumWindow.Find<CEditbox>("static_txt_sz"))
        count->SetText(std::to_string(n));
    if (CButton* add = m_rewardNumWindow.Find<CButton>("batch_btn_add_u1"))
        add->SetIsEnable(addOn);
    if (CButton* reduce = m_rewardNumWindow.Find<CButton>("batch_btn_reduce_u1"))
        reduce->SetIsEnable(reduceOn);
}

void CPromotion::OnAddBtnClicked(CWidget*)
{
    // With a limit of 5, adding to 4 shows 5 and disables add; reduce is enabled because a count
    // just raised can go down again.
    const int n = _ShownCount() + 1;
    _ShowCount(n, n < m_nClaimMax, true);
}

void CPromotion::OnReduceBtnClicked(CWidget*)
{
    const int n = _ShownCount() - 1;
    _ShowCount(n, true, n > 1);
}

void CPromotion::OnMaxBtnClicked(CWidget*) { _ShowCount(m_nClaimMax, false, m_nClaimMax > 1); }

void CPromotion::OnGetNumChange(const std::string& text)
{
    int n = StringToInt(text.c_str());
    // The limit is applied first and the floor of 1 last, so 1 wins even when the limit is 0. With
    // a limit of 5, "12" becomes 5 and "0" becomes 1. A corrected number passes through again
    // unchanged, so writing it back to the box cannot keep altering it.
    if (n > m_nClaimMax)
        n = m_nClaimMax;
    if (n < 1)
        n = 1;
    _ShowCount(n, n < m_nClaimMax, n > 1);
}

void CPromotion::OnConfirmGetBtnClicked(CWidget*)
{
    if (!m_pRewardNum)
        return;
    // The box's text may still be what was typed; the server gets a count it can grant.
    const int n = std::max(1, std::min(_ShownCount(), m_nClaimMax));
    // Sent before the close message, because CloseGetRewardUI sets both the id and the limit to 0.
    // The count comes first, then the reward id.
    promotion::SendInts(MsgId::kPromoterClaim, {n, m_nClaimRewardId});
    promotion::Post(MsgId::kPromoterClaimClose);
}

void CPromotion::_MoveRewardNum(float lift, const char* failure)
{
    if (!m_pRewardNum)
        return;
    // A move still running is stopped so that two do not compete. The target is the stored resting
    // place plus the lift, not the current position, so a repeated focus does not raise the form
    // twice: resting at 300, a lift of 133 goes to 433 and a lift of 0 returns to 300.
    m_pRewardNum->stopAllActions();
    engine::MoveTo* move =
        engine::MoveTo::create(kMoveSeconds, engine::Vec2(m_ptRewardNumPos[0], m_ptRewardNumPos[1] + lift));
    if (!move) {
        promotion::Fail("%s", failure);
        return;
    }
    m_pRewardNum->runAction(move);
}

void CPromotion::OnGetNumInput(CWidget*) { _MoveRewardNum(KeyboardLift(), "创建输入框位置动作失败!"); }

void CPromotion::OnGetNumLeave(CWidget*) { _MoveRewardNum(0.f, "创建输入框位置还原动作失败!"); }

} // namespace Dax
