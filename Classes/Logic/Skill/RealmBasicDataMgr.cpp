#include "Logic/Skill/RealmBasicDataMgr.h"

#include "SDK/core/Assert.h"

namespace Dax {

CRealmBasicDataMgr* CRealmBasicDataMgr::s_pSharedInstance = nullptr;

CRealmBasicDataMgr::CRealmBasicDataMgr()
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
}

CRealmBasicDataMgr::~CRealmBasicDataMgr()
{
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax
