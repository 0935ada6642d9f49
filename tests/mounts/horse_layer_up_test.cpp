// The mount advancement window and its bless warning, opened by their route (126104)
// against the loopback server: the cost and bless drawn, the requirement check with its
// reports, the automatic purchase (only of its own material, resumed once), automatic
// advancement after a failed result, closing with the warning, the last stage, and the
// digits of the notices.

#include "MountKit.h"

#include "Engine/FileFilter.h"
#include "Engine/TextureCache.h"
#include "ui/ImageFixture.h"

#include <algorithm>
#include <climits>
#include <list>

#include "ActivityPanels/OpenServerMain.h"
#include "Logic/Mount/HorseBlessNotice.h"
#include "Logic/Mount/HorseLayerUp.h"
#include "ShowObject/COtherShow.h"
#include "anim/FigureWriter.h"
#include "fixtures/TransferWorld.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"

using namespace mounttest;

namespace {

// Keeps what the public dispatcher sends, in order of arrival: report texts in seen, operator
// events as pairs of id and value. Tests that count operator events empty that list first, so that
// only the step under test is counted.
class ReportRecorder : public CObjectBase {
public:
    void On(CReportMessageEvent& e) { seen.push_back(e.strText); }
    void OnOperator(COperatorEvent& e) { operators.push_back({e.nOperateId, e.nValue}); }
    std::vector<std::string> seen;
    std::vector<std::pair<int, int>> operators;
};

// Enters the world with a hero whose level, money and gold come from the three members below,
// stocks the mall and listens for reports. A derived fixture must set those members before it
// calls this SetUp, because HeroRecord reads them for the hero that enters the world.
class HorseLayerUpTest : public MountTest {
protected:
    void SetUp() override
    {
        MountTest::SetUp();
        for (int id : {100420001, 100420002, 100420003, 100420004, 100420005, 100420006, 100420007, 100420008,
                       100420009, 100420010, 100420011, 100420012, 100420013, 100420014, 100420015})
            Word(id, "w" + std::to_string(id));
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // Two mall entries sell the same material, goods 40 at 99 gold and goods 41 at 10. The
        // different ids and prices let a test tell which one the automatic purchase picked.
        Dax::ShopItemInfo first;
        first.nGoodsId = 40;
        first.nItemId = kMaterial;
        first.nGoldPrice = 99;
        Dax::ShopItemInfo last = first;
        last.nGoodsId = 41;
        last.nGoldPrice = 10;
        Dax::CShop::GetInstance()->SetShopData(2, 2, {first, last});
        // The recorder is made after the world is entered, so reports sent during the entry are
        // not in its lists.
        m_reports.reset(new ReportRecorder());
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_reports.get(), &ReportRecorder::On);
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_reports.get(), &ReportRecorder::OnOperator);
    }
    void TearDown() override
    {
        // The listeners go before the base tear-down, so events sent while the world is taken down
        // no longer reach the recorder.
        m_listeners.Clear();
        MountTest::TearDown();
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.level = m_level;
        hero.money = m_money;
        hero.gold = m_gold;
    }
    // The record has to come before the open message, since the panel draws its cost and bless
    // from the hero's stage. With the defaults, stage 1 has a bless maximum of 200, so a bless of
    // 50 fills a quarter of the bar.
    void Open(int stage = 1, int bless = 50)
    {
        ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(stage, 5, bless)));
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseLayerUpOpen, loopback::HorseLayerUpOpenPayload()));
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NE(Window(uiw::kHorseLayerUpForm), nullptr);
    }
    // Looked up afresh at each call, because the panel can close between two steps of a test; null
    // means that it is gone.
    Dax::CHorseLayerUp* Panel() { return Logic() ? Logic()->GetHorseLayerUp() : nullptr; }
    Dax::CButton* Button(const char* form, const char* name)
    {
        // Null when the window is closed, or when the child is missing or is not a button.
        Dax::CWidgetForm* w = Window(form);
        return w ? dynamic_cast<Dax::CButton*>(w->GetChild(name)) : nullptr;
    }
    void TapLayerUp(const char* name)
    {
        Tap(Button(uiw::kHorseLayerUpForm, name));
        Frames(2);
    }
    size_t Attempts() { return AtServer(MsgId::kHorseAdvance).size(); }

    int m_level = 30, m_money = 100000, m_gold = 1000;
    std::unique_ptr<ReportRecorder> m_reports;
    CListenerSet m_listeners;
};

