#ifndef VALTO_LOGIC_SKILL_REALMBREAKDATAMGR_H
#define VALTO_LOGIC_SKILL_REALMBREAKDATAMGR_H

// The martial-realm break-through table "res/d_realm_break.res": what breaking out
// of a realm level costs. The kernel creates it with the other tables.

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"
#include "Utility/Utility.h"

namespace Dax {

// One row; the columns the client does not use are kept in column order.
struct SRealmBreakData {
    int m_id = 0;  // the realm level left
    std::string m_kept2;
    int m_kept3 = 0, m_kept4 = 0, m_kept5 = 0;
    int m_needLevel = 0;
    int m_needMoney = 0;
    std::string m_needItem;  // item id "_" count
    SIdAndCount m_need;      // m_needItem, read with the row
    int m_kept9 = 0, m_kept10 = 0, m_kept11 = 0, m_kept12 = 0, m_kept13 = 0;
    int m_blessMax = 0;
    std::string m_kept15, m_kept16, m_kept17;
    int m_kept18 = 0, m_kept19 = 0;
};

class CRealmBreakDataMgr : public CTableSingleton<CRealmBreakDataMgr>
{
public:
    CRealmBreakDataMgr();
    ~CRealmBreakDataMgr();

    // 1 read (also empty), 0 missing or unreadable.
    int Init();
    // The first row of the realm level in file order, or null.
    SRealmBreakData* GetRealmBreakData(int id) const;

private:
    CRealmBreakDataMgr(const CRealmBreakDataMgr&) = delete;
    CRealmBreakDataMgr& operator=(const CRealmBreakDataMgr&) = delete;

    std::vector<std::unique_ptr<SRealmBreakData>> m_vecData;
};

} // namespace Dax

#endif
