// The end-of-zone reward cards in the running client: opened by the hub on 378 with the
// bytes of 128103, read back in the widget registry and the draw recorder, picked by a
// finger or by the window's own countdown, and the card request as the loopback game
// server receives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/FloodZone.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ZoneCardKit.h"

namespace {

using namespace zonecards;

const int kManyItems = 1005;  // ten entries of item 1001, a trailing ";"
const int kCopperFirst = 1006;  // first-clear reward copper (-1), an item template like any other
const int kCopper = -1;

class ZoneCards : public ZoneCardTest {
protected:
    std::vector<ZoneRow> Zones() const override
    {
        // Starts from the base class's zones and appends, so kDaily, kFlood and kTyped2 stay
        // usable in the tests below.
        std::vector<ZoneRow> zones = ZoneCardTest::Zones();
        std::string many;
        // Builds "1001_1;1001_2;" and so on up to "1001_10;". Each count equals the entry's place
        // in the list, so a test can tell from a cell's count which entry it shows.
        for (int i = 1; i <= 10; ++i)
            many += "1001_" + std::to_string(i) + ";";
        zones.push_back({kManyItems, 1, 0, 0, many, ""});
        // The ordinary reward list is empty and only the first-clear column is filled, with item
        // -1 and count 300. Whatever cell this zone shows must therefore come from the first-clear
        // reward.
        zones.push_back({kCopperFirst, 1, 0, 0, "", "-1_300"});
        return zones;
    }
    void WriteAssets() override
    {
        // The base class writes its assets first; the item table written afterwards under
        // res/d_item.res is the one that has to stand, because it holds the copper row.
        ZoneCardTest::WriteAssets();
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        for (int id : {kItem, kAnswer, kCopper})
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, id}, {2, "奖品" + std::to_string(id)}, {3, 2}, {6, 99}, {15, 1},
                                              {46, id == kCopper ? kItem : id}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }

    // The zone clock of the hub set to a time spent, as the story zone sets it.
    void ClockAt(int zoneId, int seconds)
    {
        // The event below sets only the stop flag and the seconds, no zone, so 376 has to name the
        // zone first and get a frame to be handled.
        Client(376, IntsPayload({zoneId}));
        Frames(1);
        CZoneStopTimer set;
        set.bStop = false;
        set.nSeconds = seconds;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(set);
    }
    Dax::CWidgetForm* Open(int zoneId)
    {
        // Window gives null when no window came up, so callers assert on the result before they
        // use it.
        OpenCards(Result(zoneId));
        return Window(kCards);
    }
    // The card requests the server got since the last look: reserved Int32 and the kind byte.
    std::vector<std::string> CardRequests() { return Requests(MsgId::kZoneCardRequest); }
    std::vector<std::string> Requests(uint32_t id)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id))
            out.push_back(f.payload);
        // Moves the mark past every frame the server holds, not just those with this id. A second
        // call then returns only later requests, which lets a test look several times, but frames
        // of other ids that arrived earlier count as seen too.
        m_seen = m_game.frames().size();
        return out;
    }
    // The count constructor is needed because a literal of zero bytes would end at its first one.
    // Request(4) gives five bytes: 00 00 00 00 04.
    static std::string Request(int kind) { return std::string(4, '\0') + std::string(1, static_cast<char>(kind)); }
    // The window closed by the hub (379), as leaving the map closes it.
    void Close()
    {
        Client(MsgId::kZoneRewardCardsClose);
        Frames(1);
    }
    // Gives the payloads of the handled close reports, each expected to be the zone id alone.
    // Tests call TakeHandled beforehand so that earlier messages are not mixed in.
    std::vector<std::string> Closed() { return HandledOf(MsgId::kFloodZoneRewardClosed); }
    static Dax::CTouchImage* Card(Dax::CWidgetForm* form, int n)
    {
        // Cards count from 1, as in the widget names, so Card(form, 3) looks up zone_icon_bg_u3.
        // The result can be null and is asserted before it is dereferenced.
        return Child<Dax::CTouchImage>(form, "zone_icon_bg_u" + std::to_string(n));
    }
};

