#include "Config/EquipAppendDataMgr.h"

#include <string>

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"

void SEquipAppendData::Read(Dax::CDataParse& in) {
    nAppendId = in.ReadINT();
    for (SRange* r : {&attack, &defence, &crit, &dodge, &maxHP, &maxMP, &maxSP, &attackSpeed,
                      &moveSpeed, &luck}) {
        r->nFirst = in.ReadINT();
        r->nMin = in.ReadINT();
        r->nMax = in.ReadINT();
    }
}

const SEquipAppendData::SRange* SEquipAppendData::GetRange(int attrType) const {
    switch (attrType) {
        case 8: return &maxHP;
        case 9: return &maxMP;
        case 10: return &maxSP;
        case 11: return &attack;
        case 12: return &defence;
        case 13: return &dodge;
        case 14: return &crit;
        case 15: return &luck;
        case 16: return &attackSpeed;
        case 17: return &moveSpeed;
        default: return nullptr;
    }
}

CEquipAppendDataMgr::CEquipAppendDataMgr() : CSingleton(Dax::SSingletonTakeOver()) {}

CEquipAppendDataMgr::~CEquipAppendDataMgr() {
    Clear();
}

void CEquipAppendDataMgr::LoadData(const char* relPath) {
    if (!relPath) return;
    std::string path(relPath);
    std::string::size_type slash = path.find_last_of('/');
    Dax::STableFile file(slash == std::string::npos ? path : path.substr(slash + 1), path);
    file.reserve = 32767;
    file.growth = 16383;

    Dax::CTableReader table;
    if (table.Open(file) != Dax::CTableReader::kReady) return;
    Clear();  // only once the new table is readable: a failed reload keeps the old rows
    Dax::LoadTableRows<SEquipAppendData>(
        table, [](Dax::CDataParse& in, SEquipAppendData& rec) { rec.Read(in); },
        [this](std::unique_ptr<SEquipAppendData> rec) { m_listData.push_back(std::move(rec)); });
}

SEquipAppendData* CEquipAppendDataMgr::GetEquipAppendData(int appendId) const {
    for (const auto& rec : m_listData)
        if (rec->nAppendId == appendId) return rec.get();
    return nullptr;
}

bool CEquipAppendDataMgr::GetAppendRangeValue(int appendId, int attrType, int& minValue,
                                              int& maxValue) const {
    const SEquipAppendData* rec = GetEquipAppendData(appendId);
    const SEquipAppendData::SRange* range = rec ? rec->GetRange(attrType) : nullptr;
    if (!range) return false;
    minValue = range->nMin;
    maxValue = range->nMax;
    return true;
}

void CEquipAppendDataMgr::Clear() { m_listData.clear(); }
