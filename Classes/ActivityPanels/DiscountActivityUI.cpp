#include "ActivityPanels/DiscountActivityUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CDiscountActivityUI::CDiscountActivityUI() {}

CDiscountActivityUI::~CDiscountActivityUI() {}

void CDiscountActivityUI::Init()
{
    PanelJournal("CDiscountActivityUI::Init");
}

void CDiscountActivityUI::Destroy()
{
    PanelJournal("CDiscountActivityUI::Destroy");
}

} // namespace Dax
