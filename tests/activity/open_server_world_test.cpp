// The open-server HUD button and window in the game world against the loopback server: the
// button drawn with its picture and ring; its tap takes the ring away and opens the window,
// which draws the available tabs and the default tab's panel; the close button; the slide
// with the main screen; and no button while the hero is in a zone.

#include "../hud/HudFixture.h"
#include "ActivityPanels/DaxWangFirst.h"
#include "ActivityPanels/OpenServerButton.h"
#include "ActivityPanels/OpenServerMain.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CGlobalInstanceMsg.h"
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
    void SetUp() override
    {
        Word(102810002, "首位大王");
        Word(102810003, "坐骑排行");
        Word(102810007, "开服活动");
        HudTest::SetUp();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveOpenServerAssets(m_assets));
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_assets));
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
        for (const char* key : fixtures::kTransferEffectKeys)
            folders.push_back(std::string("animation/effect/") + key + "/");
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
    }

    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/mainkaifu.plist"));
        fixtures::ActivityRow mount = fixtures::Activity(4004, 10004, 1);
        mount.reward = "1001,1";
        fixtures::ActivityRow king = fixtures::Activity(5000, 10005, 1);
        king.reward = "1001,1";
        const fixtures::Bytes list = fixtures::ActivityList({mount, king});
        ServerSends(138101, std::string(list.begin(), list.end()));
        ASSERT_TRUE(UntilHandled(138101));
    }

    bool Tap(Dax::CWidget* widget) { return Windows() && TapThrough<FingerAt>(*Windows(), widget); }

    Dax::COpenServerButton* Button()
    {
        return static_cast<Dax::COpenServerButton*>(const_cast<void*>(Hub().FindPanel("m_pOpenServerButton")));
    }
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
    EXPECT_EQ(Button()->GetEffect(), nullptr) << "the ring goes at the first tap";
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
    EXPECT_EQ(Glyphs(mounts), 4u) << "坐骑排行 is drawn";
    EXPECT_EQ(Glyphs(king), 4u) << "首位大王 is drawn";
    EXPECT_TRUE(DrawnIn(hub->GetCheckBox(1)).empty()) << "an unavailable tab is not drawn";
    EXPECT_EQ(Glyphs(window->GetChild("static_txt_bt")), 4u);
    Dax::CWidgetForm* content = dynamic_cast<Dax::CWidgetForm*>(window->GetChild("form_neirong"));
    ASSERT_NE(content, nullptr);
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
    EXPECT_EQ(hub->GetOpenTab(), 0);
    ASSERT_TRUE(Tap(button));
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
    const engine::Vec2 home = form->getPosition();
    Post(293);
    ASSERT_TRUE(UntilHandled(293));
    for (int i = 0; i < 15; ++i)
        Pass(0.01f);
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
    Dax::CZoneManager::GetInstance()->SetCurZoneObj(new Dax::CZoneBase(5));
    ASSERT_TRUE(Hero()->IsInZone());
    TakeHandled();
    Post(10102);
    ASSERT_TRUE(UntilHandled(10102));
    ASSERT_TRUE(UntilHandled(10103)) << "the button asks to go at once";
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
    world->SetOpenServerDay(3);
    Frames(3);
    for (unsigned int id : TakeHandledIds())
        EXPECT_NE(id, 10102u) << "no button is asked for inside a zone";
    EXPECT_EQ(Button(), nullptr);

    Dax::CZoneManager::GetInstance()->SetCurZoneObj(nullptr);
    ASSERT_FALSE(Hero()->IsInZone());
    Frames(3);
    TakeHandled();
    ASSERT_EQ(Button(), nullptr);
    world->SetOpenServerDay(4);
    ASSERT_TRUE(UntilHandled(10102)) << "the list holds open-server tabs";
    ASSERT_TRUE(FramesUntil([&] { return Window("form_main_kaifu") != nullptr; }));
    EXPECT_NE(Button(), nullptr);
}

} // namespace
} // namespace activitytest
