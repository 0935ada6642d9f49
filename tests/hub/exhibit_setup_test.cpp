// The showcase's configuration, set-up and tear-down: what Create refuses, what a
// half-built showcase leaves behind (nothing), and the scene it builds.

#include "ExhibitFixture.h"

#include <cstdio>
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
    // Each of these is a singleton whose GetInstance gives null once its object is gone, so a
    // leftover from one round would be caught here before it could change the next.
    EXPECT_EQ(Dax::CRole::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CEntityManager::GetInstance(), nullptr);
    EXPECT_EQ(Dax::GameMap::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CTiaoyueLogic::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CAutoMachineRule::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance(), nullptr);
    EXPECT_EQ(widgets->getChildren().size(), 0u) << "a window is left in the registry";
    // The count is read through a live manager: tear-down empties the monster templates but does
    // not delete the manager that holds them.
    EXPECT_EQ(templates->GetTempletCount(Dax::ECT_MONSTER), 0u) << "the templates were not cleared";
}

// Adds nothing to the fixture. Each test calls Make itself, because the configuration, tables or
// assets it wants must be on disk before the showcase is created.
class ExhibitSetup : public ExhibitTest {};

TEST_F(ExhibitSetup, CreateNeedsTheDictionaryAndTheSkillGroups)
{
    // Each row spoils one prerequisite and leaves the others good, so a refusal can have one cause
    // only. With writeFile false the two other flags are not looked at.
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
        // All rounds share m_root, so the file is removed first; otherwise the row without a
        // configuration would find one already there.
        std::remove((m_root + "/Config/database/Exhibit.xml").c_str());
        if (c.writeFile) {
            fixtures::ExhibitConfigWriter config;
            fixtures::ExhibitSection skill;
            // The spoiled names are one letter too long, which also shows that the section and the
            // key must match exactly and not just by prefix.
            skill.name = c.skillSection ? "skill" : "skills";
            skill.entries.emplace_back(c.idKey ? "id" : "ids", "10003,2");
            config.Section(skill);
            // A valid monster is present in every written file, so a refusal comes from the skill
            // part and not from an empty scene.
            config.Monster("m1", Info(kPlain, 94, 46, 1, 100, 1));
            ASSERT_TRUE(config.Write(m_root));
        }
        EXPECT_EQ(Make(), nullptr);
        ExpectNothingLeft(m_widgets, m_templates.get());
    }
    // The same file with both in place builds.
    ASSERT_TRUE(DefaultConfig().Write(m_root));
    // Building after three refusals also shows that a refused Create leaves nothing behind that
    // blocks the next one.
    EXPECT_NE(Make(), nullptr);
}

// A direction out of range does not fail the load: the record is kept and its direction becomes
// none. This holds for monsters and for skill groups alike.
TEST_F(ExhibitSetup, ADirectionOutsideTheEightAndNoneIsNoDirection)
{
    fixtures::ExhibitConfigWriter config;
    // The arguments of Info are template, tile x, tile y, direction, speed and group. Here 10100
    // is far outside the range, while the 7 of the next monster is still accepted and means left.
    config.Monster("a_far", Info(kPlain, 90, 40, 10100, 90, 1));
    config.Monster("b_near", Info(kPlain, 91, 41, 7, 90, 1));
    // Underscores part the groups and a comma parts skill from direction, giving 10003 with -1,
    // 10011 with 16 and 10016 with 8. That covers a value below the range, one well above it and
    // the one just past 7.
    config.Skill("_10003,-1_10011,16_10016,8");
    ASSERT_TRUE(config.Write(m_root));
    ASSERT_NE(Make(), nullptr);
    const Dax::CExhibit::MonsterCreateList& monsters = m_exhibit->GetMonsterCreates();
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0]->eDir, PathSeek::EDirection_None);
    EXPECT_EQ(monsters[1]->eDir, PathSeek::EDirection_Left);
    const Dax::CExhibit::SkillAttackMap& groups = m_exhibit->GetSkillAttacks();
    ASSERT_EQ(groups.size(), 3u);
    for (int g : {1, 2, 3}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(groups.at(g)->eDir, PathSeek::EDirection_None);
    }
}

