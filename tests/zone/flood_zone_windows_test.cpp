// The flood zone's windows in the running client: the score HUD the zone opens on its
// map 42124 and fills from the server's figures (103130 of kind 4012), always with the
// hero's camp first; and the matching window the hub opens on 392, filled from the
// application (128120) and counting with the zone manager's seconds, with its minimise,
// help and cancel buttons.

#include "FloodZoneKit.h"

#include <climits>
#include <utility>

#include "SDK/core/CDataParse.h"

namespace floodtest {
namespace {

using fixtures::FloodFigures;

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kAmber(255, 153, 18);

bool SameColour(const engine::Color3B& a, const engine::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class FloodZoneWindows : public FloodZoneTest {
protected:
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(TransferTo(kFloodMap));
    }
    // The matching window opened through the hub.
    void OpenMatching()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        const size_t seen = HandledCount(MsgId::kFloodZoneMatchOpen);
        Post(MsgId::kFloodZoneMatchOpen);
        ASSERT_TRUE(UntilHandled(MsgId::kFloodZoneMatchOpen, seen + 1));
        Frames(1, 0.f);
        ASSERT_NE(Matching(), nullptr);
    }
    std::string Waiting() { return Text(Window(kMatch), "static_txt_tz"); }
    // The waiting texts ending in `tail` that the matching window shows, the one standing
    // now included, each once and in order, until `count` have come or 12 s of frame time
    // have passed (the manager counts each second of frame time, wherever its second stood
    // after a wait for the server).
    std::vector<std::string> WaitingTexts(size_t count, const std::string& tail)
    {
        std::vector<std::string> shown;
        const auto take = [&] {
            const std::string now = Waiting();
            const bool ends = now.size() >= tail.size() && now.compare(now.size() - tail.size(), tail.size(), tail) == 0;
            if (ends && (shown.empty() || shown.back() != now))
                shown.push_back(now);
        };
        take();
        for (int i = 0; i < 48 && shown.size() < count; ++i) {
            Pass(0.25f);
            take();
        }
        return shown;
    }
};

TEST_F(FloodZoneWindows, TheScoreHudShowsTheHerosCampFirst)
{
    // The matching window still stands when the hero arrives: the zone closes it.
    ASSERT_NO_FATAL_FAILURE(OpenMatching());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kFloodMap));
    EXPECT_EQ(Matching(), nullptr) << "entering the zone closes the matching window";
    EXPECT_EQ(Window(kMatch), nullptr);
    ASSERT_NE(Hud(), nullptr) << "the zone asks for its HUD (390)";
    Dax::CWidgetForm* form = Window(kInfo);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());

    const struct {
        const char* what;
        int group, cur1, cur2;
        const char *own, *other, *gap;
        engine::Color3B colour;
    } cases[] = {
        {"camp 2 ahead", 2, 5, 8, "我方击杀8", "敌方击杀5", "3", kRed},
        {"camp 1 behind", 1, 5, 8, "我方击杀5", "敌方击杀8", "3", kAmber},
        {"camp 1 ahead", 1, 9, 2, "我方击杀9", "敌方击杀2", "7", kRed},
        {"equal", 2, 4, 4, "我方击杀4", "敌方击杀4", "0", kAmber},
        // The gap of the two extreme counts is wider than an int.
        {"the widest gap", 1, INT_MAX, INT_MIN, "我方击杀2147483647", "敌方击杀-2147483648", "4294967295", kRed},
        {"any other mark is camp 2", 7, 5, 8, "我方击杀8", "敌方击杀5", "3", kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FloodFigures f;
        f.groupMark = c.group;
        f.curKill1 = c.cur1, f.curKill2 = c.cur2;
        f.addUpDeath1 = 11, f.addUpDeath2 = 22;
        f.addUpKill1 = 33, f.addUpKill2 = 44;
        ASSERT_NO_FATAL_FAILURE(ServerText(fixtures::FloodFiguresMessage(f)));
        const bool first = c.group == 1;
        EXPECT_TRUE(Drawn(form, "static_txt1", c.own));
        EXPECT_TRUE(Drawn(form, "static_txt3", c.other));
        EXPECT_TRUE(Drawn(form, "static_txt4", first ? "我方死亡11" : "我方死亡22"));
        EXPECT_TRUE(Drawn(form, "static_txt5", first ? "敌方死亡22" : "敌方死亡11"));
        EXPECT_TRUE(Drawn(form, "static_txt6", first ? "我方总杀33" : "我方总杀44"));
        EXPECT_TRUE(Drawn(form, "static_txt7", first ? "敌方总杀44" : "敌方总杀33"));
        EXPECT_TRUE(Drawn(form, "static_txt2", c.gap));
        Dax::CStaticText* gap = Child<Dax::CStaticText>(form, "static_txt2");
        ASSERT_NE(gap, nullptr);
        EXPECT_TRUE(SameColour(gap->GetColor(), c.colour));
    }

    // A short message changes nothing; a text that is no JSON shows zeros.
    const fixtures::Bytes whole = fixtures::FloodFiguresMessage(FloodFigures());
    for (size_t keep : {size_t(4), size_t(10), whole.size() - 1}) {
        ASSERT_NO_FATAL_FAILURE(ServerText(fixtures::CutShort(whole, keep)));
        EXPECT_EQ(Text(form, "static_txt1"), "我方击杀8") << keep;
    }
    ASSERT_NO_FATAL_FAILURE(ServerText(fixtures::FloodGarbledMessage()));
    EXPECT_TRUE(Drawn(form, "static_txt1", "我方击杀0"));
    EXPECT_TRUE(Drawn(form, "static_txt2", "0"));

    // Leaving the map takes the HUD down (391).
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    EXPECT_EQ(Hud(), nullptr);
    EXPECT_EQ(Window(kInfo), nullptr);
}

