// The quick-buy dialog through its hub route 59 against the loopback server: the offer
// with its mall price, the count limits and the held buttons, the purchase or the
// gold-shortage tip, the route texts of the special items, and the failed builds.

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "GrowthKit.h"
#include "Logic/EquipLogic/BuyItem.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"

#include <limits>

namespace growthtest {
namespace {

const int kRouteItem = 18380;

class BuyItem : public GrowthTest {
protected:
    void ExtraItems(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns) override
    {
        items.AddRow(fixtures::LayoutRow(columns, {{1, kRouteItem}, {2, "令牌"}, {3, 2}, {6, 99}, {15, 1}, {46, kRouteItem}}));
    }
    void ExtraAssets() override
    {
        if (!m_cut.empty()) {
            ASSERT_TRUE(uiw::WriteBuyItemLayout(Asset("ui/960X640/player_mounts_zqjjdhd.ui"), m_cuts));
        }
    }
    void SetUp() override
    {
        GrowthTest::SetUp();
        for (int id : {100210101, 111900064, 111900065, 111900066, 111900067})
            Word(id, "t" + std::to_string(id));
        if (!m_cut.empty())
            m_cuts.without.insert(m_cut);
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/hud_items.plist");
        Dax::ShopItemInfo stone;
        stone.nGoodsId = 31;
        stone.nItemId = kGemStone;
        stone.nMoneyPrice = 5;
        stone.nGoldPrice = 20;
        stone.nBindGoldPrice = 7;
        stone.nFullMoneyPrice = 8;
        stone.nFullGoldPrice = 9;
        stone.nFullBindGoldPrice = 10;
        Dax::ShopItemInfo route = stone;
        route.nGoodsId = 32;
        route.nItemId = kRouteItem;
        Dax::CShop::GetInstance()->SetShopData(2, 2, {stone, route});
    }
    Dax::CBuyItem* Dialog() { return static_cast<Dax::CBuyItem*>(const_cast<void*>(Hub().FindPanel("m_pBuyItem"))); }
    void Open(int item, int count)
    {
        Post(MsgId::kQuickBuyOpen, IntsPayload({item, count}));
        Frames(2);
    }
    // The dialog stands with every widget it binds: a 59 the dialog turned down, or a build
    // that failed, fails here rather than at a read through a null.
    void Built()
    {
        ASSERT_NE(Dialog(), nullptr);
        ASSERT_NE(Dialog()->GetAddButton(), nullptr);
        ASSERT_NE(Dialog()->GetReduceButton(), nullptr);
        ASSERT_NE(Dialog()->GetCountEdit(), nullptr);
        ASSERT_NE(Dialog()->GetTotalText(), nullptr);
    }
    std::string Total() { return Dialog()->GetTotalText()->GetText(); }
    std::string CountText() { return Dialog()->GetCountEdit()->GetText(); }
    void Hold(Dax::CWidget* button, float seconds)
    {
        ASSERT_NE(button, nullptr);
        const engine::Size& size = button->getContentSize();
        const engine::Vec2 gl = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Director* director = engine::Director::getInstance();
        const engine::Vec2 view = director->convertToUI(gl);
        director->getTouchDispatcher()->touchesBegan(9, view.x, view.y);
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i)
            Pass(1.0f / 60.0f);
        director->getTouchDispatcher()->touchesEnded(9, view.x, view.y);
        Frames(1);
    }

