// The frame-animation player on the director's scheduler.
#include <limits>

#include "AnimFixture.h"
#include "Engine/AnimationEnd.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "SDK/Animation/NewAnimation.h"

namespace {

// Plays small animation folders and checks the tick, the finished and ticking states and the
// sprites shown in each frame. A test creates a player with player(), starts it with OnPlay
// (animation, start tick, loops, mirror, tick time) and moves it on with frames(). OnPlay draws
// the start tick at once, so pieces can be checked before any frame runs. Folders with special
// content are written with BSpriteWriter first, because creating the player reads them.
class PlayerTest : public AnimTest {
protected:
    // A synchronous player added to the scene.
    CNewAnimation* player(const std::string& folder, bool batch = false, bool dynamic = false)
    {
        CNewAnimation* p = CNewAnimation::AnimationWithFile(folder, dynamic, true, batch);
        // A failed creation comes back as null for the test to check. Otherwise the scene holds
        // the player, so the test need not release it.
        if (p)
            m_scene->addChild(p);
        return p;
    }
    // Slots may be empty, since the number of piece sprites depends on the kind of player; hidden
    // sprites do not count either.
    static int visiblePieces(CNewAnimation* p)
    {
        int n = 0;
        for (int i = 0; i < CNewAnimation::kMaxPieces; ++i)
            if (p->GetPieceSprite(i) && p->GetPieceSprite(i)->isVisible())
                ++n;
        return n;
    }
    // Gives the file name of the sprite's page: "animation/test/walk/0_0.pvr.ccz" becomes
    // "0_0.pvr.ccz", and a sprite without a texture gives an empty string.
    static std::string pageOf(engine::Sprite* s)
    {
        std::string key = s->getTexture() ? s->getTexture()->getKey() : "";
        size_t slash = key.rfind('/');
        return slash == std::string::npos ? key : key.substr(slash + 1);
    }
};

} // namespace

TEST_F(PlayerTest, MissingFolderOrPageFailsCreation)
{
    EXPECT_EQ(CNewAnimation::AnimationWithFile("animation/none/", false, true, false), nullptr);
    // A folder with its file but without pages.
    animw::BSpriteWriter w;
    ASSERT_TRUE(animw::WriteFile(asset("animation/nopage/data.bsprite"), w.Serialize()));
    EXPECT_EQ(CNewAnimation::AnimationWithFile("animation/nopage/", false, true, false), nullptr);
    EXPECT_EQ(CNewAnimation::AnimationWithFile("animation/nopage/", false, true, true), nullptr);
    // Dynamic loading of a folder the texture table does not list.
    EXPECT_EQ(CNewAnimation::AnimationWithFile("animation/nopage/", true, true, false), nullptr);
    // The failed creations above asked for keep-alive too, and must leave no entry behind.
    EXPECT_EQ(m_keep->GetCount(), 0u);
}

TEST_F(PlayerTest, EndlessLoopCyclesThroughTheTicks)
{
    CNewAnimation* p = player("animation/test/walk/");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsPageSizeKnown());
    p->OnPlay(0, 0, -1, 0, 0.1f);
    EXPECT_EQ(p->GetTotalTicks(), 9);
    // Tick 0 is already drawn by OnPlay, so the first frame moves on to tick 1.
    EXPECT_EQ(p->GetCurFrameId(), 0);
    EXPECT_EQ(visiblePieces(p), 1);
    std::vector<int> ticks;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        ticks.push_back(p->GetCurFrameId());
    }
    // After tick 8 comes 0, never 9: an endless loop does not show the total as a tick.
    std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2};
    EXPECT_EQ(ticks, expected);
    EXPECT_FALSE(p->IsFinish());
    EXPECT_TRUE(p->IsTicking());
}

