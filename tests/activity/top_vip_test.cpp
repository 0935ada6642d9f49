// The top-VIP tab on a content form of its own: its reward boxes in a row from the first
// slot's place, the claim that needs a claimable record with claims left, the countdown, the
// become-VIP button, and what it shows and reports without a list, a reward or its widgets.

#include "ActivityListKit.h"
#include "ActivityPanels/TopVipReward.h"
#include "Config/CItem.h"
#include "CycleDialogKit.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/Utility.h"

namespace activitytest {
namespace {

using Dax::CTopVipReward;

// Drives one tab through its public surface and checks it from the outside. Vip() encodes a single
// activity row and feeds it to m_list, Open() builds a new tab on m_parent, and the tests then
// read the tab's widgets by name, the messages in m_sent and the text of the report file. Open()
// hands the tab only its parent form, so the list has to exist and hold its row before that call.
// The server clock stands still at 1000000, which is what makes the time texts exact.
const char* const kReport = "至尊VIP界面有误，请查看TopVipReward.log文件。";

// Counts matches that do not overlap, since each search starts behind the last match: "aa" is
// found once in "aaa". The part must not be empty, because the search would then find the same
// place again without end.
size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

class TopVipTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{102820031, "%d天%d时%d分%d秒"}, {102810053, "领取"}, {102810068, "成为VIP"},
                                        {102810052, "至尊"}, {102810070, "活动说明"}}));
        // The old word table is destroyed before the new one is built. A single reset(new ...)
        // would run the constructor while the old object still lived. Both resets come after the
        // CSV is written, so that the new object meets the texts above.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kTopVipLayout));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_root));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
        ServerNow() = 1000000;
        Dax::COpenServerMain::SetServerClock(&TestClock);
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
        // The tab goes first, while the list, the clock and its parent form are still there. The
        // clock is taken back only after the list is gone, and the base fixture is torn down last.
        m_tab.reset();
        m_list.reset();
        Dax::COpenServerMain::SetServerClock(nullptr);
        CycleDialogTest::TearDown();
    }
    // The row goes through the same byte format and entry point as a server message, so the list's
    // own parsing is part of each test. The start and end times lie on either side of the fixed
    // clock value 1000000.
    void Vip(const std::string& reward, int state, int amount, int countdown = 0)
    {
        ActivityRow r = Activity(2001, 10002, state);
        r.reward = reward;
        r.amount = amount;
        r.countdown = countdown;
        r.startTime = 900000;
        r.endTime = 2000000;
        const fixtures::Bytes bytes = fixtures::ActivityList({r});
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    void Open()
    {
        // An earlier tab is deleted here before OpenUI runs, so a test may call Open() repeatedly
        // and find only the newest window under the parent.
        m_tab.reset(new CTopVipReward());
        m_tab->OpenUI(m_parent);
    }
    Dax::CWidgetForm* Tab() const { return m_tab ? m_tab->GetForm() : nullptr; }
    std::string Text(const char* name) const
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(Tab(), name);
        return t ? t->GetText() : "<none>";
    }
    Dax::CButton* Get() const { return Child<Dax::CButton>(Tab(), "currency_btn412"); }
    // Box k's place in design pixels, from the first slot's frame.
    // A missing slot fails the test and stands at -1.
    float GridX() const { return FirstSlot() ? PhysicalToPixel(FirstSlot()->getPositionX()) : -1.f; }
    float GridY() const { return FirstSlot() ? PhysicalToPixel(FirstSlot()->getPositionY()) : -1.f; }
    Dax::CStaticImage* FirstSlot() const
    {
        Dax::CStaticImage* slot = Child<Dax::CStaticImage>(Tab(), "currency_grid_11");
        if (slot == nullptr)
            ADD_FAILURE() << "the tab has no first slot currency_grid_11";
        return slot;
    }

    std::unique_ptr<Dax::COpenServerMain> m_list;
    std::unique_ptr<CTopVipReward> m_tab;
    // The fixture never deletes this form: SetUp hands it to autorelease() and adds it to m_mgr.
    Dax::CWidgetForm* m_parent = nullptr;
};

