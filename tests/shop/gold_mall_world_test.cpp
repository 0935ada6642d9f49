// The gold mall in the whole client, on the layouts the dev server's base package
// carries, against the dev server's shop on a loopback game server: opening it asks for
// its three pages, and a page opened after the answers shows the server's goods.

#include <algorithm>
#include <memory>

#include "../hud/DemoAssets.h"
#include "../hud/HudFixture.h"
#include "Logic/Vip/VipShopUI.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "devserver/ShopPlay.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "../hub/HubRouteAccess.h"

namespace shoptest {
namespace {

// Runs the mall inside the client, with a responder that plays the shop on the server side.
// WriteAssets supplies layouts and tables, Serve connects the responder, and the remaining helpers
// read the panel and its cells.
class GoldMallWorldTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Word(103110026, "元宝商城");
        Word(103110028, "成长必备");
        Word(103110018, "售价");
    }
    void WriteAssets() override
    {
        // The callback turns each package name into the place where the test's client looks for
        // its assets.
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"ui/960X640/vipshop_UI.ui", "ui/960X640/vipshop_list.ui", "ui/960X640/vipshop_fashion.ui", "ui/960X640/itemsbar.ui",
             "ui/vipshop.plist", "ui/vipshop.pvr"},
            [this](const std::string& name) { return Asset(name); }));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, 20001}, {2, "回春丹"}, {3, 2}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        // The descriptions of the dev server's mall goods, one per page.
        const std::vector<fixtures::Column> shopColumns = fixtures::ShopTableColumns();
        fixtures::TableWriter shops(shopColumns);
        // The cell splits column 21 at the semicolon: for shop record 202, "丹药" becomes the kind
        // and "提升修为" the description, which the test reads back on page 2.
        shops.AddRow(fixtures::LayoutRow(shopColumns, {{1, 201}, {2, 2}, {21, "药品;回复气血"}}));
        shops.AddRow(fixtures::LayoutRow(shopColumns, {{1, 202}, {2, 2}, {21, "丹药;提升修为"}}));
        shops.AddRow(fixtures::LayoutRow(shopColumns, {{1, 203}, {2, 2}, {21, "礼金;绑定元宝购买"}}));
        ASSERT_TRUE(shops.WriteFile(Asset("res/d_shop.res")));
    }
    void Serve()
    {
        // The handler captures its own shared pointer instead of the fixture, so the responder
        // lives as long as the handler that calls it.
        std::shared_ptr<devserver::ShopResponder> server = m_server;
        m_game.setReplyHandler([server](const loopback::ReceivedFrame& f) { return server->answer(f); });
    }
    Dax::CVipShopUI* Mall()
    {
        // The route hands out an untyped pointer by name, and the cast is not checked: name and
        // type have to change together.
        return static_cast<Dax::CVipShopUI*>(const_cast<void*>(Dax::CGameUILogicRouteAccess::Panel(Hub(), "CVipShopUI")));
    }
    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return t ? t->GetText() : "<none>";
    }
    std::vector<Dax::CWidgetForm*> Cells(int page)
    {
        // Reads the container's children in their order and keeps the forms. A page without a
        // container gives an empty result; the mall itself has to exist.
        std::vector<Dax::CWidgetForm*> out;
        if (Dax::CWidgetForm* c = Mall()->GetContainer(page))
            for (engine::Node* n : c->getChildren())
                if (Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(n))
                    out.push_back(f);
        return out;
    }
    std::shared_ptr<devserver::ShopResponder> m_server = std::make_shared<devserver::ShopResponder>();
};

TEST_F(GoldMallWorldTest, OpeningAsksForThePagesAndALaterPageShowsTheServersGoods)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The responder has to be connected before the tap, or the page requests would meet no answer.
    Serve();
    TakeHandled();
    Post(MsgId::kRowVipShopTap, IntsPayload({1, 0}));
    ASSERT_TRUE(UntilHandled(MsgId::kRowVipShopTap));
    ASSERT_NE(Mall(), nullptr);
    Dax::CWidgetForm* window = Window("vipshop_UI");
    ASSERT_NE(window, nullptr) << "the package's layout";
    EXPECT_EQ(window, Mall()->GetWindow());
    // One catalogue request per goods page, of the mall's shop type.
    ASSERT_TRUE(WaitAtServer(MsgId::kShopCatalogueRequest, 3));
    std::vector<std::string> asked;
    // The first five bytes are the shop type as a four-byte number and the page as one byte: 0 0 0
    // 2 1 asks for page 1. What follows is left out of the comparison.
    for (const loopback::ReceivedFrame& f : AtServer(MsgId::kShopCatalogueRequest))
        asked.push_back(f.payload.substr(0, 5));
    std::sort(asked.begin(), asked.end());
    // The length is given explicitly because the bytes start with zeros, which would otherwise end
    // the string at once. Sorting before this makes the order of arrival irrelevant.
    EXPECT_EQ(asked, (std::vector<std::string>{std::string("\0\0\0\2\1", 5), std::string("\0\0\0\2\2", 5),
                                               std::string("\0\0\0\2\3", 5)}));
    // Waits for all three answers before any tap. A page is built once from the catalogue at hand,
    // so a tap ahead of its answer would leave page 2 without the server's goods.
    ASSERT_TRUE(UntilHandled(MsgId::kShopCatalogueChanged, 3));
    Frames(1);
    EXPECT_EQ(Text(window, "static_txt_biaoti"), "元宝商城");

    // Page 2 is built on its first tap, from the server's goods.
    Tap(Mall()->GetTabButton(2));
    Frames(1);
    ASSERT_TRUE(Mall()->IsPageBuilt(2));
    const std::vector<Dax::CWidgetForm*> cells = Cells(2);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(Text(cells[0], "static_txt_list_mc"), "回春丹");
    EXPECT_EQ(Text(cells[0], "static_txt_sjsz"), "5");
    EXPECT_EQ(Text(cells[0], "static_txt_list_djlx"), "丹药");
    EXPECT_EQ(Text(cells[0], "static_txt_wzjs"), "提升修为");
    Frames(1);
    EXPECT_FALSE(DrawnIn(cells[0]).empty()) << "the cell is drawn";

    Tap(dynamic_cast<Dax::CWidget*>(window->GetChild("currency_btn_close_u1")));
    // The button just posts the close message; the window is looked for after the hub has handled
    // it.
    ASSERT_TRUE(UntilHandled(MsgId::kVipShopClose));
    EXPECT_EQ(Window("vipshop_UI"), nullptr);
}

}  // namespace
}  // namespace shoptest
