/*
 * Asks the player before leaving a zone. Init builds the box, and both buttons end in the close
 * message on which the hub removes it, so neither handler closes the window itself. Confirming
 * first sends the leave request to the server and does not wait for the answer.
 */
#include "Logic/zone/ScenarioZoneQuitBox.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CScenarioZoneQuitBox::kLayout = "ui/zone_quit.ui";

namespace {

const char* const kLog = "CScenarioZoneQuitBox.log";

// The table's text, or the fallback when the table lacks it.
std::string TextOr(int id, const char* fallback)
{
    // Without the word table itself the fallback is used as well.
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, fallback) : fallback;
}

} // namespace

CScenarioZoneQuitBox::CScenarioZoneQuitBox() {}

CScenarioZoneQuitBox::~CScenarioZoneQuitBox() {}

void CScenarioZoneQuitBox::Init()
{
    // A second call keeps the box that is already open.
    if (m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "m_pRootUI创建失败...");
        return;
    }
    if (CButton* sure = m_window.Find<CButton>("currency_btn_banner2_d1")) {
        sure->SetText(TextOr(103610041, "Sure"));
        sure->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneQuitBox::OnExit));
    }
    if (CButton* cancel = m_window.Find<CButton>("currency_btn_banner2_d2")) {
        cancel->SetText(TextOr(103610042, "Cancel"));
        cancel->SetEventListener(this, static_cast<WidgetCallBack>(&CScenarioZoneQuitBox::OnCancel));
    }
    if (CStaticText* body = m_window.Find<CStaticText>("static_txt_xx")) {
        // The wrap width is set before the text, so the text is broken to it.
        body->SetReturnWidth(PixelToPhysical(215));
        body->SetText(UIText(103610043));
    }
    // Made visible only once it has been placed.
    if (m_window.Place())
        m_window.GetWindow()->setVisible(true);
}

void CScenarioZoneQuitBox::Destroy() { m_window.Close(); }

void CScenarioZoneQuitBox::OnExit(CWidget* widget)
{
    (void)widget;
    CDataBuff leave;
    leave.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
    // The request goes out before the box is told to close. After the close message no member is
    // used, so the handler does not depend on the box still being there; keep it that way.
    SendMsgToServer(leave.GetData(), static_cast<unsigned int>(leave.GetLength()));
    ::SendMsg(MsgId::kStoryZoneQuitBoxClose, nullptr, 0);
    CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance();
    // A team member in the sand field gets a notice on top of the request.
    if (sandField && sandField->IsTeamInZone())
        ::SendNoticeMsg(2, UIText(111300057).c_str());
    ::SendMsg(MsgId::kFourBeastsRewardClose, nullptr, 0);
}

void CScenarioZoneQuitBox::OnCancel(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kStoryZoneQuitBoxClose, nullptr, 0);
}

} // namespace Dax
