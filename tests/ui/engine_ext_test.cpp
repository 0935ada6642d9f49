// The engine stand-in's pieces the toolkit draws with: image headers, the
// texture and frame caches, sprites, batches, labels, render targets.

#include "UiFixture.h"

#include "Engine/ImageInfo.h"
#include "Engine/Label.h"
#include "Engine/NinePatch.h"
#include "Engine/RenderTexture.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"

using engine::ImageKind;
using engine::PixelFormat;

namespace {

struct HeaderCase {
    const char* label;
    uiw::Bytes bytes;
    ImageKind kind;
    ImageKind inner;
    unsigned width, height;
    PixelFormat format;
};

std::vector<HeaderCase> HeaderCases()
{
    const uint8_t rgba[4] = {8, 8, 8, 8};
    const uint8_t rgb565[4] = {5, 6, 5, 0};
    return {
        {"png rgba", uiw::PngHeader(64, 32, 6), ImageKind::Png, ImageKind::Unknown, 64, 32, PixelFormat::RGBA8888},
        {"png rgb", uiw::PngHeader(3, 5, 2), ImageKind::Png, ImageKind::Unknown, 3, 5, PixelFormat::RGB888},
        {"png grey", uiw::PngHeader(7, 9, 0), ImageKind::Png, ImageKind::Unknown, 7, 9, PixelFormat::I8},
        {"pvr2 4444", uiw::PvrV2Header(128, 256, 0x10), ImageKind::Pvr, ImageKind::Unknown, 128, 256,
         PixelFormat::RGBA4444},
        {"pvr2 pvrtc4", uiw::PvrV2Header(512, 512, 0x19), ImageKind::Pvr, ImageKind::Unknown, 512, 512,
         PixelFormat::PVRTC4},
        {"pvr3 rgba8888", uiw::PvrV3Header(100, 200, uiw::PvrV3Channels("rgba", rgba)), ImageKind::Pvr,
         ImageKind::Unknown, 100, 200, PixelFormat::RGBA8888},
        {"pvr3 rgb565", uiw::PvrV3Header(16, 8, uiw::PvrV3Channels("rgb", rgb565)), ImageKind::Pvr,
         ImageKind::Unknown, 16, 8, PixelFormat::RGB565},
        {"pvr3 etc", uiw::PvrV3Header(32, 32, 6), ImageKind::Pvr, ImageKind::Unknown, 32, 32, PixelFormat::ETC},
        {"ccz of pvr2", uiw::CczWrap(uiw::PvrV2Header(1024, 512, 0x12)), ImageKind::Ccz, ImageKind::Pvr, 1024, 512,
         PixelFormat::RGBA8888},
        {"ccz of png", uiw::CczWrap(uiw::PngHeader(20, 10)), ImageKind::Ccz, ImageKind::Png, 20, 10,
         PixelFormat::RGBA8888},
        {"tiny", uiw::TinyImage(48, 24, 2), ImageKind::Tiny, ImageKind::Unknown, 48, 24, PixelFormat::RGB565},
    };
}

} // namespace

TEST(ImageInfoTest, SizeAndFormatComeFromTheHeader)
{
    for (const HeaderCase& c : HeaderCases()) {
        SCOPED_TRACE(c.label);
        engine::ImageInfo info;
        ASSERT_TRUE(engine::readImageInfo(c.bytes.data(), c.bytes.size(), info));
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.innerKind, c.inner);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.format, c.format) << engine::pixelFormatName(info.format);
    }
}

