#include "Logic/FourBeasts/FourBeastsTipsUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFourBeastsTipsUI::CFourBeastsTipsUI() {}

CFourBeastsTipsUI::~CFourBeastsTipsUI() {}

bool CFourBeastsTipsUI::CreateUI(int)
{
    return PanelJournal("CFourBeastsTipsUI::CreateUI");
}

} // namespace Dax
