/*
 * Decodes the guild records field by field from a CDataParse, so the order of the read calls is
 * the message layout and each read moves the position for the next one. Most reads go unchecked,
 * and a reader reports the parser's failure state once at the end. Counts are the exception: they
 * are compared with the bytes left before any loop or allocation uses them. The application and
 * invitation readers finish through a shared player summary reader.
 */
#include "Logic/Guild/GuildRecords.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {
// Wire sizes of the fixed-size list entries: a guild id and a time; a map id.
const unsigned int kDiplomaticBytes = 8 + 4;
const unsigned int kMapIdBytes = 4;
}  // namespace

// GetLength() serves here as the number of bytes already consumed. A position at or past the end
// gives 0, since the unsigned subtraction would otherwise wrap to a huge remainder and let any
// count through.
unsigned int GuildBytesLeft(const CDataParse& in, unsigned int length) {
    return in.GetLength() < length ? length - in.GetLength() : 0;
}

bool ReadDiplomaticList(CDataParse& in, unsigned int length, std::map<unsigned long long, DiplomaticInfo>& out) {
    out.clear();
    const short count = in.ReadINT16();
    // Checked before the count is used, so a list cut off at its count is not taken for an empty
    // one.
    if (in.Failed()) return false;
    if (count <= 0) return true;
    // Dividing rounds down to whole entries: with 30 bytes left, 30 / 12 = 2, so a count of 3 is
    // refused before the loop starts.
    if (static_cast<unsigned int>(count) > GuildBytesLeft(in, length) / kDiplomaticBytes) return false;
    for (short i = 0; i < count; ++i) {
        DiplomaticInfo entry;
        entry.llGuildId = in.ReadINT_64();
        entry.nDiplomaticTime = in.ReadUINT();
        out.emplace(entry.llGuildId, entry);
    }
    return !in.Failed();
}

bool ReadGuildPlayerSummary(CDataParse& in, FriendModeInfo& out) {
    out.llPlayerId = in.ReadINT_64();
    out.strName = in.ReadString();
    out.nLevel = static_cast<int>(in.ReadUINT());
    SPlayerAppearanceInfo& looks = out.stAppearance;
    looks.Clear();
    looks.cSex = in.ReadINT8();
    looks.nArmorId = static_cast<int>(in.ReadUINT());
    looks.nWeaponId = static_cast<int>(in.ReadUINT());
    looks.cLook = in.ReadUINT8();
    looks.nMountId = static_cast<int>(in.ReadUINT());
    looks.nMountWeaponId = static_cast<int>(in.ReadUINT());
    for (int& look : looks.nLooks) look = static_cast<int>(in.ReadUINT());
    return !in.Failed();
}

