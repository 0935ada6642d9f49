// The item tip's general window: the rows that drop out and what moves up, the
// description number of three templates by hero level, the expiry texts, the buttons
// by origin, type and template, what each button posts or sends (the drop only while
// the bag cell still holds the shown item), the placement at the touch point, the
// operator events, a layout that lacks a widget, and an item that leaves the bag
// while its tip is open.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "ItemTipKit.h"
#include "LogLines.h"
#include "Engine/RefPtr.h"
#include "Utility/Utility.h"

namespace tiptest {
namespace {

const std::vector<unsigned int> kTipPosts = {MsgId::kCloseAllTips, MsgId::kBatchUseOpen, MsgId::kChatWinItemLink,
                                             MsgId::kShopBuyShown};

class ItemTipWindow : public ItemTipTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_heroLevel; }
    int m_heroLevel = 50;

    // Shows an item at a touch point through the manager's panel.
    bool Show(Dax::CItem* item, int from, int cell = 0, engine::Vec2 at = engine::Vec2(500, 300))
    {
        return Tip().ShowTips(item, from, at, cell);
    }
    std::vector<unsigned int> Posted()
    {
        Frames(2);
        std::vector<unsigned int> out;
        for (const hudtest::Handled& h : TakeHandled())
            for (unsigned int id : kTipPosts)
                if (h.id == id)
                    out.push_back(h.id);
        return out;
    }
    float Y(const char* name)
    {
        Dax::CWidget* widget = Child<Dax::CWidget>(name);
        return widget ? widget->getPositionY() : -1.f;
    }
};

TEST_F(ItemTipWindow, RowsThatDoNotApplyDropOutAndEverythingAboveMovesDown)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    // Expiry row: sell - limit = 30; shop row: level - buy = 30.
    struct Case {
        const char* what;
        int templateId;
        long long lostTime;
        float sellShift, levelShift;  // the shift of the sell row and of the rows above the shop row
        bool limitRow, buyRow;
    } cases[] = {
        {"expiring, sold in a shop", kPotion, 1900000000LL, 0, 0, true, true},
        {"never expiring, sold in a shop", kPotion, 0, 30, 30, false, true},
        {"expiring, no shop", kOre, 1900000000LL, 0, 30, true, false},
        {"never expiring, no shop", kOre, 0, 30, 60, false, false},
    };
    for (const Case& k : cases) {
        std::unique_ptr<Dax::CItem> item(MakeItem(k.templateId, 7, 1, false, k.lostTime));
        ASSERT_TRUE(Show(item.get(), 2)) << k.what;
        EXPECT_EQ(Child<Dax::CWidget>("limittime_txt") != nullptr, k.limitRow) << k.what;
        EXPECT_EQ(Child<Dax::CWidget>("limittimenumber_txt") != nullptr, k.limitRow) << k.what;
        EXPECT_EQ(Child<Dax::CWidget>("buymessage_txt") != nullptr, k.buyRow) << k.what;
        EXPECT_FLOAT_EQ(Y("sellprice_txt"), uiw::kItemTipSellY - k.sellShift) << k.what;
        EXPECT_FLOAT_EQ(Y("sellpricenumber_txt"), uiw::kItemTipSellY - k.sellShift) << k.what;
        EXPECT_FLOAT_EQ(Y("currency_icon_money11"), uiw::kItemTipSellY - k.sellShift) << k.what;
        if (k.buyRow) {
            EXPECT_FLOAT_EQ(Y("buymessage_txt"), uiw::kItemTipBuyY - k.sellShift) << k.what;
        }
        for (const auto& row : {std::make_pair("uselevle_txt", uiw::kItemTipLevelY),
                                std::make_pair("uselevlenumber_txt", uiw::kItemTipLevelY),
                                std::make_pair("use_txt", uiw::kItemTipUseTextY),
                                std::make_pair("itemname_txt", uiw::kItemTipNameY),
                                std::make_pair("item", uiw::kItemTipPictureY),
                                std::make_pair("currency_grid_11", uiw::kItemTipPictureY),
                                std::make_pair("tips_frame_yellow1", uiw::kItemTipPictureY),
                                std::make_pair("currency_btn_show_u1", uiw::kItemTipShowY),
                                std::make_pair("currency_btn_close_u1", uiw::kItemTipShowY),
                                std::make_pair("tips_print_yibangding1", uiw::kItemTipBindY)})
            EXPECT_FLOAT_EQ(Y(row.first), row.second - k.levelShift) << k.what << " " << row.first;
        EXPECT_FLOAT_EQ(Child<Dax::CWidget>("currency_frame_91")->getContentSize().height,
                        uiw::kItemTipHeight - k.levelShift)
            << k.what;
        EXPECT_FLOAT_EQ(Tip().GetWindow()->getContentSize().height, uiw::kItemTipHeight - k.levelShift) << k.what;
        EXPECT_FLOAT_EQ(Tip().GetWindow()->getContentSize().width, uiw::kItemTipWidth) << k.what;
    }
}

