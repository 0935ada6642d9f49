// Display objects: placement, depth, attached shows, the shared shadow batch,
// single animations, still images and the bar.
#include <limits>

#include "Engine/Layer.h"
#include "Engine/TouchDispatcher.h"
#include "ShowFixture.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/StaticImageShow.h"

namespace {

// Shared base of the display tests: it adds one helper on top of ShowTest and holds no state of
// its own, so a test's objects live in the scene manager and caches that the base fixture
// provides.
class DisplayTest : public ShowTest {
protected:
    // Returns null when the folder yields no animation, so callers assert on the result first. On
    // success the show already sits in the sprite layer, which gives it a parent; a test that
    // needs a show without a parent has to create it directly.
    COneAnimationShow* walker()
    {
        COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/test/walk/");
        if (show)
            m_sceneMgr->AddChild(show, Dax::ELayer_Sprite, 0);
        return show;
    }
};

} // namespace

TEST_F(DisplayTest, TilesArePlacedAtTheirCentreWithYUp)
{
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    // Tiles are 25 pixels wide and the result is their middle, so column 2 gives 2 * 25 + 12 = 62.
    // Rows count from the top while y grows upwards: row 3 of 100 gives (100 - 1 - 3) * 25 + 12 =
    // 2412. The last two cases give heights below the range of a 32-bit int, and in the very last
    // one rows - 1 alone already leaves it, so the arithmetic has to be done in a wider type.
    struct Case {
        unsigned short x, y;
        int rows;
        engine::Vec2 pixel;
    } cases[] = {{2, 3, 100, {62, 2412}},
                 {0, 99, 100, {12, 12}},
                 {0, 0, 1, {12, 12}},
                 {10, 0, 4, {262, 87}},
                 // Row counts of a damaged map config: the pixel is still (rows - 1 - y) * 25 + 12.
                 {0, 65535, std::numeric_limits<int>::min() / 25, {12, -2149122013.f}},
                 {65535, 0, std::numeric_limits<int>::min(), {1638387, -53687091213.f}}};
    for (const Case& c : cases) {
        show->ConvertTileToShow(c.x, c.y, c.rows);
        EXPECT_EQ(show->getPosition(), c.pixel) << c.x << "," << c.y;
        ASSERT_NE(show->GetShadow(), nullptr);
        EXPECT_EQ(show->GetShadow()->getPosition(), c.pixel) << "the shadow follows";
    }
    // Retina halves map pixels into engine points.
    SetRetina(true);
    // The pixel of the first case again, now halved on both axes: 62 becomes 31 and 2412 becomes
    // 1206.
    show->SetPixel(62, 2412);
    EXPECT_EQ(show->getPosition(), engine::Vec2(31, 1206));
}

TEST_F(DisplayTest, DepthIsTheNegatedTruncatedHeight)
{
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    // The fraction is dropped towards zero before the sign changes: 100.7 becomes 100 and then
    // -100, and -3.5 becomes -3 and then 3. 2147483520 is the largest float below 2^31, so it
    // still converts exactly, while 3e9 has to be limited before the conversion because an
    // out-of-range float to int cast is undefined in C++. NaN has no nearest integer and gives 0.
    struct Case {
        float y;
        int z;
    } cases[] = {{100.7f, -100},
                 {-3.5f, 3},
                 {0.f, 0},
                 {2412.f, -2412},
                 {2147483520.f, -2147483520},
                 // Heights past the integer range take the nearest z order.
                 {3e9f, std::numeric_limits<int>::min()},
                 {-3e9f, std::numeric_limits<int>::max()},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        show->setPosition(5.f, c.y);
        show->Order();
        EXPECT_EQ(show->getZOrder(), c.z) << c.y;
    }
    // Created without the helper so that it has no parent. Its height of 50 would give -50 if
    // Order acted on it, so the 0 read afterwards shows that nothing was set.
    COneAnimationShow* loose = COneAnimationShow::CreateWithFile("animation/test/walk/");
    loose->setPosition(0, 50);
    loose->Order(); // no parent: nothing
    EXPECT_EQ(loose->getZOrder(), 0);
}