TEST_F(PlayerTest, CountedLoopsStopOnTheLastFrame)
{
    CNewAnimation* p = player("animation/test/walk/");
    ASSERT_NE(p, nullptr);
    p->OnPlay(0, 0, 2, 0, 0.1f);
    // Two loops of 9 ticks end on frame 18, so frame 17 is still playing.
    frames(17);
    EXPECT_FALSE(p->IsFinish());
    frames(1);
    EXPECT_TRUE(p->IsFinish());
    EXPECT_FALSE(p->IsTicking());
    // A finished player stands at the total, 9, one past the last tick it drew.
    EXPECT_EQ(p->GetCurFrameId(), 9);
    EXPECT_EQ(visiblePieces(p), 1) << "the last frame stays";
    frames(5);
    EXPECT_EQ(p->GetCurFrameId(), 9);

    // -1 keeps the current tick, which at the end starts again from 0.
    p->OnPlay(0, -1, 1, 0, 0.1f);
    EXPECT_EQ(p->GetCurFrameId(), 0);
    EXPECT_FALSE(p->IsFinish());
}

TEST_F(PlayerTest, WhenAnimationsEndAtOnceEveryLoopCountEndsAtTheFirstTick)
{
    // The setting is shared by the whole program, so its old value is kept and put back at the
    // end.
    const bool before = engine::AnimationsEndAtOnce();
    engine::SetAnimationsEndAtOnceForTest(true);
    for (int loops : {-1, 1, 3}) {
        SCOPED_TRACE(loops);
        CNewAnimation* p = player("animation/test/walk/");
        ASSERT_NE(p, nullptr);
        p->OnPlay(0, 2, loops, 0, 0.1f);
        EXPECT_FALSE(p->IsFinish()) << "it plays until its first tick";
        frames(1);
        EXPECT_TRUE(p->IsFinish());
        EXPECT_FALSE(p->IsTicking());
        // Whatever the loop count, the first tick jumps from the start at 2 to the total of 9.
        EXPECT_EQ(p->GetCurFrameId(), 9);
        p->removeFromParent();
    }
    engine::SetAnimationsEndAtOnceForTest(before);
}

