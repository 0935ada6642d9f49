#pragma once
// The game server's notice messages of module 109, as payloads (without the message id)
// and as server frames, and the damaged forms the readers are tried with: every cut
// of a payload and garbled copies. Layouts by id:
//   109101-109106  UInt8 type, String text, (109102: Int32 value), Int16 n, n x String
//   109107-109109  String text, Int16 n, n x String
//   109110         nothing
//   above 109110   UInt8, Int32 value, String text, UInt16 n, n x String
// Strings are an Int32 byte length and the bytes; everything is big-endian.

#include <cstdint>
#include <string>
#include <vector>

namespace loopback {

struct NoticeMessage {
    uint32_t id = 109101;
    uint8_t type = 1;
    std::string text;
    int32_t value = 0;
    std::vector<std::string> params;
    // The count field as written, when it should not be the number of parameters
    // (written as 16 bits).
    bool ownCount = false;
    int32_t count = 0;
};

std::string EncodeNotice(const NoticeMessage& notice);
std::string NoticeFrame(const NoticeMessage& notice);

// A JSON notice text: "t" and the elements of "ps" as written (each an object text).
std::string NoticeJson(const std::string& t, const std::vector<std::string>& elements);
// Elements of "ps": a player (type 1) and a map (type 2).
std::string JsonPlayer(const std::string& name, int vipLevel = 0);
std::string JsonMap(uint32_t mapId);

// The payload cut to every length from 0 to one byte short of whole.
std::vector<std::string> NoticeCuts(const std::string& payload);
// `copies` copies with a few bytes changed each, the same for the same seed.
std::vector<std::string> NoticeGarbled(const std::string& payload, unsigned seed, int copies);

}  // namespace loopback
