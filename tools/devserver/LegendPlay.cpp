#include "devserver/LegendPlay.h"

#include <cstdio>

#include "devserver/PlayFields.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint64_t kHeroId = 900;  // the demo hero

std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

void Print(const char* line)
{
    std::printf("devserver: %s\n", line);
    std::fflush(stdout);
}

} // namespace

LegendResponder::LegendResponder()
{
    m_star.role = kHeroId;
    m_star.arrayId = 11;
    m_star.seconds = 7 * 24 * 3600;
    m_star.stones = {{1, 6001}, {2, 5001}};
    m_cloak.player = static_cast<int64_t>(kHeroId);
    m_cloak.cloakId = 20;
    m_cloak.seconds = 7 * 24 * 3600;
    m_cloak.stones = {{1, 7001}};
    m_hidden.level = 3;
    m_hidden.layer = 2;
    m_hidden.skillIndex = 1;
    m_hidden.count = 20;
    m_hidden.skills = {{1, 25001, 1}, {2, 25002, 1}};
    m_bow.level = 1;
    m_bow.group = 1;
    m_bow.lit = 2;
    m_bow.spirits = {{1, 120}};
}

std::string LegendResponder::answer(const loopback::ReceivedFrame& frame)
{
    const uint32_t id = frame.messageId;
    const std::string payload(frame.payload.begin(), frame.payload.end());
    std::lock_guard<std::mutex> hold(m_mutex);
    switch (id / 1000) {
        case 173: return starAnswer(id, payload);
        case 170: return cloakAnswer(id, payload);
        case 162: return hiddenAnswer(id, payload);
        case 151: return bowAnswer(id, payload);
        default: return std::string();
    }
}

std::string LegendResponder::starAnswer(uint32_t id, const std::string& payload)
{
    switch (id) {
        case 173201: return Frame(173101, loopback::StarArrayInfoPayload(m_star));
        case 173202: {
            if (++m_starAttempts % 3 == 0) {
                m_star.arrayId += 1;
                m_star.bless = 0;
                Print("star array break-through (173202): success, the next record (173102, 173101)");
                return Frame(173102, loopback::StarArrayLevelUpPayload(1, 0, 0, 50, 0)) +
                       Frame(173101, loopback::StarArrayInfoPayload(m_star));
            }
            m_star.bless += 2;
            m_star.blessSeconds = 3600;
            Print("star array break-through (173202): failed, bless grows (173102)");
            return Frame(173102, loopback::StarArrayLevelUpPayload(0, m_star.bless, 2, 20, 3600));
        }
        case 173203: {
            PlayFields in(payload);
            uint64_t item = 0;
            in.U64(item);
            // The demo's stone for an unknown bag item: the next level of grid 2.
            const loopback::LegendStone stone = {2, 5002};
            bool set = false;
            for (loopback::LegendStone& s : m_star.stones)
                if (s.grid == stone.grid) {
                    s = stone;
                    set = true;
                }
            if (!set)
                m_star.stones.push_back(stone);
            Print("star stone set (173203): grid 2 (173103)");
            return Frame(173103, loopback::StarStoneSetPayload(1, {stone}, item));
        }
        case 173204: return Frame(173105, loopback::StarStoneCombinePayload(1));
        default: return std::string();
    }
}

std::string LegendResponder::cloakAnswer(uint32_t id, const std::string& payload)
{
    switch (id) {
        case 170201: return Frame(170101, loopback::CloakInfoPayload(m_cloak));
        case 170202: {
            if (++m_cloakAttempts % 3 == 0) {
                m_cloak.cloakId += 1;
                m_cloak.bless = 0;
                Print("cloak break-through (170202): success, the next cloak (170102, 170101)");
                return Frame(170102, loopback::CloakLevelUpPayload(1, 0, 0, 50, 0)) +
                       Frame(170101, loopback::CloakInfoPayload(m_cloak));
            }
            m_cloak.bless += 2;
            m_cloak.blessSeconds = 3600;
            Print("cloak break-through (170202): failed, bless grows (170102)");
            return Frame(170102, loopback::CloakLevelUpPayload(0, m_cloak.bless, 2, 20, 3600));
        }
        case 170203: {
            PlayFields in(payload);
            uint64_t item = 0;
            in.U64(item);
            const loopback::LegendStone stone = {2, 7002};
            m_cloak.stones.push_back(stone);
            Print("cloak stone set (170203): grid 2 (170103)");
            return Frame(170103, loopback::CloakStoneSetPayload(1, {stone}, static_cast<int64_t>(item)));
        }
        case 170204: return Frame(170103, loopback::CloakStoneSetPayload(1, {}, 0));
        default: return std::string();
    }
}

std::string LegendResponder::hiddenAnswer(uint32_t id, const std::string& payload)
{
    (void)payload;
    switch (id) {
        case 162201: return Frame(162101, loopback::HiddenWeaponInfoPayload(m_hidden));
        case 162203: return Frame(162103, loopback::HiddenWeaponBlessPayload(m_hidden.bless));
        case 162204: {
            if (++m_hiddenAttempts % 3 == 0 && m_hidden.layer < 7) {
                m_hidden.layer += 1;
                m_hidden.bless = 0;
                Print("hidden weapon stage-up (162204): success, the next stage (162104, 162101)");
                return Frame(162104, loopback::HiddenWeaponStageUpPayload(1, 0, 0, 50, 1)) +
                       Frame(162101, loopback::HiddenWeaponInfoPayload(m_hidden));
            }
            m_hidden.bless += 2;
            Print("hidden weapon stage-up (162204): failed, bless grows (162104)");
            return Frame(162104, loopback::HiddenWeaponStageUpPayload(0, m_hidden.bless, 2, 20, 2));
        }
        default: return std::string();
    }
}

std::string LegendResponder::bowAnswer(uint32_t id, const std::string& payload)
{
    switch (id) {
        case 151201: return Frame(151101, loopback::ArrowInfoPayload(m_bow));
        case 151202: {
            PlayFields in(payload);
            int32_t group = 0, star = 0;
            in.I32(group);
            in.I32(star);
            const int32_t need = 10 * group + star;
            if (group != m_bow.group || star != m_bow.lit + 1 || m_bow.spirits.empty() ||
                m_bow.spirits.front().second < need)
                return std::string();
            m_bow.spirits.front().second -= need;
            m_bow.lit = star;
            if (m_bow.lit == 7 && m_bow.group < 7) {
                m_bow.group += 1;
                m_bow.lit = 0;
                m_bow.level += 1;
            }
            Print("bow star lit (151202): the new bow (151101)");
            return Frame(151101, loopback::ArrowInfoPayload(m_bow));
        }
        default: return std::string();
    }
}

LegendResponder& LegendResponder::Shared()
{
    static LegendResponder s_responder;
    return s_responder;
}

} // namespace devserver
