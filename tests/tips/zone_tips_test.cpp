// The dungeon description window in the game world, the server on loopback: the opening
// times as a table of texts, the reward text with the level record's amounts (taken in 64
// bits and held to the int range) and its bad entries, the reward bar, the remaining
// entries, the leave and close buttons, the hub's messages 52 and 53 (a short 52 builds
// nothing), and that neither message 19 nor a touch-down closes it.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "LogLines.h"
#include "TipsTextKit.h"
#include "Utility/Utility.h"
#include "fixtures/ZoneRecords.h"
#include "ui/FlatLayout.h"

namespace {

using namespace tipstext;
using Dax::CZoneDescTips;
using loopback::BE32;

// Drives the window by two routes. Own, or a plain new, gives the test a window it holds itself,
// which goes with its unique_ptr; Post followed by Frames sends the same payload through the
// queue, so the hub builds and deletes the window and Desc looks it up by form name. What the
// window shows is compared with the texts given by Texts and the zone constants, and what it
// refuses is looked for in the log through Reports. Cases that open a window call Enter first, and
// a zone record has to be fed before the window that shows its count is filled.
class ZoneTips : public TipsTextTest {
protected:
    std::vector<std::pair<int, std::string>> Texts() const override
    {
        // 103820001 starts with a space, which parts the day from the hours in the expected texts.
        // A time without any day part therefore begins with that space.
        std::vector<std::pair<int, std::string>> out = {
            {103820001, " 开放时间:"}, {103820002, "剩余%d/%d次%n"}, {107020019, "年"}, {101020015, "月"},
            {105420019, "每周"},       {105420020, "每天"}};
        // Day names of 1 to 6; the seventh is missing and reads its fallback.
        const char* days[] = {"一", "二", "三", "四", "五", "六"};
        // Day d + 1 has the id 105420012 + d, so the rows end at 105420017. Day 7 asks for
        // 105420018, and the opening-times case relies on that gap for both the bare "7" and the
        // report; a seventh row would break it.
        for (int d = 0; d < 6; ++d)
            out.push_back({105420012 + d, days[d]});
        return out;
    }
    // The zone takes four bytes and the flag one, also when the flag is 0, because the string is
    // built by count. Five bytes are thus the shortest full payload.
    static std::string Payload(int zone, int flag) { return BE32(static_cast<uint32_t>(zone)) + std::string(1, char(flag)); }
    // Looks the form up afresh at each call. Don't keep the result across Post and Frames, since
    // the hub may have deleted the window by then.
    static Dax::CWidgetForm* Desc() { return Window("form_zone_break"); }
    // The zone records the server sends (128106): each zone with the entries it has used.
    static void Records(Dax::CZoneManager& zones, std::initializer_list<std::pair<int, int>> used)
    {
        std::vector<fixtures::RaidZoneRecord> records;
        for (const auto& u : used) {
            fixtures::RaidZoneRecord r;
            r.zoneId = u.first;
            // The record holds the count in a signed byte, so keep the test values at 127 or
            // below.
            r.used = static_cast<int8_t>(u.second);
            records.push_back(r);
        }
        const fixtures::Bytes bytes = fixtures::ZoneRecordsMessage(records);
        // Goes straight to the manager and not through the queue, so the records count at once and
        // no frame has to run.
        zones.MessageProc(MsgId::kZoneRecords, bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    int Reports(const std::string& text) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", text); }

    // A window of the test's own, fed as the hub feeds it.
    std::unique_ptr<CZoneDescTips> Own(int zone, int flag)
    {
        // The caller owns the window. A failed expectation below doesn't stop the helper, so the
        // pointer is returned in either case.
        std::unique_ptr<CZoneDescTips> tip(new CZoneDescTips());
        const std::string payload = Payload(zone, flag);
        EXPECT_EQ(tip->MessageProc(MsgId::kZoneDescOpen, payload.data(), static_cast<unsigned int>(payload.size())), 0);
        return tip;
    }
};

TEST_F(ZoneTips, TheOpeningTimesReadAsText) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Five bracketed fields: year, month, day of the month, weekdays, hours. Weekdays are read as
    // "w" and a digit, kept in written order and joined by commas: "w7w6" gives 7 before 六, while
    // "w8w0w2" loses 8 and 0 and leaves 二. A "*" is left out, except that a free day and weekday
    // together read 每天. Four fields or six give an empty text.
    const struct {
        const char* source;
        const char* shown;
    } cases[] = {
        {"[*][*][*][*][20:00-22:00]", "每天 开放时间:20:00-22:00"},
        {"[*][*][*][w1w3][19:00]", "每周一,三 开放时间:19:00"},
        {"[*][*][*][w8w0w2][19:00]", "每周二 开放时间:19:00"},
        {"[*][*][*][w7w6][8:00]", "每周7,六 开放时间:8:00"},
        {"[*][*][*][x1w][9:00]", " 开放时间:9:00"},
        {"[2015][*][*][*][10:00]", "2015年,每天 开放时间:10:00"},
        {"[2015][5][*][*][10:00]", "2015年,5月,每天 开放时间:10:00"},
        {"[*][*][9][w5][10:00]", "9Day,每周五 开放时间:10:00"},
        {"[*][*][*][20:00]", ""},
        {"[*][*][*][*][1][2]", ""},
        {"", ""},
        {"]]]]]", ""},
    };
    for (const auto& c : cases) {
        // Starts from a non-empty string, so the rows expecting "" prove that a refused source
        // clears the output and doesn't just leave it alone.
        std::string out = "old";
        CZoneDescTips::ParseOpenTime(c.source, out);
        EXPECT_EQ(out, c.shown) << c.source;
    }
    // The report puts its own brackets around the source, hence the doubled ones around the
    // four-field row.
    EXPECT_GE(Reports("解析[[*][*][*][20:00]]失败"), 1);
    EXPECT_GE(Reports("GetLanguageData(105420018)返回空字符串"), 1);
}

TEST_F(ZoneTips, TheAmountsOfTheLevelRecordAreHeldToTheIntRange) {
    // 46341 x 46341 is 2147488281, just 4634 above INT_MAX, so it finds a product taken in 32
    // bits. Three times INT_MAX is near 2 to the 93rd, beyond 64 bits as well, so holding the
    // value only after the last multiplication would be too late. The sign has to survive: a
    // single negative factor ends at INT_MIN, and a zero stays 0 whatever follows.
    const struct {
        long long basic, factor, count;
        int expected;
    } cases[] = {{100, 2, 3, 600},
                 {100000, 100000, 3, INT_MAX},
                 {-100000, 100000, 3, INT_MIN},
                 {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                 {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
                 {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
                 {46341, 46341, 1, INT_MAX},
                 {0, INT_MAX, INT_MAX, 0},
                 {7, -1, 1, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(CZoneDescTips::ScaledCount(c.basic, c.factor, c.count), c.expected)
            << c.basic << " x " << c.factor << " x " << c.count;
}

TEST_F(ZoneTips, TheRewardsAndTheirBar) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::unique_ptr<CZoneDescTips> tip = Own(kZone, 0);
    // A reference into the window's own list, valid only while tip lives.
    const std::vector<Dax::CItem*>& rewards = tip->GetRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(static_cast<int>(rewards[0]->GetTempleteId()), kExperience);
    EXPECT_EQ(rewards[0]->GetItemCurrentNum(), 600) << "basic experience 100 x 2 x 3";
    EXPECT_EQ(static_cast<int>(rewards[1]->GetTempleteId()), kRewardItem);
    EXPECT_EQ(rewards[1]->GetItemCurrentNum(), 5);
    for (Dax::CItem* r : rewards)
        EXPECT_NE(r->GetIsBind(), 0);

    Dax::CWidgetForm* bar = tip->GetRewardBar();
    ASSERT_NE(bar, nullptr);
    Dax::CScrollWidget* flip = In<Dax::CScrollWidget>(tip->GetWindow(), "flip_area1");
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(bar->getParent(), flip);
    // 222 is three times 74, although two icons are expected. Their centres lie at 37 and 37 + 74
    // = 111, so they take the first two places from the left.
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 222.f);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 74.f);
    std::vector<Dax::CItemIconBox*> icons;
    // Other kinds of children are passed over. The order of the children is kept, which lets
    // icons[k] be compared with rewards[k].
    for (engine::Node* child : bar->getChildren())
        if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(child))
            icons.push_back(box);
    ASSERT_EQ(icons.size(), 2u);
    const float centres[] = {PixelToPhysical(37.f), PixelToPhysical(111.f)};
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(icons[k]->getPosition().x, centres[k]) << k;
        EXPECT_FLOAT_EQ(icons[k]->getPosition().y, PixelToPhysical(37.f)) << k;
        // Compares pointers: the icon must be bound to the very item in the reward list, not to an
        // equal one.
        EXPECT_EQ(icons[k]->GetBindingItem(), rewards[k]);
        EXPECT_TRUE(icons[k]->isVisible());
    }

    // The experience icon stands for an amount: no tip; the item's opens the item tip.
    tip->OnIconItemClicked(icons[0]);
    // Checked before the second click, while no item tip has been opened, so a closed tip here
    // means that this click opened nothing.
    EXPECT_FALSE(Tips().GetItemTips().IsOpen());
    tip->OnIconItemClicked(icons[1]);
    EXPECT_TRUE(Tips().GetItemTips().IsOpen());
    EXPECT_EQ(Tips().GetItemTips().GetFrom(), 5);
}

// The reward text comes from a virtual function, so a different text needs a fixture of its own.
// Entries are parted by ";" and fields by "_".
class ZoneTipsOfAHugeLevel : public ZoneTips {
protected:
    // 100 x 2147483647 x 3 leaves the int range.
    std::string ZoneReward() const override { return "-4_2147483647_3;-3_2_0;-1_2_5"; }
};

TEST_F(ZoneTipsOfAHugeLevel, AnAmountBeyondTheIntRangeIsHeldThere) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::unique_ptr<CZoneDescTips> tip = Own(kZone, 0);
    ASSERT_EQ(tip->GetRewards().size(), 1u) << "only the experience row has an item template";
    // 100 x 2147483647 x 3 is 644245094100, which a plain cut to 32 bits would turn into some
    // unrelated number.
    EXPECT_EQ(tip->GetRewards()[0]->GetItemCurrentNum(), INT_MAX);
    EXPECT_GE(Reports("GetTempletObj Failed:-3"), 1);
    EXPECT_GE(Reports("GetTempletObj Failed:-1"), 1);
}

TEST_F(ZoneTips, BadRewardEntriesAreReportedAndSkipped) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // "1001_1_2_3;7777_1;1001_2;abc"
    std::unique_ptr<CZoneDescTips> tip = Own(kBrokenZone, 1);
    // Of the four entries only "1001_2" survives, with its second field as the count. It stands
    // third, so its presence shows that the walk goes on after a bad entry. Four fields or a bare
    // word are format errors; "7777_1" is well formed but has no template.
    ASSERT_EQ(tip->GetRewards().size(), 1u);
    EXPECT_EQ(tip->GetRewards()[0]->GetItemCurrentNum(), 2);
    EXPECT_GE(Reports("3003副本[1001_1_2_3]的奖励格式错误"), 1);
    EXPECT_GE(Reports("3003副本[abc]的奖励格式错误"), 1);
    EXPECT_GE(Reports("GetTempletObj Failed:7777"), 1);
    EXPECT_EQ(TextOf(tip->GetWindow(), "static_txt2"), "") << "a four-field opening time";
}

