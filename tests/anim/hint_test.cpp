// Hint effects laid over widgets.
#include <fstream>

#include "SDK/core/CLoging.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CWidget.h"
#include "ShowFixture.h"
#include "ShowObject/OneAnimationShow.h"

using Dax::CWidget;

namespace {

// Lays hint effects over a 120 by 40 widget, through the free function and through the widget's
// own member, and checks how they fit, when a touch removes them and what failures report. A
// widget holds one effect at a time, so the first must be removed before another can show. Reports
// are read back from the log file under the test's root.
class HintTest : public ShowTest {
protected:
    void SetUp() override
    {
        ShowTest::SetUp();
        // The logger is one object for the whole program, so it is closed and pointed at this
        // test's root before the test logs anything.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        m_widget = new CWidget();
        m_widget->setContentSize(engine::Size(120, 40));
        m_sceneMgr->AddChild(m_widget, Dax::ELayer_UI, 0);
        // The layer now holds the widget, so the test gives up its own reference; m_widget stays a
        // plain pointer that owns nothing.
        m_widget->release();
    }
    void TearDown() override
    {
        CLoging::Inst().Destroy();
        ShowTest::TearDown();
    }
    std::vector<std::string> reports()
    {
        // Closing the logger first makes sure the reports are on disk to be read; the root is set
        // again afterwards so that logging can go on.
        CLoging::Inst().Destroy();
        std::ifstream in(m_root + "/LogFiles/Report.zip");
        std::vector<std::string> lines;
        // Despite the file's extension the reports are read as plain text lines. The first 18
        // characters are cut off, leaving the message; with no file the list is empty.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.size() > 18 ? line.substr(18) : line);
        CLoging::Inst().SetRootPath(m_root);
        return lines;
    }
    CWidget* m_widget = nullptr;
};

} // namespace

TEST_F(HintTest, EffectCoversTheWidget)
{
    Dax::AddHintEffect(m_widget, Dax::E_HINT_EFFECT_LK, false);
    auto* effect = dynamic_cast<COneAnimationShow*>(m_widget->GetHintEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), m_widget);
    EXPECT_EQ(effect->getZOrder(), 3);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(60, 20));
    // The animation measures 60 x 60.
    EXPECT_FLOAT_EQ(effect->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(effect->getScaleY(), 40.f / 60.f);
    EXPECT_TRUE(effect->isVisible());
    CNewAnimation* anim = effect->GetAnimation();
    EXPECT_EQ(anim->GetFolder(), "animation/effect/ui/lk/");
    EXPECT_EQ(anim->GetCurAniId(), 57);
    EXPECT_FLOAT_EQ(anim->GetInterval(), 0.2f);
    EXPECT_FALSE(effect->PlayEnd());
    EXPECT_TRUE(reports().empty());

    // Neither the new type nor its true flag is taken over, so the touch end below finds the first
    // call's false and keeps the effect.
    Dax::AddHintEffect(m_widget, Dax::E_HINT_EFFECT_YQ, true);
    EXPECT_EQ(m_widget->GetHintEffect(), effect) << "a shown effect stays";
    m_widget->OnTouchEnded(engine::Vec2(1, 1));
    EXPECT_EQ(m_widget->GetHintEffect(), effect) << "and so does its flag";
}

TEST_F(HintTest, RemovalOnTouchEndFollowsTheFlag)
{
    struct Case {
        bool removeOnEnd;
        bool cancelFirst;
        bool goneAfterEnd;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removeOnEnd);
        Dax::AddHintEffect(m_widget, Dax::E_HINT_EFFECT_YQ, c.removeOnEnd);
        ASSERT_NE(m_widget->GetHintEffect(), nullptr);
        if (c.cancelFirst) {
            m_widget->OnTouchCancelled(engine::Vec2(1, 1));
            EXPECT_NE(m_widget->GetHintEffect(), nullptr) << "a cancelled touch keeps it";
        }
        m_widget->OnTouchEnded(engine::Vec2(1, 1));
        EXPECT_EQ(m_widget->GetHintEffect() == nullptr, c.goneAfterEnd);
        // Needed after the first case, whose effect is still shown and would block the next add;
        // after the others it is called with nothing to remove.
        m_widget->RemoveHintEffect();
        EXPECT_EQ(m_widget->GetHintEffect(), nullptr);
    }
}

TEST_F(HintTest, FailuresAreReportedAndAddNothing)
{
    Dax::AddHintEffect(m_widget, static_cast<Dax::E_HINT_EFFECT_TYPE>(2), true);
    Dax::AddHintEffect(m_widget, static_cast<Dax::E_HINT_EFFECT_TYPE>(-1), true);
    EXPECT_EQ(m_widget->GetHintEffect(), nullptr);
    // With its folder gone the animation cannot be created, though the type itself is valid.
    ASSERT_TRUE(RemoveTree(asset("animation/effect/ui/yq")));
    Dax::AddHintEffect(m_widget, Dax::E_HINT_EFFECT_YQ, true);
    EXPECT_EQ(m_widget->GetHintEffect(), nullptr);
    EXPECT_EQ(reports(), (std::vector<std::string>{"the effect type is out of range. type:2",
                                                   "the effect type is out of range. type:-1",
                                                   "create the hint effect failed. type:1"}));
}

// The widget's own operation, as panels call it.
TEST_F(HintTest, WidgetMemberShowsOnceAndRefusesTypesOutOfRange)
{
    // A refused type leaves the widget free: the add that follows still works.
    m_widget->AddHintEffect(static_cast<Dax::E_HINT_EFFECT_TYPE>(2), true);
    EXPECT_EQ(m_widget->GetHintEffect(), nullptr);

    m_widget->AddHintEffect(Dax::E_HINT_EFFECT_YQ, false);
    auto* effect = dynamic_cast<COneAnimationShow*>(m_widget->GetHintEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetAnimation()->GetFolder(), "animation/effect/ui/yq/");

    // A second call changes nothing, not even the effect shown.
    m_widget->AddHintEffect(Dax::E_HINT_EFFECT_LK, true);
    EXPECT_EQ(m_widget->GetHintEffect(), effect);
    m_widget->RemoveHintEffect();
    EXPECT_EQ(m_widget->GetHintEffect(), nullptr);
}
