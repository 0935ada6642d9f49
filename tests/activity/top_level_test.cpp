// The top-level tab on a content form of its own: the currency picture on every slot and the
// count only for currency rewards, the countdown of 4000 while 4002 runs, the holders and the
// hero's own claim once 4002 has ended, the refresh, and the widgets without which it builds
// nothing.

#include "ActivityListKit.h"
#include "ActivityPanels/TopLevel.h"
#include "CycleDialogKit.h"
#include "Eneity/Role/Role.h"
#include "SDK/gui/CIcon.h"

namespace activitytest {
namespace {

using Dax::CTopLevel;

// Works like the reward-list fixture, but the tab has three fixed slots for activities 4000, 4001
// and 4002 instead of a list. Whether 4002 has ended, judged against the fixed clock, decides
// between countdown and claiming, so tests steer the tab through the end time given to Level.
class TopLevelTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{102820031, "%d天%d时%d分%d秒"}, {102810030, "领取"}, {102810033, "虚位以待"}}));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kTopLevelLayout));
        // The currency picture is a frame of a sprite sheet, so a tiny sheet is written and put in
        // the frame cache before any tab opens. Without it the icons would have no picture to
        // take.
        uiw::SheetFrame currency;
        currency.name = "currency_income_lijing.png";
        currency.w = currency.h = 16;
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/currency.vimg", uiw::TinyImage(16, 16)));
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/currency.plist", uiw::SheetPlist("currency.vimg", {currency})));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency.plist"));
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
        // The tab is destroyed before the list and the hero it looks at, and the static clock is
        // removed only after all three.
        m_tab.reset();
        m_list.reset();
        m_hero.reset();
        Dax::COpenServerMain::SetServerClock(nullptr);
        CycleDialogTest::TearDown();
    }

    // The default end time lies ahead of the clock, so the ranking still runs; 999999 is one
    // second before it, so it has ended. The countdown is in seconds and independent of the end
    // time.
    static ActivityRow Level(int id, const std::string& reward, int state, const std::string& holder, int countdown = 0,
                             int endTime = 2000000)
    {
        ActivityRow r = Activity(id, 10003, state);
        r.reward = reward;
        r.countdown = countdown;
        r.startTime = 900000;
        r.endTime = endTime;
        // The holder arrives as JSON text. An empty holder sends no JSON at all, which differs
        // from JSON without a name: the slot then shows "虚位以待", not an empty text.
        if (!holder.empty())
            r.jsonList = {"{\"name\":\"" + holder + "\"}"};
        return r;
    }
    void List(const std::vector<ActivityRow>& rows)
    {
        const fixtures::Bytes bytes = fixtures::ActivityList(rows);
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    void Open()
    {
        m_tab.reset(new CTopLevel());
        m_tab->OpenUI(m_parent);
    }
    Dax::CWidgetForm* Tab() const { return m_tab ? m_tab->GetForm() : nullptr; }
    std::string Text(const std::string& name) const
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(Tab(), name.c_str());
        return t ? t->GetText() : "<none>";
    }
    // Slots count from 1: n = 2 is the button currency_btn412, which belongs to activity 4001.
    Dax::CButton* Get(int n) const { return Child<Dax::CButton>(Tab(), ("currency_btn41" + std::to_string(n)).c_str()); }
    // Whether claim button n is enabled; false, with a failure, when the tab has no such button.
    bool Enabled(int n) const
    {
        Dax::CButton* button = Get(n);
        if (!button) {
            ADD_FAILURE() << "no claim button " << n;
            return false;
        }
        return button->GetIsEnable();
    }
    std::string ButtonText(int n) const { return Get(n) ? Get(n)->GetText() : "<none>"; }

    std::unique_ptr<Dax::COpenServerMain> m_list;
    std::unique_ptr<CTopLevel> m_tab;
    // Null unless a test creates it, so most tests run without a hero.
    std::unique_ptr<Dax::CRole> m_hero;
    Dax::CWidgetForm* m_parent = nullptr;
};

