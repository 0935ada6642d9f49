#pragma once
// The tip manager and the equipment tip on the whole client in the game world: an item
// table of equipment of three kinds and a plain item, the strengthen, gem and append
// tables, the two tip windows and the tip sheet, the bag window, and a hero who wears
// a weak sword (kind 1) and an armour (kind 2) but no ring (kind 3).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../inventory/BagKit.h"
#include "Config/CEquipment.h"
#include "Engine/Alert.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/EquipTips.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/TableLayouts.h"
#include "ui/BagWindowLayouts.h"
#include "ui/EquipTipLayouts.h"
#include "ui/TipsLayouts.h"

namespace tipstest {

enum : int {
    kHerb = 101,      // plain item
    kSword = 201,     // kind 1, sex 1, level 10, attack 100, sells for 77; strengthen 3 and 10 recorded
    kOldSword = 202,  // kind 1, attack 50: the worn one
    kArmour = 203,    // kind 2, defence 40 and max HP 300, from level 60
    kRing = 204,      // kind 3, both sexes, attack 5
    kDagger = 205,    // kind 1, attack 10: weaker than the worn sword
    kTall = 206,      // kind 11
    kOddKind = 207,   // kind -2^31, as a table cell may hold
};
const unsigned long long kWornSword = 7001, kWornArmour = 7002;
const int kHeroLevel = 30;

class TipsWorldTest : public bagtest::BagWorldTest {
protected:
    void SetUp() override
    {
        std::vector<int> ids = {100810005, 100810006, 100810007};
        for (int id = 100820001; id <= 100820053; ++id)
            ids.push_back(id);
        for (int id : ids)
            Word(id, "t" + std::to_string(id));
        BagWorldTest::SetUp();
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        BagWorldTest::HeroRecord(record);
        record.level = kHeroLevel;
        record.sex = 1;
        fixtures::EquipmentRecord sword;
        sword.instanceId = kWornSword;
        sword.templateId = kOldSword;
        fixtures::EquipmentRecord armour;
        armour.instanceId = kWornArmour;
        armour.templateId = kArmour;
        record.equipment = {sword, armour};
    }
    void WriteAssets() override
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kHerb}, {2, "草药"}, {3, 2}, {6, 99}, {15, 0}, {46, kHerb}}));
        auto equip = [&](int id, const char* name, int sex, int kind, int level, int attack, int defence, int hp) {
            // Every base value not named is 0.
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, id},      {2, name},     {3, 1},  {4, sex},
                                                                 {9, 77},      {14, kind},    {15, level}, {16, 10},
                                                                 {17, 0},      {18, attack},  {19, defence}, {22, hp},
                                                                 {43, 0},      {46, id},      {47, "301"}};
            for (int c : {20, 21, 23, 24, 25, 26, 27})
                cells.push_back({c, 0});
            items.AddRow(fixtures::LayoutRow(columns, cells));
        };
        equip(kSword, "青锋剑", 1, 1, 10, 100, 0, 0);
        equip(kOldSword, "旧剑", 0, 1, 1, 50, 0, 0);
        equip(kArmour, "铁甲", 0, 2, 60, 0, 40, 300);
        equip(kRing, "玉戒", 0, 3, 1, 5, 0, 0);
        equip(kDagger, "匕首", 0, 1, 1, 10, 0, 0);
        equip(kTall, "奇物", 2, 11, 1, 5, 0, 0);
        equip(kOddKind, "怪物", 0, -2147483647 - 1, 1, 5, 0, 0);
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));

        // Strengthen records: the sword at 3 (+9 attack) and at 10 (+30), the armour at 2.
        const std::vector<fixtures::Column> streng = fixtures::ItemStrengthTableColumns();
        fixtures::TableWriter strengthen(streng);
        auto bonus = [&](const char* key, int attack, int defence) {
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, key}, {16, attack}, {17, defence}};
            for (int c = 18; c <= 25; ++c)
                cells.push_back({c, 0});
            strengthen.AddRow(fixtures::LayoutRow(streng, cells));
        };
        bonus("201_3", 9, 0);
        bonus("201_10", 30, 0);
        bonus("203_2", 0, 4);
        ASSERT_TRUE(strengthen.WriteFile(Asset("res/d_item_strength.res")));

        // Gem levels: colour 1 at 2 and 7, colour 3 at 1, 2 and 7, colour 8 at 6; ten
        // attribute values summing to 10 x the level.
        const std::vector<fixtures::Column> gemColumns = fixtures::GemUpTableColumns();
        fixtures::TableWriter gems(gemColumns);
        auto gem = [&](const char* key, int level) {
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, key}, {2, "宝石"}, {6, "#ff0000"}, {9, "1_1"}};
            for (int c = 18; c <= 27; ++c)
                cells.push_back({c, level});
            gems.AddRow(fixtures::LayoutRow(gemColumns, cells));
        };
        gem("1_2", 2);
        gem("1_7", 7);
        gem("3_1", 1);
        gem("3_2", 2);
        gem("3_7", 7);
        gem("8_6", 6);
        ASSERT_TRUE(gems.WriteFile(Asset("res/d_gem_up.res")));
        fixtures::TableWriter activation(fixtures::GemActivationTableColumns());
        ASSERT_TRUE(activation.WriteFile(Asset("res/d_gem_activation.res")));

        // Appended attributes of the sword: every range 100 to 100.
        const std::vector<fixtures::Column> appendColumns = fixtures::EquipAppendTableColumns();
        fixtures::TableWriter append(appendColumns);
        std::vector<std::pair<int, fixtures::Cell>> cells = {{1, kSword}};
        for (int c = 2; c <= 31; ++c)
            cells.push_back({c, (c - 2) % 3 == 0 ? 0 : 100});
        append.AddRow(fixtures::LayoutRow(appendColumns, cells));
        ASSERT_TRUE(append.WriteFile(Asset("res/d_equip_append.res")));

        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets, m_tipLayout));
        ASSERT_TRUE(uiw::SaveTipsSheet(m_assets));
        ASSERT_TRUE(uiw::SaveBagWindowAssets(m_assets, {kHerb, kSword, kOldSword, kArmour, kRing, kDagger, kTall}));
    }

    static Dax::CTipsMgr& Tips()
    {
        Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
        EXPECT_NE(tips, nullptr);
        return *tips;
    }
    static Dax::CEquipTips& Main() { return Tips().GetEquipTips(); }
    static Dax::CEquipTips& Compare() { return Tips().GetCompareTips(); }

    // A piece of a template that the test owns (not in the bag).
    Dax::CEquipment* Piece(int templateId, unsigned long long instance, int strengthen = 0, int append = 0,
                           bool full = false, bool bound = false)
    {
        Dax::CItem* item = Dax::CBackPackage::CreateItem(templateId, nullptr);
        Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(item);
        EXPECT_NE(piece, nullptr) << templateId;
        if (!piece) {
            delete item;
            return nullptr;
        }
        piece->SetItemInstanceID(instance);
        piece->SetIntensifyLV(static_cast<unsigned char>(strengthen));
        piece->SetAttributs(static_cast<unsigned char>(append));
        piece->SetFullAppend(full ? 1 : 0);
        piece->SetIsBind(bound ? 1 : 0);
        m_pieces.emplace_back(piece);
        return piece;
    }
    // A bag piece in a cell; the bag owns it.
    Dax::CEquipment* BagPiece(int cell, int templateId, unsigned long long instance, bool bound = false)
    {
        Dax::CItem* item = Dax::CBackPackage::CreateItem(templateId, nullptr);
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instance);
        item->SetItemCurrentNum(1);
        item->SetIsBind(bound ? 1 : 0);
        const bool taken = Bag().AddItem(cell, item);
        EXPECT_TRUE(taken) << "cell " << cell;
        if (!taken)
            return nullptr;  // the bag deleted the item it refused
        return dynamic_cast<Dax::CEquipment*>(item);
    }

    // A touch-down (and its end) at a GL point through the engine, as the platform side
    // delivers it; then one frame for the posted messages.
    void Touch(const engine::Vec2& gl)
    {
        TouchAt(gl);
        Frames(1);
    }
    // A point inside an open tip's window, in GL coordinates.
    static engine::Vec2 Inside(Dax::CEquipTips& tip)
    {
        Dax::CWidgetForm* window = tip.GetWindow();
        EXPECT_NE(window, nullptr);
        if (!window)
            return engine::Vec2();
        const engine::Size& size = window->getContentSize();
        return window->convertToWorldSpace(engine::Vec2(size.width / 2, size.height * 3 / 4));
    }

    template <class W>
    static W* In(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(form, name);
        return text ? text->GetText() : std::string("<none>");
    }
    static bool Shows(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CWidget* widget = In<Dax::CWidget>(form, name);
        return widget && widget->isVisible();
    }
    static std::string ImageOf(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticImage* image = In<Dax::CStaticImage>(form, name);
        return image ? image->GetStrImage() : std::string("<none>");
    }

    // The client messages among ids the main loop took since the last call, with payloads.
    std::vector<hudtest::Handled> Posted(std::initializer_list<unsigned int> ids)
    {
        std::vector<hudtest::Handled> out;
        for (const hudtest::Handled& h : TakeHandled())
            for (unsigned int id : ids)
                if (h.id == id)
                    out.push_back(h);
        return out;
    }

    uiw::EquipTipLayoutOptions m_tipLayout;
    std::vector<std::unique_ptr<Dax::CEquipment>> m_pieces;
};

}  // namespace tipstest
