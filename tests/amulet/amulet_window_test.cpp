// The amulet window through the hub in the whole client: the page it opens on, the
// amulet page's displays and browsing, the no-amulet page, closing with and without a
// bless value, the feast list, and what the draw recorder shows.
#include <climits>

#include "AmuletWindowKit.h"
#include "fixtures/MarriageRecords.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"

namespace amulettest {
namespace {

using hudtest::Handled;

// Missing widgets read as values no check expects, so the check fails instead.
Dax::CWidget* FrameChild(Dax::CProtectLectionUI* win, const char* name) {
    Dax::CWidgetForm* frame = win ? win->GetFrame() : nullptr;
    return frame ? frame->GetChild(name) : nullptr;
}
std::string TextOf(Dax::CWidget* widget) {
    Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(widget);
    return text ? text->GetText() : std::string("<missing>");
}

struct PageCase {
    const char* name;
    int level, task, page;
    const char* tab;        // the selected tab afterwards
    bool amuletBox;         // the amulet tab visible
    bool asksWeddings;      // 163211 at the server
    bool mate;              // 330 posted
    bool amuletPage;        // the amulet page built
};

class AmuletWindowPages : public AmuletWindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(AmuletWindowPages, OpensThePageTheHeroMayHave) {
    const PageCase& c = GetParam();
    m_level = c.level;
    m_task = c.task;
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kAmuletWindowPage, IntsPayload({c.page}));
    Frames(1);
    std::vector<Handled> handled = TakeHandled();
    Frames(1);
    for (const Handled& h : TakeHandled()) handled.push_back(h);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Window("wedding"), nullptr) << "the frame is in the registry";
    EXPECT_EQ(SelectedTab(), c.tab);
    Dax::CWidget* amuletBox = FrameChild(Win(), "amulet");
    ASSERT_NE(amuletBox, nullptr);
    EXPECT_EQ(amuletBox->isVisible(), c.amuletBox);
    EXPECT_EQ(AtServer(MsgId::kWeddingListQuery, c.asksWeddings ? 1 : 0).size(), c.asksWeddings ? 1u : 0u);
    bool mate = false;
    for (const Handled& h : handled) mate = mate || h.id == MsgId::kAmuletMateShow;
    EXPECT_EQ(mate, c.mate);
    // The window always asks for a fresh record first.
    EXPECT_FALSE(AtServer(MsgId::kAmuletQuery, 1).empty());
    EXPECT_EQ(Win()->GetAmuletForm() != nullptr, c.amuletPage);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AmuletWindowPages,
    ::testing::Values(PageCase{"BelowLevel55", 54, 10011, 0, "feastlist", false, true, false, false},
                      PageCase{"BeforeTask10011", 60, 10010, 0, "feastlist", false, true, false, false},
                      PageCase{"WithoutMainTask", 60, 0, 0, "feastlist", false, true, false, false},
                      PageCase{"AmuletOpen", 55, 10011, 0, "amulet", true, false, false, true},
                      PageCase{"Spouse", 60, 10011, 1, "mymate", true, false, true, false},
                      PageCase{"Feast", 60, 10011, 2, "feastlist", true, true, false, false},
                      // A page the window has no name for shows the frame with no page chosen:
                      // the tab stays on the layout's own box, and no amulet page is built.
                      PageCase{"PageFour", 60, 10011, 4, "amulet", true, false, false, false},
                      PageCase{"NegativePage", 60, 10011, -1, "amulet", true, false, false, false}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// A frame without the amulet page's container still shows the help button when the
// amulet tab is chosen, as it hides it on the spouse tab.
TEST_F(AmuletWindowTest, TheAmuletTabShowsTheHelpEvenWithoutItsContainer) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    uiw::LayoutCuts cuts;
    cuts.without = {"amulet_form"};
    ASSERT_TRUE(uiw::SaveAmuletLayout(m_assets, "wedding.ui", cuts));
    Open(1);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Win()->GetFrame(), nullptr);
    ASSERT_EQ(Win()->GetFrame()->GetChild("amulet_form"), nullptr);
    const engine::RefPtr<Dax::CWidget> help(Win()->GetFrame()->GetChild("currency_btn_bangzhu_d1"));  // read after a frame
    ASSERT_NE(help.get(), nullptr);
    ASSERT_FALSE(help->isVisible()) << "hidden on the spouse tab";
    Dax::CWidget* amulet = Win()->GetFrame()->GetChild("amulet");
    ASSERT_NE(amulet, nullptr);
    Tap(amulet);
    Frames(1);
    EXPECT_EQ(SelectedTab(), "amulet");
    EXPECT_TRUE(help->isVisible());
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetAmuletForm(), nullptr);
}

// A skill id that no book run teaches maps to book 0; with a picture of that name in the
// sheet its icon is tagged too, from whatever 32-bit id the server sent.
TEST_F(AmuletWindowTest, SkillIconTagsTakeAnyServerSkillId) {
    const int kHuge = 2147483647;
    record.amuletId = 21;
    record.skills = {{1, kHuge, 1}, {2, 10010, 2}};
    ASSERT_NO_FATAL_FAILURE(Start());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    Open(0);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(frames->spriteFrameByName("skill_50_9272.png"), nullptr);
    frames->addSpriteFrame(frames->spriteFrameByName("skill_50_9272.png"), "skill_50_0.png");
    Win()->ShowSkills();
    // Checked without stopping, so that the alias frame is still taken out below.
    Dax::CWidget* icon1 = PageWidget("icon1");
    Dax::CWidget* icon2 = PageWidget("icon2");
    EXPECT_NE(icon1, nullptr);
    EXPECT_NE(icon2, nullptr);
    if (icon1) {
        EXPECT_EQ(static_cast<uint32_t>(icon1->getTag()), static_cast<uint32_t>(kHuge) * 10000u + 1u);
    }
    if (icon2) {
        EXPECT_EQ(icon2->getTag(), 10010 * 10000 + 2);
    }
    frames->removeSpriteFrameByName("skill_50_0.png");
}

// A skill book's sprite is its item's picture, for every item template the table holds,
// copper (-1) among them; an id without an item template gives none.
class AmuletBookSprites : public AmuletWindowTest {
protected:
    void WriteAssets() override {
        AmuletWindowTest::WriteAssets();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kMaterial}, {2, "护符石"}, {3, 2}, {6, 99}, {15, 1}, {46, kMaterial}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -1}, {2, "铜钱"}, {3, 2}, {6, 0}, {15, 0}, {46, 7001}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }
};

TEST_F(AmuletBookSprites, EachItemTemplateGivesItsPicture) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_NE(frames->spriteFrameByName("skill_50_9272.png"), nullptr);
    const char* const pictures[] = {"item_18001.png", "item_7001.png", "item_4242.png"};
    for (const char* picture : pictures) frames->addSpriteFrame(frames->spriteFrameByName("skill_50_9272.png"), picture);
    const Dax::CProtectLectionLogic* logic = Dax::CProtectLectionLogic::GetInstance();
    ASSERT_NE(logic, nullptr);
    const struct {
        int item;
        const char* picture;  // null: no sprite
    } cases[] = {{kMaterial, "item_18001.png"}, {-1, "item_7001.png"}, {4242, nullptr}, {0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        engine::Sprite* sprite = logic->CreateSkillBookSpr(c.item);
        EXPECT_EQ(sprite ? sprite->getFrameName() : std::string("<none>"), c.picture ? c.picture : "<none>");
    }
    Frames(1);
    for (const char* picture : pictures) frames->removeSpriteFrameByName(picture);
}

