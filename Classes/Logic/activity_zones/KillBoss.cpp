#include "Logic/activity_zones/KillBoss.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CKillBoss::CKillBoss() {}

CKillBoss::~CKillBoss() {}

int CKillBoss::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CKillBoss::MsgProc");
    return 1;
}

} // namespace Dax
