// The seven-warrior window opened through the UI hub in the running client: the floors
// side by side with their states and stars as drawn, the open rule, the selection and
// the selected floor's texts, enter with its sweep, map and help-request checks (the
// sand-field question going on through 10079), grind and one-key sweep with their
// progress forms, time texts and bars from the zone manager's clock, and the finish-now
// prices from the bag's gold and reputation.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Logic/zone/ShaChangBaiZhan/ChallengeAsk.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CProgressUI.h"
#include "SevenWarriorKit.h"
#include "ui/FlatLayout.h"

namespace {

using namespace seven;
using fixtures::ByteWriter;
using fixtures::Bytes;

// The id the tests wait on and read back for every notice. The notices differ only in their text,
// so a check on which one came also needs Noticed.
const unsigned int kNotice = 109101;

// Counts the map resource errors raised on the public dispatcher while the object lives. A test
// builds it on the stack before the tap it watches, so the count starts at zero for that tap.
class HeardMapError : public CObjectBase {
public:
    HeardMapError() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &HeardMapError::On); }
    void On(CCLoadMapResError&) { ++heard; }
    int heard = 0;
    // Holds the subscription made in the constructor. As the last member it is set up after the
    // count and destroyed before it.
    CListenerSet listeners;
};

class SevenWindow : public SevenWarriorTest {
protected:
    // Whether a text of the window reads this and was drawn in the last frame.
    bool Drawn(const std::string& text) { return DrawnBelow(Ui()->GetMainForm(), text); }
    // Walks the node tree depth first and stops at the first hit. A null node gives false, so a
    // window without a main form reads as "not drawn" instead of crashing.
    static bool DrawnBelow(engine::Node* node, const std::string& text)
    {
        if (!node)
            return false;
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(node);
        // Both conditions must hold on the same widget. A text that matches but was not drawn does
        // not end the walk, because another widget further on may show the same words.
        if (t && t->GetText() == text && !DrawnIn(t).empty())
            return true;
        for (engine::Node* child : node->getChildren())
            if (DrawnBelow(child, text))
                return true;
        return false;
    }
    // Whether a notice holding the text was posted since the last take.
    bool Noticed(const std::string& text)
    {
        // Looks for the text anywhere in the payload, so the other bytes of the notice do not
        // matter.
        for (const std::string& p : Posted(kNotice))
            if (p.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Makes another floor the selected one by calling the tap handler directly, without a touch.
    // The assertions only leave this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void Select(int zone)
    {
        ASSERT_NE(Entry(zone), nullptr);
        Ui()->OnFormZoneClicked(Entry(zone));  // the entry's whole-form tap
        Frames(1);
        ASSERT_EQ(Ui()->GetSelectedZone(), zone);
    }
    // Raises the progress event by hand with chosen numbers. No frame runs in here, so a test can
    // read the forms straight afterwards, before the manager's own clock overwrites them.
    void Tick(int elapsed, int total)
    {
        CQiYaoTime tick;
        tick.nElapsed = elapsed;
        tick.nTotal = total;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(tick);
    }
    // Report lines of the window written so far.
    size_t Reported() const
    {
        // Counts over the whole log, including lines from before the window opened, so a test
        // takes the count twice and compares the difference.
        const std::string log = LogText("Report.zip");
        const std::string line = Dax::CSevenWarriorUI::kReportLine;
        size_t n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size()))
            ++n;
        return n;
    }
    // Returns -1 when the form or its bar is missing. That equals no expected percentage, so the
    // caller's comparison fails too, without a null access.
    static float Bar(Dax::CWidgetForm* form)
    {
        Dax::CProgressUI* bar = form ? dynamic_cast<Dax::CProgressUI*>(form->GetChild("currency_frame_load1")) : nullptr;
        EXPECT_NE(bar, nullptr);
        return bar ? bar->GetPercentage() : -1.f;
    }
    // A button's text of the window, "<missing>" when the layout lacks the button.
    std::string ButtonText(const char* name)
    {
        // Asks for the button only once the window and its main form exist. The "<missing>" result
        // turns an absent button into a readable mismatch.
        Dax::CButton* b = Ui() && Ui()->GetMainForm() ? Button(name) : nullptr;
        return b ? b->GetText() : std::string("<missing>");
    }
    // The fence comes first so that requests already on their way are counted. Without it, an
    // empty list could just mean that nothing had arrived yet.
    std::vector<std::string> SentAfterFence(uint32_t id)
    {
        Fence();
        return Requests(id);
    }
};

