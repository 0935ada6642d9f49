// The mount weapon's stage-up windows, opened by their routes (10086, 10088, 10090, 10092)
// against the loopback server: the show and stage-up windows filled from the record and the
// tables, the material and money check, single and automatic requests (every half second
// while the flag stands, answered or not), the answers, closing with and without bless, a map
// change and listeners taken once per opening, a missing widget ending the fill with its
// report, the need-materials window priced and bought from the last mall entry with the
// stored auto-buy choice, the ways to obtain behind their gates, a purchase beyond the gold
// with the gold tip on and off, the top rank's animation and the picture fallback, the
// second gain's label and effect by kind, a bless maximum of 0, the digits of the notices,
// and the logic deleted with its windows open.

#include "HorseWeaponKit.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "Engine/Log.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/TransferWorld.h"
#include "Logic/HorseWeapon/HorseWeaponStageUpLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "ui/HorseWeaponLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/StageUpLayouts.h"

using namespace mounttest;

namespace {

// Runs the windows for a hero of level 30 with the amounts in m_money and m_gold. Tests open a
// window through its message, tap its buttons or send a server answer, and read the results from
// the widgets, from the handled messages and from the requests that reached the server.
class StageUpTest : public HorseWeaponTest {
protected:
    void SetUp() override
    {
        HorseWeaponTest::SetUp();
        // The time since the last automatic request belongs to the class and not to one logic
        // object, so it outlives a test. Without this reset, a test would begin with the time left
        // by the one before.
        Dax::CHorseWeaponStageUpLogic::ResetAutoElapsed();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(uiw::kMountSheet);
        // The notices' sign and digits come from the digit sheet, as in the game world.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kDigitSheet);
        // Two entries sell the same material, at 99 and then at 10. The tests expect a price of 10
        // and goods id 71, so a lookup that stopped at the first entry would be noticed.
        Dax::ShopItemInfo first;
        first.nGoodsId = 70;
        first.nItemId = kWeaponMaterial;
        first.nGoldPrice = 99;
        Dax::ShopItemInfo last = first;
        last.nGoodsId = 71;
        last.nGoldPrice = 10;
        Dax::CShop::GetInstance()->SetShopData(2, 2, {first, last});
    }
    // Money and gold are read from members, so a derived fixture can set them before it calls the
    // base SetUp and the hero enters the world with them.
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.level = 30;
        hero.money = m_money;
        hero.gold = m_gold;
    }
    void WeaponAssets() override
    {
        ASSERT_TRUE(uiw::SaveHorseWeaponAssets(m_assets));
        // Twelve frames: the two signs here and the digits 0 to 9 from the loop below. The names
        // have to match those that _CreateDigit looks up.
        std::vector<std::string> digits = {"plus.png", "minus.png"};
        for (char d = '0'; d <= '9'; ++d)
            digits.push_back(std::string("bloodnum_") + d + ".png");
        ASSERT_TRUE(uiw::ExtendSheet(Asset(kDigitSheet), "textimage.pvr", uiw::FrameStrip(digits, 12, 16, 192), 192, 32));
        const std::vector<fixtures::Column> cols = fixtures::ItemTableColumns();
        fixtures::TableWriter items(cols);
        // The item table gets two rows, the material and the mount pill that can make up for it.
        items.AddRow(fixtures::LayoutRow(cols, {{1, kWeaponMaterial}, {2, "兵魂石"}, {3, 2}, {6, 99}, {15, 1}, {46, kWeaponMaterial}}));
        items.AddRow(fixtures::LayoutRow(cols, {{1, kWeaponPlus}, {2, "坐骑丹"}, {3, 2}, {6, 99}, {15, 1}, {46, kWeaponPlus}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }

    // Null when the weapon logic is gone or its stage-up logic is of another class. It is looked
    // up on each use and not kept, since deleting the weapon logic takes it along.
    Dax::CHorseWeaponStageUpLogic* StageUp()
    {
        return Weapon() ? dynamic_cast<Dax::CHorseWeaponStageUpLogic*>(Weapon()->GetStageUpLogic()) : nullptr;
    }
    // Takes the count of handled messages before posting and waits for one more. A fixed number
    // would already be met by an earlier message with the same id. The frame afterwards lets
    // windows appear or go before the test looks.
    void PostHandled(unsigned int id, const std::string& payload = std::string())
    {
        const size_t before = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(UntilHandled(id, before + 1)) << id;
        Frames(1);
    }
    // The weapon record has to be there before the window opens, because the fill takes stage and
    // bless from it. The stage given is the one the hero has, not the one aimed at.
    void OpenStageUp(int stage = 2, int bless = 50)
    {
        ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(stage, 1, 0, 0, bless)));
        ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
        ASSERT_NE(Window(uiw::kStageUpForm), nullptr);
    }
    // Null when the form is closed, the widget is not there or it is of another class. Tests
    // therefore assert on the result before they use it, or compare it with null on purpose.
    template <class T>
    static T* In(const char* form, const std::string& name)
    {
        Dax::CWidgetForm* w = Window(form);
        return w ? dynamic_cast<T*>(w->GetChild(name)) : nullptr;
    }
    // Like In, but gives a marker instead of null. A text the fill did not touch reads "layout "
    // and the widget's name, which is how the tests recognise an unfilled window.
    static std::string TextIn(const char* form, const std::string& name)
    {
        Dax::CStaticText* t = In<Dax::CStaticText>(form, name);
        return t ? t->GetText() : "<missing " + name + ">";
    }
    // Two frames, so that a message posted by the button can be handled and its effect on the
    // windows shows before the test goes on.
    void TapIn(const char* form, const char* name)
    {
        Tap(In<Dax::CButton>(form, name));
        Frames(2);
    }
    // The payloads of all stage-up requests so far, oldest first, one flag byte each. With a wait
    // of n it first waits for n requests; with 0 it takes what has arrived, which suits checks
    // that nothing more was sent.
    std::vector<std::string> Requests(size_t wait = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kHorseWeaponStageUp, wait))
            out.push_back(f.payload);
        return out;
    }
    // A server answer: done is 1 when the next stage is reached, bless is the new total and not
    // the increase, and gained, second and kind only feed the rising notices. Done and kind travel
    // as single bytes, so 255 is the largest kind.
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

    // 1000 money covers the 200 of a rank 2 attempt, and 100 gold pays for ten pieces at 10.
    // Derived fixtures change the gold before SetUp.
    int m_money = 1000, m_gold = 100;
    static constexpr const char* kDigitSheet = "ui/textimage.plist";
    static constexpr const char* kDigitTexture = "ui/textimage.pvr";
};

TEST_F(StageUpTest, TheStageUpWindowShowsTheCostAndBlessOfTheStage)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, 50));
    // Rank 2: three pieces of material and 200 money an attempt, bless maximum 100.
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt_ts02"), "3");
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt_ts05"), "200");
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "50");
    ASSERT_NE(In<Dax::CProgressUI>(uiw::kStageUpForm, "currency_frame_load1"), nullptr);
    // 50 of a maximum of 100 gives 50 percent.
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(uiw::kStageUpForm, "currency_frame_load1")->GetPercentage(), 50.f);
    ASSERT_NE(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts02"), nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts02")->GetColor().r, 255) << "no material: red";
    ASSERT_NE(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts05"), nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts05")->GetColor().g, 255) << "money enough";
    ASSERT_NE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1"), nullptr);
    // The stop button is shown only while automatic requests run, so a freshly filled window hides
    // it.
    EXPECT_FALSE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1")->isVisible());
    EXPECT_FALSE(StageUp()->IsMaterialEnough());
    // The material in the bag turns it green.
    PutItem(1, kWeaponMaterial, 9100, 3);
    // The window is not opened again: it has to follow the bag by itself, and the frame gives it
    // time to do so.
    Frames(1);
    EXPECT_TRUE(StageUp()->IsMaterialEnough());
    ASSERT_NE(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts02"), nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt_ts02")->GetColor().g, 255);
    Frames(1);
    EXPECT_FALSE(DrawnIn(Window(uiw::kStageUpForm)).empty());
    // A second 10088 changes nothing.
    Dax::CWidgetForm* form = Window(uiw::kStageUpForm);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    // The same pointer means that the window was kept and not closed and built anew.
    EXPECT_EQ(Window(uiw::kStageUpForm), form);
}

