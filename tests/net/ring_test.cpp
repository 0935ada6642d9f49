/*
 * Drives the ring through pushes, front reads and pops past its end, through resizing and between
 * two threads, then checks two small text helpers. A refused push or resize must leave the
 * contents as they were, and the tests show this by reading the ring afterwards. Each test builds
 * its own ring, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "SDK/net/CCircularQueue.h"
#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CodeChange.h"

namespace {

struct Item {
    char* data = nullptr;
    int length = 0;
};

TEST(CircularQueue, HoldsExactlyNElementsInOrderAcrossWrap)
{
    CCircularQueue<int, 4> ring;
    EXPECT_TRUE(ring.IsEmpty());
    for (int round = 0; round < 3; ++round) {  // several rounds move head and tail past the end
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(ring.Push(round * 10 + i));
        EXPECT_TRUE(ring.IsFull());
        // The refused 99 must not overwrite the oldest element: in round 1 the reads below still
        // have to give 10, 11, 12, 13.
        EXPECT_FALSE(ring.Push(99));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(round * 10 + i, ring.GetFront());
            ring.Pop();
        }
        EXPECT_TRUE(ring.IsEmpty());
    }
}

TEST(CircularQueue, EmptyRingGivesDefaultAndPopDoesNothing)
{
    CCircularQueue<Item, 2> ring;
    char byte = 0;
    ring.Push(Item{&byte, 1});
    ring.Pop();
    ring.Pop();  // already empty: must not move head past tail
    // With nothing stored, the front is a default item and not the popped one, whose data pointed
    // at byte.
    Item& front = ring.GetFront();
    EXPECT_EQ(nullptr, front.data);
    EXPECT_EQ(0, front.length);
    EXPECT_TRUE(ring.IsEmpty());
    EXPECT_TRUE(ring.Push(Item{&byte, 7}));
    EXPECT_EQ(7, ring.GetFront().length);
}

TEST(CircularQueue, SetLengthOnlyOnEmptyRing)
{
    CCircularQueue<int, 10> ring;
    ASSERT_TRUE(ring.Push(5));
    // One element is enough to block the resize, and the refusal has to keep both the size of 10
    // and the stored 5.
    EXPECT_FALSE(ring.SetLength(3));
    EXPECT_EQ(10, ring.GetLength());
    EXPECT_EQ(5, ring.GetFront());
    ring.Pop();
    ASSERT_TRUE(ring.SetLength(3));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ring.Push(i));
    EXPECT_FALSE(ring.Push(3));
}

TEST(CircularQueue, SetLengthOnAnEmptyRingGivesExactlyThatManyElements)
{
    struct Case {
        int length;
        bool accepted;
        int holds;  // pushes taken afterwards
    } cases[] = {
        {0, true, 0},    // one slot, which always stays empty
        {1, true, 1},
        {7, true, 7},
        {-1, false, 4},  // no slot count to make: the old ring stays
        {-5, false, 4},
    };
    for (const Case& c : cases) {
        CCircularQueue<int, 4> ring;
        EXPECT_EQ(c.accepted, ring.SetLength(c.length)) << c.length;
        // The loop below stops at 10 tries, above the largest expected count of 7, so a ring that
        // never refuses fails the check instead of hanging.
        int taken = 0;
        while (taken < 10 && ring.Push(taken)) ++taken;
        EXPECT_EQ(c.holds, taken) << c.length;
        // At length 0 the ring is empty and full at once; in the other cases it has just been
        // filled.
        EXPECT_EQ(c.holds == 0, ring.IsEmpty()) << c.length;
        EXPECT_TRUE(ring.IsFull()) << c.length;
    }
}

TEST(CircularQueue, OneProducerOneConsumerSeeEverySlotWritten)
{
    CCircularQueue<Item, 64> ring;
    const int total = 200000;
    // The number moves on only after an accepted push, so a full ring delays an item but never
    // skips it.
    std::thread producer([&] {
        for (int i = 0; i < total;) {
            // The payload is written before the push; the consumer must see it.
            Item item{nullptr, i};
            if (ring.Push(item)) ++i;
            else std::this_thread::yield();
        }
    });
    int expected = 0;
    while (expected < total) {
        if (ring.IsEmpty()) {
            std::this_thread::yield();
            continue;
        }
        // Each length must equal the running count: a lost, repeated or half-written slot shows up
        // here.
        ASSERT_EQ(expected, ring.GetFront().length);
        ring.Pop();
        ++expected;
    }
    producer.join();
    EXPECT_TRUE(ring.IsEmpty());
}

TEST(CodeChange, ReturnsTheTextItWasGiven)
{
    const char* text = "中文 text";
    // Four bytes cannot hold the text, and the buffer has to come back as xyz from both
    // directions.
    char buffer[4] = {'x', 'y', 'z', 0};
    EXPECT_EQ(text, CodeChange(text, buffer, "gb2312", "utf-8"));
    EXPECT_EQ(text, CodeChange(text, buffer, "utf-8", "gb2312"));
    EXPECT_STREQ("xyz", buffer);
}

TEST(CheckIsIP, AcceptsOnlyFourPartsFrom1To254)
{
    struct Case {
        const char* text;
        bool ip;
    } cases[] = {
        {"192.168.1.10", true}, {"1.1.1.1", true},         {"254.254.254.254", true},
        {"127.0.0.1", false},   {"10.0.0.255", false},     {"255.1.1.1", false},
        {"1.2.3", false},       {"1.2.3.4.5", false},      {"login.example", false},
        {"1..2.3", false},      {"", false},               {"a.b.c.d", false},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.ip, checkIsIP(text)) << c.text;
    }
}

}  // namespace