TEST_F(ZoneTips, TheTextsAndTheRemainingEntries) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
    ASSERT_NE(zones, nullptr);
    // Must come before Own: the remaining count is put into the text while the window is being
    // filled.
    Records(*zones, {{kZone, 0}});
    std::unique_ptr<CZoneDescTips> tip = Own(kZone, 1);
    Dax::CWidgetForm* w = tip->GetWindow();
    ASSERT_TRUE(Registered(w));
    EXPECT_FLOAT_EQ(w->getPosition().x, uiw::kZoneBreakX) << "the layout's place";
    EXPECT_EQ(TextOf(w, "zone_name_txt"), "天门阵");
    EXPECT_EQ(TextOf(w, "static_txt_intro"), "天门阵的介绍");
    EXPECT_EQ(TextOf(w, "static_txt2"), "每周一,三 开放时间:19:00");
    // None used of 2 leaves 2, and that number fills both "%d". The "%n" has to come out as
    // written; in printf it takes a pointer argument and prints nothing.
    EXPECT_EQ(TextOf(w, "static_txt3"), "剩余2/2次%n") << "the count twice, nothing else";
    EXPECT_EQ(TextOf(w, "static_txt1"), T(103820003));
    EXPECT_EQ(TextOf(w, "currency_btn411"), T(106620063));
    EXPECT_EQ(TextOf(w, "currency_btn412"), T(109420043));

    // Entries used of the daily limit (2 for the story zone, 1 for the broken one).
    const struct {
        int zone;
        int used;  // -1: no zone record
        // Five used of 2 would be -3 and is held at 0. The result is -1 for kOpenZone even with a
        // record, and for 4242, which has no zone data. A limited zone without a record gives 0,
        // not its full limit.
        int left;
    } cases[] = {{kZone, 0, 2}, {kZone, 1, 1}, {kZone, 5, 0}, {kOpenZone, 0, -1}, {4242, 0, -1}, {kBrokenZone, -1, 0}};
    for (const auto& c : cases) {
        // Drops the record of the row before; the last row in particular needs a manager without
        // records.
        zones->Clear();
        if (c.used >= 0)
            Records(*zones, {{c.zone, c.used}});
        EXPECT_EQ(zones->GetResidualFightTimes(c.zone), c.left) << c.zone << " " << c.used;
    }
}