TEST_F(StageUpTest, TheMountPillMakesUpForMissingMaterialFromStageFourOn)
{
    // Below stage 4 pills do not count, so nine of them leave stage 3 short. At stage 4, 1 piece +
    // 4 pills = 5 is enough and 1 + 3 = 4 is not. With INT_MIN pieces the gap is 5 + 2147483648,
    // which no int holds; a subtraction in int would overflow, and even INT_MAX pills must not
    // cover it.
    struct Case {
        int stage, material, pills;
        bool enough;
    };
    // Rank 3 costs four pieces, rank 4 five. A count the server sent below zero is short by
    // more than any int.
    const Case cases[] = {{3, 0, 9, false}, {4, 0, 5, true},        {4, 1, 4, true},
                          {4, 1, 3, false}, {4, 5, 0, true},        {4, INT_MIN, 0, false},
                          {4, INT_MIN, INT_MAX, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", " + std::to_string(c.material) + " pieces, " +
                     std::to_string(c.pills) + " pills");
        // A count of 0 puts no item at all, so these cases test an item that is absent from the
        // bag and not a stack of zero.
        if (c.material)
            PutItem(1, kWeaponMaterial, 9201, c.material);
        if (c.pills)
            PutItem(2, kWeaponPlus, 9202, c.pills);
        ASSERT_NO_FATAL_FAILURE(OpenStageUp(c.stage, 0));
        EXPECT_EQ(StageUp()->IsMaterialEnough(), c.enough);
        // The window has to close in each round, because an opening message changes nothing while
        // it stands and the next case would then be judged by the old fill.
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
    // The start button either sends a request or opens the need window, never both in this case.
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
    // The lengths are given because a string made from the literal "\x00" alone would be empty:
    // the constructor stops at the first zero byte. The flag is 1 with auto-buy and 0 without it.
    EXPECT_EQ(Requests(2), (std::vector<std::string>{std::string("\x01", 1), std::string("\x00", 1)}));
}

TEST_F(StageUpTest, AnUnansweredAutomaticRequestGoesAgainEveryHalfSecond)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    // Thirty pieces pay for ten attempts at three each, so the material does not run out in this
    // test.
    PutItem(1, kWeaponMaterial, 9100, 30);
    Frames(1);
    TapIn(uiw::kStageUpForm, "mounts_btn_zdjj_u1");
    // Automatic mode and the next request are two separate flags. This one is set by the tap;
    // IsRequestNext becomes true only with an answer.
    EXPECT_TRUE(StageUp()->IsAutoStageUp());
    ASSERT_NE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1"), nullptr);
    EXPECT_TRUE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1")->isVisible());
    ASSERT_NE(In<Dax::CButton>(uiw::kStageUpForm, "mounts_btn_ksjj_u1"), nullptr);
    EXPECT_FALSE(In<Dax::CButton>(uiw::kStageUpForm, "mounts_btn_ksjj_u1")->isVisible());
    EXPECT_EQ(Requests(1).size(), 1u);
    // Before the first answer nothing more goes.
    for (int i = 0; i < 10; ++i)
        Frames(1, 0.2f);
    // Ten frames of 0.2 s are two seconds, enough for several half-second steps, and still only
    // the first request went. Time alone sends nothing while the flag for the next request is
    // down.
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_FALSE(StageUp()->IsRequestNext());
    // The answer, two seconds after the last step: the time since it kept running, so the
    // next goes in the first frame after the answer.
    ASSERT_NO_FATAL_FAILURE(Answer(0, 60, 10));
    EXPECT_TRUE(StageUp()->IsRequestNext());
    // A hundredth of a second is enough, since the two seconds of waiting already count towards
    // the half second.
    Frames(1, 0.01f);
    EXPECT_EQ(Requests(2).size(), 2u);
    // No answer to it: the flag stays and the request goes again every half second.
    EXPECT_TRUE(StageUp()->IsRequestNext());
    // A send starts the time from 0 again and carries no surplus over. Otherwise the two seconds
    // from before would send again here. After 0.3 s nothing is due, after 0.6 s the third request
    // goes.
    Frames(1, 0.3f);
    EXPECT_EQ(Requests().size(), 2u);
    Frames(1, 0.3f);
    EXPECT_EQ(Requests(3).size(), 3u);
    Frames(1, 0.3f);
    Frames(1, 0.3f);
    // Two more steps of 0.3 s make 0.6 s since the third request, so the fourth is due.
    const std::vector<std::string> sent = Requests(4);
    // All four carry flag 1 although this test stores no auto-buy choice and the material is in
    // the bag. A single start in the same situation sends 0.
    EXPECT_EQ(sent, std::vector<std::string>(4, std::string("\x01", 1)));
    EXPECT_EQ(Weapon()->GetRoleHorseWeaponInfo().info.bless, 60);
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "60");
    EXPECT_GE(StageUp()->GetNoticeCount(), 3u) << "the bless label and digits, the second gain's label";
    // Stop ends it; a late answer sends nothing.
    TapIn(uiw::kStageUpForm, "currency_btn_tz_u1");
    // Stopping clears both flags. If the one for the next request stayed up, the frames below
    // would go on sending.
    EXPECT_FALSE(StageUp()->IsAutoStageUp());
    EXPECT_FALSE(StageUp()->IsRequestNext());
    ASSERT_NO_FATAL_FAILURE(Answer(0, 70, 10));
    // 1.2 s in all, more than two half-second steps, so a request called up again by the late
    // answer would be seen.
    Frames(1, 0.6f);
    Frames(1, 0.6f);
    EXPECT_EQ(Requests().size(), 4u);
    // The notices go when their rise is over.
    Frames(1, 3.5f);
    // The extra frame gives the finished notices a chance to be removed before they are counted.
    Frames(1);
    EXPECT_EQ(StageUp()->GetNoticeCount(), 0u);
}

TEST_F(StageUpTest, AMapChangeClosesTheWindowAndStopsTheRequestsWhileAutomaticModeStaysOn)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    PutItem(1, kWeaponMaterial, 9100, 30);
    Frames(1);
    TapIn(uiw::kStageUpForm, "mounts_btn_zdjj_u1");
    ASSERT_TRUE(StageUp()->IsAutoStageUp());
    // The first answer raises the flag for the next request, so the map change below finds the
    // requests really running.
    ASSERT_NO_FATAL_FAILURE(Answer(0, 60, 10));
    Frames(1, 0.6f);
    ASSERT_EQ(Requests(2).size(), 2u);
    CCMapChanged changed;
    // The map change closes the window by way of the close message, which is handled later, hence
    // the wait before the window is looked for.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    ASSERT_TRUE(UntilHandled(MsgId::kStageUpClose));
    Frames(1);
    EXPECT_EQ(Window(uiw::kStageUpForm), nullptr);
    EXPECT_FALSE(StageUp()->IsRequestNext());
    EXPECT_TRUE(StageUp()->IsAutoStageUp()) << "only the next request is called off";
    // Two seconds with the window closed: four half-second steps in which nothing may be sent.
    for (int i = 0; i < 5; ++i)
        Frames(1, 0.4f);
    EXPECT_EQ(Requests().size(), 2u);
    // Reopened, the window shows start and auto; the first answer takes the requests up again.
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    ASSERT_NE(In<Dax::CButton>(uiw::kStageUpForm, "mounts_btn_ksjj_u1"), nullptr);
    EXPECT_TRUE(In<Dax::CButton>(uiw::kStageUpForm, "mounts_btn_ksjj_u1")->isVisible());
    ASSERT_NE(In<Dax::CButton>(uiw::kStageUpForm, "mounts_btn_zdjj_u1"), nullptr);
    EXPECT_TRUE(In<Dax::CButton>(uiw::kStageUpForm, "mounts_btn_zdjj_u1")->isVisible());
    ASSERT_NE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1"), nullptr);
    EXPECT_FALSE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1")->isVisible());
    // Automatic mode is still on, but the flag for the next request was cleared with the closing.
    // More than half a second passes and the count stays at two until an answer raises the flag
    // again.
    Frames(1, 0.6f);
    EXPECT_EQ(Requests().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(Answer(0, 70, 10));
    Frames(1, 0.6f);
    // The half-second clock ran on while waiting for the answer, so on a busy machine a second
    // request may already be due in that frame: what counts is that the requests go again.
    EXPECT_GE(Requests(3).size(), 3u);
}

TEST_F(StageUpTest, EachOpeningListensOnceMoreUntilTheWindowCloses)
{
    // Each opening message adds another map-change listener, even when the window already stands,
    // and each listener posts its own close message. Two openings give two closes for one map
    // change, and closing removes them all.
    struct Case {
        int opens;
        size_t closes;  // 10089 posted by one map change
    };
    // The case with two openings comes first: if a listener survived the closing, the single
    // opening after it would report more than one close.
    for (const Case c : {Case{2, 2u}, Case{1, 1u}}) {
        SCOPED_TRACE(c.opens);
        ASSERT_NO_FATAL_FAILURE(OpenStageUp());
        Dax::CWidgetForm* form = Window(uiw::kStageUpForm);
        // Starts at 1 because OpenStageUp above was the first opening.
        for (int i = 1; i < c.opens; ++i)
            ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
        EXPECT_EQ(Window(uiw::kStageUpForm), form) << "the window itself stays";
        // Empties the record of handled messages, so that the closes counted below stem from this
        // map change alone.
        TakeHandled();
        CCMapChanged changed;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
        ASSERT_TRUE(UntilHandled(MsgId::kStageUpClose, c.closes));
        // Two more frames after the expected closes, so that a surplus one would turn up in the
        // exact count.
        Frames(2);
        EXPECT_EQ(HandledOf(MsgId::kStageUpClose).size(), c.closes);
        EXPECT_EQ(Window(uiw::kStageUpForm), nullptr);
        // Closed, it hears no more map changes.
        TakeHandled();
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
        Frames(2);
        EXPECT_TRUE(HandledOf(MsgId::kStageUpClose).empty());
    }
}

