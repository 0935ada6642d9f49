/*
 * Runs area records through a real game world and lets tests see what came of them. Template
 * tables are written to disk and loaded before the world is made; a test then builds a record with
 * one of the small factories, passes it to Deliver, and looks at the entity registry or at the
 * messages the zone collected. Work that the world posts for later goes on only when DeliverPosted
 * hands it back. Several managers are singletons that may already exist, so the fixture owns just
 * those it had to create and takes them down in a fixed order.
 */
#pragma once
// Set-up of the area-record tests: the hero fixture (map 1001, looks,
// registry, settings, bus, main queue, the hero) with the hero entered and
// registered, plus monster, NPC, goods and pet templates, the zone manager with
// a zone object that keeps scene objects, the shared world state and the game
// world that handles the records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../entity/HeroFixture.h"
#include "Eneity/Monster.h"
#include "Eneity/Npc.h"
#include "Eneity/Pet.h"
#include "Eneity/SceneItem.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "World/CGameWorld.h"
#include "fixtures/AreaRecords.h"

namespace recordstest {

const unsigned long long kHeroId = herotest::kHeroId;
// The template ids below have to match the rows in WriteTemplates and the pet added in SetUp, as
// records refer to templates by these numbers.
const int kMonsterTemplate = 7001;
const int kNpcTemplate = 29999;
const int kGoodsTemplate = 20001;
const int kDropSoundGoods = 1011;
const int kPetTemplate = 1;

// A zone object that keeps scene objects and remembers what reached it.
class SceneZone : public Dax::CZoneBase {
public:
    explicit SceneZone(bool keeps) : m_bKeeps(keeps) {}
    bool HandlesSceneObjects() const override { return m_bKeeps; }
    // Copies the bytes, so tests can look at them after the caller's buffer is gone. A null
    // payload is fine with length 0 and gives an empty entry; the answer is 1 whatever the
    // message.
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override {
        const unsigned char* p = static_cast<const unsigned char*>(payload);
        got.push_back({id, std::vector<char>(p, p + length)});
        return 1;
    }
    std::vector<entitytest::Posted> got;

private:
    bool m_bKeeps;
};

class RecordsTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        ASSERT_TRUE(Enter(Record()));
        ASSERT_TRUE(Registered());
        // Lets go of the manager from the base fixture before the tables are rewritten; the new
        // one made further down loads the new rows in Init, so the files must be complete by then.
        m_templates.reset();
        WriteTemplates();
        m_pets = Dax::CPetDataMgr::Inst();
        ASSERT_NE(m_pets, nullptr);
        Dax::CPetTemplateAttribute pet;
        pet.m_strName = "小白";
        pet.m_strSceneRes = "7";
        pet.m_nPortrait = 3;
        pet.m_nMaxLv = 60;
        m_pets->AddTemplate(kPetTemplate, pet);
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());

        m_heroEntity = m_hero;
        m_settings->InitAudioPath();
        m_world = Dax::CGameWorld::CreateWithoutStart();
        ASSERT_NE(m_world, nullptr);
        // Made here unless the world or the resources made them.
        if (!Dax::CGlobalInstanceMsg::GetInstance()) m_ownState.reset(new Dax::CGlobalInstanceMsg());
        // Fetched through GetInstance because the object may have existed before. In that case
        // m_ownState stays empty and its reset in TearDown does nothing.
        m_worldState = Dax::CGlobalInstanceMsg::GetInstance();
        ASSERT_NE(m_worldState, nullptr);
        if (!Dax::CZoneManager::GetInstance()) m_ownZones.reset(new Dax::CZoneManager());
        m_zones = Dax::CZoneManager::GetInstance();
        ASSERT_NE(m_zones, nullptr);
        m_zone = new SceneZone(true);
        m_zones->SetCurZoneObj(m_zone);
        // Forgets sounds played so far, so that tests find only those their own records cause.
        engine::AudioEngine::getInstance()->clearHistory();
        Drain();  // what the hero's entry posted
    }

    void TearDown() override {
        // Tests hook the recorder to their own locals; leaving entities raise events too.
        m_recorder.onEvent = nullptr;
        // The test for null matters because a failed ASSERT in SetUp ends it early and TearDown
        // still runs. The zone is detached while the world and the manager both still exist.
        if (m_zones) m_zones->SetCurZoneObj(nullptr);
        delete m_world;
        m_world = nullptr;
        m_ownState.reset();
        // The links are static and outlast the state object, so they are replaced with empty ones;
        // otherwise the next test would begin with pointers into this one.
        Dax::CGlobalInstanceMsg::SetLinks(Dax::SGlobalInstanceLinks());
        m_ownZones.reset();
        HeroTest::TearDown();
        Dax::CPetDataMgr::DestroyInstance();
    }

    void WriteTemplates() {
        const std::vector<fixtures::Column> items = fixtures::ItemTableColumns();
        fixtures::TableWriter itemTable(items);
        // Each pair is a column and its value, and columns not named are left to LayoutRow.
        itemTable.AddRow(fixtures::LayoutRow(items, {{1, kGoodsTemplate}, {2, "arrow"}, {3, 2}, {6, 20}, {46, 77}}));
        itemTable.AddRow(fixtures::LayoutRow(items, {{1, kDropSoundGoods}, {2, "gold"}, {3, 0}, {6, 1}, {46, 5}}));
        ASSERT_TRUE(itemTable.WriteFile(m_root + "/res/d_item.res"));
        const std::vector<fixtures::Column> monsters = fixtures::MonsterTableColumns();
        fixtures::TableWriter monsterTable(monsters);
        monsterTable.AddRow(fixtures::LayoutRow(monsters, {{1, kMonsterTemplate}, {2, "狼"}, {14, 7}, {48, "[]"}}));
        ASSERT_TRUE(monsterTable.WriteFile(m_root + "/res/d_monster.res"));
        const std::vector<fixtures::Column> npcs = fixtures::NpcTableColumns();
        fixtures::TableWriter npcTable(npcs);
        for (int npc : {29999, 30000, 30005, 30010, 30011})
            npcTable.AddRow(fixtures::LayoutRow(npcs, {{1, npc}, {5, "npc"}}));
        ASSERT_TRUE(npcTable.WriteFile(m_root + "/res/d_npc.res"));
    }

    // One message as the main logic hands it to the world.
    void Deliver(unsigned int id, const fixtures::Bytes& payload) {
        // An empty record is passed as a null pointer with length 0, since data() of an empty
        // container need not be null.
        m_world->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    void Deliver(unsigned int id, const std::vector<char>& payload) {
        m_world->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Every posted message handed back to the world, in queue order.
    void DeliverPosted() {
        // Drain is called once, before the loop, so messages posted while these are handled wait
        // for the next call.
        for (const entitytest::Posted& m : Drain()) Deliver(m.id, m.payload);
    }

    template <class T>
    T* Get(unsigned long long id) const {
        // Null means either that no entity has this id or that it is of another type than T.
        return dynamic_cast<T*>(m_registry->GetEntity(id));
    }
    size_t EntityCount() const { return m_registry->GetEntityChache().size(); }

    static fixtures::MonsterAppearRecord Monster(unsigned long long id) {
        fixtures::MonsterAppearRecord r;
        r.id = id;
        r.templateId = kMonsterTemplate;
        return r;
    }
    // The template id has to be one of the five NPC rows in WriteTemplates, of which the default
    // is the first.
    static fixtures::NpcAppearRecord Npc(unsigned long long id, int templateId = kNpcTemplate) {
        fixtures::NpcAppearRecord r;
        r.entityId = id;
        r.templateId = templateId;
        return r;
    }
    static fixtures::GoodsRecord Goods(unsigned long long id, int templateId = kGoodsTemplate) {
        fixtures::GoodsRecord r;
        r.instanceId = id;
        r.templateId = templateId;
        return r;
    }
    static fixtures::PetAppearRecord Pet(unsigned long long id) {
        fixtures::PetAppearRecord r;
        r.petId = id;
        r.templateId = kPetTemplate;
        r.ownerId = kHeroId;
        return r;
    }
    static fixtures::PlayerEntry Player(unsigned long long id) {
        fixtures::PlayerEntry p;
        p.id = id;
        p.record.name = "player" + std::to_string(id);
        return p;
    }

    // Owned by the fixture as a bare pointer and deleted in TearDown before the state and zone
    // managers go.
    Dax::CGameWorld* m_world = nullptr;
    Dax::CPetDataMgr* m_pets = nullptr;
    std::unique_ptr<Dax::CZoneManager> m_ownZones;
    std::unique_ptr<Dax::CGlobalInstanceMsg> m_ownState;
    Dax::CZoneManager* m_zones = nullptr;
    SceneZone* m_zone = nullptr;
    Dax::CGlobalInstanceMsg* m_worldState = nullptr;
    Dax::CEntity* m_heroEntity = nullptr;
};

}  // namespace recordstest
