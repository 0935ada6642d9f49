#pragma once
// The plain text, task reward, team member, ning-quan-lu and dungeon description tips on
// the whole client in the game world, the server on loopback: an item table with reward
// equipment (the blades with strengthening-10 records), a plain item, the ning-quan-lu item and the dungeon rewards (the experience
// row -4 and item 1001), the zone activity and character tables, the tips' layouts, the
// item tip's layouts and the tip sheet; a hero of level 30, sex 1, wearing a sword.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../inventory/BagKit.h"
#include "Activity/Task/ItemInfo.h"
#include "Config/CEquipment.h"
#include "Config/CharacterMgr.h"
#include "Engine/Log.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/Tips/ZoneDescTips.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/BagWindowLayouts.h"
#include "ui/ItemTipLayouts.h"
#include "ui/TipsLayouts.h"
#include "ui/TipsTextLayouts.h"

namespace tipstext {

enum : int {
    kHerb = 101,        // plain item, sells for 12
    kDew = 18174,       // the ning-quan-lu item, sells for 30
    kWornSword = 301,   // kind 1, attack 50: what the hero wears
    kRewardBlade = 302, // kind 1, sex 2, level 40, attack 120 and defence 20, sells for 66
    kRewardArmour = 303, // kind 2 (nothing worn there), five base attributes
    kWeakBlade = 304,   // kind 1, attack 10
    kOddKind = 305,     // kind 12, sex 0
    kRewardItem = 1001, // a plain dungeon reward
    kExperience = -4,   // the experience row of the rewards
};
const unsigned long long kWornInstance = 9001;
const int kHeroLevel = 30;
const int kZone = 3001;        // a story zone with rewards
const int kOpenZone = 3002;    // a zone without a daily limit
const int kBrokenZone = 3003;  // bad reward entries

class TipsTextTest : public bagtest::BagWorldTest {
protected:
    void SetUp() override
    {
        // Each text the tips read is "t<id>" unless a test's own Texts() say otherwise.
        std::vector<int> ids = {103820003, 106620063, 109420043};
        for (int id = 101410126; id <= 101410154; ++id)
            ids.push_back(id);
        for (int id = 104110015; id <= 104110020; ++id)
            ids.push_back(id);
        for (int id : ids)
            Word(id, T(id));
        for (const auto& w : Texts())
            Word(w.first, w.second);
        BagWorldTest::SetUp();
    }

    // Texts a test gives its own wording (or adds).
    virtual std::vector<std::pair<int, std::string>> Texts() const { return {}; }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        BagWorldTest::HeroRecord(record);
        record.level = kHeroLevel;
        record.sex = 1;
        fixtures::EquipmentRecord sword;
        sword.instanceId = kWornInstance;
        sword.templateId = kWornSword;
        record.equipment = {sword};
    }

