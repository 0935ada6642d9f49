/*
 * Shows the stall earnings the server reports and lets the player collect them.
 * CTransactionLogic::MessageProc takes two messages: the amount, which creates, updates or deletes
 * the CCanReceiveGold object, and the close request, which takes down its dialog. That object puts
 * up the main-screen button, and a tap on it builds the dialog from the last stored amount. The
 * dialog's own buttons change no state here: they send messages or open the recharge page, and the
 * amount shown changes when the next earnings message arrives.
 */
#include "Logic/Stall/TransactionLogic.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Stall/StallWidgets.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

namespace {

const char* const kLog = "CanReceiveGold.log";
const char* const kButtonLayout = "ui/baitan_mail_xiaoxi.ui";
const char* const kDialogLayout = "ui/baitan_yiyuanbao.ui";

// The recharge buttons' rule: these platforms take the payment themselves.
bool PaysDirectly(int platform) { return platform == 101 || platform == 108 || platform == 124 || platform == 126; }

}  // namespace

CCanReceiveGold::CCanReceiveGold() : m_button(m_pButtonForm), m_dialog(m_pDialogForm) {}

// Takes down the dialog and then the button, so deleting the object is enough to clear both from
// the screen.
CCanReceiveGold::~CCanReceiveGold()
{
    DestroyReceiveGold();
    DestroyMainBtn();
}

// The caller owns the result. It is returned even when the button could not be built, in which
// case only the log tells.
CCanReceiveGold* CCanReceiveGold::Create()
{
    CCanReceiveGold* earnings = new CCanReceiveGold();
    earnings->CreateMainBtn();
    return earnings;
}

// The amount is stored first because the dialog may be closed; CreateReceiveGold reads it back
// when the dialog opens later.
void CCanReceiveGold::SetGold(int gold)
{
    m_nGold = gold;
    SetCanRecGold(gold);
}

void CCanReceiveGold::CreateMainBtn()
{
    if (m_pButtonForm) {
        Sarnik::CLog::Log(kLog, "CCanReceiveGold::CreateMainBtn 主面板按钮重复初始化");
        return;
    }
    if (!m_button.Load(kButtonLayout)) {
        Sarnik::CLog::Log(kLog, "CCanReceiveGold::CreateMainBtn 创建主面板按钮失败");
        return;
    }
    CButton* button = m_button.Find<CButton>("bagmail_icon201");
    if (!button) {
        Sarnik::CLog::Log(kLog, "CCanReceiveGold::CreateMainBtn 获取主面板按钮失败");
        return;
    }
    button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCanReceiveGold::MainBtnCallBack));
    m_button.Place();
}

void CCanReceiveGold::DestroyMainBtn() { m_button.Close(); }

// True only when the dialog was built and placed by this call; an already open dialog gives false
// and is left alone.
bool CCanReceiveGold::CreateReceiveGold()
{
    if (m_pDialogForm) return false;
    if (!m_dialog.Load(kDialogLayout)) {
        Sarnik::CLog::Log(kLog, "CCanReceiveGold::Init 创建界面失败");
        return false;
    }
    m_bDialogShown = false;
    stallui::SetLabel(m_dialog.Find<CWidget>("static_txt6"), 101010053);
    stallui::SetLabel(m_dialog.Find<CWidget>("static_txt4"), 101010054);
    stallui::SetLabel(m_dialog.Find<CWidget>("static_txt3"), 101010057);
    stallui::SetLabel(m_dialog.Find<CWidget>("static_txt2"), 101010058);
    stallui::SetLabel(m_dialog.Find<CWidget>("static_txt1"), 101010059);
    CButton* collect = m_dialog.Find<CButton>("currency_btn212");
    CButton* recharge = m_dialog.Find<CButton>("currency_btn211");
    stallui::SetLabel(collect, 101010055);
    stallui::SetLabel(recharge, 101010056);
    CButton* close = m_dialog.Find<CButton>("currency_btn_close_u21");
    if (!close) {
        Sarnik::CLog::Log(kLog, "CCanReceiveGold::Init 关闭按钮");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCanReceiveGold::CloseCallBack));
    if (!collect) {
        Sarnik::CLog::Log(kLog, "CCanReceiveGold::Init 领取元宝");
        return false;
    }
    collect->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCanReceiveGold::GetGoldCallBack));
    if (!recharge) {
        Sarnik::CLog::Log(kLog, "CCanReceiveGold::Init 充值");
        return false;
    }
    recharge->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCanReceiveGold::RechargeCallBack));
    for (const char* name : {"static_txt1", "static_txt2"})
        if (CStaticText* label = m_dialog.Find<CStaticText>(name)) label->SetReturnWidth(label->getContentSize().width);
    // Filled in before Place, so the dialog appears with its amount already set.
    SetCanRecGold(m_nGold);
    m_bDialogShown = m_dialog.Place();
    return m_bDialogShown;
}

void CCanReceiveGold::DestroyReceiveGold()
{
    m_dialog.Close();
    m_bDialogShown = false;
}

void CCanReceiveGold::SetCanRecGold(int gold)
{
    if (!m_pDialogForm) return;
    CStaticText* amount = m_dialog.Find<CStaticText>("static_txt5");
    if (!amount) {
        Sarnik::CLog::Log(kLog, "CCanReceiveGold::Init 元宝展示控件获取失败");
        return;
    }
    amount->SetText(std::to_string(gold));
}

void CCanReceiveGold::MainBtnCallBack(CWidget*)
{
    CreateReceiveGold();
    // With the dialog already open the call above returns at once, and this line still refreshes
    // its amount.
    SetCanRecGold(m_nGold);
}

void CCanReceiveGold::GetGoldCallBack(CWidget*)
{
    CDataBuff request;
    request.PushInt(MsgId::kStallEarningsCollect);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

// Platform 108 opens the web page directly; platform 100, or no login data at all, sends the bag's
// recharge message instead.
void CCanReceiveGold::RechargeCallBack(CWidget*)
{
    const CLoginData* login = CLoginData::GetInstance();
    if (login && PaysDirectly(login->m_nPlatformId)) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        return;
    }
    SendMsg(MsgId::kBagWinRecharge, nullptr, 0);
}

// Closing goes round through the message: MessageProc answers this id with DestroyReceiveGold, and
// the main-screen button stays.
void CCanReceiveGold::CloseCallBack(CWidget*) { SendMsg(MsgId::kStallEarningsClose, nullptr, 0); }

CTransactionLogic::CTransactionLogic() {}

CTransactionLogic::~CTransactionLogic() {}

void CTransactionLogic::HandleCanReceiveGold(CDataParse& in)
{
    const int gold = in.ReadINT();
    // Tested before the amount is used: a short message would otherwise act on a value that was
    // never read, while now the current button and amount stay.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "122110 short, dropped");
        return;
    }
    if (gold == 0) {
        m_pEarnings.reset();
        return;
    }
    // Created only for the first nonzero amount: 500 followed by 300 keeps the same button and any
    // open dialog and just changes the figure.
    if (!m_pEarnings) m_pEarnings.reset(CCanReceiveGold::Create());
    m_pEarnings->SetGold(gold);
}

// Returns 1 for the two ids it handles, even when the content was dropped, and 0 for others.
int CTransactionLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kStallEarningsClose) {
        if (m_pEarnings) m_pEarnings->DestroyReceiveGold();
        return 1;
    }
    if (id == MsgId::kStallEarnings) {
        // A null payload counts as zero bytes whatever length came with it.
        CDataParse in(payload, payload ? length : 0, true);
        HandleCanReceiveGold(in);
        return 1;
    }
    return 0;
}

} // namespace Dax
