// The wave-defence zone in the running client: entering map 42101 opens its HUD through
// the hub before the common HUD goes, leaving closes it; the server's script strings of
// kind 4009 show the progress, the wave and the order or message, a type-2 string counts
// down by frame time and a later message or wave string stops it; keys of another kind
// read as missing (a "progress" text shows 0 %); strings the HUD does not take, and cut
// ones, change nothing; the rewards turn auto-fight off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Eneity/Role/Role.h"
#include "Utility/Utility.h"
#include "WaveZoneKit.h"
#include "DeepJson.h"
#include "fixtures/ZoneRecords.h"

namespace {

using namespace wavezone;
using fixtures::Bytes;
using fixtures::WaveZoneState;
using fixtures::WaveZoneTextMessage;
using Shown3 = std::vector<std::string>;

// Builds a type 1 string, the kind that names a wave. The HUD shows `shunxu` behind the text id
// t104620101, so "东门" is expected as "t104620101东门", while `boci` is shown as it came.
WaveZoneState Wave(int progress, const std::string& wave, const std::string& order)
{
    WaveZoneState s;
    s.type = 1;
    s.progress = progress;
    s.boci = wave;
    s.shunxu = order;
    return s;
}
// Builds a type 0 string. It sets no wave, and the HUD answers that by showing "0" in the wave
// label; the text itself is shown without the prefix an order gets.
WaveZoneState Message(int progress, const std::string& text)
{
    WaveZoneState s;
    s.type = 0;
    s.progress = progress;
    s.showstr = text;
    return s;
}
// Builds a type 2 string. The seconds are passed as text on purpose: the HUD reads the `time` key
// as text, and a JSON number there starts no countdown.
WaveZoneState Countdown(int progress, const std::string& seconds)
{
    WaveZoneState s;
    s.type = 2;
    s.progress = progress;
    s.time = seconds;
    return s;
}
// The message label's text while a countdown runs, for example Counting(12) gives "还有12秒".
// Comparing whole strings checks the number and the wording together.
std::string Counting(int seconds) { return "还有" + std::to_string(seconds) + "秒"; }

class WaveZone : public WaveZoneTest {
protected:
    // In the zone with its HUD.
    Dax::CWidgetForm* InZone()
    {
        // These are EXPECT forms because the function returns a pointer, and gtest's ASSERT macros
        // need a function returning void. A failed entry therefore does not stop here, which is
        // why callers test the returned window for null before they use it.
        EXPECT_NO_FATAL_FAILURE(EnterWorld());
        EXPECT_NO_FATAL_FAILURE(IntoZone());
        Dax::CWidgetForm* hud = Window(kHud);
        EXPECT_NE(hud, nullptr) << "the zone's entry opened the HUD through the hub";
        return hud;
    }
    // A payload handed to the HUD as the zone hands it (431).
    void ToHud(const Bytes& payload) { ASSERT_NO_FATAL_FAILURE(Client(MsgId::kWaveHudText, Str(payload))); }
};

TEST_F(WaveZone, EnteringOpensTheHudBeforeTheCommonHudGoesAndLeavingClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Drops what entering the world has handled, so the order checked below comes from the zone
    // entry alone.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(IntoZone());
    ASSERT_NE(Zone(), nullptr);
    EXPECT_EQ(Zone()->Type(), 5);
    // Comparing the whole list checks the order and the number at once: 426 before the open
    // message fails, and so does a second open message.
    EXPECT_EQ(TakeHandledOf({MsgId::kWaveHudOpen, 426}), (std::vector<unsigned int>{MsgId::kWaveHudOpen, 426}))
        << "the HUD first, then the base's entry hides the common HUD";
    Frames(1, 0.f);
    Dax::CWidgetForm* hud = Window(kHud);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->isVisible());
    const struct {
        const char* widget;
        const char* text;
    } labels[] = {{"static_txt1", "t104610001"}, {"static_txt3", "t104610002"}, {"static_txt6", "t104610004"},
                  {"static_txt7", "t104610005"}};
    for (const auto& l : labels)
        EXPECT_TRUE(DrawnText(hud, l.widget, l.text)) << l.widget;
    // No string yet: the three figures are empty, the message label's text is the kept one.
    EXPECT_EQ(Shown(hud), (Shown3{"", "", ""}));
    // The three labels that the strings fill share one width of 190 pixels. It is converted with
    // PixelToPhysical before comparing, so the check follows the scale the client runs at.
    for (const char* name : {"static_txt2", "static_txt4", "static_txt5"}) {
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(hud->GetChild(name));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_FLOAT_EQ(t->GetReturnWidth(), PixelToPhysical(190.f)) << name;
    }

