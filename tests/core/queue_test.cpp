/*
 * Tests the message queue between posting threads and one draining thread, and the typed queue
 * CTSQueue. The posting helpers put a four-byte big-endian id before a copy of the payload and add
 * the entry at the back, or at the front when urgent. A taker gets a block from Consumer and must
 * hand it back through GarbageHandle, which lets the queue reuse it. Further tests cover ordering
 * under threads, closing by Clear, and the reuse of nodes and blocks, measured with an allocation
 * counter and, where built in, LeakSanitizer.
 */
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/CTSQueue.h"
#include "Utility/SendMsg.h"
#include "alloc/AllocationCounter.h"

typedef std::vector<unsigned char> Bytes;

namespace {

// Connects a fresh main queue to the posting helpers for one test.
class MainQueue : public testing::Test {
protected:
    // The helpers are given a pointer to the fixture's own queue, so TearDown has to take it away
    // again before the fixture is destroyed.
    void SetUp() override { Dax::SetMainMessageQueue(&m_queue); }
    void TearDown() override
    {
        Dax::SetMainMessageQueue(nullptr);
        // Hooks set by a test may capture its local variables by reference, so none may stay
        // behind for the next test.
        Dax::SetSendToServerHook(nullptr);
    }

    // Takes every entry, in order, as byte strings.
    std::vector<Bytes> Drain()
    {
        std::vector<Bytes> out;
        void* data = nullptr;
        unsigned int size = 0;
        // Each block is copied out before it goes back, because after GarbageHandle the queue may
        // fill it with another entry. The call also resets both variables, which the two checks
        // confirm.
        while (m_queue.Consumer(data, size)) {
            const unsigned char* p = static_cast<const unsigned char*>(data);
            out.emplace_back(p, p + size);
            m_queue.GarbageHandle(data, size);
            EXPECT_EQ(data, nullptr);
            EXPECT_EQ(size, 0u);
        }
        return out;
    }

    CProducerAndConsumer m_queue;
};

// The content of a test entry: the id the queue wrote, the posting thread, and that thread's
// running number.
struct Tagged {
    unsigned int id;
    int thread;
    int seq;
};

// Reads the twelve bytes of an entry in big-endian order. The End() check makes an entry with
// extra bytes fail too.
Tagged Decode(const Bytes& entry)
{
    Dax::CDataParse p(entry.data(), static_cast<unsigned int>(entry.size()), true);
    Tagged t;
    t.id = p.ReadUINT();
    t.thread = p.ReadINT();
    t.seq = p.ReadINT();
    EXPECT_TRUE(p.End());
    return t;
}

// Writes only thread and number; the id is put in front by the posting helper. The buffer is
// local, so the entry must hold its own copy of the bytes.
void PostTagged(unsigned int id, int thread, int seq, bool urgent)
{
    Dax::CDataBuff b;
    b.PushInt(thread);
    b.PushInt(seq);
    if (urgent)
        SendHighPRIMsg(id, b.GetData(), static_cast<unsigned int>(b.GetLength()));
    else
        SendMsg(id, b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

const unsigned int kNormalId = 1001, kUrgentId = 2002;

}  // namespace

TEST_F(MainQueue, EightThreadsKeepTheirOrderAndUrgentEntriesComeFirst)
{
    const int kThreads = 8, kPerThread = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // Every tenth post is urgent: numbers 0, 10, up to 290, which makes 30 urgent entries
            // per thread out of 300.
            for (int i = 0; i < kPerThread; ++i) PostTagged(i % 10 == 0 ? kUrgentId : kNormalId, t, i, i % 10 == 0);
        });
    }
    for (auto& th : threads) th.join();

    const auto entries = Drain();
    ASSERT_EQ(entries.size(), static_cast<size_t>(kThreads * kPerThread));
    // 8 * 30 = 240 entries, which must fill the first 240 places whatever way the threads
    // interleaved.
    const size_t urgentCount = static_cast<size_t>(kThreads * (kPerThread / 10));
    // Urgent entries go to the front, so per thread they come out newest first.
    std::vector<int> lastUrgent(kThreads, kPerThread), lastNormal(kThreads, -1);
    // The starting marks lie just outside the range: 300 lets the first urgent number, 290, pass
    // as smaller, and -1 lets the first normal number, 1, pass as larger. Order is checked only
    // within a thread, since between threads it depends on scheduling.
    for (size_t k = 0; k < entries.size(); ++k) {
        const Tagged t = Decode(entries[k]);
        ASSERT_GE(t.thread, 0);
        ASSERT_LT(t.thread, kThreads);
        if (k < urgentCount) {
            ASSERT_EQ(t.id, kUrgentId) << "entry " << k;
            EXPECT_LT(t.seq, lastUrgent[t.thread]);
            lastUrgent[t.thread] = t.seq;
        } else {
            ASSERT_EQ(t.id, kNormalId) << "entry " << k;
            EXPECT_GT(t.seq, lastNormal[t.thread]);
            lastNormal[t.thread] = t.seq;
        }
    }
    // Number 299 is no multiple of ten, so a normal entry closes each thread's run.
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(lastNormal[t], kPerThread - 1);
}

TEST_F(MainQueue, DrainingWhileThreadsPostKeepsEachThreadsOrder)
{
    const int kThreads = 8, kPerThread = 400;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &running] {
            for (int i = 0; i < kPerThread; ++i) PostTagged(kNormalId, t, i, false);
            // Counted down only after the thread's last post, so a count of zero means that every
            // entry is already queued.
            running.fetch_sub(1);
        });
    }
    std::vector<int> next(kThreads, 0);
    int taken = 0;
    for (;;) {
        // Read before draining, not after. If it is zero, this drain takes all that is left; read
        // afterwards, it could become zero after entries were posted behind the drain, and the
        // loop would end without them.
        const bool done = running.load() == 0;
        for (const Bytes& e : Drain()) {
            const Tagged t = Decode(e);
            // A bad thread number would index outside the vector below, so it is reported and
            // skipped.
            if (t.thread < 0 || t.thread >= kThreads) {
                ADD_FAILURE() << "bad thread " << t.thread;
                continue;
            }
            // Compares with the exact next number, so a gap or a repeat fails as well as a swap.
            EXPECT_EQ(t.seq, next[t.thread]++);
            ++taken;
        }
        if (done) break;
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(taken, kThreads * kPerThread);
}

TEST_F(MainQueue, UrgentEntriesOvertakeQueuedOnesNewestFirst)
{
    SendMsg(1, nullptr, 0);
    SendMsg(2, nullptr, 0);
    SendHighPRIMsg(3, nullptr, 0);
    SendHighPRIMsg(4, nullptr, 0);
    SendMsg(5, nullptr, 0);
    std::vector<unsigned int> ids;
    for (const Bytes& e : Drain()) {
        ASSERT_EQ(e.size(), 4u);  // id only
        ids.push_back(Dax::CDataParse(e.data(), 4, true).ReadUINT());
    }
    // 3 goes in front of 1 and 2, then 4 in front of 3, while 5 joins the back.
    EXPECT_EQ(ids, (std::vector<unsigned int>{4, 3, 1, 2, 5}));
}

TEST_F(MainQueue, EntryLayouts)
{
    const unsigned char payload[] = {9, 8, 7};
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, which is why the payload
        // is reached through a static pointer.
        void (*post)();
        Bytes entry;
    };
    static const unsigned char* s_payload = payload;
    // The notice rows show the layout after the id: one byte for the first argument, a four-byte
    // text length, the text, and two zero bytes. "ab" gives 4 + 1 + 4 + 2 + 2 = 13 bytes.
    const Case cases[] = {
        {"no payload", [] { SendMsg(0x01020304, 0, 0); }, {1, 2, 3, 4}},
        {"payload copied after the id", [] { SendMsg(100108, s_payload, 3); }, {0x00, 0x01, 0x87, 0x0C, 9, 8, 7}},
        {"null payload ignores its length", [] { SendMsg(7, nullptr, 99); }, {0, 0, 0, 7}},
        {"notice", [] { SendNoticeMsg(1, "ab"); },
         {0x00, 0x01, 0xAA, 0x2D, 0x01, 0x00, 0x00, 0x00, 0x02, 0x61, 0x62, 0x00, 0x00}},
        {"notice with empty text", [] { SendNoticeMsg(3, ""); },
         {0x00, 0x01, 0xAA, 0x2D, 0x03, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.post();
        const auto entries = Drain();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0], c.entry);
    }
}

TEST_F(MainQueue, PostedPayloadIsACopy)
{
    Dax::CDataBuff b;
    b.PushInt(42);
    SendMsg(5, b.GetData(), static_cast<unsigned int>(b.GetLength()));
    // Overwrites the buffer after posting; an entry that merely pointed at it would show -1
    // instead of 42.
    b.ResetData();
    b.PushInt(-1);
    const auto entries = Drain();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (Bytes{0, 0, 0, 5, 0, 0, 0, 42}));
}

TEST_F(MainQueue, SendMsgToServerGoesThroughTheHook)
{
    EXPECT_EQ(SendMsgToServer("\x00\x01\x87\x0C", 4, 0), -1);  // nothing connected

    std::string seen;
    Dax::SetSendToServerHook([&seen](const char* data, unsigned int length) {
        // Assigned by length because the request starts with a zero byte.
        seen.assign(data, length);
        return 0;
    });
    Dax::CDataBuff req;
    req.PushInt(100212);
    EXPECT_EQ(SendMsgToServer(req.GetData(), static_cast<unsigned int>(req.GetLength()), 0), 0);
    // The hook gets the request bytes unchanged, with no id added: 100212 is 0x00018774. The
    // explicit length 4 keeps the leading zero in the expected string.
    EXPECT_EQ(seen, std::string("\x00\x01\x87\x74", 4));

    Dax::SetSendToServerHook([](const char*, unsigned int) { return -3; });
    // The hook's return value comes back to the caller as it is.
    EXPECT_EQ(SendMsgToServer(req.GetData(), 4, 0), -3);
    EXPECT_TRUE(Drain().empty());  // never posted to the main queue
}

// With no queue set, all three helpers have to return quietly instead of using the null pointer.
TEST(MainQueueDetached, PostingWithoutAQueueIsDropped)
{
    Dax::SetMainMessageQueue(nullptr);
    SendMsg(1, "abc", 3);
    SendHighPRIMsg(2, nullptr, 0);
    SendNoticeMsg(1, "lost");
    EXPECT_EQ(Dax::GetMainMessageQueue(), nullptr);
}

TEST(ProducerAndConsumer, EmptyQueueAndZeroSizeEntry)
{
    CProducerAndConsumer q;
    // Starts with junk values to show that a failed Consumer call still overwrites both variables.
    void* data = reinterpret_cast<void*>(0x1);
    unsigned int size = 77;
    EXPECT_FALSE(q.Consumer(data, size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);

    // An entry without bytes is still an entry: Consumer returns true with a non-null block, which
    // has to be handed back like the others.
    q.Producer("x", 0, false);
    ASSERT_TRUE(q.Consumer(data, size));
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);
    q.GarbageHandle(data, size);
}

TEST(ProducerAndConsumer, ClearReleasesEntriesAndClosesForGood)
{
    CProducerAndConsumer q;
    q.Producer("abcd", 4, false);
    q.Producer("ef", 2, true);
    q.Clear();
    EXPECT_TRUE(q.IsClosed());
    void* data = nullptr;
    unsigned int size = 0;
    EXPECT_FALSE(q.Consumer(data, size));
    // After Clear both ways of posting drop their entry, so the queue cannot be opened again by
    // using it.
    q.Producer("late", 4, false);
    q.ProduceMessage(9, nullptr, 0, true);
    EXPECT_FALSE(q.Consumer(data, size));
}

TEST(ProducerAndConsumer, DestructorReleasesWhatIsStillQueued)
{
#if defined(__SANITIZE_ADDRESS__)
    CProducerAndConsumer* q = new CProducerAndConsumer();
    // Alternates front and back, so blocks added at either end have to be released by the
    // destructor.
    for (int i = 0; i < 10; ++i) q->ProduceMessage(static_cast<unsigned int>(i), "payload", 7, i % 2 == 0);
    delete q;
    // Runs after the delete, when nothing refers to the blocks any more. A result of 0 means that
    // no leak was found.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "queued blocks were left behind";
#else
    GTEST_SKIP() << "needs LeakSanitizer to see the blocks";
#endif
}

TEST(TSQueue, OrderFrontAndPlaceholder)
{
    CTSQueue<std::string> q;
    EXPECT_TRUE(q.Empty());
    // Taking from an empty queue gives a default-built value and adds no entry.
    EXPECT_EQ(q.Pop(), "");
    EXPECT_EQ(q.Front(), "");
    EXPECT_TRUE(q.Empty());

    q.Push("b");
    q.Push("c");
    q.PushFront("a");
    EXPECT_EQ(q.Front(), "a");
    EXPECT_EQ(q.Front(), "a");  // Front does not remove
    EXPECT_EQ(q.Pop(), "a");
    EXPECT_EQ(q.Pop(), "b");
    EXPECT_FALSE(q.Empty());
    EXPECT_EQ(q.Pop(), "c");
    EXPECT_TRUE(q.Empty());

    CTSQueue<int> ints;
    EXPECT_EQ(ints.Pop(), 0);
    ints.Push(5);
    int out = 0;
    EXPECT_TRUE(ints.TryPop(out));
    EXPECT_EQ(out, 5);
    EXPECT_FALSE(ints.TryPop(out));
    // A failed TryPop leaves the caller's variable as it was, unlike Pop, which returns a default
    // value.
    EXPECT_EQ(out, 5);
}

TEST(TSQueue, ConcurrentPushAndPopLoseNothing)
{
    CTSQueue<int> q;
    const int kProducers = 4, kEach = 2000;
    std::atomic<long> sum{0};
    std::atomic<int> popped{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kProducers; ++t)
        threads.emplace_back([&q, t] {
            // The ranges join without overlap: thread 0 pushes 1 to 2000, thread 1 pushes 2001 to
            // 4000, and so on. Together they give each number from 1 to 8000 once.
            for (int i = 1; i <= kEach; ++i) q.Push(t * kEach + i);
        });
    for (int c = 0; c < 2; ++c)
        threads.emplace_back([&] {
            // Both takers stop on the shared count, since an empty queue may only mean that the
            // producers are behind.
            while (popped.load() < kProducers * kEach) {
                int v = 0;
                if (q.TryPop(v)) {
                    sum.fetch_add(v);
                    popped.fetch_add(1);
                }
            }
        });
    for (auto& th : threads) th.join();
    const long n = static_cast<long>(kProducers) * kEach;
    // 8000 * 8001 / 2 = 32004000; a value taken twice in place of another would change the sum.
    EXPECT_EQ(sum.load(), n * (n + 1) / 2);
    EXPECT_TRUE(q.Empty());
}

TEST(ProducerAndConsumer, ClearWhileThreadsPostLeavesNothingBehind)
{
    for (int round = 0; round < 20; ++round) {
        CProducerAndConsumer q;
        // Holds the threads back until all four exist, so that their posts can overlap with Clear.
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&q, &go, t] {
                while (!go.load()) std::this_thread::yield();
                for (int i = 0; i < 200; ++i) q.ProduceMessage(static_cast<unsigned int>(i), &t, sizeof(t), i % 3 == 0);
            });
        go.store(true);
        q.Clear();
        // Joined before looking, so no post is still under way. Each entry was then either removed
        // by Clear or refused after it.
        for (auto& th : threads) th.join();
        void* data = nullptr;
        unsigned int size = 0;
        EXPECT_FALSE(q.Consumer(data, size));
    }
}

namespace {

#if defined(__SANITIZE_THREAD__)
constexpr bool kAllocationsCounted = false;  // ThreadSanitizer's allocator takes no hooks
#else
constexpr bool kAllocationsCounted = true;
#endif

// True when the counter sees this binary's allocations at all (a counter that never
// moves would let every "no allocation" check pass).
bool CounterWorks()
{
    const long before = t_allocations;
    std::unique_ptr<int> probe(new int(1));
    // Seen by the optimizer as escaping, so that it keeps the allocation.
    asm volatile("" : : "g"(probe.get()) : "memory");
    return t_allocations > before && *probe == 1;
}

// A value that can only be copied: a taken entry leaves its copy behind in the node.
struct Held {
    // Declaring the copy operations keeps the compiler from adding move operations, so even a
    // std::move of a Held copies the pointer and leaves the source holding it.
    Held() = default;
    explicit Held(std::shared_ptr<int> p) : ptr(std::move(p)) {}
    Held(const Held&) = default;
    Held& operator=(const Held&) = default;
    std::shared_ptr<int> ptr;
};

}  // namespace

TEST(TSQueue, SteadyTrafficReusesItsNodesAndKeepsTheOrder)
{
    if (!kAllocationsCounted) GTEST_SKIP() << "allocations are not counted in this build";
    ASSERT_TRUE(CounterWorks());
    CTSQueue<int> q;
    // A round has at most three entries queued at once, so four nodes are enough to start with.
    for (int i = 0; i < 4; ++i) q.Push(i);  // the nodes a round needs
    int out = 0;
    while (q.TryPop(out)) {}

    std::vector<int> seen;
    // Reserved before counting starts, because growth of the vector would be counted too. The test
    // stores 8 * 4 = 32 values.
    seen.reserve(64);
    const long before = t_allocations;
    for (int round = 0; round < 8; ++round) {
        q.Push(10 * round + 1);
        q.Push(10 * round + 2);
        q.PushFront(10 * round);
        seen.push_back(q.Front());
        seen.push_back(q.Pop());
        while (q.TryPop(out)) seen.push_back(out);
    }
    EXPECT_EQ(t_allocations - before, 0);
    ASSERT_EQ(seen.size(), 32u);
    for (int round = 0; round < 8; ++round) {
        // Each round stored four values; round 2 starts at index 8 and must hold 20, 20, 21, 22.
        const int* r = &seen[static_cast<size_t>(round) * 4];
        EXPECT_EQ(r[0], 10 * round);  // front, not taken
        EXPECT_EQ(r[1], 10 * round);
        EXPECT_EQ(r[2], 10 * round + 1);
        EXPECT_EQ(r[3], 10 * round + 2);
    }
    EXPECT_TRUE(q.Empty());
}

TEST(TSQueue, ABurstLeavesOnlyTheBoundOfNodesBehind)
{
    if (!kAllocationsCounted) GTEST_SKIP() << "allocations are not counted in this build";
    ASSERT_TRUE(CounterWorks());
    const int kept = static_cast<int>(CTSQueue<int>::kSpareNodes);
    CTSQueue<int> q;
    for (int i = 0; i < 1000; ++i) q.Push(i);
    int out = -1;
    // Hands back 1000 nodes, of which the queue may keep only kSpareNodes.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(q.TryPop(out));
        ASSERT_EQ(out, i);
    }
    long before = t_allocations;
    for (int i = 0; i < kept; ++i) q.Push(i);
    EXPECT_EQ(t_allocations - before, 0) << "the kept nodes serve the next entries";
    before = t_allocations;
    q.Push(kept);
    // Together with the check before it, this pins the bound from both sides: kept pushes need no
    // allocation, one more needs exactly one.
    EXPECT_EQ(t_allocations - before, 1) << "no more than the bound was kept";
    for (int i = 0; i <= kept; ++i) {
        ASSERT_TRUE(q.TryPop(out));
        EXPECT_EQ(out, i);
    }
    EXPECT_TRUE(q.Empty());
}