TEST_F(ZoneCards, TheWindowShowsTheRunsFiguresAndTheZonesRewards)
{
    // A fatal assertion inside EnterWorld leaves only that function. The wrapper makes the failure
    // end the test here, before anything is done without a world.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The clock is set before the window opens, since the figure rows depend on it. 3725 seconds
    // are 1 hour (3600), 2 minutes (120) and 5 seconds, shown as "1:2:5" without leading zeros.
    ClockAt(kDaily, 3725);
    Dax::CWidgetForm* form = Open(kDaily);
    ASSERT_NE(form, nullptr);
    Frames(1);
    const struct {
        const char* name;
        std::string text;
    } texts[] = {{"static_txt_bt", "t104420019"}, {"static_txt_exp", "t104420020"}, {"static_txt_zq", "t104420021"},
                 {"static_txt_tb", "t104420022"}, {"static_txt1", "t103610057"},    {"static_txt2", "t103610054"},
                 {"static_txt3", "t103610055"},   {"static_txt4", "t103610056"},    {"static_txt5", "77"},
                 {"static_txt6", "3"},            {"static_txt7", "1:2:5"},         {"static_txt_tbsz", "500"},
                 {"static_txt_expsz", "1200"},    {"static_txt_zqsz", "0"}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(Text(form, t.name), t.text);
        EXPECT_TRUE(Shown(form, t.name));
        Dax::CStaticText* label = Child<Dax::CStaticText>(form, t.name);
        EXPECT_FALSE(label && DrawnIn(label).empty()) << "drawn";
    }
    EXPECT_TRUE(Shown(form, "currency_frame_91"));
    // The -2 entry shows nothing; the item goes to the first anchor with its count.
    const std::vector<Cell> cells = Cells(form);
    // Fatal on purpose: the lines after it index cells[0], which must not happen with an empty
    // list.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].key, kItem);
    EXPECT_EQ(cells[0].count, "2");
    EXPECT_EQ(cells[0].at.x, At(form, "icon_kdjl01").x);
    EXPECT_EQ(cells[0].at.y, At(form, "icon_kdjl01").y);
    EXPECT_FALSE(Shown(form, "zone_shoutong1")) << "no first-clear reward waiting";
}

TEST_F(ZoneCards, ATapOnARewardOpensItsItemTipReadOnly)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CWidgetForm* form = Open(kDaily);
    ASSERT_NE(form, nullptr);
    Dax::CWidgetForm* cell = nullptr;
    // The reward cells are child forms that share the name zone_pass_grid. The loop keeps the last
    // match, which is unambiguous here because this zone shows a single cell.
    for (engine::Node* child : form->getChildren())
        if (Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(child))
            cell = f->GetName() == "zone_pass_grid" ? f : cell;
    ASSERT_NE(cell, nullptr);
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(tips, nullptr);
    // Tips are closed first so that an open item tip afterwards can only come from this tap.
    tips->CloseAllTips();
    Tap(Child<Dax::CIcon>(cell, "icon_tb"));
    Pass(0.5f);
    ASSERT_TRUE(tips->GetItemTips().IsOpen());
    EXPECT_EQ(tips->GetItemTips().GetTemplateId(), kItem);
    EXPECT_EQ(tips->GetItemTips().GetFrom(), 5);
}

TEST_F(ZoneCards, WithoutTimeSpentTheFigureRowsAreHidden)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // No ClockAt call comes before this, which is the whole difference from the first test. Only
    // the rows about the run disappear; the reward figure checked at the end stays.
    Dax::CWidgetForm* form = Open(kDaily);
    ASSERT_NE(form, nullptr);
    for (const char* name : {"static_txt2", "static_txt3", "static_txt4", "static_txt5", "static_txt6",
                             "static_txt7", "currency_frame_91"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Shown(form, name));
    }
    EXPECT_EQ(Text(form, "static_txt_tbsz"), "500");
}

TEST_F(ZoneCards, TheLongestTimeSpentShowsWholeHoursWithoutWrapping)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The server's largest count reaches the clock as 2^31 seconds, past an int.
    ClockAt(kDaily, 2147483647);
    Dax::CWidgetForm* form = Open(kDaily);
    ASSERT_NE(form, nullptr);
    // 2^31 seconds are 596523 * 3600 + 14 * 60 + 8. The value passed in, one second less, would
    // end in 14:7, and a count wrapped to a negative int would not give these hours at all.
    EXPECT_EQ(Text(form, "static_txt7"), "596523:14:8");
}

