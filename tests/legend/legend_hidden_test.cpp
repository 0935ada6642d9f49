// The hidden weapon: its three tables, the state messages 162101-162108, the stage-up,
// fight-power and expiry questions, the to-do entries 38 and 39 and its two events.

#include <climits>

#include "LegendKit.h"
#include "Message/CPublicDispatcher.h"

namespace legendtest {
namespace {

using loopback::HiddenWeaponSkill;
using loopback::HiddenWeaponState;

// Records the two events of the hidden weapon on the public bus.
class CEventRecorder : public CObjectBase {
public:
    // Nothing is recorded until this runs, so a test calls it ahead of the first message whose
    // events it compares. The two registrations differ only in the handler, whose parameter type
    // tells the events apart.
    void Start()
    {
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CEventRecorder::OnSkill);
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CEventRecorder::OnIco);
    }
    // Both skill ids go into one string, so a single list comparison checks the values and,
    // because OnIco writes to the same list, the order of the two events as well.
    void OnSkill(CHiddenWeaponSkillChange& e) { seen.push_back("skill " + std::to_string(e.oldSkill) + "->" + std::to_string(e.newSkill)); }
    void OnIco(CHiddenWeaponIcoChange&) { seen.push_back("ico"); }
    // Shared by both handlers in order of arrival. A test clears it between steps, or the next
    // comparison still holds the earlier events.
    std::vector<std::string> seen;

private:
    // Declared last and therefore destroyed first, while the list the handlers write to still
    // exists.
    CListenerSet m_listeners;
};

// Drives the hidden weapon through its own state message instead of setting fields, so sorting,
// posting and the avatar's update run as they do for a server message.
class HiddenWeaponTest : public LegendTest {
protected:
    // The skill index and the counter are not parameters here: they keep the defaults of
    // HiddenWeaponState. A test that needs them feeds 162108 afterwards.
    void State(short level, short layer, int seconds, int bless, const std::vector<HiddenWeaponSkill>& skills)
    {
        HiddenWeaponState s;
        s.level = level;
        s.layer = layer;
        s.seconds = seconds;
        s.bless = bless;
        s.skills = skills;
        Feed(Hidden(), 162101, loopback::HiddenWeaponInfoPayload(s));
    }
    // Returns the slot numbers in the order they are stored and does no sorting of its own, so an
    // ascending result shows that the message handler sorted them.
    static std::vector<int> Slots()
    {
        std::vector<int> out;
        for (const Dax::HiddenWeaponSkillInfo& s : Hidden()->GetHiddenWeaponInfo().skills)
            out.push_back(s.cIndex);
        return out;
    }
};