TEST_F(AmuletWindowTest, TheAmuletPageShowsTheStageItsAttributesAndCosts) {
    record.amuletId = 21;
    record.skills = {{1, 10001, 1}, {2, 10010, 2}};
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Win()->GetAmuletForm(), nullptr);
    EXPECT_EQ(Win()->GetShowAmuletID(), 21);
    // Left: the stage's own values; right: the gain of the next stage (22) over it.
    EXPECT_EQ(PageText("static_txt15"), "血2100");
    EXPECT_EQ(PageText("static_txt9"), "血+100");
    EXPECT_EQ(PageText("static_txt6"), "2个护符石");
    EXPECT_EQ(PageText("static_txt7"), "2000铜");
    EXPECT_EQ(PageText("static_txt3"), "t109610010");
    // An attribute whose format the text table lacks shows the fixed "i".
    EXPECT_EQ(PageText("static_txt18"), "i");
    EXPECT_EQ(PageText("static_txt12"), "i");
    auto image = [&](const char* name) {
        Dax::CStaticImage* i = dynamic_cast<Dax::CStaticImage*>(PageWidget(name));
        return i ? i->GetStrImage() : std::string("<none>");
    };
    // One full star of three on the left, two on the right.
    EXPECT_EQ(image("currency_icon_emptystar5"), "currency_icon_fullstar.png");
    EXPECT_EQ(image("currency_icon_emptystar7"), "currency_icon_emptystar.png");
    EXPECT_EQ(image("currency_icon_emptystar2"), "currency_icon_fullstar.png");
    EXPECT_EQ(image("currency_icon_emptystar3"), "currency_icon_emptystar.png");
    EXPECT_EQ(image("hufu_name_11"), "hufu_name_2.png");
    EXPECT_EQ(image("StaticImage86"), "currency_level_1.png");
    // Two open slots at layer 2, the learnt skills' icons tagged skill × 10000 + slot.
    EXPECT_FALSE(PageShows("hufu_lock1"));
    EXPECT_FALSE(PageShows("hufu_lock2"));
    EXPECT_TRUE(PageShows("hufu_lock3"));
    ASSERT_NE(PageWidget("icon1"), nullptr);
    ASSERT_NE(PageWidget("icon2"), nullptr);
    EXPECT_EQ(PageWidget("icon1")->getTag(), 10001 * 10000 + 1);
    EXPECT_EQ(PageWidget("icon2")->getTag(), 10010 * 10000 + 2);
    // The warning button only on layer 1.
    EXPECT_FALSE(PageShows("currency_btn_warning_u1"));

    // The draw recorder shows the page inside the registered frame: the attribute's
    // glyphs among its sprites.
    Frames(1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_FALSE(DrawnIn(Win()->GetAmuletForm()).empty());
    size_t glyphs = 0;
    for (const engine::DrawOp& op : DrawnIn(PageWidget("static_txt15"))) glyphs += op.kind == "sprite" ? 1 : 0;
    EXPECT_EQ(glyphs, 5u) << "血2100";
}

// A learnt skill whose book has no picture in the sheet ends the walk: it and every
// skill after it keep the icon as laid out.
TEST_F(AmuletWindowTest, ASkillWithoutItsBookPictureEndsTheIcons) {
    record.amuletId = 31;
    record.skills = {{1, 10001, 1}, {2, 1, 1}, {3, 10010, 1}};  // skill 1: book 0, no picture
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("skill_50_0.png"), nullptr);
    Open(0);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Win()->GetAmuletForm(), nullptr);
    const struct {
        const char* icon;
        int skillTag;  // skill × 10000 + slot
        bool drawn;
    } cases[] = {{"icon1", 10001 * 10000 + 1, true}, {"icon2", 1 * 10000 + 2, false}, {"icon3", 10010 * 10000 + 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(PageWidget(c.icon));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetForeImage() != nullptr, c.drawn);
        EXPECT_EQ(icon->getTag() == c.skillTag, c.drawn);
    }
}

// The table's last stage opens seven slots where the page has six locks: the locks run
// out, the learnt skills still get their icons.
TEST_F(AmuletWindowTest, MoreSlotsThanLocksStillDrawTheSkills) {
    record.amuletId = 70;
    record.skills = {{1, 10001, 1}, {2, 10010, 2}};
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Win()->GetAmuletForm(), nullptr);
    ASSERT_EQ(PageWidget("hufu_lock7"), nullptr);
    for (const char* lock : {"hufu_lock1", "hufu_lock6"}) {
        ASSERT_NE(PageWidget(lock), nullptr) << lock;
        EXPECT_FALSE(PageShows(lock)) << lock;
    }
    ASSERT_NE(PageWidget("icon1"), nullptr);
    ASSERT_NE(PageWidget("icon2"), nullptr);
    EXPECT_EQ(PageWidget("icon1")->getTag(), 10001 * 10000 + 1);
    EXPECT_EQ(PageWidget("icon2")->getTag(), 10010 * 10000 + 2);
}