TEST_F(PlayerTest, StartsThatPlayNothing)
{
    // The walk has 9 ticks, 0 to 8. A start at 9 or later finishes at once without drawing, even
    // with endless loops. With loops 0 the player neither finishes nor ticks.
    struct Case {
        const char* name;
        int start, loops;
        bool finished, ticking;
    } cases[] = {
        {"start at the total", 9, -1, true, false},
        {"start past the total", 20, 3, true, false},
        {"loops 0 only hides", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNewAnimation* p = player("animation/test/walk/");
        ASSERT_NE(p, nullptr);
        p->OnPlay(0, c.start, c.loops, 0, 0.1f);
        EXPECT_EQ(p->IsFinish(), c.finished);
        EXPECT_EQ(p->IsTicking(), c.ticking);
        EXPECT_EQ(visiblePieces(p), 0);
        p->removeFromParent();
    }
    // loops 0 does not stop a running player.
    CNewAnimation* p = player("animation/test/walk/");
    ASSERT_NE(p, nullptr);
    p->OnPlay(0, 0, -1, 0, 0.1f);
    // Hides the pieces for now but leaves the tick running.
    p->OnPlay(0, 0, 0, 0, 0.1f);
    EXPECT_TRUE(p->IsTicking());
    EXPECT_EQ(visiblePieces(p), 0);
}

TEST_F(PlayerTest, StopAndResumeKeepTheTick)
{
    CNewAnimation* p = player("animation/test/walk/");
    ASSERT_NE(p, nullptr);
    p->OnPlay(0, 0, -1, 0, 0.1f);
    frames(3);
    // The stopped frames are not made up for: the tick stays at 3 and goes on to 5 after two more
    // frames.
    p->OnStop();
    frames(3);
    EXPECT_EQ(p->GetCurFrameId(), 3);
    p->OnResume();
    frames(2);
    EXPECT_EQ(p->GetCurFrameId(), 5);
}

TEST_F(PlayerTest, ModuleIsCutAcrossPages)
{
    CNewAnimation* p = player("animation/test/big/");
    ASSERT_NE(p, nullptr);
    std::vector<CNewAnimation::SSpriteFrameType> pieces;
    // Pages are 512 wide. The module spans x 400 to 1000, so it is cut into 112 on page 0_0 and
    // 488 on page 1_0. Its y range, 100 to 400, stays within one row of pages.
    const engine::Rect module(400, 100, 600, 300);
    // Offsets place the pieces within the module. Mirrored in x, the first piece lands behind the
    // 488 of the second. Mirrored in y, nothing moves, because there is just one row.
    struct Case {
        int mirror;
        engine::Vec2 first, second;
    } cases[] = {
        {0, {0, 0}, {112, 0}},
        {1, {488, 0}, {0, 0}},
        {2, {0, 0}, {112, 0}},
        {3, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mirror);
        pieces.clear();
        p->_GetAnimFrames(module, pieces, c.mirror);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(std::string(pieces[0].szName), "animation/test/big/0_0.pvr.ccz");
        EXPECT_EQ(pieces[0].rect, engine::Rect(400, 100, 112, 300));
        EXPECT_EQ(std::string(pieces[1].szName), "animation/test/big/1_0.pvr.ccz");
        EXPECT_EQ(pieces[1].rect, engine::Rect(0, 100, 488, 300));
        EXPECT_EQ(pieces[0].offset, c.first);
        EXPECT_EQ(pieces[1].offset, c.second);
    }
    // A module over four pages, row by row.
    pieces.clear();
    // Crosses 512 both ways: 12 + 8 wide and 12 + 18 high, hence a last piece of 8 x 18.
    p->_GetAnimFrames(engine::Rect(500, 500, 20, 30), pieces, 0);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(std::string(pieces[1].szName), "animation/test/big/1_0.pvr.ccz");
    EXPECT_EQ(std::string(pieces[2].szName), "animation/test/big/0_1.pvr.ccz");
    EXPECT_EQ(pieces[3].rect, engine::Rect(0, 0, 8, 18));
    // Offsets count upwards, so the upper row sits above the 18 of the lower one.
    EXPECT_EQ(pieces[0].offset, engine::Vec2(0, 18));

    // Drawn: two sprites on the two pages at the module's place.
    p->OnPlay(0, 0, 1, 0, 0.1f);
    ASSERT_EQ(visiblePieces(p), 2);
    engine::Sprite* a = p->GetPieceSprite(0);
    engine::Sprite* b = p->GetPieceSprite(1);
    EXPECT_EQ(pageOf(a), "0_0.pvr.ccz");
    EXPECT_EQ(pageOf(b), "1_0.pvr.ccz");
    EXPECT_EQ(a->getTextureRect(), engine::Rect(400, 100, 112, 300));
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, -300));
    // The second sprite starts where the first, 112 wide, ends.
    EXPECT_EQ(b->getPosition(), engine::Vec2(112, -300));
    EXPECT_EQ(p->GetAniSize(), engine::Size(600, 300));
}

TEST_F(PlayerTest, PageSizeBeyondIntegersStaysOnePage)
{
    // A damaged first page whose header claims more than an int can count.
    animw::BSpriteWriter w;
    w.AddSimpleAnimation({animw::FrameModule{w.AddModule(10, 20, 40, 80), 0, 80, 0}}, {1});
    // The last argument goes into the page's header as its size. 3000000000 is above the largest
    // int, 2147483647.
    ASSERT_TRUE(animw::WriteAnimFolder(m_root, "animation/wide/", w, 1, 3000000000u));
    CNewAnimation* p = player("animation/wide/");
    ASSERT_NE(p, nullptr);
    // The size is capped at the largest int; a plain conversion could turn negative and upset the
    // cutting into pages.
    EXPECT_EQ(p->GetPageWidth(), std::numeric_limits<int>::max());
    EXPECT_EQ(p->GetPageHeight(), std::numeric_limits<int>::max());
    p->OnPlay(0, 0, 1, 0, 0.1f);
    ASSERT_EQ(visiblePieces(p), 1);
    EXPECT_EQ(pageOf(p->GetPieceSprite(0)), "0_0.pvr.ccz");
    // With a page that large the module is not cut and keeps its own rectangle.
    EXPECT_EQ(p->GetPieceSprite(0)->getTextureRect(), engine::Rect(10, 20, 40, 80));
}

