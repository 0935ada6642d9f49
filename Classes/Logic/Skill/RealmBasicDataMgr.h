#ifndef VALTO_LOGIC_SKILL_REALMBASICDATAMGR_H
#define VALTO_LOGIC_SKILL_REALMBASICDATAMGR_H

// The martial-realm basic table "res/d_realm_basic.res": per realm the start value
// and the limit of eleven attributes, their gain per strengthening and the zhenqi
// one strengthening costs. The kernel creates it with the other tables.

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"

namespace Dax {

// Bounds of one attribute at one realm.
struct SLimitAttr {
    int m_base = 0;
    int m_limit = 0;
};

struct SRealmBasicData {
    static const int kAttrCount = 11;

    int m_id = 0;  // realm level 1-8
    std::string m_name;
    SLimitAttr m_attr[kAttrCount];
    unsigned int m_strongCost = 0;  // zhenqi of one strengthening
    std::string m_strongRate;
    int m_step[kAttrCount] = {};

    // Every attribute at its limit after count strengthenings.
    bool IsFull(int count) const;
};

class CRealmBasicDataMgr : public CTableSingleton<CRealmBasicDataMgr>
{
public:
    CRealmBasicDataMgr();
    ~CRealmBasicDataMgr();

    // 1 read (also empty), 0 missing or unreadable.
    int Init();
    // "start|limit"; fewer than two parts leave both 0.
    static void SplitAttrValue(SLimitAttr& attr, std::string text);
    // The first row of the realm in file order, or null.
    SRealmBasicData* GetRealmBasicData(int id) const;

private:
    CRealmBasicDataMgr(const CRealmBasicDataMgr&) = delete;
    CRealmBasicDataMgr& operator=(const CRealmBasicDataMgr&) = delete;

    std::vector<std::unique_ptr<SRealmBasicData>> m_vecData;
};

} // namespace Dax

#endif
