// The legend-weapon window through its hub route 74 against the loopback server: the
// tabs and their locks, rebuilding on every 74, the close button's bless check, the
// remaining-time warning, the family's messages, and a missing sheet.

#include "LegendWindowKit.h"

namespace legendtest {
namespace {

using Dax::CLegendWeaponUI;

// Fixture for the tests that need the full layouts and sheets. The tests below choose the data and
// the tab themselves, so the set-up stops once Enter() has succeeded.
class LegendWindow : public LegendWindowTest {
protected:
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        // A fatal assertion returns only from the function it stands in, so a failed base set-up
        // comes back here like a good one. Without this check Enter() would run on a half-prepared
        // fixture.
        if (HasFatalFailure())
            return;
        // Turns a fatal failure inside Enter() into one of SetUp, and googletest then skips the
        // test body.
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
};

TEST_F(LegendWindow, OpensThroughItsRouteDrawnWithTheTabOfTheMessage)
{
    Open(919);
    SetStar(12);
    OpenTab(0);
    CLegendWeaponUI* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetPageType(), Dax::EPAGE_STAR_ARRAY);
    ASSERT_NE(hudtest::HudTest::Window(uiw::kLegendWeaponForm), nullptr);
    Frames(1);
    // Drawn inside the registered window: the title's glyphs, form 1's next-level text
    // and the ring's open seventh position.
    EXPECT_FALSE(DrawnIn(In<Dax::CStaticText>(window->GetMainForm(), "static_txt_biaoti")).empty());
    EXPECT_EQ(TextOf(window->GetStarForm(1), "static_txt2"), "3级开2格");
    EXPECT_FALSE(DrawnIn(In<Dax::CStaticText>(window->GetStarForm(1), "static_txt2")).empty());
    Dax::CWidgetForm* ring = Ring(window->GetStarForm(1), "star_turn_form", CLegendWeaponUI::STARFORM_ONE_TAG);
    ASSERT_NE(ring, nullptr);
    // The widget's name speaks of a closed star, so the name proves nothing. What counts is the
    // picture: one draw operation with star_icon_open.png among those of position 7 is enough.
    bool open = false;
    for (const engine::DrawOp& op : DrawnIn(In<Dax::CStaticImage>(ring, "star_icon_close7")))
        open = open || op.detail == "star_icon_open.png";
    EXPECT_TRUE(open);
    ASSERT_NE(window->GetHelpButton(), nullptr);
    // The help button's tag depends on the page: 110510026 on the star page, 110710001 on the
    // cloak page and 110610048 on the hidden-weapon page.
    EXPECT_EQ(window->GetHelpButton()->getTag(), 110510026);
}

// The title and the three tab captions are laid out again at their own widths, so a
// caption longer than its box wraps inside it.
TEST_F(LegendWindow, TheTitleAndTheTabCaptionsWrapAtTheirOwnWidths)
{
    Open(919);
    SetStar(12);
    OpenTab(0);
    CLegendWeaponUI* window = Window();
    ASSERT_NE(window, nullptr);
    const struct {
        const char* name;
        const char* text;
    } labels[] = {{"static_txt_biaoti", "t110520021"},
                  {"star", "t110520022"},
                  {"cloak", "t110720022"},
                  {"hiddenweapon", "暗器"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        Dax::CStaticText* label = In<Dax::CStaticText>(window->GetMainForm(), l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), l.text);
        // Rules out an empty box. With both widths at 0 the comparison on the next line would pass
        // without showing anything.
        EXPECT_GT(label->getContentSize().width, 0.f);
        EXPECT_FLOAT_EQ(label->GetReturnWidth(), label->getContentSize().width);
    }
}

// The edge list of the window's frame, one case a row.
TEST_F(LegendWindow, TabsCloseButtonAndMessagesFollowTheirRules)
{
    struct Case {
        const char* name;
        // A failed ASSERT inside a lambda leaves that lambda only. The loop still closes the
        // window and goes on to the next case.
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"tab 5 selects nothing and the close button closes",
         [this] {
             this->OpenTab(5);
             CLegendWeaponUI* w = this->Window();
             ASSERT_NE(w, nullptr) << "still built";
             // -1 stands for no page. The window exists, but neither of the bless checks tied to a
             // page applies, so the close button below posts 75 at once.
             EXPECT_EQ(w->GetPageType(), -1);
             EXPECT_EQ(this->ReportLines("标签页类型错误!"), 1);
             this->Mark();
             w->OnCloseBtnClicked(nullptr);
             EXPECT_EQ(this->PostedIdsOf({75, 85, 89}), (std::vector<unsigned int>{75}));
             EXPECT_EQ(this->Window(), nullptr);
         }},
        {"a locked tab is selected and its page built",
         [this] {
             this->SetHidden(2);
             this->OpenTab(2);
             CLegendWeaponUI* w = this->Window();
             ASSERT_NE(w, nullptr);
             Dax::CCheckbox* box = In<Dax::CCheckbox>(w->GetMainForm(), "hiddenweapon");
             Dax::CTab* tab = In<Dax::CTab>(w->GetMainForm(), "lable_party");
             ASSERT_NE(box, nullptr);
             ASSERT_NE(tab, nullptr);
             EXPECT_FALSE(box->isVisible()) << "function 920 is locked";
             // The lock hides the box but does not stop the message from selecting it, so the
             // selected box and the page type agree even though the player sees no such tab.
             EXPECT_EQ(tab->GetSelectedBox(), box);
             EXPECT_EQ(w->GetPageType(), Dax::EPAGE_HIDDEN_WEAPON);
             EXPECT_NE(w->GetHideWpForm(1), nullptr);
             EXPECT_NE(w->GetHideWpForm(3), nullptr);
             ASSERT_NE(w->GetHelpButton(), nullptr);
             EXPECT_EQ(w->GetHelpButton()->getTag(), 110610048);
         }},
        {"two 74s leave one window and nothing of the first",
         [this] {
             this->SetStar(13);
             this->OpenTab(0);
             CLegendWeaponUI* first = this->Window();
             ASSERT_NE(first, nullptr);
             // Two children are opened on the first window, the break panel here and the grid tip
             // through 78, so that the second 74 has something to take away.
             first->OnStageUpBtnClicked(nullptr);
             ASSERT_NE(first->GetStarBreakUI(), nullptr);
             this->Post(78, Ints({2}));
             this->Frames(2);
             ASSERT_NE(this->Window(), nullptr);
             ASSERT_NE(this->Window()->GetStarGridTips(), nullptr);
             this->OpenTab(0);
             // The window is fetched again because the second 74 builds a new one. The pointer in
             // first must not be used from here on.
             CLegendWeaponUI* second = this->Window();
             ASSERT_NE(second, nullptr);
             EXPECT_EQ(second->GetStarBreakUI(), nullptr);
             EXPECT_EQ(second->GetStarGridTips(), nullptr);
             // The getters can only speak for the new window. Counting the widget manager's
             // children by name also finds a form left behind by the first one; children that are
             // no forms give a null cast and add 0.
             int windows = 0, tips = 0;
             for (engine::Node* n : Dax::CWidgetMgr::GetInstance()->getChildren()) {
                 Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(n);
                 windows += f && f->GetName() == uiw::kLegendWeaponForm;
                 tips += f && f->GetName() == "star_gridtips";
             }
             EXPECT_EQ(windows, 1);
             EXPECT_EQ(tips, 0);
         }},
        {"close on the star page with bless 0",
         [this] {
             // The arguments are level, seconds left and bless. With 86400 seconds, one day, the
             // time is not about to run out, so the bless alone decides what the close button
             // does.
             this->SetStar(12, 86400, 0);
             this->OpenTab(0);
             this->Mark();
             ASSERT_NE(this->Window(), nullptr);
             this->Window()->OnCloseBtnClicked(nullptr);
             EXPECT_EQ(this->PostedIdsOf({75, 85, 89}), (std::vector<unsigned int>{75}));
         }},
        {"close on the star page with bless 3",
         [this] {
             this->SetStar(12, 86400, 3);
             this->OpenTab(0);
             this->Mark();
             ASSERT_NE(this->Window(), nullptr);
             this->Window()->OnCloseBtnClicked(nullptr);
             // With bless left the button posts no 75. It posts 85 and 89 instead, and the window
             // stays open until the warning is answered.
             EXPECT_EQ(this->PostedIdsOf({75, 85, 89}), (std::vector<unsigned int>{85, 89}));
             EXPECT_NE(this->Window(), nullptr) << "the warning decides";
         }},
        {"the cloak page reads the cloak's bless, not the star array's",
         [this] {
             // The star array keeps bless 3 while the cloak has 0. If the page read the wrong one,
             // the close button would post 85 and 89 here instead of 75.
             this->SetStar(12, 86400, 3);
             this->SetCloak(20, 0);
             this->OpenTab(1);
             ASSERT_NE(this->Window(), nullptr);
             ASSERT_EQ(this->Window()->GetPageType(), Dax::EPAGE_CLOAK);
             ASSERT_NE(this->Window()->GetHelpButton(), nullptr);
             EXPECT_EQ(this->Window()->GetHelpButton()->getTag(), 110710001);
             this->Mark();
             ASSERT_NE(this->Window(), nullptr);
             this->Window()->OnCloseBtnClicked(nullptr);
             EXPECT_EQ(this->PostedIdsOf({75, 85, 89, 97, 99}), (std::vector<unsigned int>{75}));
             this->SetCloak(20, 4);
             // Opens the tab again after the first close, now with bless 4, so the second half
             // checks the same page with the opposite outcome.
             this->OpenTab(1);
             this->Mark();
             ASSERT_NE(this->Window(), nullptr);
             this->Window()->OnCloseBtnClicked(nullptr);
             // The result is in the order of posting, not of the ids asked for: 99 comes before 97
             // although the query names 97 first.
             EXPECT_EQ(this->PostedIdsOf({75, 85, 89, 97, 99}), (std::vector<unsigned int>{99, 97}));
         }},
        {"close on the hidden-weapon page with bless 2",
         [this] {
             // Here the bless is the second argument and the seconds are the third, the other way
             // round from SetStar.
             this->SetHidden(3, 2);
             this->OpenTab(2);
             this->Mark();
             ASSERT_NE(this->Window(), nullptr);
             this->Window()->OnCloseBtnClicked(nullptr);
             EXPECT_EQ(this->PostedIdsOf({75, 91, 94}), (std::vector<unsigned int>{94, 91}));
         }},
        {"92 twice opens one hidden-weapon break panel, 93 closes it",
         [this] {
             this->SetHidden(2);
             this->OpenTab(2);
             this->Post(92);
             this->Frames(2);
             ASSERT_NE(this->Window(), nullptr);
             Dax::CHideWeaponStartBreakUI* panel = this->Window()->GetHWBreakUI();
             ASSERT_NE(panel, nullptr);
             this->Post(92);
             this->Frames(2);
             ASSERT_NE(this->Window(), nullptr);
             // The same pointer is expected, so a repeated 92 must keep the open panel and not
             // replace it.
             EXPECT_EQ(this->Window()->GetHWBreakUI(), panel);
             this->Post(93);
             this->Frames(2);
             ASSERT_NE(this->Window(), nullptr);
             EXPECT_EQ(this->Window()->GetHWBreakUI(), nullptr);
         }},
        {"79 without a grid tip does nothing",
         [this] {
             this->SetStar(12);
             this->OpenTab(0);
             this->Post(79);
             this->Frames(2);
             ASSERT_NE(this->Window(), nullptr);
             EXPECT_EQ(this->Window()->GetStarGridTips(), nullptr);
             EXPECT_NE(this->Window()->GetStarForm(1), nullptr) << "the page stays";
         }},
        {"the help tag follows the tab",
         [this] {
             this->SetStar(12);
             this->OpenTab(0);
             CLegendWeaponUI* w = this->Window();
             ASSERT_NE(w, nullptr);
             ASSERT_NE(w->GetHelpButton(), nullptr);
             EXPECT_EQ(w->GetHelpButton()->getTag(), 110510026);
             // Clicks the tab directly instead of posting 74, so the window is not rebuilt and w
             // stays usable. Only the page and the help tag change.
             w->OnTabClicked(In<Dax::CCheckbox>(w->GetMainForm(), "cloak"));
             ASSERT_NE(w->GetHelpButton(), nullptr);
             EXPECT_EQ(w->GetHelpButton()->getTag(), 110710001);
             EXPECT_EQ(w->GetStarForm(1), nullptr) << "the star page is cleared";
         }},
        {"a box of another name builds no page and still forgets the automatic purchases",
         [this] {
             this->SetStar(12);
             this->OpenTab(0);
             Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
             // The flag sits in the settings singleton, which outlives the window, so the window
             // has to reset it itself.
             settings->setAutoBuyItem(kMaterial, true);
             CLegendWeaponUI* w = this->Window();
             ASSERT_NE(w, nullptr);
             // A layout whose tab group holds a fourth box the window does not know.
             Dax::CCheckbox* box = In<Dax::CCheckbox>(w->GetMainForm(), "cloak");
             Dax::CTab* tab = In<Dax::CTab>(w->GetMainForm(), "lable_party");
             ASSERT_NE(box, nullptr);
             ASSERT_NE(tab, nullptr);
             // Renaming the cloak box gives the tab group a box with a name the click handler has
             // no page for. Selecting it through the tab then reaches OnTabClicked, as the
             // reported line shows.
             box->SetName("bow");
             tab->SetSelCheckBox(box);
             EXPECT_EQ(this->ReportLines("OnTabClicked pBox 名字异常：bow"), 1);
             EXPECT_EQ(w->GetStarForm(1), nullptr) << "the pages are cleared";
             EXPECT_EQ(w->GetCloakPage().GetPageForm(), nullptr) << "and none is built";
             // The old pages go before the name is looked at, but the page type and the help tag
             // change only for a known name, so both still belong to the star page.
             EXPECT_EQ(w->GetPageType(), Dax::EPAGE_STAR_ARRAY);
             ASSERT_NE(w->GetHelpButton(), nullptr);
             EXPECT_EQ(w->GetHelpButton()->getTag(), 110510026);
             EXPECT_FALSE(settings->getAutoBuyItem(kMaterial));
         }},
        {"a tab change and the window's destruction clear the automatic purchases",
         [this] {
             this->SetStar(12);
             this->OpenTab(0);
             Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
             settings->setAutoBuyItem(kMaterial, true);
             CLegendWeaponUI* w = this->Window();
             ASSERT_NE(w, nullptr);
             // The star tab is already the open one, so the flag is cleared by the click as such,
             // even when the page stays the same.
             w->OnTabClicked(In<Dax::CCheckbox>(w->GetMainForm(), "star"));
             EXPECT_FALSE(settings->getAutoBuyItem(kMaterial));
             // Set again so that the last check can pass only if closing the window clears the
             // flag as well.
             settings->setAutoBuyItem(kMaterial, true);
             this->Post(75);
             this->Frames(2);
             EXPECT_EQ(this->Window(), nullptr);
             EXPECT_FALSE(settings->getAutoBuyItem(kMaterial));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        // Some cases have already closed the window by now. For them this is a 75 with no window
        // open, which must change nothing.
        Post(75);
        Frames(2);
        // Fatal on purpose: a window left open would blur the results of every later case.
        ASSERT_EQ(Window(), nullptr);
    }
}

TEST_F(LegendWindow, TheWarningTellsHoursMinutesAndSecondsLeftOrThatTheTimeIsUp)
{
    // seconds is the time given to the item, pass the time that goes by before the tab is opened,
    // shown the expected result of OpenWarningUI, and line the expected text.
    struct Case {
        int page;
        int seconds;
        float pass;
        bool shown;
        const char* line;
    };
    // Fractions are cut off, not rounded: 3725.9 becomes 3725 = 1 * 3600 + 2 * 60 + 5, so the text
    // says 1时2分5秒. Rounding would end in 6秒. In the same way 0.9 counts as time that is up.
    const Case cases[] = {
        {0, 3727, 1.0f, true, "还有1时2分5秒"},  // 3725.9 s left
        {0, 1, 0.1f, false, "已到期"},           // 0.9 s counts as 0
        {2, 3727, 1.0f, true, "暗器还有1时2分5秒"},
        {2, 1, 0.1f, false, "暗器已到期"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " with " + std::to_string(c.seconds));
        // Pages 0 and 2 take the seconds in different places: second argument for the star array,
        // third for the hidden weapon, where the 0 before it is the bless.
        if (c.page == 0)
            SetStar(11, c.seconds);
        else
            SetHidden(1, 0, c.seconds);
        Pass(c.pass);
        OpenTab(c.page);
        CLegendWeaponUI* w = Window();
        ASSERT_NE(w, nullptr);
        // A false result does not mean that no form was made. For an item whose time is up the
        // form still exists and carries the expiry line, so the checks below hold for both
        // outcomes.
        EXPECT_EQ(w->OpenWarningUI(), c.shown);
        Dax::CWidgetForm* warning = w->GetWarningForm();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(TextOf(warning, "static_txt3"), c.line);
        EXPECT_EQ(TextOf(warning, "static_txt1"), c.page == 0 ? "t110510008" : "t110610001");
        // 87 closes only the warning. The window itself stays, which is why w may still be asked
        // afterwards.
        Post(87);
        Frames(2);
        EXPECT_EQ(w->GetWarningForm(), nullptr) << "87 closes it";
    }
}

TEST_F(LegendWindow, MessagesOutsideTheWindowsShareAreNotItsOwn)
{
    SetStar(12);
    OpenTab(0);
    CLegendWeaponUI* w = Window();
    ASSERT_NE(w, nullptr);
    // A return of 0 means the window leaves the message to others. That includes 75, 85 and 99,
    // which its own close button posts: handling them is not its job.
    for (unsigned int id : {75u, 80u, 81u, 85u, 86u, 94u, 95u, 99u, 100u, 101u, 105u, 111u, 73u})
        EXPECT_EQ(w->MessageProc(id, nullptr, 0), 0) << id;
    // These are claimed with 1 even though the payload is null and of length 0, so their handlers
    // must cope with having nothing to read.
    for (unsigned int id : {76u, 79u, 87u, 88u, 89u, 93u, 96u, 108u, 110u})
        EXPECT_EQ(w->MessageProc(id, nullptr, 0), 1) << id;
    // The length is passed separately because the bytes are zeros. Two bytes are too few for the
    // tab number, so the message is claimed but the page stays as it was.
    EXPECT_EQ(w->MessageProc(74, "\0\0", 2), 1) << "a short 74 is dropped";
    EXPECT_EQ(w->GetPageType(), Dax::EPAGE_STAR_ARRAY);
}

// A cloak page that cannot be built is reported by the window, which stays usable.
class LegendWindowWithoutCloakPage : public LegendWindowTest {
protected:
    void SetUp() override
    {
        uiw::LayoutCuts left;
        // The cut is entered before the base set-up runs, so the layouts are already without the
        // widget when the window is first opened.
        left.without = {"star_shadow_xingzhen1"};  // only the cloak page needs it
        m_cuts.cuts = {{"star_form1.ui", left}};
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
};

TEST_F(LegendWindowWithoutCloakPage, TheFailedPageIsReportedAndTheOtherTabsStillWork)
{
    SetCloak(20, 0);
    SetStar(12);
    OpenTab(1);
    CLegendWeaponUI* w = Window();
    ASSERT_NE(w, nullptr);
    // The page type is the cloak's although its form is null: the type records the chosen tab, not
    // a successful build.
    EXPECT_EQ(w->GetPageType(), Dax::EPAGE_CLOAK);
    EXPECT_EQ(w->GetCloakPage().GetPageForm(), nullptr);
    EXPECT_EQ(ReportLines("创建披风界面失败"), 1);
    // Same window, no new 74: a failed page must leave the tab handling working.
    w->OnTabClicked(In<Dax::CCheckbox>(w->GetMainForm(), "star"));
    EXPECT_NE(w->GetStarForm(1), nullptr) << "the star tab builds";
}

// A frame whose close button is a plain text and which has no help button: the first
// widget the window needs, in the order it takes them, is the one reported.
class LegendWindowWithBrokenFrame : public LegendWindowTest {
protected:
    void SetUp() override
    {
        uiw::LayoutCuts frame;
        // Two faults at once: the close button exists but is of the wrong kind, and the help
        // button is absent. Only with both can the test tell which of them is met first.
        frame.asText = {"currency_btn_close_u1"};
        frame.without = {"currency_btn_bangzhu_d1"};
        m_cuts.cuts = {{"legendweapon.ui", frame}};
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
};

TEST_F(LegendWindowWithBrokenFrame, TheFirstWidgetMissingOrOfAnotherKindIsReportedAndNothingOpens)
{
    Post(74, Ints({0}));
    Frames(2);
    EXPECT_EQ(Window(), nullptr);
    // Asked by name as well, since a half-built form could stay registered even when Window()
    // gives null.
    EXPECT_EQ(hudtest::HudTest::Window(uiw::kLegendWeaponForm), nullptr);
    EXPECT_EQ(ReportLines("控件获取失败:currency_btn_close_u1"), 1);
    // Building stops at the first widget that fails, so the second fault gets no line of its own.
    EXPECT_EQ(ReportLines("控件获取失败:currency_btn_bangzhu_d1"), 0);
}

class LegendWindowWithoutSheets : public LegendWindowTest {
protected:
    static constexpr unsigned int kNotice = 109101;  // a notice on the main queue
    void SetUp() override
    {
        // Both settings come before the base set-up, so the fixture starts without the sheets and
        // with a text the test can recognise in the notice.
        m_sheets = false;
        Word(110810001, "缺资源");
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
};

TEST_F(LegendWindowWithoutSheets, AMissingSheetOffersTheDownloadOrANoticeAndOpensNothing)
{
    for (bool offer : {true, false}) {
        SCOPED_TRACE(offer);
        // This setting picks the answer: true leads to 481, the download offer, and false to the
        // notice.
        Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(offer);
        Mark();
        Post(74, Ints({0}));
        Frames(2);
        // Both ids are asked for together, so a size of 1 proves that one answer was posted and
        // the other was not.
        const Posted posted = PostedOf({481, kNotice});
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(hudtest::HudTest::Window(uiw::kLegendWeaponForm), nullptr);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].first, offer ? 481u : kNotice);
        if (!offer) {
            // Searched for inside the payload, so other bytes around the text do not matter.
            EXPECT_NE(posted[0].second.find("缺资源"), std::string::npos);
        }
    }
}

} // namespace
} // namespace legendtest
