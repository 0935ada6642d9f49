/*
 * Handles four of the hub's message ids, with the counters and m_claimed guarded by one mutex.
 * Only the reward-state request gets a frame back, built from m_claimed; a claim may raise
 * m_claimed but returns an empty string, so its effect shows in the next state reply. RewardStages
 * stands apart from that state and builds its table rows from the version it is given.
 */
#include "devserver/HubPlay.h"

#include <cstdio>

#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kGuildRequest = 149201;
const uint32_t kRechargeRequest = 199201;
const uint32_t kRewardStateRequest = 138205;
const uint32_t kRewardClaim = 138204;
const uint32_t kRewardState = 138104;
const int kDemoItemTemplate = 20001;

// Joins the first four bytes, high byte first, so 00 00 00 03 gives 3. The uint8_t cast keeps a
// byte of 0x80 or more from spreading its sign over the higher bits. The caller must make sure
// that four bytes are there.
int32_t Be32At(const std::string& bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
}

}  // namespace

HubResponder::HubResponder(int32_t claimed) : m_claimed(claimed) {}

std::string HubResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    switch (frame.messageId) {
    case kGuildRequest:
        // The same id is the placed report that ends a map change.
        ++m_guildRequests;
        // The counter was raised just before, so 1 marks the first request and any higher count a
        // later arrival of the same id.
        std::printf(m_guildRequests == 1 ? "devserver: 149201 recorded: the guild state is asked for\n"
                                         : "devserver: 149201 recorded: the hero is placed after a map change\n");
        break;
    case kRechargeRequest:
        ++m_rechargeRequests;
        std::printf("devserver: 199201 recorded: the cumulative-recharge state is asked for\n");
        break;
    case kRewardStateRequest:
        std::printf("devserver: 138205 answered with 138104: stage %d claimed\n", m_claimed);
        // This case returns from inside the switch and so misses the shared flush at the end; it
        // needs its own.
        std::fflush(stdout);
        return loopback::EncodeServerFrame(kRewardState, loopback::BE32(static_cast<uint32_t>(m_claimed)));
    case kRewardClaim: {
        // A claim the server cannot read, or of a stage taken already, changes nothing.
        if (frame.payload.size() != 4) {
            std::printf("devserver: 138204 of %zu bytes refused\n", frame.payload.size());
            break;
        }
        const int32_t stage = Be32At(frame.payload);
        // Just the highest stage is kept, so m_claimed never falls: with 1 claimed, a claim of 3
        // stores 3, and a claim of 2 after that counts as taken already.
        if (stage > m_claimed) {
            m_claimed = stage;
            std::printf("devserver: 138204: the reward of stage %d is claimed\n", stage);
        } else {
            std::printf("devserver: 138204: stage %d was claimed already\n", stage);
        }
        break;
    }
    default:
        return std::string();
    }
    std::fflush(stdout);
    return std::string();
}

int32_t HubResponder::claimed() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_claimed;
}

int HubResponder::guildRequests() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_guildRequests;
}

int HubResponder::rechargeRequests() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_rechargeRequests;
}

std::vector<fixtures::SPhoneUpdateRow> HubResponder::RewardStages(const std::string& installedVersion)
{
    const std::string item = std::to_string(kDemoItemTemplate);
    struct SStage {
        int index;
        std::string version;
        int level;
        int size;
        const char* description;
        std::string rewards;
    };
    const SStage stages[] = {
        {1, "0.9.0", 1, 15000000, "初始资源", item + ",1,0,1,0"},
        {2, installedVersion, 1, 15345678, "基础资源", item + ",2,0,1,0;" + item + ",5,0,0,0"},
        {3, "2.0.0", 1, 25000000, "新地图资源", item + ",3,0,1,0"},
        {4, "3.0.0", 30, 40000000, "高级副本资源", item + ",10,0,1,0"},
    };
    std::vector<fixtures::SPhoneUpdateRow> rows;
    for (const SStage& s : stages) {
        fixtures::SPhoneUpdateRow r;
        r.index = s.index;
        r.version = s.version;
        r.level = s.level;
        r.size = s.size;
        r.description = s.description;
        r.rewards = s.rewards;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace devserver