TEST_F(ZoneTips, TheFlagShowsOrHidesTheLeaveButtons) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The 2 shows that any non-zero flag counts as set, not just 1.
    for (int flag : {0, 1, 2}) {
        std::unique_ptr<CZoneDescTips> tip = Own(kZone, flag);
        Dax::CWidgetForm* w = tip->GetWindow();
        EXPECT_TRUE(Shows(w, "currency_btn_close_u1")) << flag;
        EXPECT_EQ(Shows(w, "currency_btn411"), flag != 0) << flag;
        EXPECT_EQ(Shows(w, "currency_btn412"), flag != 0) << flag;
    }
}

TEST_F(ZoneTips, TheHubBuildsOneWindowPer52AndDeletesItOn53) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A payload too short for the zone and its flag builds nothing.
    for (size_t cut : {size_t(0), size_t(3), size_t(4)}) {
        // A cut of 4 leaves the whole zone number but no flag, the longest payload that is still
        // too short.
        Post(MsgId::kZoneDescOpen, Payload(kZone, 1).substr(0, cut));
        Frames(1);
        EXPECT_EQ(Desc(), nullptr) << cut;
    }
    Post(MsgId::kZoneDescOpen, Payload(kZone, 1));
    Frames(1);
    ASSERT_NE(Desc(), nullptr);
    EXPECT_EQ(TextOf(Desc(), "zone_name_txt"), "天门阵");
    Post(MsgId::kZoneDescOpen, Payload(kOpenZone, 0));
    Frames(1);
    EXPECT_EQ(WindowsNamed("form_zone_break"), 1) << "the earlier one was destroyed";
    EXPECT_EQ(TextOf(Desc(), "zone_name_txt"), "无尽塔");

    // Neither 19 nor a touch-down elsewhere closes it; the tips do close.
    ASSERT_TRUE(Tips().ShowTips(std::string("提示")));
    Post(MsgId::kCloseAllTips);
    Frames(1);
    Touch(engine::Vec2(5.f, 5.f));
    // The string tip is the control: its closing shows that the closing signals took effect, so
    // the description window staying open means something.
    EXPECT_FALSE(Tips().GetStringTips().IsOpen());
    EXPECT_NE(Desc(), nullptr);

    Post(MsgId::kZoneDescClose);
    Frames(1);
    EXPECT_EQ(Desc(), nullptr);
}

