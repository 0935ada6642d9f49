// The story-zone window in the running client: opened through the hub's 369, filled from
// the zone records of the loopback server, read back in the widgets and in what the
// draw recorder drew; its buttons' requests read at the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Engine/Layer.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/zone/ShaChangBaiZhan/ChallengeAsk.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "StoryZoneKit.h"
#include "Utility/SkillBuffInfo.h"
#include "fixtures/VipTables.h"
#include "Utility/Utility.h"

namespace {

using storyzone::Record;
using storyzone::StoryZoneTest;

// Fills the story-zone window with records sent by the server, then checks its title strip, reward
// form, state form and buttons, and the continuous sweep. A test usually enters the world, sends
// records, opens the window and reads widgets through the panel; new records sent while it is open
// rebuild the strip. Expected texts such as t103620009 are a word's number after a t, with any
// figure joined straight on. Derived fixtures replace table rows or assets to reach special
// templates, map ids and number limits. Requests are counted over a whole test, while handled
// messages are emptied with TakeHandled before the step under test.
bool IsRed(Dax::CStaticText* t) { return t && t->GetColor().r == 255 && t->GetColor().g == 0; }

// Returns null for a null title, an absent child or a child that is no static text. IsRed takes
// that null and answers false.
Dax::CStaticText* TitleLabel(Dax::CWidgetForm* title, const char* name)
{
    return title ? dynamic_cast<Dax::CStaticText*>(title->GetChild(name)) : nullptr;
}

// A dark layer over a closed or too-high title: a colour layer among its children.
bool Darkened(Dax::CWidgetForm* title)
{
    // Looks at direct children; a null title gives an empty list and so counts as not darkened.
    for (engine::Node* child : title ? title->getChildren() : std::vector<engine::Node*>())
        if (dynamic_cast<engine::ColorLayer*>(child))
            return true;
    return false;
}

class StoryWindow : public StoryZoneTest {
};

TEST_F(StoryWindow, TheStripTitlesOnlyZonesWithRecordsAndFramesCountByListPosition)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // 1000 passed with every entry used; 1001 without a record; 1002 never entered.
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 2, 1), Record(1002, 0, 0, 0)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Root(), nullptr);

    Dax::CWidgetForm* first = Title(1000);
    Dax::CWidgetForm* third = Title(1002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Title(1001), nullptr) << "a zone without a record gets no title";
    EXPECT_EQ(first->getPosition().x, 0.f);
    // Titles are packed without gaps: 1002 is third in the list, but with 1001 left out it stands
    // one title width from the start, while its frame picture is still number 3.
    EXPECT_EQ(third->getPosition().x, first->getContentSize().width) << "the next title takes the free place";
    Dax::CStaticImage* frame = dynamic_cast<Dax::CStaticImage*>(third->GetChild("currency_grid_mask1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetStrImage(), "zone_frame_3.png") << "pictures count by list position";
    Dax::CScrollWidget* strip = Panel()->GetTitleScroll();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->GetContainer(), nullptr);
    // Two titles of 173 pixels each make up the scroll width; the zone without a record adds
    // nothing to it.
    EXPECT_FLOAT_EQ(strip->GetContainer()->getContentSize().width, 2 * PixelToPhysical(173.f));

    // 1000: open, all entries used, one star (the middle image) and none left.
    EXPECT_EQ(TitleText(first, "static_txt_cs"), "t103620009");
    EXPECT_TRUE(IsRed(TitleLabel(first, "static_txt_cs")));
    EXPECT_FALSE(first->GetChild("currency_icon_fullstar1")->isVisible());
    EXPECT_TRUE(first->GetChild("currency_icon_fullstar2")->isVisible());
    EXPECT_FALSE(first->GetChild("currency_icon_fullstar3")->isVisible());
    EXPECT_FALSE(Darkened(first));
    // 1002: the zone before it in the list has no record, so it is closed.
    EXPECT_EQ(TitleText(third, "static_txt_sj"), "t103620001");
    EXPECT_EQ(TitleText(third, "static_txt_cs"), "t103620002");
    EXPECT_TRUE(Darkened(third));

    // Text and visibility can be read at once, but the draw recorder needs a frame to have run
    // before Drawn can find anything.
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(first->GetChild("static_txt_mc")));
    EXPECT_TRUE(Drawn(third->GetChild("static_txt_mc")));
    EXPECT_TRUE(Drawn(third->GetChild("static_txt_sj")));
    EXPECT_TRUE(Drawn(Panel()->GetSelectFrame()));
}

