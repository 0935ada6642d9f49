// The mount weapon's stage-up windows, opened by their routes (10086, 10088, 10090, 10092)
// against the loopback server: the show and stage-up windows filled from the record and the
// tables, the material and money check, single and automatic requests (one in flight, the
// next half a second after its answer), the answers, closing with and without bless, a map
// change, the need-materials window priced and bought from the last mall entry with the
// stored auto-buy choice, the digits of the notices, and the logic deleted with its windows
// open.

#include "HorseWeaponKit.h"

#include <climits>
#include <cstring>

#include "Engine/SpriteFrameCache.h"
#include "Logic/HorseWeapon/HorseWeaponStageUpLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "ui/HorseWeaponLayouts.h"
#include "ui/StageUpLayouts.h"

using namespace mounttest;

namespace {

class StageUpTest : public HorseWeaponTest {
protected:
    void SetUp() override
    {
        HorseWeaponTest::SetUp();
        Dax::CHorseWeaponStageUpLogic::ResetAutoElapsed();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(uiw::kMountSheet);
        Dax::ShopItemInfo first;
        first.nGoodsId = 70;
        first.nItemId = kWeaponMaterial;
        first.nGoldPrice = 99;
        Dax::ShopItemInfo last = first;
        last.nGoodsId = 71;
        last.nGoldPrice = 10;
        Dax::CShop::GetInstance()->SetShopData(2, 2, {first, last});
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.level = 30;
        hero.money = m_money;
        hero.gold = m_gold;
    }
    void WeaponAssets() override
    {
        ASSERT_TRUE(uiw::SaveHorseWeaponAssets(m_assets));
        const std::vector<fixtures::Column> cols = fixtures::ItemTableColumns();
        fixtures::TableWriter items(cols);
        items.AddRow(fixtures::LayoutRow(cols, {{1, kWeaponMaterial}, {2, "兵魂石"}, {3, 2}, {6, 99}, {15, 1}, {46, kWeaponMaterial}}));
        items.AddRow(fixtures::LayoutRow(cols, {{1, kWeaponPlus}, {2, "坐骑丹"}, {3, 2}, {6, 99}, {15, 1}, {46, kWeaponPlus}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }

    Dax::CHorseWeaponStageUpLogic* StageUp()
    {
        return Weapon() ? dynamic_cast<Dax::CHorseWeaponStageUpLogic*>(Weapon()->GetStageUpLogic()) : nullptr;
    }
    void PostHandled(unsigned int id, const std::string& payload = std::string())
    {
        const size_t before = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(UntilHandled(id, before + 1)) << id;
        Frames(1);
    }
    void OpenStageUp(int stage = 2, int bless = 50)
    {
        ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(stage, 1, 0, 0, bless)));
        ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
        ASSERT_NE(Window(uiw::kStageUpForm), nullptr);
    }
    template <class T>
    static T* In(const char* form, const std::string& name)
    {
        Dax::CWidgetForm* w = Window(form);
        return w ? dynamic_cast<T*>(w->GetChild(name)) : nullptr;
    }
    static std::string TextIn(const char* form, const std::string& name)
    {
        Dax::CStaticText* t = In<Dax::CStaticText>(form, name);
        return t ? t->GetText() : "<missing " + name + ">";
    }
    void TapIn(const char* form, const char* name)
    {
        Tap(In<Dax::CButton>(form, name));
        Frames(2);
    }
    std::vector<std::string> Requests(size_t wait = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kHorseWeaponStageUp, wait))
            out.push_back(f.payload);
        return out;
    }
    void Answer(int done, int bless, int gained = 10, int second = 0, int kind = 0)
    {
        loopback::HorseWeaponStageUpResult r;
        r.done = static_cast<uint8_t>(done);
        r.bless = bless;
        r.gained = gained;
        r.secondGain = second;
        r.kind = static_cast<uint8_t>(kind);
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseWeaponStageUpResult, loopback::HorseWeaponStageUpResultPayload(r)));
    }

    int m_money = 1000, m_gold = 100;
};

