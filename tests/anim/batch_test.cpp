// The batched player: one texture, one sprite per frame module, per-piece flips,
// and its ticker on the director's scheduler.
#include "AnimFixture.h"
#include "Engine/DrawRecorder.h"
#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "SDK/Animation/AniSpriteBatchNode.h"
#include "SDK/Animation/AnimationManager.h"
#include "SDK/Animation/SpriteAnimation.h"

using Dax::CAniSpriteBatchNode;

namespace {

// Hears the end of an asynchronous load.
class LoadListener : public engine::Object {
public:
    // Counts the calls, so that a test can tell one callback from two. The player is kept as a
    // bare pointer without a reference: whoever compares it must hold the player itself.
    void OnLoaded(engine::Object* player)
    {
        ++calls;
        got = player;
    }
    int calls = 0;
    engine::Object* got = nullptr;
};

class BatchTest : public AnimTest {
protected:
    // A folder whose page "0_0.pvr.ccz" is the player's one texture.
    std::string writeFolder(const std::string& folder, const animw::BSpriteWriter& w)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
        // A failed write therefore still returns the folder, and the test goes on to fail at its
        // creation check.
        EXPECT_TRUE(animw::WriteAnimFolder(m_root, folder, w, 1));
        return folder;
    }
    // A synchronous player on a folder, added to the scene.
    CAniSpriteBatchNode* player(const std::string& folder, float interval = 0.1f)
    {
        // The names are joined without a separator, so the folder must end in a slash. A failed
        // creation comes back as null and is not added to the scene; callers assert on it before
        // use.
        CAniSpriteBatchNode* p =
            CAniSpriteBatchNode::AnimationWithFile(folder + "0_0.pvr.ccz", folder + "data.bsprite", interval);
        if (p)
            m_scene->addChild(p);
        return p;
    }
    // Looks at all the slots instead of stopping at the first hidden one, since pieces are reused:
    // a smaller frame leaves the later sprites in place and merely hides them.
    static int visible(CAniSpriteBatchNode* p)
    {
        int n = 0;
        for (int i = 0; i < CAniSpriteBatchNode::kMaxPieces; ++i)
            if (p->GetPieceSprite(i) && p->GetPieceSprite(i)->isVisible())
                ++n;
        return n;
    }
    // Counts sprites that exist, shown or hidden, up to the first empty slot. With visible() this
    // separates a piece that was hidden from one that was never made.
    static int made(CAniSpriteBatchNode* p)
    {
        int n = 0;
        while (n < CAniSpriteBatchNode::kMaxPieces && p->GetPieceSprite(n))
            ++n;
        return n;
    }
    // Width of the first piece: which frame is on screen (0 before any).
    static float shownWidth(CAniSpriteBatchNode* p)
    {
        engine::Sprite* s = p->GetPieceSprite(0);
        return s && s->isVisible() ? s->getTextureRect().size.width : 0.f;
    }

    // Three anim frames of times 3, 2, 4, each its own frame of one module 10, 20
    // or 30 wide (animation 0); animation 1 is a single frame of width 40.
    std::string timedFolder()
    {
        animw::BSpriteWriter w;
        // The index k runs through all three tables: module k is 10 * (k + 1) wide, frame module k
        // uses module k, and frame k starts at frame module k and takes one. The width of piece 0
        // therefore names the frame, 10 for frame 0 up to 40 for frame 3.
        for (int k = 0; k < 4; ++k) {
            w.AddModule(0, 0, 10 * (k + 1), 10);
            w.AddFrameModule(k, 0, 0);
            w.AddFrame(k, 1);
        }
        w.AddAnimFrame(0, 3);
        w.AddAnimFrame(1, 2);
        w.AddAnimFrame(2, 4);
        w.AddAnimFrame(3, 5);
        // An animation is a first anim frame and a count. Animation 0 takes anim frames 0 to 2 and
        // lasts 3 + 2 + 4 = 9 ticks; animation 1 takes anim frame 3 alone and lasts 5.
        w.AddAnimation(0, 3);
        w.AddAnimation(3, 1);
        return writeFolder("animation/batch/timed/", w);
    }
};

