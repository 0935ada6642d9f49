/*
 * Shows the size of the hero's team on a button and turns a tap into a message. Init builds the
 * window once from the member list in CRoleTeam, and UpdateData later rewrites only the number.
 */
#include "Logic/Team/Team.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Logic/Team/RoleTeam.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CTeam::kLayout = "ui/party_main_yizudui.ui";

CTeam::CTeam() {}

CTeam::~CTeam() {}

bool CTeam::Init()
{
    if (m_window.IsPlaced())
        return true;
    if (_Build())
        return true;
    ::SendMsg(MsgId::kTeamPanelClose, nullptr, 0);
    return false;
}

bool CTeam::_Build()
{
    CRoleTeam* team = CRoleTeam::GetInstance();
    // Tested before Load, so returning here leaves no window behind to close.
    if (!team || !CLanguageWords::GetInstance() || team->GetMemberInfoVec().empty())
        return false;
    // Without its layout every widget is missing, and the same line says so.
    if (m_window.Load(kLayout)) {
        m_window.Bind("party_btn_ui_u1", m_pButton);
        m_window.Bind("static_txt_sz", m_pCount);
        m_window.Bind("static_txt_wz", m_pCaption);
    }
    if (!m_window.AllBound()) {
        engine::Log::print("CTeam", "组队UICTeamMainUI 有成员指针为NULL");
        m_window.Close();
        return false;
    }
    m_pCount->SetText(std::to_string(team->GetMemberInfoVec().size()));
    m_pCaption->SetText(UIText(101710044));
    m_pButton->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CTeam::_BtnClicked));
    return m_window.Place();
}

void CTeam::UpdateData()
{
    CRoleTeam* team = CRoleTeam::GetInstance();
    // m_pCount is null until the build has bound it, so an update that comes before Init is
    // ignored.
    if (!m_pCount || !team || team->GetMemberInfoVec().empty())
        return;
    m_pCount->SetText(std::to_string(team->GetMemberInfoVec().size()));
}

void CTeam::_BtnClicked(CWidget* widget)
{
    // The tap carries no data; whoever handles the message decides between opening and closing.
    if (widget)
        ::SendMsg(MsgId::kRowTeamTap, nullptr, 0);
}

} // namespace Dax