TEST_F(TopVipTest, BoxesStandInARowFromTheFirstSlotAndTheClaimGoesOnce)
{
    Vip("1001,2;1002,1,0,1", 1, 2);
    Open();
    ASSERT_NE(Tab(), nullptr);
    EXPECT_EQ(Text("static_txt_zk"), "至尊");
    EXPECT_EQ(Text("static_txt_shang_by"), "活动说明");
    ASSERT_NE(Get(), nullptr);
    EXPECT_EQ(Get()->GetText(), "领取");
    ASSERT_NE(Child<Dax::CButton>(Tab(), "currency_btn411"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>(Tab(), "currency_btn411")->GetText(), "成为VIP");
    EXPECT_EQ(Text("static_txt_shang_ny"), m_list->GetOpenTimeString(2001));
    const std::map<int, Dax::CWidget*>& boxes = m_tab->GetBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // Neighbouring boxes stand 74 design pixels apart and the first is 37 right of the slot, so
    // box k is at 37 + 74 * k.
    const float xs[] = {37.f, 111.f};
    for (int k = 0; k < 2; ++k) {
        Dax::CWidget* box = boxes.at(k);
        EXPECT_FLOAT_EQ(PhysicalToPixel(box->getPositionX()), GridX() + xs[k]) << k;
        EXPECT_FLOAT_EQ(PhysicalToPixel(box->getPositionY()), GridY() + 37.f) << k;
        // This compares pointers: the box has to show the very item object the tab returns for
        // that slot, not an equal one.
        EXPECT_EQ(dynamic_cast<Dax::CItemIconBox*>(box)->GetBindingItem(), m_tab->GetItem(k));
    }
    EXPECT_EQ(m_tab->GetItem(0)->GetItemCurrentNum(), 2);
    EXPECT_EQ(m_tab->GetItem(0)->GetIsBind(), 0);
    EXPECT_EQ(m_tab->GetItem(1)->GetIsBind(), 1) << "the second reward is bound";

    ASSERT_NE(Get(), nullptr);
    ASSERT_TRUE(Get()->GetIsEnable());
    ASSERT_TRUE(Tap(Get()));
    ASSERT_EQ(m_sent.size(), 1u);
    // 2001 and 10002 are the two numbers that Vip() gives its activity row.
    EXPECT_EQ(m_sent[0], Ints({138201, 2001, 10002, 0}));
    ASSERT_NE(Get(), nullptr);
    EXPECT_FALSE(Get()->GetIsEnable()) << "disabled at once";
    // Messages posted so far are taken out here, so that the comparison below is about the tap on
    // the become-VIP button alone.
    Posted();
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Tab(), "currency_btn411")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>({485}));
}

TEST_F(TopVipTest, RewardTextsGiveTheirBoxes)
{
    struct Case {
        const char* reward;
        std::vector<int> templates;  // by slot
        float lastX;                 // design pixels right of the first slot
    };
    // In the first row 9999 gives no box and leaves no gap: 1001 moves up to slot 0. The last
    // places follow from the step of 74: 37 + 5 * 74 = 407 for six boxes and 37 + 2 * 74 = 185 for
    // three.
    const std::vector<Case> cases = {
        {"9999,1;1001,1;1002,1", {1001, 1002}, 111.f},
        {"1001,1;1002,1;1001,1;1002,1;1001,1;1002,1", {1001, 1002, 1001, 1002, 1001, 1002}, 407.f},
        {"-2,100;-1,5000;1001,1", {kGold, kCopper, 1001}, 185.f},
    };
    for (const Case& c : cases) {
        Vip(c.reward, 1, 1);
        Open();
        ASSERT_NE(Tab(), nullptr) << c.reward;
        ASSERT_EQ(m_tab->GetBoxes().size(), c.templates.size()) << c.reward;
        for (size_t k = 0; k < c.templates.size(); ++k)
            EXPECT_EQ(static_cast<int>(m_tab->GetItem(static_cast<int>(k))->GetTempleteId()), c.templates[k]) << c.reward;
        EXPECT_FLOAT_EQ(PhysicalToPixel(m_tab->GetBoxes().rbegin()->second->getPositionX()), GridX() + c.lastX)
            << c.reward;
        m_tab.reset();
    }
}

