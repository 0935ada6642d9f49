#pragma once
// The bag window on the whole client in the game world: an item table with cool-downs
// (two potions of one public tier, an elixir of that tier without a cool-down of its
// own, a herb of another tier, two pieces of equipment), the window's layouts and
// sheets, the window logic of the hub, its cells and widgets, and a drop recorder
// installed as the "packUI" rule set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagKit.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Logic/Package/BagHero.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/DragRecords.h"
#include "ui/BagWindowLayouts.h"

namespace bagwin {

using hudtest::Handled;

enum : int {
    kPotion = 101,   // cool-down 10 000 ms, public tier 1 (10 000 ms), stacks of 99
    kTonic = 103,    // another template of tier 1
    kElixir = 104,   // no cool-down of its own, public tier 1 (5 000 ms)
    kHerb = 102,     // tier 2, no cool-downs
    kSword = 201,    // equipment, kind 1, for sex 1 from level 10
    kRobe = 202,     // equipment, kind 2, for both sexes
    kHighRing = 203, // equipment, kind 3, from level 60
    kWeddingRing = 18167,  // a wedding ring: it has a tip of its own
    kFragment = 18001,     // a collection item, kept by the album
    kGoldGoods = -2, // gold as goods: an item template, cool-down 4 000 ms, public tier 3
};
const std::vector<int> kPictures = {kPotion, kTonic, kElixir, kHerb, kSword, kRobe, kHighRing};

// One drop as the dispatcher got it.
struct SDrop {
    int sourceCell;
    unsigned long long sourceId;
    std::string targetKind;
    int targetCell;
};
inline std::vector<SDrop>& Drops()
{
    static std::vector<SDrop> drops;
    return drops;
}
inline void RecordDrop(const Dax::DragParam& source, const Dax::DragParam& target)
{
    const Dax::PackUIDragParam* from = dynamic_cast<const Dax::PackUIDragParam*>(&source);
    const Dax::PackUIDragParam* to = dynamic_cast<const Dax::PackUIDragParam*>(&target);
    Drops().push_back({from ? from->nCell : -1, from ? from->ullInstanceId : 0, target.kind, to ? to->nCell : -1});
}

class BagWindowTest : public bagtest::BagWorldTest {
protected:
    void SetUp() override
    {
        Words({100710019, 100710020, 100710021, 100710022, 100710023, 100710024, 100720001, 100720002, 100720003,
               100720004, 100720009, 200020007, 105720003, 105720006});
        BagWorldTest::SetUp();
    }
    void TearDown() override
    {
        Dax::CDragEvent::SetRuleSet("packUI", nullptr);
        Drops().clear();
        BagWorldTest::TearDown();
    }
    void WriteAssets() override
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        auto plain = [&](int id, const char* name, int cool, int tier, int publicCool, int colour) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, 2}, {6, 99}, {15, 0}, {29, cool},
                                                       {30, tier}, {31, publicCool}, {39, 0}, {43, colour}, {46, id}, {53, 0}}));
        };
        plain(kPotion, "药水", 10000, 1, 10000, 2);
        plain(kTonic, "补药", 10000, 1, 10000, 0);
        plain(kElixir, "灵丹", 0, 1, 5000, 0);
        plain(kHerb, "草药", 0, 2, 0, 0);
        plain(kWeddingRing, "同心戒", 0, 3, 0, 0);
        plain(kFragment, "残页", 0, 4, 0, 0);
        plain(kGoldGoods, "元宝", 4000, 3, 0, 0);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kSword}, {2, "剑"}, {3, 1}, {4, 1}, {14, 1}, {15, 10}, {46, kSword}, {39, 0}, {43, 0}, {29, 0}, {30, 9}, {31, 0}, {53, 0}, {47, "501"}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kRobe}, {2, "袍"}, {3, 1}, {4, 0}, {14, 2}, {15, 0}, {46, kRobe}, {39, 0}, {43, 0}, {29, 0}, {30, 9}, {31, 0}, {53, 0}, {47, "301"}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kHighRing}, {2, "戒"}, {3, 1}, {4, 0}, {14, 3}, {15, 60}, {46, kHighRing}, {39, 0}, {43, 0}, {29, 0}, {30, 9}, {31, 0}, {53, 0}, {47, "301"}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        ASSERT_TRUE(uiw::SaveBagWindowAssets(m_assets, kPictures, m_layout));
    }

    Dax::CBackPackageUILogic& Logic()
    {
        auto* logic = static_cast<Dax::CBackPackageUILogic*>(const_cast<void*>(Hub().FindPanel("m_pBackPackageUILogic")));
        EXPECT_NE(logic, nullptr);
        return *logic;
    }
    void Open()
    {
        Post(MsgId::kBagOpen);
        ASSERT_TRUE(FramesUntil([&] { return Logic().IsOpenedUI(); }));
        Frames(1);
    }
    Dax::CIcon* Icon(int cell)
    {
        const Dax::SItemIcon* c = Logic().GetCell(cell);
        return c ? c->m_pIcon : nullptr;
    }
    template <class W>
    W* Child(const char* name)
    {
        Dax::CWidgetForm* form = Logic().GetForm();
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    std::string Text(const char* name)
    {
        Dax::CStaticText* text = Child<Dax::CStaticText>(name);
        return text ? text->GetText() : std::string("<none>");
    }
    static engine::ProgressTimer* Mask(Dax::CIcon* icon)
    {
        return icon ? dynamic_cast<engine::ProgressTimer*>(icon->getChildByTag(Dax::CBackPackageUILogic::kMaskTag)) : nullptr;
    }
    // The frame name of a sprite, from the sheet it was made of.
    static std::string Frame(const engine::Sprite* sprite) { return sprite ? sprite->getFrameName() : std::string(); }

    // A bag item straight into a cell, announced as the model announces an added item.
    Dax::CItem* Add(int cell, int templateId, unsigned long long instance, int count = 1, bool bound = false)
    {
        Dax::CItem* item = Dax::CBackPackage::CreateItem(templateId, nullptr);
        EXPECT_NE(item, nullptr) << templateId;
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instance);
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        // A refused item is deleted by the bag: hand back none rather than a dangling one.
        const bool added = Bag().AddItem(cell, item);
        EXPECT_TRUE(added) << "cell " << cell;
        return added ? item : nullptr;
    }
    // Requests since the mark, by id.
    void Mark()
    {
        Frames(1);
        TakeHandled();
        m_seen = m_game.frames().size();
    }
    std::vector<Handled> PostedOf(std::initializer_list<unsigned int> ids)
    {
        std::vector<Handled> out;
        for (const Handled& h : TakeHandled())
            if (std::find(ids.begin(), ids.end(), h.id) != ids.end())
                out.push_back(h);
        return out;
    }

    uiw::BagWindowLayoutOptions m_layout;
};

} // namespace bagwin