TEST_F(ItemTipWindow, ALayoutRowAtNoNumberOrFarOffShiftsTheRowsAboveWithinTheIntRange)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    const float far = 1e10f;
    struct Case {
        const char* what;
        const char* row;
        float y;
        int templateId;
        float levelY;  // where "uselevle_txt" stands then
    } cases[] = {
        // The expiry difference is no number: no shift; the shop row still drops out.
        {"sell row at NaN, sold in a shop", "sellprice_txt", std::nanf(""), kPotion, uiw::kItemTipLevelY},
        {"sell row at NaN, no shop", "sellprice_txt", std::nanf(""), kOre, uiw::kItemTipLevelY - 30},
        // Differences past the int range stop at its end.
        {"expiry row far below", "limittime_txt", -far, kPotion,
         static_cast<float>(static_cast<double>(uiw::kItemTipLevelY) - 2147483647.0)},
        {"expiry row far above", "limittime_txt", far, kPotion,
         static_cast<float>(static_cast<double>(uiw::kItemTipLevelY) + 2147483648.0)},
    };
    for (const Case& k : cases) {
        uiw::ItemTipLayoutOptions options;
        options.y[k.row] = k.y;
        ASSERT_TRUE(uiw::ItemTipLayout(options).Save(uiw::ItemTipLayoutPath(m_assets, "item.ui"))) << k.what;
        std::unique_ptr<Dax::CItem> item(MakeItem(k.templateId, 7));
        ASSERT_TRUE(Show(item.get(), 2)) << k.what;
        EXPECT_FLOAT_EQ(Y("uselevle_txt"), k.levelY) << k.what;
        if (std::fabs(k.levelY) < 1e6f) {
            EXPECT_FLOAT_EQ(Y("itemname_txt") - Y("uselevle_txt"), uiw::kItemTipNameY - uiw::kItemTipLevelY)
                << k.what;
        }
    }
}

TEST_F(ItemTipWindow, TheWindowShowsTheItemsTextsPriceLevelNameAndQuality)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    std::unique_ptr<Dax::CItem> potion(MakeItem(kPotion, 8, 3, true));
    ASSERT_TRUE(Show(potion.get(), 2));
    EXPECT_EQ(Text("uselevle_txt"), "t100810001");
    EXPECT_EQ(Text("buymessage_txt"), "t100810002");
    EXPECT_EQ(Text("sellprice_txt"), "t100810003");
    EXPECT_EQ(Text("sellpricenumber_txt"), "30");
    EXPECT_EQ(Text("uselevlenumber_txt"), "10");
    EXPECT_NE(Child<Dax::CStaticText>("uselevlenumber_txt")->GetColor(), engine::Color3B(255, 0, 0))
        << "the hero's level 50 is enough";
    EXPECT_EQ(Text("itemname_txt"), "药水");
    EXPECT_EQ(Child<Dax::CStaticText>("itemname_txt")->GetColor(), engine::Color3B(20, 144, 255));
    EXPECT_EQ(Child<Dax::CStaticImage>("tips_frame_yellow1")->GetStrImage(), "tips_frame_blue.png");
    EXPECT_TRUE(Visible("tips_print_yibangding1")) << "bound";
    EXPECT_EQ(Text("currency_btn_banner2_u1"), "t100820054");
    EXPECT_EQ(Text("currency_btn_banner2_u2"), "t100820055");
    EXPECT_EQ(ContentWords("static_txt"), kPotionText);
    ASSERT_NE(Tip().GetIconBox(), nullptr);
    const Dax::CItem* shown = Tip().GetIconBox()->GetBindingItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, potion.get()) << "the box's own copy: the caller may delete its item";
    EXPECT_EQ(shown->GetTempleteId(), static_cast<unsigned int>(kPotion));
    EXPECT_EQ(shown->GetItemInstanceID(), 8u);
    EXPECT_EQ(shown->GetItemCurrentNum(), 3);
    EXPECT_EQ(shown->GetIsBind(), 1);
    EXPECT_FALSE(Visible("item"));
    EXPECT_FALSE(Visible("currency_grid_11"));
    Dax::CScrollWidget* flip = Child<Dax::CScrollWidget>("flip_area");
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->GetDirection(), 1);
    EXPECT_EQ(Tip().GetTemplateId(), kPotion);
    EXPECT_EQ(Tip().GetInstanceId(), 8u);
    EXPECT_EQ(Tip().GetItemName(), "药水");
    EXPECT_EQ(Tip().GetFrom(), 2);

    // A level above the hero's in red, an unbound item without its mark, quality 0.
    std::unique_ptr<Dax::CItem> ore(MakeItem(kOre, 9));
    ASSERT_TRUE(Show(ore.get(), 2));
    EXPECT_EQ(Text("uselevlenumber_txt"), "200");
    EXPECT_EQ(Child<Dax::CStaticText>("uselevlenumber_txt")->GetColor(), engine::Color3B(255, 0, 0));
    EXPECT_FALSE(Visible("tips_print_yibangding1"));
    EXPECT_EQ(Child<Dax::CStaticText>("itemname_txt")->GetColor(), engine::Color3B(225, 225, 225));
    EXPECT_EQ(Child<Dax::CStaticImage>("tips_frame_yellow1")->GetStrImage(), "");
}