TEST_F(StageUpTest, TheStageUpWindowShowsTheCostAndBlessOfTheStage)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, 50));
    // Rank 2: three pieces of material and 200 money an attempt, bless maximum 100.
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt_ts02"), "3");
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt_ts05"), "200");
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "50");
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(uiw::kStageUpForm, "currency_frame_load1")->GetPercentage(), 50.f);
    EXPECT_EQ(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts02")->GetColor().r, 255) << "no material: red";
    EXPECT_EQ(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts05")->GetColor().g, 255) << "money enough";
    EXPECT_FALSE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1")->isVisible());
    EXPECT_FALSE(StageUp()->IsMaterialEnough());
    // The material in the bag turns it green.
    PutItem(1, kWeaponMaterial, 9100, 3);
    Frames(1);
    EXPECT_TRUE(StageUp()->IsMaterialEnough());
    EXPECT_EQ(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts02")->GetColor().g, 255);
    Frames(1);
    EXPECT_FALSE(DrawnIn(Window(uiw::kStageUpForm)).empty());
    // A second 10088 changes nothing.
    Dax::CWidgetForm* form = Window(uiw::kStageUpForm);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    EXPECT_EQ(Window(uiw::kStageUpForm), form);
}

TEST_F(StageUpTest, TheMountPillMakesUpForMissingMaterialFromStageFourOn)
{
    struct Case {
        int stage, material, pills;
        bool enough;
    };
    // Rank 3 costs four pieces, rank 4 five.
    const Case cases[] = {{3, 0, 9, false}, {4, 0, 5, true}, {4, 1, 4, true}, {4, 1, 3, false}, {4, 5, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", " + std::to_string(c.material) + " pieces, " +
                     std::to_string(c.pills) + " pills");
        if (c.material)
            PutItem(1, kWeaponMaterial, 9201, c.material);
        if (c.pills)
            PutItem(2, kWeaponPlus, 9202, c.pills);
        ASSERT_NO_FATAL_FAILURE(OpenStageUp(c.stage, 0));
        EXPECT_EQ(StageUp()->IsMaterialEnough(), c.enough);
        ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpClose));
        // Each case starts from an empty bag.
        Dax::CBackPackage::GetInstance()->RemoveItem(1);
        Dax::CBackPackage::GetInstance()->RemoveItem(2);
        Frames(1);
    }
}

TEST_F(StageUpTest, StartSendsTheRightFlagOrOpensTheNeedWindow)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    // Without material and auto-buy: the need window, nothing sent.
    TapIn(uiw::kStageUpForm, "mounts_btn_ksjj_u1");
    ASSERT_TRUE(UntilHandled(MsgId::kStageUpNeedOpen));
    Frames(1);
    EXPECT_NE(Window(uiw::kStageUpNeedForm), nullptr);
    EXPECT_TRUE(Requests().empty());
    // Auto-buy on: flag 1 although the material is missing.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kWeaponMaterial, true);
    TapIn(uiw::kStageUpForm, "mounts_btn_ksjj_u1");
    EXPECT_EQ(Requests(1), (std::vector<std::string>{std::string("\x01", 1)}));
    // With the material and no auto-buy: flag 0. No money check.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kWeaponMaterial, false);
    PutItem(1, kWeaponMaterial, 9100, 3);
    Frames(1);
    TapIn(uiw::kStageUpForm, "mounts_btn_ksjj_u1");
    EXPECT_EQ(Requests(2), (std::vector<std::string>{std::string("\x01", 1), std::string("\x00", 1)}));
}

