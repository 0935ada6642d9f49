// The open-server HUD button and window in the game world against the loopback server: the
// button drawn with its picture and ring; its tap takes the ring away and opens the window,
// which draws the available tabs and the default tab's panel; the close button; the slide
// with the main screen; and no button while the hero is in a zone. Each tab opened from the
// window draws the server's list (texts, reward pictures) and its claim reaches the server.

#include "../hud/HudFixture.h"
#include "ActivityPanels/DaxWangFirst.h"
#include "ActivityPanels/HorseUpDay.h"
#include "ActivityPanels/RechargeSendGifts.h"
#include "ActivityPanels/TopLevel.h"
#include "ActivityPanels/TopVipReward.h"
#include "ActivityPanels/OpenServerButton.h"
#include "ActivityPanels/OpenServerMain.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "World/CMainLogic.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"
#include "WidgetTap.h"
#include "anim/FigureWriter.h"
#include "fixtures/ActivityRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/OpenServerLayouts.h"

namespace activitytest {
namespace {

// A finger for TapThrough, given in the scene's coordinates and turned into the UI coordinates a
// touch starts with. It owns one reference to the touch and gives it back when it goes, so use it
// in place and do not copy it: a copy would release the same touch again.
struct FingerAt {
    FingerAt(float x, float y) : touch(new engine::Touch(1))
    {
        touch->startAt(engine::Director::getInstance()->convertToUI(engine::Vec2(x, y)));
    }
    ~FingerAt() { touch->release(); }
    engine::Touch* get() const { return touch; }
    engine::Touch* touch;
};

class OpenServerWorld : public hudtest::HudTest {
protected:
    // The words are given before the base set-up, so they are in place when the client starts.
    // Their lengths matter as well: the tests compare the number of glyphs drawn with them, such
    // as 3 for 进阶日 on tab 6. Changing a caption here means changing the count that goes with it.
    void SetUp() override
    {
        Word(102810002, "首位大王");
        Word(102810003, "坐骑排行");
        Word(102810007, "开服活动");
        // The other tabs' captions and texts.
        Word(102810006, "充值送礼");
        Word(102810005, "至尊特权");
        Word(102810004, "冲级排行");
        Word(102810001, "进阶日");
        Word(102810017, "领取");
        Word(102810016, "充值可领");
        Word(102820033, "还可领%d次");
        Word(102810013, "去充值");
        Word(102810053, "领取奖励");
        Word(102810052, "至尊");
        Word(102810030, "领奖");
        Word(102810033, "虚位以待");
        Word(102810078, "领坐骑礼");
        HudTest::SetUp();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveOpenServerAssets(m_assets));
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_assets));
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_assets, uiw::kRewardListBarLayout));
        // Item 1001 draws "item_7.png" from the item pictures' sheet the reward boxes batch.
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // Each pair is a column and its value. The 7 in column 46 is what leads to the picture
        // item_7.png, so the two have to change together.
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_assets));
        ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/icon_01.plist"), "icon_01.pvr.ccz",
                                     uiw::FrameStrip({"item_7.png"}, 16, 16), 16, 16));
        // Two frames of 8 by 8 side by side make the strip 16 wide and 8 high; the sizes passed at
        // the end have to agree with the strip.
        ASSERT_TRUE(uiw::ExtendSheet(Asset("ui/currency1.plist"), "currency1.pvr",
                                     uiw::FrameStrip({"currency_item_wron.png", "currency_item_lock.png"}, 8, 8), 16, 8));
        ASSERT_TRUE(uiw::ExtendSheet(Asset("ui/currency2.plist"), "currency2.pvr",
                                     uiw::FrameStrip({"currency_income_lijing.png"}, 16, 16), 16, 16));
        // The button's two pictures share one image of 64 by 32: the normal one on the left, and
        // the pressed one moved to x 32 so that they do not overlap.
        std::vector<uiw::SheetFrame> frames(2);
        frames[0].name = "main_btn_kaifuhuodong_u.png";
        frames[1].name = "main_btn_kaifuhuodong_d.png";
        for (uiw::SheetFrame& f : frames)
            f.w = f.h = 32;
        frames[1].x = 32;
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/mainkaifu.vimg"), uiw::TinyImage(64, 32)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/mainkaifu.plist"), uiw::SheetPlist("mainkaifu.vimg", frames)));
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/ui/tx_yuan_xz/"};
        // The folders come from the fixture's own key list, so a key added there gets its figures
        // here too.
        for (const char* key : fixtures::kTransferEffectKeys)
            folders.push_back(std::string("animation/effect/") + key + "/");
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
    }

    // Keeps tab 5 available beside the tab under test. Next to a lower tab it stays in the
    // background; next to tab 6 it becomes the default, and the test has to tap its way to the
    // other.
    static fixtures::ActivityRow King()
    {
        fixtures::ActivityRow king = fixtures::Activity(5000, 10005, 1);
        king.reward = "1001,1";
        return king;
    }

    // The usual start, with tabs 4 and 5 available. Tab 4 is the lower one and so the default.
    void Enter()
    {
        fixtures::ActivityRow mount = fixtures::Activity(4004, 10004, 1);
        mount.reward = "1001,1";
        ASSERT_NO_FATAL_FAILURE(EnterWith({mount, King()}));
    }
    // Enters the world, loads the sheets and then lets the server send the list. When it returns
    // the client has handled the list, so a window opened next finds its records.
    void EnterWith(const std::vector<fixtures::ActivityRow>& rows)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const char* sheet : {"ui/mainkaifu.plist", "icon/icon_01.plist", "ui/currency1.plist", "ui/currency2.plist"})
            ASSERT_TRUE(frames->addSpriteFramesWithFile(sheet)) << sheet;
        // The string is built from the whole byte range, so zero bytes inside the packet are kept.
        const fixtures::Bytes list = fixtures::ActivityList(rows);
        ServerSends(138101, std::string(list.begin(), list.end()));
        ASSERT_TRUE(UntilHandled(138101));
    }

    // The window opened through the hub (523), with the tab shown: the default one or the
    // tab's box tapped.
    void OpenTab(int tab)
    {
        // 523 toggles, so the window has to be closed when this is called; with it open the wait
        // below would not be met by a fresh window.
        Post(523);
        ASSERT_TRUE(FramesUntil([&] { return Window("newevent") != nullptr; }));
        ASSERT_TRUE(WaitAtServer(138202, 1)) << "the open window asks for the list";
        Dax::COpenServerMain* hub = Dax::COpenServerMain::GetInstance();
        ASSERT_NE(hub, nullptr);
        // The default tab is already open and needs no tap. For another tab the hub has changed by
        // the time Tap() returns, so it is checked without waiting.
        if (hub->GetOpenTab() != tab) {
            ASSERT_TRUE(Tap(hub->GetCheckBox(tab))) << tab;
            ASSERT_EQ(hub->GetOpenTab(), tab);
        }
        // One frame passes so that the new panel has been drawn before a test looks at what it
        // draws.
        Frames(1);
    }
    // A claim button inside a scrolling list answers a tenth of a second after the tap.
    bool TapInList(Dax::CWidget* widget)
    {
        if (!Tap(widget))
            return false;
        // Six steps of 0.05 make 0.3 seconds, well past the tenth the list waits before it
        // answers.
        for (int i = 0; i < 6; ++i)
            Pass(0.05f);
        return true;
    }
    // Every request sent so far has reached the server: a frame of our own behind them.
    void Settle()
    {
        // The count is taken before sending, so an earlier fence cannot satisfy the wait. Once the
        // new one has arrived, a request that is still absent was not sent, which lets a test
        // prove that something did not happen.
        const size_t before = m_game.framesWithId(kFenceId).size();
        Dax::CDataBuff fence;
        fence.PushInt(static_cast<int>(kFenceId));
        ASSERT_GE(SendMsgToServer(fence.GetData(), static_cast<unsigned int>(fence.GetLength())), 0);
        ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(kFenceId).size() > before; }));
    }
    // The claims the server got.
    std::vector<std::string> Claims(size_t n)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(138201, n))
            out.push_back(f.payload);
        return out;
    }
    // A child that is not a form comes back as null, so the size still counts it. With no scroll
    // or container the result is empty.
    static std::vector<Dax::CWidgetForm*> Rows(Dax::CScrollWidget* scroll)
    {
        std::vector<Dax::CWidgetForm*> rows;
        if (scroll && scroll->GetContainer())
            for (engine::Node* n : scroll->GetContainer()->getChildren())
                rows.push_back(dynamic_cast<Dax::CWidgetForm*>(n));
        return rows;
    }
    // Looks for a draw whose detail is exactly the frame's name, in what was drawn for the node.
    static bool Draws(const engine::Node* node, const std::string& frame)
    {
        for (const engine::DrawOp& op : DrawnIn(node))
            if (op.detail == frame)
                return true;
        return false;
    }
    // Counts characters in UTF-8 by skipping the continuation bytes, whose top two bits are 10. 段誉
    // takes six bytes, two of which begin a character, so the result is 2.
    static size_t Characters(const std::string& text)
    {
        size_t n = 0;
        for (unsigned char c : text)
            n += (c & 0xC0) != 0x80 ? 1 : 0;
        return n;
    }
    // Gives null for a null form, a missing child and a child that is not a widget, so calls can
    // be chained without a check between them.
    static Dax::CWidget* Part(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<Dax::CWidget*>(form->GetChild(name)) : nullptr;
    }

    // False when there are no windows to tap through or when the tap does not get through.
    bool Tap(Dax::CWidget* widget) { return Windows() && TapThrough<FingerAt>(*Windows(), widget); }

    // The hub gives its panel back as an untyped pointer, so nothing checks the cast: the name has
    // to stay the one under which the open-server button is kept. The result is null while there
    // is no button.
    Dax::COpenServerButton* Button()
    {
        return static_cast<Dax::COpenServerButton*>(const_cast<void*>(Hub().FindPanel("m_pOpenServerButton")));
    }
    // Counts the sprites drawn, which for a text comes to one for each character: 坐骑排行 gives 4.
    static size_t Glyphs(const engine::Node* node)
    {
        size_t n = 0;
        for (const engine::DrawOp& op : DrawnIn(node))
            n += op.kind == "sprite" ? 1 : 0;
        return n;
    }
};

