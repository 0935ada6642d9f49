#pragma once
// The hero's guild, its relations to other guilds and the banner war. Only what
// the map avatars and the hero need stands here so far; the guild feature fills the lists
// from its messages.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

// A guild banner planted on a map; the guild feature fills it from its messages.
struct GuildFlagInfo {
    unsigned long long llGuildId = 0;  // the owning guild
    int nId = 0;                       // the map the banner stands on
    std::string strGuildName;
    int nLevel = 0;                    // the banner's level
    int nValue1 = 0;
    int nValue2 = 0;
    unsigned long long llId2 = 0;
    std::string strText2;
};

// One banner level of "Config/database/qizhi.xml" (a section per level).
struct GuildFlagUpdata {
    int nLevel = 0;
    int expcof = 0;
    int dazuocof = 0;
    int atk = 0;    // the banner's bonuses to attack, defence and maximum life
    int def = 0;
    int maxhp = 0;
};

// The hero's guild record; the guild feature fills it from 121390.
struct UIGuildInfo {
    unsigned long long llGuildId = 0;
    std::string strName;
    std::string strFlagName;
    unsigned long long llLeaderId = 0;
    std::string strLeaderName;
    unsigned char cFlagLevel = 0;
    unsigned int uTimeStamp = 0;  // seconds since 1970
};

class CGuildManager : public CSingleton<CGuildManager> {
public:
    // Relation codes of GetBangYuMine.
    enum {
        kOwnGuild = 0,
        kAllied = 1,
        kEnemy = 2,
        kNoRelation = 4,
    };

    CGuildManager();
    virtual ~CGuildManager();

    void Update(float dt);

    // client 10007-10018, 10020-10024, 149101, 149102 and module 121; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The guild's display text (its name when known) and its relation to the hero's
    // guild; guild 0 has none.
    std::string GetBangYuMine(unsigned long long guildId, int& relation) const;
    const std::string& GetBangName() const { return m_strBangName; }
    // The display name of a guild: text 101720066 and the short name the server
    // gave it; empty for guild 0 or a guild known nowhere.
    std::string GetBangName(unsigned long long guildId) const;
    void SetShortGuildName(unsigned long long guildId, const std::string& name);

    void SetMyGuild(unsigned long long guildId, const std::string& name);
    unsigned long long GetMyGuildID() const { return m_llMyGuild; }
    unsigned long long GetCurrentGuildID() const { return m_llMyGuild; }
    // 1 the hero leads the guild, 2 is its deputy, 0 otherwise.
    int GetCurrentPower() const { return m_nPower; }
    void SetCurrentPower(int power) { m_nPower = power; }
    // What waits for the hero: join applications to its guild, diplomacy requests and
    // invitations to a guild; the guild feature counts them from its messages.
    int ApplyNum() const { return m_nApplyNum; }
    int waijiaoNum() const { return m_nWaijiaoNum; }
    int InviteNum() const { return m_nInviteNum; }
    void SetPendingCounts(int applications, int diplomacy, int invitations) {
        m_nApplyNum = applications;
        m_nWaijiaoNum = diplomacy;
        m_nInviteNum = invitations;
    }
    // The two relation lists of the hero's guild.
    // The banner kept for an id; null for an id of 0 or below or when none is kept.
    const GuildFlagInfo* GetFlagInfoByID(int id) const;
    void SetFlagInfo(const GuildFlagInfo& info);
    // The banners in the order received; guild 0 is not kept.
    const std::vector<GuildFlagInfo>& GetFlagInfoList() const { return m_vecFlags; }
    // A banner level's record, read from "Config/database/qizhi.xml" on first use;
    // null for a level of 0 or less or one the file lacks.
    const GuildFlagUpdata* GetFlagData(int level);
    void SetRelations(const std::set<unsigned long long>& allied, const std::set<unsigned long long>& enemies);

    // The hero's guild record, null while the hero has none.
    const UIGuildInfo* GetGuildInfo() const { return m_bHasGuildInfo ? &m_guildInfo : nullptr; }
    void SetGuildInfo(const UIGuildInfo& info) { m_guildInfo = info; m_bHasGuildInfo = true; }
    void ClearGuildInfo() { m_guildInfo = UIGuildInfo(); m_bHasGuildInfo = false; }

    // The banner-planting war is on while the server counts more than 0 (149102).
    bool IsChaQi() const { return m_nChaQiCount > 0; }
    void SetChaQiCount(int count) { m_nChaQiCount = count; }

private:
    CGuildManager(const CGuildManager&) = delete;
    CGuildManager& operator=(const CGuildManager&) = delete;

    unsigned long long m_llMyGuild = 0;
    std::string m_strBangName;
    std::set<unsigned long long> m_setAllied;
    std::set<unsigned long long> m_setEnemy;
    int m_nChaQiCount = 0;
    int m_nPower = 0;
    int m_nApplyNum = 0;
    int m_nWaijiaoNum = 0;
    int m_nInviteNum = 0;
    std::map<int, GuildFlagInfo> m_mapFlags;
    std::vector<GuildFlagInfo> m_vecFlags;
    std::map<int, GuildFlagUpdata> m_mapFlagData;
    bool m_bFlagDataRead = false;
    UIGuildInfo m_guildInfo;
    bool m_bHasGuildInfo = false;
    std::map<unsigned long long, std::string> m_mapShortNames;
};

}  // namespace Dax
