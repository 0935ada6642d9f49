// The to-do list's checks come round again and again while the game runs: once the tables
// are loaded, the cloak's, star array's and hidden weapon's checks read what the tables
// hold without building anything on the heap (the level-up steps' item lists included).

#include "LegendKit.h"
#include "alloc/AllocationCounter.h"

namespace legendtest {
namespace {

class ReminderAllocations : public LegendTest {
protected:
    // The allocations of this thread while a check runs; the queue's blocks were kept by
    // the round before, so a check that posts reuses them.
    static long Allocations(const std::function<void()>& check)
    {
        const long before = t_allocations;
        check();
        return t_allocations - before;
    }
};

TEST_F(ReminderAllocations, ARoundOfChecksBuildsNothingOnceTheTablesAreLoaded)
{
    {
        const long before = t_allocations;
        std::unique_ptr<int> probe(new int(1));
        asm volatile("" : : "g"(probe.get()) : "memory");
        ASSERT_GT(t_allocations, before) << "the counter sees this binary's allocations";
    }
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open(921);
    // Two of the five materials the next step asks for: no break-through is due, the steady
    // case of a hero between two steps.
    Give(kMaterial, 2);
    const int64_t hero = static_cast<int64_t>(hudtest::kHeroId);
    Feed(Cloak(), 170101, loopback::CloakInfoPayload({hero, 20, 600, 0, 0, {}}));
    Feed(Star(), 173101, loopback::StarArrayInfoPayload({hudtest::kHeroId, 11, 600, 0, 0, {}}));
    Feed(Hidden(), 162101, loopback::HiddenWeaponInfoPayload({2, 2, 0, 0, 0, 0, 0, {}}));
    Event check;
    const struct {
        const char* what;
        std::function<void()> run;
        Posted want;
    } cases[] = {
        {"cloak", [&] { Cloak()->OnEvtProphetNotifyCheck(check); }, {{413, Ints({40})}, {413, Ints({41})}}},
        {"star array", [&] { Star()->OnStarNotifyCheck(check); }, {{413, Ints({36})}, {413, Ints({37})}}},
        {"hidden weapon", [&] { Hidden()->OnHWNotifyCheck(check); }, {{413, Ints({38})}, {413, Ints({39})}}},
    };
    for (const auto& c : cases) {
        Mark();
        c.run();
        ASSERT_EQ(PostedOf({411, 412, 413}), c.want) << c.what;
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(Allocations(c.run), 0) << c.what << ", round " << round;
            ASSERT_EQ(PostedOf({411, 412, 413}), c.want) << c.what;
        }
    }
}

} // namespace
} // namespace legendtest
