#ifndef VALTO_LOGIC_SKILL_REALMBREAKDATAMGR_H
#define VALTO_LOGIC_SKILL_REALMBREAKDATAMGR_H

#include "SDK/core/Singleton.h"

namespace Dax {

// Martial-realm break-through table; the kernel creates it with the other tables.
class CRealmBreakDataMgr : public CSingleton<CRealmBreakDataMgr>
{
public:
    CRealmBreakDataMgr();
    ~CRealmBreakDataMgr();

private:
    CRealmBreakDataMgr(const CRealmBreakDataMgr&) = delete;
    CRealmBreakDataMgr& operator=(const CRealmBreakDataMgr&) = delete;
};

} // namespace Dax

#endif
