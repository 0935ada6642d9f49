// Who owns a touch in the game world, and the slide a release off its target makes.

#include "WorldFixture.h"

#include <climits>

#include "Eneity/EntityManager/EntityManager.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Login/CLoadingUI.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CDrag.h"
#include "SDK/Map/TileMap.h"
#include "SDK/gui/CWidgetForm.h"
#include "World/GameMap.h"
#include "ui/UiWriter.h"
#include "../entity/EntityKit.h"

using namespace worldtest;

namespace {

// The values of one CCMapSliped event, copied while the recorder's callback runs: begin tile, end
// tile, duration.
struct Slide {
    int bx, by, ex, ey, duration;
};

// A world with one panel and one entity whose hit answer is a plain flag. By choosing the start
// point and that flag, a test decides whether window, entity or map gets the touch.
class Touches : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The loading assets and the first map have to be on disk in this order around
        // CreateWorld; the assertion stops a test before it uses a missing world.
        WriteLoadingAssets();
        ASSERT_NE(CreateWorld(), nullptr);
        FirstMap(kMapId);
        // The loading window covers everything until the hero's data arrives.
        Dax::CLoadingUI::GetInstance()->OnSetIsVisible(false);
        uiw::UiWriter panel;
        uiw::Common c;
        c.name = "panel";
        c.x = 100, c.y = 100, c.width = 200, c.height = 150;
        c.isEnable = true;
        panel.Root(c, 0);
        // The layout is saved first because Node reads it back by its path on the next line.
        ASSERT_TRUE(panel.Save(m_root + "/ui/960X640/panel.ui"));
        m_panel = Dax::CWidgetForm::Node("ui/panel.ui");
        ASSERT_NE(m_panel, nullptr);
        m_widgets->addChild(m_panel);
        m_entity = new entitytest::TestEntity(500, Dax::ECT_MONSTER);
        m_entity->EnterMap();
        // With hit false the entity lets touches through to the map; only the entity rows of the
        // slide table turn it on.
        m_entity->Show()->hit = false;
        Dax::CEntityManager::GetInstance()->PushEntity(m_entity);
        Listen(CCMapSliped::EventName);
        Listen(CCMapClicked::EventName);
        // The recorder sees clicks as well as slides, so the name is checked before the cast:
        // casting a CCMapClicked to CCMapSliped would read the wrong type.
        m_recorder.onEvent = [this](Event& e) {
            if (e.name != CCMapSliped::EventName)
                return;
            CCMapSliped& s = static_cast<CCMapSliped&>(e);
            m_slides.push_back(Slide{s.nBeginTileX, s.nBeginTileY, s.nEndTileX, s.nEndTileY, s.nDuration});
        };
        // The map's background stands at the origin: its node space is the screen's.
        engine::Touch probe(0);
        // The tile numbers in the tables below are worked out from screen points, which holds only
        // while this conversion gives back the same point.
        At(probe, engine::Vec2(300, 200));
        ASSERT_EQ(Dax::GameMap::GetInstance()->GetTouchPoint(&probe), engine::Vec2(300, 200));
    }

    void TearDown() override
    {
        // The drag test leaves its CDrag behind, so it goes here, before the world does. Deleting
        // a null pointer does nothing, which covers tests that made none.
        delete Dax::CDrag::GetInstance();
        WorldTest::TearDown();
    }

    // Touches carry y counted down from the top of a 640-high screen, while the tests think in y
    // up. A point at (300, 200) is therefore stored as (300, 440).
    static void At(engine::Touch& touch, engine::Vec2 gl) { touch.setTouchInfo(engine::Vec2(gl.x, 640.f - gl.y)); }

    // Takes the centre from the panel's real size and converts it to a y-up world point, so the
    // result can go straight to At.
    engine::Vec2 InsidePanel() const
    {
        const engine::Size& size = m_panel->getContentSize();
        return m_panel->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    // Began at one point and ended at another, with nothing moved in between.
    bool Touch(engine::Vec2 from, engine::Vec2 to, const std::function<void()>& beforeEnd = nullptr)
    {
        engine::Touch touch(0);
        At(touch, from);
        const bool taken = m_world->ccTouchBegan(&touch, nullptr);
        // The owner is read between began and ended, since the release sets it back to 0.
        // beforeEnd then runs with the touch still held, which lets a test change what lies under
        // it.
        m_owner = m_world->GetTouchOwner();
        if (beforeEnd)
            beforeEnd();
        At(touch, to);
        m_world->ccTouchEnded(&touch, nullptr);
        return taken;
    }

    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count(m_recorder.names.begin(), m_recorder.names.end(), name));
    }

    Dax::CWidgetForm* m_panel = nullptr;
    entitytest::TestEntity* m_entity = nullptr;
    std::vector<Slide> m_slides;
    // Owner seen by the last Touch: 1 for the window, 2 for the map, 3 for the entity, 0 for
    // nobody. -1 means Touch has not run yet.
    int m_owner = -1;
};

