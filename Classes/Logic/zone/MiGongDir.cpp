#include "Logic/zone/MiGongDir.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMiGongDir::CMiGongDir() {}

CMiGongDir::~CMiGongDir() {}

void CMiGongDir::OpenUI(const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    PanelJournal("CMiGongDir::OpenUI");
}

} // namespace Dax