TEST_F(ZoneTips, TheButtonsAskTheHubToCloseItAndTheLeaveButtonAsksTheServerFirst) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const char* button : {"currency_btn_close_u1", "currency_btn412"}) {
        Post(MsgId::kZoneDescOpen, Payload(kZone, 1));
        Frames(1);
        ASSERT_NE(Desc(), nullptr) << button;
        // Called before the press, so that the expected list holds just the one close message this
        // press causes, not one from an earlier pass.
        TakeHandled();
        Press(In<Dax::CWidget>(Desc(), button));
        // The button only posts the request; the hub deletes the window when the frame runs,
        // outside the button's own callback.
        Frames(1);
        EXPECT_EQ(PostedOf({MsgId::kZoneDescClose}), std::vector<unsigned int>{MsgId::kZoneDescClose}) << button;
        EXPECT_EQ(Desc(), nullptr) << button;
    }
    // Covers both passes above: neither the close button nor currency_btn412 may send the leave
    // request.
    EXPECT_TRUE(AtServer(MsgId::kLeaveZoneRequest).empty());

    Post(MsgId::kZoneDescOpen, Payload(kZone, 1));
    Frames(1);
    ASSERT_NE(Desc(), nullptr);
    TakeHandled();
    Press(In<Dax::CWidget>(Desc(), "currency_btn411"));
    Frames(1);
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kLeaveZoneRequest, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, "") << "the id alone";
    EXPECT_EQ(PostedOf({MsgId::kZoneDescClose}), std::vector<unsigned int>{MsgId::kZoneDescClose});
    EXPECT_EQ(Desc(), nullptr);
}

