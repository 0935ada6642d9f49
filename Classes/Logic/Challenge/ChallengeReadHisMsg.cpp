#include "Logic/Challenge/ChallengeReadHisMsg.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChallengeReadHisMsg::CChallengeReadHisMsg() {}

CChallengeReadHisMsg::~CChallengeReadHisMsg() {}

void CChallengeReadHisMsg::Init()
{
    PanelJournal("CChallengeReadHisMsg::Init");
}

void CChallengeReadHisMsg::DestroyUI()
{
    PanelJournal("CChallengeReadHisMsg::DestroyUI");
}

} // namespace Dax