TEST_F(PlayerTest, MirrorFlipsAndPlacesPieces)
{
    animw::BSpriteWriter w;
    // A 40 x 80 module, placed at (10, 80) in its frame and moved by (30, 5) in the animation. The
    // expected y is -80 - 5 - 80 = -165.
    int m = w.AddModule(0, 0, 40, 80);
    int fm = w.AddFrameModule(m, 10, 80);
    int fr = w.AddFrame(fm, 1);
    w.AddAnimation(w.AddAnimFrame(fr, 1, 30, 5), 1);
    ASSERT_TRUE(animw::WriteAnimFolder(m_root, "animation/mirror/", w, 1));
    CNewAnimation* p = player("animation/mirror/");
    ASSERT_NE(p, nullptr);
    // Mirrored in x the module's offset is 60 - 50 = 10, the same as without, so all four cases
    // share one place and only the flips differ.
    struct Case {
        int mirror;
        bool flipX, flipY;
        engine::Vec2 position;
    } cases[] = {
        // base x = ox + F.x; base y = stored y (-80) + stored F.y (-5) - 80
        {0, false, false, {40, -165}},
        // mirrored: ox = |2 * 30| - (10 + 40) = 10
        {1, true, false, {40, -165}},
        {2, false, true, {40, -165}},
        {3, true, true, {40, -165}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mirror);
        p->OnPlay(0, 0, 1, c.mirror, 0.1f);
        engine::Sprite* s = p->GetPieceSprite(0);
        ASSERT_TRUE(s->isVisible());
        EXPECT_EQ(s->isFlipX(), c.flipX);
        EXPECT_EQ(s->isFlipY(), c.flipY);
        EXPECT_EQ(s->getPosition(), c.position);
        EXPECT_EQ(p->GetMirror(), c.mirror);
    }
    // A different x offset shows the mirror's effect on the place.
    animw::BSpriteWriter v;
    int vm = v.AddModule(0, 0, 40, 80);
    // With a frame offset of 0 instead of 10, the plain x is 0 + 30 = 30 and the mirrored one no
    // longer matches it.
    v.AddAnimation(v.AddAnimFrame(v.AddFrame(v.AddFrameModule(vm, 0, 80), 1), 1, 30, 0), 1);
    ASSERT_TRUE(animw::WriteAnimFolder(m_root, "animation/mirror2/", v, 1));
    CNewAnimation* q = player("animation/mirror2/");
    ASSERT_NE(q, nullptr);
    q->OnPlay(0, 0, 1, 0, 0.1f);
    EXPECT_EQ(q->GetPieceSprite(0)->getPositionX(), 30);
    q->OnPlay(0, 0, 1, 1, 0.1f);
    EXPECT_EQ(q->GetPieceSprite(0)->getPositionX(), 50); // (60 - 40) + 30
}

