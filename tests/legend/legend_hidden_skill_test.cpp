// The hidden weapon's skill-book panel and HUD icon opened through the hub: the slots,
// learning a book, the report of the change, and the icon made before the hero had a
// HUD skill.

#include <climits>

#include "CloakBowKit.h"
#include "LogLines.h"
#include "Logic/HiddenWeapon/HiddenWeaponIco.h"
#include "Logic/HiddenWeapon/HiddenWeaponSkillLearnUI.h"
#include "Message/CPublicDispatcher.h"

namespace legendtest {
namespace {

using loopback::HiddenWeaponSkill;

class HiddenSkillTest : public CloakBowTest {
protected:
    void SetUp() override
    {
        CloakBowTest::SetUp();
        Word(110610041, "学会%s");
        Word(110610024, "%s替%s");
        Word(110610025, "又学%s");
        Word(110610042, "需%d级");
        Word(110610045, "剩%d次");
        Word(110610020, "用%s");
        Words({110610019, 110610021, 110610022, 110610030, 110610031});
    }
    void Weapon(int level, const std::vector<HiddenWeaponSkill>& skills, int skillIndex = 0, int count = 0)
    {
        loopback::HiddenWeaponState s;
        s.level = static_cast<int16_t>(level);
        s.layer = 2;
        s.skills = skills;
        s.skillIndex = skillIndex;
        s.count = count;
        Feed(Hidden(), 162101, loopback::HiddenWeaponInfoPayload(s));
    }
    Dax::CHiddenWeaponSkillLearnUI* Learn()
    {
        return const_cast<Dax::CHiddenWeaponSkillLearnUI*>(
            static_cast<const Dax::CHiddenWeaponSkillLearnUI*>(Hub().FindPanel("m_pHiddenWeaponSkillLearnUI")));
    }
    const Dax::CHiddenWeaponIco* Ico() { return static_cast<const Dax::CHiddenWeaponIco*>(Hub().FindPanel("m_pHiddenWeaponIco")); }
    void OpenBook(int book, unsigned long long instance)
    {
        Dax::CDataBuff b;
        b.PushInt(book);
        b.PushUInt64(instance);
        Post(417, b);
        Frames(1);
    }
    static Dax::CIcon* Slot(Dax::CWidgetForm* form, int k) { return Child<Dax::CIcon>(form, "icon" + std::to_string(k)); }
    // The key an icon holds, -1 when the layout has no such icon, so that a cut layout fails the
    // check instead of reading through a null.
    static int KeyOf(Dax::CIcon* icon) { return icon ? icon->getKey() : -1; }
    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", text); }
};

TEST_F(HiddenSkillTest, TheBookPanelShowsTheSlotsAndLearns)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Weapon(3, {{1, 25010, 1}});
    OpenBook(kBookA, 777);
    ASSERT_NE(Learn(), nullptr);
    Dax::CWidgetForm* form = Learn()->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(form, "static_txt4"), "用物9001");
    Frames(1);
    EXPECT_TRUE(Drew(form, "hufu_lock.png")) << "the panel is drawn with its locked slots";
    ASSERT_NE(Child<Dax::CButton>(form, "currency_btn411"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>(form, "currency_btn411")->GetText(), "t110610030");
    // Level 3, one skill in slot 1: slot 1 shows it, slot 2 is open and empty (hidden),
    // slots 3 to 6 are locked.
    for (int k = 1; k <= 6; ++k)
        ASSERT_NE(Slot(form, k), nullptr) << k;
    EXPECT_TRUE(Slot(form, 1)->isVisible());
    EXPECT_EQ(Slot(form, 1)->getKey(), 25010);
    EXPECT_FALSE(Slot(form, 2)->isVisible());
    for (int k = 3; k <= 6; ++k)
        EXPECT_TRUE(Slot(form, k)->isVisible()) << k;

    // Below the book's level: a notice; at it: the item-use request.
    const int need = Hidden()->GetNeed_Level(kBookA);
    ASSERT_GT(need, 0);
    struct SNotices : CObjectBase {
        std::vector<std::string> seen;
        void On(CReportMessageEvent& e) { seen.push_back(e.strText); }
    } notices;
    CListenerSet listeners;
    listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &notices, &SNotices::On);
    Weapon(need - 1, {{1, 25010, 1}});
    Learn()->OnLearn(nullptr);
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"需" + std::to_string(need) + "级"}));
    Weapon(need, {{1, 25010, 1}});
    Mark();
    Learn()->OnLearn(nullptr);
    Dax::CDataBuff use;
    use.PushUInt64(777);
    use.PushInt(1);
    EXPECT_EQ(SentOf({104203}, 1), (Posted{{104203, Bytes(use)}}));
    EXPECT_NE(Learn(), nullptr) << "the panel waits for the change";
}

