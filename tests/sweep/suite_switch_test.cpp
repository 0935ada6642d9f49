// The suite sweep's switch: which modes an environment asks for, which files a seed
// withholds and which integers it replaces, and that each mode reaches the readers only
// while it is in force.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/Action.h"
#include "Engine/AnimationEnd.h"
#include "Engine/Files.h"
#include "Engine/Node.h"
#include "SDK/core/CDataParse.h"
#include "SuiteSweep.h"
#include "TempDir.h"

namespace {

using suitesweep::Modes;

// Pins down the sweep switch at two levels. The first tests call the suitesweep functions
// directly: parsing, the withholding pick, the path key and the integer replacement are checked as
// plain results of their arguments. The fixture tests then put a Modes value in force with Install
// and watch its effect through the message parser, the file lookup and a move action. They share
// the process-wide installed modes, so the fixture saves these before each test and restores them
// afterwards.
TEST(SuiteSwitch, ReadsTheModesAndTheSeedOfTheEnvironment)
{
    struct Case {
        const char* modes;
        const char* seed;
        bool ok;
        bool withhold, end, extremes;
        uint64_t seedValue;
    };
    // An unset seed counts as 1. One bad part refuses the whole environment: "withhold,bogus" does
    // not fall back to withhold, and the trailing comma in "end," is an error too. The flags and
    // seedValue of a refused row are never compared.
    const Case cases[] = {
        {nullptr, nullptr, true, false, false, false, 1},
        {"", "9", true, false, false, false, 9},
        {"withhold", nullptr, true, true, false, false, 1},
        {"end", "3", true, false, true, false, 3},
        {"extremes,withhold", "42", true, true, false, true, 42},
        {"all", "5", true, true, true, true, 5},
        {"withhold,bogus", "5", false, false, false, false, 0},
        {"end,", nullptr, false, false, false, false, 0},
        {"end", "x7", false, false, false, false, 0},
        {"end", "-1", false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.modes ? c.modes : "(unset)") + " / " + (c.seed ? c.seed : "(unset)"));
        Modes m;
        // No row expects 77, so an accepted row must overwrite it and a refused row must leave it
        // standing.
        m.seed = 77;
        std::string error;
        ASSERT_EQ(c.ok, suitesweep::ParseModes(c.modes, c.seed, m, error));
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(77u, m.seed) << "a refused environment leaves the modes as they were";
            continue;
        }
        EXPECT_EQ(c.withhold, m.withhold);
        EXPECT_EQ(c.end, m.end);
        EXPECT_EQ(c.extremes, m.extremes);
        EXPECT_EQ(c.seedValue, m.seed);
        EXPECT_EQ(c.withhold || c.end || c.extremes, m.Any());
    }
}

std::vector<std::string> PackagePaths(int n)
{
    std::vector<std::string> paths;
    // The index makes each path distinct, so the size of a set of them is a true count. For n = 2
    // the paths are res/ui/panel_0.plist and res/ui/panel_1.ui.
    for (int i = 0; i < n; ++i)
        paths.push_back("res/ui/panel_" + std::to_string(i) + (i % 2 ? ".ui" : ".plist"));
    return paths;
}

TEST(SuiteSwitch, WithholdsAFifthOfTheFilesByPathAndSeedAlone)
{
    const std::vector<std::string> paths = PackagePaths(4000);
    std::set<std::string> bySeed[2];
    // The seeds double as indexes through seed - 1, so a seed outside 1 and 2 would need a larger
    // bySeed.
    for (uint64_t seed : {1u, 2u}) {
        for (const std::string& p : paths) {
            const bool once = suitesweep::Withheld(seed, p);
            // Asking twice in a row catches a pick that depends on how often or in what order
            // files are asked for.
            ASSERT_EQ(once, suitesweep::Withheld(seed, p)) << p;
            if (once)
                bySeed[seed - 1].insert(p);
        }
        // A fifth of 4000 paths is 800; the bounds let 681 to 919 pass.
        const double share = static_cast<double>(bySeed[seed - 1].size()) / paths.size();
        EXPECT_GT(share, 0.17) << "seed " << seed;
        EXPECT_LT(share, 0.23) << "seed " << seed;
    }
    EXPECT_NE(bySeed[0], bySeed[1]) << "another seed withholds other files";
}

