// The mount-ranking tab on a content form of its own: slots filled from the mount list in
// order, each slot claiming and refreshing the record it shows, the holders' names from the
// records' JSON, the refusals that leave a slot or the whole tab in its layout state, and a
// countdown that outlasts a 32-bit millisecond count.

#include "ActivityListKit.h"
#include "ActivityPanels/HorseRank.h"
#include "CycleDialogKit.h"

namespace activitytest {
namespace {

using Dax::CHorseRank;

// The tab is driven without hub events: List() fills the activity list, Open() builds the tab on
// m_parent from what the list holds at that moment, and UpDateUIData() brings an open tab up to
// date with a later list. Claims are read from m_sent. A test therefore calls List() before
// Open().
class HorseRankTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{102820031, "%d天%d时%d分%d秒"}, {102810043, "领取"}, {102810046, "虚位以待"}}));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kHorseRankLayout));
        m_list.reset(new Dax::COpenServerMain());
        m_parent = new Dax::CWidgetForm();
        // The fixture never deletes m_parent. After autorelease its life depends on the widget
        // tree it is added to below, and m_parent is a plain pointer into that tree.
        m_parent->autorelease();
        m_parent->SetName("form_neirong");
        m_parent->setVisible(true);
        m_parent->SetIsEnable(true);
        m_parent->setContentSize(engine::Size(960, 640));
        m_mgr->addChild(m_parent);
    }
    void TearDown() override
    {
        // The tab goes before the list it reads and before the base takes down the widget tree
        // that holds its window.
        m_tab.reset();
        m_list.reset();
        CycleDialogTest::TearDown();
    }

    // All mount records share type 10004 and differ by id. An empty json adds no entry to
    // jsonList, which is not the same as adding an empty string.
    static ActivityRow Mount(int id, const std::string& reward, int state, const std::string& json)
    {
        ActivityRow r = Activity(id, 10004, state);
        r.reward = reward;
        if (!json.empty())
            r.jsonList = {json};
        return r;
    }
    void List(const std::vector<ActivityRow>& rows)
    {
        const fixtures::Bytes bytes = fixtures::ActivityList(rows);
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    void Open()
    {
        // The new tab is constructed before reset() destroys the old one, but OpenUI runs after
        // that, so two tabs never have their windows built at once.
        m_tab.reset(new CHorseRank());
        m_tab->OpenUI(m_parent);
    }
    // Null both before Open() and after an opening that was refused, as with a widget missing from
    // the layout.
    Dax::CWidgetForm* Tab() const { return m_tab ? m_tab->GetForm() : nullptr; }
    std::string Text(const std::string& name) const
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(Tab(), name.c_str());
        return t ? t->GetText() : "<none>";
    }
    Dax::CButton* Get(int n) const { return Child<Dax::CButton>(Tab(), ("currency_btn41" + std::to_string(n)).c_str()); }

    std::unique_ptr<Dax::COpenServerMain> m_list;
    std::unique_ptr<CHorseRank> m_tab;
    Dax::CWidgetForm* m_parent = nullptr;
};

// Slots are filled from the front, so without 4003 the record 4004 moves into slot 1. A button
// must claim the record its slot shows; deriving the id from the button number would send 4003 for
// button 1.
TEST_F(HorseRankTest, WithOnlyTheSecondAndThirdEachSlotClaimsWhatItShows)
{
    List({Mount(4004, "1001,2", 1, "{\"name\":\"云中鹤\"}"), Mount(4005, "1002,3", 1, "{\"name\":\"段誉\"}")});
    Open();
    ASSERT_NE(Tab(), nullptr);
    EXPECT_EQ(Tab()->getParent(), m_parent);
    EXPECT_EQ(Text("static_txt_d1sz"), "2");
    EXPECT_EQ(Text("static_txt_xwyd1"), "云中鹤");
    EXPECT_EQ(Text("static_txt_d2sz"), "3");
    EXPECT_EQ(Text("static_txt_xwyd2"), "段誉");
    EXPECT_EQ(Text("static_txt_d3sz"), "layout:static_txt_d3sz") << "slot 3 keeps its layout state";
    EXPECT_FALSE(Child<Dax::CIcon>(Tab(), "icon_d3")->isVisible());
    EXPECT_TRUE(Child<Dax::CIcon>(Tab(), "icon_d1")->isVisible());
    EXPECT_EQ(Get(1)->GetText(), "领取");

    ASSERT_TRUE(Tap(Get(1)));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Ints({138201, 4004, 10004, 0})) << "button 1 stands under 4004's reward";
    // No server answer is fed in, so it is the click itself that disables the button, ahead of any
    // refresh.
    EXPECT_FALSE(Get(1)->GetIsEnable());
    ASSERT_TRUE(Tap(Get(2)));
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[1], Ints({138201, 4005, 10004, 0}));
    // Slot 3 holds no record; the handler is called directly to show that it checks this itself.
    m_tab->OnBtnClicked3(nullptr);
    EXPECT_EQ(m_sent.size(), 2u) << "the empty slot claims nothing";
}

