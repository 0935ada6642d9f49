#pragma once
// The VIP privilege table "res/d_vip.res", one row per VIP type, read again on every
// game-world start.

#include <memory>
#include <string>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

struct VipAuthorityData {
    unsigned int type = 0;
    std::string name;
    std::string text;
    int param1 = 0;
    int param2 = 0;
    int giftItemId = 0;
    int rewardAmount1 = 0;
    int rewardAmount5 = 0;
    int param3 = 0;
    unsigned char param4 = 0;
    int param5 = 0;
    unsigned char extraZoneEntries = 0;
    int rankValue = 0;  // the military-rank value the rank panel shows
    bool flag1 = false;
    bool flag2 = false;
};

class CVipAuthorityDataMgr : public CSingleton<CVipAuthorityDataMgr> {
public:
    CVipAuthorityDataMgr();
    virtual ~CVipAuthorityDataMgr();

    // The table, made on first use (the game world's start reads it); it lives until the
    // process ends.
    static CVipAuthorityDataMgr* GetInstance();

    // Drops the rows held and reads the table again. A row cut short by the end of the
    // file is logged and left out, and reading stops there.
    void Init();
    int GetInitCount() const { return m_nInits; }

    // The first row of the VIP type, or null; a type outside 1..103 is reported.
    const VipAuthorityData* GetVipData(int vipType) const;
    size_t GetRowCount() const { return m_rows.size(); }

private:
    CVipAuthorityDataMgr(const CVipAuthorityDataMgr&) = delete;
    CVipAuthorityDataMgr& operator=(const CVipAuthorityDataMgr&) = delete;

    static void DestroyAtExit();

    int m_nInits = 0;
    std::vector<std::unique_ptr<VipAuthorityData> > m_rows;  // file order
};

}  // namespace Dax
