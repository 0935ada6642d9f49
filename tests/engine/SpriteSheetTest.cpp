// Sprite-sheet property lists that are damaged: names missing from tags, nesting far
// deeper than a sheet has, frame strings with signs or points that are no numbers.
// The reader refuses what it cannot trust and never hangs or recurses without end.

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "EngineFixture.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "ui/ImageFixture.h"

namespace {

class SpriteSheetTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_tmp.reset(new TempDir("sheets"));
        engine::Files::getInstance()->setAssetRoot(m_tmp->path());
        ASSERT_TRUE(uiw::SaveBytes(m_tmp->path() + "/ui/sheet.vimg", uiw::TinyImage(64, 64)));
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Files::destroyInstance();
        m_tmp.reset();
        EngineTest::TearDown();
    }

    bool load(const std::string& text)
    {
        EXPECT_TRUE(uiw::SaveText(m_tmp->path() + "/ui/s.plist", text));
        return engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/s.plist");
    }

    static uiw::SheetFrame frame(const std::string& name, const std::string& text = std::string())
    {
        uiw::SheetFrame f;
        f.name = name;
        f.x = 1, f.y = 2, f.w = 3, f.h = 4;
        f.frameText = text;
        return f;
    }

    std::unique_ptr<TempDir> m_tmp;
};

TEST_F(SpriteSheetTest, TagsWithoutANameRefuseTheSheet)
{
    // The frame name is written into its key as given, tag characters and all.
    const char* damaged[] = {"a< x>", "a</ x>", "a</>", "a<>"};
    for (const char* name : damaged) {
        SCOPED_TRACE(name);
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        const bool loaded = load(uiw::SheetPlist("sheet.vimg", {frame(name), frame("b.png")}));
        if (std::string(name) == "a<>") {
            // An empty tag is skipped like a declaration, the rest of the sheet stays in step.
            EXPECT_TRUE(loaded);
        } else {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getFrameCount(), 0u);
        }
    }
}

TEST_F(SpriteSheetTest, NestingIsBoundedAtEveryDepth)
{
    struct Case {
        const char* container;
        int depth;
        bool loads;
    };
    // The sheet's own dictionaries take three levels above the nested ones.
    const Case cases[] = {
        {"array", 4, true}, {"dict", 4, true}, {"array", 29, true},
        {"array", 30, false}, {"dict", 30, false}, {"array", 10000, false}, {"dict", 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " x" + std::to_string(c.depth));
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EXPECT_EQ(load(uiw::NestedSheetPlist("sheet.vimg", c.container, c.depth)), c.loads);
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("deep.png") != nullptr, c.loads);
    }
}

TEST_F(SpriteSheetTest, FrameStringsThatAreNoNumbersLeaveAnEmptyRectangle)
{
    struct Case {
        const char* text;
        engine::Rect rect;
    };
    const Case cases[] = {
        {"{{5,6},{7,8}}", engine::Rect(5, 6, 7, 8)},
        {"{{-5,.5},{7,-8}}", engine::Rect(-5, 0.5f, 7, -8)},
        {"{{-,0},{4,4}}", engine::Rect()},
        {"{{1,2},{3,.}}", engine::Rect()},
        {"{{1,2},{3,4}}-", engine::Rect()},
        {"{{1e99,2},{3,4}}", engine::Rect()},
        {"{{1,2}}", engine::Rect()},
    };
    std::vector<uiw::SheetFrame> frames;
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        frames.push_back(frame("f" + std::to_string(i) + ".png", cases[i].text));
    ASSERT_TRUE(load(uiw::SheetPlist("sheet.vimg", frames)));
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(cases[i].text);
        engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frames[i].name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), cases[i].rect);
    }
}

TEST_F(SpriteSheetTest, RemovalBySheetTakesOnlyTheFramesThatSheetStillOwns)
{
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(uiw::SaveText(m_tmp->path() + "/ui/a.plist",
                              uiw::SheetPlist("sheet.vimg", {frame("a1.png"), frame("shared.png"), frame("mine.png")})));
    ASSERT_TRUE(uiw::SaveText(m_tmp->path() + "/ui/b.plist", uiw::SheetPlist("sheet.vimg", {frame("b1.png")})));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/a.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/b.plist"));
    // Another sheet and a direct addition take over two of a.plist's names.
    ASSERT_TRUE(uiw::SaveText(m_tmp->path() + "/ui/c.plist", uiw::SheetPlist("sheet.vimg", {frame("shared.png")})));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/c.plist"));
    engine::SpriteFrame* own = engine::SpriteFrame::create(cache->spriteFrameByName("b1.png")->getTexture(),
                                                           engine::Rect(0, 0, 1, 1));
    cache->addSpriteFrame(own, "mine.png");
    ASSERT_EQ(cache->getFrameCount(), 4u);

    cache->removeSpriteFramesFromFile("ui/a.plist");
    EXPECT_EQ(cache->spriteFrameByName("a1.png"), nullptr);
    EXPECT_NE(cache->spriteFrameByName("shared.png"), nullptr) << "c.plist owns it now";
    EXPECT_EQ(cache->spriteFrameByName("mine.png"), own);
    EXPECT_NE(cache->spriteFrameByName("b1.png"), nullptr);
    EXPECT_EQ(cache->getFrameCount(), 3u);

    // A sheet never loaded, or removed twice, changes nothing.
    cache->removeSpriteFramesFromFile("ui/none.plist");
    cache->removeSpriteFramesFromFile("ui/a.plist");
    EXPECT_EQ(cache->getFrameCount(), 3u);
    cache->removeSpriteFramesFromFile("ui/c.plist");
    EXPECT_EQ(cache->spriteFrameByName("shared.png"), nullptr);
    // Loaded again after its removal, the sheet is removable again.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/a.plist"));
    cache->removeSpriteFramesFromFile("ui/a.plist");
    EXPECT_EQ(cache->spriteFrameByName("a1.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("mine.png"), nullptr) << "the reload took the name back";
    EXPECT_EQ(cache->getFrameCount(), 1u);
}

} // namespace