    // Empties the record again, so that the list compared after the transfer holds the messages of
    // leaving and none from the entry.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId, MsgId::kWaveHudClose));
    EXPECT_EQ(TakeHandledOf({MsgId::kWaveHudClose, 425}), (std::vector<unsigned int>{MsgId::kWaveHudClose, 425}))
        << "the HUD goes, then the base's leave shows the common HUD";
    Frames(1, 0.f);
    EXPECT_EQ(Window(kHud), nullptr);
    EXPECT_EQ(Hud(), nullptr);
}

TEST_F(WaveZone, TheServersStringsShowTheProgressTheWaveAndTheOrderOrMessage)
{
    Dax::CWidgetForm* hud = InZone();
    ASSERT_NE(hud, nullptr);
    ASSERT_NO_FATAL_FAILURE(ServerState(Wave(40, "第3波", "东门")));
    Frames(1, 0.f);
    // The three figures stand in the order progress, wave, message, which are static_txt2,
    // static_txt4 and static_txt5, as the checks of the single labels below confirm.
    EXPECT_EQ(Shown(hud), (Shown3{"40%", "第3波", "t104620101东门"}));
    EXPECT_TRUE(DrawnText(hud, "static_txt2", "40%"));
    EXPECT_TRUE(DrawnText(hud, "static_txt4", "第3波"));
    EXPECT_TRUE(DrawnText(hud, "static_txt5", "t104620101东门"));

    // A message string sets the wave text to "0".
    ASSERT_NO_FATAL_FAILURE(ServerState(Message(100, "守住了")));
    Frames(1, 0.f);
    EXPECT_EQ(Shown(hud), (Shown3{"100%", "0", "守住了"}));
    EXPECT_TRUE(DrawnText(hud, "static_txt2", "100%"));
    EXPECT_TRUE(DrawnText(hud, "static_txt4", "0"));
    EXPECT_TRUE(DrawnText(hud, "static_txt5", "守住了"));
}

TEST_F(WaveZone, ACountdownOfFifteenShowsItsSecondsThenTheKeptMessageAgain)
{
    Dax::CWidgetForm* hud = InZone();
    ASSERT_NE(hud, nullptr);
    // The wave string has to come first: it leaves the order "t104620101北门" behind, and the end of
    // the test checks that this kept text returns once the countdown is over.
    ASSERT_NO_FATAL_FAILURE(ServerState(Wave(20, "第1波", "北门")));
    ASSERT_NO_FATAL_FAILURE(ServerState(Countdown(60, "15")));
    ASSERT_NE(Hud(), nullptr);
    EXPECT_FLOAT_EQ(Hud()->GetCountdown(), 15.f);
    // The progress changes, the wave and the kept order stay.
    EXPECT_EQ(Text(hud, "static_txt2"), "60%");
    EXPECT_EQ(Text(hud, "static_txt4"), "第1波");
    // The label shows the seconds left after the frame time is taken off: 14 after the first
    // second, 0 after the fifteenth. The zero is still shown as a countdown text, and the kept
    // text returns with the sixteenth second.
    for (int second = 1; second <= 15; ++second) {
        Pass(1.0f);
        EXPECT_TRUE(DrawnText(hud, "static_txt5", Counting(15 - second))) << "after " << second << " s";
    }
    Pass(1.0f);
    EXPECT_EQ(Text(hud, "static_txt5"), "t104620101北门") << "the countdown is over";
    // One more second passes before the drawn text is checked. It also shows that the restored
    // order stays and that the finished countdown does not start over.
    Pass(1.0f);
    EXPECT_TRUE(DrawnText(hud, "static_txt5", "t104620101北门"));
    EXPECT_EQ(Text(hud, "static_txt4"), "第1波");
}

