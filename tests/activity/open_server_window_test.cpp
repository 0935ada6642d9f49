// The open-server window of the activity hub: only the tabs the list makes available, packed
// from the first tab's place with their recommendation marks; the default tab's panel; taps
// on tabs that have nothing; the toggle and the close; the window with widgets missing; and
// the once-a-second layout that hides a tab whose activity went.

#include "ActivityListKit.h"
#include "ActivityPanels/DaxWangFirst.h"
#include "ActivityPanels/HorseRank.h"
#include "ActivityPanels/HorseUpDay.h"
#include "ActivityPanels/RechargeSendGifts.h"
#include "ActivityPanels/TopLevel.h"
#include "ActivityPanels/TopVipReward.h"
#include "SDK/gui/CScrollWidget.h"
#include "CycleDialogKit.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/Utility.h"

namespace activitytest {
namespace {

using Dax::CCheckbox;
using Dax::COpenServerMain;

// The notices the window raised (type, text).
class Reports : public CObjectBase {
public:
    // got keeps the notices in the order they were raised, so a test can compare both their count
    // and their content.
    void Attach() { m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &Reports::On); }
    void On(CReportMessageEvent& e) { got.emplace_back(e.nType, e.strText); }
    std::vector<std::pair<int, std::string> > got;

private:
    CListenerSet m_listeners;
};

class OpenServerWindowTest : public CycleDialogTest {
protected:
    // The order counts here: the base makes the folders and the word table's place, then the
    // words, the layouts and last the window object that uses them.
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{102810001, "坐骑进阶"}, {102810002, "首位大王"}, {102810003, "坐骑排行"},
                                        {102810004, "冲级排行"}, {102810005, "VIP排行"}, {102810006, "充值送礼"},
                                        {102810007, "开服活动"}, {102820032, "活动未开启"}, {102810043, "领取"},
                                        {102820031, "%d天%d时%d分%d秒"}}));
        // The old words are destroyed before the new ones are built. With a single reset(new ...)
        // the new object would be constructed while the old one still existed.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        // These are the layouts most tests here need. The test of the reward-list and top-VIP tabs
        // saves its own further down.
        for (const char* layout : {uiw::kHubWindowLayout, uiw::kHorseRankLayout, uiw::kFirstKingLayout, uiw::kTopLevelLayout})
            ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, layout)) << layout;
        m_list.reset(new COpenServerMain());
        m_reports.Attach();
        // Cleared last, so that Noted() counts what the test itself causes and nothing from the
        // set-up.
        m_journal.clear();
    }
    void TearDown() override
    {
        // The window object goes first, while the fixture it was built in is still standing.
        m_list.reset();
        CycleDialogTest::TearDown();
    }

    // Packs the rows as the server's list packet and hands it straight to the hub, with no network
    // between. The list has therefore been dealt with when this returns.
    void List(const std::vector<ActivityRow>& rows)
    {
        const fixtures::Bytes bytes = fixtures::ActivityList(rows);
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    // 523 opens the window when it is closed and closes it when it is open, so a test has to know
    // which state it is in.
    void Toggle() { m_list->MessageProc(523, nullptr, 0); }
    Dax::CWidgetForm* Window() const { return m_list->GetWindow(); }
    CCheckbox* Box(int tab) const { return m_list->GetCheckBox(tab); }
    Dax::CStaticImage* Mark(int tab) const
    {
        return Child<Dax::CStaticImage>(Window(), ("currency_icon_tuijian" + std::to_string(tab)).c_str());
    }
    Dax::CRadioGroup* Group() const { return Child<Dax::CRadioGroup>(Window(), "radio_group"); }
    Dax::CWidgetForm* Content() const { return Child<Dax::CWidgetForm>(Window(), "form_neirong"); }
    // Compares pointers and does not look inside the form, so it can be asked about a form that
    // has already been closed.
    bool Registered(Dax::CWidgetForm* form) const
    {
        for (engine::Node* n : m_mgr->getChildren())
            if (n == form)
                return true;
        return false;
    }
    // Counts the 138202 messages among those sent, the request the window makes for a fresh list
    // when it opens.
    size_t ListRequests() const
    {
        size_t n = 0;
        for (unsigned int id : Requests())
            n += id == 138202 ? 1 : 0;
        return n;
    }

    // A record with one reward, item 1001 once, and no recommendation mark unless asked for. Tests
    // change further fields on the returned copy.
    static ActivityRow Row(int id, int type, int recommend = 0)
    {
        ActivityRow r = Activity(id, type, 1);
        r.reward = "1001,1";
        r.recommend = recommend;
        return r;
    }

    std::unique_ptr<COpenServerMain> m_list;
    Reports m_reports;
};

