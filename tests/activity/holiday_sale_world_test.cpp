// The holiday and discount-sale buttons and panels in the game world against the loopback
// server: the list's holiday activity brings its button with the ring; a tap opens the
// panel (the next closes it), which asks for the list and draws the title, the text, the reward row and the
// claim, whose tap claims at the server and takes the panel and the button away. The
// list's discount offer brings the sale's button; its panel draws the offer's tab, page,
// picture and reward (a tap shows the reward's tip), and its buy button opens the limited-buy dialog, which buys at the
// server. In a zone both buttons ask to go as soon as they are made.

#include "../hud/HudFixture.h"
#include "ActivityPanels/CycleActivityBuy.h"
#include "ActivityPanels/DiscountActivityButton.h"
#include "ActivityPanels/DiscountActivityUI.h"
#include "ActivityPanels/Holiday.h"
#include "ActivityPanels/HolidayButton.h"
#include "Config/CItem.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "WidgetTap.h"
#include "anim/FigureWriter.h"
#include "Logic/zone/ZoneManager.h"
#include "fixtures/ActivityRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/OpenServerLayouts.h"

namespace activitytest {
namespace {

// Holds one touch for TapThrough(), placed at the point to press. The point is converted with
// convertToUI() because the touch starts in UI coordinates, not world ones. The destructor
// releases the touch, so the struct must not be copied.
struct FingerAt {
    FingerAt(float x, float y) : touch(new engine::Touch(1))
    {
        touch->startAt(engine::Director::getInstance()->convertToUI(engine::Vec2(x, y)));
    }
    ~FingerAt() { touch->release(); }
    engine::Touch* get() const { return touch; }
    engine::Touch* touch;
};

uiw::SheetFrame Frame(const char* name, int x = 0)
{
    uiw::SheetFrame f;
    f.name = name;
    f.x = x;
    f.w = f.h = 16;
    return f;
}

// Runs the panels inside the whole world: Enter() brings the hero in, ServerList() delivers an
// activity list over the loopback, and taps go through the windows. UntilHandled() counts a
// number's handlings since the last TakeHandled(), so a repeated one is awaited as the second or
// third.
class HolidaySaleWorld : public hudtest::HudTest {
protected:
    // The words are set before the base SetUp() runs. Their lengths matter to the tests, which
    // count one drawn sprite per character: 领取奖励 has to give 4.
    void SetUp() override
    {
        Word(104420028, "领取奖励");
        Word(110710021, "天降神器");
        Word(101310031, "购买");
        Word(108500011, "限购商品");
        Word(100910012, "确认");
        HudTest::SetUp();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveOpenServerAssets(m_assets));
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_assets));
        for (const char* layout : {uiw::kRewardCellLayout, uiw::kRewardListBarLayout, uiw::kDiscountButtonLayout,
                                   uiw::kDiscountPanelLayout, uiw::kDiscountPageLayout})
            ASSERT_TRUE(uiw::SaveOpenServerLayout(m_assets, layout)) << layout;
        // Item 1001 draws "item_7.png".
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // The 7 in column 46 goes with the frame name item_7.png put in the sheet below; the two
        // have to change together, or the reward's picture is not found.
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/items.vimg"), uiw::TinyImage(16, 16)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/items.plist"), uiw::SheetPlist("items.vimg", {Frame("item_7.png")})));
        // The sale's two sheets; the second holds the cloak's page picture.
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/sale.vimg"), uiw::TinyImage(32, 16)));
        // Both plists cut the same 32 by 16 image: star_a.png takes the left half from x 0, and
        // cloak_frame_1.png the right half from x 16.
        ASSERT_TRUE(uiw::SaveText(Asset("ui/star.plist"), uiw::SheetPlist("sale.vimg", {Frame("star_a.png")})));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/tianjiangsq.plist"),
                                  uiw::SheetPlist("sale.vimg", {Frame("cloak_frame_1.png", 16)})));
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/ui/tx_yuan_xz/", "animation/effect/ui/roleshow/pet/710/"};
        for (const char* key : fixtures::kTransferEffectKeys)
            folders.push_back(std::string("animation/effect/") + key + "/");
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
    }

    // Adds the item sheet to the frame cache once the world is up, so that the panels find
    // item_7.png when they draw a reward. A failed ASSERT leaves only this helper, so tests wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/items.plist"));
    }

    // nth says which handling of 138101 since the last TakeHandled() to wait for. A second list
    // needs 2: with 1 the wait would already be met by the first list, and the checks would run
    // too early.
    void ServerList(const std::vector<fixtures::ActivityRow>& rows, size_t nth)
    {
        const fixtures::Bytes list = fixtures::ActivityList(rows);
        ServerSends(138101, std::string(list.begin(), list.end()));
        ASSERT_TRUE(UntilHandled(138101, nth));
    }

    // A null widget gives false, so the result of Child() can be passed in directly and a missing
    // button fails the ASSERT_TRUE around the tap.
    bool Tap(Dax::CWidget* widget) { return widget && Windows() && TapThrough<FingerAt>(*Windows(), widget); }

    // Gives null for a null form and for a widget of another type, so a window that never opened
    // fails the caller's check rather than crashing it.
    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    // The hub hands out an untyped pointer, and the cast checks nothing: T has to be the class
    // that the named member really points to. Null comes through as null, which the tests use to
    // see that a panel is gone.
    template <class T>
    T* Panel(const char* name)
    {
        return static_cast<T*>(const_cast<void*>(Hub().FindPanel(name)));
    }
    // Text is checked by the sprites drawn for its node, one per character, so 国庆 gives 2. Other
    // sprites would be counted too, so this suits nodes that draw just text.
    static size_t Glyphs(const engine::Node* node)
    {
        size_t n = 0;
        for (const engine::DrawOp& op : DrawnIn(node))
            n += op.kind == "sprite" ? 1 : 0;
        return n;
    }
    static bool Draws(const engine::Node* node, const std::string& frame)
    {
        for (const engine::DrawOp& op : DrawnIn(node))
            if (op.detail == frame)
                return true;
        return false;
    }

    // title becomes the tab's caption and cell the page's heading, so 披风 is counted as 2 glyphs
    // and 送披风 as 3. The reward text "1001,2" means two of item 1001 and is also the name of the
    // icon on the page.
    static fixtures::ActivityRow Offer()
    {
        fixtures::ActivityRow offer = fixtures::Activity(3801, 380001, 1);
        offer.group = 17026;
        offer.config = "title:披风,cell:送披风]";
        offer.reward = "1001,2";
        offer.desc = "特惠";
        return offer;
    }

    // The list with one discount offer, the sale's button it brings, tapped.
    void OpenSale()
    {
        ASSERT_NO_FATAL_FAILURE(ServerList({Offer()}, 1));
        ASSERT_TRUE(FramesUntil([&] { return Window("form_main_tianjiangsq") != nullptr; })) << "423 made the button";
        Dax::CButton* button = Child<Dax::CButton>(Window("form_main_tianjiangsq"), "mainUI_tianjiangsq");
        ASSERT_NE(button, nullptr);
        Dax::CDiscountActivityButton* entry = Panel<Dax::CDiscountActivityButton>("m_pDiscountActivityButton");
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->GetEffect(), nullptr) << "the ring marks the new button";
        EXPECT_EQ(entry->GetEffect()->getParent(), button);
        EXPECT_EQ(entry->GetEffect()->getZOrder(), 2);
        ASSERT_TRUE(Tap(button));
        EXPECT_EQ(entry->GetEffect(), nullptr) << "the ring goes at the first tap";
        ASSERT_TRUE(UntilHandled(421));
        ASSERT_TRUE(FramesUntil([&] { return Window("newlegend") != nullptr; }));
        // One more frame runs after the window appears, before a test looks for the page or counts
        // what is drawn.
        Frames(1);
    }

    // Null unless the holder has exactly one child, so a page left over beside the current one
    // fails the tests as surely as no page.
    Dax::CWidgetForm* SalePage()
    {
        Dax::CWidgetForm* holder = Child<Dax::CWidgetForm>(Window("newlegend"), "form1");
        return holder && holder->getChildren().size() == 1u ? dynamic_cast<Dax::CWidgetForm*>(holder->getChildren()[0])
                                                           : nullptr;
    }
};

