// The dev server's story-zone run against the running client: the window's enter button
// takes the hero onto the zone's map, the result comes once the map is loaded, a picked
// card is answered with the chosen reward, and the quit box's confirm brings the hero back
// to the tile it left.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../hud/DemoAssets.h"
#include "Config/ZoneDataMgr.h"
#include "Logic/zone/ZoneBase.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "fixtures/TaskMessages.h"
#include "StoryZoneKit.h"
#include "devserver/StoryZonePlay.h"
#include "devserver/ZonePlay.h"
#include "fixtures/TransferWorld.h"
#include "loopback/ProtocolServer.h"

namespace {

using devserver::StoryZonePlay;
using devserver::ZonePlay;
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

// The demo's story zones against the dev server's tables: its zone table holds them beside
// the sand field's battles; the records that come with each map report name none, so
// nothing reminds of them until they are given; then the to-do list's top row counts the
// entries left, and that entry opens the window, whose strip the host's summary lists.
class StoryZoneDemo : public storyzone::StoryZoneTest {
protected:
    void SetUp() override
    {
        StoryZoneTest::SetUp();
        std::vector<std::pair<int, std::string> > texts;
        StoryZonePlay::AddTexts(texts);
        for (const auto& t : texts)
            Word(t.first, t.second);
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        StoryZoneTest::HeroRecord(record);
        record.level = 55;  // the level the demo's story zones open at
    }
    void WriteAssets() override
    {
        StoryZoneTest::WriteAssets();
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"res/d_clone_activity.res", "Config/database/Presage.xml", "Config/database/openFun.xml"},
            [this](const std::string& name) { return Asset(name); }));
    }
    void Send(const std::string& frame, unsigned int id)
    {
        const size_t seen = HandledCount(id);
        ASSERT_TRUE(m_game.send(frame));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1);
    }
    static std::string SummaryLine()
    {
        const std::string text = hudtest::HostSummary();
        const size_t at = text.find("\nstory zone: ");
        return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }
};

TEST_F(StoryZoneDemo, GivenRecordsRemindOfTheEntriesLeftAndTheEntryOpensTheStrip)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::ZoneDataMgr* table = Dax::ZoneDataMgr::GetInstance();
    ASSERT_NE(table, nullptr);
    std::vector<Dax::SActivityResData*> story;
    table->GetZoneData_Type(1, &story);
    std::vector<int> ids;
    for (const Dax::SActivityResData* row : story)
        ids.push_back(row->nZoneId);
    EXPECT_EQ(ids, (std::vector<int>{1000, 1001, 1002, 1003}));
    for (int battle : {5000, 5099})
        EXPECT_NE(table->GetZoneData(battle), nullptr) << "the sand field keeps battle " << battle;

    // The task snapshot of the entry has the guide open what the hero's level opens.
    const fixtures::Bytes snapshot = fixtures::TaskSnapshot().Encode();
    ASSERT_NO_FATAL_FAILURE(Send(loopback::EncodeServerFrame(120101, storyzone::Str(snapshot)), 120101));
    ASSERT_NE(Dax::CGameGuide::GetInstance(), nullptr);
    ASSERT_TRUE(Dax::CGameGuide::GetInstance()->GetFunIsOpen(909)) << "the story zones at level 55";
    Dax::CPresageLogic* todo = Dax::CPresageLogic::GetInstance();
    ASSERT_NE(todo, nullptr);
    ASSERT_NO_FATAL_FAILURE(Send(ZonePlay::RecordsFrame(), MsgId::kZoneRecords));
    ASSERT_NO_FATAL_FAILURE(Send(ZonePlay::NothingPendingFrame(), MsgId::kZonePendingRewards));
    EXPECT_FALSE(todo->HasItem(0)) << "no story record, nothing to remind of";

    ZonePlay play;
    const size_t pending = HandledCount(MsgId::kZonePendingRewards);
    testing::internal::CaptureStdout();
    play.GiveStoryRecords(m_game);
    ASSERT_TRUE(UntilHandled(MsgId::kZonePendingRewards, pending + 1));
    Frames(1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("devserver: debug command: the story zones' records"),
              std::string::npos);
    ASSERT_TRUE(todo->HasItem(0));
    const Dax::presageData& top = todo->GetAllUserData().back();
    EXPECT_EQ(top.SubType, 0) << "the panel's top row";
    // Entries left in the open zones only: the third's two; the fourth is still shut.
    EXPECT_EQ(top.text, "剧情副本还可挑战2次");
    EXPECT_EQ(SummaryLine(), "");

    const size_t opens = HandledCount(MsgId::kRankStoryDungeon);
    CPresageClick click;
    click.nId = 0;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    ASSERT_TRUE(UntilHandled(MsgId::kRankStoryDungeon, opens + 1));
    Frames(2);
    ASSERT_NE(Root(), nullptr);
    // The used-up titles show their record's stars; the others keep the layout's three.
    EXPECT_EQ(SummaryLine(), "story zone: window open, 4 titles; \"黑风岭\" 3 stars \"次数已用完\"; \"落雁谷\" 2 stars "
                             "\"次数已用完\"; \"断魂桥\" 3 stars \"剩余2次\"; \"天门关\" 3 stars \"通关上一关开启\"; "
                             "chosen 1002");

    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn_close_d1"));
    Frames(2);
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(SummaryLine(), "") << "gone with the window";
}

} // namespace
