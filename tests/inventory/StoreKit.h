#pragma once
// The warehouse on the item-use kit: an item table of its own (type codes 1, 2, 3 and 7,
// stack limits 20, 99, 1 and 0), the warehouse window, its grid and the count editor's
// layout, the cell-opening table, the warehouse singleton and its window read back, and
// the server's warehouse messages sent over loopback or handed to the warehouse directly.

#include <string>
#include <vector>

#include "ItemUseKit.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Stock/StoreUI.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/StoreRecords.h"
#include "ui/StorageLayouts.h"

namespace storetest {

using invtest::P;

enum : int {
    kHerb = 501,      // type 2, stacks of 20
    kOre = 502,       // type 3, stacks of 99
    kCharm = 503,     // type 7, stacks of 99
    kRing = 504,      // type 1, stacks of 99
    kSeal = 505,      // type 2, does not stack
    kBroken = 506,    // type 2, stack limit 0 in its row
};
const int kNpc = 7001;

inline fixtures::BagItemRecord Rec(uint64_t instance, int templateId, int cell, int count = 1)
{
    fixtures::BagItemRecord r;
    r.instanceId = instance;
    r.templateId = templateId;
    r.cell = cell;
    r.count = count;
    return r;
}

class StoreTest : public invtest::ItemUseTest {
protected:
    void SetUp() override
    {
        Words({100720003, 100720004, 105720001, 105720002, 105720004, 105720005, 105720007, 105710001, 105710002,
               105710003, 105710004, 105710005, 105710006, 105710007, 105710008, 105710009});
        ItemUseTest::SetUp();
    }
    void WriteAssets() override
    {
        ItemUseTest::WriteAssets();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        struct Def {
            int id;
            const char* name;
            int type;
            int stack;
        };
        const Def defs[] = {{kHerb, "草药", 2, 20}, {kOre, "矿石", 3, 99}, {kCharm, "护符", 7, 99},
                            {kRing, "戒指", 1, 99},  {kSeal, "印章", 2, 1},  {kBroken, "残片", 2, 0},
                            {invtest::kPotion, "药水", 2, 99}};
        for (const Def& d : defs)
            items.AddRow(fixtures::LayoutRow(columns, {{1, d.id}, {2, d.name}, {3, d.type}, {6, d.stack}, {15, 0},
                                                       {46, d.id}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        ASSERT_TRUE(uiw::SaveStorageAssets(m_assets, m_storageLayout));
        fixtures::TableWriter grid(fixtures::BackpackGridTableColumns());
        for (int cell = 1; cell <= 200; ++cell)
            grid.AddRow({"2_" + std::to_string(cell), 2, cell, 100, 10 * cell, 0, 0});
        ASSERT_TRUE(grid.WriteFile(Asset("res/d_backpack_grid.res")));
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.openCells = static_cast<uint16_t>(m_bagCells); }

    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(ItemUseTest::Enter());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/storage.plist");
        ASSERT_NE(Store(), nullptr);
    }

    static Dax::CStoreUI* Store() { return Dax::CStoreUI::GetInstance(); }
    static Dax::CWidgetForm* Win() { return Store() ? Store()->GetWindow() : nullptr; }
    static Dax::CItemIconBox* Cell(int index) { return Store() ? Store()->GetCellIcon(index) : nullptr; }
    static Dax::CItem* ItemIn(int index)
    {
        Dax::CItemIconBox* icon = Cell(index);
        return icon ? icon->GetBindingItem() : nullptr;
    }
    template <class W>
    static W* Child(const char* name)
    {
        return Win() ? dynamic_cast<W*>(Win()->GetChild(name)) : nullptr;
    }
    static std::string SpaceText()
    {
        Dax::CStaticText* text = Child<Dax::CStaticText>("static_txt_gezikongjian");
        return text ? text->GetText() : std::string("<none>");
    }
    static Dax::CRadioGroup* Tabs() { return Child<Dax::CRadioGroup>("radiogroup"); }

    // 10064 through the main queue, as the NPC dialog posts it.
    void Open(int npc = kNpc)
    {
        Post(MsgId::kWarehouseOpen, P().i32(npc));
        Frames(2);
    }
    // A server message, run until the main loop handled it.
    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        size_t before = 0;
        for (const hudtest::Handled& h : m_handled)
            before += h.id == id ? 1 : 0;
        ServerSends(id, fixtures::AsString(payload));
        ASSERT_TRUE(UntilHandled(id, before + 1)) << id;
        Frames(1);
    }
    // A message handed to the warehouse as the hub does, without the connection.
    static void Feed(unsigned int id, const fixtures::Bytes& payload)
    {
        Store()->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    void Content(int opened, const std::vector<fixtures::BagItemRecord>& items)
    {
        fixtures::StoreContent content;
        content.openCells = opened;
        content.items = items;
        Feed(MsgId::kStoreContent, content.Encode());
    }
    // The window open at kNpc with the content, what it sent and posted forgotten.
    void OpenWith(int opened, const std::vector<fixtures::BagItemRecord>& items)
    {
        Open();
        ASSERT_NE(Win(), nullptr);
        const size_t asked = m_game.framesWithId(MsgId::kStoreCellTimeRequest).size();
        Content(opened, items);
        // The content's time request is at the server before the test's own start.
        ASSERT_TRUE(kerneltest::FramesUntil(
            [&] { return m_game.framesWithId(MsgId::kStoreCellTimeRequest).size() > asked; }));
        Mark();
    }

    // Every cell's content and lock, the counts and the next opening: a before-and-after view.
    static std::string Snapshot()
    {
        std::string out;
        Dax::CStoreUI* s = Store();
        out += "opened " + std::to_string(s->GetOpenGridCount()) + " used " + std::to_string(s->GetUsedGridCount()) +
               " next " + std::to_string(s->GetNextCell()) + " items " + std::to_string(s->GetItemList().size()) + ";";
        for (int i = 0; i < Dax::CStoreUI::kMaxCells; ++i) {
            Dax::CItemIconBox* icon = Cell(i);
            if (!icon)
                continue;
            if (Dax::CItem* item = icon->GetBindingItem())
                out += std::to_string(i) + ":" + std::to_string(item->GetItemInstanceID()) + "x" +
                       std::to_string(item->GetItemCurrentNum()) + ";";
            else if (!icon->GetIsFreeze())
                out += std::to_string(i) + ":-;";
        }
        return out + "space " + SpaceText();
    }

    static std::string Int(int v) { return P().i32(v); }

    int m_bagCells = 40;
    uiw::StorageLayoutOptions m_storageLayout;
};

} // namespace storetest