TEST_F(StoryWindow, WithoutRecordsTheStripIsEmptyAndTheStateFormStaysHidden)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    // Entering the world has already drawn one request or none into account here; the count of 1
    // is read after the opening, so a second request from the window would fail the test.
    EXPECT_EQ(AtServer(MsgId::kZoneDataAsk).size(), 1u) << "the window asks for the records again";
    Dax::CScrollWidget* strip = Panel()->GetTitleScroll();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetContainer()->getContentSize().width, 0.f);
    ASSERT_NE(Panel()->GetSelectFrame(), nullptr);
    EXPECT_EQ(Panel()->GetSelectFrame()->getPosition().x, 0.f);
    EXPECT_EQ(Panel()->GetSelectFrame()->getPosition().y, 0.f);
    // With no title there is no selected zone, so each widget that depends on one has to stay
    // hidden, the enter and sweep buttons among them.
    for (const char* name : {"static_txt_fbmc", "static_txt_csyw", "currency_frame_93", "static_txt_vipgn",
                             "currency_btn213", "currency_frame_92", "static_txt_wkq", "currency_frame_91",
                             "currency_btn211", "currency_btn212"})
        EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(StoryWindow, AZoneOpensWhenTheOneBeforeWasPassedOrUsedUpWithStars)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        int cleared, used, stars;
        // The row holds the state of zone 1000, and open tells whether 1001 may be entered. A pass
        // is enough by itself. Without one, both daily entries must be used and there must be a
        // star: {0, 2, 0} fails for the stars, and {0, 1, 3} fails because one entry is still
        // left.
        bool open;
    } cases[] = {{1, 0, 0, true}, {0, 2, 1, true}, {0, 2, 0, false}, {0, 1, 3, false}};
    for (const auto& c : cases) {
        // A new set of records rebuilds the strip of the open window.
        ASSERT_NO_FATAL_FAILURE(Records({Record(1000, c.cleared, c.used, c.stars), Record(1001, 0, 0, 0)}));
        Dax::CWidgetForm* second = Title(1001);
        ASSERT_NE(second, nullptr);
        const std::string where = std::to_string(c.cleared) + "/" + std::to_string(c.used) + "/" +
                                  std::to_string(c.stars);
        if (c.open) {
            // Open with its two entries left for the day.
            EXPECT_EQ(TitleText(second, "static_txt_sj"), "t103620005") << where;
            // The figure 2 stands between words 103620006 and 103620007: two daily entries, none
            // used, no VIP extra.
            EXPECT_EQ(TitleText(second, "static_txt_cs"), "t1036200062t103620007") << where;
            EXPECT_FALSE(Darkened(second)) << where;
        } else {
            EXPECT_EQ(TitleText(second, "static_txt_sj"), "t103620001") << where;
            EXPECT_TRUE(Darkened(second)) << where;
        }
        // Zone 1000 has no zone before it, so its own result in the row does not close it.
        EXPECT_NE(Title(1000), nullptr) << "the first zone is open once it has a record";
        EXPECT_NE(TitleText(Title(1000), "static_txt_sj"), "t103620001") << where;
    }
}

TEST_F(StoryWindow, TheRewardFormSumsEveryZoneAndShowsTenThousandsWithW)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Text("static_txt_jysl"), "3W") << "30000 of kind -4";
    // The short form starts above 10000, so exactly 10000 is still written out, while 30000
    // becomes 3W.
    EXPECT_EQ(Text("static_txt_zqsl"), "10000") << "up to 10000 a plain number";
    EXPECT_EQ(Text("static_txt_tbsl"), "300");
    // Item 7 given by two zones is one icon with the summed count; -2 is not summed.
    ASSERT_EQ(Panel()->GetTotalItems().size(), 1u);
    ASSERT_EQ(Panel()->GetRewardIcons().size(), 1u);
    Dax::CItem* item = Panel()->GetRewardIcons()[0]->GetBindingItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemCurrentNum(), 3);

    // The explain form of the first zone, and its first-pass reward cell.
    EXPECT_EQ(Text("static_txt_fbjs"), "甲");
    EXPECT_EQ(Text("static_txt_sjjl"), "乙");
    EXPECT_EQ(Text("static_txt_sjjl2"), "丙");
    EXPECT_EQ(Text("static_txt_gdjl"), "t1036200182000") << "-3 of the zone";
    // The zone's own amounts are written in full after their word; 30000 is not shortened to 3W as
    // it is in the totals.
    EXPECT_EQ(Text("static_txt_gdjl2"), "t10362001930000");
    Dax::CWidgetForm* cell = Panel()->GetFirstPassCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell->GetChild("static_txt_11")), "2");
    EXPECT_EQ(Text("static_txt222"), "t103610051") << "passed with stars";

    // A zone whose reward list has "-3" without an amount keeps the earlier text; one
    // with an explain text of one part leaves the three texts as they were.
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3), Record(1001, 0, 0, 0), Record(1002, 0, 0, 0)}));
    ASSERT_NO_FATAL_FAILURE(TapTitle(1001));
    EXPECT_EQ(Panel()->GetSelectZoneID(), 1001);
    EXPECT_EQ(Text("static_txt_fbjs"), "一");
    // The text of 1000 is still there although 1001 is selected, because a reward entry without an
    // amount writes nothing.
    EXPECT_EQ(Text("static_txt_gdjl"), "t1036200182000");
    EXPECT_EQ(Text("static_txt222"), "t103610050");
    Dax::CWidgetForm* second = Panel()->GetFirstPassCell();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextOf(second->GetChild("static_txt_11")), "1");
    Dax::CWidgetForm* state = In<Dax::CWidgetForm>("form_jbjl");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(second->getParent(), state);
    // The new cell is a child of the state form like the one before it. Counting the children by
    // name shows that the old cell was removed and not just covered.
    int cells = 0;
    for (engine::Node* child : state->getChildren())
        cells += dynamic_cast<Dax::CWidgetForm*>(child) && static_cast<Dax::CWidgetForm*>(child)->GetName() == "zone_pass_grid";
    EXPECT_EQ(cells, 1) << "each fill replaces the cell before";
}

// Copper (-1) is an item template too: a zone whose first pass gives copper.
class StoryWindowCopperPass : public StoryZoneTest {
protected:
    std::vector<storyzone::StoryZoneRow> Rows() const override
    {
        std::vector<storyzone::StoryZoneRow> rows = StoryZoneTest::Rows();
        // The part before the underscore is the template id and the part after it the count, so
        // this reads as 500 of template -1.
        rows[0].firstPass = "-1_500";
        return rows;
    }
    void WriteAssets() override
    {
        StoryZoneTest::WriteAssets();
        // The copper template needs a picture of its own: the frame for key -1 is added to the
        // icon sheet that the base assets already wrote.
        ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/icon_01.plist"), "icon_01.pvr.ccz",
                                     uiw::FrameStrip({"item_-1.png"}, 16, 16), 16, 16));
        // This table replaces the whole d_item.res, so the ordinary reward item has to be listed
        // again beside copper; the reward totals still need its template.
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(), {{1, storyzone::kRewardItem}, {2, "奖品"}, {3, 2},
                                                                       {6, 99}, {15, 1}, {46, storyzone::kRewardItem}}));
        items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(), {{1, -1}, {2, "铜钱"}, {3, 2}, {46, -1}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }
};

TEST_F(StoryWindowCopperPass, AFirstPassOfCopperShowsItsCellAndTheStatus)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    Dax::CWidgetForm* cell = Panel()->GetFirstPassCell();
    ASSERT_NE(cell, nullptr) << "the copper template is found under its 32-bit key";
    EXPECT_EQ(TextOf(cell->GetChild("static_txt_11")), "500");
    Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(cell->GetChild("icon_tb"));
    ASSERT_NE(icon, nullptr);
    // The key is read back as a signed -1, so a negative template id has to come through the
    // lookup and the icon unchanged.
    EXPECT_EQ(icon->getKey(), -1);
    EXPECT_EQ(Text("static_txt222"), "t103610051") << "the status follows the cell";
}

class StoryWindowWithoutItem : public StoryZoneTest {
protected:
    void SetUp() override
    {
        StoryZoneTest::SetUp();
        m_withItem = false;
    }
};

TEST_F(StoryWindowWithoutItem, ARewardItemWithoutItsTemplateKeepsTheWindowShut)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    // Open succeeds as a step even though no window results, so the two checks after it are what
    // show that the window stayed shut.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Root(), nullptr);
}

TEST_F(StoryWindow, TappingTitlesSelectsOnceAndEnterChecksLevelsAndMaps)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Every zone passed, entries left.
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 1), Record(1001, 1, 0, 2), Record(1002, 1, 0, 2),
                                     Record(1003, 1, 0, 2), Record(1004, 1, 0, 1)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetSelectZoneID(), 1000);
    // The state form names its buttons after the selected zone.
    EXPECT_EQ(In<Dax::CButton>("currency_btn211"), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapButton("jinru_1000"));
    EXPECT_EQ(RequestsOnceThere(MsgId::kZoneEnterRequest, 1), std::vector<std::string>{Enter(1000, 0)});

    // The already selected title changes nothing.
    Dax::CWidgetForm* frameBefore = Panel()->GetFirstPassCell();
    ASSERT_NO_FATAL_FAILURE(TapTitle(1000));
    EXPECT_EQ(Panel()->GetFirstPassCell(), frameBefore);

    // The rows run in order on one window. 1001 enters normally. 1002 has a map whose resources
    // are not there, so it sends nothing and closes the window. 1003 enters although its map list
    // is malformed, which adds one line to the report.
    const struct {
        int zone;
        bool sent;        // 128202 {zone, 0}
        bool lost;        // the map notice and the window's close
        int reportLines;  // of the malformed map list
    } cases[] = {{1001, true, false, 0}, {1002, false, true, 0}, {1003, true, false, 1}};
    // Starts at 1 for the request already sent for zone 1000; the server's list is not emptied
    // between the taps.
    size_t sent = 1;
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(TapTitle(c.zone));
        ASSERT_EQ(Panel()->GetSelectZoneID(), c.zone);
        const std::string enter = "jinru_" + std::to_string(c.zone);
        ASSERT_NE(In<Dax::CButton>(enter.c_str()), nullptr) << c.zone;
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(TapButton(enter.c_str()));
        if (c.sent) {
            ++sent;
            EXPECT_EQ(RequestsOnceThere(MsgId::kZoneEnterRequest, sent).back(), Enter(c.zone, 0)) << c.zone;
        }
        if (c.lost) {
            const std::vector<hudtest::Handled> handled = TakeHandled();
            EXPECT_EQ(NoticesIn(handled, "t103620023"), 1u) << c.zone;
            const std::vector<std::string> notices = Of(handled, MsgId::kNoticeClient);
            ASSERT_FALSE(notices.empty());
            EXPECT_EQ(notices.front()[0], 1) << "a notice of type 1";
            EXPECT_EQ(Of(handled, MsgId::kStoryZoneClose).size(), 1u);
            Frames(2);
            EXPECT_EQ(Panel(), nullptr) << "the window closes on missing map resources";
            // The next row taps a title again, so the window that has just closed must be reopened
            // first.
            ASSERT_NO_FATAL_FAILURE(Open());
            ASSERT_NE(Panel(), nullptr);
        }
        EXPECT_EQ(ReportLines("关联地图[43001]数据异常"), c.reportLines) << c.zone;
    }
    // The extra frames give a request sent by mistake time to reach the server before the count.
    // Three are expected: 1000, 1001 and 1003.
    Frames(3);
    EXPECT_EQ(Requests(MsgId::kZoneEnterRequest).size(), sent) << "the lost map sent nothing";

    // A level outside the zone's range: the state form shows why and enter refuses.
    ASSERT_NO_FATAL_FAILURE(TapTitle(1004));
    EXPECT_TRUE(Shown("static_txt_wkq"));
    EXPECT_EQ(Text("static_txt_wkq"), "t103620021");
    Dax::CButton* hidden = In<Dax::CButton>("jinru_1003");
    ASSERT_NE(hidden, nullptr) << "the button keeps the name of the last zone it entered";
    EXPECT_FALSE(hidden->isVisible());
    // The button is hidden and still called jinru_1003, so a tap could not test the refusal.
    // Renaming it and calling the handler directly puts zone 1004 before the level check inside
    // the handler.
    hidden->SetName("jinru_1004");
    Panel()->_OnChallenge(hidden);
    Frames(2);
    EXPECT_EQ(Notices("t103620024"), 1u);
}

