// The two reward-list tabs of the open-server hub (recharge gift, mount advancement day) on a
// content form of their own: a row per activity from the top, the reward slots of each row,
// the claim that needs a claimable record with claims left, the hints, the countdown, the
// refresh after a list, the recharge button and the widgets without which they build nothing.

#include "ActivityListKit.h"
#include "ActivityPanels/HorseUpDay.h"
#include "ActivityPanels/RechargeSendGifts.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "CycleDialogKit.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/Utility.h"
#include "ui/LayoutTree.h"
#include "ui/OpenServerLayouts.h"

namespace activitytest {
namespace {

using Dax::CHorseUpDay;
using Dax::CRechargeSendGifts;
using Dax::CRewardListTab;

// Puts one tab straight on m_parent, without the hub around it. A test feeds records with List,
// builds the tab with Open, then reads widgets by name. List alone changes nothing on screen: the
// tab takes up records when it opens or when UpDateUIData is called, so a new list needs one of
// the two after it.
class RewardListTabTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        // The words the tabs show are written to the table before the word object below is built
        // again. Each expected text in the tests comes from here, and the %d formats fix the order
        // of the numbers.
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{102820031, "%d天%d时%d分%d秒"}, {102820033, "还可领%d次"},
                                        {102810016, "充值可领"}, {102810017, "领取"}, {102810078, "领坐骑礼"},
                                        {102810013, "去充值"}, {102810008, "完成情况"}, {102810074, "进阶日说明"},
                                        {102810071, "进阶完成"}}));
        // The empty reset destroys the old word table before the new one is constructed. With
        // reset(new ...) alone both would exist for a moment and the old destructor would run
        // last.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        // Both tabs' windows and rows are saved complete here. Tests that cut a widget overwrite
        // one of these files afterwards, so every test starts from whole layouts.
        for (const char* layout : {uiw::kRechargeGiftLayout, uiw::kRechargeGiftRowLayout, uiw::kHorseUpDayLayout,
                                   uiw::kHorseUpDayRowLayout, uiw::kRewardListBarLayout})
            ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, layout)) << layout;
        // The clock stands still at 1000000, inside the 900000 to 2000000 span that Gift gives its
        // records, so time texts come out the same on each run.
        ServerNow() = 1000000;
        Dax::COpenServerMain::SetServerClock(&TestClock);
        m_list.reset(new Dax::COpenServerMain());
        // autorelease gives up the creating reference and addChild below takes one, so the widget
        // tree keeps the form alive. m_parent is only a borrowed pointer and must not be deleted.
        m_parent = new Dax::CWidgetForm();
        m_parent->autorelease();
        m_parent->setVisible(true);
        m_parent->SetIsEnable(true);
        m_parent->setContentSize(engine::Size(960, 640));
        m_mgr->addChild(m_parent);
    }
    void TearDown() override
    {
        // The tab goes first, while the list it reads and the parent form it stands on still
        // exist. The base class takes down the rest last.
        m_tab.reset();
        m_tips.reset();
        m_list.reset();
        // The clock is static and would outlive this fixture, so it is taken out again for the
        // tests that follow.
        Dax::COpenServerMain::SetServerClock(nullptr);
        CycleDialogTest::TearDown();
    }

    // The underscore in desc parts the heading from the row's own text: id 1001 gives "充值礼" for
    // the window and "充值1001元" for the row. The defaults make a recharge gift (type 10001) with
    // one claim left; the mount day passes 10012.
    static ActivityRow Gift(int id, const std::string& reward, int state, int amount = 1, int option = 0,
                            int type = 10001)
    {
        ActivityRow r = Activity(id, type, state);
        r.desc = "充值礼_充值" + std::to_string(id) + "元";
        r.reward = reward;
        r.amount = amount;
        r.option = option;
        r.startTime = 900000;
        r.endTime = 2000000;
        return r;
    }
    // Sends the rows through the same byte parsing as a server message. The new list replaces the
    // old one, so a record left out is gone.
    void List(const std::vector<ActivityRow>& rows)
    {
        const fixtures::Bytes bytes = fixtures::ActivityList(rows);
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    template <class Tab>
    void Open()
    {
        // Destroying the previous tab also takes its window off m_parent. Loops can therefore call
        // Open again and again and still expect at most one child there.
        m_tab.reset(new Tab());
        m_tab->OpenUI(m_parent);
    }
    // Null both when there is no tab and when the tab refused to build its window, which is how
    // the cut-widget tests recognise a refusal.
    Dax::CWidgetForm* Tab() const { return m_tab ? m_tab->GetForm() : nullptr; }
    std::string Text(Dax::CWidgetForm* form, const std::string& name) const
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name.c_str());
        return t ? t->GetText() : "<none>";
    }
    // The rows from the top: list position 0 first.
    std::vector<Dax::CWidgetForm*> Rows() const
    {
        std::vector<Dax::CWidgetForm*> rows;
        // Without a tab or a scroll area there is no container, and the result is an empty vector
        // rather than a crash.
        Dax::CWidgetForm* container = m_tab && m_tab->GetScroll() ? m_tab->GetScroll()->GetContainer() : nullptr;
        if (!container)
            return rows;
        // Each child of the container has to be a form: the sort below reads positions through
        // these pointers, and the cast would give null for another kind of widget.
        for (engine::Node* n : container->getChildren())
            rows.push_back(dynamic_cast<Dax::CWidgetForm*>(n));
        // Child order need not be screen order. The y axis points up, so the largest y is the top
        // row and comes first.
        std::sort(rows.begin(), rows.end(),
                  [](Dax::CWidgetForm* a, Dax::CWidgetForm* b) { return a->getPositionY() > b->getPositionY(); });
        return rows;
    }
    // The row at list position pos, or null when the list is shorter.
    Dax::CWidgetForm* Row(size_t pos) const
    {
        // The rows are collected afresh on each call, so the pointer belongs to the current build.
        // One kept from before a refresh may no longer be a row.
        const std::vector<Dax::CWidgetForm*> rows = Rows();
        return pos < rows.size() ? rows[pos] : nullptr;
    }
    // A tap inside the list reaches its row from the scroll area's scheduler a tenth of a
    // second later; the tests call the button's listener as it would.
    bool TapInList(Dax::CButton* button)
    {
        // A button that was not found gives false, so an ASSERT_TRUE around the call stops the
        // test there.
        if (!button)
            return false;
        m_tab->GetAward(button);
        return true;
    }
    // The claim button of the row at list position pos takes the position as its name.
    static Dax::CButton* Claim(Dax::CWidgetForm* row, int pos)
    {
        // The tab reads the row back from this name when the button is tapped, so pos must be the
        // row's real place: the third row's button is "2".
        return Child<Dax::CButton>(row, std::to_string(pos).c_str());
    }
    // Icon k (1 to 4) of that row: a filled one is named "<pos>_<k - 1>".
    static Dax::CIcon* Icon(Dax::CWidgetForm* row, int pos, int k)
    {
        // Row 11, k = 2 is looked up as "11_1" first. A slot that was never filled keeps its
        // layout name, so "icon_02" is tried next; callers get the icon in either case.
        Dax::CIcon* icon = Child<Dax::CIcon>(row, (std::to_string(pos) + "_" + std::to_string(k - 1)).c_str());
        return icon ? icon : Child<Dax::CIcon>(row, ("icon_0" + std::to_string(k)).c_str());
    }

    std::unique_ptr<Dax::COpenServerMain> m_list;
    // Held by the common base so that one fixture serves both tabs; Open decides which one it is.
    std::unique_ptr<CRewardListTab> m_tab;
    // Empty unless a test opens item tips, which sets it before the first icon tap.
    std::unique_ptr<Dax::CTipsMgr> m_tips;
    Dax::CWidgetForm* m_parent = nullptr;
};

