#include "Logic/Challenge/ChallengeLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChallengeLogic::CChallengeLogic() {}

CChallengeLogic::~CChallengeLogic() {}

int CChallengeLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CChallengeLogic::MessageProc");
    return 1;
}

void CChallengeLogic::update(float dt)
{
    (void)dt;
    PanelJournal("CChallengeLogic::update");
}

} // namespace Dax
