#pragma once
// What the arena tests share on top of the ranking kit: snapshots and replies from the arena
// message writers, and a reply read into a record.

#include <string>
#include <vector>

#include "Logic/Challenge/ChallengeLogicDef.h"
#include "Logic/Challenge/DataParseHelper.h"
#include "RankingKit.h"
#include "loopback/ArenaMessages.h"

namespace arenatest {

class ArenaTest : public rankingtest::RankingTest {
protected:
    static loopback::RankingSnapshot Rival(uint64_t id, int rank, const std::string& name = "")
    {
        loopback::RankingSnapshot s = Player(id, name.empty() ? "[S1]r" + std::to_string(rank) : name);
        s.topIdx = rank;
        return s;
    }
    static std::vector<loopback::RankingSnapshot> Ranks(std::initializer_list<int> ranks, uint64_t firstId = 100)
    {
        std::vector<loopback::RankingSnapshot> out;
        for (int r : ranks) out.push_back(Rival(firstId + static_cast<uint64_t>(r), r));
        return out;
    }
    static std::string List(const loopback::ArenaState& state, const std::vector<loopback::RankingSnapshot>& players,
                            const std::vector<loopback::ArenaTopTen>& topTen = {})
    {
        return loopback::EncodeArenaList(state, players, topTen);
    }
    static bool Read(Dax::SResSweepTopListToClient& reply, const std::string& payload)
    {
        Dax::CDataParse in(payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
        return reply.Update(in);
    }
    static std::vector<int> TopRanks(const Dax::SResSweepTopListToClient& reply)
    {
        std::vector<int> out;
        for (const Dax::STopInf* s : reply.vTopListBean) out.push_back(s->nTopidx);
        return out;
    }
    static std::vector<int> TenRanks(const Dax::SResSweepTopListToClient& reply)
    {
        std::vector<int> out;
        for (const Dax::STopTenInfoBean& t : reply.vTopTenInfoBean) out.push_back(t.nTopidx);
        return out;
    }
};

}  // namespace arenatest