TEST_F(SevenWindow, OpeningThroughTheHubDrawsEachFloorWithItsState)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // After the floor, the record's numbers are the times passed, the entries used today and the
    // stars. Floor 4001 is thus passed, used up and has three stars, while 4002 is passed with its
    // entry still unused.
    ASSERT_NO_FATAL_FAILURE(Open({Record(4001, 1, 1, 3), Record(4002, 1, 0, 0), Record(4003, 1, 1, 4),
                                  Record(4004, 0, 0, 0), Record(4005, 0, 0, 0)}));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(Requests(MsgId::kZoneDataAsk), std::vector<std::string>{""}) << "fresh zone data on every build";
    const std::vector<std::string> asks = Requests(MsgId::kQiYaoSearchAsk);
    ASSERT_FALSE(asks.empty()) << "the selected floor is finished: its search information";
    // Only the last request is compared, since more than one refresh may have asked by now. It
    // must name the selected floor, 4001.
    EXPECT_EQ(asks.back(), Be(ByteWriter().I32(4001).bytes()));

    const struct {
        int zone;
        const char* state;
        int stars;
    } floors[] = {
        {4001, "t103620009", 3},  // used up for today
        {4002, "t103620008", 0},  // entries left
        {4003, "t103620009", 2},  // four stars show the first two images
        {4004, "t103620024", 0},  // level 31 needed
        {4005, "t103620002", 0},  // the floor before was never passed
        {4006, "layout static_txt_sj", 3},  // no record: the entry stays as its layout has it
    };
    for (const auto& f : floors) {
        Dax::CWidgetForm* entry = Entry(f.zone);
        ASSERT_NE(entry, nullptr) << f.zone;
        EXPECT_EQ(Text(entry, "static_txt_sj"), f.state) << f.zone;
        EXPECT_EQ(StarsShown(entry), f.stars) << f.zone;
        // Each entry is 120 wide and placed by its distance from 4001, so 4003 stands at 240.
        EXPECT_FLOAT_EQ(entry->getPositionX(), 120.f * static_cast<float>(f.zone - 4001)) << "side by side";
    }
    // The test texts read as "t", the nine-digit text id and then any amount filled in:
    // t103620018500 is text 103620018 with 500, and t1036200191200 is text 103620019 with 1200.
    for (const char* drawn : {"七曜1", "七曜5", "t103620009", "t103620024", "t109110001", "t109110002", "说明4001",
                              "t103620018500", "t1036200191200", "t10911001830", "t104420026"})
        EXPECT_TRUE(Drawn(drawn)) << drawn;
    EXPECT_FALSE(Drawn("七曜6")) << "a floor without record keeps its layout's name";
    // The selected floor 4001 is used up, so the search button takes the place of enter and grind.
    // The three are checked together because they depend on the same state.
    EXPECT_TRUE(Visible(Ui()->GetMainForm(), "currency_btn411"));
    EXPECT_FALSE(Visible(Ui()->GetMainForm(), "currency_btn211"));
    EXPECT_FALSE(Visible(Ui()->GetMainForm(), "currency_btn212"));
    ASSERT_NE(Ui()->GetSelectMarker(), nullptr);
    // The marker is a child of the selected entry, so its parent tells which floor is selected.
    EXPECT_EQ(Ui()->GetSelectMarker()->getParent(), Entry(4001));

    // Closing posts the window's close and the sand-field question's.
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn_close_d1")));
    ASSERT_TRUE(UntilHandled(MsgId::kSevenWarriorClose));
    EXPECT_GE(HandledCount(MsgId::kScbzCancelAskClose), 1u);
    Frames(1);
    EXPECT_EQ(Ui(), nullptr);
    EXPECT_EQ(Window(kMain), nullptr);
}