// The fixed words of the general window, none in the text table: every label and
// button keeps its layout's words and each id is reported.
class ItemTipWindowWithoutWords : public ItemTipWindow {
protected:
    void SetUp() override
    {
        ItemTipWindow::SetUp();
        for (int id : kMissing)
            Word(id, "");
    }
    int Reported(int id) const
    {
        return testsupport::CountLogLines(m_storage + "/", "Report.zip",
                                          "GetLanguageData(" + std::to_string(id) + ")返回空字符串");
    }
    static constexpr int kMissing[] = {100810001, 100810002, 100810003, 100810004, 100820054, 100820055, 100820061};
};
constexpr int ItemTipWindowWithoutWords::kMissing[];

TEST_F(ItemTipWindowWithoutWords, EveryFixedLabelAndButtonKeepsTheLayoutsWordsAndIsReported)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    const engine::Color3B buttonColour(245, 222, 179);
    // Expiring and sold in a shop: every labelled row stays.
    std::unique_ptr<Dax::CItem> potion(MakeItem(kPotion, 8, 3, false, 1900000000LL));
    ASSERT_TRUE(Show(potion.get(), 1, 2));
    for (const char* name : {"uselevle_txt", "buymessage_txt", "sellprice_txt", "limittime_txt",
                             "currency_btn_banner2_u1", "currency_btn_banner2_u2"})
        EXPECT_EQ(Text(name), std::string("layout:") + name) << name;
    EXPECT_EQ(Button("currency_btn_banner2_u1")->GetColor(), buttonColour);
    EXPECT_EQ(Button("currency_btn_banner2_u2")->GetColor(), buttonColour);

    ASSERT_TRUE(Show(potion.get(), 4));
    EXPECT_TRUE(Visible("buy_btn"));
    EXPECT_EQ(Text("buy_btn"), "layout:buy_btn");
    EXPECT_EQ(Button("buy_btn")->GetColor(), buttonColour);
    for (int id : kMissing)
        EXPECT_GE(Reported(id), 1) << id;
}

TEST(ItemTipTables, QualityFramesAndTheirRange)
{
    const struct {
        int quality;
        const char* frame;
    } cases[] = {{-1, ""}, {0, ""}, {1, "tips_frame_yellow.png"}, {2, "tips_frame_green.png"},
                 {3, "tips_frame_blue.png"}, {4, "tips_frame_purple.png"}, {5, "tips_frame_yellow.png"}, {6, ""}};
    for (const auto& k : cases)
        EXPECT_EQ(Dax::CItemTips::QualityFrame(k.quality), k.frame) << k.quality;
}

