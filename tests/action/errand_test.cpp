// The hero's errands once it stands at the target: talking to an NPC, gathering,
// an NPC's speech, picking up a drop, inviting a meditating player, and the
// sit-down request.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ActionKit.h"
#include "Activity/NpcSpeak.h"
#include "Activity/OpenNpcTaskBox.h"
#include "Activity/PickMsgSendAct.h"
#include "Activity/RequestSitdown.h"
#include "Activity/RoleCollect.h"
#include "Activity/SendMsgAct.h"
#include "Activity/StateActivity.h"
#include "Message/MsgIds.h"
#include "NpcGoodsFixture.h"
#include "SDK/core/Events.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "LogLines.h"

namespace {

using entitytest::Posted;
using PathSeek::Position;

// OpenNpcTaskBox chooses by template id: without a task, 30001 opens the function window, 40002
// starts gathering and 50002 opens nothing.
const int kPlainNpc = 30001;
const int kGatherPoint = 40002;
const int kSilentNpc = 50002;
// The id of the text that SetUp writes into Language.csv and that the distance test expects in a
// report.
const int kTooFarText = 107320108;

// The narrowing to char keeps the low byte of each shift: 30001 is 0x7531 and gives 00 00 75 31.
std::vector<char> BE32(int v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::vector<char> BE64(unsigned long long v) {
    std::vector<char> out = BE32(static_cast<int>(v >> 32));
    const std::vector<char> low = BE32(static_cast<int>(v & 0xffffffffu));
    out.insert(out.end(), low.begin(), low.end());
    return out;
}
// The payload of the window messages is the template id followed by the task id, 8 bytes:
// Window(30001, 7) is 00 00 75 31 00 00 00 07.
std::vector<char> Window(int templateId, int taskId) {
    std::vector<char> out = BE32(templateId);
    const std::vector<char> task = BE32(taskId);
    out.insert(out.end(), task.begin(), task.end());
    return out;
}

// An action of a fixed type that runs until it is cancelled.
class Fixed : public Dax::CActivity {
public:
    explicit Fixed(Dax::Activity_Type type) : m_type(type) {}
    bool DoActivity(float) override { return true; }
    Dax::Activity_Type GetActivityType() override { return m_type; }

private:
    Dax::Activity_Type m_type;
};

// An errand can be seen on three ways out: requests to the server gather in m_requests, client
// messages wait in the queue that Posts empties, and events reach m_reports and m_gathered through
// the recorder. The tests drive the hero frame by frame and compare all three.
class ErrandTest : public npcgoodstest::NpcGoodsTest {
protected:
    void SetUp() override {
        NpcGoodsTest::SetUp();
        // The old object goes first because reset(new ...) would construct the new one while the
        // old one is still alive. The new one is made once the file is on disk, so that it finds
        // these texts.
        m_words.reset();
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv",
                                        fixtures::LanguageCsv({{kTooFarText, "距离太远"},
                                                               {107320107, "国战未开启"},
                                                               {104120017, "对方没有打坐"}})));
        m_words.reset(new Dax::CLanguageWords());
        m_world.reset(new Dax::CGlobalInstanceMsg());
        Listen(CReportMessageEvent::EventName);
        Listen(CCollectTimeChange::EventName);
        // One handler serves both events and tells them apart by dynamic_cast; the reported text
        // and the gathering time are copied out because the event itself is not kept.
        m_recorder.onEvent = [this](Event& e) {
            if (CReportMessageEvent* report = dynamic_cast<CReportMessageEvent*>(&e)) m_reports.push_back(report->strText);
            if (CCollectTimeChange* change = dynamic_cast<CCollectTimeChange*>(&e)) m_gathered.push_back(change->fTime);
        };
        // The log is closed and pointed at this test's folder, where LogLines counts the lines.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        // Whatever the setup itself posted or requested is dropped, so that the tests can compare
        // whole lists from zero.
        Drain();
        m_requests.clear();
    }
    void TearDown() override {
        // The random source is static and outlives a test, while the lambda of the speech test
        // refers to locals of the test body. It has to be taken out before the next NPC could draw
        // from it.
        Dax::CNpcSpeak::SetRandomSource(nullptr);
        // The actions end while m_world still exists.
        m_hero->GetActivityMgr().ClearAllActivity();
        m_world.reset();
        CLoging::Inst().Destroy();
        NpcGoodsTest::TearDown();
    }

