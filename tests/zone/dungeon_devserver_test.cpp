// The dev server's dungeon play: the records it gives the dungeon panel, a single entry
// counted against them, the entries it leaves to other plays, and the field-boss lines it
// answers the list's ask with; the replies read back with the client's own readers. Then
// the panel built from the base package against the play, as in a real run.

#include <gtest/gtest.h>

#include "../hud/DemoAssets.h"
#include "DungeonKit.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "devserver/DevServer.h"
#include "devserver/DungeonPlay.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace {

using devserver::DungeonResponder;

struct Frame {
    uint32_t id;
    std::string payload;
};

// Splits reply bytes into server frames: flag, 24-bit length of id and payload, id.
std::vector<Frame> Frames(const std::string& bytes)
{
    std::vector<Frame> out;
    size_t at = 0;
    auto u = [&bytes](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
    while (at + 8 <= bytes.size()) {
        const uint32_t length = (u(at + 1) << 16) | (u(at + 2) << 8) | u(at + 3);
        const uint32_t id = (u(at + 4) << 24) | (u(at + 5) << 16) | (u(at + 6) << 8) | u(at + 7);
        if (length < 4 || at + 4 + length > bytes.size()) {
            ADD_FAILURE() << "a cut frame";
            break;
        }
        out.push_back({id, bytes.substr(at + 8, length - 4)});
        at += 4 + length;
    }
    EXPECT_EQ(at, bytes.size());
    return out;
}

loopback::ReceivedFrame Request(uint32_t id, const fixtures::Bytes& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload.assign(payload.begin(), payload.end());
    return f;
}

// The zone records of a 128106 frame, as the zone manager reads them: zone -> used.
std::map<int, int> Used(const Frame& f)
{
    std::map<int, int> out;
    EXPECT_EQ(f.id, MsgId::kZoneRecords);
    Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()));
    const unsigned short n = in.ReadUINT16();
    for (unsigned short i = 0; i < n; ++i) {
        std::unique_ptr<Dax::RaidZoneInfo> r(Dax::CZoneManager::Get_RaidZoneInfo_net(in));
        if (!r) {
            ADD_FAILURE() << "record " << i << " does not read";
            break;
        }
        out[r->nZoneId] = r->cUsed;
    }
    EXPECT_FALSE(in.Failed());
    return out;
}

TEST(DungeonDevServer, TheRecordsCountASingleEntryAndLeaveOtherEntriesAlone)
{
    DungeonResponder responder(devserver::DevServer::kDemoMapId);
    EXPECT_TRUE(responder.answer(Request(MsgId::kDungeonActivitySpend, {})).empty()) << "no zone has opened yet";
    responder.Announce();
    std::vector<Frame> records = Frames(responder.answer(Request(MsgId::kDungeonActivitySpend, {})));
    ASSERT_EQ(records.size(), 2u);
    const std::map<int, int> fresh = Used(records[0]);
    for (int zone : {3, 3001, 3002, 3003, 3004, 3005, 4009})
        EXPECT_EQ(fresh.count(zone) ? fresh.at(zone) : -1, 0) << zone;
    EXPECT_EQ(fresh.count(7), 0u) << "the maze's zone is not the dev server's";
    EXPECT_EQ(records[1].id, MsgId::kZoneTeamRecords);

    const struct {
        const char* what;
        fixtures::Bytes payload;
        int used3001;  // -1: no answer
    } cases[] = {
        {"a single entry", fixtures::ByteWriter().I8(0).I32(3001).bytes(), 1},
        {"a group entry goes to the zone play", fixtures::ByteWriter().I8(1).I32(3001).bytes(), -1},
        {"the flood queue goes to the flood play", fixtures::ByteWriter().I8(2).I32(3005).bytes(), -1},
        {"a cut entry", fixtures::ByteWriter().I8(0).I16(3).bytes(), -1},
        {"a second single entry", fixtures::ByteWriter().I8(0).I32(3001).bytes(), 2},
        {"no more than the two entries", fixtures::ByteWriter().I8(0).I32(3001).bytes(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string reply = responder.answer(Request(MsgId::kZoneActivityEnter, c.payload));
        if (c.used3001 < 0) {
            EXPECT_TRUE(reply.empty());
            continue;
        }
        const std::vector<Frame> frames = Frames(reply);
        ASSERT_EQ(frames.size(), 2u);
        const std::map<int, int> used = Used(frames[0]);
        EXPECT_EQ(used.at(3001), c.used3001);
        EXPECT_EQ(used.at(3002), 0);
    }
}

TEST(DungeonDevServer, TheFieldBossAskIsAnsweredWithALivingLineOfEachBoss)
{
    DungeonResponder responder(devserver::DevServer::kDemoMapId);
    const std::vector<Frame> frames = Frames(responder.answer(Request(
        MsgId::kFieldBossAsk,
        fixtures::ByteWriter().I16(2).I32(DungeonResponder::kWolfBoss).I32(DungeonResponder::kBearBoss).bytes())));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, MsgId::kTargetMonsterList);
    Dax::CDataParse in(frames[0].payload.data(), static_cast<unsigned int>(frames[0].payload.size()));
    ASSERT_EQ(in.ReadINT16(), 2);
    for (int boss : {static_cast<int>(DungeonResponder::kWolfBoss), static_cast<int>(DungeonResponder::kBearBoss)}) {
        EXPECT_EQ(in.ReadUINT8(), 1) << "alive";
        EXPECT_EQ(in.ReadINT(), boss);
        in.ReadINT();
        EXPECT_EQ(in.ReadINT(), 1) << "line 1";
        in.ReadINT();
        EXPECT_EQ(in.ReadINT(), devserver::DevServer::kDemoMapId);
        in.ReadString();
        in.ReadINT();
        EXPECT_GT(in.ReadINT16(), 0) << "a pixel position on the map";
        in.ReadINT16();
    }
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(in.End());

    // A list cut short, or one that says more ids than it holds, is not answered.
    EXPECT_TRUE(responder.answer(Request(MsgId::kFieldBossAsk, fixtures::ByteWriter().I8(0).bytes())).empty());
    EXPECT_TRUE(responder.answer(Request(MsgId::kFieldBossAsk, fixtures::ByteWriter().I16(2).I32(1).bytes())).empty());
}

// ---- the panel on the base package, against the dungeon play ----

// The panel's layouts, sheet and zone rows come from the base package, and the test's
// game server answers as the dev server's dungeon play does.
class DungeonPackage : public dungeontest::ZoneActivityTest {
protected:
    void WriteAssets() override
    {
        ZoneActivityTest::WriteAssets();
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"ui/960X640/militarystrategy.ui", "ui/960X640/militarystrategy_list.ui", "ui/militarystrategy.plist",
             "ui/960X640/huodongtishi.ui", "res/d_clone_activity.res", "Config/database/zoumazhanjiang.xml"},
            [this](const std::string& name) { return Asset(name); }));
    }
    // The demo map the package's zones name, with its resources.
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = ZoneActivityTest::Maps();
        mapw::MapEntry demo;
        demo.id = devserver::DevServer::kDemoMapId;
        demo.name = "演示地图";
        demo.grid = mapw::MapGrid(60, 40);
        maps.push_back(demo);
        return maps;
    }
    std::string CountOf(int zone)
    {
        const Dax::SActivityTitle* title = TitleOf(zone);
        return title && title->pCount ? title->pCount->GetText() : "<none>";
    }
    static std::string SummaryLine()
    {
        const std::string text = hudtest::HostSummary();
        const size_t at = text.find("\ndungeon panel: ");
        return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }
};

TEST_F(DungeonPackage, ThePanelOpensWithThePlaysRecordsAndASingleEntryUsesOne)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Shared with the server thread's handler, so an early return leaves it nothing dangling.
    const auto play = std::make_shared<DungeonResponder>(devserver::DevServer::kDemoMapId);
    play->Announce();
    m_game.setReplyHandler([play](const loopback::ReceivedFrame& f) { return play->answer(f); });
    OpenPanel();
    ASSERT_NE(PanelWindow(), nullptr);
    // The opening's zone-data request brings the records: every zone has its two entries.
    ASSERT_TRUE(FramesUntil([&] { return CountOf(3001) == "还有2次"; })) << CountOf(3001);
    EXPECT_EQ(TitleZones(), (std::vector<int>{3, 3001, 3002, 3003, 3005, 3004}));
    ASSERT_NE(TitleOf(3001), nullptr);
    ASSERT_NE(TitleOf(3001)->pName, nullptr);
    EXPECT_EQ(TitleOf(3001)->pName->GetText(), "抵抗外敌");
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    ASSERT_NO_FATAL_FAILURE(TapWidget(ActivityPanel()->GetSingleBtn()));
    EXPECT_EQ(Requests(MsgId::kZoneActivityEnter, 1), (std::vector<std::string>{Enter(0, 3001)}));
    ASSERT_TRUE(FramesUntil([&] { return CountOf(3001) == "还有1次"; })) << CountOf(3001);
    EXPECT_EQ(CountOf(3002), "还有2次");
    m_game.setReplyHandler(nullptr);
}