TEST_F(TopLevelTest, CurrencyPicturesCountsAndTheCountdownWhileTheLastRuns)
{
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, so each part of the countdown text
    // is tested. Slots 1 and 3 give currency (-5), slot 2 an item, which still gets the currency
    // picture but no count.
    List({Level(4000, "-5,500", 1, "", 90061), Level(4001, "1001,3", 1, ""), Level(4002, "-5,200", 1, "")});
    Open();
    ASSERT_NE(Tab(), nullptr);
    EXPECT_EQ(Tab()->getParent(), m_parent);
    for (int n = 1; n <= 3; ++n) {
        Dax::CIcon* icon = Child<Dax::CIcon>(Tab(), ("icon_d" + std::to_string(n)).c_str());
        ASSERT_NE(icon, nullptr) << "slot " << n;
        EXPECT_NE(icon->GetForeImage(), nullptr) << "slot " << n << " shows the currency";
        EXPECT_FALSE(Enabled(n)) << "disabled at opening, slot " << n;
        EXPECT_EQ(ButtonText(n), "领取");
    }
    EXPECT_EQ(Text("static_txt_d1sz"), "500");
    EXPECT_EQ(Text("static_txt_d2sz"), "layout:static_txt_d2sz") << "not a currency reward";
    EXPECT_EQ(Text("static_txt_d3sz"), "200");
    EXPECT_EQ(Text("static_txt_xwyd"), "虚位以待");
    EXPECT_EQ(m_tab->GetRemainingMs(), 90061000);

    m_tab->Update(0.016f);
    EXPECT_EQ(Text("static_txt_shang_sysj"), "1天1时1分0秒") << "the first tick comes at once, a second less";
    EXPECT_NE(Text("static_txt_shang_ny"), "layout:static_txt_shang_ny");
    // Half a second is not enough for a tick; with the 0.6 below the sum is 1.1, and one more
    // second goes.
    m_tab->Update(0.5f);
    EXPECT_EQ(m_tab->GetRemainingMs(), 90060000);
    m_tab->Update(0.6f);
    EXPECT_EQ(m_tab->GetRemainingMs(), 90059000);
    EXPECT_FALSE(Enabled(1)) << "no claim while the ranking runs";
    // Unlike the gift tab, which rebuilds, this tab leaves an open window as it is.
    m_tab->OpenUI(m_parent);
    EXPECT_EQ(m_parent->getChildren().size(), 1u) << "a second opening changes nothing";
}

TEST_F(TopLevelTest, OnceTheLastHasEndedTheHeroClaimsHisOwnSlot)
{
    // The hero must exist before the tick, which compares his name with each holder's.
    m_hero.reset(new Dax::CRole());
    m_hero->_SetName("演示侠客");
    // Each slot covers one outcome: the hero's with state 1, the hero's with state 2, and another
    // player's with state 1. Only the first may be claimed.
    List({Level(4000, "-5,500", 1, "演示侠客", 0, 999999), Level(4001, "1001,3", 2, "演示侠客", 0, 999999),
          Level(4002, "-5,200", 1, "段誉", 0, 999999)});
    Open();
    // Opening leaves the buttons disabled; this first tick finds 4002 ended, fills in the holders
    // and enables the claim.
    m_tab->Update(0.016f);
    EXPECT_EQ(Text("static_txt_xwyd"), "演示侠客");
    EXPECT_EQ(Text("static_txt_xwyd3"), "段誉");
    EXPECT_TRUE(Enabled(1)) << "held by the hero, claimable";
    EXPECT_FALSE(Enabled(2)) << "the hero's but state 2";
    EXPECT_FALSE(Enabled(3)) << "another player's";
    ASSERT_TRUE(Tap(Get(1)));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Ints({138201, 4000, 10003, 0}));
    // The tap disables the button at once. The record in the list is unchanged, so the next tick,
    // 1.1 seconds on, enables it again.
    EXPECT_FALSE(Enabled(1));
    m_tab->Update(0.5f);
    EXPECT_FALSE(Enabled(1)) << "the next tick is a second away";
    m_tab->Update(0.6f);
    EXPECT_TRUE(Enabled(1)) << "the tick reads the record again";

    // The refresh does not compare the holder with the hero.
    List({Level(4000, "-5,500", 2, "演示侠客", 0, 999999), Level(4001, "1001,3", 1, "甲", 0, 999999),
          Level(4002, "-5,200", 1, "段誉", 0, 999999)});
    m_tab->UpDateUIData();
    EXPECT_FALSE(Enabled(1));
    EXPECT_TRUE(Enabled(2));
    EXPECT_EQ(Text("static_txt_xwyd2"), "甲");
}