TEST_F(OpenServerWorld, TheButtonOpensTheWindowWithItsTabsAndLosesItsRing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 10102 asks for the HUD button and 10103 takes it away again; the other tests here use the
    // same pair.
    Post(10102);
    ASSERT_TRUE(FramesUntil([&] { return Window("form_main_kaifu") != nullptr; }));
    Dax::CWidgetForm* form = Window("form_main_kaifu");
    Dax::CButton* button = dynamic_cast<Dax::CButton*>(form->GetChild("main_btn_kaifuhuodong_u1"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(Button(), nullptr);
    COneAnimationShow* ring = Button()->GetEffect();
    ASSERT_NE(ring, nullptr) << "the ring marks the new button";
    EXPECT_EQ(ring->getParent(), button);
    EXPECT_EQ(ring->getZOrder(), 2);
    Frames(1);
    bool pictured = false;
    for (const engine::DrawOp& op : DrawnIn(button))
        pictured = pictured || op.detail == "main_btn_kaifuhuodong_u.png";
    EXPECT_TRUE(pictured) << "the button wears its picture";

    ASSERT_TRUE(Tap(button));
    // Checked with no frame in between, since the tap itself removes the ring and not the window
    // that opens later.
    EXPECT_EQ(Button()->GetEffect(), nullptr) << "the ring goes at the first tap";
    // The tap posts 523 and does not open the window directly, so the message has to be handled
    // first.
    ASSERT_TRUE(UntilHandled(523));
    ASSERT_TRUE(FramesUntil([&] { return Window("newevent") != nullptr; }));
    Dax::CWidgetForm* window = Window("newevent");
    Dax::COpenServerMain* hub = Dax::COpenServerMain::GetInstance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetOpenTab(), 4) << "the mount ranking is the first available tab";
    ASSERT_TRUE(WaitAtServer(138202, 1)) << "the open window asks for the list";
    Frames(1);
    Dax::CCheckbox* mounts = hub->GetCheckBox(4);
    Dax::CCheckbox* king = hub->GetCheckBox(5);
    ASSERT_NE(mounts, nullptr);
    ASSERT_NE(king, nullptr);
    // Four characters, four glyphs. The count would also give away a word missing from the table,
    // whose text would have a different length.
    EXPECT_EQ(Glyphs(mounts), 4u) << "坐骑排行 is drawn";
    EXPECT_EQ(Glyphs(king), 4u) << "首位大王 is drawn";
    EXPECT_TRUE(DrawnIn(hub->GetCheckBox(1)).empty()) << "an unavailable tab is not drawn";
    EXPECT_EQ(Glyphs(window->GetChild("static_txt_bt")), 4u);
    Dax::CWidgetForm* content = dynamic_cast<Dax::CWidgetForm*>(window->GetChild("form_neirong"));
    ASSERT_NE(content, nullptr);
    // Exactly one child: the default tab's panel and nothing left over beside it.
    ASSERT_EQ(content->getChildren().size(), 1u);
    EXPECT_EQ(dynamic_cast<Dax::CWidgetForm*>(content->getChildren()[0])->GetName(), "form_newevent_mounts");
    EXPECT_FALSE(DrawnIn(content->getChildren()[0]).empty()) << "the mount ranking's panel is drawn";

    ASSERT_TRUE(Tap(king));
    ASSERT_NE(hub->GetDaxWangFirstPanel(), nullptr);
    Frames(1);
    EXPECT_FALSE(DrawnIn(hub->GetDaxWangFirstPanel()->GetForm()).empty());

    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(window->GetChild("btn_close"))));
    ASSERT_TRUE(UntilHandled(524));
    ASSERT_TRUE(FramesUntil([&] { return Window("newevent") == nullptr; }));
    // Closing the window sets the open tab back to 0, the value for none.
    EXPECT_EQ(hub->GetOpenTab(), 0);
    ASSERT_TRUE(Tap(button));
    // The tally still holds the first 523, so the wait is for the second.
    ASSERT_TRUE(UntilHandled(523, 2));
    ASSERT_TRUE(FramesUntil([&] { return Window("newevent") != nullptr; })) << "the button toggles it again";
    EXPECT_EQ(Button()->GetEffect(), nullptr) << "and the ring does not come back";
}