// A synchronous creation answers null when the texture, the file or an animation in the file is
// missing. The success case also pins the starting state: animation 0 at tick 0 of its 9, endless
// looping (-1), and the ticker already running.
TEST_F(BatchTest, CreationNeedsTheTextureAndAFileWithAnAnimation)
{
    const std::string timed = timedFolder();
    animw::BSpriteWriter empty;
    const std::string none = writeFolder("animation/batch/empty/", empty);
    struct Case {
        const char* label;
        std::string texture, file;
        bool made;
    } cases[] = {
        {"both there", timed + "0_0.pvr.ccz", timed + "data.bsprite", true},
        {"no texture", timed + "9_9.pvr.ccz", timed + "data.bsprite", false},
        {"no file", timed + "0_0.pvr.ccz", "animation/batch/none/data.bsprite", false},
        {"file without animations", none + "0_0.pvr.ccz", none + "data.bsprite", false},
    };
    for (const Case& c : cases) {
        engine::RefPtr<CAniSpriteBatchNode> p = CAniSpriteBatchNode::AnimationWithFile(c.texture, c.file, 0.1f);
        EXPECT_EQ(p != nullptr, c.made) << c.label;
        if (!p)
            continue;
        EXPECT_EQ(p->GetCountOfAnimation(), 2) << c.label;
        ASSERT_NE(p->getTexture(), nullptr);
        EXPECT_EQ(p->getTexture(), cached(c.texture));
        EXPECT_EQ(p->getCapacity(), 64u);
        // The file is keyed by its full path.
        EXPECT_EQ(p->GetAniFile(), engine::Files::getInstance()->fullPathForFilename(c.file));
        ASSERT_NE(p->GetTicker(), nullptr);
        EXPECT_TRUE(p->GetTicker()->IsRunning());
        EXPECT_EQ(p->GetTicker()->GetAnimationId(), 0);
        EXPECT_EQ(p->GetTicker()->GetTotalTicks(), 9);
        EXPECT_EQ(p->GetTicker()->GetCurTick(), 0);
        EXPECT_EQ(p->GetTicker()->GetLoopNum(), -1);
        EXPECT_FLOAT_EQ(p->GetTicker()->GetTime(), 0.1f);
    }
    engine::PoolManager::getInstance()->drain();
}

TEST_F(BatchTest, WithoutFileOrTickerItAnswersSafely)
{
    // Made by hand instead of through AnimationWithFile, so nothing has been loaded into it. The
    // queries must answer with empty values, and GetLoopEnd with true, since there is no pass left
    // to play.
    engine::RefPtr<CAniSpriteBatchNode> p = engine::RefPtr<CAniSpriteBatchNode>::adopt(new CAniSpriteBatchNode());
    EXPECT_EQ(p->getTexture(), nullptr);
    EXPECT_EQ(p->GetCountOfAnimation(), 0);
    EXPECT_FALSE(p->SetAnimation(0, 0, true));
    EXPECT_FALSE(p->SetLoopNum(3));
    EXPECT_TRUE(p->GetLoopEnd());
    // The pause has no ticker to rest on, so it reads back as false even right after being set.
    p->SetPause(true);
    EXPECT_FALSE(p->GetPause());
    p->SetAFrame(0, 0);
    EXPECT_EQ(p->GetPieceSprite(0), nullptr);
    // A batch without its texture takes no sprites and draws nothing.
    p->addChild(engine::Sprite::createWithTexture(cached("animation/test/walk/0_0.pvr.ccz")));
    EXPECT_EQ(p->getChildrenCount(), 0u);
    engine::DrawRecorder::getInstance().clear();
    p->draw();
    EXPECT_TRUE(engine::DrawRecorder::getInstance().ops().empty());
    engine::PoolManager::getInstance()->drain();
}

