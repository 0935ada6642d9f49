// The holiday panel and button through a bare UI hub: the panel opens empty, asks for the
// list and fills itself once from the first answer (title and text from the config, one
// cell per reward, equipment only for the hero's sex); the claim at each state; the
// recharge button per platform; the toggle; the button.

#include "ActivityListKit.h"
#include "ActivityPanels/Holiday.h"
#include "ActivityPanels/HolidayButton.h"
#include "Config/CEquipment.h"
#include "CycleDialogKit.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/CLoginData.h"

namespace activitytest {
namespace {

using Dax::CHoliday;

// The fixture pairs the dialog hub with a COpenServerMain of its own. Tests drive the hub by
// event: 405 opens the panel or closes it if it is open, 406 closes it, 407 makes the button and
// 408 removes it. List() feeds the activity records, and the outcome is read from the widgets,
// from Posted() for events and from m_sent for requests. Posted events are only recorded here, so
// a test that wants their effect has to Send() them itself.
class HolidayTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        saveText("Config/database/Language.csv", fixtures::LanguageCsv({{104420028, "领取奖励"}}));
        // The old word table is destroyed before the new one is constructed; reset(new ...) alone
        // would run them the other way round. The CSV has to be on disk by then.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        // 2003 and 2004: equipment for sex 2 and for any sex.
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        // Column 3 is 1 on the two equipment rows and 2 on the plain items. Column 4 is the sex: 2
        // on 2003, 0 on 2004 for either.
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1002}, {2, "item1002"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2003}, {2, "equip2003"}, {3, 1}, {4, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2004}, {2, "equip2004"}, {3, 1}, {4, 0}, {46, 7}}));
        AddMoneyRows(items, columns);
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        // This checks the fixture itself. If 2003 did not load as equipment for sex 2, the missing
        // cell in the first test would prove nothing about the sex filter.
        const Dax::CEquipment* female =
            dynamic_cast<const Dax::CEquipment*>(m_templates->GetTempletObj(Dax::ECT_ITEM, 2003));
        ASSERT_NE(female, nullptr);
        ASSERT_EQ(female->GetSex(), 2);
        for (const char* layout : {uiw::kHolidayLayout, uiw::kHolidayButtonLayout})
            ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, layout)) << layout;
        m_list.reset(new Dax::COpenServerMain());
        // Posted() empties the queue as it returns it. Calling it here and clearing m_sent lets
        // each test start with no events or requests left over from the setup.
        Posted();
        m_sent.clear();
    }
    void TearDown() override
    {
        // The hub goes before the list object its panels work with, and the base teardown comes
        // last, in the reverse order of SetUp.
        DropHub();
        m_list.reset();
        CycleDialogTest::TearDown();
    }

    // Id and type are the same number, so a claim request reads 370001 twice; the state is the
    // third argument.
    static ActivityRow Holiday(int state, const std::string& reward, const std::string& config)
    {
        ActivityRow r = Activity(370001, 370001, state);
        r.reward = reward;
        r.config = config;
        return r;
    }
    // The bytes live only for the length of this call, so whatever the list keeps it must have
    // parsed out of them by the time DealActivityInfo returns.
    void List(const std::vector<ActivityRow>& rows)
    {
        const fixtures::Bytes bytes = fixtures::ActivityList(rows);
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    // The base returns an untyped pointer, so the cast is unchecked: the name passed must be that
    // of the class cast to. The result is null while the panel is closed.
    CHoliday* Panel() const { return static_cast<CHoliday*>(const_cast<void*>(CycleDialogTest::Panel("CHoliday"))); }
    Dax::CHolidayButton* Button() const
    {
        return static_cast<Dax::CHolidayButton*>(const_cast<void*>(CycleDialogTest::Panel("CHolidayButton")));
    }
    // Null has two meanings here: no panel at all, or a panel that is open but could not build its
    // form. Tests that care check Panel() first.
    Dax::CWidgetForm* Form() const { return Panel() ? Panel()->GetForm() : nullptr; }
    std::string Text(const char* name) const
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(Form(), name);
        return t ? t->GetText() : "<none>";
    }
    Dax::CButton* Claim() const { return Child<Dax::CButton>(Form(), "currency_btn211"); }
    // The cells are children of the scroll area's inner container, not of the scroll widget, so
    // this is the form to count and measure.
    Dax::CWidgetForm* Row() const
    {
        Dax::CScrollWidget* area = Child<Dax::CScrollWidget>(Form(), "flip_area1");
        return area ? area->GetContainer() : nullptr;
    }

    std::unique_ptr<Dax::COpenServerMain> m_list;
};

TEST_F(HolidayTest, ThePanelFillsOnceFromTheFirstListWithACellPerShownReward)
{
    Send(405);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Requests(), std::vector<unsigned int>({138202})) << "it asks for the list";
    EXPECT_EQ(Text("static_txt1"), "layout:static_txt1") << "empty until the answer";
    // The claim caption comes from the word table and is set on opening, unlike the title and
    // text, which wait for the list.
    EXPECT_EQ(Claim()->GetText(), "领取奖励");

    // An unrelated activity stands first, so the panel has to pick out its own record. Of the
    // three rewards, 2003 is the one filtered out.
    List({Activity(5000, 10005, 1), Holiday(2, "1001,1;2003,1;1002,0", "[title:中秋佳节,cell:登录即领]")});
    EXPECT_EQ(Text("static_txt1"), "中秋佳节");
    EXPECT_EQ(Text("static_txt2"), "登录即领");
    EXPECT_FALSE(Claim()->GetIsEnable()) << "state 2 cannot be claimed";
    Dax::CWidgetForm* row = Row();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildren().size(), 2u) << "the equipment for the other sex is left out";
    Dax::CWidgetForm* first = dynamic_cast<Dax::CWidgetForm*>(row->getChildren()[0]);
    // Children are packed but positions are not: the third reward is child 1, yet it sits at index
    // 2 of the reward string, at x = 2 * w. The row is likewise as wide as all three entries, 3 *
    // w.
    Dax::CWidgetForm* third = dynamic_cast<Dax::CWidgetForm*>(row->getChildren()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    const float w = first->getContentSize().width;
    EXPECT_FLOAT_EQ(first->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(third->getPositionX(), 2.f * w) << "its place stays a gap";
    EXPECT_FLOAT_EQ(row->getContentSize().width, 3.f * w);
    EXPECT_FLOAT_EQ(row->getContentSize().height, first->getContentSize().height);
    EXPECT_EQ(Child<Dax::CStaticText>(first, "static_txt_11")->GetText(), "1");
    // A count of 0 is not written, so the label keeps its layout text; "0" would be the sign of a
    // change here.
    EXPECT_EQ(Child<Dax::CStaticText>(third, "static_txt_11")->GetText(), "layout:static_txt_11") << "count 0";
    // The icon takes its reward's raw entry as its name.
    EXPECT_EQ(Child<Dax::CIcon>(first, "icon_tb"), nullptr);
    Dax::CIcon* icon = Child<Dax::CIcon>(first, "1001,1");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getKey(), 1001);
    EXPECT_NE(icon->GetForeImage(), nullptr) << "the item's picture";
    ASSERT_NE(Child<Dax::CIcon>(third, "1002,0"), nullptr);
    EXPECT_EQ(Child<Dax::CIcon>(third, "1002,0")->getKey(), 1002);
    EXPECT_TRUE(Child<Dax::CStaticImage>(first, "currency_item_lock1")->isVisible());

    // Later lists only change the claim button.
    List({Holiday(1, "1002,5", "[title:别的,cell:别的]")});
    EXPECT_EQ(Text("static_txt1"), "中秋佳节");
    EXPECT_EQ(Row(), row);
    EXPECT_EQ(row->getChildren().size(), 2u);
    EXPECT_TRUE(Claim()->GetIsEnable());
    // A list without a holiday leaves the panel as it is and its claim does nothing.
    List({Activity(5000, 10005, 1)});
    // The record is dropped while the button stays enabled from the list before. An enabled button
    // is therefore no proof that a record is held, and the claim has to check for it.
    EXPECT_EQ(Panel()->GetActivity(), nullptr);
    EXPECT_TRUE(Claim()->GetIsEnable());
    m_sent.clear();
    Panel()->OnGetReward(Claim());
    EXPECT_TRUE(m_sent.empty());
}

