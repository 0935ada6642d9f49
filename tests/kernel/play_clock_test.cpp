// The dev server's play clock: held, its time stands; released, it goes on from where it stood.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "devserver/PlayClock.h"

namespace {

using devserver::PlayClock;

TEST(PlayClock, HeldItStandsAndReleasedItGoesOnFromWhereItStood)
{
    typedef std::chrono::steady_clock Wall;
    PlayClock::Hold(true);
    const Wall::time_point heldAt = Wall::now();
    const PlayClock::time_point held = PlayClock::Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(PlayClock::Now(), held) << "no time passes while held";
    PlayClock::Hold(true);  // holding again changes nothing
    EXPECT_EQ(PlayClock::Now(), held);

    const Wall::time_point releasedAt = Wall::now();
    PlayClock::Hold(false);
    const Wall::time_point beforeRead = Wall::now();
    const PlayClock::time_point after = PlayClock::Now();
    const Wall::time_point afterRead = Wall::now();
    EXPECT_GE(after, held);
    // The held stretch is left out for good: the play clock trails the wall clock by it.
    EXPECT_GE(afterRead - after, releasedAt - heldAt);
    PlayClock::Hold(false);  // releasing again changes nothing
    const PlayClock::time_point later = PlayClock::Now();
    const Wall::time_point laterRead = Wall::now();
    EXPECT_LE(later - after, laterRead - beforeRead) << "released, it runs at the wall clock's pace";
}

}  // namespace
