/*
 * Answers the contest island's enter and leave requests and supplies the map entry and texts the
 * island needs. Entering returns the state frames and then the transfer in one string, so the
 * island's figures go ahead of the move. Leaving returns a transfer to the home tile given at
 * construction. Nothing is remembered between requests, so entering twice gives the same frames.
 */
#include "devserver/RaceIslandPlay.h"

#include "devserver/PlayFields.h"
#include "fixtures/RaceIslandRecords.h"
#include "fixtures/TransferWorld.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kEnterOrLeave = 157201;
const int kTile = 25;

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

} // namespace

std::string RaceIslandResponder::StateFrames()
{
    // kLeftSeconds goes into both frames; change it in one place only and the two would disagree
    // about the time left.
    fixtures::RaceIslandAll all;
    all.rate = kRate;
    all.factionName = kHolder;
    all.factionId = kHolderId;
    all.leftTime = kLeftSeconds;
    all.coolDown = kCoolDown;
    return Frame(157101, fixtures::RaceIslandAllMessage(all)) +
           Frame(157106, fixtures::RaceIslandLeftTimeMessage(kLeftSeconds));
}

std::string RaceIslandResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != kEnterOrLeave)
        return std::string();
    PlayFields in(frame.payload);
    int32_t operation = 0;
    if (!in.I32(operation))
        return std::string();
    if (operation == 0) {
        PlaySay("the hero enters the contest island (map 42123)");
        // The transfer takes a position finer than a tile, so the tile's centre is sent: column 15
        // becomes 15 * 25 + 12 = 387 and row 10 becomes 262.
        return StateFrames() + fixtures::TransferStartFrame(kIsland) +
               fixtures::TransferEndFrame(1, kArrivalX * kTile + kTile / 2, kArrivalY * kTile + kTile / 2);
    }
    if (operation == 1) {
        PlaySay("the hero leaves the contest island");
        return fixtures::TransferStartFrame(m_nHomeMap) +
               fixtures::TransferEndFrame(1, m_nHomeX * kTile + kTile / 2, m_nHomeY * kTile + kTile / 2);
    }
    // An operation other than 0 or 1 is left unanswered.
    return std::string();
}

mapw::MapEntry RaceIslandResponder::IslandMap()
{
    mapw::MapEntry map;
    map.id = kIsland;
    map.name = "比武岛";
    map.grid = mapw::MapGrid(40, 30);
    // Columns 0 to 9 get 1 << 2 = 4 and columns 10 to 19 get 2 << 2 = 8; columns 20 to 39 keep the
    // grid's default. The arrival tile (15, 10) lies in the second band.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            map.grid.at(x, y).e = static_cast<uint8_t>((x < 10 ? 1 : 2) << 2);
    return map;
}

void RaceIslandResponder::AddTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{105010001, "比武岛"},
                               {105010024, "进入"},
                               {105010025, "离开"},
                               {105010026, "比武岛信息"},
                               {105010027, "无帮派占领"},
                               {105010037, "比武岛活动开始了"},
                               {105010038, "快去比武岛打坐吧"},
                               {105010039, "查看"},
                               {105020001, "当前倍率："},
                               {105020002, "倍"},
                               {105020003, "可争夺"},
                               {105020004, "秒后可争夺"},
                               {105020005, "剩余时间："}});
}

}  // namespace devserver
