// The showcase's pieces on the screen: captions, the curtain bars, the hero
// presentation, each with its own geometry on the 960 x 640 scene.

#include "ExhibitFixture.h"

#include <cstdio>

#include "Engine/Sprite.h"

using namespace exhibittest;

namespace {

// Every test here starts from a complete showcase in its intro state. A failed assertion in SetUp
// keeps the test body from running, so the bodies use m_exhibit without checking it.
class ExhibitShow : public ExhibitTest {
protected:
    void SetUp() override
    {
        ExhibitTest::SetUp();
        ASSERT_NE(Make(), nullptr);
    }
    // Advances the engine in frames of a quarter second. The small margin keeps float rounding
    // from adding a frame: 0.5 gives two frames and 2 gives eight. A length that is no multiple is
    // rounded up, so 0.3 also runs two.
    static void Run(float seconds)
    {
        for (float t = 0.f; t < seconds - 1e-4f; t += 0.25f)
            engine::Director::getInstance()->frame(0.25f);
    }
    // True only for a direct child of the running scene; null counts as not in the scene.
    static bool InScene(engine::Node* node)
    {
        return node && node->getParent() == engine::Director::getInstance()->getRunningScene();
    }
};

// The caption starts transparent, centred on the 960 wide scene at x 480, and over four seconds
// rises 144 pixels, from 100 to 244, fading in and out again on the way.
TEST_F(ExhibitShow, ACaptionRisesFromNearTheBottomAndAnEmptyOneIsNone)
{
    m_exhibit->ShowStory("");
    EXPECT_EQ(m_exhibit->GetStoryCount(), 0u);
    EXPECT_TRUE(SceneLabels().empty());

    m_exhibit->ShowStory("caption");
    ASSERT_EQ(m_exhibit->GetStoryCount(), 1u);
    engine::Label* label = nullptr;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (engine::Label* l = dynamic_cast<engine::Label*>(child))
            label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "caption");
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    EXPECT_EQ(label->getPosition(), engine::Vec2(480.f, 100.f));
    Run(2.f);
    EXPECT_EQ(label->getOpacity(), 255) << "faded in after one second and held";
    Run(2.f);
    EXPECT_EQ(label->getPosition(), engine::Vec2(480.f, 244.f));
    EXPECT_EQ(label->getOpacity(), 0);
}

// With false only captions that have run their course go, and nothing else changes. With true all
// go, the hero presentation is removed too and the showcase moves on to the skill state, provided
// there was a caption to remove.
TEST_F(ExhibitShow, RemovingCaptionsTakesTheFinishedOnesOrAll)
{
    // None: nothing changes, the intro goes on.
    m_exhibit->RemoveStory(true);
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_INTRO);

    m_exhibit->ShowHero();
    m_exhibit->ShowStory("one");
    Run(2.f);
    m_exhibit->ShowStory("two");
    // By now "one" has run its four seconds and is finished, while "two" is only halfway through.
    Run(2.f);
    m_exhibit->RemoveStory(false);
    EXPECT_EQ(SceneLabels(), std::vector<std::string>{"two"});
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_INTRO);
    EXPECT_NE(m_exhibit->GetManSprite(), nullptr);

    m_exhibit->ShowStory("three");
    // Neither "two" nor "three" is finished, so this shows that true does not wait for captions
    // still running.
    m_exhibit->RemoveStory(true);
    EXPECT_TRUE(SceneLabels().empty());
    EXPECT_EQ(m_exhibit->GetStoryCount(), 0u);
    EXPECT_EQ(m_exhibit->GetManSprite(), nullptr) << "the hero presentation stays";
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_SKILL);
}