TEST_F(PlayerTest, PieceSlotsLimitWhatAFrameShows)
{
    animw::BSpriteWriter w;
    std::vector<animw::FrameModule> pieces;
    // 17 pieces side by side, each 20 wide: one more than a batch player has slots.
    for (int i = 0; i < 17; ++i)
        pieces.push_back(animw::FrameModule{w.AddModule(i * 20, 0, 20, 20), i * 20, 20, 0});
    w.AddSimpleAnimation(pieces, {1});
    ASSERT_TRUE(animw::WriteAnimFolder(m_root, "animation/many/", w, 1));

    // Past 16 pieces the frame ends at once and its size is not taken.
    struct Case {
        bool batch;
        int shown;
        engine::Size size;
    } cases[] = {{true, 16, engine::Size()}, {false, 2, engine::Size(340, 20)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.batch);
        CNewAnimation* p = player("animation/many/", c.batch);
        ASSERT_NE(p, nullptr);
        p->OnPlay(0, 0, 1, 0, 0.1f);
        EXPECT_EQ(visiblePieces(p), c.shown);
        // The slots hold the first pieces in order.
        EXPECT_EQ(p->GetPieceSprite(c.shown - 1)->getPositionX(), (c.shown - 1) * 20.f);
        // The player without a batch shows just two pieces but still measures all 17, so its width
        // is 17 * 20 = 340.
        EXPECT_EQ(p->GetAniSize(), c.size);
    }
}

TEST_F(PlayerTest, EmptyFrameHasNoSize)
{
    // A pause frame without pieces after a 40 x 80 one.
    animw::BSpriteWriter w;
    int shown = w.AddFrame(w.AddFrameModule(w.AddModule(0, 0, 40, 80), 0, 80), 1);
    // A frame of 0 pieces; the first index then does not matter.
    int empty = w.AddFrame(0, 0);
    // The animation covers two consecutive frames from this one on, so the empty frame has to be
    // added right after it.
    w.AddAnimation(w.AddAnimFrame(shown, 1), 2);
    w.AddAnimFrame(empty, 1);
    ASSERT_TRUE(animw::WriteAnimFolder(m_root, "animation/pause/", w, 1));
    CNewAnimation* p = player("animation/pause/");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetAniSize(0, 0), engine::Size(40, 80));
    EXPECT_EQ(p->GetAniSize(0, 1), engine::Size());
    p->OnPlay(0, 0, -1, 0, 0.1f);
    EXPECT_EQ(p->GetAniSize(), engine::Size(40, 80));
    frames(1);
    EXPECT_EQ(visiblePieces(p), 0);
    // The size of the frame before must not linger once the empty one is shown.
    EXPECT_EQ(p->GetAniSize(), engine::Size());
}

TEST_F(PlayerTest, DynamicPlayerDrawsOnceItsPagesArrive)
{
    // Created before its pages are loaded; only the animation's file has been read.
    CNewAnimation* p = player("animation/test/walk/", false, true);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->IsPageSizeKnown());
    EXPECT_EQ(p->retainCount(), 3u) << "the scene, the pool and the pending request";
    p->OnPlay(0, 0, -1, 0, 0.1f);
    EXPECT_EQ(visiblePieces(p), 0);
    // The size comes from the animation's file, so it is known before any page is.
    EXPECT_EQ(p->GetAniSize(), engine::Size(40, 80));
    // runUntil runs frames, and the upload that answers the request happens in them.
    ASSERT_TRUE(runUntil([&] { return p->IsPageSizeKnown(); }));
    EXPECT_EQ(p->GetPageWidth(), 512);
    frames(1);
    EXPECT_EQ(visiblePieces(p), 1);
    // The pool's and the request's references are gone, leaving the scene's.
    EXPECT_EQ(p->retainCount(), 1u);

    // A second player of the cached folder knows its page size at once.
    CNewAnimation* q = player("animation/test/walk/", false, true);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->IsPageSizeKnown());
}

TEST_F(PlayerTest, KeepTimeReachesTheKeepAliveEntry)
{
    CNewAnimation* p = player("animation/test/walk/");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->IsRetained());
    ASSERT_NE(m_keep->GetData("animation/test/walk/"), nullptr);
    EXPECT_EQ(m_keep->GetData("animation/test/walk/")->fKeepTime, 15.f);
    // 0 and negative times are ignored, so both the player and the entry stay at 15.
    p->SetKeepTime(0.f);
    EXPECT_EQ(p->GetKeepTime(), 15.f);
    p->SetKeepTime(-3.f);
    EXPECT_EQ(m_keep->GetData("animation/test/walk/")->fKeepTime, 15.f);
    p->SetKeepTime(45.f);
    EXPECT_EQ(m_keep->GetData("animation/test/walk/")->fKeepTime, 45.f);

    // Without keep-alive the player registers nothing.
    CNewAnimation* q = CNewAnimation::AnimationWithFile("animation/test/big/", false, false, false);
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->IsRetained());
    EXPECT_EQ(m_keep->GetData("animation/test/big/"), nullptr);
}