TEST_F(StageUpTest, AReachedStageClearsTheAutoBuyChoicesAndShowsTheNextStage)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kWeaponMaterial, true);
    // Drops the messages of the opening, leaving the ones caused by the answer for the comparison
    // below.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Answer(1, 0, 0));
    Frames(2);
    // The stored choice ends with the stage it was made for: the reached stage switches auto-buy
    // off for the item.
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kWeaponMaterial));
    // The order counts as well: the stage-up window is closed first and the show window opened
    // after it.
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
        // Without bless there is nothing to lose and the window goes at once. With bless it stays
        // and the notice stands over it.
        EXPECT_EQ(Window(uiw::kStageUpForm) != nullptr, c.notice);
        EXPECT_EQ(Window(uiw::kStageUpNoticeForm) != nullptr, c.notice);
        if (!c.notice)
            continue;
        // The open message carries the percentage as four raw bytes of a float: 50 of 100 is sent
        // as 50. It is copied out with memcpy because a string's data need not be aligned for a
        // float.
        const std::vector<std::string> asked = HandledOf(MsgId::kStageUpNoticeOpen);
        ASSERT_EQ(asked.size(), 1u);
        float percent = 0.f;
        ASSERT_EQ(asked[0].size(), sizeof(percent));
        std::memcpy(&percent, asked[0].data(), sizeof(percent));
        EXPECT_FLOAT_EQ(percent, 50.f);
        ASSERT_NE(In<Dax::CProgressUI>(uiw::kStageUpNoticeForm, "currency_frame_load1"), nullptr);
        EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(uiw::kStageUpNoticeForm, "currency_frame_load1")->GetPercentage(), 50.f);
        // The notice gets only the percentage, so its text shows that number and not a bless total
        // of its own.
        EXPECT_EQ(TextIn(uiw::kStageUpNoticeForm, "static_txt1"), "50");
        // Ignoring closes both.
        Tap(In<Dax::CButton>(uiw::kStageUpNoticeForm, "horseweapon_btn_cancle"));
        Frames(3);
        EXPECT_EQ(Window(uiw::kStageUpNoticeForm), nullptr);
        EXPECT_EQ(Window(uiw::kStageUpForm), nullptr);
    }
    // 10092 without a payload: the bar at 0.
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNoticeOpen));
    ASSERT_NE(In<Dax::CProgressUI>(uiw::kStageUpNoticeForm, "currency_frame_load1"), nullptr);
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(uiw::kStageUpNoticeForm, "currency_frame_load1")->GetPercentage(), 0.f);
}

TEST_F(StageUpTest, TheNeedWindowPricesAndBuysTheLastMallEntryAndShowsTheStoredChoice)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    // Stored before the need window opens, because the checkbox takes its state from the setting
    // while the window is filled.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kWeaponMaterial, true);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    const char* need = uiw::kStageUpNeedForm;
    ASSERT_NE(Window(need), nullptr);
    EXPECT_EQ(StageUp()->GetNeedItemId(), kWeaponMaterial);
    EXPECT_EQ(StageUp()->GetItemPrice(), 10);
    EXPECT_EQ(TextIn(need, "static_txt_djjg"), "10");
    // The count starts at 1, so the total equals the price of one piece.
    EXPECT_EQ(TextIn(need, "static_txt_sxzjsz"), "10");
    ASSERT_NE(In<Dax::CButton>(need, "currency_checkbox_grid1"), nullptr);
    EXPECT_TRUE(In<Dax::CButton>(need, "currency_checkbox_grid1")->GetIsSelected()) << "the stored choice";
    ASSERT_NE(In<Dax::CButton>(need, "batch_btn_reduce_u1"), nullptr);
    EXPECT_FALSE(In<Dax::CButton>(need, "batch_btn_reduce_u1")->GetIsEnable()) << "a count of 1";
    ASSERT_NE(In<Dax::CStaticText>(need, "static_txt_hqtj"), nullptr);
    EXPECT_FALSE(In<Dax::CStaticText>(need, "static_txt_hqtj")->isVisible());
    // Opened again for another item: only the id is taken, nothing is refreshed.
    Dax::CWidgetForm* form = Window(need);
    // Called directly with another item while the window is open. Price, texts and form stay those
    // of the material; only the id for a later purchase changes.
    StageUp()->InitStageUpNeedUI(kWeaponPlus);
    EXPECT_EQ(StageUp()->GetNeedItemId(), kWeaponPlus);
    EXPECT_EQ(StageUp()->GetItemPrice(), 10);
    EXPECT_EQ(Window(need), form);
    // Sets the id back, since the purchase below sends it along as the item bought.
    StageUp()->InitStageUpNeedUI(kWeaponMaterial);
    StageUp()->OnNeedAddBtnClick(nullptr);
    StageUp()->OnNeedAddBtnClick(nullptr);
    // One at the start and two taps make 3, at 10 each a total of 30.
    EXPECT_EQ(StageUp()->GetBuyNum(), 3);
    EXPECT_EQ(TextIn(need, "static_txt_sxzjsz"), "30");
    StageUp()->OnBuyBtnClick(nullptr);
    const std::vector<loopback::ReceivedFrame> bought = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(bought.size(), 1u);
    // The request is read as a row of ints: the goods id is second, the count third and the item
    // id fifth. The fourth is not checked.
    const std::vector<int> ints = Ints(bought[0].payload);
    ASSERT_GE(ints.size(), 5u);
    EXPECT_EQ(ints[0], 2);
    EXPECT_EQ(ints[1], 71) << "the last entry";
    EXPECT_EQ(ints[2], 3);
    EXPECT_EQ(ints[4], kWeaponMaterial);
    // Typed counts: at most 999999 and the add button then off; an empty box gives 0.
    StageUp()->OnNeedNumEditClick("9999999");
    // Seven nines are cut to the largest six-digit number. The hero's 100 gold pays for ten pieces
    // only, so a typed count is not held to the gold.
    EXPECT_EQ(StageUp()->GetBuyNum(), 999999);
    ASSERT_NE(In<Dax::CButton>(need, "batch_btn_add_u1"), nullptr);
    EXPECT_FALSE(In<Dax::CButton>(need, "batch_btn_add_u1")->GetIsEnable());
    StageUp()->OnNeedNumEditClick("");
    EXPECT_EQ(StageUp()->GetBuyNum(), 0);
    // The count survives a close and reopening.
    StageUp()->OnNeedNumEditClick("4");
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedClose));
    EXPECT_EQ(Window(need), nullptr);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    // The 4 typed before closing is still the count: 4 x 10 = 40. A new window does not start from
    // 1 again.
    EXPECT_EQ(TextIn(need, "static_txt_sxzjsz"), "40");
}

// Typed counts read as the decimal value of the text; a sign or space before the digits is
// read as well, a minus gives 0 and more than six digits stop at the box's cap.
TEST_F(StageUpTest, ATypedCountIsTheDecimalValueOfTheText)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    const char* need = uiw::kStageUpNeedForm;
    ASSERT_NE(Window(need), nullptr);
    // Reading stops at the first character that is not a digit: "12ab" gives 12, while "x3" has no
    // digit at its start and gives 0. The number -5 is raised to 0 and 9999999 lowered to 999999.
    struct Case {
        const char* text;
        int count;
    };
    const Case cases[] = {{"7", 7}, {"+5", 5}, {" 8", 8}, {"12ab", 12}, {"x3", 0},
                          {"", 0},  {"-5", 0}, {"9999999", 999999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        StageUp()->OnNeedNumEditClick(c.text);
        EXPECT_EQ(StageUp()->GetBuyNum(), c.count);
        ASSERT_NE(In<Dax::CEditbox>(need, "edit_box_gmslsrk"), nullptr);
        // The box is rewritten with the accepted count, so after "12ab" it reads 12 and the total
        // 120. Typed text and count cannot drift apart.
        EXPECT_EQ(In<Dax::CEditbox>(need, "edit_box_gmslsrk")->GetText(), std::to_string(c.count));
        EXPECT_EQ(TextIn(need, "static_txt_sxzjsz"), std::to_string(c.count * 10LL));
    }
}

class StageUpCaptionTest : public StageUpTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The words are set before the base SetUp, which enters the world, so the text is there
        // before a window can ask for it.
        if (GetParam())
            Words({108220016});
        StageUpTest::SetUp();
    }
};

// The stage-up window's note is text 108220016; without it the layout's words stay and the
// id goes to the report.
TEST_P(StageUpCaptionTest, TheNoteOfTheStageUpWindowKeepsTheLayoutsWordsWithoutItsText)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    const bool word = GetParam();
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt2"), word ? "t108220016" : "layout static_txt2");
    const std::string report = LogText("Report.zip");
    // Both sides have to agree: the line is in the report exactly when the text was not given.
    EXPECT_EQ(report.find("CLanguageWords::GetInstance()->GetLanguageData(108220016)返回空字符串") != std::string::npos,
              !word);
    ASSERT_NE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1"), nullptr);
    EXPECT_FALSE(In<Dax::CButton>(uiw::kStageUpForm, "currency_btn_tz_u1")->isVisible()) << "the window is filled";
}