TEST_F(OpenServerWindowTest, WithOnlyTabsTwoAndFiveTheyStandSideBySideAndTabTwoOpens)
{
    // The second number decides the tab: 10001 to 10005 stand for tabs 1 to 5 and 10012 for tab 6.
    // Here that gives tabs 2 and 5.
    List({Row(2001, 10002), Row(5000, 10005)});
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Registered(Window()));
    EXPECT_EQ(Window()->GetName(), "newevent") << "the name the exclusion rows close with 524";
    // Tabs count from 1 and the array from 0, so tab 5 is compared with captions[4], 首位大王.
    const char* captions[] = {"充值送礼", "VIP排行", "冲级排行", "坐骑排行", "首位大王", "坐骑进阶"};
    for (int tab = 1; tab <= 6; ++tab) {
        ASSERT_NE(Box(tab), nullptr);
        EXPECT_EQ(Box(tab)->GetText(), captions[tab - 1]);
        EXPECT_EQ(Box(tab)->isVisible(), tab == 2 || tab == 5) << "tab " << tab;
    }
    // Tabs outside 1 to 6 give null, on either side of the range.
    EXPECT_EQ(Box(7), nullptr);
    EXPECT_EQ(Box(0), nullptr);
    ASSERT_NE(Child<Dax::CStaticText>(Window(), "static_txt_bt"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(Window(), "static_txt_bt")->GetText(), "开服活动");
    // Tab 1 stands at the radio group's origin in the layout.
    ASSERT_NE(Box(2), nullptr);
    EXPECT_FLOAT_EQ(Box(2)->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(Box(2)->getPositionY(), 0.f);
    ASSERT_NE(Box(5), nullptr);
    // Tabs 3 and 4 are hidden and leave no hole: tab 5 starts one tab width plus a gap of 31
    // layout units from the origin, as the second visible tab.
    EXPECT_FLOAT_EQ(Box(5)->getPositionX(), Box(2)->getContentSize().width + PixelToPhysical(31.f));
    EXPECT_FLOAT_EQ(Box(5)->getPositionY(), 0.f);

    EXPECT_EQ(m_list->GetOpenTab(), 2) << "the first available tab is the default";
    // The group reports its selection by widget name, and the number at the end is the tab's.
    EXPECT_EQ(Group()->GetSelectedButton(), "currency_btn_banner4_u2");
    EXPECT_EQ(ListRequests(), 1u);

    ASSERT_TRUE(Tap(Box(5)));
    ASSERT_NE(m_list->GetDaxWangFirstPanel(), nullptr);
    EXPECT_EQ(m_list->GetOpenTab(), 5);
    ASSERT_NE(m_list->GetDaxWangFirstPanel()->GetForm(), nullptr);
    // A tab's panel is hung into the window's content form, not registered as a window of its own.
    EXPECT_EQ(m_list->GetDaxWangFirstPanel()->GetForm()->getParent(), Content());
    EXPECT_TRUE(m_reports.got.empty());
}

TEST_F(OpenServerWindowTest, ATabWithNothingToShowGivesANoticeAndKeepsThePanel)
{
    List({Row(5000, 10005)});
    Toggle();
    ASSERT_NE(m_list->GetDaxWangFirstPanel(), nullptr);
    Dax::CWidgetForm* shown = m_list->GetDaxWangFirstPanel()->GetForm();
    // The group's index counts from 0, so 3 is the fourth box. Selecting through the group reaches
    // a tab whose own box is hidden.
    Group()->SetSelectedButton(3);  // tab 4, hidden: no mount ranking in the list
    ASSERT_EQ(m_reports.got.size(), 1u);
    // The text is word 102820032 from the table written in SetUp().
    EXPECT_EQ(m_reports.got[0], std::make_pair(1, std::string("活动未开启")));
    ASSERT_NE(m_list->GetDaxWangFirstPanel(), nullptr);
    // The same pointer as before shows that the refused tab left the open panel alone and did not
    // rebuild it.
    EXPECT_EQ(m_list->GetDaxWangFirstPanel()->GetForm(), shown);
    EXPECT_EQ(Group()->GetSelectedButton(), "currency_btn_banner4_u4") << "the tapped box stays selected";
    // Called directly with null and then with a box that is not the group, the handler does
    // nothing: the count of notices stays at 1.
    m_list->OnClickTab(nullptr);
    m_list->OnClickTab(Box(5));
    EXPECT_EQ(m_reports.got.size(), 1u) << "only the radio group is listened to";
}

TEST_F(OpenServerWindowTest, WithNoTabTheFrameOpensEmptyAndStillAsksForTheList)
{
    // An empty list is still a complete packet, so this goes through the normal handling and does
    // not skip it.
    List({});
    Toggle();
    ASSERT_NE(Window(), nullptr);
    for (int tab = 1; tab <= 6; ++tab) {
        ASSERT_NE(Box(tab), nullptr);
        EXPECT_FALSE(Box(tab)->isVisible()) << tab;
        ASSERT_NE(Mark(tab), nullptr);
        EXPECT_FALSE(Mark(tab)->isVisible()) << tab;
    }
    // 0 stands for no open tab, which works because tabs are numbered from 1.
    EXPECT_EQ(m_list->GetOpenTab(), 0);
    ASSERT_NE(Content(), nullptr);
    EXPECT_TRUE(Content()->getChildren().empty());
    EXPECT_EQ(ListRequests(), 1u);
    // The journal was emptied in SetUp(), so 0 means the opening did not note an attempt to open a
    // tab.
    EXPECT_EQ(Noted("COpenServerMain::OpenTab"), 0);
}

TEST_F(OpenServerWindowTest, TheToggleTheCloseMessageAndTheCloseButton)
{
    List({Row(4004, 10004)});
    Toggle();
    ASSERT_NE(m_list->GetHorseRankPanel(), nullptr);
    EXPECT_EQ(m_list->GetOpenTab(), 4);
    // Kept as a bare pointer for the Registered() check after the window has closed.
    Dax::CWidgetForm* first = Window();
    Toggle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(Registered(first));
    EXPECT_EQ(m_list->GetHorseRankPanel(), nullptr) << "closing deletes the tab panel";
    // The boxes belong to the window, so with it closed GetCheckBox() gives null even for a valid
    // tab.
    EXPECT_EQ(Box(4), nullptr);

    Toggle();
    ASSERT_NE(Window(), nullptr);
    // Reading the posted messages here drops the earlier ones, so the next read holds just what
    // the tap on the close button posted.
    Posted();
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Window(), "btn_close")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>({524}));
    EXPECT_NE(Window(), nullptr) << "the close button only asks";
    // The posted 524 is not delivered by itself in this fixture, so the test passes it on by hand.
    m_list->MessageProc(524, nullptr, 0);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(m_list->GetHorseRankPanel(), nullptr);
    // Unlike 523, a second 524 does not toggle: with no window open it changes nothing.
    m_list->MessageProc(524, nullptr, 0);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(OpenServerWindowTest, RecommendationMarksStandAtTheirTabsRightEdge)
{
    // Tabs 1, 3 and 6 are available and tab 3 alone is recommended, so its mark is tested at a
    // place other than the first.
    List({Row(1001, 10001), Row(4001, 10003, 1), Row(8001, 10012)});
    Toggle();
    ASSERT_NE(Window(), nullptr);
    Dax::CStaticImage* mark = Mark(3);
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getZOrder(), 10);
    ASSERT_NE(Box(3), nullptr);
    // The mark's right edge reaches 10 units past the tab's. Taking the scale as 1, a tab at 100
    // with width 80 and a mark 20 wide give 100 + 80 - 20 + 10 = 170, so the mark ends at 190 and
    // the tab at 180.
    EXPECT_FLOAT_EQ(mark->getPositionX(), Box(3)->getPositionX() + Box(3)->getContentSize().width -
                                              mark->getContentSize().width + PixelToPhysical(10.f));
    // The height is taken from the radio group's place in the window, since the boxes' own
    // positions start from the group's origin.
    EXPECT_FLOAT_EQ(mark->getPositionY(), Group()->getPositionY() + PixelToPhysical(7.f));
    ASSERT_NE(Box(1), nullptr);
    EXPECT_FLOAT_EQ(Box(3)->getPositionX(), Box(1)->getContentSize().width + PixelToPhysical(31.f));
    ASSERT_NE(Mark(1), nullptr);
    EXPECT_FALSE(Mark(1)->isVisible());
    ASSERT_NE(Mark(6), nullptr);
    EXPECT_FALSE(Mark(6)->isVisible());

    // A list that arrives with the window open shows the mark of a recommended record at once.
    List({Row(1001, 10001), Row(4001, 10003, 1), Row(8001, 10012, 1)});
    ASSERT_NE(Mark(6), nullptr);
    EXPECT_TRUE(Mark(6)->isVisible());
    // And the next second lays the tabs out again: tab 3 without its recommendation.
    List({Row(1001, 10001), Row(4001, 10003), Row(8001, 10012, 1)});
    ASSERT_NE(Mark(3), nullptr);
    EXPECT_TRUE(Mark(3)->isVisible()) << "until the next layout";
    // The layout runs once a second has added up: 0.6 is too little, and the second call brings
    // the sum to 1.2. Between the two the old mark has to stay.
    m_list->Update(0.6f);
    ASSERT_NE(Mark(3), nullptr);
    EXPECT_TRUE(Mark(3)->isVisible());
    m_list->Update(0.6f);
    ASSERT_NE(Mark(3), nullptr);
    EXPECT_FALSE(Mark(3)->isVisible());
    ASSERT_NE(Mark(6), nullptr);
    EXPECT_TRUE(Mark(6)->isVisible());
}