TEST_F(ZoneCards, ASecondResultWhileTheWindowStandsChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CWidgetForm* form = Open(kDaily);
    ASSERT_NE(form, nullptr);
    // The second packet differs in zone and figures, so if it were taken up it would show below as
    // another form, other cells or kFlood's id in the close report.
    OpenCards(Result(kFlood, 9, 9));
    EXPECT_EQ(Window(kCards), form);
    EXPECT_EQ(Cells(form).size(), 1u);
    TakeHandled();
    Close();
    EXPECT_EQ(Closed(), std::vector<std::string>{IntsPayload({kDaily})}) << "380 names the first packet's zone";
}

TEST_F(ZoneCards, MoreItemsThanAnchorsShowOnlyWhatTheAnchorsHold)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CWidgetForm* form = Open(kManyItems);
    ASSERT_NE(form, nullptr);
    const std::vector<Cell> cells = Cells(form);
    // Anchor names are "icon_kdjl0" plus the entry's number, a pattern that fits single digits
    // only. Entries past the last anchor get no cell, and the window still opens.
    ASSERT_EQ(cells.size(), static_cast<size_t>(uiw::kZoneCardAnchors)) << "the tenth looks for icon_kdjl010";
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].count, std::to_string(i + 1));
        EXPECT_EQ(cells[i].at.x, At(form, "icon_kdjl0" + std::to_string(i + 1)).x);
    }
}

TEST_F(ZoneCards, TheFloodZonesExperienceComesFromTheFloodZone)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
    ASSERT_NE(zones, nullptr);
    // The flood zone object is made current before the text message arrives, because the
    // experience in that message is what the window is expected to show.
    zones->SetCurZoneObj(new Dax::CFloodZone());
    Server(MsgId::kZoneText, fixtures::ZoneTextMessage(4012, 2, "{\"exp\":98765,\"result\":1}"));
    Dax::CWidgetForm* form = Open(kFlood);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt_expsz"), "98765") << "not the list's 1200";
    EXPECT_EQ(Text(form, "static_txt_tbsz"), "500");
    // The manager is a singleton, so the zone is taken out again to keep it from reaching later
    // tests.
    zones->SetCurZoneObj(nullptr);
}

TEST_F(ZoneCards, NoTapPicksTheDrawnCardOnTheEleventhTickAndTheAnswerTurnsIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // A fixed number replaces the random draw, so the automatic pick is repeatable and the rest of
    // the test can name card 3. It is set before the cards open.
    m_random = [] { return 4L * 1000 + 2; };  // card 3
    // The whole road: 128103 from the server, handed on as 378.
    Server(MsgId::kZoneRewardItems, fixtures::ZoneRewardItemsMessage({}, 0, kDaily, 1, 2));
    ASSERT_TRUE(UntilHandled(MsgId::kZoneRewardCards));
    Frames(1);
    Dax::CWidgetForm* form = Window(kCards);
    ASSERT_NE(form, nullptr);
    // After ten one-second ticks the label reads zero seconds left, yet nothing has been sent. The
    // pick belongs to the tick after zero, so the two steps are checked apart.
    Seconds(10);
    EXPECT_EQ(Text(form, "static_txt8"), "剩0秒");
    EXPECT_TRUE(CardRequests().empty()) << "ten ticks count down only";
    Seconds(1);
    // This count has to come before CardRequests, which moves the mark on and would leave nothing
    // new to count.
    EXPECT_EQ(AtServer(MsgId::kZoneCardRequest, 1).size(), 1u);
    EXPECT_EQ(CardRequests(), std::vector<std::string>{Request(0)}) << "a type 1 zone sends 0";

    // The flip plays on card 3 and ends; the card turns face up and waits for the answer.
    Dax::CTouchImage* card = Card(form, 3);
    ASSERT_NE(card, nullptr);
    // The picture name tells the card's side: zone_icon_bg_u.png is face down, zone_icon_bg_d.png
    // face up. The change marks the end of the flip, the moment from which the closing time runs.
    EXPECT_TRUE(Within(3.f, [&] { return card->GetStrImage() == "zone_icon_bg_d.png"; })) << "the flip ends";
    ASSERT_NE(Card(form, 1), nullptr);
    EXPECT_EQ(Card(form, 1)->GetStrImage(), "zone_icon_bg_u.png") << "the others stay face down";
    EXPECT_TRUE(Cells(form, kAnswer).empty());
    // The record is built in place by a lambda called at once. Only the template id is set; the
    // other fields keep their defaults.
    Server(MsgId::kZoneChosenReward, fixtures::ZoneChosenRewardMessage([] {
               fixtures::ZoneItemRecord r;
               r.templateId = kAnswer;
               return r;
           }()));
    Frames(1);
    const std::vector<Cell> cells = Cells(form, kAnswer);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].at.x, At(form, "icon3").x);
    EXPECT_EQ(cells[0].count, "layout static_txt_11") << "the card's item has no count";

    // Closed five seconds after the flip, posting 380 with the zone.
    TakeHandled();
    // Six seconds leave one to spare over the five-second wait. Clearing the handled messages just
    // before makes the next check see this close alone.
    EXPECT_TRUE(Within(6.f, [&] { return Window(kCards) == nullptr; }));
    EXPECT_EQ(Closed(), std::vector<std::string>{IntsPayload({kDaily})});
    EXPECT_EQ(Hub().FindPanel("m_pShowReward"), nullptr);
}

