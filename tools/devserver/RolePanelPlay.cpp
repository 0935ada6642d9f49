#include "devserver/RolePanelPlay.h"

#include <cstdint>
#include <cstdio>

#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kTakeOffRequest = 106202;
const uint32_t kEquipRemoved = 106102;
const uint32_t kHeroAttrList = 103119;

}  // namespace

std::string RolePanelResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != kTakeOffRequest || frame.payload.size() < 8)
        return std::string();
    uint64_t id = 0;
    for (size_t i = 0; i < 8; ++i)
        id = (id << 8) | static_cast<unsigned char>(frame.payload[i]);
    std::printf("devserver: take-off of %llu (106202) answered with 106102\n", static_cast<unsigned long long>(id));
    std::fflush(stdout);
    fixtures::ByteWriter w;
    w.U64(id).I32(0);
    const fixtures::Bytes bytes = w.bytes();
    std::string reply = loopback::EncodeServerFrame(kEquipRemoved, std::string(bytes.begin(), bytes.end()));
    if (!m_raised) {
        m_raised = true;
        // One attribute: the level (1).
        const fixtures::Bytes level =
            fixtures::ByteWriter().U64(m_heroId).I16(1).I32(1).I32(kLevelAfterTakeOff).bytes();
        reply += loopback::EncodeServerFrame(kHeroAttrList, std::string(level.begin(), level.end()));
        std::printf("devserver: the hero reaches level %d (103119)\n", kLevelAfterTakeOff);
        std::fflush(stdout);
    }
    return reply;
}

}  // namespace devserver
