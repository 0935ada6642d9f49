/*
 * Answers guild requests from fixed data: answer picks the reply by message id, and small helpers
 * build the guild, member and event records afresh for each call. Whether the hero has a guild is
 * set in the constructor and decides between filled and empty replies. HeroRecordFrames serves
 * both the entry and the guild-state request, so the two agree. The one thing that changes at run
 * time is the list of contributions, which is written and copied under the same lock.
 */
#include "devserver/GuildPlay.h"

#include <cstdio>

#include "fixtures/PlistWriter.h"
#include "loopback/GuildMessages.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kGuildListRequest = 121203;
const uint32_t kGuildList = 121103;
const uint32_t kGuildStateRequest = 149201;
const uint32_t kHeroGuild = 121390;
const uint32_t kBannerList = 149101;
const uint32_t kMembersRequest = 121206;
const uint32_t kMembers = 121106;
const uint32_t kNewsRequest = 121221;
const uint32_t kNews = 121121;
const uint32_t kContribution = 121214;

const uint32_t kCreated = 1714557600u;  // 1 May 2024, 10:00 UTC

loopback::GuildRecord Guild(uint64_t id, const std::string& name, uint64_t leaderId, const std::string& leader)
{
    loopback::GuildRecord g;
    g.id = id;
    g.name = name;
    // Takes the first three bytes, which in UTF-8 is one Chinese character: "青云门" gives "青". A
    // name starting with characters of another byte length would be cut differently.
    g.banner = name.substr(0, 3);
    g.leaderId = leaderId;
    g.leaderName = leader;
    g.leaderLevel = 30;
    g.leaderOnline = 1;
    g.bannerLevel = 2;
    // Set for every guild; for the hero's own it matches the three records in the members answer,
    // so change the two together.
    g.members = 3;
    g.fightPower = 12000;
    g.created = kCreated;
    return g;
}

loopback::GuildRecord OwnGuild(uint64_t heroId)
{
    loopback::GuildRecord g = Guild(GuildResponder::kOwnGuild, "青云门", heroId, "hero");
    g.notice = "每晚八点守旗";
    g.funds = 5000;
    // Ally and enemy are given by id alone; their names reach the client through the list answer,
    // which holds guilds with these same ids.
    g.allies.push_back({GuildResponder::kAllyGuild, kCreated});
    g.enemies.push_back({GuildResponder::kEnemyGuild, kCreated});
    g.autoAccept = 1;
    return g;
}

loopback::GuildMember Member(uint64_t id, const std::string& name, uint8_t office, uint32_t given)
{
    loopback::GuildMember m;
    m.id = id;
    m.name = name;
    m.level = 30;
    m.office = office;
    m.joinTime = kCreated;
    m.given[0] = given;
    // Widened before multiplying, because the product can pass 32 bits: a member who gave 1500000
    // gets 15000000000.
    m.givenMoney = static_cast<int64_t>(given) * 10000;
    return m;
}

loopback::GuildEvent Event(uint32_t after, const std::string& kind, const std::string& content)
{
    loopback::GuildEvent e;
    // The offset is in seconds from the founding: 0, 60 and 120 place the three events at 10:00,
    // 10:01 and 10:02 UTC.
    e.time = kCreated + after;
    e.kind = kind;
    e.content = content;
    return e;
}

}  // namespace

GuildResponder::GuildResponder(bool heroInGuild, uint64_t heroId) : m_heroInGuild(heroInGuild), m_heroId(heroId) {}

std::string GuildResponder::HeroRecordFrames() const
{
    // A hero without a guild still gets both frames, with empty content, so the guild-state
    // request does not go unanswered.
    if (!m_heroInGuild)
        return loopback::GuildFrame(kHeroGuild, loopback::GuildHeroGonePayload()) +
               loopback::GuildFrame(kBannerList, loopback::GuildBannersPayload({}, ""));
    loopback::GuildBanner banner;
    banner.guildId = kOwnGuild;
    banner.guildName = "青云门";
    banner.level = 2;
    banner.mapId = 1001;
    banner.lifePercent = 100;
    banner.text = "守旗";
    return loopback::GuildFrame(kHeroGuild, loopback::GuildHeroPayload(0, OwnGuild(m_heroId))) +
           loopback::GuildFrame(kBannerList, loopback::GuildBannersPayload({banner}, "每晚八点插旗"));
}

