// The template manager: which tables Init fills and from what, loading once
// until Destroy, the types it builds, and the pet table's largest id.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Eneity/Monster.h"
#include "Eneity/Npc.h"
#include "Eneity/Pet.h"
#include "Eneity/SceneItem.h"
#include "Logic/Pet/PetDataMgr.h"
#include "LogLines.h"
#include "PlayerShowFixture.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/MonsterRecords.h"

namespace templettest {

using Dax::CTempletMgr;
using Dax::EClassType;

namespace {

// Sets the name, the scene resource and the highest level, and leaves the rest at its defaults.
// The level is a parameter because one test needs a pet whose highest level is 0.
Dax::CPetTemplateAttribute PetTemplate(const std::string& name, unsigned short maxLevel) {
    Dax::CPetTemplateAttribute t;
    t.m_strName = name;
    t.m_strSceneRes = "7";
    t.m_nMaxLv = maxLevel;
    return t;
}

}  // namespace

// Each test starts with small table files on disk, three pets in the pet data and a manager that
// has not loaded yet. A test calls Init itself, so it can first rewrite the files or change the
// pets.
class TempletMgrTest : public playertest::PlayerShowTest {
protected:
    void SetUp() override {
        PlayerShowTest::SetUp();
        m_templates.reset();
        WriteTables({{kItem, 2}, {kEquip, 13}}, {{kMonster, "狼"}}, {kNpc});
        m_pets = Dax::CPetDataMgr::Inst();
        ASSERT_TRUE(m_pets);
        // The largest id stands in the middle, so taking the first or the last one added would not
        // give 8.
        FillPets({{3, 60}, {8, 60}, {5, 60}});
        m_mgr.reset(new CTempletMgr());
    }
    void TearDown() override {
        // The manager goes before the pet data because its pet templates point at records held
        // there.
        m_mgr.reset();
        Dax::CPetDataMgr::DestroyInstance();
        PlayerShowTest::TearDown();
    }

    // Writes all three files anew, so rows from an earlier call are gone. The files matter only
    // when Init next loads. A failed ASSERT in here ends this helper, not the calling test.
    void WriteTables(const std::vector<std::pair<int, int>>& items, const std::vector<std::pair<int, std::string>>& monsters,
                     const std::vector<int>& npcs) {
        const std::vector<fixtures::Column> itemColumns = fixtures::ItemTableColumns();
        fixtures::TableWriter itemTable(itemColumns);
        // The pairs are column number and value: 1 is the id, 2 the name and 3 the item type. The
        // type decides what is built from the row: 13 gives equipment and 2 a plain item.
        for (const auto& item : items)
            itemTable.AddRow(fixtures::LayoutRow(itemColumns, {{1, item.first}, {2, "item"}, {3, item.second}}));
        ASSERT_TRUE(itemTable.WriteFile(m_root + "/res/d_item.res"));
        const std::vector<fixtures::Column> monsterColumns = fixtures::MonsterTableColumns();
        fixtures::TableWriter monsterTable(monsterColumns);
        // Column 2 is the name and column 14 the level, which the tests read back as 7.
        for (const auto& monster : monsters)
            monsterTable.AddRow(
                fixtures::LayoutRow(monsterColumns, {{1, monster.first}, {2, monster.second}, {14, 7}, {48, "[]"}}));
        ASSERT_TRUE(monsterTable.WriteFile(m_root + "/res/d_monster.res"));
        const std::vector<fixtures::Column> npcColumns = fixtures::NpcTableColumns();
        fixtures::TableWriter npcTable(npcColumns);
        for (int npc : npcs) npcTable.AddRow(fixtures::LayoutRow(npcColumns, {{1, npc}, {5, "npc"}}));
        ASSERT_TRUE(npcTable.WriteFile(m_root + "/res/d_npc.res"));
    }
    void FillPets(const std::vector<std::pair<unsigned int, unsigned short>>& pets) {
        // The name is made from the id, so pet 5 is "pet5" and a mixed-up lookup shows in the
        // name.
        for (const auto& pet : pets) m_pets->AddTemplate(pet.first, PetTemplate("pet" + std::to_string(pet.first), pet.second));
    }
    // Takes a plain int so that the tests can loop over type numbers and ask for ones that have no
    // table.
    size_t Count(int type) const { return m_mgr->GetTempletCount(static_cast<EClassType>(type)); }

