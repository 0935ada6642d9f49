#include "Logic/Challenge/ChallengeMyRankUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChallengeMyRankUI::CChallengeMyRankUI() {}

CChallengeMyRankUI::~CChallengeMyRankUI() {}

void CChallengeMyRankUI::Init()
{
    PanelJournal("CChallengeMyRankUI::Init");
}

void CChallengeMyRankUI::DestroyUI()
{
    PanelJournal("CChallengeMyRankUI::DestroyUI");
}

} // namespace Dax
