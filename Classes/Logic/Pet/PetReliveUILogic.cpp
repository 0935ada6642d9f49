#include "Logic/Pet/PetReliveUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPetReliveUILogic::CPetReliveUILogic()
{
    PanelJournal("CPetReliveUILogic::CPetReliveUILogic");
}

CPetReliveUILogic::~CPetReliveUILogic() {}

int CPetReliveUILogic::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CPetReliveUILogic::MessageProc");
    return 1;
}

void CPetReliveUILogic::Update(float)
{
    PanelJournal("CPetReliveUILogic::Update");
}

} // namespace Dax