TEST_F(OpenServerWorld, TheButtonSlidesWithTheMainScreenAndStaysAwayInAZone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(10102);
    ASSERT_TRUE(FramesUntil([&] { return Window("form_main_kaifu") != nullptr; }));
    Dax::CWidgetForm* form = Window("form_main_kaifu");
    // A copy of the place, so that it does not move along with the form.
    const engine::Vec2 home = form->getPosition();
    Post(293);
    ASSERT_TRUE(UntilHandled(293));
    // Fifteen steps of 0.01 give the slide 0.15 seconds to finish. The exact comparison after them
    // needs the form to have come to rest.
    for (int i = 0; i < 15; ++i)
        Pass(0.01f);
    // 293 moves the button up by 230 layout units and leaves x alone; 294 brings it back to the
    // same spot.
    EXPECT_FLOAT_EQ(form->getPosition().y, home.y + PixelToPhysical(230.f));
    EXPECT_FLOAT_EQ(form->getPosition().x, home.x);
    Post(294);
    ASSERT_TRUE(UntilHandled(294));
    for (int i = 0; i < 15; ++i)
        Pass(0.01f);
    EXPECT_FLOAT_EQ(form->getPosition().y, home.y);
    EXPECT_FLOAT_EQ(form->getPosition().x, home.x);

    Post(10103);
    ASSERT_TRUE(FramesUntil([&] { return Window("form_main_kaifu") == nullptr; }));
    EXPECT_EQ(Button(), nullptr);
    // An area object set as the current zone is enough for IsInZone(), which is checked so that
    // the rest does not pass for the wrong reason.
    Dax::CZoneManager::GetInstance()->SetCurZoneObj(new Dax::CZoneBase(5));
    ASSERT_TRUE(Hero()->IsInZone());
    // Forgets the messages handled so far. The 10103 posted above would otherwise satisfy the wait
    // for the one the button sends itself.
    TakeHandled();
    Post(10102);
    ASSERT_TRUE(UntilHandled(10102));
    ASSERT_TRUE(UntilHandled(10103)) << "the button asks to go at once";
    // Two more frames give the removal time to take effect and a late window time to show up.
    Frames(2);
    EXPECT_EQ(Window("form_main_kaifu"), nullptr);
    EXPECT_EQ(Button(), nullptr);
}