// File positions count downwards from the top edge, sprite positions upwards from the bottom edge.
// The first piece has x = 5 + 100 = 105 and y = -(-30 - 50 + 20) = 60, the second x = -7 + 100 =
// 93 and y = -(-4 - 50 + 8) = 46. The anim frame's own flip turns the pictures but leaves these
// positions alone.
TEST_F(BatchTest, PiecesTakeTheirFlipsAndTheMirroredPositions)
{
    // Two pieces: a 10 x 20 module with no flags and a 30 x 8 one flipped
    // horizontally; the anim frame, offset (100, 50 up), flips vertically.
    animw::BSpriteWriter w;
    w.AddModule(0, 0, 10, 20);
    w.AddModule(10, 0, 30, 8);
    w.AddFrameModule(0, 5, -30, 0);
    w.AddFrameModule(1, -7, -4, 1);
    w.AddFrame(0, 2);
    w.AddAnimFrame(0, 1, 100, -50, 2);
    w.AddAnimation(0, 1);
    CAniSpriteBatchNode* p = player(writeFolder("animation/batch/flips/", w));
    ASSERT_NE(p, nullptr);

    struct Piece {
        float x, y;
        bool flipX, flipY;
    };
    // Mirror bit 1 reflects x and bit 2 reflects y about the player's origin, less the piece's
    // size: x 105 at width 10 becomes -115, y 60 at height 20 becomes -80. Flips combine by
    // exclusive or: the second piece has 1 from its module and 2 from the anim frame, so mirror 3
    // cancels both and it is drawn unflipped.
    struct Case {
        int mirror;
        Piece first, second;
    } cases[] = {
        {0, {105, 60, false, true}, {93, 46, true, true}},
        {1, {-115, 60, true, true}, {-123, 46, false, true}},
        {2, {105, -80, false, false}, {93, -54, true, false}},
        {3, {-115, -80, true, false}, {-123, -54, false, false}},
    };
    for (const Case& c : cases) {
        // The mirror is handed over by SetAnimation and used when SetAFrame places the pieces, so
        // this order matters. SetAFrame draws at once, without waiting for a tick.
        ASSERT_TRUE(p->SetAnimation(0, c.mirror, true));
        EXPECT_EQ(p->GetMirror(), c.mirror);
        p->SetAFrame(0, 0);
        ASSERT_EQ(visible(p), 2) << c.mirror;
        const Piece* want[] = {&c.first, &c.second};
        const engine::Rect rects[] = {engine::Rect(0, 0, 10, 20), engine::Rect(10, 0, 30, 8)};
        for (int i = 0; i < 2; ++i) {
            engine::Sprite* s = p->GetPieceSprite(i);
            EXPECT_EQ(s->getPosition(), engine::Vec2(want[i]->x, want[i]->y)) << "mirror " << c.mirror << " piece " << i;
            EXPECT_EQ(s->isFlipX(), want[i]->flipX) << "mirror " << c.mirror << " piece " << i;
            EXPECT_EQ(s->isFlipY(), want[i]->flipY) << "mirror " << c.mirror << " piece " << i;
            EXPECT_EQ(s->getTextureRect(), rects[i]) << i;
            EXPECT_EQ(s->getAnchorPoint(), engine::Vec2(0, 0));
            EXPECT_EQ(s->getTexture(), p->getTexture());
            EXPECT_EQ(s->getParent(), p);
        }
    }
    // The pieces are made once and reused.
    EXPECT_EQ(p->getChildrenCount(), 2u);
}