TEST_F(HorseRankTest, WithAllThreeTheButtonsClaimInOrder)
{
    // The records arrive as 4005, 4003, 4004 and are expected in slots by ascending id, so slot 1
    // shows the 5 of 4003.
    List({Mount(4005, "1001,1", 1, ""), Mount(4003, "1001,5", 1, ""), Mount(4004, "1002,4", 2, "")});
    Open();
    ASSERT_NE(Tab(), nullptr);
    EXPECT_EQ(Text("static_txt_d1sz"), "5");
    EXPECT_TRUE(Get(1)->GetIsEnable());
    EXPECT_FALSE(Get(2)->GetIsEnable()) << "state 2 cannot be claimed";
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(m_tab->GetSlotActivity(n - 1), 4002 + n);
    // Direct calls do not pass through the buttons, so slot 2 sends its request although its
    // button is disabled at state 2. What is checked here is just which record each handler names.
    m_tab->OnBtnClicked1(nullptr);
    m_tab->OnBtnClicked2(nullptr);
    m_tab->OnBtnClicked3(nullptr);
    ASSERT_EQ(m_sent.size(), 3u);
    EXPECT_EQ(m_sent[0], Ints({138201, 4003, 10004, 0}));
    EXPECT_EQ(m_sent[1], Ints({138201, 4004, 10004, 0}));
    EXPECT_EQ(m_sent[2], Ints({138201, 4005, 10004, 0}));

    // The new list swaps the states of the first two slots and gives 4003 a holder. State 0
    // disables the button just as state 2 does.
    List({Mount(4003, "1001,5", 0, "{\"name\":\"演示侠客\"}"), Mount(4004, "1002,4", 1, ""),
          Mount(4005, "1001,1", 1, "")});
    m_tab->UpDateUIData();
    EXPECT_FALSE(Get(1)->GetIsEnable());
    EXPECT_TRUE(Get(2)->GetIsEnable());
    EXPECT_EQ(Text("static_txt_xwyd1"), "演示侠客");
    // The tab is not refreshed after the list is emptied, so button 2 still looks claimable. The
    // claim looks its record up again, finds none and sends nothing.
    List({});
    m_tab->OnBtnClicked2(nullptr);
    EXPECT_EQ(m_sent.size(), 3u) << "a claim whose record is gone sends nothing";
    EXPECT_TRUE(Get(2)->GetIsEnable());
}

TEST_F(HorseRankTest, SlotsThatCannotBeFilled)
{
    struct Case {
        const char* what;
        std::vector<ActivityRow> rows;
        std::vector<bool> filled;
    };
    // A fourth record empties the whole tab instead of being cut off. A single bad record costs
    // only its own slot: with two items in 4003, slot 1 stays blank and 4004 keeps slot 2 rather
    // than moving up.
    const std::vector<Case> cases = {
        {"four records fill nothing",
         {Mount(4003, "1001,1", 1, ""), Mount(4004, "1001,1", 1, ""), Mount(4005, "1001,1", 1, ""),
          Mount(104004, "1001,1", 1, "")},
         {false, false, false}},
        {"two items leave their slot", {Mount(4003, "1001,1;1002,1", 1, ""), Mount(4004, "1002,7", 1, "")},
         {false, true, false}},
        {"no template leaves its slot", {Mount(4003, "9999,1", 1, ""), Mount(4004, "", 1, "")}, {false, false, false}},
        {"another family is no mount ranking", {Activity(4003, 20004, 1)}, {false, false, false}},
        {"gold and copper are items of their own", {Mount(4003, "-2,100", 1, ""), Mount(4004, "-1,5000", 1, "")},
         {true, true, false}},
    };
    for (const Case& c : cases) {
        List(c.rows);
        Open();
        ASSERT_NE(Tab(), nullptr) << c.what;
        for (int n = 1; n <= 3; ++n) {
            const std::string count = "static_txt_d" + std::to_string(n) + "sz";
            // A slot counts as filled once its count label no longer holds the layout's own text.
            EXPECT_EQ(Text(count) != "layout:" + count, c.filled[n - 1]) << c.what << ", slot " << n;
        }
        m_tab.reset();
        EXPECT_EQ(m_parent->getChildren().size(), 0u) << c.what << ": the tab's window goes with it";
    }
}