TEST(ItemTipTables, TheDescriptionNumberByHeroLevel)
{
    std::vector<int> list59(59, 7), list60(60, 8), list61(61, 9);
    list61[60] = 42;
    std::vector<int> extremes(60, 0);
    extremes[0] = 2147483647;
    extremes[1] = -2147483647 - 1;
    extremes[2] = 2000000000;
    const std::vector<int> none;
    const struct {
        const char* what;
        int templateId, level;
        const std::vector<int>* list;
        long long number;
    } cases[] = {
        {"16023 at 110: the table's 1166666667 times 1.2", kWine, 110, &none, 1400000000},
        {"16023 at 60: the single-precision product", kWine, 60, &none, 149209296},
        {"16017 at 60", kBrew, 60, &none, 124341072},
        {"16017 at 99", kBrew, 99, &none, 1304034298},
        {"16017 below 60 reads row 0", kBrew, 59, &none, 124341072},
        {"16017 above 120 reads row 0", kBrew, 121, &none, 124341072},
        {"16018 at 60", kTea, 60, &none, 22765954},
        {"16018 at 100", kTea, 100, &none, 600000000},
        {"16018 ignores the list", kTea, 60, &list61, 22765954},
        {"a list of 59 uses the table", kBrew, 61, &list59, 133758509},
        {"a list of 60 at 119", kBrew, 119, &list60, 8},
        {"a list of 60 at 120 is too short", kBrew, 120, &list60, 1166666667},
        {"a list of 61 at 120", kBrew, 120, &list61, 42},
        {"16023 from the list", kWine, 70, &list60, 9},
        {"16023 of the largest list value", kWine, 60, &extremes, 2576980480LL},
        {"16023 of the smallest list value", kWine, 61, &extremes, -2576980480LL},
        {"16023 of a value whose product passes the end", kWine, 62, &extremes, 2400000000LL},
        {"16017 of the smallest list value", kBrew, 61, &extremes, -2147483647LL - 1},
    };
    for (const auto& k : cases) {
        long long number = -1;
        ASSERT_TRUE(Dax::CItemTips::DescribeNumber(k.templateId, k.level, *k.list, number)) << k.what;
        EXPECT_EQ(number, k.number) << k.what;
    }
    long long untouched = -1;
    EXPECT_FALSE(Dax::CItemTips::DescribeNumber(kPotion, 80, none, untouched));
    EXPECT_EQ(untouched, -1);
}

class ItemTipAtLevel110 : public ItemTipWindow {
protected:
    void SetUp() override
    {
        ItemTipWindow::SetUp();
        m_heroLevel = 110;
    }
};

TEST_F(ItemTipAtLevel110, TheDescriptionEndsWithTheNumberOfTheHerosLevel)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    std::unique_ptr<Dax::CItem> wine(MakeItem(kWine, 5));
    ASSERT_TRUE(Show(wine.get(), 1, 4));
    EXPECT_EQ(ContentWords("static_txt"), "经验1400000000");
    EXPECT_TRUE(Tip().GetLevelValues().empty()) << "no constant 8000";
}

class ItemTipWithLevelList : public ItemTipWindow {
protected:
    void SetUp() override
    {
        ItemTipWindow::SetUp();
        m_heroLevel = 61;
        m_levelValues = "5";
        for (int i = 1; i < 60; ++i)
            m_levelValues += "," + std::to_string(5 + i);
    }
};

TEST_F(ItemTipWithLevelList, TheLevelListComesFromConstant8000)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_EQ(Tip().GetLevelValues().size(), 60u);
    EXPECT_EQ(Tip().GetLevelValues().front(), 5);
    EXPECT_EQ(Tip().GetLevelValues().back(), 64);
    std::unique_ptr<Dax::CItem> brew(MakeItem(kBrew, 5));
    ASSERT_TRUE(Show(brew.get(), 2));
    EXPECT_EQ(ContentWords("static_txt"), "经验6") << "row 1 of the list";
}

// Constant 8000 is table text: its values reach the ends of the int range, and 16023's
// product of 1.2 lies beyond it.
class ItemTipWithExtremeLevelList : public ItemTipWindow {
protected:
    void SetUp() override
    {
        ItemTipWindow::SetUp();
        m_heroLevel = 60;
        m_levelValues = "2147483647";
        for (int i = 1; i < 60; ++i)
            m_levelValues += ",-2147483648";
    }
};

TEST_F(ItemTipWithExtremeLevelList, TheNumberOfAValueNearTheEndOfTheRangeIsTheWholeProduct)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_EQ(Tip().GetLevelValues().size(), 60u);
    std::unique_ptr<Dax::CItem> wine(MakeItem(kWine, 5));
    ASSERT_TRUE(Show(wine.get(), 2));
    // 2147483647 as a float is 2^31; times 1.2f it is 2576980480.
    EXPECT_EQ(ContentWords("static_txt"), "经验2576980480");
    std::unique_ptr<Dax::CItem> brew(MakeItem(kBrew, 6));
    ASSERT_TRUE(Show(brew.get(), 2));
    EXPECT_EQ(ContentWords("static_txt"), "经验2147483647");
}

