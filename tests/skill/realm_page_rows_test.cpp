// The realm page's attribute rows: values and gains in their formats, hidden rows,
// the bar's share with the gap and target the window's frame lowers it by, the NEW
// mark and the row colours.

#include <cmath>

#include "RealmKit.h"

using namespace realmtest;

namespace {

const char* const kYellow = "255,255,0";
const char* const kKhaki = "240,230,140";
const char* const kRed = "255,0,0";

// The share in percent of a value against a limit.
float Share(double value, double limit)
{
    return static_cast<float>(value / limit * 100.0);
}

} // namespace

TEST_F(RealmPageTest, RowsShowTheHerosValuesAndGainsAndHideAttributesWithoutALimit)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 2));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    // Realm 2 after two strengthenings: start + 2 x 100.
    struct Expect {
        int row;
        const char* value;
        const char* gain;
    } rows[] = {{kLife, "2240", "100"},    {kInner, "2250", "100"}, {kAttack, "2200", "100"},
                {kDefence, "2210", "100"}, {kCrit, "2220", "100"},  {kDodge, "2230", "100"}};
    for (const Expect& e : rows) {
        const Dax::SRealmAttrProgress& row = Access::Row(ui, e.row);
        EXPECT_EQ(Text(row.m_pValueTxt), e.value) << e.row;
        EXPECT_EQ(Text(row.m_pStepTxt), e.gain) << e.row;
        for (const engine::Node* w : Widgets(row))
            EXPECT_TRUE(Shown(w)) << e.row;
        EXPECT_EQ(Text(row.m_pNameTxt),
                  std::vector<std::string>({"生命", "内力", "攻击", "防御", "暴击等级", "闪避等级"})[e.row]);
    }
    // Ignore defence and bow chance have no limit at realm 2: the whole row hides, and
    // no share is taken of a zero limit.
    for (int r : {kIgnore, kBow}) {
        const Dax::SRealmAttrProgress& row = Access::Row(ui, r);
        for (const engine::Node* w : Widgets(row))
            EXPECT_FALSE(Shown(w)) << r;
        EXPECT_TRUE(std::isfinite(Access::Gap(ui, r))) << r;
        EXPECT_TRUE(std::isfinite(Access::Target(ui, r))) << r;
    }
    // The bars stand at the share of the limit.
    EXPECT_NEAR(Access::Row(ui, kLife).m_pProgress->GetPercentage(), Share(2240, 2540), 0.01);
    EXPECT_NEAR(Access::Target(ui, kLife), Share(2240, 2540), 0.001);
}

TEST_F(RealmPageTest, BowChanceReadsInHundredthsOfAPercent)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3, 0));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    EXPECT_EQ(Text(Access::Row(ui, kBow).m_pValueTxt), "1.50%");
    EXPECT_EQ(Text(Access::Row(ui, kBow).m_pStepTxt), "0.60%");
    EXPECT_EQ(Text(Access::Row(ui, kIgnore).m_pValueTxt), "3090");
    // The strengthening form's gain: the label, then the same format.
    EXPECT_EQ(Text(Access::StrongGain(ui, kBow)), "弓箭几率: +0.60%");
    EXPECT_EQ(Text(Access::StrongGain(ui, kLife)), "生命: +100");
    // Four more strengthenings: 150 + 4 x 60 = 390 of 450.
    ASSERT_NO_FATAL_FAILURE(Realm(3, 4));
    Select(3);
    EXPECT_EQ(Text(Access::Row(ui, kBow).m_pValueTxt), "3.90%");
}

