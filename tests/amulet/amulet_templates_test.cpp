// The amulet's three tables in the template manager: columns in their places, fight
// power computed when the table leaves it 0, the first row of a key kept, lookups that
// answer null for the wrong kind, and the full stage of the next layer.
#include <climits>
#include <cstdio>

#include "AmuletKit.h"

namespace amulettest {
namespace {

using Dax::CAmulet;
using Dax::CAmuletMgr;
using Dax::CAmuletSkill;
using Dax::CAmuletSkillAdd;

// Each test fills the fixture's tables in memory, then calls Load; rows set after that call do not
// reach the manager it returned. The tests spell out amulettest::Stage for the row builder,
// because the member Stage below hides that name inside the class.
class AmuletTemplatesTest : public AmuletTest {
protected:
    // A failed write is reported with EXPECT, since ASSERT needs a function returning void. The
    // caller owns the manager and must keep it alive while using the records looked up in it.
    std::unique_ptr<CAmuletMgr> Load() {
        EXPECT_TRUE(tables.Write(m_root));
        return std::unique_ptr<CAmuletMgr>(new CAmuletMgr());
    }
    // Null both when the id has no row and when the record is not a CAmulet, so callers check it
    // before reading fields.
    static const CAmulet* Stage(const CAmuletMgr& mgr, int id) {
        return dynamic_cast<const CAmulet*>(mgr.GetAmuletObj(Dax::EAMULET_AMULET, id));
    }
};

TEST_F(AmuletTemplatesTest, EveryStageColumnLandsInItsField) {
    // Layer and star are not set here; the id carries them as tens and units, so 21 reads back as
    // layer 2, star 1.
    fixtures::AmuletStageRow r = amulettest::Stage(21, 4, "玄武");
    r.fightPower = 777, r.skillNum = 2, r.needItem = "20516_3", r.needMoney = 5000;
    // Six different values, so two swapped columns would show up in the comparison below.
    r.hp = 1, r.attack = 2, r.defence = 3, r.crit = 4, r.avoid = 5, r.mp = 6;
    tables.stages = {r};
    std::unique_ptr<CAmuletMgr> mgr = Load();
    const CAmulet* a = Stage(*mgr, 21);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetAmuletID(), 21);
    EXPECT_EQ(a->get_layer(), 2);
    EXPECT_EQ(a->get_star(), 1);
    EXPECT_EQ(a->get_name(), "玄武");
    EXPECT_EQ(a->get_fight_power(), 777);  // not 0: kept as read
    EXPECT_EQ(a->get_skill_num(), 2);
    EXPECT_EQ(a->get_need_item_str(), "20516_3");
    EXPECT_EQ(a->get_need_money(), 5000);
    EXPECT_EQ(std::vector<int>({a->get_hp(), a->get_attack(), a->get_defence(), a->get_crit(), a->get_avoid(),
                                a->get_mp()}),
              std::vector<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(a->get_maxstar(), 4);
}

// First case: 100×14 + 50×10 + 3×40 + 2×40 + 1000×2 + 10 + 7 = 4117, and a tenth of that, cut to a
// whole number, is 411. In the third, 2000000000×(14 + 10) / 10 = 4800000000 exceeds an int, so
// the result is held at INT_MAX.
TEST_F(AmuletTemplatesTest, FightPowerLeftZeroIsComputedFromTheWeights) {
    struct Case {
        const char* what;
        int attack, defence, crit, avoid, hp, mp, sp;
        int want;
    } cases[] = {
        {"the weighted sum over ten", 100, 50, 3, 2, 1000, 10, 7, 411},
        {"a negative sum truncates toward zero", 0, 0, 0, 0, 0, -15, 0, -1},
        {"a sum past int does not wrap", 2000000000, 2000000000, 0, 0, 0, 0, 0, INT_MAX},
        {"nothing gives nothing", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    int id = 10;
    for (const Case& c : cases) {
        fixtures::AmuletStageRow r = amulettest::Stage(id++);
        r.attack = c.attack, r.defence = c.defence, r.crit = c.crit, r.avoid = c.avoid;
        r.hp = c.hp, r.mp = c.mp, r.sp = c.sp;
        tables.stages.push_back(r);
    }
    std::unique_ptr<CAmuletMgr> mgr = Load();
    // Restarts the numbering so that each case meets the stage written for it, ids 10 to 13 in
    // table order.
    id = 10;
    for (const Case& c : cases) {
        const CAmulet* a = Stage(*mgr, id++);
        ASSERT_NE(a, nullptr) << c.what;
        EXPECT_EQ(a->get_fight_power(), c.want) << c.what;
    }
}

// Weights are in tenths of a fight power point: ten points of attack add 14. The last two entries
// pin that level and current HP, unlike maximum HP, count for nothing.
TEST_F(AmuletTemplatesTest, TheWeightsOfFightPower) {
    const std::pair<Dax::EPlayerAttributes, int> weights[] = {
        {Dax::EPA_MAXHP, 2},   {Dax::EPA_MAXMP, 1},  {Dax::EPA_MAXSP, 1},       {Dax::EPA_ATTACK, 14},
        {Dax::EPA_DEFENCE, 10}, {Dax::EPA_DODGE, 40}, {Dax::EPA_CRIT, 40},        {Dax::EPA_LUCK, 8},
        {Dax::EPA_ATTACKSPEED, 25}, {Dax::EPA_MOVESPEED, 15}, {Dax::EPA_LEVEL, 0}, {Dax::EPA_HP, 0}};
    for (const auto& w : weights) EXPECT_EQ(Dax::GetFightPowerFactor(w.first), w.second) << w.first;
}

TEST_F(AmuletTemplatesTest, TheFirstRowOfAKeyStays) {
    tables.stages = {amulettest::Stage(10, 3, "first"), amulettest::Stage(10, 3, "second")};
    tables.skills = {{9269, 1, 1, "a", 10}, {9269, 2, 2, "b", 20}};
    std::unique_ptr<CAmuletMgr> mgr = Load();
    ASSERT_NE(Stage(*mgr, 10), nullptr);
    EXPECT_EQ(Stage(*mgr, 10)->get_name(), "first");
    // The two numbers differ on purpose: records holds the distinct keys, nCount the rows the file
    // announces, so nCount cannot stand in for the number of records.
    EXPECT_EQ(mgr->GetSlot(Dax::EAMULET_AMULET)->records.size(), 1u);
    EXPECT_EQ(mgr->GetSlot(Dax::EAMULET_AMULET)->nCount, 2);  // the header's count
    const CAmuletSkill* s = dynamic_cast<const CAmuletSkill*>(mgr->GetAmuletObj(Dax::EAMULET_SKILL, 9269));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->get_skill_id(), 1);
    EXPECT_EQ(s->get_coper(), 10);
}

TEST_F(AmuletTemplatesTest, EmptyAndMissingTables) {
    // Written with no rows: the slot knows its kind and a count of 0.
    std::unique_ptr<CAmuletMgr> mgr = Load();
    for (Dax::EAMULET_Type t : {Dax::EAMULET_AMULET, Dax::EAMULET_SKILL, Dax::EAMULET_SKILL_ADD}) {
        ASSERT_NE(mgr->GetSlot(t), nullptr);
        EXPECT_TRUE(mgr->GetSlot(t)->records.empty()) << t;
        EXPECT_EQ(mgr->GetSlot(t)->nCount, 0) << t;
        EXPECT_EQ(mgr->GetSlot(t)->eType, t) << t;
    }
    EXPECT_EQ(mgr->GetSlot(Dax::EAMULET_NONE), nullptr);
    // With no next layer to show, the id passed in comes back unchanged, not 0.
    EXPECT_EQ(mgr->GetNextFullAmulet(23), 23);

    // Missing files: slots stay empty and every lookup is null.
    ASSERT_EQ(std::remove((m_root + "/res/d_amulet.res").c_str()), 0);
    ASSERT_EQ(std::remove((m_root + "/res/d_amulet_skill.res").c_str()), 0);
    ASSERT_EQ(std::remove((m_root + "/res/d_amulet_skill_add.res").c_str()), 0);
    CAmuletMgr missing;
    EXPECT_EQ(missing.GetAmuletObj(Dax::EAMULET_AMULET, 10), nullptr);
    EXPECT_EQ(missing.GetAmuletObj(Dax::EAMULET_SKILL_ADD, std::string("1_1")), nullptr);
    EXPECT_EQ(missing.GetAmuletObjBySkillID(1, 1), nullptr);
    EXPECT_EQ(missing.GetNextFullAmulet(23), 23);
}

TEST_F(AmuletTemplatesTest, LookupsOfTheWrongKindAreNull) {
    tables.stages = {amulettest::Stage(5), amulettest::Stage(10)};
    tables.skills = {{5, 1, 1, "0_0_0", 1}};
    fixtures::AmuletSkillAddRow add;
    add.id = "x";
    // Six rows give the row indices 0 to 5, so key 5 exists in all three tables. The null for the
    // integer lookup of an addition row therefore comes from its kind, not from an absent key.
    tables.adds = {add, add, add, add, add, add};
    std::unique_ptr<CAmuletMgr> mgr = Load();
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EAMULET_SKILL_ADD, 5), nullptr);
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EAMULET_AMULET, std::string("x")), nullptr);
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EAMULET_SKILL, std::string("x")), nullptr);
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EAMULET_NONE, 5), nullptr);
    EXPECT_NE(mgr->GetAmuletObj(Dax::EAMULET_AMULET, 5), nullptr);
    EXPECT_NE(mgr->GetAmuletObj(Dax::EAMULET_SKILL_ADD, std::string("x")), nullptr);
    EXPECT_EQ(CAmuletMgr::NewTempEntity(Dax::EAMULET_NONE), nullptr);
}