TEST_F(SevenWindow, AFloorOpensOnceTheOneBeforeWasPassedOrUsedUpWithStars)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open({}));
    // The manager updates the records it holds: each case adds to the ones before.
    const struct {
        // The first floor has none before it and opens as soon as it has a record, even one of
        // zeros. The second looks only at the first's record: one use with 0 stars keeps it shut,
        // one use with 2 stars opens it, and so does one pass. The order of the cases matters,
        // because a record sent once cannot be taken back.
        std::vector<fixtures::RaidZoneRecord> records;
        bool first, second;
    } cases[] = {
        {{}, false, false},
        {{Record(4002, 5, 1, 3)}, false, false},  // the second's own record opens nothing
        {{Record(4001, 0, 0, 0)}, true, false},
        {{Record(4001, 0, 1, 0)}, true, false},   // used up without stars
        {{Record(4001, 0, 1, 2)}, true, true},    // used up with stars
        {{Record(4001, 1, 0, 0)}, true, true},    // passed once
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        ASSERT_NO_FATAL_FAILURE(Records(cases[i].records));
        EXPECT_EQ(Ui()->IsFrontPass(4001), cases[i].first) << i;
        EXPECT_EQ(Ui()->IsFrontPass(4002), cases[i].second) << i;
    }
}

TEST_F(SevenWindow, TappingAnotherFloorSelectsItAndShowsItsTexts)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    ASSERT_NO_FATAL_FAILURE(Select(4002));
    Dax::CWidgetForm* main = Ui()->GetMainForm();
    EXPECT_TRUE(Visible(main, "currency_btn211"));
    // Floor 4002 is passed and has entries left, so the buttons are the reverse of those on a
    // used-up floor: enter and grind show, search does not.
    EXPECT_TRUE(Visible(main, "currency_btn212")) << "passed once: grind offered";
    EXPECT_FALSE(Visible(main, "currency_btn411"));
    ASSERT_NE(Ui()->GetSelectMarker(), nullptr);
    EXPECT_EQ(Ui()->GetSelectMarker()->getParent(), Entry(4002));
    EXPECT_EQ(Text(main, "static_txt1"), "说明4002");
    EXPECT_EQ(Text(main, "static_txt_jbjs3"), "t10362001980");
    // The 500 here and the 30 below were filled in for floor 4001 when the window opened. The
    // refresh for 4002 has no amount to put there and must leave them standing.
    EXPECT_EQ(Text(main, "static_txt_jbjs4"), "t103620018500") << "\"-3\" without amount keeps the text";
    EXPECT_EQ(Text(main, "static_txt_fbjs"), "t10911001830") << "\"-6\" without amount keeps the text";
    // The selected floor again changes nothing.
    engine::Sprite* marker = Ui()->GetSelectMarker();
    ASSERT_NO_FATAL_FAILURE(Select(4002));
    // Compares the pointer, not just the parent: a second tap on the same floor must not build the
    // marker anew.
    EXPECT_EQ(Ui()->GetSelectMarker(), marker);
}

