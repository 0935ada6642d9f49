#pragma once
// Heart-method tables: one row per star of a layer ("res/d_longyuan.res", looked up by
// the star key of column 4) and one row per level ("res/d_longyuan_exp.res").

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"

namespace Dax {

struct SLYXinFaData {
    std::string strKept1, strKept2, strSkillText;  // 1-3 (3 shown by the skill panel)
    std::string strKey;                            // 4: layer "_" star
    std::string strKept5, strText6;
    int nKept7 = 0, nKept8 = 0, nKept9 = 0;
    int nZhenQi = 0;                               // 10
    int nKept11 = 0, nKept12 = 0;
    int nMoney = 0;                                // 13
    int nKept14 = 0, nKept15 = 0;
    std::string strText16;
    int nNeedLevel = 0;                            // 17
    int nValue18 = 0;
    std::string strText19;
    int nKept20 = 0;
    std::string strText21, strText22;
    int nKept23 = 0;
    int nAttack = 0, nDefence = 0, nDodge = 0, nCrit = 0, nMaxHP = 0, nMaxMP = 0, nMaxSP = 0,
        nAttackSpeed = 0, nMoveSpeed = 0, nLuck = 0;  // 24-33
};

struct SLYXinFaExpData {
    int nLevel = 0;  // 1
    int nKept2 = 0, nKept3 = 0;
    int nTipValue = 0;  // 4
    int nKept5 = 0;
};

class CLYXinFaDataMgr : public CTableSingleton<CLYXinFaDataMgr> {
public:
    CLYXinFaDataMgr();
    ~CLYXinFaDataMgr();

    int Init();
    void Clear();
    SLYXinFaData* GetLYXinFaData(std::string starKey) const;

private:
    std::vector<std::unique_ptr<SLYXinFaData>> m_vecData;
};

class CLYXinFaExpDataMgr : public CTableSingleton<CLYXinFaExpDataMgr> {
public:
    CLYXinFaExpDataMgr();
    ~CLYXinFaExpDataMgr();

    int Init();
    void Clear();
    SLYXinFaExpData* GetLYXinFaExpData(int level) const;

private:
    std::vector<std::unique_ptr<SLYXinFaExpData>> m_vecData;
};

}  // namespace Dax