TEST(TSQueue, ATakenEntryLeavesNothingHeldInItsNode)
{
    struct Case {
        const char* name;
        bool urgent;
        bool byPop;
    };
    // Two pairings are enough to cover both ways in and both ways out.
    const Case cases[] = {{"push, try-pop", false, false}, {"push front, pop", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTSQueue<Held> q;
        std::weak_ptr<int> watch;
        {
            // The entry ends with this scope. From then on, only the queue's copy keeps the
            // integer alive, and the weak pointer watches it without counting as an owner.
            Held entry(std::make_shared<int>(7));
            watch = entry.ptr;
            if (c.urgent)
                q.PushFront(entry);
            else
                q.Push(entry);
        }
        Held out;
        if (c.byPop)
            out = q.Pop();
        else
            ASSERT_TRUE(q.TryPop(out));
        ASSERT_TRUE(out.ptr);
        EXPECT_EQ(*out.ptr, 7);
        // Drops the taken copy, so a value that is still alive now can only be held by the node
        // the queue kept.
        out = Held();
        EXPECT_TRUE(watch.expired()) << "the kept node still holds the taken value";
        // The kept node takes the next entry as a whole.
        q.Push(Held(std::make_shared<int>(8)));
        ASSERT_TRUE(q.TryPop(out));
        ASSERT_TRUE(out.ptr);
        EXPECT_EQ(*out.ptr, 8);
    }
}

TEST_F(MainQueue, SmallEntriesPostedNowAndThenDoNotTouchTheHeap)
{
    if (!kAllocationsCounted) GTEST_SKIP() << "allocations are not counted in this build";
    ASSERT_TRUE(CounterWorks());
    // Three entries are queued together before the drain, more than the two a counted round holds
    // at once.
    for (int i = 0; i < 3; ++i) SendMsg(1, "warm", 4);  // the blocks and nodes a round needs
    Drain();

    // The id takes the first four bytes, so this is the largest payload whose whole entry is
    // kSmallEntry bytes.
    const unsigned char payload[CProducerAndConsumer::kSmallEntry - 4] = {1, 2, 3};
    const long before = t_allocations;
    int rounds = 0;
    for (int round = 0; round < 16; ++round) {
        SendMsg(100, payload, sizeof payload);  // exactly a small block
        SendHighPRIMsg(200, nullptr, 0);
        // Takes the entries by hand instead of through Drain, whose vectors would allocate and
        // spoil the count.
        void* data = nullptr;
        unsigned int size = 0;
        ASSERT_TRUE(m_queue.Consumer(data, size));
        EXPECT_EQ(size, 4u);
        // The urgent entry comes out first although it was posted second.
        EXPECT_EQ(Dax::CDataParse(data, size, true).ReadUINT(), 200u);
        m_queue.GarbageHandle(data, size);
        ASSERT_TRUE(m_queue.Consumer(data, size));
        // Adding 0u passes a temporary value, since the assertion takes its arguments by reference
        // and would otherwise need the constant to have an address.
        ASSERT_EQ(size, CProducerAndConsumer::kSmallEntry + 0u);
        const unsigned char* p = static_cast<const unsigned char*>(data);
        EXPECT_EQ(Dax::CDataParse(p, 4, true).ReadUINT(), 100u);
        EXPECT_EQ(std::memcmp(p + 4, payload, sizeof payload), 0);
        m_queue.GarbageHandle(data, size);
        ++rounds;
    }
    EXPECT_EQ(t_allocations - before, 0);
    EXPECT_EQ(rounds, 16);
}

TEST_F(MainQueue, KeptBlocksCarryEachNewEntryWhole)
{
    // Small and large entries by turns, each block back before the next post: a kept
    // block shows nothing of what it carried before.
    const std::string large(300, 'L');
    // With the id the entries are 12, 304, 4, 6, 64 and 5 bytes long. Short ones follow longer
    // ones, so a stale length or leftover bytes would show.
    const std::vector<std::string> payloads = {"abcdefgh", large, "", "xy", std::string(60, 's'), "z"};
    // The second pass starts with blocks that the first one has already used.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& payload : payloads) {
            SendMsg(7, payload.data(), static_cast<unsigned int>(payload.size()));
            const auto entries = Drain();
            ASSERT_EQ(entries.size(), 1u);
            Bytes expected = {0, 0, 0, 7};
            expected.insert(expected.end(), payload.begin(), payload.end());
            EXPECT_EQ(entries[0], expected) << payload.size() << " bytes";
        }
    }
    // Raw entries share the blocks.
    m_queue.Producer("raw", 3, false);
    // A null pointer makes the stated length of 5 count as 0, so an empty entry is queued.
    m_queue.Producer(nullptr, 5, false);
    const auto raw = Drain();
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0], (Bytes{'r', 'a', 'w'}));
    EXPECT_TRUE(raw[1].empty());
}

