// The mount page's skill grid: its cells paged four by two, the listing in the mount's
// order with its stop, the next-stage hint and grey pictures, the three special skills, a
// cell tap and the offset posted when a scroll ends.

#include "CharacterMountKit.h"

#include <cstring>

#include "Engine/Sprite.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ui/SkillGridLayouts.h"

namespace charactertest {
namespace {

class CharacterMountSkills : public CharacterMountTest {
protected:
    void SetUp() override
    {
        m_level = 60;
        Words({100210015, 100210025, 100220022, 100420046});
        CharacterMountTest::SetUp();
    }
    void OpenWithHorse(const loopback::HorseRecord& horse)
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        Dax::CGameGuide::GetInstance()->SetFunOpen(202, true);
        ASSERT_NO_FATAL_FAILURE(GiveHorse(horse));
        Open();
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NE(Panel()->GetHorseSkillForm(), nullptr);
    }
    static loopback::HorseRecord WithSkills(loopback::HorseRecord r, std::initializer_list<int> ids)
    {
        for (int id : ids) {
            loopback::HorseSkillEntry s;
            s.level = 3;
            s.skillId = id;
            r.skills.push_back(s);
        }
        return r;
    }
    const Dax::SHorseSkillShow& Cell(size_t c) { return Panel()->GetHorseSkillCells().at(c); }
    static std::string TextOf(const Dax::SHorseSkillShow& cell) { return cell.pIcon ? cell.pIcon->GetText() : "<no icon>"; }
    static int Grey(const Dax::SHorseSkillShow& cell) { return cell.pSkillSprite ? cell.pSkillSprite->getColor().r : -1; }
    static size_t Effects(const Dax::SHorseSkillShow& cell)
    {
        size_t n = 0;
        for (engine::Node* child : cell.pIcon->getChildren())
            n += dynamic_cast<COneAnimationShow*>(child) ? 1 : 0;
        return n;
    }
    void HorseUpdated()
    {
        CHorseInfoUpdate updated;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(updated);
    }
};

struct GridCase {
    int records;
    int stage, forging;
    size_t cells;
};

class CharacterMountGrid : public CharacterMountSkills, public ::testing::WithParamInterface<GridCase> {
protected:
    void SetUp() override
    {
        m_skills.clear();
        for (int i = 0; i < GetParam().records; ++i)
            m_skills.push_back({201 + i, 1, 1});
        CharacterMountSkills::SetUp();
    }
};

TEST_P(CharacterMountGrid, CellsArePagedFourByTwoFromTheSkillTable)
{
    const GridCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(Horse(c.stage, 7, c.forging)));
    const float w = uiw::kSkillCellSize, h = uiw::kSkillCellSize;
    ASSERT_EQ(Panel()->GetHorseSkillCells().size(), c.cells);
    const engine::Size size = Panel()->GetHorseSkillForm()->getContentSize();
    EXPECT_EQ(size.width, w * static_cast<float>(c.cells / 2));
    EXPECT_EQ(size.height, 2 * h);
    if (c.cells < 16)
        return;
    // Cell 5: page 0, lower row, second column; cell 9: page 1, upper row, second column.
    const struct {
        size_t cell;
        float x, y;
    } places[] = {{0, 0, h}, {3, 3 * w, h}, {5, w, 0}, {9, 5 * w, h}, {15, 7 * w, 0}};
    for (const auto& p : places) {
        Dax::CIcon* icon = Cell(p.cell).pIcon;
        ASSERT_NE(icon, nullptr) << p.cell;
        EXPECT_EQ(icon->getPosition().x, p.x + uiw::kSkillCellIconX) << p.cell;
        EXPECT_EQ(icon->getPosition().y, p.y + uiw::kSkillCellIconY) << p.cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, CharacterMountGrid,
                         ::testing::Values(GridCase{13, 5, 0, 16},
                                           // Stage 10 with a forging of 50 adds the three special skills.
                                           GridCase{13, 10, 50, 16}, GridCase{6, 10, 50, 16}, GridCase{5, 10, 50, 8},
                                           GridCase{0, 5, 0, 0}));

TEST_F(CharacterMountSkills, TheListFollowsTheMountsOrderUntilASkillListedFromAHigherGrade)
{
    // 101 listed from 1 and open from 1; 102 from 2, open from 5; 103 from 9.
    m_additions.push_back({"4_20", 1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithSkills(Horse(4, 4), {101, 102, 103})));
    EXPECT_EQ(Cell(0).nSkillId, 101);
    // The level over stage 4's skill cap, white.
    EXPECT_EQ(TextOf(Cell(0)), "3/5");
    EXPECT_EQ(Grey(Cell(0)), 250);
    // Open at the next stage: the hint instead of the level, grey below grade 5.
    EXPECT_EQ(Cell(1).nSkillId, 102);
    EXPECT_EQ(TextOf(Cell(1)), "t100220022");
    EXPECT_EQ(Grey(Cell(1)), 50);
    EXPECT_EQ(Cell(2).nSkillId, 0) << "103 is listed from grade 9";
    EXPECT_EQ(Cell(2).pSkillSprite, nullptr);

    // A skill the table does not know leaves its cell as it was; the next one takes the next cell.
    Dax::SPlayHorseInfo* horse = Hero()->GetHorseInfo();
    Dax::SHorseSkillInfo unknown;
    unknown.nSkill = 999;
    horse->vSkillList.insert(horse->vSkillList.begin(), unknown);
    horse->nHorseGrade = 5;
    HorseUpdated();
    EXPECT_EQ(Cell(0).nSkillId, 101);
    EXPECT_EQ(Cell(1).nSkillId, 101);
    EXPECT_EQ(Cell(2).nSkillId, 102);
    EXPECT_EQ(Grey(Cell(2)), 250) << "grade 5 opens 102";
}

TEST_F(CharacterMountSkills, TheSpecialSkillsWaitGreyUntilTheForgingPassesNinetyNine)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithSkills(Horse(10, 7, 60), {101})));
    const int special[] = {25207, 25208, 40303};
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(Cell(c).nSkillId, special[c]);
        EXPECT_EQ(TextOf(Cell(c)), "t100420046");
        EXPECT_EQ(Grey(Cell(c)), 50);
        EXPECT_NE(Cell(c).pIcon->getTag(), 100);
    }
    EXPECT_EQ(Cell(3).nSkillId, 101);

    ASSERT_NO_FATAL_FAILURE(GiveHorse(WithSkills(Horse(10, 7, 100), {101})));
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(Grey(Cell(c)), 250);
        EXPECT_EQ(Cell(c).pIcon->getTag(), 100) << "the effect is on";
        EXPECT_EQ(TextOf(Cell(c)), "t100420046") << "the first refresh only lights them";
    }
    EXPECT_EQ(Effects(Cell(0)), 1u);
    ASSERT_NO_FATAL_FAILURE(GiveHorse(WithSkills(Horse(10, 7, 100), {101})));
    for (size_t c = 0; c < 3; ++c)
        EXPECT_EQ(TextOf(Cell(c)), "");
    EXPECT_EQ(Effects(Cell(0)), 1u) << "the effect is added once";
}

TEST_F(CharacterMountSkills, AScrollEndPostsItsOffsetAndATapOnAnEmptyCellDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithSkills(Horse(5, 5), {101})));
    TakeHandled();
    Panel()->CallBackSkillScrollEnd(-480.f, 0.f);
    Frames(1);
    const std::vector<std::string> posted = HandledOf(MsgId::kNextHorseSkillScroll);
    ASSERT_EQ(posted.size(), 1u);
    ASSERT_EQ(posted.front().size(), 2 * sizeof(float));
    float at[2];
    std::memcpy(at, posted.front().data(), sizeof at);
    EXPECT_EQ(at[0], -480.f);
    EXPECT_EQ(at[1], 0.f);

    // Cell 1 has no skill; a tap on it, or on something that is no cell, opens nothing.
    Panel()->_HorseSkillClicked(Cell(1).pIcon);
    Panel()->_HorseSkillClicked(W<Dax::CWidget>("icon_zqzs"));
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->GetHorseSkillTips().IsOpen());
}

} // namespace
} // namespace charactertest
