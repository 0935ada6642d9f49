// The public bus's own map and entity listeners driving a real hero on a real map:
// a tap walks, or jumps with the jump button armed; a slide jumps; an entity tap
// fights; the tap mark shows with or without a hero.

#include "../entity/HeroMoveFixture.h"
#include "../entity/EntityKit.h"

#include "Activity/ActivityManage.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "anim/FigureWriter.h"

namespace {

using PathSeek::Position;

// Base fixture supplies the bus, the hero and the registry; the listeners under test are attached
// in SetUp, so each test only has to dispatch an event and look at the hero, the sprite layer or
// the recorded requests.
class BusOnTheMap : public movetest::HeroMoveBase {
protected:
    void SetUp() override
    {
        HeroMoveBase::SetUp();
        std::vector<std::string> looks = Looks();
        looks.push_back("animation/effect/other/25/");
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
        // The old loader is destroyed before its successor is constructed; a single reset with the
        // new object would build the second while the first still lived. The new one reads the
        // figure set just written with the mark's look added.
        m_loader.reset();
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        m_bus->InitEventListener();
        // Adds only the difference, so the hero ends at 100 whatever the base left: 30 would get
        // 70 more.
        m_hero->_AddSP(100 - m_hero->GetSP());
        Place(10, 10);
        Register();
        m_target = new entitytest::TestEntity(4242, Dax::ECT_MONSTER);
        m_registry->PushEntity(m_target);
    }

    void TearDown() override
    {
        // Arm creates this object with a bare new and keeps no pointer, so it is fetched back here
        // and deleted, before the base takes the rest down.
        delete Dax::CTiaoyueLogic::GetInstance();
        HeroMoveBase::TearDown();
    }

    void Tap(int x, int y)
    {
        CCMapClicked tap;
        tap.nTileX = x;
        tap.nTileY = y;
        m_bus->DispatchEvent(tap);
    }

    void Slide(int x, int y)
    {
        CCMapSliped slide;
        // The start tile is fixed at (1, 1), away from the hero at (10, 10), so a slide depends on
        // its end tile alone.
        slide.nBeginTileX = 1;
        slide.nBeginTileY = 1;
        slide.nEndTileX = x;
        slide.nEndTileY = y;
        slide.nDuration = 3;
        m_bus->DispatchEvent(slide);
    }

    void TapEntity(unsigned long long id)
    {
        CEntityClicked tap;
        tap.llEntityId = id;
        m_bus->DispatchEvent(tap);
    }

    // The tap marks in the sprite layer, below the entities.
    int Marks() const
    {
        int n = 0;
        for (engine::Node* child : m_scenes->GetScene()->GetSpriteNode()->getChildren())
            if (child->getZOrder() == -10000)
                ++n;
        return n;
    }

    void Arm()
    {
        new Dax::CTiaoyueLogic();
        ASSERT_TRUE(Dax::CTiaoyueLogic::GetInstance()->SetIsPreJump(true));
    }

    entitytest::TestEntity* m_target = nullptr;
};

TEST_F(BusOnTheMap, ATapWalksThereAndShowsTheMark)
{
    Tap(14, 10);
    EXPECT_EQ(HeadType(), Dax::EActivity_RoleMove);
    EXPECT_EQ(Marks(), 1);
}

TEST_F(BusOnTheMap, ATapWithTheJumpButtonArmedJumpsAndShowsTheMark)
{
    Arm();
    Tap(14, 10);
    EXPECT_EQ(HeadType(), Dax::EActivity_RoleJump);
    EXPECT_EQ(Marks(), 1);
}

TEST_F(BusOnTheMap, ATapWithTheJumpButtonSwitchedOffWalks)
{
    Arm();
    Dax::CTiaoyueLogic::GetInstance()->SetIsPreJump(false);
    Tap(14, 10);
    EXPECT_EQ(HeadType(), Dax::EActivity_RoleMove);
}

TEST_F(BusOnTheMap, TheMarkStandsAtTheTappedTileScaledByItsEffectEntry)
{
    Tap(5, 8);
    ASSERT_EQ(Marks(), 1);
    engine::Node* mark = nullptr;
    for (engine::Node* child : m_scenes->GetScene()->GetSpriteNode()->getChildren())
        if (child->getZOrder() == -10000)
            mark = child;
    ASSERT_NE(mark, nullptr);
    // 1000-pixel-high map: y counts from its top edge, a tile back.
    EXPECT_EQ(mark->getPositionX(), 100.f);
    // Row 8 less one tile back is 7, and 7 times 25 gives 175; column 5 at 20 a column gives 100.
    EXPECT_EQ(mark->getPositionY(), 1000.f - 175.f);
    EXPECT_EQ(mark->getScaleX(), 1.0f) << "no entry for other/25: the default scale";
}

TEST_F(BusOnTheMap, ASlideAlwaysJumpsToItsEndTile)
{
    Slide(14, 10);
    EXPECT_EQ(HeadType(), Dax::EActivity_RoleJump);
    EXPECT_EQ(Marks(), 0) << "no mark for a slide";
}

TEST_F(BusOnTheMap, WithoutAHeroATapOnlyShowsTheMark)
{
    m_registry->DeleteEntity(movetest::kHeroId);
    m_registered = false;
    m_hero = nullptr;
    // Confirms that deleting the registry entry also cleared the global hero, so the three events
    // below really run without one.
    ASSERT_EQ(Dax::CRole::GetInstance(), nullptr);
    Tap(14, 10);
    Slide(14, 10);
    TapEntity(4242);
    // Three events, one mark: the slide and the entity tap add none.
    EXPECT_EQ(Marks(), 1);
    EXPECT_TRUE(m_requests.empty());
}

TEST_F(BusOnTheMap, AnEntityTapFightsOnlyWhatTheRegistryHolds)
{
    // An unknown id must leave the target at 0, which also shows that the later 4242 comes from
    // the second tap.
    TapEntity(99999);
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
    TapEntity(4242);
    EXPECT_EQ(m_hero->GetTargetID(), 4242u);
}

} // namespace
