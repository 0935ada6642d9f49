#pragma once
// Mount tables: skills, grades, attribute additions and skill experience, plus the drug
// level limit from "Config/database/horse.xml".

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"

namespace Dax {

struct SHorseSkill {
    unsigned short nSkillId = 0;     // 1
    std::string strKept2;
    unsigned char cShowGrade = 0;    // 3
    unsigned char cOpenGrade = 0;    // 4
    int nKept[6] = {};               // 5-10
    std::string strKept11, strKept12;
};

struct SHorseBasic {
    unsigned char cGrade = 0;            // 1
    std::string strName;                 // 2
    std::string strKept3;
    unsigned char cKept4 = 0;
    short nKept5 = 0, nKept6 = 0;
    unsigned short nLookId = 0;          // 7
    short nKept8 = 0;
    unsigned char cLevelCap = 0;         // 9
    unsigned char cSkillLevelCap = 0;    // 10
    unsigned short nPotential = 0;       // 11
    unsigned char cNeedLevel = 0;        // 12
    unsigned short nMoney = 0;           // 13
    unsigned short nItemId = 0;          // 14
    unsigned short nItemNum = 0;         // 15
    short nKept16 = 0, nKept17 = 0;
    std::string strKept19;
    short nKept20 = 0, nKept21 = 0;
    unsigned short nBlessMax = 0;        // 22
    std::string strKept23, strKept24, strKept25;
    int nKept26 = 0;
    unsigned char cKept27 = 0;
};

struct SHorseAdd {
    std::string strKey = "0";            // 1: grade "_" level
    unsigned char cKept2 = 0, cKept3 = 0;
    unsigned short nAttack = 0, nDefence = 0, nCrit = 0, nDodge = 0, nMaxHP = 0, nMaxMP = 0, nMaxSP = 0,
                   nAttackSpeed = 0, nMoveSpeed = 0;  // 4-12
};

struct SHorseSkillExp {
    std::string strKey;  // 1: skill id "_" level
    int nExp = 0;        // 2
};

class CHorseDataMgr : public CTableSingleton<CHorseDataMgr> {
public:
    CHorseDataMgr();
    ~CHorseDataMgr();

    int Init();
    int Init_HorseConfig();
    int Init_HorseSkill();
    int Init_HorseBasic();
    int Init_HorseAdd();
    int Init_HorseSkillExp();
    void Clear();

    SHorseSkill* GetHorseSkill(int skillId) const;
    SHorseBasic* GetHorseBasic(char grade) const;
    SHorseAdd* GetHorseAdd(const std::string& key) const;
    SHorseSkillExp* GetHorseSkillExp(const std::string& key) const;
    unsigned int GetHorseSkillMaxNum() const { return static_cast<unsigned int>(m_vecSkill.size()); }
    int GetHorseBasicNum() const { return static_cast<int>(m_vecBasic.size()); }
    int GetDrugLevelLimit() const { return m_nDrugLevelLimit; }
    // The stage from which the perfect drug (item 9124) stands in for the material.
    int GetPerfectDrugStageLimit() const { return GetDrugLevelLimit(); }

private:
    std::vector<std::unique_ptr<SHorseSkill>> m_vecSkill;
    std::vector<std::unique_ptr<SHorseBasic>> m_vecBasic;
    std::vector<std::unique_ptr<SHorseAdd>> m_vecAdd;
    std::vector<std::unique_ptr<SHorseSkillExp>> m_vecSkillExp;
    int m_nDrugLevelLimit = 7;
};

}  // namespace Dax