// The result is 2 * a - b - c, with a the axis, b the near edge and c the size. The second row is
// the first piece's x under mirror 1 in the flips test: 2 * -100 + 95 - 10 = -115. The third is
// its y under mirror 2: 2 * -50 + 40 - 20 = -80.
TEST_F(BatchTest, TransPicturePosMirrorsAPositionAboutAnAxis)
{
    struct Case {
        float a, b, c, want;
    } cases[] = {{0, 5, 10, -15}, {-100, -95, 10, -115}, {-50, -40, 20, -80}, {3.5f, 1, 2, 4}, {0, -10, 10, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CAniSpriteBatchNode::TransPicturePos(c.a, c.b, c.c), c.want) << c.a << " " << c.b << " " << c.c;
}

TEST_F(BatchTest, AFrameOfMoreThanSixtyFourPiecesDrawsTheFirstSixtyFour)
{
    // Animation 0: 70 pieces; animation 1: 64; animation 2: 3.
    animw::BSpriteWriter w;
    // Piece i sits at x = i, so a piece's position tells which entry of the file it came from.
    for (int i = 0; i < 70; ++i) {
        w.AddModule(i, 0, 1, 1);
        w.AddFrameModule(i, i, 0);
    }
    // The three frames share the frame modules from 0 on and differ in count alone: over the
    // limit, exactly at it, and well below it.
    w.AddFrame(0, 70);
    w.AddFrame(0, 64);
    w.AddFrame(0, 3);
    for (int f = 0; f < 3; ++f) {
        w.AddAnimFrame(f, 1);
        w.AddAnimation(f, 1);
    }
    CAniSpriteBatchNode* p = player(writeFolder("animation/batch/many/", w));
    ASSERT_NE(p, nullptr);

    // Exactly 64 pieces fit, so this frame must not raise a box. It runs before the 70-piece
    // frame, while the alert history is still empty from the set-up.
    p->SetAFrame(1, 0);
    EXPECT_EQ(visible(p), 64);
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), 0u);

    p->SetAFrame(0, 0);
    EXPECT_EQ(visible(p), 64);
    EXPECT_EQ(p->getChildrenCount(), 64u);
    // The last slot holds entry 63, so the surplus is cut from the end of the frame and the order
    // is kept.
    EXPECT_EQ(p->GetPieceSprite(63)->getPosition().x, 63.f);
    std::vector<engine::Alert::Box> boxes = engine::Alert::history();
    // One box for the whole call, not one for each of the six pieces left out.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Assert error");
    EXPECT_NE(boxes[0].text.find("Classes/SDK/Animation/AniSpriteBatchNode"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("function:SetAFrame"), std::string::npos) << boxes[0].text;

    // A smaller frame hides the pieces after its own.
    p->SetAFrame(2, 0);
    EXPECT_EQ(visible(p), 3);
    EXPECT_EQ(p->getChildrenCount(), 64u);
}

// The frame shown is the first one whose starting tick, 0, 3 or 5, is not below the current tick.
// Tick 0 gives width 10, ticks 1 to 3 give 20, ticks 4 and 5 give 30, and from tick 6 on no frame
// qualifies.
TEST_F(BatchTest, EachTickSetsItsFrameBeforeTheTickAdvances)
{
    CAniSpriteBatchNode* p = player(timedFolder());
    ASSERT_NE(p, nullptr);
    // Nothing is drawn before the first tick.
    EXPECT_EQ(p->GetPieceSprite(0), nullptr);
    std::vector<float> widths;
    std::vector<int> ticks;
    for (int i = 0; i < 10; ++i) {
        // One frame of 0.1 s matches the player's interval of 0.1, hence one tick per pass. The
        // tick is read after it has advanced: the width at index i belongs to tick i, while the
        // tick stored beside it is already i + 1, or 0 after tick 8.
        frames(1);
        widths.push_back(shownWidth(p));
        ticks.push_back(p->GetTicker()->GetCurTick());
    }
    // Tick 0 shows the first frame; ticks 6 to 8 find none and keep the last one.
    EXPECT_EQ(widths, (std::vector<float>{10, 20, 20, 20, 30, 30, 30, 30, 30, 10}));
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
}

// A pass is 9 updates. With 2 loops, 17 updates stand at tick 17 - 9 = 8, and the 18th ends the
// run at tick 0 with the last picture, 30 wide, still shown. An endless player is also at tick 0
// after 27 updates, but goes on to width 10 at the 28th. Zero loops are over before anything is
// drawn, so the width is 0.
TEST_F(BatchTest, LoopsCountWholePassesAndThenTheTickerRests)
{
    const std::string folder = timedFolder();
    struct Case {
        int loops, updates;
        bool ended;
        int tick;
        float width;
    } cases[] = {
        {1, 8, false, 8, 30}, {1, 9, true, 0, 30},  {2, 17, false, 8, 30}, {2, 18, true, 0, 30},
        {2, 30, true, 0, 30}, {-1, 27, false, 0, 30}, {-1, 28, false, 1, 10}, {0, 5, true, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh player for each case, as a loop count applies from the start of the run and a
        // finished ticker stays at rest.
        CAniSpriteBatchNode* p = player(folder);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->SetLoopNum(c.loops));
        frames(c.updates);
        EXPECT_EQ(p->GetLoopEnd(), c.ended) << c.loops << " loops, " << c.updates << " updates";
        EXPECT_EQ(p->GetTicker()->GetCurTick(), c.tick) << c.loops << " loops, " << c.updates << " updates";
        EXPECT_EQ(shownWidth(p), c.width) << c.loops << " loops, " << c.updates << " updates";
        p->removeFromParent();
    }
}