TEST_F(TopVipTest, TheClaimButtonByStateAndAmount)
{
    struct Case {
        int state, amount;
        bool enabled;  // at filling; the layout has it disabled
        bool sends;
    };
    // State 1 alone enables the button, even with amount 0; the amount is looked at only on the
    // click. The row {1, 0} is therefore enabled, sends nothing and still ends up disabled.
    const std::vector<Case> cases = {
        {1, 2, true, true}, {1, 0, true, false}, {0, 1, false, false}, {2, 1, false, false}, {4, 1, false, false},
        {3, 1, false, false},
    };
    for (const Case& c : cases) {
        Vip("1001,1", c.state, c.amount);
        Open();
        ASSERT_NE(Get(), nullptr);
        EXPECT_EQ(Get()->GetIsEnable(), c.enabled) << c.state << "/" << c.amount;
        m_sent.clear();
        // The handler is called directly instead of through Tap(), so that the rows with a
        // disabled button reach it as well.
        m_tab->OnRewardBtnClick(Get());
        EXPECT_EQ(m_sent.size(), c.sends ? 1u : 0u) << c.state << "/" << c.amount;
        ASSERT_NE(Get(), nullptr);
        EXPECT_FALSE(Get()->GetIsEnable()) << c.state << "/" << c.amount;
        m_tab.reset();
    }
}

TEST_F(TopVipTest, TheCountdownAndWhatItKeepsAtZero)
{
    Vip("1001,1", 1, 1, 2);
    Open();
    const std::string filled = Text("static_txt_shang_sysj");
    // From 1000000 to the end at 2000000 are 1000000 seconds: 11 days take 950400, 13 hours 46800
    // and 46 minutes 2760, which leaves 40. The countdown of 2 shows only from the first update
    // on.
    EXPECT_EQ(filled, "11天13时46分40秒") << "to the activity's end";
    m_tab->update(1.01f);
    EXPECT_EQ(Text("static_txt_shang_sysj"), "0天0时0分1秒");
    m_tab->update(1.01f);
    EXPECT_EQ(Text("static_txt_shang_sysj"), "0天0时0分0秒");
    Vip("1001,1", 1, 1, 0);
    m_tab.reset();
    Open();
    m_tab->update(1.01f);
    EXPECT_EQ(Text("static_txt_shang_sysj"), filled) << "countdown 0 keeps the text of the filling";
}

TEST_F(TopVipTest, WithoutAListARewardOrItsWidgets)
{
    const fixtures::Bytes none = fixtures::ActivityList({});
    m_list->DealActivityInfo(none.data(), static_cast<unsigned int>(none.size()));
    Open();
    ASSERT_NE(Tab(), nullptr);
    // The "layout:" texts are those of the layout file, so the tab left both widgets untouched.
    EXPECT_EQ(Text("static_txt_shang_ny"), "layout:static_txt_shang_ny");
    EXPECT_EQ(Text("static_txt_shang_sysj"), "layout:static_txt_shang_sysj");
    EXPECT_TRUE(m_tab->GetBoxes().empty());
    EXPECT_EQ(Occurrences(ReportText(), kReport), 1u);

    Vip("1001,1", 1, 1);
    for (const char* cut : {"currency_grid_11", "currency_btn411", "static_txt_hdnr"}) {
        // Each pass writes the layout anew with only this one widget left out, so the cuts do not
        // add up.
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kTopVipLayout, {cut}));
        Open();
        EXPECT_EQ(Tab(), nullptr) << cut;
        // A failed opening must leave nothing behind on the parent, and the tab of the previous
        // Open() must be gone too.
        EXPECT_TRUE(m_parent->getChildren().empty()) << cut;
    }
    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kTopVipLayout, {"form_xia"}));
    Open();
    ASSERT_NE(Tab(), nullptr) << "without the boxes' form the page shows the rest";
    EXPECT_TRUE(m_tab->GetBoxes().empty());
}

TEST_F(TopVipTest, ASecondOpeningKeepsTheFirstWindowAndReportsOnce)
{
    Vip("1001,1", 1, 1);
    Open();
    Dax::CWidgetForm* first = Tab();
    ReportText();  // the report file starts again after this
    m_tab->OpenUI(m_parent);
    EXPECT_EQ(Tab(), first);
    EXPECT_EQ(m_parent->getChildren().size(), 1u);
    EXPECT_EQ(Occurrences(ReportText(), kReport), 1u);
}

} // namespace
} // namespace activitytest