// A stage the table lacks (25: the tables stop at three stars) draws no fight power:
// the six digits stay as the layout has them.
TEST_F(AmuletWindowTest, AStageTheTableLacksLeavesTheFightPowerDigits) {
    record.amuletId = 25;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Win()->GetAmuletForm(), nullptr);
    engine::RefPtr<Dax::CWidgetForm> fresh(Dax::CWidgetForm::Node("ui/hufu_main.ui"));
    ASSERT_NE(fresh.get(), nullptr);
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "currency_no_1_0" + std::to_string(i);
        SCOPED_TRACE(name);
        Dax::CStaticImage* shown = dynamic_cast<Dax::CStaticImage*>(PageWidget(name.c_str()));
        Dax::CStaticImage* laid = dynamic_cast<Dax::CStaticImage*>(fresh->GetChild(name));
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(laid, nullptr);
        EXPECT_EQ(shown->isVisible(), laid->isVisible());
        EXPECT_EQ(shown->GetStrImage(), laid->GetStrImage());
    }
}

// The level image names the shown stage's table layer less one, at least 0, whatever
// number the layer cell holds.
struct LayerCase {
    const char* name;
    int layer;          // the layer cell of stage 22
    const char* image;  // "StaticImage86" afterwards
};

class AmuletWindowLayers : public AmuletWindowTest, public ::testing::WithParamInterface<LayerCase> {
protected:
    fixtures::AmuletStageRow Row(int id) override {
        fixtures::AmuletStageRow r = AmuletWindowTest::Row(id);
        if (id == 22)
            r.layer = GetParam().layer;
        return r;
    }
};

TEST_P(AmuletWindowLayers, TheLevelImageTakesTheLayerLessOne) {
    record.amuletId = 22;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Win()->GetAmuletForm(), nullptr);
    Dax::CStaticImage* level = dynamic_cast<Dax::CStaticImage*>(PageWidget("StaticImage86"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetStrImage(), GetParam().image);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, AmuletWindowLayers,
    ::testing::Values(LayerCase{"Second", 2, "currency_level_1.png"}, LayerCase{"Fifth", 5, "currency_level_4.png"},
                      LayerCase{"First", 1, "currency_level_0.png"}, LayerCase{"Zero", 0, "currency_level_0.png"},
                      LayerCase{"Lowest", INT_MIN, "currency_level_0.png"},
                      LayerCase{"Highest", INT_MAX, "currency_level_2147483646.png"}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

TEST_F(AmuletWindowTest, BrowsingStopsAtTheFirstLayerAndAtTheHerosOwn) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    EXPECT_TRUE(PageShows("currency_btn_left_u1"));
    EXPECT_FALSE(PageShows("currency_btn_right_u1"));
    Tap(PageWidget("currency_btn_left_u1"));
    Frames(1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetShowAmuletID(), 13) << "a lower layer at its full stars";
    EXPECT_FALSE(PageShows("currency_btn_left_u1"));
    EXPECT_TRUE(PageShows("currency_btn_right_u1"));
    EXPECT_EQ(PageText("static_txt15"), "血1300");
    Tap(PageWidget("currency_btn_right_u1"));
    Frames(1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetShowAmuletID(), 21);
}

TEST_F(AmuletWindowTest, TheLastStageHidesTheCostsAndTheStageUp) {
    record.amuletId = 70;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    for (const char* name : {"static_txt6", "static_txt7", "static_txt261", "static_txt9", "static_txt14",
                             "currency_btn212", "hufu_name_21", "currency_icon_plus1", "currency_icon_plus6"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(PageWidget(name), nullptr);
        EXPECT_FALSE(PageShows(name));
    }
}

TEST_F(AmuletWindowTest, TheSubstituteLowersTheShownCountUnlessItCoversAll) {
    record.amuletId = 41;  // needs 3
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Bag(1, kSubstitute, 1));
    Open(0);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(PageText("static_txt6"), "2个护符石");
    EXPECT_FALSE(Win()->HasEnoughStageUpMaterial());
    ASSERT_NO_FATAL_FAILURE(Bag(2, kSubstitute, 2));
    Win()->SetAmuletData();
    EXPECT_EQ(PageText("static_txt6"), "3个护符石") << "covered whole: the full count";
    EXPECT_TRUE(Win()->HasEnoughStageUpMaterial());
}

TEST_F(AmuletWindowTest, WithoutAnAmuletTheShopPageOpensTheMall) {
    record.amuletId = 0;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetAmuletForm(), nullptr);
    Dax::CWidgetForm* host = dynamic_cast<Dax::CWidgetForm*>(FrameChild(Win(), "amulet_form"));
    ASSERT_NE(host, nullptr);
    Dax::CWidget* go = host->GetChild("currency_btn411");
    ASSERT_NE(go, nullptr) << "the no-amulet page";
    EXPECT_EQ(TextOf(go), "t109610103");
    TakeHandled();
    Tap(go);
    Frames(1);
    EXPECT_EQ(HandledOf(MsgId::kRowVipShopTap), std::vector<std::string>({IntsPayload({4, 0})}));
}