TEST_F(PlayerTest, SmallPiecesAnswerTouchesOnSixtyPoints)
{
    animw::BSpriteWriter w;
    int m = w.AddModule(0, 0, 20, 20);
    w.AddSimpleAnimation({animw::FrameModule{m, 0, 20, 0}}, {1});
    ASSERT_TRUE(animw::WriteAnimFolder(m_root, "animation/small/", w, 1));
    CNewAnimation* p = player("animation/small/");
    ASSERT_NE(p, nullptr);
    p->setPosition(200, 300);
    p->OnPlay(0, 0, 1, 0, 0.1f);
    engine::Sprite* s = p->GetPieceSprite(0);
    ASSERT_TRUE(s->isVisible());
    // The piece spans x 200..220, y 260..280 in the world.
    engine::Vec2 world = s->convertToWorldSpace(engine::Vec2(0, 10));
    ASSERT_EQ(world, engine::Vec2(200, 270));
    // The 20 x 20 piece is widened to 60 x 60 around its middle at (210, 270), so it answers from
    // x 180 to 240 and y 240 to 300: 181 hits, while 179 and 241 miss.
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {{185, 270, true}, {235, 270, true}, {181, 270, true}, {179, 270, false},
                 {210, 241, true}, {210, 239, false}, {241, 270, false}};
    for (const Case& c : cases) {
        engine::Touch touch(1);
        // The cases are in world coordinates, but a touch takes UI ones.
        touch.startAt(director()->convertToUI(engine::Vec2(c.x, c.y)));
        EXPECT_EQ(p->IsTouchSprite(&touch), c.hit) << c.x << "," << c.y;
    }
    p->OnPlay(0, 0, 0, 0, 0.1f); // hidden pieces answer nothing
    engine::Touch touch(2);
    touch.startAt(director()->convertToUI(engine::Vec2(210, 270)));
    EXPECT_FALSE(p->IsTouchSprite(&touch));
}

TEST_F(PlayerTest, ColourAndOpacityReachEveryPiece)
{
    CNewAnimation* p = player("animation/test/walk/");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getOpacity(), 255);
    p->setOpacity(100);
    p->setColor(engine::Color3B(10, 20, 30));
    // Both slots are checked, although the walk shows a single piece: the hidden one has to be
    // ready for a later frame.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p->GetPieceSprite(i)->getOpacity(), 100);
        EXPECT_EQ(p->GetPieceSprite(i)->getColor(), engine::Color3B(10, 20, 30));
    }
    EXPECT_EQ(p->getOpacity(), 100);
    p->setBlendFunc(engine::AdditiveBlend());
    EXPECT_EQ(p->getBlendFunc(), engine::AdditiveBlend());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(p->GetPieceSprite(i)->getBlendFunc(), engine::AdditiveBlend()) << i;
    // A piece taking a page gets the player's blending again.
    p->GetPieceSprite(1)->setBlendFunc(engine::BlendFunc());
    // Animation 2 needs both pieces, so the second slot takes a page here.
    p->OnPlay(2, 0, 1, 0, 0.1f);
    ASSERT_EQ(visiblePieces(p), 2);
    EXPECT_EQ(p->GetPieceSprite(1)->getBlendFunc(), engine::AdditiveBlend());
    p->setRotation(30.f);
    EXPECT_EQ(p->GetRootNode()->getRotation(), 30.f);
    // The angle goes to the root node alone; if the player turned as well, its pieces would be
    // rotated twice.
    EXPECT_EQ(p->getRotation(), 0.f);
}
