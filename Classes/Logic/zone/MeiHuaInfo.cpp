#include "Logic/zone/MeiHuaInfo.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMeiHuaInfo::CMeiHuaInfo() {}

CMeiHuaInfo::~CMeiHuaInfo() {}

void CMeiHuaInfo::Init()
{
    PanelJournal("CMeiHuaInfo::Init");
}

void CMeiHuaInfo::Destroy()
{
    PanelJournal("CMeiHuaInfo::Destroy");
}

} // namespace Dax
