#pragma once
// The suite sweep: every test program, run with VALTO_SUITE_SWEEP set, plays its tests again
// with package files withheld ("withhold"), every animation ended at its first update ("end")
// and extreme integers in the tables and messages it reads ("extremes"), a mode alone or
// several joined by commas; VALTO_SUITE_SEED picks which files and numbers. Unset, nothing
// changes. scripts/sweep --suite runs the programs so and gathers what the sanitizers saw.

#include <cstdint>
#include <string>

namespace suitesweep {

struct Modes {
    bool withhold = false;
    bool end = false;
    bool extremes = false;
    uint64_t seed = 1;

    bool Any() const { return withhold || end || extremes; }
};

// One file in this many goes missing, one integer read in this many is replaced.
constexpr unsigned kWithholdPer = 5;
constexpr unsigned kReplacePer = 8;

// The modes of the environment's texts ("withhold,end", "all"; null or empty: none) and its
// seed (null: 1). False, with the reason, for an unknown mode or a seed that is no number.
bool ParseModes(const char* modes, const char* seed, Modes& out, std::string& error);

uint64_t Hash(uint64_t seed, const std::string& key);
uint64_t Hash(uint64_t seed, uint64_t key);

// The part of a resolved path that stays from run to run: without the temporary folder a
// test made (its name is random) and without the folder the program runs in.
std::string StableKey(const std::string& fullPath, const std::string& tempRoot, const std::string& workDir);

// True for the files the seed withholds, by their stable key.
bool Withheld(uint64_t seed, const std::string& stableKey);

// The value the index-th integer read keeps under the seed: itself, or (one read in
// kReplacePer) one of INT_MIN, -1, 0, 1, INT_MAX or the field's limits, held within them.
long long Extreme(uint64_t seed, uint64_t index, long long value, long long lowest, long long highest);

// Puts the modes in force (the file filter, the animations' end, the number hook), or takes
// every one of them away with Modes(). The counts of what they did since the program began.
void Install(const Modes& modes);
const Modes& Installed();
struct Counts {
    uint64_t filesAsked = 0;
    uint64_t filesWithheld = 0;
    uint64_t numbersRead = 0;
    uint64_t numbersReplaced = 0;
};
Counts Taken();

}  // namespace suitesweep