TEST_F(BatchTest, PauseHoldsTheTickAndTheFrame)
{
    CAniSpriteBatchNode* p = player(timedFolder());
    ASSERT_NE(p, nullptr);
    // After four updates the picture is that of tick 3, width 20, while the counter already stands
    // at 4. The first update after the pause therefore draws tick 4, width 30: no tick is lost or
    // repeated.
    frames(4);
    ASSERT_EQ(p->GetTicker()->GetCurTick(), 4);
    p->SetPause(true);
    EXPECT_TRUE(p->GetPause());
    frames(5);
    EXPECT_EQ(p->GetTicker()->GetCurTick(), 4);
    EXPECT_EQ(shownWidth(p), 20.f);
    p->SetPause(false);
    EXPECT_FALSE(p->GetPause());
    frames(1);
    EXPECT_EQ(p->GetTicker()->GetCurTick(), 5);
    EXPECT_EQ(shownWidth(p), 30.f);
}

TEST_F(BatchTest, SetAnimationRestartsOnlyWhenAskedOrOnAnotherId)
{
    CAniSpriteBatchNode* p = player(timedFolder());
    ASSERT_NE(p, nullptr);
    struct Step {
        int from, id, mirror;
        bool restart, ok;
        int tick, total, mirrorAfter;
    } steps[] = {
        {0, 0, 1, false, true, 3, 9, 1},   // same id: the tick stays
        {0, 0, 0, true, true, 0, 9, 0},    // asked to restart
        {0, 1, 2, false, true, 0, 5, 2},   // another id
        {1, 2, 3, true, false, 3, 5, 0},   // not in the file: nothing changes
        {1, -1, 3, true, false, 3, 5, 0},
    };
    for (const Step& s : steps) {
        // Puts each step back to tick 0 and mirror 0, so the steps do not depend on one another.
        // The three updates that follow stay below both totals, 9 and 5, so the tick cannot wrap.
        // A refused id must then leave tick 3 and mirror 0 standing.
        ASSERT_TRUE(p->SetAnimation(s.from, 0, true));
        frames(3);
        ASSERT_EQ(p->GetTicker()->GetCurTick(), 3);
        EXPECT_EQ(p->SetAnimation(s.id, s.mirror, s.restart), s.ok) << s.id;
        EXPECT_EQ(p->GetTicker()->GetAnimationId(), s.ok ? s.id : s.from) << s.id;
        EXPECT_EQ(p->GetTicker()->GetCurTick(), s.tick) << s.id;
        EXPECT_EQ(p->GetTicker()->GetTotalTicks(), s.total) << s.id;
        EXPECT_EQ(p->GetMirror(), s.mirrorAfter) << s.id;
    }
}