TEST_F(OpenServerWindowTest, EachBuiltTabOpensItsOwnPanelAndOnlyOneAtATime)
{
    List({Row(4001, 10003), Row(4004, 10004), Row(5000, 10005)});
    Toggle();
    ASSERT_NE(m_list->GetTopLevelPanel(), nullptr) << "tab 3 is the first available";
    EXPECT_EQ(m_list->GetOpenTab(), 3);
    ASSERT_NE(m_list->GetTopLevelPanel()->GetForm(), nullptr);
    EXPECT_EQ(m_list->GetTopLevelPanel()->GetForm()->getParent(), Content());
    ASSERT_NE(Content(), nullptr);
    // The default tab is opened twice while the window is being set up; the first panel must not
    // remain beside the second.
    EXPECT_EQ(Content()->getChildren().size(), 1u) << "the default tab's second opening adds nothing";
    struct Step {
        int tab;
        const char* form;
    };
    // The round ends on tab 3, where it began, so a panel that was deleted on leaving is also
    // shown to be built again. One child after each tap means the previous panel was taken out.
    for (const Step& s : {Step{4, "form_newevent_mounts"}, Step{5, "form_newevent_kingworld"}, Step{3, "form_newevent_level"}}) {
        ASSERT_TRUE(Tap(Box(s.tab))) << s.tab;
        EXPECT_EQ(m_list->GetOpenTab(), s.tab);
        ASSERT_NE(Content(), nullptr);
        ASSERT_EQ(Content()->getChildren().size(), 1u) << s.tab;
        ASSERT_NE(Content(), nullptr);
        EXPECT_EQ(dynamic_cast<Dax::CWidgetForm*>(Content()->getChildren()[0])->GetName(), s.form);
    }
    EXPECT_EQ(m_list->GetHorseRankPanel(), nullptr);
    EXPECT_EQ(m_list->GetDaxWangFirstPanel(), nullptr);
}

