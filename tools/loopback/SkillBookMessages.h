#pragma once
// The game server's heart-method and martial-realm messages, as payloads (without the
// message id). Layouts by id, big-endian, strings an Int32 byte length and the bytes:
//   115101  Int32 0, Int16 0, UInt8 map, UInt8 lit stars, Int16 strengthening rounds,
//           Int32 map and Int32 star of the last strengthened star
//   115102  Int32 0, Int16 0, UInt8 map, UInt8 lit stars, UInt8 result (0 lit, else failed)
//   115104  UInt8 map, UInt8 state (1 complete)
//   158101  Int32 realm level, Int32 strengthenings at it, Int32 bless
//   158102  the realm record, Int32 result (1 success), Int32 kind, Int32 value, String text
//   158103  the realm record, Int32 result (1 success), String text

#include <cstdint>
#include <string>

namespace loopback {

struct HeartMethodState {
    uint8_t map = 0;    // 0 before the first star, 1-9
    uint8_t stars = 0;  // lit on that map
    int16_t rounds = 0;  // strengthening rounds done (5 is the last)
    int32_t roundMap = 0, roundStar = 0;  // the star strengthened last
};

struct RealmRecord {
    int32_t level = 0;  // 0 not active, 1-8
    int32_t strengthenings = 0;
    int32_t bless = 0;
};

std::string HeartMethodDataPayload(const HeartMethodState& state);
std::string HeartMethodLightPayload(const HeartMethodState& state, bool failed);
std::string StarMapTipPayload(uint8_t map, uint8_t state);
std::string RealmPayload(const RealmRecord& realm);
std::string RealmBreakPayload(const RealmRecord& realm, int32_t result, int32_t kind, int32_t value,
                              const std::string& text);
std::string RealmStrongPayload(const RealmRecord& realm, int32_t result, const std::string& text);

}  // namespace loopback
