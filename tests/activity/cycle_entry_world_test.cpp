// The recurring activities' entry button and dialogs in the game world against the loopback
// server: the button the list's recurring activities bring, drawn with its pictures and its
// ring; a tap opens their panel and takes the ring away; it slides with the main screen; the
// information dialog drawn from its create message claims at the server.

#include "../hud/HudFixture.h"
#include "ActivityPanels/CycleActivity.h"
#include "ActivityPanels/CycleMainPanel.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"
#include "WidgetTap.h"
#include "anim/FigureWriter.h"
#include "fixtures/ActivityRecords.h"
#include "fixtures/TransferWorld.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/OpenServerLayouts.h"

namespace activitytest {
namespace {

// The touch that a tap is made of, begun at a point in engine coordinates, which the director
// turns into the UI coordinates that startAt gets. The object holds the reference that new created
// and gives it up in its destructor, so the touch must not be used after the FingerAt is gone
// unless someone else retains it.
struct FingerAt {
    FingerAt(float x, float y) : touch(new engine::Touch(1))
    {
        touch->startAt(engine::Director::getInstance()->convertToUI(engine::Vec2(x, y)));
    }
    ~FingerAt() { touch->release(); }
    engine::Touch* get() const { return touch; }
    engine::Touch* touch;
};

// Runs the recurring activities in a full game world with a loopback server. Tests enter the
// world, post hub messages or let the server send a list, run frames until the effect is there,
// and then look at windows, draw operations and the frames the server received. Effects arrive
// some frames later, so each step waits for a condition before the next one builds on it.
class CycleEntryWorld : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        // The number replaces %d: an amount of 30 turns this text into 确认领取30次, and an amount of 3
        // turns 可领%d份 into 可领3份. The glyph counts in the tests depend on these exact words, so
        // changing one here means counting again there.
        Word(108500013, "确认领取%d次");
        Word(100910015, "确定");
        Word(108500003, "领取");
        Word(108500010, "可领%d份");
        Word(108500012, "兑换数量");
        HudTest::SetUp();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveOpenServerAssets(m_assets));
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_assets));
        // The normal and the pressed picture of the entry button, 32 by 32 each. The second is
        // moved 32 to the right, so that both lie side by side in the 64 by 32 image.
        std::vector<uiw::SheetFrame> frames(2);
        frames[0].name = "mainUI_btn_huodongbinfen_u.png";
        frames[1].name = "mainUI_btn_huodongbinfen_d.png";
        for (uiw::SheetFrame& f : frames)
            f.w = f.h = 32;
        frames[1].x = 32;
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/mainloop.vimg"), uiw::TinyImage(64, 32)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/mainloop.plist"), uiw::SheetPlist("mainloop.vimg", frames)));
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/ui/tx_yuan_xz/"};
        // One folder for each transfer effect key joins the fixed ones, so a key added to the
        // fixtures gets its figure files without a change here.
        for (const char* key : fixtures::kTransferEffectKeys)
            folders.push_back(std::string("animation/effect/") + key + "/");
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
    }

    // An ASSERT inside a helper leaves just the helper, so the call to EnterWorld is wrapped, and
    // the tests wrap their call to Enter in the same way. The button's sprite sheet is loaded here
    // so that its frames are known before any list brings the button.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/mainloop.plist"));
    }

    // Answers false when there is no window registry, so an ASSERT_TRUE around it also covers a
    // world that was not entered.
    bool Tap(Dax::CWidget* widget) { return Windows() && TapThrough<FingerAt>(*Windows(), widget); }

    // The hub hands the panel out as an untyped const pointer, found by its member name. The casts
    // check nothing, so the name and the type must be kept in step by hand. A panel that is not
    // there comes back as null, which the end of the entry button test relies on.
    Dax::CCycleMainPanel* Entry()
    {
        return static_cast<Dax::CCycleMainPanel*>(const_cast<void*>(Hub().FindPanel("m_pCycleMainPanel")));
    }
};