TEST(ProducerAndConsumer, KeptBlocksAndBlocksHandedBackAfterClearAreReleased)
{
#if defined(__SANITIZE_ADDRESS__)
    CProducerAndConsumer* q = new CProducerAndConsumer();
    // Of kKeptBlocks + 8 entries the loop below returns kKeptBlocks + 4, four above the bound. One
    // more is held across Clear, which leaves three for Clear itself to release.
    for (int i = 0; i < CProducerAndConsumer::kKeptBlocks + 8; ++i) q->ProduceMessage(1, "p", 1, false);
    void* data = nullptr;
    unsigned int size = 0;
    for (int i = 0; i < CProducerAndConsumer::kKeptBlocks + 4; ++i) {
        ASSERT_TRUE(q->Consumer(data, size));
        q->GarbageHandle(data, size);  // kept up to the bound, the rest let go
    }
    ASSERT_TRUE(q->Consumer(data, size));
    q->Clear();
    // A block taken before Clear may still be handed back afterwards, and its pointer is reset as
    // usual.
    q->GarbageHandle(data, size);  // closed: let go, not kept
    EXPECT_EQ(data, nullptr);
    delete q;
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "kept blocks were left behind";
#else
    GTEST_SKIP() << "needs LeakSanitizer to see the blocks";
#endif
}

TEST(ProducerAndConsumer, ThreadsPostingWhileTheMainThreadHandsBlocksBackLoseNothing)
{
    CProducerAndConsumer q;
    const int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&q, t] {
            for (int i = 0; i < kEach; ++i) {
                const int value[2] = {t, i};
                // The 300-byte string is a temporary that lives until the call returns, so the
                // queue has to copy it during the call.
                q.ProduceMessage(static_cast<unsigned int>(i % 3 == 0 ? 300 : 40),
                                 i % 3 == 0 ? std::string(300, 'b').data() : reinterpret_cast<const char*>(value),
                                 i % 3 == 0 ? 300u : sizeof value, false);
            }
        });
    int taken = 0;
    std::vector<int> next(kThreads, 0);
    while (taken < kThreads * kEach) {
        void* data = nullptr;
        unsigned int size = 0;
        // An empty queue only means that the producers are behind; the loop ends by the count of
        // entries taken.
        if (!q.Consumer(data, size)) {
            std::this_thread::yield();
            continue;
        }
        const unsigned char* p = static_cast<const unsigned char*>(data);
        // Decoded by hand: the entry's head is what the queue wrote, not a field a reader takes.
        const unsigned int id = (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
        if (id == 40) {
            EXPECT_EQ(size, 12u);
            int value[2];
            // Copied out rather than read through an int pointer, which keeps the access valid
            // whatever the alignment of the bytes.
            std::memcpy(value, p + 4, sizeof value);
            ASSERT_GE(value[0], 0);
            ASSERT_LT(value[0], kThreads);
            // Only the small entries of each thread are numbered here; the large ones
            // in between were skipped.
            EXPECT_GE(value[1], next[value[0]]);
            // Numbers divisible by three travel as large entries, so the small ones run 1, 2, 4,
            // 5. After 2 the mark is 3, and 4 passes; a repeated or older number would fail.
            next[value[0]] = value[1] + 1;
        } else {
            EXPECT_EQ(id, 300u);
            EXPECT_EQ(size, 304u);
            EXPECT_EQ(p[4], 'b');
            // Index 303 is the last byte of the 4 + 300, so both ends of the large payload are
            // checked.
            EXPECT_EQ(p[303], 'b');
        }
        q.GarbageHandle(data, size);
        ++taken;
    }
    for (auto& th : threads) th.join();
    void* data = nullptr;
    unsigned int size = 0;
    EXPECT_FALSE(q.Consumer(data, size));
}