TEST_F(SevenWindow, EnterChecksSweepMapsAndHelpRequestsBeforeItSends)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    Dax::CButton* enter = Button("currency_btn211");

    // The second floor's first map has no layout.
    ASSERT_NO_FATAL_FAILURE(Select(4002));
    HeardMapError errors;
    // Drops the messages handled so far, so that the wait below can only be met by a notice from
    // this tap.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap(enter));
    ASSERT_TRUE(UntilHandled(kNotice));
    // A missing map is reported in two ways, the error event for listeners and the notice for the
    // player, and no entry request may follow.
    EXPECT_EQ(errors.heard, 1);
    EXPECT_TRUE(Noticed("t103620023"));
    EXPECT_TRUE(SentAfterFence(MsgId::kZoneEnterRequest).empty());
    EXPECT_NE(Ui(), nullptr) << "the window stays";

    // Help requests waiting: the question instead of the entry; agreeing goes on.
    ASSERT_NO_FATAL_FAILURE(Select(4003));
    Dax::CShaChangeBaiZhanLogic* sand = Dax::CShaChangeBaiZhanLogic::GetInstance();
    ASSERT_NE(sand, nullptr);
    // Marks one help request as waiting, which is what makes enter ask first. The floor's map is
    // present this time, so the map check lets the tap through to this one.
    sand->GetRequestList()[0] = {true, 40, nullptr, 71};
    sand->SetSelectZoneID(5001);
    ASSERT_NO_FATAL_FAILURE(Tap(enter));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzCancelAskOpen));
    EXPECT_EQ(HandledOf(MsgId::kScbzCancelAskOpen), std::vector<std::string>{IntsPayload({4})});
    EXPECT_TRUE(SentAfterFence(MsgId::kZoneEnterRequest).empty());
    // The question's window is built after its message was handled, so a frame runs before the
    // window is looked up.
    Frames(1);
    Dax::CChallengeAsk* ask = sand->GetCancelAsk();
    ASSERT_NE(ask, nullptr);
    ASSERT_NE(ask->GetWindow(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(dynamic_cast<Dax::CButton*>(ask->GetWindow()->GetChild("currency_btn_banner4_u1"))));
    // Agreeing does not send the entry itself. It posts this message back to the seven-warrior
    // window, which then sends the request for the floor still selected, 4003.
    ASSERT_TRUE(UntilHandled(MsgId::kSevenWarriorEnterGo));
    ASSERT_TRUE(AwaitMore(MsgId::kZoneEnterRequest, 1));
    EXPECT_EQ(Requests(MsgId::kZoneEnterRequest), std::vector<std::string>{Be(ByteWriter().I32(4003).I8(0).bytes())});
    // Agreeing has cleared the waiting help requests. The next tap on enter depends on that to go
    // straight through.
    EXPECT_FALSE(sand->IsHaveRequireItem());

    // Nothing in the way: the entry itself.
    ASSERT_NO_FATAL_FAILURE(Tap(enter));
    ASSERT_TRUE(AwaitMore(MsgId::kZoneEnterRequest, 1));
    EXPECT_EQ(HandledCount(MsgId::kScbzCancelAskOpen), 0u) << "no question this time";
    // Reading the requests also takes them, so this list holds the second entry alone and not the
    // one compared above.
    EXPECT_EQ(Requests(MsgId::kZoneEnterRequest), std::vector<std::string>{Be(ByteWriter().I32(4003).I8(0).bytes())});
}

// A first map id past 32 bits is no map of the game: 30007 + 2^32 must not pass as 30007.
TEST_F(SevenWindow, AFirstMapIdBeyondThirtyTwoBitsIsNotAnotherMap)
{
    // The value is 4294967296 + 30007. Cut to 32 bits it would become 30007 and the floor could be
    // entered, so the id has to be checked at its full width. The list is set before EnterWorld,
    // like the other test data.
    m_mapLists[4003] = "[4294997303]";
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    ASSERT_NO_FATAL_FAILURE(Select(4003));
    HeardMapError errors;
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn211")));
    ASSERT_TRUE(UntilHandled(kNotice));
    EXPECT_EQ(errors.heard, 1);
    EXPECT_TRUE(Noticed("t103620023"));
    EXPECT_TRUE(SentAfterFence(MsgId::kZoneEnterRequest).empty());
}

// The missing-resource notice falls back only when the table lacks the text.
class SevenWindowResourceText : public SevenWindow, public ::testing::WithParamInterface<bool> {
};

// Runs once with the row in the table and once with it erased. The fallback words may appear only
// in the second run, hence the negated expectation at the end.
TEST_P(SevenWindowResourceText, TheFallbackStandsOnlyForATextTheTableLacks)
{
    const bool rowPresent = GetParam();
    if (rowPresent)
        Word(103620023, "");
    else
        m_words.erase(103620023);
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    ASSERT_NO_FATAL_FAILURE(Select(4002));  // its first map has no layout
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn211")));
    ASSERT_TRUE(UntilHandled(kNotice));
    EXPECT_EQ(Noticed("Need new resource"), !rowPresent);
}

INSTANTIATE_TEST_SUITE_P(Rows, SevenWindowResourceText, ::testing::Bool());

