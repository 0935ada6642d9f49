#include "Logic/Skill/RealmBreakDataMgr.h"

#include "SDK/core/Assert.h"

namespace Dax {

CRealmBreakDataMgr* CRealmBreakDataMgr::s_pSharedInstance = nullptr;

CRealmBreakDataMgr::CRealmBreakDataMgr()
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
}

CRealmBreakDataMgr::~CRealmBreakDataMgr()
{
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax
