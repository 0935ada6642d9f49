// The dungeon activity panel in the running client: opened through 467 it shows a title
// per zone with its times and entries, selects the zone whose window ends first, fills
// the selected zone's rewards and buttons by its enter mode, adds up the daily totals of
// the zones that count entries, and its buttons send the entry requests or refuse with
// the reason; the flood zone queues and opens its window only inside its hours.

#include "DungeonKit.h"

#include <climits>
#include <map>
#include <set>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Package/CItemIconBox.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/Utility.h"

namespace dungeontest {
namespace {

// Packs the values with the client's own buffer class, so an expected payload can be compared byte
// for byte with one the client sent.
std::string Ints(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    return hudtest::Bytes(b);
}

// The template object of an item id. A result that is missing or not an item comes back as null
// through the dynamic_cast, so comparing with it is meaningful only for ids that have a template.
Dax::CItem* Template(int id)
{
    return dynamic_cast<Dax::CItem*>(
        Dax::CTempletMgr::GetInstance()->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned int>(id)));
}

// The bus's screen reports and map-resource errors while the test runs.
class BusEar : public CObjectBase {
public:
    // Subscribes at construction, so the object has to be created after Start(), when the world's
    // dispatcher exists. Reports sent before that are not recorded.
    BusEar()
    {
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &BusEar::OnReport);
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &BusEar::OnMapRes);
    }
    void OnReport(CReportMessageEvent& e) { reports.push_back(e.strText); }
    void OnMapRes(CCLoadMapResError&) { ++mapErrors; }
    std::vector<std::string> reports;
    int mapErrors = 0;

private:
    CListenerSet m_listeners;
};

class ZoneActivity : public ZoneActivityTest {
protected:
    // Opens the panel and checks the panel object and its window separately, as the two are looked
    // up in different ways. The checks do not stop the test, so callers still have to test the
    // result for null.
    Dax::CZoneActivityInfo* Opened()
    {
        OpenPanel();
        Dax::CZoneActivityInfo* panel = ActivityPanel();
        EXPECT_NE(panel, nullptr);
        EXPECT_NE(PanelWindow(), nullptr);
        return panel;
    }
    // Reads the totals strip from left to right as its children stand: first the currencies, then
    // the items. Without a strip the list is empty, which differs from a strip whose cells show
    // "0".
    std::vector<std::string> TotalTexts()
    {
        std::vector<std::string> out;
        Dax::CWidgetForm* strip = ActivityPanel()->GetTotalsStrip();
        if (!strip)
            return out;
        for (engine::Node* child : strip->getChildren())
            if (Dax::CWidgetForm* cell = dynamic_cast<Dax::CWidgetForm*>(child))
                out.push_back(TextIn(cell, "static_txt_11"));
        return out;
    }
};

// ---- opening and selection ----

struct SelectionCase {
    const char* what;
    const char* drillOpen;  // zone 3's open time
    const char* mazeOpen;   // zone 7's
    // Varied because scrolling depends on it: with a list wide enough for the selected title the
    // container stays at 0.
    float listWidth;
    int selected;
    float containerX;
};

class ZoneActivitySelection : public ZoneActivity, public ::testing::WithParamInterface<SelectionCase> {
protected:
    // The open times must be changed after the base's SetUp has made the zone records and before
    // the test calls Start(), which brings them into the client.
    void SetUp() override
    {
        ZoneActivity::SetUp();
        m_listWidth = GetParam().listWidth;
        ZoneSpec(3).openTime = GetParam().drillOpen;
        ZoneSpec(7).openTime = GetParam().mazeOpen;
    }
};

TEST_P(ZoneActivitySelection, TheSoonestEndingZoneIsSelectedAndScrolledIntoView)
{
    const SelectionCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    // Both requests went out with the opening.
    EXPECT_EQ(Requests(MsgId::kDungeonActivitySpend, 1).size(), 1u);
    EXPECT_GE(Requests(MsgId::kChallengeInfoAsk, 1).size(), 1u);

    // The detail's zone id tells which title was selected, without any tap having been made.
    EXPECT_EQ(panel->GetProfit().nZoneId, c.selected);
    const Dax::SActivityTitle* title = TitleOf(c.selected);
    ASSERT_NE(title, nullptr);
    // Titles are 160 wide, so the second one spans 160 to 320. In a list of 300 the container
    // moves by 300 - 320 = -20, just enough to show the title's right edge.
    EXPECT_FLOAT_EQ(panel->GetTitleList()->GetContainer()->getPositionX(), c.containerX);
    EXPECT_FLOAT_EQ(panel->GetMarker()->getPositionX(), title->pForm->getPositionX()) << "the marker is on it";
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(panel->GetMarker()));
    EXPECT_TRUE(Drawn(title->pName));
    EXPECT_TRUE(Drawn(title->pPicture));
}

// In the last two cases zone 3 closes at 22:00 and zone 7 at 12:00, so 7 is chosen although it
// stands second. In the first case both have the same window, and the first title, zone 3, is
// taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneActivitySelection,
    ::testing::Values(
        SelectionCase{"no zone in its cycle: the first title", "[*][*][*][*][00:00-23:59]", "[*][*][*][*][00:00-23:59]",
                      uiw::kZoneActivityListWidth, 3, 0.f},
        SelectionCase{"the maze ends first, its title in view", "[*][*][*][*][08:00-22:00]",
                      "[*][*][*][*][08:00-12:00]", uiw::kZoneActivityListWidth, 7, 0.f},
        // The second title's right edge (320) lies beyond a 300-wide list.
        SelectionCase{"the maze ends first beyond the list's edge", "[*][*][*][*][08:00-22:00]",
                      "[*][*][*][*][08:00-12:00]", 300.f, 7, -20.f}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ZoneActivity, AZoneWithoutItsRecordLosesOnlyItsTitle)
{
    DropZone(7);
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TitleZones(), (std::vector<int>{3, 3001, 3002, 3003, 3005, 3004})) << "3005 stands before 3004";
    const std::vector<Dax::SActivityTitle>& titles = panel->GetTitles();
    for (size_t i = 0; i < titles.size(); ++i) {
        // The places are counted over the titles that exist, so the missing zone leaves no gap:
        // 3001 moves up to 160, where zone 7 would have stood.
        EXPECT_FLOAT_EQ(titles[i].pForm->getPositionX(), 160.f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(titles[i].pForm->getPositionY(), 0.f);
    }
    // That is 1120, although the six titles fill no more than 960.
    EXPECT_FLOAT_EQ(panel->GetTitleList()->GetContainer()->getContentSize().width, 7 * 160.f)
        << "seven title widths whatever the number of titles";
    Frames(1, 0.f);
    std::vector<std::string> names;
    for (const Dax::SActivityTitle& t : titles) {
        EXPECT_TRUE(Drawn(t.pName)) << t.nZoneId;
        names.push_back(t.pName->GetText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"校场挑战", "抵抗外敌", "八卦阵", "剑阵", "水淹七军", "梅花阵"}));
}

TEST_F(ZoneActivity, TheCloseButtonPostsItsCloseThenTheSandFieldQuestionsClose)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Opened(), nullptr);
    TakeHandled();
    Dax::CButton* close = dynamic_cast<Dax::CButton*>(PanelWindow()->GetChild("currency_btn_close_d1"));
    ASSERT_NO_FATAL_FAILURE(TapWidget(close));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzCancelAskClose));
    // The order matters here: 468 must be handled before 10124. Waiting for the later one first
    // makes sure that both are in the record.
    EXPECT_EQ(TakeHandledOf({MsgId::kRankDungeonActivityClose, MsgId::kScbzCancelAskClose}),
              (std::vector<unsigned int>{468, 10124}));
    EXPECT_EQ(PanelWindow(), nullptr);
    EXPECT_EQ(ActivityPanel(), nullptr);
    // A confirmed entry with the panel gone reaches nothing.
    Post(MsgId::kZoneActivitySingleGo);
    // The posted message needs frames to be handled. Without them the empty request list would
    // prove nothing.
    Frames(2, 0.f);
    EXPECT_TRUE(Requests(MsgId::kZoneActivityEnter).empty());
}

// ---- titles and open times ----

TEST_F(ZoneActivity, EachTitleTellsItsOpenTimesAndWhatIsLeft)
{
    SetColumn(ZoneSpec(3002), 8, 50);  // above the hero's level
    ZoneSpec(3003).openTime = "[*][*][*][w1][10:00-22:00]";  // today is a Tuesday
    ZoneSpec(3004).dailyTimes = -1;           // counts no entries
    ZoneSpec(3001).dailyTimes = 0;            // none left
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Opened(), nullptr);
    const std::string allDay = "t105420020\r\n00:00-23:59";
    // The colour goes with the kind of text: green for entries left, red for a reason not to
    // enter, white for a zone that does not count entries. Level and weekday replace the count, so
    // 3002 and 3003 show no number although neither has been used up.
    const struct {
        int zone;
        std::string time, count;
        engine::Color3B colour;
    } cases[] = {
        {3, allDay, "还有3次", engine::Color3B(0, 255, 0)},  // the challenge info's count
        {7, allDay, "还有1次", engine::Color3B(0, 255, 0)},
        {3001, allDay, "t105420003", engine::Color3B(255, 0, 0)},
        {3002, allDay, "需要等级50", engine::Color3B(255, 0, 0)},
        {3003, "周一\r\n10:00-22:00", "t105420026", engine::Color3B(255, 0, 0)},
        {3004, "t105420001", "t105420002", engine::Color3B(255, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const Dax::SActivityTitle* title = TitleOf(c.zone);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->pTime->GetText(), c.time);
        EXPECT_EQ(title->pCount->GetText(), c.count);
        const engine::Color3B got = title->pCount->GetColor();
        // The colours are compared as lists of ints, so a failure prints the three numbers instead
        // of raw bytes.
        EXPECT_EQ(std::vector<int>({got.r, got.g, got.b}), std::vector<int>({c.colour.r, c.colour.g, c.colour.b}));
    }
    // A selected zone without entries left hides its buttons and shows the used-up text.
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    Dax::CZoneActivityInfo* panel = ActivityPanel();
    EXPECT_FALSE(Shown(panel->GetSingleBtn()));
    EXPECT_FALSE(Shown(panel->GetGroupBtn()));
    EXPECT_FALSE(Shown(panel->GetNoTimeBtn()));
    EXPECT_TRUE(Shown(panel->GetUsedUpText()));
    EXPECT_TRUE(Shown(panel->GetUsedUpFrame()));
    // So does a zone that counts none (-1).
    ASSERT_NO_FATAL_FAILURE(Select(3004));
    EXPECT_FALSE(Shown(panel->GetSingleBtn()));
    EXPECT_TRUE(Shown(panel->GetUsedUpText()));
}

TEST_F(ZoneActivity, OpenTimesReadAsDaysThenTheDailyWindow)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Exactly five bracketed fields are accepted. A "*" adds nothing in the year, month and day
    // fields, but in the weekday field it adds t105420020, which is why the 2014 case ends with
    // that id. Named days are joined by commas; a day number that does not exist and stray letters
    // are skipped.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"[*][*][*][*][10:00-22:00]", "t105420020\r\n10:00-22:00"},
        {"[*][*][*][w1w3w5][18:00-21:00]", "周一,周三,周五\r\n18:00-21:00"},
        {"[2014][*][*][*][00:00-23:59]", "2014t107020019,t105420020\r\n00:00-23:59"},
        {"[*][12][25][w7][20:00-21:00]", "12t101020014,25t101020015,周日\r\n20:00-21:00"},
        {"[*][*][*][w8xw2w][20:00-21:00]", "周二\r\n20:00-21:00"},  // no such day, a stray letter
        {"[*][*][*][*][*][10:00-22:00]", ""},                       // six fields
        {"[*][*][*][10:00-22:00]", ""},                             // four
    };
    for (const auto& c : cases) {
        // Starts with a text of its own, so the malformed cases show that the result is cleared
        // and not merely left alone.
        std::string out = "old";
        EXPECT_EQ(Dax::CZoneActivityInfo::_ParseOpenTime(c.text, out), c.shown) << c.text;
        EXPECT_EQ(out, c.shown);
    }
}

TEST_F(ZoneActivity, TheFloodZonesHoursHoldBothEndsOnTheirDaysOnly)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Both ends belong to the window: 21:00 is inside, 21:01 is not. A weekday field without a
    // valid day counts as every day, and a missing last bracket is tolerated, but four fields are
    // refused. 35791396 hours are 2147483760 minutes, past the 32-bit limit of 2147483647; a
    // wrapped end would be negative and would put 20:30 outside.
    const struct {
        const char* text;
        int weekday, hour, minute;
        bool inside;
    } cases[] = {
        {"[*][*][*][w2w6][20:00-21:00]", 2, 20, 0, true},  {"[*][*][*][w2w6][20:00-21:00]", 2, 21, 0, true},
        {"[*][*][*][w2w6][20:00-21:00]", 6, 20, 30, true}, {"[*][*][*][w2w6][20:00-21:00]", 2, 21, 1, false},
        {"[*][*][*][w2w6][20:00-21:00]", 2, 19, 59, false}, {"[*][*][*][w2w6][20:00-21:00]", 3, 20, 30, false},
        {"[*][*][*][*][20:00-21:00]", 7, 20, 30, true},    {"[*][*][*][xx][20:00-21:00]", 4, 20, 30, true},
        {"[*][*][*][w2w6][20:00-21:00", 2, 20, 30, true},   {"[*][*][w2][20:00-21:00]", 2, 20, 30, false},
        // Hours far past a day count as written, without wrapping.
        {"[*][*][*][*][0:00-35791396:0]", 3, 20, 30, true},  {"[*][*][*][*][35791395:0-35791396:0]", 3, 20, 30, false},
    };
    for (const auto& c : cases) {
        // The clock runs in milliseconds and At gives seconds. It is set before every call,
        // because FloodZoneDate takes no time as an argument and reads the current one.
        m_nowMs = At(c.weekday, c.hour, c.minute) * 1000;
        EXPECT_EQ(Dax::CZoneActivityInfo::FloodZoneDate(c.text), c.inside)
            << c.text << " on day " << c.weekday << " at " << c.hour << ":" << c.minute;
    }
}

// ---- the selected zone's detail ----

TEST_F(ZoneActivity, RewardListsAddUpPerRewardAndAmountsAboveTenThousandShrink)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    typedef std::map<int, long long> Totals;
    // An entry is id_amount or id_factor_amount. For -4, -3 and -1 the three-part form multiplies
    // with the level's basic value, so -3_2_3 gives 2 * 3 * 20 = 120. Entries of one id are added:
    // 6000 + 100 = 6100. Both the product and the sum stop at the bounds, so adding 5 to LLONG_MAX
    // changes nothing.
    const struct {
        const char* list;
        Totals totals;
    } cases[] = {
        {"-4_5000;-1_200;7001_2", {{-4, 5000}, {-1, 200}, {7001, 2}}},
        {"-4_2_3", {{-4, 2 * 3 * kBasicExp}}},  // factor and amount of the level's basic value
        {"-4_2_3;-4_100", {{-4, 6100}}},
        {"-3_2_3;-1_1_1", {{-3, 2 * 3 * 20}, {-1, 50}}},
        {"-5_2_3;7001_4_5", {{-5, 3}, {7001, 5}}},  // other ids take the third field as it is
        {";;-5_30;", {{-5, 30}}},
        {"1_2_3_4;-1_5;7002", {{-1, 5}}},  // malformed entries are skipped
        // Table values past 64 bits stop at the 64-bit bounds instead of wrapping.
        {"-4_2147483647_2147483647", {{-4, LLONG_MAX}}},
        {"-1_-2147483648_2147483647", {{-1, LLONG_MIN}}},
        {"-4_2147483647_2147483647;-4_2147483647_2147483647;-4_5", {{-4, LLONG_MAX}}},
    };
    for (const auto& c : cases) {
        Totals got;
        Dax::CZoneActivityInfo::SumRewards(c.list, 3001, got);
        EXPECT_EQ(got, c.totals) << c.list;
    }
    // The shortening starts above 10000 and cuts the rest off, so 10001 gives 1万 and 25000 gives
    // 2万. Negative amounts are written out whatever their size.
    const struct {
        long long amount;
        const char* text;
    } amounts[] = {{0, "0"}, {10000, "10000"}, {10001, "1万"}, {25000, "2万"}, {-20000, "-20000"}};
    for (const auto& a : amounts)
        EXPECT_EQ(Dax::CZoneActivityInfo::AmountText(a.amount), a.text) << a.amount;
}