TEST_F(ZoneCards, AnAnswerAfterTheFlipShowsAtOnceAndTheCloseStillCountsFromTheFlip)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CWidgetForm* form = Open(kDaily);
    ASSERT_NE(form, nullptr);
    Tap(Card(form, 2));
    Frames(1);
    Dax::CTouchImage* card = Card(form, 2);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Within(3.f, [&] { return card->GetStrImage() == "zone_icon_bg_d.png"; }));
    TakeHandled();
    Seconds(3);
    EXPECT_EQ(HandledCount(MsgId::kZoneRewardCardsClose), 0u);
    // The answer is dispatched as an event, without a server packet, three seconds after the card
    // turned. It must appear within one frame and must not restart the closing time.
    CDoAnimator answer;
    answer.nTemplateId = kAnswer;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(answer);
    Frames(1);
    ASSERT_EQ(Cells(form, kAnswer).size(), 1u);
    EXPECT_EQ(Cells(form, kAnswer)[0].at.x, At(form, "icon2").x);
    // Five seconds from the flip: two and a bit are left, not five.
    EXPECT_TRUE(Within(2.5f, [&] { return HandledCount(MsgId::kZoneRewardCardsClose) > 0; }));
}

TEST_F(ZoneCards, OnlyTheFirstPickCountsAndItsLastByteIsTheZonesType)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        int zone;
        int kind;
    } cases[] = {{kDaily, 0}, {kTyped2, 0}, {kFlood, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        Dax::CWidgetForm* form = Open(c.zone);
        ASSERT_NE(form, nullptr);
        Tap(Card(form, 1));
        Frames(1);
        Tap(Card(form, 4));
        Frames(1);
        ASSERT_NE(Card(form, 4), nullptr);
        EXPECT_EQ(Card(form, 4)->GetStrImage(), "zone_icon_bg_u.png");
        // Twelve seconds outlast the eleven ticks of the countdown, so a second, automatic request
        // would be in the list by now. They also cover the flip and the five seconds to the close.
        Seconds(12);  // past the automatic pick; the window closes itself meanwhile
        EXPECT_EQ(CardRequests(), std::vector<std::string>{Request(c.kind)});
        // The next zone needs this window gone, because a standing window ignores a new result and
        // the pass would test the old zone again.
        ASSERT_EQ(Window(kCards), nullptr);
    }
}

