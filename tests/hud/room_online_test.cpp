// The online-gift page: the gift schedule by minutes online, the gift states, the
// three-second draw and its request, the refresh while the tab is chosen, the wage
// button, the formatted wage texts, and the 152102 / 152103 readers' limits.

#include "RoomKit.h"

#include "Engine/SpriteFrameCache.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Logic/Package/CItemIconBox.h"
#include "anim/FigureWriter.h"
#include "fixtures/Layouts.h"
#include "ui/EquipTipLayouts.h"

namespace hudtest {
namespace {

using Dax::CActivityRoomUI;

// Drives the online-gift page with server answers. Wage and Draw each send one message and return
// once the room has handled it, so a test can read the widgets straight afterwards. Both hold
// fatal assertions in a void helper, which only end the helper itself; that is why the tests wrap
// the calls in ASSERT_NO_FATAL_FAILURE.
class RoomOnline : public RoomTest {
protected:
    void SetUp() override
    {
        // Each listed word reads as "t" plus its id, so an expected text such as
        // "t1028200105t102820011" is word 102820010, the number 5, then word 102820011. Ids
        // 102820014 to 102820017 are left out here; RoomWageTexts gives them real formats.
        Words({102820001, 102820008, 102820009, 102820010, 102820011, 102820012, 102820013, 102820018, 102820019});
        m_itemIds.assign(std::begin(CActivityRoomUI::kPictureIds), std::end(CActivityRoomUI::kPictureIds));
        // Items the tests hand out as rewards, besides the pictures the page itself can show.
        for (int id : {5001, 5002, 5003, 5004})
            m_itemIds.push_back(id);
        // Runs last, so the words and item ids are already in place when the base fixture sets up.
        RoomTest::SetUp();
    }
    // Sends a 152102 wage answer built from w and waits for the room to handle it.
    void Wage(const WageWire& w)
    {
        ServerSends(152102, WageInfo(w));
        ASSERT_TRUE(UntilHandled(152102));
        TakeHandled();
    }
    // Takes the raw payload rather than a struct, so the same helper can send cut or malformed
    // 152103 answers.
    void Draw(const std::string& payload)
    {
        ServerSends(152103, payload);
        ASSERT_TRUE(UntilHandled(152103));
        TakeHandled();
    }
    // Icons, stamps and bars are numbered from 1 in their widget names, so i runs from 1 to 4
    // here.
    Dax::CIcon* Icon(int i) const { return Gift<Dax::CIcon>("icon" + std::to_string(i)); }
    Dax::CStaticImage* Stamp(int i) const
    {
        return Gift<Dax::CStaticImage>("onlinegift_icon_received" + std::to_string(i));
    }
    float Bar(int i) const
    {
        return Gift<Dax::CProgressUI>("onlinegift_frame_loadingup" + std::to_string(i))->GetPercentage();
    }
    std::string Next() const { return Gift<Dax::CStaticText>("static_txt3")->GetText(); }
    Dax::CButton* Take() const { return Gift<Dax::CButton>("currency_btn721"); }
    Dax::CButton* WageBtn() const { return Gift<Dax::CButton>("currency_btn211"); }
    // The result is indexed from 0 while the icons count from 1: entry 1 is the picture of icon 2.
    std::vector<std::string> Pictures() const
    {
        std::vector<std::string> out;
        for (int i = 1; i <= 4; ++i)
            out.push_back(PictureOf(Icon(i)));
        return out;
    }
    // The online tab chosen: its page takes the touches.
    void ToOnlinePage()
    {
        ASSERT_TRUE(Tap(Main<Dax::CCheckbox>("onlinegift")));
        // The take button lies on the online page, so its being visible shows that the tap really
        // switched tabs.
        ASSERT_TRUE(Gift<Dax::CButton>("currency_btn721")->isVisible());
    }
    // Whole seconds in half-second frames.
    void Seconds(int n)
    {
        // Two frames of 0.5 s make one second: Seconds(60) runs 120 frames.
        for (int i = 0; i < 2 * n; ++i)
            Pass(0.5f);
    }
    // A random source that moves on with every call.
    void CountingRandom()
    {
        // Yields 1, 2, 3 and so on. A source that kept returning one value could pick the same
        // picture each time, and the flicker would not be seen.
        m_random = [this]() -> long { return ++m_draws; };
    }
    long m_draws = 0;
};

// Gifts fall due at 5, 10, 15 and 20 minutes. The text gives the minutes left and the number of
// the next gift, and each bar fills over its own five minutes. Seconds are cut to whole minutes
// first: 299 s is 4 minutes, so 1 minute is left and bar 1 stands at 4/5, which is 80.
TEST_F(RoomOnline, TheScheduleFollowsTheMinutesOnline)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        int seconds;
        const char* next;
        float bars[4];  // -1: not looked at
    } cases[] = {
        {0, "t1028200105t1028200111t102820012", {0, -1, -1, -1}},
        {299, "t1028200101t1028200111t102820012", {80, -1, -1, -1}},
        {300, "t1028200105t1028200112t102820012", {100, 0, -1, -1}},
        {1199, "t1028200101t1028200114t102820012", {100, 100, 100, 80}},
        {1200, "t102820013", {100, 100, 100, 100}},
    };
    // The values sit on both sides of a step: 299 and 300 s around the first gift, 1199 and 1200 s
    // around the last. At 1199 s, 19 whole minutes have passed, so gift 4 is 1 minute away and bar
    // 4 shows 80; at 1200 s no gift is left to count down to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        WageWire w;
        w.online = c.seconds;
        // No gift taken yet, so the text depends on the time alone.
        w.states = {0, 0, 0, 0};
        ASSERT_NO_FATAL_FAILURE(Wage(w));
        EXPECT_EQ(Next(), c.next);
        // i counts from 0 for the table and the bars from 1, hence i + 1.
        for (int i = 0; i < 4; ++i)
            if (c.bars[i] >= 0) {
                EXPECT_FLOAT_EQ(Bar(i + 1), c.bars[i]) << "bar " << i + 1;
            }
        EXPECT_EQ(Gift<Dax::CStaticText>("static_txt2")->GetText(),
                  "t102820008" + std::to_string(c.seconds / 60) + "t102820009");
    }
}