TEST_F(ItemTipWindow, TheExpiryRowByOrigin)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    // Origin 10: a remaining duration in whole hours.
    const struct {
        long long seconds;
        const char* text;
    } remaining[] = {
        {90000, "t1008200561t1008200571t100820058"},
        {86400, "t1008200561t108220013"},
        {3600, "t100820056t1008200571t100820058"},
        {3599, "t100820056t108220013"},
        {24 * 3600 * 3 + 5 * 3600, "t1008200563t1008200575t100820058"},
    };
    for (const auto& k : remaining) {
        std::unique_ptr<Dax::CItem> item(MakeItem(kPotion, 5, 1, false, k.seconds));
        ASSERT_TRUE(Show(item.get(), 10));
        EXPECT_EQ(Text("limittimenumber_txt"), k.text) << k.seconds;
    }

    // Other origins: the local date, red once it has passed (the wall clock is the test's).
    auto date = [](long long when) {
        std::time_t t = static_cast<std::time_t>(when);
        std::tm local = {};
        localtime_r(&t, &local);
        char text[32];
        std::snprintf(text, sizeof text, "%d/%02d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour);
        return std::string(text);
    };
    const long long now = m_nowMs / 1000;
    const struct {
        long long when;
        engine::Color3B colour;
    } dated[] = {{now - 3600, engine::Color3B(255, 0, 0)}, {now + 86400 * 40, engine::Color3B(0, 255, 0)}};
    for (const auto& k : dated) {
        std::unique_ptr<Dax::CItem> item(MakeItem(kPotion, 5, 1, false, k.when));
        ASSERT_TRUE(Show(item.get(), 1, 3));
        EXPECT_EQ(Text("limittimenumber_txt"), "t100820059" + date(k.when) + "t100820060");
        EXPECT_EQ(Child<Dax::CStaticText>("limittimenumber_txt")->GetColor(), k.colour) << k.when;
    }
}

TEST_F(ItemTipWindow, TheButtonsByOriginTypeAndTemplate)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    struct Case {
        int templateId, from;
        bool use, drop, show, buy, sell;
    } cases[] = {
        {kPotion, 1, true, true, true, false, true},      // a bag item of type 2
        {kPotion, 4, false, false, false, true, true},    // the NPC shop: buy and close only
        {kPotion, 2, false, true, true, false, true},     // task rewards keep drop and show
        {kPotion, 5, false, false, false, false, true},
        {kPotion, 7, false, false, false, false, true},
        {kPotion, 8, false, false, false, false, true},
        {kPotion, 9, false, false, false, false, false},  // also no sell price
        {kPotion, 10, false, false, false, false, false},
        {kOre, 1, false, true, true, false, true},        // type 3 is not used from its tip
        {kListed, 1, true, true, true, false, true},      // but template 1001 is
        {kListed, 2, false, true, true, false, true},     // only from the bag
        {kSealed, 1, false, true, true, false, true},     // 20516 never
        {kQuest, 1, false, false, true, false, true},     // type 11 is never dropped
        {kToken, 1, false, false, true, false, true},     // nor 18137
        {kStarEdge, 1, true, true, true, false, true},    // the stones' neighbours are plain items
        {kStarEdge2, 1, true, true, true, false, true},
        {kCloakEdge, 1, true, true, true, false, true},
        {kCloakEdge2, 1, true, true, true, false, true},
    };
    for (const Case& k : cases) {
        std::unique_ptr<Dax::CItem> item(MakeItem(k.templateId, 5));
        ASSERT_TRUE(Show(item.get(), k.from, 2)) << k.templateId << " from " << k.from;
        EXPECT_NE(Child<Dax::CWidget>("flip_area"), nullptr) << "the general window for " << k.templateId;
        EXPECT_EQ(Visible("currency_btn_banner2_u1"), k.use) << k.templateId << " from " << k.from;
        EXPECT_EQ(Visible("currency_btn_banner2_u2"), k.drop) << k.templateId << " from " << k.from;
        EXPECT_EQ(Visible("currency_btn_show_u1"), k.show) << k.templateId << " from " << k.from;
        EXPECT_EQ(Visible("buy_btn"), k.buy) << k.templateId << " from " << k.from;
        EXPECT_EQ(Visible("sellpricenumber_txt"), k.sell) << k.templateId << " from " << k.from;
        EXPECT_EQ(Visible("sellprice_txt"), k.sell) << k.templateId << " from " << k.from;
        EXPECT_EQ(Visible("currency_icon_money11"), k.sell) << k.templateId << " from " << k.from;
        EXPECT_TRUE(Visible("currency_btn_close_u1"));
        if (k.buy) {
            EXPECT_EQ(Text("buy_btn"), "t100820061");
        }
    }
}

