#include "Logic/Mail/MailLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMailLogic::CMailLogic()
{
    PanelJournal("CMailLogic::CMailLogic");
}

CMailLogic::~CMailLogic() {}

int CMailLogic::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CMailLogic::MessageProc");
    return 1;
}

void CMailLogic::Update(float)
{
    PanelJournal("CMailLogic::Update");
}

} // namespace Dax
