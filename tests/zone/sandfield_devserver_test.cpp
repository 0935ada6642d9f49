// The dev server's sand-field play, read back with the client's own readers: the answers
// to the record, help and sweep requests; then, against the running client, the record
// after the map report and a challenge from the enter warning through the battle map,
// its progress and reward to the way back, which nothing but the client's challenge starts.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Config/CItem.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "SDK/core/CDataParse.h"
#include "SandFieldKit.h"
#include "ShowObject/Guide/GameGuide.h"
#include "../hud/DemoAssets.h"
#include "devserver/SandFieldPlay.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TransferWorld.h"
#include "ui/SandFieldLayouts.h"
#include "loopback/ProtocolServer.h"

namespace {

using devserver::SandFieldPlay;
using devserver::SandFieldResponder;
using fixtures::ByteWriter;

// Reads four bytes, highest first: 00 00 01 2C gives 300. The caller makes sure that at + 4 does
// not pass the end of the string.
uint32_t Be32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise be sign-extended and set the high bits of v.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The server frames of a reply: id and payload each; a cut frame ends the list with id 0.
std::vector<std::pair<uint32_t, std::string>> Frames(const std::string& reply)
{
    std::vector<std::pair<uint32_t, std::string>> out;
    size_t at = 0;
    while (at < reply.size()) {
        // The 8-byte test comes first so that Be32 has bytes to read. The second test catches a
        // frame whose stated length runs past the end of the reply. The id 0 entry then makes the
        // comparison of ids in the test below fail.
        if (reply.size() - at < 8 || reply.size() - at < 4u + Be32(reply, at)) {
            out.push_back({0, std::string()});
            break;
        }
        // The length counts the 4-byte id and the payload but not itself. A length of 8 means a
        // payload of 4 bytes, and the next frame starts 12 bytes further on.
        const uint32_t length = Be32(reply, at);
        out.push_back({Be32(reply, at + 4), reply.substr(at + 8, length - 4)});
        at += 4u + length;
    }
    return out;
}

// Builds a request as the responder would receive it, so the table test needs no connection. Only
// the id and the payload are filled in.
loopback::ReceivedFrame Asked(uint32_t id, const std::string& payload = std::string())
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

// True when the record's own UpdateInfo accepts the payload and nothing is left over. A reply with
// extra bytes at the end fails just as a short one does, which keeps the server's layout equal to
// the one the client reads.
template <class T>
bool ReadWhole(T& record, const std::string& payload)
{
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    return record.UpdateInfo(in) && in.End();
}

// Turns the byte writer's buffer into a string, the form in which frames carry their payload here.
// Zero bytes survive because the range is copied, not a C string.
std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

// Reads in binary mode so the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Table-driven: each request goes straight to the responder, the ids of its reply are compared as
// a list, and then the client's own message classes read the payloads. An empty id list means the
// request must stay unanswered.
TEST(SandFieldDevServer, RequestsAreAnsweredWithMessagesTheClientReads)
{
    using Reply = std::vector<std::pair<uint32_t, std::string>>;
    const struct {
        const char* what;
        uint32_t id;
        std::string payload;
        std::vector<uint32_t> ids;
        // May be null, as it is for the requests that get no reply, since there is nothing to read
        // then.
        std::function<void(const Reply&)> check;
    } cases[] = {
        {"the record", 175201, "", {175101},
         [](const Reply& r) {
             Dax::MsgResZoneShaChangbaizhanInfo info;
             ASSERT_TRUE(ReadWhole(info, r[0].second));
             EXPECT_EQ(info.nHighestZone, SandFieldResponder::kHighest);
             EXPECT_GT(info.nChallengesLeft, 0);
             EXPECT_EQ(info.vecFirstPass.size(), 2u);
             EXPECT_EQ(info.vecSelf.size(), 3u);
         }},
        {"the help candidates", 175203, Str(ByteWriter().I32(5004).bytes()), {175103},
         [](const Reply& r) {
             Dax::MsgResScbzInviteList list;
             // This message is read through Parse instead of UpdateInfo, so ReadWhole does not
             // fit. The same demand that the reader ends exactly at the last byte is made by hand.
             Dax::CDataParse in(r[0].second.data(), static_cast<unsigned int>(r[0].second.size()));
             ASSERT_TRUE(list.Parse(in) && in.End());
             // A fatal check, because the lines below index both entries.
             ASSERT_EQ(list.vecList.size(), 2u);
             EXPECT_EQ(list.vecList[0].llRoleId, SandFieldResponder::kPartnerId) << "the partner who says yes";
             EXPECT_EQ(list.vecList[0].strName, SandFieldResponder::kPartnerName);
             EXPECT_NE(list.vecList[1].llRoleId, list.vecList[0].llRoleId);
         }},
        {"a help request", 175204, Str(ByteWriter().I32(5004).U64(9301).bytes()), {175116, 175105},
         [](const Reply& r) {
             // The order of the two replies is part of the expectation: first the notice that the
             // request was delivered, then the partner's answer. Both repeat the battle and the
             // role that were asked for.
             Dax::MsgResScbzInviteToSelf delivered;
             ASSERT_TRUE(ReadWhole(delivered, r[0].second));
             EXPECT_EQ(delivered.nZoneId, 5004);
             EXPECT_EQ(delivered.llRoleId, 9301u);
             EXPECT_EQ(delivered.cResult, 0) << "delivered";
             Dax::MsgResScbzInviteResponse yes;
             ASSERT_TRUE(ReadWhole(yes, r[1].second)) << "the look comes with the yes";
             EXPECT_EQ(yes.nZoneId, 5004);
             EXPECT_EQ(yes.llRoleId, 9301u);
             EXPECT_EQ(yes.cAnswer, 1);
         }},
        {"a sweep", 175211, Str(ByteWriter().I32(5001).bytes()), {175111},
         [](const Reply& r) {
             // A sweep is answered with the same finish message that ends a fought battle,
             // carrying the battle asked for and the same reward text.
             Dax::MsgResScbzFinish finish;
             ASSERT_TRUE(ReadWhole(finish, r[0].second));
             EXPECT_EQ(finish.nValue, 5001);
             EXPECT_EQ(finish.strReward, SandFieldPlay::kReward);
         }},
        // A challenge takes time: the play answers it, never the responder.
        {"a challenge", 175206, Str(ByteWriter().I32(5000).U64(0).bytes()), {}, nullptr},
        {"a candidates ask without its battle", 175203, std::string(3, '\0'), {}, nullptr},
        {"a help request without its role", 175204, Str(ByteWriter().I32(5004).I32(0).bytes()), {}, nullptr},
        {"a sweep without its battle", 175211, std::string(3, '\0'), {}, nullptr},
        {"a reward collected", 175202, Str(ByteWriter().I32(5000).bytes()), {}, nullptr},
    };
    // One responder serves the whole table, so the cases run against it in the order listed.
    SandFieldResponder server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This is the free function above, which splits a reply. In the fixture tests further
        // down, Frames(2) with a number is the fixture's own member.
        const Reply reply = Frames(server.answer(Asked(c.id, c.payload)));
        std::vector<uint32_t> ids;
        for (const auto& frame : reply)
            ids.push_back(frame.first);
        // Compares count, order and ids at once. It also guards the check functions, which index
        // r[0] and r[1] without looking at the size. A mismatch ends the whole test, while a fatal
        // failure inside a check function only leaves that function.
        ASSERT_EQ(ids, c.ids);
        if (c.check)
            c.check(reply);
    }
}

