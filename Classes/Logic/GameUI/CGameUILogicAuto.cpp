// The UI hub's share of auto-play: the settings window, the sell filter window and
// the auto-sell confirmation.

#include "Logic/AutoMachine/CAutoSellBag.h"
#include "Logic/AutoMachine/CAutoSellSetUI.h"
#include "Logic/AutoMachine/CPlugSetUI.h"
#include "Logic/GameUI/CGameUILogic.h"

namespace Dax {

void CGameUILogic::_CreatePlugSetUI()
{
    if (m_pPlugSetUI)
        return;
    m_pPlugSetUI = new CPlugSetUI();
    m_pPlugSetUI->Init();
}

void CGameUILogic::_DestroyPlugSetUI()
{
    delete m_pPlugSetUI;
    m_pPlugSetUI = nullptr;
}

void CGameUILogic::_CreateAutoSellSetUI()
{
    if (m_pAutoSellSetUI)
        return;
    m_pAutoSellSetUI = new CAutoSellSetUI();
    m_pAutoSellSetUI->Init();
}

void CGameUILogic::_DestroyAutoSellSetUI()
{
    delete m_pAutoSellSetUI;
    m_pAutoSellSetUI = nullptr;
}

void CGameUILogic::_PlugSetMessage(unsigned int id, const void* payload, unsigned int length)
{
    if (m_pPlugSetUI)
        m_pPlugSetUI->MessageProc(id, payload, length);
}

void CGameUILogic::_OpenAutoSellBag()
{
    if (m_pAutoSellBag)
        m_pAutoSellBag->OpenUI();
}

void CGameUILogic::_CloseAutoSellBag()
{
    if (m_pAutoSellBag)
        m_pAutoSellBag->CloseUI();
}

} // namespace Dax
