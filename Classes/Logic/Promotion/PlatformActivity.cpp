#include "Logic/Promotion/PlatformActivity.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPlatformActivity::CPlatformActivity() {}

CPlatformActivity::~CPlatformActivity() {}

int CPlatformActivity::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CPlatformActivity::MessageProc");
    return 1;
}

void CPlatformActivity::Update(float dt)
{
    (void)dt;
    PanelJournal("CPlatformActivity::Update");
}

} // namespace Dax