TEST_F(HiddenWeaponTest, TablesAnswerTheLookupsOfTheirEdges)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const Dax::CHiddenWeaponMgr* mgr = Hidden()->GetMgr();
    ASSERT_NE(mgr, nullptr);
    // These pointers are dereferenced in the initialisers of the case table below, before its loop
    // starts. A missing row has to end the test here, or the table itself would read through null.
    ASSERT_NE(Hidden()->GetWeaponInfo(7), nullptr) << "stage 7";
    ASSERT_NE(Hidden()->GetWeaponInfo(3), nullptr) << "stage 3";
    ASSERT_NE(Hidden()->GetWeaponAttr(2), nullptr) << "attribute row 2";
    // Every lookup runs while this array is built; the loop afterwards only compares. The rows
    // pair each hit with its edge, such as an unknown skill or book, which answers 0 instead of
    // failing.
    struct {
        const char* what;
        int got, want;
    } cases[] = {
        {"\"25010_3\" is skill 25010", mgr->GetSkillID(kBookA), 25010},
        {"a key that is no number is skill 0", mgr->GetSkillID(kBookB), 0},
        {"the book of skill 25010", mgr->GetItemID(25010), kBookA},
        {"the book of skill 0", mgr->GetItemID(0), kBookB},
        {"no book for skill 25012", mgr->GetItemID(25012), 0},
        {"two rows of one book: the earlier decides", mgr->GetNeed_LevelBySkillID(kBookA), 2},
        {"reduce of 25011", mgr->GetAmuletObjBySkillID(25011), 5},
        {"an unknown book needs nothing", mgr->GetNeed_LevelBySkillID(4242), 0},
        {"stage 7 throws", Hidden()->GetWeaponInfo(7)->get_d_throw_times(), 9},
        {"stage 3 bless limit", Hidden()->GetWeaponInfo(3)->get_d_blessnum_limit(), 30},
        {"attribute row 2 speed", Hidden()->GetWeaponAttr(2)->get_d_attack_speed(), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(Hidden()->GetWeaponInfo(3)->get_d_name(), "暗器3");
    // Stage 7 is the last row, so asking for key 8 is what a look for the stage after it comes to,
    // and it has to give null.
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EHIDDENWEAPON_WEAPON, 8), nullptr) << "layer 7 has no next stage";
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EHIDDENWEAPON_SKILL, 0), nullptr) << "books are never found by key";
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EHIDDENWEAPON_SKILL, 1), nullptr);
    // The same two stores asked with a text key: the skill store finds its row, and the weapon
    // store, which is searched by number, finds nothing.
    EXPECT_NE(mgr->GetAmuletObj(Dax::EHIDDENWEAPON_SKILL, std::string("25011_1")), nullptr);
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EHIDDENWEAPON_WEAPON, std::string("25011_1")), nullptr);
    ASSERT_NE(mgr->GetStore(Dax::EHIDDENWEAPON_SKILL), nullptr);
    ASSERT_NE(mgr->GetStore(Dax::EHIDDENWEAPON_ATTR), nullptr);
    EXPECT_EQ(mgr->GetStore(Dax::EHIDDENWEAPON_SKILL)->m_nCount, 3);
    EXPECT_EQ(mgr->GetStore(Dax::EHIDDENWEAPON_ATTR)->m_eType, Dax::EHIDDENWEAPON_ATTR);

    // A manager of its own that has loaded nothing, so Destroy() runs on empty stores and the
    // shared manager of the test keeps its tables.
    Dax::CHiddenWeaponMgr own;
    EXPECT_EQ(own.NewTempEntity(3), nullptr);
    own.Destroy();
    // GetStore() still hands out a store for types 0 to 2 after Destroy(). It then reports type 3,
    // one past the last real type and the same value NewTempEntity() refuses, with a count of 0.
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(own.GetStore(type)->m_eType, 3) << type;
        EXPECT_EQ(own.GetStore(type)->m_nCount, 0) << type;
    }
    // Lookups in the emptied manager give the answers of an unknown key, null and 0.
    EXPECT_EQ(own.GetAmuletObj(Dax::EHIDDENWEAPON_WEAPON, 1), nullptr);
    EXPECT_EQ(own.GetSkillID(kBookA), 0);
}

TEST_F(HiddenWeaponTest, TheStateSortsItsSkillsAndOpensTheIcon)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The skills arrive as slots 3, 1, 2, so the ascending order checked next cannot come from the
    // message itself.
    State(3, 2, 0, 7, {{3, 25003, 1}, {1, 25001, 1}, {2, 25002, 1}});
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Hidden()->GetHiddenWeaponInfo().level, 3);
    EXPECT_EQ(Hero()->GetHiddenWeapon(), 3) << "the avatar takes the level";
    // The filter also names 74 and 170, so this shows both that the icon is opened and that the
    // window is not, as long as the activation flag is unset.
    EXPECT_EQ(PostedIdsOf({74, 170, 419}), (std::vector<unsigned int>{419}));
    // An empty list replaces the three skills. Reading the posted messages starts after the
    // previous reading, so the 419 from above is not counted again.
    State(3, 2, 0, 7, {});
    EXPECT_TRUE(PostedIdsOf({419}).empty()) << "no skills, no icon";

    // With the flag set, the next state message posts 170 and then 74 for tab 2, and clears the
    // flag. Without the clearing, a later state message would open the window again.
    WorldState()->setActHideWeapon(true);
    State(1, 1, 60, 0, {});
    EXPECT_EQ(PostedOf({74, 170}), (Posted{{170, ""}, {74, Ints({2})}}));
    EXPECT_FALSE(WorldState()->getActHideWeapon());
}

