// The bag window's cool-down masks on stepped frame time, uses made elsewhere and
// shown on reopening, and the compare arrows after the hero changes equipment.

#include "BagWindowKit.h"

#include "Config/CEquipment.h"
#include "Eneity/Role/Role.h"

namespace bagwin {
namespace {

class BagCoolDownTest : public BagWindowTest {
protected:
    float Percent(int cell)
    {
        engine::ProgressTimer* mask = Mask(Icon(cell));
        return mask ? mask->getPercentage() : -1.f;
    }
};

TEST_F(BagCoolDownTest, APotionLosesTenPercentASecondOnItsTemplatesAndItsTiersCells)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 1), bagtest::Record(12, kPotion, 2, 3),
                   bagtest::Record(13, kTonic, 3, 1), bagtest::Record(14, kHerb, 4, 1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Logic().OnDoubleClickItem(Icon(1));
    ASSERT_NE(Logic().GetCoolTime(kPotion), nullptr);
    EXPECT_FLOAT_EQ(Logic().GetCoolTime(kPotion)->m_fPercent, 100.f);
    EXPECT_FLOAT_EQ(Logic().GetPublicCoolTime(1)->m_fPercent, 100.f);
    EXPECT_EQ(Logic().GetCoolTime(kPotion)->m_listProgress.size(), 2u);
    EXPECT_EQ(Logic().GetPublicCoolTime(1)->m_listProgress.size(), 1u);
    EXPECT_EQ(Mask(Icon(4)), nullptr);
    for (int second = 1; second <= 9; ++second) {
        Step(4, 0.25f);
        for (int cell : {1, 2, 3})
            ASSERT_NEAR(Percent(cell), 100.f - 10.f * second, 0.01f) << "cell " << cell << " after " << second << " s";
    }
    Step(5, 0.25f);
    for (int cell : {1, 2, 3})
        EXPECT_EQ(Mask(Icon(cell)), nullptr) << cell;
    EXPECT_TRUE(Logic().GetCoolTime(kPotion)->m_listProgress.empty());
    EXPECT_LT(Logic().GetCoolTime(kPotion)->m_fPercent, 0.f);
}

TEST_F(BagCoolDownTest, APublicCoolDownWithoutItsOwnEndsAtOnceOnItsTemplate)
{
    m_heroItems = {bagtest::Record(11, kElixir, 1, 1), bagtest::Record(12, kElixir, 2, 1),
                   bagtest::Record(13, kTonic, 3, 1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Logic().OnDoubleClickItem(Icon(1));
    EXPECT_NE(Mask(Icon(2)), nullptr);
    EXPECT_NE(Mask(Icon(3)), nullptr);
    // Even a frame that took no time ends it: the template's cells do not stay masked.
    Step(1, 0.f);
    EXPECT_EQ(Mask(Icon(1)), nullptr);
    EXPECT_EQ(Mask(Icon(2)), nullptr);
    EXPECT_LT(Logic().GetCoolTime(kElixir)->m_fPercent, 0.f);
    EXPECT_NEAR(Percent(3), 100.f, 0.01f);
    Step(1, 0.1f);
    EXPECT_EQ(Mask(Icon(2)), nullptr);
    EXPECT_NEAR(Percent(3), 98.f, 0.01f);  // 5 000 ms of the tier
}

TEST_F(BagCoolDownTest, AUseWhileClosedShowsTheRemainingShareOnReopening)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5), bagtest::Record(12, kTonic, 2, 1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_FALSE(Logic().IsOpenedUI());
    // The server reports a use made from the shortcut bar.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemUsed, fixtures::BagItemUsed(kPotion)));
    ASSERT_NE(Logic().GetCoolTime(kPotion), nullptr);
    Step(12, 0.25f);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_NEAR(Percent(1), Logic().GetCoolTime(kPotion)->m_fPercent, 0.01f);
    EXPECT_NEAR(Percent(1), 70.f, 1.f);
    EXPECT_NEAR(Percent(2), 70.f, 1.f);
    // The display already runs: a second report does not start it again.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemUsed, fixtures::BagItemUsed(kPotion)));
    EXPECT_LT(Logic().GetCoolTime(kPotion)->m_fPercent, 71.f);
}

TEST_F(BagCoolDownTest, AUseOfGoldGoodsReportedByTheServerStartsItsCoolDown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 104107 carries the template in its low 32 bits: gold is -2.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemUsed, fixtures::BagItemUsed(0xFFFFFFFEull)));
    const Dax::SCoolTimeMapTag* entry = Logic().GetCoolTime(kGoldGoods);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nCoolTime, 4000);
    EXPECT_FLOAT_EQ(entry->m_fPercent, 100.f);
    Step(4, 0.25f);
    EXPECT_NEAR(Logic().GetCoolTime(kGoldGoods)->m_fPercent, 75.f, 0.01f);
}