// Differs from the guild-state answer for a hero without a guild: nothing is sent on entry, while
// the request brings the empty pair.
std::string GuildResponder::EntryFrames() const { return m_heroInGuild ? HeroRecordFrames() : std::string(); }

std::vector<std::string> GuildResponder::Contributions() const
{
    // Returns a copy made under the lock, so the caller can walk it while further contributions
    // arrive.
    std::lock_guard<std::mutex> hold(m_lock);
    return m_contributions;
}

std::string GuildResponder::answer(const loopback::ReceivedFrame& frame)
{
    // Only the contribution case takes the lock; the others read just the flag and the hero's id,
    // which stay as constructed.
    switch (frame.messageId) {
    case kGuildListRequest:
        if (!m_heroInGuild) {
            std::printf("devserver: 121203 answered with 121103: the server has no guilds\n");
            std::fflush(stdout);
            return loopback::GuildFrame(kGuildList, loopback::GuildListPayload(0, {}));
        }
        return loopback::GuildFrame(kGuildList,
                                    loopback::GuildListPayload(0, {OwnGuild(m_heroId), Guild(kAllyGuild, "盟友会", 1, "盟主"),
                                                                   Guild(kEnemyGuild, "仇敌帮", 2, "敌首")}));
    case kGuildStateRequest:
        return HeroRecordFrames();
    case kMembersRequest:
        // The members tab asks for its list on opening.
        if (!m_heroInGuild)
            return loopback::GuildFrame(kMembers, loopback::GuildMembersPayload(0, {}));
        // The other two ids are counted up from the hero's, which keeps the three distinct
        // whatever id the server was given.
        return loopback::GuildFrame(kMembers, loopback::GuildMembersPayload(
                                                  0, {Member(m_heroId, "hero", 1, 300), Member(m_heroId + 1, "副手", 2, 200),
                                                      Member(m_heroId + 2, "弟子", 6, 1500000)}));
    case kNewsRequest:
        // The news tab asks for the guild's events on opening.
        if (!m_heroInGuild)
            return loopback::GuildFrame(kNews, loopback::GuildNewsPayload(0, {}));
        // Each content is a JSON object: t holds the text with one {@} mark, and ps holds one
        // entry with a name to go with it.
        return loopback::GuildFrame(
            kNews, loopback::GuildNewsPayload(
                       0, {Event(0, "创建", "{\"t\":\"{@}创建了帮会\",\"ps\":[{\"name\":\"hero\"}]}"),
                           Event(60, "添加", "{\"t\":\"{@}加入帮会\",\"ps\":[{\"name\":\"弟子\"}]}"),
                           Event(120, "帮贡", "{\"t\":\"{@}捐献帮贡\",\"ps\":[{\"name\":\"弟子\"}]}")}));
    case kContribution: {
        std::lock_guard<std::mutex> hold(m_lock);
        // The payload is kept undecoded, so what Contributions returns is exactly what arrived.
        // The empty string returned below means no reply.
        m_contributions.push_back(frame.payload);
        std::printf("devserver: 121214 received: a contribution of %zu bytes\n", frame.payload.size());
        std::fflush(stdout);
        return std::string();
    }
    default:
        return std::string();
    }
}

std::string GuildResponder::BannerConfig()
{
    fixtures::PlistWriter qizhi;
    const struct {
        int level;
        const char* levelup;
        int atk, def, maxhp;
        int members;
    } levels[] = {{1, "1000_10_10_10_10", 10, 10, 100, 50},
                  {2, "3000_20_20_20_20", 20, 20, 200, 80},
                  {3, "9000_40_40_40_40", 40, 40, 400, 100}};
    // Each level becomes a section named by its number. The member limit goes out as a string
    // under shuxing, and both coefficients are five times the level, so level 3 gets 15.
    for (const auto& l : levels)
        qizhi.Section(std::to_string(l.level))
            .SetString("levelup", l.levelup)
            .SetString("changname", "500_0_0_0_0")
            .SetString("shuxing", std::to_string(l.members))
            .SetInteger("expcof", l.level * 5)
            .SetInteger("dazuocof", l.level * 5)
            .SetInteger("atk", l.atk)
            .SetInteger("def", l.def)
            .SetInteger("maxhp", l.maxhp)
            .SetString("monsterlist", "");
    return qizhi.Xml();
}

}  // namespace devserver
