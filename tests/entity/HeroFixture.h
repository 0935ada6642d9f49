#pragma once
// Set-up of the hero tests: the player display fixture (map, looks, tables,
// registry, main queue) plus worn item templates with their slots, the bag, the
// reminder list, the sex-change mark, the hero's feature links as the world
// sets them, and a recorder of the requests sent to the server. The hero is
// built as the game world builds it: before its enter data.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/RoleTask.h"
#include "Eneity/Role/Role.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Message/MsgIds.h"
#include "PlayerShowFixture.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/SendMsg.h"
#include "World/LayerHooks.h"
#include "fixtures/HeroRecords.h"

namespace herotest {

const unsigned long long kHeroId = 900;
const int kHeroArmour = playertest::kArmour;  // slot 2
const int kHeroWeapon = playertest::kWeapon;  // slot 1
const int kUnknownTemplate = 4242;            // in no table

struct Sent {
    unsigned int id;
    std::vector<unsigned char> payload;
};

class HeroTest : public playertest::PlayerShowTest {
protected:
    void SetUp() override {
        PlayerShowTest::SetUp();
        // Worn items need their slot (column 14): armour 2, weapon 1.
        m_templates.reset();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, kHeroArmour}, {2, "armour"}, {3, 1}, {14, 2}, {47, "301"}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, kHeroWeapon}, {2, "weapon"}, {3, 1}, {14, 1}, {47, "501"}}));
        // Bag items of the enter data tests.
        for (int id : {2001, 1007}) table.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item"}, {3, 2}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());

        m_sent.clear();
        m_presage.reset(new Dax::CPresageLogic());
        m_itemUse.reset(new Dax::CItemUse());
        Dax::CRole::SetRoleLinks(Dax::HeroFeatureLinks());
        Dax::CAttacher::SetHeroLink(Dax::CRole::HeroLink());
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            Sent s;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(request);
            s.id = length >= 4 ? (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3] : 0;
            if (length > 4) s.payload.assign(p + 4, p + length);
            m_sent.push_back(s);
            return static_cast<int>(length);
        });
        m_hero = new Dax::CRole();
        m_bag.reset(new Dax::CBackPackage());
    }

    void TearDown() override {
        // Registered, the registry deletes the hero; before its enter data it is ours.
        if (m_registry && m_hero && m_registry->GetEntity(m_hero->GetEntityID()) != m_hero) delete m_hero;
        m_hero = nullptr;
        m_registry.reset();
        Dax::SetSendToServerHook(nullptr);
        Dax::CAttacher::SetHeroLink(nullptr);
        Dax::CRole::SetRoleLinks(Dax::SRoleLinks());
        m_bag.reset();
        m_itemUse.reset();
        m_presage.reset();
        PlayerShowTest::TearDown();
    }

    bool Enter(const fixtures::Bytes& record) {
        return m_hero->MessageProc(MsgId::kHeroData, record.data(), static_cast<unsigned int>(record.size()));
    }
    bool Enter(const fixtures::HeroEnterRecord& record) { return Enter(record.Encode()); }

    std::vector<unsigned int> SentIds() const {
        std::vector<unsigned int> ids;
        for (const Sent& s : m_sent) ids.push_back(s.id);
        return ids;
    }
    bool Registered() const { return m_registry->GetEntity(kHeroId) == m_hero; }

    // A record whose hero faces down, as a new hero does, so it reports no turn.
    static fixtures::HeroEnterRecord Record() {
        fixtures::HeroEnterRecord r;
        r.direction = static_cast<uint8_t>(Dax::GameMap::DirectC2S(PathSeek::EDirection_Down));
        return r;
    }

    static fixtures::EquipmentRecord Equipment(unsigned long long instance, int templateId, int8_t level = 0) {
        fixtures::EquipmentRecord e;
        e.instanceId = instance;
        e.templateId = templateId;
        e.level = level;
        return e;
    }

    Dax::CRole* m_hero = nullptr;
    std::unique_ptr<Dax::CBackPackage> m_bag;
    std::unique_ptr<Dax::CItemUse> m_itemUse;
    std::unique_ptr<Dax::CPresageLogic> m_presage;
    std::vector<Sent> m_sent;
};

}  // namespace herotest
