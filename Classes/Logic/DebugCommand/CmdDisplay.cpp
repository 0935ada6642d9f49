#include "Logic/DebugCommand/CmdDisplay.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCmdDisplay::CCmdDisplay() {}

CCmdDisplay::~CCmdDisplay() {}

void CCmdDisplay::Init()
{
    PanelJournal("CCmdDisplay::Init");
}

void CCmdDisplay::Destroy()
{
    PanelJournal("CCmdDisplay::Destroy");
}

int CCmdDisplay::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CCmdDisplay::MessageProc");
    return 1;
}

} // namespace Dax
