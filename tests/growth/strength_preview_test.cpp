// The strengthen preview's values: the appended value a roll gives at a quality on the
// next stage's ranges, the quality of an append level, a mode that is neither strengthen
// nor stage-up, and a next stage that is no equipment.

#include <climits>

#include "GrowthKit.h"
#include "Engine/Log.h"
#include "SDK/gui/CStaticText.h"

namespace growthtest {
namespace {

struct SWideRange {
    int id, minimum, maximum;
};
const SWideRange kWideRanges[] = {
    {90001, INT_MAX, INT_MAX},
    {90002, -2000000000, 2000000000},
    {90003, 2000000000, 2000000000},
    {90004, INT_MIN, INT_MIN},
};

class StrengthPreview : public GrowthTest {
protected:
    void ExtraAssets() override
    {
        // Both swords' attack (type 11) ranges 10 to 20; every other range 0.
        const std::vector<fixtures::Column> columns = fixtures::EquipAppendTableColumns();
        fixtures::TableWriter append(columns);
        for (int id : {static_cast<int>(kSword), static_cast<int>(kSword2)}) {
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, id}};
            for (int c = 2; c <= 31; ++c)
                cells.push_back({c, c == 3 ? 10 : c == 4 ? 20 : 0});
            append.AddRow(fixtures::LayoutRow(columns, cells));
        }
        // Ranges at the ends of int, which a downloaded table may hold.
        for (const auto& range : kWideRanges) {
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, range.id}};
            for (int c = 2; c <= 31; ++c)
                cells.push_back({c, c == 3 ? range.minimum : c == 4 ? range.maximum : 0});
            append.AddRow(fixtures::LayoutRow(columns, cells));
        }
        ASSERT_TRUE(append.WriteFile(Asset("res/d_equip_append.res")));
    }
    std::vector<StrengRow> StrengRows() const override
    {
        std::vector<StrengRow> rows = GrowthTest::StrengRows();
        StrengRow armour;
        armour.key = "5003_10";  // the armour stages up into a plain item
        armour.defence = 9;
        armour.nextStage = kNotEquip;
        rows.push_back(armour);
        // The sword's defence bonus at the ends of int around its next step (level 3 to 4).
        StrengRow now;
        now.key = "5001_3";
        now.defence = INT_MIN + 1000;
        rows.push_back(now);
        for (StrengRow& row : rows)
            if (row.key == "5001_4")
                row.defence = INT_MAX - 1000;
        return rows;
    }
    void MoreHero(fixtures::HeroEnterRecord& hero) override { hero.equipment[0].extras = {{11, 50}}; }
    void SetUp() override
    {
        GrowthTest::SetUp();
        for (int id = 100620200; id <= 100620221; ++id)
            Word(id, "t" + std::to_string(id));
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        OpenRolePanel();
        ASSERT_NE(Strength(), nullptr);
    }
    Dax::CStrengthPreview* Preview() { return Strength() ? Strength()->GetPreview() : nullptr; }
    // A label the layout lacks reads as a text no label shows, so the check fails instead of reading a null.
    static std::string TextOf(const Dax::CStaticText* text) { return text ? text->GetText() : "<missing>"; }
    static bool Logged(const std::string& text)
    {
        for (const engine::Log::Entry& e : engine::Log::entries())
            if (e.text == text)
                return true;
        return false;
    }
};