TEST_F(StoryWindow, DuringAOneZoneTimerEnterOnlyWarnsWhileSweepStillSends)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3), Record(1001, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Shown("saodang_1000"));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("saodang_1000"));
    // Enter and sweep share one request; the second number tells them apart, 0 for enter and 1 for
    // sweep.
    EXPECT_EQ(RequestsOnceThere(MsgId::kZoneEnterRequest, 1).back(), Enter(1000, 1));
    EXPECT_EQ(HandledOf(MsgId::kZoneAutoChallengeOpen), std::vector<std::string>{loopback::BE32(1000)});
    // Closes the timer's window that the sweep brought up, so that it does not lie over the
    // buttons tapped next.
    Post(MsgId::kZoneAutoChallengeClose);
    Frames(1);

    // The server starts the timer of zone 1000: its title says so, the other names it.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(600, 1000)));
    EXPECT_EQ(TitleText(Title(1000), "static_txt_cs"), "t103620014");
    EXPECT_FALSE(Title(1000)->GetChild("static_txt_vipcs")->isVisible());
    // While a timer runs in 1000, the title of 1001 shows a notice in its VIP line and hides its
    // usual state text.
    EXPECT_EQ(TitleText(Title(1001), "static_txt_vipcs"), "t103620017");
    EXPECT_FALSE(Title(1001)->GetChild("static_txt_sj")->isVisible());

    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("jinru_1000"));
    ASSERT_NO_FATAL_FAILURE(TapButton("saodang_1000"));
    // Enter is tapped before sweep, so a request from enter would have gone out first. A list of
    // two, the earlier sweep and this one, shows that enter was held back while sweep was not.
    const std::vector<std::string> sent = RequestsOnceThere(MsgId::kZoneEnterRequest, 2);
    ASSERT_EQ(sent.size(), 2u) << "enter sent nothing";
    EXPECT_EQ(sent.back(), Enter(1000, 1));
    const std::vector<hudtest::Handled> handled = TakeHandled();
    EXPECT_EQ(NoticesIn(handled, "t103620022"), 1u);
    EXPECT_TRUE(Of(handled, MsgId::kZoneAutoChallengeOpen).empty()) << "the timer's window is already there";
}

TEST_F(StoryWindow, WithAHelpRequestWaitingEnterAsksAndTheAnswerEnters)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CShaChangeBaiZhanLogic* sandField = Dax::CShaChangeBaiZhanLogic::GetInstance();
    ASSERT_NE(sandField, nullptr);
    sandField->GetRequestList()[0] = {true, 40, nullptr, 71};
    // Without a waiting request the enter button would send at once, so the test makes sure of
    // this state first.
    ASSERT_TRUE(sandField->IsHaveRequireItem());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("jinru_1000"));
    EXPECT_EQ(HandledOf(MsgId::kScbzCancelAskOpen), std::vector<std::string>{loopback::BE32(3)});
    // The panel keeps the chosen zone while the question is open; the answer later enters this
    // zone without another tap on the title.
    EXPECT_EQ(Panel()->GetEnterZoneID(), 1000);
    Frames(2);
    EXPECT_TRUE(Requests(MsgId::kZoneEnterRequest).empty()) << "nothing before the answer";

    Dax::CChallengeAsk* ask = sandField->GetCancelAsk();
    ASSERT_NE(ask, nullptr);
    Dax::CButton* agree = dynamic_cast<Dax::CButton*>(ask->GetWindow()->GetChild("currency_btn_banner4_u1"));
    ASSERT_NE(agree, nullptr);
    Tap(agree);
    Frames(2);
    // Agreeing does two things in turn: the kept zone is entered with an ordinary enter request,
    // and the waiting help request is gone afterwards.
    EXPECT_EQ(RequestsOnceThere(MsgId::kZoneEnterRequest, 1), std::vector<std::string>{Enter(1000, 0)});
    EXPECT_FALSE(sandField->IsHaveRequireItem());
}

