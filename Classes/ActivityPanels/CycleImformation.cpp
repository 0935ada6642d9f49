/*
 * Asks the player to confirm a claim. Init reads id, type and amount, puts the amount into the
 * text and connects the two buttons; OnOk sends the stored id and type, and OnCancel sends nothing
 * to the server. Both then post the close message, as Init does when the window cannot be built.
 */
#include "ActivityPanels/CycleImformation.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

void Close() { ::SendMsg(MsgId::kCycleInfoClose, nullptr, 0); }

} // namespace

const char* const CCycleImformation::kLayout = "ui/updatehint.ui";

CCycleImformation::CCycleImformation() {}

CCycleImformation::~CCycleImformation() { m_window.Close(); }

void CCycleImformation::Init(CDataParse& parser)
{
    // A short payload reads its missing fields as 0: the dialog still asks.
    m_nActivityID = parser.ReadINT();
    m_nActivityType = parser.ReadINT();
    m_nAmount = parser.ReadINT();
    // Everything below works on the loaded window, so a failure has to return here.
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CCycleImformation.log", "m_pRootUI创建失败...");
        Close();
        return;
    }
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt1")) {
        text->setVisible(true);
        text->SetText(FormatUIText(UIText(108500013), {m_nAmount}));
    }
    // This dialog needs one line of text, so the layout's second one is hidden.
    if (CStaticText* second = m_window.Find<CStaticText>("static_txt2"))
        second->setVisible(false);
    if (CButton* ok = m_window.Find<CButton>("currency_btn411")) {
        ok->SetText(UIText(100910015));
        ok->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleImformation::OnOk));
    }
    if (CButton* cancel = m_window.Find<CButton>("currency_btn412")) {
        cancel->SetText(UIText(100910016));
        cancel->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleImformation::OnCancel));
    }
    m_window.GetWindow()->setVisible(true);
}

void CCycleImformation::Destroy() { m_window.Close(); }

void CCycleImformation::OnOk(CWidget*)
{
    // The amount is only displayed and stays out of the request. The push order is the wire order,
    // the same as in CCycleActivityBuy::OnOK.
    CDataBuff request;
    request.PushInt(MsgId::kActivityRewardCollect);
    request.PushInt(m_nActivityID);
    request.PushInt(m_nActivityType);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    Close();
}

void CCycleImformation::OnCancel(CWidget*) { Close(); }

} // namespace Dax
