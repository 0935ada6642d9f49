/*
 * Builds mount payloads field by field through a byte writer. Skill entries share one layout
 * across the info, list and single-skill messages, and equipment records write themselves into the
 * same writer. Counts pass through one helper that picks the given number or the list's size.
 */
#include "loopback/MountMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

// For two entries, -1 writes 2, while 0 writes 0 although both entries still follow. The cast
// keeps the low 16 bits, so 65537 is written as 1.
template <class T>
uint16_t Count(int given, const std::vector<T>& list)
{
    return static_cast<uint16_t>(given < 0 ? static_cast<int>(list.size()) : given);
}

void Skill(fixtures::ByteWriter& w, const HorseSkillEntry& s) { w.I16(s.level).I32(s.skillId).I32(s.exp); }

} // namespace

std::string HorseInfoPayload(const HorseRecord& r)
{
    fixtures::ByteWriter w;
    w.U64(r.roleId).I16(r.stage).I16(r.grade).I8(r.kept);
    w.U16(Count(r.skillCount, r.skills));
    for (const HorseSkillEntry& s : r.skills)
        Skill(w, s);
    w.U16(Count(r.equipCount, r.equips));
    // Each record appends its own bytes, so the offset of the fields after this list depends on
    // what the records write.
    for (const fixtures::EquipmentRecord& e : r.equips)
        e.Write(w);
    w.I32(r.bless).I32(r.kept2).I16(r.kept3).I16(r.kept4).U8(r.trainsToday).I32(r.cdSeconds).I32(r.cdPrice);
    w.I32(r.kept5).I16(r.bonusLevel);
    return Text(w);
}

std::string RideCountdownPayload(uint8_t seconds)
{
    fixtures::ByteWriter w;
    w.U8(seconds);
    return Text(w);
}

std::string HorseLayerUpOpenPayload(int32_t a, int32_t b)
{
    fixtures::ByteWriter w;
    w.I32(a).I32(b);
    return Text(w);
}

std::string HorseAdvanceResultPayload(const HorseAdvanceResult& r)
{
    fixtures::ByteWriter w;
    w.I8(r.success).I32(r.bless).I8(r.kind).I32(r.exp).I32(r.itemId).I32(r.count).I32(r.money);
    return Text(w);
}

std::string HorseSkillListPayload(const std::vector<HorseSkillEntry>& skills, int count)
{
    fixtures::ByteWriter w;
    // The leading byte is always zero, as in the single-skill message, which has no count after
    // it.
    w.I8(0).U16(Count(count, skills));
    for (const HorseSkillEntry& s : skills)
        Skill(w, s);
    return Text(w);
}

std::string HorseSkillOnePayload(const HorseSkillEntry& skill)
{
    fixtures::ByteWriter w;
    w.I8(0);
    Skill(w, skill);
    return Text(w);
}

std::string HorseSkillPanelPayload(int8_t draws, int32_t price1, int32_t price2)
{
    fixtures::ByteWriter w;
    w.I8(draws).I32(price1).I32(price2);
    return Text(w);
}

} // namespace loopback