TEST_F(ItemTipWindow, UseOpensTheBatchDialogForAStackOrUsesOneAndEndsQuietlyForAGoneItem)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    PutItem(3, kPotion, 301, 5);
    ASSERT_TRUE(Show(Bag().GetPackage().GetItem(3), 1, 3));
    TakeHandled();
    TapInTip(Button("currency_btn_banner2_u1"));
    std::vector<std::string> batch;
    Frames(2);
    std::vector<unsigned int> ids;
    for (const hudtest::Handled& h : TakeHandled())
        for (unsigned int id : kTipPosts)
            if (h.id == id) {
                ids.push_back(h.id);
                if (id == MsgId::kBatchUseOpen)
                    batch.push_back(h.payload);
            }
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kBatchUseOpen, MsgId::kCloseAllTips}));
    ASSERT_EQ(batch.size(), 1u);
    Dax::CDataParse in(batch[0].data(), static_cast<unsigned int>(batch[0].size()));
    EXPECT_EQ(in.ReadINT_64(), 301u);
    EXPECT_FLOAT_EQ(in.ReadFLOAT(), -10.f);
    EXPECT_FLOAT_EQ(in.ReadFLOAT(), -10.f);
    EXPECT_FALSE(in.Failed());
    EXPECT_FALSE(Tip().IsOpen()) << "19 closed every tip";

    // A single piece is used through the dispatcher: one use request.
    PutItem(4, kPotion, 401, 1);
    ASSERT_TRUE(Show(Bag().GetPackage().GetItem(4), 1, 4));
    TakeHandled();
    TapInTip(Button("currency_btn_banner2_u1"));
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kCloseAllTips}));
    std::vector<loopback::ReceivedFrame> used = AtServer(MsgId::kUseItemRequest, 1);
    ASSERT_EQ(used.size(), 1u);
    Dax::CDataParse use(used[0].payload.data(), static_cast<unsigned int>(used[0].payload.size()));
    EXPECT_EQ(use.ReadINT_64(), 401u);
    EXPECT_EQ(use.ReadINT(), 1);

    // The item left the bag since the tip opened: nothing at all.
    PutItem(5, kPotion, 501, 5);
    ASSERT_TRUE(Show(Bag().GetPackage().GetItem(5), 1, 5));
    Bag().RemoveItem(5);
    TakeHandled();
    TapInTip(Button("currency_btn_banner2_u1"));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{});
    EXPECT_TRUE(Tip().IsOpen());
}

TEST_F(ItemTipWindow, DropDiscardsOnlyTheShownItemFromItsBagCell)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    OperatorLog events;
    events.Attach();
    struct Case {
        const char* what;
        int from, value;
        bool moved;  // the shown item left the cell (a sort), another took it
        bool sent;
    } cases[] = {
        {"from the bag, still in its cell", 1, 6, false, true},
        {"from a merge panel with value 3", 9, 3, false, false},
        {"from a reward list with value 6", 2, 6, false, false},
        {"from the bag after a sort moved it", 1, 6, true, false},
        {"from the bag naming another cell", 1, 7, false, false},
    };
    for (const Case& k : cases) {
        for (int cell = 1; cell <= 10; ++cell)
            Bag().RemoveItem(cell);
        PutItem(3, kOre, 33, 1);  // the item value 3 names for the merge panel
        PutItem(7, kOre, 77, 1);
        Dax::CItem* shown = PutItem(6, kPotion, 66, 2);
        ASSERT_TRUE(Show(shown, k.from, k.value)) << k.what;
        if (k.moved) {
            Bag().RemoveItem(6);
            PutItem(9, kPotion, 66, 2);
            PutItem(6, kOre, 88, 1);
        }
        TakeHandled();
        events.Take();
        Dax::CButton* drop = Button("currency_btn_banner2_u2");
        ASSERT_NE(drop, nullptr) << k.what;
        // Origin 9 hides the button; its listener is what must refuse.
        drop->setVisible(true);
        TapInTip(drop);
        EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kCloseAllTips})) << k.what;
        const std::vector<int> sent = DiscardRequests(k.sent ? 1 : 0);
        EXPECT_EQ(sent, k.sent ? std::vector<int>{6} : std::vector<int>{}) << k.what;
        const std::vector<std::pair<int, int>> raised = events.Take();
        EXPECT_EQ(std::count(raised.begin(), raised.end(), std::make_pair(47, 0)), k.sent ? 1 : 0) << k.what;
        m_seen = m_game.frames().size();
    }
}