TEST_F(OpenServerWindowTest, AnActivityThatGoesHidesItsTabWithinASecondWhileItsPanelStays)
{
    // Both tabs are available, so tab 4 is the default and it is the open tab whose activity
    // disappears below.
    List({Row(4004, 10004), Row(5000, 10005)});
    Toggle();
    ASSERT_NE(m_list->GetHorseRankPanel(), nullptr);
    List({Row(5000, 10005)});
    ASSERT_NE(Box(4), nullptr);
    // The new list by itself does not move or hide boxes; that waits for the next layout.
    EXPECT_TRUE(Box(4)->isVisible());
    // A single step of just over a second is enough to trigger the layout.
    m_list->Update(1.01f);
    ASSERT_NE(Box(4), nullptr);
    EXPECT_FALSE(Box(4)->isVisible());
    ASSERT_NE(Box(5), nullptr);
    EXPECT_FLOAT_EQ(Box(5)->getPositionX(), 0.f) << "tab 5 moves to the first place";
    EXPECT_NE(m_list->GetHorseRankPanel(), nullptr) << "the open panel stays until the tab changes";
    // Changing the tab is what finally deletes the panel of the vanished activity.
    ASSERT_TRUE(Tap(Box(5)));
    EXPECT_EQ(m_list->GetHorseRankPanel(), nullptr);
    EXPECT_NE(m_list->GetDaxWangFirstPanel(), nullptr);
}