TEST_F(HorseLayerUpTest, OpensOnItsRouteWithCostAndBlessDrawn)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 50));
    // The costs are those of the stage 1 row: 800 money and five of the material. The hero has
    // 100000 money and an empty bag, hence one green and one red text.
    EXPECT_EQ(Panel()->GetMoneyText()->GetText(), "800");
    EXPECT_EQ(Panel()->GetMateName()->GetText(), "进阶丹");
    EXPECT_EQ(Panel()->GetMateCount()->GetText(), "5");
    EXPECT_EQ(Panel()->GetMateName()->GetColor().r, 255) << "no material held: red";
    EXPECT_EQ(Panel()->GetMoneyText()->GetColor().g, 255) << "money enough: green";
    EXPECT_EQ(Panel()->GetBlessFrames(), (std::vector<std::string>{"currency_no_2_5.png", "currency_no_2_0.png"}));
    EXPECT_FLOAT_EQ(Panel()->GetProgress()->GetPercentage(), 25.f);
    Frames(1);
    EXPECT_FALSE(DrawnIn(Window(uiw::kHorseLayerUpForm)).empty());
    // A bless of 0 is the single digit and an empty bar.
    Panel()->SetBless(0);
    EXPECT_EQ(Panel()->GetBlessFrames(), (std::vector<std::string>{"currency_no_2_0.png"}));
    EXPECT_FLOAT_EQ(Panel()->GetProgress()->GetPercentage(), 0.f);
    // Entering the world and opening the panel together ask for the record once, no more.
    EXPECT_EQ(AtServer(MsgId::kHorseInfoAsk, 1).size(), 1u);
}

TEST_F(HorseLayerUpTest, TryOnceSendsOneAttemptWhenEverythingIsMet)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // Exactly the five that stage 1 asks for, so an equal count has to pass the check. Level 30
    // against 20 and 100000 money against 800 pass as well.
    PutItem(1, kMaterial, 9001, 5);
    Frames(1);
    TapLayerUp("mounts_btn_ksjj_u1");
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kHorseAdvance, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The length is given because the payload is one zero byte; built from the literal alone, the
    // string would end at that byte and be empty.
    EXPECT_EQ(sent[0].payload, std::string("\x00", 1));
    EXPECT_TRUE(m_reports->seen.empty());
}

class HorseLayerUpPoorTest : public HorseLayerUpTest {
protected:
    void SetUp() override
    {
        // Stage 1 asks for level 20 and 800 money, so both of these fall short while the test
        // supplies enough material.
        m_level = 10;
        m_money = 100;
        HorseLayerUpTest::SetUp();
    }
};

TEST_F(HorseLayerUpPoorTest, MoneyShortAndLevelTooLowGiveTwoReportsAndNoAttempt)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    PutItem(1, kMaterial, 9001, 5);
    Frames(1);
    TapLayerUp("mounts_btn_ksjj_u1");
    // Each word reads as "w" plus its id, so the texts show how a report is put together:
    // w100420004, 800, w100420003 for money and w100420005, 20, w100420006, w100420003 for the
    // level. Both name the full requirement, not the missing part, and money comes first.
    EXPECT_EQ(m_reports->seen, (std::vector<std::string>{"w100420004800w100420003", "w10042000520w100420006w100420003"}));
    EXPECT_EQ(Attempts(), 0u);
}