TEST_F(RewardListTabTest, TwelveGiftsStandFromTheTopAndTheLastRowsIconsShowItsRewards)
{
    std::vector<ActivityRow> rows;
    // Ids run from 1000 to 1011. Only the last row has a second reward, with six fields: template
    // 2002, count 1, two zeros, then 777 and 9, which are read back below as the lost time and the
    // intensify level.
    for (int i = 0; i < 12; ++i)
        rows.push_back(Gift(1000 + i, i == 11 ? "1002,4;2002,1,0,0,777,9" : "1001,1", 1));
    List(rows);
    Open<CRechargeSendGifts>();
    ASSERT_NE(Tab(), nullptr);
    EXPECT_EQ(Tab()->getParent(), m_parent);
    EXPECT_EQ(Text(Tab(), "static_txt_xia_wcqk"), "完成情况");
    EXPECT_EQ(Text(Tab(), std::string("static_txt") + '\x1F' + "_zhong_nrts"), "充值礼") << "the first record's head";
    EXPECT_EQ(Child<Dax::CButton>(Tab(), "currency_btn411")->GetText(), "去充值");
    EXPECT_EQ(Text(Tab(), "static_txt_shang_ny"), m_list->GetOpenTimeString(1000));
    // This is 1000000 seconds: 11 x 86400 + 13 x 3600 + 46 x 60 + 40. The gap between the fixed
    // clock and the records' end time is just as long.
    EXPECT_EQ(Text(Tab(), "static_txt_shang_sysj"), "11天13时46分40秒");
    const std::vector<Dax::CWidgetForm*> built = Rows();
    ASSERT_EQ(built.size(), 12u);
    EXPECT_EQ(Text(built[0], "static_txt_czshl_list_01"), "充值1000元");
    EXPECT_EQ(Text(built[11], "static_txt_czshl_list_01"), "充值1011元");
    ASSERT_NE(Claim(built[0], 0), nullptr);
    EXPECT_EQ(Claim(built[0], 0)->GetText(), "领取");
    ASSERT_NE(Claim(built[11], 11), nullptr);
    EXPECT_EQ(Claim(built[11], 11)->GetText(), "领取");
    Dax::CWidgetForm* container = m_tab->GetScroll()->GetContainer();
    // Twelve rows of 75 layout units each, converted to physical size. The container grows with
    // the number of rows and leaves no gap between them.
    EXPECT_FLOAT_EQ(container->getContentSize().height, PixelToPhysical(75.f) * 12);
    // The container's top edge lies on the scroll area's top edge. With a list taller than the
    // area this y is negative, and the list opens at row 0 instead of at its end.
    EXPECT_FLOAT_EQ(container->getPositionY(), m_tab->GetScroll()->getContentSize().height - PixelToPhysical(75.f) * 12);

    m_tips.reset(new Dax::CTipsMgr());
    Dax::CIcon* second = Child<Dax::CIcon>(built[11], "11_1");
    ASSERT_NE(second, nullptr);
    // "11_1" leads to list position 11 and reward 1, the second one. An icon of the last row shows
    // that the position is carried through the whole list.
    m_tab->IconClick(second);
    Dax::CItem* shown = m_tab->GetTipItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(static_cast<int>(shown->GetTempleteId()), 2002);
    EXPECT_EQ(shown->GetLostTime(), 777);
    ASSERT_NE(dynamic_cast<Dax::CEquipment*>(shown), nullptr) << "an equipment tip for an equipment";
    EXPECT_EQ(dynamic_cast<Dax::CEquipment*>(shown)->GetIntensifyLV(), 9);
    // The tip item is asked for again after this tap, because it now stands for another reward;
    // the pointer in shown belongs to the tap before.
    m_tab->IconClick(Child<Dax::CIcon>(built[11], "11_0"));
    ASSERT_NE(m_tab->GetTipItem(), nullptr);
    EXPECT_EQ(static_cast<int>(m_tab->GetTipItem()->GetTempleteId()), 1002);

    // Names that are no row and slot of the list open nothing.
    for (const char* name : {"", "11", "12_0", "11_2", "a_b", "-1_0", "99999999999_0"}) {
        // "12_0" is one past the last row and "11_2" one past its two rewards; the long number
        // does not fit 32 bits. The earlier tip for 1002 must stay, so a bad name neither replaces
        // nor clears it.
        Dax::CIcon stray;
        stray.SetName(name);
        m_tab->IconClick(&stray);
        EXPECT_EQ(static_cast<int>(m_tab->GetTipItem()->GetTempleteId()), 1002) << name;
    }
}