    static constexpr int kItem = 101, kEquip = 102, kMonster = 2001, kNpc = 3001;
    std::unique_ptr<CTempletMgr> m_mgr;
    // Not owned here: the instance is freed by DestroyInstance in TearDown.
    Dax::CPetDataMgr* m_pets = nullptr;
};

TEST_F(TempletMgrTest, InitFillsTheFiveTablesAndNoOther) {
    // Before Init the largest id is 0, although the pet data already holds pets.
    EXPECT_EQ(m_mgr->GetTempletObjMaxID(Dax::ECT_PET), 0);
    ASSERT_TRUE(m_mgr->Init());
    struct Case {
        int type;
        size_t count;
    } cases[] = {{0, 0}, {1, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0},
                 {8, 0}, {9, 0}, {10, 2}, {11, 1}, {12, 1}, {13, 3}};
    // The two item rows fill both the item table and the scene item table, hence 2 under types 1
    // and 10. The equipment row is counted there, and the equipment table itself stays empty.
    for (const Case& c : cases) EXPECT_EQ(Count(c.type), c.count) << c.type;
    const struct {
        Dax::EClassType table;
        unsigned int id;
        Dax::EClassType kind;
    } kinds[] = {{Dax::ECT_ITEM, kEquip, Dax::ECT_EQUIPMENT},
                 {Dax::ECT_SCENEITEM, kEquip, Dax::ECT_EQUIPMENT},
                 {Dax::ECT_SCENEITEM, kItem, Dax::ECT_ITEM}};
    // The class follows the item type of the row, not the table asked: the same equipment id gives
    // an equipment object from the scene item table too.
    for (const auto& k : kinds) {
        Dax::ITemplet* templet = m_mgr->GetTempletObj(k.table, k.id);
        ASSERT_NE(templet, nullptr) << k.table << " " << k.id;
        EXPECT_EQ(templet->ClassType(), k.kind);
    }
    auto* monster = dynamic_cast<Dax::CMonster*>(m_mgr->GetTempletObj(Dax::ECT_MONSTER, kMonster));
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->GetName(), "狼");
    EXPECT_EQ(monster->GetLevel(), 7);
    EXPECT_TRUE(dynamic_cast<Dax::CNpc*>(m_mgr->GetTempletObj(Dax::ECT_NPC, kNpc)));
    auto* pet = dynamic_cast<Dax::CPet*>(m_mgr->GetTempletObj(Dax::ECT_PET, 5));
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->GetName(), "pet5");
    // Compares addresses: the pet uses the record of the pet data itself and has no copy, so that
    // record must outlive the pet.
    EXPECT_EQ(pet->GetTemplateAttrib(), m_pets->GetPetTPData(5));
    EXPECT_EQ(m_mgr->GetTempletObjMaxID(Dax::ECT_PET), 8);
    // Type 0 has no templates, and 14 and -1 lie outside the tables. A lookup there must answer
    // null and a largest id of 0.
    for (int type : {0, 14, -1}) {
        EXPECT_EQ(m_mgr->GetTempletObj(static_cast<EClassType>(type), kItem), nullptr) << type;
        EXPECT_EQ(m_mgr->GetTempletObjMaxID(static_cast<EClassType>(type)), 0) << type;
    }
}

TEST_F(TempletMgrTest, LoadsOnceUntilDestroyed) {
    ASSERT_TRUE(m_mgr->Init());
    // All ids move up by 50, so a reload would be seen at once: monster 2001 would vanish and 2051
    // appear.
    WriteTables({{kItem + 50, 2}}, {{kMonster + 50, "虎"}}, {kNpc + 50});
    // Still true, but the new files are not read: loading again needs Destroy first.
    EXPECT_TRUE(m_mgr->Init());
    EXPECT_NE(m_mgr->GetTempletObj(Dax::ECT_MONSTER, kMonster), nullptr);
    EXPECT_EQ(m_mgr->GetTempletObj(Dax::ECT_MONSTER, kMonster + 50), nullptr);
    m_mgr->Destroy();
    for (int type = 0; type < Dax::ECT_COUNT; ++type) EXPECT_EQ(Count(type), 0u) << type;
    EXPECT_EQ(m_mgr->GetTempletObjMaxID(Dax::ECT_PET), 0);
    EXPECT_EQ(m_pets->GetTPDataContainer(), nullptr) << "the pet data is released with the templates";
    // Destroy emptied the pet data as well, so it must be filled again before Init or the pet
    // table would stay empty. The manager of the pet data itself lives on, and m_pets stays
    // usable.
    FillPets({{4, 60}});
    EXPECT_TRUE(m_mgr->Init());
    EXPECT_NE(m_mgr->GetTempletObj(Dax::ECT_ITEM, kItem + 50), nullptr);
    EXPECT_NE(m_mgr->GetTempletObj(Dax::ECT_MONSTER, kMonster + 50), nullptr);
    EXPECT_NE(m_mgr->GetTempletObj(Dax::ECT_NPC, kNpc + 50), nullptr);
    // The old rows are gone, so the second load replaces the first and doesn't add to it. In the
    // same way the largest pet id drops from 8 to 4.
    EXPECT_EQ(m_mgr->GetTempletObj(Dax::ECT_ITEM, kItem), nullptr);
    EXPECT_EQ(m_mgr->GetTempletObjMaxID(Dax::ECT_PET), 4);
}