TEST_F(HolidaySaleWorld, TheHolidayButtonOpensThePanelWhoseClaimTakesBothAway)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::ActivityRow holiday = fixtures::Activity(370001, 370002, 1);
    holiday.reward = "1001,3";
    holiday.config = "[title:国庆,cell:登录有礼]";
    ASSERT_NO_FATAL_FAILURE(ServerList({holiday}, 1));
    ASSERT_TRUE(FramesUntil([&] { return Window("form_main_nextfirstrecharge") != nullptr; })) << "407 made the button";
    Dax::CButton* button = Child<Dax::CButton>(Window("form_main_nextfirstrecharge"), "mainUI_btn_nextfirstrecharge");
    ASSERT_NE(button, nullptr);
    Dax::CHolidayButton* entry = Panel<Dax::CHolidayButton>("m_pHolidayButton");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->GetEffect(), nullptr) << "the ring marks the new button";
    EXPECT_EQ(entry->GetEffect()->getParent(), button);
    EXPECT_EQ(entry->GetEffect()->getZOrder(), 2);

    // Starts the counts afresh: the 405 of the third tap can then be awaited as number 3, and the
    // list sent later as number 1 although one was handled before.
    TakeHandled();
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(entry->GetEffect(), nullptr) << "the ring goes at the first tap";
    ASSERT_TRUE(UntilHandled(405));
    ASSERT_TRUE(FramesUntil([&] { return Window("firstrecharge") != nullptr; }));
    ASSERT_TRUE(WaitAtServer(138202, 1)) << "the open panel asks for the list";
    // The button toggles the panel; the ring stays away.
    ASSERT_TRUE(Tap(button));
    ASSERT_TRUE(FramesUntil([&] { return Window("firstrecharge") == nullptr; }));
    ASSERT_TRUE(Tap(button));
    // All three taps raise 405, the closing one included, so the reopening is the third. The
    // requests to the server count openings alone, hence the 2 below.
    ASSERT_TRUE(UntilHandled(405, 3));
    ASSERT_TRUE(FramesUntil([&] { return Window("firstrecharge") != nullptr; }));
    ASSERT_TRUE(WaitAtServer(138202, 2));
    EXPECT_EQ(entry->GetEffect(), nullptr);
    Dax::CWidgetForm* panel = Window("firstrecharge");
    ASSERT_NE(Child<Dax::CStaticText>(panel, "static_txt1"), nullptr);
    // The list that brought the button does not fill the panel: the text stays the layout's until
    // a list arrives after the opening.
    EXPECT_EQ(Child<Dax::CStaticText>(panel, "static_txt1")->GetText(), "layout:static_txt1")
        << "nothing is filled before the answer";
    ASSERT_NO_FATAL_FAILURE(ServerList({holiday}, 1));
    Frames(1);
    EXPECT_EQ(Glyphs(panel->GetChild("static_txt1")), 2u) << "国庆 is drawn";
    EXPECT_EQ(Glyphs(panel->GetChild("static_txt2")), 4u) << "登录有礼 is drawn";
    Dax::CButton* claim = Child<Dax::CButton>(panel, "currency_btn211");
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->GetIsEnable());
    EXPECT_EQ(Glyphs(claim), 4u) << "领取奖励 is drawn";
    Dax::CHoliday* holidayPanel = Panel<Dax::CHoliday>("m_pHoliday");
    ASSERT_NE(holidayPanel, nullptr);
    ASSERT_NE(holidayPanel->GetPetShow(), nullptr);
    EXPECT_EQ(holidayPanel->GetPetShow()->getParent(), panel);
    // The figure is a child of the panel, not of form1; form1 just marks the spot where it stands.
    EXPECT_EQ(holidayPanel->GetPetShow()->getPosition(), panel->GetChild("form1")->getPosition());
    Dax::CScrollWidget* area = Child<Dax::CScrollWidget>(panel, "flip_area1");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->GetContainer(), nullptr);
    ASSERT_EQ(area->GetContainer()->getChildren().size(), 1u);
    Dax::CWidgetForm* cell = dynamic_cast<Dax::CWidgetForm*>(area->GetContainer()->getChildren()[0]);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Draws(cell, "item_7.png")) << "the reward's item is drawn";
    EXPECT_EQ(Glyphs(cell->GetChild("static_txt_11")), 1u) << "its count 3 is drawn";

    ASSERT_TRUE(Tap(claim));
    const std::vector<loopback::ReceivedFrame> claims = AtServer(138201, 1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].payload, IntsPayload({370001, 370002, 0}));
    ASSERT_TRUE(FramesUntil([&] {
        return Window("firstrecharge") == nullptr && Window("form_main_nextfirstrecharge") == nullptr;
    })) << "406 and 408 took the panel and the button away";
    // The button object is gone along with its window, so entry must not be used from here on; the
    // hub is asked again instead.
    EXPECT_EQ(Panel<Dax::CHolidayButton>("m_pHolidayButton"), nullptr);
}