// The file has five one-frame animations, each pointing at the anim frame of its own number.
// Animation 1 still shows its first piece, because drawing stops at the bad index rather than
// dropping the whole frame. Ids 7 and -1 are not in the file at all.
TEST_F(BatchTest, BadIndexesInTheFileDrawNothingPastThem)
{
    animw::BSpriteWriter w;
    w.AddModule(0, 0, 10, 10);
    w.AddFrameModule(0, 0, 0);
    w.AddFrameModule(200, 0, 0); // no module 200
    w.AddFrame(0, 1);            // frame 0: good
    w.AddFrame(0, 2);            // frame 1: its second piece has no module
    w.AddFrame(5, 3);            // frame 2: starts past the frame modules
    w.AddFrame(-3, 2);           // frame 3: starts before them
    w.AddAnimFrame(0, 1);
    w.AddAnimFrame(1, 1);
    w.AddAnimFrame(2, 1);
    w.AddAnimFrame(3, 1);
    w.AddAnimFrame(9, 1);        // no frame 9
    for (int i = 0; i < 5; ++i)
        w.AddAnimation(i, 1);
    CAniSpriteBatchNode* p = player(writeFolder("animation/batch/bad/", w));
    ASSERT_NE(p, nullptr);
    // Only the good piece is ever made; a frame stops at its first bad index.
    struct Case {
        int animation;
        int visible;
    } cases[] = {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {7, 0}, {-1, 0}};
    for (const Case& c : cases) {
        // The sprite made by the first case lives on through the later ones. Hiding it beforehand
        // means a piece counted as visible was shown by this very call. In the first pass there is
        // no sprite yet, hence the check.
        if (engine::Sprite* s = p->GetPieceSprite(0))
            s->setVisible(false);
        p->SetAFrame(c.animation, 0);
        EXPECT_EQ(visible(p), c.visible) << c.animation;
        EXPECT_EQ(made(p), 1) << c.animation;
    }
    // The same must hold when the ticker does the drawing, not just for direct calls.
    frames(12);
    EXPECT_EQ(made(p), 1);
}

TEST_F(BatchTest, TouchesHitVisiblePiecesByTheirRectangles)
{
    animw::BSpriteWriter w;
    w.AddModule(0, 0, 10, 20);
    w.AddFrameModule(0, 5, -30);
    w.AddFrame(0, 1);
    w.AddAnimFrame(0, 1, 100, -50);
    w.AddAnimation(0, 1);
    CAniSpriteBatchNode* p = player(writeFolder("animation/batch/touch/", w));
    ASSERT_NE(p, nullptr);
    p->setPosition(200, 100);
    p->SetAFrame(0, 0);
    // The piece spans (105, 60) to (115, 80) in the player, (305, 160) to (315, 180) on screen.
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {{306, 170, true}, {314, 161, true}, {304, 170, false}, {316, 170, false},
                 {310, 159, false}, {310, 181, false}, {110, 70, false}};
    for (const Case& c : cases) {
        engine::Touch touch(1);
        // The points are written in world coordinates, while a touch starts from UI coordinates,
        // so they are converted first.
        touch.startAt(director()->convertToUI(engine::Vec2(c.x, c.y)));
        EXPECT_EQ(p->IsTouchSprite(&touch), c.hit) << c.x << "," << c.y;
    }
    // The same spot inside the rectangle no longer counts once its piece is hidden.
    p->GetPieceSprite(0)->setVisible(false);
    engine::Touch touch(2);
    touch.startAt(director()->convertToUI(engine::Vec2(310, 170)));
    EXPECT_FALSE(p->IsTouchSprite(&touch));
    EXPECT_FALSE(p->IsTouchSprite(nullptr));
}

TEST_F(BatchTest, ColourAndOpacityReachPiecesMadeBeforeAndAfter)
{
    CAniSpriteBatchNode* p = player(timedFolder());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getOpacity(), 255);
    EXPECT_EQ(p->getColor(), engine::Color3B(255, 255, 255));
    // Set while no piece exists: the batch has to remember both values and give them to the sprite
    // that the first tick makes.
    p->setOpacity(100);
    p->setColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(p->getOpacity(), 100);
    frames(1);
    ASSERT_NE(p->GetPieceSprite(0), nullptr);
    EXPECT_EQ(p->GetPieceSprite(0)->getOpacity(), 100);
    EXPECT_EQ(p->GetPieceSprite(0)->getColor(), engine::Color3B(10, 20, 30));
    p->setOpacity(40);
    EXPECT_EQ(p->GetPieceSprite(0)->getOpacity(), 40);
    EXPECT_EQ(p->getOpacity(), 40);
    EXPECT_TRUE(p->isOpacityModifyRGB());
    p->setOpacityModifyRGB(false);
    EXPECT_FALSE(p->isOpacityModifyRGB());
    // Cleared after the frame above, so the single operation found below comes from this direct
    // call to draw.
    engine::DrawRecorder::getInstance().clear();
    p->draw();
    ASSERT_EQ(engine::DrawRecorder::getInstance().ops().size(), 1u);
    EXPECT_EQ(engine::DrawRecorder::getInstance().ops()[0].kind, "batch");
}