TEST_F(ZoneCards, AShortOrGarbledResultShowsPostsAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const std::string whole = Result(kDaily);
    std::vector<std::string> bad;
    // Takes every proper prefix, from the empty payload to one byte short of the whole, so the
    // packet breaks off once inside each field.
    for (size_t n = 0; n < whole.size(); ++n)
        bad.push_back(whole.substr(0, n));
    // The two bytes FF FF replace the leading count; read as a signed 16-bit number they are -1.
    bad.push_back(std::string("\xFF\xFF", 2) + whole.substr(2));  // a negative item count
    std::string attributes = whole;
    // The sum comes to byte 30. Writing 0x80 there sets the sign bit of the count and leaves the
    // length of the packet right, so only the value is bad.
    attributes[2 + 8 + 12 + 4 + 4] = '\x80';  // the first item's attribute count negative
    bad.push_back(attributes);
    for (const std::string& payload : bad) {
        SCOPED_TRACE(payload.size());
        TakeHandled();
        OpenCards(payload);
        EXPECT_EQ(Window(kCards), nullptr);
        // Long enough for a countdown to reach its automatic pick at the eleventh tick, if one had
        // been started without a window.
        Seconds(12);
        Close();
        EXPECT_TRUE(Closed().empty()) << "no 380 for a packet never read";
    }
    // Checked once after the loop: nothing in it moves the request mark, so this covers all the
    // payloads together.
    EXPECT_TRUE(CardRequests().empty());
}

class ZoneCardsNoWindow : public ZoneCards {
protected:
    void WriteAssets() override
    {
        // The flag has to be set before the base class writes the assets, since it decides what
        // gets written.
        m_absent[uiw::kZoneCardsLayout] = true;
        ZoneCards::WriteAssets();
    }
};

TEST_F(ZoneCardsNoWindow, WithoutItsRootWindowTheCardsWaitForTheHubsClose)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    OpenCards(Result(kDaily));
    // The hub's panel exists although its window could not be built, so the hub's close still has
    // something to take down and a zone to report.
    EXPECT_NE(Hub().FindPanel("m_pShowReward"), nullptr);
    TakeHandled();
    Seconds(20);
    EXPECT_EQ(HandledCount(MsgId::kZoneRewardCardsClose), 0u);
    EXPECT_TRUE(CardRequests().empty()) << "no automatic pick";
    Close();
    EXPECT_EQ(Hub().FindPanel("m_pShowReward"), nullptr);
    EXPECT_EQ(Closed(), std::vector<std::string>{IntsPayload({kDaily})}) << "closing still reports the zone";
}

class ZoneCardsNoFirstClearMark : public ZoneCards {
protected:
    void WriteAssets() override
    {
        // Drops a single widget from the layout and keeps the rest, so the window opens. That one
        // gap is enough to leave the cards without touch handlers, while the countdown goes on.
        m_omit[uiw::kZoneCardsLayout] = {"zone_shoutong1"};
        ZoneCards::WriteAssets();
    }
};

TEST_F(ZoneCardsNoFirstClearMark, CardsWithoutTouchHandlersStillPickThemselves)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CWidgetForm* form = Open(kDaily);
    ASSERT_NE(form, nullptr);
    Tap(Card(form, 2));
    // A working tap sends its request at once, so an empty list after ten seconds shows the tap
    // had no effect. The request that follows on the eleventh tick is the automatic one.
    Seconds(10);
    EXPECT_TRUE(CardRequests().empty()) << "the tap reached no handler";
    Seconds(1);
    EXPECT_EQ(AtServer(MsgId::kZoneCardRequest, 1).size(), 1u);
}

TEST_F(ZoneCards, AWaitingFirstClearRewardShowsAtItsAnchorUntilAPickClearsIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
    ASSERT_NE(zones, nullptr);
    // The flag is raised before the window opens, because the extra cell is expected as soon as
    // the window stands.
    zones->SetFirstReward(kDaily, true);
    Dax::CWidgetForm* form = Open(kDaily);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(form, "zone_shoutong1"));
    // The ordinary reward comes first and the first-clear one after it, so cells[1] is the extra.
    // It sits at icon5, apart from the icon_kdjl anchors of the list.
    const std::vector<Cell> cells = Cells(form);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].key, kAnswer);
    EXPECT_EQ(cells[1].count, "1");
    EXPECT_EQ(cells[1].at.x, At(form, "icon5").x);
    Tap(Card(form, 1));
    Frames(1);
    EXPECT_FALSE(zones->GetFirstReward(kDaily));
    EXPECT_EQ(AtServer(MsgId::kZoneCardRequest, 1).size(), 1u);
}

