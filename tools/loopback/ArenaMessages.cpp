/*
 * Encodes the arena messages by appending fields in wire order to a byte writer and copying the
 * result into a string. Server payloads start at their first field, while the two requests carry
 * their message id in front. The functions share no state, so they can be called in any order.
 */
#include "loopback/ArenaMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w)
{
    return std::string(w.bytes().begin(), w.bytes().end());
}

}  // namespace

std::string EncodeArenaList(const ArenaState& state, const std::vector<RankingSnapshot>& players,
                            const std::vector<ArenaTopTen>& topTen)
{
    fixtures::ByteWriter w;
    w.I32(state.topIdx).I32(state.reserved).I32(state.canGetAward).I32(state.usedTimes);
    w.I32(state.maxTimes).I32(state.coolDown).I32(state.buyTimes);
    // The count goes out as 16 bits ahead of its rows, so a log has to stay within 32767 entries
    // to be described correctly.
    w.I16(static_cast<int16_t>(state.log.size()));
    for (const ArenaLogEntry& e : state.log) {
        for (int32_t v : e.reserved) w.I32(v);
        w.I32(e.flagA).I32(e.flagB).I32(e.number).I32(e.time).String32(e.name).I64(e.reserved64);
    }
    w.I16(static_cast<int16_t>(players.size()));
    // Snapshots arrive as finished strings, so the head is taken out of its writer here and a
    // second writer builds what follows them.
    std::string out = Text(w);
    for (const RankingSnapshot& s : players) out += EncodeRankingSnapshot(s);
    fixtures::ByteWriter tail;
    tail.I16(static_cast<int16_t>(topTen.size()));
    for (const ArenaTopTen& t : topTen) tail.I32(t.topIdx).String32(t.name).I32(t.fightPower);
    return out + Text(tail);
}

std::string EncodeArenaAward(uint64_t reserved)
{
    fixtures::ByteWriter w;
    w.U64(reserved);
    return Text(w);
}

std::string EncodeArenaPurchased(int32_t a, int32_t b, const std::string& text)
{
    fixtures::ByteWriter w;
    w.I32(a).I32(b).String32(text);
    return Text(w);
}

std::string EncodeArenaPrestige(int32_t prestige)
{
    fixtures::ByteWriter w;
    w.I32(prestige);
    return Text(w);
}

std::string EncodeArenaFight(const ArenaFight& fight)
{
    fixtures::ByteWriter w;
    w.I32(fight.result);
    // All four values are written, which with the result makes five Int32 before the two ids.
    for (int32_t v : fight.values) w.I32(v);
    w.U64(fight.opponent).U64(fight.key);
    return Text(w);
}

std::string EncodeArenaChallengeRequest(int32_t place, uint64_t playerId)
{
    fixtures::ByteWriter w;
    w.U32(177202).I32(place).U64(playerId);
    return Text(w);
}

std::string EncodeArenaPurchaseRequest(int32_t kind)
{
    fixtures::ByteWriter w;
    w.U32(177204).I32(kind);
    return Text(w);
}

}  // namespace loopback
