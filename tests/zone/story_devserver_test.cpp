// The dev server's story-zone run against the running client: the window's enter button
// takes the hero onto the zone's map, the result comes once the map is loaded, a picked
// card is answered with the chosen reward, and the quit box's confirm brings the hero back
// to the tile it left.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Logic/zone/ZoneBase.h"
#include "StoryZoneKit.h"
#include "devserver/StoryZonePlay.h"
#include "fixtures/TransferWorld.h"
#include "loopback/ProtocolServer.h"

namespace {

using devserver::StoryZonePlay;
using storyzone::Record;

const int kTileX = 7, kTileY = 9;

class StoryZonePlayRun : public storyzone::StoryZoneTest {
protected:
    // Sends what the play returns, as the dev server does.
    std::vector<std::string> Tick(StoryZonePlay& play, StoryZonePlay::Clock::time_point now)
    {
        const std::vector<std::string> transfer =
            play.Tick(m_game, now, Hero()->GetMapID(), Hero()->GetTileX(), Hero()->GetTileY());
        for (const std::string& frame : transfer)
            EXPECT_TRUE(m_game.send(frame));
        return transfer;
    }
    bool UntilOn(int map, int x = -1, int y = -1)
    {
        return FramesUntil([&] {
            Pass(0.1f);
            return Hero()->GetMapID() == map && (x < 0 || (Hero()->GetTileX() == x && Hero()->GetTileY() == y));
        });
    }
};

TEST_F(StoryZonePlayRun, TheEntryGoesOntoTheZoneMapToTheResultTheCardAndBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kTileX, kTileY));
    using std::chrono::milliseconds;
    StoryZonePlay play;
    const StoryZonePlay::Clock::time_point t0;
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());

    // A one-zone sweep is not a run: nobody moves.
    ASSERT_NO_FATAL_FAILURE(TapButton("saodang_1000"));
    ASSERT_TRUE(WaitAtServer(MsgId::kZoneEnterRequest, 1));
    EXPECT_TRUE(Tick(play, t0).empty());

    ASSERT_NO_FATAL_FAILURE(TapButton("jinru_1000"));
    const std::vector<std::string> entries = RequestsOnceThere(MsgId::kZoneEnterRequest, 2);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.back(), Enter(1000, 0));
    const size_t loads = m_game.framesWithId(MsgId::kMapLoadedReport).size();
    const std::vector<std::string> in = Tick(play, t0 + milliseconds(100));
    ASSERT_EQ(in, (std::vector<std::string>{fixtures::TransferStartFrame(StoryZonePlay::kStoryMap),
                                            fixtures::TransferEndFrame(1, 10 * 25 + 12, 10 * 25 + 12)}));
    EXPECT_EQ(play.TargetMap(), StoryZonePlay::kStoryMap);
    ASSERT_TRUE(UntilOn(StoryZonePlay::kStoryMap)) << "the client goes onto the zone's map";
    ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(MsgId::kMapLoadedReport).size() > loads; }));
    Dax::CZoneBase* zone = Dax::CZoneManager::GetInstance()->GetCurZoneObj();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetZoneID(), 1000);

    // Loaded: the result comes kResultMs later, once.
    const StoryZonePlay::Clock::time_point t1 = t0 + milliseconds(10000);
    EXPECT_TRUE(Tick(play, t1).empty());
    EXPECT_TRUE(Tick(play, t1 + milliseconds(StoryZonePlay::kResultMs - 1)).empty());
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kZoneRewardItems), 0u);
    EXPECT_TRUE(Tick(play, t1 + milliseconds(StoryZonePlay::kResultMs)).empty());
    ASSERT_TRUE(UntilHandled(MsgId::kZoneRewardItems));
    EXPECT_TRUE(Tick(play, t1 + milliseconds(60000)).empty());
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kZoneRewardItems), 1u) << "once";

    // The picked card: the chosen reward.
    Dax::CDataBuff pick;
    pick.PushInt(static_cast<int>(MsgId::kZoneCardRequest));
    pick.PushInt(1000);
    ASSERT_GE(SendMsgToServer(pick.GetData(), static_cast<unsigned int>(pick.GetLength())), 0);
    ASSERT_TRUE(WaitAtServer(MsgId::kZoneCardRequest, 1));
    EXPECT_TRUE(Tick(play, t1 + milliseconds(61000)).empty());
    ASSERT_TRUE(UntilHandled(MsgId::kZoneChosenReward));

    // The quit box's confirm: back to the map and tile it left.
    Dax::CScenarioZoneQuitUI* quit = QuitButton();
    ASSERT_NE(quit, nullptr);
    Dax::CButton* button = dynamic_cast<Dax::CButton*>(quit->GetWindow()->GetChild("currency_btn_carmine_u1"));
    ASSERT_NE(button, nullptr);
    Tap(button);
    ASSERT_TRUE(FramesUntil([&] { return QuitBox() != nullptr; }));
    Frames(1);
    Dax::CButton* sure = dynamic_cast<Dax::CButton*>(QuitBox()->GetWindow()->GetChild("currency_btn_banner2_d1"));
    ASSERT_NE(sure, nullptr);
    Tap(sure);
    ASSERT_TRUE(WaitAtServer(MsgId::kLeaveZoneRequest, 1));
    const std::vector<std::string> out = Tick(play, t1 + milliseconds(62000));
    ASSERT_EQ(out, (std::vector<std::string>{fixtures::TransferStartFrame(hudtest::kMapId),
                                             fixtures::TransferEndFrame(1, kTileX * 25 + 12, kTileY * 25 + 12)}));
    ASSERT_TRUE(UntilOn(hudtest::kMapId, kTileX, kTileY))
        << "the hero on map " << Hero()->GetMapID() << " at (" << Hero()->GetTileX() << ", " << Hero()->GetTileY()
        << ")";
    EXPECT_TRUE(Tick(play, t1 + milliseconds(600000)).empty()) << "once";
}

} // namespace
