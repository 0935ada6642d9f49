#include "ActivityPanels/CycleActivityBuy.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCycleActivityBuy::CCycleActivityBuy() {}

CCycleActivityBuy::~CCycleActivityBuy() {}

void CCycleActivityBuy::Init(CDataParse& parser)
{
    (void)parser;
    PanelJournal("CCycleActivityBuy::Init");
}

void CCycleActivityBuy::Destroy()
{
    PanelJournal("CCycleActivityBuy::Destroy");
}

} // namespace Dax
