#ifndef VALTO_LOGIC_SKILL_REALMBREAKDATAMGR_H
#define VALTO_LOGIC_SKILL_REALMBREAKDATAMGR_H

namespace Dax {

// Martial-realm break-through table; the kernel creates it with the other tables.
class CRealmBreakDataMgr
{
public:
    CRealmBreakDataMgr();
    ~CRealmBreakDataMgr();

    static CRealmBreakDataMgr* GetInstance() { return s_pSharedInstance; }

private:
    CRealmBreakDataMgr(const CRealmBreakDataMgr&) = delete;
    CRealmBreakDataMgr& operator=(const CRealmBreakDataMgr&) = delete;

    static CRealmBreakDataMgr* s_pSharedInstance;
};

} // namespace Dax

#endif
