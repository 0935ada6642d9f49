#pragma once
// The skill table "res/d_skill_model.res": one SkillData per row (a skill level, keyed
// "id_level") and one SkillData_add per skill, from the skill's first row.

#include <string>

#include "Config/TableFile.h"

namespace Dax {

struct SkillData {
    std::string strKey;              // 1
    unsigned short nSkillId = 0;     // 2
    unsigned char cKept6 = 0;
    unsigned short nLevel = 0;       // 37
    unsigned char cNeedLevel = 0;    // 38
    int nMoney = 0;                  // 41
    unsigned short nZhenQi = 0;      // 42
    unsigned short nKept45 = 0;
    unsigned short nMPCost = 0;      // 46
    unsigned short nKept48 = 0, nKept49 = 0;
    unsigned short nFightPower = 0;  // 67
};

struct SkillData_add {
    unsigned short nSkillId = 0;     // 2
    std::string strName;             // 3
    unsigned char cCategory = 0;     // 4
    unsigned char cKept5 = 0;
    std::string strIcon;             // 7
    std::string strKept8;
    std::string strDescribe;         // 9
    unsigned char cKept10 = 0, cKept11 = 0;
    unsigned char cKind = 0;         // 15: 1 active, 2 passive
    unsigned char cDistance = 0;     // 16
    unsigned char cKept19 = 0, cKept21 = 0;
    int nAttackCategory = 0;         // 28
    unsigned char cKept29 = 0, cKept30 = 0;
    int nCoolTime = 0;               // 31
    int nKept32 = 0;
    int nCoolGroup = 0;              // 33
    int nAction = 0;                 // 57
    unsigned short nBulletDelay = 0;  // 58: milliseconds before the projectile flies
    unsigned short nBulletSpeed = 0;  // 59: pixels a second, 0 for a fixed flight time
    std::string strCastEffect;       // 60: one effect name, or two split by a comma
    std::string strBulletEffect;     // 61: the projectile
    std::string strHitEffect;        // 62
    std::string strKept65, strKept66;
    unsigned char cMaxLevel = 0;     // 68
    unsigned char cFlag = 0;         // 69: 1 when the column is not 0
};

class CSkillDataMgr : public CTableSingleton<CSkillDataMgr> {
public:
    CSkillDataMgr();
    ~CSkillDataMgr();

    int Init();
    void Clear();
    SkillData* GetSkillData(const std::string& levelKey) const;
    SkillData_add* GetSkillData(int skillId) const;

private:
    TableMap<std::string, SkillData> m_mapLevel;
    TableMap<int, SkillData_add> m_mapSkill;
};

}  // namespace Dax
