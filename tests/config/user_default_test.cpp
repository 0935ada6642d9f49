/*
 * Exercises CUserDefaultManager as a cache in front of the engine::Settings store. Reads fall
 * through to the store when the cache has no entry, and writes stay in the cache until saveData()
 * pushes them down. Tests reach the cache through m_cache and the store directly through Store(),
 * so a difference between the two shows what was cached. The fixture drops the store singleton
 * before a cache is built and again after it is released.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Config/UserDefaultManager.h"
#include "Engine/Settings.h"
#include "config_fixture.h"

class UserDefaultTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        engine::Settings::destroyInstance();
        m_cache.reset(new CUserDefaultManager());
    }
    void TearDown() override {
        m_cache.reset();
        engine::Settings::destroyInstance();
        ConfigFixture::TearDown();
    }
    engine::Settings* Store() { return engine::Settings::getInstance(); }
    // A restart: the cache and the store's memory are gone, only the flushed file stays.
    void Restart() {
        m_cache.reset();
        // No saveData() call comes first, so entries that were not saved are lost with the cache.
        engine::Settings::destroyInstance();
        m_cache.reset(new CUserDefaultManager());
    }

    std::unique_ptr<CUserDefaultManager> m_cache;
};

TEST_F(UserDefaultTest, SharedInstanceFollowsTheObject) {
    EXPECT_EQ(CUserDefaultManager::ShareUserDefault(), m_cache.get());
    // Destroying the object must also clear the shared pointer, otherwise ShareUserDefault() would
    // dangle.
    m_cache.reset();
    EXPECT_EQ(CUserDefaultManager::ShareUserDefault(), nullptr);
}

TEST_F(UserDefaultTest, SentinelsCannotBeStored) {
    m_cache->setIntegerForKey("level", 5);
    // -1 is the integer cache's mark for a missing entry, so this write is dropped and the 5
    // stays.
    m_cache->setIntegerForKey("level", -1);
    EXPECT_EQ(m_cache->getIntegerForKey("level", 0), 5);

    m_cache->setStringForKey("account", "fox");
    m_cache->setStringForKey("account", "");
    EXPECT_EQ(m_cache->getStringForKey("account", "none"), "fox");

    m_cache->setIntegerForKey(nullptr, 3);
    m_cache->setStringForKey(nullptr, "x");
    EXPECT_EQ(m_cache->GetMapValueByKey(""), -1);
    EXPECT_EQ(m_cache->GetMapValueBykey(""), "");
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaults) {
    struct Case {
        const char* name;
        bool store;
        int stored;
        int expected;
    };
    // A -1 that sits in the store counts as absent and gives the default 77, while 0 is a real
    // value and comes back as 0.
    const Case cases[] = {
        {"nowhere", false, 0, 77},
        {"stored -1", true, -1, 77},
        {"stored 0", true, 0, 0},
        {"stored 12", true, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to the store, because the cache's own setter would drop the -1.
        if (c.store) Store()->setIntegerForKey(c.name, c.stored);
        EXPECT_EQ(m_cache->getIntegerForKey(c.name, 77), c.expected);
    }
    EXPECT_EQ(m_cache->getStringForKey("no such text", "def"), "def");
}

TEST_F(UserDefaultTest, NegativeStoredValuesAreReadEveryTime) {
    Store()->setIntegerForKey("neg", -5);
    EXPECT_EQ(m_cache->getIntegerForKey("neg", 0), -5);
    Store()->setIntegerForKey("neg", -7);
    EXPECT_EQ(m_cache->getIntegerForKey("neg", 0), -7);  // not cached

    Store()->setIntegerForKey("pos", 4);
    EXPECT_EQ(m_cache->getIntegerForKey("pos", 0), 4);
    Store()->setIntegerForKey("pos", 9);
    EXPECT_EQ(m_cache->getIntegerForKey("pos", 0), 4);  // cached after the first read

    Store()->setStringForKey("name", "a");
    EXPECT_EQ(m_cache->getStringForKey("name", ""), "a");
    Store()->setStringForKey("name", "b");
    EXPECT_EQ(m_cache->getStringForKey("name", ""), "a");
}

TEST_F(UserDefaultTest, SaveWritesEveryCachedEntryOverTheStore) {
    Store()->setIntegerForKey("readOnly", 3);
    EXPECT_EQ(m_cache->getIntegerForKey("readOnly", 0), 3);
    // The earlier read left 3 in the cache, so saveData() writes that 3 back over this 8.
    Store()->setIntegerForKey("readOnly", 8);  // changed behind the cache's back
    m_cache->setIntegerForKey("StatisticsFalg", 1);
    m_cache->setStringForKey("account", "fox");
    EXPECT_TRUE(m_cache->saveData());
    EXPECT_EQ(Store()->getIntegerForKey("readOnly", 0), 3);
    EXPECT_EQ(Store()->getIntegerForKey("StatisticsFalg", 0), 1);
    EXPECT_EQ(Store()->getStringForKey("account", ""), "fox");
}

TEST_F(UserDefaultTest, OnlySavedValuesSurviveARestart) {
    m_cache->setIntegerForKey("saved", 11);
    m_cache->setStringForKey("savedText", "你好 = world\nline");
    m_cache->saveData();
    m_cache->setIntegerForKey("unsaved", 22);
    m_cache->setIntegerForKey("saved", 12);  // after the save: lost

    Restart();
    EXPECT_EQ(m_cache->getIntegerForKey("saved", 0), 11);
    EXPECT_EQ(m_cache->getStringForKey("savedText", ""), "你好 = world\nline");
    // The unusual default -100 tells a missing key apart from both 22 and 0.
    EXPECT_EQ(m_cache->getIntegerForKey("unsaved", -100), -100);
}
