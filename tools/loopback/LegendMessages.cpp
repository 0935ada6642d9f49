/*
 * Builds the payloads of four legend-weapon message families, each function writing one message's
 * fields in wire order. Messages with lists share the helpers for stones, skills and spirits,
 * which put an Int16 count before the entries. That count comes from the list itself, so unlike
 * the hunt and mount builders these cannot announce a wrong number of entries. Nothing is kept
 * between calls.
 */
#include "loopback/LegendMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

// Shared by the star array and cloak messages. Each stone takes five bytes, so two stones add 2 +
// 2 * 5 = 12 bytes; an empty list still writes its zero count.
void Stones(fixtures::ByteWriter& w, const std::vector<LegendStone>& stones)
{
    w.I16(static_cast<int16_t>(stones.size()));
    for (const LegendStone& s : stones)
        w.U8(s.grid).I32(s.stone);
}

// Writes nine bytes per skill after the count. The info and skill-list messages both use it, so a
// change to the entry layout reaches both.
void Skills(fixtures::ByteWriter& w, const std::vector<HiddenWeaponSkill>& skills)
{
    w.I16(static_cast<int16_t>(skills.size()));
    for (const HiddenWeaponSkill& s : skills)
        w.I8(s.slot).I32(s.skill).I32(s.level);
}

// Writes each pair in the order first, second, which the arrow state defines as kind and then
// count.
void Spirits(fixtures::ByteWriter& w, const std::vector<std::pair<int32_t, int32_t> >& spirits)
{
    w.I16(static_cast<int16_t>(spirits.size()));
    for (const auto& s : spirits)
        w.I32(s.first).I32(s.second);
}

} // namespace

std::string StarArrayInfoPayload(const StarArrayState& state)
{
    fixtures::ByteWriter w;
    // These fields take 24 bytes, so the stone count always starts at offset 24.
    w.U64(state.role).I32(state.arrayId).I32(state.seconds).I32(state.bless).I32(state.blessSeconds);
    Stones(w, state.stones);
    return Text(w);
}

std::string StarArrayLevelUpPayload(uint8_t result, int32_t bless, int32_t gained, int32_t exp, int32_t blessSeconds)
{
    // The temporary writer lives until the end of the full expression, so Text has copied its
    // bytes before it is destroyed.
    return Text(fixtures::ByteWriter().U8(result).I32(bless).I32(gained).I32(exp).I32(blessSeconds));
}

std::string StarStoneSetPayload(uint8_t result, const std::vector<LegendStone>& stones, uint64_t item)
{
    fixtures::ByteWriter w;
    w.U8(result);
    Stones(w, stones);
    // The item comes after a list of variable length, so a reader finds it only by walking the
    // stones: with two stones it starts at offset 1 + 2 + 10 = 13.
    w.U64(item);
    return Text(w);
}

std::string StarArrayOtherPayload(uint64_t player, int32_t arrayId)
{
    return Text(fixtures::ByteWriter().U64(player).I32(arrayId));
}

std::string StarStoneCombinePayload(uint8_t result) { return Text(fixtures::ByteWriter().U8(result)); }

std::string HiddenWeaponInfoPayload(const HiddenWeaponState& state)
{
    fixtures::ByteWriter w;
    // The leading Int64 has no field in the state and is always zero, but it must be written
    // because every later field is placed after it.
    w.I64(0).I16(state.level).I16(state.layer).I8(state.flag).I32(state.seconds).I32(state.bless);
    w.I32(state.skillIndex).I32(state.count);
    Skills(w, state.skills);
    return Text(w);
}

std::string HiddenWeaponBlessPayload(int32_t bless) { return Text(fixtures::ByteWriter().I32(bless)); }

std::string HiddenWeaponStageUpPayload(int8_t result, int32_t bless, int32_t gained, int32_t exp, int8_t effect)
{
    return Text(fixtures::ByteWriter().I8(result).I32(bless).I32(gained).I32(exp).I8(effect));
}

std::string HiddenWeaponErrorPayload(int8_t code, int32_t value, const std::string& text)
{
    // This is the one message here that carries text; its length prefix counts bytes, not
    // characters.
    return Text(fixtures::ByteWriter().I8(code).I32(value).String32(text));
}

std::string HiddenWeaponSkillsPayload(int8_t position, const std::vector<HiddenWeaponSkill>& skills)
{
    fixtures::ByteWriter w;
    w.I8(position);
    Skills(w, skills);
    return Text(w);
}

std::string HiddenWeaponIcoPayload(int32_t skillIndex, int32_t count)
{
    return Text(fixtures::ByteWriter().I32(skillIndex).I32(count));
}

std::string CloakInfoPayload(const CloakState& state)
{
    fixtures::ByteWriter w;
    // Same field widths as the star array info, but the player id is signed here.
    w.I64(state.player).I32(state.cloakId).I32(state.seconds).I32(state.bless).I32(state.blessSeconds);
    Stones(w, state.stones);
    return Text(w);
}

std::string CloakLevelUpPayload(int8_t result, int32_t bless, int32_t gained, int32_t exp, int32_t blessSeconds)
{
    return Text(fixtures::ByteWriter().I8(result).I32(bless).I32(gained).I32(exp).I32(blessSeconds));
}

std::string CloakStoneSetPayload(int8_t result, const std::vector<LegendStone>& stones, int64_t value)
{
    fixtures::ByteWriter w;
    w.I8(result);
    Stones(w, stones);
    w.I64(value);
    return Text(w);
}

std::string CloakOtherPayload(int64_t player, int32_t cloakId) { return Text(fixtures::ByteWriter().I64(player).I32(cloakId)); }

std::string ArrowInfoPayload(const ArrowState& state)
{
    fixtures::ByteWriter w;
    // The first Int32 is always zero and has no field in ArrowState. The two bow values sit
    // between the lit count and the spirits list.
    w.I32(0).I32(state.level).I32(state.group).I32(state.lit).I32(state.bowMain).I32(state.bowSub);
    Spirits(w, state.spirits);
    return Text(w);
}

std::string ArrowStarPayload(int32_t group, int32_t lit) { return Text(fixtures::ByteWriter().I32(0).I32(group).I32(lit)); }

std::string ArrowBowPayload(int32_t main, int32_t sub) { return Text(fixtures::ByteWriter().I32(0).I32(main).I32(sub)); }

std::string ArrowSpiritsPayload(const std::vector<std::pair<int32_t, int32_t> >& spirits)
{
    fixtures::ByteWriter w;
    // The same leading zero as in the other arrow messages comes before the count; the search
    // message alone goes without it.
    w.I32(0);
    Spirits(w, spirits);
    return Text(w);
}

std::string ArrowSearchPayload(int32_t times, int32_t zone, int32_t flag)
{
    return Text(fixtures::ByteWriter().I32(times).I32(zone).I32(flag));
}

} // namespace loopback