TEST_F(Touches, AReleaseOffItsTargetSlidesToTheReleaseTile)
{
    struct Case {
        const char* what;
        bool onEntity;          // else on the panel
        // A negative x stands for releasing at the point where the touch began.
        engine::Vec2 release;   // screen point, y up
        // Rows count from the top, so y is turned over. (700, 300) gives column 700 / 25 = 28 and
        // row 19 - 300 / 25 = 7. At (950, 630) y lies above the 500-pixel map and is held to the
        // top row, 0.
        bool slides;
        int column, row;
    };
    // The map is 40 x 20 tiles of 25 pixels: 1000 x 500.
    const Case cases[] = {
        {"window, released inside", false, engine::Vec2(-1, -1), false, 0, 0},
        {"window, released outside", false, engine::Vec2(700, 300), true, 28, 7},
        {"window, released above the map", false, engine::Vec2(950, 630), true, 38, 0},
        {"entity, released on it", true, engine::Vec2(-1, -1), false, 0, 0},
        {"entity, released off it", true, engine::Vec2(130, 60), true, 5, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_slides.clear();
        const engine::Vec2 begin = c.onEntity ? engine::Vec2(600, 400) : InsidePanel();
        const engine::Vec2 end = c.release.x < 0 ? begin : c.release;
        if (!c.onEntity) {
            // Checks the row's own premise: the release point really is inside the panel when no
            // slide is expected, and outside when one is.
            ASSERT_EQ(m_panel->IsContainsPoint(end), !c.slides);
        }
        m_entity->Show()->hit = c.onEntity;
        // The entity is hit at the start; the callback drops the hit before the release in the
        // sliding row, so the same entity no longer lies under the finger.
        ASSERT_TRUE(Touch(begin, end, [&] { m_entity->Show()->hit = c.onEntity && !c.slides; }));
        EXPECT_EQ(m_owner, c.onEntity ? 3 : 1);
        EXPECT_EQ(m_world->GetTouchOwner(), 0) << "the owner is cleared at release";
        if (!c.slides) {
            EXPECT_TRUE(m_slides.empty());
            continue;
        }
        ASSERT_EQ(m_slides.size(), 1u);
        // The begin tile is expected as 0, 0 wherever the touch started, even for the entity rows
        // that start at (600, 400).
        EXPECT_EQ(m_slides[0].bx, 0);
        EXPECT_EQ(m_slides[0].by, 0);
        EXPECT_EQ(m_slides[0].ex, c.column);
        EXPECT_EQ(m_slides[0].ey, c.row);
        EXPECT_EQ(m_slides[0].duration, 1);
    }
}

// A map list may give a size at the end of the int range: the release point is still held
// within the map, so a point inside it slides to its own tile.
TEST_F(Touches, AReleaseOnAMapAsLargeAsTheIntRangeSlidesToItsOwnTile)
{
    const int kHugeMapId = 1003;
    // Whole tiles only: INT_MAX / 25 is 85899345, so row 12 from the bottom becomes 85899345 - 1 -
    // 12 = 85899332 from the top. A float cannot hold INT_MAX exactly; it rounds to 2147483648,
    // one past the int range.
    const int kHugeTiles = INT_MAX / 25;
    struct Case {
        const char* what;
        int xPixel, yPixel;
        int column, row;
    };
    // Released at (700, 300): tile column 28 and row 12 from the bottom.
    const Case cases[] = {
        {"widest map", INT_MAX, 500, 28, 7},
        {"tallest map", 1000, INT_MAX, 28, kHugeTiles - 1 - 12},
        {"widest and tallest", INT_MAX, INT_MAX, 28, kHugeTiles - 1 - 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mapw::MapSetWriter maps;
        mapw::MapEntry huge;
        huge.id = kHugeMapId;
        huge.grid = mapw::MapGrid(4, 4);
        huge.xPixel = c.xPixel;
        huge.yPixel = c.yPixel;
        huge.writeLayout = false;
        maps.Add(huge);
        ASSERT_TRUE(maps.Write(m_root));
        m_world->ChangeMap(kHugeMapId);
        // Every case rewrites the same map id, so these checks prove that this case's size was
        // loaded and not the one before.
        ASSERT_EQ(Dax::GameMap::GetInstance()->GetXPixelNum(), c.xPixel);
        ASSERT_EQ(Dax::GameMap::GetInstance()->GetYPixelNum(), c.yPixel);
        engine::Touch probe(0);
        At(probe, engine::Vec2(700, 300));
        ASSERT_EQ(Dax::GameMap::GetInstance()->GetTouchPoint(&probe), engine::Vec2(700, 300));
        m_slides.clear();
        ASSERT_TRUE(Touch(InsidePanel(), engine::Vec2(700, 300)));
        ASSERT_EQ(m_slides.size(), 1u);
        EXPECT_EQ(m_slides[0].ex, c.column);
        EXPECT_EQ(m_slides[0].ey, c.row);
    }
}

// The map's background may stand far off (a camera on a map as large as the int range): a
// touch that began there still slides, its tiles held in the int range.
TEST_F(Touches, ATouchBegunFarOffTheMapStillSlides)
{
    struct Case {
        const char* what;
        engine::Vec2 background;
    };
    // 1e12 pixels are 4e10 tiles of 25, far over the int limit of about 2.1e9, so an unheld
    // conversion to int would be undefined. Only the owner and the number of slides are checked,
    // not the tiles.
    const Case cases[] = {
        {"far below", engine::Vec2(0, -1e12f)},
        {"far above", engine::Vec2(0, 1e12f)},
        {"far left", engine::Vec2(-1e12f, 0)},
        {"far right", engine::Vec2(1e12f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CTileMap* tiles = Dax::GameMap::GetInstance()->GetTileMap();
        ASSERT_NE(tiles, nullptr);
        tiles->setPosition(c.background);
        m_slides.clear();
        ASSERT_TRUE(Touch(engine::Vec2(600, 400), engine::Vec2(10, 10)));
        EXPECT_EQ(m_owner, 2);
        EXPECT_EQ(m_slides.size(), 1u);
        // The background goes back to the origin so that the next case starts from the usual
        // position.
        tiles->setPosition(engine::Vec2(0, 0));
    }
}

TEST_F(Touches, AMapTouchIsTheMapsOwnTapAndNeverTheWorldsSlide)
{
    ASSERT_TRUE(Touch(engine::Vec2(600, 400), engine::Vec2(600, 400)));
    EXPECT_EQ(m_owner, 2);
    EXPECT_EQ(Count(CCMapClicked::EventName), 1);
    EXPECT_TRUE(m_slides.empty());
}

TEST_F(Touches, ADragInProgressEndsOnTheMapInsteadOfSliding)
{
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    // The constructor makes this object the one GetInstance returns, as the next lines rely on.
    new Dax::CDrag();
    Dax::DragParam* param = new Dax::DragParam();
    param->kind = "StoreUI";
    param->image = "cell.png";
    ASSERT_TRUE(Dax::CDrag::GetInstance()->Start(param));
    // The same path, panel to (700, 300), slides to tile 28, 7 in the table test; only the running
    // drag makes the difference.
    ASSERT_TRUE(Touch(InsidePanel(), engine::Vec2(700, 300)));
    EXPECT_FALSE(Dax::CDrag::GetInstance()->IsDraging()) << "the map's touch-up ended it";
    EXPECT_TRUE(m_slides.empty());
}

TEST_F(Touches, NobodyTakesATouchWithoutRegistryAndMap)
{
    // The world's own singletons are gone: nothing takes it, nothing breaks.
    m_widgets->removeChild(m_panel, true);
    delete Dax::CEntityManager::GetInstance();
    delete Dax::GameMap::GetInstance();
    // Fixed points are used because the panel is already removed. Touch still sends the release
    // after a refused begin, so that call must cope without the map too.
    EXPECT_FALSE(Touch(engine::Vec2(600, 400), engine::Vec2(10, 10)));
    EXPECT_EQ(m_owner, 0);
    EXPECT_TRUE(m_recorder.names.empty());
}

TEST_F(Touches, ACancelledTouchClearsTheOwner)
{
    engine::Touch touch(0);
    At(touch, InsidePanel());
    ASSERT_TRUE(m_world->ccTouchBegan(&touch, nullptr));
    EXPECT_EQ(m_world->GetTouchOwner(), 1);
    m_world->ccTouchMoved(&touch, nullptr);
    // Cancelling replaces the release: the owner goes back to 0 just the same, but no slide
    // follows.
    m_world->ccTouchCancelled(&touch, nullptr);
    EXPECT_EQ(m_world->GetTouchOwner(), 0);
    EXPECT_TRUE(m_slides.empty());
}

} // namespace
