/*
 * Answers ranking and worship requests from made-up players whose figures follow from their place.
 * A worship stores the player's new total in m_totals, and the next ranking reply reads it from
 * there, so the lists show what was worshipped before. The totals and the used count last as long
 * as the responder.
 */
#include "devserver/RankingPlay.h"

#include <cstdio>
#include <vector>

#include "loopback/ProtocolServer.h"
#include "loopback/RankingMessages.h"
#include "ui/RankingLayouts.h"

namespace devserver {

namespace {

// Big-endian. A payload shorter than eight bytes gives the value of the bytes it has, and an empty
// one gives 0.
uint64_t ReadU64(const std::string& s)
{
    uint64_t v = 0;
    for (size_t i = 0; i < 8 && i < s.size(); ++i) v = (v << 8) | static_cast<unsigned char>(s[i]);
    return v;
}

// The figures fall as the place number grows, so the list looks sorted: place 1 has level 55 and
// fight power 89000, place 2 has level 50 and 88000.
loopback::RankingSnapshot Ranked(uint64_t id, const std::string& name, int place, int32_t worship)
{
    loopback::RankingSnapshot s;
    s.playerId = id;
    s.name = name;
    s.topIdx = place;
    s.level = 60 - place * 5;
    s.sex = static_cast<uint8_t>(place % 2 ? 1 : 2);
    s.allWorship = worship;
    s.skill[0] = 200 - place * 10;
    for (int i = 1; i < 5; ++i) s.skill[i] = 40 - place - i;
    s.fightPower = 90000 - place * 1000;
    s.fp3[0] = 50000 - place * 500;
    s.fp3[1] = 30000 - place * 300;
    s.fp3[2] = 10000 - place * 200;
    s.petModel = 1;
    s.petLevel = 30;
    s.maxKill = 99 - place;
    s.maxKillTime = 1398945600;
    s.killPlace[0] = 1001;
    s.killPlace[2] = 12;
    s.killPlace[3] = 20;
    s.mountGrade = 1;
    s.mountLevel = 5;
    s.attributes = {{7, 100}, {8, 5000}, {9, 3000}, {11, 800}, {12, 600}, {13, 50}, {14, 70}, {16, 10}, {17, 160}};
    s.guildName = place == 1 ? "天下会" : "";
    return s;
}

}  // namespace

bool WriteRankingContent(const std::string& dir) { return uiw::SaveRankingAssets(dir); }

std::string RankingResponder::answer(const loopback::ReceivedFrame& frame)
{
    // A player nobody has worshipped yet has no entry and shows the start value passed in.
    const auto total = [this](uint64_t id, int32_t start) {
        auto found = m_totals.find(id);
        return found == m_totals.end() ? start : found->second;
    };
    if (frame.messageId == 142201) {
        // The first byte names the list type and is echoed in the reply; an empty payload counts
        // as type 1.
        const uint8_t type = frame.payload.empty() ? 1 : static_cast<uint8_t>(frame.payload[0]);
        const std::vector<loopback::RankingSnapshot> top = {Ranked(9101, "[S1]张三", 1, total(9101, 120)),
                                                            Ranked(m_heroId, "[S1]英雄", 2, total(m_heroId, 30)),
                                                            Ranked(9103, "[S2]李四", 3, total(9103, 8))};
        // The hero's row is copied from the top list, so both lists show the same figures.
        const std::vector<loopback::RankingSnapshot> near = {top[1], Ranked(9104, "[S2]王五", 4, total(9104, 2))};
        std::printf("devserver: ranking lists of type %d (142101)\n", type);
        std::fflush(stdout);
        return loopback::EncodeServerFrame(142101, loopback::EncodeRankingReply(m_used, type, {top, near}));
    }
    if (frame.messageId == 142202) {
        const uint64_t id = ReadU64(frame.payload);
        if (m_used < 10) ++m_used;
        // The start values must match those of the ranking branch, or a player's first worship
        // would make the total jump. For 9101 the first gives 120 + 1 = 121; the hero, like an id
        // not named here, starts from 30.
        const int32_t now = total(id, id == 9101 ? 120 : id == 9103 ? 8 : id == 9104 ? 2 : 30) + 1;
        m_totals[id] = now;
        std::printf("devserver: worship of %llu (142102), %d used\n", static_cast<unsigned long long>(id), m_used);
        std::fflush(stdout);
        return loopback::EncodeServerFrame(142102, loopback::EncodeWorshipReply(m_used, id, now));
    }
    return std::string();
}

}  // namespace devserver