TEST_F(HiddenWeaponTest, SkillAndIconMessagesRaiseTheirEvents)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CEventRecorder events;
    events.Start();
    // No skill is known yet: the index and the counter are stored and the event is raised, but 419
    // stays away because there is nothing to show.
    Feed(Hidden(), 162108, loopback::HiddenWeaponIcoPayload(2, 40));
    EXPECT_EQ(Hidden()->GetHiddenWeaponInfo().skillIco.skillIndex, 2);
    EXPECT_EQ(Hidden()->GetHiddenWeaponInfo().skillIco.count, 40);
    EXPECT_TRUE(PostedIdsOf({419}).empty()) << "162108 without skills";
    EXPECT_EQ(events.seen, (std::vector<std::string>{"ico"}));

    events.seen.clear();
    // Position 0 names no skill, so the change reads 0->0 although a skill was added. In the next
    // message position 2 had no skill before and holds 25002 now, which gives 0->25002.
    Feed(Hidden(), 162107, loopback::HiddenWeaponSkillsPayload(0, {{1, 25001, 1}}));
    Feed(Hidden(), 162107, loopback::HiddenWeaponSkillsPayload(2, {{2, 25002, 1}, {1, 25001, 1}}));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"skill 0->0", "ico", "skill 0->25002", "ico"}));
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2}));
    // A position byte above 127 is negative and names no skill (it indexed before the list once).
    events.seen.clear();
    // The byte 170 read as a signed char is 170 - 256 = -86. It has to be treated like position 0,
    // while the list in the same message is still taken over and sorted.
    Feed(Hidden(), 162107, loopback::HiddenWeaponSkillsPayload(-86, {{2, 25002, 1}, {1, 25001, 1}}));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"skill 0->0", "ico"}));
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2}));
    // The same kind of message as at the start of the test, now with two skills in the list, so
    // this time it does post 419.
    Feed(Hidden(), 162108, loopback::HiddenWeaponIcoPayload(1, 3));
    EXPECT_EQ(PostedIdsOf({419}), (std::vector<unsigned int>{419}));

    // The second value, 12, is the bless that gets stored. The whole payload goes on as message
    // 90, and comparing the bytes catches a field that changed its width on the way.
    Feed(Hidden(), 162104, loopback::HiddenWeaponStageUpPayload(1, 12, 3, 40, 2));
    EXPECT_EQ(Hidden()->GetHiddenWeaponInfo().bless, 12);
    EXPECT_EQ(PostedOf({90}), (Posted{{90, loopback::HiddenWeaponStageUpPayload(1, 12, 3, 40, 2)}}))
        << "reposted as 90 in the same widths";
    Feed(Hidden(), 162103, loopback::HiddenWeaponBlessPayload(21));
    EXPECT_EQ(Hidden()->GetHiddenWeaponInfo().bless, 21);
    EXPECT_EQ(PostedIdsOf({92}), (std::vector<unsigned int>{92}));
    // The error message posts none of the four ids that the messages above use, so a refusal
    // neither opens the window nor redraws a panel.
    Feed(Hidden(), 162106, loopback::HiddenWeaponErrorPayload(1, 2, "错"));
    EXPECT_TRUE(PostedOf({74, 90, 92, 419}).empty());
}

TEST_F(HiddenWeaponTest, StageUpConditionsAndFightPower)
{
    m_money = 100;
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Five are needed for a step: 3 materials leave layer 3 two short, while at layer 4 two of the
    // substitutes fill the gap, 3 + 2 = 5.
    Give(kMaterial, 3);
    Give(kSubstitute, 5);
    // Items and stage-up are separate answers. At layer 7 the item condition holds, yet
    // CanStageUp() is false because no further stage exists.
    struct {
        short layer;
        bool items, stageUp;
        const char* what;
    } cases[] = {
        {3, false, false, "layer 3: two short, the substitute does not count"},
        {4, true, true, "layer 4: the substitute makes up two"},
        {0, false, false, "layer 0: no stage"},
        {7, true, false, "layer 7 is the last"},
    };
    for (const auto& c : cases) {
        State(1, c.layer, 0, 0, {});
        // Output parameters of the call below, set back to 0 for each case so that no value from
        // the case before is carried in.
        int item = 0, num = 0;
        EXPECT_EQ(Hidden()->IsItemMeetingCondition(item, num), c.items) << c.what;
        EXPECT_EQ(Hidden()->CanStageUp(), c.stageUp) << c.what;
    }
    // The sum starts at 1 and adds the weighted attributes one after another: 200, 50, 50, 40, 40,
    // 140, 5 and 3 make 529. Because of that 1, a row of zeros and a missing row both give 1 and
    // not 0.
    EXPECT_EQ(Hidden()->GetFightPower(2), 529) << "1 201 251 301 341 381 521 526 529";
    EXPECT_EQ(Hidden()->GetFightPower(1), 1) << "all zero";
    EXPECT_EQ(Hidden()->GetFightPower(9), 1) << "no row";
}