// ---- against the running client ----

const int kBattleMap = SandFieldPlay::kBattleMap;
// The tile the hero starts on and must return to. Transfers carry positions as tile * 25 + 12, so
// (7, 9) becomes (187, 237).
const int kTileX = 7, kTileY = 9;

// Runs the play by hand against a real client: the test decides when the play ticks and which time
// it is told.
class SandFieldPlayRun : public sandfield::SandFieldTest {
protected:
    std::vector<mapw::MapEntry> Maps() const override
    {
        // The usual maps stay in the list because the hero starts on one and comes back to it. The
        // battle map is added so that the client has it to load.
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        maps.push_back(SandFieldPlay::BattleMap());
        return maps;
    }
    // Sends what the play returns, as the dev server does.
    std::vector<std::string> Tick(SandFieldPlay& play, SandFieldPlay::Clock::time_point now)
    {
        // The play gets the hero's actual map and tile on each tick. That is how it can notice
        // that the battle map is loaded and which place to bring the hero back to.
        const int map = Hero()->GetMapID();
        // The time is a parameter, so a test can jump ten minutes without waiting. Only transfer
        // frames come back as the result; the warning, progress and finish messages reach the
        // client through m_game even when the result is empty.
        const std::vector<std::string> transfer = play.Tick(m_game, now, map, Hero()->GetTileX(), Hero()->GetTileY());
        for (const std::string& frame : transfer)
            EXPECT_TRUE(m_game.send(frame));
        return transfer;
    }
    // The caller counts the load reports before the tick that sends the transfer and passes that
    // count in. Counting afterwards could include the new report, and the wait would then run out.
    bool UntilLoaded(size_t loads)
    {
        return FramesUntil([&] {
            Pass(0.1f);
            return m_game.framesWithId(MsgId::kMapLoadedReport).size() > loads;
        });
    }
};

