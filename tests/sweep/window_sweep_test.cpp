// Every window and tip the client can open, on the dev server's package, played three ways:
// its layouts withheld, each sheet it reads withheld in turn, and every animation it plays
// ended at once. A missing asset leaves the window inert or without that picture; the
// sanitizers see any object a missing asset or an ended animation leaves in use. Each case
// is its own test, so that one that brings the client down hides no other.
// VALTO_SWEEP=full withholds every sheet of every window (a seeded half where a window reads
// many), one window a case; otherwise one seeded sheet per window, a run of windows a case.

#include <algorithm>
#include <functional>
#include <random>

#include "SuiteSweep.h"
#include "SweepKit.h"

namespace sweeptest {
namespace {

// The first play records what the window reads.
Reads Baseline(const Window& window)
{
    return Play(window, false);
}

std::vector<std::string> PickSheets(const std::string& window, const std::set<std::string>& sheets)
{
    std::vector<std::string> all(sheets.begin(), sheets.end());
    std::seed_seq seq{Seed(), static_cast<uint32_t>(std::hash<std::string>()(window))};
    std::mt19937 random(seq);
    std::shuffle(all.begin(), all.end(), random);
    size_t keep = all.size();
    if (!FullForm())
        keep = std::min<size_t>(1, all.size());
    else if (all.size() > 6)
        keep = (all.size() + 1) / 2;
    all.resize(keep);
    return all;
}

class WindowSweep : public testing::TestWithParam<size_t>
{
protected:
    // Its own withholding needs a baseline with every file and table whole: under the suite
    // sweep's modes the demo world may not load at all (and the client kit aborts then).
    void SetUp() override
    {
        if (suitesweep::Installed().Any())
            GTEST_SKIP() << "the window sweep withholds on its own";
    }

    // Each window of the case in turn, every one in a world of its own.
    void ForEachWindow(const std::function<void(const Window&)>& play) const
    {
        const Cases& c = AllCases()[GetParam()];
        for (size_t i = c.first; i < c.first + c.count; ++i) {
            SCOPED_TRACE(AllWindows()[i].name);
            play(AllWindows()[i]);
        }
    }
};

class LayoutWithheld : public WindowSweep
{};
class SheetWithheld : public WindowSweep
{};
class AnimationsEnded : public WindowSweep
{};

TEST_P(LayoutWithheld, WindowStaysInert)
{
    ForEachWindow([](const Window& window) {
        const Reads reads = Baseline(window);
        Report("layout", window.name, "opened " + std::to_string(reads.tapped) + " taps");
        for (const std::string& layout : reads.layouts)
            Report("layout", window.name, "withheld " + layout);
        Play(window, false, reads.layouts);
        // Whatever stands now was made without them: the client still runs a frame of its own.
        SequenceClient::Get().EnterGame();
        SequenceClient::Get().Frames(2);
        EXPECT_NE(Dax::CRole::GetInstance(), nullptr) << "the game world after the withheld layouts";
    });
}

TEST_P(SheetWithheld, WindowGoesWithoutThePicture)
{
    ForEachWindow([](const Window& window) {
        const Reads reads = Baseline(window);
        Report("sheet", window.name, "opened " + std::to_string(reads.tapped) + " taps");
        for (const std::string& sheet : PickSheets(window.name, reads.sheets)) {
            SCOPED_TRACE(sheet);
            Report("sheet", window.name, "withheld " + sheet);
            const Reads again = Play(window, false, {sheet});
            // Asked for again and missing: the play met the withheld sheet, not a cached copy.
            Report("sheet", window.name, std::string("asked again: ") + (again.sheets.count(sheet) ? "yes" : "no"));
        }
    });
}

TEST_P(AnimationsEnded, NothingPointsAtAnEndedShow)
{
    EffectsAtOneLoop();
    ForEachWindow([](const Window& window) {
        const Reads reads = Play(window, true);
        Report("animation", window.name, "opened " + std::to_string(reads.tapped) + " taps");
        SequenceClient::Get().EnterGame();
        SequenceClient::Get().Frames(2, 30.0f);
        EXPECT_NE(Dax::CRole::GetInstance(), nullptr) << "the game world after every show ended";
    });
}

const auto kAll = testing::Range<size_t>(0, AllCases().size());
INSTANTIATE_TEST_SUITE_P(Sweep, LayoutWithheld, kAll, CaseName);
INSTANTIATE_TEST_SUITE_P(Sweep, SheetWithheld, kAll, CaseName);
INSTANTIATE_TEST_SUITE_P(Sweep, AnimationsEnded, kAll, CaseName);

} // namespace
} // namespace sweeptest