TEST_F(CycleEntryWorld, TheEntryButtonOpensThePanelLosesItsRingAndSlides)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::ActivityRow cycle = fixtures::Activity(9001, 5000009, 1);
    cycle.group = 1;
    const fixtures::Bytes list = fixtures::ActivityList({cycle});
    // The record is binary and may hold zero bytes. Building the string from the iterators keeps
    // all of them, while a C string would end at the first.
    ServerSends(138101, std::string(list.begin(), list.end()));
    ASSERT_TRUE(UntilHandled(138101));
    // The list has already been handled at this point, so the entry button is created with a
    // recurring activity to show.
    Post(10100);
    ASSERT_TRUE(FramesUntil([&] { return Window("form_main_loop") != nullptr; }));
    Dax::CWidgetForm* form = Window("form_main_loop");
    Dax::CButton* button = dynamic_cast<Dax::CButton*>(form->GetChild("mainUI_btn_huodong_u1"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(Entry(), nullptr);
    COneAnimationShow* ring = Entry()->GetEffect();
    ASSERT_NE(ring, nullptr) << "the ring marks the new button";
    EXPECT_EQ(ring->getParent(), button);
    EXPECT_EQ(ring->getZOrder(), 2);
    // Draw operations exist only once a frame has been drawn, so one frame must pass before
    // DrawnIn is asked.
    Frames(1);
    bool pictured = false;
    // The name must be that of the normal picture. The pressed one, which ends in _d, would not
    // satisfy the check.
    for (const engine::DrawOp& op : DrawnIn(button))
        pictured = pictured || op.detail == "mainUI_btn_huodongbinfen_u.png";
    EXPECT_TRUE(pictured) << "the button wears the recurring-activity picture";

    TakeHandled();
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Entry()->GetEffect(), nullptr) << "the ring goes at the first tap";
    ASSERT_TRUE(UntilHandled(10098));
    EXPECT_NE(Hub().FindPanel("m_pCycleActivity"), nullptr) << "10098 opened the recurring panel";
    // The recurring panel is already open now. A second tap sends 10098 again and must not bring
    // the ring back.
    ASSERT_TRUE(Tap(button));
    // The 2 asks for the second delivery. Waiting for one would end at once, on the message from
    // the first tap.
    ASSERT_TRUE(UntilHandled(10098, 2));
    EXPECT_EQ(Entry()->GetEffect(), nullptr) << "and does not come back";

    const engine::Vec2 home = form->getPosition();
    // One byte steers the slide: 1 moves the form away and 0 brings it back. The counted
    // constructor matters for the 0 below, because the literal "\0" would give an empty string.
    Post(159, std::string(1, '\1'));
    ASSERT_TRUE(UntilHandled(159));
    // Fifteen steps of 0.01 make 0.15 seconds of game time, enough for the slide to have ended
    // before the place is compared.
    for (int i = 0; i < 15; ++i)
        Pass(0.01f);
    // The distance is 170 layout pixels, converted to physical units as the form's position is.
    // Sideways the form does not move.
    EXPECT_FLOAT_EQ(form->getPosition().y, home.y + PixelToPhysical(170.f));
    EXPECT_FLOAT_EQ(form->getPosition().x, home.x);
    Post(159, std::string(1, '\0'));
    ASSERT_TRUE(UntilHandled(159, 2));
    for (int i = 0; i < 15; ++i)
        Pass(0.01f);
    // The way back must end exactly at the first place. An offset left over from either slide
    // would show here.
    EXPECT_FLOAT_EQ(form->getPosition().y, home.y);

    Post(10101);
    ASSERT_TRUE(FramesUntil([&] { return Window("form_main_loop") == nullptr; }));
    // The form and its panel go together. The form, button and ring pointers taken above are dead
    // from here on, so the panel is looked up afresh.
    EXPECT_EQ(Entry(), nullptr);
}

TEST_F(CycleEntryWorld, TheInformationDialogClaimsAtTheServer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(10106, IntsPayload({9002, 5000009, 30}));
    ASSERT_TRUE(FramesUntil([&] { return Window("form_updatehint") != nullptr; }));
    Dax::CWidgetForm* form = Window("form_updatehint");
    Frames(1);
    // Each glyph is drawn as one sprite: four for 确认领取, two for 30 and one for 次 give the 7
    // expected below. A text that is set but not drawn would count 0.
    size_t glyphs = 0;
    for (const engine::DrawOp& op : DrawnIn(form->GetChild("static_txt1")))
        glyphs += op.kind == "sprite" ? 1 : 0;
    EXPECT_EQ(glyphs, 7u) << "确认领取30次 is drawn, seven glyphs";
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt1"))->GetText(), "确认领取30次");
    // The caption of a button is read through CStaticText, so this cast depends on the button
    // being a static text as well.
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(form->GetChild("currency_btn411"))->GetText(), "确定");
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(form->GetChild("currency_btn411"))));
    const std::vector<loopback::ReceivedFrame> claims = AtServer(138201, 1);
    ASSERT_EQ(claims.size(), 1u);
    // The server sees the message number apart from the payload, so the three numbers stand alone
    // here. The amount 30 was for the question and is not sent.
    EXPECT_EQ(claims[0].payload, IntsPayload({9002, 5000009, 0}));
    ASSERT_TRUE(FramesUntil([&] { return Window("form_updatehint") == nullptr; })) << "10107 closed it";
}

