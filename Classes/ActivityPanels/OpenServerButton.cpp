#include "ActivityPanels/OpenServerButton.h"

#include "Utility/PanelJournal.h"

namespace Dax {

COpenServerButton::COpenServerButton() {}

COpenServerButton::~COpenServerButton() {}

void COpenServerButton::Init()
{
    PanelJournal("COpenServerButton::Init");
}

void COpenServerButton::Destroy()
{
    PanelJournal("COpenServerButton::Destroy");
}

int COpenServerButton::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("COpenServerButton::MessageProc");
    return 1;
}

} // namespace Dax
