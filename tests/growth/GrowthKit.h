#pragma once
// What the equipment-growth tests share on top of the HUD fixture: an item table with
// worn pieces, their next stage and the materials, the strengthen table, the growth
// layouts and the success effect's folder, the hero wearing two pieces, and ways to open
// the role panel (with the strengthening logic it makes) and to read what reached the
// server.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CEquipment.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/EquipLogic/GemLogic.h"
#include "Logic/EquipLogic/StrengthLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/EquipLogic/StrengthPreview.h"
#include "Logic/EquipLogic/StrengthRecommend.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "anim/AnimWriter.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/TableLayouts.h"
#include "loopback/GrowthMessages.h"
#include "ui/GrowthLayouts.h"
#include "ui/HudPopupLayouts.h"

namespace growthtest {

using hudtest::Bytes;

// Templates of the item table the kit writes.
enum : int {
    kSword = 5001,      // kind 2, attack 100, stages up to kSword2
    kSword2 = 5002,     // kind 2, attack 200
    kArmour = 5003,     // kind 3, defence 50
    kNotEquip = 6001,   // a plain item, named as a next stage it cannot be
    kGemStone = 1007,   // the gem material
};
// The worn pieces.
const unsigned long long kSwordId = 7001, kArmourId = 7003;
const int kSwordPos = 2, kArmourPos = 3;

class GrowthTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveGrowthAssets(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        auto equip = [&](int id, const char* name, int kind, int attack, int defence) {
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, id}, {2, name}, {3, 1}, {4, 1}, {14, kind}, {15, 12}, {16, 10}, {18, attack},
                          {19, defence}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0},
                          {46, id}, {47, "301"}}));
        };
        equip(kSword, "青锋剑", 2, 100, 0);
        equip(kSword2, "紫电剑", 2, 200, 0);
        equip(kArmour, "铁甲", 3, 0, 50);
        auto item = [&](int id, const char* name) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
        };
        item(kNotEquip, "石头");
        item(kGemStone, "宝石");
        ExtraItems(items, columns);
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        // The item pictures and the gem pictures "item_6<kind>0<level>.png".
        std::vector<int> pictures = {kSword, kSword2, kArmour, kNotEquip, kGemStone, 18380};
        for (int kind = 1; kind <= 5; ++kind)
            for (int level = 0; level <= 6; ++level)
                pictures.push_back(6000 + 100 * kind + level);
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/hud_items.plist"), pictures));

        fixtures::TableWriter streng(fixtures::ItemStrengthTableColumns());
        for (const StrengRow& r : StrengRows())
            streng.AddRow(StrengthRow(r));
        ASSERT_TRUE(streng.WriteFile(Asset("res/d_item_strength.res")));

        // The success effect: action 47 (the effect record's default), one frame.
        animw::BSpriteWriter effect;
        const int module = effect.AddModule(0, 0, 40, 40);
        for (int action = 0; action <= 47; ++action)
            effect.AddSimpleAnimation({{module, 0, 0, 0}}, {1});
        ASSERT_TRUE(animw::WriteAnimFolder(m_assets, Dax::CStrengthLogic::kEffectFolder, effect, 1, 64));
        ExtraAssets();
    }
    virtual void ExtraAssets() {}
    virtual void ExtraItems(fixtures::TableWriter&, const std::vector<fixtures::Column>&) {}

    // One row of the strengthen table: its key and bonus columns.
    struct StrengRow {
        std::string key;
        int attackSpeed = 0, attack = 0, defence = 0, crit = 0, dodge = 0, hp = 0, mp = 0, sp = 0;
        int nextStage = 0;
    };
    virtual std::vector<StrengRow> StrengRows() const
    {
        std::vector<StrengRow> rows(4);
        rows[0].key = "5001_4";  // the sword's next step
        rows[0].attack = 12;
        rows[1].key = "5001_10";
        rows[1].attack = 30;
        rows[1].nextStage = kSword2;
        rows[2].key = "5002_10";
        rows[2].attack = 60;
        rows[3].key = "5003_1";
        rows[3].defence = 5;
        rows[3].hp = 40;
        rows[3].crit = 3;
        return rows;
    }
    static fixtures::Row StrengthRow(const StrengRow& r)
    {
        return fixtures::LayoutRow(fixtures::ItemStrengthTableColumns(),
                                   {{1, r.key}, {16, r.attack}, {17, r.defence}, {18, r.crit}, {19, r.dodge},
                                    {20, r.hp}, {21, r.mp}, {22, r.sp}, {23, r.attackSpeed}, {24, 0}, {25, 0},
                                    {33, r.nextStage}});
    }

    // The hero wears the sword (strengthen level 3) and the armour.
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.level = 30;
        hero.gold = 100;
        hero.money = 100000;
        hero.equipment.push_back(Piece(kSwordId, kSword, 3));
        hero.equipment.push_back(Piece(kArmourId, kArmour, 0));
        MoreHero(hero);
    }
    virtual void MoreHero(fixtures::HeroEnterRecord&) {}

    static fixtures::EquipmentRecord Piece(unsigned long long id, int templateId, int level,
                                           std::vector<std::pair<uint8_t, uint8_t>> extras = {})
    {
        fixtures::EquipmentRecord r;
        r.instanceId = id;
        r.templateId = templateId;
        r.level = static_cast<int8_t>(level);
        r.extras = std::move(extras);
        return r;
    }

    // The role panel opens (48) and, as it does, asks for the strengthening logic (61).
    void OpenRolePanel()
    {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/hud_items.plist");
        Post(MsgId::kRowCharacterTap);
        Frames(1);
        Post(MsgId::kStrengthLogicOpen);
        Frames(2);
    }
    Dax::CStrengthLogic* Strength()
    {
        return static_cast<Dax::CStrengthLogic*>(const_cast<void*>(Hub().FindPanel("m_pStrengthLogic")));
    }
    Dax::CGemLogic* Gem()
    {
        return static_cast<Dax::CGemLogic*>(const_cast<void*>(Hub().FindPanel("m_pGemLogic")));
    }
    // An item of a template in a bag cell (1-based).
    Dax::CItem* PutItem(int cell, int templateId, unsigned long long instanceId, int count = 1, bool bound = false)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::ITemplet* tpl = templates ? templates->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned int>(templateId))
                                       : nullptr;
        EXPECT_NE(tpl, nullptr) << templateId;
        if (!tpl)
            return nullptr;
        const Dax::EClassType type = tpl->Isa(Dax::ECT_EQUIPMENT) ? Dax::ECT_EQUIPMENT : Dax::ECT_ITEM;
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            templates->CreateObjectBySpcTP(type, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        EXPECT_TRUE(Dax::CBackPackage::GetInstance()->AddItem(cell, item)) << "cell " << cell;
        return item;
    }
    Dax::CEquipment* Worn(int position) { return Hero() ? Hero()->GetEquipByPositon(position) : nullptr; }
    static Dax::CGlobalInstanceMsg& Cache() { return *Dax::CGlobalInstanceMsg::GetInstance(); }

    void ServerSends(unsigned int id, const std::string& payload = std::string())
    {
        HudTest::ServerSends(id, payload);
        ASSERT_TRUE(UntilHandled(id)) << id;
        Frames(1);
        TakeHandled();
    }

    // As ServerSends, in frames of no time: an effect already playing cannot run out while a
    // loaded machine takes many frames to hand the message over.
    void ServerSendsInStillFrames(unsigned int id, const std::string& payload)
    {
        HudTest::ServerSends(id, payload);
        auto handled = [&] {
            for (const hudtest::Handled& h : m_handled)
                if (h.id == id)
                    return true;
            return false;
        };
        for (int i = 0; i < 5000 && !handled(); ++i) {
            Frames(1, 0.f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(handled()) << id;
        Frames(1, 0.f);
        TakeHandled();
    }

    // Two bytes, as the role panel posts 63 and 65.
    static std::string TwoBytes(int a, int b)
    {
        std::string s;
        s.push_back(static_cast<char>(a));
        s.push_back(static_cast<char>(b));
        return s;
    }
};

} // namespace growthtest
