#include "Logic/Skill/RealmBreakDataMgr.h"

#include "SDK/core/Assert.h"

namespace Dax {

CRealmBreakDataMgr::CRealmBreakDataMgr()
{
}

CRealmBreakDataMgr::~CRealmBreakDataMgr()
{
}

} // namespace Dax