TEST_F(ZoneActivity, TheDetailLaysOutTheSelectedZonesRewards)
{
    // The three rewards of 3001 cover a shortened amount, a plain one and an item, while 3003 pays
    // in a currency that 3001 lacks. Switching between them therefore has to hide rows as well as
    // fill them.
    ZoneSpec(3001).reward = "-4_20000;-1_800;7001_2";
    ZoneSpec(3003).reward = "-5_25000";
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    // Used across the later Select calls too: the rows and boxes are the same widgets, filled anew
    // for each zone.
    const Dax::SSingleActivityProfit& p = panel->GetProfit();
    EXPECT_EQ(TextIn(PanelWindow(), "static_txt_fbmc"), "抵抗外敌");
    EXPECT_EQ(TextIn(PanelWindow(), "static_txt_fbjs"), "抵抗外敌的说明");
    EXPECT_TRUE(Shown(p.rows[Dax::kRewardExp].pFrame));
    EXPECT_EQ(p.rows[Dax::kRewardExp].pAmount->GetText(), "2万");
    EXPECT_TRUE(Shown(p.rows[Dax::kRewardMoney].pFrame));
    EXPECT_EQ(p.rows[Dax::kRewardMoney].pAmount->GetText(), "800");
    EXPECT_FALSE(Shown(p.rows[Dax::kRewardLijing].pFrame));
    EXPECT_FALSE(Shown(p.rows[Dax::kRewardZhenQi].pFrame));
    // Rows follow each other from the base, each frame 100 wide and 3 apart.
    EXPECT_FLOAT_EQ(p.rows[Dax::kRewardExp].pFrame->getPositionX(), p.base.x);
    // Money follows experience directly, one frame and one gap further on. The hidden rows of this
    // zone take up no space.
    EXPECT_FLOAT_EQ(p.rows[Dax::kRewardMoney].pFrame->getPositionX(), p.base.x + 100.f + PixelToPhysical(3.f));
    EXPECT_FLOAT_EQ(p.rows[Dax::kRewardMoney].pAmount->getPositionX(),
                    p.rows[Dax::kRewardMoney].pFrame->getPositionX() + 34.f) << "the amount moves with its frame";
    ASSERT_TRUE(Shown(p.boxes[0]));
    EXPECT_EQ(p.boxes[0]->GetBindingItem(), Template(7001));
    // The zone has one item, so the remaining boxes must be hidden instead of standing empty.
    for (int i = 1; i < Dax::kZoneItemBoxes; ++i)
        EXPECT_FALSE(Shown(p.boxes[i])) << i;
    EXPECT_TRUE(Shown(p.rows[Dax::kRewardExtra].pFrame)) << "3001 has the extra row";
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(p.rows[Dax::kRewardExp].pAmount));

    // Lijing is never shortened; the maze has no extra row.
    ASSERT_NO_FATAL_FAILURE(Select(3003));
    EXPECT_EQ(p.rows[Dax::kRewardLijing].pAmount->GetText(), "25000");
    EXPECT_FALSE(Shown(p.rows[Dax::kRewardExp].pFrame));
    EXPECT_FALSE(Shown(p.boxes[0]));
    ASSERT_NO_FATAL_FAILURE(Select(7));
    EXPECT_FALSE(Shown(p.rows[Dax::kRewardExtra].pFrame));
}

TEST_F(ZoneActivity, EightItemRewardsFillTheSixBoxesOnTwoLines)
{
    // Four currency rows first: the third box passes six frame widths.
    std::string reward = "-4_100;-5_10;-3_10;-1_10";
    // The ids are appended from the highest to the lowest, so the boxes come out in ascending
    // order only if the panel sorts them and does not follow the list. With eight items and six
    // boxes, the two highest ids are dropped.
    for (int id = kFirstItem + kItemCount - 1; id >= kFirstItem; --id)
        reward += ";" + std::to_string(id) + "_" + std::to_string(id - kFirstItem + 1);
    reward += ";9999_1";  // no template: no box
    ZoneSpec(3002).reward = reward;
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(3002));
    const Dax::SSingleActivityProfit& p = panel->GetProfit();
    // Collects the distinct heights of the boxes, so its size is the number of lines they stand
    // on.
    std::set<float> lines;
    for (int i = 0; i < Dax::kZoneItemBoxes; ++i) {
        ASSERT_TRUE(Shown(p.boxes[i])) << i;
        EXPECT_EQ(p.boxes[i]->GetBindingItem(), Template(kFirstItem + i)) << "the six lowest ids in order";
        lines.insert(p.boxes[i]->getPositionY());
    }
    EXPECT_EQ(lines.size(), 2u) << "past six frame widths the boxes go on one second line; boxes "
                                << p.boxes[0]->getContentSize().width << " wide";
    // The set is sorted, so this is the larger of the two heights; it lies 37 pixels, in physical
    // units, above the base.
    EXPECT_FLOAT_EQ(*lines.rbegin(), p.base.y + PixelToPhysical(37.f));
    Frames(1, 0.f);
    for (int i = 0; i < Dax::kZoneItemBoxes; ++i)
        EXPECT_TRUE(Drawn(p.boxes[i]->GetIconSprite())) << i;
}

TEST_F(ZoneActivity, TheEnterModesChooseTheButtons)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    // The two button places are read from the layout tree the test installs, so the expected
    // values follow that layout if it is changed.
    const uiw::LayoutPiece layout = uiw::ZoneActivityMainTree();
    float singleX = 0, groupX = 0;
    for (const uiw::LayoutPiece& k : layout.kids) {
        if (k.c.name == "currency_btn211")
            singleX = k.c.x;
        if (k.c.name == "currency_btn212")
            groupX = k.c.x;
    }
    // A single button that stands alone takes the group button's place; with both shown it keeps
    // its own. In mode 5 the group button is visible but disabled, and the caption changes.
    // `singleAt` and `caption` are not checked for 3002, which has no single button.
    const struct {
        int zone;
        bool single, group, groupEnabled, noTime;
        float singleAt;
        const char* caption;
    } cases[] = {
        {3004, true, false, true, true, groupX, "t104420017"},   // mode 1: the single button where the group's stands
        {3002, false, true, true, true, singleX, "t104420017"},  // mode 2
        {3003, true, true, false, true, singleX, "t104420016"},  // mode 5
        {3001, true, true, true, true, singleX, "t104420017"},   // both
        {7, true, false, true, false, groupX, "t104420017"},     // the maze: single only, no no-time button
        {3, true, false, true, false, groupX, "t104420017"},     // mode 1, no no-time button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ASSERT_NO_FATAL_FAILURE(Select(c.zone));
        EXPECT_EQ(Shown(panel->GetSingleBtn()), c.single);
        EXPECT_EQ(Shown(panel->GetGroupBtn()), c.group);
        EXPECT_EQ(Shown(panel->GetNoTimeBtn()), c.noTime);
        EXPECT_EQ(panel->GetGroupBtn()->GetIsEnable(), c.groupEnabled);
        EXPECT_FALSE(Shown(panel->GetUsedUpText()));
        if (c.single) {
            EXPECT_FLOAT_EQ(panel->GetSingleBtn()->getPositionX(), c.singleAt);
            EXPECT_EQ(panel->GetSingleBtn()->GetText(), c.caption);
        }
    }
    // The last case was zone 3, so the drawn state checked here is that of a zone with a single
    // button and no no-time button.
    Frames(1, 0.f);
    EXPECT_FALSE(Drawn(panel->GetNoTimeBtn()));
    EXPECT_TRUE(Drawn(panel->GetSingleBtn()));
}