TEST_F(TempletMgrTest, TypesItBuilds) {
    ASSERT_TRUE(m_mgr->Init());
    struct Case {
        int type;
        int built;  // the class type of the object, -1 for none
    } cases[] = {{0, -1}, {1, 1},  {2, 2},   {3, -1},  {4, -1},  {5, -1},  {6, -1}, {7, -1},
                 {8, -1}, {9, -1}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, -1}};
    for (const Case& c : cases) {
        // Id 1 is in none of the tables and there is no record, so the class type alone decides
        // whether an object is built. The caller owns the result, hence the unique_ptr.
        std::unique_ptr<Dax::ITemplet> made(m_mgr->CreateObject(static_cast<EClassType>(c.type), 1, nullptr));
        EXPECT_EQ(made ? static_cast<int>(made->ClassType()) : -1, c.built) << c.type;
    }
}

TEST_F(TempletMgrTest, MonsterWithAnUnknownTemplateComesFromItsRecord) {
    ASSERT_TRUE(m_mgr->Init());
    fixtures::MonsterAppearRecord appear;
    appear.id = 77;
    // No monster row has this id, so name and level can only come from the record. Level 12 also
    // differs from the 7 of the table row.
    appear.templateId = 4242;
    appear.name = "野怪";
    appear.level = 12;
    const fixtures::Bytes record = appear.Encode();
    Dax::CDataParse parse(record.data(), static_cast<unsigned int>(record.size()));
    std::unique_ptr<Dax::ITemplet> made(m_mgr->CreateObject(Dax::ECT_MONSTER, 4242, &parse));
    auto* monster = dynamic_cast<Dax::CMonster*>(made.get());
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->GetEntityID(), 77u);
    EXPECT_EQ(monster->GetName(), "野怪");
    EXPECT_EQ(monster->GetLevel(), 12);
    // A short record is refused and the object deleted.
    Dax::CDataParse cut(record.data(), 20);
    // This time the template id is known, so the null is due to the 20 bytes and not to a missing
    // template.
    EXPECT_EQ(m_mgr->CreateObject(Dax::ECT_MONSTER, kMonster, &cut), nullptr);
}

// Only a missing record refuses a pet template, and the manager walks the very
// records the pets look up: a highest level of 0 is a record like any other.
TEST_F(TempletMgrTest, HighestPetOfLevelZeroLoadsAndIsTheLargest) {
    // Joins pets 3, 8 and 5. If level 0 were taken for a missing record, the count would stay 3
    // and the largest id 8.
    FillPets({{9, 0}});
    ASSERT_TRUE(m_mgr->Init());
    EXPECT_NE(m_mgr->GetTempletObj(Dax::ECT_PET, 9), nullptr);
    EXPECT_EQ(Count(Dax::ECT_PET), 4u);
    EXPECT_EQ(m_mgr->GetTempletObjMaxID(Dax::ECT_PET), 9);
}

TEST_F(TempletMgrTest, NoPetTemplatesLeaveThePetTableEmpty) {
    // The log is closed and pointed at the test's folder before Init, so that the report lands
    // where it is counted below.
    CLoging::Inst().Destroy();
    CLoging::Inst().SetRootPath(m_root);
    // Empties the pet data but keeps its manager, so Init finds no pet templates at all.
    m_pets->Destory();
    ASSERT_TRUE(m_mgr->Init());
    EXPECT_EQ(Count(Dax::ECT_PET), 0u);
    EXPECT_EQ(m_mgr->GetTempletObjMaxID(Dax::ECT_PET), 0);
    EXPECT_EQ(Count(Dax::ECT_ITEM), 2u) << "the other tables still load";
    // The report file is read as GBK: 初始化宠物模板对象时,获得模板数据失败
    const std::string gbk =
        "\xB3\xF5\xCA\xBC\xBB\xAF\xB3\xE8\xCE\xEF\xC4\xA3\xB0\xE5\xB6\xD4\xCF\xF3\xCA\xB1,"
        "\xBB\xF1\xB5\xC3\xC4\xA3\xB0\xE5\xCA\xFD\xBE\xDD\xCA\xA7\xB0\xDC";
    // Exactly one line: the failure is reported once for the whole pet step.
    EXPECT_EQ(testsupport::CountLogLines(m_root, "Report.zip", gbk), 1);
    CLoging::Inst().Destroy();
}

