// The attributes tab: labels and values, the hero's attribute events, and the fight
// power's five parts with a remainder that may go below zero.

#include "CharacterKit.h"

namespace charactertest {
namespace {

class CharacterAttr : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        Words({105820001, 105820002, 105820003, 105820012, 100210030, 100210026, 100210031});
    }
    // Dispatches the event without touching the hero, so a rewritten text comes from the hero's
    // present value.
    void Changed(int attribute)
    {
        CRoleAttrChanged e;
        e.nAttr = attribute;
        Hero()->DispatchEvent(e);
    }
};

TEST_F(CharacterAttr, LabelsValuesAndAnExperienceAboveThirtyTwoBits)
{
    m_level = 42;
    // Does not fit in 32 bits: cut to them it would read 705032704, so the expected text proves
    // the whole value reaches the label.
    m_experience = 5000000000ULL;
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Text("static_txt3"), "t105820001");
    EXPECT_EQ(Text("static_txt4"), "42");
    EXPECT_EQ(Text("static_txt6"), "5000000000");
    EXPECT_EQ(Text("static_txt8"), std::to_string(Hero()->GetMaxpHP()));
    EXPECT_EQ(Text("static_txt25"), "t105820012");
    EXPECT_EQ(Text("static_txt26"), std::to_string(Hero()->GetMoveSpeed()));
    EXPECT_EQ(Text("static_txt27"), "t100210030");
    EXPECT_EQ(Text("static_txt35"), "t100210026");
    ASSERT_NE(W<Dax::CCheckbox>("ability_btn_shuxing_u1"), nullptr);
    EXPECT_EQ(W<Dax::CCheckbox>("ability_btn_shuxing_u1")->GetText(), "t100210031");
}

TEST_F(CharacterAttr, EachAttributeEventRewritesItsValueAndOnlyIts)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    // Some values answer to two attributes: 5 and 8 both rewrite static_txt8, 6 and 9
    // static_txt10, 7 and 10 static_txt12. Note that 13 goes to static_txt22 and 14 to
    // static_txt20, against the widgets' order.
    const struct {
        int attribute;
        const char* widget;  // null: nothing is rewritten
    } cases[] = {{1, "static_txt4"},   {2, "static_txt6"},   {3, "static_txt14"},  {5, "static_txt8"},
                 {8, "static_txt8"},   {6, "static_txt10"},  {9, "static_txt10"},  {7, "static_txt12"},
                 {10, "static_txt12"}, {11, "static_txt16"}, {12, "static_txt18"}, {13, "static_txt22"},
                 {14, "static_txt20"}, {16, "static_txt24"}, {17, "static_txt26"}, {4, nullptr},
                 {15, nullptr},        {18, nullptr},        {99, nullptr}};
    std::vector<std::string> values;
    // The even numbers from 4 to 26 are the value texts.
    for (int i = 4; i <= 26; i += 2)
        values.push_back("static_txt" + std::to_string(i));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        for (const std::string& v : values) {
            ASSERT_NE(W<Dax::CStaticText>(v), nullptr);
            // Marking every value afresh for each case exposes both a rewrite that did not happen
            // and one that hit another widget.
            W<Dax::CStaticText>(v)->SetText("stale");
        }
        Changed(c.attribute);
        for (const std::string& v : values) {
            const bool rewritten = c.widget && v == c.widget;
            EXPECT_EQ(Text(v) != "stale", rewritten) << v;
        }
    }
    // The current HP's change shows the maximum again.
    Changed(5);
    EXPECT_EQ(Text("static_txt8"), std::to_string(Hero()->GetMaxpHP()));
}

TEST_F(CharacterAttr, TheRemainderCarriesWhatThePartsDoNotExplainBelowZeroToo)
{
    m_worn = {Piece(1), Piece(2)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CRole* hero = Hero();
    // The first cast makes the whole sum 64-bit, so the parts cannot overflow an int while being
    // added.
    const long long parts = static_cast<long long>(hero->GetEquipFightPower()) + hero->GetHorseFightPower() +
                            hero->GetLYXinFaFightPower() + hero->GetSkillFightPower();
    // With the total 12 below the parts, the remainder is total - parts = -12. Its text is "+-12"
    // because the plus is written whatever the sign.
    const int total = static_cast<int>(parts - 12);
    ServerSends(MsgId::kServerFightPower, IntsPayload({total}));
    ASSERT_TRUE(UntilHandled(MsgId::kServerFightPower));
    Open();
    EXPECT_EQ(Text("static_txt28"), "+" + std::to_string(total));
    EXPECT_EQ(Text("static_txt30"), "+-12");
    // Equipment and mount power share one line, so they are added before the comparison.
    EXPECT_EQ(Text("static_txt32"),
              "+" + std::to_string(static_cast<long long>(hero->GetEquipFightPower()) + hero->GetHorseFightPower()));
    EXPECT_EQ(Text("static_txt34"), "+" + std::to_string(hero->GetSkillFightPower()));
    EXPECT_EQ(Text("static_txt36"), "+" + std::to_string(hero->GetLYXinFaFightPower()));
}

TEST_F(CharacterAttr, AMissingValueWidgetFailsTheBuildBeforeTheListeners)
{
    // The rows are filled in order: 18 already holds the defence, 20 is absent, and 22 keeps the
    // layout's text. The cut must be set before Enter for the panel to be built without the
    // widget.
    m_cuts.without = {"static_txt20"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Text("static_txt18"), std::to_string(Hero()->GetDefence()));
    EXPECT_EQ(Text("static_txt22"), "layout static_txt22") << "rows after the missing one are not touched";
    ASSERT_NE(W<Dax::CStaticText>("static_txt4"), nullptr);
    // The level was filled before the build stopped, so the marker is needed to tell whether the
    // event still rewrites it.
    W<Dax::CStaticText>("static_txt4")->SetText("stale");
    Changed(1);
    EXPECT_EQ(Text("static_txt4"), "stale") << "no attribute listener";
    EXPECT_TRUE(m_operators.seen.empty());
}

} // namespace
} // namespace charactertest
