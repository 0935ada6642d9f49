// BSprite files: writer -> reader, timing queries and the parsed-file cache.
#include "AnimFixture.h"

namespace {

// Builds small sprite files in memory, writes them below the asset folder and reads them back
// through m_formats, which parses a file and keeps the model by its path. The tests check the
// records, the rectangles and frame times worked out from them, and when a file is read again. A
// test that needs two files gives each its own folder.
class BSpriteTest : public AnimTest {
protected:
    // folder must end in a slash, as the file name is simply appended. A failed write is recorded
    // but does not stop the call, and a path that has already been parsed answers with its old
    // model.
    const CAnimationCreator* parse(const std::string& folder, const animw::BSpriteWriter& w)
    {
        EXPECT_TRUE(animw::WriteFile(asset(folder + "data.bsprite"), w.Serialize()));
        return m_formats->GetAnimationCreator(folder + "data.bsprite");
    }
};

} // namespace

TEST_F(BSpriteTest, RecordsRoundTripWithNegatedYAndUnsignedBytes)
{
    animw::BSpriteWriter w;
    // Module 200 is stored as (200, -200, 210, 20) and read back just so: a module's y keeps its
    // sign, unlike the y of frame modules and anim frames.
    for (int i = 0; i < 201; ++i)
        w.AddModule(i, -i, 10 + i, 20);
    // Read as a signed byte, 200 would come back as -56. The y of 13 comes back as -13.
    w.AddFrameModule(200, -7, 13, 3);   // module index byte above 127
    w.AddFrameModule(1, 300, -40, 0);
    w.AddFrame(0, 2);
    w.AddAnimFrame(0, 250, -5, 9, 1);   // time byte above 127
    w.AddAnimation(0, 1);
    const CAnimationCreator* c = parse("animation/rt/", w);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GetAnimationModule().size(), 201u);
    EXPECT_EQ(c->GetAnimationModule()[200].x, 200);
    EXPECT_EQ(c->GetAnimationModule()[200].y, -200);
    EXPECT_EQ(c->GetAnimationModule()[200].width, 210);
    ASSERT_EQ(c->GetAnimationFrameModule().size(), 2u);
    const AnimationFrameModule& fm = c->GetAnimationFrameModule()[0];
    EXPECT_EQ(fm.module, 200);
    EXPECT_EQ(fm.x, -7);
    EXPECT_EQ(fm.y, -13);
    EXPECT_EQ(fm.flags, 3);
    EXPECT_EQ(c->GetAnimationFrameModule()[1].y, 40);
    ASSERT_EQ(c->GetAnimationFrame().size(), 1u);
    EXPECT_EQ(c->GetAnimationFrame()[0].first, 0);
    EXPECT_EQ(c->GetAnimationFrame()[0].count, 2);
    ASSERT_EQ(c->GetAnimationAnimFrame().size(), 1u);
    const AnimationAnimFrame& af = c->GetAnimationAnimFrame()[0];
    EXPECT_EQ(af.frame, 0);
    EXPECT_EQ(af.time, 250);
    EXPECT_EQ(af.x, -5);
    EXPECT_EQ(af.y, -9);
    EXPECT_EQ(af.flags, 1);
    ASSERT_EQ(c->GetAnimationData().size(), 1u);
    EXPECT_EQ(c->GetAnimationData()[0].count, 1);
    EXPECT_TRUE(engine::Alert::history().empty());
}

