/*
 * Splits each row of the skill table into data that varies by level and data shared by the whole
 * skill. Init reads a row into a generic CTableRow, stores a SkillData for the level, and builds a
 * SkillData_add when the skill id differs from that of the row before. The two GetSkillData
 * overloads pick the map by argument type: a text key for a level, a number for a skill.
 */
#include "Config/SkillDataMgr.h"

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

CSkillDataMgr::CSkillDataMgr() : CSingleton(__FILE__, "CSkillDataMgr", __LINE__) {
    Init();
}

CSkillDataMgr::~CSkillDataMgr() { Clear(); }

int CSkillDataMgr::Init() {
    static const std::string kinds =
        ColumnKinds(74, {1, 3, 7, 8, 9, 13, 39, 40, 43, 50, 60, 61, 62, 63, 65, 66});
    // Carries the last skill id from row to row. The callback holds it by reference, so it may run
    // only while Init is active.
    unsigned short previousId = 0;
    // The row stays generic in the read step because the store step fills two kinds of record from
    // it.
    return LoadTableRows<CTableRow>(
        STableFile("d_skill_model.res"), [](CDataParse& in, CTableRow& row) { row.Read(in, kinds); },
        [this, &previousId](std::unique_ptr<CTableRow> row) {
            const CTableRow& r = *row;
            std::unique_ptr<SkillData> level(new SkillData());
            level->strKey = r.S(1);
            // The casts here and below keep only the low bits: 70000 would become 4464 in 16 bits,
            // and 300 would become 44 in 8 bits. Table values must fit their fields.
            level->nSkillId = static_cast<unsigned short>(r.I(2));
            level->cKept6 = static_cast<unsigned char>(r.I(6));
            level->nLevel = static_cast<unsigned short>(r.I(37));
            level->cNeedLevel = static_cast<unsigned char>(r.I(38));
            level->nMoney = r.I(41);
            level->nZhenQi = static_cast<unsigned short>(r.I(42));
            level->nKept45 = static_cast<unsigned short>(r.I(45));
            level->nMPCost = static_cast<unsigned short>(r.I(46));
            level->nKept48 = static_cast<unsigned short>(r.I(48));
            level->nKept49 = static_cast<unsigned short>(r.I(49));
            level->nFightPower = static_cast<unsigned short>(r.I(67));
            // A copy, because level is moved away in the call that also needs the key.
            const std::string levelKey = level->strKey;
            InsertFirst(m_mapLevel, levelKey, std::move(level));

            // The full 32-bit id is compared with the 16-bit previous id.
            if (r.I(2) == static_cast<int>(previousId)) return;
            // For rows with ids 5, 5, 7 the first and third get here and the second returns above.
            // This relies on the rows of a skill standing together. Since the start value is 0, an
            // opening row with id 0 adds no skill record.
            previousId = static_cast<unsigned short>(r.I(2));
            std::unique_ptr<SkillData_add> skill(new SkillData_add());
            skill->nSkillId = previousId;
            skill->strName = r.S(3);
            skill->cCategory = static_cast<unsigned char>(r.I(4));
            skill->cKept5 = static_cast<unsigned char>(r.I(5));
            skill->strIcon = r.S(7);
            skill->strKept8 = r.S(8);
            skill->strDescribe = r.S(9);
            skill->cKept10 = static_cast<unsigned char>(r.I(10));
            skill->cKept11 = static_cast<unsigned char>(r.I(11));
            skill->cKind = static_cast<unsigned char>(r.I(15));
            skill->cDistance = static_cast<unsigned char>(r.I(16));
            skill->cKept19 = static_cast<unsigned char>(r.I(19));
            skill->cKept21 = static_cast<unsigned char>(r.I(21));
            skill->nAttackCategory = r.I(28);
            skill->cKept29 = static_cast<unsigned char>(r.I(29));
            skill->cKept30 = static_cast<unsigned char>(r.I(30));
            skill->nCoolTime = r.I(31);
            skill->nKept32 = r.I(32);
            skill->nCoolGroup = r.I(33);
            skill->nAction = r.I(57);
            skill->nBulletDelay = static_cast<unsigned short>(r.I(58));
            skill->nBulletSpeed = static_cast<unsigned short>(r.I(59));
            skill->strCastEffect = r.S(60);
            skill->strBulletEffect = r.S(61);
            skill->strHitEffect = r.S(62);
            skill->strKept65 = r.S(65);
            skill->strKept66 = r.S(66);
            skill->cMaxLevel = static_cast<unsigned char>(r.I(68));
            // Tested against 0 instead of cast, since a cast to 8 bits would turn 256 into 0.
            skill->cFlag = r.I(69) != 0 ? 1 : 0;
            const int skillKey = skill->nSkillId;
            InsertFirst(m_mapSkill, skillKey, std::move(skill));
        });
}

// Both maps are filled by the same pass over the file, so they are emptied together.
void CSkillDataMgr::Clear() {
    m_mapLevel.clear();
    m_mapSkill.clear();
}

SkillData* CSkillDataMgr::GetSkillData(const std::string& levelKey) const { return FindRecord(m_mapLevel, levelKey); }

SkillData_add* CSkillDataMgr::GetSkillData(int skillId) const { return FindRecord(m_mapSkill, skillId); }

}  // namespace Dax