TEST_F(AmuletTemplatesTest, SkillAdditionRowsAreKeyedByTheirIndexAndFoundByText) {
    fixtures::AmuletSkillAddRow a, b, c;
    a.id = "1_1", b.id = "1_2", c.id = "1_2";
    b.values[0] = 7, c.values[0] = 9;
    tables.adds = {a, b, c};
    std::unique_ptr<CAmuletMgr> mgr = Load();
    // Both "1_2" rows survive: the key is the zero-based row index, so equal texts do not collide
    // as equal stage ids do.
    EXPECT_EQ(mgr->GetSlot(Dax::EAMULET_SKILL_ADD)->records.size(), 3u);
    const Dax::IProtectLectionBase* found = mgr->GetAmuletObj(Dax::EAMULET_SKILL_ADD, std::string("1_2"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetAmuletID(), 1);  // the first row with the text, by row order
    // The text must match whole: neither a prefix of an id nor a longer string starting with one
    // finds a row.
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EAMULET_SKILL_ADD, std::string("1_")), nullptr);
    EXPECT_EQ(mgr->GetAmuletObj(Dax::EAMULET_SKILL_ADD, std::string("1_22")), nullptr);

    // A copy keeps its own row index.
    CAmuletSkillAdd copy;
    copy.SetAmuletID(40);
    // Copy takes a non-const pointer, hence the cast. It returns 1 on success, and 0 for a record
    // of another kind or for null, as the stage below shows.
    EXPECT_EQ(copy.Copy(const_cast<Dax::IProtectLectionBase*>(found)), 1);
    EXPECT_EQ(copy.GetAmuletID(), 40);
    EXPECT_EQ(copy.get_id(), "1_2");
    CAmulet stage;
    EXPECT_EQ(stage.Copy(const_cast<Dax::IProtectLectionBase*>(found)), 0);
    EXPECT_EQ(stage.Copy(nullptr), 0);
}

