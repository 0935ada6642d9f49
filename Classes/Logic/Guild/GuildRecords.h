#pragma once
// The guild's plain records in wire order, and the readers that fill them from the
// server's messages. A reader reads one record into the object it is given and says
// whether the input held all of it; the message readers pass a temporary and keep
// it only when the whole message read cleanly.

#include <map>
#include <string>
#include <vector>

#include "Logic/Friend/BeAddFriendConfirm.h"

namespace Dax {

class CDataParse;

// One ally or enemy of a guild.
struct DiplomaticInfo {
    unsigned long long llGuildId = 0;     // the other guild; also its key in the map
    unsigned int nDiplomaticTime = 0;     // when the relation was made, seconds since 1970
};

// One guild: the hero's own (the guild manager) or one of the server's list (the guild window).
struct UIGuildInfo {
    // The wire size of a record with empty texts and lists: no count may claim more.
    static constexpr unsigned int kMinBytes = 141;

    unsigned long long llGuildId = 0;     // 0 marks a record that is not kept
    std::string strGuildName;
    std::string strGuildBanner;           // the banner name chosen at creation
    unsigned int nGuildCountry = 0;
    unsigned long long llBangZhuid = 0;   // the leader
    std::string strBangZhuName;
    unsigned short bangZhuLevel = 0;
    unsigned char cBangZhuOnline = 0;
    unsigned long long llViceBangZhuid = 0;
    std::string strViceBangZhuName;
    unsigned short viceBangZhuLevel = 0;
    unsigned char cViceBangZhuOnline = 0;
    unsigned int nBannerIcon = 0;
    unsigned char cBannerLevel = 0;       // the guild's level, the key of the banner configuration
    std::string strGuildBulletin;
    unsigned int nDragon = 0;             // the four contribution materials in stock
    unsigned int nWhiteTiger = 0;
    unsigned int nSuzaku = 0;
    unsigned int nBasaltic = 0;
    long long llStockGold = 0;            // guild funds
    std::map<unsigned long long, DiplomaticInfo> friendGuildList;
    std::map<unsigned long long, DiplomaticInfo> enemyGuildList;
    int cActiveValue = 0;
    unsigned char cWarningValue = 0;
    bool cAutoGuildAgreeAdd = false;      // join applications are accepted automatically
    unsigned int nMemberNum = 0;
    unsigned int nMemberFightPower = 0;
    std::vector<unsigned int> nOwnMapList;
    unsigned char cOwnKingCity = 0;       // not 0: the king's guild
    unsigned char cOwnEmperorCity = 0;
    unsigned int nCreateTime = 0;         // seconds since 1970
    std::string strCreateIp;
    unsigned int nLastGuildBulletinTime = 0;
    unsigned int nExtramembernum = 0;
    unsigned int nBangZhuLeaveTime = 0;
    unsigned long long llChagerPlayerId = 0;
    std::string strChargerPlayerName;
    unsigned int nChargerTime = 0;

    // The whole record from the read position of a payload of `length` bytes; false when
    // the input ends inside it or a count claims more entries than the bytes left hold
    // (the record then holds what was read and is not to be kept).
    bool Read(CDataParse& in, unsigned int length);
};

// One member of the hero's guild.
struct GuildMemberInfo {
    static constexpr unsigned int kMinBytes = 98;

    unsigned long long memberId = 0;
    std::string memberName;
    unsigned int mapId = 0;
    unsigned short memberLevel = 0;
    unsigned char office = 0;             // 1-5 named offices (1 the leader), 0 and 6 plain, 7+ officeTitle
    std::string officeTitle;
    unsigned int contribution = 0;
    unsigned int contribution2 = 0;
    unsigned int joinTime = 0;            // seconds since 1970
    unsigned int offlineTime = 0;         // seconds since 1970; 0 while online
    unsigned char ability1 = 0;
    unsigned char ability2 = 0;
    unsigned int ability3 = 0;
    unsigned int given1 = 0;
    unsigned int given2 = 0;
    unsigned int given3 = 0;
    unsigned int given4 = 0;
    long long givenMoney = 0;

    bool Read(CDataParse& in);
};

// A guild's name for a guild the hero may not find in the guild list.
struct GuildShortInfo {
    static constexpr unsigned int kMinBytes = 16;

    unsigned long long shortGuildId = 0;
    unsigned int shortValue = 0;
    std::string shortName;

    bool Read(CDataParse& in);
};

// One join application to the hero's guild.
struct GuildApplyAdd {
    unsigned long long applicantId = 0;
    std::string applicantName;
    unsigned short applicantLevel = 0;
    FriendModeInfo stInfo;

    bool Read(CDataParse& in);
};

// One invitation of the hero to a guild.
struct GuildInviteAdd {
    unsigned long long inviteGuildId = 0;
    std::string inviteGuildName;
    std::string inviterName;
    unsigned short inviterLevel = 0;
    FriendModeInfo stInfo;                // stInfo.llPlayerId is the inviter

    unsigned long long InviterId() const { return stInfo.llPlayerId; }
    bool Read(CDataParse& in);
};

// A guild banner planted on a map (149101).
struct GuildFlagInfo {
    static constexpr unsigned int kMinBytes = 40;

    unsigned long long llGuildId = 0;  // the owning guild; 0 is not kept
    int nId = 0;                       // the map the banner stands on
    std::string strGuildName;
    int nLevel = 0;                    // the banner's level
    int nValue1 = 0;                   // its remaining life in percent
    int nValue2 = 0;
    unsigned long long llId2 = 0;
    std::string strText2;              // the second text of the map's banner panel

    bool Read(CDataParse& in);
};

// One banner level of "Config/database/qizhi.xml" (a section per level).
struct GuildFlagUpdata {
    int nLevel = 0;                    // the section name as a number
    int guildbannerlv = 0;
    std::vector<int> monsterlist;
    std::string shuxing;               // the member limit, as text
    std::vector<int> changname;        // the rename cost
    std::vector<int> changicon;
    std::vector<int> levelup;          // the level-up cost
    int successcof = 0;
    int buffid = 0;
    int expcof = 0;                    // hundredths of a percent
    int dazuocof = 0;
    int atk = 50;                      // the banner's attack, defence and life limit
    int def = 25;
    int maxhp = 180;
};

// The first nine fields of a player's looks and the summary before them, as the
// application and invitation records carry them; the rest of the looks stays cleared.
bool ReadGuildPlayerSummary(CDataParse& in, FriendModeInfo& out);

// Reads a diplomacy list (16-bit signed count, then pairs) into `out`, replacing it; a
// repeated id keeps the first. False when the count claims more than the input holds.
bool ReadDiplomaticList(CDataParse& in, unsigned int length, std::map<unsigned long long, DiplomaticInfo>& out);

// Bytes left to read of a payload of `length` bytes.
unsigned int GuildBytesLeft(const CDataParse& in, unsigned int length);

}  // namespace Dax
