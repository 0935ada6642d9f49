// The hub's share of the map change: the flow lives as long as the hub.
#include "Logic/GameUI/CGameUILogic.h"

#include "Logic/MapLogic/TransferLogic.h"

namespace Dax {

void CGameUILogic::_CreatTransferLogic()
{
    if (m_pTransferLogic)
        return;
    // One flow for the client: a hub made again takes over none of another's.
    if (CTransferLogic::GetInstance())
        return;
    m_pTransferLogic = new CTransferLogic();
    m_pTransferLogic->Init();
}

void CGameUILogic::_DestroyTransfer()
{
    delete m_pTransferLogic;
    m_pTransferLogic = nullptr;
}

} // namespace Dax