// Rewards fill the four slots from the left. A count of 1 shows the icon without a number, larger
// counts show the number, and a fifth reward has no slot and is dropped.
TEST_F(RewardListTabTest, RewardSlotsByTheRewardText)
{
    // In counts, "hidden" means the count text is not visible, "layout" means it still has the
    // text from the layout file, and other strings are the number expected.
    struct Case {
        const char* reward;
        std::vector<bool> shown;
        std::vector<std::string> counts;
    };
    // In the first case 1001,1 hides its count, 1002,5 shows "5", and 1001,3 in fifth place
    // appears nowhere. In the second case two rewards leave slots 3 and 4 hidden with their
    // counts.
    const std::vector<Case> cases = {
        {"1001,1;1002,5;1001,1;1002,2;1001,3", {true, true, true, true}, {"hidden", "5", "hidden", "2"}},
        {"1001,3;1002,1", {true, true, false, false}, {"3", "hidden", "hidden", "hidden"}},
        // The unknown template hides its slot and ends the filling: the rest as laid out.
        {"1001,1;9999,2;1002,2;1001,2", {true, false, true, true}, {"hidden", "hidden", "layout", "layout"}},
    };
    for (const Case& c : cases) {
        List({Gift(1001, c.reward, 1)});
        Open<CRechargeSendGifts>();
        const std::vector<Dax::CWidgetForm*> rows = Rows();
        ASSERT_EQ(rows.size(), 1u) << c.reward;
        // Slots count from 1 as the layout's names do, while the expected vectors count from 0,
        // hence k - 1.
        for (int k = 1; k <= 4; ++k) {
            ASSERT_NE(Icon(rows[0], 0, k), nullptr) << c.reward << ", slot " << k;
            EXPECT_EQ(Icon(rows[0], 0, k)->isVisible(), c.shown[k - 1]) << c.reward << ", slot " << k;
            Dax::CStaticText* count = Child<Dax::CStaticText>(rows[0], ("static_txt_0" + std::to_string(k)).c_str());
            const std::string want = c.counts[k - 1];
            if (want == "hidden")
                EXPECT_FALSE(count->isVisible()) << c.reward << ", slot " << k;
            else if (want == "layout")
                EXPECT_EQ(count->GetText(), "layout:static_txt_0" + std::to_string(k)) << c.reward << ", slot " << k;
            else
                EXPECT_EQ(count->GetText(), want) << c.reward << ", slot " << k;
        }
        // A filled slot of the recharge gift shows its bound mark where the cannot-use mark stood.
        Dax::CStaticImage* lock = Child<Dax::CStaticImage>(rows[0], "currency_item_lock1");
        Dax::CStaticImage* wrong = Child<Dax::CStaticImage>(rows[0], "currency_item_wron1");
        EXPECT_TRUE(lock->isVisible());
        EXPECT_FALSE(wrong->isVisible());
        EXPECT_FLOAT_EQ(lock->getPositionX(), wrong->getPositionX());
        EXPECT_NE(Child<Dax::CIcon>(rows[0], "0_0"), nullptr) << "named by row and slot";
    }
}