TEST_F(SevenWindow, WhileAGrindRunsEnterGrindAndOneKeyAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    ASSERT_NO_FATAL_FAILURE(Select(4002));
    // The grind runs on 4003 while 4002 is selected, so the refusals below come from a grind
    // running at all and not from the selected floor being the busy one.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(600, 4003)));
    EXPECT_NE(Ui()->GetAutoForm(), nullptr) << "the grind form opens";
    EXPECT_EQ(Text(Entry(4003), "static_txt_sj"), "t103620014");
    EXPECT_EQ(Text(Entry(4002), "static_txt_sj"), "t103620008") << "only the ground floor";
    // The buttons stay visible during a grind. The refusal happens on the tap, which is why each
    // one is tapped and must give its own notice.
    ASSERT_TRUE(Visible(Ui()->GetMainForm(), "currency_btn211"));
    for (const char* name : {"currency_btn211", "currency_btn212", "currency_btn214"}) {
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Tap(Button(name)));
        ASSERT_TRUE(UntilHandled(kNotice)) << name;
        EXPECT_TRUE(Noticed("t103620022")) << name;
    }
    // One fence after all three taps is enough, since it comes after anything they could have
    // sent.
    ASSERT_NO_FATAL_FAILURE(Fence());
    for (uint32_t id : {MsgId::kZoneEnterRequest, MsgId::kZoneSweepStart, MsgId::kZoneSweepStop})
        EXPECT_TRUE(Requests(id).empty()) << id;
}

TEST_F(SevenWindow, GrindAndOneKeySendTheirRequestsAndTheOneKeyFormFollowsTheSweep)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    ASSERT_NO_FATAL_FAILURE(Select(4002));
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn212")));
    ASSERT_TRUE(AwaitMore(MsgId::kZoneEnterRequest, 1));
    // The last byte tells the two uses of this request apart: 1 for a grind, 0 for a normal entry.
    EXPECT_EQ(Requests(MsgId::kZoneEnterRequest), std::vector<std::string>{Be(ByteWriter().I32(4002).I8(1).bytes())});
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn214")));
    ASSERT_TRUE(AwaitMore(MsgId::kZoneSweepStart, 1));
    // The 4 is the sweep type of the seven-warrior floors, and the same number stands in the
    // server's begin and end messages. The story zones use 1.
    EXPECT_EQ(Requests(MsgId::kZoneSweepStart), std::vector<std::string>{IntsPayload({4})});

    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(3725, 0, 7, 4)));
    ASSERT_NE(Ui()->GetOneKeyForm(), nullptr);
    // One button serves both ways. Its caption changes while a sweep runs, and the next tap sends
    // the stop request instead of another start.
    EXPECT_EQ(ButtonText("currency_btn214"), "t104420027");
    EXPECT_EQ(Text(Ui()->GetOneKeyForm(), "static_txt2"), "t104420030");
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn214")));
    ASSERT_TRUE(AwaitMore(MsgId::kZoneSweepStop, 1));
    EXPECT_EQ(Requests(MsgId::kZoneSweepStop), std::vector<std::string>{IntsPayload({4})});

    // A story-zone sweep's end removes the form too; the next tick brings it back. The
    // manager's clock runs on, so the end is raised here and read before any frame.
    ASSERT_NO_FATAL_FAILURE(Fence());
    // The result is dropped on purpose: this empties the list of data requests, so the wait
    // further down counts only the one caused by the sweep's end.
    Requests(MsgId::kZoneDataAsk);
    CzoneEndSaodang storyEnd;
    storyEnd.nSuccess = 1;
    storyEnd.cType = 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(storyEnd);
    EXPECT_EQ(Ui()->GetOneKeyForm(), nullptr);
    EXPECT_EQ(ButtonText("currency_btn214"), "t104420026");
    ASSERT_TRUE(AwaitMore(MsgId::kZoneDataAsk, 1)) << "asks for fresh data";
    // A tick with a total above zero means that a sweep is still running, so the window builds the
    // form again and switches the caption back.
    Tick(1, 3725);
    EXPECT_NE(Ui()->GetOneKeyForm(), nullptr);
    EXPECT_EQ(ButtonText("currency_btn214"), "t104420027");

    // The seven-warrior end: the form goes and the button reads start again.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangEnd, fixtures::ZoneSaodangEndMessage(0, 1, 4)));
    EXPECT_EQ(Ui()->GetOneKeyForm(), nullptr);
    EXPECT_EQ(ButtonText("currency_btn214"), "t104420026");
}

