#include "Logic/Challenge/Result.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CResult::CResult() {}

CResult::~CResult() {}

void CResult::Init(CDataParse& parser)
{
    (void)parser;
    PanelJournal("CResult::Init");
}

void CResult::Destroy()
{
    PanelJournal("CResult::Destroy");
}

} // namespace Dax
