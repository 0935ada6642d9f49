#include "ActivityPanels/CycleImformation.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCycleImformation::CCycleImformation() {}

CCycleImformation::~CCycleImformation() {}

void CCycleImformation::Init(CDataParse& parser)
{
    (void)parser;
    PanelJournal("CCycleImformation::Init");
}

void CCycleImformation::Destroy()
{
    PanelJournal("CCycleImformation::Destroy");
}

} // namespace Dax
