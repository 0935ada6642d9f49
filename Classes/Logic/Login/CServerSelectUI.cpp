#include "Logic/Login/CServerSelectUI.h"

namespace Dax {

const char* const CServerSelectUI::kLabelLayout = "ui/accountinput_form02.ui";
const char* const CServerSelectUI::kContainerLayout = "ui/hintmap_huadong.ui";

CServerSelectUI::CServerSelectUI()
    : m_selServerId(0), m_selLabelTag(0), m_pSelMarks{nullptr, nullptr, nullptr}, m_pAccountForm(nullptr),
      m_pServerArea(nullptr), m_pBackButton(nullptr), m_pEnterButton(nullptr), m_pTipsText(nullptr),
      m_pScroll(nullptr), m_pRecommendForm(nullptr), m_pRecentForm(nullptr), m_pAllServerForm(nullptr),
      m_mayEnterMaintained(false)
{
}

CServerSelectUI::~CServerSelectUI() {}
bool CServerSelectUI::Attach(CWidgetForm*) { return false; }
void CServerSelectUI::Detach() {}
void CServerSelectUI::SetServers(const std::vector<SServer>& servers) { m_servers = servers; }
void CServerSelectUI::ClearServers() { m_servers.clear(); }
bool CServerSelectUI::UpdateServerListNew() { return false; }
void CServerSelectUI::ShowServerListNew() {}
void CServerSelectUI::CreateSelEffect(engine::Sprite*&, CWidgetForm*) {}
CWidgetForm* CServerSelectUI::GenServLabel(const SServer*) { return nullptr; }
CWidgetForm* CServerSelectUI::AddServLabel(const SServer*, int&, CWidgetForm*) { return nullptr; }
void CServerSelectUI::OnScrollOverOneCallback(int, int) {}
void CServerSelectUI::SetDefaultServer() {}
void CServerSelectUI::CallBackSelServer(CWidget*) {}
void CServerSelectUI::OnBtnLoginBeClicked(CWidget*) {}
void CServerSelectUI::GoToGameServer() {}
void CServerSelectUI::onClickBack(CWidget*) {}
void CServerSelectUI::CloseServerListUI() {}
const CServerSelectUI::SServer* CServerSelectUI::GetServer(int) const { return nullptr; }
void CServerSelectUI::ClearSelection() { m_selServerId = 0; m_selLabelTag = 0; }
void CServerSelectUI::_Report(const std::string&) {}
void CServerSelectUI::_Stat(int, int) {}
void CServerSelectUI::_ShowSelection(const SServer*) {}

} // namespace Dax