TEST_F(SevenWindow, TicksShowTheTimeLeftAndTheBarOfTheRunningSweep)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(3725, 4002)));
    ASSERT_NE(Ui()->GetAutoForm(), nullptr);
    Tick(0, 3725);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(Text(Ui()->GetAutoForm(), "static_txt_3"), "剩余01:02:05") << "the grind's prefix";
    EXPECT_EQ(Ui()->GetRemainSeconds(), 3725);
    const struct {
        int elapsed, total;
        float percent;
    } bars[] = {{30, 120, 25.f}, {1, 3, 33.f}, {0, 3725, 0.f}};
    for (const auto& b : bars) {
        Tick(b.elapsed, b.total);
        EXPECT_FLOAT_EQ(Bar(Ui()->GetAutoForm()), b.percent) << b.elapsed << "/" << b.total;
    }
    // A total of zero is the signal that the run is over. It removes the form, so the pointer has
    // to be fetched again after such a tick.
    Tick(0, 0);
    EXPECT_EQ(Ui()->GetAutoForm(), nullptr) << "the last tick removes the grind form";

    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(3725, 0, 7, 4)));
    ASSERT_NE(Ui()->GetOneKeyForm(), nullptr);
    Tick(0, 3725);
    EXPECT_EQ(Text(Ui()->GetOneKeyForm(), "static_txt1"), "01:02:05") << "no prefix on the one-key form";
    Tick(30, 120);
    EXPECT_FLOAT_EQ(Bar(Ui()->GetOneKeyForm()), 25.f);
    Tick(0, 0);
    EXPECT_EQ(Ui()->GetOneKeyForm(), nullptr);
}

TEST(SevenWindowSums, TheBarDividesOnlyByATotalOfAtLeastOneAndStaysInRange)
{
    // A total of 0 or -4 gives 0 without dividing, and 130 of 120 stops at 100. In the last case
    // 2000000000 times 100 no longer fits 32 bits, so the product needs a wider type to arrive at
    // 95.
    const struct {
        int elapsed, total, percent;
    } cases[] = {{30, 120, 25}, {1, 3, 33}, {5, 0, 0}, {5, -4, 0}, {130, 120, 100}, {-1, 120, 0},
                 {2000000000, 2100000000, 95}};
    for (const auto& c : cases)
        EXPECT_EQ(Dax::CSevenWarriorUI::ProgressPercent(c.elapsed, c.total), c.percent) << c.elapsed << "/" << c.total;
    // Hours do not roll over into days, so 90000 seconds read as 25 hours. Each part is padded to
    // at least two digits.
    EXPECT_EQ(Dax::CSevenWarriorUI::TimeText(90000), "25:00:00");
    EXPECT_EQ(Dax::CSevenWarriorUI::TimeText(9), "00:00:09");
}

