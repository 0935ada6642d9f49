#pragma once
// Minimum and maximum of every appendable attribute per equipment template
// ("res/d_equip_append.res"), loaded by its creator through LoadData.

#include <list>
#include <memory>

#include "SDK/core/Singleton.h"

namespace Dax {
class CDataParse;
}

struct SEquipAppendData {
    // One group per attribute: first value (no reader), minimum, maximum.
    struct SRange {
        int nFirst = 0;
        int nMin = 0;
        int nMax = 0;
    };
    int nAppendId = 0;  // the equipment template id
    SRange attack, defence, crit, dodge, maxHP, maxMP, maxSP, attackSpeed, moveSpeed, luck;

    void Read(Dax::CDataParse& in);
    // The group of an attribute type 8..17, null for any other type.
    const SRange* GetRange(int attrType) const;
};

class CEquipAppendDataMgr : public Dax::CSingleton<CEquipAppendDataMgr> {
public:
    CEquipAppendDataMgr();
    ~CEquipAppendDataMgr();

    // Replaces the table with the file at a relative path; a failed load keeps the old rows.
    void LoadData(const char* relPath);
    SEquipAppendData* GetEquipAppendData(int appendId) const;
    bool GetAppendRangeValue(int appendId, int attrType, int& minValue, int& maxValue) const;
    void Clear();

private:
    std::list<std::unique_ptr<SEquipAppendData>> m_listData;
};