// Copper and gold are item templates of ids below 1: their slots fill like any item's, the
// slots after them fill too, and their icons open the template's tip.
TEST_F(RewardListTabTest, CopperAndGoldRewardsFillTheirSlotsAndOpenTheirTips)
{
    struct Case {
        const char* reward;
        std::vector<std::string> slots;  // per slot: "empty" (hidden), "no count" or the count shown
        // Counted from 0, like the second part of an icon's name; Icon counts from 1, so the tap
        // below adds one.
        int tappedSlot;
        int tipTemplate;
    };
    // The second case puts gold between two items: 1001 has count 1 and shows none, gold shows
    // "100", and 1002 after it still shows "2". The negative id must not end the filling.
    const std::vector<Case> cases = {
        {"-1,50000", {"50000", "empty", "empty", "empty"}, 0, kCopper},
        {"1001,1;-2,100;1002,2", {"no count", "100", "2", "empty"}, 1, kGold},
    };
    m_tips.reset(new Dax::CTipsMgr());
    for (const Case& c : cases) {
        List({Gift(1001, c.reward, 1)});
        Open<CRechargeSendGifts>();
        const std::vector<Dax::CWidgetForm*> rows = Rows();
        ASSERT_EQ(rows.size(), 1u) << c.reward;
        for (int k = 1; k <= 4; ++k) {
            const std::string want = c.slots[static_cast<size_t>(k - 1)];
            const std::string label = std::string(c.reward) + ", slot " + std::to_string(k);
            // Icon finds the slot under its filled or its layout name, so finding it does not show
            // that it was filled. The name check further down does that.
            Dax::CIcon* icon = Icon(rows[0], 0, k);
            ASSERT_NE(icon, nullptr) << label;
            Dax::CStaticText* count = Child<Dax::CStaticText>(rows[0], ("static_txt_0" + std::to_string(k)).c_str());
            ASSERT_NE(count, nullptr) << label;
            // An unused slot hides both icon and count, and the checks for name and picture do not
            // apply to it.
            if (want == "empty") {
                EXPECT_FALSE(icon->isVisible()) << label;
                EXPECT_FALSE(count->isVisible()) << label;
                continue;
            }
            EXPECT_TRUE(icon->isVisible()) << label;
            EXPECT_EQ(icon->GetName(), "0_" + std::to_string(k - 1)) << label;
            EXPECT_NE(icon->GetForeImage(), nullptr) << label << " shows its picture";
            if (want == "no count") {
                EXPECT_FALSE(count->isVisible()) << label;
            } else {
                EXPECT_TRUE(count->isVisible()) << label;
                EXPECT_EQ(count->GetText(), want) << label;
            }
        }
        m_tab->IconClick(Icon(rows[0], 0, c.tappedSlot + 1));
        ASSERT_NE(m_tab->GetTipItem(), nullptr) << c.reward << ": the tap opens a tip";
        EXPECT_EQ(static_cast<int>(m_tab->GetTipItem()->GetTempleteId()), c.tipTemplate) << c.reward;
    }
}