TEST_F(HorseLayerUpTest, AMissingMaterialWithoutAutoBuyOpensTheQuickBuyDialog)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // Two held of the five needed leave three missing. Unlike money and level, the material's
    // report and the dialog name this missing count.
    PutItem(1, kMaterial, 9001, 2);
    Frames(1);
    // Empties the handled list, so that the single dialog message counted below comes from the
    // tap.
    TakeHandled();
    TapLayerUp("mounts_btn_ksjj_u1");
    EXPECT_EQ(m_reports->seen, (std::vector<std::string>{"w1004200013w100420002w100420003"}));
    std::vector<std::string> opened = HandledOf(MsgId::kQuickBuyOpen);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Ints(opened[0]), (std::vector<int>{kMaterial, 3}));
    EXPECT_EQ(Attempts(), 0u);
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());
}

// Follows the panel's state through one purchase: 3 while the goods are on their way, 1 once they
// have arrived and automatic mode goes on. The attempt must wait for the bag, and a bag change
// without the material must neither buy again nor send an attempt.
TEST_F(HorseLayerUpTest, AutoBuyWaitsForTheMaterialAndResumesOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    TapLayerUp("mounts_btn_zdjj_u1");
    // The last mall entry is bought: 5 at 10 gold.
    const std::vector<loopback::ReceivedFrame> bought = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(bought.size(), 1u);
    const std::vector<int> fields = Ints(bought[0].payload);
    ASSERT_GE(fields.size(), 6u);
    // In the request, field 1 is the goods id, field 2 the count and field 4 the item template.
    // Five at 10 gold cost 50, well within the hero's 1000.
    EXPECT_EQ(fields[1], 41);
    EXPECT_EQ(fields[2], 5);
    EXPECT_EQ(fields[4], kMaterial);
    EXPECT_EQ(Panel()->GetStatu(), 3);
    // A bag change without an item while the purchase is on its way: no second purchase.
    CCBackPackItemUpdate nothing;
    Dax::CBackPackage::GetInstance()->GetEventDispatcher().DispatchEvent(nothing);
    Frames(2);
    EXPECT_EQ(AtServer(MsgId::kShopBuyRequest).size(), 1u);
    EXPECT_EQ(Attempts(), 0u);
    EXPECT_EQ(Panel()->GetStatu(), 3);
    // The material arrives: one attempt, automatic mode still on.
    PutItem(1, kMaterial, 9002, 5);
    Frames(2);
    EXPECT_EQ(AtServer(MsgId::kHorseAdvance, 1).size(), 1u);
    EXPECT_EQ(AtServer(MsgId::kShopBuyRequest).size(), 1u);
    EXPECT_EQ(Panel()->GetStatu(), 1);
    // A failed result: notices, then the next attempt 0.3 s later.
    loopback::HorseAdvanceResult failed;
    // The bless of 12 replaces the 0 the panel opened with, so its two digits show that the result
    // was drawn. The experience, item and money fields are filled so that there is something to
    // give notice of.
    failed.bless = 12;
    failed.kind = 1;
    failed.exp = 30;
    failed.itemId = kMaterial;
    failed.count = 5;
    failed.money = 800;
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseAdvanceResult, loopback::HorseAdvanceResultPayload(failed)));
    EXPECT_EQ(Panel()->GetBlessFrames(), (std::vector<std::string>{"currency_no_2_1.png", "currency_no_2_2.png"}));
    EXPECT_GE(Panel()->GetShowCount(), 4u);
    // Just past the 0.3 s delay. The test takes nothing out of the bag, so the five pieces are
    // still there for the second attempt.
    Pass(0.35f);
    Frames(1);
    EXPECT_EQ(AtServer(MsgId::kHorseAdvance, 2).size(), 2u);
}

class HorseLayerUpNoGoldTest : public HorseLayerUpTest {
protected:
    void SetUp() override
    {
        // Five pieces at 10 gold cost 50, so 20 gold leaves the hero 30 short, which is the number
        // the tip has to carry.
        m_gold = 20;
        HorseLayerUpTest::SetUp();
    }
};