TEST_F(FloodZoneWindows, TheScoreHudWithoutParts)
{
    // A missing gap text leaves the others working; texts that are no printf format
    // take their figure only where they hold an integer conversion.
    m_cuts.without = {"static_txt2"};
    Word(104420006, "击杀%s%d%n");
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* form = Window(kInfo);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetChild("static_txt2"), nullptr);
    FloodFigures f;
    f.curKill1 = 12;
    f.addUpKill2 = 5;
    ASSERT_NO_FATAL_FAILURE(ServerText(fixtures::FloodFiguresMessage(f)));
    EXPECT_EQ(Text(form, "static_txt1"), "击杀%s%d%n") << "a %s first: nothing is filled";
    EXPECT_TRUE(Drawn(form, "static_txt7", "敌方总杀5"));
}

TEST_F(FloodZoneWindows, AScoreHudWithoutItsLayoutStaysInertUntilTheZoneIsLeft)
{
    m_cuts.without = {uiw::kFloodInfoLayout};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Hud(), nullptr) << "the hub keeps it";
    EXPECT_EQ(Window(kInfo), nullptr);
    ASSERT_NO_FATAL_FAILURE(ServerText(fixtures::FloodFiguresMessage(FloodFigures())));
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    EXPECT_EQ(Hud(), nullptr);
}