TEST_F(BSpriteTest, FirstFrameRectangleAndItsMirror)
{
    animw::BSpriteWriter w;
    int a = w.AddModule(0, 0, 40, 80);
    int b = w.AddModule(0, 0, 30, 20);
    // Stored y: -80 and -10 -> pieces (-20, -160, 40, 80) and (10, -30, 30, 20); shifted by (5, -3).
    w.AddFrameModule(a, -20, 80);
    w.AddFrameModule(b, 10, 10);
    w.AddFrame(0, 2);
    w.AddAnimFrame(0, 1, 5, 3);
    w.AddAnimation(0, 1);
    CAnimationCreator* c = m_formats->GetAnimationCreator("");
    EXPECT_EQ(c, nullptr);
    const CAnimationCreator* parsed = parse("animation/rect/", w);
    ASSERT_NE(parsed, nullptr);
    engine::Rect r = const_cast<CAnimationCreator*>(parsed)->GetRect(0);
    // The two pieces span x -20 to 40 and y -160 to -10, a box of 60 by 150 at (-20, -160); the
    // shift by (5, -3) moves it to (-15, -163).
    EXPECT_EQ(r, engine::Rect(-15, -163, 60, 150));
    engine::Rect m = const_cast<CAnimationCreator*>(parsed)->GetRect(1);
    // Mirroring flips the box about x = 0: its right edge at -15 + 60 = 45 becomes the left edge
    // at -45, while y and size stay.
    EXPECT_EQ(m, engine::Rect(-45, -163, 60, 150));
    EXPECT_EQ(const_cast<CAnimationCreator*>(parsed)->GetRect(2), r);
}

TEST_F(BSpriteTest, AnimFrameKShowsForTheTimeOfFrameKMinusOne)
{
    animw::BSpriteWriter w;
    int m = w.AddModule(0, 0, 8, 8);
    w.AddSimpleAnimation({animw::FrameModule{m, 0, 8, 0}}, {3, 2, 4});
    const CAnimationCreator* c = parse("animation/timing/", w);
    ASSERT_NE(c, nullptr);
    int total = -1;
    ASSERT_TRUE(c->GetFrameMaxNum(0, total));
    EXPECT_EQ(total, 9);
    // tick -> anim frame (relative), -1 for none
    const int expected[] = {0, 1, 1, 1, 2, 2, -1, -1, -1, -1};
    for (int tick = 0; tick < 10; ++tick) {
        int af = -7;
        bool found = c->GetAnimaFrameID(0, tick, af);
        EXPECT_EQ(found ? af : -1, expected[tick]) << "tick " << tick;
    }
    int af = -7;
    EXPECT_TRUE(c->GetAnimaFrameID(0, -5, af));
    EXPECT_EQ(af, 0);
    for (int id : {-1, 1, 2}) {
        int t = 123;
        EXPECT_FALSE(c->GetFrameMaxNum(id, t));
        EXPECT_EQ(t, 123);
        EXPECT_FALSE(c->GetAnimaFrameID(id, 0, af));
    }
}

TEST_F(BSpriteTest, EmptyAndNegativeCountsReadNoRecords)
{
    animw::BSpriteWriter empty;
    const CAnimationCreator* c = parse("animation/empty/", empty);
    ASSERT_NE(c, nullptr);
    int t = 0, af = 0;
    EXPECT_FALSE(c->GetFrameMaxNum(0, t));
    EXPECT_FALSE(c->GetAnimaFrameID(0, 0, af));

    // A module count of -1 with no module bytes: the next section follows at once.
    animw::BSpriteWriter neg;
    neg.OverrideCount(animw::BSpriteWriter::kModules, -1);
    neg.AddFrameModule(3, 1, 2);
    neg.AddFrame(0, 1);
    neg.AddAnimFrame(0, 4);
    neg.AddAnimation(0, 1);
    c = parse("animation/neg/", neg);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->GetAnimationModule().empty());
    EXPECT_EQ(c->GetAnimationFrameModule().size(), 1u);
    ASSERT_TRUE(c->GetFrameMaxNum(0, t));
    EXPECT_EQ(t, 4);
}

TEST_F(BSpriteTest, IndexesOutOfRangeAnswerFalse)
{
    animw::BSpriteWriter w;
    w.AddAnimFrame(0, 2);
    w.AddAnimation(0, 3); // runs past the one anim frame
    const CAnimationCreator* c = parse("animation/range/", w);
    ASSERT_NE(c, nullptr);
    int t = 55, af = 0;
    // The total needs the times of all three anim frames and only one is stored, so the call fails
    // and leaves t alone.
    EXPECT_FALSE(c->GetFrameMaxNum(0, t));
    EXPECT_EQ(t, 55);
    EXPECT_TRUE(c->GetAnimaFrameID(0, 0, af));
    // Tick 3 lies past the stored time of 2, so the search needs a second record that is not
    // there. Tick 0 is settled by the first.
    EXPECT_FALSE(c->GetAnimaFrameID(0, 3, af));
}