TEST_F(SevenWindow, FinishingNowCostsAMinuteUpToSixtySecondsAndReputationFirstForTheOneKey)
{
    m_gold = 100;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    // Builds the expected confirmation for a grind. The second number is the price in gold, which
    // equals the minutes left, rounded up.
    auto grind = [](int minutes) { return Be(ByteWriter().I32(8).I32(minutes).I32(128205).I8(4).bytes()); };
    // Before the first tick the window holds 0 seconds: one minute (no clock runs yet).
    TakeHandled();
    // Called directly, because the finish button belongs to the grind form and no grind has begun
    // yet.
    Ui()->MsgReqAutoImmediately();
    ASSERT_TRUE(UntilHandled(MsgId::kGoldSpendConfirm));
    EXPECT_EQ(HandledOf(MsgId::kGoldSpendConfirm), std::vector<std::string>{grind(1)});
    // From here the manager's clock ticks too: each case sets the time left just before its tap.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(600, 4002)));
    ASSERT_NE(Ui()->GetAutoForm(), nullptr);
    Dax::CButton* grindFinish =
        dynamic_cast<Dax::CButton*>(Ui()->GetAutoForm()->GetChild("currency_btn_banner4_u1"));
    ASSERT_NE(grindFinish, nullptr);
    EXPECT_EQ(grindFinish->GetText(), "t109110009");
    const struct {
        int remain, gold;
        unsigned int id;
        std::string payload;
    } grinds[] = {
        {60, 100, MsgId::kGoldSpendConfirm, grind(1)},
        {61, 100, MsgId::kGoldSpendConfirm, grind(2)},
        {61, 1, MsgId::kGoldShortTip, IntsPayload({1})},
    };
    for (const auto& g : grinds) {
        // The 1000 reputation would cover any of these prices at the one-key rate, so a grind that
        // wrongly accepted it would show up in the payload.
        ASSERT_NO_FATAL_FAILURE(Money(g.gold, 1000));  // reputation is never used for a grind
        // Sets the time left through the elapsed part: for 61 seconds it sends 539 of 600. 60
        // seconds cost one gold and 61 cost two, so with 1 gold the tip names 1 as missing.
        Tick(600 - g.remain, 600);
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Tap(grindFinish));
        ASSERT_TRUE(UntilHandled(g.id)) << g.remain << " " << g.gold;
        EXPECT_EQ(HandledOf(g.id), std::vector<std::string>{g.payload}) << g.remain << " " << g.gold;
    }

    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(600, 0, 7, 4)));
    ASSERT_NE(Ui()->GetOneKeyForm(), nullptr);
    Dax::CButton* oneKeyFinish = dynamic_cast<Dax::CButton*>(Ui()->GetOneKeyForm()->GetChild("currency_btn411"));
    ASSERT_NE(oneKeyFinish, nullptr);
    EXPECT_EQ(oneKeyFinish->GetText(), "t104420029");
    // The last byte says how the price is paid, 1 for reputation and 0 for gold, and the price is
    // counted in that same currency.
    auto oneKey = [](int price, bool reputation) {
        return Be(ByteWriter().I32(9).I32(price).I32(128209).I32(4).U8(reputation ? 1 : 0).bytes());
    };
    // 61 seconds are two minutes, priced at 20 reputation or 2 gold. With 20 reputation that is
    // taken even at 0 gold. With 19 the price falls back to 2 gold, and with only 1 gold the tip
    // reports 1 missing. 30 seconds count as one minute, so 10 reputation are enough.
    const struct {
        int remain, gold, reputation;
        unsigned int id;
        std::string payload;
    } oneKeys[] = {
        {61, 0, 20, MsgId::kGoldSpendConfirm, oneKey(20, true)},  // exactly ten times the minutes
        {61, 2, 19, MsgId::kGoldSpendConfirm, oneKey(2, false)},
        {61, 1, 19, MsgId::kGoldShortTip, IntsPayload({1})},
        {30, 0, 10, MsgId::kGoldSpendConfirm, oneKey(10, true)},
    };
    for (const auto& k : oneKeys) {
        ASSERT_NO_FATAL_FAILURE(Money(k.gold, k.reputation));
        Tick(600 - k.remain, 600);
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Tap(oneKeyFinish));
        ASSERT_TRUE(UntilHandled(k.id)) << k.remain << " " << k.gold << " " << k.reputation;
        EXPECT_EQ(HandledOf(k.id), std::vector<std::string>{k.payload}) << k.remain << " " << k.reputation;
    }
}