TEST_F(OpenServerWorld, TheOpenServerDayMakesTheButtonOutsideAZoneOnly)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_EQ(Button(), nullptr);
    Dax::CGlobalInstanceMsg* world = Dax::CGlobalInstanceMsg::GetInstance();
    ASSERT_NE(world, nullptr);
    Dax::CZoneManager::GetInstance()->SetCurZoneObj(new Dax::CZoneBase(5));
    ASSERT_TRUE(Hero()->IsInZone());
    TakeHandled();
    // Setting the open-server day is what triggers the request for the button. Inside a zone it
    // has to pass without one.
    world->SetOpenServerDay(3);
    // A request would be posted and handled in a later frame, so a few have to pass before its
    // absence means anything.
    Frames(3);
    for (unsigned int id : TakeHandledIds())
        EXPECT_NE(id, 10102u) << "no button is asked for inside a zone";
    EXPECT_EQ(Button(), nullptr);

    Dax::CZoneManager::GetInstance()->SetCurZoneObj(nullptr);
    ASSERT_FALSE(Hero()->IsInZone());
    Frames(3);
    // Emptied after leaving the zone, so the 10102 awaited below can come only from the new day.
    TakeHandled();
    ASSERT_EQ(Button(), nullptr);
    // A value other than the 3 set before, so this is again a change of day, now with the hero
    // outside.
    world->SetOpenServerDay(4);
    ASSERT_TRUE(UntilHandled(10102)) << "the list holds open-server tabs";
    ASSERT_TRUE(FramesUntil([&] { return Window("form_main_kaifu") != nullptr; }));
    EXPECT_NE(Button(), nullptr);
}