// The section names run against the alphabet (z_first, a_second, b_third), so reading the sections
// in sorted order would fail the checks on the monsters below.
TEST_F(ExhibitSetup, GroupsAreNumberedFromOneAndMonstersKeepTheFileOrder)
{
    fixtures::ExhibitConfigWriter config;
    fixtures::ExhibitSection other;
    other.name = "notes";
    // This section has no info entry and must not become a monster record.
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
    // Numbers are given after empty pieces are dropped: the doubled underscore before 10011 uses
    // up no number, so 10011 is group 2 and 10016 is group 3. The 99 behind the first direction
    // has no effect.
    const Group expected[] = {{1, 10003, 2}, {2, 10011, 5}, {3, 10016, PathSeek::EDirection_None}};
    for (const Group& g : expected) {
        SCOPED_TRACE(g.number);
        ASSERT_EQ(groups.count(g.number), 1u);
        EXPECT_EQ(groups.at(g.number)->nSkillId, g.skill);
        EXPECT_EQ(groups.at(g.number)->eDir, g.dir);
    }

    const Dax::CExhibit::MonsterCreateList& monsters = m_exhibit->GetMonsterCreates();
    // Five sections were written, but skill and notes are not monsters, which leaves three
    // records.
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
    // Groups are numbered from 1, so a group of 0 means the monster belongs to none.
    EXPECT_EQ(monsters[2]->nGroup, 0);

    // Group 2 holds the first monster; group 9 does not exist, so no group reaches the second.
    EXPECT_EQ(groups.at(2)->vecMonster.size(), 1u);
    // A group without monsters still exists in the map with an empty list.
    EXPECT_TRUE(groups.at(1)->vecMonster.empty());
    EXPECT_TRUE(groups.at(3)->vecMonster.empty());
}