INSTANTIATE_TEST_SUITE_P(WordOrNone, StageUpCaptionTest, testing::Bool());

// A window whose layout is missing, or lacks a widget: the report line, the diagnostic, and
// a window that stays open as far as it was built, unfilled.
struct StageUpCut {
    const char* file;        // the layout written without `cut`
    const char* cut;         // nullptr: the file is missing
    unsigned int open;       // the message that opens the window
    const char* form;
    const char* diagnostic;
    bool filled;             // the window's fill ran
    const char* stillShown;  // a widget the cut leaves visible, or nullptr
};

// googletest prints the parameter with this operator; without it a failing row would be shown as a
// dump of bytes.
std::ostream& operator<<(std::ostream& out, const StageUpCut& c)
{
    return out << c.file << " without " << (c.cut ? c.cut : "the file");
}

class StageUpCutTest : public StageUpTest, public testing::WithParamInterface<StageUpCut> {
protected:
    void WeaponAssets() override
    {
        // The base writes a complete set of layouts first. One of them is then deleted, or written
        // again without the one widget, so nothing else can cause the failure.
        StageUpTest::WeaponAssets();
        const StageUpCut& c = GetParam();
        if (!c.cut) {
            ASSERT_EQ(std::remove(Asset(std::string("ui/960X640/") + c.file).c_str()), 0);
            return;
        }
        uiw::LayoutCuts cuts;
        cuts.without.insert(c.cut);
        ASSERT_TRUE(uiw::SaveStageUpLayouts(m_assets, c.file, cuts));
    }
    // Judges each window by one thing its fill changes: a text that no longer reads as laid out,
    // the hint that the need window hides, and for the notice either the bar at the 25 percent
    // sent by the test or the bless text. Either sign is enough there, so a partly filled notice
    // counts as filled too.
    bool Filled(const char* form)
    {
        if (form == uiw::kStageUpShowForm)
            return TextIn(form, "static_txt_gjsz") != "layout static_txt_gjsz";
        if (form == uiw::kStageUpForm)
            return TextIn(form, "static_txt_ts05") != "layout static_txt_ts05";
        if (form == uiw::kStageUpNeedForm) {
            Dax::CStaticText* hint = In<Dax::CStaticText>(form, "static_txt_hqtj");
            if (!hint) {
                ADD_FAILURE() << "static_txt_hqtj is missing";
                return false;
            }
            return !hint->isVisible();
        }
        Dax::CProgressUI* bar = In<Dax::CProgressUI>(form, "currency_frame_load1");
        Dax::CStaticText* bless = In<Dax::CStaticText>(form, "static_txt1");
        return (bar && bar->GetPercentage() == 25.f) || (bless && bless->GetText() != "layout static_txt1");
    }
};

TEST_P(StageUpCutTest, AMissingLayoutOrWidgetIsReportedAndLeavesTheWindowUnfilled)
{
    const StageUpCut& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2, 1, 0, 0, 50)));
    // The need window is opened for the material that the stage-up window looked up, so that
    // window has to be filled before it.
    if (c.open == MsgId::kStageUpNeedOpen) {
        ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    }
    // Cleared only after the stage-up window was opened, so the diagnostics below come from the
    // window under test.
    engine::Log::clearEntries();
    Dax::CDataBuff percent;
    percent.PushFloat(25.f);
    // Only the notice takes a payload. Its 25 percent is the value Filled looks for.
    ASSERT_NO_FATAL_FAILURE(PostHandled(c.open, c.open == MsgId::kStageUpNoticeOpen ? hudtest::Bytes(percent) : ""));
    std::vector<std::string> lines;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.tag == "StageUpLogicBase.log")
            lines.push_back(e.text);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.diagnostic), lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(LogText("Report.zip").find("升阶界面有误，请把StageUpLogicBase.log发给Torvik"), std::string::npos);
    // Without the layout file there is no form at all, and nothing of the rest can be checked.
    if (!c.cut) {
        EXPECT_EQ(Window(c.form), nullptr);
        return;
    }
    ASSERT_NE(Window(c.form), nullptr) << "open as far as it was built";
    EXPECT_EQ(Filled(c.form), c.filled);
    // A widget the fill would hide later on: it is still visible because the fill ended before
    // reaching it. For static_txt2 this is the stop button.
    if (c.stillShown) {
        Dax::CWidget* shown = In<Dax::CWidget>(c.form, c.stillShown);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
    }
    // A second open message changes nothing; the close message removes what was built.
    Dax::CWidgetForm* form = Window(c.form);
    ASSERT_NO_FATAL_FAILURE(PostHandled(c.open));
    EXPECT_EQ(Window(c.form), form);
    // Each close message has the number after its open message, such as 10088 and 10089, so one
    // expression serves all four windows.
    ASSERT_NO_FATAL_FAILURE(PostHandled(c.open + 1));
    EXPECT_EQ(Window(c.form), nullptr);
}

// The rows follow the order in which a window is filled. In the need window the hint is hidden
// before static_txt_djjg is looked for, so that row counts as filled, while static_txt_tujing01
// would be hidden afterwards and still shows. The bless text of the notice is reported as a failed
// init and not by its name. Moving a step of a fill means going through these rows again.
INSTANTIATE_TEST_SUITE_P(
    Rows, StageUpCutTest,
    testing::Values(
        StageUpCut{"horseweapon_preview.ui", nullptr, MsgId::kStageUpShowOpen, uiw::kStageUpShowForm,
                   "the stage up show ui init failed.", false, nullptr},
        StageUpCut{"horseweapon_preview.ui", "icon_weapon", MsgId::kStageUpShowOpen, uiw::kStageUpShowForm,
                   "get child failed. name is icon_weapon", false, nullptr},
        StageUpCut{"horseweapon_lvup.ui", nullptr, MsgId::kStageUpOpen, uiw::kStageUpForm,
                   "the stage up ui init failed.", false, nullptr},
        StageUpCut{"horseweapon_lvup.ui", "static_txt2", MsgId::kStageUpOpen, uiw::kStageUpForm,
                   "get child failed. name is static_txt2", false, "currency_btn_tz_u1"},
        StageUpCut{"player_mounts_zqjjdhd.ui", nullptr, MsgId::kStageUpNeedOpen, uiw::kStageUpNeedForm,
                   "the stage up need ui init failed.", false, nullptr},
        StageUpCut{"player_mounts_zqjjdhd.ui", "edit_box_gmslsrk", MsgId::kStageUpNeedOpen, uiw::kStageUpNeedForm,
                   "get child failed. name is edit_box_gmslsrk", false, "currency_btn_banner1_u1"},
        StageUpCut{"player_mounts_zqjjdhd.ui", "static_txt_djjg", MsgId::kStageUpNeedOpen, uiw::kStageUpNeedForm,
                   "get child failed. name is static_txt_djjg", true, "static_txt_tujing01"},
        StageUpCut{"player_mounts_zqjjdhd.ui", "currency_icon_lingxing3", MsgId::kStageUpNeedOpen,
                   uiw::kStageUpNeedForm, "get child failed. name is currency_icon_lingxing3", true, "static_txt_tujing03"},
        StageUpCut{"horseweapon_cancletip.ui", nullptr, MsgId::kStageUpNoticeOpen, uiw::kStageUpNoticeForm,
                   "the stage up notice ui init failed.", false, nullptr},
        StageUpCut{"horseweapon_cancletip.ui", "horseweapon_btn_cancle", MsgId::kStageUpNoticeOpen,
                   uiw::kStageUpNoticeForm, "get child failed. name is horseweapon_btn_cancle", false, nullptr},
        StageUpCut{"horseweapon_cancletip.ui", "static_txt1", MsgId::kStageUpNoticeOpen, uiw::kStageUpNoticeForm,
                   "the stage up notice ui init failed.", false, nullptr}));

class StageUpPoorTest : public StageUpTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, because the hero's record is read from the member during that
        // call.
        m_gold = 5;
        StageUpTest::SetUp();
    }
};

TEST_F(StageUpPoorTest, LessGoldThanOnePieceGivesACountOfZero)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    const char* need = uiw::kStageUpNeedForm;
    // The starting count is limited by the gold: 5 gold at 10 a piece pays for none, so it is 0
    // and not the usual 1.
    EXPECT_EQ(StageUp()->GetBuyNum(), 0);
    ASSERT_NE(In<Dax::CEditbox>(need, "edit_box_gmslsrk"), nullptr);
    EXPECT_EQ(In<Dax::CEditbox>(need, "edit_box_gmslsrk")->GetText(), "0");
    ASSERT_NE(In<Dax::CButton>(need, "batch_btn_add_u1"), nullptr);
    EXPECT_FALSE(In<Dax::CButton>(need, "batch_btn_add_u1")->GetIsEnable());
    ASSERT_NE(In<Dax::CButton>(need, "batch_btn_reduce_u1"), nullptr);
    EXPECT_FALSE(In<Dax::CButton>(need, "batch_btn_reduce_u1")->GetIsEnable());
    // A total of 0 never exceeds the gold: the purchase goes out for none.
    StageUp()->OnBuyBtnClick(nullptr);
    const std::vector<loopback::ReceivedFrame> bought = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(bought.size(), 1u);
    const std::vector<int> ints = Ints(bought[0].payload);
    ASSERT_GE(ints.size(), 3u);
    // The request still goes out, with a count of 0.
    EXPECT_EQ(ints[2], 0);
}

