/*
 * Turns arena payloads from the server into records and sends the client's ranking request. Most
 * records read field by field through ReadType, in an order that has to match the payload because
 * nothing in it names a field. SResSweepTopListToClient::Update drives the largest read: it drops
 * the old lists, reads the hero's state, the listed players and the top-ten entries, then sorts
 * both lists. The log, sweep and top-ten records and the two small replies use the parser's Read
 * calls directly and test Failed() afterwards. Requests go the other way, with SMsgCSBase writing
 * the message id into a buffer and Send passing that buffer on.
 */
#include "Logic/Challenge/ChallengeLogicDef.h"

#include <algorithm>

#include "Logic/Challenge/DataParseHelper.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Returns false in every case, so the field macro can log and leave the calling Update in a single
// return statement.
bool Unpack(const char* field)
{
    ReportNoFileInfo("unpack packet attrib: %s failed", field);
    return false;
}

}  // namespace

// Reads one field; the field's own name goes into the failure line.
#define VALTO_ARENA_FIELD(field) \
    if (!ReadType(in, field)) return Unpack(#field)

// Reads into a record the caller has already allocated; ownership stays with the caller whether or
// not the read succeeds. The list reader below passes a fresh object, so the null branch only
// concerns other callers.
bool ReadType(CDataParse& in, STopInf* record)
{
    if (!record) {
        // The box names the reader's header and line as the game has always shown them.
        AssertError("Classes/Logic/Challenge/DataParseHelper", "ReadType", 34);
        return false;
    }
    return record->Update(in);
}

// This overload exists because the list holds owning pointers, so each element has to be allocated
// before it is read. It appends and does not clear, which is why SResSweepTopListToClient::Update
// calls Clear first.
bool ReadType(CDataParse& in, std::vector<STopInf*>& list)
{
    // The count is a signed 16-bit value: zero or a negative number runs no loop and counts as a
    // successful empty list, and 32767 is the most records one list can hold.
    const short count = in.ReadINT16();
    if (in.Failed()) return false;
    for (short i = 0; i < count; ++i) {
        STopInf* record = new STopInf();
        if (!ReadType(in, record)) {
            // The record is not in the list yet, so nobody else would free it. With a count of 3
            // and a failure in the second record, the first stays in the list for its owner to
            // free, the second is deleted here and the third is never read.
            delete record;
            return false;
        }
        list.push_back(record);
    }
    return true;
}

bool SSkillLevelInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(nKey);
    VALTO_ARENA_FIELD(nLevel);
    return true;
}

// vSkillAddLevels comes last and varies in length, so where the next skill starts is known only
// once this one has been read in full.
bool SSkillInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(llSkillId);
    VALTO_ARENA_FIELD(nSkillModelId);
    VALTO_ARENA_FIELD(nSkillLevel);
    VALTO_ARENA_FIELD(vSkillAddLevels);
    return true;
}

bool SStarInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(nStarMainLv);
    VALTO_ARENA_FIELD(nStarSubLv);
    return true;
}

bool SBowInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(nBowMainLv);
    VALTO_ARENA_FIELD(nBowSubLv);
    return true;
}

bool SFightSpiritInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(nType);
    VALTO_ARENA_FIELD(nNum);
    return true;
}

// The star and bow records are read in place between the arrow level and the spirit list; moving
// either line would shift everything read after it.
bool SArrowInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(nArrowlv);
    VALTO_ARENA_FIELD(stStarinfo);
    VALTO_ARENA_FIELD(stBowinfo);
    VALTO_ARENA_FIELD(vFightspiritList);
    return true;
}

bool SHorseSkillInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(nSkilllevel);
    VALTO_ARENA_FIELD(nSkillmodelid);
    VALTO_ARENA_FIELD(nSkillexp);
    return true;
}

bool SEquipAttributeInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(cAttributeType);
    VALTO_ARENA_FIELD(cAttributeValue);
    return true;
}

// The attribute list sits in the middle, so the three fields behind it have no fixed offset and
// can't be reached without reading the list.
bool SEquipInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(llItemId);
    VALTO_ARENA_FIELD(nItemModelId);
    VALTO_ARENA_FIELD(cItemLevel);
    VALTO_ARENA_FIELD(vItemAttributes);
    VALTO_ARENA_FIELD(cItemBind);
    VALTO_ARENA_FIELD(llItemLosttime);
    VALTO_ARENA_FIELD(cExpand);
    return true;
}

bool SPlayerAttributeItemInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(nType);
    VALTO_ARENA_FIELD(nValue);
    return true;
}

bool SDiplomaticInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(llGuildId);
    VALTO_ARENA_FIELD(nDiplomaticTime);
    return true;
}

bool SHorseWeaponSkillInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(nSkill);
    VALTO_ARENA_FIELD(nLevel);
    return true;
}