    void WriteAssets() override
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        auto item = [&](int id, const char* name, int price) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, 2}, {6, 99}, {9, price}, {15, 0}, {46, id}}));
        };
        item(kHerb, "草药", 12);
        item(kDew, "凝泉露", 30);
        item(kRewardItem, "宝箱", 5);
        item(kExperience, "经验", 0);
        // Base values in the order attack, defence, crit, dodge, max HP, max MP, max SP,
        // attack speed (columns 18 to 25).
        auto equip = [&](int id, const char* name, int sex, int kind, int level, std::vector<int> base) {
            base.resize(8, 0);
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, id},  {2, name}, {3, 1},  {4, sex},
                                                                 {9, 66},  {14, kind}, {15, level}, {16, 10},
                                                                 {17, 0},  {43, 0},    {46, id},    {47, "301"}};
            for (int c = 0; c < 8; ++c)
                cells.push_back({18 + c, base[c]});
            for (int c : {26, 27})
                cells.push_back({c, 0});
            items.AddRow(fixtures::LayoutRow(columns, cells));
        };
        equip(kWornSword, "旧剑", 0, 1, 1, {50});
        equip(kRewardBlade, "赤霄", 2, 1, 40, {120, 20});
        equip(kRewardArmour, "玄甲", 1, 2, 20, {0, 30, 4, 5, 200, 0, 0, 7});
        equip(kWeakBlade, "木剑", 0, 1, 1, {10});
        equip(kOddKind, "怪物", 0, 12, 1, {3});
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));

        // Strengthening 10 of the blades: +30 attack each.
        const std::vector<fixtures::Column> strengColumns = fixtures::ItemStrengthTableColumns();
        fixtures::TableWriter streng(strengColumns);
        for (const char* key : {"301_10", "302_10", "304_10"}) {
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, key}, {16, 30}, {17, 0}};
            for (int c = 18; c <= 25; ++c)
                cells.push_back({c, 0});
            streng.AddRow(fixtures::LayoutRow(strengColumns, cells));
        }
        ASSERT_TRUE(streng.WriteFile(Asset("res/d_item_strength.res")));

        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        auto zone = [&](int id, const char* name, const char* open, int daily, const std::string& reward) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = id;
            spec.name = name;
            spec.openTime = open;
            spec.dailyTimes = daily;
            spec.reward = reward;
            spec.introduction = std::string(name) + "的介绍";
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        };
        zone(kZone, "天门阵", "[*][*][*][w1w3][19:00]", 2, ZoneReward());
        zone(kOpenZone, "无尽塔", "[*][*][*][*][20:00-22:00]", -1, "");
        zone(kBrokenZone, "乱石滩", "[*][*][*][*]", 1, "1001_1_2_3;7777_1;1001_2;abc");
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));

        fixtures::TableWriter levels(fixtures::CharacterTableColumns());
        levels.AddRow(fixtures::CharacterRow(kHeroLevel, 100, 7, 9));
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_character.res")));
        // The level table is read once per process: this test's replaces an earlier test's.
        Dax::CCharacterMgr::GetInstance()->Init();

        ASSERT_TRUE(uiw::SaveTipsTextLayouts(m_assets));
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveTipsSheet(m_assets, {"tips_print_yibangding.png"}));
        ASSERT_TRUE(uiw::SaveBagWindowAssets(m_assets, {kHerb, kDew, kRewardItem, kWornSword, kRewardBlade,
                                                        kRewardArmour, kWeakBlade, kOddKind}));
    }
    // What a test's zone rewards hold; the level record's basic experience is 100.
    virtual std::string ZoneReward() const { return "-4_2_3;1001_5"; }

    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(BagWorldTest::Enter());
        // The level table is read once per process, on its first use.
        ASSERT_NE(Dax::CCharacterMgr::GetInstance()->GetCharacter(kHeroLevel), nullptr);
    }

    static Dax::CTipsMgr& Tips()
    {
        Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
        EXPECT_NE(tips, nullptr);
        return *tips;
    }

    // An item of a template that the test owns (not in the bag).
    Dax::CItem* Owned(int templateId, unsigned long long instance = 1, int count = 1)
    {
        Dax::CItem* item = Dax::CBackPackage::CreateItem(templateId, nullptr);
        EXPECT_NE(item, nullptr) << templateId;
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instance);
        item->SetItemCurrentNum(count);
        m_owned.emplace_back(item);
        return item;
    }

    // A touch-down and its end at a GL point; then one frame for the posted messages.
    void Touch(const engine::Vec2& gl)
    {
        TouchAt(gl);
        Frames(1);
    }
    static engine::Vec2 Centre(Dax::CWidget* widget)
    {
        EXPECT_NE(widget, nullptr);
        if (!widget)
            return engine::Vec2();
        const engine::Size& size = widget->getContentSize();
        return widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A press and release on a widget, as the player taps it, then one frame.
    void Press(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        Touch(Centre(widget));
    }

    template <class W>
    static W* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(form, name);
        return text ? text->GetText() : std::string("<none>");
    }
    static bool Shows(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CWidget* widget = In<Dax::CWidget>(form, name);
        return widget && widget->isVisible();
    }
    static std::string ImageOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticImage* image = In<Dax::CStaticImage>(form, name);
        return image ? image->GetStrImage() : std::string("<none>");
    }
    static bool Registered(Dax::CWidgetForm* window)
    {
        return window && window->getParent() == Windows();
    }
    // Registered windows of a root form name.
    static int WindowsNamed(const std::string& name)
    {
        int n = 0;
        for (engine::Node* child : Windows()->getChildren()) {
            Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
            n += form && form->GetName() == name ? 1 : 0;
        }
        return n;
    }
    static std::string T(int id) { return "t" + std::to_string(id); }
    // Lines of the engine log since the last clear that name all of `words`.
    static int LogLinesNaming(std::initializer_list<std::string> words)
    {
        int n = 0;
        for (const engine::Log::Entry& entry : engine::Log::entries()) {
            bool all = true;
            for (const std::string& word : words)
                all = all && entry.text.find(word) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }

    // The client messages among ids the main loop took since the last call.
    std::vector<unsigned int> PostedOf(std::initializer_list<unsigned int> ids) { return TakeHandledOf(ids); }

    std::vector<std::unique_ptr<Dax::CItem>> m_owned;
};

}  // namespace tipstext
