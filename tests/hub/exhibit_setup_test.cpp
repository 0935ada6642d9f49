// The showcase's configuration, set-up and tear-down: what Create refuses, what a
// half-built showcase leaves behind (nothing), and the scene it builds.

#include "ExhibitFixture.h"

#include <typeinfo>

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "SDK/core/Singleton.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "World/GameMap.h"

using namespace exhibittest;

namespace {

// Nothing the showcase makes may outlive it.
void ExpectNothingLeft(Dax::CWidgetMgr* widgets, const Dax::CTempletMgr* templates)
{
    EXPECT_EQ(Dax::CRole::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CEntityManager::GetInstance(), nullptr);
    EXPECT_EQ(Dax::GameMap::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CTiaoyueLogic::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CAutoMachineRule::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance(), nullptr);
    EXPECT_EQ(widgets->getChildren().size(), 0u) << "a window is left in the registry";
    EXPECT_EQ(templates->GetTempletCount(Dax::ECT_MONSTER), 0u) << "the templates were not cleared";
}

class ExhibitSetup : public ExhibitTest {};

TEST_F(ExhibitSetup, CreateNeedsTheDictionaryAndTheSkillGroups)
{
    struct Case {
        const char* what;
        bool writeFile;
        bool skillSection;
        bool idKey;
    };
    const Case cases[] = {
        {"no configuration file", false, true, true},
        {"no section skill", true, false, true},
        {"section skill without id", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove((m_root + "/Config/database/Exhibit.xml").c_str());
        if (c.writeFile) {
            fixtures::ExhibitConfigWriter config;
            fixtures::ExhibitSection skill;
            skill.name = c.skillSection ? "skill" : "skills";
            skill.entries.emplace_back(c.idKey ? "id" : "ids", "10003,2");
            config.Section(skill);
            config.Monster("m1", Info(kPlain, 94, 46, 1, 100, 1));
            ASSERT_TRUE(config.Write(m_root));
        }
        EXPECT_EQ(Make(), nullptr);
        ExpectNothingLeft(m_widgets, m_templates.get());
    }
    // The same file with both in place builds.
    ASSERT_TRUE(DefaultConfig().Write(m_root));
    EXPECT_NE(Make(), nullptr);
}

TEST_F(ExhibitSetup, GroupsAreNumberedFromOneAndMonstersKeepTheFileOrder)
{
    fixtures::ExhibitConfigWriter config;
    fixtures::ExhibitSection other;
    other.name = "notes";
    other.entries.emplace_back("text", "no monster here");
    config.Monster("z_first", Info(kPlain, 90, 40, 3, 90, 2));
    config.Section(other);
    // Empty pieces are skipped; values past the second are ignored; a lone value sets the skill only.
    config.Skill("_10003,2,99__10011,5_10016_");
    config.Monster("a_second", Info(kPlain, 91, 41, 4, 80, 9));
    fixtures::ExhibitSection partial;
    partial.name = "b_third";
    partial.entries.emplace_back("info", "501_92_x_7");
    config.Section(partial);
    ASSERT_TRUE(config.Write(m_root));
    ASSERT_NE(Make(), nullptr);

    const Dax::CExhibit::SkillAttackMap& groups = m_exhibit->GetSkillAttacks();
    ASSERT_EQ(groups.size(), 3u);
    struct Group {
        int number, skill, dir;
    };
    const Group expected[] = {{1, 10003, 2}, {2, 10011, 5}, {3, 10016, PathSeek::EDirection_None}};
    for (const Group& g : expected) {
        SCOPED_TRACE(g.number);
        ASSERT_EQ(groups.count(g.number), 1u);
        EXPECT_EQ(groups.at(g.number)->nSkillId, g.skill);
        EXPECT_EQ(groups.at(g.number)->eDir, g.dir);
    }

    const Dax::CExhibit::MonsterCreateList& monsters = m_exhibit->GetMonsterCreates();
    ASSERT_EQ(monsters.size(), 3u);
    EXPECT_EQ(monsters[0]->pos, PathSeek::Position(90, 40));
    EXPECT_EQ(monsters[0]->eDir, 3);
    EXPECT_EQ(monsters[0]->nSpeed, 90);
    EXPECT_EQ(monsters[0]->nGroup, 2);
    EXPECT_EQ(monsters[1]->pos, PathSeek::Position(91, 41));
    EXPECT_EQ(monsters[1]->nGroup, 9);
    // "501_92_x_7" stops after the tile x: the rest stays as a new record has it.
    EXPECT_EQ(monsters[2]->nTempleteId, kPlain);
    EXPECT_EQ(monsters[2]->pos, PathSeek::Position(92, 0));
    EXPECT_EQ(monsters[2]->nGroup, 0);

    // Group 2 holds the first monster; group 9 does not exist, so no group reaches the second.
    EXPECT_EQ(groups.at(2)->vecMonster.size(), 1u);
    EXPECT_TRUE(groups.at(1)->vecMonster.empty());
    EXPECT_TRUE(groups.at(3)->vecMonster.empty());
}

} // namespace