TEST_F(OpenServerWorld, TheRechargeGiftTabDrawsTheGiftsRowAndClaimsIt)
{
    fixtures::ActivityRow gift = fixtures::Activity(1001, 10001, 1);
    // The underscore divides the text: 充值礼 goes to the panel's heading and 充值100元 to the row. The
    // counts of 3 and 6 glyphs below follow from the two halves.
    gift.desc = "充值礼_充值100元";
    // The item and its count: two pieces of item 1001. The count is drawn as one digit.
    gift.reward = "1001,2";
    // Fills the %d of 还可领%d次, so the row shows 还可领3次 with five glyphs.
    gift.amount = 3;
    gift.option = 1;
    gift.startTime = 1398909600;
    gift.endTime = 1399474800;
    ASSERT_NO_FATAL_FAILURE(EnterWith({gift, King()}));
    ASSERT_NO_FATAL_FAILURE(OpenTab(1));
    Dax::COpenServerMain* hub = Dax::COpenServerMain::GetInstance();
    EXPECT_EQ(Glyphs(hub->GetCheckBox(1)), 4u) << "充值送礼 is drawn";
    Dax::CRechargeSendGifts* tab = hub->GetRechargeSendGiftsPanel();
    ASSERT_NE(tab, nullptr);
    Dax::CWidgetForm* form = tab->GetForm();
    ASSERT_NE(form, nullptr);
    // The widget's name holds the control byte 0x1F between static_txt and _zhong_nrts, so it is
    // put together from pieces.
    EXPECT_EQ(Glyphs(Part(form, std::string("static_txt") + '\x1F' + "_zhong_nrts")), 3u) << "充值礼 is drawn";
    EXPECT_EQ(Glyphs(Part(form, "currency_btn411")), 3u) << "去充值 is drawn";
    // The length expected is taken from the hub's own period text and not from a literal, so the
    // check does not depend on how the period is worded.
    EXPECT_EQ(Glyphs(Part(form, "static_txt_shang_ny")), Characters(hub->GetOpenTimeString(1001)))
        << "the period is drawn";
    const std::vector<Dax::CWidgetForm*> rows = Rows(tab->GetScroll());
    // King() is in the list as well but belongs to another tab, so one row also shows that the
    // records are told apart.
    ASSERT_EQ(rows.size(), 1u);
    Dax::CWidgetForm* row = rows[0];
    EXPECT_EQ(Glyphs(Part(row, "static_txt_czshl_list_01")), 6u) << "充值100元 is drawn";
    EXPECT_EQ(Glyphs(Part(row, "static_txt_ts")), 5u) << "还可领3次 is drawn";
    EXPECT_TRUE(Draws(Part(row, "0_0"), "item_7.png")) << "the reward's item is drawn";
    EXPECT_EQ(Glyphs(Part(row, "static_txt_01")), 1u) << "its count 2 is drawn";
    EXPECT_TRUE(DrawnIn(Part(row, "icon_02")).empty()) << "an empty slot is not drawn";
    // The claim button is named after the row's position, which is 0 for the first.
    Dax::CWidget* claim = Part(row, "0");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(Glyphs(claim), 2u) << "领取 is drawn";

    ASSERT_TRUE(TapInList(claim));
    const std::vector<std::string> claims = Claims(1);
    ASSERT_EQ(claims.size(), 1u);
    // A claim carries the activity's id, its type and a third number, 0 in each of the claims
    // tested here.
    EXPECT_EQ(claims[0], IntsPayload({1001, 10001, 0}));
}