class StageUpRichTest : public StageUpTest {
protected:
    void SetUp() override
    {
        // The gold pays for ten million pieces, far above the six digits of the box, so the gold
        // cannot be what switches the add button off.
        m_gold = 100000000;  // ten times a million pieces at 10
        StageUpTest::SetUp();
    }
};

// The count box holds six digits: from 999999 on the add button is off whatever the gold.
TEST_F(StageUpRichTest, TheAddButtonStopsAtSixDigitsWhateverTheGold)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    const char* need = uiw::kStageUpNeedForm;
    ASSERT_NE(Window(need), nullptr);
    // Both ends and their neighbours: reduce is off at 1 and on from 2, add is on up to 999998 and
    // off at 999999.
    struct Case {
        const char* text;
        bool add, reduce;
    };
    const Case cases[] = {{"1", true, false}, {"2", true, true}, {"999998", true, true}, {"999999", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StageUp()->OnNeedNumEditClick(c.text);
        ASSERT_NE(In<Dax::CButton>(need, "batch_btn_add_u1"), nullptr);
        EXPECT_EQ(In<Dax::CButton>(need, "batch_btn_add_u1")->GetIsEnable(), c.add);
        ASSERT_NE(In<Dax::CButton>(need, "batch_btn_reduce_u1"), nullptr);
        EXPECT_EQ(In<Dax::CButton>(need, "batch_btn_reduce_u1")->GetIsEnable(), c.reduce);
    }
    StageUp()->OnNeedNumEditClick("999998");
    // One step from 999998 reaches the cap exactly: 999999 pieces at 10 make 9999990.
    StageUp()->OnNeedAddBtnClick(nullptr);
    EXPECT_EQ(StageUp()->GetBuyNum(), 999999);
    EXPECT_EQ(TextIn(need, "static_txt_sxzjsz"), "9999990");
}

TEST_F(StageUpTest, TheShowWindowShowsTheNextStageAndItsAdditions)
{
    // The hero has rank 2, so the window shows rank 3, the one a stage-up would bring.
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2)));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    const char* show = uiw::kStageUpShowForm;
    ASSERT_NE(Window(show), nullptr);
    // Rank 3 at level 30: value i = 330 + i; level 30 of a cap of 50.
    EXPECT_EQ(TextIn(show, "static_txt_gjsz"), std::to_string(AttrValue(3, 30, 1)));
    EXPECT_EQ(TextIn(show, "static_txt_sdsz"), std::to_string(AttrValue(3, 30, 8)));
    EXPECT_EQ(TextIn(show, "static_txt_zqdj"), "30/50");
    ASSERT_NE(In<Dax::CProgressUI>(show, "currency_frame_lvload1"), nullptr);
    // Level 30 of a cap of 50 is 60 percent.
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(show, "currency_frame_lvload1")->GetPercentage(), 60.f);
    Dax::CWidgetForm* added = In<Dax::CWidgetForm>(show, "form_neiyong");
    ASSERT_NE(added, nullptr);
    // The increases are added to this form while the window is filled, so the number of children
    // tells how many there are. At the highest rank and without a weapon it stays empty.
    EXPECT_EQ(added->getChildrenCount(), 8u);
    ASSERT_NE(In<Dax::CButton>(show, "horseweapon_btn_lvup"), nullptr);
    EXPECT_TRUE(In<Dax::CButton>(show, "horseweapon_btn_lvup")->GetIsEnable());
    // Its button goes to the stage-up window.
    TapIn(show, "horseweapon_btn_lvup");
    Frames(2);
    EXPECT_EQ(Window(show), nullptr);
    EXPECT_NE(Window(uiw::kStageUpForm), nullptr);
}

TEST_F(StageUpTest, AtTheHighestStageTheShowWindowHasNoStageUpAndNoAdditions)
{
    // Rank 5 is the highest. With no rank after it the window shows the values of rank 5 itself
    // and switches its button off.
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(5)));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    const char* show = uiw::kStageUpShowForm;
    ASSERT_NE(Window(show), nullptr);
    EXPECT_EQ(TextIn(show, "static_txt_gjsz"), std::to_string(AttrValue(5, 30, 1)));
    ASSERT_NE(In<Dax::CButton>(show, "horseweapon_btn_lvup"), nullptr);
    EXPECT_FALSE(In<Dax::CButton>(show, "horseweapon_btn_lvup")->GetIsEnable());
    ASSERT_NE(In<Dax::CWidgetForm>(show, "form_neiyong"), nullptr);
    EXPECT_EQ(In<Dax::CWidgetForm>(show, "form_neiyong")->getChildrenCount(), 0u);
    // The stage-up window keeps its captions only.
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "layout static_txt4");
}

TEST_F(StageUpTest, WithoutAWeaponBothWindowsKeepTheirCaptionsOnly)
{
    // A stage of 0 stands for having no weapon. The windows still open, but neither values nor
    // costs are filled in.
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(0)));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    const char* show = uiw::kStageUpShowForm;
    ASSERT_NE(Window(show), nullptr);
    EXPECT_EQ(TextIn(show, "static_txt_zqgj"), "layout static_txt_zqgj") << "no word: the layout's text";
    EXPECT_EQ(TextIn(show, "static_txt_gjsz"), "layout static_txt_gjsz");
    ASSERT_NE(In<Dax::CWidgetForm>(show, "form_neiyong"), nullptr);
    EXPECT_EQ(In<Dax::CWidgetForm>(show, "form_neiyong")->getChildrenCount(), 0u);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt_ts05"), "layout static_txt_ts05");
    // Without a rank there is no table row to take a maximum from, so it is 0.
    EXPECT_EQ(StageUp()->GetMaxBless(), 0);
    // Nothing to stage up: the start button opens the need window for no material, sends nothing.
    TapIn(uiw::kStageUpForm, "mounts_btn_ksjj_u1");
    EXPECT_TRUE(Requests().empty());
}

TEST_F(StageUpTest, TheDigitsOfANoticeAreTheSignAndTheMagnitude)
{
    // Zero gets a plus sign and one digit. The magnitude of INT_MIN is 2147483648, one more than
    // an int can hold, so its row would show wrong digits if the sign were turned in int.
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
        // Holds a reference of the test's own while the node is not part of any scene; the release
        // at the end of the round gives it back.
        digits->retain();
        engine::SpriteBatch* batch = dynamic_cast<engine::SpriteBatch*>(digits);
        ASSERT_NE(batch, nullptr) << "one batch of the digit texture";
        // The texture cache hands out the same object for the same path, so comparing the pointers
        // is enough.
        EXPECT_EQ(batch->getTexture(), engine::TextureCache::getInstance()->addImage(kDigitTexture));
        std::vector<std::string> frames;
        // Begins below 0, so that a first sprite at x = 0 passes the test for rising positions.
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

// Without the digit texture the bless gain has no number: the whole bless notice stays
// out (reported), and only the second gain rises.
class StageUpNoDigitTextureTest : public StageUpTest {
protected:
    void SetUp() override
    {
        // A text set this way reads "t" and its id, which lets the tests find a notice's label by
        // number.
        Words({100420007, 100420008, 100420009});
        StageUpTest::SetUp();
    }
    void WeaponAssets() override
    {
        // The base has to write the sheet and its texture before they can be removed here.
        StageUpTest::WeaponAssets();
        ASSERT_EQ(std::remove(Asset(kDigitTexture).c_str()), 0);
        ASSERT_EQ(std::remove(Asset(kDigitSheet).c_str()), 0);
    }
    // Looks for a part of a message, since the line about the bless label goes on with a value the
    // test does not fix.
    static bool Logged(const std::string& text)
    {
        for (const engine::Log::Entry& e : engine::Log::entries())
            if (e.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(StageUpNoDigitTextureTest, TheBlessNoticeStaysOutWithoutTheDigitTexture)
{
    // Called without a window: the function gives null and a log line when its batch cannot be
    // made.
    EXPECT_EQ(Dax::CHorseWeaponStageUpLogic::_CreateDigit(5), nullptr);
    EXPECT_TRUE(Logged("CHorseWeaponStageUpLogic::_CreateDigit create sprite batch fail!"));
    ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, 10));
    // The new bless total is 20 and the second gain 0. The second gain's label without a number
    // needs no digit sprites, so it can still rise.
    ASSERT_NO_FATAL_FAILURE(Answer(0, 20, 10, 0, 0));
    Frames(1);
    const std::vector<std::string> labels = LabelsIn(Window(uiw::kStageUpForm));
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "t100420007"), 0) << ::testing::PrintToString(labels);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "t100420008"), 1) << ::testing::PrintToString(labels);
    // One notice instead of the usual three: the bless label is held back together with its
    // digits, so that no label rises without its number.
    EXPECT_EQ(StageUp()->GetNoticeCount(), 1u);
    EXPECT_TRUE(Logged("CHorseWeaponStageUpLogic::ShowBlessAddNotice pLable:"));
    // The bless itself is still shown.
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "20");
}

