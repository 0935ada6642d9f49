#pragma once
// What the popup, banner, counter and mask tests share on top of the HUD fixture: the
// pieces' layouts and sheets, an item table with the pieces of equipment and the items
// the popups show, the global constants the popups read (notice pictures 1003, buff
// items 1050, important items 1059), the texts they name, a way to put items into the
// hero's bag and taps through the engine's touch dispatcher.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Director.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "HudFixture.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CWidget.h"
#include "fixtures/Layouts.h"
#include "fixtures/TableLayouts.h"
#include "ui/HudPopupLayouts.h"
#include "ui/ItemTipLayouts.h"

namespace hudtest {

// Templates of the item table the kit writes.
enum : int {
    kStrongSword = 5001,  // equipment, kind 2, attack 300
    kWeakSword = 5002,    // equipment, kind 2, attack 100
    kArmour = 5003,       // equipment, kind 3, attack 200
    kMidSword = 5004,     // equipment, kind 2, attack 200
    kHugeSword = 5005,    // equipment, kind 2, defence 2000000000: fight power 2e9
    kRottenSword = 5006,  // equipment, kind 2, defence -2000000000: fight power -2e9
    kPotion = 6001,       // batch use allowed
    kPill = 6002,         // no batch use
    kSeal = 6003,         // important (global constant 1059): text 106030001
    kBuffScroll = 6004,   // makes a buff (global constant 1050)
    kSpecial5 = 6005,     // item type 5
    kSpecial7 = 6007,     // item type 7
    kFlyCharm = 1015,     // item type 7, yet one of the templates whose stack count shows
    kDressBook = 3017,    // opens the character panel's page 6
    kSkillBook = 18138,   // opens the skill window's page 4
};
const int kSealConfirmText = 106030001;

class HudPopupTest : public HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteHudPopupAssets(m_assets));
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        auto equip = [&](int id, const char* name, int kind, int attack, int defence = 0) {
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, id}, {2, name}, {3, 1}, {4, 0}, {14, kind}, {15, 1}, {18, attack}, {19, defence}, {20, 0},
                          {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, id}, {47, "301"}}));
        };
        equip(kStrongSword, "强剑", 2, 300);
        equip(kWeakSword, "弱剑", 2, 100);
        equip(kArmour, "铠甲", 3, 200);
        equip(kMidSword, "中剑", 2, 200);
        equip(kHugeSword, "巨剑", 2, 0, 2000000000);
        equip(kRottenSword, "朽剑", 2, 0, -2000000000);
        auto item = [&](int id, const char* name, int type, int batch) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, type}, {6, 99}, {15, 1}, {46, id},
                                                       {53, batch}}));
        };
        item(kPotion, "药水", 2, 1);
        item(kPill, "丹药", 2, 0);
        item(kSeal, "玉玺", 2, 0);
        item(kBuffScroll, "卷轴", 2, 0);
        item(kSpecial5, "讨伐令", 5, 0);
        item(kSpecial7, "宝箱", 7, 0);
        item(kFlyCharm, "飞符", 7, 0);
        item(kDressBook, "衣谱", 2, 0);
        item(kSkillBook, "技能书", 2, 0);
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));

        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        globals.AddRow({1003, 0, std::to_string(kPotion) + "|0|notice_1," + std::to_string(kPill) + "|0|notice_2"});
        globals.AddRow({1004, 0, ""});
        globals.AddRow({1005, 0, ""});
        globals.AddRow({1009, 0, ""});
        globals.AddRow({1010, 0, ""});
        globals.AddRow({1050, 0, "1," + std::to_string(kBuffScroll)});
        globals.AddRow({1059, 0, std::to_string(kSeal) + "_" + std::to_string(kSealConfirmText)});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/hud_items.plist"),
                                               {kStrongSword, kWeakSword, kArmour, kMidSword, kHugeSword,
                                                kRottenSword, kPotion, kPill, kSeal, kBuffScroll, kSpecial5,
                                                kSpecial7, kFlyCharm, kDressBook, kSkillBook}));
        ExtraAssets();
    }
    virtual void ExtraAssets() {}

    static Dax::CBackPackage& Bag()
    {
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        EXPECT_NE(bag, nullptr);
        return *bag;
    }

    // An item of a template in a bag cell (1-based); equipment gets its strengthen level,
    // append level and full-append mark.
    Dax::CItem* PutItem(int cell, int templateId, unsigned long long instanceId, int count = 1, bool bound = false)
    {
        if (!m_pictures)
            m_pictures = engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/hud_items.plist");
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        EXPECT_NE(templates, nullptr);
        if (!templates)
            return nullptr;
        Dax::ITemplet* tpl = templates->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned int>(templateId));
        EXPECT_NE(tpl, nullptr) << templateId;
        if (!tpl)
            return nullptr;
        const Dax::EClassType type = tpl->Isa(Dax::ECT_EQUIPMENT) ? Dax::ECT_EQUIPMENT : Dax::ECT_ITEM;
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            templates->CreateObjectBySpcTP(type, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        EXPECT_TRUE(Bag().AddItem(cell, item)) << "cell " << cell;
        return item;
    }
    Dax::CEquipment* PutEquip(int cell, int templateId, unsigned long long instanceId, int strengthen = 0,
                              bool bound = true, bool fullAppend = false, int appendLevel = 0)
    {
        Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(PutItem(cell, templateId, instanceId, 1, bound));
        EXPECT_NE(piece, nullptr) << templateId;
        if (piece) {
            piece->SetIntensifyLV(static_cast<unsigned char>(strengthen));
            piece->SetFullAppend(fullAppend ? 1 : 0);
            piece->SetAttributs(static_cast<unsigned char>(appendLevel));
        }
        return piece;
    }

    static std::string EquipReport(unsigned long long id, int gain, int k1 = 0, int k2 = 0, int k3 = 0)
    {
        Dax::CDataBuff b;
        b.PushUInt64(id);
        b.PushInt(gain);
        b.PushInt(k1);
        b.PushInt(k2);
        b.PushInt(k3);
        return Bytes(b);
    }
    static std::string Id64(unsigned long long id)
    {
        Dax::CDataBuff b;
        b.PushUInt64(id);
        return Bytes(b);
    }
    static std::string Int32(int v)
    {
        Dax::CDataBuff b;
        b.PushInt(v);
        return Bytes(b);
    }


    // The use requests (104203: id, 64-bit instance, 32-bit count) the server got, after
    // waiting for `expected` of them (0: a short settle only).
    std::vector<std::pair<unsigned long long, int>> UseRequests(size_t expected = 0)
    {
        std::vector<std::pair<unsigned long long, int>> out;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kUseItemRequest, expected)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()));
            const unsigned long long id = in.ReadINT_64();
            const int count = in.ReadINT();
            EXPECT_FALSE(in.Failed());
            out.push_back({id, count});
        }
        return out;
    }

    bool m_pictures = false;

    // The payloads of a client id handled since the last take (the others dropped).
    std::vector<std::string> PayloadsOf(unsigned int id)
    {
        std::vector<std::string> out;
        for (const Handled& h : TakeHandled())
            if (h.id == id)
                out.push_back(h.payload);
        return out;
    }
};

} // namespace hudtest