TEST_F(ZoneTips, AMissingRecordOrWidgetStopsTheFillingWithWhatWasFilled) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    {
        std::unique_ptr<CZoneDescTips> tip(new CZoneDescTips());
        EXPECT_FALSE(tip->ShowTips(4242, true));
        EXPECT_GE(Reports("ZoneDataMgr::GetInstance()->GetZoneData = NULL:4242"), 1);
        EXPECT_TRUE(Registered(tip->GetWindow())) << "the window stays until 53";
        EXPECT_EQ(TextOf(tip->GetWindow(), "zone_name_txt"), "layout zone_name_txt");
    }
    // The braces above end the window's life before this count is taken.
    EXPECT_EQ(WindowsNamed("form_zone_break"), 0) << "deleting it removes the window";

    const std::string path = m_assets + "/ui/960X640/zone_break.ui";
    // The listed widgets are left out of the layout. The file is rewritten between the blocks, and
    // each new window reads the current one.
    ASSERT_TRUE(uiw::WriteZoneBreakLayout(path, {"static_txt3"}));
    {
        std::unique_ptr<CZoneDescTips> tip(new CZoneDescTips());
        EXPECT_FALSE(tip->ShowTips(kZone, true));
        EXPECT_GE(Reports("控件获取失败:static_txt3"), 1);
        EXPECT_EQ(TextOf(tip->GetWindow(), "static_txt2"), "每周一,三 开放时间:19:00");
        // The fill order shows here: static_txt2 comes before the missing static_txt3 and has its
        // text, while static_txt1 and the rewards come later and are untouched.
        EXPECT_EQ(TextOf(tip->GetWindow(), "static_txt1"), "layout static_txt1");
        EXPECT_TRUE(tip->GetRewards().empty());
    }
    // Without the scroll area the rewards are built but the bar is not shown.
    ASSERT_TRUE(uiw::WriteZoneBreakLayout(path, {"flip_area1"}));
    {
        std::unique_ptr<CZoneDescTips> tip(new CZoneDescTips());
        EXPECT_TRUE(tip->ShowTips(kZone, true));
        EXPECT_EQ(tip->GetRewards().size(), 2u);
        ASSERT_NE(tip->GetRewardBar(), nullptr);
        EXPECT_EQ(tip->GetRewardBar()->getParent(), nullptr);
    }
    ASSERT_EQ(std::remove(path.c_str()), 0);
    {
        std::unique_ptr<CZoneDescTips> tip(new CZoneDescTips());
        EXPECT_FALSE(tip->ShowTips(kZone, true));
        // Without a layout file there is no form at all, unlike the unknown zone above, where the
        // window exists with its layout texts.
        EXPECT_EQ(tip->GetWindow(), nullptr);
        EXPECT_GE(Reports(" CWidgetForm::Node = NULL"), 1);
    }
}

// A layout whose button is a plain text lacks the button: the fill stops there with the
// report that names it, as for a button that is not there at all.
TEST_F(ZoneTips, AButtonOfAnotherKindIsReportedAsMissing) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    using uiw::flat::Widget;
    const std::string path = m_assets + "/ui/960X640/zone_break.ui";
    // Each pass turns one button into a text and leaves the other two as buttons, so the report
    // can be tied to that name.
    for (const char* button : {"currency_btn_close_u1", "currency_btn411", "currency_btn412"}) {
        std::vector<Widget> w = {{uiw::flat::kText, "zone_name_txt", 40, 430, 300, 20},
                                 {uiw::flat::kText, "static_txt_intro", 40, 360, 300, 60},
                                 {uiw::flat::kText, "static_txt2", 40, 320, 520, 16},
                                 {uiw::flat::kText, "static_txt3", 40, 296, 520, 16},
                                 {uiw::flat::kText, "static_txt1", 40, 270, 520, 16},
                                 {uiw::flat::kArea, "flip_area1", 40, 170, 520, 90}};
        for (const char* name : {"currency_btn_close_u1", "currency_btn411", "currency_btn412"})
            w.push_back({std::string(name) == button ? uiw::flat::kText : uiw::flat::kBtn, name, 120, 40, 30, 30});
        uiw::flat::Style style;
        style.passive = uiw::flat::Bit(uiw::flat::kText) | uiw::flat::Bit(uiw::flat::kImg);
        ASSERT_TRUE(uiw::flat::WriteFlat(path, uiw::flat::Rect("form_zone_break", uiw::kZoneBreakX, uiw::kZoneBreakY,
                                                               uiw::kZoneBreakWidth, uiw::kZoneBreakHeight),
                                         w, {}, style));
        std::unique_ptr<CZoneDescTips> tip(new CZoneDescTips());
        EXPECT_FALSE(tip->ShowTips(kZone, true)) << button;
        // The log keeps growing over the passes, so exactly 1 also shows that no earlier pass
        // complained about this button.
        EXPECT_EQ(Reports(std::string("控件获取失败:") + button), 1) << button;
        // Rewards are built after the buttons are found, so a fill that stops at any of the three
        // leaves the list empty.
        EXPECT_TRUE(tip->GetRewards().empty()) << button;
    }
}

}  // namespace