// Covers ids whose top bit is set: -1 in the script and 4294967295 in the table are the same key
// and must lead to the same row.
TEST_F(ExhibitSetup, AMonsterTemplateIsLookedUpByItsThirtyTwoBits)
{
    // The monster table keys its rows by 32 bits, so a template written as a negative
    // number in the script names the row of the same bits.
    {
        const std::vector<fixtures::Column> columns = fixtures::MonsterTableColumns();
        fixtures::TableWriter table(columns);
        // This table takes the place of the fixture's, so it also needs the boss row: the showcase
        // makes its boss from the same table, before the configured monsters.
        for (int id : {kBoss, kPlain, -1, -7})
            table.AddRow(fixtures::LayoutRow(
                columns, {{1, id}, {2, "monster" + std::to_string(id)}, {5, 1}, {7, "wolf"}, {14, 0}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_monster.res"));
    }
    struct Case {
        int templ, x, y;
    };
    const Case cases[] = {{kPlain, 90, 40}, {-1, 91, 41}, {-7, 92, 42}};
    fixtures::ExhibitConfigWriter config;
    config.Skill("10003,2");
    // The tile x makes the section names differ (m90, m91, m92), so each monster gets a section of
    // its own.
    for (const Case& c : cases)
        config.Monster("m" + std::to_string(c.x), Info(c.templ, c.x, c.y, 1, 100, 1));
    ASSERT_TRUE(config.Write(m_root));
    ASSERT_NE(Make(), nullptr);

    Dax::CEntityManager* entities = Dax::CEntityManager::GetInstance();
    ASSERT_NE(entities, nullptr);
    unsigned long long id = 2;  // after the hero and the boss
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        Dax::CEntity* entity = entities->GetEntity(id++);
        ASSERT_NE(entity, nullptr) << "no monster made";
        // The type is asserted before the cast because static_cast checks nothing at run time.
        ASSERT_EQ(entity->ClassType(), Dax::ECT_MONSTER);
        Dax::CMonster* monster = static_cast<Dax::CMonster*>(entity);
        // The entity holds its template id unsigned, so the expected value is converted the same
        // way: -7 becomes 4294967289.
        EXPECT_EQ(monster->GetTempleteId(), static_cast<unsigned>(c.templ));
        EXPECT_EQ(monster->GetTileX(), c.x);
        EXPECT_EQ(monster->GetTileY(), c.y);
    }
    // All three monsters name group 1, the only group, so the negative ids must not keep a monster
    // out of its group.
    EXPECT_EQ(m_exhibit->GetSkillAttacks().at(1)->vecMonster.size(), 3u);
}

// The type whose creation is to fail, or null for none. It lives outside the test so that the
// hook, a lambda without captures, can read it.
const std::type_info* s_failing = nullptr;

// Breaks the set-up at a different point in each row and expects the same end: no showcase, and
// nothing left of the parts already made.
TEST_F(ExhibitSetup, AHalfBuiltShowcaseIsTakenDownWhole)
{
    enum Fault { kMakeFails, kHeroAlive, kNoExitLayout, kNoExitButton };
    struct Case {
        const char* what;
        Fault fault;
        // Set only in the kMakeFails rows; null keeps the creation hook from refusing anything.
        const std::type_info* type;
    };
    const Case cases[] = {
        {"jump logic cannot be made", kMakeFails, &typeid(Dax::CTiaoyueLogic)},
        {"auto-play rules cannot be made", kMakeFails, &typeid(Dax::CAutoMachineRule)},
        {"hero cannot be made", kMakeFails, &typeid(Dax::CRole)},
        {"world state cannot be made", kMakeFails, &typeid(Dax::CGlobalInstanceMsg)},
        {"a hero is already alive", kHeroAlive, nullptr},
        {"no exit window", kNoExitLayout, nullptr},
        {"exit window without its button", kNoExitButton, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiw::ExhibitAssetOptions assets;
        assets.exitLayout = c.fault != kNoExitLayout;
        if (c.fault == kNoExitButton)
            assets.without.insert("currency_btn211");
        // The layout of an earlier round would still be on disk, so it is removed before the
        // assets are saved; the row without an exit window depends on this.
        std::remove((m_root + "/ui/960X640/tuichu.ui").c_str());
        ASSERT_TRUE(uiw::SaveExhibitAssets(m_root, assets));
        s_failing = c.type;
        Dax::SetSingletonCreateFault([](const std::type_info& type) { return s_failing && type == *s_failing; });
        // Constructing a hero makes it the current instance, which is the state Create has to
        // refuse.
        Dax::CRole* alive = c.fault == kHeroAlive ? new Dax::CRole() : nullptr;

        EXPECT_EQ(Make(), nullptr);
        // The hook is global, so it is taken off before anything else runs, or it would reach into
        // later rounds and tests.
        Dax::SetSingletonCreateFault(nullptr);
        s_failing = nullptr;
        if (alive) {
            // The refused Create neither replaces nor frees a hero it did not make. The test still
            // owns it and must delete it before ExpectNothingLeft, which wants no hero at all.
            EXPECT_EQ(Dax::CRole::GetInstance(), alive) << "the live hero was replaced";
            delete alive;
        }
        ExpectNothingLeft(m_widgets, m_templates.get());
    }
}

TEST_F(ExhibitSetup, TheSceneStandsOnMap42101)
{
    ASSERT_NE(Make(), nullptr);
    Dax::CRole* hero = Dax::CRole::GetInstance();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetEntityID(), 0u);
    EXPECT_EQ(hero->GetTileX(), 102);
    EXPECT_EQ(hero->GetTileY(), 40);
    // The pixel position agrees with 25 pixels a tile plus 12: 102 * 25 + 12 = 2562 and 40 * 25 +
    // 12 = 1012.
    EXPECT_FLOAT_EQ(hero->GetPixelX(), 2562.f);
    EXPECT_FLOAT_EQ(hero->GetPixelY(), 1012.f);
    EXPECT_EQ(hero->GetMapID(), 42101);
    EXPECT_EQ(hero->GetMP(), 4000);
    EXPECT_EQ(hero->GetHP(), 99999);
    EXPECT_EQ(hero->GetReferMove(), 1);
    EXPECT_EQ(hero->GetReferJump(), 1);
    EXPECT_TRUE(hero->GetExhibit());
    EXPECT_EQ(hero->GetDirection(), PathSeek::EDirection_DownLeft);

    Dax::CEntityManager* entities = Dax::CEntityManager::GetInstance();
    ASSERT_NE(entities, nullptr);
    // The hero is registered like any other entity, under id 0, and the registry hands back the
    // same object.
    EXPECT_EQ(entities->GetEntity(0), hero);
    Dax::CMonster* boss = m_exhibit->GetBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetEntityID(), 1u);
    EXPECT_EQ(boss->GetTempleteId(), static_cast<unsigned>(kBoss));
    EXPECT_EQ(boss->GetTileX(), 73);
    EXPECT_EQ(boss->GetTileY(), 60);
    EXPECT_EQ(boss->GetMoveSpeed(), 200);
    EXPECT_EQ(boss->GetDirection(), PathSeek::EDirection_UpRight);
    // The configured monsters follow in file order, each with its speed.
    const struct {
        unsigned long long id;
        int templ, x, y, speed;
    } monsters[] = {{2, kFighterA, 94, 46, 120}, {3, kFighterB, 96, 44, 120}, {4, kPlain, 98, 42, 100},
                    {5, kPlain, 99, 45, 100}};
    for (const auto& m : monsters) {
        SCOPED_TRACE(m.id);
        Dax::CEntity* entity = entities->GetEntity(m.id);
        ASSERT_NE(entity, nullptr);
        ASSERT_EQ(entity->ClassType(), Dax::ECT_MONSTER);
        Dax::CMonster* monster = static_cast<Dax::CMonster*>(entity);
        EXPECT_EQ(monster->GetTempleteId(), static_cast<unsigned>(m.templ));
        EXPECT_EQ(monster->GetTileX(), m.x);
        EXPECT_EQ(monster->GetTileY(), m.y);
        EXPECT_EQ(monster->GetMoveSpeed(), m.speed);
        EXPECT_EQ(monster->GetState(), Dax::EStateType_Stand);
    }
    // Hero, boss and four monsters have taken ids 0 to 5.
    EXPECT_EQ(Dax::CExhibit::GetNextEntityId(), 6);

    ASSERT_NE(m_exhibit->GetExitForm(), nullptr);
    EXPECT_EQ(m_exhibit->GetExitForm()->getParent(), m_widgets);
    ASSERT_NE(m_exhibit->GetGameUILogic(), nullptr);
    // The game window logic already exists during the intro but has not been initialised yet.
    EXPECT_FALSE(m_exhibit->GetGameUILogic()->IsInited());
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_INTRO);
}

