// Layered figures, the water look and afterimages.
#include "ShowFixture.h"
#include "Engine/RefPtr.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/CGlobalData.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"

namespace {

// Dresses figures with parts that play from this one folder, puts them in the scene manager's
// sprite layer and steps time by hand. Actions, opacity and the lift go from the figure to its
// parts, while PlayEnd is answered by the body or, in water, by the water look. Pages load in the
// background, so a check that needs a drawn frame first waits with pagesIn.
const char* const kFolder = "animation/test/rider/";

class DressUpTest : public ShowTest {
protected:
    CDressUpAnimationShow* figure(std::initializer_list<EDressUp_Animation> parts)
    {
        CDressUpAnimationShow* f = CDressUpAnimationShow::Create();
        for (EDressUp_Animation p : parts)
            EXPECT_TRUE(f->DressUpAnimation(kFolder, p, false)) << p;
        m_sceneMgr->AddChild(f, Dax::ELayer_Sprite, 0);
        return f;
    }
    // Waits for the folder's page so that frames are drawn.
    void pagesIn(CNewAnimation* a)
    {
        ASSERT_TRUE(runUntil([a] { return a->IsPageSizeKnown(); }));
    }
};

} // namespace

TEST_F(DressUpTest, MountLayersPlayTheirOwnAnimations)
{
    struct Case {
        int action, loops, mirror;
        // What the mount has to play for the rider's action. For example, 24 with 2 loops becomes
        // 79 with -1 loops and keeps its mirror of 1; 16 with mirror 2 becomes 59 with mirror 1,
        // while 7 also becomes 59 but keeps mirror 0. Actions such as 21 and -3 pass through
        // unchanged.
        int mountAction, mountLoops, mountMirror;
    } cases[] = {
        {0, 2, 0, 57, 2, 0},   {7, 1, 0, 59, 1, 0},   {14, 3, 2, 61, 3, 2},  {15, 1, 0, 59, 1, 1},
        {16, 1, 2, 59, 1, 1},  {17, 1, 0, 17, 1, 0},  {20, 1, 1, 20, 1, 1},  {21, 5, 0, 21, 5, 0},
        {22, 1, 0, 77, -1, 0}, {24, 2, 1, 79, -1, 1}, {36, 1, 0, 81, -1, 0}, {37, 1, 0, 60, 1, 0},
        {40, 4, 1, 60, 4, 1},  {46, 1, 0, 60, 1, 0},  {47, 1, 0, 59, 1, 1},  {56, 1, 0, 59, 1, 1},
        {57, 1, 0, 57, 1, 0},  {-3, 1, 0, -3, 1, 0},
    };
    for (const Case& c : cases) {
        int a = 0, l = 0, m = 0;
        CDressUpAnimationShow::MountAnimationFor(c.action, c.loops, c.mirror, a, l, m);
        EXPECT_EQ(a, c.mountAction) << c.action;
        EXPECT_EQ(l, c.mountLoops) << c.action;
        EXPECT_EQ(m, c.mountMirror) << c.action;
    }

    CDressUpAnimationShow* f = figure({EDressUp_MountDown, EDressUp_Body, EDressUp_Weapon, EDressUp_MountUp});
    f->SetAnimation(24, 0, 1, 0, 0.1f);
    EXPECT_EQ(f->GetPart(EDressUp_Body)->GetCurAniId(), 24);
    EXPECT_EQ(f->GetPart(EDressUp_Weapon)->GetCurAniId(), 24);
    EXPECT_EQ(f->GetPart(EDressUp_MountDown)->GetCurAniId(), 79);
    EXPECT_EQ(f->GetPart(EDressUp_MountUp)->GetCurAniId(), 79);
    frames(3);
    EXPECT_TRUE(f->PlayEnd()) << "the body played its one loop";
    EXPECT_FALSE(f->GetPart(EDressUp_MountDown)->IsFinish()) << "the mount loops without end";
    f->SetAnimation(16, 0, 1, 0, 0.1f);
    // Action 16 gives the mount mirror 1 even though 0 was asked for; the body keeps 0.
    EXPECT_EQ(f->GetPart(EDressUp_MountUp)->GetMirror(), 1);
    EXPECT_EQ(f->GetPart(EDressUp_Body)->GetMirror(), 0);
}