    // The action alone in the hero's queue (an idle hero queues its idle wait).
    void Run(Dax::CActivity* action) {
        // Clearing first makes the new action the head at the next frame instead of leaving it
        // behind the idle wait.
        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->AppendActivity(action);
    }
    // Nothing left but the idle wait a standing hero queues.
    bool Done() { return HeadType() == -1 || HeadType() == Dax::EActivity_Wait_Type; }
    int LogLines(const std::string& file, const std::string& text) {
        return testsupport::CountLogLines(m_root, file, text);
    }

    // An NPC of a template on a tile, registered on the map.
    Dax::CNpc* AddNpc(unsigned long long id, int templateId, Position at, int type = 0, const std::string& funcs = "",
                      int collectMs = 0) {
        // The NPC is built by the real parsers: a one-row table is written and read by
        // InitTemplate, then an encoded appear record is read by InitInstance. Column 7 takes the
        // function list, 32 the gathering time in milliseconds and 35 the type.
        const std::vector<fixtures::Column> columns = fixtures::NpcTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, templateId},
                                                   {2, movetest::kMapId},
                                                   {3, at.x},
                                                   {4, at.y},
                                                   {7, funcs},
                                                   {14, ""},
                                                   {19, "7"},
                                                   {32, collectMs},
                                                   {35, type}}));
        const fixtures::Bytes plain = table.Plain();
        std::unique_ptr<Dax::CNpc> npc(new Dax::CNpc());
        // The row begins 8 bytes into the table, so the parser is started behind them and given
        // the remaining length.
        Dax::CDataParse row(plain.data() + 8, static_cast<unsigned int>(plain.size() - 8), true);
        EXPECT_TRUE(npc->InitTemplate(row));
        fixtures::NpcAppearRecord r;
        r.entityId = id;
        r.templateId = templateId;
        // The centre of the tile, as 25 pixels per tile plus 13: tile 11 gives 288. The field has
        // 16 bits, so the last tile that fits is 1310, at 32763.
        r.pixelX = static_cast<int16_t>(at.x * 25 + 13);
        r.pixelY = static_cast<int16_t>(at.y * 25 + 13);
        const fixtures::Bytes bytes = r.Encode();
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_TRUE(npc->InitInstance(&in));
        EXPECT_TRUE(m_registry->AddEntity(npc.get()));
        // From here on the registry owns the NPC. The pointer is good until DeleteEntity or the
        // end of the registry.
        return npc.release();
    }
    // The payloads of one request id, in order.
    std::vector<std::vector<char>> Sent(unsigned int id) const {
        // Unlike Posts, this does not empty anything: a second call returns the same requests
        // again until m_requests is cleared.
        std::vector<std::vector<char>> out;
        for (const movetest::Request& r : m_requests)
            if (r.id == id) out.push_back(r.bytes);
        return out;
    }
    // The client messages posted since the last call, without the gathering bar's.
    std::vector<Posted> Posts() { return Drain(); }

    std::unique_ptr<Dax::CGlobalInstanceMsg> m_world;
    std::vector<std::string> m_reports;
    // The times from the gathering events, in milliseconds. Nothing clears them between the steps
    // of a test, so their number covers the whole test.
    std::vector<float> m_gathered;
};