// Starts with cIndex, which SHorseWeaponSkillInf does not have, so the two kinds of weapon skill
// can't share a reader.
bool SHiddenWeaponSkillInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(cIndex);
    VALTO_ARENA_FIELD(nSkill);
    VALTO_ARENA_FIELD(nLevel);
    return true;
}

bool SAmuletSkillInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(cIndex);
    VALTO_ARENA_FIELD(nSkill);
    VALTO_ARENA_FIELD(nLevel);
    return true;
}

bool SCloakStoneInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(cIndex);
    VALTO_ARENA_FIELD(nItemModel);
    return true;
}

bool SStarArrayStoneInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(cIndex);
    VALTO_ARENA_FIELD(nItemModel);
    return true;
}

bool SChallengeGemInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(llId);
    VALTO_ARENA_FIELD(cLevel);
    VALTO_ARENA_FIELD(cType);
    VALTO_ARENA_FIELD(nExp);
    VALTO_ARENA_FIELD(cGrid);
    VALTO_ARENA_FIELD(cIsact);
    VALTO_ARENA_FIELD(cPropeoverride);
    return true;
}

// Groups the gems by position: one cPos, then the gems that belong to it. STopInf holds a list of
// these groups, which makes gems a list within a list.
bool SPosGemInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(cPos);
    VALTO_ARENA_FIELD(vGemInf);
    return true;
}

// Read for each listed player without any test for membership, so the payload must carry the whole
// block even for a player without a guild.
bool SGuildInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(llGuildId);
    VALTO_ARENA_FIELD(strGuildName);
    VALTO_ARENA_FIELD(strGuildBanner);
    VALTO_ARENA_FIELD(nGuildCountry);
    VALTO_ARENA_FIELD(llBangZhuid);
    VALTO_ARENA_FIELD(strBangZhuName);
    VALTO_ARENA_FIELD(bangZhuLevel);
    VALTO_ARENA_FIELD(cBangZhuOnline);
    VALTO_ARENA_FIELD(llViceBangZhuid);
    VALTO_ARENA_FIELD(strViceBangZhuName);
    VALTO_ARENA_FIELD(viceBangZhuLevel);
    VALTO_ARENA_FIELD(cViceBangZhuOnline);
    VALTO_ARENA_FIELD(nBannerIcon);
    VALTO_ARENA_FIELD(cBannerLevel);
    VALTO_ARENA_FIELD(strGuildBulletin);
    VALTO_ARENA_FIELD(nDragon);
    VALTO_ARENA_FIELD(nWhiteTiger);
    VALTO_ARENA_FIELD(nSuzaku);
    VALTO_ARENA_FIELD(nBasaltic);
    VALTO_ARENA_FIELD(llStockGold);
    VALTO_ARENA_FIELD(friendGuildList);
    VALTO_ARENA_FIELD(enemyGuildList);
    // An int member, unlike the char members around it. ReadType is chosen by the member's type,
    // so changing this one to char would misplace every later field of the guild and of the
    // player.
    VALTO_ARENA_FIELD(cActiveValue);
    VALTO_ARENA_FIELD(cWarningValue);
    VALTO_ARENA_FIELD(cAutoGuildAgreeAdd);
    VALTO_ARENA_FIELD(nMemberNum);
    VALTO_ARENA_FIELD(nMemberFightPower);
    VALTO_ARENA_FIELD(nOwnMapList);
    VALTO_ARENA_FIELD(cOwnKingCity);
    VALTO_ARENA_FIELD(cOwnEmperorCity);
    VALTO_ARENA_FIELD(nCreateTime);
    VALTO_ARENA_FIELD(strCreateIp);
    VALTO_ARENA_FIELD(nLastGuildBulletinTime);
    VALTO_ARENA_FIELD(nExtramembernum);
    VALTO_ARENA_FIELD(nBangZhuLeaveTime);
    VALTO_ARENA_FIELD(llChagerPlayerId);
    VALTO_ARENA_FIELD(strChargerPlayerName);
    VALTO_ARENA_FIELD(nChargerTime);
    return true;
}