TEST_F(HolidaySaleWorld, TheSaleButtonOpensThePanelWithTheOffersPage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenSale());
    Dax::CWidgetForm* window = Window("newlegend");
    EXPECT_EQ(Glyphs(window->GetChild("static_txt1")), 4u) << "天降神器 is drawn";
    Dax::CCheckbox* tab = Child<Dax::CCheckbox>(window, "currency_btn1");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Glyphs(tab), 2u) << "披风 is drawn";
    // The layout holds the other tabs whatever the list says, so an unused one still exists as a
    // widget and is told by its empty drawing.
    EXPECT_TRUE(DrawnIn(window->GetChild("currency_btn2")).empty()) << "a tab without an offer is not drawn";
    EXPECT_TRUE(DrawnIn(window->GetChild("currency_btn3")).empty());
    Dax::CWidgetForm* page = SalePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetName(), "form_newlegend_horesweapon");
    EXPECT_TRUE(Draws(page->GetChild("horseweapon_71"), "cloak_frame_1.png")) << "the cloak's picture is drawn";
    EXPECT_EQ(Glyphs(page->GetChild("static_txt1")), 3u) << "送披风 is drawn";
    EXPECT_EQ(Glyphs(page->GetChild("static_txt4")), 2u) << "特惠 is drawn";
    EXPECT_EQ(Glyphs(page->GetChild("currency_btn711")), 2u) << "购买 is drawn";
    Dax::CIcon* reward = Child<Dax::CIcon>(page, "1001,2");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(Draws(reward, "item_7.png")) << "the reward's item is drawn";
    ASSERT_TRUE(Tap(reward));
    Dax::CDiscountActivityUI* sale = Panel<Dax::CDiscountActivityUI>("m_pDiscountActivityUI");
    ASSERT_NE(sale, nullptr);
    // A single tap counts once the double tap's time is over.
    Pass(0.5f);
    ASSERT_TRUE(FramesUntil([&] { return sale->GetTipItem() != nullptr; })) << "a tap on the reward shows its tip";
    EXPECT_EQ(static_cast<int>(sale->GetTipItem()->GetTempleteId()), 1001);
    EXPECT_EQ(sale->GetTipItem()->GetItemCurrentNum(), 2);

    ASSERT_TRUE(Tap(Child<Dax::CButton>(window, "currency_btn_close_d21")));
    ASSERT_TRUE(UntilHandled(422));
    ASSERT_TRUE(FramesUntil([&] { return Window("newlegend") == nullptr; }));
    ASSERT_NE(Window("form_main_tianjiangsq"), nullptr) << "the button stays";

    // Open again, an empty list takes the panel and the button away.
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Window("form_main_tianjiangsq"), "mainUI_tianjiangsq")));
    // The first 421 was counted in OpenSale() and no TakeHandled() came between, so this opening
    // is the second. The same goes for the 2 of the empty list.
    ASSERT_TRUE(UntilHandled(421, 2));
    ASSERT_TRUE(FramesUntil([&] { return Window("newlegend") != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(ServerList({}, 2));
    ASSERT_TRUE(FramesUntil([&] { return Window("newlegend") == nullptr && Window("form_main_tianjiangsq") == nullptr; }));
}

TEST_F(HolidaySaleWorld, TheSalesBuyButtonOpensTheLimitedBuyDialogWhichBuysAtTheServer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenSale());
    Dax::CWidgetForm* page = SalePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Tap(Child<Dax::CButton>(page, "currency_btn711")));
    ASSERT_TRUE(UntilHandled(10104));
    ASSERT_TRUE(FramesUntil([&] { return Window("form_loop_pay1") != nullptr; }));
    Dax::CWidgetForm* dialog = Window("form_loop_pay1");
    Frames(1);
    EXPECT_EQ(Glyphs(dialog->GetChild("static_txt_mc")), 4u) << "限购商品 is drawn";
    EXPECT_EQ(Glyphs(dialog->GetChild("batch_btn_use_u1")), 2u) << "确认 is drawn";
    EXPECT_TRUE(Draws(dialog, "item_7.png")) << "the offer's first reward is drawn";
    Dax::CEditbox* quantity = Child<Dax::CEditbox>(dialog, "static_txt_sz");
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->GetText(), "1");
    ASSERT_TRUE(Tap(Child<Dax::CButton>(dialog, "batch_btn_add_u1")));
    EXPECT_EQ(quantity->GetText(), "1") << "the quantity stays 1";

    ASSERT_TRUE(Tap(Child<Dax::CButton>(dialog, "batch_btn_use_u1")));
    const std::vector<loopback::ReceivedFrame> buys = AtServer(138201, 1);
    ASSERT_EQ(buys.size(), 1u);
    // A buy goes out as 138201, the same message as a holiday claim, and the ids tell them apart:
    // 3801 and 380001 come from Offer().
    EXPECT_EQ(buys[0].payload, IntsPayload({3801, 380001, 0}));
    ASSERT_TRUE(FramesUntil([&] { return Window("form_loop_pay1") == nullptr; })) << "10105 closed it";
    EXPECT_NE(Window("newlegend"), nullptr) << "the sale's panel stays";
}

