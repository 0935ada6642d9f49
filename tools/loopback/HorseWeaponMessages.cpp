/*
 * Builds the mount-weapon payloads, each by writing its fields in wire order to a local ByteWriter
 * and copying the bytes out through Text.
 */
#include "loopback/HorseWeaponMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

} // namespace

std::string HorseWeaponInfoPayload(const HorseWeaponRecord& r)
{
    fixtures::ByteWriter w;
    w.U64(r.roleId).I16(r.stage).I16(r.wornRank).U8(r.worn).I32(r.secondsLeft).I32(r.bless);
    // Any negative skillCount means the real size, so a negative count cannot be asked for
    // directly. A large one wraps into it: 65535 is written as -1. The loop below ignores the
    // override and writes every skill.
    w.I16(static_cast<int16_t>(r.skillCount < 0 ? static_cast<int>(r.skills.size()) : r.skillCount));
    for (const auto& s : r.skills)
        w.I32(s.first).I32(s.second);
    return Text(w);
}

std::string HorseWeaponWornPayload(uint64_t roleId, int16_t rank, uint8_t worn)
{
    fixtures::ByteWriter w;
    w.U64(roleId).I16(rank).U8(worn);
    return Text(w);
}

std::string HorseWeaponNotePayload(int32_t value)
{
    fixtures::ByteWriter w;
    w.I32(value);
    return Text(w);
}

std::string HorseWeaponStageUpResultPayload(const HorseWeaponStageUpResult& r)
{
    fixtures::ByteWriter w;
    w.U8(r.done).I32(r.bless).I32(r.gained).I32(r.secondGain).U8(r.kind);
    return Text(w);
}

std::string HorseWeaponStageUpRefusedPayload(uint8_t kind, int32_t code, const std::string& text)
{
    fixtures::ByteWriter w;
    w.U8(kind).I32(code).String32(text);
    return Text(w);
}

} // namespace loopback