TEST_F(OpenServerWorld, TheTopVipTabDrawsItsRewardBoxesAndClaimsOnce)
{
    fixtures::ActivityRow vip = fixtures::Activity(2001, 10002, 1);
    // A semicolon parts the rewards. Both use item 1001, so the same picture has to be drawn
    // twice, as counted below.
    vip.reward = "1001,2;1001,1";
    vip.amount = 1;
    vip.startTime = 1398909600;
    vip.endTime = 1399474800;
    ASSERT_NO_FATAL_FAILURE(EnterWith({vip, King()}));
    ASSERT_NO_FATAL_FAILURE(OpenTab(2));
    Dax::COpenServerMain* hub = Dax::COpenServerMain::GetInstance();
    EXPECT_EQ(Glyphs(hub->GetCheckBox(2)), 4u) << "至尊特权 is drawn";
    EXPECT_TRUE(DrawnIn(hub->GetCheckBox(1)).empty()) << "the recharge gift's tab is not drawn";
    Dax::CTopVipReward* tab = hub->GetTopVipRewardPanel();
    ASSERT_NE(tab, nullptr);
    Dax::CWidgetForm* form = tab->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Glyphs(Part(form, "static_txt_zk")), 2u) << "至尊 is drawn";
    EXPECT_EQ(Glyphs(Part(form, "static_txt_shang_ny")), Characters(hub->GetOpenTimeString(2001)));
    size_t pictures = 0;
    for (const engine::DrawOp& op : DrawnIn(Part(form, "form_xia")))
        pictures += op.detail == "item_7.png" ? 1 : 0;
    EXPECT_EQ(pictures, 2u) << "both rewards' items are drawn";
    Dax::CButton* claim = dynamic_cast<Dax::CButton*>(Part(form, "currency_btn412"));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(Glyphs(claim), 4u) << "领取奖励 is drawn";
    ASSERT_TRUE(claim->GetIsEnable());

    ASSERT_TRUE(Tap(claim));
    // Read right after the tap, before an answer from the server could have been handled: the
    // button turns itself off.
    EXPECT_FALSE(claim->GetIsEnable()) << "disabled at once";
    // The result is ignored on purpose. What matters is that the second tap does not lead to a
    // claim.
    Tap(claim);
    // A second claim would have been sent ahead of the fence. With the fence at the server, the
    // single claim counted next is the final number.
    ASSERT_NO_FATAL_FAILURE(Settle());
    const std::vector<std::string> claims = Claims(1);
    ASSERT_EQ(claims.size(), 1u) << "the disabled button claims nothing";
    EXPECT_EQ(claims[0], IntsPayload({2001, 10002, 0}));
}

