/*
 * Plays a fixed script of three frames, timed from the moment the hero's entry frame is first
 * seen. The game player calls tick() on every pass; m_entered latches the start time and m_step
 * tells which frame is next, so each goes out once and in order. Times come from PlayClock, so the
 * delays follow that clock.
 */
#include "devserver/HudPopupPlay.h"

#include <cstdio>

#include "devserver/PlayClock.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kFightBatter = 141101;
const uint32_t kHeroAttrList = 103119;
const int32_t kAttrLevel = 1;
const uint64_t kDemoHeroId = 900;
// The demo hero enters at level 1.
const int32_t kNewLevel = 2;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

}  // namespace

std::string HudPopupPlay::StreakFrame(uint8_t type, int32_t seconds, int32_t count)
{
    return Frame(kFightBatter, fixtures::ByteWriter().U8(type).I32(seconds).I32(0).I32(count).bytes());
}

std::string HudPopupPlay::LevelFrame(uint64_t heroId, int32_t level)
{
    // The 16-bit 1 stands before a single pair of attribute id and value; kAttrLevel picks the
    // attribute.
    return Frame(kHeroAttrList, fixtures::ByteWriter().U64(heroId).I16(1).I32(kAttrLevel).I32(level).bytes());
}

void HudPopupPlay::tick(loopback::ProtocolServer& game)
{
    const auto now = PlayClock::Now();
    if (!m_entered && !game.framesWithId(100204).empty()) {
        m_entered = true;
        m_entry = now;
    }
    if (!m_entered)
        return;
    const auto since = now - m_entry;
    if (m_step == 0 && since >= std::chrono::seconds(kStreakAfter)) {
        game.send(StreakFrame(1, 10, 12));
        std::printf("devserver: kill streak 12 sent (141101, 10 s)\n");
        std::fflush(stdout);
        ++m_step;
    }
    // These are separate tests, not an else chain: if a pass comes late, say 12 seconds after
    // entry, all the frames still due go out in that one pass, in order.
    if (m_step == 1 && since >= std::chrono::seconds(kComboAfter)) {
        game.send(StreakFrame(2, 6, 25));
        std::printf("devserver: boss combo 25 sent (141101, 6 s)\n");
        std::fflush(stdout);
        ++m_step;
    }
    if (m_step == 2 && since >= std::chrono::seconds(kLevelUpAfter)) {
        game.send(LevelFrame(kDemoHeroId, kNewLevel));
        std::printf("devserver: the hero's level goes to %d (103119)\n", kNewLevel);
        std::fflush(stdout);
        ++m_step;
    }
}

}  // namespace devserver