TEST_F(ErrandTest, TalkingToAnNpcOpensWhatItsKindAsksFor) {
    struct Case {
        const char* what;
        int templateId, taskId;
        const char* funcs;
        bool countryBattle;
        unsigned int posted;  // 0: none
        std::vector<char> payload;
        // True when the box is followed by a gathering action at the head instead of a window.
        bool gathers;
    } cases[] = {
        {"a plain NPC: its function window", kPlainNpc, 0, "", false, MsgId::kNpcFuncWindow, Window(kPlainNpc, 0), false},
        {"with a task: the task window", kPlainNpc, 7, "", false, MsgId::kNpcTaskWindow, Window(kPlainNpc, 7), false},
        {"a task outweighs the gathering point", kGatherPoint, 5, "", false, MsgId::kNpcTaskWindow,
         Window(kGatherPoint, 5), false},
        {"a gathering point: gathering starts", kGatherPoint, 0, "", false, 0, {}, true},
        {"gathering point 12300", 12300, 0, "", false, 0, {}, true},
        {"a silent NPC: nothing opens", kSilentNpc, 0, "", false, 0, {}, false},
        {"silent 12290", 12290, 0, "", false, 0, {}, false},
        {"the siege car in the country war", 30009, 0, "6|攻城车", true, MsgId::kSiegeCarWindow, Window(30009, 0), false},
    };
    // A fresh instance id for each case, 8001 upwards, so a talk request left from an earlier case
    // could not match.
    unsigned long long id = 8000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The siege car's window depends on this state, so it is set in both directions for each
        // case.
        m_world->SetCountryBattleState(c.countryBattle ? 1 : 0);
        m_hero->GetActivityMgr().ClearAllActivity();
        m_requests.clear();
        // The NPC stands one tile to the right of the hero, well inside talking distance, so the
        // cases differ by template, task and functions alone.
        AddNpc(++id, c.templateId, Position(11, 10), 0, c.funcs, 3000);
        Run(new Dax::OpenNpcTaskBox(c.templateId, c.taskId, id));
        // The box starts in the first frame and has done its work by the end of the second.
        Frames(2);
        std::vector<Posted> posted = Posts();
        if (c.posted) {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0].id, c.posted);
            EXPECT_EQ(posted[0].payload, c.payload);
        } else {
            EXPECT_TRUE(posted.empty());
        }
        // An equality of two conditions, so the cases that open a window or nothing also prove
        // that no gathering began.
        EXPECT_EQ(HeadType() == Dax::EActivity_Collect, c.gathers);
        // The talk is told once; a gathering tells its point again when it starts.
        const std::vector<std::vector<char>> talks = Sent(MsgId::kNpcTalkRequest);
        EXPECT_EQ(talks, std::vector<std::vector<char>>(c.gathers ? 2 : 1, BE64(id)));
        // Several cases share a template, so the NPC is taken off the map before the next one is
        // added.
        m_registry->DeleteEntity(id);
    }
}

TEST_F(ErrandTest, TheSiegeCarOutsideTheCountryWarIsANotice) {
    AddNpc(8100, 30009, Position(11, 10), 0, "6|攻城车");
    // With an instance id of 0 the NPC is looked up by its template. The talk request below must
    // then carry 8100, which the box was not given.
    m_hero->AppendActivity(new Dax::OpenNpcTaskBox(30009, 0, 0));
    Frames(2);
    std::vector<Posted> posted = Posts();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, static_cast<unsigned int>(MsgId::kNoticeClient));
    // The payload mixes binary fields with text, so the words are searched for inside it, and its
    // first byte is checked by itself.
    const std::string text(posted[0].payload.begin(), posted[0].payload.end());
    EXPECT_NE(text.find("国战未开启"), std::string::npos);
    EXPECT_EQ(text[0], 1) << "a plain notice";
    EXPECT_EQ(Sent(MsgId::kNpcTalkRequest), std::vector<std::vector<char>>{BE64(8100)}) << "found by its template";
}

TEST_F(ErrandTest, WithoutTheNpcOnTheMapTheTalkIsToldButNothingOpens) {
    // The two boxes differ in their id. 8200 is told to the server as it stands, although no such
    // NPC is there; with 0 the template search comes up empty and there is no id to send.
    m_hero->AppendActivity(new Dax::OpenNpcTaskBox(kPlainNpc, 0, 8200));
    m_hero->AppendActivity(new Dax::OpenNpcTaskBox(kPlainNpc, 0, 0));
    // Two boxes wait in the queue, so one frame more than usual is run to get through both.
    Frames(3);
    EXPECT_TRUE(Posts().empty());
    EXPECT_EQ(Sent(MsgId::kNpcTalkRequest), std::vector<std::vector<char>>{BE64(8200)})
        << "no id at all when the template finds no NPC either";
    EXPECT_TRUE(Done());
}