TEST_F(StageUpTest, ASlowServerGetsOneRequestPerAnswer)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    PutItem(1, kWeaponMaterial, 9100, 30);
    Frames(1);
    TapIn(uiw::kStageUpForm, "mounts_btn_zdjj_u1");
    EXPECT_TRUE(StageUp()->IsAutoStageUp());
    EXPECT_TRUE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1")->isVisible());
    EXPECT_FALSE(In<Dax::CButton>(uiw::kStageUpForm, "mounts_btn_ksjj_u1")->isVisible());
    EXPECT_EQ(Requests(1).size(), 1u);
    // No answer for two seconds: nothing more.
    for (int i = 0; i < 10; ++i)
        Frames(1, 0.2f);
    EXPECT_EQ(Requests().size(), 1u);
    // The answer: the next goes half a second after it, once.
    ASSERT_NO_FATAL_FAILURE(Answer(0, 60, 10));
    EXPECT_TRUE(StageUp()->IsRequestNext());
    Frames(1, 0.3f);
    EXPECT_EQ(Requests().size(), 1u);
    Frames(1, 0.3f);
    EXPECT_EQ(Requests(2).size(), 2u);
    for (int i = 0; i < 10; ++i)
        Frames(1, 0.2f);
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Weapon()->GetRoleHorseWeaponInfo().info.bless, 60);
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "60");
    EXPECT_GE(StageUp()->GetNoticeCount(), 3u) << "the bless label and digits, the second gain's label";
    // Stop ends it.
    TapIn(uiw::kStageUpForm, "currency_btn_tz_u1");
    EXPECT_FALSE(StageUp()->IsAutoStageUp());
    ASSERT_NO_FATAL_FAILURE(Answer(0, 70, 10));
    Frames(1, 0.6f);
    EXPECT_EQ(Requests().size(), 2u);
    // The notices go when their rise is over.
    Frames(1, 3.5f);
    Frames(1);
    EXPECT_EQ(StageUp()->GetNoticeCount(), 0u);
}

TEST_F(StageUpTest, AMapChangeClosesTheWindowAndEndsAutomaticMode)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    PutItem(1, kWeaponMaterial, 9100, 30);
    Frames(1);
    TapIn(uiw::kStageUpForm, "mounts_btn_zdjj_u1");
    ASSERT_TRUE(StageUp()->IsAutoStageUp());
    CCMapChanged changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    ASSERT_TRUE(UntilHandled(MsgId::kStageUpClose));
    Frames(1);
    EXPECT_EQ(Window(uiw::kStageUpForm), nullptr);
    EXPECT_FALSE(StageUp()->IsAutoStageUp());
    // A late answer after reopening sends nothing by itself.
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    ASSERT_NO_FATAL_FAILURE(Answer(0, 60, 10));
    Frames(1, 0.6f);
    Frames(1, 0.6f);
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_TRUE(In<Dax::CButton>(uiw::kStageUpForm, "mounts_btn_zdjj_u1")->isVisible());
}

TEST_F(StageUpTest, AReachedStageClearsTheAutoBuyChoicesAndShowsTheNextStage)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kWeaponMaterial, true);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Answer(1, 0, 0));
    Frames(2);
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kWeaponMaterial));
    EXPECT_EQ(TakeHandledOf({MsgId::kStageUpClose, MsgId::kStageUpShowOpen}),
              (std::vector<unsigned int>{MsgId::kStageUpClose, MsgId::kStageUpShowOpen}));
    EXPECT_EQ(Window(uiw::kStageUpForm), nullptr);
    EXPECT_NE(Window(uiw::kStageUpShowForm), nullptr);
}

TEST_F(StageUpTest, ClosingWithBlessAsksFirstAndWithoutClosesAtOnce)
{
    struct Case {
        int bless;
        bool notice;
    };
    for (const Case c : {Case{0, false}, Case{50, true}}) {
        SCOPED_TRACE(c.bless);
        ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, c.bless));
        TakeHandled();
        TapIn(uiw::kStageUpForm, "currency_btn_close_u1");
        Frames(2);
        EXPECT_EQ(Window(uiw::kStageUpForm) != nullptr, c.notice);
        EXPECT_EQ(Window(uiw::kStageUpNoticeForm) != nullptr, c.notice);
        if (!c.notice)
            continue;
        const std::vector<std::string> asked = HandledOf(MsgId::kStageUpNoticeOpen);
        ASSERT_EQ(asked.size(), 1u);
        float percent = 0.f;
        ASSERT_EQ(asked[0].size(), sizeof(percent));
        std::memcpy(&percent, asked[0].data(), sizeof(percent));
        EXPECT_FLOAT_EQ(percent, 50.f);
        EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(uiw::kStageUpNoticeForm, "currency_frame_load1")->GetPercentage(), 50.f);
        EXPECT_EQ(TextIn(uiw::kStageUpNoticeForm, "static_txt1"), "50");
        // Ignoring closes both.
        Tap(In<Dax::CButton>(uiw::kStageUpNoticeForm, "horseweapon_btn_cancle"));
        Frames(3);
        EXPECT_EQ(Window(uiw::kStageUpNoticeForm), nullptr);
        EXPECT_EQ(Window(uiw::kStageUpForm), nullptr);
    }
    // 10092 without a payload: the bar at 0.
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNoticeOpen));
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(uiw::kStageUpNoticeForm, "currency_frame_load1")->GetPercentage(), 0.f);
}

