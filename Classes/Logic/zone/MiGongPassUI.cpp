#include "Logic/zone/MiGongPassUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMiGongPassUI::CMiGongPassUI() {}

CMiGongPassUI::~CMiGongPassUI() {}

void CMiGongPassUI::OpenUI(const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    PanelJournal("CMiGongPassUI::OpenUI");
}

} // namespace Dax