TEST_F(FloodZoneWindows, TheMatchingWindowListsTheApplication)
{
    ASSERT_NO_FATAL_FAILURE(OpenMatching());
    Dax::CWidgetForm* form = Window(kMatch);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    Dax::CWidgetForm* wait = Window(kWait);
    ASSERT_NE(wait, nullptr);
    EXPECT_FALSE(wait->isVisible()) << "the waiting button waits for the minimise";
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(form, "static_txt_bt", "水淹七军"));
    const std::pair<const char*, const char*> labels[] = {
        {"static_txt_mc", "t104910001"}, {"static_txt_ts1", "t104910002"}, {"static_txt_ts2", "t104910003"},
        {"static_txt_ts3", "t104910004"}, {"static_txt_wjmc", "t104910005"}, {"static_txt_dj", "t104910006"},
        {"static_txt_zt", "t104910007"}, {"currency_btn413", "t104910008"}};
    for (const auto& l : labels)
        EXPECT_EQ(Text(form, l.first), l.second) << l.first;
    EXPECT_EQ(Text(form, "static_txt_mc_1"), "layout static_txt_mc_1") << "rows as laid out until 393";

    // Nine members: eight rows, the ninth is not shown.
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    for (int i = 1; i <= 9; ++i) {
        names.push_back("侠客" + std::to_string(i));
        levels.push_back(40 + i);
    }
    ASSERT_NO_FATAL_FAILURE(Apply(names, levels, 1));
    Frames(1, 0.f);
    for (int row = 1; row <= 8; ++row) {
        SCOPED_TRACE(row);
        const std::string n = std::to_string(row);
        EXPECT_TRUE(Drawn(form, "static_txt_mc_" + n, "侠客" + n));
        EXPECT_TRUE(Drawn(form, "static_txt_dj_" + n, std::to_string(40 + row)));
        EXPECT_TRUE(Drawn(form, "static_txt_zt_" + n, "t104420015"));
        EXPECT_TRUE(Shown(form, "currency_frame_9" + std::to_string(row + 1)));
    }
    for (int row = 1; row <= 8; ++row)
        EXPECT_NE(Text(form, "static_txt_mc_" + std::to_string(row)), "侠客9");

    // Fewer members (and one level fewer than names): the rows no longer used are empty
    // with their frames hidden; the member without a level shows none.
    ASSERT_NO_FATAL_FAILURE(Apply({"甲", "乙", "丙"}, {50, 51}, 1));
    Frames(1, 0.f);
    EXPECT_EQ(Text(form, "static_txt_mc_3"), "丙");
    EXPECT_EQ(Text(form, "static_txt_dj_2"), "51");
    EXPECT_EQ(Text(form, "static_txt_dj_3"), "");
    EXPECT_TRUE(Shown(form, "currency_frame_94"));
    for (int row = 4; row <= 8; ++row) {
        SCOPED_TRACE(row);
        const std::string n = std::to_string(row);
        for (const char* prefix : {"static_txt_mc_", "static_txt_dj_", "static_txt_zt_"}) {
            EXPECT_EQ(Text(form, prefix + n), "");
            EXPECT_TRUE(Shown(form, prefix + n));
        }
        EXPECT_FALSE(Shown(form, "currency_frame_9" + std::to_string(row + 1)));
    }
}

TEST_F(FloodZoneWindows, TheMatchingWindowCountsTheWaitThenTheEntry)
{
    ASSERT_NO_FATAL_FAILURE(OpenMatching());
    Dax::CWidgetForm* form = Window(kMatch);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(Zones(), nullptr);
    // Queueing, as the dungeon panel leaves it after the application.
    Zones()->SetRegisterFloodZoneID(1);
    EXPECT_EQ(WaitingTexts(3, "t104420013"), (std::vector<std::string>{"t104420012" "1" "t104420013", "t104420012" "2" "t104420013",
                                                          "t104420012" "3" "t104420013"}));
    Dax::CStaticText* wait = Child<Dax::CStaticText>(form, "static_txt_tz");
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(SameColour(wait->GetColor(), kRed));
    EXPECT_TRUE(Drawn(form, "static_txt_tz", Waiting()));

    // Matched: 5 first, 1 last, in green; then the counter stops.
    ASSERT_NO_FATAL_FAILURE(Apply({"甲"}, {50}, 2));
    // Asking for one more than five runs the whole 12 s: nothing follows the 1.
    EXPECT_EQ(WaitingTexts(6, "t104420014"),
              (std::vector<std::string>{"5t104420014", "4t104420014", "3t104420014", "2t104420014", "1t104420014"}));
    EXPECT_TRUE(SameColour(wait->GetColor(), kGreen));
    EXPECT_EQ(Zones()->GetFloodZoneState(), 0);
}