TEST_F(StageUpTest, TheNeedWindowPricesAndBuysTheLastMallEntryAndShowsTheStoredChoice)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kWeaponMaterial, true);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    const char* need = uiw::kStageUpNeedForm;
    ASSERT_NE(Window(need), nullptr);
    EXPECT_EQ(StageUp()->GetNeedItemId(), kWeaponMaterial);
    EXPECT_EQ(StageUp()->GetItemPrice(), 10);
    EXPECT_EQ(TextIn(need, "static_txt_djjg"), "10");
    EXPECT_EQ(TextIn(need, "static_txt_sxzjsz"), "10");
    EXPECT_TRUE(In<Dax::CButton>(need, "currency_checkbox_grid1")->GetIsSelected()) << "the stored choice";
    EXPECT_FALSE(In<Dax::CButton>(need, "batch_btn_reduce_u1")->GetIsEnable()) << "a count of 1";
    EXPECT_FALSE(In<Dax::CStaticText>(need, "static_txt_hqtj")->isVisible());
    StageUp()->OnNeedAddBtnClick(nullptr);
    StageUp()->OnNeedAddBtnClick(nullptr);
    EXPECT_EQ(StageUp()->GetBuyNum(), 3);
    EXPECT_EQ(TextIn(need, "static_txt_sxzjsz"), "30");
    StageUp()->OnBuyBtnClick(nullptr);
    const std::vector<loopback::ReceivedFrame> bought = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(bought.size(), 1u);
    const std::vector<int> ints = Ints(bought[0].payload);
    ASSERT_GE(ints.size(), 5u);
    EXPECT_EQ(ints[0], 2);
    EXPECT_EQ(ints[1], 71) << "the last entry";
    EXPECT_EQ(ints[2], 3);
    EXPECT_EQ(ints[4], kWeaponMaterial);
    // Typed counts: at most 999999 and the add button then off; an empty box gives 0.
    StageUp()->OnNeedNumEditClick("9999999");
    EXPECT_EQ(StageUp()->GetBuyNum(), 999999);
    EXPECT_FALSE(In<Dax::CButton>(need, "batch_btn_add_u1")->GetIsEnable());
    StageUp()->OnNeedNumEditClick("");
    EXPECT_EQ(StageUp()->GetBuyNum(), 0);
    // The count survives a close and reopening.
    StageUp()->OnNeedNumEditClick("4");
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedClose));
    EXPECT_EQ(Window(need), nullptr);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    EXPECT_EQ(TextIn(need, "static_txt_sxzjsz"), "40");
}

class StageUpPoorTest : public StageUpTest {
protected:
    void SetUp() override
    {
        m_gold = 5;
        StageUpTest::SetUp();
    }
};

TEST_F(StageUpPoorTest, LessGoldThanOnePieceGivesACountOfZero)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    const char* need = uiw::kStageUpNeedForm;
    EXPECT_EQ(StageUp()->GetBuyNum(), 0);
    EXPECT_EQ(In<Dax::CEditbox>(need, "edit_box_gmslsrk")->GetText(), "0");
    EXPECT_FALSE(In<Dax::CButton>(need, "batch_btn_add_u1")->GetIsEnable());
    EXPECT_FALSE(In<Dax::CButton>(need, "batch_btn_reduce_u1")->GetIsEnable());
}

TEST_F(StageUpTest, TheShowWindowShowsTheNextStageAndItsAdditions)
{
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2)));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    const char* show = uiw::kStageUpShowForm;
    ASSERT_NE(Window(show), nullptr);
    // Rank 3 at level 30: value i = 330 + i; level 30 of a cap of 50.
    EXPECT_EQ(TextIn(show, "static_txt_gjsz"), std::to_string(AttrValue(3, 30, 1)));
    EXPECT_EQ(TextIn(show, "static_txt_sdsz"), std::to_string(AttrValue(3, 30, 8)));
    EXPECT_EQ(TextIn(show, "static_txt_zqdj"), "30/50");
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(show, "currency_frame_lvload1")->GetPercentage(), 60.f);
    Dax::CWidgetForm* added = In<Dax::CWidgetForm>(show, "form_neiyong");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getChildrenCount(), 8u);
    EXPECT_TRUE(In<Dax::CButton>(show, "horseweapon_btn_lvup")->GetIsEnable());
    // Its button goes to the stage-up window.
    TapIn(show, "horseweapon_btn_lvup");
    Frames(2);
    EXPECT_EQ(Window(show), nullptr);
    EXPECT_NE(Window(uiw::kStageUpForm), nullptr);
}