TEST_F(DressUpTest, MountedRiderLiftsHigherWhileTheMountStays)
{
    CDressUpAnimationShow* f = figure({EDressUp_MountDown, EDressUp_Body, EDressUp_Cloak, EDressUp_MountUp});
    COtherShow* follows = plainShow();
    f->AddOtherShow("f", follows, 0, true);
    f->SetYPiexlDiff(-40);
    // The offset is negative upwards and a part's y is its negation. With a mount dressed, -40 is
    // stored as -128, so the rider goes to 128; on foot the same call gives 40.
    EXPECT_EQ(f->GetYPiexDiff(), -128.f);
    EXPECT_EQ(f->GetPart(EDressUp_Body)->getPosition(), engine::Vec2(0, 128));
    EXPECT_EQ(f->GetPart(EDressUp_Cloak)->getPosition(), engine::Vec2(0, 128));
    EXPECT_EQ(f->GetPart(EDressUp_MountDown)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(f->GetPart(EDressUp_MountUp)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(follows->GetNode()->getPosition(), engine::Vec2(0, 128));
    // Back down: with a mount, the followers return by the remembered offset.
    f->ResetYOffset();
    EXPECT_EQ(f->GetYPiexDiff(), 0.f);
    EXPECT_EQ(f->GetPart(EDressUp_Body)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(follows->GetNode()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(DressUpTest, FigureOnFootLiftsByTheOffsetAndNewPartsJoinIt)
{
    CDressUpAnimationShow* f = figure({EDressUp_Weapon});
    COtherShow* follows = plainShow();
    f->AddOtherShow("f", follows, 0, true);
    f->SetYPiexlDiff(-40);
    EXPECT_EQ(f->GetPart(EDressUp_Weapon)->getPosition(), engine::Vec2(0, 40));
    // A body dressed while lifted stands level with the lifted parts.
    ASSERT_TRUE(f->DressUpAnimation(kFolder, EDressUp_Body, false));
    // A part is placed by the current offset as it is dressed, 0 - (-40) = 40, and needs no
    // further SetYPiexlDiff.
    EXPECT_EQ(f->GetPart(EDressUp_Body)->getPosition(), engine::Vec2(0, 40));
    // A show attached while lifted is lowered by the stored offset itself.
    COtherShow* late = plainShow();
    f->AddOtherShow("late", late, 0, false);
    EXPECT_EQ(late->GetNode()->getPosition(), engine::Vec2(0, 40));
    // Setting the offset to 0 brings parts and followers down together, which ResetYOffset on foot
    // does not.
    f->SetYPiexlDiff(0);
    EXPECT_EQ(f->GetPart(EDressUp_Weapon)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(f->GetPart(EDressUp_Body)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(follows->GetNode()->getPosition(), engine::Vec2(0, 0));

    // Without a mount the reset leaves the followers where they are.
    f->SetYPiexlDiff(-10);
    f->ResetYOffset();
    EXPECT_EQ(f->GetPart(EDressUp_Body)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(follows->GetNode()->getPosition(), engine::Vec2(0, 10));
}

TEST_F(DressUpTest, PartsAreRefusedReplacedAndHidden)
{
    CDressUpAnimationShow* f = figure({EDressUp_Body});
    EXPECT_FALSE(f->DressUpAnimation(kFolder, EDressUp_None, false));
    EXPECT_FALSE(f->DressUpAnimation("animation/none/", EDressUp_Body, false));
    CNewAnimation* body = f->GetPart(EDressUp_Body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getParent(), f);
    EXPECT_EQ(body->getZOrder(), EDressUp_Body);
    EXPECT_EQ(m_keep->GetData(kFolder)->fKeepTime, 45.f);
    f->DressDownAnimation(EDressUp_Cloak);
    f->DressDownAnimation(EDressUp_None);
    f->DressUpVisible(EDressUp_None, false);

    f->AllVisble(false);
    EXPECT_FALSE(body->isVisible());
    ASSERT_TRUE(f->DressUpAnimation(kFolder, EDressUp_Weapon, false));
    EXPECT_FALSE(f->GetPart(EDressUp_Weapon)->isVisible()) << "a new part takes the figure's visibility";
    f->AllVisble(true);
    EXPECT_TRUE(f->GetPart(EDressUp_Weapon)->isVisible());

    // Replacing the body drops the old player.
    body->retain();
    const unsigned held = body->retainCount();
    ASSERT_TRUE(f->DressUpAnimation(kFolder, EDressUp_Body, false));
    EXPECT_NE(f->GetPart(EDressUp_Body), body);
    EXPECT_EQ(body->getParent(), nullptr);
    // Counting from held leaves other holders out of it. If the count fell by only one, the old
    // player would outlive its replacement.
    EXPECT_EQ(body->retainCount(), held - 2) << "the figure's reference and its child's";
    body->release();
    f->DressDownAnimation(EDressUp_Body);
    EXPECT_EQ(f->GetPart(EDressUp_Body), nullptr);
    // Without a body the figure answers the defaults.
    EXPECT_TRUE(f->PlayEnd());
    EXPECT_EQ(f->getOpacity(), 255);
    EXPECT_EQ(f->GetObjectSize(), engine::Size(0, 0));
}

TEST_F(DressUpTest, BodyAnswersForTheFigure)
{
    CDressUpAnimationShow* f = figure({EDressUp_Body, EDressUp_Weapon});
    f->setOpacity(77);
    EXPECT_EQ(f->getOpacity(), 77);
    EXPECT_EQ(f->GetPart(EDressUp_Weapon)->getOpacity(), 77);
    f->SetAnimation(3, 0, -1, 0, 0.1f);
    EXPECT_EQ(f->GetObjectSize(), engine::Size(20, 40));
    // Frame size plus its y place: stored y -40, minus the height 40.
    EXPECT_EQ(f->GetObjectSize(3, 0), engine::Size(20, 40 - 80));
}

TEST_F(DressUpTest, WaterLookReplacesEveryPart)
{
    EXPECT_EQ(CLWAnimationShow::CreateWithFile("animation/none/"), nullptr);
    CLWAnimationShow* f = CLWAnimationShow::CreateWithFile(kFolder);
    ASSERT_NE(f, nullptr);
    m_sceneMgr->AddChild(f, Dax::ELayer_Sprite, 0);
    ASSERT_TRUE(f->DressUpAnimation(kFolder, EDressUp_Body, false));
    ASSERT_TRUE(f->DressUpAnimation(kFolder, EDressUp_Weapon, false));
    // If the old look were freed, a new one could be given the same address and the comparison
    // after ChangeShow would mean nothing.
    engine::RefPtr<CNewAnimation> water(f->GetWaterLook());  // kept alive: a new look is another one
    EXPECT_FALSE(water->isVisible());
    f->DressUpVisible(EDressUp_Weapon, false);

    f->SetInWarter(true);
    EXPECT_TRUE(water->isVisible());
    EXPECT_FALSE(f->GetPart(EDressUp_Body)->isVisible());
    f->SetInWarter(true);
    EXPECT_TRUE(f->IsInWater());
    // The body has played nothing before this, so its -1 shows that the call did not reach it.
    // PlayEnd likewise follows the water look now.
    f->SetAnimation(5, 0, 1, 0, 0.1f);
    EXPECT_EQ(water->GetCurAniId(), 5);
    EXPECT_EQ(f->GetPart(EDressUp_Body)->GetCurAniId(), -1) << "in water only the water look plays";
    EXPECT_FALSE(f->PlayEnd());
    frames(3);
    EXPECT_TRUE(f->PlayEnd());
    // In water the opacity too goes to the water look alone, and the body keeps 255.
    f->setOpacity(40);
    EXPECT_EQ(water->getOpacity(), 40);
    EXPECT_EQ(f->GetPart(EDressUp_Body)->getOpacity(), 255);

    // Leaving the water shows the parts without regard to earlier single settings, so the weapon
    // hidden above would have to be hidden again to stay so.
    f->SetInWarter(false);
    EXPECT_FALSE(water->isVisible());
    EXPECT_TRUE(f->GetPart(EDressUp_Body)->isVisible());
    EXPECT_TRUE(f->GetPart(EDressUp_Weapon)->isVisible()) << "also parts hidden one by one";

    // A new water look keeps the in-water flag as it was.
    f->ChangeShow(kFolder, true);
    EXPECT_NE(f->GetWaterLook(), water);
    EXPECT_TRUE(f->GetWaterLook()->isVisible());
    EXPECT_FALSE(f->IsInWater());
    // When the folder is missing the old look is dropped all the same, so GetWaterLook may be null
    // even on a figure that had one.
    f->ChangeShow("animation/none/", true);
    EXPECT_EQ(f->GetWaterLook(), nullptr);
}

TEST_F(DressUpTest, WaterLookActionsOutsideJumpsDropTheLift)
{
    CLWAnimationShow* f = CLWAnimationShow::CreateWithFile(kFolder);
    m_sceneMgr->AddChild(f, Dax::ELayer_Sprite, 0);
    ASSERT_TRUE(f->DressUpAnimation(kFolder, EDressUp_Body, false));
    f->SetYPiexlDiff(-30);
    // Action 25 counts as a jump, so the offset stays; action 3 below does not, and setting it
    // brings offset and body back to 0.
    f->SetAnimation(25, 0, 1, 0, 0.1f);
    EXPECT_EQ(f->GetYPiexDiff(), -30.f) << "a jump keeps its lift";
    f->SetAnimation(3, 0, 1, 0, 0.1f);
    EXPECT_EQ(f->GetYPiexDiff(), 0.f);
    EXPECT_EQ(f->GetPart(EDressUp_Body)->getPosition(), engine::Vec2(0, 0));

    f->SetInWarter(true);
    f->SetYPiexlDiff(-20);
    // In water the lift moves the water look, 0 - (-20) = 20, and an action outside the jumps
    // drops it in the same way.
    EXPECT_EQ(f->GetWaterLook()->getPosition(), engine::Vec2(0, 20));
    f->SetAnimation(1, 0, 1, 0, 0.1f);
    EXPECT_EQ(f->GetWaterLook()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(DressUpTest, AfterimageFadesInTheSpriteLayer)
{
    struct Case {
        const char* name;
        bool constant;
        // 0.4 s / 0.05 s = 8 frames, and 0.25 s / 0.05 s = 5.
        int framesToGo; // 0.05 s frames until the copy is gone
    } cases[] = {{"default 0.4 s", false, 8}, {"constant 250 ms", true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one round only. Without it the afterimage takes its default of 0.4 s; with it
        // the row for 1007 sets the time in milliseconds.
        std::unique_ptr<CGlobalData> globals;
        if (c.constant) {
            fixtures::TableWriter t(fixtures::layouts::GlobalData(), 1);
            t.AddRow({1007, 250, ""});
            ASSERT_TRUE(t.WriteFile(asset("res/d_global.res")));
            globals.reset(new CGlobalData());
            globals->Init();
        }
        CDressUpAnimationShow* f = figure({EDressUp_Body});
        f->setPosition(100, 200);
        // Until the page is in, CreateCanYin has nothing to copy and would add no show.
        pagesIn(f->GetPart(EDressUp_Body));
        f->SetAnimation(2, 0, -1, 1, 0.1f);
        f->CreateCanYin();
        ASSERT_EQ(m_sceneMgr->GetOtherShowCount(), 1u);
        engine::Node* copy = nullptr;
        for (engine::Node* n : m_sceneMgr->GetSpriteNode()->getChildren())
            if (n->getZOrder() == Dax::CSceneMgr::kBelowZOrder)
                copy = n;
        ASSERT_NE(copy, nullptr);
        auto* sprite = dynamic_cast<engine::Sprite*>(copy);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(100, 200));
        // Anchored at the middle of its bottom edge, so the copy stands on the figure's position.
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
        EXPECT_TRUE(sprite->isFlipX());
        EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 20, 40));
        // In each step the nodes run before the scene manager, which drops the show once its fade
        // is over. The copy must outlast framesToGo - 1 steps and be gone after exactly one more:
        // in the default case still there after 7, gone after 8.
        for (int i = 0; i < c.framesToGo - 1; ++i) {
            frames(1, 0.05f);
            m_sceneMgr->OnUpdate(0.05f);
        }
        EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 1u);
        frames(1, 0.05f);
        m_sceneMgr->OnUpdate(0.05f);
        EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 0u);
        m_sceneMgr->RemoveChild(f, Dax::ELayer_Sprite);
    }
}

TEST_F(DressUpTest, NoAfterimageWithoutABodyOrItsPage)
{
    CDressUpAnimationShow* f = figure({EDressUp_Weapon});
    f->CreateCanYin();
    EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 0u);
    ASSERT_TRUE(f->DressUpAnimation(kFolder, EDressUp_Body, false));
    // Its page is still being loaded: nothing to copy yet.
    f->CreateCanYin();
    EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 0u);
}
