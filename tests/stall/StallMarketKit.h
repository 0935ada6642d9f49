#pragma once
// What the stall market window's tests share: the running client against the loopback
// game server with the market's layouts, an item table with copper (-1), gold (-2), a gem
// and one item of each quality, the market opened through the hub, whole stalls and
// stall lists sent by the server, and a watch on the notices and the panels' journal.

#include <string>
#include <vector>

#include "Logic/Stall/StallLogic.h"
#include "Logic/Tips/ItemTips.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "TradeKit.h"
#include "Utility/PanelJournal.h"
#include "fixtures/StallMessages.h"
#include "ui/ItemTipLayouts.h"
#include "Logic/Stall/ConfirmBuy.h"
#include "Logic/Stall/AdjustGoodsInfo.h"
#include "ui/StallDialogLayouts.h"
#include "ui/StallLayouts.h"

namespace stalltest {

const int kCopper = -1;
const int kGold = -2;
const int kQualityItem = 5100;  // 5101 to 5105: qualities 1 to 5; 5100 quality 0
const unsigned long long kCopperKey = ~0ULL;
const unsigned long long kGoldKey = ~0ULL - 1;

// The notices the public bus carried.
struct NoticeWatch : CObjectBase {
    std::vector<std::pair<std::string, int> > notices;  // text, type
    void Start()
    {
        if (Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance())
            bus->AddEventHandler(CReportMessageEvent::EventName, this, [this](Event& e) {
                if (CReportMessageEvent* r = dynamic_cast<CReportMessageEvent*>(&e))
                    notices.push_back({r->strText, r->nType});
            });
    }
    void Stop()
    {
        if (Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance()) bus->RemoveEventListener(this);
    }
};

class StallMarketTest : public TradeTest {
protected:
    void WriteAssets() override
    {
        TradeTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveStallMarketAssets(m_assets, m_cuts));
        // The re-price and purchase dialogs the grid opens.
        ASSERT_TRUE(uiw::SaveStallDialogAssets(m_assets));
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kGem}, {2, "玉佩"}, {3, 2}, {6, 20}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kCopper}, {2, "铜钱"}, {3, 2}, {6, 1}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kGold}, {2, "元宝"}, {3, 2}, {6, 1}, {46, 1}}));
        for (int q = 0; q <= 5; ++q)
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, kQualityItem + q}, {2, "品" + std::to_string(q)}, {3, 2}, {6, 1}, {43, q}, {46, 1}}));
        ASSERT_TRUE(items.WriteFile(m_assets + "/res/d_item.res"));
    }
    void TearDown() override
    {
        m_watch.Stop();
        Dax::SetPanelJournal(nullptr);
        TradeTest::TearDown();
    }

    Dax::CStallLogic* Stall()
    {
        return static_cast<Dax::CStallLogic*>(const_cast<void*>(Hub().FindPanel("m_pStallLogic")));
    }
    // The window opened through the hub on the browse tab, its first page asked for.
    void Open()
    {
        Words({101020011, 101020027, 101020028, 101010001, 101010002, 200020010});
        for (int id = 101020013; id <= 101020026; ++id) Words({id});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Stall(), nullptr);
        m_watch.Start();
        Dax::SetPanelJournal([this](const char* entry) {
            m_journal.push_back(entry);
            return true;
        });
        Post(10030);
        ASSERT_TRUE(FramesUntil([&] { return Window("baitan_main") != nullptr; }, 50));
        ASSERT_EQ(Got(123201, 1).size(), 1u);
    }
    void Tab(int index)
    {
        Dax::CRadioGroup* tabs = dynamic_cast<Dax::CRadioGroup*>(Window("baitan_main")->GetChild("form_biaoqian"));
        ASSERT_NE(tabs, nullptr);
        tabs->SetSelectedButton(index);
    }

    static fixtures::StallEntry Entry(uint64_t seller, const std::string& name)
    {
        fixtures::StallEntry e;
        e.sellerId = seller;
        e.sellerName = name;
        e.stallName = name + "的摊";
        e.sellerLevel = 30;
        e.goodsCount = 2;
        return e;
    }
    // A page of the list: sellers 100 + position, unless `sellers` names them.
    static fixtures::StallListMsg List(int start, int end, int total, int kind, int n,
                                       std::vector<uint64_t> sellers = {})
    {
        fixtures::StallListMsg list;
        list.start = start;
        list.end = end;
        list.total = static_cast<int16_t>(total);
        list.kind = static_cast<int8_t>(kind);
        for (int i = 0; i < n; ++i) {
            const uint64_t id = i < static_cast<int>(sellers.size()) ? sellers[static_cast<size_t>(i)]
                                                                     : static_cast<uint64_t>(100 + start + i);
            list.entries.push_back(Entry(id, "卖家" + std::to_string(start + i)));
        }
        return list;
    }
    static fixtures::StallGoods Goods(uint64_t instance, int templateId, int copper, int gold, int count = 1)
    {
        fixtures::StallGoods g;
        g.copperPrice = copper;
        g.goldPrice = gold;
        g.item = Item(instance, templateId, count);
        return g;
    }
    static fixtures::WholeStallMsg WholeStall(uint64_t seller, const std::string& name,
                                         const std::vector<fixtures::StallGoods>& goods)
    {
        fixtures::WholeStallMsg m;
        m.sellerId = seller;
        m.sellerName = name;
        m.stallName = name + "的店";
        m.goods = goods;
        return m;
    }

    // The labels of goods slot i: name, first and second price line.
    std::string SlotText(int slot, const char* label)
    {
        Dax::CWidgetForm* form = Stall()->GetGoodsItemForm(slot);
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(label)) : nullptr;
        return text ? text->GetText() : std::string("(none)");
    }
    Dax::CStaticImage* SlotImage(int slot, const char* name)
    {
        Dax::CWidgetForm* form = Stall()->GetGoodsItemForm(slot);
        return form ? dynamic_cast<Dax::CStaticImage*>(form->GetChild(name)) : nullptr;
    }
    // What the posted messages of an id carried, handled since the last take of them.
    std::vector<std::string> Posted(unsigned int id, size_t n = 1)
    {
        FramesUntil([&] { return HandledCount(id) >= n; }, 50);
        return HandledOf(id);
    }
    // The purchase confirmation the grid opened: "seller copper gold key", "" when none.
    std::string BuyDialog()
    {
        Dax::CConfirmBuy* d = Stall()->GetDialogs().GetConfirmBuy();
        if (!d || !d->GetForm())
            return "";
        return std::to_string(d->GetSellerId()) + " " + std::to_string(d->GetCopper()) + " " +
               std::to_string(d->GetGold()) + " " + std::to_string(d->GetGoodsKey());
    }
    // The re-price dialog the grid opened: "key gold-edit", "" when none.
    std::string AdjustDialog()
    {
        Dax::CAdjustGoodsInfo* d = Stall()->GetDialogs().GetAdjust();
        if (!d || !d->IsDataSet() || !d->GetGoldEdit())
            return "";
        return std::to_string(d->GetCurItemId()) + " " + d->GetGoldEdit()->GetText();
    }
    std::vector<std::string> Journal(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& e : m_journal)
            if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
        return out;
    }
    // Whether the widget (texts draw as glyph sprites) put anything on screen last frame.
    static bool Drawn(const engine::Node* widget) { return widget && !DrawnIn(widget).empty(); }
    Dax::CWidget* SlotLabel(int slot, const char* name)
    {
        Dax::CWidgetForm* form = Stall()->GetGoodsItemForm(slot);
        return form ? form->GetChild(name) : nullptr;
    }

    // The item tip shown: (template, origin), or (0, 0) when none is open.
    static std::pair<int, int> ItemTip()
    {
        Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
        if (!tips || !tips->GetItemTips().IsOpen()) return {0, 0};
        return {tips->GetItemTips().GetTemplateId(), tips->GetItemTips().GetFrom()};
    }

    uiw::StallMarketCuts m_cuts;
    NoticeWatch m_watch;
    std::vector<std::string> m_journal;
};

}  // namespace stalltest