TEST_F(HorseLayerUpNoGoldTest, TooLittleGoldPostsTheTipAndTheQuickBuyAndEndsAutomaticMode)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    TakeHandled();
    TapLayerUp("mounts_btn_zdjj_u1");
    // Both messages are picked out of a single take, because a second take would no longer hold
    // what the first one returned.
    std::vector<hudtest::Handled> seen = TakeHandled();
    std::vector<int> tip, open;
    for (const hudtest::Handled& h : seen) {
        if (h.id == MsgId::kGoldShortTip)
            tip = Ints(h.payload);
        if (h.id == MsgId::kQuickBuyOpen)
            open = Ints(h.payload);
    }
    EXPECT_EQ(tip, (std::vector<int>{30}));
    EXPECT_EQ(open, (std::vector<int>{kMaterial, 5}));
    // State 0 means that automatic mode has ended; otherwise the panel would go on waiting for
    // goods that were never ordered.
    EXPECT_EQ(Panel()->GetStatu(), 0);
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());
}

class HorseLayerUpOtherMaterialTest : public HorseLayerUpTest {
protected:
    std::vector<StageRow> StageRows() const override
    {
        // The stages ask for kOtherMaterial while the test turns automatic buying on for
        // kMaterial, which is also the only item the fixture puts in the mall. That setting must
        // not carry over to the other item.
        return {{0, "凡马", 10, 500, kOtherMaterial, 3, 100}, {1, "良驹", 20, 800, kOtherMaterial, 5, 200}};
    }
};

TEST_F(HorseLayerUpOtherMaterialTest, AnotherMaterialIsNotBoughtButOfferedInTheQuickBuyDialog)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    TakeHandled();
    TapLayerUp("mounts_btn_zdjj_u1");
    std::vector<std::string> opened = HandledOf(MsgId::kQuickBuyOpen);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Ints(opened[0]), (std::vector<int>{kOtherMaterial, 5}));
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());
    EXPECT_EQ(Panel()->GetStatu(), 0);
}

// Stages 0-8, each asking five of the material.
class HorseLayerUpHighStageTest : public HorseLayerUpTest {
protected:
    // The default table ends at stage 2, so the test for stages 6 and 7 needs longer rows. Their
    // level of 10 and money of 500 are within the hero's means, which leaves the material alone to
    // decide.
    std::vector<StageRow> StageRows() const override
    {
        std::vector<StageRow> rows;
        for (int stage = 0; stage <= 8; ++stage)
            rows.push_back({stage, "马", 10, 500, kMaterial, 5, 100});
        return rows;
    }
};

TEST_F(HorseLayerUpHighStageTest, TheHeldMaterialCountsItem20516FromStageSevenWithoutOverflow)
{
    // Both items are placed once and the loop changes their counts through these pointers.
    Dax::CItem* material = PutItem(1, kMaterial, 9001, 1);
    Dax::CItem* plus = PutItem(2, kPlusItem, 9002, 1);
    ASSERT_NE(material, nullptr);
    ASSERT_NE(plus, nullptr);
    ASSERT_NO_FATAL_FAILURE(Open(6, 0));
    struct Row {
        int stage, material, plus;
        bool enough;
    };
    // At stage 7, 2 + 2 makes 4, one short of the five. In the last row the sum is 4294967294,
    // which a 32-bit int would hold as -2 and so judge as too little.
    const Row rows[] = {
        {6, 0, 5, false},               // not counted at stage 6
        {6, 5, 0, true},
        {7, 0, 5, true},                // counted from stage 7
        {7, 2, 2, false},
        {7, INT_MAX, INT_MAX, true},    // the two counts pass the int range together
    };
    for (const Row& r : rows) {
        material->SetItemCurrentNum(r.material);
        plus->SetItemCurrentNum(r.plus);
        // Changing a count on the item does not redraw the panel by itself here; the record sent
        // again does, and it also sets the stage.
        ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(r.stage, 5, 0)));
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Panel()->GetMateName()->GetColor().g, r.enough ? 255 : 0)
            << "stage " << r.stage << ", " << r.material << " + " << r.plus;
    }
    // The requirement check counts the same way: the attempt goes out.
    TapLayerUp("mounts_btn_ksjj_u1");
    // The loop's last row still stands, so this is stage 7 with both counts at INT_MAX.
    EXPECT_EQ(Attempts(), 1u);
    EXPECT_TRUE(m_reports->seen.empty());
}