TEST_F(HiddenSkillTest, TheChangeIsReportedAndTheButtonCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Weapon(6, {});
    OpenBook(kBookA, 5);
    ASSERT_NE(Learn(), nullptr);
    // The first skill learnt.
    Feed(Hidden(), 162107, loopback::HiddenWeaponSkillsPayload(1, {{1, 25010, 1}}));
    ASSERT_NE(Learn(), nullptr);
    EXPECT_TRUE(Learn()->GetLearned());
    EXPECT_EQ(TextOf(Learn()->GetForm(), "static_txt2"), "学会物9001");
    ASSERT_NE(Child<Dax::CButton>(Learn()->GetForm(), "currency_btn411"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>(Learn()->GetForm(), "currency_btn411")->GetText(), "t110610031");
    // A skill replaced: the new book's name first.
    Feed(Hidden(), 162107, loopback::HiddenWeaponSkillsPayload(1, {{1, 25011, 1}}));
    EXPECT_EQ(TextOf(Learn()->GetForm(), "static_txt2"), "物9001替物9001");
    Learn()->OnLearn(nullptr);
    EXPECT_EQ(PostedIdsOf({418}), (std::vector<unsigned int>{418}));
    EXPECT_EQ(Learn(), nullptr);
}

TEST_F(HiddenSkillTest, ABookOfNoLevelLearnsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Weapon(6, {});
    OpenBook(kMaterial, 9);
    ASSERT_NE(Learn(), nullptr);
    Mark();
    Learn()->OnLearn(nullptr);
    EXPECT_TRUE(SentOf({104203}).empty());
    Tap(Child<Dax::CButton>(Learn()->GetForm(), "currency_btn_close_u21"));
    EXPECT_EQ(PostedIdsOf({418}), (std::vector<unsigned int>{418}));
}

TEST_F(HiddenSkillTest, TheHudIconMadeAtIndexZeroAppearsAtTheFirstPositiveIndex)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Weapon(6, {{1, 25011, 1}}, 0, 10);
    Post(419);
    Frames(1);
    ASSERT_NE(Ico(), nullptr);
    EXPECT_EQ(Ico()->GetForm(), nullptr) << "no HUD skill yet";
    Feed(Hidden(), 162108, loopback::HiddenWeaponIcoPayload(0, 10));
    EXPECT_EQ(Ico()->GetForm(), nullptr) << "still none";
    Feed(Hidden(), 162108, loopback::HiddenWeaponIcoPayload(1, 10));
    ASSERT_NE(Ico()->GetForm(), nullptr) << "the first positive index builds it";
    EXPECT_EQ(KeyOf(Child<Dax::CIcon>(Ico()->GetForm(), "icon1")), 25011);
    Frames(1);
    EXPECT_FALSE(DrawnIn(Ico()->GetForm()).empty()) << "the icon's window is drawn";
    EXPECT_EQ(TextOf(Ico()->GetForm(), "static_txt1"),
              "剩" + std::to_string(std::max(0, 10 - Hidden()->GetReduce_Times(25011))) + "次");
    // An index past the learnt skills shows the fallback skill, its reduction taken.
    Feed(Hidden(), 162108, loopback::HiddenWeaponIcoPayload(4, 0));
    EXPECT_EQ(KeyOf(Child<Dax::CIcon>(Ico()->GetForm(), "icon1")), 25010);
    EXPECT_EQ(TextOf(Ico()->GetForm(), "static_txt1"), "剩0次") << "a counter below the reduction";
    Post(420);
    Frames(1);
    EXPECT_EQ(Ico(), nullptr);
}

// The counter less the shown skill's reduction, never below 0, whatever the server's count.
TEST_F(HiddenSkillTest, TheHudCounterIsTheCountLessTheReductionAndNeverBelowZero)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Weapon(6, {{1, 25011, 1}}, 1, 10);
    Post(419);
    Frames(1);
    ASSERT_NE(Ico(), nullptr);
    ASSERT_NE(Ico()->GetForm(), nullptr);
    struct Case {
        int index, count;
        const char* shown;
    };
    // 25011 takes 5 off, the fallback 25010 (an index past the one skill) takes 4.
    const Case cases[] = {
        {1, 10, "剩5次"},
        {4, 3, "剩0次"},
        {1, INT_MIN, "剩0次"},
        {4, INT_MIN + 2, "剩0次"},
        {4, INT_MAX, "剩2147483643次"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.count));
        Feed(Hidden(), 162108, loopback::HiddenWeaponIcoPayload(c.index, c.count));
        EXPECT_EQ(TextOf(Ico()->GetForm(), "static_txt1"), c.shown);
    }
    // The counter wraps at its own width, as every label does.
    Dax::CStaticText* counter = Child<Dax::CStaticText>(Ico()->GetForm(), "static_txt1");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetReturnWidth(), counter->getContentSize().width);
}

// Layouts that lack a widget or hold one of another kind: the panel and the icon fill the
// rest and report each such widget by name.
class HiddenSkillCutTest : public HiddenSkillTest {
protected:
    HiddenSkillCutTest()
    {
        m_cuts[uiw::kHiddenSkillLearnLayout].without = {"currency_btn411", "static_txt3"};
        m_cuts[uiw::kHiddenSkillLearnLayout].asText = {"form1"};
        m_cuts[uiw::kHiddenIcoLayout].without = {"icon1"};
    }
};

TEST_F(HiddenSkillCutTest, MissingWidgetsAreSkippedAndReported)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Weapon(3, {{1, 25011, 1}}, 1, 10);
    OpenBook(kBookA, 5);
    ASSERT_NE(Learn(), nullptr);
    Dax::CWidgetForm* form = Learn()->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(form, "static_txt4"), "用物9001") << "the rest is filled";
    EXPECT_EQ(Child<Dax::CIcon>(form, "icon_tb"), nullptr) << "a placeholder that is no icon holds no book";
    EXPECT_EQ(KeyOf(Slot(form, 1)), 25011);
    Post(419);
    Frames(1);
    ASSERT_NE(Ico(), nullptr);
    ASSERT_NE(Ico()->GetForm(), nullptr);
    EXPECT_EQ(TextOf(Ico()->GetForm(), "static_txt1"), "剩10次") << "without the icon nothing is taken off";
    for (const char* name : {"currency_btn411", "static_txt3", "form1", "icon1"})
        EXPECT_GE(ReportLines(std::string("控件获取失败:") + name), 1) << name;
    EXPECT_EQ(ReportLines("控件获取失败:static_txt4"), 0);
}

} // namespace
} // namespace legendtest