// Unlike the synchronous creation, a missing texture does not make this one return null. The
// player is handed back at once and the failure is told later, by a callback with null; the ticker
// then never starts.
TEST_F(BatchTest, AsynchronousLoadCallsBackWithThePlayerOrNull)
{
    const std::string folder = timedFolder();
    struct Case {
        const char* label;
        std::string texture;
        bool started;
    } cases[] = {
        {"texture there", folder + "0_0.pvr.ccz", true},
        {"texture missing", folder + "7_7.pvr.ccz", false},
    };
    for (const Case& c : cases) {
        engine::RefPtr<LoadListener> listener = engine::RefPtr<LoadListener>::adopt(new LoadListener());
        engine::RefPtr<CAniSpriteBatchNode> p = CAniSpriteBatchNode::AnimationWithFile(
            c.texture, folder + "data.bsprite", 0.05f, listener.get(), &LoadListener::OnLoaded);
        ASSERT_NE(p, nullptr) << c.label;
        // Until the texture is in, the player has no texture, draws nothing and does not tick.
        EXPECT_EQ(p->getTexture(), nullptr) << c.label;
        ASSERT_NE(p->GetTicker(), nullptr);
        EXPECT_FLOAT_EQ(p->GetTicker()->GetTime(), 0.05f);
        EXPECT_FALSE(p->GetTicker()->IsRunning());
        // runUntil drives the loader's upload step and runs frames of zero length, so waiting for
        // the load adds no time to the animation.
        ASSERT_TRUE(runUntil([&] { return listener->calls > 0; })) << c.label;
        EXPECT_EQ(listener->calls, 1) << c.label;
        EXPECT_EQ(listener->got, c.started ? p.get() : nullptr) << c.label;
        EXPECT_EQ(p->getTexture() != nullptr, c.started) << c.label;
        EXPECT_EQ(p->GetTicker()->IsRunning(), c.started) << c.label;
        EXPECT_FLOAT_EQ(p->GetTicker()->GetTime(), 0.05f) << c.label;
        // Two more frames give a second callback the chance to show itself.
        frames(2);
        EXPECT_EQ(listener->calls, 1) << c.label;
    }
}

TEST_F(BatchTest, APendingLoadKeepsItsPlayerAndTarget)
{
    // A listener that reports into the test, since nobody else holds it.
    struct Witness : LoadListener {
        // The results are written through pointers into the test's locals, because the listener is
        // destroyed before the test reads them; counters kept inside it would be gone by then.
        int* heard = nullptr;
        bool* started = nullptr;
        bool* gone = nullptr;
        void OnHeard(engine::Object* player)
        {
            ++*heard;
            auto* batch = dynamic_cast<CAniSpriteBatchNode*>(player);
            *started = batch && batch->getTexture() && batch->GetTicker()->IsRunning();
        }
        ~Witness() override { *gone = true; }
    };
    int heard = 0;
    bool started = false, gone = false;
    Witness* witness = new Witness();
    witness->heard = &heard;
    witness->started = &started;
    witness->gone = &gone;
    const std::string folder = timedFolder();
    // The returned player is compared and then forgotten on purpose: the test keeps no reference
    // to it. The witness needs its three pointers set before this call, as the callback writes
    // through them.
    ASSERT_NE(CAniSpriteBatchNode::AnimationWithFile(folder + "0_0.pvr.ccz", folder + "data.bsprite", 0.1f, witness,
                                                     &Witness::OnHeard),
              nullptr);
    // The creator lets go of both; only the load holds them now.
    witness->release();
    engine::PoolManager::getInstance()->drain();
    EXPECT_FALSE(gone);
    // Waits for the destruction instead of the callback, since the load has to make the call
    // before it lets go of its target. One wait thus covers both, and the count is checked
    // afterwards.
    ASSERT_TRUE(runUntil([&] { return gone; }));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(started);
    // The player went with the load; the teardown finds nothing left.
    engine::PoolManager::getInstance()->drain();
}