TEST_F(StageUpTest, AtTheHighestStageTheShowWindowHasNoStageUpAndNoAdditions)
{
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(5)));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    const char* show = uiw::kStageUpShowForm;
    ASSERT_NE(Window(show), nullptr);
    EXPECT_EQ(TextIn(show, "static_txt_gjsz"), std::to_string(AttrValue(5, 30, 1)));
    EXPECT_FALSE(In<Dax::CButton>(show, "horseweapon_btn_lvup")->GetIsEnable());
    EXPECT_EQ(In<Dax::CWidgetForm>(show, "form_neiyong")->getChildrenCount(), 0u);
    // The stage-up window keeps its captions only.
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "layout static_txt4");
}

TEST_F(StageUpTest, WithoutAWeaponBothWindowsKeepTheirCaptionsOnly)
{
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(0)));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    const char* show = uiw::kStageUpShowForm;
    ASSERT_NE(Window(show), nullptr);
    EXPECT_EQ(TextIn(show, "static_txt_zqgj"), "layout static_txt_zqgj") << "no word: the layout's text";
    EXPECT_EQ(TextIn(show, "static_txt_gjsz"), "layout static_txt_gjsz");
    EXPECT_EQ(In<Dax::CWidgetForm>(show, "form_neiyong")->getChildrenCount(), 0u);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt_ts05"), "layout static_txt_ts05");
    EXPECT_EQ(StageUp()->GetMaxBless(), 0);
    // Nothing to stage up: the start button opens the need window for no material, sends nothing.
    TapIn(uiw::kStageUpForm, "mounts_btn_ksjj_u1");
    EXPECT_TRUE(Requests().empty());
}

TEST_F(StageUpTest, TheDigitsOfANoticeAreTheSignAndTheMagnitude)
{
    struct Case {
        long long value;
        std::vector<std::string> frames;
    };
    const Case cases[] = {{0, {"plus.png", "bloodnum_0.png"}},
                          {-25, {"minus.png", "bloodnum_2.png", "bloodnum_5.png"}},
                          {INT_MIN, {"minus.png", "bloodnum_2.png", "bloodnum_1.png", "bloodnum_4.png", "bloodnum_7.png",
                                     "bloodnum_4.png", "bloodnum_8.png", "bloodnum_3.png", "bloodnum_6.png",
                                     "bloodnum_4.png", "bloodnum_8.png"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Node* digits = Dax::CHorseWeaponStageUpLogic::_CreateDigit(c.value);
        ASSERT_NE(digits, nullptr);
        digits->retain();
        std::vector<std::string> frames;
        float x = -1.f;
        for (engine::Node* child : digits->getChildren()) {
            engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(child);
            ASSERT_NE(sprite, nullptr);
            frames.push_back(sprite->getFrameName());
            EXPECT_GT(sprite->getPosition().x, x) << "left to right";
            x = sprite->getPosition().x;
        }
        EXPECT_EQ(frames, c.frames);
        digits->release();
    }
}

TEST_F(StageUpTest, TheWeaponLogicGoesWithEveryStageUpWindowOpen)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, 50));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    Dax::CDataBuff percent;
    percent.PushFloat(25.f);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNoticeOpen, hudtest::Bytes(percent)));
    ASSERT_NO_FATAL_FAILURE(Answer(0, 60, -5, 3, 1));
    ASSERT_NE(Window(uiw::kStageUpNoticeForm), nullptr);
    delete Weapon();
    Frames(1);
    for (const char* form : {uiw::kStageUpForm, uiw::kStageUpShowForm, uiw::kStageUpNeedForm, uiw::kStageUpNoticeForm})
        EXPECT_EQ(Window(form), nullptr) << form;
}

} // namespace
