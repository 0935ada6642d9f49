#include "ActivityPanels/DiscountActivityButton.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CDiscountActivityButton::CDiscountActivityButton() {}

CDiscountActivityButton::~CDiscountActivityButton() {}

void CDiscountActivityButton::Init()
{
    PanelJournal("CDiscountActivityButton::Init");
}

void CDiscountActivityButton::Destroy()
{
    PanelJournal("CDiscountActivityButton::Destroy");
}

} // namespace Dax