TEST_F(ErrandTest, AnNpcTooFarAwayIsReportedAndNotTalkedTo) {
    // The distance is judged on the NPC whose entity id is its template id.
    struct Case {
        const char* what;
        // A tile is 25 pixels, so 6 tiles are 150 and 7 are 175; the limit lies between the two.
        int tiles;  // to the right of the hero at (10, 10)
        int type;
        bool tooFar;
    } cases[] = {
        {"150 pixels away", 6, 0, false},
        {"175 pixels away", 7, 0, true},
        {"type 1 is never too far", 7, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_requests.clear();
        m_reports.clear();
        // Template id and entity id are the same here, because the distance is judged on the
        // entity found under the template id.
        AddNpc(kPlainNpc, kPlainNpc, Position(10 + c.tiles, 10), c.type);
        Run(new Dax::OpenNpcTaskBox(kPlainNpc, 0, 0));
        Frames(1);
        // The report comes with the first frame. The second frame below must then add neither a
        // talk nor a window.
        EXPECT_EQ(m_reports, c.tooFar ? std::vector<std::string>{"距离太远"} : std::vector<std::string>{});
        Frames(1);
        EXPECT_EQ(Sent(MsgId::kNpcTalkRequest).size(), c.tooFar ? 0u : 1u);
        EXPECT_EQ(Posts().size(), c.tooFar ? 0u : 1u);
        EXPECT_TRUE(Done());
        m_registry->DeleteEntity(kPlainNpc);
    }
    // An NPC known only by its instance id is not judged, however far.
    AddNpc(8300, kPlainNpc, Position(60, 10));
    m_reports.clear();
    // This NPC stands 50 tiles, or 1250 pixels, away. The loop has deleted the entity whose id is
    // the template id, so there is nothing to measure the distance to and the window opens.
    Run(new Dax::OpenNpcTaskBox(kPlainNpc, 0, 8300));
    Frames(2);
    EXPECT_TRUE(m_reports.empty());
    EXPECT_EQ(Posts().size(), 1u);
}

TEST_F(ErrandTest, GatheringCountsWholeSecondsAndReportsEveryFrame) {
    AddNpc(8400, kGatherPoint, Position(11, 10));
    // 2500 ms are cut to whole seconds, 2500 / 1000 = 2. The id 0 makes the action find instance
    // 8400 by its template.
    m_hero->AppendActivity(new Dax::CRoleCollect(2500, kGatherPoint, 0));
    // The start frame sends the talk, but its 0.25 s are not counted, so no time is reported yet.
    Frames(1, 0.25f);
    EXPECT_EQ(Sent(MsgId::kNpcTalkRequest), std::vector<std::vector<char>>{BE64(8400)});
    EXPECT_TRUE(m_gathered.empty());
    Frames(8, 0.25f);
    // Steps of 0.25 s are exact in binary floating point, which is why the reported times can be
    // compared for equality.
    EXPECT_EQ(m_gathered, std::vector<float>({250.f, 500.f, 750.f, 1000.f, 1250.f, 1500.f, 1750.f, 2000.f}));
    EXPECT_TRUE(Posts().empty()) << "not yet finished";
    // Eight frames have used up the 2 s. This one finds the time over and posts the end message
    // without a ninth report.
    Frames(1, 0.25f);
    EXPECT_EQ(Ids(Posts()), std::vector<unsigned int>{MsgId::kNpcTalkEnd}) << "2500 ms gathers for 2 s";
    EXPECT_EQ(m_gathered.size(), 8u);
    EXPECT_TRUE(Done());

    // Cancelled, it ends without the end message.
    Run(new Dax::CRoleCollect(2500, kGatherPoint, 8400));
    Frames(3, 0.25f);
    m_hero->CancelAllActivity();
    // 12 frames are 3 s, longer than the whole gathering, so an action that had survived the
    // cancel would have posted its end by now.
    Frames(12, 0.25f);
    EXPECT_TRUE(Posts().empty());
    EXPECT_TRUE(Done());
}

TEST_F(ErrandTest, AGatheringPointThatCannotBeFoundEndsAtOnce) {
    // No NPC of this template is on the map and no id is given, so the start fails: no request, no
    // progress, one line in the log.
    m_hero->AppendActivity(new Dax::CRoleCollect(2500, kGatherPoint, 0));
    Frames(1);
    EXPECT_TRUE(Done());
    EXPECT_TRUE(m_requests.empty());
    EXPECT_TRUE(m_gathered.empty());
    EXPECT_EQ(LogLines("CRoleCollect.log", "采集NPC实例ID获取错误..."), 1);
}

TEST_F(ErrandTest, AnNpcSpeaksOneDrawInFiveAfterEachSilence) {
    // Failed, failed, spoken, then failed ever after; the draw times are kept.
    double now = 0.0;
    std::vector<double> draws;
    // Of these draws, 10 is the one that makes the NPC speak; unlike 1 and 3 it is a multiple of
    // five. After the third draw the source keeps returning 1, so no second line is spoken.
    const long results[] = {1, 3, 10};
    Dax::CNpcSpeak::SetRandomSource([&]() {
        const long r = draws.size() < 3 ? results[draws.size()] : 1;
        // The clock moves on after Update, so a draw is stamped with the start of its frame and a
        // speech below with the end. The tolerance of 0.15 covers that 0.1 s.
        draws.push_back(now);
        return r;
    });
    // The NPC is not in the registry and is driven by its own Update, so the hero's frames do not
    // advance it.
    actiontest::TestMover npc(8500, Dax::ECT_NPC);
    npc.AppendActivity(new Dax::CNpcSpeak(8500, 10000));
    std::vector<double> spoke;
    const float dt = 0.1f;
    // 400 frames are 40 s. The draws fall at about 10.1, 16.1, 22.1 and 35.3 s, so the fourth fits
    // in and a fifth does not.
    for (int i = 0; i < 400; ++i) {
        npc.Update(dt);
        now += dt;
        for (const Posted& m : Posts()) {
            EXPECT_EQ(m.id, static_cast<unsigned int>(MsgId::kNpcSpeech));
            EXPECT_EQ(m.payload, BE64(8500));
            spoke.push_back(now);
        }
    }
    // About 10 s of silence, then a draw every 6 s; the line lasts 3 s and the silence starts again.
    ASSERT_GE(draws.size(), 4u);
    EXPECT_NEAR(draws[0], 10.1, 0.15);
    EXPECT_NEAR(draws[1] - draws[0], 6.0, 0.15);
    EXPECT_NEAR(draws[2] - draws[1], 6.0, 0.15);
    // After the successful draw come 3 s of speech and 10 s of silence; the rest is the frames in
    // which one phase passes into the next.
    EXPECT_NEAR(draws[3] - draws[2], 13.2, 0.15);
    ASSERT_EQ(spoke.size(), 1u);
    EXPECT_NEAR(spoke[0], draws[2], 0.15);
    EXPECT_EQ(npc.GetCurActivity()->GetActivityType(), Dax::EActivity_NpcSpeak) << "it never ends by itself";
    // The cancel only marks the end; the action leaves the queue with the update that follows.
    npc.CancelAllActivity();
    npc.Update(dt);
    EXPECT_EQ(npc.GetCurActivity(), nullptr);
}

TEST_F(ErrandTest, APickUpIsAskedForOneFrameAfterItBecameTheHead) {
    // Started from another state, so that the 2 read after the first frame must come from the
    // action itself.
    m_hero->SetState(static_cast<Dax::EStateType>(3));
    m_hero->AppendActivity(new Dax::CPickMsgSendAct(7001));
    Frames(1);
    EXPECT_TRUE(m_requests.empty());
    EXPECT_EQ(static_cast<int>(m_hero->GetState()), 2);
    EXPECT_EQ(m_hero->GetActionID(), Dax::EActionID_Stand);
    Frames(1);
    EXPECT_EQ(Sent(MsgId::kPickRequest), std::vector<std::vector<char>>{BE64(7001)});
    EXPECT_TRUE(Done());
}

TEST_F(ErrandTest, AnInvitationWaitsForThePlayerAndIsDroppedWhenItDoesOtherThings) {
    struct Case {
        const char* what;
        int partnerHead;  // -1: no action; -2: not on the map
        Dax::EClassType type;
        bool invited, reported;
    } cases[] = {
        {"meditating", Dax::EActivity_PlayerSitdown, Dax::ECT_PLAYER, true, false},
        {"walking", Dax::EActivity_Move, Dax::ECT_PLAYER, false, true},
        {"idle", -1, Dax::ECT_PLAYER, false, false},
        {"not on the map", -2, Dax::ECT_PLAYER, false, false},
        {"not a player", Dax::EActivity_PlayerSitdown, Dax::ECT_MONSTER, false, false},
    };
    unsigned long long id = 8600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_requests.clear();
        m_reports.clear();
        m_hero->GetActivityMgr().ClearAllActivity();
        entitytest::TestEntity* partner = new entitytest::TestEntity(++id, c.type, false);
        // The negative values are markers and not activity types, so they must not reach the cast.
        if (c.partnerHead >= 0) partner->AppendActivity(new Fixed(static_cast<Dax::Activity_Type>(c.partnerHead)));
        // A partner on the map belongs to the registry. One that is not registered has to be
        // deleted here, and the invitation is then made for an id that nobody has.
        if (c.partnerHead != -2)
            ASSERT_TRUE(m_registry->AddEntity(partner));
        else
            delete partner;
        Run(new Dax::CSendMsgAct(id));
        // Far more frames than an invitation needs: they show that the refusal is not repeated and
        // that a waiting action is still there at the end.
        Frames(30);
        EXPECT_EQ(Sent(MsgId::kSitdownInvite),
                  c.invited ? std::vector<std::vector<char>>{BE64(id)} : std::vector<std::vector<char>>{});
        EXPECT_EQ(m_reports.size(), c.reported ? 1u : 0u) << "reported once, not every frame";
        // An invitation or a refusal ends the action. An idle player, a missing one and an entity
        // that is no player leave it waiting, so Done must be false for them.
        const bool over = c.invited || c.reported;
        EXPECT_EQ(Done(), over);
        EXPECT_EQ(static_cast<int>(m_hero->GetActionID()), Dax::EActionID_Stand);
    }
    // A player who starts meditating while the hero waits is invited then.
    m_requests.clear();
    m_hero->GetActivityMgr().ClearAllActivity();
    entitytest::TestEntity* partner = new entitytest::TestEntity(8700, Dax::ECT_PLAYER, false);
    ASSERT_TRUE(m_registry->AddEntity(partner));
    Run(new Dax::CSendMsgAct(8700));
    Frames(5);
    EXPECT_TRUE(m_requests.empty());
    partner->AppendActivity(new Fixed(Dax::EActivity_PlayerSitdown));
    // The partner is looked at again in each frame, so one frame after the meditation starts is
    // enough.
    Frames(1);
    EXPECT_EQ(Sent(MsgId::kSitdownInvite), std::vector<std::vector<char>>{BE64(8700)});
}

TEST_F(ErrandTest, ASitDownRequestCancelledBeforeItRanStillAsks) {
    m_hero->AppendActivity(new Fixed(Dax::EActivity_Move));
    m_hero->AppendActivity(new Dax::CRequestSitdown());
    // In this frame the move is the head and the request waits behind it, so the cancel meets a
    // request that has not started.
    Frames(1);
    m_hero->CancelAllActivity();
    EXPECT_TRUE(m_requests.empty()) << "a waiting request is not ended by a cancel";
    Frames(1);
    EXPECT_EQ(HeadType(), Dax::EActivity_RequestSitdown);
    EXPECT_EQ(Sent(MsgId::kRequestSitdown).size(), 1u);
    // Running, a cancel asks again and ends it.
    m_hero->CancelAllActivity();
    // This request is sent from within the cancel, without a frame in between. The action itself
    // leaves the queue one frame later.
    EXPECT_EQ(Sent(MsgId::kRequestSitdown).size(), 2u);
    Frames(1);
    EXPECT_TRUE(Done());
}

}  // namespace
