// Texture cache additions: images from bytes already read, and asynchronous loads.
#include "AnimFixture.h"
#include "ui/ImageFixture.h"

namespace {
// Gives the tests short access to the engine's shared texture cache; lookups by key go through the
// cached helper of the base fixture.
class TextureCacheTest : public AnimTest {
protected:
    engine::TextureCache* cache() { return engine::TextureCache::getInstance(); }
};
} // namespace

TEST_F(TextureCacheTest, BytesBecomeATextureUnderTheirKey)
{
    animw::Bytes tiny = uiw::TinyImage(64, 32, 3);
    engine::Texture* t = cache()->addImageEx("pages/a.pvr.ccz", tiny.data(), tiny.size());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 64u);
    EXPECT_EQ(t->getPixelsHigh(), 32u);
    EXPECT_EQ(t->getPixelFormat(), engine::PixelFormat::RGBA4444);
    EXPECT_EQ(cached("pages/a.pvr.ccz"), t);
    EXPECT_EQ(t->retainCount(), 1u) << "held by the cache alone";
    // A cached key keeps its texture.
    animw::Bytes other = uiw::TinyImage(8, 8, 0);
    // The second image is valid and has another size, yet the first texture comes back: the key
    // alone decides, and the new bytes do not replace it.
    EXPECT_EQ(cache()->addImageEx("pages/a.pvr.ccz", other.data(), other.size()), t);

    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Bytes that are no image, missing bytes and an empty key all give null. The junk key must
    // also stay out of the cache, or a later load under it would find an entry.
    EXPECT_EQ(cache()->addImageEx("pages/junk", junk, sizeof junk), nullptr);
    EXPECT_EQ(cache()->addImageEx("pages/none", nullptr, 0), nullptr);
    EXPECT_EQ(cache()->addImageEx("", tiny.data(), tiny.size()), nullptr);
    EXPECT_EQ(cached("pages/junk"), nullptr);
}

TEST_F(TextureCacheTest, AsyncLoadsFinishOnTheMainThreadInALaterFrame)
{
    ASSERT_TRUE(animw::WriteFile(asset("img/b.png"), uiw::PngHeader(30, 20)));
    std::vector<engine::Texture*> got;
    int calls = 0;
    // The callback writes to locals by reference, so the test has to wait for every load before it
    // returns. A failed load calls back too, with null, which is why two calls are awaited.
    auto done = [&](engine::Texture* t) {
        got.push_back(t);
        ++calls;
    };
    cache()->addImageAsync("img/b.png", done);
    cache()->addImageAsync("img/missing.png", done);
    EXPECT_EQ(calls, 0) << "never inside the call";
    ASSERT_TRUE(runUntil([&] { return calls == 2; }));
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->getPixelsWide(), 30u);
    EXPECT_EQ(cached("img/b.png"), got[0]);
    EXPECT_EQ(got[1], nullptr);

    // Already cached: answered by the next frame with the same texture.
    cache()->addImageAsync("img/b.png", done);
    // Even a cached texture is not delivered inside the call, so callers can rely on the callback
    // coming later.
    EXPECT_EQ(calls, 2);
    frames(1);
    ASSERT_EQ(calls, 3);
    EXPECT_EQ(got[2], got[0]);
}
