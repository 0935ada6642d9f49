#include "devserver/SandFieldPlay.h"

#include <cstdio>

#include "fixtures/SandFieldRecords.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

bool ReadI32(const std::string& s, size_t at, int32_t& out)
{
    if (s.size() < at + 4) return false;
    uint32_t v = 0;
    for (size_t i = at; i < at + 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[i]);
    out = static_cast<int32_t>(v);
    return true;
}

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

}  // namespace

std::string SandFieldResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId == 175201) {
        std::printf("devserver: sand field record, battles 1-4 passed (175101)\n");
        std::fflush(stdout);
        return Frame(175101, fixtures::ScbzInfoMessage(kHighest, 5, 3,
                                                       {{9301, "[S1]赵一", 5000, 61}, {9302, "[S2]钱二", 5001, 95}},
                                                       {{5000, 75, 1}, {5001, 130, 0}, {5002, 88, 1}}));
    }
    int32_t zone = 0;
    if (frame.messageId == 175206 && ReadI32(frame.payload, 0, zone)) {
        std::printf("devserver: sand field battle %d entered (175117, 175110)\n", static_cast<int>(zone));
        std::fflush(stdout);
        return Frame(175117, fixtures::ScbzEnterMessage(zone, "", 10, 2)) +
               Frame(175110, fixtures::ScbzDpsAndSecMessage(zone, kBattleSeconds));
    }
    if (frame.messageId == 175211 && ReadI32(frame.payload, 0, zone)) {
        std::printf("devserver: sand field battle %d swept (175111)\n", static_cast<int>(zone));
        std::fflush(stdout);
        return Frame(175111, fixtures::ScbzFinishMessage(zone, "7,2;8,1"));
    }
    return std::string();
}

}  // namespace devserver
