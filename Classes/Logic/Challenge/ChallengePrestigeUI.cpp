#include "Logic/Challenge/ChallengePrestigeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChallengePrestigeUI::CChallengePrestigeUI() {}

CChallengePrestigeUI::~CChallengePrestigeUI() {}

void CChallengePrestigeUI::Init()
{
    PanelJournal("CChallengePrestigeUI::Init");
}

void CChallengePrestigeUI::DestroyUI()
{
    PanelJournal("CChallengePrestigeUI::DestroyUI");
}

} // namespace Dax
