#include "Logic/zone/ZoneBullNotice.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CZoneBullNotice::CZoneBullNotice() {}

CZoneBullNotice::~CZoneBullNotice() {}

void CZoneBullNotice::Init(int value)
{
    (void)value;
    PanelJournal("CZoneBullNotice::Init");
}

} // namespace Dax
