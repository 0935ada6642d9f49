#pragma once
// The gold mall through a bare hub: the VIP windows' world with an item table of mall
// goods (2001 to 2006), the two feature items (18137 realm, 3017 mount weapon) and the
// offer items 9695 to 9700; the shop table's descriptions of the goods; the unlock gates;
// the mall's layouts and sheet; and readers of a page's cells.

#include <string>
#include <vector>

#include "Config/ShopDataMgr.h"
#include "Logic/Vip/VipShopUI.h"
#include "ShowObject/Guide/GameGuide.h"
#include "SDK/gui/CIcon.h"
#include "VipWindowKit.h"
#include "fixtures/ResWriter.h"

namespace viptest {

// One mall entry: goods id, item, gold and bound-gold prices with their regular prices, mark.
struct SGoods {
    int goods, item, gold, bound, fullGold, fullBound, mark;
};

class GoldMallTest : public VipWindowTest {
protected:
    void SetUp() override
    {
        VipWindowTest::SetUp();
        std::vector<std::pair<int, std::string>> words;
        for (int id : {103110026, 103110027, 103110028, 103110029, 103110032, 101910005, 103110018, 103110020,
                       103110019, 100210085, 102020102})
            words.emplace_back(id, T(id));
        saveText("Config/database/Language.csv", fixtures::LanguageCsv(words));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());

        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // The widest items whose buy key (page + 10 x item) still fits in 32 bits, and one past.
        std::vector<int> ids = {18137, 3017, 214748364, 214748365};
        for (int id = 2001; id <= 2006; ++id)
            ids.push_back(id);
        for (int id = 9695; id <= 9700; ++id)
            ids.push_back(id);
        for (int id : ids)
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item" + std::to_string(id)}, {3, 2}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());

        const std::vector<fixtures::Column> shopColumns = fixtures::ShopTableColumns();
        fixtures::TableWriter shops(shopColumns);
        const char* const texts[] = {"药品;回复气血\n第二行", "无分号的说明", "坐骑;", "宝石;镶嵌用", "时装;一件时装", "礼包;开出好物"};
        for (int i = 0; i < 6; ++i)
            shops.AddRow(fixtures::LayoutRow(shopColumns, {{1, 7001 + i}, {2, 2}, {21, texts[i]}}));
        for (int goods : {7137, 7017})
            shops.AddRow(fixtures::LayoutRow(shopColumns, {{1, goods}, {2, 2}, {21, "功能;开启"}}));
        ASSERT_TRUE(shops.WriteFile(m_root + "/res/d_shop.res"));
        Keep<Dax::CShopDataMgr>();
        Keep<Dax::CGameGuide>();
        ASSERT_TRUE(uiw::SaveVipShopAssets(m_root));
    }

    Dax::CVipShopUI* Mall() { return static_cast<Dax::CVipShopUI*>(const_cast<void*>(Panel("CVipShopUI"))); }

    static Dax::ShopItemList List(std::initializer_list<SGoods> goods)
    {
        Dax::ShopItemList list;
        for (const SGoods& g : goods) {
            Dax::ShopItemInfo e;
            e.nGoodsId = g.goods;
            e.nItemId = g.item;
            e.nGoldPrice = g.gold;
            e.nBindGoldPrice = g.bound;
            e.nFullGoldPrice = g.fullGold;
            e.nFullBindGoldPrice = g.fullBound;
            e.cBadge = static_cast<unsigned char>(g.mark);
            list.push_back(e);
        }
        return list;
    }
    static void Page(int page, Dax::ShopItemList list) { Dax::CShop::GetInstance()->SetShopData(2, page, std::move(list)); }
    // The usual catalogue: two goods on page 1, the feature items and one goods on page 2,
    // one goods on page 3.
    static void Catalogue()
    {
        Page(1, List({{7001, 2001, 30, 0, 50, 0, 1}, {7002, 2002, 12, 0, 0, 0, 2}}));
        Page(2, List({{7137, 18137, 100, 0, 0, 0, 0}, {7003, 2003, 8, 0, 0, 0, 3}, {7017, 3017, 200, 0, 0, 0, 0}}));
        Page(3, List({{7004, 2004, 0, 66, 0, 88, 0}}));
    }
    static void Gates(bool open)
    {
        for (int gate : {916, 919, 920, 921})
            Dax::CGameGuide::GetInstance()->SetFunOpen(gate, open);
    }
    // Bag items of these templates, one each, never expiring.
    void BagItems(const std::vector<int>& templates)
    {
        fixtures::BagItemList list;
        int cell = 1;
        for (int t : templates) {
            fixtures::BagItemRecord r;
            r.instanceId = static_cast<uint64_t>(900 + cell);
            r.templateId = t;
            r.cell = cell++;
            list.items.push_back(r);
        }
        const fixtures::Bytes cells = list.Encode();
        Dax::CBackPackage::GetInstance()->MessageProc(104101, cells.data(), static_cast<unsigned int>(cells.size()));
    }
    void Open(int page)
    {
        Send(169, Ints({page, 0}));
        ASSERT_NE(Mall(), nullptr);
    }
    // The cells of a page in their order of placement.
    std::vector<Dax::CWidgetForm*> Cells(int page)
    {
        std::vector<Dax::CWidgetForm*> out;
        if (Dax::CWidgetForm* c = Mall() ? Mall()->GetContainer(page) : nullptr)
            for (engine::Node* n : c->getChildren())
                if (Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(n))
                    out.push_back(f);
        return out;
    }
    // Cell `index` of a page, or null when the page holds fewer.
    Dax::CWidgetForm* Cell(int page, size_t index)
    {
        const std::vector<Dax::CWidgetForm*> cells = Cells(page);
        return index < cells.size() ? cells[index] : nullptr;
    }
    // The item each cell of a page shows (its picture's key), or the offer button's key.
    std::vector<int> Keys(int page)
    {
        std::vector<int> out;
        for (Dax::CWidgetForm* cell : Cells(page)) {
            if (Dax::CButton* b = Child<Dax::CButton>(cell, page == 4 ? "currency_btn211" : "vipshop_btn_buy_d1"))
                out.push_back(b->getKey());
        }
        return out;
    }
    static bool Shown(Dax::CWidgetForm* cell, const char* name)
    {
        Dax::CWidget* w = Child<Dax::CWidget>(cell, name);
        return w && w->isVisible();
    }
};

} // namespace viptest
