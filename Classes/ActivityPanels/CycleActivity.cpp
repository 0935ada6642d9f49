#include "ActivityPanels/CycleActivity.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCycleActivity::CCycleActivity() {}

CCycleActivity::~CCycleActivity() {}

CCycleActivity* CCycleActivity::Create()
{
    PanelJournal("CCycleActivity::Create");
    return new CCycleActivity();
}

int CCycleActivity::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CCycleActivity::MessageProc");
    return 1;
}

void CCycleActivity::OnUpdate(float dt)
{
    (void)dt;
    PanelJournal("CCycleActivity::OnUpdate");
}

} // namespace Dax