TEST_F(ZoneActivity, TheMazeShowsItsExtraRewardBlock)
{
    // The list mixes good and useless entries. Experience is 2 * 3 * kBasicExp, and the -4 at the
    // end has no amount and does not reset it. Of the two -5 entries the 30 wins over the 9;
    // unlike the normal rewards, they are not added to 39.
    SetColumn(ZoneSpec(7), 23, std::string("-4_2_3;-5_9;-5_30;-2_7;-4"));
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(7));
    const Dax::SMiGongAddCtrls& maze = panel->GetMazeBlock();
    EXPECT_TRUE(Shown(maze.pTitleFrame));
    EXPECT_TRUE(Shown(maze.pExpAmount));
    EXPECT_EQ(maze.pExpAmount->GetText(), std::to_string(2 * 3 * kBasicExp));
    EXPECT_TRUE(Shown(maze.pLijingAmount));
    EXPECT_EQ(maze.pLijingAmount->GetText(), "30") << "a later entry overwrites";
    EXPECT_EQ(TextIn(PanelWindow(), "static_txt_jbjl"), "t105420006");
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(maze.pLijingAmount));

    // Leaving the maze has to hide the block again, because the panel keeps its widgets from one
    // selection to the next. The caption changes along with it.
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    EXPECT_FALSE(Shown(maze.pTitleFrame));
    EXPECT_FALSE(Shown(maze.pExpAmount));
    EXPECT_FALSE(Shown(maze.pLijingCell));
    EXPECT_EQ(TextIn(PanelWindow(), "static_txt_jbjl"), "t105420007");
}

TEST_F(ZoneActivity, AMazeWithOnlyLijingShowsHalfTheBlock)
{
    // The base package's maze list without its experience.
    SetColumn(ZoneSpec(7), 23, std::string("-5_30"));
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(7));
    // The title and the lijing part must appear without the experience part: each half depends on
    // its own entry in the list.
    const Dax::SMiGongAddCtrls& maze = panel->GetMazeBlock();
    EXPECT_TRUE(Shown(maze.pTitle));
    EXPECT_TRUE(Shown(maze.pLijingCell));
    EXPECT_EQ(maze.pLijingAmount->GetText(), "30");
    EXPECT_FALSE(Shown(maze.pExpCell));
    EXPECT_FALSE(Shown(maze.pExpAmount));
}

TEST_F(ZoneActivity, AMazeExperiencePastSixtyFourBitsStopsAtItsBound)
{
    SetColumn(ZoneSpec(7), 23, std::string("-4_2147483647_2147483647"));
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(7));
    // The product goes past 64 bits and stops at 9223372036854775807. Divided by ten thousand and
    // cut off, that leaves 922337203685477, so the amount is bounded first and shortened
    // afterwards.
    EXPECT_EQ(panel->GetMazeBlock().pExpAmount->GetText(), "922337203685477万") << "the 64-bit bound in ten-thousands";
}

// ---- the daily totals ----

class ZoneActivityTotals : public ZoneActivity, public ::testing::WithParamInterface<int> {};

// The parameter is the number of entries already used, 0 or 2. The expected totals are the same
// for both, since what counts is whether a zone counts entries and not how many are left.
TEST_P(ZoneActivityTotals, EveryZoneThatCountsEntriesAddsItsRunOnce)
{
    ZoneSpec(3004).dailyTimes = -1;  // its 300 money stays out
    ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    // 3: 3000 exp, 500 money; 7: 40 lijing; 3001: 20000 exp, 800 money, 2 of the item;
    // 3002: 600 true qi, 1 item; 3003: 120 lijing; 3005: 8000 exp.
    EXPECT_EQ(TotalTexts(), (std::vector<std::string>{"3万", "160", "600", "1300", "3"}));
    // Four currencies and one item. Experience is 3000 + 20000 + 8000 = 31000, shown as 3万; lijing
    // 40 + 120 = 160; money 500 + 800 = 1300, which would be 1600 with zone 3004; the item 2 + 1 =
    // 3.
    EXPECT_EQ(panel->GetTotalsCells(), 5);
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(panel->GetTotalsStrip()));
}

// Zones without entries left still add their rewards.
INSTANTIATE_TEST_SUITE_P(Used, ZoneActivityTotals, ::testing::Values(0, 2));

TEST_F(ZoneActivity, TotalsShowEveryCurrencyAndAtMostTenItems)
{
    // With every list emptied first, the currencies must still have their four cells, each showing
    // 0. Unlike the detail's rows, they are not hidden when there is nothing to add.
    for (fixtures::ZoneActivitySpec& spec : m_zones)
        spec.reward.clear();
    std::string reward;
    for (int id = kFirstItem; id < kFirstItem + kItemCount; ++id)
        reward += std::to_string(id) + "_1;";
    ZoneSpec(3001).reward = reward;
    ZoneSpec(3002).reward = reward + "9999_3";  // no template: no cell
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> want = {"0", "0", "0", "0"};
    // Every item stands once in each of the two zones, so each cell shows 1 + 1 = 2. Id 9999 adds
    // no further cell.
    want.insert(want.end(), kItemCount, "2");
    EXPECT_EQ(TotalTexts(), want);
}