TEST_F(SandFieldPlayRun, AChallengeGoesFromTheWarningOntoTheBattleMapToTheRewardAndBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kTileX, kTileY));
    SandFieldResponder responder;
    // Two parts answer in this test: the responder replies to requests at once from this handler,
    // and the play acts only when it is ticked.
    m_game.setReplyHandler([&responder](const loopback::ReceivedFrame& f) { return responder.answer(f); });
    using std::chrono::milliseconds;
    SandFieldPlay play;
    // A default time point is the clock's epoch. The times in this test are offsets from it and
    // have no link to the real time.
    const SandFieldPlay::Clock::time_point t0;

    // The map report brings the record, once; nothing else comes without a challenge.
    const size_t records = HandledCount(MsgId::kScbzInfo);
    EXPECT_TRUE(Tick(play, t0).empty());
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInfo, records + 1));
    EXPECT_EQ(Logic()->GetNextZoneID(), SandFieldResponder::kHighest + 1);
    EXPECT_TRUE(Tick(play, t0 + milliseconds(600000)).empty());
    // Gives the client two frames to handle anything that might still have come, so that the
    // unchanged counts below mean something.
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kScbzInfo), records + 1);
    EXPECT_EQ(HandledCount(MsgId::kScbzEnter), 0u);
    EXPECT_EQ(Hero()->GetMapID(), hudtest::kMapId);

    // The client's challenge: the warning at once, the move when its seconds are gone.
    const SandFieldPlay::Clock::time_point t1 = t0 + milliseconds(700000);
    // The second value is the partner's role id. Zero means nobody comes along, which is why the
    // prompt's partner text is empty below.
    ASSERT_GE(Dax::MsgReqScbzEnterZone(5000, 0).Send(), 0);
    // The request has to be at the server before the tick, or the play would find no challenge to
    // act on.
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzEnterRequest, 1));
    EXPECT_TRUE(Tick(play, t1).empty());
    ASSERT_TRUE(UntilHandled(MsgId::kScbzEnter));
    Frames(1);
    Dax::CWidgetForm* ask = Window(sandfield::kAsk);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Text(ask, "static_txt2"), "") << "alone";
    // Battles are numbered from 5000 and shown from 1: 5000 is battle 1, 5001 is battle 2.
    EXPECT_EQ(Text(ask, "static_txt3"), "第1战");
    // The prompt runs out on the client's clock and closes itself.
    for (int i = 0; i < 10 && Window(sandfield::kAsk); ++i)
        Pass(0.5f);
    // The loop above gives the prompt at most 10 * 0.5 = 5 seconds of client time. These frames
    // let its closing finish before the window is looked up again.
    Frames(2);
    EXPECT_EQ(Window(sandfield::kAsk), nullptr);
    EXPECT_GE(HandledCount(MsgId::kScbzEnterWarningClose), 1u);
    // The play's clock is separate from the client's: the prompt has already closed, but the move
    // waits for the full warning time measured from t1. One millisecond short gives nothing, and
    // the exact time gives the transfer.
    EXPECT_TRUE(Tick(play, t1 + milliseconds(SandFieldPlay::kEnterSeconds * 1000 - 1)).empty());
    const size_t loads = m_game.framesWithId(MsgId::kMapLoadedReport).size();
    const std::vector<std::string> in = Tick(play, t1 + milliseconds(SandFieldPlay::kEnterSeconds * 1000));
    // A move takes two frames: the start names the map, the end gives the position. Here that is
    // the middle of tile (10, 10), or 10 * 25 + 12 = 262 on both axes.
    ASSERT_EQ(in, (std::vector<std::string>{fixtures::TransferStartFrame(kBattleMap),
                                            fixtures::TransferEndFrame(1, 10 * 25 + 12, 10 * 25 + 12)}));
    EXPECT_EQ(play.TargetMap(), kBattleMap);
    ASSERT_TRUE(UntilLoaded(loads)) << "the client loads the battle map";
    ASSERT_EQ(Hero()->GetMapID(), kBattleMap);

    // A second challenge while this one runs gets nothing.
    ASSERT_GE(Dax::MsgReqScbzEnterZone(5001, 0).Send(), 0);
    // Waiting for the request here makes sure the next tick runs with it already at the server.
    // That it was ignored shows further down, where the count of enter messages is still 1.
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzEnterRequest, 2));

    // Loaded: the progress, with the battle's time.
    const SandFieldPlay::Clock::time_point t2 = t1 + milliseconds(10000);
    EXPECT_TRUE(Tick(play, t2).empty());
    ASSERT_TRUE(UntilHandled(MsgId::kScbzDpsAndSec));
    Frames(1);
    Dax::CWidgetForm* progress = Window(sandfield::kProgress);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(Text(progress, "static_txt1"), "第1战");
    // The window counts from the frame it opened in.
    const std::string left = Text(progress, "static_txt12");
    // Two texts are accepted because a second may tick over between the window's opening and this
    // read.
    EXPECT_TRUE(left == "2分0秒" || left == "1分59秒") << left;
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5000);
    EXPECT_EQ(HandledCount(MsgId::kScbzEnter), 1u) << "the second challenge was not answered";

    // The battle's end: the reward window, whose confirm collects with the message's value.
    EXPECT_TRUE(Tick(play, t2 + milliseconds(SandFieldPlay::kBattleMs - 1)).empty());
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kScbzFinish), 0u);
    EXPECT_TRUE(Tick(play, t2 + milliseconds(SandFieldPlay::kBattleMs)).empty());
    ASSERT_TRUE(UntilHandled(MsgId::kScbzFinish));
    Frames(1);
    Dax::CWidgetForm* gifts = Window(sandfield::kGifts);
    ASSERT_NE(gifts, nullptr);
    // The cast gives null both when the child is missing and when it is not a button, so the check
    // below covers both.
    Dax::CButton* confirm = dynamic_cast<Dax::CButton*>(gifts->GetChild("currency_btn_banner4_u1"));
    ASSERT_NE(confirm, nullptr);
    Tap(confirm);
    // The return depends on this request: the play has to find it at the server on its next tick.
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzPrizeRequest, 1));
    const std::vector<loopback::ReceivedFrame> collected = AtServer(MsgId::kScbzPrizeRequest);
    ASSERT_EQ(collected.size(), 1u);
    // The value sent back is the finish message's battle id, 5000, as a single 4-byte number.
    EXPECT_EQ(collected[0].payload, Str(ByteWriter().I32(5000).bytes()));

    // Collected: back to the map and tile it left.
    const std::vector<std::string> out = Tick(play, t2 + milliseconds(SandFieldPlay::kBattleMs + 1));
    // The target is the place seen before the battle: tile (7, 9) gives position (187, 237) on the
    // starting map.
    ASSERT_EQ(out, (std::vector<std::string>{fixtures::TransferStartFrame(hudtest::kMapId),
                                             fixtures::TransferEndFrame(1, kTileX * 25 + 12, kTileY * 25 + 12)}));
    // Waits for map and tile together, since the map alone would not show that the hero stands
    // where it left.
    ASSERT_TRUE(FramesUntil([&] {
        Pass(0.1f);
        return Hero()->GetMapID() == hudtest::kMapId && Hero()->GetTileX() == kTileX && Hero()->GetTileY() == kTileY;
    })) << "the hero on map " << Hero()->GetMapID() << " at (" << Hero()->GetTileX() << ", " << Hero()->GetTileY()
        << ")";
    // Long after the return, a further tick must not send the hero anywhere again.
    EXPECT_TRUE(Tick(play, t2 + milliseconds(600000)).empty()) << "once";
}