// A claim goes out only for state 1 with an amount above 0. The button's look at building depends
// on the state alone, so a button can be enabled and still have its tap refused.
TEST_F(RewardListTabTest, ClaimsHintsAndButtonStates)
{
    struct Case {
        int state, amount, option;
        bool enabled;      // at building
        bool sends;        // a tap
        bool hint;
        const char* hintText;
    };
    // The hint is visible where option is 1. Its text is set even when hidden: with an amount
    // above 0, states 1 and 3 give the number of claims, otherwise the general text stands. So {1,
    // 3, 1} reads "还可领3次" and {1, 0, 1} reads "充值可领".
    const std::vector<Case> cases = {
        {1, 3, 1, true, true, true, "还可领3次"},
        {1, 0, 1, true, false, true, "充值可领"},
        {0, 3, 1, false, false, true, "充值可领"},
        {2, 1, 0, false, false, false, "充值可领"},
        {4, 1, 0, false, false, false, "充值可领"},
        {3, 1, 0, true, false, false, "还可领1次"},  // state 3 keeps the layout's (enabled) button
    };
    for (const Case& c : cases) {
        const std::string label = "state " + std::to_string(c.state) + " amount " + std::to_string(c.amount);
        List({Gift(1005, "1001,1", c.state, c.amount, c.option)});
        Open<CRechargeSendGifts>();
        const std::vector<Dax::CWidgetForm*> rows = Rows();
        ASSERT_EQ(rows.size(), 1u) << label;
        Dax::CButton* claim = Claim(rows[0], 0);
        ASSERT_NE(claim, nullptr) << label;
        EXPECT_EQ(claim->GetIsEnable(), c.enabled) << label;
        Dax::CStaticText* hint = Child<Dax::CStaticText>(rows[0], "static_txt_ts");
        EXPECT_EQ(hint->isVisible(), c.hint) << label;
        EXPECT_EQ(hint->GetText(), c.hintText) << label;
        // Emptied before each tap, so the size checked below counts this tap's messages and none
        // from an earlier case.
        m_sent.clear();
        // The listener is called directly, so it also runs for buttons that are already disabled
        // and must refuse by the record itself, not by the button's state.
        m_tab->GetAward(claim);
        if (c.sends) {
            ASSERT_EQ(m_sent.size(), 1u) << label;
            // The activity's id and type travel in second and third place; the id is that of the
            // row whose position named the button.
            EXPECT_EQ(m_sent[0], Ints({138201, 1005, 10001, 0}));
            EXPECT_TRUE(claim->GetIsEnable()) << "the button waits for the next list";
        } else {
            EXPECT_TRUE(m_sent.empty()) << label;
            EXPECT_FALSE(claim->GetIsEnable()) << label << ": a refused tap disables the button";
        }
    }
    // Buttons whose names are no row of the list do nothing.
    for (const char* name : {"", "1", "x", "-1"}) {
        // The list holds one row, so "1" is just past its end. The button starts enabled because a
        // refused claim on a real row would disable it; staying enabled shows that the name was
        // turned down earlier.
        Dax::CButton stray;
        stray.SetName(name);
        stray.SetIsEnable(true);
        m_sent.clear();
        m_tab->GetAward(&stray);
        EXPECT_TRUE(m_sent.empty()) << name;
        EXPECT_TRUE(stray.GetIsEnable()) << name;
    }
}