TEST_F(WaveZone, AWaveOrMessageStringStopsARunningCountdownAtOnce)
{
    Dax::CWidgetForm* hud = InZone();
    ASSERT_NE(hud, nullptr);
    const struct {
        const char* what;
        WaveZoneState next;
        Shown3 shown;
    } cases[] = {
        {"a wave", Wave(30, "第2波", "西门"), {"30%", "第2波", "t104620101西门"}},
        {"a message", Message(35, "援军到了"), {"35%", "0", "援军到了"}},
    };
    // Both cases run on the same HUD, so the second countdown starts over a HUD whose earlier
    // countdown was broken off. It must again run from 15, or the check for 12 after three seconds
    // fails.
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(ServerState(Countdown(25, "15")));
        Pass(3.0f);
        EXPECT_EQ(Text(hud, "static_txt5"), Counting(12)) << c.what;
        ASSERT_NO_FATAL_FAILURE(ServerState(c.next));
        // Read before any time passes, so the string itself has to replace the countdown text;
        // waiting for the next update would fail here.
        EXPECT_EQ(Shown(hud), c.shown) << c.what << " shows at once";
        Pass(1.0f);
        // A countdown that was merely covered up would write its own text again after this second,
        // so the unchanged labels show that it has really ended.
        EXPECT_EQ(Shown(hud), c.shown) << c.what << ": no countdown runs on";
        ASSERT_NE(Hud(), nullptr);
        EXPECT_FLOAT_EQ(Hud()->GetCountdown(), 0.f) << c.what;
    }
}

TEST_F(WaveZone, ProgressShowsItsIntegerPercentAndAValueOfAnotherKindAsZero)
{
    Dax::CWidgetForm* hud = InZone();
    ASSERT_NE(hud, nullptr);
    // Fractions are cut, not rounded, so 37.9 shows 37%, and negative values pass through. Numbers
    // beyond the int range, such as 1e12 and 4294967295, show 0%; a plain 32-bit wrap would have
    // turned the latter into -1%.
    const struct {
        const char* progress;  // the key's JSON value, or null for no key
        const char* shown;
    } cases[] = {{"100", "100%"}, {nullptr, "0%"},     {"\"50\"", "0%"}, {"37.9", "37%"}, {"-5", "-5%"},
                 {"true", "0%"},  {"1e12", "0%"},      {"[5]", "0%"},    {"{}", "0%"},    {"null", "0%"},
                 {"4294967295", "0%"}};
    for (const auto& c : cases) {
        // Sets 77% before each case. Most cases expect 0%, and without this step a string that was
        // ignored would look the same as one that set the zero.
        ASSERT_NO_FATAL_FAILURE(ServerState(Wave(77, "第5波", "南门")));
        ASSERT_EQ(Text(hud, "static_txt2"), "77%");
        std::string json = "{\"zonemodelid\":3001,\"type\":1,\"boci\":\"第6波\"";
        // The null entry leaves the key out altogether, which is a different input from the case
        // that sends the JSON value null.
        if (c.progress)
            json += std::string(",\"progress\":") + c.progress;
        json += "}";
        ASSERT_NO_FATAL_FAILURE(ServerText(WaveZoneTextMessage(json)));
        EXPECT_EQ(Text(hud, "static_txt2"), c.shown) << json;
        EXPECT_EQ(Text(hud, "static_txt4"), "第6波") << json << ": the rest of the string still shows";
    }
}

