// The UI hub's share of auto-play: the settings window's messages and the auto-sell
// confirmation (the windows' create and destroy are catalogue rows).

#include "Logic/AutoMachine/CAutoSellBag.h"
#include "Logic/AutoMachine/CPlugSetUI.h"
#include "Logic/GameUI/CGameUILogic.h"

namespace Dax {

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