TEST_F(CycleEntryWorld, ThePanelDrawsTheGetAwardPageOfTheListAndClaimsAtTheServer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // This layout has to be on disk before the list arrives, because the page is built from it at
    // that moment.
    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_assets, uiw::kRewardListBarLayout));
    Post(10098);
    ASSERT_TRUE(FramesUntil([&] { return Window("loop") != nullptr; }));
    // Opening the panel requests the list with 138202. Waiting for the request first keeps the
    // natural order of question and answer.
    ASSERT_TRUE(WaitAtServer(138202, 1)) << "the panel asks for the list";
    fixtures::ActivityRow award = fixtures::Activity(9001, 5000009, 1);
    award.group = 1;
    // Option 1 decides two things for this row: its amount is worded as 可领3份, and its button asks
    // through the information dialog before it claims.
    award.option = 1;
    award.amount = 3;
    // The row shows just the part behind the underscore. The whole text would have more than the
    // four glyphs counted below.
    award.desc = "签到_每日签到";
    fixtures::ActivityRow claimed = fixtures::Activity(9002, 5000009, 0);
    claimed.group = 1;
    const fixtures::Bytes list = fixtures::ActivityList({award, claimed});
    ServerSends(138101, std::string(list.begin(), list.end()));
    ASSERT_TRUE(UntilHandled(138101));
    Frames(1);
    Dax::CWidgetForm* holder = dynamic_cast<Dax::CWidgetForm*>(Window("loop")->GetChild("form1"));
    ASSERT_NE(holder, nullptr);
    // Exactly one child is expected in the holder, so the page can be taken by index.
    ASSERT_EQ(holder->getChildren().size(), 1u);
    Dax::CWidgetForm* page = dynamic_cast<Dax::CWidgetForm*>(holder->getChildren()[0]);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetName(), "form_loop_form1_lingjiang");
    Dax::CScrollWidget* area = dynamic_cast<Dax::CScrollWidget*>(page->GetChild("flip_area1"));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->GetContainer(), nullptr);
    ASSERT_EQ(area->GetContainer()->getChildren().size(), 2u);
    // The first activity is on top, the last at the bottom.
    Dax::CWidgetForm* top = dynamic_cast<Dax::CWidgetForm*>(area->GetContainer()->getChildren()[1]);
    // Counts the sprites drawn below a node, one for each glyph, and so proves that a text reached
    // the screen, which GetText alone does not. It looks at the last drawn frames, so a change
    // needs another Frames call before it counts.
    const auto glyphs = [this](engine::Node* node) {
        size_t n = 0;
        for (const engine::DrawOp& op : DrawnIn(node))
            n += op.kind == "sprite" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(glyphs(top->GetChild("static_txt1")), 4u) << "每日签到 is drawn";
    EXPECT_EQ(glyphs(top->GetChild("static_txt2")), 4u) << "可领3份 is drawn";
    Dax::CButton* get = dynamic_cast<Dax::CButton*>(top->GetChild("currency_btn211"));
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(glyphs(get), 2u) << "领取 is drawn";
    EXPECT_TRUE(get->GetIsEnable());

    // Option 1 asks through the information dialog, whose OK claims.
    Dax::CCycleActivity* panel =
        static_cast<Dax::CCycleActivity*>(const_cast<void*>(Hub().FindPanel("m_pCycleActivity")));
    ASSERT_NE(panel, nullptr);
    // The listener is called directly, since the rows of the scroll area do not take a tap at once
    // but through its scheduler. The button's key leads the panel to activity 9001.
    panel->OnInfoButton(get);
    ASSERT_TRUE(FramesUntil([&] { return Window("form_updatehint") != nullptr; }));
    Frames(1);
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(Window("form_updatehint")->GetChild("currency_btn411"))));
    const std::vector<loopback::ReceivedFrame> claims = AtServer(138201, 1);
    ASSERT_EQ(claims.size(), 1u);
    // The dialog got the id and type from the row and passes them on. The amount of 3 does not
    // appear in the claim.
    EXPECT_EQ(claims[0].payload, IntsPayload({9001, 5000009, 0}));
}

