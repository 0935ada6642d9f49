#pragma once
// The item, reputation and help tips in the game world: their layouts, an item table
// with the templates whose ids steer the item tip, the stone and collection tables of
// the special windows, the texts "t<id>" they name, items put into the hero's bag, and
// the tip's widgets by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/BagRecords.h"
#include "fixtures/Layouts.h"
#include "fixtures/TableLayouts.h"
#include "WidgetTap.h"
#include "ui/HubLayouts.h"
#include "ui/ItemTipLayouts.h"

namespace tiptest {

// Templates of the kit's item table (type, buy price, sell price, level, quality).
enum : int {
    kPotion = 6101,     // type 2, batch use, bought for 50, sold for 30, level 10, quality 3
    kOre = 6102,        // type 3, no shop sells it, sold for 7, level 200, quality 0
    kQuest = 6103,      // type 11
    kSealed = 20516,    // type 2, never used from its tip
    kToken = 18137,     // type 3, never dropped
    kListed = 1001,     // type 3, used from the bag by its id
    kWine = 16023,      // descriptions with a number by hero level
    kBrew = 16017,
    kTea = 16018,
    kStarEdge = 18262,  // just below the star stones
    kStarEdge2 = 18263,
    kCloakEdge = 18190, // just below the cloak stones
    kCloakEdge2 = 18191,
    kStarStone = 18264,
    kCloakStone = 18192,
    kStarStone4 = 18265,  // four values
    kStarNoRow = 18266,   // no stone row
    kFrag = 18001,      // album record 1
    kFrag2 = 18004,     // album record 2
    kFragLost = 18124,  // no album record
};
const char* const kPotionText = "药水的说明";

// Every text the three tips name, written "t<id>".
inline std::vector<int> TipTextIds()
{
    return {100810001, 100810002, 100810003, 100810004, 100820054, 100820055, 100820056, 100820057, 100820058,
            100820059, 100820060, 100820061, 108220013, 108620001, 108620002, 108620012, 108620019, 108620020,
            108620021, 108620022, 108620023, 108620024, 108620025, 107220100, 101410034, 110520056, 110510013,
            110510014, 110510015, 110510016, 110710009, 110710011, 110720031, 110720022, 110520009, 110520010,
            110520012, 110520013, 110520014, 110520015, 105920141, 111400001, 111400002, 111400003, 103220055,
            103220071, 103220061};
}

// A touch at a design point, handed to the widget registry in view coordinates.
struct TipTouch {
    TipTouch(float x, float y) : touch(new engine::Touch(1))
    {
        touch->startAt(engine::Director::getInstance()->convertToUI(engine::Vec2(x, y)));
    }
    ~TipTouch() { touch->release(); }
    engine::Touch* get() { return touch; }
    engine::Touch* touch;
};

class ItemTipTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        for (int id : TipTextIds())
            Word(id, "t" + std::to_string(id));
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        auto item = [&](int id, const char* name, int type, int buy, int sell, int level, int quality,
                        const char* text, int batch) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, type}, {6, 99}, {7, buy}, {9, sell},
                                                       {15, level}, {39, 0}, {43, quality}, {45, text}, {46, id},
                                                       {53, batch}}));
        };
        item(kPotion, "药水", 2, 50, 30, 10, 3, kPotionText, 1);
        item(kOre, "矿石", 3, 0, 7, 200, 0, "矿", 0);
        item(kQuest, "信物", 11, 0, 0, 1, 1, "信", 0);
        item(kSealed, "封印", 2, 10, 1, 1, 1, "封", 0);
        item(kToken, "令牌", 3, 10, 1, 1, 1, "令", 0);
        item(kListed, "礼包", 3, 10, 1, 1, 1, "包", 0);
        item(kWine, "酒", 3, 10, 1, 1, 2, "经验", 0);
        item(kBrew, "酿", 3, 10, 1, 1, 2, "经验", 0);
        item(kTea, "茶", 3, 10, 1, 1, 2, "经验", 0);
        for (int id : {kStarEdge, kStarEdge2, kCloakEdge, kCloakEdge2})
            item(id, "石", 3, 10, 1, 1, 1, "石", 0);
        item(kStarStone, "星石", 3, 0, 5, 30, 4, "星", 0);
        item(kCloakStone, "披石", 3, 0, 5, 30, 4, "披", 0);
        item(kStarStone4, "四星石", 3, 0, 5, 30, 4, "星", 0);
        item(kStarNoRow, "空星石", 3, 0, 5, 30, 4, "星", 0);
        for (int id : std::vector<int>{18000, kFrag, 18002, 18003, kFrag2, kFragLost})
            item(id, "碎片", 3, 0, 1, 1, 1, "碎片说明", 0);
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));

        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        if (!m_levelValues.empty())
            globals.AddRow({8000, 0, m_levelValues});
        globals.AddRow({1050, 0, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));

        // Stones: columns 7 to 12 are the six values.
        std::vector<fixtures::Column> stone;
        for (int c = 1; c <= 12; ++c)
            stone.push_back({"c" + std::to_string(c), fixtures::kInt32});
        fixtures::TableWriter stars(stone);
        stars.AddRow({kStarStone, 1, 1, 0, 2, 0, 10, 0, 0, 0, 0, 5});
        stars.AddRow({kStarStone4, 2, 1, 0, 2, 0, 1, 2, 3, 4, 0, 0});
        ASSERT_TRUE(stars.WriteFile(Asset("res/d_star_array_stone.res")));
        fixtures::TableWriter cloaks(stone);
        cloaks.AddRow({kCloakStone, 1, 1, 0, 2, 0, 10, 0, 0, 0, 0, 5});
        ASSERT_TRUE(cloaks.WriteFile(Asset("res/d_cloak_stone.res")));

        // Album records 1 (page type 1, fragments 18000-18003) and 2 (page type 2).
        std::vector<fixtures::Column> collect = {{"id", fixtures::kInt32}, {"page", fixtures::kInt32},
                                                 {"name", fixtures::kString32}};
        for (int g = 0; g < 10; ++g) {
            collect.push_back({"item", fixtures::kInt32});
            collect.push_back({"value", fixtures::kInt32});
            collect.push_back({"text", fixtures::kString32});
        }
        collect.push_back({"buff", fixtures::kInt32});
        collect.push_back({"tail", fixtures::kString32});
        fixtures::TableWriter album(collect);
        auto record = [&](int id, int page, const char* name, int first) {
            fixtures::Row row = {id, page, name};
            for (int g = 0; g < 10; ++g) {
                const int itemId = g < 4 ? first + g : 0;
                row.push_back(itemId);
                row.push_back(0);
                row.push_back(itemId ? "碎片" + std::to_string(itemId) : std::string());
            }
            row.push_back(1);
            row.push_back("");
            album.AddRow(row);
        };
        record(1, m_albumPages[0], "琵琶", 18000);
        record(2, m_albumPages[1], "铜樽", 18004);
        ASSERT_TRUE(album.WriteFile(Asset("res/d_collect.res")));
        ExtraAssets();
    }
    virtual void ExtraAssets() {}
    // The page types of album records 1 and 2.
    int m_albumPages[2] = {1, 2};

    // Into the game world, with the item box's grid sheet loaded (the login's job).
    void EnterTips()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
    }

    // The text of global constant 8000, written when not empty.
    std::string m_levelValues;

    static Dax::CBackPackage& Bag()
    {
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        EXPECT_NE(bag, nullptr);
        return *bag;
    }
    static Dax::CTipsMgr& Tips()
    {
        Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
        EXPECT_NE(tips, nullptr);
        return *tips;
    }
    static Dax::CItemTips& Tip() { return Tips().GetItemTips(); }

    // A new item of a template, not in the bag; the caller owns it.
    static Dax::CItem* MakeItem(int templateId, unsigned long long instanceId, int count = 1, bool bound = false,
                                long long lostTime = 0)
    {
        Dax::CItem* item = Dax::CBackPackage::CreateItem(templateId, nullptr);
        EXPECT_NE(item, nullptr) << templateId;
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        item->SetLostTime(lostTime);
        return item;
    }
    // An item of a template in a bag cell (1-based).
    static Dax::CItem* PutItem(int cell, int templateId, unsigned long long instanceId, int count = 1,
                               bool bound = false, long long lostTime = 0)
    {
        Dax::CItem* item = MakeItem(templateId, instanceId, count, bound, lostTime);
        if (!item)
            return nullptr;
        const bool added = Bag().AddItem(cell, item);
        EXPECT_TRUE(added) << "cell " << cell;
        // A refused item was the bag's to delete: there is none to hand back.
        return added ? item : nullptr;
    }

    // A tap on a widget of a tip, straight through the widget registry: the world's own
    // touch-down first asks the tips manager, whose hit test is the manager's to show.
    static void TapInTip(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(Windows(), nullptr);
        EXPECT_TRUE(TapThrough<TipTouch>(*Windows(), widget)) << "the registry took the touch";
    }

    template <class W>
    static W* Child(const char* name)
    {
        Dax::CWidgetForm* form = Tip().GetWindow();
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    static Dax::CButton* Button(const char* name) { return Child<Dax::CButton>(name); }
    static std::string Text(const char* name)
    {
        Dax::CStaticText* text = Child<Dax::CStaticText>(name);
        return text ? text->GetText() : std::string("<none>");
    }
    static bool Visible(const char* name)
    {
        Dax::CWidget* widget = Child<Dax::CWidget>(name);
        return widget && widget->isVisible();
    }
    // A text of the scroll content under "flip_area".
    static Dax::CStaticText* ContentText(const char* name)
    {
        Dax::CScrollWidget* flip = Child<Dax::CScrollWidget>("flip_area");
        Dax::CWidgetForm* content = flip ? flip->GetContainer() : nullptr;
        return content ? dynamic_cast<Dax::CStaticText*>(content->GetChild(name)) : nullptr;
    }
    static std::string ContentWords(const char* name)
    {
        Dax::CStaticText* text = ContentText(name);
        return text ? text->GetText() : std::string("<none>");
    }

    // The ids among `ids` the main loop handled since the last take.
    std::vector<unsigned int> PostedOf(std::initializer_list<unsigned int> ids) { return TakeHandledOf(ids); }
    // Payloads of one id handled since the last take (the others dropped).
    std::vector<std::string> PayloadsOf(unsigned int id)
    {
        std::vector<std::string> out;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == id)
                out.push_back(h.payload);
        return out;
    }
    // The discard requests (104209, 32-bit cell) the server got.
    std::vector<int> DiscardRequests(size_t expected = 0)
    {
        std::vector<int> cells;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kBagDiscardRequest, expected)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()));
            cells.push_back(in.ReadINT());
        }
        return cells;
    }
};

// The tutorial's operator events on the public bus, as (operation, state).
class OperatorLog : public CObjectBase {
public:
    void Attach()
    {
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &OperatorLog::On);
    }
    void Detach() { m_listeners.Clear(); }
    std::vector<std::pair<int, int>> Take()
    {
        std::vector<std::pair<int, int>> out;
        out.swap(m_seen);
        return out;
    }
    ~OperatorLog() override { Detach(); }

private:
    void On(COperatorEvent& e) { m_seen.push_back({e.nOperateId, e.nValue}); }
    CListenerSet m_listeners;
    std::vector<std::pair<int, int>> m_seen;
};

}  // namespace tiptest
