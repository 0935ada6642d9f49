#ifndef VALTO_LOGIC_SKILL_REALMBASICDATAMGR_H
#define VALTO_LOGIC_SKILL_REALMBASICDATAMGR_H

#include "SDK/core/Singleton.h"

namespace Dax {

// Martial-realm basic table; the kernel creates it with the other tables.
class CRealmBasicDataMgr : public CSingleton<CRealmBasicDataMgr>
{
public:
    CRealmBasicDataMgr();
    ~CRealmBasicDataMgr();

private:
    CRealmBasicDataMgr(const CRealmBasicDataMgr&) = delete;
    CRealmBasicDataMgr& operator=(const CRealmBasicDataMgr&) = delete;
};

} // namespace Dax

#endif