TEST_F(RewardListTabTest, AClaimedGiftTakesItsNewStateFromTheNextList)
{
    List({Gift(1001, "1001,1", 1, 1), Gift(1002, "1002,1", 1, 1)});
    m_list->MessageProc(523, nullptr, 0);  // no hub window: the tab stands alone
    Open<CRechargeSendGifts>();
    // Position 1 holds activity 1002, and the message must carry that id and not the position.
    ASSERT_TRUE(TapInList(Claim(Row(1), 1)));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Ints({138201, 1002, 10001, 0}));
    // The hub refreshes only the tab it holds; this one is refreshed as the hub would.
    List({Gift(1001, "1001,1", 1, 1), Gift(1002, "1002,1", 0, 0)});
    // The refresh builds the rows again, which is why Row and Claim are called anew below instead
    // of reusing earlier pointers.
    m_tab->UpDateUIData();
    ASSERT_EQ(Rows().size(), 2u);
    ASSERT_NE(Claim(Row(0), 0), nullptr);
    ASSERT_NE(Claim(Row(1), 1), nullptr);
    EXPECT_TRUE(Claim(Row(0), 0)->GetIsEnable());
    EXPECT_FALSE(Claim(Row(1), 1)->GetIsEnable());
    // A shorter list must take the second row away, not leave it with old data.
    List({Gift(1001, "1001,1", 1, 1)});
    m_tab->UpDateUIData();
    EXPECT_EQ(Rows().size(), 1u);
    // An empty list leaves the rows; a closed tab builds nothing.
    List({});
    // A refresh with no records stops before the rows are touched, so the single row from the list
    // before remains.
    m_tab->UpDateUIData();
    EXPECT_EQ(Rows().size(), 1u);
    // After closing, new records may still arrive. The refresh must then neither bring the window
    // back nor leave a child on m_parent.
    m_tab->CloseUI();
    List({Gift(1001, "1001,1", 1, 1)});
    m_tab->UpDateUIData();
    EXPECT_EQ(Tab(), nullptr);
    EXPECT_TRUE(m_parent->getChildren().empty());
}

TEST_F(RewardListTabTest, TheCountdownFallsOnceASecondAndStopsAtZero)
{
    // A countdown of 2 seconds is short enough to reach zero in two ticks.
    ActivityRow short_ = Gift(1001, "1001,1", 1);
    short_.countdown = 2;
    List({short_});
    Open<CRechargeSendGifts>();
    // Just over one second makes one tick: 2 becomes 1. The 0.9 that follows is less than a second
    // and changes nothing; with the 0.2 after it the sum is 1.1, and the next tick gives 0.
    m_tab->Update(1.01f);
    EXPECT_EQ(Text(Tab(), "static_txt_shang_sysj"), "0天0时0分1秒");
    m_tab->Update(0.9f);
    EXPECT_EQ(Text(Tab(), "static_txt_shang_sysj"), "0天0时0分1秒") << "the excess over a second was dropped";
    m_tab->Update(0.2f);
    EXPECT_EQ(Text(Tab(), "static_txt_shang_sysj"), "0天0时0分0秒");
    ASSERT_NE(Child<Dax::CStaticText>(Tab(), "static_txt_shang_sysj"), nullptr);
    // A marker text: a further tick that wrote the time again would replace it, so "kept" shows
    // that nothing is written once zero is reached.
    Child<Dax::CStaticText>(Tab(), "static_txt_shang_sysj")->SetText("kept");
    m_tab->Update(1.01f);
    EXPECT_EQ(Text(Tab(), "static_txt_shang_sysj"), "kept");

    // Thirty days do not fit 32-bit milliseconds.
    ActivityRow month = Gift(1001, "1001,1", 1);
    // 30 x 86400 x 1000 is 2592000000, above the signed 32-bit limit of 2147483647. The remaining
    // time therefore needs a 64-bit type, and the LL below keeps the expected value from
    // overflowing as well.
    month.countdown = 30 * 86400;
    List({month});
    // The refresh takes the new record's countdown, so a timer that had stopped at zero runs
    // again. One tick then leaves 29 days, 23:59:59.
    m_tab->UpDateUIData();
    m_tab->Update(1.01f);
    EXPECT_EQ(m_tab->GetRemainingMs(), 30LL * 86400 * 1000 - 1000);
    EXPECT_EQ(Text(Tab(), "static_txt_shang_sysj"), "29天23时59分59秒");
}

