#include "Config/LYXinFaDataMgr.h"

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

CLYXinFaDataMgr::CLYXinFaDataMgr()
    : CSingleton(__FILE__, "CLYXinFaDataMgr", __LINE__) {
    Init();
}

CLYXinFaDataMgr::~CLYXinFaDataMgr() { Clear(); }

int CLYXinFaDataMgr::Init() {
    static const std::string kinds = ColumnKinds(33, {1, 2, 3, 4, 5, 6, 16, 19, 21, 22});
    STableFile file("d_longyuan.res");
    file.allocFailText = "CLYXinFaDataMgr::Init malloc memory failed!!!";
    file.allocLogFile = "CLYXinFaDataMgr.log";
    return LoadTableRows<SLYXinFaData>(
        file,
        [](CDataParse& in, SLYXinFaData& d) {
            CTableRow r;
            r.Read(in, kinds);
            d.strKept1 = r.S(1);
            d.strKept2 = r.S(2);
            d.strSkillText = r.S(3);
            d.strKey = r.S(4);
            d.strKept5 = r.S(5);
            d.strText6 = r.S(6);
            d.nKept7 = r.I(7);
            d.nKept8 = r.I(8);
            d.nKept9 = r.I(9);
            d.nZhenQi = r.I(10);
            d.nKept11 = r.I(11);
            d.nKept12 = r.I(12);
            d.nMoney = r.I(13);
            d.nKept14 = r.I(14);
            d.nKept15 = r.I(15);
            d.strText16 = r.S(16);
            d.nNeedLevel = r.I(17);
            d.nValue18 = r.I(18);
            d.strText19 = r.S(19);
            d.nKept20 = r.I(20);
            d.strText21 = r.S(21);
            d.strText22 = r.S(22);
            d.nKept23 = r.I(23);
            int* attrs[] = {&d.nAttack, &d.nDefence, &d.nDodge,       &d.nCrit,      &d.nMaxHP,
                            &d.nMaxMP,  &d.nMaxSP,   &d.nAttackSpeed, &d.nMoveSpeed, &d.nLuck};
            for (int i = 0; i < 10; ++i) *attrs[i] = r.I(24 + i);
        },
        [this](std::unique_ptr<SLYXinFaData> d) { m_vecData.push_back(std::move(d)); });
}

void CLYXinFaDataMgr::Clear() { m_vecData.clear(); }

SLYXinFaData* CLYXinFaDataMgr::GetLYXinFaData(std::string starKey) const {
    for (const auto& d : m_vecData)
        if (d->strKey == starKey) return d.get();
    return nullptr;
}

CLYXinFaExpDataMgr::CLYXinFaExpDataMgr()
    : CSingleton(__FILE__, "CLYXinFaExpDataMgr", __LINE__) {
    Init();
}

CLYXinFaExpDataMgr::~CLYXinFaExpDataMgr() { Clear(); }

int CLYXinFaExpDataMgr::Init() {
    STableFile file("d_longyuan_exp.res");
    file.allocFailText = "CLYXinFaExpDataMgr::Init malloc info failed!!!";
    file.allocLogFile = "CLYXinFaExpDataMgr.log";
    return LoadTableRows<SLYXinFaExpData>(
        file,
        [](CDataParse& in, SLYXinFaExpData& d) {
            d.nLevel = in.ReadINT();
            d.nKept2 = in.ReadINT();
            d.nKept3 = in.ReadINT();
            d.nTipValue = in.ReadINT();
            d.nKept5 = in.ReadINT();
        },
        [this](std::unique_ptr<SLYXinFaExpData> d) { m_vecData.push_back(std::move(d)); });
}

void CLYXinFaExpDataMgr::Clear() { m_vecData.clear(); }

SLYXinFaExpData* CLYXinFaExpDataMgr::GetLYXinFaExpData(int level) const {
    for (const auto& d : m_vecData)
        if (d->nLevel == level) return d.get();
    return nullptr;
}

}  // namespace Dax