// Whether anything stays behind is for the leak checker of the sanitizer build;
// here the answer and the untouched tables.
TEST_F(TempletMgrTest, ByTemplateOfAnotherTableMissingIdLeavesNothing) {
    ASSERT_TRUE(m_mgr->Init());
    fixtures::ByteWriter w;
    // A real record is handed over so that the length check below can tell an untouched parser
    // from one that was read.
    w.U64(1).I32(kEquip);
    const fixtures::Bytes record = w.bytes();
    Dax::CDataParse parse(record.data(), static_cast<unsigned int>(record.size()));
    EXPECT_EQ(m_mgr->CreateObjectBySpcTP(Dax::ECT_EQUIPMENT, 999, Dax::ECT_ITEM, &parse), nullptr);
    EXPECT_EQ(parse.GetLength(), 0u) << "the record is not read";
    // The failed lookup must not leave an empty entry for 999 behind, and the item count must stay
    // 2.
    EXPECT_EQ(m_mgr->GetTempletObj(Dax::ECT_ITEM, 999), nullptr);
    EXPECT_EQ(Count(Dax::ECT_ITEM), 2u);
    EXPECT_EQ(Count(Dax::ECT_EQUIPMENT), 0u);
    // The first type says what to build and the second says whose table holds the template. Here
    // equipment is built from the item table, and no record is needed.
    std::unique_ptr<Dax::ITemplet> equip(m_mgr->CreateObjectBySpcTP(Dax::ECT_EQUIPMENT, kEquip, Dax::ECT_ITEM, nullptr));
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->ClassType(), Dax::ECT_EQUIPMENT);
    // The template exists, but type 5 is not one the manager can build, so the answer is null.
    EXPECT_EQ(m_mgr->CreateObjectBySpcTP(static_cast<EClassType>(5), kEquip, Dax::ECT_ITEM, nullptr), nullptr);
}

// Copper (-1) and gold (-2) are item templates; callers hand their int ids over as
// unsigned long, so the id that reaches the table is its low 32 bits.
TEST_F(TempletMgrTest, ByTemplateFindsCopperAndGoldHowEverTheIdIsWidened) {
    WriteTables({{kItem, 2}, {-1, 0}, {-2, 0}}, {{kMonster, "狼"}}, {kNpc});
    ASSERT_TRUE(m_mgr->Init());
    for (int id : {-1, -2}) {
        // Where unsigned long has 64 bits, -1 widens to sixteen F digits in the first form and to
        // 0xFFFFFFFF in the second. Both have the same low 32 bits and must find the same row.
        // With a 32-bit unsigned long the two are equal.
        const unsigned long widened[] = {static_cast<unsigned long>(id),
                                         static_cast<unsigned long>(static_cast<unsigned int>(id))};
        for (unsigned long templateId : widened) {
            std::unique_ptr<Dax::ITemplet> made(m_mgr->CreateObjectBySpcTP(Dax::ECT_ITEM, templateId, Dax::ECT_ITEM, nullptr));
            ASSERT_TRUE(made) << id << " as " << templateId;
            EXPECT_EQ(made->GetTempleteId(), static_cast<unsigned int>(id)) << templateId;
        }
    }
}

TEST_F(TempletMgrTest, ASecondManagerReplacesTheFirst) {
    ASSERT_TRUE(m_mgr->Init());
    // The constructor alone moves the instance over; Init is not called on the newer manager.
    std::unique_ptr<CTempletMgr> newer(new CTempletMgr());
    EXPECT_EQ(CTempletMgr::GetInstance(), newer.get());
    EXPECT_EQ(Count(Dax::ECT_MONSTER), 0u) << "the earlier one gave up its templates";
    // The fixture takes over the newer manager, so TearDown frees it before the pet data. reset
    // stores the new pointer before it deletes the old one, so the first manager is destroyed
    // while the second is alive.
    m_mgr.reset(newer.release());
}

TEST(TempletFileNames, OnlyItemsAndMountBasesHaveOne) {
    struct Case {
        int type;
        const char* name;
    } cases[] = {{1, "res/d_item.res"}, {3, "res/d_horse_basic.res"}, {0, ""}, {2, ""}, {11, ""}, {13, ""}, {14, ""}};
    for (const Case& c : cases) {
        // The value set beforehand shows that an unknown type leaves the argument alone. The form
        // without an argument answers an empty string instead.
        std::string name = "kept";
        const bool known = CTempletMgr::_GetFileName(static_cast<EClassType>(c.type), name);
        // An empty name in the table stands for a type without a file. Types 11 and 13 are among
        // them, although Init does fill those tables.
        EXPECT_EQ(known, *c.name != '\0') << c.type;
        EXPECT_EQ(CTempletMgr::_GetFileName(static_cast<EClassType>(c.type)), c.name) << c.type;
        if (!known) {
            EXPECT_EQ(name, "kept") << c.type;
        }
    }
}

}  // namespace templettest
