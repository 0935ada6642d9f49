#pragma once
// The game server's guild messages, as payloads (without the message id), big-endian;
// strings are an Int32 byte length and the bytes:
//   121390  UInt8 kind, one guild record (kind 2: the hero has no guild)
//   121103  UInt8 kind, UInt16 n, n guild records
//   121104  UInt8 kind, one application
//   121105  UInt8 kind, one invitation
//   121106  UInt8 kind, UInt16 n, n member records
//   121391  UInt8 kind, at most one member record
//   121122  UInt8 kind, UInt16 n, n x {UInt64 guild, UInt32 value, String name}
//   121392  Int64 player, Int64 guild
//   121121  UInt8 mode (0 replace), Int16 n, n x {Int64, Int64, String note, UInt32 time,
//           String kind, String content}
//   149101  Int16 n, n banners, String description
//   149102  UInt32 value
//   result  UInt8 (0 success) for 121102, 121107-121117, 121120
// Kinds: 0 a full list, 2 remove the listed entries, anything else add or replace.
// A guild record: Int64 id, String name, String banner, UInt32 country, Int64 leader,
// String leader name, UInt16 level, UInt8 online, the same three and a byte for the vice
// leader, UInt32 icon, UInt8 banner level, String notice, 4 x UInt32 materials, Int64
// funds, allies and enemies (Int16 n, n x {Int64 guild, UInt32 time}), Int32, UInt8,
// UInt8 auto-accept, UInt32 members, UInt32 fight power, UInt16 n, n x UInt32 maps, UInt8
// king city, UInt8 emperor city, UInt32 created, String, UInt32, UInt32, UInt32, Int64,
// String, UInt32.
// Counts are written as given (kGuildOwnCount: the list's own size), so a test can lie;
// GuildCuts and GuildGarbled give the damaged forms the readers are tried with.

#include <cstdint>
#include <string>
#include <vector>

namespace loopback {

const int kGuildOwnCount = 1 << 20;

struct GuildRelation {
    uint64_t guildId = 0;
    uint32_t time = 0;
};

struct GuildRecord {
    uint64_t id = 0;
    std::string name;
    std::string banner;
    uint32_t country = 0;
    uint64_t leaderId = 0;
    std::string leaderName;
    uint16_t leaderLevel = 0;
    uint8_t leaderOnline = 0;
    uint64_t viceId = 0;
    std::string viceName;
    uint16_t viceLevel = 0;
    uint8_t viceOnline = 0;
    uint32_t icon = 0;
    uint8_t bannerLevel = 0;
    std::string notice;
    uint32_t materials[4] = {0, 0, 0, 0};
    int64_t funds = 0;
    std::vector<GuildRelation> allies;
    std::vector<GuildRelation> enemies;
    int allyCount = kGuildOwnCount;   // Int16 as written
    int enemyCount = kGuildOwnCount;
    int32_t active = 0;
    uint8_t warning = 0;
    uint8_t autoAccept = 0;
    uint32_t members = 0;
    uint32_t fightPower = 0;
    std::vector<uint32_t> maps;
    int mapCount = kGuildOwnCount;    // UInt16 as written
    uint8_t kingCity = 0;
    uint8_t emperorCity = 0;
    uint32_t created = 0;
    std::string createIp;
    uint32_t lastNotice = 0;
    uint32_t extraMembers = 0;
    uint32_t leaderLeft = 0;
    uint64_t chargerId = 0;
    std::string chargerName;
    uint32_t chargerTime = 0;
};

struct GuildMember {
    uint64_t id = 0;
    std::string name;
    uint32_t mapId = 0;
    uint16_t level = 0;
    uint8_t office = 0;
    std::string officeTitle;
    uint32_t contribution = 0;
    uint32_t contribution2 = 0;
    uint32_t joinTime = 0;
    uint32_t offlineTime = 0;
    uint8_t ability1 = 0;
    uint8_t ability2 = 0;
    uint32_t ability3 = 0;
    uint32_t given[4] = {0, 0, 0, 0};
    int64_t givenMoney = 0;
};

// The player summary the application and invitation carry: id, name, value and the nine
// looks fields (Int8, UInt32, UInt32, UInt8, 5 x UInt32).
struct GuildPlayerSummary {
    uint64_t id = 0;
    std::string name;
    uint32_t value = 0;
    uint8_t sex = 1;
    uint32_t armor = 0;
    uint32_t weapon = 0;
    uint8_t look = 0;
    uint32_t rest[5] = {0, 0, 0, 0, 0};
};

struct GuildApplication {
    uint64_t applicantId = 0;
    std::string applicantName;
    uint16_t applicantLevel = 0;
    GuildPlayerSummary summary;
};

struct GuildInvitation {
    uint64_t guildId = 0;
    std::string guildName;
    std::string inviterName;
    uint16_t inviterLevel = 0;
    GuildPlayerSummary summary;  // summary.id is the inviter
};

struct GuildShortName {
    uint64_t guildId = 0;
    uint32_t value = 0;
    std::string name;
};

struct GuildEvent {
    int64_t firstId = 0;
    int64_t secondId = 0;
    std::string note;
    uint32_t time = 0;
    std::string kind;
    std::string content;
};

struct GuildBanner {
    uint64_t guildId = 0;
    std::string guildName;
    int32_t level = 0;
    int32_t mapId = 0;
    int32_t lifePercent = 0;
    int32_t spare = 0;
    uint64_t spareId = 0;
    std::string text;
};

std::string GuildRecordBytes(const GuildRecord& record);
std::string GuildMemberBytes(const GuildMember& member);

std::string GuildHeroPayload(uint8_t kind, const GuildRecord& record);
// Kind 2 alone: the hero lost its guild.
std::string GuildHeroGonePayload();
std::string GuildListPayload(uint8_t kind, const std::vector<GuildRecord>& guilds, int count = kGuildOwnCount);
std::string GuildApplicationPayload(uint8_t kind, const GuildApplication& application);
std::string GuildInvitationPayload(uint8_t kind, const GuildInvitation& invitation);
std::string GuildMembersPayload(uint8_t kind, const std::vector<GuildMember>& members, int count = kGuildOwnCount);
// A 121391: the kind and the member, or the kind alone without one.
std::string GuildOneMemberPayload(uint8_t kind, const GuildMember* member);
std::string GuildShortNamesPayload(uint8_t kind, const std::vector<GuildShortName>& names, int count = kGuildOwnCount);
std::string GuildNewsPayload(uint8_t mode, const std::vector<GuildEvent>& events, int count = kGuildOwnCount);
std::string GuildPlayerGuildPayload(uint64_t playerId, uint64_t guildId);
std::string GuildBannersPayload(const std::vector<GuildBanner>& banners, const std::string& description,
                                int count = kGuildOwnCount);
std::string GuildBannerWarPayload(uint32_t value);
std::string GuildResultPayload(uint8_t result);

// A server frame: the message id and the payload.
std::string GuildFrame(uint32_t id, const std::string& payload);

// The payload cut to every length from 0 to one byte short of whole.
std::vector<std::string> GuildCuts(const std::string& payload);
// `copies` copies with a few bytes changed each, the same for the same seed.
std::vector<std::string> GuildGarbled(const std::string& payload, unsigned seed, int copies);

}  // namespace loopback