// Walks through both ways out of the warning. A bless above 0 makes the close button open it
// instead of closing the panel; one of its buttons returns to the panel, the other closes both
// windows.
TEST_F(HorseLayerUpTest, ClosingWithABlessOpensTheWarningOnce)
{
    Word(100210103, "继续进阶");
    ASSERT_NO_FATAL_FAILURE(Open(1, 50));
    TapLayerUp("currency_btn_close_u1");
    ASSERT_NE(Panel(), nullptr);
    Dax::CHorseBlessNotice* warning = Panel()->GetBlessNotice();
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(Window(uiw::kHorseBlessNoticeForm), nullptr);
    EXPECT_EQ(warning->GetBlessFrames(), (std::vector<std::string>{"currency_no_2_5.png", "currency_no_2_0.png"}));
    EXPECT_FLOAT_EQ(warning->GetProgress()->GetPercentage(), 25.f);
    // A new bless reaches the warning too.
    Panel()->SetBless(100);
    // 100 of the stage's 200. The value is set on the panel alone, so the warning can only have it
    // by being passed on.
    EXPECT_FLOAT_EQ(warning->GetProgress()->GetPercentage(), 50.f);
    // A second close changes nothing.
    TapLayerUp("currency_btn_close_u1");
    EXPECT_EQ(Panel()->GetBlessNotice(), warning);
    // Continue: the warning goes, the panel stays, automatic mode off; the sheet's
    // texture goes with the warning.
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    const auto image = uiw::TinyImage(8, 8, 3);
    // A texture is put under the sheet's key so that the null found later proves a removal and not
    // merely that nothing was loaded.
    ASSERT_NE(textures->addImageEx("ui/mounts.pvr", image.data(), image.size()), nullptr);
    Tap(Button(uiw::kHorseBlessNoticeForm, "mounts_btn_jxjj_u1"));
    Frames(2);
    ASSERT_NE(Panel(), nullptr);
    // The warning is gone by now and the local pointer dangles, so the panel is asked again.
    EXPECT_EQ(Panel()->GetBlessNotice(), nullptr);
    EXPECT_EQ(Window(uiw::kHorseBlessNoticeForm), nullptr);
    EXPECT_EQ(textures->textureForKey("ui/mounts.pvr"), nullptr);
    EXPECT_FALSE(Panel()->IsAutoAdvanced());
    // Leave: the panel goes with the warning.
    TapLayerUp("currency_btn_close_u1");
    ASSERT_NE(Window(uiw::kHorseBlessNoticeForm), nullptr);
    Tap(Button(uiw::kHorseBlessNoticeForm, "mounts_btn_shzs_u1"));
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kHorseBlessNoticeForm), nullptr);
    EXPECT_EQ(Window(uiw::kHorseLayerUpForm), nullptr);
}

// With the bar's effect on the device: the panel and the warning play it under its folder's name.
class HorseBlessEffectTest : public HorseLayerUpTest {
protected:
    void ExtraAssets() override
    {
        // Keeps whatever the base fixtures add before the animation folders are written.
        HorseLayerUpTest::ExtraAssets();
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/ui/272/"};
        for (const char* key : fixtures::kTransferEffectKeys)
            folders.push_back(std::string("animation/effect/") + key + "/");
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
    }
};