TEST(SuiteSwitch, KeysAFileByThePartOfItsPathThatStaysFromRunToRun)
{
    // Below the temporary root the folder with the changing number goes as well, so this path and
    // the next one, from another run, share the key res/a.ui.
    EXPECT_EQ("res/a.ui", suitesweep::StableKey("/tmp/valto_123456/res/a.ui", "/tmp", "/work/b"));
    EXPECT_EQ("res/a.ui", suitesweep::StableKey("/tmp/valto_999/res/a.ui", "/tmp/", "/work/b"));
    // Below the second root only the root itself is cut, as no random folder follows it.
    EXPECT_EQ("x.plist", suitesweep::StableKey("/work/b/x.plist", "/tmp", "/work/b"));
    // The root must match whole folder names: /work/b is a textual prefix of /work/bb but not its
    // parent, so the path stays whole.
    EXPECT_EQ("/work/bb/x.plist", suitesweep::StableKey("/work/bb/x.plist", "/tmp", "/work/b"));
    EXPECT_EQ("/srv/pkg/x.plist", suitesweep::StableKey("/srv/pkg/x.plist", "/tmp", ""));
}

TEST(SuiteSwitch, ReplacesAnEighthOfTheNumbersByExtremesWithinTheFieldsLimits)
{
    struct Field {
        long long lowest, highest;
        std::set<long long> picks;
    };
    // Each set holds the extremes that fit the field's limits. An unsigned char drops the negative
    // ones and INT_MAX, leaving 0, 1 and 255, while the 64-bit field keeps the int limits beside
    // its own.
    const Field fields[] = {
        {INT_MIN, INT_MAX, {INT_MIN, -1, 0, 1, INT_MAX}},
        {0, UINT_MAX, {0, 1, INT_MAX, UINT_MAX}},
        {SHRT_MIN, SHRT_MAX, {SHRT_MIN, -1, 0, 1, SHRT_MAX}},
        {0, UCHAR_MAX, {0, 1, UCHAR_MAX}},
        {LLONG_MIN, LLONG_MAX, {LLONG_MIN, INT_MIN, -1, 0, 1, INT_MAX, LLONG_MAX}},
    };
    const int kReads = 8000;
    for (const Field& f : fields) {
        SCOPED_TRACE(std::to_string(f.lowest) + ".." + std::to_string(f.highest));
        int replaced = 0;
        std::set<long long> seen;
        for (int i = 0; i < kReads; ++i) {
            // The real value 7 is in none of the pick sets, so any other result is certain to be a
            // replacement.
            const long long v = suitesweep::Extreme(5, i, 7, f.lowest, f.highest);
            ASSERT_EQ(v, suitesweep::Extreme(5, i, 7, f.lowest, f.highest));
            if (v == 7)
                continue;
            ++replaced;
            seen.insert(v);
            ASSERT_TRUE(f.picks.count(v)) << v;
        }
        // Equality works both ways: no foreign value appears, and none of the picks is left out
        // over the 8000 reads.
        EXPECT_EQ(f.picks, seen) << "every extreme of the field comes up";
        // An eighth of 8000 reads is 1000, so 851 to 1149 replacements pass.
        EXPECT_GT(replaced, kReads / 8 * 0.85);
        EXPECT_LT(replaced, kReads / 8 * 1.15);
    }
    int differ = 0;
    for (int i = 0; i < 1000; ++i)
        differ += suitesweep::Extreme(1, i, 7, INT_MIN, INT_MAX) != suitesweep::Extreme(2, i, 7, INT_MIN, INT_MAX);
    EXPECT_GT(differ, 0) << "another seed replaces other reads";
}

// Puts modes in force for one test and the program's own back afterwards.
class SuiteSwitchInForce : public ::testing::Test
{
protected:
    // The saved modes are held by value, so no Install during the test can alter them. TearDown
    // runs even after a failed ASSERT, so a failing test does not leak its modes into the next.
    void SetUp() override { m_saved = suitesweep::Installed(); }
    void TearDown() override { suitesweep::Install(m_saved); }

    static Modes Only(bool withhold, bool end, bool extremes, uint64_t seed = 3)
    {
        Modes m;
        m.withhold = withhold;
        m.end = end;
        m.extremes = extremes;
        m.seed = seed;
        return m;
    }

    Modes m_saved;
};

