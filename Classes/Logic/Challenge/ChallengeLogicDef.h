/*
 * Declares the data of the arena exchange: one ranking reply that nests everything else, two small
 * replies and the requests. SResSweepTopListToClient holds the hero's own state, full snapshots of
 * the listed players and short top-ten entries; each snapshot in turn contains equipment, gem,
 * skill and guild records. Nested records are held by value, except for the snapshots, which the
 * reply owns through raw pointers and frees itself. Member types are part of the format, because
 * they select the ReadType overload that reads them. Member initialisers give a record defined
 * values before its first Update and for fields a failed read never reached.
 */
#pragma once
// The arena's records as the game server sends them (module 177), field by field in wire
// order. Every Update reads its fields through ReadType and stops at the first one the
// payload does not hold, with one "unpack packet attrib: <field> failed" line.

#include <string>
#include <vector>

#include "SDK/core/CDataBuff.h"

namespace Dax {

class CDataParse;

// Used only as an element of SSkillInf::vSkillAddLevels, so one skill can carry several of these
// pairs.
struct SSkillLevelInf {
    int nKey = 0;
    int nLevel = 0;
    bool Update(CDataParse& in);
};

struct SSkillInf {
    unsigned long long llSkillId = 0;
    int nSkillModelId = 0;
    int nSkillLevel = 0;
    std::vector<SSkillLevelInf> vSkillAddLevels;
    bool Update(CDataParse& in);
};

struct SStarInf {
    int nStarMainLv = 0;
    int nStarSubLv = 0;
    bool Update(CDataParse& in);
};

struct SBowInf {
    int nBowMainLv = 0;
    int nBowSubLv = 0;
    bool Update(CDataParse& in);
};

struct SFightSpiritInf {
    int nType = 0;
    int nNum = 0;
    bool Update(CDataParse& in);
};

// Held by value in STopInf, so each snapshot has exactly one, with zeros and an empty list until
// it is read.
struct SArrowInf {
    int nArrowlv = 0;
    SStarInf stStarinfo;
    SBowInf stBowinfo;
    std::vector<SFightSpiritInf> vFightspiritList;
    bool Update(CDataParse& in);
};

struct SHorseSkillInf {
    // A short, while the two members after it are int; widening it would change how much of the
    // payload is read for each skill.
    short nSkilllevel = 0;
    int nSkillmodelid = 0;
    int nSkillexp = 0;
    bool Update(CDataParse& in);
};

struct SEquipAttributeInf {
    char cAttributeType = 0;
    char cAttributeValue = 0;
    bool Update(CDataParse& in);
};

// Shared by the player's own equipment and the horse's (vEquipInf and vHorseequipinfo in STopInf),
// so a change here alters how both lists are read.
struct SEquipInf {
    unsigned long long llItemId = 0;
    int nItemModelId = 0;
    char cItemLevel = 0;
    std::vector<SEquipAttributeInf> vItemAttributes;
    char cItemBind = 0;
    unsigned long long llItemLosttime = 0;
    char cExpand = 0;
    bool Update(CDataParse& in);
};

struct SPlayerAttributeItemInf {
    int nType = 0;
    int nValue = 0;
    bool Update(CDataParse& in);
};

// One entry for another guild; the friend and enemy lists of SGuildInf both use it, and only the
// list it is in tells which relation is meant.
struct SDiplomaticInf {
    unsigned long long llGuildId = 0;
    int nDiplomaticTime = 0;
    bool Update(CDataParse& in);
};

struct SHorseWeaponSkillInf {
    int nSkill = 0;
    int nLevel = 0;
    bool Update(CDataParse& in);
};

struct SHiddenWeaponSkillInf {
    char cIndex = 0;
    int nSkill = 0;
    int nLevel = 0;
    bool Update(CDataParse& in);
};

// Has the same members as SHiddenWeaponSkillInf but is a separate type, so a change to one format
// does not affect the other.
struct SAmuletSkillInf {
    char cIndex = 0;
    int nSkill = 0;
    int nLevel = 0;
    bool Update(CDataParse& in);
};

struct SCloakStoneInf {
    char cIndex = 0;
    int nItemModel = 0;
    bool Update(CDataParse& in);
};

struct SStarArrayStoneInf {
    char cIndex = 0;
    int nItemModel = 0;
    bool Update(CDataParse& in);
};

struct SChallengeGemInf {
    unsigned long long llId = 0;
    char cLevel = 0;
    char cType = 0;
    int nExp = 0;
    char cGrid = 0;
    char cIsact = 0;
    char cPropeoverride = 0;
    bool Update(CDataParse& in);
};

struct SPosGemInf {
    char cPos = 0;
    // May be empty: a position without gems is still a valid entry.
    std::vector<SChallengeGemInf> vGemInf;
    bool Update(CDataParse& in);
};

// The guild of a listed player.
struct SGuildInf {
    unsigned long long llGuildId = 0;
    std::string strGuildName;
    std::string strGuildBanner;
    int nGuildCountry = 0;
    unsigned long long llBangZhuid = 0;
    std::string strBangZhuName;
    // The levels of the two guild leaders are short, unlike nLevel of a listed player, which is an
    // int.
    short bangZhuLevel = 0;
    char cBangZhuOnline = 0;
    unsigned long long llViceBangZhuid = 0;
    std::string strViceBangZhuName;
    short viceBangZhuLevel = 0;
    char cViceBangZhuOnline = 0;
    int nBannerIcon = 0;
    char cBannerLevel = 0;
    std::string strGuildBulletin;
    int nDragon = 0;
    int nWhiteTiger = 0;
    int nSuzaku = 0;
    int nBasaltic = 0;
    unsigned long long llStockGold = 0;
    std::vector<SDiplomaticInf> friendGuildList;
    std::vector<SDiplomaticInf> enemyGuildList;
    int cActiveValue = 0;  // four bytes on the wire despite its letter
    char cWarningValue = 0;
    char cAutoGuildAgreeAdd = 0;
    int nMemberNum = 0;
    int nMemberFightPower = 0;
    // Plain ints rather than records, so this list has no Update of its own.
    std::vector<int> nOwnMapList;
    char cOwnKingCity = 0;
    char cOwnEmperorCity = 0;
    int nCreateTime = 0;
    std::string strCreateIp;
    int nLastGuildBulletinTime = 0;
    int nExtramembernum = 0;
    int nBangZhuLeaveTime = 0;
    unsigned long long llChagerPlayerId = 0;
    std::string strChargerPlayerName;
    int nChargerTime = 0;
    bool Update(CDataParse& in);
};

// One listed player: a full snapshot.
struct STopInf {
    unsigned long long llPlayerid = 0;
    int nWebvip = 0;
    std::string strPlayername;
    int nMapModelId = 0;
    char cToptype = 0;
    char cWorship = 0;
    char cWorshipnum = 0;
    int nAllworshipnum = 0;
    // The rank: ChallengeRankCompare orders the listed players by this member alone, and a lower
    // number comes first.
    int nTopidx = 0;
    int nLevel = 0;
    char cSex = 0;
    int nCountry = 0;
    unsigned long long llExp = 0;
    int nZhenqi = 0;
    int nAvatar = 0;
    int nChapter = 0;
    int nKingcitybuffid = 0;
    int nVipid = 0;
    int nPrestige = 0;
    int nMoney = 0;
    int nTotalSkillLevel = 0;
    int nMoziSkillLevel = 0;
    int nMozibackSkillLevel = 0;
    int nLongyuanSkillLevel = 0;
    int nLongyuanbackSkillLevel = 0;
    int nLysection = 0;
    int nLylevel = 0;
    int nFightPower = 0;
    int nAttrfightPower = 0;
    int nEquipfightPower = 0;
    int nSkillfightPower = 0;
    int nPetmodelId = 0;
    int nPetlevel = 0;
    int nPethtcount = 0;
    int nPethtaddhp = 0;
    int nPethtaddmp = 0;
    int nPethtaddattack = 0;
    int nPethtadddefence = 0;
    int nPethtaddcrit = 0;
    int nPethtadddodge = 0;
    std::vector<SSkillInf> vPetskillinfolist;
    int nMaxEventcut = 0;
    int nMaxEventcutTime = 0;
    int nEvencutmapid = 0;
    int nEvencutmonid = 0;
    int nEvencutmapx = 0;
    int nEvencutmapy = 0;
    SArrowInf stArrowInf;
    int nHorselayer = 0;
    int nHorselevel = 0;
    std::vector<SHorseSkillInf> vSkillinfolist;
    std::vector<SEquipInf> vHorseequipinfo;
    std::vector<SPlayerAttributeItemInf> vAttributes;
    // Present in each snapshot, so players of the same guild each carry their own copy of its
    // data.
    SGuildInf stGuildinfo;
    std::vector<SEquipInf> vEquipInf;
    std::vector<SPosGemInf> vPosallgeminfo;
    std::vector<SHorseWeaponSkillInf> vHorseWeaponSkillInf;
    int nHorseweaponlayer = 0;
    int nHorseweaponlevel = 0;
    std::vector<SHiddenWeaponSkillInf> vHiddenWeaponSkillInf;
    int nHiddenweaponlayer = 0;
    int nHiddenweaponlevel = 0;
    int nRealmlevel = 0;
    int nRealmintensifylevel = 0;
    // The only short among the direct members of this struct; it must stay one for the strings and
    // lists behind it to be read correctly.
    short nHorseduangu = 0;
    std::string strSpousename;
    int nRingmodelid = 0;
    int nMarriedtime = 0;
    std::vector<SAmuletSkillInf> vAmuletSkillInf;
    int nAmuletModel = 0;
    std::vector<SCloakStoneInf> vCloakStoneInf;
    int nCloakModel = 0;
    std::vector<SStarArrayStoneInf> vStarArrayStoneInf;
    int nStarArrayModel = 0;
    bool Update(CDataParse& in);
};

// One entry of the hero's arena history.
struct SSweepChallengeLogInfoBean {
    int nReserved0 = -1;
    int nReserved1 = 0;
    int nReserved2 = 0;
    int nFlagA = 0;
    int nFlagB = 0;
    int nNumber = 0;
    int nTime = 0;  // seconds since 1970
    std::string strPlayername;
    unsigned long long llReserved = 0;
    bool Update(CDataParse& in);
};

// The hero's own arena state.
struct SSweepInfoBean {
    // Stays -1 until a reply has been read, which keeps "nothing received yet" apart from a real
    // rank.
    int nTopidx = -1;  // above 1000: not on the list
    int nReserved1 = 0;
    int nCanGetAward = 0;  // 1: the daily rank reward can be collected
    int nUsedTimes = 0;
    int nMaxTimes = 0;
    int nCoolDown = 0;  // seconds until the next challenge
    int nBuyTimes = 0;
    // Kept in the order the server sent it; the ranking reply sorts its other two lists but not
    // this one.
    std::vector<SSweepChallengeLogInfoBean> vLogList;
    bool Update(CDataParse& in);
};

// A short form of a listed player with rank, name and fight power only. It has no player id, so an
// entry can't be matched to a snapshot by id.
struct STopTenInfoBean {
    int nTopidx = -1;
    std::string strPlayername;
    int nFightPower = 0;
    bool Update(CDataParse& in);
};

// The ranking reply (177101). Owns the snapshots its list points to.
struct SResSweepTopListToClient {
    SSweepInfoBean stSweepInfo;
    // Pointers taken from this list are valid until the next Clear or Update, or until the reply
    // is destroyed. After a Swap they belong to the other object.
    std::vector<STopInf*> vTopListBean;  // ascending nTopidx
    // After a successful Update the lowest rank number is at back(), whereas in vTopListBean it is
    // at front().
    std::vector<STopTenInfoBean> vTopTenInfoBean;  // descending nTopidx