// The extra reference keeps the ticker readable after the player has gone. The player must take
// its ticker off the scheduler as it is destroyed, since a reference held elsewhere would
// otherwise let the updates go on.
TEST_F(BatchTest, ADestroyedPlayerStopsItsTicker)
{
    CAniSpriteBatchNode* p = player(timedFolder());
    ASSERT_NE(p, nullptr);
    // Someone else still holds the ticker when the player goes.
    engine::RefPtr<Dax::CSpriteAnimation> ticker = p->GetTicker();
    engine::Scheduler* scheduler = director()->getScheduler();
    ASSERT_TRUE(scheduler->isScheduledSelector(&Dax::CSpriteAnimation::OnUpdate, ticker.get()));
    frames(2);
    p->removeFromParent();
    engine::PoolManager::getInstance()->drain();
    EXPECT_FALSE(scheduler->isScheduledSelector(&Dax::CSpriteAnimation::OnUpdate, ticker.get()));
    EXPECT_EQ(ticker->GetCurTick(), 2);
    frames(3); // a ticker still running would draw into the freed player here
    EXPECT_EQ(ticker->GetCurTick(), 2);
    // Run by hand, it has no player left to draw into.
    ticker->OnUpdate(0.1f);
    EXPECT_EQ(ticker->GetCurTick(), 3);
}

// Instance() raises a box when no manager exists, whereas GetInstance() answers null quietly,
// which is why the closing check of each faulty case uses the latter.
TEST_F(BatchTest, TheAnimationManagerFollowsTheSingletonRule)
{
    struct Case {
        const char* label;
        std::function<void()> run;
        const char* function; // in the box, or null for none
    } cases[] = {
        {"one instance", [] {
             Dax::CAnimationManager m;
             EXPECT_EQ(Dax::CAnimationManager::Instance(), &m);
             EXPECT_TRUE(m.Initialize());
             EXPECT_EQ(m.CreateAnimation("animation/test/walk/"), nullptr);
             EXPECT_EQ(m.GetAnimationCount(), 0u);
         }, nullptr},
        {"none", [] { EXPECT_EQ(Dax::CAnimationManager::Instance(), nullptr); }, "Instance"},
        {"a second one", [] {
             Dax::CAnimationManager first;
             engine::Alert::clearHistory();
             // A second manager reports itself, yet still takes over as the registered instance.
             Dax::CAnimationManager second;
             EXPECT_EQ(Dax::CAnimationManager::Instance(), &second);
             ASSERT_EQ(engine::Alert::history().size(), 1u);
             EXPECT_NE(engine::Alert::history()[0].text.find("function:CAnimationManager"), std::string::npos);
             // Drops the constructor's box, already checked, so that what remains for the loop
             // below is the one raised during destruction. Locals die in reverse order, which is
             // what puts second before first.
             engine::Alert::clearHistory();
             // second goes first and is the registered one; first then finds another (none).
         }, "~CAnimationManager"},
    };
    for (const Case& c : cases) {
        engine::Alert::clearHistory();
        c.run();
        std::vector<engine::Alert::Box> boxes = engine::Alert::history();
        if (!c.function) {
            EXPECT_TRUE(boxes.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.label;
        EXPECT_EQ(boxes[0].title, "Assert error") << c.label;
        EXPECT_NE(boxes[0].text.find("Classes/SDK/Animation/AnimationManager.cpp function:"), std::string::npos) << c.label;
        // The prefix "function:" is part of the search so that the constructor and the destructor,
        // whose names differ by the tilde alone, are told apart.
        EXPECT_NE(boxes[0].text.find(std::string("function:") + c.function), std::string::npos)
            << c.label << ": " << boxes[0].text;
        EXPECT_EQ(Dax::CAnimationManager::GetInstance(), nullptr) << c.label;
    }
}

} // namespace
