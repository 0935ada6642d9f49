#include "Logic/Skill/RealmBlessTip.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CRealmBlessTip::CRealmBlessTip() {}

CRealmBlessTip::~CRealmBlessTip() {}

bool CRealmBlessTip::CreateUI(const void*, unsigned int)
{
    return PanelJournal("CRealmBlessTip::CreateUI");
}

} // namespace Dax
