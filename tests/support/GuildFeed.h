#pragma once
// The guild state a test needs, fed to the guild manager as the server's messages our
// writers make: the hero's guild record (121390), the server's guild list (121103), the short
// guild names (121122), the banners (149101, 149102), applications (121104) and invitations
// (121105).

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/Guild/CGuildManager.h"
#include "loopback/GuildDiplomacyMessages.h"
#include "loopback/GuildMessages.h"

namespace guildfeed {

inline void Feed(Dax::CGuildManager& guilds, unsigned int id, const std::string& payload)
{
    guilds.MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
}

// A guild record with its allies and enemies; the leader is `leader`.
inline loopback::GuildRecord Guild(uint64_t id, const std::string& name, const std::vector<uint64_t>& allies = {},
                                   const std::vector<uint64_t>& enemies = {}, uint64_t leader = 0)
{
    loopback::GuildRecord g;
    g.id = id;
    g.name = name;
    g.leaderId = leader;
    for (uint64_t a : allies) g.allies.push_back({a, 0});
    for (uint64_t e : enemies) g.enemies.push_back({e, 0});
    return g;
}

// The hero's guild (121390 of kind 0); guild 0 or `gone` (kind 2) leaves the hero without one.
inline void HeroGuild(Dax::CGuildManager& guilds, const loopback::GuildRecord& record)
{
    Feed(guilds, 121390, loopback::GuildHeroPayload(0, record));
}
inline void HeroGuild(Dax::CGuildManager& guilds, uint64_t id, const std::string& name,
                      const std::vector<uint64_t>& allies = {}, const std::vector<uint64_t>& enemies = {}, uint64_t leader = 0)
{
    HeroGuild(guilds, Guild(id, name, allies, enemies, leader));
}
inline void HeroLeavesGuild(Dax::CGuildManager& guilds) { Feed(guilds, 121390, loopback::GuildHeroGonePayload()); }

// The server's whole guild list (121103 of kind 0).
inline void GuildList(Dax::CGuildManager& guilds, const std::vector<loopback::GuildRecord>& list)
{
    Feed(guilds, 121103, loopback::GuildListPayload(0, list));
}

// Short guild names added (121122 of kind 1).
inline void ShortName(Dax::CGuildManager& guilds, uint64_t id, const std::string& name)
{
    Feed(guilds, 121122, loopback::GuildShortNamesPayload(1, {{id, 0, name}}));
}

// The planted banners (149101) and the banner war (149102).
inline void Banners(Dax::CGuildManager& guilds, const std::vector<loopback::GuildBanner>& banners)
{
    Feed(guilds, 149101, loopback::GuildBannersPayload(banners, ""));
}
inline loopback::GuildBanner Banner(uint64_t guild, const std::string& guildName, int32_t level, int32_t mapId,
                                    int32_t life = 100, const std::string& text = std::string())
{
    loopback::GuildBanner b;
    b.guildId = guild;
    b.guildName = guildName;
    b.level = level;
    b.mapId = mapId;
    b.lifePercent = life;
    b.text = text;
    return b;
}
inline void BannerWar(Dax::CGuildManager& guilds, uint32_t value) { Feed(guilds, 149102, loopback::GuildBannerWarPayload(value)); }

// Applications to the hero's guild (kept only while the hero leads it or is its deputy) and
// invitations of the hero, one per player id.
inline void Applications(Dax::CGuildManager& guilds, int count, uint64_t firstId = 9001)
{
    for (int i = 0; i < count; ++i) {
        loopback::GuildApplication a;
        a.applicantId = firstId + static_cast<uint64_t>(i);
        a.applicantName = "applicant" + std::to_string(i);
        a.summary.id = a.applicantId;
        Feed(guilds, 121104, loopback::GuildApplicationPayload(0, a));
    }
}
inline void Invitations(Dax::CGuildManager& guilds, int count, uint64_t firstId = 9101)
{
    for (int i = 0; i < count; ++i) {
        loopback::GuildInvitation inv;
        inv.guildId = 800 + static_cast<uint64_t>(i);
        inv.guildName = "guild" + std::to_string(i);
        inv.summary.id = firstId + static_cast<uint64_t>(i);
        Feed(guilds, 121105, loopback::GuildInvitationPayload(0, inv));
    }
}

// A guild's alliance request waiting for the hero's answer (121118), and its end (121119).
inline void DiplomacyRequest(Dax::CGuildManager& guilds, uint64_t guildId)
{
    Feed(guilds, 121118, loopback::DiplomacyEventPayload(0, 3, guildId));
}
inline void DiplomacyEnd(Dax::CGuildManager& guilds, uint64_t guildId)
{
    Feed(guilds, 121119, loopback::DiplomacyEndPayload(guildId));
}

}  // namespace guildfeed
