#include "Logic/Skill/GetZhenQiPath.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGetZhenQiPath::CGetZhenQiPath() {}

CGetZhenQiPath::~CGetZhenQiPath() {}

bool CGetZhenQiPath::CreateUI()
{
    return PanelJournal("CGetZhenQiPath::CreateUI");
}

} // namespace Dax