TEST_F(AmuletTemplatesTest, SkillBySkillIdIsTheFirstInBookOrder) {
    // The rows are out of order on purpose: 9300 comes first in the file, yet 9270 is found,
    // because the search runs by ascending book id. Book 9280 has the same skill at level 3, so
    // the level must match too.
    tables.skills = {{9300, 5, 2, "0_0_0", 1}, {9270, 5, 2, "0_0_0", 2}, {9280, 5, 3, "0_0_0", 3}};
    std::unique_ptr<CAmuletMgr> mgr = Load();
    const Dax::IProtectLectionBase* s = mgr->GetAmuletObjBySkillID(5, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetAmuletID(), 9270);
    EXPECT_EQ(mgr->GetAmuletObjBySkillID(5, 4), nullptr);
}

// From 23 the search looks at layer 3, whose stages start at 30. Without stage 30 it gives the id
// back even if 31 and 32 exist, and with 30 alone it stops there and does not run on into 40.
TEST_F(AmuletTemplatesTest, TheFullStageOfTheNextLayer) {
    struct Case {
        const char* what;
        std::vector<int> stages;
        int want;
    } cases[] = {
        {"the highest star of layer 3", {30, 31, 32}, 32},
        {"no star 0 of layer 3", {31, 32}, 23},
        {"only star 0 of layer 3", {30, 40, 41}, 30},
    };
    for (const Case& c : cases) {
        // The fixture's tables outlive an iteration, so the previous case's stages must go before
        // the new ones are written and loaded.
        tables.stages.clear();
        for (int id : c.stages) tables.stages.push_back(amulettest::Stage(id));
        std::unique_ptr<CAmuletMgr> mgr = Load();
        EXPECT_EQ(mgr->GetNextFullAmulet(23), c.want) << c.what;
    }
}

TEST_F(AmuletTemplatesTest, DestroyEmptiesTheSlotsAndMarksThem) {
    tables.stages = {amulettest::Stage(10)};
    std::unique_ptr<CAmuletMgr> mgr = Load();
    mgr->Destroy();
    // The slot itself can still be fetched by its kind after Destroy; its contents, count and type
    // are what get reset.
    EXPECT_TRUE(mgr->GetSlot(Dax::EAMULET_AMULET)->records.empty());
    EXPECT_EQ(mgr->GetSlot(Dax::EAMULET_AMULET)->nCount, 0);
    EXPECT_EQ(mgr->GetSlot(Dax::EAMULET_AMULET)->eType, Dax::EAMULET_NONE);
    EXPECT_EQ(Stage(*mgr, 10), nullptr);
}

}  // namespace
}  // namespace amulettest
