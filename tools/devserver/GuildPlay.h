#pragma once
// The game server's side of the guild. With the hero in a guild (the dev server's choice)
// the hero leads "青云门" with one ally and one enemy: the entry frames and the guild-state
// answer (149201) carry its record (121390) and one planted banner (149101), and the list
// (121203), member (121206) and event (121221) requests are answered with the three guilds,
// three members and three events. Without one (the constructor's default) the list is empty,
// the record guild-less (121390 of kind 2), the banners, members and events empty.
// Contributions (121214) are recorded either way. Nothing here opens a window.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class GuildResponder {
public:
    static constexpr uint64_t kOwnGuild = 7001;
    static constexpr uint64_t kAllyGuild = 7002;
    static constexpr uint64_t kEnemyGuild = 7003;

    // heroId leads the guild when heroInGuild.
    explicit GuildResponder(bool heroInGuild = false, uint64_t heroId = 0);

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);
    // What the server sends once the hero has entered: the hero's guild record (121390)
    // and the banner list (149101); nothing for a guild-less hero.
    std::string EntryFrames() const;
    // The payloads of the contributions received (121214), oldest first.
    std::vector<std::string> Contributions() const;

    // "Config/database/qizhi.xml": banner levels 1 to 3 (costs, member limits, strengths).
    static std::string BannerConfig();

private:
    std::string HeroRecordFrames() const;

    bool m_heroInGuild;
    uint64_t m_heroId;
    mutable std::mutex m_lock;
    std::vector<std::string> m_contributions;
};

}  // namespace devserver
