#include "Logic/EquipLogic/Melting.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMelting::CMelting()
{
    PanelJournal("CMelting::CMelting");
}

CMelting::~CMelting() {}

int CMelting::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CMelting::MessageProc");
    return 1;
}

void CMelting::Update(float)
{
    PanelJournal("CMelting::Update");
}

} // namespace Dax