// The panel with the dev server's own texts, as the demo shows it.
class DungeonDemo : public DungeonPackage {
protected:
    void SetUp() override
    {
        DungeonPackage::SetUp();
        std::vector<std::pair<int, std::string> > texts;
        DungeonResponder::AddTexts(texts);
        for (const auto& t : texts)
            Word(t.first, t.second);
    }
    // The package's items too: the reward item's cell in the totals needs its picture.
    void WriteAssets() override
    {
        DungeonPackage::WriteAssets();
        ASSERT_NO_FATAL_FAILURE(
            hudtest::CopyBasePackage({"res/d_item.res"}, [this](const std::string& name) { return Asset(name); }));
    }
};

// The demo's way in: the opening frame the debug command sends brings the zone-opening
// notice, whose enter button opens the panel and closes the notice; the host's summary then
// lists the titles, the selected zone's name and rewards and the daily totals, and loses
// the line with the panel.
TEST_F(DungeonDemo, TheOpeningNoticeOpensThePanelWhoseLineTheSummaryGives)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Shared with the server thread's handler, so an early return leaves it nothing dangling.
    const auto play = std::make_shared<DungeonResponder>(devserver::DevServer::kDemoMapId);
    play->Announce();
    m_game.setReplyHandler([play](const loopback::ReceivedFrame& f) { return play->answer(f); });
    const size_t seen = HandledCount(MsgId::kZoneOpened);
    ASSERT_TRUE(m_game.send(DungeonResponder::OpeningFrame(DungeonResponder::kNoticeZone)));
    ASSERT_TRUE(UntilHandled(MsgId::kZoneOpened, seen + 1));
    ASSERT_TRUE(FramesUntil([] { return Window("huodongtishi") != nullptr; })) << "the notice";
    EXPECT_EQ(PanelWindow(), nullptr);
    EXPECT_EQ(SummaryLine(), "");

    ASSERT_NO_FATAL_FAILURE(TapWidget(Window("huodongtishi")->GetChild("currency_btn_banner2_d3")));
    ASSERT_TRUE(FramesUntil([&] { return PanelWindow() != nullptr && CountOf(3001) == "剩余2次"; }))
        << CountOf(3001);
    EXPECT_EQ(Window("huodongtishi"), nullptr) << "the enter button closes the notice";
    // Zone 3's entries follow the world's challenges (none here); the totals add every listed
    // zone's rewards (the dev server lists no maze, whose essence the totals once held).
    EXPECT_EQ(SummaryLine(),
              "dungeon panel: window open, 6 titles; \"校场挑战\" \"每天/00:00-23:59\" \"次数已用完\"; "
              "\"抵抗外敌\" \"每天/00:00-23:59\" \"剩余2次\"; \"八卦阵\" "
              "\"每天/00:00-23:59\" \"剩余2次\"; \"剑阵\" \"每天/00:00-23:59\" \"剩余2次\"; \"水淹七军\" "
              "\"周二,周六/20:00-21:00\" \"剩余2次\"; \"梅花阵\" \"每天/00:00-23:59\" \"剩余2次\"; selected 3 "
              "\"校场挑战\", rewards \"t105410009\" \"3000\", \"t105410007\" \"500\"; daily totals \"3万\" \"120\" "
              "\"600\" \"1600\" \"3\"");
    ASSERT_NE(ActivityPanel(), nullptr);
    const Dax::CWidgetForm* totals = ActivityPanel()->GetTotalsStrip();
    ASSERT_NE(totals, nullptr);
    ASSERT_EQ(totals->getChildren().size(), 5u);
    bool picture = false;
    for (const engine::DrawOp& op : DrawnIn(totals->getChildren().back()))
        picture = picture || op.detail.find("item_" + std::to_string(DungeonResponder::kRewardItem) + ".png") !=
                                 std::string::npos;
    EXPECT_TRUE(picture) << "the item cell shows its picture";

    ASSERT_NO_FATAL_FAILURE(TapWidget(PanelWindow()->GetChild("currency_btn_close_d1")));
    ASSERT_TRUE(FramesUntil([] { return PanelWindow() == nullptr; }));
    EXPECT_EQ(SummaryLine(), "") << "gone with the panel";
    m_game.setReplyHandler(nullptr);
}

} // namespace
