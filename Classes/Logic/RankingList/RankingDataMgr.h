#pragma once
// The records of one ranking reply (142101): every entry is a full snapshot of a player,
// of which each ranking type keeps the parts it shows, and the holder of the reply's
// four lists.

#include <ctime>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Eneity/PlayHorseInfo.h"
#include "Utility/SkillBuffInfo.h"

namespace Dax {

class CDataParse;
class CEquipment;
struct MidData;

struct AmuletSkill {
    int cIndex = 0;
    int nSkill = 0;
    int nLevel = 0;
};

// Type 1 (level) and the base of the other types.
class RankingDataBase
{
public:
    RankingDataBase();
    virtual ~RankingDataBase();

    // Reads one snapshot into this record and the type parts into mid; true when it
    // read whole and names a player.
    bool Init(CDataParse& in, MidData& mid);
    // Reads one snapshot and keeps this type's part; false drops the record.
    virtual bool Init(CDataParse& in);
    virtual RankingDataBase* clone() const;
    virtual int RankingType() const { return 0; }

    uint64_t llPlayerid = 0;
    int nWebvip = 0;
    std::string strPlayername;
    int nMapModelId = 0;
    int cToptype = 0;
    bool cWorship = false;
    unsigned char cWorshipnum = 0;
    int nAllworshipnum = 0;
    int nTopidx = 0;
    int nLevel = 0;
    unsigned char cSex = 0;
    int nCountry = 0;
    int llExp = 0;
    int nZhenqi = 0, nAvatar = 0, nChapter = 0, nKingcitybuffid = 0, nVipid = 0, nPrestige = 0, nMoney = 0;
    int nHorselayer = 0;
    int nFightPower = 0;
    std::map<int, int> vAttributes;
    std::string strGuildName, strGuildBanner;
    // Owned.
    std::vector<CEquipment*> vEquipInf;
    int16_t nHorseduangu = 0;
    std::string strSpousename;
    int nRingmodelid = 0, nMarriedtime = 0;
    std::map<int, AmuletSkill> vAmuletSkillInf;

    // The local calendar time of a moment; tests give their own (an empty one restores
    // the device's).
    static void SetLocalTimeSource(std::function<bool(time_t, struct tm&)> source);
    static bool LocalTime(time_t when, struct tm& out);

private:
    RankingDataBase(const RankingDataBase&) = delete;
    RankingDataBase& operator=(const RankingDataBase&) = delete;
    void _ClearEquip();
};

class RankingDataSkill : public RankingDataBase
{
public:
    bool Init(CDataParse& in) override;
    RankingDataBase* clone() const override { return new RankingDataSkill(); }
    int RankingType() const override { return 3; }
    using RankingDataBase::Init;

    int nTotalSkillLevel = 0, nMoziSkillLevel = 0, nMozibackSkillLevel = 0, nLongyuanSkillLevel = 0,
        nLongyuanbackSkillLevel = 0, nLysection = 0, nLylevel = 0;
};

class RankingDataFP : public RankingDataBase
{
public:
    bool Init(CDataParse& in) override;
    RankingDataBase* clone() const override { return new RankingDataFP(); }
    int RankingType() const override { return 7; }
    using RankingDataBase::Init;

    int nAttrfightPower = 0, nEquipfightPower = 0, nSkillfightPower = 0;
};

class RankingDataPet : public RankingDataBase
{
public:
    bool Init(CDataParse& in) override;
    RankingDataBase* clone() const override { return new RankingDataPet(); }
    int RankingType() const override { return 6; }
    using RankingDataBase::Init;

    int nPetmodelId = 0, nPetlevel = 0, nPethtcount = 0;
    // (attribute type, value), only values above 0.
    std::vector<std::pair<int, int>> vPetAddAttr;
    std::vector<SSkillInfo> vPetskillinfolist;
};

class RankingDataMK : public RankingDataBase
{
public:
    bool Init(CDataParse& in) override;
    RankingDataBase* clone() const override { return new RankingDataMK(); }
    int RankingType() const override { return 5; }
    using RankingDataBase::Init;

    int nMaxEventcut = 0;
    std::string nMaxEventcutTime;  // the date text
    int nEvencutmapid = 0, nEvencutmonid = 0, nEvencutmapx = 0, nEvencutmapy = 0;
};

class RankingDataHorse : public RankingDataBase
{
public:
    ~RankingDataHorse() override;
    bool Init(CDataParse& in) override;
    RankingDataBase* clone() const override { return new RankingDataHorse(); }
    int RankingType() const override { return 2; }
    using RankingDataBase::Init;

    int nHorselevel = 0;
    std::vector<SHorseSkillInfo> vSkillinfolist;
    // Owned.
    std::vector<CEquipment*> vHorseequipinfo;
    std::map<int, int> mapHorseAddAtt;

    void ClearHorseEquip();
};

// The type parts of one snapshot while it is read.
struct MidData {
    RankingDataSkill skill;
    RankingDataFP fp;
    RankingDataPet pet;
    RankingDataMK mk;
    RankingDataHorse horse;
    bool bHorseEquipFailed = false;
};

// What the mount and its equipment add to the rider: 8 HP, 9 MP, 7 SP, 14 critical,
// 13 dodge, 17 move speed, 11 attack, 12 defence. Untouched without a basic record of
// the grade.
void GetHorseAddAttToPlayer(int16_t grade, int level, std::vector<CEquipment*> equips, std::map<int, int>& out,
                            int16_t boneLevel);

class CRankingDataMgr
{
public:
    CRankingDataMgr();
    ~CRankingDataMgr();

    // The payload of 142101. A reply that does not read whole leaves the lists and the
    // hero's remaining worships as they were.
    bool Init(CDataParse& in);

    std::vector<RankingDataBase*>& GetTop5() { return m_lists[0]; }
    std::vector<RankingDataBase*>& GetNear5() { return m_lists[1]; }
    const std::vector<RankingDataBase*>& GetList(int n) const { return m_lists[n & 3]; }
    unsigned char GetWorshipedNum() const { return m_cWorshiped; }
    int GetRankingType() const { return m_nType; }

    // The record of the class of a ranking type, or null for a type outside the table.
    static RankingDataBase* CreatePrototype(int type);

private:
    CRankingDataMgr(const CRankingDataMgr&) = delete;
    CRankingDataMgr& operator=(const CRankingDataMgr&) = delete;
    static void _Clear(std::vector<RankingDataBase*>& list);

    std::vector<RankingDataBase*> m_lists[4];
    unsigned char m_cWorshiped = 0;
    int m_nType = 1;
};

} // namespace Dax