TEST_F(ItemTipWindow, ShowPostsTheChatLinkAndBuyAsksTheShop)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    std::unique_ptr<Dax::CItem> potion(MakeItem(kPotion, 1234567890123ULL));
    ASSERT_TRUE(Show(potion.get(), 2, 9));
    TakeHandled();
    TapInTip(Button("currency_btn_show_u1"));
    Frames(2);
    std::vector<hudtest::Handled> handled = TakeHandled();
    std::vector<unsigned int> ids;
    std::string link;
    for (const hudtest::Handled& h : handled)
        for (unsigned int id : kTipPosts)
            if (h.id == id) {
                ids.push_back(id);
                if (id == MsgId::kChatWinItemLink)
                    link = h.payload;
            }
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kChatWinItemLink, MsgId::kCloseAllTips}));
    Dax::CDataParse in(link.data(), static_cast<unsigned int>(link.size()));
    EXPECT_EQ(in.ReadINT_64(), 1234567890123ULL);
    EXPECT_EQ(in.ReadINT(), 9);
    EXPECT_EQ(in.ReadString(), "药水");
    EXPECT_FALSE(in.Failed());

    ASSERT_TRUE(Show(potion.get(), 4));
    TakeHandled();
    TapInTip(Button("buy_btn"));
    Frames(2);
    ids.clear();
    std::string buy;
    for (const hudtest::Handled& h : TakeHandled())
        for (unsigned int id : kTipPosts)
            if (h.id == id) {
                ids.push_back(id);
                if (id == MsgId::kShopBuyShown)
                    buy = h.payload;
            }
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kCloseAllTips, MsgId::kShopBuyShown}));
    Dax::CDataParse b(buy.data(), static_cast<unsigned int>(buy.size()));
    EXPECT_EQ(b.ReadINT_64(), 1234567890123ULL);
    EXPECT_FALSE(b.Failed());

    ASSERT_TRUE(Show(potion.get(), 2));
    TakeHandled();
    TapInTip(Button("currency_btn_close_u1"));
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kCloseAllTips}));
    EXPECT_FALSE(Tip().IsOpen());
}

TEST_F(ItemTipWindow, TheTipStandsAtTheTouchPointLessItsWidthWhenThereIsRoom)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    std::unique_ptr<Dax::CItem> potion(MakeItem(kPotion, 5));
    const float width = uiw::kItemTipWidth;
    const struct {
        float touchX;
        int from;
        float x;
    } cases[] = {
        {500, 2, 500 - width},
        {width + 1, 2, 1},
        {width, 2, width},  // a difference of 0 is no room
        {120, 2, 120},
        {500, 9, 500 - width + PixelToPhysical(90)},
        {120, 9, 120 + PixelToPhysical(90)},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(Show(potion.get(), k.from, 0, engine::Vec2(k.touchX, 250)));
        EXPECT_FLOAT_EQ(Tip().GetWindow()->getPositionX(), k.x) << k.touchX << " from " << k.from;
        EXPECT_FLOAT_EQ(Tip().GetWindow()->getPositionY(), 0.f);
    }
}

