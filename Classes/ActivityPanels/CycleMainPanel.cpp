#include "ActivityPanels/CycleMainPanel.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCycleMainPanel::CCycleMainPanel() {}

CCycleMainPanel::~CCycleMainPanel() {}

void CCycleMainPanel::Init()
{
    PanelJournal("CCycleMainPanel::Init");
}

void CCycleMainPanel::Destroy()
{
    PanelJournal("CCycleMainPanel::Destroy");
}

void CCycleMainPanel::moveUI(bool show)
{
    (void)show;
    PanelJournal("CCycleMainPanel::moveUI");
}

} // namespace Dax
