/*
 * Builds the war's entry dialog and sends the request to enter. Init loads, binds and fills the
 * window, and its result says whether the dialog stands. Both buttons end in the same posted close
 * message; the enter button may send its request first.
 */
#include "Logic/CountryWar/CountryEnter.h"

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCountryEnter::kLayout = "ui/huodongtishi.ui";

namespace {

const char* const kLog = "CountryEnter.log";
const int kWarMap = 20017;

} // namespace

CCountryEnter::CCountryEnter() {}

CCountryEnter::~CCountryEnter() { m_window.Close(); }

bool CCountryEnter::Init()
{
    // An existing window counts as success, so a repeated call neither reloads the layout nor sets
    // the listeners again.
    if (m_window.GetWindow())
        return true;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "m_pButtonEnter创建失败...");
        return false;
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_btn_banner2_d3", m_pEnter);
    CStaticText* body = m_window.Find<CStaticText>("static_txt_nr");
    CStaticText* title = m_window.Find<CStaticText>("static_txt_xx");
    // A missing widget closes the window again, so no half-filled dialog stays up.
    if (!m_window.AllBound() || !body || !title) {
        m_window.Close();
        return false;
    }
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCountryEnter::OnBtnCloseClicked));
    m_pEnter->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCountryEnter::OnEnterBtnClicked));
    body->SetText(UIText(106210003));
    body->SetReturnWidth(PixelToPhysical(300.f));
    title->SetText(UIText(106210001));
    m_pEnter->SetText(UIText(106210002));
    return m_window.Place();
}

void CCountryEnter::OnBtnCloseClicked(CWidget*) { ::SendMsg(MsgId::kCountryEnterClose, nullptr, 0); }

void CCountryEnter::OnEnterBtnClicked(CWidget*)
{
    CRole* hero = CRole::GetInstance();
    // Without a hero the map is unknown, and the request goes out all the same. On the war map the
    // click just closes the dialog.
    if (!hero || hero->GetMapID() != kWarMap) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kCountryWarEnter));
        request.PushChar(1);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
    ::SendMsg(MsgId::kCountryEnterClose, nullptr, 0);
}

} // namespace Dax