// Leaving the battle (175210 {0}) takes the hero back before the end; a stay (1) does not.
TEST_F(SandFieldPlayRun, LeavingTheBattleTakesTheHeroBackAndStayingDoesNot)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kTileX, kTileY));
    using std::chrono::milliseconds;
    // No responder is attached in this test: the play alone handles the challenge and the exit
    // requests.
    SandFieldPlay play;
    const SandFieldPlay::Clock::time_point t0;
    // This challenge names role 9301, the partner, so the prompt must show the name and not the
    // empty text of a lone challenge.
    ASSERT_GE(Dax::MsgReqScbzEnterZone(5002, 9301).Send(), 0);
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzEnterRequest, 1));
    Tick(play, t0);
    ASSERT_TRUE(UntilHandled(MsgId::kScbzEnter));
    Frames(1);
    EXPECT_EQ(Text(Window(sandfield::kAsk), "static_txt2"), std::string(SandFieldResponder::kPartnerName) + "随你进入")
        << "with the partner the challenge names";
    const size_t loads = m_game.framesWithId(MsgId::kMapLoadedReport).size();
    // Two frames, the start and the end of the transfer. Their content is checked in the test
    // above.
    ASSERT_EQ(Tick(play, t0 + milliseconds(SandFieldPlay::kEnterSeconds * 1000)).size(), 2u);
    ASSERT_TRUE(UntilLoaded(loads));
    // The battle's time starts at this tick, 5000 ms after t0. Without it there would be no
    // running battle to leave.
    Tick(play, t0 + milliseconds(5000));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzDpsAndSec));

    ASSERT_GE(Dax::MsgReqScbzExit(1).Send(), 0);
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzExitRequest, 1));
    // The exit request has arrived, yet no transfer may follow, because its value 1 means staying.
    EXPECT_TRUE(Tick(play, t0 + milliseconds(5001)).empty()) << "staying";
    ASSERT_GE(Dax::MsgReqScbzExit(0).Send(), 0);
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzExitRequest, 2));
    // Value 0 takes effect on the very next tick, long before kBattleMs has passed.
    const std::vector<std::string> out = Tick(play, t0 + milliseconds(5002));
    EXPECT_EQ(out, (std::vector<std::string>{fixtures::TransferStartFrame(hudtest::kMapId),
                                             fixtures::TransferEndFrame(1, kTileX * 25 + 12, kTileY * 25 + 12)}));
    ASSERT_TRUE(FramesUntil([&] {
        Pass(0.1f);
        return Hero()->GetMapID() == hudtest::kMapId;
    }));
    // This is the exact moment the battle would have ended had the hero stayed: its start at 5000
    // ms plus kBattleMs. Nothing may be left over from the battle that was left.
    EXPECT_TRUE(Tick(play, t0 + milliseconds(5000 + SandFieldPlay::kBattleMs)).empty());
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kScbzFinish), 0u) << "a battle left has no end";
}

