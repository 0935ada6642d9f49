#include "ActivityPanels/HolidayButton.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CHolidayButton::CHolidayButton() {}

CHolidayButton::~CHolidayButton() {}

void CHolidayButton::Init()
{
    PanelJournal("CHolidayButton::Init");
}

void CHolidayButton::Destroy()
{
    PanelJournal("CHolidayButton::Destroy");
}

} // namespace Dax