TEST_F(DisplayTest, AttachedShowsAreKeyedAndOwned)
{
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    COtherShow* a = plainShow();
    COtherShow* b = plainShow();
    COtherShow* c = plainShow();
    engine::Node* aNode = a->GetNode();
    // The extra reference keeps the node alive after its show is deleted, so its parent can still
    // be read at the end; the release on the last line balances it.
    aNode->retain();
    // A key is not unique: "buff" is added twice and both entries stay, which is why the count is
    // 2. The null show is ignored and leaves no entry under "none". The number after the show
    // becomes the z order of its node, and the last argument is its follow flag.
    show->AddOtherShow("buff", a, -1, true);
    show->AddOtherShow("ring", b, 99, false);
    show->AddOtherShow("buff", c, 5, true);
    show->AddOtherShow("none", nullptr, 0, true);
    EXPECT_EQ(show->CountOtherShow("buff"), 2);
    EXPECT_TRUE(show->HasOtherShow("ring"));
    // Keys are compared whole, so a prefix of "buff" finds nothing.
    EXPECT_FALSE(show->HasOtherShow("buf"));
    EXPECT_EQ(show->CountOtherShow("none"), 0);
    EXPECT_EQ(aNode->getParent(), show);
    EXPECT_EQ(aNode->getZOrder(), -1);
    EXPECT_TRUE(a->GetIsFollow());
    EXPECT_FALSE(b->GetIsFollow());

    // Removing an unknown key leaves the three entries alone, while removing "buff" takes out both
    // shows under it in one call. That also deletes them, so a and c must not be used from here
    // on.
    show->RemoveOtherShow("nothing");
    EXPECT_EQ(show->GetOtherShows().size(), 3u);
    show->RemoveOtherShow("buff");
    ASSERT_EQ(show->GetOtherShows().size(), 1u);
    EXPECT_EQ(show->GetOtherShows().front(), b);
    EXPECT_EQ(aNode->getParent(), nullptr) << "deleting a show takes its node out";
    aNode->release();
}

TEST_F(DisplayTest, FinishedShowsLeaveOnTheNextUpdate)
{
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("still_10.png");
    COtherShow* fading = COtherShow::create(sprite);
    // The fade lasts 0.5 s. The first OnUpdate comes before any frame has run and must keep the
    // show; the six frames then carry the action past its end.
    fading->RunAction(engine::FadeOut::create(0.5f));
    show->AddOtherShow("fade", fading, 0, true);
    show->AddOtherShow("stay", plainShow(), 0, true);
    show->OnUpdate(0.f);
    EXPECT_FALSE(fading->IsDone());
    EXPECT_EQ(show->GetOtherShows().size(), 2u);
    frames(6); // 0.6 s
    EXPECT_EQ(show->GetOtherShows().size(), 2u) << "done shows wait for OnUpdate";
    // This call deletes the faded show, so the pointer to it is dead afterwards and the survivor
    // is identified by its key.
    show->OnUpdate(0.f);
    ASSERT_EQ(show->GetOtherShows().size(), 1u);
    EXPECT_EQ(show->GetOtherShows().front()->GetKeyWords(), "stay");
}

TEST_F(DisplayTest, OpacityReachesAnimationAndShows)
{
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    // Set before anything is attached, so the sprite can have 128 only if AddOtherShow hands the
    // current opacity over. The later change to 100 tests the other path, from the object to its
    // animation and to a show that is already attached.
    show->setOpacity(128);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("still_10.png");
    COtherShow* attached = COtherShow::create(sprite);
    show->AddOtherShow("later", attached, 0, true);
    EXPECT_EQ(sprite->getOpacity(), 128) << "a new show takes the object's opacity";
    show->setOpacity(100);
    EXPECT_EQ(show->getOpacity(), 100);
    EXPECT_EQ(show->GetAnimation()->getOpacity(), 100);
    EXPECT_EQ(sprite->getOpacity(), 100);
}

TEST_F(DisplayTest, FollowingShowsMoveByTheDifference)
{
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    COtherShow* follows = plainShow();
    COtherShow* stays = plainShow();
    show->AddOtherShow("f", follows, 0, true);
    show->AddOtherShow("s", stays, 0, false);
    follows->GetNode()->setPosition(3, 50);
    stays->GetNode()->setPosition(3, 50);
    // Each call subtracts its difference from the current height and does not set an absolute one,
    // so two calls with 10 take the following node from 50 to 30. The node added with the flag off
    // keeps its 50.
    show->SetYPiexlDiff(10);
    show->SetYPiexlDiff(10);
    EXPECT_EQ(follows->GetNode()->getPosition(), engine::Vec2(3, 30));
    EXPECT_EQ(stays->GetNode()->getPosition(), engine::Vec2(3, 50));
}

TEST_F(DisplayTest, DestroyingAnObjectDeletesItsShows)
{
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    COtherShow* attached = plainShow();
    engine::Node* node = attached->GetNode();
    // Held by the test so that the node outlives the show. A final count of 1 then means that this
    // is the last reference left.
    node->retain();
    show->AddOtherShow("k", attached, 0, true);
    m_sceneMgr->RemoveChild(show, Dax::ELayer_Sprite);
    // Draining the pool drops the references still waiting for release, so the object is really
    // destroyed before the checks and the retain count is exact.
    engine::PoolManager::getInstance()->drain();
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->retainCount(), 1u);
    node->release();
}