TEST_F(ZoneActivity, TotalsItemCellsWearTheirTemplatesQualityFrame)
{
    // Has to be set before Start(), like the zone records, so that the templates carry their
    // colours when the client loads them.
    m_itemColours = true;
    for (fixtures::ZoneActivitySpec& spec : m_zones)
        spec.reward.clear();
    ZoneSpec(3001).reward = "7001_1;7003_2;7005_1";
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    Dax::CWidgetForm* strip = panel->GetTotalsStrip();
    ASSERT_NE(strip, nullptr);
    std::vector<int> keys, colours;
    for (engine::Node* child : strip->getChildren()) {
        Dax::CWidgetForm* cell = dynamic_cast<Dax::CWidgetForm*>(child);
        // A child that is not a form, or a form without the icon, gives null and ends the test
        // here, so the lists below always describe complete cells.
        Dax::CIcon* icon = cell ? dynamic_cast<Dax::CIcon*>(cell->GetChild("icon_tb")) : nullptr;
        ASSERT_NE(icon, nullptr);
        keys.push_back(icon->getKey());
        colours.push_back(Dax::GetItemColorEff(icon));
    }
    // The currency cells carry no frame; each item its template's default colour.
    EXPECT_EQ(keys, (std::vector<int>{0, 0, 0, 0, 7001, 7003, 7005}));
    EXPECT_EQ(colours, (std::vector<int>{-1, -1, -1, -1, 1, 3, 5}));
}

// ---- refreshes ----

TEST_F(ZoneActivity, ThePanelsOwnEntryCountFollowsTheZonesKind)
{
    ZoneSpec(3002).dailyTimes = -1;
    ASSERT_NO_FATAL_FAILURE(Start(1));
    Dax::CZoneActivityInfo panel;  // the count needs no window
    // The source of the count depends on the zone. The drill ground has its own counter and still
    // shows 3 although Start(1) marks one entry as used; 3001 has two a day and one used, so 1 is
    // left. A zone without a record gives the same -1 as one that counts nothing.
    const struct {
        int zone, left;
    } cases[] = {
        {3002, -1},  // counts no entries
        {3, 3},      // the drill ground's challenges
        {7, 1},      // the maze
        {3004, 1},   // single entry: the zone record
        {3001, 1},   // others: the team record
        {8888, -1},  // no record
    };
    for (const auto& c : cases)
        EXPECT_EQ(panel._GetResidualTimes(c.zone), c.left) << c.zone;
    // A negative remainder from the server is shown as 0, which keeps it apart from the -1 that
    // means no counting.
    Dax::CGlobalInstanceMsg::GetInstance()->GetChanllengeInfo()->nRemainCount = -2;
    EXPECT_EQ(panel._GetResidualTimes(3), 0);

    // A server count far below zero leaves more than 32 bits hold: the count stops at the bound.
    fixtures::ZoneTeamRecord team;
    team.zoneId = 3001;
    // Two entries a day minus INT_MIN is 2147483650, three more than an int can hold. Wrapped, it
    // would become negative and read as none left.
    team.used = INT_MIN;
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneTeamRecords, fixtures::ZoneTeamRecordsMessage({team})));
    EXPECT_EQ(panel._GetResidualTimes(3001), INT_MAX);
}

TEST_F(ZoneActivity, TheTitlesFollowTheRecordsAndTheChallengeWatch)
{
    m_hintLevel = 99;  // the hero is below it: the buttons glow
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    EXPECT_EQ(TitleOf(3001)->pCount->GetText(), "还有2次");
    EXPECT_NE(panel->GetGroupBtn()->GetHintEffect(), nullptr) << "both shown: the group button glows";
    EXPECT_EQ(panel->GetSingleBtn()->GetHintEffect(), nullptr);

    // New team records: the manager posts 469 and the titles and the detail follow.
    fixtures::ZoneTeamRecord used;
    used.zoneId = 3001;
    // Two of the two daily entries are used up, so the title changes to the used-up text, and the
    // detail has to change with it because this zone is selected.
    used.used = 2;
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneTeamRecords, fixtures::ZoneTeamRecordsMessage({used})));
    ASSERT_TRUE(UntilHandled(MsgId::kZoneListRefresh));
    Frames(1, 0.f);
    EXPECT_EQ(TitleOf(3001)->pCount->GetText(), "t105420003");
    EXPECT_TRUE(Shown(panel->GetUsedUpText()));
    used.used = 1;
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneTeamRecords, fixtures::ZoneTeamRecordsMessage({used})));
    // The count covers both refreshes since the test began. Waiting for one would be met by the
    // earlier refresh, before the new record has been shown.
    ASSERT_TRUE(UntilHandled(MsgId::kZoneListRefresh, 2));
    Frames(1, 0.f);
    EXPECT_EQ(TitleOf(3001)->pCount->GetText(), "还有1次");
    EXPECT_NE(panel->GetGroupBtn()->GetHintEffect(), nullptr);

    // A challenge starts: the next frame refreshes and the glow goes.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(60, 3001)));
    Frames(1, 0.f);
    EXPECT_EQ(panel->GetGroupBtn()->GetHintEffect(), nullptr);
    EXPECT_EQ(panel->GetSingleBtn()->GetHintEffect(), nullptr);
}

// ---- entering ----

