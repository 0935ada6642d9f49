// Texture keep-alive: folder use counts and the release of unused pages.
#include "AnimFixture.h"
#include "Engine/Sprite.h"
#include "SDK/Animation/NewAnimation.h"

using Dax::CAniAutoReleaseMgr;

namespace {

// Drives the keep-alive table by hand and checks a folder's use count, the seconds it has left and
// which of its pages are still in the texture cache. The count changes either through players,
// which take a use when created and give it back when destroyed, or through direct Retain and
// Release calls. The tests pass time by calling Update themselves, so the length of each step is
// exact. Time runs down only while the count is 0.
class KeepAliveTest : public AnimTest {
protected:
    static constexpr const char* kFolder = "animation/test/set3/";
    int count() const
    {
        const CAniAutoReleaseMgr::SData* d = m_keep->GetData(kFolder);
        // -100 stands for a missing entry, so a check for 0 cannot pass when the entry itself is
        // gone.
        return d ? d->nRefCount : -100;
    }
    float keep() const
    {
        const CAniAutoReleaseMgr::SData* d = m_keep->GetData(kFolder);
        return d ? d->fKeepTime : -100.f;
    }
    // Loads the folder's three pages into the cache, held by the cache alone.
    void cachePages()
    {
        // ASSERT_NE needs a function that returns void, so the helper cannot hand back a result.
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(engine::TextureCache::getInstance()->addImage(page(i)), nullptr);
    }
    static std::string page(int row) { return std::string(kFolder) + "0_" + std::to_string(row) + ".pvr.ccz"; }
};

} // namespace

TEST_F(KeepAliveTest, TwoPlayersShareOneCount)
{
    CNewAnimation* a = CNewAnimation::AnimationWithFile(kFolder, false, true, false);
    CNewAnimation* b = CNewAnimation::AnimationWithFile(kFolder, false, true, false);
    ASSERT_TRUE(a && b);
    a->retain();
    b->retain();
    // Draining drops the pool's references, so the two retains above are the last ones and each
    // release() destroys its player.
    engine::PoolManager::getInstance()->drain();
    EXPECT_EQ(count(), 2);
    a->release();
    EXPECT_EQ(count(), 1);
    m_keep->Update(5.f);
    EXPECT_EQ(keep(), 15.f) << "in use: nothing runs down";
    b->release();
    EXPECT_EQ(count(), 0);
    // The whole 5 s count in one step: 15 - 5 = 10.
    m_keep->Update(5.f);
    EXPECT_EQ(keep(), 10.f);
}

TEST_F(KeepAliveTest, PagesLeaveOneStepAfterTheirTimeRanOut)
{
    cachePages();
    m_keep->Retain(kFolder, 3.f);
    // Two steps pass with the count at 1 and must take nothing off the 3 s.
    m_keep->Update(1.f);
    m_keep->Update(1.f);
    EXPECT_EQ(keep(), 3.f);
    m_keep->Release(kFolder);
    // 3 s run down in 1-second steps; the step after that releases.
    for (int step = 0; step < 3; ++step) {
        m_keep->Update(1.f);
        ASSERT_NE(cached(page(0)), nullptr) << "step " << step;
    }
    // The entry still exists at 0 s; without it keep() would give -100.
    EXPECT_EQ(keep(), 0.f);
    m_keep->Update(1.f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cached(page(i)), nullptr);
    EXPECT_EQ(m_keep->GetData(kFolder), nullptr);
}

TEST_F(KeepAliveTest, PageStillShownStays)
{
    cachePages();
    // The sprite's hold on page 1 means the cache is no longer its sole holder, which is what
    // spares it below.
    engine::Sprite* user = engine::Sprite::createWithTexture(cached(page(1)));
    user->retain();
    m_keep->Retain(kFolder, 1.f);
    m_keep->Release(kFolder);
    // The first step takes 1 s down to 0, the second releases the pages.
    m_keep->Update(1.f);
    m_keep->Update(1.f);
    EXPECT_EQ(cached(page(0)), nullptr);
    EXPECT_NE(cached(page(1)), nullptr);
    EXPECT_EQ(cached(page(2)), nullptr);
    user->release();
}

TEST_F(KeepAliveTest, StepsRunOnceASecondOfGatheredTime)
{
    m_keep->Retain(kFolder, 10.f);
    m_keep->Release(kFolder);
    // Steps under 1 s are gathered: 0.4 and 0.8 change nothing, 1.2 is taken off whole (10 - 1.2 =
    // 8.8), then 0.4 + 0.9 = 1.3 gives 7.5.
    struct Step {
        float dt;
        float keepAfter;
    } steps[] = {{0.4f, 10.f}, {0.4f, 10.f}, {0.4f, 8.8f}, {0.4f, 8.8f}, {0.9f, 8.8f - 1.3f}};
    for (const Step& s : steps) {
        m_keep->Update(s.dt);
        EXPECT_NEAR(keep(), s.keepAfter, 1e-4);
    }
}

TEST_F(KeepAliveTest, RetainWhileCountingDownKeepsTheTimeLeft)
{
    m_keep->Retain(kFolder, 45.f);
    m_keep->Release(kFolder);
    // 45 - 42 leaves 3 s.
    for (int i = 0; i < 42; ++i)
        m_keep->Update(1.f);
    EXPECT_FLOAT_EQ(keep(), 3.f);
    // A new use pauses the countdown but does not refill it to 45.
    m_keep->Retain(kFolder, 45.f);
    m_keep->Update(1.f);
    EXPECT_FLOAT_EQ(keep(), 3.f);
    m_keep->Release(kFolder);
    m_keep->Update(1.f);
    EXPECT_FLOAT_EQ(keep(), 2.f);
    m_keep->SetRetainTime(kFolder, 20.f);
    EXPECT_FLOAT_EQ(keep(), 20.f);
}

TEST_F(KeepAliveTest, UnmatchedReleaseDoesNotBlockTheRelease)
{
    cachePages();
    m_keep->Retain(kFolder, 1.f);
    m_keep->Release(kFolder);
    // The second Release finds the count at 0 and must leave it there.
    m_keep->Release(kFolder);
    EXPECT_EQ(count(), 0);
    m_keep->Release("animation/unknown/");
    m_keep->SetRetainTime("animation/unknown/", 3.f);
    EXPECT_EQ(m_keep->GetData("animation/unknown/"), nullptr);
    m_keep->Update(1.f);
    m_keep->Update(1.f);
    EXPECT_EQ(cached(page(0)), nullptr);
}

TEST_F(KeepAliveTest, UnlistedFolderLosesItsEntryButKeepsItsPages)
{
    ASSERT_NE(engine::TextureCache::getInstance()->addImage("animation/test/big/1_0.pvr.ccz"), nullptr);
    // The key is a page's path without its extension, not a folder ending in a slash.
    m_keep->Retain("animation/test/big/1_0", 0.5f);
    m_keep->Release("animation/test/big/1_0");
    m_keep->Update(1.f);
    m_keep->Update(1.f);
    EXPECT_EQ(m_keep->GetCount(), 0u);
    EXPECT_NE(cached("animation/test/big/1_0.pvr.ccz"), nullptr);
}

TEST_F(KeepAliveTest, ClearForgetsEntriesOnly)
{
    cachePages();
    m_keep->Retain(kFolder, 1.f);
    // The folder is still in use here, and its entry goes all the same.
    m_keep->Clear();
    EXPECT_EQ(m_keep->GetCount(), 0u);
    EXPECT_NE(cached(page(0)), nullptr);
}
