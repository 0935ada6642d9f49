// The loader thread, the container and texture-set uploads.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "AnimFixture.h"
#include "ui/ImageFixture.h"

using Dax::CLoadResData;
using Dax::CLoadResource;
using Dax::SResData;

namespace {

// Receives texture sets on the loader thread.
class SetSink : public CObjectBase {
public:
    // What one callback delivered, copied out because the page buffers are freed before the
    // callback returns.
    struct Got {
        std::string folder;
        std::vector<int> sizes;
        std::vector<bool> hasData;
    };
    // The receiver owns the page array and each page's buffer. It notes size and presence first,
    // then frees the buffers and the array.
    void OnSet(const char* folder, SResData* pages, int count)
    {
        Got got;
        got.folder = folder;
        for (int i = 0; i < count; ++i) {
            got.sizes.push_back(pages[i].nSize);
            got.hasData.push_back(pages[i].pData != nullptr);
            CLoadResData::GarbageHandle(pages[i].pData);
        }
        delete[] pages;
        // Taken only for the push: the record is built without holding up a main thread that is
        // polling got().
        std::lock_guard<std::mutex> lock(m_mutex);
        m_got.push_back(got);
    }
    // Returns a copy made under the lock, so the caller can read it while the loader thread adds
    // more.
    std::vector<Got> got()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_got;
    }

private:
    std::mutex m_mutex;
    std::vector<Got> m_got;
};

// Being an engine::Object, it has a retain count that shows when the loader lets its target go.
// The fields are atomic because OnTile writes them on the loader thread while the test reads them
// on the main one.
class TileSink : public engine::Object {
public:
    void OnTile(SResData* tile, int index)
    {
        // A tile comes as an array of one record, which the receiver frees, so the size is read
        // first.
        m_size = tile[0].nSize;
        m_index = index;
        CLoadResData::GarbageHandle(tile[0].pData);
        delete[] tile;
        // Counted last: a test that sees the call counted also sees its size and index.
        m_calls.fetch_add(1);
    }
    std::atomic<int> m_calls{0};
    std::atomic<int> m_size{-1};
    std::atomic<int> m_index{-1};
};

// Counts texture-set callbacks on the main thread.
class Waiter : public engine::Object {
public:
    void OnImage(engine::Object* sender)
    {
        m_arg = sender;
        ++m_calls;
    }
    int m_calls = 0;
    // Starts as a non-null marker, so a later null proves that the callback ran and was given
    // null. It is compared, never dereferenced.
    engine::Object* m_arg = reinterpret_cast<engine::Object*>(1);
};

// The test's own reference to a waiter, let go however the test ends (an assertion returns early).
class HeldWaiter {
public:
    // A new object starts with one reference, and this holder owns it.
    HeldWaiter() : m_waiter(new Waiter()) {}
    ~HeldWaiter() { m_waiter->release(); }
    // A copy would release the same reference a second time.
    HeldWaiter(const HeldWaiter&) = delete;
    HeldWaiter& operator=(const HeldWaiter&) = delete;
    Waiter* get() const { return m_waiter; }

private:
    Waiter* m_waiter;
};

// Builds a 16-byte container header with the high byte of each field first; a length of 13 ends in
// the bytes 0, 0, 0, 13. Nothing is checked, so a test can ask for values that must be refused.
animw::Bytes Header(uint16_t type, uint16_t version, uint32_t length)
{
    animw::Bytes out = {0x43, 0x43, 0x5A, 0x21, uint8_t(type >> 8), uint8_t(type), uint8_t(version >> 8),
                        uint8_t(version), 0, 0, 0, 0, uint8_t(length >> 24), uint8_t(length >> 16),
                        uint8_t(length >> 8), uint8_t(length)};
    return out;
}

} // namespace

class LoaderTest : public AnimTest {};