// An empty state list counts as all taken, the same as four states of 1.
TEST_F(RoomOnline, AllTakenOrNoStatesSayAllIsTakenWhateverTheMinutes)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::vector<int> states[] = {{1, 1, 1, 1}, {}};
    for (const std::vector<int>& s : states) {
        SCOPED_TRACE(s.size());
        WageWire w;
        // 420 s is 7 minutes, which would otherwise give a countdown of 3 minutes to gift 2; the
        // states must win over the time.
        w.online = 420;
        w.states = s;
        ASSERT_NO_FATAL_FAILURE(Wage(w));
        EXPECT_EQ(Next(), "t102820001");
        EXPECT_FALSE(Take()->GetIsEnable());
    }
}

// Follows one draw from the tap to its request, watching the pictures in steps short enough to
// catch the flicker.
TEST_F(RoomOnline, ADrawShufflesOnlyTheGiftsBetweenTheFirstAndLastOpenOneThenAsksAfterThreeSeconds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToOnlinePage());
    EXPECT_FALSE(Take()->GetIsEnable()) << "disabled until a state allows a gift";
    WageWire w;
    w.online = 900;
    // State 0 leaves a gift open to the draw. The first and last open ones are 2 and 3, so icons 1
    // and 4 must keep their pictures.
    w.states = {1, 0, 0, 2};
    ASSERT_NO_FATAL_FAILURE(Wage(w));
    EXPECT_TRUE(Take()->GetIsEnable());

    // Set before the tap, because the shuffle takes its random numbers from here on.
    CountingRandom();
    const std::vector<std::string> before = Pictures();
    ASSERT_TRUE(Tap(Take()));
    EXPECT_TRUE(Room()->IsDrawing());
    EXPECT_FALSE(Take()->GetIsEnable());
    // Each list starts with the picture before the tap and grows only when the picture changes, so
    // a size of 3 means at least two changes.
    std::vector<std::string> seen2{before[1]}, seen3{before[2]};
    for (int i = 0; i < 14; ++i) {  // 2.8 s
        Pass(0.2f);
        const std::vector<std::string> now = Pictures();
        EXPECT_EQ(now[0], before[0]);
        EXPECT_EQ(now[3], before[3]);
        if (now[1] != seen2.back())
            seen2.push_back(now[1]);
        if (now[2] != seen3.back())
            seen3.push_back(now[2]);
    }
    EXPECT_GE(seen2.size(), 3u) << "icon 2 flickers about every 0.3 s";
    EXPECT_GE(seen3.size(), 3u);
    EXPECT_TRUE(AtServer(152205).empty()) << "not before three seconds";
    // Three more steps bring the time to 3.4 s, past the three-second mark with room for rounding
    // of the summed frame times.
    for (int i = 0; i < 3; ++i)
        Pass(0.2f);
    EXPECT_EQ(AtServer(152205, 1).size(), 1u);
    EXPECT_FALSE(Room()->IsDrawing());
    // A further second would reveal a timer that keeps firing after the draw has ended.
    Pass(1.f);
    EXPECT_EQ(AtServer(152205).size(), 1u) << "one request per draw";
}

TEST_F(RoomOnline, ClosingTheRoomDuringADrawSendsNoRequest)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    WageWire w;
    w.states = {0, 0, 0, 0};
    ASSERT_NO_FATAL_FAILURE(ToOnlinePage());
    ASSERT_NO_FATAL_FAILURE(Wage(w));
    ASSERT_TRUE(Tap(Take()));
    // One second in, the draw is still running, so its request has not gone out yet.
    Pass(1.f);
    Post(289);
    Frames(2);
    ASSERT_EQ(Room(), nullptr);
    // Five seconds more goes well past the moment the draw would have ended, so a timer outliving
    // the room would show up here.
    for (int i = 0; i < 5; ++i)
        Pass(1.f);
    EXPECT_TRUE(AtServer(152205).empty());
}

// Numbers and rewards are paired by position: the first reward goes to the first number's icon.
TEST_F(RoomOnline, TheDrawResultTurnsTheDrawnIconsIntoTheirRewards)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    WireReward a, b, c;
    a.itemId = 5001;
    a.attributes = {{3, 40}, {5, -2}};
    b.itemId = 5002;
    c.itemId = 5003;
    // Number 7 has no icon, yet its reward still counts among the rewards kept, so three are
    // expected below.
    ASSERT_NO_FATAL_FAILURE(Draw(DrawResult({1, 2, 7}, {a, b, c})));
    EXPECT_EQ(PictureOf(Icon(1)), Picture(5001));
    EXPECT_EQ(Icon(1)->getKey(), 5001);
    EXPECT_EQ(PictureOf(Icon(2)), Picture(5002));
    EXPECT_TRUE(Stamp(1)->isVisible());
    EXPECT_TRUE(Stamp(2)->isVisible());
    EXPECT_FALSE(Stamp(3)->isVisible()) << "a number outside 1 to 4 changes no icon";
    EXPECT_EQ(Tagged(Icon(1), CActivityRoomUI::kDarkTag), 1);
    // Only gifts 1 and 2 were drawn and the list does not end with 4, so the page must not claim
    // that all is taken.
    EXPECT_NE(Next(), "t102820001");
    ASSERT_EQ(Room()->GetDrawRewards().size(), 3u);
    ASSERT_EQ(Room()->GetDrawRewards()[0]->attributes.size(), 2u);
    // A negative attribute value must keep its sign through the reader.
    EXPECT_EQ(Room()->GetDrawRewards()[0]->attributes[1]->nValue, -2);

    // Ending with 4: all is taken. A stamp already shown gets no second dark layer.
    ASSERT_NO_FATAL_FAILURE(Draw(DrawResult({1, 4}, {a, c})));
    EXPECT_EQ(Next(), "t102820001");
    EXPECT_EQ(PictureOf(Icon(4)), Picture(5003));
    EXPECT_EQ(Tagged(Icon(1), CActivityRoomUI::kDarkTag), 1);
    EXPECT_FALSE(Take()->GetIsEnable());

    // A number without its reward changes nothing.
    const std::string icon3 = PictureOf(Icon(3));
    // The list of rewards is shorter than the list of numbers, so the reader must not look for a
    // reward that did not come.
    ASSERT_NO_FATAL_FAILURE(Draw(DrawResult({3}, {})));
    EXPECT_EQ(PictureOf(Icon(3)), icon3);
    EXPECT_FALSE(Stamp(3)->isVisible());
}

// A tap on an icon looks up the item by the icon's key, so the test sets the key directly instead
// of sending a draw.
TEST_F(RoomOnline, AGiftIconShowsTheTipOfItsItemFromTheRoom)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToOnlinePage());
    const struct {
        int key;  // the icon's key: the item template
        // The expected template id and the place the tip was opened from; a pair of zeros means no
        // item tip.
        std::pair<int, int> tip;
    } cases[] = {
        {5002, {5002, 9}},
        {4242, {0, 0}},  // no such template: nothing to show
        {0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Closed before each case: the tip of 5002 left open would otherwise be read as the result
        // for 4242.
        Dax::CTipsMgr::GetInstance()->CloseAllTips();
        Icon(2)->setKey(c.key);
        ASSERT_TRUE(Tap(Icon(2)));
        Pass(0.5f);
        EXPECT_EQ(ItemTip(), c.tip);
    }
    Dax::CTipsMgr::GetInstance()->CloseAllTips();
}

class RoomOnlineEquipment : public RoomOnline {
protected:
    void SetUp() override
    {
        // Makes 5003 equipment; it has to be listed before the base fixtures set up. RoomOnline
        // lists the same id among its items.
        m_equipIds = {5003};
        RoomOnline::SetUp();
    }
    // The equipment tip has layouts of its own, which are written along with the other assets.
    void WriteMoreAssets() override { ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets)); }
};

TEST_F(RoomOnlineEquipment, AGiftThatIsEquipmentShowsTheEquipmentTip)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToOnlinePage());
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    tips->CloseAllTips();
    Icon(3)->setKey(5003);
    ASSERT_TRUE(Tap(Icon(3)));
    Pass(0.5f);
    EXPECT_TRUE(tips->GetEquipTips().IsOpen()) << "a temporary of its template's class";
    EXPECT_EQ(tips->GetEquipTips().GetTemplateId(), 5003);
    EXPECT_EQ(tips->GetEquipTips().GetFrom(), 9);
    // The item tip must stay shut: one tap opens one kind of tip, chosen by the class of the
    // template.
    EXPECT_EQ(ItemTip(), std::make_pair(0, 0));
    tips->CloseAllTips();
}

// The room makes a temporary item for the tip and deletes it as soon as the tip stands:
// whatever the tip's icon does later (a redraw, a tap) works on an item that still lives.
TEST_F(RoomOnlineEquipment, AGiftTipsIconStillShowsItsItemAfterTheRoomDeletedItsTemporary)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The icon box's grid frame, as the login loads it.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToOnlinePage());
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    const struct {
        int key;
        bool equipment;
    } cases[] = {{5002, false}, {5003, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        tips->CloseAllTips();
        // Looked up anew at each use instead of being kept in a pointer, so a tip that closed on
        // the tap gives null for equipment rather than a stale box.
        auto box = [&]() -> Dax::CItemIconBox* {
            if (c.equipment)
                return tips->GetEquipTips().IsOpen() ? tips->GetEquipTips().GetIconBox() : nullptr;
            return tips->GetItemTips().GetIconBox();
        };
        Icon(2)->setKey(c.key);
        ASSERT_TRUE(Tap(Icon(2)));
        Pass(0.5f);
        ASSERT_NE(box(), nullptr) << "the tip shows its item in an icon box";
        // The redraw makes the box go back to its item after the room has deleted the temporary; a
        // box still bound to that temporary would read freed memory.
        box()->FlashUI();
        EXPECT_TRUE(Tap(box()));
        Pass(0.1f);
        ASSERT_NE(box(), nullptr) << "a tap on the icon keeps the tip";
        // Redrawn once more: the next case's close finds these sprites still in the pool.
        box()->FlashUI();
        // The bound item must still have the right template and class, which shows that the box
        // holds an item of its own and not just a picture.
        Dax::CItem* shown = box()->GetBindingItem();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTempleteId(), static_cast<unsigned int>(c.key));
        EXPECT_EQ(shown->ClassType(), c.equipment ? Dax::ECT_EQUIPMENT : Dax::ECT_ITEM);
        ASSERT_NE(box()->GetIconSprite(), nullptr);
        EXPECT_EQ(box()->GetIconSprite()->getFrameName(), Picture(c.key));
    }
    tips->CloseAllTips();
}