TEST_F(AmuletWindowTest, ClosingWithABlessValueAsksFirst) {
    record.amuletId = 11;
    record.blessValue = 2550;
    record.blessSeconds = 86400 + 3600 + 60 + 1;
    Word(109610090, "%.2f%%");
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    Tap(FrameChild(Win(), "currency_btn_close_u1"));
    Frames(2);
    ASSERT_NE(Win(), nullptr) << "kept while asking";
    Dax::CWidgetForm* hint = Window("hufu_tishi");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(TextOf(hint->GetChild("static_txt5")), "25.50%");
    EXPECT_EQ(TextOf(hint->GetChild("static_txt_wzxx")), "25时1分");
    Tap(FrameChild(Win(), "currency_btn_close_u1"));
    Frames(1);
    EXPECT_EQ(Window("hufu_tishi"), hint) << "one dialog";
    hint = Window("hufu_tishi");
    ASSERT_NE(hint, nullptr);
    Tap(hint->GetChild("mounts_btn_jxjj_u1"));
    Frames(2);
    EXPECT_EQ(Window("hufu_tishi"), nullptr);
    ASSERT_NE(Win(), nullptr) << "going on keeps the window";

    Tap(FrameChild(Win(), "currency_btn_close_u1"));
    Frames(2);
    ASSERT_NE(Window("hufu_tishi"), nullptr);
    Tap(Window("hufu_tishi")->GetChild("mounts_btn_shzs_u1"));
    Frames(3);
    EXPECT_EQ(Win(), nullptr);
    EXPECT_EQ(Window("hufu_tishi"), nullptr);
    EXPECT_EQ(Window("wedding"), nullptr);
}

TEST_F(AmuletWindowTest, ClosingOnTheFeastPageOrWithoutBlessIsAtOnce) {
    record.amuletId = 11;
    record.blessValue = 100;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(2);
    ASSERT_NE(Win(), nullptr);
    Tap(FrameChild(Win(), "currency_btn_close_u1"));
    Frames(3);
    EXPECT_EQ(Win(), nullptr);
    EXPECT_EQ(Window("hufu_tishi"), nullptr);

    record.blessValue = 0;
    ASSERT_NO_FATAL_FAILURE(SendRecord());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    Tap(FrameChild(Win(), "currency_btn_close_u1"));
    Frames(3);
    EXPECT_EQ(Win(), nullptr);
}

TEST_F(AmuletWindowTest, TheWeddingListFillsTheFeastPage) {
    record.amuletId = 11;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(2);
    ASSERT_NE(Win(), nullptr);
    ASSERT_EQ(AtServer(MsgId::kWeddingListQuery, 1).size(), 1u);
    // Read after frames.
    const engine::RefPtr<Dax::CWidgetForm> feast(dynamic_cast<Dax::CWidgetForm*>(FrameChild(Win(), "feastlist_form")));
    ASSERT_NE(feast.get(), nullptr);
    EXPECT_TRUE(feast->getChildren().empty());
    ServerSends(MsgId::kWeddingList, fixtures::WeddingList({}));
    ASSERT_TRUE(UntilHandled(MsgId::kWeddingList));
    Frames(1);
    ASSERT_EQ(feast->getChildren().size(), 1u);
    Dax::CWidget* list = dynamic_cast<Dax::CWidget*>(feast->getChildren().front());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetName(), "feastlist");
    // A second list replaces the first.
    ServerSends(MsgId::kWeddingList, fixtures::WeddingList({}));
    ASSERT_TRUE(UntilHandled(MsgId::kWeddingList, 2));
    Frames(1);
    EXPECT_EQ(feast->getChildren().size(), 1u);
}

TEST_F(AmuletWindowTest, AMapChangeClosesTheWindow) {
    record.amuletId = 11;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    CCMapChanged changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    Frames(2);
    EXPECT_EQ(Win(), nullptr);
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kMaterial)) << "the material's choice forgotten";
}

}  // namespace
}  // namespace amulettest
