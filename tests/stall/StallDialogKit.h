#pragma once
// What the stall dialogs' tests share: the running client against the loopback game
// server with the three dialog layouts, an item table with the copper and gold templates
// and a plain item, the hero with 1000 copper, 50 gold and two stacks of that item in
// the bag, a catcher of the notices the dialogs raise, and the server's own and other
// stalls.

#include <string>
#include <vector>

#include "Logic/Stall/StallLogic.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "TradeKit.h"
#include "fixtures/StallMessages.h"
#include "ui/ImageFixture.h"
#include "ui/StallDialogLayouts.h"

namespace stalltest {

const int kJade = 5001;                       // a plain item the client knows
const unsigned long long kBagJade = 31;       // 8 of them, cell 4
const unsigned long long kBagJade2 = 32;      // 2 of them, cell 5
const unsigned long long kCopperKey = ~0ULL;  // copper goods
const unsigned long long kGoldKey = ~0ULL - 1;
const unsigned long long kSellerId = 5150;

// The texts of the notices raised on the public bus, in order.
class NoticeCatcher : public CObjectBase {
public:
    NoticeCatcher()
    {
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &NoticeCatcher::On);
    }
    void On(CReportMessageEvent& e) { texts.push_back(std::to_string(e.nType) + ":" + e.strText); }
    std::vector<std::string> texts;

private:
    CListenerSet m_listeners;
};

class StallDialogTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveStallDialogAssets(m_assets, m_cuts));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kJade}, {2, "玉佩"}, {3, 2}, {6, 20}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -1}, {2, "铜钱"}, {3, 2}, {6, 20}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -2}, {2, "元宝"}, {3, 2}, {6, 20}, {46, 1}}));
        ASSERT_TRUE(items.WriteFile(m_assets + "/res/d_item.res"));
        // The goods' picture rides in the shared sheet the world loads.
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/currency2.plist", "currency2.pvr",
                                     uiw::FrameStrip({"currency_grid_min.png", "item_1.png"}, 20, 20), 64, 64));
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.money = 1000;
        hero.gold = 50;
        fixtures::BagItemRecord jade;
        jade.instanceId = kBagJade;
        jade.templateId = kJade;
        jade.count = 8;
        jade.cell = 4;
        fixtures::BagItemRecord other = jade;
        other.instanceId = kBagJade2;
        other.count = 2;
        other.cell = 5;
        hero.items = {jade, other};
    }
    // Texts "t<id>" for the dialogs' labels and notices; the hero in the world.
    void Enter()
    {
        Words({101010016, 101010017, 101010018, 101010019, 101010025, 101010026, 101010027, 101010028, 101010045,
               101010046, 101010047, 101010048, 101020001, 101020002, 101020003, 101020004, 101020005, 101020006,
               101020007, 101020008});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Stall(), nullptr);
        m_notices.reset(new NoticeCatcher());
    }
    void TearDown() override
    {
        m_notices.reset();
        HudTest::TearDown();
    }

    Dax::CStallLogic* Stall()
    {
        return static_cast<Dax::CStallLogic*>(const_cast<void*>(Hub().FindPanel("m_pStallLogic")));
    }
    Dax::CStallDialogs& Dialogs() { return Stall()->GetDialogs(); }

    // The server sends a message and the client has handled it.
    void Server(unsigned int id, const fixtures::Bytes& payload = fixtures::Bytes())
    {
        const size_t before = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(id) > before; })) << "message " << id;
        Frames(1);
    }
    // A client message through the hub, handled.
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        const size_t before = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(id) > before; })) << "message " << id;
        Frames(1);
    }
    // Runs frames until the posted close message was handled and the window is gone.
    bool Gone(const std::string& window)
    {
        return FramesUntil([&] { return Window(window) == nullptr; }, 200);
    }

    static fixtures::StallGoods Goods(uint64_t instance, int templateId, int count, int copper, int gold)
    {
        fixtures::StallGoods g;
        g.copperPrice = copper;
        g.goldPrice = gold;
        g.item.instanceId = instance;
        g.item.templateId = templateId;
        g.item.count = count;
        return g;
    }
    // A whole stall from the server (123102).
    void StallArrives(uint64_t seller, const std::vector<fixtures::StallGoods>& goods)
    {
        fixtures::WholeStallMsg m;
        m.sellerId = seller;
        m.sellerName = seller == kHeroId ? "hero" : "seller";
        m.goods = goods;
        ASSERT_NO_FATAL_FAILURE(Server(123102, m.Encode()));
    }

    std::vector<std::string> Got(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, n)) out.push_back(f.payload);
        return out;
    }
    // The frames the server got of an id since the last call (each frame counted once).
    std::vector<std::string> NewAt(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> all = Got(id, m_taken[id] + n);
        std::vector<std::string> out(all.begin() + static_cast<long>(std::min(all.size(), m_taken[id])), all.end());
        m_taken[id] = all.size();
        return out;
    }

    template <class T>
    static T* In(const std::string& window, const char* name)
    {
        Dax::CWidgetForm* form = Window(window);
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextIn(const std::string& window, const char* name)
    {
        Dax::CStaticText* label = In<Dax::CStaticText>(window, name);
        return label ? label->GetText() : std::string("(none)");
    }
    static bool Shown(const std::string& window, const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(window, name);
        return w && w->isVisible();
    }
    static float YOf(const std::string& window, const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(window, name);
        return w ? w->getPositionY() : -1.f;
    }
    // The text of a named label when the last frame drew it.
    static std::string DrawnText(const std::string& window, const char* name)
    {
        Dax::CStaticText* label = In<Dax::CStaticText>(window, name);
        if (!label) return "(none)";
        if (DrawnIn(label).empty()) return "(not drawn)";
        return label->GetText();
    }

    std::unique_ptr<NoticeCatcher> m_notices;
    uiw::StallDialogCuts m_cuts;
    std::map<uint32_t, size_t> m_taken;
};

}  // namespace stalltest