TEST_F(BSpriteTest, FileIsParsedOncePerPath)
{
    animw::BSpriteWriter w;
    w.AddSimpleAnimation({animw::FrameModule{w.AddModule(0, 0, 4, 4), 0, 4, 0}}, {1});
    const CAnimationCreator* first = parse("animation/once/", w);
    ASSERT_NE(first, nullptr);
    // Changing the file no longer matters: the cached model answers.
    animw::BSpriteWriter other;
    ASSERT_TRUE(animw::WriteFile(asset("animation/once/data.bsprite"), other.Serialize()));
    EXPECT_EQ(m_formats->GetAnimationCreator("animation/once/data.bsprite"), first);
    EXPECT_EQ(first->GetAnimationData().size(), 1u);
    EXPECT_EQ(m_formats->GetCachedCount(), 1u);

    // A missing file is looked for again on the next request.
    EXPECT_EQ(m_formats->GetAnimationCreator("animation/later/data.bsprite"), nullptr);
    ASSERT_TRUE(animw::WriteFile(asset("animation/later/data.bsprite"), w.Serialize()));
    EXPECT_NE(m_formats->GetAnimationCreator("animation/later/data.bsprite"), nullptr);
    EXPECT_EQ(m_formats->GetCachedCount(), 2u);
}

TEST_F(BSpriteTest, TruncatedFileFailsOnceAndIsRetried)
{
    animw::BSpriteWriter w;
    int m = w.AddModule(0, 0, 8, 8);
    w.AddSimpleAnimation({animw::FrameModule{m, 0, 8, 0}}, {1, 2, 3, 4});
    animw::Bytes full = w.Serialize();
    // Cut inside the anim-frame section.
    size_t cut = w.SectionOffset(animw::BSpriteWriter::kAnimFrames) + 2 + 7 + 3;
    // Cuts within the anim frames, after one byte, and one byte before the end. All use one path,
    // so each later round also shows that the failed load before it was not kept.
    for (size_t len : {cut, size_t(1), full.size() - 1}) {
        SCOPED_TRACE(len);
        engine::Alert::clearHistory();
        ASSERT_TRUE(animw::WriteFile(asset("animation/cut/data.bsprite"), animw::Bytes(full.begin(), full.begin() + len)));
        EXPECT_EQ(m_formats->GetAnimationCreator("animation/cut/data.bsprite"), nullptr);
        std::vector<engine::Alert::Box> boxes = engine::Alert::history();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Error");
        EXPECT_EQ(boxes[0].text, "Load BSprite Error");
        EXPECT_EQ(m_formats->GetCachedCount(), 0u);
    }
    // The mended file is read on the next request.
    ASSERT_TRUE(animw::WriteFile(asset("animation/cut/data.bsprite"), full));
    const CAnimationCreator* c = m_formats->GetAnimationCreator("animation/cut/data.bsprite");
    ASSERT_NE(c, nullptr);
    int t = 0;
    EXPECT_TRUE(c->GetFrameMaxNum(0, t));
    EXPECT_EQ(t, 10);
}

TEST_F(BSpriteTest, CacheIsASingleton)
{
    EXPECT_EQ(CAniFormatMananger::Instance(), m_formats.get());
    engine::Alert::clearHistory();
    {
        // A second manager takes over Instance and raises an assert box, but its construction
        // still goes through.
        CAniFormatMananger second;
        EXPECT_EQ(CAniFormatMananger::Instance(), &second);
        ASSERT_EQ(engine::Alert::history().size(), 1u);
        EXPECT_EQ(engine::Alert::history()[0].title, "Assert error");
        EXPECT_NE(engine::Alert::history()[0].text.find("Classes/SDK/Animation/AnimationCreator function:CAniFormatMananger"),
                  std::string::npos);
    }
    // Destroying it leaves no instance at all: the pointer does not go back to m_formats, although
    // that object still lives.
    EXPECT_EQ(CAniFormatMananger::Instance(), nullptr);
    // The old manager has to go first. With reset(new ...) alone the new one would be built while
    // the old still lived, and the old destructor would run last.
    m_formats.reset();
    m_formats.reset(new CAniFormatMananger());
    EXPECT_EQ(CAniFormatMananger::Instance(), m_formats.get());
}
