// The device-key dispatcher.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/KeypadDispatcher.h"

namespace {

// Logs which delegates a key press reaches and in what order, to check how KeypadDispatcher
// handles registration and removal. The recorders of one test share one log: a back press appends
// the id, a menu press its capital. A recorder can also remove a delegate from inside its
// callback, which changes the list while the dispatcher is going through it.
struct Recorder : engine::KeypadDelegate {
    std::vector<char>* log = nullptr;
    char id = '?';
    engine::KeypadDelegate* removeOnBack = nullptr;
    void keyBackClicked() override
    {
        // Logged before the removal, so a recorder that removes itself still shows up.
        log->push_back(id);
        if (removeOnBack)
            engine::KeypadDispatcher::getInstance()->removeDelegate(removeOnBack);
    }
    void keyMenuClicked() override { log->push_back(char(id - 'a' + 'A')); }
};

class KeypadTest : public ::testing::Test {
protected:
    // The dispatcher is a singleton; destroying it keeps registrations out of the next test.
    void TearDown() override { engine::KeypadDispatcher::destroyInstance(); }
    engine::KeypadDispatcher* keys() { return engine::KeypadDispatcher::getInstance(); }
};

} // namespace

TEST_F(KeypadTest, KeysReachDelegatesInOrderOfRegistration)
{
    std::vector<char> log;
    Recorder a, b;
    a.log = b.log = &log;
    a.id = 'a';
    b.id = 'b';
    EXPECT_FALSE(keys()->dispatchKeypadMSG(engine::KeypadDispatcher::kTypeBackClicked));
    keys()->addDelegate(&a);
    keys()->addDelegate(&b);
    // A repeated delegate and a null one are both ignored, so the count stays 2.
    keys()->addDelegate(&a);
    keys()->addDelegate(nullptr);
    EXPECT_EQ(keys()->delegateCount(), 2u);
    EXPECT_TRUE(keys()->dispatchKeypadMSG(engine::KeypadDispatcher::kTypeBackClicked));
    EXPECT_TRUE(keys()->dispatchKeypadMSG(engine::KeypadDispatcher::kTypeMenuClicked));
    EXPECT_EQ(log, (std::vector<char>{'a', 'b', 'A', 'B'}));
}

TEST_F(KeypadTest, DelegateRemovedDuringADispatchIsNotCalled)
{
    std::vector<char> log;
    Recorder a, b, c;
    a.log = b.log = c.log = &log;
    a.id = 'a';
    b.id = 'b';
    c.id = 'c';
    a.removeOnBack = &b;
    keys()->addDelegate(&a);
    keys()->addDelegate(&b);
    keys()->addDelegate(&c);
    // Removed by a's callback, b loses its turn, while c after it still gets the key.
    keys()->dispatchKeypadMSG(engine::KeypadDispatcher::kTypeBackClicked);
    EXPECT_EQ(log, (std::vector<char>{'a', 'c'}));
    EXPECT_FALSE(keys()->hasDelegate(&b));
    EXPECT_EQ(keys()->delegateCount(), 2u);
    // A delegate removing itself.
    c.removeOnBack = &c;
    a.removeOnBack = nullptr;
    log.clear();
    // The first press logs a and c, and c leaves; the second logs a alone.
    keys()->dispatchKeypadMSG(engine::KeypadDispatcher::kTypeBackClicked);
    keys()->dispatchKeypadMSG(engine::KeypadDispatcher::kTypeBackClicked);
    EXPECT_EQ(log, (std::vector<char>{'a', 'c', 'a'}));
}