// Anything but a JSON object with a string under "name" gives an empty label: an array, a number,
// another key, a bare string or text that does not parse. The label is still set, so the layout
// text is gone in those cases too.
TEST_F(HorseRankTest, HolderNamesComeOnlyFromAnObjectsStringName)
{
    const std::vector<std::pair<std::string, std::string> > cases = {
        {"{\"name\":\"段誉\"}", "段誉"}, {"[\"段誉\"]", ""},          {"{\"name\":5}", ""},
        {"{\"nam\":\"x\"}", ""},        {"not json", ""},             {"\"name\"", ""},
    };
    for (const auto& c : cases) {
        List({Mount(4003, "1001,1", 1, c.first)});
        Open();
        EXPECT_EQ(Text("static_txt_xwyd1"), c.second) << c.first;
        m_tab.reset();
    }
}

TEST_F(HorseRankTest, TheCountdownHoldsWeeksAndStepsOncePerSecond)
{
    ActivityRow a = Mount(4003, "1001,1", 1, "");
    // In milliseconds this is 2999999000, above 2147483647, the largest signed 32-bit value.
    a.countdown = 2999999;  // more milliseconds than 32 bits hold
    ActivityRow b = Mount(4004, "1001,1", 1, "");
    b.countdown = 90061;
    List({b, a});
    Open();
    EXPECT_EQ(m_tab->GetRemainingMs(), 2999999000LL) << "the largest countdown";
    // A two-second frame takes off one second, not two: 2999998 s is 34 days (2937600), 17 hours
    // (61200), 19 minutes (1140) and 58 seconds.
    m_tab->update(2.0f);
    EXPECT_EQ(Text("static_txt_shang_sysj"), "34天17时19分58秒");
    // Half a second is not enough for a step, which also shows that the surplus of the long frame
    // was not kept. With the 0.6 that follows the sum is 1.1, and one more second goes.
    m_tab->update(0.5f);
    EXPECT_EQ(m_tab->GetRemainingMs(), 2999998000LL);
    m_tab->update(0.6f);
    EXPECT_EQ(m_tab->GetRemainingMs(), 2999997000LL);
}

TEST_F(HorseRankTest, AMissingWidgetLeavesNoWindow)
{
    List({Mount(4003, "1001,1", 1, "")});
    // Each pass leaves one widget out of the layout. The second name has the byte 0x1F in the
    // middle, and it has to match the layout's name exactly.
    for (const std::string& cut : {std::string("currency_btn412"), std::string("static_txt") + '\x1F' + "_zhong_nrts",
                                   std::string("static_txt_shang_by")}) {
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kHorseRankLayout, {cut}));
        Open();
        EXPECT_EQ(Tab(), nullptr) << cut;
        EXPECT_EQ(m_parent->getChildren().size(), 0u) << cut;
    }
    // The complete layout is written back first, as the last pass left one without a widget on
    // disk.
    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kHorseRankLayout));
    Open();
    ASSERT_NE(Tab(), nullptr);
    m_tab->OpenUI(m_parent);
    EXPECT_EQ(m_parent->getChildren().size(), 1u) << "a second opening changes nothing";
    // A null parent is harmless on a tab that is already open: the window stays.
    m_tab->OpenUI(nullptr);
    EXPECT_NE(Tab(), nullptr);
}

} // namespace
} // namespace activitytest