TEST_F(OpenServerWorld, TheTopLevelTabDrawsTheHoldersAndTheHeroClaimsHisSlot)
{
    // EnterWith() does not fit here: one record names the hero as holder, and his name can be read
    // only once he is in the world.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const std::string hero = Hero()->GetName();
    ASSERT_FALSE(hero.empty());
    // The end lies 100 seconds back on the server's clock, so the ranking is over whenever the
    // test runs and its rewards can be claimed.
    const int ended = static_cast<int>(GetServSeconds()) - 100;
    // Makes one place of the ranking, with a period of one day, 86400 seconds, that has ended. The
    // holder's name goes into the record as JSON; an empty name adds no entry, which stands for a
    // place nobody took.
    auto level = [&](int id, const std::string& reward, const std::string& holder) {
        fixtures::ActivityRow r = fixtures::Activity(id, 10003, 1);
        r.reward = reward;
        r.startTime = ended - 86400;
        r.endTime = ended;
        if (!holder.empty())
            r.jsonList = {"{\"name\":\"" + holder + "\"}"};
        return r;
    };
    // The records fill the slots in the order of their ids: 4000 is the hero's, 4001 belongs to 段誉
    // and 4002 has no holder.
    const fixtures::Bytes list = fixtures::ActivityList(
        {level(4000, "-5,500", hero), level(4001, "1001,3", "段誉"), level(4002, "-5,200", ""), King()});
    for (const char* sheet : {"ui/mainkaifu.plist", "ui/currency2.plist"})
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    ServerSends(138101, std::string(list.begin(), list.end()));
    ASSERT_TRUE(UntilHandled(138101));
    ASSERT_NO_FATAL_FAILURE(OpenTab(3));
    Dax::COpenServerMain* hub = Dax::COpenServerMain::GetInstance();
    EXPECT_EQ(Glyphs(hub->GetCheckBox(3)), 4u) << "冲级排行 is drawn";
    Dax::CTopLevel* tab = hub->GetTopLevelPanel();
    ASSERT_NE(tab, nullptr);
    Dax::CWidgetForm* form = tab->GetForm();
    ASSERT_NE(form, nullptr);
    Frames(1);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(Draws(Part(form, "icon_d" + std::to_string(n)), "currency_income_lijing.png")) << "slot " << n;
    // The amount is the second half of the reward: "-5,500" shows 500, three digits and so three
    // glyphs.
    EXPECT_EQ(Glyphs(Part(form, "static_txt_d1sz")), 3u) << "500 is drawn";
    EXPECT_EQ(Glyphs(Part(form, "static_txt_d3sz")), 3u) << "200 is drawn";
    // The hero's name comes from the fixture, so its length is counted and not written down.
    EXPECT_EQ(Glyphs(Part(form, "static_txt_xwyd")), Characters(hero)) << "the hero holds the first place";
    EXPECT_EQ(Glyphs(Part(form, "static_txt_xwyd2")), 2u) << "段誉 is drawn";
    Dax::CButton* mine = dynamic_cast<Dax::CButton*>(Part(form, "currency_btn411"));
    Dax::CButton* other = dynamic_cast<Dax::CButton*>(Part(form, "currency_btn412"));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Glyphs(mine), 2u) << "领奖 is drawn";
    EXPECT_TRUE(mine->GetIsEnable());
    EXPECT_FALSE(other->GetIsEnable()) << "another player's slot";

    // The other slot goes first. If its disabled button did claim, that claim would arrive ahead
    // of the hero's and show up as claims[0].
    ASSERT_TRUE(Tap(other));
    ASSERT_TRUE(Tap(mine));
    const std::vector<std::string> claims = Claims(1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], IntsPayload({4000, 10003, 0}));
}