// Rewards carry no gift number here: the first received goes to icon 1, the second to icon 2.
TEST_F(RoomOnline, ReceivedGiftsOfTheWageInfoAreStampedInOrder)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    WageWire w;
    w.states = {1, 1, 0, 0};
    WireReward a, b;
    a.itemId = 5003;
    b.itemId = 5004;
    w.received = {a, b};
    ASSERT_NO_FATAL_FAILURE(Wage(w));
    EXPECT_EQ(Icon(1)->getKey(), 5003);
    EXPECT_EQ(Icon(2)->getKey(), 5004);
    EXPECT_TRUE(Stamp(1)->isVisible());
    EXPECT_TRUE(Stamp(2)->isVisible());
    EXPECT_FALSE(Stamp(3)->isVisible());
    // The same answer again: stamping a second time must not add another dark layer.
    ASSERT_NO_FATAL_FAILURE(Wage(w));
    EXPECT_EQ(Tagged(Icon(1), CActivityRoomUI::kDarkTag), 1) << "a stamp shown once stays, darkened once";
}

TEST_F(RoomOnline, TheRefreshComesSixtySecondsAfterTheTabOrFiftyAfterAGiftCodeTab)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The reminder checker asks the wage on its own checks; this counts the room's asks alone.
    // Its ask at its making may still be on the way on a loaded machine: let it land first
    // and count from there.
    ASSERT_TRUE(m_game.waitForFramesWithId(152204, 1, std::chrono::milliseconds(10000)));
    m_seen = m_game.frames().size();
    delete Dax::CListenProphetNotifyCheck::GetInstance();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(Room()->IsPolling()) << "not started by the opening";
    ASSERT_NO_FATAL_FAILURE(ToOnlinePage());
    ASSERT_EQ(AtServer(152204, 1).size(), 1u);
    // At 60 s the refresh has not yet gone out; it comes within the next second.
    Seconds(60);
    EXPECT_EQ(AtServer(152204).size(), 1u);
    Seconds(1);
    EXPECT_EQ(AtServer(152204, 2).size(), 2u);

    const struct {
        const char* away;
        // The wait expected after coming back from that tab: 50 s from either gift-code tab, 60 s
        // from the daily page.
        int seconds;
    } returns[] = {{"activationcode", 50}, {"dailycheck", 60}, {"getactivationgcode", 50}};
    for (const auto& c : returns) {
        SCOPED_TRACE(c.away);
        ASSERT_TRUE(Tap(Main<Dax::CCheckbox>(c.away)));
        Seconds(200);  // however late
        // Counted after the long stay away, so the checks below cover only what follows the
        // return: one ask at once and one after the wait.
        const size_t before = AtServer(152204).size();
        ASSERT_TRUE(Tap(Main<Dax::CCheckbox>("onlinegift")));
        EXPECT_EQ(AtServer(152204, before + 1).size(), before + 1) << "the tab asks at once";
        Seconds(c.seconds);
        EXPECT_EQ(AtServer(152204).size(), before + 1);
        Seconds(1);
        EXPECT_EQ(AtServer(152204, before + 2).size(), before + 2);
    }
}