TEST_F(ItemTipWindow, ShowRegistersAtTheLayoutsZAndRaisesTheTutorialsEvents)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    OperatorLog events;
    events.Attach();
    std::unique_ptr<Dax::CItem> potion(MakeItem(kPotion, 5));
    ASSERT_TRUE(Show(potion.get(), 2));
    EXPECT_EQ(Window("form_itemtips"), Tip().GetWindow());
    EXPECT_EQ(Tip().GetWindow()->getZOrder(), uiw::kItemTipZ);
    EXPECT_EQ(events.Take(), (std::vector<std::pair<int, int>>{{1022, 1}}));

    // A second show replaces the window without a closing event.
    engine::RefPtr<Dax::CWidgetForm> first(Tip().GetWindow());  // kept alive to see where it goes
    ASSERT_TRUE(Show(potion.get(), 5));
    EXPECT_NE(Tip().GetWindow(), first);
    EXPECT_EQ(first->getParent(), nullptr) << "the old window is taken down";
    EXPECT_EQ(events.Take(), (std::vector<std::pair<int, int>>{{1022, 1}}));
    int windows = 0;
    for (engine::Node* n : Windows()->getChildren()) {
        Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(n);
        windows += f && f->GetName() == "form_itemtips";
    }
    EXPECT_EQ(windows, 1);

    Tip().CloseTips();
    EXPECT_EQ(Window("form_itemtips"), nullptr);
    EXPECT_EQ(events.Take(), (std::vector<std::pair<int, int>>{{1022, 2}}));
    Tip().CloseTips();
    EXPECT_TRUE(events.Take().empty()) << "closing a closed tip raises nothing";
    EXPECT_EQ(Tip().GetInstanceId(), 5u) << "what was shown stays";

    // The touch form closes only for a touch outside the window.
    ASSERT_TRUE(Show(potion.get(), 2));
    events.Take();
    const engine::Vec2 inside = Tip().GetWindow()->convertToWorldSpace(engine::Vec2(150, 200));
    TipTouch in(inside.x, inside.y);
    Tip().CloseTips(in.get());
    EXPECT_TRUE(Tip().IsOpen());
    TipTouch out(inside.x + uiw::kItemTipWidth, inside.y);
    Tip().CloseTips(out.get());
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(events.Take(), (std::vector<std::pair<int, int>>{{1022, 2}}));
    EXPECT_FALSE(Tip().ShowTips(nullptr, 1, engine::Vec2(1, 1), 0));
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(ItemTipWindow, AFailedShowKeepsNothingThatAnswersTheHitTest)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    OperatorLog events;
    events.Attach();
    std::unique_ptr<Dax::CItem> potion(MakeItem(kPotion, 5));
    struct Case {
        const char* what;
        const char* file;
        uiw::ItemTipLayoutOptions options;
    } cases[] = {
        {"a button of another kind", "item.ui", {{}, {"currency_btn_close_u1"}}},
        {"no description view", "item.ui", {{"flip_area"}, {}}},
        {"a content form without its text", "item_message.ui", {{"static_txt"}, {}}},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(Show(potion.get(), 1, 0, engine::Vec2(400, 100)));
        Tip().CloseTips();
        events.Take();
        const bool message = std::string(k.file) == "item_message.ui";
        uiw::UiWriter broken = message ? uiw::ItemMessageLayout(k.options) : uiw::ItemTipLayout(k.options);
        ASSERT_TRUE(broken.Save(uiw::ItemTipLayoutPath(m_assets, k.file)));
        EXPECT_FALSE(Show(potion.get(), 1, 0, engine::Vec2(400, 100))) << k.what;
        EXPECT_FALSE(Tip().IsOpen()) << k.what;
        EXPECT_EQ(Tip().GetWindow(), nullptr) << k.what << ": released, not kept unregistered";
        EXPECT_FALSE(Tip().IsContainsPoint(engine::Vec2(250, 100))) << k.what;
        EXPECT_EQ(Window("form_itemtips"), nullptr) << k.what;
        Tip().CloseTips();
        EXPECT_TRUE(events.Take().empty()) << k.what << ": no opening, no closing";

        // The special windows still open, and a mended layout opens again.
        std::unique_ptr<Dax::CItem> stone(MakeItem(kStarStone, 6));
        EXPECT_TRUE(Show(stone.get(), 1)) << k.what;
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        EXPECT_TRUE(Show(potion.get(), 1)) << k.what;
    }
}

TEST_F(ItemTipWindow, ATipOnABagItemThatTheServerRemovesStaysSafe)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    for (int round = 0; round < 2; ++round) {
        PutItem(2, kPotion, 21, 4);
        PutItem(3, kOre, 31, 1);
        ASSERT_TRUE(Show(Bag().GetPackage().GetItem(2), 1, 2)) << round;
        ASSERT_NE(Tip().GetIconBox(), nullptr);
        if (round == 0) {
            ServerSends(104104, fixtures::AsString(fixtures::BagItemRemoved(21)));
            ASSERT_TRUE(UntilHandled(104104));
        } else {
            fixtures::BagItemList list;  // a full list without the item
            list.items.push_back(fixtures::BagItemRecord());
            list.items.back().instanceId = 31;
            list.items.back().templateId = kOre;
            list.items.back().cell = 2;
            ServerSends(104101, fixtures::AsString(list.Encode()));
            ASSERT_TRUE(UntilHandled(104101));
        }
        ASSERT_EQ(Bag().GetPackage().GetCellId(21), -1) << round;
        ASSERT_TRUE(Tip().IsOpen());
        EXPECT_EQ(Tip().GetIconBox()->GetBindingItem(), nullptr) << "the icon let the item go";
        TakeHandled();
        TapInTip(Button("currency_btn_banner2_u1"));
        TapInTip(Button("currency_btn_show_u1"));
        TapInTip(Button("currency_btn_banner2_u2"));
        Frames(2);
        EXPECT_TRUE(DiscardRequests().empty()) << "cell 2 holds another item now";
        EXPECT_TRUE(AtServer(MsgId::kUseItemRequest).empty());
        EXPECT_FALSE(Tip().IsOpen()) << "the show button's 19 closed it";
        Tip().CloseTips();
        for (int cell = 1; cell <= 10; ++cell)
            Bag().RemoveItem(cell);
    }
}

}  // namespace
}  // namespace tiptest