TEST_F(DisplayTest, ShadowsShareOneBatchUntilItIsRemoved)
{
    COneAnimationShow* first = walker();
    ASSERT_NE(first, nullptr);
    // The batch is shared by the class, not owned by one show: the first object brings it into the
    // sprite layer, and the second adds its shadow as another child of the same batch.
    engine::SpriteBatch* batch = CAnimationShow::GetShadowBatch();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), m_sceneMgr->GetSpriteNode());
    EXPECT_EQ(batch->getZOrder(), CAnimationShow::kShadowBatchZ);
    EXPECT_EQ(first->GetShadow()->getParent(), batch);
    EXPECT_EQ(first->GetShadow()->getZOrder(), CAnimationShow::kShadowZ);
    COneAnimationShow* second = walker();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CAnimationShow::GetShadowBatch(), batch);
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    first->ShowShadow(false);
    EXPECT_FALSE(first->GetShadow()->isVisible());

    CAnimationShow::RemoveBatch();
    // The shared pointer is cleared and the batch leaves the layer, yet the old batch can still be
    // read through the local pointer because the two older objects hold on to it. This also makes
    // the later comparison of addresses meaningful, since its memory cannot have been reused.
    EXPECT_EQ(CAnimationShow::GetShadowBatch(), nullptr);
    EXPECT_EQ(batch->getParent(), nullptr);
    // A new object after the removal makes a new batch in the sprite layer.
    COneAnimationShow* third = walker();
    ASSERT_NE(third, nullptr);
    engine::SpriteBatch* fresh = CAnimationShow::GetShadowBatch();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, batch);
    EXPECT_EQ(fresh->getParent(), m_sceneMgr->GetSpriteNode());
    // Pending releases are settled before the count is taken; otherwise the second drain could
    // lower it for reasons unrelated to the two removed objects.
    engine::PoolManager::getInstance()->drain();
    unsigned freshCount = fresh->retainCount();

    // The older objects let go of their own, detached batch, not of the new one.
    m_sceneMgr->RemoveChild(first, Dax::ELayer_Sprite);
    m_sceneMgr->RemoveChild(second, Dax::ELayer_Sprite);
    engine::PoolManager::getInstance()->drain();
    EXPECT_EQ(fresh->retainCount(), freshCount);
    EXPECT_EQ(fresh->getChildrenCount(), 1u);
    EXPECT_EQ(third->GetShadow()->getParent(), fresh);
}

TEST_F(DisplayTest, WithoutTheShadowFrameObjectsHaveNoShadow)
{
    // Without this frame neither a shadow nor a batch is made, but the object itself still is. The
    // two calls at the end have no expectation of their own: they must simply get by without a
    // shadow.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("currency_shadow.png");
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetShadow(), nullptr);
    EXPECT_EQ(CAnimationShow::GetShadowBatch(), nullptr);
    show->ShowShadow(false);
    show->SetPixel(10, 10);
}

TEST_F(DisplayTest, SingleAnimationPlaysOnlyWhenAsked)
{
    EXPECT_EQ(COneAnimationShow::CreateWithFile("animation/none/"), nullptr);
    COneAnimationShow* show = walker();
    ASSERT_NE(show, nullptr);
    CNewAnimation* anim = show->GetAnimation();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getParent(), show);
    // -1 means that no animation has been chosen yet; creating the object loads its data but
    // starts nothing.
    EXPECT_EQ(anim->GetCurAniId(), -1);
    EXPECT_EQ(m_keep->GetData("animation/test/walk/")->fKeepTime, 45.f);
    // The third argument decides how the run ends. With 1 the animation is finished after nine
    // frames, while with -1, set further down, it is still not finished after thirty.
    show->SetAnimation(0, 0, 1, 0, 0.1f);
    EXPECT_FALSE(show->PlayEnd());
    EXPECT_EQ(show->GetObjectSize(), engine::Size(40, 80));
    // The size can also be asked for an animation other than the one playing: (1, 0) gives 30 by
    // 60 while (0, 0) plays at 40 by 80.
    EXPECT_EQ(show->GetObjectSize(1, 0), engine::Size(30, 60));
    frames(9);
    EXPECT_TRUE(show->PlayEnd());
    show->SetAnimation(0, 0, -1, 0, 0.1f);
    frames(30);
    EXPECT_FALSE(show->PlayEnd());
    show->setBlendFunc(engine::AdditiveBlend());
    EXPECT_EQ(anim->getBlendFunc(), engine::AdditiveBlend());
    show->setColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(show->getColor(), engine::Color3B(1, 2, 3));
}