TEST_F(WaveZone, AKeyOfAnotherKindReadsAsMissing)
{
    Dax::CWidgetForm* hud = InZone();
    ASSERT_NE(hud, nullptr);
    // A wrong kind costs the string that one key and nothing more. In the second case the number
    // for `boci` gives an empty wave and the array for `shunxu` leaves the bare prefix, while the
    // progress of 10 is still shown. Whole numbers written as 3001.0 and 1.0 do count as integers.
    const struct {
        const char* json;
        Shown3 shown;
        float countdown;
    } cases[] = {
        // "type" as text reads 0: a message string.
        {"{\"zonemodelid\":3001,\"type\":\"1\",\"progress\":10,\"showstr\":\"甲\",\"boci\":\"第9波\"}",
         {"10%", "0", "甲"}, 0.f},
        {"{\"zonemodelid\":3001,\"type\":1,\"progress\":10,\"boci\":3,\"shunxu\":[\"东\"]}",
         {"10%", "", "t104620101"}, 0.f},
        {"{\"zonemodelid\":3001,\"type\":0,\"progress\":10,\"showstr\":{\"a\":1}}", {"10%", "0", ""}, 0.f},
        // A number of seconds is no text of seconds: no countdown.
        {"{\"zonemodelid\":3001,\"type\":2,\"progress\":10,\"time\":15}", {"10%", "第5波", "t104620101南门"}, 0.f},
        // Seconds are read up to the first character that is no digit.
        {"{\"zonemodelid\":3001,\"type\":2,\"progress\":10,\"time\":\"15x\"}", {"10%", "第5波", "还有15秒"}, 15.f},
        {"{\"zonemodelid\":3001.0,\"type\":1.0,\"progress\":10,\"boci\":\"第8波\"}", {"10%", "第8波", "t104620101"},
         0.f},
    };
    for (const auto& c : cases) {
        // Gives every case the same starting state. The case with `time` as a number depends on
        // it, since its expected wave and order are the ones set here.
        ASSERT_NO_FATAL_FAILURE(ServerState(Wave(77, "第5波", "南门")));
        ASSERT_NO_FATAL_FAILURE(ServerText(WaveZoneTextMessage(c.json)));
        ASSERT_NE(Hud(), nullptr);
        EXPECT_FLOAT_EQ(Hud()->GetCountdown(), c.countdown) << c.json;
        // Time passes only where no countdown is expected. In the "15x" case a second more would
        // turn the expected 15 into 14.
        if (c.countdown == 0.f) {
            Pass(1.0f);  // the message label shows the kept text again
        }
        EXPECT_EQ(Shown(hud), c.shown) << c.json;
        ASSERT_NO_FATAL_FAILURE(ServerState(Message(0, "")));  // stops a countdown
    }
}

TEST_F(WaveZone, StringsTheHudDoesNotTakeChangeNothing)
{
    Dax::CWidgetForm* hud = InZone();
    ASSERT_NE(hud, nullptr);
    // A string the HUD would take, with values that differ from the state set below. If one of the
    // cases built on it got through, the progress would jump to 90% or a countdown of 30 would
    // start.
    const Bytes whole = WaveZoneTextMessage(Countdown(90, "30"));
    // The cases fail at different depths: the message's kind, the zone model, the type, the JSON
    // itself and the payload's length. The model 4294970297 is 2^32 + 3001, so a reader that kept
    // the low 32 bits would take it for 3001 and start the countdown.
    const struct {
        const char* what;
        Bytes payload;
    } cases[] = {
        {"another kind", WaveZoneTextMessage(fixtures::WaveZoneJson(Countdown(90, "30")), 4012)},
        {"another zone model", [] {
             WaveZoneState s = Countdown(90, "30");
             s.zoneModel = 3002;
             return WaveZoneTextMessage(s);
         }()},
        {"the zone model as text", WaveZoneTextMessage("{\"zonemodelid\":\"3001\",\"type\":2,\"time\":\"30\"}")},
        {"no zone model", WaveZoneTextMessage("{\"type\":2,\"progress\":90,\"time\":\"30\"}")},
        {"type 3", WaveZoneTextMessage("{\"zonemodelid\":3001,\"type\":3,\"progress\":90,\"time\":\"30\"}")},
        {"type -1", WaveZoneTextMessage("{\"zonemodelid\":3001,\"type\":-1,\"progress\":90,\"showstr\":\"x\"}")},
        {"an empty text", WaveZoneTextMessage(std::string())},
        {"no JSON", WaveZoneTextMessage("progress 90")},
        {"JSON cut short", WaveZoneTextMessage("{\"zonemodelid\":3001,\"type\":0,\"progress\":9")},
        {"an array", WaveZoneTextMessage("[{\"zonemodelid\":3001,\"type\":0,\"progress\":90}]")},
        {"a number", WaveZoneTextMessage("3001")},
        {"a string", WaveZoneTextMessage("\"3001\"")},
        {"nested too deep", WaveZoneTextMessage(DeepJsonArrays())},
        {"a member nested too deep", WaveZoneTextMessage(DeepJsonMember("zonemodelid"))},
        {"the zone model beyond the int range",
         WaveZoneTextMessage("{\"zonemodelid\":4294970297,\"type\":2,\"time\":\"30\"}")},
        {"cut in the kind", fixtures::ZoneTypeCut(whole, 3)},
        {"cut before the text", fixtures::ZoneTypeCut(whole, 8)},
        {"cut in the length", fixtures::ZoneTypeCut(whole, 10)},
        {"cut in the text", fixtures::ZoneTypeCut(whole, whole.size() - 1)},
    };
    ASSERT_NO_FATAL_FAILURE(ServerState(Wave(45, "第4波", "中路")));
    const Shown3 before{"45%", "第4波", "t104620101中路"};
    ASSERT_EQ(Shown(hud), before);
    for (const auto& c : cases) {
        // Goes straight to the HUD instead of through the zone, so the HUD's own checks have to
        // turn the payload down.
        ASSERT_NO_FATAL_FAILURE(ToHud(c.payload));
        ASSERT_NE(Hud(), nullptr);
        EXPECT_FLOAT_EQ(Hud()->GetCountdown(), 0.f) << c.what;
        Pass(1.0f);
        EXPECT_EQ(Shown(hud), before) << c.what;
    }
    // Bytes past the string's end are no part of it.
    Bytes longer = whole;
    // The string is read by its stated length, so a trailing byte does not spoil it. This also
    // shows that `whole` is a good string, and that the cases above were refused for their own
    // defects.
    longer.push_back(0x7f);
    ASSERT_NO_FATAL_FAILURE(ToHud(longer));
    ASSERT_NE(Hud(), nullptr);
    EXPECT_FLOAT_EQ(Hud()->GetCountdown(), 30.f);
    EXPECT_EQ(Text(hud, "static_txt2"), "90%");
}