// A stage-up window without its bless text still moves its bar.
class StageUpNoBlessTextTest : public StageUpTest {
protected:
    void WeaponAssets() override
    {
        // The complete layouts first, then the stage-up window again without its bless text.
        StageUpTest::WeaponAssets();
        uiw::LayoutCuts cuts;
        cuts.without.insert("static_txt4");
        ASSERT_TRUE(uiw::SaveStageUpLayouts(m_assets, "horseweapon_lvup.ui", cuts));
    }
};

TEST_F(StageUpNoBlessTextTest, TheBarFollowsTheBlessWithoutTheText)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, 50));  // bless maximum 100
    ASSERT_EQ(In<Dax::CStaticText>(uiw::kStageUpForm, "static_txt4"), nullptr);
    // The pointer is kept across the answer, as an answer with done at 0 leaves the window
    // standing. The bar goes from 50 to 60 of 100 although its text is not there.
    Dax::CProgressUI* bar = In<Dax::CProgressUI>(uiw::kStageUpForm, "currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 50.f);
    ASSERT_NO_FATAL_FAILURE(Answer(0, 60, 10));
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 60.f);
}

class StageUpWaysTest : public StageUpTest {
protected:
    void SetUp() override
    {
        // The text a locked way shows in its notice, checked at the end of the test.
        Words({200020006});
        StageUpTest::SetUp();
    }
};

TEST_F(StageUpWaysTest, TheWaysToObtainFollowTheirGatesAndTheSecondDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    const char* need = uiw::kStageUpNeedForm;
    ASSERT_NE(Window(need), nullptr);
    // Way 2 has no gate and no message. Its gate of 0 matches none of the three set below, so they
    // all stand the other way, and the tap has to stay without effect in both rounds.
    struct Case {
        int way, gate;
        unsigned int message;  // 0: none
    };
    const Case cases[] = {{1, 910, MsgId::kRankFieldBossList},
                          {2, 0, 0},
                          {3, 405, MsgId::kBagWinStallOpen},
                          {4, 109, MsgId::kGodTreeOpen}};
    const std::initializer_list<unsigned int> routes = {MsgId::kRankFieldBossList, MsgId::kBagWinStallOpen,
                                                        MsgId::kGodTreeOpen, MsgId::kNoticeClient};
    for (const Case& c : cases) {
        // Each way is tapped behind a closed and behind an open gate; the other gates stand the
        // opposite way, so a button that asked the wrong one would fail in both rounds.
        for (bool open : {false, true}) {
            SCOPED_TRACE("way " + std::to_string(c.way) + (open ? ", open" : ", locked"));
            Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
            // Only the way's own gate decides: the others stand the other way.
            for (int gate : {910, 405, 109})
                guide->SetFunOpen(gate, gate == c.gate ? open : !open);
            // The rows stay hidden, their buttons wired: show this one to tap it.
            Dax::CButton* button = In<Dax::CButton>(need, "currency_btn_banner1_u" + std::to_string(c.way));
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->isVisible());
            // A hidden button cannot be tapped, so it is shown for the tap and hidden again
            // afterwards; the next round checks once more that it starts hidden.
            button->setVisible(true);
            Frames(1);
            TakeHandled();
            Tap(button);
            Frames(2);
            button->setVisible(false);
            // An open gate gives the way's own message, a closed one the notice to the player. For
            // way 2 the list stays empty.
            std::vector<unsigned int> expected;
            if (c.message)
                expected.push_back(open ? c.message : static_cast<unsigned int>(MsgId::kNoticeClient));
            // Only the four messages named in routes are compared, so other traffic in these
            // frames does not matter.
            EXPECT_EQ(TakeHandledOf(routes), expected);
        }
    }
    // A locked way tells why, as a notice of type 2.
    Dax::CGameGuide::GetInstance()->SetFunOpen(910, false);
    TakeHandled();
    // Called directly, because the button of this row is hidden again.
    StageUp()->OnGoto1BtnClick(nullptr);
    Frames(1);
    const std::vector<std::string> notices = HandledOf(MsgId::kNoticeClient);
    ASSERT_EQ(notices.size(), 1u);
    // The payload is read in the order it was written: one byte for the type, then the text.
    Dax::CDataParse in(notices[0].data(), static_cast<unsigned int>(notices[0].size()));
    EXPECT_EQ(in.ReadINT8(), 2);
    EXPECT_EQ(in.ReadString(), "t200020006");
    EXPECT_NE(Window(need), nullptr) << "no way closes the window";
}

class StageUpShortGoldTest : public StageUpTest {
protected:
    void SetUp() override
    {
        m_gold = 25;  // two pieces at 10, not three
        StageUpTest::SetUp();
    }
};

TEST_F(StageUpShortGoldTest, ShortGoldAsksForGoldOrBuysAnywayWhenTheTipIsOff)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp());
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    StageUp()->OnNeedNumEditClick("3");
    // Three pieces cost 30 and the hero has 25. The count stays at 3, and the gold is looked at
    // only when the purchase is started.
    ASSERT_EQ(StageUp()->GetBuyNum(), 3);
    EXPECT_EQ(TextIn(uiw::kStageUpNeedForm, "static_txt_sxzjsz"), "30");
    Dax::CGlobalInstanceMsg* world = Dax::CGlobalInstanceMsg::GetInstance();
    ASSERT_NE(world, nullptr);
    // The tip allowed: the shortfall goes to the not-enough-gold tip, nothing is bought.
    world->SetIsShowMoneyUnenough(true);
    TakeHandled();
    StageUp()->OnBuyBtnClick(nullptr);
    Frames(1);
    const std::vector<std::string> tips = HandledOf(MsgId::kGoldShortTip);
    ASSERT_EQ(tips.size(), 1u);
    // The tip carries the missing amount, 30 - 25 = 5, and not the total.
    EXPECT_EQ(Ints(tips[0]), (std::vector<int>{5}));
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());
    // The tip switched off: the purchase goes out all the same, for the count asked.
    world->SetIsShowMoneyUnenough(false);
    // The same call as before: only the switch differs, and now the request goes out with goods id
    // 71 and a count of 3.
    StageUp()->OnBuyBtnClick(nullptr);
    const std::vector<loopback::ReceivedFrame> bought = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(bought.size(), 1u);
    const std::vector<int> ints = Ints(bought[0].payload);
    ASSERT_GE(ints.size(), 5u);
    EXPECT_EQ(ints[1], 71);
    EXPECT_EQ(ints[2], 3);
    EXPECT_EQ(ints[4], kWeaponMaterial);
    Frames(1);
    EXPECT_TRUE(HandledOf(MsgId::kGoldShortTip).empty());
    // Puts the switch back, so that the suppressed tip does not carry over to a later user of the
    // same instance.
    world->SetIsShowMoneyUnenough(true);
}