TEST_F(OpenServerWorld, TheMountDayTabDrawsItsRowAndClaimsIt)
{
    // Type 10006 leads to tab 6 here, the same tab that 10012 opens in the window tests.
    fixtures::ActivityRow day = fixtures::Activity(8001, 10006, 1);
    // As with the recharge gift, the part after the underscore is the row's text: 坐骑五阶, four
    // glyphs.
    day.desc = "进阶日_坐骑五阶";
    day.reward = "1001,3";
    day.amount = 1;
    day.startTime = 1398909600;
    day.endTime = 1399474800;
    ASSERT_NO_FATAL_FAILURE(EnterWith({day, King()}));
    // King() makes tab 5 the default because it comes before 6, so this goes through a real tap on
    // the tab's box.
    ASSERT_NO_FATAL_FAILURE(OpenTab(6));
    Dax::COpenServerMain* hub = Dax::COpenServerMain::GetInstance();
    EXPECT_EQ(Glyphs(hub->GetCheckBox(6)), 3u) << "进阶日 is drawn";
    EXPECT_EQ(hub->GetDaxWangFirstPanel(), nullptr) << "the tab tapped replaced the default one";
    Dax::CHorseUpDay* tab = hub->GetHorseUpDayPanel();
    ASSERT_NE(tab, nullptr);
    Dax::CWidgetForm* form = tab->GetForm();
    ASSERT_NE(form, nullptr);
    // The period is compared by length with the hub's text for this activity's id.
    EXPECT_EQ(Glyphs(Part(form, "static_txt_shang_ny")), Characters(hub->GetOpenTimeString(8001)));
    const std::vector<Dax::CWidgetForm*> rows = Rows(tab->GetScroll());
    ASSERT_EQ(rows.size(), 1u);
    Dax::CWidgetForm* row = rows[0];
    EXPECT_EQ(Glyphs(Part(row, "static_txt_czshl_list_01")), 4u) << "坐骑五阶 is drawn";
    EXPECT_TRUE(Draws(Part(row, "0_0"), "item_7.png")) << "the reward's item is drawn";
    EXPECT_EQ(Glyphs(Part(row, "static_txt_01")), 1u) << "its count 3 is drawn";
    Dax::CWidget* claim = Part(row, "0");
    ASSERT_NE(claim, nullptr);
    // The button's caption is this tab's own word, 102810078, and not the 领取 of the recharge gift.
    EXPECT_EQ(Glyphs(claim), 4u) << "领坐骑礼 is drawn";

    // The button sits in a scrolling list, so a plain Tap() would return before the claim is sent.
    ASSERT_TRUE(TapInList(claim));
    const std::vector<std::string> claims = Claims(1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], IntsPayload({8001, 10006, 0}));
}

} // namespace
} // namespace activitytest
