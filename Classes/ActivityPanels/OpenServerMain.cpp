#include "ActivityPanels/OpenServerMain.h"

#include "Utility/PanelJournal.h"

namespace Dax {

COpenServerMain::COpenServerMain() {}

COpenServerMain::~COpenServerMain() {}

int COpenServerMain::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("COpenServerMain::MessageProc");
    return 1;
}

void COpenServerMain::Update(float dt)
{
    (void)dt;
    PanelJournal("COpenServerMain::Update");
}

} // namespace Dax