TEST_F(HorseBlessEffectTest, ThePanelsAndTheWarningsBarEffectsAreKeyedByTheirFolder)
{
    // The bless of 50 is needed for the second half, because without one the close button opens no
    // warning to look at.
    ASSERT_NO_FATAL_FAILURE(Open(1, 50));
    // The panel's own bar effect, the one show there is before any notice.
    const std::list<COtherShow*>& shows = Panel()->GetShows();
    ASSERT_EQ(shows.size(), 1u);
    ASSERT_NE(dynamic_cast<CAniOtherShow*>(shows.front()), nullptr);
    // The key is the whole folder path with its closing slash, and the warning's effect further
    // down must carry the same one.
    EXPECT_EQ(shows.front()->GetKeyWords(), "animation/effect/ui/272/");
    TapLayerUp("currency_btn_close_u1");
    ASSERT_NE(Panel(), nullptr);
    Dax::CHorseBlessNotice* warning = Panel()->GetBlessNotice();
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(warning->GetBlessEffect(), nullptr);
    EXPECT_EQ(warning->GetBlessEffect()->GetKeyWords(), "animation/effect/ui/272/");
}

// The counterpart of closing with a bless: at 0 there is nothing to lose, so the panel goes
// without a warning.
TEST_F(HorseLayerUpTest, ClosingWithoutABlessClosesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // The sheet's texture goes with the panel.
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    const auto image = uiw::TinyImage(8, 8, 3);
    ASSERT_NE(textures->addImageEx("ui/mounts.pvr", image.data(), image.size()), nullptr);
    TapLayerUp("currency_btn_close_u1");
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kHorseBlessNoticeForm), nullptr);
    EXPECT_EQ(textures->textureForKey("ui/mounts.pvr"), nullptr);
}

TEST_F(HorseLayerUpTest, APanelWhoseLayoutIsMissingStillRunsItsCloseSteps)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 0)));
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    // The toolkit resolves layouts to its own folder: withhold the file by its name.
    const std::string path = Dax::CHorseLayerUp::kLayout;
    // Only the file name is kept. If the path had no slash, rfind would give npos, and npos + 1
    // wraps to 0, so the whole path would be used.
    const std::string layout = path.substr(path.rfind('/') + 1);
    engine::SetFileFilterForTest([layout](const std::string& full) {
        // True lets a file through. The length is compared first because the unsigned subtraction
        // would wrap for a shorter path, and compare would then throw for a start beyond the end.
        return full.size() < layout.size() || full.compare(full.size() - layout.size(), layout.size(), layout) != 0;
    });
    m_reports->operators.clear();
    ServerSendsHandled(MsgId::kHorseLayerUpOpen, loopback::HorseLayerUpOpenPayload());
    // The filter applies to the whole engine, so it is lifted before anything else looks for
    // files.
    engine::SetFileFilterForTest(nullptr);
    EXPECT_EQ(Panel(), nullptr);
    // The pair (1019, 2) must come exactly once even though no window was made, and the automatic
    // purchase set above must be off again. Both are steps of closing the panel.
    EXPECT_EQ(std::count(m_reports->operators.begin(), m_reports->operators.end(), std::make_pair(1019, 2)), 1);
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kMaterial));
}

TEST_F(HorseLayerUpTest, WithoutTheDigitsSheetThePanelIsNotMade)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 0)));
    // The bless digits' texture, neither cached nor on the device.
    engine::TextureCache::getInstance()->removeTextureForKey("ui/currency1.pvr");
    const std::string sheet = "currency1.pvr";
    engine::SetFileFilterForTest([sheet](const std::string& full) {
        return full.size() < sheet.size() || full.compare(full.size() - sheet.size(), sheet.size(), sheet) != 0;
    });
    m_reports->operators.clear();
    ServerSendsHandled(MsgId::kHorseLayerUpOpen, loopback::HorseLayerUpOpenPayload());
    engine::SetFileFilterForTest(nullptr);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kHorseLayerUpForm), nullptr);
    // The pair (1019, 1) must not be sent when the panel is not made.
    EXPECT_EQ(std::count(m_reports->operators.begin(), m_reports->operators.end(), std::make_pair(1019, 1)), 0);
}