TEST_F(OpenServerWindowTest, MissingPiecesOfTheWindow)
{
    List({Row(5000, 10005)});
    // cut names the widget left out of the layout, captions tells whether the set-up gets as far
    // as the captions and the list request, and panel whether the default tab's panel is built.
    struct Case {
        const char* cut;
        bool captions;  // captions, layout, default tab and list request
        bool panel;
    };
    // The cases fall into three groups. Without the title or a tab box the set-up stops before the
    // captions. Without the content form it runs through but has no place for a panel. The close
    // button and a recommendation mark can be missing with no further effect.
    const std::vector<Case> cases = {
        {"static_txt_bt", false, false},
        {"currency_btn_banner4_u6", false, false},
        {"form_neirong", true, false},
        {"btn_close", true, true},
        {"currency_icon_tuijian5", true, true},
    };
    for (const Case& c : cases) {
        // Opening the window reads the layout from disk, so a file rewritten here takes effect at
        // the next Toggle().
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kHubWindowLayout, {c.cut}));
        // Emptied for each case, so that the request counted below belongs to this opening.
        m_sent.clear();
        Toggle();
        ASSERT_NE(Window(), nullptr) << c.cut << ": the window opens as loaded";
        // Looked up by name in the window, because the hub may have stopped before it collected
        // its boxes.
        Dax::CCheckbox* box = Child<Dax::CCheckbox>(Window(), "currency_btn_banner4_u5");
        ASSERT_NE(box, nullptr) << c.cut;
        EXPECT_EQ(box->GetText() == "首位大王", c.captions) << c.cut;
        EXPECT_EQ(ListRequests(), c.captions ? 1u : 0u) << c.cut;
        EXPECT_EQ(m_list->GetDaxWangFirstPanel() != nullptr, c.panel) << c.cut;
        // Closes the window again; otherwise the next case's Toggle() would close it and never
        // open it.
        Toggle();
        EXPECT_EQ(Window(), nullptr) << c.cut;
    }
    // The assertion makes sure there was a file to remove, so the null window below really comes
    // from the missing layout.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/newevent.ui").c_str()), 0);
    Toggle();
    EXPECT_EQ(Window(), nullptr) << "no layout, no window";
    // The failed opening leaves nothing behind, so this is a second attempt to open and ends the
    // same way.
    Toggle();
    EXPECT_EQ(Window(), nullptr);
}