TEST_F(LoaderTest, ContainerIsCheckedBeforeItsBytesAreTrusted)
{
    const animw::Bytes inner = uiw::TinyImage(64, 32, 3);
    const animw::Bytes good = uiw::CczWrap(inner);
    // Cuts off the 16 header bytes, so the same compressed stream can be put behind other headers.
    animw::Bytes stream(good.begin() + 16, good.end());
    auto withHeader = [&](uint16_t type, uint16_t version, uint32_t length) {
        animw::Bytes b = Header(type, version, length);
        b.insert(b.end(), stream.begin(), stream.end());
        return b;
    };
    // Size 0 marks a file that must be refused. The declared length has to match the stream
    // exactly: 100 bytes too many and 4 too few both fail. The corrupt case flips bytes 20 and 21,
    // which lie inside the stream, past the header.
    struct Case {
        const char* name;
        animw::Bytes bytes;
        int size;
    } cases[] = {
        {"good", good, int(inner.size())},
        {"version 3", uiw::CczWrap(inner, 0, 3), 0},
        {"compression 1", uiw::CczWrap(inner, 1, 2), 0},
        {"bad magic", animw::Bytes{'X', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 13, 1, 2}, 0},
        {"shorter than the header", animw::Bytes{0x43, 0x43, 0x5A, 0x21, 0, 0, 0, 2, 0, 0}, 0},
        {"header only", Header(0, 2, 13), 0},
        {"declares more than the stream holds", withHeader(0, 2, uint32_t(inner.size() + 100)), 0},
        {"declares less than the stream holds", withHeader(0, 2, uint32_t(inner.size() - 4)), 0},
        {"corrupt stream", [&] { animw::Bytes b = good; b[20] ^= 0xFF; b[21] ^= 0xFF; return b; }(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file.
        ASSERT_TRUE(animw::WriteFile(asset("ccz/case.pvr.ccz"), c.bytes));
        // A non-null start shows that a refused file makes the function set the pointer to null
        // itself.
        unsigned char* out = reinterpret_cast<unsigned char*>(1);
        int size = CLoadResData::_InflateCCZFile("ccz/case.pvr.ccz", &out);
        EXPECT_EQ(size, c.size);
        if (c.size) {
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(animw::Bytes(out, out + size), inner);
        } else {
            EXPECT_EQ(out, nullptr);
        }
        // Also runs for the refused cases, with a null pointer.
        CLoadResData::GarbageHandle(out);
    }
    unsigned char* out = nullptr;
    // A missing file, a null name and a null result pointer all give 0 instead of a crash.
    EXPECT_EQ(CLoadResData::_InflateCCZFile("ccz/missing.pvr.ccz", &out), 0);
    EXPECT_EQ(CLoadResData::_InflateCCZFile(nullptr, &out), 0);
    EXPECT_EQ(CLoadResData::_InflateCCZFile("ccz/case.pvr.ccz", nullptr), 0);
}

TEST_F(LoaderTest, TextureSetKeepsEveryRecordAndDropsEmptyRequests)
{
    SetSink sink;
    CLoadResData* loader = CLoadResData::GetInstance();
    // 0 pages: dropped without a callback; 4 pages of a 3-page folder: the 4th is empty.
    loader->LoadResData("animation/test/set3/", 0, &sink, &SetSink::OnSet);
    // The folder comes back in the callback just as it was passed, here as a full path.
    loader->LoadResData(asset("animation/test/set3/").c_str(), 4, &sink, &SetSink::OnSet);
    loader->LoadResData(asset("animation/test/walk/").c_str(), 1, &sink, &SetSink::OnSet);
    EXPECT_TRUE(CLoadResData::IsThreadRunning());
    // Three requests, two callbacks: the one for 0 pages must leave no record.
    ASSERT_TRUE(runUntil([&] { return sink.got().size() == 2; }));
    std::vector<SetSink::Got> got = sink.got();
    EXPECT_EQ(got[0].folder, asset("animation/test/set3/"));
    // Sizes are those of the inflated image, not of the compressed file on disk.
    const int pageBytes = int(uiw::TinyImage(512, 512, 3).size());
    EXPECT_EQ(got[0].sizes, (std::vector<int>{pageBytes, pageBytes, pageBytes, 0}));
    EXPECT_EQ(got[0].hasData, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(got[1].folder, asset("animation/test/walk/"));
    EXPECT_EQ(got[1].sizes.size(), 1u);
}

TEST_F(LoaderTest, TileTargetIsLetGoOnTheMainThread)
{
    TileSink* tile = new TileSink();
    CLoadResData::GetInstance()->LoadMapTile("animation/test/walk/0_0.pvr.ccz", 42, tile, &TileSink::OnTile);
    // One reference is the test's, the other the loader's, taken when the request was queued.
    EXPECT_EQ(tile->retainCount(), 2u);
    // Waits by sleeping instead of with runUntil, because runUntil runs frames and a frame would
    // drop the reference that is checked below.
    auto end = std::chrono::steady_clock::now() + kLoaderPatience;
    while (tile->m_calls.load() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(tile->m_calls.load(), 1);
    EXPECT_EQ(tile->m_index.load(), 42);
    EXPECT_GT(tile->m_size.load(), 0);
    // Only a frame of the main thread drops the loader's reference.
    EXPECT_EQ(tile->retainCount(), 2u);
    ASSERT_TRUE(runUntil([&] { return tile->retainCount() == 1u; }));
    tile->release();
}

TEST_F(LoaderTest, DeletingTheLoaderLetsWaitingTilesGoUncalled)
{
    // A set callback that holds the loader thread while tiles are queued behind it.
    struct Blocker : CObjectBase {
        std::mutex m;
        std::condition_variable cv;
        bool entered = false, go = false;
        void OnSet(const char*, SResData* pages, int count)
        {
            // Everything received is freed before the callback blocks.
            for (int i = 0; i < count; ++i)
                CLoadResData::GarbageHandle(pages[i].pData);
            delete[] pages;
            std::unique_lock<std::mutex> lock(m);
            // Tells the main thread that the loader thread is now inside this callback.
            entered = true;
            cv.notify_all();
            // The wait gives up the lock while it sleeps, so the opener can set go. The predicate
            // covers a wake-up without cause and a go that was set earlier.
            cv.wait(lock, [this] { return go; });
        }
    } blocker;
    CLoadResData* loader = CLoadResData::GetInstance();
    loader->LoadResData(asset("animation/test/walk/").c_str(), 1, &blocker, &Blocker::OnSet);
    {
        // Until the callback has been entered, tiles queued below might be served at once; after
        // it they have to wait behind it.
        std::unique_lock<std::mutex> lock(blocker.m);
        ASSERT_TRUE(blocker.cv.wait_for(lock, kLoaderPatience, [&] { return blocker.entered; }));
    }
    TileSink* tiles[3];
    for (int i = 0; i < 3; ++i) {
        tiles[i] = new TileSink();
        loader->LoadMapTile("animation/test/walk/0_0.pvr.ccz", i, tiles[i], &TileSink::OnTile);
    }
    // The callback returns only once the stop was asked, however slowly the main thread gets there.
    std::thread opener([&] {
        // IsThreadRunning must turn false when the stop is asked, while the callback is still
        // held; if it waited for the thread to end, go would never be set.
        while (CLoadResData::IsThreadRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard<std::mutex> lock(blocker.m);
        blocker.go = true;
        blocker.cv.notify_all();
    });
    delete loader; // stops the thread before it reaches the tiles
    // Joined before the blocker it uses goes out of scope; a std::thread destroyed while joinable
    // would end the program.
    opener.join();
    for (TileSink* t : tiles) {
        EXPECT_EQ(t->m_calls.load(), 0);
        // Back to the test's own reference without any frame having run: deleting the loader drops
        // the waiting ones itself.
        EXPECT_EQ(t->retainCount(), 1u);
        t->release();
    }
    EXPECT_FALSE(CLoadResData::IsThreadRunning());
}

TEST_F(LoaderTest, IdleLoaderWakesForEachRequestInTurn)
{
    SetSink sink;
    // One tile serves all ten rounds, so a final count of 1 shows that each round's reference was
    // given back.
    TileSink* tile = new TileSink();
    CLoadResData* loader = CLoadResData::GetInstance();
    // Sets and tiles one at a time, each after the last came back: every request finds
    // the loader waiting on two empty queues.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        loader->LoadResData(asset("animation/test/walk/").c_str(), 1, &sink, &SetSink::OnSet);
        // The sink keeps its earlier records, so round i waits for i + 1 of them.
        ASSERT_TRUE(runUntil([&] { return sink.got().size() == size_t(i + 1); }));
        loader->LoadMapTile("animation/test/walk/0_0.pvr.ccz", i, tile, &TileSink::OnTile);
        ASSERT_TRUE(runUntil([&] { return tile->m_calls.load() == i + 1; }));
        EXPECT_EQ(tile->m_index.load(), i);
    }
    // The callback may be seen before the frame that drops the last reference, hence another wait.
    ASSERT_TRUE(runUntil([&] { return tile->retainCount() == 1u; }));
    tile->release();
}

TEST_F(LoaderTest, DeletingAWaitingLoaderStopsItsThreadAndANewOneServesAgain)
{
    SetSink sink;
    CLoadResData* loader = CLoadResData::GetInstance();
    loader->LoadResData(asset("animation/test/walk/").c_str(), 1, &sink, &SetSink::OnSet);
    ASSERT_TRUE(runUntil([&] { return sink.got().size() == 1u; }));
    // Nothing is queued: the thread is waiting for work when it is told to stop.
    const auto start = std::chrono::steady_clock::now();
    delete loader;
    // The bound is wide on purpose: it tells a prompt stop from one that drags on and does not
    // measure speed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(CLoadResData::IsThreadRunning());
    // Fetched anew because the old pointer is dead. GetInstance must notice the deletion and make
    // another loader.
    CLoadResData::GetInstance()->LoadResData(asset("animation/test/walk/").c_str(), 1, &sink, &SetSink::OnSet);
    EXPECT_TRUE(CLoadResData::IsThreadRunning());
    // The first set is still recorded in the sink, so the second makes 2.
    ASSERT_TRUE(runUntil([&] { return sink.got().size() == 2u; }));
}

// Adds a wait for the loader thread to AnimTest, for tests of the texture table, the waiting list
// and the upload on the main thread.
class LoadResourceTest : public AnimTest {
protected:
    // Until the loader thread has handed a finished set over.
    bool waitForSet()
    {
        // Sleeps without calling LoadResource, so a test decides exactly which call uploads which
        // page.
        auto end = std::chrono::steady_clock::now() + kLoaderPatience;
        while (!m_loader->HasFinishedSet()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(LoadResourceTest, TextureTableGivesPageCounts)
{
    // Keys must match in full: a parent folder, an empty key and a key without its last slash all
    // count as 0 pages.
    struct Case {
        std::string key;
        int pages;
    } cases[] = {{"animation/test/set3/", 3}, {"animation/test/walk/", 1}, {"animation/test/", 0}, {"", 0},
                 {"animation/test/set3", 0}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(m_loader->GetFileNumForKey(c.key), c.pages);
        EXPECT_EQ(m_loader->HasResourceForKey(c.key), c.pages > 0);
    }
    // A key listed twice keeps its first count; a missing table leaves it empty.
    ASSERT_TRUE(animw::WriteFile(asset("res/d_texture8.res"),
                                 animw::TextureTable({{"a/", 2}, {"a/", 5}, {"b/", 1}})));
    // Reading another version replaces the table instead of adding to it, so set3 is unknown
    // afterwards.
    m_loader->InitWithVersion("8");
    std::string a = "a/", set3 = "animation/test/set3/";
    EXPECT_EQ(m_loader->GetFileNumForKey(a), 2);
    EXPECT_EQ(m_loader->GetFileNumForKey(set3), 0);
    m_loader->InitWithVersion("missing");
    EXPECT_EQ(m_loader->GetFileNumForKey(a), 0);
}

TEST_F(LoadResourceTest, SetUploadsOverSeveralFramesWithinTheBudget)
{
    // Every clock reading moves 11 ms on: one page measures 11 ms, two pass the 20 ms budget.
    int64_t now = 0;
    // The clock counts in microseconds, so 11000 is 11 ms. It moves only when read, which makes
    // the split between calls the same on any machine.
    os::SetThreadCpuClockForTest([&now] { return now += 11000; });
    HeldWaiter waiterHeld;
    Waiter* waiter = waiterHeld.get();
    std::string key = "animation/test/set3/";
    m_loader->AddImage(key, waiter, &Waiter::OnImage);
    // The waiting request holds its own reference, so the target cannot vanish before the
    // callback.
    EXPECT_EQ(waiter->retainCount(), 2u);
    ASSERT_TRUE(waitForSet());

    m_loader->LoadResource();
    EXPECT_NE(cached("animation/test/set3/0_0.pvr.ccz"), nullptr);
    EXPECT_NE(cached("animation/test/set3/0_1.pvr.ccz"), nullptr);
    EXPECT_EQ(cached("animation/test/set3/0_2.pvr.ccz"), nullptr);
    // Waiters hear nothing until the last page of the set is up.
    EXPECT_EQ(waiter->m_calls, 0);
    // The set stays at hand with its third page, and the next call goes on from there.
    EXPECT_TRUE(m_loader->HasFinishedSet());

    m_loader->LoadResource();
    engine::Texture* last = cached("animation/test/set3/0_2.pvr.ccz");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getPixelFormat(), engine::PixelFormat::RGBA4444);
    EXPECT_EQ(last->getPixelsWide(), 512u);
    EXPECT_EQ(waiter->m_calls, 1);
    // The marker set in Waiter has been replaced by null, so the callback was given no object.
    EXPECT_EQ(waiter->m_arg, nullptr);
    // The request's reference is dropped once the callback has been made.
    EXPECT_EQ(waiter->retainCount(), 1u);
    EXPECT_FALSE(m_loader->HasFinishedSet());
    EXPECT_EQ(m_loader->GetWaitingCount(), 0u);
}

TEST_F(LoadResourceTest, EveryCallUploadsAtLeastOnePage)
{
    // A clock so slow that the budget is spent after each page.
    int64_t now = 0;
    // Each reading moves 30 ms on, past the 20 ms budget, so each call stops after one page.
    os::SetThreadCpuClockForTest([&now] { return now += 30000; });
    HeldWaiter waiterHeld;
    Waiter* waiter = waiterHeld.get();
    std::string key = "animation/test/set3/";
    m_loader->AddImage(key, waiter, &Waiter::OnImage);
    ASSERT_TRUE(waitForSet());
    int calls = 0;
    // The limit of 10 turns an upload that never ends into a failure instead of a hang.
    while (waiter->m_calls == 0 && calls < 10) {
        m_loader->LoadResource();
        ++calls;
    }
    // Three pages at one page a call.
    EXPECT_EQ(calls, 3);
}

TEST_F(LoadResourceTest, TwoRequestsForOneKeyMakeOneLoad)
{
    HeldWaiter firstHeld;
    Waiter* first = firstHeld.get();
    HeldWaiter secondHeld;
    Waiter* second = secondHeld.get();
    std::string key = "animation/test/walk/";
    m_loader->AddImage(key, first, &Waiter::OnImage);
    m_loader->AddImage(key, second, &Waiter::OnImage);
    // Counts waiting requests, not keys: two here for a single load.
    EXPECT_EQ(m_loader->GetWaitingCount(), 2u);
    ASSERT_TRUE(waitForSet());
    m_loader->LoadResource();
    EXPECT_EQ(first->m_calls, 1);
    EXPECT_EQ(second->m_calls, 1);
    // No second set follows: the loader serves in order, so a duplicate would
    // come back before a later request for another set.
    os::SetThreadCpuClockForTest([] { return int64_t(0); }); // one call uploads a whole set
    HeldWaiter laterHeld;
    Waiter* later = laterHeld.get();
    std::string otherKey = "animation/test/set3/";
    m_loader->AddImage(otherKey, later, &Waiter::OnImage);
    ASSERT_TRUE(waitForSet());
    // One call serves one set. Had the walk folder been loaded twice, this call would take the
    // duplicate and leave the later waiter uncalled.
    m_loader->LoadResource();
    EXPECT_EQ(later->m_calls, 1);
    EXPECT_FALSE(m_loader->HasFinishedSet());
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 1u);

    // Now cached: answered at once, nothing queued.
    m_loader->AddImage(key, first, &Waiter::OnImage);
    // The callback runs inside AddImage itself, without a LoadResource call.
    EXPECT_EQ(first->m_calls, 2);
    EXPECT_EQ(m_loader->GetWaitingCount(), 0u);
}

TEST_F(LoadResourceTest, RefusedAndUnlistedRequestsWaitForNothing)
{
    HeldWaiter waiterHeld;
    Waiter* waiter = waiterHeld.get();
    std::string empty, unlisted = "animation/not/listed/";
    // An empty key is refused outright, without even a callback. That differs from the unlisted
    // key below, which is answered.
    m_loader->AddImage(empty, waiter, &Waiter::OnImage);
    EXPECT_EQ(waiter->m_calls, 0);
    std::string key = "animation/test/walk/";
    m_loader->AddImage(key, static_cast<engine::Object*>(nullptr), nullptr);
    EXPECT_EQ(m_loader->GetWaitingCount(), 0u);
    // Not in the table: answered at once instead of waiting for ever.
    m_loader->AddImage(unlisted, waiter, &Waiter::OnImage);
    EXPECT_EQ(waiter->m_calls, 1);
    EXPECT_EQ(waiter->m_arg, nullptr);
    EXPECT_EQ(m_loader->GetWaitingCount(), 0u);
    EXPECT_EQ(waiter->retainCount(), 1u);
    // None of these requests reached the loader thread, so it was never started.
    EXPECT_FALSE(CLoadResData::IsThreadRunning());
}

TEST_F(LoadResourceTest, WaitersAreMatchedByTheWholeFolder)
{
    // "ui/lk/" is a part of the path of "animation/effect/ui/lk/".
    animw::BSpriteWriter sprite;
    sprite.AddSimpleAnimation({animw::FrameModule{sprite.AddModule(0, 0, 8, 8), 0, 8, 0}}, {1});
    ASSERT_TRUE(animw::WriteAnimFolder(m_root, "ui/lk/", sprite, 1));
    ASSERT_TRUE(animw::WriteFile(asset("res/d_texture7.res"),
                                 animw::TextureTable({{"animation/effect/ui/lk/", 1}, {"ui/lk/", 1}})));
    // The table is read by InitWithVersion, so the file just written takes effect only after this
    // call.
    m_loader->InitWithVersion(kVersion);
    HeldWaiter effectHeld;
    Waiter* effect = effectHeld.get();
    HeldWaiter shortKeyHeld;
    Waiter* shortKey = shortKeyHeld.get();
    std::string effectKey = "animation/effect/ui/lk/", shortName = "ui/lk/";
    // The longer key is asked for first: when its set arrives, a search for "ui/lk/" inside its
    // path would wrongly call the second waiter too.
    m_loader->AddImage(effectKey, effect, &Waiter::OnImage);
    m_loader->AddImage(shortName, shortKey, &Waiter::OnImage);
    ASSERT_TRUE(waitForSet());
    m_loader->LoadResource();
    EXPECT_EQ(effect->m_calls, 1);
    EXPECT_EQ(shortKey->m_calls, 0);
    // The short key still waits for its own set.
    EXPECT_EQ(m_loader->GetWaitingCount(), 1u);
    ASSERT_TRUE(waitForSet());
    m_loader->LoadResource();
    EXPECT_EQ(shortKey->m_calls, 1);
}

TEST_F(LoadResourceTest, DeletingWithWaitersLetsThemGo)
{
    HeldWaiter waiterHeld;
    Waiter* waiter = waiterHeld.get();
    std::string key = "animation/test/set3/";
    m_loader->AddImage(key, waiter, &Waiter::OnImage);
    ASSERT_TRUE(waitForSet());
    // The loader goes away with a set finished but not uploaded. The waiter is released and must
    // not be called.
    m_loader.reset();
    EXPECT_EQ(waiter->m_calls, 0);
    EXPECT_EQ(waiter->retainCount(), 1u);
}
