// The suite sweep's switch (SuiteSweep.h) and the listener that puts it in force before every
// test of a program run with VALTO_SUITE_SWEEP: a test that sets a file filter of its own
// takes it away for the rest of that test only.

#include "SuiteSweep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

#include "Engine/AnimationEnd.h"
#include "Engine/FileFilter.h"
#include "SDK/core/NumberHook.h"

namespace suitesweep {

namespace {

// Turns the sweep's modes into hooks of the engine and the core. A listener registered before main
// calls Install at the start of each test, which hands FilterFile and ReplaceNumber to the hooks.
// Those two form a stable key or take the next index, let a seeded hash decide, and count what
// happened for the closing line. The decisions use no random state, so the same seed with the same
// keys and indices gives the same result.
Modes g_modes;
std::atomic<uint64_t> g_seed{1};
// Position of the next integer read, restarted by Install; the counts below run on through the
// whole program.
std::atomic<uint64_t> g_index{0};
std::atomic<uint64_t> g_filesAsked{0};
std::atomic<uint64_t> g_numbersRead{0};
std::atomic<uint64_t> g_numbersReplaced{0};
std::mutex g_withheldMutex;
std::set<std::string> g_withheld;
// Both folders are written by the first Install before it sets the filter and only read
// afterwards, so FilterFile reads them without a lock.
std::string g_tempRoot;
std::string g_workDir;

uint64_t Mix(uint64_t h)
{
    // The finaliser of splitmix64: every input bit reaches every output bit.
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return h;
}

bool FilterFile(const std::string& fullPath)
{
    g_filesAsked.fetch_add(1, std::memory_order_relaxed);
    const std::string key = StableKey(fullPath, g_tempRoot, g_workDir);
    if (!Withheld(g_seed.load(std::memory_order_relaxed), key))
        return true;
    std::lock_guard<std::mutex> lock(g_withheldMutex);
    // A set, so a file asked for ten times adds ten to the files asked but one to the withheld.
    g_withheld.insert(key);
    return false;
}

long long ReplaceNumber(long long value, long long lowest, long long highest)
{
    g_numbersRead.fetch_add(1, std::memory_order_relaxed);
    const uint64_t index = g_index.fetch_add(1, std::memory_order_relaxed);
    const long long kept = Extreme(g_seed.load(std::memory_order_relaxed), index, value, lowest, highest);
    // A pick can equal the value it replaces; that read does not count as replaced.
    if (kept != value)
        g_numbersReplaced.fetch_add(1, std::memory_order_relaxed);
    return kept;
}

std::string WithSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

bool StartsWith(const std::string& s, const std::string& head)
{
    // An empty head must not match: an unknown folder would otherwise count as the start of every
    // path.
    return !head.empty() && s.compare(0, head.size(), head) == 0;
}

} // namespace

bool ParseModes(const char* modes, const char* seed, Modes& out, std::string& error)
{
    Modes parsed;
    const std::string text = modes ? modes : "";
    size_t at = 0;
    // The bound includes text.size() so that a trailing comma is not overlooked: "end," leaves at
    // = 4, the word is empty and the text is refused.
    while (at <= text.size() && !text.empty()) {
        const size_t comma = text.find(',', at);
        const std::string word = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (word == "withhold")
            parsed.withhold = true;
        else if (word == "end")
            parsed.end = true;
        else if (word == "extremes")
            parsed.extremes = true;
        else if (word == "all")
            parsed.withhold = parsed.end = parsed.extremes = true;
        else {
            error = "unknown sweep mode \"" + word + "\" (withhold, end, extremes or all)";
            return false;
        }
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    if (seed && *seed) {
        char* stop = nullptr;
        const unsigned long long n = std::strtoull(seed, &stop, 10);
        // strtoull takes "-1" and wraps it to a huge number, so the sign is refused here; "12x"
        // fails because stop rests on the x.
        if (*stop != '\0' || *seed == '-') {
            error = std::string("sweep seed \"") + seed + "\" is no number";
            return false;
        }
        parsed.seed = n;
    }
    // Written only on success; after an error the caller's modes are as they were.
    out = parsed;
    return true;
}

uint64_t Hash(uint64_t seed, const std::string& key)
{
    // FNV-1a over the key, started from the seed.
    uint64_t h = 0xcbf29ce484222325ull ^ Mix(seed);
    for (unsigned char c : key) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return Mix(h);
}

uint64_t Hash(uint64_t seed, uint64_t key)
{
    // Mix(0) is 0, so without the added constant seed 0 and index 0 would hash to 0 and be picked.
    return Mix(Mix(seed) ^ (key + 0x9e3779b97f4a7c15ull));
}

std::string StableKey(const std::string& fullPath, const std::string& tempRoot, const std::string& workDir)
{
    // The closing slash keeps "/tmp" from matching "/tmpfiles/a". With "/tmp" as root,
    // "/tmp/valto_12/Config/a.xml" becomes "Config/a.xml" and "/tmp/a.xml" becomes "a.xml".
    const std::string temp = WithSlash(tempRoot);
    if (StartsWith(fullPath, temp)) {
        // The test's own folder under the temporary one has a random name: drop it too.
        const size_t slash = fullPath.find('/', temp.size());
        return slash == std::string::npos ? fullPath.substr(temp.size()) : fullPath.substr(slash + 1);
    }
    const std::string work = WithSlash(workDir);
    if (StartsWith(fullPath, work))
        return fullPath.substr(work.size());
    return fullPath;
}

bool Withheld(uint64_t seed, const std::string& stableKey)
{
    return Hash(seed, stableKey) % kWithholdPer == 0;
}

long long Extreme(uint64_t seed, uint64_t index, long long value, long long lowest, long long highest)
{
    const uint64_t h = Hash(seed, index);
    if (h % kReplacePer != 0)
        return value;
    const long long picks[] = {INT_MIN, -1, 0, 1, INT_MAX, lowest, highest};
    // The remainder by kReplacePer is 0 here, so the quotient carries what is left to choose with:
    // h = 80 gives 10, and 10 % 7 = 3 picks the 1.
    long long pick = picks[(h / kReplacePer) % (sizeof(picks) / sizeof(picks[0]))];
    // Holds the pick within the field, which needs lowest <= highest: for 0 to 255, INT_MIN
    // becomes 0 and INT_MAX 255.
    if (pick < lowest)
        pick = lowest;
    if (pick > highest)
        pick = highest;
    return pick;
}

void Install(const Modes& modes)
{
    g_modes = modes;
    g_seed.store(modes.seed, std::memory_order_relaxed);
    // Each test starts again at index 0, so its replaced numbers do not depend on how many the
    // tests before it read.
    g_index.store(0, std::memory_order_relaxed);
    if (g_tempRoot.empty()) {
        std::error_code ec;
        g_tempRoot = std::filesystem::temp_directory_path(ec).string();
        if (ec)
            g_tempRoot = "/tmp";
        g_workDir = std::filesystem::current_path(ec).string();
    }
    // A mode that is off clears its hook, which also removes a filter left by the previous test.
    engine::SetFileFilterForTest(modes.withhold ? FilterFile : std::function<bool(const std::string&)>());
    engine::SetAnimationsEndAtOnceForTest(modes.end);
    Dax::SetReadNumberHookForTest(modes.extremes ? ReplaceNumber : nullptr);
}

const Modes& Installed()
{
    // Refers to the live state, so the next Install changes what the caller sees.
    return g_modes;
}

Counts Taken()
{
    // The counts are loaded one after another; reads still going on in another thread can fall
    // between them.
    Counts c;
    c.filesAsked = g_filesAsked.load();
    {
        std::lock_guard<std::mutex> lock(g_withheldMutex);
        c.filesWithheld = g_withheld.size();
    }
    c.numbersRead = g_numbersRead.load();
    c.numbersReplaced = g_numbersReplaced.load();
    return c;
}

namespace {

// Puts the environment's modes in force before every test; says at the end what they did.
class SweepListener : public ::testing::EmptyTestEventListener
{
public:
    explicit SweepListener(const Modes& modes) : m_modes(modes) {}

    // gtest reports the start before it builds the fixture, so whatever the fixture or the body
    // sets comes after this and wins.
    void OnTestStart(const ::testing::TestInfo&) override { Install(m_modes); }

    void OnTestProgramEnd(const ::testing::UnitTest& unit) override
    {
        const Counts c = Taken();
        std::fprintf(stderr,
                     "suite-sweep: seed %llu%s%s%s: %d tests, %llu files asked, %llu withheld, %llu numbers read, "
                     "%llu replaced\n",
                     static_cast<unsigned long long>(m_modes.seed), m_modes.withhold ? " withhold" : "",
                     m_modes.end ? " end" : "", m_modes.extremes ? " extremes" : "", unit.test_to_run_count(),
                     static_cast<unsigned long long>(c.filesAsked), static_cast<unsigned long long>(c.filesWithheld),
                     static_cast<unsigned long long>(c.numbersRead),
                     static_cast<unsigned long long>(c.numbersReplaced));
    }

private:
    Modes m_modes;
};

bool RegisterFromEnvironment()
{
    Modes modes;
    std::string error;
    if (!ParseModes(std::getenv("VALTO_SUITE_SWEEP"), std::getenv("VALTO_SUITE_SEED"), modes, error)) {
        std::fprintf(stderr, "suite-sweep: %s\n", error.c_str());
        // Ends the program before main, so a misspelled mode cannot pass for a run that was swept.
        std::exit(2);
    }
    // The listener list owns what is appended and deletes it. With no mode on nothing is added,
    // and no test start calls Install.
    if (modes.Any())
        ::testing::UnitTest::GetInstance()->listeners().Append(new SweepListener(modes));
    return modes.Any();
}

// Initialising this constant does the registering, before main can start the tests.
const bool kRegistered = RegisterFromEnvironment();

} // namespace

} // namespace suitesweep
