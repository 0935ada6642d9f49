#pragma once
// The game server's guild diplomacy events as payloads (without the message id):
//   121118  UInt8 result (0 success), UInt8 kind (3 alliance, 4 enemy), Int64 guild id
//   121119  UInt8, UInt8 (not read), Int64 guild id
// and the client's refresh request 10020 {Int32 kind, Int32 view, Int32 spare}. All
// big-endian.

#include <cstdint>
#include <string>

namespace loopback {

std::string DiplomacyEventPayload(uint8_t result, uint8_t kind, uint64_t guildId);
std::string DiplomacyEndPayload(uint64_t guildId);
std::string GuildRefreshPayload(int32_t kind, int32_t view = 0, int32_t spare = 0);

}  // namespace loopback