// A registry that existed before Create passes to the showcase once building succeeds, and goes
// down with it just like one it made itself.
TEST_F(ExhibitSetup, DeletingTheShowcaseTakesDownTheRegistryItFound)
{
    for (bool found : {false, true}) {
        SCOPED_TRACE(found ? "registry found" : "registry made");
        // No pointer is kept: the new registry makes itself the current instance, and the showcase
        // frees it.
        if (found)
            new Dax::CEntityManager();
        ASSERT_NE(Make(), nullptr);
        // Running the tear-down twice frees nothing twice.
        m_exhibit->Destroy();
        delete m_exhibit;
        // Cleared so that the fixture is not left holding a pointer to a deleted showcase.
        m_exhibit = nullptr;
        ExpectNothingLeft(m_widgets, m_templates.get());
        EXPECT_NE(Dax::CTempletMgr::GetInstance(), nullptr) << "the template manager itself stays";
    }
}

// The counterpart of the test above: when the configuration cannot be read, the registry is not
// taken over, so the test keeps it and deletes it itself.
TEST_F(ExhibitSetup, AFailedReadLeavesAFoundRegistryAlone)
{
    std::remove((m_root + "/Config/database/Exhibit.xml").c_str());
    Dax::CEntityManager* registry = new Dax::CEntityManager();
    EXPECT_EQ(Make(), nullptr);
    EXPECT_EQ(Dax::CEntityManager::GetInstance(), registry);
    delete registry;
}

} // namespace