TEST_F(CycleEntryWorld, TheBatchDialogDrawsItsCountAndConvertsAtTheServer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_assets, uiw::kRewardListBarLayout));
    Post(10098);
    ASSERT_TRUE(FramesUntil([&] { return Window("loop") != nullptr; }));
    // Type 5000015 leads to the exchange page, whose button reads the row's JSON. With showpanel
    // at 1 it opens the batch dialog, and the 5 in amount leaves room for the two steps up below.
    fixtures::ActivityRow exchange = fixtures::Activity(9003, 5000015, 1);
    exchange.group = 1;
    exchange.amount = 5;
    exchange.jsonList = {"{\"showpanel\":1}"};
    const fixtures::Bytes list = fixtures::ActivityList({exchange});
    ServerSends(138101, std::string(list.begin(), list.end()));
    ASSERT_TRUE(UntilHandled(138101));
    Dax::CCycleActivity* panel =
        static_cast<Dax::CCycleActivity*>(const_cast<void*>(Hub().FindPanel("m_pCycleActivity")));
    ASSERT_NE(panel, nullptr);
    Dax::CWidgetForm* holder = dynamic_cast<Dax::CWidgetForm*>(Window("loop")->GetChild("form1"));
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().size(), 1u);
    Dax::CWidgetForm* page = dynamic_cast<Dax::CWidgetForm*>(holder->getChildren()[0]);
    Dax::CScrollWidget* area = dynamic_cast<Dax::CScrollWidget*>(page->GetChild("flip_area1"));
    // The next line indexes the first child without a check, so the area, its container and its
    // single row are all made sure of here.
    ASSERT_TRUE(area && area->GetContainer() && area->GetContainer()->getChildren().size() == 1u);
    Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(area->GetContainer()->getChildren()[0]);
    panel->OnInfoButton(dynamic_cast<Dax::CButton*>(row->GetChild("currency_btn211")));
    ASSERT_NE(panel->GetBatchForm(), nullptr);
    Dax::CWidgetForm* dialog = Window("form_loop_pay2");
    // The panel holds the form itself, and it must also be registered under its name, since Tap
    // goes through the registry's windows.
    ASSERT_EQ(dialog, panel->GetBatchForm()) << "the dialog stands in the registry";
    Frames(1);
    const auto glyphs = [this](engine::Node* node) {
        size_t n = 0;
        for (const engine::DrawOp& op : DrawnIn(node))
            n += op.kind == "sprite" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(glyphs(dialog->GetChild("static_txt_mc")), 4u) << "兑换数量 is drawn";
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(dialog->GetChild("batch_btn_add_u1"))));
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(dialog->GetChild("batch_btn_add_u1"))));
    // The count starts at 1 and each tap on the add button raises it by 1, so two taps show 3.
    EXPECT_EQ(dynamic_cast<Dax::CEditbox*>(dialog->GetChild("static_txt_sz"))->GetText(), "3");
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(dialog->GetChild("batch_btn_use_u1"))));
    const std::vector<loopback::ReceivedFrame> claims = AtServer(138201, 1);
    ASSERT_EQ(claims.size(), 1u);
    // The chosen count stands second here. A claim without the batch dialog has the activity's
    // type in that place, which makes this payload 9003, 3, 0 and not 9003, 5000015, 0.
    EXPECT_EQ(claims[0].payload, IntsPayload({9003, 3, 0}));
    // Closing is a message of its own and reaches just the dialog, so the panel behind it must
    // survive.
    ASSERT_TRUE(FramesUntil([&] { return Window("form_loop_pay2") == nullptr; })) << "10108 closed it";
    EXPECT_NE(Window("loop"), nullptr) << "the panel stays";
}

} // namespace
} // namespace activitytest
