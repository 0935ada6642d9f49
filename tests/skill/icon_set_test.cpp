// A skill's picture on an icon, as the grid and the skill panels put it there: the frame
// "skill_60_<id>.png" of the skill-icon sheet, the id kept as the icon's key.
#include "GridKit.h"

#include "Logic/Skill/SkillIconSet.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/WidgetParam.h"

namespace skilltest {
namespace {

class IconSetTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::IconParam param;
        m_icon = Dax::CIcon::Node(&param);
        ASSERT_NE(m_icon, nullptr);
        m_icon->retain();
    }
    void TearDown() override
    {
        if (m_icon)
            m_icon->release();
        GridTest::TearDown();
    }
    Dax::CIcon* m_icon = nullptr;
};

TEST_F(IconSetTest, ThePictureFollowsTheIdAndTheKeyKeepsTheLastSkill)
{
    m_icon->setVisible(false);
    m_icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_icon->SetForeOffPoint(engine::Vec2(3.f, 3.f));
    struct Step {
        int id;
        bool picture;  // a foreground picture is there and shown
        int key;
    };
    const Step steps[] = {
        {kSlash, true, kSlash},
        {0, false, kSlash},   // hidden; the key stays
        {kFire, true, kFire},
        {-4, false, -4},      // no picture name: no picture, but the key changes
        {kFire, true, kFire},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.id);
        Dax::CSkillIconSet::SetSkillIcon(s.id, m_icon);
        engine::Sprite* fore = m_icon->GetForeImage();
        EXPECT_EQ(fore != nullptr && fore->isVisible(), s.picture);
        EXPECT_EQ(m_icon->getKey(), s.key);
        if (s.id != 0) {
            EXPECT_TRUE(m_icon->isVisible());
            EXPECT_EQ(m_icon->getAnchorPoint(), engine::Vec2(0.f, 0.f));
        }
    }
    // The picture is the sheet's frame of that skill.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("skill_60_2201.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(m_icon->GetForeImage()->getTexture(), frame->getTexture());
    Dax::CSkillIconSet::SetSkillIcon(kSlash, nullptr);  // no icon: nothing happens
}

TEST_F(IconSetTest, ThePictureNameOfAnId)
{
    struct Case {
        int id;
        const char* path;
    };
    const Case cases[] = {{2101, "skill_60_2101.png"}, {0, "skill_60_0.png"}, {25005, "skill_60_25005.png"},
                          {-1, "before"}, {-25027, "before"}};
    for (const Case& c : cases) {
        std::string path = "before";
        Dax::CSkillIconSet::GetImagePath(c.id, path);
        EXPECT_EQ(path, c.path) << c.id;
    }
}

} // namespace
} // namespace skilltest
