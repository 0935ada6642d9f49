#pragma once
// Another player's full record (103108; the marriage feature reads the same layout at
// the head of 163110) and his mount record (126112). Plain values: each record owns
// its lists. Fields marked "carried" have no client meaning; their widths and places
// are the wire's.

#include <cstdint>
#include <string>
#include <vector>

#include "Eneity/GemInfo.h"
#include "Eneity/PlayHorseInfo.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"

namespace Dax {

class CDataParse;

struct SPlayerAttributeItem {
    int32_t nType = 0;  // EPlayerAttributes id
    int32_t nValue = 0;
    void Clear() { *this = SPlayerAttributeItem(); }
};

struct SEquipAttribute {
    uint8_t cAttributeType = 0;
    uint8_t cAttributeValue = 0;
    void Clear() { *this = SEquipAttribute(); }
};

struct SEquipInfo {
    int64_t llItemId = 0;
    int32_t nItemModelId = 0;
    uint8_t cItemLevel = 0;  // strengthening level
    std::vector<SEquipAttribute> vItemAttributes;
    uint8_t cItemBind = 0;
    int64_t llItemLosttime = 0;  // 0: no expiry
    void Clear() { *this = SEquipInfo(); }
};

struct SPosGemInfo {
    uint8_t cPos = 0;
    std::vector<GemInfo> vGemInfo;
    void Clear() { *this = SPosGemInfo(); }
};

struct GuildBannerInfo {
    int64_t llGuildId = 0;  // 0: no guild
    std::string strGuildName;
    std::string strGuildBanner;
    std::string strBannerExtra;
    int32_t nBannerValue1 = 0;
    uint8_t cBannerFlag = 0;
    int32_t nBannerValue2 = 0;
};

struct OtherGuildInfo : GuildBannerInfo {
    uint8_t cMemberFlag = 0;  // carried
    void Clear() { *this = OtherGuildInfo(); }
};

struct SStarInfo {
    int32_t nStarMainLv = 0;
    int32_t nStarSubLv = 0;
    void Clear() { *this = SStarInfo(); }
};

struct SBowInfo {
    int32_t nBowMainLv = 0;
    int32_t nBowSubLv = 0;
    void Clear() { *this = SBowInfo(); }
};

struct SFightSpiritInfo {
    int32_t nType = 0;
    int32_t nNum = 0;
    void Clear() { *this = SFightSpiritInfo(); }
};

struct SArrowInfo {
    int32_t nArrowLevel = 0;
    SStarInfo stStarInfo;
    SBowInfo stBowInfo;
    std::vector<SFightSpiritInfo> vFightSpiritList;
    void Clear() { *this = SArrowInfo(); }
};

struct SOthersHorseWeaponInfo {
    int16_t nLayer = 0;
    int16_t nLevel = 0;
    std::vector<SHorseWeaponSkillInfo> vSkillList;
    void Clear() { *this = SOthersHorseWeaponInfo(); }
};

struct SHiddenWeaponSkillInfo {
    uint8_t cIndex = 0;
    int32_t nSkill = 0;
    int32_t nSkillLevel = 0;
    void Clear() { *this = SHiddenWeaponSkillInfo(); }
};

struct SOthersHiddenWeaponInfo {
    int16_t nLayer = 0;
    int16_t nLevel = 0;
    std::vector<SHiddenWeaponSkillInfo> vSkillList;
    void Clear() { *this = SOthersHiddenWeaponInfo(); }
};

struct SAmuletSkillInfo {
    uint8_t cIndex = 0;
    int32_t nSkill = 0;
    int32_t nSkillLevel = 0;
};

struct SAmuletInfo {
    int32_t nAmuletValue1 = 0, nAmuletValue2 = 0, nAmuletValue3 = 0, nAmuletValue4 = 0, nAmuletValue5 = 0;
    std::vector<SAmuletSkillInfo> vSkillList;
    void Clear() { *this = SAmuletInfo(); }
};

struct SOtherInfo {
    int64_t llPlayerid = 0;
    int32_t nCountry = 0;
    std::string strPlayername;
    int32_t nSex = 0;  // low byte 1: male
    int32_t nLevel = 0;
    int64_t llExp = 0;
    int32_t nZhenqi = 0;
    int32_t nPrestige = 0;
    int32_t nAvatar = 0;
    int32_t nChapter = 0;
    std::vector<SPlayerAttributeItem> vAttributes;
    std::vector<SEquipInfo> vEquipInfo;
    uint8_t cExtraFlag = 0;
    int32_t nExtraValue = 0;
    OtherGuildInfo stGuildInfo;
    int32_t nFightPower = 0;
    std::vector<SPosGemInfo> vPosGemInfo;
    int32_t nGemExtra1 = 0;
    int32_t nGemExtra2 = 0;
    uint8_t cGemExtraFlag = 0;
    SArrowInfo stArrowInfo;
    SOthersHorseWeaponInfo stHorseWeaponInfo;
    SOthersHiddenWeaponInfo stHiddenWeaponInfo;
    int32_t nRealmLevel = 0;
    int32_t nRealmIntensifyLevel = 0;
    std::string strSpouseName;  // empty: unmarried
    int32_t nRingModelId = 0;
    int32_t nMarriedTime = 0;
    SAmuletInfo stAmuletInfo;
    std::string strAmuletExtra;

    void Clear() { *this = SOtherInfo(); }
    // The value of the first attribute item of that id; 0 when none has it.
    int GetValueByAttrType(int id) const;
};

struct SOthersHorseInfo {
    int64_t llPlayerid = 0;
    uint16_t nHorseLayer = 0xFFFF;  // stage
    uint16_t nHorseGrade = 0xFFFF;  // grade: key of the basic mount record
    uint8_t cHorseFlag = 0;
    uint16_t nHorseExtra = 0;
    std::vector<SHorseSkillInfo> vSkillList;
    std::vector<SEquipInfo> vEquipInfo;
    int32_t nHorseValue = 0;
    int16_t nHorseduangu = 0;  // bone-forging count

    void Clear() { *this = SOthersHorseInfo(); }
};

// Reads one SOtherInfo at the parser's position (the trailing block included) into
// `out`, which it resets first. False when the bytes end inside the record; a caller
// that keeps a record reads into a fresh one and takes it only on true.
bool ReadOtherInfo(CDataParse& in, SOtherInfo& out);
// 103108 whole: `out` is replaced only by a complete record.
bool ReadOtherInfoMessage(const void* payload, unsigned int length, SOtherInfo& out);
// 126112 whole, its skills in the mount-skill order: `out` is replaced only by a
// complete record.
bool ReadOthersHorseInfoMessage(const void* payload, unsigned int length, SOthersHorseInfo& out);

// Ascending by the skill template's open stage, then its show stage; skills without a
// template go last, in their received order.
void SortOthersHorseSkills(std::vector<SHorseSkillInfo>& skills);

// 103203: look at a player; every viewer sends kind 0 then kind 1.
void SendViewPlayer(uint64_t playerId, uint8_t kind);

}  // namespace Dax