TEST(ImageInfoTest, RefusesWhatItCannotRead)
{
    uiw::Bytes png = uiw::PngHeader(8, 8);
    uiw::Bytes cut(png.begin(), png.begin() + 20);
    uiw::Bytes notImage = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'};
    uiw::Bytes cczV3 = uiw::CczWrap(uiw::PvrV2Header(4, 4, 0x12), 0, 3);
    uiw::Bytes cczBzip = uiw::CczWrap(uiw::PvrV2Header(4, 4, 0x12), 1, 2);
    uiw::Bytes cczBroken = uiw::CczWrap(uiw::PvrV2Header(4, 4, 0x12));
    for (size_t i = 16; i < cczBroken.size(); ++i)
        cczBroken[i] = 0xAA;
    const std::pair<const char*, uiw::Bytes*> cases[] = {
        {"cut png", &cut}, {"text", &notImage}, {"ccz version 3", &cczV3},
        {"ccz compression 1", &cczBzip}, {"ccz damaged stream", &cczBroken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        engine::ImageInfo info;
        EXPECT_FALSE(engine::readImageInfo(c.second->data(), c.second->size(), info));
        EXPECT_EQ(info.width, 0u);
    }
    engine::ImageInfo info;
    EXPECT_FALSE(engine::readImageInfo(nullptr, 10, info));
}

using TextureCacheTest = UiTest;

TEST_F(TextureCacheTest, FullPathAndRelativeNameAreOneKey)
{
    ASSERT_TRUE(uiw::SaveBytes(asset("img/a.png"), uiw::PngHeader(64, 32)));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    size_t before = cache->getTextureCount();
    engine::Texture* rel = cache->addImage("img/a.png");
    ASSERT_NE(rel, nullptr);
    EXPECT_EQ(cache->addImage(asset("img/a.png")), rel);
    EXPECT_EQ(cache->addImage(m_root + "//img/./a.png"), rel);
    EXPECT_EQ(cache->textureForKey("img/a.png"), rel);
    EXPECT_EQ(cache->getTextureCount(), before + 1);
    EXPECT_EQ(rel->getPixelsWide(), 64u);
    EXPECT_EQ(rel->getPixelsHigh(), 32u);
    EXPECT_EQ(rel->retainCount(), 1u);
    EXPECT_EQ(cache->addImage("img/missing.png"), nullptr);
}

TEST_F(TextureCacheTest, ReferenceCountsAreExactAndUnusedTexturesGo)
{
    ASSERT_TRUE(uiw::SaveBytes(asset("img/a.png"), uiw::PngHeader(8, 8)));
    ASSERT_TRUE(uiw::SaveBytes(asset("img/b.png"), uiw::PngHeader(8, 8)));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture* a = cache->addImage("img/a.png");
    engine::Texture* b = cache->addImage("img/b.png");
    ASSERT_TRUE(a && b);
    engine::Sprite* holder = engine::Sprite::create("img/a.png");
    ASSERT_NE(holder, nullptr);
    holder->retain();
    drain();
    EXPECT_EQ(a->retainCount(), 2u); // cache + sprite
    EXPECT_EQ(b->retainCount(), 1u);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("img/a.png"), a);
    EXPECT_EQ(cache->textureForKey("img/b.png"), nullptr);
    EXPECT_EQ(a->retainCount(), 2u); // kept: the sprite still uses it
    holder->release();
    EXPECT_EQ(a->retainCount(), 1u); // the cache's own reference
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("img/a.png"), nullptr);
}

TEST_F(TextureCacheTest, SheetFramesAndSprites)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* icon = frames->spriteFrameByName("icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getRect(), engine::Rect(100, 0, 40, 40));
    EXPECT_EQ(icon->getTexture(), engine::TextureCache::getInstance()->textureForKey("ui/sheet.vimg"));

    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName("icon.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size(40, 40));
    EXPECT_EQ(s->getFrameName(), "icon.png");
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("nope.png"), nullptr);
    EXPECT_EQ(engine::Sprite::createWithTexture(nullptr, engine::Rect(0, 0, 1, 1)), nullptr);
    EXPECT_FALSE(frames->addSpriteFramesWithFile("ui/none.plist"));
}

TEST_F(TextureCacheTest, BatchTakesOnlySpritesOfItsTexture)
{
    ASSERT_TRUE(uiw::SaveBytes(asset("img/other.png"), uiw::PngHeader(8, 8)));
    engine::Texture* sheet = engine::TextureCache::getInstance()->textureForKey("ui/sheet.vimg");
    engine::SpriteBatch* batch = engine::SpriteBatch::createWithTexture(sheet, 29);
    batch->addChild(engine::Sprite::createWithSpriteFrameName("bg.png"));
    batch->addChild(engine::Sprite::create("img/other.png"), 0);
    batch->addChild(engine::Node::create(), 0, 5);
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(batch->getCapacity(), 29u);
    drain();
}

