/*
 * Runs the arena's paid-action dialog. Init loads the layout, picks the text by kind and disables
 * OK when the counters leave nothing to buy. The kind and the panel id travel in the buttons'
 * tags, which the click handlers read back, so no member keeps them. A click posts a close
 * message; the window itself goes in DestroyUI.
 */
#include "Logic/Challenge/ChallengePay.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const std::size_t kTextBytes = 512;
const int kMostPurchases = 5;

void PostClose(int panel)
{
    CDataBuff payload;
    payload.PushInt(panel);
    ::SendMsg(MsgId::kArenaPanelClose, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

} // namespace

const char* const CChallengePay::kLayout = "ui/QX_cishu.ui";

CChallengePay::CChallengePay() {}

CChallengePay::~CChallengePay() { DestroyUI(); }

void CChallengePay::DestroyUI() { m_window.Close(); }

void CChallengePay::Init(int textId, int kind)
{
    // A second Init on a standing window is reported and changes nothing; DestroyUI has to come
    // first.
    if (m_window.GetWindow()) {
        ReportNoFileInfo("m_pMainForm != NULL");
        return;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        ReportNoFileInfo("m_pMainForm == NULL");
        return;
    }
    CButton* ok = m_window.Find<CButton>("Button_queding");
    if (!ok) {
        ReportNoFileInfo("控件获取失败:%s", "Button_queding");
        return;
    }
    ok->setTag(kind);
    ok->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengePay::OnOkBtnClick));

    // Stands in when there is no arena logic, so the code below needs no null check.
    static const SSweepInfoBean s_none;
    const CChallengeLogic* logic = CChallengeLogic::GetInstance();
    const SSweepInfoBean& info = logic ? logic->GetRandList().stSweepInfo : s_none;
    std::string text;
    // textId is not used for kind 1: the text is fixed and takes the split seconds. A cool-down of
    // 3725 gives 1, 2 and 5.
    if (kind == 1) {
        const int h = info.nCoolDown / 3600, m = info.nCoolDown % 3600 / 60, s = info.nCoolDown % 60;
        text = FormatUIValues(UIText(111100019), {h, m, s}, kTextBytes);
        // OK is disabled when no wait is left, or when the used attempts equal the allowed ones.
        if ((h == 0 && m == 0 && s == 0) || info.nUsedTimes == info.nMaxTimes) ok->SetIsEnable(false);
    } else {
        text = UIText(textId);
        if (info.nBuyTimes == kMostPurchases) ok->SetIsEnable(false);
    }
    CStaticText* label = m_window.Find<CStaticText>("StaticText");
    if (!label) {
        ReportNoFileInfo("控件获取失败:%s", "StaticText");
        return;
    }
    label->SetText(text);
    label->SetReturnWidth(label->getContentSize().width);
    for (const char* name : {"Button_close", "Button_quxiao"}) {
        CButton* button = m_window.Find<CButton>(name);
        if (!button) {
            ReportNoFileInfo("控件获取失败:%s", name);
            return;
        }
        button->setTag(kArenaPayPanel);
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengePay::OnCloseBtnClick));
    }
}

// The dialog is closed without waiting for an answer to the request. A sender that is not a button
// sends no request but still closes it.
void CChallengePay::OnOkBtnClick(CWidget* sender)
{
    if (CButton* button = dynamic_cast<CButton*>(sender)) {
        CDataBuff request;
        // The buffer itself starts with the message id; the kind follows as a second int.
        request.PushInt(static_cast<int>(MsgId::kArenaPurchase));
        request.PushInt(button->getTag());
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
    PostClose(kArenaPayPanel);
}

void CChallengePay::OnCloseBtnClick(CWidget* sender)
{
    if (CButton* button = dynamic_cast<CButton*>(sender)) PostClose(button->getTag());
}

} // namespace Dax