    std::string m_cut;
    uiw::LayoutCuts m_cuts;
};

TEST_F(BuyItem, OffersTheItemAtItsMallPriceAndDrawsIt)
{
    Open(kGemStone, 5);
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_EQ(Dialog()->GetPrice(), 20);
    EXPECT_EQ(CountText(), "5");
    EXPECT_EQ(Total(), "100");
    Tap(Dialog()->GetAddButton());
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_EQ(CountText(), "6");
    EXPECT_EQ(Total(), "120");
    // The total is drawn: its three glyphs, inside the registered window.
    size_t glyphs = 0;
    for (const engine::DrawOp& op : DrawnIn(Dialog()->GetTotalText()))
        glyphs += op.kind == "sprite" ? 1 : 0;
    EXPECT_EQ(glyphs, 3u);
    EXPECT_FALSE(DrawnIn(Window(uiw::kBuyItemForm)).empty());

    // The automatic-purchase box stores the choice for the item.
    ASSERT_NE(Window(uiw::kBuyItemForm), nullptr);
    Dax::CWidget* check = Window(uiw::kBuyItemForm)->GetChild("currency_checkbox_grid1");
    ASSERT_NE(check, nullptr);
    Tap(check);
    Frames(1);
    EXPECT_TRUE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kGemStone));

    // A second 59 re-targets the same dialog.
    Dax::CBuyItem* first = Dialog();
    Open(kGemStone, 2);
    EXPECT_EQ(Dialog(), first);
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_EQ(Total(), "40");
}

TEST_F(BuyItem, TheCountStaysBetweenZeroAndTheLimit)
{
    Open(kGemStone, 1);
    ASSERT_NO_FATAL_FAILURE(Built());
    Tap(Dialog()->GetReduceButton());
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_EQ(CountText(), "0");
    EXPECT_FALSE(Dialog()->GetReduceButton()->GetIsEnable());
    Dialog()->OnReduceBtnClicked(nullptr);
    EXPECT_EQ(Dialog()->GetCount(), 0);

    Dialog()->GetCountEdit()->SetText("999999");
    Dialog()->OnDrugNumChange("999999");
    EXPECT_EQ(Dialog()->GetCount(), 999999);
    EXPECT_FALSE(Dialog()->GetAddButton()->GetIsEnable());
    Dialog()->OnAddBtnClicked(nullptr);
    EXPECT_EQ(Dialog()->GetCount(), 999999);
    Dialog()->OnDrugNumChange("abc");
    EXPECT_EQ(Dialog()->GetCount(), 0);
    // The box shows the count the typing gave.
    EXPECT_EQ(CountText(), "0");
    Dialog()->GetCountEdit()->SetText("0012");
    Dialog()->OnDrugNumChange("0012");
    EXPECT_EQ(CountText(), "12");
    EXPECT_EQ(Total(), "240");

    // A count from outside at the top of int: the total is not an overflow.
    Open(kGemStone, 2147483647);
    ASSERT_NO_FATAL_FAILURE(Built());
    EXPECT_EQ(Total(), "42949672940");
    Dialog()->OnAddBtnClicked(nullptr);
    EXPECT_EQ(Dialog()->GetCount(), 2147483647);

    // At the bottom of int a step down is no overflow: the count stops at 0.
    Open(kGemStone, std::numeric_limits<int>::min());
    ASSERT_NO_FATAL_FAILURE(Built());
    Dialog()->OnReduceBtnClicked(nullptr);
    EXPECT_EQ(Dialog()->GetCount(), 0);
    EXPECT_FALSE(Dialog()->GetReduceButton()->GetIsEnable());
    EXPECT_EQ(CountText(), "0");
}

TEST_F(BuyItem, HoldingMinusRepeatsAfterASecond)
{
    Open(kGemStone, 100);
    ASSERT_NO_FATAL_FAILURE(Built());
    ASSERT_NO_FATAL_FAILURE(Hold(Dialog()->GetReduceButton(), 1.5f));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_NEAR(Dialog()->GetCount(), 70, 2);
}

TEST_F(BuyItem, BuyingShortOfGoldAsksForGoldUnlessThatIsOff)
{
    Open(kGemStone, 6);
    ASSERT_NO_FATAL_FAILURE(Built());
    TakeHandled();
    Dialog()->OnBuyBtnClicked(nullptr);
    Frames(1);
    EXPECT_EQ(HandledOf(MsgId::kGoldShortTip), (std::vector<std::string>{IntsPayload({20})}));
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());

    ASSERT_NE(Dialog(), nullptr);
    Cache().SetIsShowMoneyUnenough(false);
    Dialog()->OnBuyBtnClicked(nullptr);
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataParse in(sent[0].payload.data(), static_cast<unsigned>(sent[0].payload.size()));
    for (int want : {2, 31, 6, 2, static_cast<int>(kGemStone), 5, 20, 7, 8, 9, 10})
        EXPECT_EQ(in.ReadINT(), want);
    EXPECT_TRUE(in.End());
    Cache().SetIsShowMoneyUnenough(true);
}

