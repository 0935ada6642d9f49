#include "Logic/Package/ProPackageUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CProPackageUI::CProPackageUI()
{
    PanelJournal("CProPackageUI::CProPackageUI");
}

CProPackageUI::~CProPackageUI() {}

void CProPackageUI::OnOpenUI()
{
    PanelJournal("CProPackageUI::OnOpenUI");
}

void CProPackageUI::OnCloseUI()
{
    PanelJournal("CProPackageUI::OnCloseUI");
}

} // namespace Dax
