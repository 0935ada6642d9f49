#include "Logic/Skill/RealmBasicDataMgr.h"

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"
#include "Utility/Utility.h"

namespace Dax {

bool SRealmBasicData::IsFull(int count) const
{
    for (int s = 0; s < kAttrCount; ++s) {
        // Wide enough that a large count cannot wrap.
        const long long value = static_cast<long long>(m_attr[s].m_base) + static_cast<long long>(count) * m_step[s];
        if (value < m_attr[s].m_limit)
            return false;
    }
    return true;
}

CRealmBasicDataMgr::CRealmBasicDataMgr()
    : CSingleton(__FILE__, "CRealmBasicDataMgr", 12)
{
    Init();
}

CRealmBasicDataMgr::~CRealmBasicDataMgr()
{
    m_vecData.clear();
}

void CRealmBasicDataMgr::SplitAttrValue(SLimitAttr& attr, std::string text)
{
    const std::vector<std::string> parts = StrSplit(text, "|");
    if (parts.size() < 2)
        return;
    attr.m_base = StringToInt(parts[0].c_str());
    attr.m_limit = StringToInt(parts[1].c_str());
}

int CRealmBasicDataMgr::Init()
{
    m_vecData.clear();
    // 1 id, 2 name, 3-13 pairs, 14 cost, 15 rate, 16 unused, 17-27 steps.
    static const std::string kinds = ColumnKinds(27, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15});
    // A file that ends inside a row keeps the rows before it: the cut row is not
    // filled up with zeros, and a count beyond the data reads no further.
    bool whole = true;
    return LoadTableRows<SRealmBasicData>(
        STableFile("d_realm_basic.res"),
        [&whole](CDataParse& in, SRealmBasicData& d) {
            CTableRow r;
            r.Read(in, kinds);
            whole = !in.Failed();
            d.m_id = r.I(1);
            d.m_name = r.S(2);
            for (int s = 0; s < SRealmBasicData::kAttrCount; ++s)
                SplitAttrValue(d.m_attr[s], r.S(3 + s));
            d.m_strongCost = static_cast<unsigned int>(r.L(14));
            d.m_strongRate = r.S(15);
            for (int s = 0; s < SRealmBasicData::kAttrCount; ++s)
                d.m_step[s] = r.I(17 + s);
        },
        [this, &whole](std::unique_ptr<SRealmBasicData> d) {
            if (whole)
                m_vecData.push_back(std::move(d));
            else
                ConfigLog("Config.log", "CRealmBasicDataMgr: a row cut short at the end of the file is dropped");
        });
}

SRealmBasicData* CRealmBasicDataMgr::GetRealmBasicData(int id) const
{
    for (const auto& d : m_vecData)
        if (d->m_id == id)
            return d.get();
    return nullptr;
}

} // namespace Dax
