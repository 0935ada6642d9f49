// The first-king tab on a content form of its own: its four rewards, the claim that needs a
// claimable record with an amount, the reward counts that fill fewer or no slots, the icon
// taps, and the widgets without which it builds nothing.

#include "ActivityListKit.h"
#include "ActivityPanels/DaxWangFirst.h"
#include "Config/CItem.h"
#include "CycleDialogKit.h"
#include "Logic/Tips/TipsMgr.h"

namespace activitytest {
namespace {

using Dax::CDaxWangFirst;

// A test works in steps: King() feeds one activity record to m_list, Open() builds a fresh tab
// under m_parent, and Tab(), Get() and Count() then look up widgets in it. King() does not touch
// the tab, so a test that changes the record while the tab is open calls UpDateUIData() itself.
class FirstKingTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        saveText("Config/database/Language.csv", fixtures::LanguageCsv({{102810018, "领取"}, {102810019, "立即"}}));
        // Empties the pointer first, so the old word table is destroyed before the next one is
        // constructed; a lone reset(new ...) would have both alive for a moment. The csv is saved
        // above because the new table has to find the two words.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kFirstKingLayout));
        m_list.reset(new Dax::COpenServerMain());
        m_parent = new Dax::CWidgetForm();
        m_parent->autorelease();
        m_parent->setVisible(true);
        m_parent->SetIsEnable(true);
        m_parent->setContentSize(engine::Size(960, 640));
        m_mgr->addChild(m_parent);
    }
    void TearDown() override
    {
        m_tab.reset();
        m_list.reset();
        CycleDialogTest::TearDown();
    }
    // Sends one record, with the ids 5000 and 10005, as the raw bytes of a list. They are kept in
    // a local so that the pointer stays valid for the whole call.
    void King(const std::string& reward, int state, int amount)
    {
        ActivityRow r = Activity(5000, 10005, state);
        r.reward = reward;
        r.amount = amount;
        const fixtures::Bytes bytes = fixtures::ActivityList({r});
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    void Open()
    {
        m_tab.reset(new CDaxWangFirst());
        m_tab->OpenUI(m_parent);
    }
    Dax::CWidgetForm* Tab() const { return m_tab ? m_tab->GetForm() : nullptr; }
    std::string Count(int n) const
    {
        return Child<Dax::CStaticText>(Tab(), ("static_txt_gesz_" + std::to_string(n)).c_str())->GetText();
    }
    Dax::CButton* Get() const { return Child<Dax::CButton>(Tab(), "currency_btn412"); }

    std::unique_ptr<Dax::COpenServerMain> m_list;
    std::unique_ptr<CDaxWangFirst> m_tab;
    Dax::CWidgetForm* m_parent = nullptr;
};

TEST_F(FirstKingTest, FourRewardsAndAClaim)
{
    // The counts 1 to 4 follow the slot numbers, so the loop below can compare slot n's text with
    // n.
    King("1001,1;1002,2;2002,3;1001,4", 1, 1);
    Open();
    ASSERT_NE(Tab(), nullptr);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Count(n), std::to_string(n));
    ASSERT_NE(Get(), nullptr);
    EXPECT_EQ(Get()->GetText(), "领取");
    ASSERT_NE(Child<Dax::CStaticText>(Tab(), "static_txt_liji"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(Tab(), "static_txt_liji")->GetText(), "立即");
    ASSERT_TRUE(Get()->GetIsEnable());
    ASSERT_TRUE(Tap(Get()));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Ints({138201, 5000, 10005, 0}));
    ASSERT_NE(Get(), nullptr);
    EXPECT_FALSE(Get()->GetIsEnable());
    // GetSlotItem() counts from 0 while the labels count from 1: index 2 is the third reward,
    // "2002,3". The comparison is by pointer, so the slot must hold the template manager's own
    // object.
    EXPECT_EQ(m_tab->GetSlotItem(2), dynamic_cast<Dax::CItem*>(m_templates->GetTempletObj(Dax::ECT_ITEM, 2002)));
    m_tab->OpenUI(m_parent);
    EXPECT_EQ(m_parent->getChildren().size(), 1u) << "a second opening changes nothing";
}

TEST_F(FirstKingTest, AClaimNeedsStateOneAndAnAmount)
{
    King("1001,1;1002,2;2002,3;1001,4", 1, 0);
    Open();
    ASSERT_NE(Get(), nullptr);
    EXPECT_TRUE(Get()->GetIsEnable()) << "enabled, yet";
    m_tab->OnBtnClicked(Get());
    EXPECT_TRUE(m_sent.empty()) << "amount 0 sends nothing";
    King("1001,1;1002,2;2002,3;1001,4", 2, 1);
    m_tab->UpDateUIData();
    ASSERT_NE(Get(), nullptr);
    EXPECT_FALSE(Get()->GetIsEnable());
    // Calls the handler directly, since a tap might not reach a disabled button: the state check
    // has to hold in the handler itself.
    m_tab->OnBtnClicked(Get());
    EXPECT_TRUE(m_sent.empty());
    m_list->DealActivityInfo(fixtures::ActivityList({}).data(), 2);
    m_tab->UpDateUIData();
    ASSERT_NE(Get(), nullptr);
    EXPECT_FALSE(Get()->GetIsEnable()) << "without a record the button stays";
}

TEST_F(FirstKingTest, RewardCountsOtherThanFour)
{
    struct Case {
        const char* reward;
        std::vector<bool> filled;
        bool enabled;
    };
    // Rewards keep their position: in "9999,1;1002,2" the unknown 9999 leaves slot 1 empty and
    // 1002 still goes to slot 2. Five rewards fill nothing at all, not the first four.
    const std::vector<Case> cases = {
        {"1001,1;1002,2;2002,3", {true, true, true, false}, true},
        {"1001,1;1002,2;2002,3;1001,4;1002,5", {false, false, false, false}, false},
        {"9998,1;9999,2", {false, false, false, false}, false},
        {"9999,1;1002,2", {false, true, false, false}, true},
        {"", {false, false, false, false}, false},
        // Copper and gold are item templates of ids below 1.
        {"-1,50000;-2,100;1001,3", {true, true, true, false}, true},
    };
    for (const Case& c : cases) {
        King(c.reward, 1, 1);
        Open();
        ASSERT_NE(Tab(), nullptr) << c.reward;
        for (int n = 1; n <= 4; ++n) {
            // An untouched label still reads "layout:" plus its own name, so a differing text
            // means the slot was filled.
            EXPECT_EQ(Count(n) != "layout:static_txt_gesz_" + std::to_string(n), c.filled[n - 1])
                << c.reward << ", slot " << n;
            EXPECT_EQ(m_tab->GetSlotItem(n - 1) != nullptr, c.filled[n - 1]) << c.reward << ", slot " << n;
        }
        ASSERT_NE(Get(), nullptr);
        EXPECT_EQ(Get()->GetIsEnable(), c.enabled) << c.reward << ": the layout's state unless a slot was filled";
        m_tab.reset();
    }
}

// A tap shows the read-only tip of the reward its slot holds; names that are no filled slot
// show nothing.
TEST_F(FirstKingTest, IconTapsShowTheirSlotsReward)
{
    struct Case {
        const char* reward;
        const char* tapped;
        int tip;  // the template shown, 0 for none
    };
    // The icon's name is the slot index from 0: "1" on the first row picks the second reward,
    // 1002. "4" and "-1" fall outside 0 to 3, and "0" of "9999,1;1002,2" is an empty slot.
    const std::vector<Case> cases = {
        {"1001,1;1002,2;2002,3;-1,4", "1", 1002},
        {"1001,1;1002,2;2002,3;-1,4", "3", kCopper},
        {"-2,100;1001,1", "0", kGold},
        {"9999,1;1002,2", "0", 0},
        {"1001,1;1002,2", "2", 0},
        {"1001,1;1002,2;2002,3;-1,4", "4", 0},
        {"1001,1;1002,2;2002,3;-1,4", "-1", 0},
    };
    for (const Case& c : cases) {
        // A new manager per case starts with no tip, so a case expecting 0 does not see the tip of
        // the case before it.
        std::unique_ptr<Dax::CTipsMgr> tips(new Dax::CTipsMgr());
        King(c.reward, 1, 1);
        Open();
        ASSERT_NE(Tab(), nullptr) << c.reward;
        Dax::CIcon stray;
        stray.SetName(c.tapped);
        m_tab->OnIconClicked(&stray);
        const std::string label = std::string(c.reward) + ", tap " + c.tapped;
        EXPECT_EQ(tips->GetItemTips().GetTemplateId(), c.tip) << label;
        if (c.tip != 0) {
            EXPECT_EQ(tips->GetItemTips().GetFrom(), 5) << label;
        }
        m_tab.reset();
    }
}

TEST_F(FirstKingTest, AMissingWidgetLeavesNoWindow)
{
    King("1001,1;1002,2;2002,3;1001,4", 1, 1);
    for (const char* cut : {"icon_djk_3", "currency_item_wron4", "currency_btn412", "static_txt_shang_by"}) {
        // The layout is rewritten before Open(), as the tab has to be built from the cut version.
        // The record stays the same throughout, so the missing widget is what keeps the window
        // away.
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kFirstKingLayout, {cut}));
        Open();
        EXPECT_EQ(Tab(), nullptr) << cut;
        EXPECT_TRUE(m_parent->getChildren().empty()) << cut;
    }
    m_tab.reset(new CDaxWangFirst());
    m_tab->OpenUI(nullptr);
    EXPECT_EQ(Tab(), nullptr);
}

} // namespace
} // namespace activitytest
