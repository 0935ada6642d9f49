/*
 * Checks the file logger CLoging: how it builds its root folder, the stamp on each line, the
 * cutting of long text, failed opens and calls from several threads. Tests that write files do so
 * in temporary folders, either through the LogDir fixture or by changing the working folder for a
 * while. Most create their own CLoging, but Dax::ReportNoFileInfo writes through the shared
 * CLoging::Inst(), which needs its root set separately. The last test covers Sarnik::CLog, which
 * creates no log file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "TempDir.h"

namespace {

class LogDir : public testing::Test {
protected:
    // m_dir is read from m_tmp, so m_tmp has to stay declared first: members are initialised in
    // the order of their declaration.
    LogDir() : m_tmp("valto_loging"), m_dir(m_tmp.path()) {}
    // The shared logger must not keep files of this folder open.
    void TearDown() override { CLoging::Inst().Destroy(); }

    // A file that cannot be opened gives an empty list, so callers check the number of lines
    // before they index. Tests read while the logger is still alive, which works only if Log has
    // written the line out before it returns.
    std::vector<std::string> Lines(const std::string& file) const
    {
        std::ifstream in(m_dir + "/LogFiles/" + file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // A line shorter than 18 characters gives an empty text, where substr alone would throw.
    static std::string Message(const std::string& line)
    {
        // Stamp (14 characters) and four blanks.
        return line.size() >= 18 ? line.substr(18) : std::string();
    }

    TempDir m_tmp;
    std::string m_dir;
};

// "MM-DD hh:mm:ss" and four blanks, with each field in range.
bool IsStamped(const std::string& line)
{
    // A '0' in the shape stands for any digit; every other character must match exactly.
    const std::string shape = "00-00 00:00:00    ";
    if (line.size() < shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '0' ? !isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i]) return false;
    }
    // The digits have been checked by now, so stoi cannot throw. The fields start at 0, 3, 6, 9
    // and 12 for month, day, hour, minute and second.
    auto field = [&line](size_t at) { return std::stoi(line.substr(at, 2)); };
    return field(0) >= 1 && field(0) <= 12 && field(3) >= 1 && field(3) <= 31 && field(6) <= 23 &&
           field(9) <= 59 && field(12) <= 59;
}

}  // namespace

// Runs a test inside a fresh working folder, since relative roots create folders there.
class InTempCwd {
public:
    InTempCwd() : m_tmp("valto_cwd")
    {
        char here[4096];
        if (getcwd(here, sizeof(here)) != nullptr) m_old = here;
        EXPECT_EQ(chdir(m_tmp.path().c_str()), 0);
    }
    // The body runs before m_tmp is destroyed, so the process has already left the folder when its
    // TempDir goes.
    ~InTempCwd() { EXPECT_EQ(chdir(m_old.c_str()), 0); }

private:
    TempDir m_tmp;
    std::string m_old;
};

// "LogFiles" is appended with a separator only where the given path does not end in one, and a
// trailing backslash counts as a separator too. An empty path gives the plain relative name.
// Without a drive concept on POSIX, the "C:\\" form is also relative, hence the temporary working
// folder.
TEST(CLogingRoot, PathForms)
{
    InTempCwd cwd;
    struct Case {
        std::string given;
        std::string root;
    };
    const Case cases[] = {
        {"", "LogFiles"},
        {"/nonexistent-valto/res", "/nonexistent-valto/res/LogFiles"},
        {"/nonexistent-valto/res/", "/nonexistent-valto/res/LogFiles"},
        {"C:\\game\\", "C:\\game\\LogFiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        CLoging logger;
        logger.SetRootPath(c.given);
        EXPECT_EQ(logger.GetRootPath(), c.root);
    }
    struct stat st;
    // Of the forms above, the empty one must really have made its folder here.
    EXPECT_EQ(stat("LogFiles", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// A folder not made by this call is reported on the console, whether it exists already
// or cannot be made; the root is set either way.
TEST(CLogingRoot, AFolderNotMadeIsReported)
{
    TempDir tmp("valto_root");
    CLoging first;
    first.SetRootPath(tmp.path() + "/");
    // Capturing starts after the first logger has made the folder, so only the two calls that fail
    // to make one are in the text.
    testing::internal::CaptureStdout();
    CLoging again;
    again.SetRootPath(tmp.path() + "/");
    CLoging missing;
    missing.SetRootPath(tmp.path() + "/no/such/parent/");
    const std::string printed = testing::internal::GetCapturedStdout();
    // The second logger finds the folder made by the first, which mkdir reports as EEXIST. For the
    // missing parent only the path is compared, not the error number.
    EXPECT_NE(printed.find("Create path failed.[" + tmp.path() + "/LogFiles] errno:" + std::to_string(EEXIST) + "\n"),
              std::string::npos)
        << printed;
    EXPECT_EQ(again.GetRootPath(), tmp.path() + "/LogFiles");
    EXPECT_EQ(missing.GetRootPath(), tmp.path() + "/no/such/parent/LogFiles");
    EXPECT_NE(printed.find("Create path failed.[" + tmp.path() + "/no/such/parent/LogFiles]"), std::string::npos)
        << printed;
}

// Log is called without SetRootPath and must fall back to the same "LogFiles" folder that an empty
// root gives.
TEST(CLogingRoot, FirstLineWithoutRootGoesToTheWorkingFolder)
{
    InTempCwd cwd;
    {
        CLoging early;
        early.Log("early.txt", "before %s", "root");
    }
    std::ifstream in("LogFiles/early.txt");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.substr(18), "before root");
}

TEST(CLogingStamp, MatchesMonthDayTimeFormat)
{
    const std::string stamp = CLoging::GetLocalTimeFmt();
    EXPECT_TRUE(IsStamped(stamp + "    x")) << stamp;
    // These two check the helper itself: month 13 is out of range, and the second text has three
    // blanks where four are needed.
    EXPECT_FALSE(IsStamped("13-01 00:00:00    x"));
    EXPECT_FALSE(IsStamped("01-01 00:00:00   x"));
}

// Within one CLoging both lines are kept. A new CLoging empties the file at its first line, so
// only "after restart" remains. The second root ends in a slash and must still lead to the same
// file.
TEST_F(LogDir, LinesAreStampedAndAFileStartsAfreshEachRun)
{
    {
        CLoging run;
        run.SetRootPath(m_dir);
        run.Log("MainLogic.zip", "first %d", 1);
        run.Log("MainLogic.zip", "second %s", "line");
        const auto lines = Lines("MainLogic.zip");
        ASSERT_EQ(lines.size(), 2u);
        for (const auto& line : lines) EXPECT_TRUE(IsStamped(line)) << line;
        EXPECT_EQ(Message(lines[0]), "first 1");
        EXPECT_EQ(Message(lines[1]), "second line");
    }
    {
        CLoging nextRun;
        nextRun.SetRootPath(m_dir + "/");
        nextRun.Log("MainLogic.zip", "after restart");
        const auto lines = Lines("MainLogic.zip");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Message(lines[0]), "after restart");
    }
}

TEST_F(LogDir, FilesAreSeparateByName)
{
    CLoging run;
    run.SetRootPath(m_dir);
    run.Log("a.txt", "to a");
    run.Log("b.zip", "to b");
    run.Log("a.txt", "to a again");
    EXPECT_EQ(Lines("a.txt").size(), 2u);
    ASSERT_EQ(Lines("b.zip").size(), 1u);
    EXPECT_EQ(Message(Lines("b.zip")[0]), "to b");
}

TEST_F(LogDir, LongTextIsCut)
{
    CLoging run;
    run.SetRootPath(m_dir);
    // ReportNoFileInfo uses the shared logger, so setting the root of the local one is not enough.
    CLoging::Inst().SetRootPath(m_dir);
    const std::string longText(5000, 'z');
    run.Log("long.txt", "%s", longText.c_str());
    Dax::ReportNoFileInfo("%s", longText.c_str());
    const struct {
        const char* file;
        size_t kept;
    } cases[] = {{"long.txt", 2047}, {"Report.zip", 511}};
    // Of 5000 characters, Log keeps 2047 and ReportNoFileInfo 511. The stamp is not part of these
    // counts, and the cut text must still form a single line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto lines = Lines(c.file);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Message(lines[0]), std::string(c.kept, 'z'));
    }
}

// The subfolder does not exist at the first call, so that line is lost. Once it has been made, the
// same name must work, which means a failed open must not be remembered for good.
TEST_F(LogDir, UnopenableFileDropsTheLineAndRetriesLater)
{
    CLoging run;
    run.SetRootPath(m_dir);
    run.Log("later/x.txt", "lost");
    ASSERT_EQ(mkdir((m_dir + "/LogFiles/later").c_str(), 0775), 0);
    run.Log("later/x.txt", "kept");
    const auto lines = Lines("later/x.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Message(lines[0]), "kept");
}

// The finished text must not be used as a format a second time, or "%d %s %n" inside it would be
// read as conversions with no arguments behind them. An argument of "%x" likewise has to arrive as
// the two characters "%x".
TEST_F(LogDir, ReportTextComesThroughUnchanged)
{
    CLoging::Inst().SetRootPath(m_dir);
    const std::vector<std::string> texts = {"100% done %d %s %n", "解析数据失败", "plain"};
    for (const auto& text : texts) Dax::ReportNoFileInfo("%s", text.c_str());
    Dax::ReportNoFileInfo("id %d: %s", 7, "%x");
    std::vector<std::string> expected = texts;
    expected.push_back("id 7: %x");
    std::vector<std::string> got;
    for (const auto& line : Lines("Report.zip")) got.push_back(Message(line));
    EXPECT_EQ(got, expected);
}

TEST_F(LogDir, ConcurrentCallersWriteWholeLines)
{
    CLoging run;
    run.SetRootPath(m_dir);
    CLoging::Inst().SetRootPath(m_dir);
    const int kThreads = 8, kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&run, t] {
            for (int i = 0; i < kLines; ++i) {
                run.Log("shared.txt", "thread %d line %d", t, i);
                // True for i = 0, 50, 100 and 150, so each thread reports 4 times and Report.zip
                // ends with 8 * 4 = 32 lines.
                if (i % 50 == 0) Dax::ReportNoFileInfo("thread %d", t);
            }
        });
    }
    for (auto& th : threads) th.join();
    const auto lines = Lines("shared.txt");
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    // Holds the line number expected next from each thread. Lines of different threads may mix
    // freely, but those of one thread must appear as 0, 1, 2 and so on.
    std::vector<int> next(kThreads, 0);
    for (const auto& line : lines) {
        ASSERT_TRUE(IsStamped(line)) << line;
        int t = -1, i = -1;
        char tail = 0;
        // The trailing %c catches text of another line glued to the end: sscanf would then return
        // 3 instead of 2.
        ASSERT_EQ(std::sscanf(Message(line).c_str(), "thread %d line %d%c", &t, &i, &tail), 2) << line;
        // Guards the index into next below.
        ASSERT_TRUE(t >= 0 && t < kThreads) << line;
        EXPECT_EQ(i, next[t]++);
    }
    EXPECT_EQ(Lines("Report.zip").size(), static_cast<size_t>(kThreads * 4));
}

TEST(SarnikCLog, WritesNothingAndToleratesNoInstance)
{
    ASSERT_EQ(Sarnik::CLog::GetInstance(), nullptr);
    Sarnik::CLog::GetInstance()->Log("GameWorld.log", "before %d", 1);
    Sarnik::CLog::Log_error("error %s", "x");
    {
        Sarnik::CLog log;
        // The instance is the living object itself: set while log exists and null again after the
        // block.
        EXPECT_EQ(Sarnik::CLog::GetInstance(), &log);
        Sarnik::CLog::GetInstance()->Log("GameWorld.log", "with %d", 2);
    }
    EXPECT_EQ(Sarnik::CLog::GetInstance(), nullptr);
    struct stat st;
    // Looks both in the working folder and under LogFiles, and the file must be in neither.
    EXPECT_NE(stat("GameWorld.log", &st), 0);
    EXPECT_NE(stat("LogFiles/GameWorld.log", &st), 0);
}