// Follows one pair of bars through sliding in, sliding out, sliding in again, closing and opening,
// so each step depends on where the one before it left them.
TEST_F(ExhibitShow, TheCurtainBarsSlideInOutAndCloseToBlack)
{
    // Without bars closing and opening do nothing.
    m_exhibit->StoryOver();
    m_exhibit->RemoveStoryOver2();
    EXPECT_EQ(m_exhibit->GetTopCurtain(), nullptr);

    m_exhibit->ShowCurtain();
    engine::Sprite* top = m_exhibit->GetTopCurtain();
    engine::Sprite* bottom = m_exhibit->GetBottomCurtain();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // Both bars start just outside the 640 high scene and move 100 pixels in half a second, the
    // top one down and the bottom one up.
    EXPECT_EQ(top->getPosition(), engine::Vec2(0.f, 640.f));
    EXPECT_EQ(bottom->getPosition(), engine::Vec2(0.f, -100.f));
    Run(0.5f);
    EXPECT_EQ(top->getPosition(), engine::Vec2(0.f, 540.f));
    EXPECT_EQ(bottom->getPosition(), engine::Vec2(0.f, 0.f));

    m_exhibit->RemoveCurtain(false);
    Run(0.5f);
    EXPECT_EQ(top->getPosition(), engine::Vec2(0.f, 640.f));
    EXPECT_EQ(bottom->getPosition(), engine::Vec2(0.f, -100.f));
    EXPECT_TRUE(InScene(top)) << "bars sliding out stay for the next time";

    m_exhibit->ShowCurtain();
    EXPECT_EQ(m_exhibit->GetTopCurtain(), top) << "a second curtain made new bars";
    Run(0.5f);
    m_exhibit->StoryOver();
    Run(1.f);
    // A slide of 100 hides a bar, so at scale 3.2 the top one is 320 high and fills the scene from
    // 320 to 640. The bottom one at 4.2 reaches 420, and the two overlap in the middle.
    EXPECT_FLOAT_EQ(top->getScaleY(), 3.2f);
    EXPECT_EQ(top->getPosition(), engine::Vec2(0.f, 320.f));
    EXPECT_FLOAT_EQ(bottom->getScaleY(), 4.2f);
    m_exhibit->RemoveStoryOver2();
    Run(2.f);
    EXPECT_FLOAT_EQ(top->getScaleY(), 1.f);
    EXPECT_EQ(top->getPosition(), engine::Vec2(0.f, 540.f));
    // Opening does not mirror closing: the top bar returns to scale 1, but the bottom one stays at
    // 2, twice its first height.
    EXPECT_FLOAT_EQ(bottom->getScaleY(), 2.f);

    // With true the bars are given up at once instead of sliding out, and the showcase no longer
    // holds them.
    m_exhibit->RemoveCurtain(true);
    EXPECT_EQ(m_exhibit->GetTopCurtain(), nullptr);
    EXPECT_EQ(m_exhibit->GetBottomCurtain(), nullptr);
}

TEST_F(ExhibitShow, AMissingCurtainPictureIsReportedAndLeavesNoBar)
{
    // Removed only after SetUp has built the showcase, so the picture has to be read when the
    // curtain is shown.
    std::remove((m_root + "/Startshow/black.jpg.bt").c_str());
    // The history is shared, so it is emptied first to make the count below cover this call alone.
    engine::Alert::clearHistory();
    m_exhibit->ShowCurtain();
    EXPECT_EQ(m_exhibit->GetTopCurtain(), nullptr);
    const std::vector<engine::Alert::Box> boxes = engine::Alert::history();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Assert error");
    // The whole text is compared, number included, so any change to the wording of the report
    // shows up here.
    EXPECT_EQ(boxes[0].text, "Logic/Login/Exhibit function:ShowCurtain line:1952");
}

TEST_F(ExhibitShow, TheTwoFiguresMeetOnTheCentreLine)
{
    m_exhibit->ShowHero();
    engine::Sprite* man = m_exhibit->GetManSprite();
    ASSERT_NE(man, nullptr);
    // The man starts just beyond the right edge of the 960 wide scene. His anchor is on his left
    // side, so at x 480 he stands wholly in the right half.
    EXPECT_EQ(man->getPosition(), engine::Vec2(960.f, 320.f));
    EXPECT_EQ(man->getAnchorPoint(), engine::Vec2(0.f, 0.5f));
    Run(5.f);
    EXPECT_EQ(man->getPosition(), engine::Vec2(480.f, 320.f));
    // The woman (280 wide) ends with her right edge on the centre line; the backdrop
    // (480 x 320) is stretched over the scene and drawn first.
    std::vector<engine::Sprite*> sprites;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (engine::Sprite* s = dynamic_cast<engine::Sprite*>(child))
            sprites.push_back(s);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_FLOAT_EQ(sprites[0]->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(sprites[0]->getScaleY(), 2.f);
    // 200 + 280 = 480, the same line on which the man's left edge stops.
    EXPECT_EQ(sprites[1]->getPosition(), engine::Vec2(200.f, 320.f));
    EXPECT_EQ(sprites[2], man);
    m_exhibit->RemoveHero();
    EXPECT_EQ(m_exhibit->GetManSprite(), nullptr);
    // No curtain was shown in this test, so any sprite left in the scene would belong to the
    // presentation.
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(child), nullptr) << "a piece of the presentation stays";
}

// The presentation is all or nothing: with only the woman's picture gone, the man and the backdrop
// must not appear either.
TEST_F(ExhibitShow, AMissingFigureShowsNoPresentation)
{
    std::remove((m_root + "/Startshow/enter_print_woman_u.png.bt").c_str());
    m_exhibit->ShowHero();
    EXPECT_EQ(m_exhibit->GetManSprite(), nullptr);
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(child), nullptr) << "a piece of the presentation shows";
}

} // namespace
