#pragma once
// Drill-ground zone table "res/d_jiaochang.res"; exists only while the hero is in that zone.

#include <memory>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

struct SJiaoChangeData {
    int nId = 0;           // 1
    int nKept2to10[9] = {};
    int nShortenNum = 0;   // 11: shown with "jc_jiakuai.png"
    int nKept12 = 0;
    int nExtendNum = 0;    // 13: shown with "jc_yanchang.png"
    int nKept14 = 0, nKept15 = 0, nKept16 = 0;
};

class CJiaoChangeDataMgr : public CSingleton<CJiaoChangeDataMgr> {
public:
    CJiaoChangeDataMgr();
    ~CJiaoChangeDataMgr();

    // Asking outside the drill-ground zone reports and answers null.
    static CJiaoChangeDataMgr* GetInstance();

    int _Init();
    void _Clear();
    SJiaoChangeData* GetInfoByID(int id) const;

private:
    std::vector<std::unique_ptr<SJiaoChangeData>> m_vecData;
};

}  // namespace Dax
