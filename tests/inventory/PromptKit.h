#pragma once
// What the prompt and goods-fly tests share on top of the HUD fixture: an item table
// whose pieces of equipment have chosen attributes, the notice rules of the global
// constants (add 1003, level 1004, map 1005, rare 1009), the pictures of the goods
// that fly, the function-button row's layouts, a hero of level 20 wearing a sword, and
// readers of the popups' payloads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Activity/Task/RoleTask.h"
#include "Config/CItem.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "ShowObject/SceneMgr.h"
#include "fixtures/BagRecords.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "ui/HudPopupLayouts.h"
#include "ui/HudRowLayouts.h"

namespace prompttest {

// Equipment of kind 2 (fight power = (14 attack + 10 defence + 40 crit + 40 dodge) / 10).
enum : int {
    kWornSword = 5102,  // worn: attack 50, crit 2, defence 1, dodge 1: power 83
    kBareSword = 5101,  // attack 60, crit 9: power 120, better than nothing worn
    kBetterSword = 5103, // attack 60, crit 9, defence 5, dodge 5: better in four
    kEqualSword = 5104, // the worn sword's numbers again
    kHighSword = 5105,  // as kBetterSword, lowest level 50
    kLadySword = 5106,  // as kBetterSword, for sex 2
    kCrystal = 5107,    // item type 13, an equipment class: attack 90
    kConquerToken = 6005, // item type 5
    kLevelBoxA = 8003,  // item type 7
    kLevelBoxB = 8010,  // item type 7
    kOddBox = 8030,     // item type 7 outside 8001-8020
    kAlways = 9121,     // plain item that always takes the equipment popup
    kTaskPrize = 9005,  // plain item the task scan prefers
    kPotion = 6001,     // plain item with an add notice and a rare rule
    kHerb = 6002,       // plain item with level and map notices
    kPlain = 6003,      // plain item no rule names
    kNoFly = 6004,      // its picture is "item_14000.png"
    kGodSword = 5108,   // attack 2000000000: power past the int's top
    kCursedSword = 5109, // attack -2000000000: power past the int's bottom
};
const int kSwordKind = 2;
const int kHeroLevel = 20;
const int kPromptMap = 3001;

// One 286 payload.
struct SEquipPrompt {
    unsigned long long id = 0;
    int gain = 0;
    int codes[3] = {0, 0, 0};
    bool operator==(const SEquipPrompt& o) const
    {
        return id == o.id && gain == o.gain && codes[0] == o.codes[0] && codes[1] == o.codes[1] &&
               codes[2] == o.codes[2];
    }
};
inline std::ostream& operator<<(std::ostream& out, const SEquipPrompt& p)
{
    return out << "{" << p.id << ", gain " << p.gain << ", " << p.codes[0] << " " << p.codes[1] << " " << p.codes[2]
               << "}";
}

class PromptTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteHudPopupAssets(m_assets));
        ASSERT_TRUE(uiw::SaveHudRowAssets(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        auto equip = [&](int id, int type, int sex, int level, int attack, int crit, int defence, int dodge) {
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, id}, {2, "剑"}, {3, type}, {4, sex}, {14, kSwordKind}, {15, level}, {16, 10},
                          {18, attack}, {19, defence}, {20, crit}, {21, dodge}, {22, 0}, {23, 0}, {24, 0}, {25, 0},
                          {26, 0}, {27, 0}, {46, id}, {47, "301"}}));
        };
        equip(kWornSword, 1, 0, 1, 50, 2, 1, 1);
        equip(kBareSword, 1, 0, 1, 60, 9, 0, 0);
        equip(kBetterSword, 1, 0, 1, 60, 9, 5, 5);
        equip(kEqualSword, 1, 0, 1, 50, 2, 1, 1);
        equip(kHighSword, 1, 0, 50, 60, 9, 5, 5);
        equip(kLadySword, 1, 2, 1, 60, 9, 5, 5);
        equip(kCrystal, 13, 0, 1, 90, 0, 0, 0);
        equip(kGodSword, 1, 0, 1, 2000000000, 0, 0, 0);
        equip(kCursedSword, 1, 0, 1, -2000000000, 0, 0, 0);
        auto item = [&](int id, int type, int level, int icon) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "物品"}, {3, type}, {6, 99}, {15, level},
                                                       {46, icon}}));
        };
        item(kConquerToken, 5, 1, kConquerToken);
        item(kLevelBoxA, 7, 1, kLevelBoxA);
        item(kLevelBoxB, 7, 1, kLevelBoxB);
        item(kOddBox, 7, 1, kOddBox);
        item(kAlways, 2, 1, kAlways);
        item(kTaskPrize, 2, 1, kTaskPrize);
        item(kPotion, 2, 1, kPotion);
        item(kHerb, 2, 1, kHerb);
        item(kPlain, 2, 1, kPlain);
        item(kNoFly, 2, 1, 14000);
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));

        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        // Add notices: template|x|picture.
        globals.AddRow({1003, 0, std::to_string(kPotion) + "|0|notice_1," + std::to_string(kAlways) + "|0|notice_2"});
        // Level and map notices: template|kind|text|levels or maps.
        globals.AddRow({1004, 0, std::to_string(kHerb) + "|1|herb|21|22," + std::to_string(kBareSword) + "|2|sword|21"});
        globals.AddRow({1005, 0, std::to_string(kBareSword) + "|2|sword|" + std::to_string(kPromptMap) + "," +
                                     std::to_string(kPotion) + "|1|potion|" + std::to_string(kPromptMap)});
        // Rare items: template_level bound (the hero's level must be below it).
        globals.AddRow({1009, 0, std::to_string(kPotion) + "_30," + std::to_string(kPlain) + "_10"});
        globals.AddRow({1010, 0, ""});
        globals.AddRow({1050, 0, ""});
        globals.AddRow({1059, 0, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/prompt_items.plist"),
                                               {kBareSword, kPotion, kPlain, kHerb, 14000}));
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = kHeroLevel;
        record.sex = 1;
        fixtures::EquipmentRecord worn;
        worn.instanceId = 700;
        worn.templateId = m_wornTemplate;
        if (m_wearSword)
            record.equipment.push_back(worn);
        record.openCells = 40;
        record.items = m_startItems;
    }

    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/prompt_items.plist"));
        TakeHandled();
    }

    static Dax::CBackPackage& Bag()
    {
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        EXPECT_NE(bag, nullptr);
        return *bag;
    }

    // An item record of the enter data or of 104102.
    static fixtures::BagItemRecord Record(unsigned long long id, int templateId, int cell, int count = 1)
    {
        fixtures::BagItemRecord r;
        r.instanceId = id;
        r.templateId = templateId;
        r.cell = cell;
        r.count = count;
        return r;
    }
    // The server adds an item (prompt flag as given) and the main loop handles it.
    void ServerAdds(unsigned long long id, int templateId, int cell, uint8_t promptFlag = 1, int count = 1)
    {
        fixtures::BagItemAdded added;
        added.item = Record(id, templateId, cell, count);
        added.promptFlag = promptFlag;
        ServerSends(MsgId::kBagItemAdded, fixtures::AsString(added.Encode()));
        ASSERT_TRUE(UntilHandled(MsgId::kBagItemAdded));
        Frames(1);
    }
    void ServerChanges(unsigned long long id, int templateId, int cell, int count)
    {
        fixtures::BagItemChanged changed;
        changed.instanceId = id;
        changed.templateId = templateId;
        changed.count = count;
        changed.targetCell = cell;
        ServerSends(MsgId::kBagItemChanged, fixtures::AsString(changed.Encode()));
        ASSERT_TRUE(UntilHandled(MsgId::kBagItemChanged));
        Frames(1);
    }

    // The prompts the main loop took since the last call: 286s, 299s and 10085s.
    struct SPrompts {
        std::vector<SEquipPrompt> equip;
        std::vector<unsigned long long> items;
        std::vector<int> rare;
        std::vector<unsigned int> order;
    };
    SPrompts TakePrompts()
    {
        SPrompts out;
        for (const hudtest::Handled& h : TakeHandled()) {
            Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
            if (h.id == MsgId::kNewEquipPrompt) {
                SEquipPrompt p;
                p.id = in.ReadINT_64();
                p.gain = in.ReadINT();
                for (int& code : p.codes)
                    code = in.ReadINT();
                EXPECT_FALSE(in.Failed()) << "286 of " << h.payload.size() << " bytes";
                out.equip.push_back(p);
            } else if (h.id == MsgId::kNewItemPrompt) {
                out.items.push_back(in.ReadINT_64());
                EXPECT_FALSE(in.Failed());
            } else if (h.id == MsgId::kBagRareItemNotice) {
                out.rare.push_back(in.ReadINT());
                EXPECT_FALSE(in.Failed());
            } else {
                continue;
            }
            out.order.push_back(h.id);
        }
        return out;
    }

    static size_t FlyShows()
    {
        Dax::CSceneMgr* scene = Dax::CSceneMgr::GetInstance();
        return scene ? scene->GetOtherShowCount() : 0;
    }

    bool m_wearSword = true;
    int m_wornTemplate = kWornSword;
    std::vector<fixtures::BagItemRecord> m_startItems;
};

} // namespace prompttest