TEST_F(HolidaySaleWorld, InAZoneTheListsButtonsAskToGoAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CZoneManager::GetInstance()->SetCurZoneObj(new Dax::CZoneBase(5));
    // Guards the precondition: were the hero not seen as in a zone, the waits below would fail for
    // a reason hard to find.
    ASSERT_TRUE(Hero()->IsInZone());
    fixtures::ActivityRow holiday = fixtures::Activity(370001, 370002, 1);
    holiday.reward = "1001,3";
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(ServerList({holiday, Offer()}, 1));
    // Waiting for 408 and 424 shows that the buttons asked to go; missing windows alone would also
    // fit a list that made no buttons.
    ASSERT_TRUE(UntilHandled(408)) << "the holiday button asks to go";
    ASSERT_TRUE(UntilHandled(424)) << "the sale's button asks to go";
    Frames(2);
    EXPECT_EQ(Window("form_main_nextfirstrecharge"), nullptr);
    EXPECT_EQ(Window("form_main_tianjiangsq"), nullptr);
    EXPECT_EQ(Panel<Dax::CHolidayButton>("m_pHolidayButton"), nullptr);
    EXPECT_EQ(Panel<Dax::CDiscountActivityButton>("m_pDiscountActivityButton"), nullptr);

    // Clears the zone in the shared manager, so that it does not outlast the test and the same two
    // records can be tried outside it. They are sent again because the buttons come with a list.
    Dax::CZoneManager::GetInstance()->SetCurZoneObj(nullptr);
    ASSERT_NO_FATAL_FAILURE(ServerList({holiday, Offer()}, 2));
    ASSERT_TRUE(FramesUntil([&] {
        return Window("form_main_nextfirstrecharge") != nullptr && Window("form_main_tianjiangsq") != nullptr;
    })) << "outside the zone the next list brings both";
}

} // namespace
} // namespace activitytest