TEST_F(FloodZoneWindows, TheMatchingWindowsButtons)
{
    ASSERT_NO_FATAL_FAILURE(OpenMatching());
    Dax::CWidgetForm* form = Window(kMatch);
    Dax::CWidgetForm* wait = Window(kWait);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(wait, nullptr);
    Zones()->SetRegisterFloodZoneID(1);

    // Minimise and restore, twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap(Child<Dax::CWidget>(form, "currency_btn_close_u1"));
        Frames(1, 0.f);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(wait->isVisible());
        EXPECT_FALSE(Drew(form));
        EXPECT_TRUE(Drew(wait));
        Tap(Child<Dax::CWidget>(wait, "main_btn_fbwait_u1"));
        Frames(1, 0.f);
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(wait->isVisible());
        EXPECT_TRUE(Drew(form));
    }

    // Help opens the zone's description for 3005, without the leave buttons.
    TakeHandled();
    Tap(Child<Dax::CWidget>(form, "currency_btn_bangzhu_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kZoneDescOpen));
    const std::vector<std::string> help = HandledOf(MsgId::kZoneDescOpen);
    ASSERT_EQ(help.size(), 1u);
    Dax::CDataParse in(help[0].data(), static_cast<unsigned int>(help[0].size()));
    EXPECT_EQ(in.ReadINT(), 3005);
    EXPECT_EQ(in.ReadUINT8(), 0);
    EXPECT_FALSE(in.Failed());

    // Cancel while minimised: the request, and both forms go.
    Tap(Child<Dax::CWidget>(form, "currency_btn_close_u1"));
    Frames(1, 0.f);
    ASSERT_FALSE(form->isVisible());
    ASSERT_NE(Matching(), nullptr);
    Matching()->OnCancel(nullptr);
    EXPECT_EQ(Zones()->GetFloodZoneState(), 0) << "the registration ends";
    const std::vector<loopback::ReceivedFrame> cancels = AtServer(MsgId::kFloodZoneCancel, 1);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].payload, IntsPayload({1, 3005}));
    ASSERT_TRUE(UntilHandled(MsgId::kFloodZoneMatchClose));
    Frames(1, 0.f);
    EXPECT_EQ(Matching(), nullptr);
    EXPECT_EQ(Window(kMatch), nullptr);
    EXPECT_EQ(Window(kWait), nullptr);
    EXPECT_TRUE(UntilHandled(MsgId::kZoneDescClose)) << "the description panel is closed with it";
}

TEST_F(FloodZoneWindows, AMatchingWindowWithoutItsLayoutDoesNothingUntilClosed)
{
    m_cuts.without = {uiw::kFloodMatchLayout};
    m_withZoneRow = false;
    ASSERT_NO_FATAL_FAILURE(OpenMatching());
    EXPECT_EQ(Window(kMatch), nullptr);
    EXPECT_EQ(Window(kWait), nullptr) << "nothing more is built";
    ASSERT_NO_FATAL_FAILURE(Apply({"甲"}, {50}, 1));
    Zones()->SetRegisterFloodZoneID(1);
    Pass(1.1f);
    EXPECT_NE(Matching(), nullptr);
    Post(MsgId::kFloodZoneMatchClose);
    ASSERT_TRUE(UntilHandled(MsgId::kFloodZoneMatchClose));
    Frames(1, 0.f);
    EXPECT_EQ(Matching(), nullptr);
}

TEST_F(FloodZoneWindows, AMatchingWindowWithoutTheZonesRecordOrItsWaitingButton)
{
    m_cuts.without = {uiw::kFloodWaitLayout, "currency_frame_95"};
    m_withZoneRow = false;
    ASSERT_NO_FATAL_FAILURE(OpenMatching());
    Dax::CWidgetForm* form = Window(kMatch);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Window(kWait), nullptr);
    EXPECT_EQ(Text(form, "static_txt_bt"), "layout static_txt_bt") << "no record: the layout's text";
    ASSERT_NO_FATAL_FAILURE(Apply({"甲", "乙", "丙", "丁", "戊"}, {1, 2, 3, 4, 5}, 1));
    EXPECT_EQ(Text(form, "static_txt_mc_5"), "戊") << "a missing frame is skipped";
    // Minimising without the waiting button only hides the window.
    Tap(Child<Dax::CWidget>(form, "currency_btn_close_u1"));
    Frames(1, 0.f);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace floodtest