TEST_F(HorseLayerUpTest, TheLastStageClosesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    // The table's last row is stage 2, so stage 3 has no cost to show and nothing further to
    // advance to.
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(3, 5, 0)));
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(HorseLayerUpTest, AMapChangeClosesThePanelAndASuccessStopsAutomaticMode)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    PutItem(1, kMaterial, 9001, 5);
    Frames(1);
    TapLayerUp("mounts_btn_zdjj_u1");
    ASSERT_TRUE(Panel()->IsAutoAdvanced());
    loopback::HorseAdvanceResult success;
    success.success = 1;
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseAdvanceResult, loopback::HorseAdvanceResultPayload(success)));
    EXPECT_FALSE(Panel()->IsAutoAdvanced());
    // Longer than the 0.3 s after which a failed result is followed by the next attempt, so a
    // retry left running would show as a second frame at the server.
    Pass(0.5f);
    EXPECT_EQ(AtServer(MsgId::kHorseAdvance, 1).size(), 1u) << "no attempt after a success";
    CCMapChanged changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    // Checked without running a frame: the map change has to close the panel while the event is
    // being dispatched.
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kHorseLayerUpForm), nullptr);
}

TEST_F(HorseLayerUpTest, TheServersMidnightAsksForTheRecordAgain)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // Opening the panel has already asked once, so the test counts from here and expects exactly
    // one more.
    const size_t asked = AtServer(MsgId::kHorseInfoAsk, 1).size();
    std::unique_ptr<Dax::COpenServerMain> own;
    Dax::COpenServerMain* events = Dax::COpenServerMain::GetInstance();
    // Uses the instance the game made if there is one; otherwise the test makes its own, which the
    // unique_ptr deletes at the end of the test.
    if (!events) {
        own.reset(new Dax::COpenServerMain());
        events = own.get();
    }
    // 138103 carries one 32-bit value; a shorter one is dropped.
    const unsigned char midnight[4] = {0, 0, 0, 1};
    events->MessageProc(138103, midnight, sizeof midnight);
    EXPECT_EQ(AtServer(MsgId::kHorseInfoAsk, asked + 1).size(), asked + 1);
}

// The assertions only make sure that both windows are standing. What is tested happens in the
// tear-down, where a window outliving the hub or being deleted twice would show as a crash.
TEST_F(HorseLayerUpTest, TheHubGoesWithThePanelAndItsWarningOpen)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, 50));
    TapLayerUp("currency_btn_close_u1");
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Panel()->GetBlessNotice(), nullptr);
    // The fixture's tear-down takes the hub down with both windows standing.
}

TEST_F(HorseLayerUpTest, TheNoticeDigitsDrawTheLowestIntWithoutOverflow)
{
    struct Case {
        long long n;
        std::vector<std::string> frames;
    };
    // The sign comes first and zero counts as plus; the digits follow from the highest down.
    // INT_MIN is the hard case: its magnitude 2147483648 is one more than an int can hold, so
    // negating it as an int would overflow.
    const Case cases[] = {
        {0, {"plus.png", "bloodnum_0.png"}},
        {25, {"plus.png", "bloodnum_2.png", "bloodnum_5.png"}},
        {-7, {"minus.png", "bloodnum_7.png"}},
        {INT_MIN,
         {"minus.png", "bloodnum_2.png", "bloodnum_1.png", "bloodnum_4.png", "bloodnum_7.png", "bloodnum_4.png",
          "bloodnum_8.png", "bloodnum_3.png", "bloodnum_6.png", "bloodnum_4.png", "bloodnum_8.png"}},
    };
    // No panel is open in this test, so the sheet with the digit frames has to be loaded by hand
    // before a digit is made.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(uiw::kMountSheet);
    for (const Case& c : cases) {
        std::vector<std::string> frames;
        engine::Node* node = Dax::CHorseLayerUp::_CreateDigit(c.n, &frames);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(frames, c.frames) << c.n;
        // A width above 0 shows that the node really holds sprites and that the list of names was
        // not filled in alone.
        EXPECT_GT(node->getContentSize().width, 0.f) << c.n;
    }
    Frames(1);
}

} // namespace