TEST_F(ZoneActivity, TheEnterButtonsSendTheirRequestsOrSayWhy)
{
    SetColumn(ZoneSpec(3002), 3, std::string("[43999]"));  // a map without its resources
    SetColumn(ZoneSpec(3003), 3, std::string("43999"));  // a list without "," or "]": present
    ASSERT_NO_FATAL_FAILURE(Start());
    // Built after Start() for that reason, and before the first entry is tried, so that its error
    // count starts at zero.
    BusEar bus;  // the world's bus stands now
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    TakeHandled();

    // The single entry of zone 3001 (both modes) and of 3004 (single only) ask with kind 0.
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetSingleBtn()));
    ASSERT_NO_FATAL_FAILURE(Select(3004));
    ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetSingleBtn()));
    ASSERT_NO_FATAL_FAILURE(Select(3003));
    Post(MsgId::kZoneActivitySingleGo);  // as the sand-field question confirms it
    Frames(2, 0.f);
    // Requests gives what was sent since the start, in order, so the later counts in this test go
    // on from these three. Zone 3003 is among them, which shows that its map list without brackets
    // was not taken for missing resources.
    EXPECT_EQ(Requests(MsgId::kZoneActivityEnter, 3),
              (std::vector<std::string>{Enter(0, 3001), Enter(0, 3004), Enter(0, 3003)}));
    EXPECT_TRUE(Requests(MsgId::kZoneEnterRequest).empty());

    // The maze below level 43 is refused.
    ASSERT_NO_FATAL_FAILURE(Select(7));
    ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetSingleBtn()));
    EXPECT_EQ(NoticesOf(1), (std::vector<std::string>{"t105420024"}));
    // The maze has a request of its own, so this list, not the activity entry list, has to stay
    // empty after the refusal.
    EXPECT_TRUE(Requests(MsgId::kZoneEnterRequest).empty());

    // The group entry needs a team, even during a challenge, then goes with kind 1.
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    Post(MsgId::kZoneActivityGroupGo);
    Frames(2, 0.f);
    EXPECT_EQ(NoticesOf(1), (std::vector<std::string>{"t105420023"}));
    // From here on the hero has a team. The tap that follows differs from the refused attempt in
    // nothing else.
    Hero()->_SetTroopID(77);
    ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetGroupBtn()));
    EXPECT_EQ(Requests(MsgId::kZoneActivityEnter, 4).back(), Enter(1, 3001));

    // A map without resources: the group entry only raises the error.
    ASSERT_NO_FATAL_FAILURE(Select(3002));
    Post(MsgId::kZoneActivityGroupGo);
    Frames(2, 0.f);
    EXPECT_EQ(bus.mapErrors, 1);
    EXPECT_TRUE(NoticesOf(1).empty());
    ASSERT_NE(PanelWindow(), nullptr);
    // The single entry also says so and closes the panel.
    Post(MsgId::kZoneActivitySingleGo);
    ASSERT_TRUE(UntilHandled(MsgId::kRankDungeonActivityClose));
    Frames(1, 0.f);
    // The counter goes on from the group attempt: one error from that and one from the single
    // entry.
    EXPECT_EQ(bus.mapErrors, 2);
    EXPECT_EQ(NoticesOf(1), (std::vector<std::string>{"t103620023"}));
    EXPECT_EQ(PanelWindow(), nullptr);
    // Three single entries and one group entry. Neither attempt on the map without resources added
    // a request.
    EXPECT_EQ(Requests(MsgId::kZoneActivityEnter).size(), 4u);
}

TEST_F(ZoneActivity, ARunningSweepOrChallengeRefusesEveryEntryFirst)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    // With a team the group entry cannot be refused for lack of one, so the notice checked below
    // can come only from the running sweep.
    Hero()->_SetTroopID(77);
    Dax::CZoneManager::GetInstance()->SetZoneSaodangType(1);
    TakeHandled();
    // 3005 is included because it queues instead of entering directly; the sweep must stop that
    // path too, before a request goes out.
    for (int zone : {3001, 3005}) {
        ASSERT_NO_FATAL_FAILURE(Select(zone));
        ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetSingleBtn()));
        EXPECT_EQ(NoticesOf(2), (std::vector<std::string>{"t103620022"})) << zone;
    }
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetGroupBtn()));
    EXPECT_EQ(NoticesOf(2), (std::vector<std::string>{"t103620022"}));
    ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetNoTimeBtn()));
    EXPECT_EQ(NoticesOf(2), (std::vector<std::string>{"t103620022"}));
    EXPECT_TRUE(Requests(MsgId::kZoneActivityEnter).empty());
    // The zone manager is a singleton that outlives the panel, so the sweep state is taken back
    // before the test ends.
    Dax::CZoneManager::GetInstance()->SetZoneSaodangType(0);
}

TEST_F(ZoneActivity, TheNoTimeButtonPaysReputationFirstThenGoldElseTellsTheShortfall)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    // The price of 3001 is 100 gold or 1000 reputation.
    const struct {
        // Reputation comes first: 1000 is enough and is offered although there is gold as well. At
        // 999 the offer changes to 100 gold, and the last byte of the payload from 1 to 0. With 70
        // gold the tip carries the missing 30; with INT_MIN the shortfall of 2147483748 stops at
        // INT_MAX.
        int reputation, gold;
        std::string confirm;   // the 491 payload, or empty
        std::string notice;    // the kind-2 notice, or empty
        std::string shortTip;  // the 320 payload, or empty
    } cases[] = {
        {1000, 500, Ints({3, 1000, 128215, 3001}) + std::string(1, '\1'), "", ""},
        {999, 100, Ints({3, 100, 128215, 3001}) + std::string(1, '\0'), "", ""},
        {999, 70, "", "需要[100]元宝", Ints({30})},
        {999, INT_MIN, "", "需要[100]元宝", Ints({INT_MAX})},  // a shortfall past 32 bits stops at the bound
    };
    // Turns an expected text into the list that should have been seen, with an empty text meaning
    // no message. One comparison then covers both a missing message and an unwanted second one.
    auto one = [](const std::string& s) { return s.empty() ? std::vector<std::string>() : std::vector<std::string>{s}; };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reputation) + " reputation, " + std::to_string(c.gold) + " gold");
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagReputation, fixtures::ByteWriter().I32(c.reputation).bytes()));
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagGold, fixtures::ByteWriter().I32(c.gold).bytes()));
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetNoTimeBtn()));
        Frames(1, 0.f);
        std::vector<std::string> confirms, shorts, notices;
        // TakeHandled empties the record, so the three kinds of message have to be sorted out in a
        // single pass; a second call would find nothing of this tap.
        for (const hudtest::Handled& h : TakeHandled()) {
            if (h.id == MsgId::kGoldSpendConfirm)
                confirms.push_back(h.payload);
            if (h.id == MsgId::kGoldShortTip)
                shorts.push_back(h.payload);
            if (h.id == 109101) {
                // The notice starts with one byte for its kind, followed by the text. They must be
                // read in this order, and other kinds are passed over so that they do not disturb
                // the comparison.
                Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
                const unsigned char kind = in.ReadUINT8();
                const std::string text = in.ReadString();
                if (kind == 2)
                    notices.push_back(text);
            }
        }
        EXPECT_EQ(confirms, one(c.confirm));
        EXPECT_EQ(notices, one(c.notice));
        EXPECT_EQ(shorts, one(c.shortTip));
        // A spend confirmation the offer opened goes again before the next case.
        Post(MsgId::kPresageConsumeClose);
        Frames(2, 0.f);
    }
}