TEST_F(TopLevelTest, ANamelessHolderIsNobodysEvenWithoutAHero)
{
    // Level sends no JSON for an empty holder, so the text is set by hand: a record that exists
    // but has no name. No hero is created, and an absent hero must not count as equal to an empty
    // name.
    ActivityRow nameless = Level(4001, "1001,3", 1, "", 0, 999999);
    nameless.jsonList = {"{\"rank\":1}"};
    List({Level(4000, "-5,500", 1, "", 0, 999999), nameless, Level(4002, "-5,200", 1, "", 0, 999999)});
    Open();
    m_tab->Update(0.016f);
    EXPECT_EQ(Text("static_txt_xwyd2"), "") << "the holder text shows the empty name";
    EXPECT_FALSE(Enabled(2)) << "an empty name matches no hero";
}

TEST_F(TopLevelTest, WithoutTheLastActivityTheTabNeverTicks)
{
    // Activity 4002 is absent, and without it the tab can tell neither running from ended, so the
    // texts from the layout remain.
    List({Level(4000, "-5,500", 1, "x", 90061), Level(4001, "1001,3", 1, "y")});
    Open();
    ASSERT_NE(Tab(), nullptr);
    // Five steps of 1.1 seconds would each be a tick on a tab that ticks.
    for (int i = 0; i < 5; ++i)
        m_tab->Update(1.1f);
    EXPECT_EQ(Text("static_txt_shang_sysj"), "layout:static_txt_shang_sysj");
    EXPECT_EQ(Text("static_txt_shang_ny"), "layout:static_txt_shang_ny");
    EXPECT_EQ(Text("static_txt_xwyd"), "虚位以待");
    EXPECT_FALSE(Enabled(1));
    EXPECT_EQ(ButtonText(3), "layout:currency_btn413") << "no record, no slot";
    // Called directly, so the claim has to be refused for want of a record, whatever the state of
    // the button.
    m_tab->OnClickGetting3Btn(nullptr);
    EXPECT_TRUE(m_sent.empty()) << "a slot without its record claims nothing";
}

TEST_F(TopLevelTest, ACountdownOfWeeksStillFallsAndStopsAtZero)
{
    // 3000000 seconds are 3000000000 milliseconds, more than a signed 32-bit number holds. That is
    // 34 days, 17:20:00, and the immediate first tick makes it 17:19:59.
    List({Level(4000, "-5,1", 1, "", 3000000), Level(4002, "-5,1", 1, "")});
    Open();
    EXPECT_EQ(m_tab->GetRemainingMs(), 3000000000LL);
    m_tab->Update(0.016f);
    EXPECT_EQ(Text("static_txt_shang_sysj"), "34天17时19分59秒");
    // One second left: the first tick reaches zero, and the one after must stay there instead of
    // going negative.
    List({Level(4000, "-5,1", 1, "", 1), Level(4002, "-5,1", 1, "")});
    m_tab.reset();
    Open();
    m_tab->Update(0.016f);
    EXPECT_EQ(Text("static_txt_shang_sysj"), "0天0时0分0秒");
    m_tab->Update(1.1f);
    EXPECT_EQ(m_tab->GetRemainingMs(), 0);
    EXPECT_EQ(Text("static_txt_shang_sysj"), "0天0时0分0秒");
}

TEST_F(TopLevelTest, AMissingWidgetLeavesNoWindow)
{
    List({Level(4000, "-5,500", 1, ""), Level(4001, "1001,3", 1, ""), Level(4002, "-5,200", 1, "")});
    // One widget of each kind is cut: time text, icon, button, holder, count and a further text.
    // Each alone is enough to prevent the window.
    for (const char* cut : {"static_txt_shang_ny", "icon_d2", "currency_btn413", "static_txt_xwyd2", "static_txt_d1sz",
                            "static_txt_shang_by"}) {
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kTopLevelLayout, {cut}));
        Open();
        EXPECT_EQ(Tab(), nullptr) << cut;
        EXPECT_TRUE(m_parent->getChildren().empty()) << cut;
        // Ticking a tab that built nothing must do no harm.
        m_tab->Update(1.1f);
        m_tab.reset();
    }
    // A count text is needed only for a currency reward.
    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kTopLevelLayout, {"static_txt_d2sz"}));
    // Slot 2's reward is the item 1001, which shows no count, so the window opens without
    // static_txt_d2sz.
    Open();
    EXPECT_NE(Tab(), nullptr);
    m_tab.reset();
    // remove returns 0 only if the file was there, so the assertion also confirms that this is the
    // layout the tab had been reading.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/newevent_level.ui").c_str()), 0);
    Open();
    EXPECT_EQ(Tab(), nullptr);
}

} // namespace
} // namespace activitytest