TEST_F(DisplayTest, StillImageAtSixtyPercent)
{
    struct Case {
        const char* name;
        bool made;
    } cases[] = {{"", false}, {"missing.png", false}, {"still_50x40.png", true}};
    for (const Case& c : cases)
        EXPECT_EQ(CStaticImageShow::CreateWithFile(c.name) != nullptr, c.made) << c.name;
    CStaticImageShow* still = CStaticImageShow::CreateWithFile("still_50x40.png");
    m_sceneMgr->AddChild(still, Dax::ELayer_UI, 0);
    // The reported size is that of the picture itself, 50 by 40, although the sprite is drawn at
    // 0.6 of it. Code that lays out by this size has to apply the scale itself.
    EXPECT_EQ(still->GetObjectSize(), engine::Size(50, 40));
    EXPECT_FLOAT_EQ(still->GetSprite()->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(still->GetSprite()->getScaleY(), 0.6f);
    still->setOpacity(90);
    EXPECT_EQ(still->getOpacity(), 90);

    engine::Sprite* old = still->GetSprite();
    // An empty name and a missing file behave differently: the empty name keeps the current
    // sprite, while the missing file leaves the object with none. A successful change makes the
    // 0.6 scale apply to the new picture too.
    still->ChangeImgWithFile("");
    EXPECT_EQ(still->GetSprite(), old);
    still->ChangeImgWithFile("still_10.png");
    ASSERT_NE(still->GetSprite(), nullptr);
    EXPECT_EQ(still->GetObjectSize(), engine::Size(10, 10));
    EXPECT_FLOAT_EQ(still->GetSprite()->getScaleX(), 0.6f);
    still->ChangeImgWithFile("missing.png");
    EXPECT_EQ(still->GetSprite(), nullptr);
    // The history is emptied first so that the one entry counted below comes from getOpacity.
    // Without a sprite it reports its own place in an alert and returns 255, not the 90 set
    // earlier.
    engine::Alert::clearHistory();
    EXPECT_EQ(still->getOpacity(), 255);
    ASSERT_EQ(engine::Alert::history().size(), 1u);
    EXPECT_EQ(engine::Alert::history()[0].text, "Classes/ShowObject/StaticImageShow function:getOpacity line:134");
}

TEST_F(DisplayTest, StillImageTouchCoversItsUnscaledRectangle)
{
    CStaticImageShow* still = CStaticImageShow::CreateWithFile("still_50x40.png");
    m_sceneMgr->AddChild(still, Dax::ELayer_UI, 0);
    still->setPosition(300, 200);
    still->GetSprite()->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Drawn 30 wide around x 300: the unscaled 50 in sprite space is 15 on each side.
    struct Case {
        // Dividing the distance from the centre by 0.6 gives the place in the sprite, which must
        // lie within 25 of its middle. 285 is exactly 25 away and hits, so the left edge belongs
        // to the rectangle; 284.5 is about 25.8 away and misses.
        float x;
        bool hit;
    } cases[] = {{285.f, true}, {284.5f, false}, {300.f, true}, {314.9f, true}, {315.5f, false}};
    for (const Case& c : cases) {
        engine::Touch touch(1);
        // Touches start in UI coordinates, so the point is converted first. Its y stays at the
        // sprite's centre, leaving x alone to decide the hit.
        touch.startAt(director()->convertToUI(engine::Vec2(c.x, 200)));
        EXPECT_EQ(still->IsTouched(&touch), c.hit) << c.x;
    }
}

TEST_F(DisplayTest, BloodBarFollowsItsPart)
{
    CBloodProgress* bar = new CBloodProgress();
    EXPECT_EQ(bar->GetGround()->getColor4B(), engine::Color4B(192, 192, 192, 255));
    EXPECT_EQ(bar->GetBar()->getColor4B(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(bar->GetBar()->getZOrder(), 1);
    struct Case {
        // The full width is 100, so 0.25 gives 25. Parts outside 0 to 1 do not shrink the bar:
        // even -0.1, following a full bar, leaves it at 100 and not at 0. The object's size is
        // that of the ground and stays 100 wide whatever the part.
        float part;
        float width;
    } cases[] = {{0.5f, 50.f}, {0.f, 0.f}, {1.f, 100.f}, {-0.1f, 100.f}, {1.5f, 100.f}, {0.25f, 25.f}};
    for (const Case& c : cases) {
        bar->SetPercent(c.part);
        EXPECT_EQ(bar->GetBar()->getContentSize(), engine::Size(c.width, 9.f)) << c.part;
    }
    EXPECT_EQ(bar->GetObjectSize(), engine::Size(100.f, 9.f));
    bar->release();
}