// Copper (-1) and gold (-2) are item templates: they take their cells in the row, with their
// counts, and their icons open the template's tip.
TEST_F(HolidayTest, CopperAndGoldRewardsTakeTheirCellsAndTips)
{
    struct Cell {
        const char* name;  // the icon's name: the raw reward entry
        int key;
        const char* count;
    };
    // The manager is not handed to the panel, yet it is where the tap's result shows up, so it
    // must exist before the taps and outlive them.
    Dax::CTipsMgr tips;
    Send(405);
    List({Holiday(1, "-1,50000;1001,1;-2,100", "[title:A,cell:B]")});
    Dax::CWidgetForm* row = Row();
    ASSERT_NE(row, nullptr);
    // The expected cells are in the order of the reward string. Nothing is filtered out, so here
    // the child index and the reward index agree.
    const std::vector<Cell> cells = {{"-1,50000", kCopper, "50000"}, {"1001,1", 1001, "1"}, {"-2,100", kGold, "100"}};
    ASSERT_EQ(row->getChildren().size(), cells.size());
    for (size_t e = 0; e < cells.size(); ++e) {
        const Cell& c = cells[e];
        Dax::CWidgetForm* cell = dynamic_cast<Dax::CWidgetForm*>(row->getChildren()[e]);
        ASSERT_NE(cell, nullptr) << c.name;
        // Cell e starts at e times the cell width: copper at 0, item 1001 at one width, gold at
        // two.
        EXPECT_FLOAT_EQ(cell->getPositionX(), static_cast<float>(e) * cell->getContentSize().width) << c.name;
        EXPECT_EQ(Child<Dax::CStaticText>(cell, "static_txt_11")->GetText(), c.count) << c.name;
        Dax::CIcon* icon = Child<Dax::CIcon>(cell, c.name);
        ASSERT_NE(icon, nullptr) << c.name;
        EXPECT_EQ(icon->getKey(), c.key);
        EXPECT_NE(icon->GetForeImage(), nullptr) << c.name << " shows its picture";
        // The handler is called directly with the icon as sender; the icon's key, negative for
        // money, is all that tells it which template to show.
        Panel()->OnShowTips(icon);
        EXPECT_EQ(tips.GetItemTips().GetTemplateId(), c.key) << c.name << ": the tap opens its tip";
        EXPECT_EQ(tips.GetItemTips().GetFrom(), 5) << c.name;
    }
}

// GetString leaves its output alone when the key is absent, as the last check shows. A missing
// cell therefore repeats the title, "[title:A]" giving A and A, while a missing title gives an
// empty one, as nothing was found before it. Brackets are optional and the order of the keys does
// not matter.
TEST_F(HolidayTest, TheTitleAndTextShareOneLookup)
{
    struct Case {
        const char* config;
        const char* title;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"[title:A,cell:B]", "A", "B"},
        {"[cell:B]", "", "B"},
        {"[title:A]", "A", "A"},
        {"title:A", "A", "A"},
        {"", "", ""},
        {"[cell:B,title:A]", "A", "B"},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh hub, because a panel takes its texts from the first list only
        // and would keep those of the previous case.
        NewHub();
        Send(405);
        ASSERT_NE(Panel(), nullptr) << c.config;
        List({Holiday(1, "1001,1", c.config)});
        EXPECT_EQ(Text("static_txt1"), c.title) << c.config;
        EXPECT_EQ(Text("static_txt2"), c.text) << c.config;
    }
    std::string value = "kept";
    CHoliday::GetString("[name:x]", value, "title:");
    EXPECT_EQ(value, "kept");
}