    SResSweepTopListToClient() = default;
    ~SResSweepTopListToClient();
    // A copy would hold the same raw pointers and both destructors would delete them. Declaring
    // these also leaves the type without move operations, so Swap is the way to hand the contents
    // over.
    SResSweepTopListToClient(const SResSweepTopListToClient&) = delete;
    SResSweepTopListToClient& operator=(const SResSweepTopListToClient&) = delete;

    // Frees the snapshots and empties both lists; stSweepInfo keeps its values.
    void Clear();
    bool Update(CDataParse& in);
    void Swap(SResSweepTopListToClient& other);
};

// The reward reply (177103): nothing the client reads.
struct SResGetSweepAwardToClient {
    unsigned long long llReserved = 0;
    // Reads the payload during construction; since a constructor returns nothing, the result has
    // to be taken from bRead.
    explicit SResGetSweepAwardToClient(CDataParse& in);
    bool Update(CDataParse& in);
    // Set by the constructor only. A later direct call of Update reports through its return value
    // and leaves this flag unchanged.
    bool bRead = false;
};

// The purchase reply (177104): nothing the client reads.
struct SResSweepGoldServiceResultToGame {
    int nReserved0 = 0;
    int nReserved1 = 0;
    std::string strReserved;
    explicit SResSweepGoldServiceResultToGame(CDataParse& in);
    bool Update(CDataParse& in);
    bool bRead = false;
};

struct pt {
    int x = 0;
    int y = 0;
};

bool ChallengeRankCompare(const STopInf* a, const STopInf* b);

// A request: the message id first, then what the subclass pushes.
struct SMsgCSBase {
    // A subclass passes its id here and then pushes its own values to m_buff in its constructor
    // body, in the order the server expects them.
    explicit SMsgCSBase(int id);
    virtual ~SMsgCSBase() = default;
    // Copying is disabled, so a request is built where it is used and passed on by reference or
    // pointer.
    SMsgCSBase(const SMsgCSBase&) = delete;
    SMsgCSBase& operator=(const SMsgCSBase&) = delete;
    // Hands over everything pushed so far and returns the result of SendMsgToServer, so all values
    // must be in m_buff before this call.
    int Send();
    CDataBuff m_buff;
};

// The ranking request (177201).
struct SReqSweepTopListToGame : SMsgCSBase {
    SReqSweepTopListToGame();
};

}  // namespace Dax