TEST_F(StoryWindow, ClosingPostsItsCloseThePromptsAndTheTimersWindowsClose)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn_close_d1"));
    Frames(2);
    // The three closes must come in this order, the window's own first. The two others are posted
    // even though neither of those windows was opened in this test.
    EXPECT_EQ(TakeHandledOf({MsgId::kStoryZoneClose, MsgId::kScbzCancelAskClose, MsgId::kZoneAutoChallengeClose}),
              (std::vector<unsigned int>{MsgId::kStoryZoneClose, MsgId::kScbzCancelAskClose,
                                         MsgId::kZoneAutoChallengeClose}));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Root(), nullptr);
    // A second 369 toggles: open, then shut again.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_NE(Panel(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Panel(), nullptr);
}

class StoryWindowVip : public StoryZoneTest {
protected:
    void WriteAssets() override
    {
        StoryZoneTest::WriteAssets();
        fixtures::VipRowSpec row;
        row.type = 3;
        row.name = "至尊";
        // Added to the daily entries of each zone: with 2 a day, a hero of this VIP type has 3.
        row.extraZoneEntries = 1;
        ASSERT_TRUE(fixtures::VipTable({row}).WriteFile(Asset("res/d_vip.res")));
    }
    // Needs the hero, so it is called after EnterWorld. The assertion makes sure that the buff
    // really gives type 3 before a test counts on the extra entry.
    void BecomeVip()
    {
        Dax::SBuffInfo buff;
        buff.llInstanceId = 5;
        buff.nBuffId = 1403;  // the buff of VIP type 3
        Hero()->AddBuff(buff);
        ASSERT_EQ(Hero()->GetVipType(), 3);
    }
};

TEST_F(StoryWindowVip, EntriesLeftCountTheVipExtraAndTheStateFormOffersWhatApplies)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Both daily entries used, with stars: none left without VIP.
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 2, 2), Record(1001, 0, 0, 0)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(TitleText(Title(1000), "static_txt_cs"), "t103620009");
    EXPECT_EQ(TitleText(Title(1001), "static_txt_vipcs"), "t103620011");
    // 1000 has nothing left, and its pass opens 1001 with 2 entries, so the choice moves on to the
    // second title.
    EXPECT_EQ(Panel()->GetSelectZoneID(), 1001) << "the first zone with entries left is chosen";
    // The strip stands one title on, at the chosen zone: back to its start, then 1000.
    EXPECT_FLOAT_EQ(Panel()->GetTitleScroll()->GetContainer()->getPosition().x, -PixelToPhysical(173.f));
    // Opening scrolled the strip by one title. It goes back without animation, so that title 1000
    // is in view for the tap that follows.
    Panel()->GetTitleScroll()->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    ASSERT_NO_FATAL_FAILURE(TapTitle(1000));
    ASSERT_EQ(Panel()->GetSelectZoneID(), 1000);
    EXPECT_TRUE(Shown("static_txt_vipgn"));
    EXPECT_EQ(Text("static_txt_vipgn"), "t104420062");
    EXPECT_TRUE(Shown("currency_btn213"));
    EXPECT_FALSE(Shown("static_txt_csyw"));
    EXPECT_EQ(In<Dax::CButton>("jinru_1000"), nullptr) << "nothing to enter";
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn213"));
    EXPECT_EQ(HandledOf(MsgId::kOpenVipPanel).size(), 1u);

    // VIP type 3 gives one more entry a day: one left, in green, and the buttons.
    ASSERT_NO_FATAL_FAILURE(BecomeVip());
    // The same records are sent again to rebuild the titles, now with the VIP extra: 2 daily + 1
    // VIP - 2 used leaves 1, and the text ends in that 1.
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 2, 2), Record(1001, 0, 0, 0)}));
    EXPECT_EQ(TitleText(Title(1000), "static_txt_cs"), "t1036200101");
    EXPECT_EQ(TitleLabel(Title(1000), "static_txt_cs")->GetColor().g, 255);
    EXPECT_EQ(TitleText(Title(1001), "static_txt_vipcs"), "至尊+1t103620012");
    EXPECT_EQ(TitleText(Title(1001), "static_txt_cs"), "t1036200063t103620007") << "2 daily + 1 VIP";
    EXPECT_EQ(Panel()->GetSelectZoneID(), 1000) << "its VIP entry makes it the first with one left";
    EXPECT_FALSE(Shown("static_txt_vipgn"));
    EXPECT_FALSE(Shown("currency_btn213"));
    EXPECT_TRUE(Shown("jinru_1000"));
    EXPECT_TRUE(Shown("saodang_1000"));

    // The VIP entry used as well: the used-up text and its frame instead.
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 3, 2), Record(1001, 0, 0, 0)}));
    EXPECT_EQ(TitleText(Title(1000), "static_txt_cs"), "t103620009");
    Panel()->GetTitleScroll()->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    ASSERT_NO_FATAL_FAILURE(TapTitle(1000));
    ASSERT_EQ(Panel()->GetSelectZoneID(), 1000);
    EXPECT_TRUE(Shown("static_txt_csyw"));
    EXPECT_TRUE(Shown("currency_frame_93"));
    EXPECT_FALSE(Shown("currency_btn213"));
    // The enter button keeps the name the refill of 1001 gave it, hidden.
    EXPECT_FALSE(Shown("jinru_1001"));
}