// The fixed fields and empty texts and lists add up to kMinBytes, so a field added or dropped here
// changes that constant too. An early return leaves the later fields as they were before the call.
bool UIGuildInfo::Read(CDataParse& in, unsigned int length) {
    llGuildId = in.ReadINT_64();
    strGuildName = in.ReadString();
    strGuildBanner = in.ReadString();
    nGuildCountry = in.ReadUINT();
    llBangZhuid = in.ReadINT_64();
    strBangZhuName = in.ReadString();
    bangZhuLevel = in.ReadUINT16();
    cBangZhuOnline = in.ReadUINT8();
    llViceBangZhuid = in.ReadINT_64();
    strViceBangZhuName = in.ReadString();
    viceBangZhuLevel = in.ReadUINT16();
    cViceBangZhuOnline = in.ReadUINT8();
    nBannerIcon = in.ReadUINT();
    cBannerLevel = in.ReadUINT8();
    strGuildBulletin = in.ReadString();
    nDragon = in.ReadUINT();
    nWhiteTiger = in.ReadUINT();
    nSuzaku = in.ReadUINT();
    nBasaltic = in.ReadUINT();
    llStockGold = static_cast<long long>(in.ReadINT_64());
    if (!ReadDiplomaticList(in, length, friendGuildList)) return false;
    if (!ReadDiplomaticList(in, length, enemyGuildList)) return false;
    cActiveValue = in.ReadINT();
    cWarningValue = in.ReadUINT8();
    cAutoGuildAgreeAdd = in.ReadBOOL();
    nMemberNum = in.ReadUINT();
    nMemberFightPower = in.ReadUINT();
    nOwnMapList.clear();
    const unsigned short maps = in.ReadUINT16();
    // This bound comes before the reserve, so a bad count cannot cause a large allocation; 10
    // bytes left admit at most 2 map ids.
    if (in.Failed() || maps > GuildBytesLeft(in, length) / kMapIdBytes) return false;
    nOwnMapList.reserve(maps);
    for (unsigned short i = 0; i < maps; ++i) nOwnMapList.push_back(in.ReadUINT());
    cOwnKingCity = in.ReadUINT8();
    cOwnEmperorCity = in.ReadUINT8();
    nCreateTime = in.ReadUINT();
    strCreateIp = in.ReadString();
    nLastGuildBulletinTime = in.ReadUINT();
    nExtramembernum = in.ReadUINT();
    nBangZhuLeaveTime = in.ReadUINT();
    llChagerPlayerId = in.ReadINT_64();
    strChargerPlayerName = in.ReadString();
    nChargerTime = in.ReadUINT();
    return !in.Failed();
}

// Reads whose result is dropped still have to stay, because they step over fields the record does
// not keep. With empty texts they cover 29 of the 98 bytes in kMinBytes, and removing one would
// shift every later field.
bool GuildMemberInfo::Read(CDataParse& in) {
    memberId = in.ReadINT_64();
    memberName = in.ReadString();
    in.ReadINT_64();
    in.ReadString();
    mapId = in.ReadUINT();
    memberLevel = in.ReadUINT16();
    office = in.ReadUINT8();
    officeTitle = in.ReadString();
    in.ReadString();
    contribution = in.ReadUINT();
    contribution2 = in.ReadUINT();
    joinTime = in.ReadUINT();
    offlineTime = in.ReadUINT();
    ability1 = in.ReadUINT8();
    in.ReadUINT8();
    ability2 = in.ReadUINT8();
    in.ReadUINT();
    in.ReadINT();
    ability3 = in.ReadUINT();
    given1 = in.ReadUINT();
    given2 = in.ReadUINT();
    given3 = in.ReadUINT();
    given4 = in.ReadUINT();
    givenMoney = static_cast<long long>(in.ReadINT_64());
    in.ReadUINT();
    return !in.Failed();
}

bool GuildShortInfo::Read(CDataParse& in) {
    shortGuildId = in.ReadINT_64();
    shortValue = in.ReadUINT();
    shortName = in.ReadString();
    return !in.Failed();
}

bool GuildApplyAdd::Read(CDataParse& in) {
    applicantId = in.ReadINT_64();
    applicantName = in.ReadString();
    applicantLevel = in.ReadUINT16();
    // The summary reader's result also covers the three reads above, as it checks the same parser.
    return ReadGuildPlayerSummary(in, stInfo);
}

bool GuildInviteAdd::Read(CDataParse& in) {
    inviteGuildId = in.ReadINT_64();
    inviteGuildName = in.ReadString();
    inviterName = in.ReadString();
    inviterLevel = in.ReadUINT16();
    return ReadGuildPlayerSummary(in, stInfo);
}

// The level precedes nId in the message although the struct declares them the other way round;
// follow the read order here, not the declaration.
bool GuildFlagInfo::Read(CDataParse& in) {
    llGuildId = in.ReadINT_64();
    strGuildName = in.ReadString();
    nLevel = in.ReadINT();
    nId = in.ReadINT();
    nValue1 = in.ReadINT();
    nValue2 = in.ReadINT();
    llId2 = in.ReadINT_64();
    strText2 = in.ReadString();
    return !in.Failed();
}

}  // namespace Dax
