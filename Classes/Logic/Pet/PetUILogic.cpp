#include "Logic/Pet/PetUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPetUILogic::CPetUILogic()
{
    PanelJournal("CPetUILogic::CPetUILogic");
}

CPetUILogic::~CPetUILogic() {}

void CPetUILogic::OpenUI(unsigned int)
{
    PanelJournal("CPetUILogic::OpenUI");
}

void CPetUILogic::CloseUI()
{
    PanelJournal("CPetUILogic::CloseUI");
}

int CPetUILogic::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CPetUILogic::MessageProc");
    return 1;
}

void CPetUILogic::Update(float)
{
    PanelJournal("CPetUILogic::Update");
}

} // namespace Dax
