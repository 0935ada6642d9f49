/*
 * Reads the break-through table into rows this manager owns, once on construction and again
 * whenever Init is called. Lookups scan the rows by realm level and hand out plain pointers into
 * them.
 */
#include "Logic/Skill/RealmBreakDataMgr.h"

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

CRealmBreakDataMgr::CRealmBreakDataMgr()
    : CSingleton(__FILE__, "CRealmBreakDataMgr", __LINE__)
{
    Init();
}

CRealmBreakDataMgr::~CRealmBreakDataMgr()
{
    m_vecData.clear();
}

// Rereading destroys the old rows, so a pointer got earlier from GetRealmBreakData must not be
// kept across this call.
int CRealmBreakDataMgr::Init()
{
    m_vecData.clear();
    static const std::string kinds = ColumnKinds(19, {2, 8, 15, 16, 17});
    // A file that ends inside a row keeps the rows before it: the cut row is not
    // filled up with zeros, and a count beyond the data reads no further.
    bool whole = true;
    return LoadTableRows<SRealmBreakData>(
        STableFile("d_realm_break.res"),
        [&whole](CDataParse& in, SRealmBreakData& d) {
            CTableRow r;
            r.Read(in, kinds);
            // Set by the reader for each row and tested by the storing lambda, which shares the
            // flag by reference.
            whole = !in.Failed();
            d.m_id = r.I(1);
            d.m_kept2 = r.S(2);
            d.m_kept3 = r.I(3);
            d.m_kept4 = r.I(4);
            d.m_kept5 = r.I(5);
            d.m_needLevel = r.I(6);
            d.m_needMoney = r.I(7);
            d.m_needItem = r.S(8);
            // Needs m_needItem filled first: a text such as "5001_3" means three of item 5001.
            d.m_need.Read(d.m_needItem);
            d.m_kept9 = r.I(9);
            d.m_kept10 = r.I(10);
            d.m_kept11 = r.I(11);
            d.m_kept12 = r.I(12);
            d.m_kept13 = r.I(13);
            d.m_blessMax = r.I(14);
            d.m_kept15 = r.S(15);
            d.m_kept16 = r.S(16);
            d.m_kept17 = r.S(17);
            d.m_kept18 = r.I(18);
            d.m_kept19 = r.I(19);
        },
        [this, &whole](std::unique_ptr<SRealmBreakData> d) {
            if (whole)
                m_vecData.push_back(std::move(d));
            else
                ConfigLog("Config.log", "CRealmBreakDataMgr: a row cut short at the end of the file is dropped");
        });
}

SRealmBreakData* CRealmBreakDataMgr::GetRealmBreakData(int id) const
{
    for (const auto& d : m_vecData)
        if (d->m_id == id)
            return d.get();
    return nullptr;
}

} // namespace Dax
