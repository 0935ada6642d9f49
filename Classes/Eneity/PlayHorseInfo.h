#pragma once
// A player's mount record. The mount feature fills it (the hero's is the derived
// SRoleHorseInfo); the player owns it once handed over and deletes it through
// the virtual destructor, which frees the four worn mount items with it.

#include <vector>

namespace Dax {

class CEquipment;

struct SHorseSkillInfo {
    short nSkillLevel = 0;
    int nSkill = 0;
    int nExp = 0;
};

struct SPlayHorseInfo {
    static const int kEquipSlots = 4;

    SPlayHorseInfo() {}
    virtual ~SPlayHorseInfo();

    // The advancement stage: the key of the basic row whose costs apply next.
    short nHorseLayer = 0;
    // Key of the basic mount record.
    short nHorseGrade = 0;
    signed char cKeptByte = 0;  // sent and kept, no meaning here
    short nKeptShort = 0;
    std::vector<SHorseSkillInfo> vSkillList;
    // Worn at positions 20-23 (entry = position - 20); null where empty; owned.
    CEquipment* pHorseEquip[kEquipSlots] = {nullptr, nullptr, nullptr, nullptr};
    // Above 49 the second riding look, from 100 up the third.
    short nHorseduangu = 0;
    int nKeptInt = 0;

private:
    SPlayHorseInfo(const SPlayHorseInfo&) = delete;
    SPlayHorseInfo& operator=(const SPlayHorseInfo&) = delete;
};

// The hero's mount record: what the hero keeps beyond the common fields.
struct SRoleHorseInfo : public SPlayHorseInfo {
    // Skill trainings used today (ten a day).
    unsigned char cBoxNum = 0;
    // The skill-training cool-down in seconds and the gold that clears it.
    int nCoolDown1 = 0;
    int nCoolDown2 = 0;
    int nBlessValue = 0;
    int nKeptInt2 = 0;
    short nKeptShort2 = 0;
    short nKeptShort3 = 0;
};

}  // namespace Dax
