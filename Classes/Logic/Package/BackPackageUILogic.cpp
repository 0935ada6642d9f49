#include "Logic/Package/BackPackageUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBackPackageUILogic::CBackPackageUILogic()
{
    PanelJournal("CBackPackageUILogic::CBackPackageUILogic");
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