// The animation folders the stage-up plays, with their effect records; rank 3's weapon
// picture is missing.
class StageUpEffectTest : public StageUpTest {
protected:
    void SetUp() override
    {
        Words({100420007, 100420008, 100420009});
        StageUpTest::SetUp();
    }
    // Writes the animation folders and effect records on top of the base assets. The top rank's
    // record has a key without "animation/" and without a final slash, unlike the two others here,
    // so the lookup by the shorter name is covered too.
    void WeaponAssets() override
    {
        StageUpTest::WeaponAssets();
        std::vector<std::string> folders = {"animation/effect/ui/271/", "animation/effect/ui/270/",
                                            "animation/effect/ui/272/", "animation/effect/ui/265/", kTopStage};
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        for (const char* key : {"animation/effect/ui/272/", "animation/effect/ui/265/", "horseweapon/horseweapon_8"}) {
            fixtures::EffectRecord r;
            r.key = key;
            r.action = 3;
            // The delay counts in hundredths of a second: 20 becomes the interval of 0.2 that the
            // animation test reads, and the scale of 2 its node's scale.
            r.delay = 20.0;
            r.scale = 2.0;
            records.push_back(r);
        }
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
        ASSERT_EQ(std::remove(Asset("horseweapon/horseweapon_3.pvr.ccz").c_str()), 0);
    }
    // The folders of the animations under a node.
    static void Folders(engine::Node* root, std::vector<std::string>& out)
    {
        // A closed window gives a null root; the list is then empty.
        if (!root)
            return;
        // Goes on into the children even when this node is an animation, so nested ones are listed
        // as well, parents before children.
        if (CNewAnimation* a = dynamic_cast<CNewAnimation*>(root))
            out.push_back(a->GetFolder());
        for (engine::Node* child : root->getChildren())
            Folders(child, out);
    }
    static std::vector<std::string> Folders(engine::Node* root)
    {
        std::vector<std::string> out;
        Folders(root, out);
        return out;
    }
    // The first animation under a node, or null.
    static CNewAnimation* AnimationIn(engine::Node* root)
    {
        if (!root)
            return nullptr;
        if (CNewAnimation* a = dynamic_cast<CNewAnimation*>(root))
            return a;
        // Searches depth first and stops at the first hit.
        for (engine::Node* child : root->getChildren())
            if (CNewAnimation* a = AnimationIn(child))
                return a;
        return nullptr;
    }
    // What the weapon icon draws: the picture's texture or frame.
    static std::vector<std::string> IconDrawn(const char* form)
    {
        std::vector<std::string> out;
        for (const engine::DrawOp& op : DrawnIn(In<Dax::CIcon>(form, "icon_weapon")))
            out.push_back(op.detail);
        return out;
    }
    // Compares only the end, since the drawn path may begin with the folder the assets were
    // written to.
    static bool Ends(const std::string& s, const std::string& tail)
    {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    static constexpr const char* kTopStage = "animation/horseweapon/horseweapon_8/";
};

TEST_F(StageUpEffectTest, TheTopRankIsAnAnimationAndAMissingPictureFallsBackToTheFirst)
{
    // Stage 2 shows rank 3, whose picture was removed, so the picture of rank 1 takes its place.
    // Stage 3 shows rank 4 with its own. Stage 4 shows rank 5, which has the folder kTopStage
    // instead of a picture.
    struct Case {
        int stage;           // the shown rank is the next one
        const char* picture; // nullptr: the animation
    };
    const Case cases[] = {{2, "horseweapon/horseweapon_1.pvr.ccz"},  // rank 3 has no picture
                          {3, "horseweapon/horseweapon_4.pvr.ccz"},
                          {4, nullptr}};  // rank 5, the highest
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(c.stage, 1, 0, 0, 10)));
        // Both windows show the weapon of the next rank, so each goes through the same checks. It
        // is closed at the end of the round, since an open one would keep the weapon of the stage
        // before.
        for (const char* form : {uiw::kStageUpShowForm, uiw::kStageUpForm}) {
            SCOPED_TRACE(form);
            const bool show = form == uiw::kStageUpShowForm;
            ASSERT_NO_FATAL_FAILURE(PostHandled(show ? MsgId::kStageUpShowOpen : MsgId::kStageUpOpen));
            ASSERT_NE(Window(form), nullptr);
            // The animation's pages come from the loader's thread, as late as a loaded machine
            // hands them over; it draws from its first tick after.
            if (!c.picture) {
                ASSERT_TRUE(FramesUntil([&] {
                    const CNewAnimation* a = AnimationIn(Window(form));
                    return a && a->IsPageSizeKnown();
                }));
            }
            // Half a second is more than two intervals of 0.2 s, so a loaded animation has begun
            // to draw.
            Frames(1, 0.5f);
            const std::vector<std::string> folders = Folders(Window(form));
            const std::vector<std::string> drawn = IconDrawn(form);
            if (c.picture) {
                // A picture and an animation exclude each other: with the picture there is none
                // below the form, with the animation the icon draws nothing.
                EXPECT_TRUE(folders.empty());
                ASSERT_EQ(drawn.size(), 1u);
                EXPECT_TRUE(Ends(drawn[0], c.picture)) << drawn[0];
            } else {
                EXPECT_EQ(folders, (std::vector<std::string>{kTopStage}));
                EXPECT_TRUE(drawn.empty()) << "the icon's picture is cleared";
                // The animation stands at the icon's centre, scaled by its record, and is drawn.
                Dax::CIcon* icon = In<Dax::CIcon>(form, "icon_weapon");
                engine::Node* top = nullptr;
                // Looks through the form's direct children for the one whose subtree holds the
                // animation. It is not inside the icon, so its position can be compared with the
                // icon's centre directly.
                for (engine::Node* n : Window(form)->getChildren())
                    if (!Folders(n).empty())
                        top = n;
                ASSERT_NE(top, nullptr) << "on the form itself";
                EXPECT_FLOAT_EQ(top->getPosition().x, icon->getPosition().x + icon->getContentSize().width / 2);
                EXPECT_FLOAT_EQ(top->getPosition().y, icon->getPosition().y + icon->getContentSize().height / 2);
                EXPECT_FLOAT_EQ(top->getScale(), 2.f);
                CNewAnimation* animation = nullptr;
                // Walks down along the first children until it meets the animation itself, because
                // the scaled node may be a wrapper around it.
                for (engine::Node* n = top; n && !animation; n = n->getChildren().empty() ? nullptr : n->getChildren()[0])
                    animation = dynamic_cast<CNewAnimation*>(n);
                ASSERT_NE(animation, nullptr);
                // The action number from the effect record.
                EXPECT_EQ(animation->GetCurAniId(), 3);
                EXPECT_FLOAT_EQ(animation->GetInterval(), 0.2f) << "the record's delay in hundredths";
                EXPECT_FALSE(animation->IsFinish()) << "it loops";
                EXPECT_FALSE(DrawnIn(top).empty());
            }
            ASSERT_NO_FATAL_FAILURE(PostHandled(show ? MsgId::kStageUpShowClose : MsgId::kStageUpClose));
        }
    }
}

TEST_F(StageUpEffectTest, TheSecondGainShowsItsEffectOnlyForKindsOneAndTwoAndNeverForZero)
{
    // A gain of 0 shows text 100420008 without a number, whatever the kind. Any other gain shows
    // text 100420009 followed by the number, so "t1004200097" is that text and a 7. Kind 1 adds
    // effect 271 and kind 2 effect 270; kinds 0, 3 and 255 add none.
    struct Case {
        int second, kind;
        std::string label;          // the second gain's label
        std::vector<std::string> effect;
    };
    const Case cases[] = {{0, 1, "t100420008", {}},
                          {0, 2, "t100420008", {}},
                          {0, 0, "t100420008", {}},
                          {7, 1, "t1004200097", {"animation/effect/ui/271/"}},
                          {7, 2, "t1004200097", {"animation/effect/ui/270/"}},
                          {7, 0, "t1004200097", {}},
                          {7, 3, "t1004200097", {}},
                          {-4, 255, "t100420009-4", {}}};
    // Opened once for all the cases: the answers carry done at 0, so the window stands throughout.
    ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, 10));
    for (const Case& c : cases) {
        SCOPED_TRACE("second " + std::to_string(c.second) + ", kind " + std::to_string(c.kind));
        // The earlier notices have risen (and played) and gone.
        for (int i = 0; i < 20; ++i)
            Frames(1, 0.2f);
        ASSERT_NE(StageUp(), nullptr);
        // The count has to start at 0 in each round, or notices left from the case before would be
        // counted below.
        ASSERT_EQ(StageUp()->GetNoticeCount(), 0u);
        ASSERT_NO_FATAL_FAILURE(Answer(0, 20, 10, c.second, c.kind));
        Frames(1);
        // Looked up again each time: an answer may have closed the window.
        Dax::CWidgetForm* form = Window(uiw::kStageUpForm);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Folders(form), c.effect);
        std::vector<std::string> labels = LabelsIn(form);
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.label), labels.end()) << ::testing::PrintToString(labels);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "t100420007"), 1) << "the bless gain's label";
        // Compares the first ten characters, "t" and nine digits, so the label is counted with or
        // without a number behind it.
        EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                                [](const std::string& l) { return l.compare(0, 10, "t100420008") == 0 ||
                                                                  l.compare(0, 10, "t100420009") == 0; }),
                  1)
            << "one label for the second gain";
        ASSERT_NE(StageUp(), nullptr);
        // The bless label, its digits and the second gain's label make three; an effect counts as
        // a notice of its own.
        EXPECT_EQ(StageUp()->GetNoticeCount(), 3u + c.effect.size());
    }
}

class StageUpNoBlessTest : public StageUpTest {
protected:
    std::vector<WeaponRow> WeaponRows() const override
    {
        std::vector<WeaponRow> rows = StageUpTest::WeaponRows();
        // The rows start at rank 1, so index 1 is rank 2, the rank the test gives the hero.
        rows[1].blessMax = 0;  // rank 2
        return rows;
    }
};

TEST_F(StageUpNoBlessTest, ABlessMaximumOfZeroLeavesTheBlessTextAndBarAlone)
{
    ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, 50));
    EXPECT_EQ(StageUp()->GetMaxBless(), 0);
    Dax::CProgressUI* bar = In<Dax::CProgressUI>(uiw::kStageUpForm, "currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    // The layout's own percentage, read after the fill. With a maximum of 0 there is nothing to
    // divide by, so the bar is left alone.
    const float before = bar->GetPercentage();
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "layout static_txt4");
    // The rest of the window is filled.
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt_ts05"), "200");
    // An answer keeps them too, while the record takes the new bless.
    ASSERT_NO_FATAL_FAILURE(Answer(0, 60, 10));
    EXPECT_EQ(TextIn(uiw::kStageUpForm, "static_txt4"), "layout static_txt4");
    EXPECT_FLOAT_EQ(bar->GetPercentage(), before);
    // The record is updated even though the window shows nothing of it.
    EXPECT_EQ(Weapon()->GetRoleHorseWeaponInfo().info.bless, 60);
    // Closing asks first, with the bar as it stands.
    TakeHandled();
    TapIn(uiw::kStageUpForm, "currency_btn_close_u1");
    const std::vector<std::string> asked = HandledOf(MsgId::kStageUpNoticeOpen);
    ASSERT_EQ(asked.size(), 1u);
    // Starts at -1, which no bar reads, so a value that was never copied would not pass for a
    // percentage.
    float percent = -1.f;
    ASSERT_EQ(asked[0].size(), sizeof(percent));
    std::memcpy(&percent, asked[0].data(), sizeof(percent));
    EXPECT_FLOAT_EQ(percent, before);
}

