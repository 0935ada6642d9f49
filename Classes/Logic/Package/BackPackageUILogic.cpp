#include "Logic/Package/BackPackageUILogic.h"

#include "Config/CItem.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/core/Events.h"
#include "Utility/PanelJournal.h"

namespace Dax {

namespace {
CBackPackageUILogic::SCellLinks s_cellLinks;
} // namespace

void CBackPackageUILogic::SetCellLinks(const SCellLinks& links)
{
    s_cellLinks = links;
}

CBackPackageUILogic::CBackPackageUILogic()
{
    PanelJournal("CBackPackageUILogic::CBackPackageUILogic");
    if (s_cellLinks.pBus)
        m_listeners.Listen(s_cellLinks.pBus(), CBackpacketCellRequestEvent::EventName, this,
                           &CBackPackageUILogic::OnCellRequest);
}

void CBackPackageUILogic::OnCellRequest(Event& event)
{
    CBackpacketCellRequestEvent* ask = dynamic_cast<CBackpacketCellRequestEvent*>(&event);
    CEventDispatcher* bus = s_cellLinks.pBus ? s_cellLinks.pBus() : nullptr;
    if (!ask || !bus)
        return;
    CBackpacketCellBackEvent back;
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        const CPackage& cells = bag->GetPackage();
        for (int cell = 1; cell <= cells.GetPackageSize(); ++cell) {
            CItem* item = cells.GetItem(cell);
            if (!item || static_cast<int>(item->GetTempleteId()) != ask->nItemId)
                continue;
            back.nFound = 1;
            if (s_cellLinks.pCellPosition && !s_cellLinks.pCellPosition(cell, back.fX, back.fY)) {
                back.fX = 0.f;
                back.fY = 0.f;
            }
            break;
        }
    }
    bus->DispatchEvent(back);
}

CBackPackageUILogic::~CBackPackageUILogic() {}

bool CBackPackageUILogic::Initialize()
{
    return PanelJournal("CBackPackageUILogic::Initialize");
}

int CBackPackageUILogic::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CBackPackageUILogic::MessageProc");
    return 1;
}

void CBackPackageUILogic::OnCancel()
{
    PanelJournal("CBackPackageUILogic::OnCancel");
}

void CBackPackageUILogic::OnUpdate(float)
{
    PanelJournal("CBackPackageUILogic::OnUpdate");
}

} // namespace Dax
