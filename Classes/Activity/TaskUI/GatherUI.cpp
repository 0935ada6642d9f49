#include "Activity/TaskUI/GatherUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGatherUI::CGatherUI()
{
    PanelJournal("CGatherUI::CGatherUI");
}

CGatherUI::~CGatherUI() {}

void CGatherUI::Init()
{
    PanelJournal("CGatherUI::Init");
}

int CGatherUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CGatherUI::MessageProc");
    return 1;
}

} // namespace Dax
