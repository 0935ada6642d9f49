// The texture cache remembers the key each name resolves to; a change of Files' roots or
// redirection, or a new Files instance, must send the same name to the new file.

#include <memory>
#include <string>

#include "TempDir.h"
#include "EngineFixture.h"
#include "Engine/Files.h"
#include "Engine/TextureCache.h"
#include "ui/ImageFixture.h"

namespace {

class TextureKeyCacheTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_tmp.reset(new TempDir("texture-keys"));
        root = m_tmp->path();
        // The same name in two roots, told apart by their sizes.
        ASSERT_TRUE(uiw::SaveBytes(root + "/one/a.vimg", uiw::TinyImage(64, 64)));
        ASSERT_TRUE(uiw::SaveBytes(root + "/two/a.vimg", uiw::TinyImage(32, 16)));
        ASSERT_TRUE(uiw::SaveBytes(root + "/store/game/sub/a.vimg", uiw::TinyImage(8, 4)));
        engine::Files::getInstance()->setAssetRoot(root + "/one");
    }
    void TearDown() override
    {
        engine::TextureCache::destroyInstance();
        engine::Files::destroyInstance();
        m_tmp.reset();
        EngineTest::TearDown();
    }
    static engine::TextureCache* cache() { return engine::TextureCache::getInstance(); }
    static unsigned wideOf(const char* name)
    {
        engine::Texture* texture = cache()->addImage(name);
        return texture ? texture->getPixelsWide() : 0;
    }

    std::unique_ptr<TempDir> m_tmp;
    std::string root;
};

TEST_F(TextureKeyCacheTest, ANewAssetRootSendsTheNameToTheNewFile)
{
    EXPECT_EQ(wideOf("a.vimg"), 64u);
    EXPECT_EQ(wideOf("a.vimg"), 64u) << "looked up again from the remembered key";
    engine::Files::getInstance()->setAssetRoot(root + "/two");
    EXPECT_EQ(cache()->textureForKey("a.vimg"), nullptr) << "the new root's file is not loaded yet";
    EXPECT_EQ(wideOf("a.vimg"), 32u);
    ASSERT_NE(cache()->textureForKey("a.vimg"), nullptr);
    EXPECT_EQ(cache()->textureForKey("a.vimg")->getKey(), root + "/two/a.vimg");
    engine::Files::getInstance()->setAssetRoot(root + "/one");
    EXPECT_EQ(wideOf("a.vimg"), 64u) << "back to the first root";
}

TEST_F(TextureKeyCacheTest, RedirectionToStorageAndBackIsFollowed)
{
    EXPECT_EQ(wideOf("a.vimg"), 64u);
    engine::Files* files = engine::Files::getInstance();
    files->setStoragePath(root + "/store");
    files->setProductFolder("game");
    files->setResSubFolder("sub");
    EXPECT_EQ(wideOf("a.vimg"), 64u) << "still read from the package";
    files->setReadFromApp(false);
    EXPECT_EQ(wideOf("a.vimg"), 8u);
    files->setReadFromApp(true);
    EXPECT_EQ(wideOf("a.vimg"), 64u);
}

TEST_F(TextureKeyCacheTest, ANewFilesInstanceIsAskedAgain)
{
    EXPECT_EQ(wideOf("a.vimg"), 64u);
    engine::Files::destroyInstance();
    // No root yet: the name no longer stands for the first root's file.
    EXPECT_EQ(cache()->textureForKey("a.vimg"), nullptr);
    engine::Files::getInstance()->setAssetRoot(root + "/two");
    EXPECT_EQ(wideOf("a.vimg"), 32u);
}

}  // namespace
