#include "ActivityPanels/Holiday.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CHoliday::CHoliday() {}

CHoliday::~CHoliday() {}

void CHoliday::Init()
{
    PanelJournal("CHoliday::Init");
}

void CHoliday::Destroy()
{
    PanelJournal("CHoliday::Destroy");
}

} // namespace Dax