// The tab's help button, as in a run: its ask (34, then 175203 with the selected battle)
// brings the candidates, whose list opens with a row for each.
TEST_F(SandFieldPlayRun, TheTabsHelpButtonOpensTheCandidatesListTheServerSends)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    SandFieldResponder responder;
    // The tab's requests for the record and for the candidates are both answered here; no play is
    // needed because no battle starts.
    m_game.setReplyHandler([&responder](const loopback::ReceivedFrame& f) { return responder.answer(f); });
    // The country window shows its sand-field tab once the function is open.
    Dax::CGameGuide::GetInstance()->SetFunOpen(922, true);
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelOpen));
    Frames(1);
    Dax::CWidgetForm* country = Window("country");
    ASSERT_NE(country, nullptr);
    // Counted before the tap, so that the wait below sees the record the tab asks for and not an
    // earlier one.
    const size_t records = HandledCount(MsgId::kScbzInfo);
    Tap(dynamic_cast<Dax::CWidget*>(country->GetChild("currency_btn502")));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInfo, records + 1)) << "the tab asks for the record";
    Frames(1);
    ASSERT_NE(Logic()->GetMainForm(), nullptr);
    // The record decides the selection: the battle after the highest one passed is chosen without
    // a tap on a row.
    EXPECT_EQ(Logic()->GetSelectZoneID(), SandFieldResponder::kHighest + 1);
    Dax::CWidget* help = Logic()->GetMainForm()->GetChild("currency_btn_banner4_u2");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible()) << "the next battle's help button";
    Tap(help);
    Frames(2);
    ASSERT_TRUE(WaitAtServer(MsgId::kSandFieldHelpList, 1));
    // The request must carry the battle that is selected in the tab, since the help button itself
    // names none.
    EXPECT_EQ(AtServer(MsgId::kSandFieldHelpList).back().payload,
              Str(ByteWriter().I32(SandFieldResponder::kHighest + 1).bytes()));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInviteList));
    Frames(1);
    Dax::CWidgetForm* list = Window("form_country_shachang_qiuyuan");
    ASSERT_NE(list, nullptr);
    std::map<int, Dax::RequestItem>& rows = Logic()->GetRequestList();
    // Checked before the rows are read, because operator[] on a map would quietly add an empty
    // entry for a missing key.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].llRoleId, SandFieldResponder::kPartnerId);
    EXPECT_EQ(Text(rows[0].pRow, "static_txt1"), SandFieldResponder::kPartnerName);
    EXPECT_EQ(Text(rows[1].pRow, "static_txt1"), "[S2]钱二");
}