TEST_F(RewardListTabTest, TheRechargeButtonGoesToTheRechargeWindowOnOtherPlatforms)
{
    List({Gift(1001, "1001,1", 1)});
    Open<CRechargeSendGifts>();
    // Set after the window is open: the platform is looked at when the button is tapped, not when
    // it is built.
    m_login->m_nPlatformId = 102;
    // The result is dropped on purpose. It takes away what was posted up to here, so the
    // comparison below sees only what the tap posted.
    Posted();
    // The recharge button stands outside the scroll area, so an ordinary tap reaches it and
    // TapInList is not needed.
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Tab(), "currency_btn411")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>({173}));
}

TEST_F(RewardListTabTest, TheGiftTabWithoutRecordsOrWidgets)
{
    List({});
    Open<CRechargeSendGifts>();
    ASSERT_NE(Tab(), nullptr) << "an empty list still shows the window";
    EXPECT_TRUE(Rows().empty());
    // The same tab is opened twice. The first window has to go before the second is added, or
    // m_parent would have two children.
    m_tab->OpenUI(m_parent);
    EXPECT_EQ(m_parent->getChildren().size(), 1u) << "a second opening rebuilds the window";

    List({Gift(1001, "1001,1", 1)});
    // Each name is left out of the window's layout in turn. Lacking any one of them the tab gives
    // up entirely, and nothing half built stays on the parent.
    for (const char* cut : {"static_txt_shang_sysj", "flip_area_xia_hd", "currency_btn411", "static_txt_shang_by"}) {
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kRechargeGiftLayout, {cut}));
        Open<CRechargeSendGifts>();
        EXPECT_EQ(Tab(), nullptr) << cut;
        EXPECT_TRUE(m_parent->getChildren().empty()) << cut;
        // A tab without a window can still be ticked and must get through it without touching the
        // absent widgets.
        m_tab->Update(1.01f);
    }
    // Puts the whole window layout back. With the last cut still in force the window would fail,
    // and the row cuts below would show nothing.
    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kRechargeGiftLayout));
    for (const char* cut : {"static_txt_ts", "currency_btn411"}) {
        // A fault in the row layout costs only the rows: the window itself stays open with an
        // empty list.
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kRechargeGiftRowLayout, {cut}));
        Open<CRechargeSendGifts>();
        ASSERT_NE(Tab(), nullptr) << cut;
        EXPECT_TRUE(Rows().empty()) << cut << ": the list stays empty";
    }
    // The window from the loop is still open here. Opening on a null parent removes it and builds
    // no other.
    m_tab->OpenUI(nullptr);
    EXPECT_EQ(Tab(), nullptr);
    EXPECT_TRUE(m_parent->getChildren().empty());
}

// The list's edge marks are the window's: a layout that keeps the list in a form of its own,
// with the marks beside that form, still gives the list its marks.
TEST_F(RewardListTabTest, TheListTakesTheWindowsEdgeMarksWhereverTheListStands)
{
    using uiw::MakePiece;
    uiw::LayoutPiece root = MakePiece(uiw::kForm, "newevent_czshl", 0, 0, 700, 460, true);
    for (const char* name : {"static_txt_shang_ny", "static_txt_shang_sysj", "static_txt_xia_wcqk",
                             "static_txt_xia_hdjl", "static_txt_xia_hdyq", "static_txt_zhong_nr",
                             "static_txt_shang_sj", "static_txt_shang_by"})
        root.kids.push_back(MakePiece(uiw::kStaticText, name, 20, 420, 100, 20, false));
    root.kids.push_back(
        MakePiece(uiw::kStaticText, std::string("static_txt") + '\x1F' + "_zhong_nrts", 40, 350, 500, 40, false));
    root.kids.push_back(MakePiece(uiw::kButton, "currency_btn411", 560, 350, 120, 44, true));
    // The scroll area goes into this form before the form is added to the root, since push_back
    // stores a copy and later changes to lower would not reach it.
    uiw::LayoutPiece lower = MakePiece(uiw::kForm, "form_xia", 20, 20, 660, 300, true);
    lower.kids.push_back(MakePiece(uiw::kScroll, "flip_area_xia_hd", 0, 0, 640, 300, true));
    root.kids.push_back(lower);
    // A picture no one takes, to compare the marks' holders with.
    for (const char* mark : {"currency_icon_up1", "currency_icon_d1", "currency_icon_other"})
        root.kids.push_back(MakePiece(uiw::kStaticImage, mark, 670, 20, 16, 16, false));
    // Replaces the layout file that SetUp saved, with no widgets cut, so the next Open reads this
    // tree.
    ASSERT_TRUE(uiw::WriteLayoutTree(root, uiw::LayoutCuts()).Save(m_root + "/ui/960X640/" + uiw::kRechargeGiftLayout));

    List({Gift(1001, "1001,1", 1)});
    Open<CRechargeSendGifts>();
    ASSERT_NE(Tab(), nullptr);
    ASSERT_EQ(Rows().size(), 1u);
    // The picture for comparison has the same parent and origin as the marks, so its retain count
    // is what a picture has without a further holder.
    Dax::CStaticImage* other = Child<Dax::CStaticImage>(Tab(), "currency_icon_other");
    ASSERT_NE(other, nullptr);
    for (const char* name : {"currency_icon_up1", "currency_icon_d1"}) {
        Dax::CStaticImage* mark = Child<Dax::CStaticImage>(Tab(), name);
        ASSERT_NE(mark, nullptr) << name;
        // Only the difference counts: one reference more than the comparison picture is the list's
        // own. The absolute number may change with the engine.
        EXPECT_EQ(mark->retainCount(), other->retainCount() + 1) << name << " is held by the list as its mark";
    }
}

