/*
 * Fills and wires the arena target dialog and turns its buttons into server requests. Init stores
 * the target, loads the layout and hooks the three buttons; Change swaps the target of a dialog
 * already filled. The button handlers read that stored target and finish by posting
 * kArenaChallengeClose instead of closing the window themselves.
 */
#include "Logic/Challenge/Challenge.h"

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

void Send(const CDataBuff& request)
{
    // The message id is already the first int in the buffer, so the buffer goes out as the whole
    // packet.
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

} // namespace

const char* const CChallenge::kLayout = "ui/QX_tzmb.ui";

CChallenge::CChallenge() {}

CChallenge::~CChallenge() { Destroy(); }

void CChallenge::Init(int rank, unsigned long long playerId, const std::string& name)
{
    // Stored before the layout loads, so the target getters answer even when Load fails.
    m_nPlace = rank;
    m_llPlayerId = playerId;
    m_strName = name;
    if (!m_window.Load(kLayout)) return;
    if (CButton* close = m_window.Find<CButton>("Button1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CChallenge::OnColse));
    if (CButton* challenge = m_window.Find<CButton>("Button2")) {
        challenge->SetText(UIText(111100045));
        challenge->SetEventListener(this, static_cast<WidgetCallBack>(&CChallenge::OnChallenge));
    }
    if (CButton* info = m_window.Find<CButton>("Button3")) {
        info->SetText(UIText(111100046));
        info->SetEventListener(this, static_cast<WidgetCallBack>(&CChallenge::OnShowInfo));
    }
    if (CStaticText* title = m_window.Find<CStaticText>("Text2")) title->SetText(UIText(111100057));
    if (CStaticText* hero = m_window.Find<CStaticText>("Text1")) {
        CRole* role = CRole::GetInstance();
        hero->SetText(role ? role->GetName() : std::string());
    }
    _ShowTarget();
    m_window.GetWindow()->setVisible(true);
    m_window.Place();
}

void CChallenge::_ShowTarget()
{
    if (CStaticText* target = m_window.Find<CStaticText>("Text3")) {
        target->SetColor(0, 255, 0);
        target->SetText(m_strName);
    }
}

void CChallenge::Change(int rank, unsigned long long playerId, const std::string& name)
{
    m_nPlace = rank;
    m_llPlayerId = playerId;
    m_strName = name;
    // The name shown follows the target a challenge goes to.
    _ShowTarget();
}

void CChallenge::Destroy() { m_window.Close(); }

void CChallenge::OnColse(CWidget* sender)
{
    (void)sender;
    ::SendMsg(MsgId::kArenaChallengeClose, nullptr, 0);
}

void CChallenge::OnChallenge(CWidget* sender)
{
    (void)sender;
    // -1 and ~0ULL are the members' initial values and mean that no target was set. Nothing is
    // sent then, but the dialog is still asked to close.
    if (m_nPlace != -1 && m_llPlayerId != ~0ULL) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kArenaChallenge));
        request.PushInt(m_nPlace);
        request.PushUInt64(m_llPlayerId);
        Send(request);
    }
    ::SendMsg(MsgId::kArenaChallengeClose, nullptr, 0);
}

void CChallenge::OnShowInfo(CWidget* sender)
{
    (void)sender;
    // Two requests go out for the same player, kind 0 and then kind 1. The close is posted last,
    // and no member is touched after it.
    for (char kind : {0, 1}) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kPlayerRecordRequest));
        request.PushUInt64(m_llPlayerId);
        request.PushChar(kind);
        Send(request);
    }
    ::SendMsg(MsgId::kArenaChallengeClose, nullptr, 0);
}

} // namespace Dax