// Attribute rows at the int's ends: each step of the fight power is cut to an int and stops
// at its ends instead of leaving its range.
class HiddenWeaponExtremesTest : public HiddenWeaponTest {
protected:
    // Replaces the attribute table with rows of an id and eight attributes. Rows 1 and 2 push
    // every step of the sum against an end, while rows 3 and 4 leave one attribute alone to
    // isolate a single step.
    void WriteMoreAssets() override
    {
        fixtures::TableWriter attrs(fixtures::HiddenWeaponAttrTableColumns());
        attrs.AddRow({1, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX});
        attrs.AddRow({2, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
        attrs.AddRow({3, 0, INT_MAX, 0, 0, 0, 0, 0, 0});
        attrs.AddRow({4, 0, 0, 0, 0, INT_MIN, 0, 0, 0});
        ASSERT_TRUE(attrs.WriteFile(Asset("res/d_hiddenweapon_attr.res")));
    }
};

TEST_F(HiddenWeaponExtremesTest, FightPowerStopsAtTheIntsEnds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Row 4 tells cutting from rounding: 1 - 429496729.6 is -429496728.6, which cut toward zero
    // gives -429496728; rounding would end in 729.
    const struct {
        int layer, power;
        const char* what;
    } cases[] = {
        {1, INT_MAX, "every attribute at the top"},
        {2, INT_MIN, "every attribute at the bottom"},
        {3, INT_MAX, "1 + a defence at the top"},
        {4, -429496728, "trunc(1 - 2^31 x 0.2), in range"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hidden()->GetFightPower(c.layer), c.power) << c.what;
}

TEST_F(HiddenWeaponTest, RemindersFollowTheStageAndTheBless)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Give(kMaterial, 5);
    Event check;
    // Layer 4 with the five materials in the bag meets the step to stage 5, and a bless above 0
    // makes the second entry due.
    State(1, 4, 0, 3, {});
    // Drops what the state message itself posted, so that the comparison holds the check's
    // messages alone.
    Mark();
    Hidden()->OnHWNotifyCheck(check);
    EXPECT_EQ(PostedOf({411, 412, 413}), (Posted{{411, Reminder(38, "可突破至暗器5")}, {411, Reminder(39, "暗器祝福")}}));
    // Both reasons are gone at once: layer 7 has no next stage and the bless is 0. The check then
    // withdraws the entries with 413 instead of staying silent.
    State(1, 7, 0, 0, {});
    Mark();
    Hidden()->OnHWNotifyCheck(check);
    EXPECT_EQ(PostedOf({411, 412, 413}), (Posted{{413, Ints({38})}, {413, Ints({39})}}));
    CPresageClick click;
    // A click on entry 39 leads to the window's tab 2, the same message that the activation posts.
    click.nId = 39;
    Hidden()->OnHWNotifyBtnClicked(click);
    EXPECT_EQ(PostedOf({74}), (Posted{{74, Ints({2})}}));
}

} // namespace
} // namespace legendtest

namespace legendtest {
namespace {

// The bless entry takes the to-do list's text of sub type 39 as it stands, however long.
class HiddenWeaponLongReminderTest : public HiddenWeaponTest {
protected:
    // Only the row of sub type 39 gets the long text; the other rows stay as the fixture has them,
    // so entry 38 behaves as usual.
    void WriteMoreAssets() override
    {
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows)
            if (r.subType == 39)
                r.showInfo = LongText();
        kerneltest::WriteText(Asset("Config/database/Presage.xml"), fixtures::PresageTableXml(rows));
    }
    static std::string LongText()
    {
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += "暗器祝福";  // 12 bytes a time: 1200 in all
        return text;
    }
};

TEST_F(HiddenWeaponLongReminderTest, TheBlessEntryKeepsItsWholeText)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Event check;
    // Layer 7 with a bless of 3 separates the two entries: 38 is withdrawn, and 39 is raised with
    // all 1200 bytes of its text.
    State(1, 7, 0, 3, {});
    Mark();
    Hidden()->OnHWNotifyCheck(check);
    EXPECT_EQ(PostedOf({411, 412, 413}), (Posted{{413, Ints({38})}, {411, Reminder(39, LongText())}}));
}

} // namespace
} // namespace legendtest