// The days left are 30 minus the day count modulo 30: day 45 leaves 15, day 29 leaves 1, and days
// 0, 60 and 90 leave a full 30.
TEST_F(RoomOnline, TheWageButtonAndTheDaysLeftFollowTheCycle)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        int days, firstFlag, secondFlag, fifth;
        bool enabled;
        const char* left;
    } cases[] = {
        {0, 0, 0, 0, true, "t10282001830t102820019"},  {0, 1, 0, 0, false, "t10282001830t102820019"},
        {45, 0, 0, 1, true, "t10282001815t102820019"}, {45, 0, 1, 1, false, "t10282001815t102820019"},
        {45, 0, 0, 0, false, "t10282001815t102820019"}, {60, 0, 1, 0, true, "t10282001830t102820019"},
        {60, 1, 1, 5, false, "t10282001830t102820019"}, {90, 1, 0, 5, true, "t10282001830t102820019"},
        {29, 0, 0, 5, false, "t1028200181t102820019"},
    };
    // The table separates the two flags. On days 0 and 60 a set firstFlag disables the button and
    // secondFlag does not matter; on days 45 and 90 secondFlag takes that part. Between the
    // cycle's ends, fifth matters too: day 45 is enabled with fifth 1 and disabled with 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + "/" + std::to_string(c.firstFlag) + std::to_string(c.secondFlag) +
                     std::to_string(c.fifth));
        WageWire w;
        w.dayCount = c.days;
        w.firstFlag = c.firstFlag;
        w.secondFlag = c.secondFlag;
        w.fifth = c.fifth;
        ASSERT_NO_FATAL_FAILURE(Wage(w));
        EXPECT_EQ(WageBtn()->GetIsEnable(), c.enabled);
        EXPECT_EQ(Gift<Dax::CStaticText>("leftday_txt")->GetText(), c.left);
    }
    ASSERT_NO_FATAL_FAILURE(ToOnlinePage());
    WageWire open;
    // Day 30 ends a cycle, so the button is enabled and can be tapped.
    open.dayCount = 30;
    ASSERT_NO_FATAL_FAILURE(Wage(open));
    ASSERT_TRUE(WageBtn()->GetIsEnable());
    ASSERT_TRUE(Tap(WageBtn()));
    EXPECT_EQ(AtServer(152202, 1).size(), 1u);
    // Disabled by the tap itself, with no wage answer sent in between, so a second tap cannot ask
    // again.
    EXPECT_FALSE(WageBtn()->GetIsEnable());
}

