/*
 * Writes guild diplomacy payloads as big-endian bytes, each field passing through Put with an
 * explicit width.
 */
#include "loopback/GuildDiplomacyMessages.h"

namespace loopback {

namespace {

// Takes the low `bytes` bytes, highest first: 0x1234 with 2 gives 12 34. Higher bits are dropped,
// and -1 cast to uint32_t goes out as four FF bytes.
void Put(std::string& out, uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string DiplomacyEventPayload(uint8_t result, uint8_t kind, uint64_t guildId)
{
    std::string out;
    Put(out, result, 1);
    Put(out, kind, 1);
    Put(out, guildId, 8);
    return out;
}

std::string DiplomacyEndPayload(uint64_t guildId)
{
    return DiplomacyEventPayload(0, 0, guildId);
}

std::string GuildRefreshPayload(int32_t kind, int32_t view, int32_t spare)
{
    std::string out;
    Put(out, static_cast<uint32_t>(kind), 4);
    Put(out, static_cast<uint32_t>(view), 4);
    Put(out, static_cast<uint32_t>(spare), 4);
    return out;
}

}  // namespace loopback