void PutInt(std::vector<unsigned char>& out, uint32_t v)
{
    // Highest byte first, the order ReadINT expects: 12345 is 0x3039 and goes out as 00 00 30 39.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

TEST_F(SuiteSwitchInForce, MessageIntegersTakeExtremesOnlyWhileTheModeIsOn)
{
    const uint32_t kValue = 12345;
    const std::string kText = "ab";
    std::vector<unsigned char> bytes;
    // One record is 10 bytes: the value, the length 2 and the two letters, 4000 bytes in all.
    for (int i = 0; i < 400; ++i) {
        PutInt(bytes, kValue);
        PutInt(bytes, static_cast<uint32_t>(kText.size()));
        bytes.insert(bytes.end(), kText.begin(), kText.end());
    }
    auto readAll = [&](int& replaced) {
        // A new parser for each call starts again at the first byte.
        Dax::CDataParse in(bytes.data(), static_cast<unsigned>(bytes.size()));
        replaced = 0;
        for (int i = 0; i < 400; ++i) {
            const int v = in.ReadINT();
            // The string is read before the value is judged, because skipping it would make the
            // next ReadINT take the length for a value.
            EXPECT_EQ(kText, in.ReadString()) << "a string's length is no field: it stays";
            if (v == static_cast<int>(kValue))
                continue;
            ++replaced;
            EXPECT_TRUE(v == INT_MIN || v == -1 || v == 0 || v == 1 || v == INT_MAX) << v;
        }
        // Replacing a value must not shift the reading position: all 4000 bytes are used up
        // without a failure.
        EXPECT_FALSE(in.Failed());
        EXPECT_TRUE(in.End());
    };
    int replaced = -1;
    suitesweep::Install(Only(false, false, false));
    readAll(replaced);
    EXPECT_EQ(0, replaced);
    // The other modes leave the numbers alone.
    suitesweep::Install(Only(true, true, false));
    readAll(replaced);
    EXPECT_EQ(0, replaced);
    suitesweep::Install(Only(false, false, true));
    readAll(replaced);
    // An eighth of 400 values is 50, so 21 to 79 pass.
    EXPECT_GT(replaced, 20);
    EXPECT_LT(replaced, 80);
    // Turning the mode off again must bring back the real values, with nothing kept from the run
    // before.
    suitesweep::Install(Only(false, false, false));
    readAll(replaced);
    EXPECT_EQ(0, replaced);
}

TEST_F(SuiteSwitchInForce, WithheldPackageFilesAreMissingWhileTheModeIsOn)
{
    TempDir dir("valto_suite_switch");
    const std::vector<std::string> paths = PackagePaths(60);
    for (const std::string& p : paths) {
        std::filesystem::create_directories(std::filesystem::path(dir.path() + "/" + p).parent_path());
        std::ofstream(dir.path() + "/" + p, std::ios::binary) << "x";
    }
    // Dropping any earlier instance gives the test a Files object of its own. The one made here is
    // destroyed at the end, so its asset root does not outlive the test.
    engine::Files::destroyInstance();
    engine::Files* files = engine::Files::getInstance();
    files->setAssetRoot(dir.path());
    const Modes withhold = Only(true, false, false, 11);
    suitesweep::Install(withhold);
    int missing = 0;
    for (const std::string& p : paths) {
        // The test's folder has a random name: the pick goes by the path inside it.
        const bool expected = suitesweep::Withheld(withhold.seed, p);
        EXPECT_EQ(!expected, files->isFileExist(p)) << p;
        missing += expected;
    }
    // Both a missing and a present file are required, as otherwise the loop would have proved only
    // one side.
    EXPECT_GT(missing, 0);
    EXPECT_LT(missing, static_cast<int>(paths.size()));
    // The same Files object is asked again, so an earlier answer of missing must not stick once
    // withholding is off.
    suitesweep::Install(Only(false, true, true));
    for (const std::string& p : paths)
        EXPECT_TRUE(files->isFileExist(p)) << p;
    engine::Files::destroyInstance();
}

TEST_F(SuiteSwitchInForce, ActionsEndAtTheirFirstStepOnlyWhileTheModeIsOn)
{
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "end" : "off");
        suitesweep::Install(Only(false, on, false));
        EXPECT_EQ(on, engine::AnimationsEndAtOnce());
        engine::Node* node = engine::Node::create();
        // The test holds its own reference to the node and the move until the releases at the end
        // of the round.
        node->retain();
        node->setPosition(engine::Vec2(0, 0));
        engine::MoveTo* move = engine::MoveTo::create(5.f, engine::Vec2(100, 0));
        move->retain();
        move->startWithTarget(node);
        move->step(1.f / 60);
        EXPECT_EQ(on, move->isDone());
        // The first step already counts its time: 1/60 s of a 5 s move is 1/300 of the way, so x
        // is about 0.33. With the mode on, the same step lands on the target at 100.
        EXPECT_FLOAT_EQ(on ? 100.f : 100.f / 300, node->getPosition().x);
        move->stop();
        move->release();
        node->release();
    }
}

} // namespace