// Table numbers at the ends of the 32-bit range: the counts and totals stay exact or
// held at the largest value, never wrapped.
class StoryWindowLargeTable : public StoryWindowVip {
protected:
    std::vector<storyzone::StoryZoneRow> Rows() const override
    {
        // Both zones carry this list, so each kind is summed twice over. Kind -1 reaches
        // 4000000000, and kind -4, already listed twice, reaches -8000000000; both lie outside the
        // 32-bit range.
        const std::string big = "-1_2000000000;-3_2000000000;-4_-2000000000;-4_-2000000000;7_2000000000";
        // The fourth value is the daily number of entries, here at the two ends of the range. The
        // VIP extra would push the first past its end, and the used entries would push the second
        // past the other.
        return {{1000, "first", "[43001]", INT_MAX, big, "a/b/c", "7_1"},
                {1001, "second", "[43001]", INT_MIN, big, "a/b/c", "7_1"}};
    }
};

TEST_F(StoryWindowLargeTable, EntriesAndTotalsNearTheLimitsDoNotWrap)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // VIP comes before the records, so the titles are built once with the extra entry already
    // counted.
    ASSERT_NO_FATAL_FAILURE(BecomeVip());
    // 1000 passed, no entry used; 1001 without a daily limit, used twice, with stars.
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 0), Record(1001, 0, 2, 2)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    // The title works in a wider type and shows 2147483647 + 1 in full, while
    // GetResidualFightTimes returns an int and so stops at INT_MAX.
    EXPECT_EQ(TitleText(Title(1000), "static_txt_cs"), "t1036200062147483648t103620007") << "daily + 1 VIP entry";
    // The daily number is INT_MIN, so adding one VIP entry and taking away two used ones stays far
    // below zero. It reads as none left, in red, and does not wrap round to a huge positive count.
    EXPECT_EQ(TitleText(Title(1001), "static_txt_cs"), "t103620009") << "no daily number left to count";
    EXPECT_TRUE(IsRed(TitleLabel(Title(1001), "static_txt_cs")));
    ASSERT_NE(Dax::CZoneManager::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CZoneManager::GetInstance()->GetResidualFightTimes(1000), INT_MAX) << "held, not wrapped";

    // 2147483647 divided by 10000 and cut to a whole number gives 214748. A negative total is not
    // above 10000, so kind -4 is written out in full.
    EXPECT_EQ(Text("static_txt_tbsl"), "214748W") << "4000000000 of kind -1 held at the 32-bit limit";
    EXPECT_EQ(Text("static_txt_zqsl"), "214748W");
    EXPECT_EQ(Text("static_txt_jysl"), std::to_string(INT_MIN)) << "negative amounts held as well";
    ASSERT_EQ(Panel()->GetRewardIcons().size(), 1u);
    Dax::CItem* item = Panel()->GetRewardIcons()[0]->GetBindingItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemCurrentNum(), INT_MAX);
}

// An equipment among the rewards: its icon carries an equipment, so its tip is one.
class StoryWindowEquipmentReward : public StoryZoneTest {
protected:
    static constexpr int kEquipment = 9;
    std::vector<storyzone::StoryZoneRow> Rows() const override
    {
        // The order of the list matters to the test: item 7 comes first and equipment 9 second,
        // and the icons are read by index in the same order.
        return {{1000, "first", "[43001]", 2, "7_1;" + std::to_string(kEquipment) + "_1", "a/b/c", "7_1"}};
    }
    void WriteAssets() override
    {
        m_withItem = false;
        StoryZoneTest::WriteAssets();
        // Writes both templates into one d_item.res in place of the base table. The equipment row
        // uses the reward item's number in column 46, so no further icon frame is added here,
        // unlike for copper.
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                         {{1, storyzone::kRewardItem}, {2, "奖品"}, {3, 2}, {6, 99}, {15, 1},
                                          {46, storyzone::kRewardItem}}));
        items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                         {{1, kEquipment}, {2, "装备"}, {3, 1}, {46, storyzone::kRewardItem}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }
};

TEST_F(StoryWindowEquipmentReward, EachRewardIconHoldsAnInstanceOfItsTemplatesClass)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    ASSERT_EQ(Panel()->GetRewardIcons().size(), 2u);
    Dax::CItem* plain = Panel()->GetRewardIcons()[0]->GetBindingItem();
    Dax::CItem* equipment = Panel()->GetRewardIcons()[1]->GetBindingItem();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(plain->GetTempleteId(), static_cast<unsigned>(storyzone::kRewardItem));
    // A null from the cast is the wanted result here: the plain item must not be built as an
    // equipment, or the second check below would prove little.
    EXPECT_EQ(dynamic_cast<Dax::CEquipment*>(plain), nullptr);
    EXPECT_EQ(equipment->GetTempleteId(), static_cast<unsigned>(kEquipment));
    EXPECT_NE(dynamic_cast<Dax::CEquipment*>(equipment), nullptr) << "an equipment template makes an equipment";
}

// A first map id past the 32-bit range names no map: its resources are missing, not
// those of the map its low bits happen to give (2^32 + 43001 here).
class StoryWindowHugeMapId : public StoryZoneTest {
protected:
    std::vector<storyzone::StoryZoneRow> Rows() const override
    {
        // The second id, 43001, is a map with its resources in place. The enter check goes by the
        // first id, so the good one behind it must not rescue the zone.
        return {{1000, "first", "[4295010297,43001]", 2, "7_1", "a/b/c", "7_1"}};
    }
};

