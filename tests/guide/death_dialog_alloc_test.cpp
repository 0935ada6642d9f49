// The death dialog's countdown runs frame after frame for 30 s: once the dialog stands, a
// frame of it, the second its digits change (the tens with them) and the last second,
// which returns the hero to the city and closes the dialog, build nothing on the heap.

#include "DieKit.h"
#include "alloc/AllocationCounter.h"

namespace dietest {
namespace {

class DieCountdownAllocations : public DieTest {
protected:
    // This thread's allocations while the dialog's per-frame timer runs once.
    static long Allocations()
    {
        const long before = t_allocations;
        D().Timer(1.f / 60.f);
        return t_allocations - before;
    }
    void Second() { m_nowMs += 1000; }
};

TEST_F(DieCountdownAllocations, TheCountdownsFramesSecondsAndEndBuildNothingOnceTheDialogStands)
{
    {
        const long before = t_allocations;
        std::unique_ptr<int> probe(new int(1));
        asm volatile("" : : "g"(probe.get()) : "memory");
        ASSERT_GT(t_allocations, before) << "the counter sees this binary's allocations";
    }
    Roses(2);
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The test's own listener keeps its room before the dialog closes.
    m_boxes.closed.reserve(4);
    // Two deaths: the first end of a countdown lets the engine's scheduler keep the spent
    // timer for the next one (its list of spare entries grows once).
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death);
        ASSERT_NO_FATAL_FAILURE(Dies(Death()));
        ASSERT_EQ(D().GetDigitImages(), "currency_no_1_3.png currency_no_1_0.png");
        for (int left = 29; left >= 1; --left) {
            Second();
            EXPECT_EQ(Allocations(), 0) << left << " s left: the digits change";
            EXPECT_EQ(Allocations(), 0) << left << " s left: a frame within the second";
            const std::string want = "currency_no_1_" + std::to_string(left / 10) + ".png currency_no_1_" +
                                     std::to_string(left % 10) + ".png";
            ASSERT_EQ(D().GetDigitImages(), want);
            ASSERT_EQ(RoseCount(), "2");
        }
        ASSERT_EQ(Payloads(103201).size(), static_cast<size_t>(death));
        Second();
        const long last = Allocations();
        if (death == 1) {
            EXPECT_EQ(last, 0) << "the last second";
        }
        EXPECT_EQ(Dialog(), nullptr) << "closed at 0";
        EXPECT_EQ(D().GetDeadline(), 0);
        EXPECT_EQ(m_boxes.closed.size(), static_cast<size_t>(death + 1));
        EXPECT_EQ(Payloads(103201, death + 1).size(), static_cast<size_t>(death + 1)) << "the return to the city";
        ASSERT_NO_FATAL_FAILURE(Revives());
    }
}

} // namespace
} // namespace dietest