// The order of these lines is the format. A new field must go exactly where the server writes it,
// as one line too many or too few makes all later fields read the wrong bytes. On failure the
// fields already read keep their new values and the rest keep their old ones.
bool STopInf::Update(CDataParse& in)
{
    VALTO_ARENA_FIELD(llPlayerid);
    VALTO_ARENA_FIELD(nWebvip);
    VALTO_ARENA_FIELD(strPlayername);
    VALTO_ARENA_FIELD(nMapModelId);
    VALTO_ARENA_FIELD(cToptype);
    VALTO_ARENA_FIELD(cWorship);
    VALTO_ARENA_FIELD(cWorshipnum);
    VALTO_ARENA_FIELD(nAllworshipnum);
    VALTO_ARENA_FIELD(nTopidx);
    VALTO_ARENA_FIELD(nLevel);
    VALTO_ARENA_FIELD(cSex);
    VALTO_ARENA_FIELD(nCountry);
    VALTO_ARENA_FIELD(llExp);
    VALTO_ARENA_FIELD(nZhenqi);
    VALTO_ARENA_FIELD(nAvatar);
    VALTO_ARENA_FIELD(nChapter);
    VALTO_ARENA_FIELD(nKingcitybuffid);
    VALTO_ARENA_FIELD(nVipid);
    VALTO_ARENA_FIELD(nPrestige);
    VALTO_ARENA_FIELD(nMoney);
    VALTO_ARENA_FIELD(nTotalSkillLevel);
    VALTO_ARENA_FIELD(nMoziSkillLevel);
    VALTO_ARENA_FIELD(nMozibackSkillLevel);
    VALTO_ARENA_FIELD(nLongyuanSkillLevel);
    VALTO_ARENA_FIELD(nLongyuanbackSkillLevel);
    VALTO_ARENA_FIELD(nLysection);
    VALTO_ARENA_FIELD(nLylevel);
    VALTO_ARENA_FIELD(nFightPower);
    VALTO_ARENA_FIELD(nAttrfightPower);
    VALTO_ARENA_FIELD(nEquipfightPower);
    VALTO_ARENA_FIELD(nSkillfightPower);
    VALTO_ARENA_FIELD(nPetmodelId);
    VALTO_ARENA_FIELD(nPetlevel);
    VALTO_ARENA_FIELD(nPethtcount);
    VALTO_ARENA_FIELD(nPethtaddhp);
    VALTO_ARENA_FIELD(nPethtaddmp);
    VALTO_ARENA_FIELD(nPethtaddattack);
    VALTO_ARENA_FIELD(nPethtadddefence);
    VALTO_ARENA_FIELD(nPethtaddcrit);
    VALTO_ARENA_FIELD(nPethtadddodge);
    VALTO_ARENA_FIELD(vPetskillinfolist);
    VALTO_ARENA_FIELD(nMaxEventcut);
    VALTO_ARENA_FIELD(nMaxEventcutTime);
    VALTO_ARENA_FIELD(nEvencutmapid);
    VALTO_ARENA_FIELD(nEvencutmonid);
    VALTO_ARENA_FIELD(nEvencutmapx);
    VALTO_ARENA_FIELD(nEvencutmapy);
    VALTO_ARENA_FIELD(stArrowInf);
    VALTO_ARENA_FIELD(nHorselayer);
    VALTO_ARENA_FIELD(nHorselevel);
    // These are SHorseSkillInf records, while the pet's skills above use the larger SSkillInf; the
    // two lists are not interchangeable.
    VALTO_ARENA_FIELD(vSkillinfolist);
    VALTO_ARENA_FIELD(vHorseequipinfo);
    VALTO_ARENA_FIELD(vAttributes);
    VALTO_ARENA_FIELD(stGuildinfo);
    VALTO_ARENA_FIELD(vEquipInf);
    VALTO_ARENA_FIELD(vPosallgeminfo);
    VALTO_ARENA_FIELD(vHorseWeaponSkillInf);
    VALTO_ARENA_FIELD(nHorseweaponlayer);
    VALTO_ARENA_FIELD(nHorseweaponlevel);
    VALTO_ARENA_FIELD(vHiddenWeaponSkillInf);
    VALTO_ARENA_FIELD(nHiddenweaponlayer);
    VALTO_ARENA_FIELD(nHiddenweaponlevel);
    VALTO_ARENA_FIELD(nRealmlevel);
    VALTO_ARENA_FIELD(nRealmintensifylevel);
    VALTO_ARENA_FIELD(nHorseduangu);
    VALTO_ARENA_FIELD(strSpousename);
    VALTO_ARENA_FIELD(nRingmodelid);
    VALTO_ARENA_FIELD(nMarriedtime);
    VALTO_ARENA_FIELD(vAmuletSkillInf);
    VALTO_ARENA_FIELD(nAmuletModel);
    VALTO_ARENA_FIELD(vCloakStoneInf);
    VALTO_ARENA_FIELD(nCloakModel);
    VALTO_ARENA_FIELD(vStarArrayStoneInf);
    VALTO_ARENA_FIELD(nStarArrayModel);
    return true;
}

// Reads all nine fields and asks for failure once at the end, so a false result does not tell
// which field was short and none of the values should be used. No line is logged here; the
// caller's macro reports the enclosing stSweepInfo.
bool SSweepChallengeLogInfoBean::Update(CDataParse& in)
{
    nReserved0 = in.ReadINT();
    nReserved1 = in.ReadINT();
    nReserved2 = in.ReadINT();
    nFlagA = in.ReadINT();
    nFlagB = in.ReadINT();
    nNumber = in.ReadINT();
    nTime = in.ReadINT();
    strPlayername = in.ReadString();
    llReserved = in.ReadINT_64();
    return !in.Failed();
}

