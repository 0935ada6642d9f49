// The tutorial's progress file "guidedata.xml": one entry per role, rewritten at each
// completed step or group, read back at the next load; and the steps that a role's
// progress keeps from loading again.
#include "GuideKit.h"

#include <climits>

namespace guidetest {
namespace {

// Checks which completed steps the guide writes to the progress file, when it writes them, and how
// that list filters the step table at the next load. A test or its fixture prepares m_steps and,
// where needed, m_progressBefore ahead of Enter, which loads both. Steps are then closed by time
// or by operator, and the whole file text is compared with what ProgressText builds. The derived
// fixtures alter the assets instead: they patch the written table, leave out keys, damage the
// progress file or write no table.
class ProgressTest : public GuideTest {};

// Covers the splitter for lists of the form the progress file holds, such as ",101,102,5", where a
// leading comma must not produce a number.
TEST(GuideSplitTest, PiecesBetweenSeparators)
{
    // An empty piece at the start or the end is dropped, while one between two separators counts
    // as 0. So "," gives nothing, ",," gives one 0, and ",5,,6," gives 5, 0, 6. A piece that is
    // not a number, like the x, also gives 0.
    struct Case {
        const char* text;
        std::vector<int> ints;
    } cases[] = {{"", {}},         {",5,,6,", {5, 0, 6}}, {"5", {5}},         {",101,102,5", {101, 102, 5}},
                 {"7,x,8", {7, 0, 8}}, {",", {}},          {",,", {0}},        {"12,", {12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The -1 already in the vector must survive, which shows that the function appends and
        // does not clear.
        std::vector<int> out = {-1};
        Dax::stringsplit(c.text, ',', out);
        std::vector<int> want = {-1};
        want.insert(want.end(), c.ints.begin(), c.ints.end());
        EXPECT_EQ(out, want) << "appends, keeps what was there";
    }
    std::vector<std::string> names;
    Dax::stringsplitString("form_a,form_b", ',', names);
    EXPECT_EQ(names, (std::vector<std::string>{"form_a", "form_b"}));
}

// From a level-up to the saved file: two steps and a group close by time; another
// role's entry is written back unchanged.
TEST_F(ProgressTest, ALevelUpWalksTheTableToTheSavedFile)
{
    m_progressBefore = ProgressText({{"77_data", ",3"}});
    StepRow a = Step(101);
    a.level = 2;
    a.closeType = 0;
    a.closeOperator = 1;
    a.exclude = 7;
    // The copies are made once the shared fields are set, so each later step changes just its id,
    // group or seconds. 101 and 201 close after 1 second, 102 after 2 and 202 after 3.
    StepRow b = a, c = a, d = a;
    b.id = 102;
    b.closeOperator = 2;
    c.id = 201;
    c.groupID = 5;
    d.id = 202;
    d.groupID = 5;
    d.closeOperator = 3;
    m_steps = {a, b, c, d};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    EXPECT_EQ(G().ProgressPath(), ProgressFile());
    EXPECT_FALSE(G().IsShown(101)) << "level 2 not reached";
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    for (int id : {101, 102, 201, 202})
        EXPECT_TRUE(G().IsShown(id)) << id;
    // Each check stands one second past a step's count: after 2 seconds only 101 is recorded,
    // after 3 also 102, after 4 the group.
    Seconds(2);
    EXPECT_EQ(Progress(), ProgressText({{"77_data", ",3"}, {Key(), ",101"}}));
    Seconds(1);
    EXPECT_EQ(Progress(), ProgressText({{"77_data", ",3"}, {Key(), ",101,102"}})) << "201 alone writes nothing";
    Seconds(1);
    // The group is recorded once, by its id 5, when its last member 202 closes; 201 and 202
    // themselves never enter the list.
    EXPECT_EQ(Progress(), ProgressText({{"77_data", ",3"}, {Key(), ",101,102,5"}}));
    for (int id : {101, 102, 201, 202})
        EXPECT_FALSE(G().IsShown(id)) << id;
}

TEST_F(ProgressTest, ARolesProgressKeepsDoneStepsFromLoading)
{
    // Above the maxLevel of 20 that the outgrown step gets below, so that step is already past at
    // load.
    m_level = 25;
    // The other role has 11 in its list, and this table has a step 11 too. It must still load and
    // show here, since only the current role's entry counts.
    m_progressBefore = ProgressText({{Key(), ",3,7"}, {"8_data", ",11"}});
    StepRow plain = Step(3), redo = Step(7), group = Step(11), other = Step(12), outgrown = Step(20), fresh = Step(9);
    redo.isReDoing = 1;
    group.groupID = 4;
    other.groupID = 4;
    outgrown.maxLevel = 20;
    for (StepRow* s : {&plain, &redo, &group, &other, &outgrown, &fresh})
        s->exclude = 7;
    m_steps = {plain, redo, group, other, outgrown, fresh};
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(G().GetStep(3), nullptr) << "done";
    EXPECT_NE(G().GetStep(7), nullptr) << "redoable";
    EXPECT_NE(G().GetStep(9), nullptr);
    EXPECT_FALSE(G().IsPending(20)) << "outgrown";
    // Loading adds the outgrown step 20 to the list in memory. The file does not change until the
    // next completion saves the list.
    EXPECT_EQ(G().GetDoneList(), (std::list<int>{3, 7, 20}));
    EXPECT_EQ(Progress(), m_progressBefore) << "nothing saved by loading";

    ASSERT_NO_FATAL_FAILURE(TaskList());
    ASSERT_TRUE(G().IsShown(11));
    ASSERT_TRUE(G().IsShown(12));
    // A step from Step(id) closes on operator 90000 + id, so this closes 11 and leaves its group
    // partner 12 open.
    Op(90011, 0);
    EXPECT_FALSE(G().IsShown(11));
    EXPECT_EQ(Progress(), m_progressBefore) << "one member of a group writes nothing";
    Op(90012, 0);
    // Closing 12 completes group 4. The save then carries 20, noted at load, ahead of the group id
    // 4.
    EXPECT_EQ(Progress(), ProgressText({{"8_data", ",11"}, {Key(), ",3,7,20,4"}}))
        << "the group id and the outgrown step, the other role kept";
}

// Step ids beyond an int in the table: they stand at the ends of the range instead of
// wrapping onto another step's id.
class ProgressHugeKeysTest : public ProgressTest {
protected:
    // Steps 6 and 7 are placeholders whose keys are replaced in the written XML, since the new
    // keys do not fit an int.
    void GuideAssets() override
    {
        StepRow plain = Step(5), above = Step(6), below = Step(7);
        below.isReDoing = 1;
        m_steps = {plain, above, below};
    }
    void WriteAssets() override
    {
        // The base has to write the table first, because the keys are patched in the finished
        // file.
        ASSERT_NO_FATAL_FAILURE(ProgressTest::WriteAssets());
        const std::string path = Asset("Config/database/guidance.xml");
        std::string text = ReadAll(path);
        const struct {
            const char* from;
            // Both values equal 5 modulo 2^32: 4294967301 is 4294967296 + 5, and -4294967291 is
            // -4294967296 + 5. Cut down to 32 bits, either would land on step 5.
            const char* to;
        } keys[] = {{"<key>6</key>", "<key>4294967301</key>"}, {"<key>7</key>", "<key>-4294967291</key>"}};
        for (const auto& k : keys) {
            const size_t at = text.find(k.from);
            ASSERT_NE(at, std::string::npos) << k.from;
            text.replace(at, std::string(k.from).size(), k.to);
        }
        kerneltest::WriteText(path, text);
    }
};

TEST_F(ProgressHugeKeysTest, KeysOutOfRangeKeepToTheEndsOfTheRange)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The close operator tells which row was loaded: 90005 under id 5 proves that neither patched
    // row replaced the plain one.
    const struct {
        int id;
        int closeOperator;
    } cases[] = {{5, 90005}, {INT_MAX, 90006}, {INT_MIN, 90007}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Guide_struct* step = G().GetStep(c.id);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->nCloseOperator, c.closeOperator);
    }
}

// Every key of a step is required but three; a step lacking one stays loaded and never
// waits to be shown, while the others load as usual.
class ProgressMissingKeysTest : public ProgressTest {
protected:
    // Inside this fixture and its test the name Key means this struct and hides the Key() that
    // other tests call for the role's entry.
    struct Key {
        const char* name;
        bool optional;
    };
    // The order matters: GuideAssets and the test both number the steps from 101 along this list,
    // so Level is missing from step 101 and ParentUI from step 109. A key added here gets its own
    // step without further changes.
    static const std::vector<Key>& Keys()
    {
        static const std::vector<Key> keys = {
            {"Level", false},        {"MaxLevel", false},      {"UILayer", false},      {"Accept", false},
            {"overTaskID", false},   {"doOverId", false},      {"resFile", false},      {"OpenUI", false},
            {"ParentUI", true},      {"OpenTile", false},      {"UIPoint", false},      {"Text", false},
            {"TxtPoint", false},     {"IsSameLayer", false},   {"BackPic", false},      {"ItemID", true},
            {"CloseType", false},    {"CloseOperator", false}, {"ClosePoint", false},   {"RootUI", false},
            {"RootGuidePoint", false}, {"loadMap", false},     {"SpecState", false},    {"SpecRunTotal", true},
            {"IsMove", false},       {"MovePoint", false},     {"IsStrange", false},    {"BeReplay", false},
            {"Picture", false},      {"StrangePoint", false},  {"startNeedTime", false}, {"StrangeUI", false},
            {"StrangeBtn", false},   {"SpecStateTime", false}, {"exclude", false},      {"IsReDoing", true},
            {"GroupID", true}};
        return keys;
    }
    void GuideAssets() override
    {
        // Values unlike the defaults, so that a default taken shows.
        StepRow whole = Step(1);
        whole.parentUI = 1001;
        whole.itemID = 5;
        whole.specRunTotal = 7;
        m_steps = {whole};
        int id = 100;
        for (const Key& k : Keys()) {
            StepRow lacking = whole;
            // Raised before use, so the first lacking step is 101 and stays clear of the whole
            // step 1.
            lacking.id = ++id;
            lacking.omit = {k.name};
            m_steps.push_back(lacking);
        }
    }
};

TEST_F(ProgressMissingKeysTest, OnlyTheOptionalKeysMayBeMissing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_TRUE(G().IsPending(1));
    int id = 100;
    for (const Key& k : Keys()) {
        SCOPED_TRACE(k.name);
        const Guide_struct* step = G().GetStep(++id);
        ASSERT_NE(step, nullptr) << "loaded either way";
        // The step that lacks an optional key must wait like the whole one; the step that lacks a
        // required key is found by GetStep but is never pending.
        EXPECT_EQ(G().IsPending(id), k.optional);
    }
    // Lambdas without captures convert to plain function pointers, so each row can carry the
    // reader of its own field. Step 109, for example, lacks ParentUI and must read -1, not the
    // 1001 that the other rows hold.
    const struct {
        const char* name;
        int (*field)(const Guide_struct&);
        int value;
    } defaults[] = {{"ParentUI", [](const Guide_struct& s) { return s.nParentUI; }, -1},
                    {"ItemID", [](const Guide_struct& s) { return s.nItemID; }, 0},
                    {"SpecRunTotal", [](const Guide_struct& s) { return s.nSpecRunTotal; }, 100000}};
    for (const auto& d : defaults) {
        SCOPED_TRACE(d.name);
        int at = 100;
        for (const Key& k : Keys()) {
            ++at;
            if (std::string(k.name) == d.name) {
                ASSERT_NE(G().GetStep(at), nullptr);
                EXPECT_EQ(d.field(*G().GetStep(at)), d.value);
            }
        }
    }
}

// The start delay is a 64-bit count of milliseconds in the table.
class ProgressLongDelayTest : public ProgressTest {
protected:
    // The marker is a number that fits an int and goes through StepRow; the text then takes its
    // place in the written file, and value is what the loaded step must hold.
    struct Delay {
        int id;
        const char* marker;
        const char* text;
        long long value;
    };
    static const std::vector<Delay>& Delays()
    {
        // 3000000000 milliseconds exceed an int's 2147483647 and would wrap to -1294967296, a
        // negative delay that ends at once. The other two rows are the ends of the 64-bit range,
        // where adding to or subtracting from the clock could overflow.
        static const std::vector<Delay> delays = {{1, "111111111", "3000000000", 3000000000LL},
                                                  {2, "222222222", "9223372036854775807", LLONG_MAX},
                                                  {3, "333333333", "-9223372036854775808", LLONG_MIN}};
        return delays;
    }
    void GuideAssets() override
    {
        for (const Delay& d : Delays()) {
            StepRow s = Step(d.id);
            s.startNeedTime = std::atoi(d.marker);
            s.exclude = 7;
            m_steps.push_back(s);
        }
    }
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgressTest::WriteAssets());
        const std::string path = Asset("Config/database/guidance.xml");
        std::string text = ReadAll(path);
        for (const Delay& d : Delays()) {
            // The markers are distinct runs of nine digits, so each search finds the row of its
            // own step.
            const size_t at = text.find(d.marker);
            ASSERT_NE(at, std::string::npos) << d.marker;
            text.replace(at, std::string(d.marker).size(), d.text);
        }
        kerneltest::WriteText(path, text);
    }
};