// The recharge-gift, top-VIP and advancement-day tabs through the hub.
TEST_F(OpenServerWindowTest, TheRewardListAndTopVipTabsOpenOnceAndTheListsRefreshTheRewardLists)
{
    for (const char* layout : {uiw::kRechargeGiftLayout, uiw::kRechargeGiftRowLayout, uiw::kHorseUpDayLayout,
                               uiw::kHorseUpDayRowLayout, uiw::kRewardListBarLayout, uiw::kTopVipLayout})
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, layout)) << layout;
    ASSERT_TRUE(uiw::SaveRewardIconSheets(m_root));
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
    // Looks through the tab's rows for the button named after the position and tells its state: 1
    // enabled, 0 disabled, -1 when the tab, its scroll or the button is missing. The -1 keeps a
    // row that was not built apart from a disabled one.
    const auto claimable = [this](Dax::CRewardListTab* tab, int pos) {
        Dax::CWidgetForm* rows = tab && tab->GetScroll() ? tab->GetScroll()->GetContainer() : nullptr;
        // The conditional yields a vector of its own, which the loop keeps alive until it ends.
        for (engine::Node* n : rows ? rows->getChildren() : std::vector<engine::Node*>())
            if (Dax::CButton* b = Child<Dax::CButton>(dynamic_cast<Dax::CWidgetForm*>(n), std::to_string(pos).c_str()))
                return b->GetIsEnable() ? 1 : 0;
        return -1;
    };
    ActivityRow gift = Row(1001, 10001);
    gift.amount = 1;
    ActivityRow day = Row(8001, 10012);
    List({gift, Row(2001, 10002), day});
    Toggle();
    ASSERT_NE(m_list->GetRechargeSendGiftsPanel(), nullptr);
    EXPECT_EQ(m_list->GetOpenTab(), 1);
    ASSERT_NE(Content(), nullptr);
    ASSERT_EQ(Content()->getChildren().size(), 1u) << "the default tab's second opening replaced the first window";
    EXPECT_EQ(m_list->GetRechargeSendGiftsPanel()->GetForm()->getParent(), Content());
    EXPECT_EQ(claimable(m_list->GetRechargeSendGiftsPanel(), 0), 1);
    // State 0 turns the button off while the record stays in the list, so the result has to be 0
    // and not -1.
    gift.state = 0;
    List({gift, Row(2001, 10002), day});
    EXPECT_EQ(claimable(m_list->GetRechargeSendGiftsPanel(), 0), 0) << "the list refreshed the open tab";

    ASSERT_TRUE(Tap(Box(6)));
    ASSERT_NE(m_list->GetHorseUpDayPanel(), nullptr);
    EXPECT_EQ(m_list->GetRechargeSendGiftsPanel(), nullptr);
    EXPECT_EQ(m_list->GetOpenTab(), 6);
    ASSERT_NE(Content(), nullptr);
    ASSERT_EQ(Content()->getChildren().size(), 1u);
    EXPECT_EQ(claimable(m_list->GetHorseUpDayPanel(), 0), 1);
    // State 2 turns the button off as well, here on the advancement-day tab.
    day.state = 2;
    List({gift, Row(2001, 10002), day});
    EXPECT_EQ(claimable(m_list->GetHorseUpDayPanel(), 0), 0);

    ASSERT_TRUE(Tap(Box(2)));
    ASSERT_NE(m_list->GetTopVipRewardPanel(), nullptr);
    EXPECT_EQ(m_list->GetOpenTab(), 2);
    ASSERT_NE(Content(), nullptr);
    EXPECT_EQ(Content()->getChildren().size(), 1u);
    EXPECT_EQ(m_list->GetHorseUpDayPanel(), nullptr);

    // Opened as the default tab, the top-VIP tab keeps its first window and reports the second call once.
    Toggle();
    // Sent with the window closed and with tab 2 alone, so the next opening takes top VIP as the
    // default tab.
    List({Row(2001, 10002)});
    ReportText();  // the report file starts again after this
    Toggle();
    ASSERT_NE(m_list->GetTopVipRewardPanel(), nullptr);
    ASSERT_NE(Content(), nullptr);
    EXPECT_EQ(Content()->getChildren().size(), 1u);
    const std::string report = ReportText();
    size_t lines = 0;
    // Each search starts one byte past the last hit, so the loop counts every occurrence and ends
    // when find() gives npos.
    for (size_t at = report.find("至尊VIP界面有误"); at != std::string::npos; at = report.find("至尊VIP界面有误", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
    // A second passes with the tab open, so the periodic layout also runs over this panel before
    // the window closes.
    m_list->Update(1.01f);
    Toggle();
    EXPECT_EQ(m_list->GetTopVipRewardPanel(), nullptr);
}

} // namespace
} // namespace activitytest