TEST_F(StoryWindowHugeMapId, EnterTreatsItsResourcesAsMissing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("jinru_1000"));
    const std::vector<hudtest::Handled> handled = TakeHandled();
    EXPECT_EQ(NoticesIn(handled, "t103620023"), 1u);
    EXPECT_EQ(Of(handled, MsgId::kStoryZoneClose).size(), 1u);
    // Some frames pass before the check for no request, so that one sent late would still be seen.
    Frames(3);
    EXPECT_TRUE(Requests(MsgId::kZoneEnterRequest).empty());
}

// ---- the continuous sweep ----

// The zone manager's sweep events raised by the test itself where the manager's own
// once-a-second count would race with the checks.
class StorySweep : public StoryZoneTest {
protected:
    // The handlers run inside DispatchEvent, so the panel can be read straight after the call
    // without a frame in between.
    void Begin(int elapsed, int total, int type, int rewards)
    {
        CzoneBegeinSaodang event;
        event.nElapsed = elapsed;
        event.nTotal = total;
        event.cType = static_cast<uint8_t>(type);
        event.nRewardCount = rewards;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
    }
    void Time(int elapsed, int total)
    {
        CzoneSaodangTime event;
        event.nElapsed = elapsed;
        event.nTotal = total;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
    }
    // A function that returns a value cannot use ASSERT, so a bar that is not there is reported
    // with EXPECT. The -1 it then returns lies below any share a test compares with, so that
    // comparison fails as well.
    float Bar()
    {
        Dax::CProgressUI* bar = In<Dax::CProgressUI>("currency_frame_load1");
        EXPECT_NE(bar, nullptr);
        return bar ? bar->GetPercentage() : -1.f;
    }
};

TEST_F(StorySweep, TheProgressShowsTheTimeLeftAndAClampedShareOfTheTotal)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Text("currency_btn214"), "t104420026");
    // A start whose time is already over shows nothing; a seven-warrior one is not ours.
    Begin(100, 100, 1, 0);
    EXPECT_EQ(Panel()->GetAutoForm(), nullptr);
    EXPECT_EQ(Text("currency_btn214"), "t104420026");
    Begin(10, 100, 4, 0);
    EXPECT_EQ(Panel()->GetAutoForm(), nullptr);

    Begin(10, 4000, 1, 2);
    ASSERT_NE(Panel()->GetAutoForm(), nullptr);
    EXPECT_EQ(Text("currency_btn214"), "t104420027");
    EXPECT_EQ(Text("currency_btn411"), "t104420029");
    EXPECT_EQ(Text("currency_btn_banner4_u1"), "奖励2份");

    // The time left is total minus elapsed, written without leading zeros: 4000 - 275 = 3725 s is
    // 1:2:5. The bar takes whole percent, so 275 * 100 / 4000 = 6.875 shows as 6.
    const struct {
        int elapsed, total;
        const char* text;  // nullptr: left as it was
        float bar;
    } cases[] = {
        {275, 4000, "1:2:5", 6.f},
        {1000, 4000, "0:50:0", 25.f},
        // Products past 32 bits still give the share.
        {30000000, 40000000, "2777:46:40", 75.f},
        // No total to divide by: the bar keeps what it had.
        {-5, 0, "0:0:5", 75.f},
        // Counts far apart: the time left is held to 32 bits, the bar to empty.
        {-2000000000, 2000000000, "596523:14:7", 0.f},
        // A negative elapsed time is clamped at an empty bar.
        {-100, 200, "0:5:0", 0.f},
    };
    // The rows share one form and depend on their order: the row without a total expects the 75
    // that the row before it left on the bar.
    for (const auto& c : cases) {
        Time(c.elapsed, c.total);
        ASSERT_NE(Panel()->GetAutoForm(), nullptr) << c.elapsed;
        EXPECT_EQ(Text("static_txt1"), c.text) << c.elapsed;
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.elapsed;
    }
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(In<Dax::CWidget>("static_txt1")));
    // The total reached: the form goes.
    Time(4000, 4000);
    EXPECT_EQ(Panel()->GetAutoForm(), nullptr);
    EXPECT_EQ(In<Dax::CWidget>("static_txt1"), nullptr);
}

