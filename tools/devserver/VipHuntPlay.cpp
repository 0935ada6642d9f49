#include "devserver/VipHuntPlay.h"

#include "devserver/PlayFields.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kState = 147101;
const uint32_t kDailyClaim = 147201;
const uint32_t kAsk = 147202;
const uint32_t kTopClaim = 147203;

}  // namespace

std::string VipResponder::StatePayload(const State& s)
{
    fixtures::ByteWriter w;
    w.I32(s.vipType).I32(s.leftSeconds).I32(s.dailyState).U8(s.topState);
    return std::string(w.bytes().begin(), w.bytes().end());
}

void VipResponder::SetState(const State& s)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_state = s;
}

VipResponder::State VipResponder::GetState()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_state;
}

std::string VipResponder::answer(const loopback::ReceivedFrame& frame) { return Answer(frame.messageId); }

std::string VipResponder::Answer(uint32_t id)
{
    if (id != kAsk && id != kDailyClaim && id != kTopClaim)
        return std::string();
    std::lock_guard<std::mutex> hold(m_mutex);
    m_taken.push_back(id);
    if (id == kDailyClaim) {
        m_state.dailyState = 0;
        PlaySay("devserver: the daily VIP reward claimed (147201)");
    } else if (id == kTopClaim) {
        m_state.topState = 0;
        PlaySay("devserver: the top-VIP reward claimed (147203)");
    }
    return loopback::EncodeServerFrame(kState, StatePayload(m_state));
}

std::vector<uint32_t> VipResponder::taken()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_taken;
}

}  // namespace devserver
