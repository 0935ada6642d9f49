#include "Logic/StarArray/StarArrayBlessTipsUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CStarArrayBlessTipsUI::CStarArrayBlessTipsUI() {}

CStarArrayBlessTipsUI::~CStarArrayBlessTipsUI() {}

bool CStarArrayBlessTipsUI::CreateUI()
{
    return PanelJournal("CStarArrayBlessTipsUI::CreateUI");
}

void CStarArrayBlessTipsUI::Update(float)
{
    PanelJournal("CStarArrayBlessTipsUI::Update");
}

} // namespace Dax