// The windows come from the base package, as in a real run: the prompt and the reward
// window open on its layouts. Its rows' container is the one the other windows brought.
class SandFieldPackage : public sandfield::SandFieldTest {
protected:
    void WriteAssets() override
    {
        // The names go into m_absent before the base method runs, so that the set is already
        // filled when it writes its assets. The package's files are copied after it, so nothing
        // written there can replace them.
        for (const std::string& file : uiw::SandFieldLayoutFiles())
            m_absent.insert(file);
        SandFieldTest::WriteAssets();
        std::vector<std::string> names;
        // The layout list holds bare file names; the package and the asset folder both know them
        // under this directory.
        for (const std::string& file : uiw::SandFieldLayoutFiles())
            names.push_back("ui/960X640/" + file);
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(names, [this](const std::string& name) { return Asset(name); }));
    }
};

TEST_F(SandFieldPackage, TheBasePackageCarriesTheWindowsAndKeepsTheSharedRowsContainer)
{
    {
        // The sand field's own container is saved to a separate directory, so that comparing it
        // leaves the client's assets untouched. The inner scope ends the directory's use before
        // the world is entered.
        TempDir own("valto_sandfield_own");
        ASSERT_TRUE(uiw::SaveSandFieldLayout(own.path(), uiw::kSandFieldRowsLayout));
        // If neither file could be read, both texts would be empty and equal, and this check would
        // fail instead of passing by accident.
        EXPECT_NE(FileText(Asset(std::string("ui/960X640/") + uiw::kSandFieldRowsLayout)),
                  FileText(own.path() + "/ui/960X640/" + uiw::kSandFieldRowsLayout))
            << "the package's container is another window's, not replaced by the sand field's";
    }
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The test sends the messages itself, with neither play nor responder: here it matters whether
    // the package's layouts open, not when the server speaks.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzEnter, fixtures::ScbzEnterMessage(5001, "", 5, 2)));
    Dax::CWidgetForm* ask = Window(sandfield::kAsk);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Text(ask, "static_txt3"), "第2战");
    // The text alone could be right on a label that does not show, so the drawing is checked as
    // well.
    EXPECT_TRUE(Drawn(ask, "static_txt3"));
    // The reward window opens from its message alone; no battle has to run before it.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzFinish, fixtures::ScbzFinishMessage(5001, "7,2")));
    Dax::CWidgetForm* gifts = Window(sandfield::kGifts);
    ASSERT_NE(gifts, nullptr);
    EXPECT_NE(gifts->GetChild("currency_btn_banner4_u1"), nullptr);
}