TEST_F(WaveZone, TheZoneHandsOnItsStringsAndStopsAutoFightAtTheRewards)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // A zone object of the test's own, not the one the client has entered. Calling its MsgProc
    // directly makes the return value visible, which the route through the server does not.
    Dax::CDaxFengGuYun zone;
    // An empty payload is passed as a null pointer with size 0. The expected result is 0 with
    // nothing posted, so MsgProc has to cope with the null.
    auto give = [&zone](unsigned int id, const Bytes& payload) {
        return zone.MsgProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    };
    const Bytes rewards = fixtures::ZoneRewardItemsMessage({}, 0, 3001);
    const Bytes text = WaveZoneTextMessage(Message(5, "x"));
    // `result` is what MsgProc returns. The cut string still gives 1 and one post: the zone passes
    // strings on unread and leaves the judgement to the HUD, but it drops an empty one.
    const struct {
        const char* what;
        unsigned int id;
        Bytes payload;
        int result;
        bool fightsOn;
        size_t handedOn;  // 431s posted
    } cases[] = {
        {"the rewards", MsgId::kZoneRewardItems, rewards, 1, false, 0},
        {"the rewards without payload", MsgId::kZoneRewardItems, {}, 0, true, 0},
        {"the reward display's end", MsgId::kFloodZoneRewardClosed, fixtures::ByteWriter().I32(3001).bytes(), 0, true,
         0},
        {"a script string", MsgId::kZoneText, text, 1, true, 1},
        {"a cut script string, for the HUD to drop", MsgId::kZoneText, fixtures::ZoneTypeCut(text, 9), 1, true, 1},
        {"an empty script string", MsgId::kZoneText, {}, 0, true, 0},
    };
    for (const auto& c : cases) {
        // Switched on again for every case, because the rewards case turns it off and the later
        // cases must show that they leave it running.
        Hero()->EnableAutoFight(true, 0);
        ASSERT_TRUE(Hero()->IsOpenAutoFight());
        TakeHandled();
        EXPECT_EQ(give(c.id, c.payload), c.result) << c.what;
        EXPECT_EQ(Hero()->IsOpenAutoFight(), c.fightsOn) << c.what;
        // The zone posts its message instead of delivering it at once, so frames have to run
        // before the handled messages are read.
        Frames(2, 0.f);
        const std::vector<std::string> posted = HandledOf(MsgId::kWaveHudText);
        ASSERT_EQ(posted.size(), c.handedOn) << c.what;
        if (c.handedOn) {
            EXPECT_EQ(posted[0], Str(c.payload)) << c.what << ": the same payload";
        }
    }
}

