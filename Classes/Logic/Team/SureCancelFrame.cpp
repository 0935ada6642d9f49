/*
 * Asks the player one question with two buttons; agreeing sends a single prepared request to the
 * server, and declining sends nothing. Init keeps the request id, player id and flag, and the sure
 * button later packs them in that order. Both buttons end by posting the close message instead of
 * closing the window themselves.
 */
#include "Logic/Team/SureCancelFrame.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CSureCancelFrame::kLayout = "ui/party_quit.ui";

CSureCancelFrame::CSureCancelFrame() {}

CSureCancelFrame::~CSureCancelFrame() {}

bool CSureCancelFrame::Init(const std::string& text, int requestId, unsigned long long playerId, unsigned char flag)
{
    // Stored ahead of the placed check, so the sure button sends the values of the latest Init
    // even when the window already stands.
    m_nRequestId = requestId;
    m_llPlayerId = playerId;
    m_cFlag = flag;
    if (m_window.IsPlaced())
        return true;
    if (_Build(text))
        return true;
    ::SendMsg(MsgId::kTeamConfirmClose, nullptr, 0);
    return false;
}

bool CSureCancelFrame::_Build(const std::string& text)
{
    if (!CLanguageWords::GetInstance())
        return false;
    // Without its layout every widget is missing, and the same line says so.
    if (m_window.Load(kLayout)) {
        m_window.Bind("static_txt_xx", m_pText);
        m_window.Bind("currency_btn_banner2_d1", m_pSure);
        m_window.Bind("currency_btn_banner2_d2", m_pCancel);
    }
    // One missing widget fails the whole build, which is why the pointers are used below without
    // checks of their own.
    if (!m_window.AllBound()) {
        engine::Log::print("CSureCancelFrame", "初始化确认取消UI数据CSureCancelFrame有指针为NULL");
        m_window.Close();
        return false;
    }
    m_pText->SetText(text);
    m_pSure->SetText(UIText(101710046));
    m_pCancel->SetText(UIText(101710045));
    m_pSure->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CSureCancelFrame::_SureClick));
    m_pCancel->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CSureCancelFrame::_CancelClick));
    return m_window.Place();
}

void CSureCancelFrame::_SureClick(CWidget* widget)
{
    // A call without a widget is no real tap and must send nothing.
    if (!widget)
        return;
    CDataBuff request;
    request.PushInt(m_nRequestId);
    request.PushUInt64(m_llPlayerId);
    request.PushChar(static_cast<char>(m_cFlag));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    ::SendMsg(MsgId::kTeamConfirmClose, nullptr, 0);
}

void CSureCancelFrame::_CancelClick(CWidget* widget)
{
    if (widget)
        ::SendMsg(MsgId::kTeamConfirmClose, nullptr, 0);
}

} // namespace Dax