TEST_F(ZoneActivity, ANoTimePriceWhoseTenfoldPassesThirtyTwoBitsOffersTheBound)
{
    // Reputation costs ten times the gold price, here -3000000000, which is below INT_MIN and is
    // offered as INT_MIN. As the price is negative, a reputation of 0 covers it, so the payload
    // ends with the byte 1 for reputation.
    SetColumn(ZoneSpec(3001), 15, -300000000);
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CZoneActivityInfo* panel = Opened();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(3001));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagReputation, fixtures::ByteWriter().I32(0).bytes()));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapWidget(panel->GetNoTimeBtn()));
    std::vector<std::string> confirms;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == MsgId::kGoldSpendConfirm)
            confirms.push_back(h.payload);
    EXPECT_EQ(confirms, std::vector<std::string>{Ints({3, INT_MIN, 128215, 3001}) + std::string(1, '\1')});
    Post(MsgId::kPresageConsumeClose);
    Frames(2, 0.f);
}

TEST_F(ZoneActivity, TheFloodZoneQueuesFirstAndOpensItsWindowOnlyInItsHours)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    BusEar bus;
    const struct {
        int weekday, hour, minute;
        bool opens;
    } cases[] = {{2, 20, 0, true}, {2, 21, 1, false}, {6, 21, 0, true}, {3, 20, 30, false}};
    // Requests counts from the start of the test, so the number expected grows by one with each
    // case.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.weekday) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        m_nowMs = At(c.weekday, c.hour, c.minute) * 1000;
        // Clears the registration left by the case before, so that every tap starts from a hero
        // who is not queued.
        Dax::CZoneManager::GetInstance()->SetRegisterFloodZoneID(0);
        // A case that opens the match window closes the panel, so the next one has to open it
        // again. After a refusal it is still there and is used as it stands.
        if (!PanelWindow()) {
            ASSERT_NE(Opened(), nullptr);
        }
        ASSERT_NO_FATAL_FAILURE(Select(3005));
        TakeHandled();
        bus.reports.clear();
        ASSERT_NO_FATAL_FAILURE(TapWidget(ActivityPanel()->GetSingleBtn()));
        const std::vector<std::string> queued = Requests(MsgId::kZoneActivityEnter, ++sent);
        ASSERT_EQ(queued.size(), sent);
        // Checked ahead of the branch: the queue request with kind 2 goes out whether or not the
        // window may open.
        EXPECT_EQ(queued.back(), Enter(2, 3005));
        if (c.opens) {
            ASSERT_TRUE(UntilHandled(MsgId::kFloodZoneMatchOpen));
            EXPECT_EQ(TakeHandledOf({MsgId::kRankDungeonActivityClose, MsgId::kFloodZoneMatchOpen}),
                      (std::vector<unsigned int>{468, 392}));
            EXPECT_EQ(Dax::CZoneManager::GetInstance()->GetFloodZoneState(), 1);
            EXPECT_EQ(PanelWindow(), nullptr);
            EXPECT_TRUE(bus.reports.empty());
        } else {
            // Runs frames before checking that nothing was posted, since a message still waiting
            // would otherwise go unnoticed.
            Frames(2, 0.f);
            EXPECT_TRUE(TakeHandledOf({MsgId::kRankDungeonActivityClose, MsgId::kFloodZoneMatchOpen}).empty());
            EXPECT_EQ(Dax::CZoneManager::GetInstance()->GetFloodZoneState(), 0);
            EXPECT_NE(PanelWindow(), nullptr);
            // Outside the hours the reason comes as a report on the bus, not as one of the notices
            // the other refusals use, which is why this test listens with a BusEar.
            EXPECT_EQ(bus.reports, (std::vector<std::string>{"t104420025"}));
        }
    }
}

// ---- a layout without its widgets ----

struct CutCase {
    const char* widget;
    bool opens;
};

class ZoneActivityCut : public ZoneActivity, public ::testing::WithParamInterface<CutCase> {
protected:
    // The widget is taken out before Start(), so the panel meets the incomplete layout on its
    // first opening.
    void SetUp() override
    {
        ZoneActivity::SetUp();
        m_panelCuts.without.insert(GetParam().widget);
    }
};

TEST_P(ZoneActivityCut, ARequiredWidgetMissingKeepsThePanelShut)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Calls OpenPanel directly, because Opened() expects a panel and would fail in the cases where
    // it must stay shut.
    OpenPanel();
    Frames(1, 0.f);
    EXPECT_EQ(PanelWindow() != nullptr, GetParam().opens);
    EXPECT_EQ(ActivityPanel() != nullptr, GetParam().opens) << "the hub forgets a panel that failed";
    // The requests went out either way.
    EXPECT_EQ(Requests(MsgId::kDungeonActivitySpend, 1).size(), 1u);
}

// The first two widgets are required and stop the panel; without any one of the other three it
// still opens. Each case removes a single widget, so the outcome can be laid to that one.
INSTANTIATE_TEST_SUITE_P(Layouts, ZoneActivityCut,
                         ::testing::Values(CutCase{"static_txt_cyj_lj2", false}, CutCase{"currency_btn211", false},
                                           CutCase{"currency_icon_left11", true}, CutCase{"flip_area_max", true},
                                           CutCase{"static_txt_baioti", true}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace dungeontest