// A reader must take an answer as a whole or not at all: a known state is set first, then cut
// answers try to change it.
TEST_F(RoomOnline, ShortOrLyingAnswersAreDroppedWithTheStateKept)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    WageWire w;
    w.dayCount = 12;
    w.online = 360;
    w.states = {1, 0};
    WireReward kept;
    kept.itemId = 5001;
    kept.attributes = {{1, 9}};
    w.received = {kept};
    ASSERT_NO_FATAL_FAILURE(Wage(w));
    ASSERT_NO_FATAL_FAILURE(Draw(DrawResult({1}, {kept})));

    WageWire next;
    // Day count, states and received items all differ from the kept ones, so even a partly applied
    // answer would show in the checks.
    next.dayCount = 99;
    next.states = {0, 0, 0};
    WireReward r;
    r.itemId = 5002;
    r.attributes = {{2, 1}, {3, 4}};
    next.received = {r, r};
    const std::string wage = WageInfo(next);
    const std::string draw = DrawResult({2, 3}, {r, r});
    // Runs through the shorter prefixes, from an empty payload to one byte missing, so the cut
    // falls once inside each field, count and string.
    for (size_t cut = 0; cut < wage.size(); ++cut) {
        SCOPED_TRACE("152102 cut at " + std::to_string(cut));
        ServerSends(152102, wage.substr(0, cut));
        // A dropped answer still counts as handled, so the checks run after the reader has seen
        // the bytes.
        ASSERT_TRUE(UntilHandled(152102));
        TakeHandled();
        EXPECT_EQ(Room()->GetWageInfo().nDayCount, 12);
        EXPECT_EQ(Room()->GetWageInfo().states, (std::vector<int>{1, 0}));
        ASSERT_EQ(Room()->GetWageInfo().received.size(), 1u);
        EXPECT_EQ(Room()->GetWageInfo().received[0]->nItemId, 5001);
    }
    for (size_t cut = 0; cut < draw.size(); ++cut) {
        SCOPED_TRACE("152103 cut at " + std::to_string(cut));
        ASSERT_NO_FATAL_FAILURE(Draw(draw.substr(0, cut)));
        EXPECT_EQ(Room()->GetDrawNumbers(), std::vector<int>{1});
        ASSERT_EQ(Room()->GetDrawRewards().size(), 1u);
        EXPECT_EQ(Room()->GetDrawRewards()[0]->nItemId, 5001);
    }
    // Gift 2 appeared only in the cut draw results, so it must not be stamped.
    EXPECT_FALSE(Stamp(2)->isVisible());

    // Negative counts read as none.
    Dax::CDataBuff negative;
    // The two counts of a 152103 answer, numbers and rewards. Unlike a cut answer, this one is
    // accepted and replaces the earlier lists with empty ones.
    negative.PushShort(-4);
    negative.PushShort(-1);
    ASSERT_NO_FATAL_FAILURE(Draw(Bytes(negative)));
    EXPECT_TRUE(Room()->GetDrawNumbers().empty());
    EXPECT_TRUE(Room()->GetDrawRewards().empty());
}

class RoomWageTexts : public RoomOnline {
protected:
    void SetUp() override
    {
        // These formats mix the conversions the page fills with others it must leave alone, such
        // as %n, %x and a stray %s.
        Word(102820014, "%s年%s月%s日");
        Word(102820015, "第%d天(%d)");
        Word(102820016, "%d分%n%x");
        Word(102820017, "%s%d%%");
        RoomOnline::SetUp();
    }
};

TEST_F(RoomWageTexts, OnlyTheIntendedConversionsAreFilled)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    WageWire w;
    w.date = "2024-03-05 10:20:30";
    w.dayCount = 7;
    // Shown as whole minutes: 185 / 60 gives 3.
    w.third = 185;
    w.fourth = 42;
    ASSERT_NO_FATAL_FAILURE(Wage(w));
    EXPECT_EQ(Gift<Dax::CStaticText>("static_txt5")->GetText(), "2024年03月05日");
    // Both %d receive the same day count.
    EXPECT_EQ(Gift<Dax::CStaticText>("static_txt6")->GetText(), "第7天(7)");
    EXPECT_EQ(Gift<Dax::CStaticText>("static_txt8")->GetText(), "3分%n%x") << "no number reaches %n or %x";
    // Only %d is filled and %% turns into one percent sign; the leading %s stays as text because
    // no string is meant for it.
    EXPECT_EQ(Gift<Dax::CStaticText>("static_txt9")->GetText(), "%s42%");

    // A server's date with conversions of its own is only ever an argument; one without
    // a blank empties the label.
    const struct {
        const char* date;
        const char* shown;
    } dates[] = {{"%n-%s-%d x", "%n年%s月%d日"}, {"2024-03-05", ""}, {"2024-03 x", ""}};
    for (const auto& c : dates) {
        SCOPED_TRACE(c.date);
        w.date = c.date;
        ASSERT_NO_FATAL_FAILURE(Wage(w));
        EXPECT_EQ(Gift<Dax::CStaticText>("static_txt5")->GetText(), c.shown);
    }

    // A long date is held to the label's 255 bytes.
    w.date = std::string(300, '9') + "-1-2 x";
    ASSERT_NO_FATAL_FAILURE(Wage(w));
    EXPECT_LE(Gift<Dax::CStaticText>("static_txt5")->GetText().size(), 255u);
}

