#include "Activity/TaskUI/TaoFaPrompt.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTaoFaPrompt::CTaoFaPrompt()
{
    PanelJournal("CTaoFaPrompt::CTaoFaPrompt");
}

CTaoFaPrompt::~CTaoFaPrompt() {}

void CTaoFaPrompt::Init(CDataParse&)
{
    PanelJournal("CTaoFaPrompt::Init");
}

void CTaoFaPrompt::Destroy()
{
    PanelJournal("CTaoFaPrompt::Destroy");
}

} // namespace Dax
