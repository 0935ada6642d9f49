#ifndef VALTO_LOGIC_SKILL_REALMBASICDATAMGR_H
#define VALTO_LOGIC_SKILL_REALMBASICDATAMGR_H

namespace Dax {

// Martial-realm basic table; the kernel creates it with the other tables.
class CRealmBasicDataMgr
{
public:
    CRealmBasicDataMgr();
    ~CRealmBasicDataMgr();

    static CRealmBasicDataMgr* GetInstance() { return s_pSharedInstance; }

private:
    CRealmBasicDataMgr(const CRealmBasicDataMgr&) = delete;
    CRealmBasicDataMgr& operator=(const CRealmBasicDataMgr&) = delete;

    static CRealmBasicDataMgr* s_pSharedInstance;
};

} // namespace Dax

#endif