TEST_F(BuyItem, TheSpecialItemsShowTheirRouteTexts)
{
    Open(kRouteItem, 1);
    ASSERT_NE(Dialog(), nullptr);
    Dax::CWidgetForm* form = Window(uiw::kBuyItemForm);
    ASSERT_NE(form, nullptr);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        Dax::CWidget* banner = form->GetChild("currency_btn_banner1_u" + std::to_string(i));
        ASSERT_NE(banner, nullptr);
        EXPECT_FALSE(banner->isVisible());
        Dax::CStaticText* text =
            dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt_tujing0" + std::to_string(i)));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), "t" + std::to_string(111900063 + i));
    }
}

TEST_F(BuyItem, AnUnknownItemOrOneTheMallLacksClosesTheDialog)
{
    for (int item : {4242, static_cast<int>(kSword)}) {
        SCOPED_TRACE(item);
        Open(item, 1);
        Frames(2);
        EXPECT_EQ(Dialog(), nullptr);
    }
}

// The fixed captions and labels of the dialog, with their text ids gone from the table.
const struct {
    const char* name;
    int text;
} kBuyCaptions[] = {{"mounts_btn_gm_u1", 100210095},        {"mounts_btn_hqyb_u1", 100210094},
                    {"currency_btn_banner1_u1", 100210087}, {"currency_btn_banner1_u2", 100210086},
                    {"currency_btn_banner1_u3", 100210085}, {"currency_btn_banner1_u4", 100210084},
                    {"static_txt_tujing04", 100210088},     {"static_txt_tujing03", 100210089},
                    {"static_txt_tujing02", 100210090},     {"static_txt_tujing01", 100210091},
                    {"static_txt_hqtj", 100210092},         {"static_txt_tishi", 100210093},
                    {"static_txt_sxzj", 100210096},         {"static_txt_gmsl", 100210097},
                    {"static_txt_dd", 100210098},           {"static_txt_dj", 100210099}};

class BuyItemCaptions : public BuyItem {
protected:
    void SetUp() override
    {
        for (const auto& c : kBuyCaptions)
            m_words.erase(c.text);
        BuyItem::SetUp();
    }
};

// A caption whose text the table lacks keeps its layout's words, and the id is reported.
TEST_F(BuyItemCaptions, CaptionsWithoutATextKeepTheLayoutsWordsAndAreReported)
{
    Open(kGemStone, 1);
    ASSERT_NE(Dialog(), nullptr);
    Dax::CWidgetForm* form = Window(uiw::kBuyItemForm);
    ASSERT_NE(form, nullptr);
    const std::string report = LogText("Report.zip");
    for (const auto& c : kBuyCaptions) {
        SCOPED_TRACE(c.name);
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(form->GetChild(c.name));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), std::string("layout ") + c.name);
        EXPECT_NE(report.find("CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(c.text) +
                              ")返回空字符串"),
                  std::string::npos);
    }
}

class BuyItemWithout : public BuyItem, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        m_cut = GetParam();
        BuyItem::SetUp();
    }
};

// A missing widget of the build, a count or buy widget or any button, leaves no hidden
// dialog behind that every later 59 would take: the dialog asks the hub to drop it, and
// the next 59 builds it again.
TEST_P(BuyItemWithout, AFailedBuildClosesTheDialog)
{
    for (int count : {5, 2}) {
        SCOPED_TRACE(count);
        Open(kGemStone, count);
        Frames(2);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Window(uiw::kBuyItemForm), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Widgets, BuyItemWithout,
                         testing::Values("batch_btn_add_u1", "mounts_btn_gm_u1", "currency_btn_close_u1",
                                         "mounts_btn_hqyb_u1", "currency_btn_banner1_u4"));

}  // namespace
}  // namespace growthtest