TEST_F(StrengthPreview, TheAppendedValueOfARollAtAQuality)
{
    const struct {
        int roll, quality, value;
    } cases[] = {
        {50, 4, 30},   // 10..20 doubled: 20..40, half way
        {150, 4, 40},  // a roll above 100 counts as 100
        {100, 4, 40},  {0, 4, 20},   {50, 0, 15},  {50, 3, 22},
        {50, 9, 30},   // a quality above 4 is 4
        {50, -1, 15},  // below 0 is 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dax::CStrengthPreview::GetAppendValue(kSword2, 11, c.roll, c.quality), c.value)
            << c.roll << " at " << c.quality;
    // Ranges at the ends of int: the value stays between the scaled ends, held to int.
    const struct {
        int id, roll, quality, value;
    } wide[] = {
        {90001, 50, 0, INT_MAX},  // float(INT_MAX) rounds past the end of int
        {90002, 50, 0, 0},        // high − low passes the end of int
        {90003, 50, 4, INT_MAX},  // doubled, the ends pass int
        {90004, 50, 4, INT_MIN},
        {90004, 0, 0, INT_MIN},
    };
    for (const auto& c : wide)
        EXPECT_EQ(Dax::CStrengthPreview::GetAppendValue(c.id, 11, c.roll, c.quality), c.value)
            << c.id << " roll " << c.roll << " at " << c.quality;
    // A type the template has no range for: 0.
    EXPECT_EQ(Dax::CStrengthPreview::GetAppendValue(kSword2, 99, 50, 4), 0);

    const int qualities[] = {0, 0, 1, 1, 2, 3, 4};
    for (int level = 0; level <= 6; ++level)
        EXPECT_EQ(Dax::CStrengthPreview::GetQuality(level), qualities[level]) << level;
}

TEST_F(StrengthPreview, TheStageUpShowsTheNextStagesValueAndAnotherModeResets)
{
    Post(MsgId::kStrengthPreview, TwoBytes(2, kSwordPos));
    Frames(2);
    ASSERT_NE(Preview(), nullptr);
    ASSERT_TRUE(Preview()->IsInited());
    // The sword's one appended attack at roll 50, quality 0 on the second sword's range.
    EXPECT_EQ(TextOf(Preview()->GetAppendRow(0).second), "15");
    ASSERT_NE(Preview()->GetText("item_txt"), nullptr);
    EXPECT_FALSE(Preview()->GetText("item_txt")->GetText().empty());

    // Mode 3 clears what was shown and shows nothing else.
    Post(MsgId::kStrengthPreview, TwoBytes(3, kSwordPos));
    Frames(2);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(TextOf(Preview()->GetText("item_txt")), "");
    EXPECT_EQ(TextOf(Preview()->GetAppendRow(0).second), "");
    EXPECT_EQ(TextOf(Preview()->GetAppendRow(0).first), "t100620200");
}

TEST_F(StrengthPreview, TheFightPowerGainIsTheWholeDifference)
{
    Post(MsgId::kStrengthPreview, TwoBytes(1, kSwordPos));
    Frames(2);
    ASSERT_NE(Preview(), nullptr);
    ASSERT_TRUE(Preview()->IsInited());
    Dax::CEquipment* sword = Worn(kSwordPos);
    ASSERT_NE(sword, nullptr);
    ASSERT_EQ(sword->GetIntensifyLV(), 3);
    const long long next = sword->GetFightPower(-1, 4);
    const long long now = sword->GetFightPower(-1, -1);
    ASSERT_GT(next, 0);
    ASSERT_LT(now, 0);
    // The gain passes the end of int; it is shown whole, not wrapped.
    EXPECT_GT(next - now, static_cast<long long>(INT_MAX));
    EXPECT_EQ(TextOf(Preview()->GetText("static_txt2")), std::to_string(next - now));
    EXPECT_EQ(TextOf(Preview()->GetText("static_txt1")), "t100620215" + std::to_string(now));
}

TEST_F(StrengthPreview, ANextStageThatIsNoEquipmentIsLoggedAndLeavesTheRest)
{
    engine::Log::clearEntries();
    Post(MsgId::kStrengthPreview, TwoBytes(2, kArmourPos));
    Frames(2);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_TRUE(Logged("下一阶装备为空:" + std::to_string(kNotEquip)));
    // The piece's own name stands; nothing of a next stage follows it.
    ASSERT_NE(Preview()->GetText("item_txt"), nullptr);
    ASSERT_NE(Preview()->GetText("nextlevel_txt"), nullptr);
    EXPECT_EQ(Preview()->GetText("item_txt")->GetText(), "铁甲");
    EXPECT_EQ(Preview()->GetText("nextlevel_txt")->GetText(), "");
}

} // namespace
} // namespace growthtest