// The hint glows of the room's buttons: each of its own kind (the gift button's kind 1,
// the wage button's and the gift-code buttons' kind 0), only for a hero below the level
// of global constant 1001; typing moves the paste button's glow to the send button.
struct SHintCase {
    const char* what;
    std::vector<std::string> folders;  // the hint animations the assets carry
    int limit;                         // global constant 1001; the hero is at 20
    bool take, wage, paste, web;       // glowing after the build and a refresh
};

// Lets the test framework name a failing case by its description instead of dumping the bytes of
// the struct.
std::ostream& operator<<(std::ostream& os, const SHintCase& c) { return os << c.what; }

// The first three rows have the hero at 20 below a limit of 30 and vary the animations present,
// which ties the yq folder to kind 1 and the lk folder to kind 0. The last row has both folders
// but a limit of 20: a level equal to the limit is not below it, so nothing glows.
const SHintCase kHintCases[] = {
    {"both kinds, hero below", {"animation/effect/ui/yq/", "animation/effect/ui/lk/"}, 30, true, true, true, true},
    {"kind 1 only", {"animation/effect/ui/yq/"}, 30, true, false, false, false},
    {"kind 0 only", {"animation/effect/ui/lk/"}, 30, false, true, true, true},
    {"hero at the limit", {"animation/effect/ui/yq/", "animation/effect/ui/lk/"}, 20, false, false, false, false},
};

// Sets up a hero at level 20, the limit and the hint animations of one case before the room is
// built.
class RoomHints : public RoomTest, public ::testing::WithParamInterface<SHintCase> {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = 20; }
    void WriteMoreAssets() override
    {
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        globals.AddRow({1001, GetParam().limit, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        // Only the folders of the case are written, so a button whose kind has no animation gets
        // no hint effect.
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", GetParam().folders));
    }
};

TEST_P(RoomHints, TheButtonsGlowForALowHeroWithTheirOwnHintKinds)
{
    const SHintCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CButton* take = Gift<Dax::CButton>("currency_btn721");
    Dax::CButton* wage = Gift<Dax::CButton>("currency_btn211");
    Dax::CButton* paste = Main<Dax::CButton>("currency_btn213");
    Dax::CButton* web = Main<Dax::CButton>("currency_btn212");
    Dax::CButton* send = In<Dax::CButton>(Main<Dax::CWidgetForm>("activationcode_form"), "currency_btn211");
    ASSERT_TRUE(take && wage && paste && web && send);
    // At this point no wage answer has come, so the button is still disabled, whatever the case
    // says.
    EXPECT_EQ(take->GetHintEffect() != nullptr, false) << "nothing to take yet";
    EXPECT_EQ(paste->GetHintEffect() != nullptr, c.paste);
    EXPECT_EQ(web->GetHintEffect() != nullptr, c.web);
    EXPECT_EQ(send->GetHintEffect(), nullptr);

    WageWire w;
    // Day 30 enables the wage button and the states of 0 enable the take button, so both can glow
    // if the level and the animations allow it.
    w.dayCount = 30;
    w.states = {1, 0, 0, 0};
    ServerSends(152102, WageInfo(w));
    ASSERT_TRUE(UntilHandled(152102));
    ASSERT_TRUE(take->GetIsEnable());
    ASSERT_TRUE(wage->GetIsEnable());
    EXPECT_EQ(take->GetHintEffect() != nullptr, c.take);
    EXPECT_EQ(wage->GetHintEffect() != nullptr, c.wage);

    // One character is enough to move the glow from the paste button to the send button.
    Main<Dax::CEditbox>("edit_box")->insertText("A", 1);
    EXPECT_EQ(paste->GetHintEffect(), nullptr);
    // Worked out from the folders alone and not from the paste flag: in the last case the paste
    // button never glowed because of the level, yet the send button must.
    const bool kindZero =
        std::find(c.folders.begin(), c.folders.end(), "animation/effect/ui/lk/") != c.folders.end();
    EXPECT_EQ(send->GetHintEffect() != nullptr, kindZero) << "typing glows the send button whatever the level";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoomHints, ::testing::ValuesIn(kHintCases));

} // namespace
} // namespace hudtest