bool SSweepInfoBean::Update(CDataParse& in)
{
    nTopidx = in.ReadINT();
    nReserved1 = in.ReadINT();
    nCanGetAward = in.ReadINT();
    nUsedTimes = in.ReadINT();
    nMaxTimes = in.ReadINT();
    nCoolDown = in.ReadINT();
    nBuyTimes = in.ReadINT();
    const short count = in.ReadINT16();
    // Cleared before the failure test, so a short payload can't leave history from an earlier
    // reply behind. The ranking reply's Clear does not touch this list.
    vLogList.clear();
    if (in.Failed()) return false;
    for (short i = 0; i < count; ++i) {
        SSweepChallengeLogInfoBean entry;
        // Entries read before the failing one stay in vLogList, so the list is complete only when
        // this method returns true.
        if (!entry.Update(in)) return false;
        vLogList.push_back(std::move(entry));
    }
    return true;
}

bool STopTenInfoBean::Update(CDataParse& in)
{
    nTopidx = in.ReadINT();
    strPlayername = in.ReadString();
    nFightPower = in.ReadINT();
    return !in.Failed();
}

// Strictly less, as std::sort requires; with <= two equal ranks would each come before the other
// and the sort would be undefined. Neither pointer may be null.
bool ChallengeRankCompare(const STopInf* a, const STopInf* b)
{
    return a->nTopidx < b->nTopidx;
}

SResSweepTopListToClient::~SResSweepTopListToClient()
{
    Clear();
}

// Emptying the list after the deletes matters because the destructor calls this again; a second
// call then finds nothing to free.
void SResSweepTopListToClient::Clear()
{
    for (STopInf* record : vTopListBean) delete record;
    vTopListBean.clear();
    vTopTenInfoBean.clear();
}

// The old lists are gone before the first field is read, so a failed read leaves partly filled,
// unsorted lists rather than the previous ranking. A field missing inside a player is logged
// twice, first by its own name and then as vTopListBean.
bool SResSweepTopListToClient::Update(CDataParse& in)
{
    Clear();
    VALTO_ARENA_FIELD(stSweepInfo);
    VALTO_ARENA_FIELD(vTopListBean);
    VALTO_ARENA_FIELD(vTopTenInfoBean);
    // Ranks 3, 1, 2 become 1, 2, 3. Players with equal nTopidx end up in no particular order,
    // since std::sort is not stable.
    if (vTopListBean.size() > 1) std::sort(vTopListBean.begin(), vTopListBean.end(), ChallengeRankCompare);
    // Sorted the opposite way from the players: 3, 1, 2 becomes 3, 2, 1, so the best-placed entry
    // is the last one.
    if (vTopTenInfoBean.size() > 1)
        std::sort(vTopTenInfoBean.begin(), vTopTenInfoBean.end(),
                  [](const STopTenInfoBean& a, const STopTenInfoBean& b) { return a.nTopidx > b.nTopidx; });
    return true;
}

// Exchanges the pointers without copying any player, and ownership goes with them: after the swap
// each object frees the players it received.
void SResSweepTopListToClient::Swap(SResSweepTopListToClient& other)
{
    std::swap(stSweepInfo, other.stSweepInfo);
    vTopListBean.swap(other.vTopListBean);
    vTopTenInfoBean.swap(other.vTopTenInfoBean);
}

SResGetSweepAwardToClient::SResGetSweepAwardToClient(CDataParse& in)
{
    bRead = Update(in);
}

bool SResGetSweepAwardToClient::Update(CDataParse& in)
{
    llReserved = in.ReadINT_64();
    return !in.Failed();
}

SResSweepGoldServiceResultToGame::SResSweepGoldServiceResultToGame(CDataParse& in)
{
    bRead = Update(in);
}

bool SResSweepGoldServiceResultToGame::Update(CDataParse& in)
{
    nReserved0 = in.ReadINT();
    nReserved1 = in.ReadINT();
    strReserved = in.ReadString();
    return !in.Failed();
}

#undef VALTO_ARENA_FIELD

// The base constructor runs before any subclass body, which guarantees that the id is the first
// thing in the buffer.
SMsgCSBase::SMsgCSBase(int id)
{
    m_buff.PushInt(id);
}

int SMsgCSBase::Send()
{
    return SendMsgToServer(m_buff.GetData(), static_cast<unsigned int>(m_buff.GetLength()), 0);
}

// Pushes nothing of its own, so the message consists of the id alone.
SReqSweepTopListToGame::SReqSweepTopListToGame() : SMsgCSBase(MsgId::kArenaListRequest) {}

}  // namespace Dax