TEST_F(RewardListTabTest, TheMountDayTab)
{
    // Type 10012 makes this a mount day record. Option 1 would show the hint in a gift row, but
    // this tab's row has no hint text, as checked below.
    ActivityRow day = Gift(8001, "1001,2;1002,1", 1, 1, 1, 10012);
    day.countdown = 5;
    // The gift record of type 10001 is there to be filtered out: two records arrive, and one row
    // is expected.
    List({day, Gift(1001, "1001,1", 1)});
    Open<CHorseUpDay>();
    ASSERT_NE(Tab(), nullptr);
    EXPECT_EQ(Text(Tab(), std::string("static_txt") + '\x1F' + "_zhong_nrts"), "进阶日说明") << "a fixed text";
    EXPECT_EQ(Text(Tab(), "static_txt_xia_wcqk"), "进阶完成");
    EXPECT_EQ(Text(Tab(), "static_txt_shang_ny"), m_list->GetOpenTimeString(8001));
    // The record's 5 seconds are kept as milliseconds.
    EXPECT_EQ(m_tab->GetRemainingMs(), 5000);
    const std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "only the advancement day's records";
    ASSERT_NE(Claim(rows[0], 0), nullptr);
    EXPECT_EQ(Claim(rows[0], 0)->GetText(), "领坐骑礼");
    ASSERT_NE(Child<Dax::CStaticImage>(rows[0], "currency_item_lock1"), nullptr);
    EXPECT_FALSE(Child<Dax::CStaticImage>(rows[0], "currency_item_lock1")->isVisible()) << "no bound mark";
    EXPECT_EQ(Child<Dax::CStaticText>(rows[0], "static_txt_ts"), nullptr);
    ASSERT_TRUE(TapInList(Claim(rows[0], 0)));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Ints({138201, 8001, 10012, 0}));
    // Its refresh does not ask whether it was opened.
    day.state = 2;
    List({day});
    m_tab->UpDateUIData();
    // State 2 disables the claim as on the gift tab; the row is fetched again because the refresh
    // built a new one.
    ASSERT_NE(Claim(Row(0), 0), nullptr);
    EXPECT_FALSE(Claim(Row(0), 0)->GetIsEnable());

    // Without an advancement-day record, or without its widgets, no window.
    List({Gift(1001, "1001,1", 1)});
    Open<CHorseUpDay>();
    EXPECT_EQ(Tab(), nullptr);
    // The record is put back first, so that a refusal in the loop can come only from the widget
    // that was cut.
    List({day});
    for (const char* cut : {"flip_area_xia_hd", "static_txt_zhong_nr"}) {
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kHorseUpDayLayout, {cut}));
        Open<CHorseUpDay>();
        EXPECT_EQ(Tab(), nullptr) << cut;
    }
    EXPECT_TRUE(m_parent->getChildren().empty());
}

} // namespace
} // namespace activitytest