// The country window, the battles' rows, their boss and reward items from the base package
// too: the tab opens through the window's tab box, and the record selects the next battle
// with the package's first-pass rewards in the strip.
class SandFieldPackageTab : public SandFieldPackage {
protected:
    void WriteAssets() override
    {
        // The parent's step comes first and brings the prompt and reward layouts. This class then
        // adds the country window, the tables and the sheet of pictures.
        SandFieldPackage::WriteAssets();
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"ui/960X640/country.ui", "res/d_clone_activity.res", "res/d_item.res", "res/d_monster.res",
             "ui/shachangbaizhan.plist", "ui/shachangbaizhan.pvr"},
            [this](const std::string& name) { return Asset(name); }));
    }
};

TEST_F(SandFieldPackageTab, TheTabShowsTheNextBattleWithThePackagesBossAndRewards)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    SandFieldResponder responder;
    m_game.setReplyHandler([&responder](const loopback::ReceivedFrame& f) { return responder.answer(f); });
    Dax::ZoneDataMgr* zones = Dax::ZoneDataMgr::GetInstance();
    ASSERT_NE(zones, nullptr);
    // Samples from the battle table: the first, the one the record selects, and the last.
    for (int zone : {5000, 5004, 5099}) {
        SCOPED_TRACE(zone);
        // The server's boss constant has to agree with the package's table, or the battle would
        // show a different boss from the one in the tab.
        EXPECT_EQ(zones->GetBossIDByZoneID(zone), static_cast<int>(SandFieldResponder::kBoss));
        std::vector<Dax::SScbzRewardInfo> firstPass;
        EXPECT_TRUE(zones->GetScbzRewardByType(zone, Dax::ESRT_REWARD2, firstPass));
        EXPECT_EQ(firstPass.size(), 2u);
    }
    // The country window shows its sand-field tab once the function is open.
    Dax::CGameGuide::GetInstance()->SetFunOpen(922, true);
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelOpen));
    Frames(1);
    Dax::CWidgetForm* country = Window("country");
    ASSERT_NE(country, nullptr);
    // In a run the shared sheets that hold the boxes' ground and the selection frame come
    // and go with other windows: the tab's own sheet brings them.
    for (const char* frame : {"currency_grid_min.png", "currency_btn2.png"})
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(frame);
    const size_t records = HandledCount(MsgId::kScbzInfo);
    Tap(dynamic_cast<Dax::CWidget*>(country->GetChild("currency_btn502")));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInfo, records + 1));
    Frames(1);
    Dax::CWidgetForm* tab = Logic()->GetMainForm();
    ASSERT_NE(tab, nullptr);
    // The tab is not a window of its own but sits inside the country window's container for it.
    EXPECT_EQ(tab->getParent(), country->GetChild("form_shachang"));
    ASSERT_NE(Logic()->GetBossList(), nullptr);
    // Rows count from 0 while battles start at 5000, so battle 5099 is row 99, the last of a
    // hundred.
    EXPECT_NE(Logic()->GetBossList()->GetChild("#chanlleng_99"), nullptr) << "a row for each battle";
    // The responder's highest battle is 5003, so the next one, 5004, is selected. It is shown as
    // battle 5.
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5004);
    EXPECT_NE(Logic()->GetSelectSprite(), nullptr);
    // Battle 5's first pass: ten badges and a chest, by the package's names.
    std::vector<std::pair<std::string, int>> strip;
    for (Dax::CItemIconBox* icon : Logic()->GetRewardIcons()) {
        Dax::CItem* item = icon->GetBindingItem();
        // The item is checked before its name and count are read. A fatal failure here ends the
        // test instead of using a null pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_NE(icon->GetIconSprite(), nullptr) << "its picture is in the sheet the tab loads";
        strip.push_back({item->GetItemName(), item->GetItemCurrentNum()});
    }
    // Compares names, amounts and order in one step, so an extra or missing reward fails too.
    EXPECT_EQ(strip, (std::vector<std::pair<std::string, int>>{{"沙场战功", 10}, {"沙场宝箱", 1}}));
}

}  // namespace