// The piece the hero wears at a kind, as the test sets it.
Dax::CEquipment* s_worn = nullptr;
bool HeroLevelSex(int& level, int& sex)
{
    level = 30;
    sex = 1;
    return true;
}
Dax::CEquipment* Worn(int kind) { return kind == 1 ? s_worn : nullptr; }

TEST_F(BagCoolDownTest, CompareArrowsFollowTheWornPiece)
{
    m_heroItems = {bagtest::Record(11, kSword, 1), bagtest::Record(12, kRobe, 2)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A worn piece of equal fight power shows no arrow.
    std::unique_ptr<Dax::CItem> same(Dax::CBackPackage::CreateItem(kSword, nullptr));
    Dax::CEquipment* equal = dynamic_cast<Dax::CEquipment*>(same.get());
    ASSERT_NE(equal, nullptr);
    s_worn = nullptr;
    Dax::CBagHero::SetSources(&HeroLevelSex, &Worn);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Nothing worn: plus.
    EXPECT_EQ(Frame(Logic().GetCell(1)->m_pCompare), "currency_icon_plus.png");
    CEventDispatcher* hero = Hero();
    struct Case {
        Dax::CEquipment* worn;
        std::string arrow;
    } cases[] = {{equal, ""},
                 {nullptr, "currency_icon_plus.png"}};
    for (const Case& k : cases) {
        s_worn = k.worn;
        CRoleEquipChanged changed;
        changed.wearPosition = 1;
        hero->DispatchEvent(changed);
        EXPECT_EQ(Frame(Logic().GetCell(1)->m_pCompare), k.arrow);
    }
    // A change of another kind leaves the sword's arrow alone.
    s_worn = equal;
    CRoleEquipChanged robe;
    robe.wearPosition = 2;
    hero->DispatchEvent(robe);
    EXPECT_EQ(Frame(Logic().GetCell(1)->m_pCompare), "currency_icon_plus.png");
    s_worn = nullptr;
}

} // namespace
} // namespace bagwin

namespace bagwin {
namespace {

// The next locked cell's mask shows the share of its opening time still to run.
class BagNextCellTest : public BagWindowTest {
protected:
    void WriteAssets() override
    {
        BagWindowTest::WriteAssets();
        const std::vector<fixtures::Column> columns = fixtures::BackpackGridTableColumns();
        fixtures::TableWriter grid(columns);
        grid.AddRow(fixtures::LayoutRow(columns, {{1, "1_41"}, {2, 0}, {3, 0}, {4, 600}, {5, 10}, {6, 0}, {7, 0}}));
        grid.AddRow(fixtures::LayoutRow(columns, {{1, "1_42"}, {2, 0}, {3, 0}, {4, 900}, {5, 10}, {6, 0}, {7, 0}}));
        ASSERT_TRUE(grid.WriteFile(Asset("res/d_backpack_grid.res")));
    }
    void TimeNeed(int cell, int seconds)
    {
        CCCellOpenTimeNeed event;
        event.nCell = cell;
        event.nSeconds = seconds;
        Bag().GetEventDispatcher().DispatchEvent(event);
    }
};

TEST_F(BagNextCellTest, TheNextCellsMaskFollowsItsOpeningTime)
{
    m_openCells = 40;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_LE(Bag().GetOpenCellTime(), 0.0) << "the loopback server reports no time";
    engine::ProgressTimer* mask = Mask(Icon(41));
    ASSERT_NE(mask, nullptr);
    EXPECT_FLOAT_EQ(mask->getPercentage(), 100.f);
    TimeNeed(41, 150);
    EXPECT_FLOAT_EQ(mask->getPercentage(), 25.f);
    // Another cell, or no seconds: the mask stays as it is.
    for (auto e : {std::make_pair(42, 450), std::make_pair(41, 0), std::make_pair(200, 10)}) {
        TimeNeed(e.first, e.second);
        EXPECT_FLOAT_EQ(mask->getPercentage(), 25.f) << e.first << " " << e.second;
    }
    // The mask is not animated by frames.
    Step(10, 1.f);
    EXPECT_FLOAT_EQ(mask->getPercentage(), 25.f);
}

} // namespace
} // namespace bagwin
