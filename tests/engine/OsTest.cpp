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

// This thread's processor time in microseconds, by the kernel's own account.
static int64_t ownCpuMicros() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return (int64_t(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

// Busy work until this thread has had cpuMs of processor time, however loaded the machine is.
static void spinCpu(int64_t cpuMs) {
    volatile unsigned long sink = 0;
    const int64_t end = ownCpuMicros() + cpuMs * 1000;
    while (ownCpuMicros() < end)
        for (int i = 0; i < 10000; ++i) sink = sink + 1;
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

    start = os::ThreadCpuTicks();
    spinCpu(60);
    int64_t worked = os::ThreadCpuTicks() - start;
    EXPECT_GT(worked, 20 * os::kTicksPerMs) << "ticks are 1000 per ms of own processor time";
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
