#include "Config/JiaoChangeDataMgr.h"

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {
const char* const kPath = "Classes/Config/JiaoChangeDataMgr";
}

CJiaoChangeDataMgr::CJiaoChangeDataMgr() : CSingleton(kPath, "CJiaoChangeDataMgr", 10) { _Init(); }

CJiaoChangeDataMgr::~CJiaoChangeDataMgr() { _Clear(); }

CJiaoChangeDataMgr* CJiaoChangeDataMgr::GetInstance() {
    if (!CSingleton::GetInstance()) ReportSingletonMisuse(kPath, "GetInstance", 39);
    return CSingleton::GetInstance();
}

int CJiaoChangeDataMgr::_Init() {
    STableFile file("d_jiaochang.res");
    file.logFile = "CJiaoChangeDataMgr.log";
    file.noPathText = "CJiaoChangeDataMgr::_Init() get the full path failed!!!";
    file.openFailText = "CJiaoChangeDataMgr::_Init() get res data failed!!!";
    return LoadTableRows<SJiaoChangeData>(
        file,
        [](CDataParse& in, SJiaoChangeData& d) {
            d.nId = in.ReadINT();
            for (int& v : d.nKept2to10) v = in.ReadINT();
            d.nShortenNum = in.ReadINT();
            d.nKept12 = in.ReadINT();
            d.nExtendNum = in.ReadINT();
            d.nKept14 = in.ReadINT();
            d.nKept15 = in.ReadINT();
            d.nKept16 = in.ReadINT();
        },
        [this](std::unique_ptr<SJiaoChangeData> d) { m_vecData.push_back(std::move(d)); });
}

void CJiaoChangeDataMgr::_Clear() {
    m_vecData.clear();
    if (!CSingleton::GetInstance()) ReportSingletonMisuse(kPath, "_Clear", 33);
    ClearInstance();
}

SJiaoChangeData* CJiaoChangeDataMgr::GetInfoByID(int id) const {
    for (const auto& d : m_vecData)
        if (d->nId == id) return d.get();
    return nullptr;
}

}  // namespace Dax
