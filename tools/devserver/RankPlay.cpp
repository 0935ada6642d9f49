/*
 * Encodes activity records as a 138101 payload and sends the demo's fixed rewards once for each
 * 138202 request. Tick compares the number of requests received with its own count, so it can run
 * on every pass without answering one twice.
 */
#include "devserver/RankPlay.h"

#include <cstdio>

#include "loopback/ProtocolServer.h"
#include "fixtures/ResWriter.h"

namespace devserver {

std::string ActivityListPayload(const std::vector<SActivityRecord>& records)
{
    fixtures::ByteWriter b;
    // The count is 16 bits wide, so a list may hold at most 65535 records.
    b.U16(static_cast<uint16_t>(records.size()));
    for (const SActivityRecord& r : records) {
        b.I32(r.id).I32(0).String32("").String32(r.reward).I32(r.state);
        // Fields 6 to 12: the zeros keep the item text in the 13th place, where the panel reads
        // it.
        for (int i = 0; i < 7; ++i)
            b.I32(0);
        b.String32(r.items).String32("");
        b.U16(static_cast<uint16_t>(r.texts.size()));
        for (const std::string& t : r.texts)
            b.String32(t);
        b.String32("");
    }
    return std::string(b.bytes().begin(), b.bytes().end());
}

std::vector<SActivityRecord> DemoRankRewards()
{
    std::vector<SActivityRecord> rewards(5);
    const int states[5] = {1, 2, 2, 0, 0};
    for (int i = 0; i < 5; ++i) {
        rewards[i].id = 1000001 + i;
        rewards[i].state = states[i];
        // The first reward gets "1024,1" and the text for rank 2, the fifth "1024,5" and rank 6.
        rewards[i].items = "1024," + std::to_string(i + 1);
        rewards[i].texts = {"军衔达到" + std::to_string(i + 2) + "级"};
    }
    return rewards;
}

void RankPlay::Tick(loopback::ProtocolServer& game)
{
    const size_t asked = game.framesWithId(138202).size();
    for (; m_nAnswered < asked; ++m_nAnswered) {
        game.send(loopback::EncodeServerFrame(138101, ActivityListPayload(DemoRankRewards())));
        std::printf("devserver: activity list (138101) with the five rank rewards\n");
        std::fflush(stdout);
    }
}

}  // namespace devserver
