#pragma once
// Attribute sets shared by the growth features ("res/d_common_attribute.res"), by id;
// the first row of an id wins.

#include <list>
#include <memory>

#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

struct SCommonAttr {
    int nId = 0;         // 1
    int nKept2 = 0;
    int nMaxHP = 0;      // 3
    int nAttack = 0;     // 4
    int nDefence = 0;    // 5
    int nValue6 = 0;     // 6, weighed like crit
    int nValue7 = 0;     // 7, weighed like dodge
    int nValue8 = 0;     // 8, weighed like max MP
    int nKept9 = 0, nKept10 = 0;
};

class CCommonAttributeDataMgr : public CSingleton<CCommonAttributeDataMgr> {
public:
    CCommonAttributeDataMgr();
    virtual ~CCommonAttributeDataMgr();

    int InitData();
    void ClearData();
    SCommonAttr* GetCommAttrByID(int id) const;

private:
    std::list<std::unique_ptr<SCommonAttr>> m_listData;
};

}  // namespace Dax