// One widget left out of a window's layout: the miss is reported in both steps and ends the
// fill there, so a widget filled after it keeps its layout text.
struct FillCut {
    const char* layout;  // the file written without the widget
    const char* widget;
    unsigned int open;   // the message that opens the window
    const char* form;
    const char* after;   // a text the fill sets after the widget's place
};

// Gives googletest a readable name for a failing row.
std::ostream& operator<<(std::ostream& out, const FillCut& c) { return out << c.layout << " without " << c.widget; }

class StageUpFillCutTest : public StageUpTest, public ::testing::WithParamInterface<FillCut> {
protected:
    void SetUp() override
    {
        Words({100210103});
        StageUpTest::SetUp();
    }
    void WeaponAssets() override
    {
        // The base writes complete layouts, then the row's file is written again without its
        // widget.
        StageUpTest::WeaponAssets();
        uiw::LayoutCuts cuts;
        cuts.without.insert(GetParam().widget);
        ASSERT_TRUE(uiw::SaveStageUpLayouts(m_assets, GetParam().layout, cuts));
    }
    // Compares the whole entry, so a longer widget name that begins in the same way is not taken
    // for this one.
    static bool Logged(const std::string& text)
    {
        for (const engine::Log::Entry& e : engine::Log::entries())
            if (e.text == text)
                return true;
        return false;
    }
};

TEST_P(StageUpFillCutTest, AMissingWidgetEndsTheFillWithItsReport)
{
    const FillCut& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2, 1, 0, 0, 50)));
    // The need window is for the material the stage-up window found.
    if (c.open == MsgId::kStageUpNeedOpen) {
        ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpOpen));
    }
    ASSERT_NO_FATAL_FAILURE(PostHandled(c.open));
    ASSERT_NE(Window(c.form), nullptr);
    EXPECT_TRUE(Logged(std::string("get child failed. name is ") + c.widget));
    EXPECT_NE(LogText("Report.zip").find("升阶界面有误，请把StageUpLogicBase.log发给Torvik"), std::string::npos);
    // This text is set later in the fill than the place of the cut widget. Finding the layout's
    // words there shows that the fill ended at the miss and did not just step over it.
    EXPECT_EQ(TextIn(c.form, c.after), std::string("layout ") + c.after);
}

// Each row depends on the order of the fill: its last text has to be set after the widget that is
// cut. If steps of a fill are moved, choose that text anew, or the row fails or no longer proves
// anything.
INSTANTIATE_TEST_SUITE_P(
    Fills, StageUpFillCutTest,
    ::testing::Values(
        FillCut{"horseweapon_preview.ui", "static_txt_zqsd", MsgId::kStageUpShowOpen, uiw::kStageUpShowForm, "static_txt_gjsz"},
        FillCut{"horseweapon_lvup.ui", "static_txt_ts06", MsgId::kStageUpOpen, uiw::kStageUpForm, "static_txt_ts05"},
        FillCut{"horseweapon_lvup.ui", "icon_name", MsgId::kStageUpOpen, uiw::kStageUpForm, "static_txt_ts05"},
        FillCut{"horseweapon_lvup.ui", "icon_weaponlv", MsgId::kStageUpOpen, uiw::kStageUpForm, "static_txt_ts05"},
        FillCut{"player_mounts_zqjjdhd.ui", "static_txt_dj", MsgId::kStageUpNeedOpen, uiw::kStageUpNeedForm,
                "static_txt_zqjjd"},
        FillCut{"player_mounts_zqjjdhd.ui", "icon_jjdj", MsgId::kStageUpNeedOpen, uiw::kStageUpNeedForm,
                "static_txt_zqjjd"},
        FillCut{"horseweapon_cancletip.ui", "static_txt_3", MsgId::kStageUpNoticeOpen, uiw::kStageUpNoticeForm,
                "horseweapon_btn_going"}));

class StageUpNoRowTest : public StageUpTest {
protected:
    std::vector<WeaponRow> WeaponRows() const override
    {
        std::vector<WeaponRow> rows = StageUpTest::WeaponRows();
        // Index 2 is rank 3, the rank shown to a hero of rank 2. The attribute rows are not
        // touched.
        rows.erase(rows.begin() + 2);  // rank 3
        return rows;
    }
};

TEST_F(StageUpNoRowTest, TheShowWindowSetsTheRankIconsBeforeItLooksForTheRanksRow)
{
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2)));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    const char* show = uiw::kStageUpShowForm;
    ASSERT_NE(Window(show), nullptr);
    // Both icons get their frames although the row is not there, so these frames come from the
    // rank alone and are set before the lookup. The texts that need the row stay as laid out.
    struct Case {
        const char* icon;
        const char* frame;
    };
    for (const Case& c : {Case{"icon_name", "horseweapon_icon_name_3.png"}, Case{"icon_weaponlv", "currency_level_2.png"}}) {
        SCOPED_TRACE(c.icon);
        Dax::CIcon* icon = In<Dax::CIcon>(show, c.icon);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->GetBackImage(), nullptr);
        EXPECT_EQ(icon->GetBackImage()->getFrameName(), c.frame);
    }
    // No row for rank 3: the level text stays as laid out.
    EXPECT_EQ(TextIn(show, "static_txt_zqdj"), "layout static_txt_zqdj");
}

// Rank 3's attribute row at level 30 names a rank column of its own: one no weapon row has,
// beyond a short or the lowest int.
class StageUpOddRankTest : public StageUpTest, public ::testing::WithParamInterface<int> {
protected:
    void WeaponAssets() override
    {
        // The base assets are written first, then the attribute table is replaced as a whole.
        StageUpTest::WeaponAssets();
        const std::vector<fixtures::Column> cols = fixtures::HorseWeaponAttrTableColumns();
        fixtures::TableWriter t(cols);
        for (const auto& k : AttrKeys()) {
            // Only the row with key 3_30 is changed, and only in its rank column. Its key stays,
            // so the window still finds the row and then looks for a weapon of the odd rank.
            const bool odd = k.first == 3 && k.second == 30;
            std::vector<std::pair<int, fixtures::Cell>> cells = {
                {1, std::to_string(k.first) + "_" + std::to_string(k.second)}, {2, odd ? GetParam() : k.first},
                {3, k.second}};
            // The nine values go into columns 4 to 12, straight after the key, the rank and the
            // level.
            for (int i = 1; i <= 9; ++i)
                cells.push_back({3 + i, AttrValue(k.first, k.second, i)});
            t.AddRow(fixtures::LayoutRow(cols, cells));
        }
        ASSERT_TRUE(t.WriteFile(Asset("res/d_horseweapon_attr.res")));
    }
};

TEST_P(StageUpOddRankTest, ARankWithoutAWeaponRowEndsTheShowWindowThere)
{
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2)));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    const char* show = uiw::kStageUpShowForm;
    ASSERT_NE(Window(show), nullptr);
    EXPECT_EQ(TextIn(show, "static_txt_zqdj"), "layout static_txt_zqdj");
    // The attack text stays too, although its value is in the attribute row that was found: the
    // fill ends at the rank without a weapon row.
    EXPECT_EQ(TextIn(show, "static_txt_gjsz"), "layout static_txt_gjsz");
}

// 65539 is 65536 + 3 and -65533 is -65536 + 3: cut to 16 bits both would read as 3 and find the
// row of rank 3. INT_MIN covers the lower end of the range.
INSTANTIATE_TEST_SUITE_P(Ranks, StageUpOddRankTest, ::testing::Values(65539, -65533, INT_MIN));

TEST_F(StageUpTest, TheWeaponLogicGoesWithEveryStageUpWindowOpen)
{
    // All four windows are opened one over the other, and none of them is closed before the logic
    // goes.
    ASSERT_NO_FATAL_FAILURE(OpenStageUp(2, 50));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpShowOpen));
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNeedOpen));
    Dax::CDataBuff percent;
    percent.PushFloat(25.f);
    ASSERT_NO_FATAL_FAILURE(PostHandled(MsgId::kStageUpNoticeOpen, hudtest::Bytes(percent)));
    // Sets notices and an effect rising, so the logic is deleted while they are still under way;
    // the gain of -5 covers the minus sign as well.
    ASSERT_NO_FATAL_FAILURE(Answer(0, 60, -5, 3, 1));
    ASSERT_NE(Window(uiw::kStageUpNoticeForm), nullptr);
    // Deletes the weapon logic, which owns the stage-up logic. The frame after it would show a
    // window or a notice that still calls into the deleted object.
    delete Weapon();
    Frames(1);
    for (const char* form : {uiw::kStageUpForm, uiw::kStageUpShowForm, uiw::kStageUpNeedForm, uiw::kStageUpNoticeForm})
        EXPECT_EQ(Window(form), nullptr) << form;
}

} // namespace
