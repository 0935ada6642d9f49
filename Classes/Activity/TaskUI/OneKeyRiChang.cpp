#include "Activity/TaskUI/OneKeyRiChang.h"

#include "Utility/PanelJournal.h"

namespace Dax {

COneKeyRiChang::COneKeyRiChang()
{
    PanelJournal("COneKeyRiChang::COneKeyRiChang");
}

COneKeyRiChang::~COneKeyRiChang() {}

void COneKeyRiChang::Init()
{
    PanelJournal("COneKeyRiChang::Init");
}

} // namespace Dax
