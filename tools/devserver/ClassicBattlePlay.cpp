/*
 * Builds its one reply from two template ids fixed at construction. Nothing in the object changes
 * afterwards, so answer is const and needs no lock.
 */
#include "devserver/ClassicBattlePlay.h"

#include "devserver/PlayFields.h"
#include "fixtures/ClassicBattleRecords.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kInfo = 165101;
const uint32_t kInfoAsk = 165201;
// The demo's monster and item rows (DevServer.cpp).
const int kDemoMonster = 7001;
const int kDemoItem = 20001;

}  // namespace

ClassicBattleResponder::ClassicBattleResponder(int monsterTemplate, int itemTemplate)
    : m_nMonster(monsterTemplate), m_nItem(itemTemplate)
{
}

ClassicBattleResponder& ClassicBattleResponder::Shared()
{
    static ClassicBattleResponder responder(kDemoMonster, kDemoItem);
    return responder;
}

std::string ClassicBattleResponder::answer(const loopback::ReceivedFrame& frame) const
{
    // An empty string makes the game connection's handler go on to its next responder.
    if (frame.messageId != kInfoAsk)
        return std::string();
    // The loop that follows overwrites the boss text of each layer the fixture built; for template
    // 7001 it becomes "7001_1_50".
    std::vector<fixtures::ClassicLayer> layers = fixtures::ClassicEightLayers(m_nMonster, m_nItem);
    // Every layer's boss is the one monster the demo's table holds.
    for (fixtures::ClassicLayer& l : layers)
        l.boss = std::to_string(m_nMonster) + "_1_50";
    const fixtures::Bytes body = fixtures::ClassicBattleInfoMessage(kLayersPassed, layers);
    PlaySay("classic battle: information, 2 layers passed of 8");
    return loopback::EncodeServerFrame(kInfo, std::string(body.begin(), body.end()));
}

}  // namespace devserver