TEST_F(ZoneCards, CopperIsAnItemForTheFirstClearRewardTheAnswerAndTheTip)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
    ASSERT_NE(zones, nullptr);
    zones->SetFirstReward(kCopperFirst, true);
    Dax::CWidgetForm* form = Open(kCopperFirst);
    ASSERT_NE(form, nullptr);
    std::vector<Cell> cells = Cells(form);
    ASSERT_EQ(cells.size(), 1u) << "the first-clear copper shows at its anchor";
    EXPECT_EQ(cells[0].key, kCopper);
    EXPECT_EQ(cells[0].count, "300");
    EXPECT_EQ(cells[0].at.x, At(form, "icon5").x);

    // The cards kept their handlers: a tap picks.
    Tap(Card(form, 2));
    Frames(1);
    EXPECT_EQ(AtServer(MsgId::kZoneCardRequest, 1).size(), 1u);

    // The tap on the copper cell opens its tip.
    Dax::CWidgetForm* cell = nullptr;
    // Only the first-clear cell exists at this point, so the last match is the copper cell.
    for (engine::Node* child : form->getChildren())
        if (auto* f = dynamic_cast<Dax::CWidgetForm*>(child))
            if (f->GetName() == "zone_pass_grid")
                cell = f;
    ASSERT_NE(cell, nullptr);
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(tips, nullptr);
    tips->CloseAllTips();
    Tap(Child<Dax::CIcon>(cell, "icon_tb"));
    Pass(0.5f);
    ASSERT_TRUE(tips->GetItemTips().IsOpen()) << "copper opens its tip";
    EXPECT_EQ(tips->GetItemTips().GetTemplateId(), kCopper);
    tips->CloseAllTips();

    // The server answers copper: it shows on the turned card and the flips go.
    CDoAnimator answer;
    answer.nTemplateId = kCopper;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(answer);
    Dax::CTouchImage* card = Card(form, 2);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Within(3.f, [&] { return card->GetStrImage() == "zone_icon_bg_d.png"; }));
    Frames(1);
    // The list is read anew because the earlier one was taken before the answer. The first-clear
    // cell stays at index 0, and the answer follows at icon2, the anchor of the tapped card 2.
    cells = Cells(form);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].key, kCopper);
    EXPECT_EQ(cells[1].at.x, At(form, "icon2").x);
}

} // namespace

namespace {

using namespace zonecards;

class ZoneCardsNoFlip : public ZoneCardTest {
protected:
    // The flag is set in the constructor, which GoogleTest runs before SetUp, so it is in place
    // before the fixture prepares the client.
    ZoneCardsNoFlip() { m_noFlip = true; }
};

TEST_F(ZoneCardsNoFlip, APickWithoutItsFlipIsSentButTheWindowWaitsForTheHub)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    OpenCards(Result(kDaily));
    Dax::CWidgetForm* form = Window(kCards);
    ASSERT_NE(form, nullptr);
    Tap(Child<Dax::CTouchImage>(form, "zone_icon_bg_u2"));
    Frames(1);
    EXPECT_EQ(AtServer(MsgId::kZoneCardRequest, 1).size(), 1u);
    TakeHandled();
    // Ten seconds are twice the wait that normally follows a flip. The window stays because that
    // wait starts at the flip's end, and for the same reason the card still shows its face-down
    // picture below.
    for (int i = 0; i < 10; ++i)
        Pass(1.0f);
    EXPECT_EQ(HandledCount(MsgId::kZoneRewardCardsClose), 0u) << "no flip ends, so nothing closes";
    EXPECT_EQ(Window(kCards), form);
    ASSERT_NE(Child<Dax::CTouchImage>(form, "zone_icon_bg_u2"), nullptr);
    EXPECT_EQ(Child<Dax::CTouchImage>(form, "zone_icon_bg_u2")->GetStrImage(), "zone_icon_bg_u.png");
}

} // namespace