TEST_F(ProgressLongDelayTest, DelaysBeyondAnIntWaitTheirWholeTime)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    Seconds(2);
    for (const Delay& d : Delays()) {
        SCOPED_TRACE(d.text);
        const Guide_struct* step = G().GetStep(d.id);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->llNeedTime, d.value);
        // After two seconds the two positive delays are still running, so only the step with
        // LLONG_MIN may be shown.
        EXPECT_EQ(G().IsShown(d.id), d.value < 0) << "a negative delay is over at once";
    }
}

class ProgressBrokenTest : public ProgressTest {
protected:
    void GuideAssets() override
    {
        // The text breaks off inside a closing tag, after a readable entry for another role, so a
        // partial read would leave 77_data in the map.
        m_progressBefore = "<?xml version=\"1.0\"?>\r\n<plist><dict><key>77_data</key><string>,3</str";
        m_steps = {Step(1)};
    }
};

TEST_F(ProgressBrokenTest, AFileThatDoesNotParseGivesAnEmptyMap)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_TRUE(G().GetProgress().empty());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    Op(90001, 0);
    // The save writes the map as it stands in memory, so the entry that could not be parsed is
    // gone from the new file.
    EXPECT_EQ(Progress(), ProgressText({{Key(), ",1"}})) << "only this role's entry";
}

TEST_F(ProgressTest, AMissingFileIsWrittenEmptyAtTheFirstLoad)
{
    // m_progressBefore is left unset, so this load starts without a saved list. It writes a file
    // with no entries, and the step still waits as usual.
    m_steps = {Step(1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Progress(), ProgressText({}));
    EXPECT_TRUE(G().IsPending(1));
}

class ProgressNoStepsTest : public ProgressTest {
protected:
    void GuideAssets() override { m_writeSteps = false; }
};

TEST_F(ProgressNoStepsTest, WithoutTheStepTableNothingIsReadOrWritten)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(ReadAll(ProgressFile()), std::string()) << "no progress read, so none written";
    // The role's key stays empty too, so the load stopped before it reached the part that deals
    // with progress.
    EXPECT_TRUE(G().GetUserKey().empty());
}

} // namespace
} // namespace guidetest
