#include "Logic/Challenge/ChallengeLogic.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

CChallengeLogic::CChallengeLogic() {}

CChallengeLogic::~CChallengeLogic() {}

int CChallengeLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kArenaPrestige) {
        CDataParse in(payload, length);
        const int prestige = in.ReadINT();
        if (in.Failed()) {
            ReportNoFileInfo("104115 of %u bytes dropped", length);
            return 1;
        }
        m_nPrestige = prestige;
        ::SendMsg(MsgId::kPrestigeChanged, nullptr, 0);
        return 1;
    }
    PanelJournal("CChallengeLogic::MessageProc");
    return 1;
}

void CChallengeLogic::update(float dt)
{
    (void)dt;
    PanelJournal("CChallengeLogic::update");
}

} // namespace Dax
