/*
 * Loads ten-column attribute rows at construction and finds them by id with a linear scan; the
 * list owns the rows and callers get raw pointers.
 */
#include "Config/CommonAttributeDataMgr.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

CCommonAttributeDataMgr::CCommonAttributeDataMgr() : CSingleton(__FILE__, "CCommonAttributeDataMgr", __LINE__) {
    InitData();
}

CCommonAttributeDataMgr::~CCommonAttributeDataMgr() {
    ClearData();
}

// Rows are added behind those already held, so a reload needs ClearData first; otherwise the old
// row of an id would still be the one found.
int CCommonAttributeDataMgr::InitData() {
    STableFile file("d_common_attribute.res");
    file.logStyle = ETableLog::kReport;
    file.logFile = "CommonAttributeDataMgr.log";
    file.allocFailText = "new SCommonAttr Failed";
    return LoadTableRows<SCommonAttr>(
        file,
        [](CDataParse& in, SCommonAttr& r) {
            r.nId = in.ReadINT();
            r.nKept2 = in.ReadINT();
            r.nMaxHP = in.ReadINT();
            r.nAttack = in.ReadINT();
            r.nDefence = in.ReadINT();
            r.nValue6 = in.ReadINT();
            r.nValue7 = in.ReadINT();
            r.nValue8 = in.ReadINT();
            r.nKept9 = in.ReadINT();
            r.nKept10 = in.ReadINT();
        },
        [this](std::unique_ptr<SCommonAttr> r) { m_listData.push_back(std::move(r)); });
}

void CCommonAttributeDataMgr::ClearData() { m_listData.clear(); }

// Gives null for an unknown id; the pointer ends with ClearData.
SCommonAttr* CCommonAttributeDataMgr::GetCommAttrByID(int id) const {
    for (const auto& r : m_listData)
        if (r->nId == id) return r.get();
    return nullptr;
}

}  // namespace Dax
