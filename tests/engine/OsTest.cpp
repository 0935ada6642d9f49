#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "OS/Clock.h"
#include "OS/Random.h"

// Busy work the optimiser cannot drop.
static void spin(int64_t wallMs) {
    volatile unsigned long sink = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wallMs);
    while (std::chrono::steady_clock::now() < end) sink = sink + 1;
}

// Processor time of this thread in ms as the kernel's accounting reports it.
static int64_t RusageThreadMs() {
    rusage use{};
    if (getrusage(RUSAGE_THREAD, &use) != 0) return 0;
    return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000LL + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000;
}

TEST(ClockTest, ThreadCpuTicksIgnoreOtherThreadsWork) {
    std::atomic<bool> go{true};
    std::thread busy([&] {
        while (go) spin(1);
    });
    int64_t start = os::ThreadCpuTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // this thread idles
    int64_t idle = os::ThreadCpuTicks() - start;
    go = false;
    busy.join();
    // The busy thread burnt ~150 ms of processor time; none of it is ours.
    EXPECT_LT(idle, 30 * os::kTicksPerMs);

    // Busy until the kernel has counted 60 ms of this thread's processor time, however
    // long a loaded machine takes to give them.
    start = os::ThreadCpuTicks();
    int64_t used = RusageThreadMs();
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (RusageThreadMs() - used < 60 && std::chrono::steady_clock::now() < limit) spin(1);
    int64_t worked = os::ThreadCpuTicks() - start;
    EXPECT_GT(worked, 40 * os::kTicksPerMs) << "ticks are 1000 per ms of own processor time";
    EXPECT_LT(worked, 1000 * os::kTicksPerMs);
}

TEST(ClockTest, TestClocksReplaceAndRestore) {
    os::SetThreadCpuClockForTest([] { return int64_t(42); });
    os::SetWallClockForTest([] { return int64_t(1700000000123); });
    EXPECT_EQ(os::ThreadCpuTicks(), 42);
    EXPECT_EQ(os::WallMillis(), 1700000000123);
    EXPECT_EQ(os::WallMicros(), 1700000000123000);
    os::SetThreadCpuClockForTest(nullptr);
    os::SetWallClockForTest(nullptr);
    EXPECT_NE(os::ThreadCpuTicks(), 42);
    int64_t now = os::WallMillis();
    EXPECT_GT(now, 1600000000000);  // after 2020
    EXPECT_NEAR(static_cast<double>(os::WallMicros() / 1000), static_cast<double>(now), 1000.0);
}

TEST(RandomTest, SeededSequenceRepeatsAndStaysInRange) {
    os::srand48(1234);
    std::vector<long> first;
    for (int i = 0; i < 50; ++i) first.push_back(os::lrand48());
    os::srand48(1234);
    for (int i = 0; i < 50; ++i) {
        long v = os::lrand48();
        EXPECT_EQ(v, first[i]);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1L << 31);
    }
    // Matches the C library's generator for the same seed.
    ::srand48(99);
    os::srand48(99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(os::lrand48(), ::lrand48());
}

TEST(RandomTest, TestSourceReplacesAndRestores) {
    long next = 0;
    os::SetRandomForTest([&] { return next++; });
    EXPECT_EQ(os::lrand48(), 0);
    EXPECT_EQ(os::lrand48(), 1);
    os::SetRandomForTest(nullptr);
    os::srand48(7);
    long a = os::lrand48();
    os::srand48(7);
    EXPECT_EQ(os::lrand48(), a);
}
