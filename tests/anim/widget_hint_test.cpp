// The widget's own hint-effect operation, as panels call it.
#include "SDK/core/CLoging.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CWidget.h"
#include "ShowFixture.h"
#include "ShowObject/OneAnimationShow.h"

namespace {

// Puts one widget of 120 by 40 into the UI layer for each test and points the log at the test's
// own folder.
class WidgetHintTest : public ShowTest {
protected:
    void SetUp() override
    {
        ShowTest::SetUp();
        // Any log left open by earlier code is closed before the root path changes; TearDown
        // closes it again before the base fixture cleans up.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        m_widget = new Dax::CWidget();
        m_widget->setContentSize(engine::Size(120, 40));
        m_sceneMgr->AddChild(m_widget, Dax::ELayer_UI, 0);
        // The scene manager holds its own reference now, so m_widget is a borrowed pointer that
        // stays valid while the widget is in the layer.
        m_widget->release();
    }
    void TearDown() override
    {
        CLoging::Inst().Destroy();
        ShowTest::TearDown();
    }
    Dax::CWidget* m_widget = nullptr;
};

} // namespace

TEST_F(WidgetHintTest, MemberShowsOnceAndRefusesTypesOutOfRange)
{
    // The value 2 is past the known types and must leave the widget without an effect.
    m_widget->AddHintEffect(static_cast<Dax::E_HINT_EFFECT_TYPE>(2), true);
    EXPECT_EQ(m_widget->GetHintEffect(), nullptr);

    m_widget->AddHintEffect(Dax::E_HINT_EFFECT_YQ, false);
    auto* effect = dynamic_cast<COneAnimationShow*>(m_widget->GetHintEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetAnimation()->GetFolder(), "animation/effect/ui/yq/");

    // A second call changes nothing, not even the effect shown.
    m_widget->AddHintEffect(Dax::E_HINT_EFFECT_LK, true);
    EXPECT_EQ(m_widget->GetHintEffect(), effect);
    // Removal clears the pointer, so the effect must not be used afterwards.
    m_widget->RemoveHintEffect();
    EXPECT_EQ(m_widget->GetHintEffect(), nullptr);
}