TEST_F(RealmPageTest, ViewingAHigherRealmLetsTheBarFallAndALowerOneFillsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 2));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    const float before = Share(2240, 2540);
    ASSERT_NEAR(Access::Row(ui, kLife).m_pProgress->GetPercentage(), before, 0.01);

    // Realm 3's limit is larger: the bar drops half a point at once and the window's
    // frame lowers it by the gap per second down to the new share.
    Select(3);
    const float after = Share(2240, 3540);
    EXPECT_NEAR(Access::Target(ui, kLife), after, 0.001);
    EXPECT_NEAR(Access::Gap(ui, kLife), before - after, 0.01);
    EXPECT_NEAR(Access::Row(ui, kLife).m_pProgress->GetPercentage(), before - 0.5f, 0.01);
    EXPECT_EQ(Text(Access::Row(ui, kLife).m_pValueTxt), "2240");
    EXPECT_TRUE(Shown(Access::Row(ui, kLife).m_pStepTxt));

    // Realm 1's limit lies below the value: the row is full at once, without a gain.
    Select(1);
    const Dax::SRealmAttrProgress& life = Access::Row(ui, kLife);
    EXPECT_FLOAT_EQ(life.m_pProgress->GetPercentage(), 100.f);
    EXPECT_FLOAT_EQ(Access::Gap(ui, kLife), 0.f);
    EXPECT_FLOAT_EQ(Access::Target(ui, kLife), 100.f);
    EXPECT_EQ(Text(life.m_pValueTxt), "1540");
    EXPECT_FALSE(Shown(life.m_pStepTxt));
    EXPECT_FALSE(Shown(life.m_pPlusImg));

    // Back from full to the hero's realm the bar falls again.
    Select(2);
    EXPECT_NEAR(Access::Gap(ui, kLife), 100.f - before, 0.01);
    EXPECT_NEAR(life.m_pProgress->GetPercentage(), 99.5f, 0.01);
}

TEST_F(RealmPageTest, AttributesThatAHigherRealmFirstBringsReadNewInRed)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 2));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    // On the hero's own realm nothing is new: neither realm has the two attributes.
    for (int r : {kIgnore, kBow}) {
        EXPECT_NE(Text(Access::Row(ui, r).m_pValueTxt), "NEW") << r;
        EXPECT_NE(Colour(Access::Row(ui, r).m_pNameTxt), kRed) << r;
    }
    Select(3);
    for (int r : {kIgnore, kBow}) {
        const Dax::SRealmAttrProgress& row = Access::Row(ui, r);
        EXPECT_TRUE(Shown(row.m_pNameTxt)) << r;
        EXPECT_EQ(Text(row.m_pValueTxt), "NEW") << r;
        EXPECT_EQ(Colour(row.m_pValueTxt), kRed) << r;
        EXPECT_EQ(Colour(row.m_pNameTxt), kRed) << r;
        // The hero's realm gains nothing of them.
        EXPECT_FALSE(Shown(row.m_pStepTxt)) << r;
    }
    EXPECT_EQ(Colour(Access::Row(ui, kLife).m_pValueTxt), kKhaki);

    // Full rows turn yellow; a row short of its limit stays khaki.
    Select(1);
    for (int r = kLife; r <= kDodge; ++r) {
        EXPECT_EQ(Colour(Access::Row(ui, r).m_pNameTxt), kYellow) << r;
        EXPECT_EQ(Colour(Access::Row(ui, r).m_pValueTxt), kYellow) << r;
    }
    Select(2);
    EXPECT_EQ(Colour(Access::Row(ui, kAttack).m_pValueTxt), kKhaki);
    EXPECT_EQ(Text(Access::Row(ui, kAttack).m_pValueTxt), "2200");
}

TEST_F(RealmPageTest, AFullRealmShowsEveryRowAtItsLimit)
{
    ASSERT_NO_FATAL_FAILURE(Enter(4, 5));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        const Dax::SRealmAttrProgress& row = Access::Row(ui, r);
        EXPECT_FLOAT_EQ(row.m_pProgress->GetPercentage(), 100.f);
        EXPECT_EQ(Text(row.m_pValueTxt), r == kBow ? "6.00%" : std::to_string(Limit(4, kRowSlots[r])));
        EXPECT_FALSE(Shown(row.m_pStepTxt));
        EXPECT_EQ(Colour(row.m_pValueTxt), kYellow);
    }
}
