// The real-time host's game time: it follows the wall clock, never more than one bounded step
// a frame.

#include <gtest/gtest.h>

#include <vector>

#include "Desktop/FrameClock.h"

namespace {

struct Stepped {
    std::vector<double> steps;
    std::vector<double> lag; // wall minus game after each frame
};

// Frames of these wall lengths, each stepped as the host steps it.
Stepped play(const std::vector<double>& frames)
{
    Stepped run;
    double wall = 0.0, game = 0.0;
    for (double length : frames) {
        wall += length;
        const double step = host::realTimeStep(wall, game);
        game += step;
        run.steps.push_back(step);
        run.lag.push_back(wall - game);
    }
    return run;
}

} // namespace

TEST(HostClock, AQuietMachinesFramesAreTheirOwnLength)
{
    const std::vector<double> frames(600, 1.0 / 60.0);
    const Stepped run = play(frames);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_NEAR(run.steps[i], 1.0 / 60.0, 1e-12) << i;
        EXPECT_NEAR(run.lag[i], 0.0, 1e-9) << i;
    }
    // Every frame up to the bound counts whole.
    const std::vector<double> uneven = {0.02, 0.07, host::kMaxStep, 0.05, 0.001};
    const Stepped other = play(uneven);
    for (size_t i = 0; i < uneven.size(); ++i)
        EXPECT_NEAR(other.steps[i], uneven[i], 1e-12) << i;
}

TEST(HostClock, ALongFrameIsSpreadOverTheFramesAfterIt)
{
    // 1.5 s of one frame (a picture written on a loaded machine), then frames of 20 ms: the game
    // moves on by the bound each frame until it has caught up with the wall clock.
    std::vector<double> frames = {1.0 / 60.0, 1.5};
    frames.insert(frames.end(), 40, 0.02);
    const Stepped run = play(frames);
    double game = 0.0;
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_LE(run.steps[i], host::kMaxStep + 1e-12) << i;
        EXPECT_GE(run.steps[i], 0.0) << i;
        game += run.steps[i];
    }
    EXPECT_DOUBLE_EQ(run.steps[1], host::kMaxStep);
    EXPECT_NEAR(run.lag[1], 1.5 - host::kMaxStep, 1e-9);
    // Each later frame gains what the bound leaves over its own 20 ms: 1.4 s in 17.5 frames.
    EXPECT_NEAR(run.lag[18], 1.4 - 17 * (host::kMaxStep - 0.02), 1e-9);
    EXPECT_GT(run.steps[19], 0.02) << "the last of the catching up";
    EXPECT_LT(run.steps[19], host::kMaxStep);
    for (size_t i = 20; i < frames.size(); ++i) {
        EXPECT_NEAR(run.steps[i], 0.02, 1e-9) << i;
        EXPECT_NEAR(run.lag[i], 0.0, 1e-9) << i;
    }
    EXPECT_NEAR(game, 1.0 / 60.0 + 1.5 + 40 * 0.02, 1e-9) << "the run ends when the wall clock says";
}

TEST(HostClock, FramesAllLongerThanTheBoundSlowTheGameDown)
{
    const Stepped run = play(std::vector<double>(10, 0.25));
    for (size_t i = 0; i < run.steps.size(); ++i)
        EXPECT_DOUBLE_EQ(run.steps[i], host::kMaxStep) << i;
    EXPECT_NEAR(run.lag.back(), 10 * (0.25 - host::kMaxStep), 1e-9);
}
