#include "Logic/Skill/RealmBasicDataMgr.h"

#include "SDK/core/Assert.h"

namespace Dax {

CRealmBasicDataMgr::CRealmBasicDataMgr()
{
}

CRealmBasicDataMgr::~CRealmBasicDataMgr()
{
}

} // namespace Dax