TEST_F(TextureCacheTest, NinePatchCentres)
{
    engine::NinePatch* plain = engine::NinePatch::create("bg.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->hasDefaultCentre());
    EXPECT_EQ(plain->getContentSize(), engine::Size(100, 50));
    engine::NinePatch* capped =
        engine::NinePatch::createWithSpriteFrameName("bg.png", engine::Rect(10, 5, 80, 40));
    ASSERT_NE(capped, nullptr);
    EXPECT_FALSE(capped->hasDefaultCentre());
    EXPECT_EQ(capped->getCapInsets(), engine::Rect(10, 5, 80, 40));
    EXPECT_EQ(engine::NinePatch::create("nope.png"), nullptr);
    drain();
}

TEST(LabelTest, MetricsModel)
{
    struct Case {
        const char* text;
        float size;
        float width, height;
    } cases[] = {
        {"A", 22, 11, 27},
        {"AB", 22, 22, 27},
        {"\xE4\xB8\xAD", 22, 22, 27},               // 中
        {"e\xCC\x81", 22, 11, 27},                  // e + combining acute
        {"\xE2\xB8\xBA", 22, 44, 27},               // two-em dash
        {"\xE2\xB8\xBB", 20, 60, 25},               // three-em dash
        {"\xD0\xB4\xD0\xB4", 16, 32, 20},           // two Cyrillic letters
        {"", 18, 0, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Size s = engine::Label::measure(c.text, c.size);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
    }
    EXPECT_EQ(engine::Label::create("A", "x", 0.5f), nullptr);
    engine::PoolManager::getInstance()->drain();
}

TEST(LabelTest, WrappedMetrics)
{
    // Size 14: ASCII 7 wide, CJK 14, lines 17 high.
    struct Case {
        const char* name;
        std::string text;
        float wrap;
        float width, height;
        int lines;
    } cases[] = {
        {"no limit", "abcdef", 0, 42, 17, 1},
        {"fits", "abcd", 28, 28, 17, 1},
        {"breaks before the overflow", "abcde", 28, 28, 34, 2},
        {"cjk", "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", 30, 28, 34, 2},
        {"newline", "ab\ncd", 0, 14, 34, 2},
        {"a glyph wider than the limit keeps its own line", "\xE4\xB8\xAD\xE4\xB8\xAD", 10, 14, 34, 2},
        {"empty", "", 100, 0, 17, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int lines = 0;
        engine::Size s = engine::Label::measure(c.text, 14, c.wrap, &lines);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(lines, c.lines);
    }
    // A label with dimensions takes their width, and the wrapped height when none is given.
    engine::Label* label = engine::Label::create("abcde", "x", 14, engine::Size(28, 0), engine::TextHAlignment::Center,
                                                 engine::TextVAlignment::Top);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize().width, 28.f);
    EXPECT_EQ(label->getContentSize().height, 34.f);
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Center);
    label = engine::Label::create("ab", "x", 14, engine::Size(100, 50), engine::TextHAlignment::Left, engine::TextVAlignment::Bottom);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize().width, 100.f);
    EXPECT_EQ(label->getContentSize().height, 50.f);
    EXPECT_EQ(engine::Label::create("a", "x", 0.5f, engine::Size(10, 0), engine::TextHAlignment::Left,
                                    engine::TextVAlignment::Top),
              nullptr);
    engine::PoolManager::getInstance()->drain();
}

TEST_F(TextureCacheTest, RenderTargetRecordsWhatIsDrawnIntoIt)
{
    engine::RenderTexture* rt = engine::RenderTexture::create(64, 32, engine::PixelFormat::RGBA8888);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(engine::RenderTexture::create(0, 32, engine::PixelFormat::RGBA8888), nullptr);
    rt->clear(0, 0, 0, 0);
    engine::Label* label = engine::Label::create("Hi", "DroidSans", 22);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(engine::Vec2(3, 4));
    label->setColor(engine::Color3B(20, 20, 20));
    size_t screenBefore = engine::DrawRecorder::getInstance().ops().size();
    rt->begin();
    label->visit();
    rt->end();
    label->visit(); // on screen
    ASSERT_EQ(rt->getDraws().size(), 2u);
    EXPECT_EQ(rt->getDraws()[0].kind, "clear");
    EXPECT_EQ(rt->getDraws()[1].kind, "label");
    EXPECT_EQ(rt->getDraws()[1].detail, "Hi");
    EXPECT_EQ(rt->getDraws()[1].position, engine::Vec2(3, 4));
    EXPECT_EQ(rt->getDraws()[1].color, engine::Color3B(20, 20, 20));
    EXPECT_EQ(engine::DrawRecorder::getInstance().ops().size(), screenBefore + 1);
    drain();
}

TEST_F(TextureCacheTest, DrawsCarryTheScissorState)
{
    engine::DrawRecorder& rec = engine::DrawRecorder::getInstance();
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName("icon.png");
    rec.setScissorRect(engine::Rect(1, 2, 30, 40));
    rec.setScissorEnabled(true);
    s->visit();
    rec.setScissorEnabled(false);
    s->visit();
    ASSERT_GE(rec.ops().size(), 2u);
    const engine::DrawOp& clipped = rec.ops()[rec.ops().size() - 2];
    EXPECT_TRUE(clipped.scissorOn);
    EXPECT_EQ(clipped.scissor, engine::Rect(1, 2, 30, 40));
    EXPECT_EQ(clipped.detail, "icon.png");
    EXPECT_FALSE(rec.ops().back().scissorOn);
    drain();
}