// Seconds and gold from the server whose difference passes 32 bits: the time left and
// the missing gold stop at the largest 32-bit number.
TEST_F(SevenWindow, ServerNumbersBeyondThirtyTwoBitsStopAtTheLargestTimeAndShortfall)
{
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    const int elapsed = kMin + 1000;  // 1000 − elapsed is 2^31
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(1000, elapsed, 7, 4)));
    ASSERT_NE(Ui()->GetOneKeyForm(), nullptr);
    // Repeats the numbers of the begin message, so the time left comes from them even if the
    // manager's clock has moved on since.
    Tick(elapsed, 1000);
    EXPECT_EQ(Ui()->GetRemainSeconds(), kMax);
    // 2147483647 seconds are 596523 hours, 14 minutes and 7 seconds. The hours take as many digits
    // as they need.
    EXPECT_EQ(Text(Ui()->GetOneKeyForm(), "static_txt1"), "596523:14:07");

    // The capped time costs 35791395 gold, and taking the smallest 32-bit number away from that
    // goes far past the largest. With 0 reputation the one-key finish cannot pay that way and
    // reaches the same gold check as the grind.
    ASSERT_NO_FATAL_FAILURE(Money(kMin, 0));
    for (bool oneKey : {true, false}) {
        TakeHandled();
        if (oneKey)
            Ui()->MsgReqOneKeyImmediately();
        else
            Ui()->MsgReqAutoImmediately();
        ASSERT_TRUE(UntilHandled(MsgId::kGoldShortTip)) << oneKey;
        EXPECT_EQ(HandledOf(MsgId::kGoldShortTip), std::vector<std::string>{IntsPayload({kMax})}) << oneKey;
        EXPECT_EQ(HandledCount(MsgId::kGoldSpendConfirm), 0u) << oneKey;
    }
}

// A floor entry whose name or state is no text: the refresh stops like for a missing one.
class SevenWindowEntryKind : public SevenWindow, public ::testing::WithParamInterface<const char*> {
protected:
    void WriteAssets() override
    {
        // The base class writes the complete set first. Only then is the floor entry's layout
        // replaced, since the other order would lose the change.
        SevenWindow::WriteAssets();
        using namespace uiw::flat;
        std::vector<Widget> entry = {{kImg, "qiyao_boos11", 10, 60, 100, 110},
                                     {kText, "static_txt_mc", 10, 175, 100, 20},
                                     {kText, "static_txt_sj", 10, 35, 100, 20},
                                     {kImg, "currency_icon_fullstar1", 15, 8, 24, 24},
                                     {kImg, "currency_icon_fullstar2", 48, 8, 24, 24},
                                     {kImg, "currency_icon_fullstar3", 81, 8, 24, 24}};
        // Keeps the widget's name and place and changes only its kind to an image. A lookup by
        // name still finds it, but it is no longer a text.
        for (Widget& w : entry)
            if (w.name == GetParam())
                w.kind = kImg;
        ASSERT_TRUE(WriteFlat(m_assets + "/ui/960X640/" + uiw::kSevenWarriorEntryLayout,
                              Rect("form_qiyao_list", 0, 0, 120, 200), entry, {}));
    }
};

TEST_P(SevenWindowEntryKind, AnEntryWidgetOfAnotherKindStopsTheRefresh)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Taken before the window opens, so that reports already in the log do not count towards the
    // seven floors.
    const size_t before = Reported();
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    // Every floor's refresh stops at the same widget: one report each at least.
    EXPECT_GE(Reported() - before, 7u);
    EXPECT_EQ(Ui()->GetSelectMarker(), nullptr) << "no frame on a floor whose refresh failed";
    // The selected floor's refresh stopped early, so its state is not known to the window and none
    // of its actions may be offered.
    for (const char* name : {"currency_btn211", "currency_btn212", "currency_btn411"})
        EXPECT_FALSE(Visible(Ui()->GetMainForm(), name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Widgets, SevenWindowEntryKind, ::testing::Values("static_txt_mc", "static_txt_sj"));

TEST_F(SevenWindow, AWindowWithoutItsStripClosesAgain)
{
    // Leaves the strip that holds the floor entries out of the main layout. This has to be set
    // before EnterWorld, as with the other layout changes.
    m_omit[uiw::kSevenWarriorMainLayout] = {"flip_area_list"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kPresageSevenWarrior));
    // The window notices the missing strip while opening and posts its own close message, the same
    // one the close button leads to, so no half-built window stays behind.
    ASSERT_TRUE(UntilHandled(MsgId::kSevenWarriorClose));
    Frames(1);
    EXPECT_EQ(Ui(), nullptr);
    EXPECT_EQ(Window(kMain), nullptr);
}

} // namespace