TEST_F(StorySweep, FinishNowCostsWholeMinutesInReputationOrElseGold)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    Begin(10, 4000, 1, 0);
    ASSERT_NE(Panel()->GetAutoForm(), nullptr);
    // Builds the expected confirmation: four 32-bit numbers, the second being the price, then one
    // byte that is 1 for reputation and 0 for gold.
    auto confirm = [](int price, bool reputation) {
        return loopback::BE32(5) + loopback::BE32(static_cast<uint32_t>(price)) + loopback::BE32(128209) +
               loopback::BE32(1) + std::string(1, reputation ? '\1' : '\0');
    };
    // Each started minute costs 10 reputation or 1 gold, with at least one minute charged. 61 s is
    // two minutes: 20 reputation if the hero has it, else 2 gold, else the tip. 3725 s is 63
    // minutes, and INT_MAX s is 35791395.
    const struct {
        int left;  // seconds left, 0: before any time text
        int reputation, gold;
        std::string confirm;  // 491's payload, or empty
        int missing;          // 320's gold, when no confirmation
    } cases[] = {
        {0, 10, 0, confirm(10, true), 0},
        {60, 10, 0, confirm(10, true), 0},
        {61, 20, 0, confirm(20, true), 0},
        {61, 19, 2, confirm(2, false), 0},
        {61, 19, 1, "", 1},
        {3725, 0, 0, "", 63},
        // The longest time the window holds still prices whole minutes.
        {INT_MAX, 0, 0, "", 35791395},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Money(c.reputation, c.gold));
        // Picks an elapsed time that leaves exactly the wanted seconds of 4000. For INT_MAX the
        // two numbers lie 4000000000 apart, and the panel holds that at the limit. The first row
        // sends no time, so the left time is still 0.
        if (c.left > 0)
            Time(c.left == INT_MAX ? -2000000000 : 4000 - c.left, c.left == INT_MAX ? 2000000000 : 4000);
        ASSERT_EQ(Panel()->GetSweepLeftTime(), c.left);
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn411"));
        const std::vector<hudtest::Handled> handled = TakeHandled();
        const std::vector<std::string> confirms = Of(handled, MsgId::kGoldSpendConfirm);
        const std::vector<std::string> tips = Of(handled, MsgId::kGoldShortTip);
        if (!c.confirm.empty()) {
            EXPECT_EQ(confirms, std::vector<std::string>{c.confirm}) << c.left << "/" << c.reputation;
            EXPECT_TRUE(tips.empty());
        } else {
            EXPECT_TRUE(confirms.empty()) << c.left;
            EXPECT_EQ(tips, std::vector<std::string>{loopback::BE32(static_cast<uint32_t>(c.missing))}) << c.left;
        }
        // Closes whichever window the tap opened, so that it does not cover the finish button in
        // the next row.
        Post(MsgId::kPresageConsumeClose);
        Post(MsgId::kGoldShortTipClose);
        Frames(1);
    }
}

TEST_F(StorySweep, TheButtonFollowsTheModeAndCollectingEmptiesTheRewards)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    // The sweep ends while the window is closed: mode 2 on reopening.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(4000, 10, 0, 1)));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangEnd, fixtures::ZoneSaodangEndMessage(0, 1, 1)));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Text("currency_btn214"), "t104420028");
    EXPECT_FALSE(Shown("currency_btn_banner4_u1")) << "no rewards counted";
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn214"));
    EXPECT_EQ(RequestsOnceThere(MsgId::kZoneRewardAsk, 1), std::vector<std::string>{One()});
    // The button changes at the tap itself, without an answer from the server, and the manager's
    // mode goes back to 0 with it.
    EXPECT_EQ(Text("currency_btn214"), "t104420026");
    EXPECT_EQ(Dax::CZoneManager::GetInstance()->GetZoneSaodangType(), 0);

    // Mode 0 starts; a running one stops; the end while open returns to mode 0.
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn214"));
    EXPECT_EQ(RequestsOnceThere(MsgId::kZoneSweepStart, 1), std::vector<std::string>{One()});
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(4000, 10, 0, 1)));
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn214"));
    EXPECT_EQ(RequestsOnceThere(MsgId::kZoneSweepStop, 1), std::vector<std::string>{One()});
    // A stop is just a request: unlike collecting, it leaves the text alone until the server
    // reports the end.
    EXPECT_EQ(Text("currency_btn214"), "t104420027") << "running until the server's end";
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangEnd, fixtures::ZoneSaodangEndMessage(0, 1, 4)));
    // The end carries type 4, so the running sweep keeps its form; the same message with type 1
    // then removes it.
    EXPECT_NE(Panel()->GetAutoForm(), nullptr) << "a seven-warrior end is not ours";
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneSaodangEnd, fixtures::ZoneSaodangEndMessage(0, 1, 1)));
    EXPECT_EQ(Panel()->GetAutoForm(), nullptr);
    EXPECT_EQ(Text("currency_btn214"), "t104420026");
    EXPECT_EQ(Dax::CZoneManager::GetInstance()->GetZoneSaodangType(), 0);

    // Waiting rewards show the formatted count; collecting sends 128214 {1} and drops entry 34.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{1000, 3}})));
    EXPECT_TRUE(Shown("currency_btn_banner4_u1"));
    EXPECT_EQ(Text("currency_btn_banner4_u1"), "奖励3份");
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn_banner4_u1"));
    // The second request of this kind in the test; the first came from the mode button above. Both
    // ways of collecting send the same payload.
    EXPECT_EQ(RequestsOnceThere(MsgId::kZoneRewardAsk, 2).back(), One());
    EXPECT_EQ(HandledOf(MsgId::kPresageDel), std::vector<std::string>{loopback::BE32(34)});
    EXPECT_EQ(Dax::CZoneManager::GetInstance()->GetRewardCount(), 0);
    // A zone listed with a count of 0 adds no reward, so the button hides again.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{1000, 0}})));
    EXPECT_FALSE(Shown("currency_btn_banner4_u1"));
}

TEST_F(StorySweep, ATimerKeepsTheContinuousSweepFromStarting)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Records({Record(1000, 1, 0, 3)}));
    // The timer starts before the window is opened, so the window has to learn of it from the
    // manager and not from the begin message.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(600, 1000)));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(HandledOf(MsgId::kZoneAutoChallengeOpen), std::vector<std::string>{std::string()})
        << "a running timer brings its window up with the story window";
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn214"));
    EXPECT_EQ(Notices("t103620022"), 1u);
    Frames(2);
    // The notice alone would not show that the start was held back, so the server's list is
    // checked too, after two frames in which a request could have arrived.
    EXPECT_TRUE(Requests(MsgId::kZoneSweepStart).empty());
}

} // namespace
