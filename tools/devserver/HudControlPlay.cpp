/*
 * Checks a fight-mode request and sends the accepted mode back with the hero id set at
 * construction. Every request with the right id is stored before it is parsed, so modeRequests()
 * also shows those that got no reply. The mutex guards that list.
 */
#include "devserver/HudControlPlay.h"

#include <cstdio>

#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kFightModeRequest = 103204;
const uint32_t kHeroFightMode = 103118;

int32_t Be32At(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return static_cast<int32_t>(v);
}

// Sends the high word first: 900 goes out as 00000000 00000384.
std::string Be64(uint64_t value)
{
    return loopback::BE32(static_cast<uint32_t>(value >> 32)) + loopback::BE32(static_cast<uint32_t>(value));
}

}  // namespace

HudControlResponder::HudControlResponder(uint64_t heroId) : m_heroId(heroId) {}

std::string HudControlResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != kFightModeRequest)
        return std::string();
    std::lock_guard<std::mutex> hold(m_mutex);
    m_modeRequests.push_back(frame.payload);
    // The two reads below reach byte 7, so a shorter payload has to stop here. A longer one passes
    // and its extra bytes are ignored.
    if (frame.payload.size() < 8) {
        std::printf("devserver: 103204 of %zu bytes recorded, not answered\n", frame.payload.size());
        return std::string();
    }
    const int32_t mode = Be32At(frame.payload, 0);
    const int32_t constant = Be32At(frame.payload, 4);
    std::printf("devserver: 103204 recorded: {%d, %d}\n", mode, constant);
    if (mode < 0 || mode > 3)
        return std::string();
    std::printf("devserver: 103204 answered with 103118: the hero's fight mode is %d\n", mode);
    return loopback::EncodeServerFrame(kHeroFightMode, Be64(m_heroId) + loopback::BE32(static_cast<uint32_t>(mode)));
}

std::vector<std::string> HudControlResponder::modeRequests() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_modeRequests;
}

}  // namespace devserver
