#include "Logic/Shop/PayUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPayUI::CPayUI() {}

CPayUI::~CPayUI() {}

void CPayUI::Init()
{
    PanelJournal("CPayUI::Init");
}

} // namespace Dax