TEST_F(HolidayTest, AClaimAtStateOneSendsAndClosesBothAtStateTwoNothing)
{
    // Both the button and the panel are opened, since a successful claim has to close the two of
    // them.
    Send(407);
    Send(405);
    List({Holiday(2, "1001,1", "[title:A]")});
    m_sent.clear();
    Posted();
    // Calling the handler directly goes round the disabled button, so this shows that the handler
    // refuses state 2 by itself.
    Panel()->OnGetReward(Claim());
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(Posted().empty());

    List({Holiday(1, "1001,1", "[title:A]")});
    Posted();
    ASSERT_TRUE(Tap(Claim()));
    ASSERT_EQ(m_sent.size(), 1u);
    // The claim carries the request number, the record's id, its type and a 0.
    EXPECT_EQ(m_sent[0], Ints({138201, 370001, 370001, 0}));
    EXPECT_EQ(Posted(), std::vector<unsigned int>({406, 408}));
    // The claim has only posted the two closing events; they are delivered by hand before the
    // windows are checked.
    Send(406);
    Send(408);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(HolidayTest, RechargeByPlatform)
{
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    ASSERT_NE(login, nullptr);
    Send(405);
    // Platforms 0 and 3 post event 173 and the four from 101 up post nothing. The comparison with
    // 101 below just splits this sample; no id between 3 and 101 is tried.
    for (int platform : {0, 3, 101, 108, 124, 126}) {
        login->m_nPlatformId = platform;
        Posted();
        ASSERT_TRUE(Tap(Child<Dax::CButton>(Form(), "activity_btn_go_u1"))) << platform;
        const bool direct = platform >= 101;
        EXPECT_EQ(Posted(), direct ? std::vector<unsigned int>() : std::vector<unsigned int>({173})) << platform;
    }
}

TEST_F(HolidayTest, TheButtonTogglesThePanel)
{
    Send(407);
    Send(407);
    ASSERT_NE(Button(), nullptr);
    ASSERT_EQ(Windows(), 1u) << "a second 407 makes no second button";
    Dax::CButton* button = Child<Dax::CButton>(Button()->GetForm(), "mainUI_btn_nextfirstrecharge");
    ASSERT_NE(button, nullptr);
    // The ring is the open-server button's (drawn in tests/activity's world test).
    ASSERT_TRUE(Tap(button));
    // The tap does no more than post 405. Whether that opens or closes is decided when the panel's
    // side receives it, which is why the same event is expected from both taps.
    ASSERT_EQ(Posted(), std::vector<unsigned int>({405}));
    Send(405);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Windows(), 2u);
    ASSERT_TRUE(Tap(button));
    ASSERT_EQ(Posted(), std::vector<unsigned int>({405}));
    Send(405);
    EXPECT_EQ(Panel(), nullptr) << "the second tap closes it";
    EXPECT_EQ(Windows(), 1u);
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Button()->GetForm(), "mainUI_btn_nextfirstrecharge")));
    Send(405);
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Form(), "currency_btn_close_u21")));
    // The 405 is still queued from the tap on the button two steps earlier, since Send() does not
    // empty the queue; closing adds just the 406.
    EXPECT_EQ(Posted(), std::vector<unsigned int>({405, 406}));
}

TEST_F(HolidayTest, WithoutItsLayoutsNothingIsBuilt)
{
    // A result of 0 also proves that the files were there, so these paths do match the layouts
    // written in SetUp.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/firstrecharge.ui").c_str()), 0);
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/main_nextfirstrecharge.ui").c_str()), 0);
    Send(405);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Form(), nullptr);
    List({Holiday(1, "1001,1", "[title:A]")});
    // With no form there is no button to pass, so the handler must accept a null sender and work
    // from the record alone.
    Panel()->OnGetReward(nullptr);
    EXPECT_EQ(Requests(), std::vector<unsigned int>({138202, 138201})) << "the held record still claims";
    Send(407);
    ASSERT_NE(Button(), nullptr);
    // Panel and button objects exist even though neither has a form, and so no window is counted.
    EXPECT_EQ(Button()->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
}

} // namespace
} // namespace activitytest