TEST_F(WaveZone, TheRewardsFromTheServerTurnAutoFightOffInTheZone)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    Hero()->EnableAutoFight(true, 0);
    ASSERT_TRUE(Hero()->IsOpenAutoFight());
    // The same rule as in the test before, this time along the real route: the message comes from
    // the server and has to reach the zone the client is in.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneRewardItems, fixtures::ZoneRewardItemsMessage({}, 0, 3001)));
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
}

} // namespace

namespace {

class WaveZoneCut : public WaveZoneTest {};

TEST_F(WaveZoneCut, AHudWithoutOneOfItsThreeTextsGoesAgainAndTakesNoString)
{
    for (const char* missing : {"static_txt2", "static_txt4", "static_txt5"}) {
        SCOPED_TRACE(missing);
        m_omit = {missing};
        // This test never enters the world, so it writes the cut layout itself before a HUD is
        // built from it. The other tests of this fixture set m_omit before EnterWorld instead.
        ASSERT_NO_FATAL_FAILURE(uiw::SaveWaveZoneLayout(m_assets, m_omit));
        // Built anew for each missing label and destroyed at the end of the pass, so no HUD
        // carries over to the next layout.
        Dax::CDaxFengGuYunUI hud;
        EXPECT_FALSE(hud.IsReady());
        EXPECT_EQ(Window(kHud), nullptr) << "not placed";
        Dax::CDataParse parser;
        const Bytes text = fixtures::WaveZoneTextMessage(Countdown(50, "10"));
        parser.SetData(text.data(), static_cast<unsigned int>(text.size()), true);
        // Called directly, as no hub stands between. A HUD that is not ready must accept both
        // calls without touching the missing label, and must not start the countdown of 10.
        hud.DataUpdate(parser);
        hud.Update(1.f);
        EXPECT_FLOAT_EQ(hud.GetCountdown(), 0.f);
    }
}

TEST_F(WaveZoneCut, TheHubDeletesAHudThatIsNotReady)
{
    m_omit = {"static_txt4"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(IntoZone());
    ASSERT_TRUE(StillUntilHandled(MsgId::kWaveHudClose, 1)) << "the HUD asks for its own deletion";
    Frames(1, 0.f);
    EXPECT_EQ(Window(kHud), nullptr);
    EXPECT_EQ(Hud(), nullptr);
    // The checks are over by now; what counts is that a string arriving without a HUD is handled
    // in the next frames without harm.
    ASSERT_NO_FATAL_FAILURE(ServerState(Countdown(50, "10")));  // no HUD: the hub drops it
    Frames(2, 0.f);
}

// The labels are set in the order static_txt1, 3, 6, 7, and setting stops at the first one
// missing. So static_txt7 keeps the text from the layout, although the widget is there.
TEST_F(WaveZoneCut, ALabelTheLayoutLacksEndsTheLabelsThere)
{
    m_omit = {"static_txt6"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(IntoZone());
    Frames(1, 0.f);
    Dax::CWidgetForm* hud = Window(kHud);
    ASSERT_NE(hud, nullptr) << "the three texts stand: the HUD works";
    EXPECT_EQ(Text(hud, "static_txt1"), "t104610001");
    EXPECT_EQ(Text(hud, "static_txt3"), "t104610002");
    EXPECT_EQ(Text(hud, "static_txt7"), "layout static_txt7") << "labels after the missing one are not set";
    // The server's strings use static_txt2, 4 and 5, so an incomplete set of captions does not
    // disturb them.
    ASSERT_NO_FATAL_FAILURE(ServerState(Wave(10, "第1波", "东门")));
    EXPECT_EQ(Shown(hud), (Shown3{"10%", "第1波", "t104620101东门"}));
}

} // namespace
