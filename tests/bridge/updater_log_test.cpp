/*
 * Checks the updater's log through the file it writes. The fixture points setLogPath() at a
 * temporary folder, the tests call logUtil(), and ReadAll() and Lines() bring the text back for
 * comparison. A line is a 20-byte time stamp, the message and a line feed, which is why many
 * checks start at byte 20. The stamp comes from a clock that one test replaces, and the last test
 * writes from several threads at once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "OS/Clock.h"
#include "VerUpdate/updateGlobal.h"
#include "TempDir.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Splits after each line feed and keeps empty lines, so "a\n\nb\n" gives "a", "" and "b". Text
// after the last line feed is not returned but fails the check below.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size()) << "text does not end in a line feed";
    return out;
}

// "YYYY-MM-DD hh:mm:ss " at the start of the line.
bool HasStamp(const std::string& line) {
    // A 'd' stands for a digit and the other characters for themselves. The length is checked
    // first so that the loop stays inside the line.
    const std::string shape = "dddd-dd-dd dd:dd:dd ";
    if (line.size() < shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        // isdigit() is undefined for negative values, which a plain char can give for the bytes of
        // Chinese text.
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (shape[i] == 'd' ? !std::isdigit(c) : line[i] != shape[i]) return false;
    }
    return true;
}

class UpdaterLog : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = m_tmp.path() + "/";
        m_file = m_dir + "updateReslog.txt";
        std::remove(m_file.c_str());
        setLogPath(m_dir.c_str());
    }
    void TearDown() override { setLogPath(""); }

    TempDir m_tmp{"updater_log"};
    std::string m_dir;
    std::string m_file;
};

// The logger adds its line feed even when the message ends in one, so the first call yields a
// stamped line and an empty one: three lines from two calls.
TEST_F(UpdaterLog, LinesAreStampedAndAppended) {
    logUtil("下载 %s 完成, 大小 %d\n", "res_1.zip", 1024);
    logUtil("第二行");
    const auto lines = Lines(ReadAll(m_file));
    ASSERT_EQ(lines.size(), 3u);  // the first message carries its own line feed
    EXPECT_TRUE(HasStamp(lines[0])) << lines[0];
    EXPECT_EQ(lines[0].substr(20), "下载 res_1.zip 完成, 大小 1024");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(HasStamp(lines[2])) << lines[2];
    EXPECT_EQ(lines[2].substr(20), "第二行");
}

// The text is passed as an argument, not as the format, so its percent signs must be copied and
// not interpreted.
TEST_F(UpdaterLog, OutsideTextWithPercentSignsComesThroughUnchanged) {
    logUtil("%s", "读取%s, 的数据失败 100%d%n");
    const auto lines = Lines(ReadAll(m_file));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(20), "读取%s, 的数据失败 100%d%n");
}

// The limit covers the whole line: 20 bytes of stamp, 2027 of text and the line feed make 2048.
TEST_F(UpdaterLog, ALongLineIsCutTo2048BytesWithItsLineFeed) {
    logUtil("%s", std::string(5000, 'x').c_str());
    const std::string text = ReadAll(m_file);
    EXPECT_EQ(text.size(), 2048u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.substr(20, 2027), std::string(2027, 'x'));
}

TEST_F(UpdaterLog, AnUnopenableFileSendsTheLineToStandardError) {
    setLogPath((m_dir + "no/such/folder/").c_str());
    ::testing::internal::CaptureStderr();
    logUtil("无法写入 %d", 7);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("无法写入 7\n"), std::string::npos) << err;
}

TEST_F(UpdaterLog, AFolderLongerThanTheBufferIsCut) {
    // Build a real folder whose path is exactly 1023 bytes with "/", then name a deeper one.
    std::string kept = m_dir;
    // Bytes still needed to reach 1023. They are split into parts of at most 201 bytes with the
    // slash, rounded up, because file systems commonly limit one name to 255 bytes.
    const size_t remaining = 1023 - kept.size();
    const size_t parts = (remaining + 200) / 201;
    for (size_t i = 0; i < parts; ++i) {
        // The remainder goes to the first parts, one byte each. With 1003 bytes left there are 5
        // parts of 201, 201, 201, 200 and 200.
        const size_t share = remaining / parts + (i < remaining % parts ? 1 : 0);
        kept += std::string(share - 1, 'd') + "/";
        mkdir(kept.c_str(), 0755);
    }
    ASSERT_EQ(kept.size(), 1023u);
    std::remove((kept + "updateReslog.txt").c_str());
    // The name is now 1030 bytes long. Cut to 1023 it is again the folder that exists, so the line
    // must appear there and not in "deeper".
    setLogPath((kept + "deeper/").c_str());
    logUtil("cut");
    const auto lines = Lines(ReadAll(kept + "updateReslog.txt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(20), "cut");
}

TEST_F(UpdaterLog, TheStampFollowsTheClockAndIsLeftOutWhenItIsNotPositive) {
    const char* oldTz = std::getenv("TZ");
    // Copied into a string, because the pointer from getenv() may no longer hold after setenv().
    const std::string savedTz = oldTz != nullptr ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // The clock counts milliseconds and the stamp drops the fraction: 1700000000123 gives
    // 22:13:20. For zero and below the line has no stamp.
    const struct {
        int64_t ms;
        const char* line;
    } cases[] = {
        {1700000000123, "2023-11-14 22:13:20 tick"},
        {86400000, "1970-01-02 00:00:00 tick"},
        {0, "tick"},
        {-5000, "tick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        std::remove(m_file.c_str());
        os::SetWallClockForTest([&c] { return c.ms; });
        logUtil("tick");
        EXPECT_EQ(ReadAll(m_file), std::string(c.line) + "\n");
    }
    // The installed clock refers to a loop variable that no longer exists, so it must be removed
    // before anything else is logged.
    os::SetWallClockForTest(nullptr);
    // A zone that was not set is removed again rather than set to empty, since the two can mean
    // different things to the C library.
    if (oldTz != nullptr) {
        setenv("TZ", savedTz.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// Four writers with 50 lines each must give 200 whole lines. The writers may mix freely, but the
// lines of each one must keep their order.
TEST_F(UpdaterLog, ConcurrentWritersKeepWholeLines) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) logUtil("thread %d line %d", t, i);
        });
    for (auto& th : threads) th.join();
    const auto lines = Lines(ReadAll(m_file));
    ASSERT_EQ(lines.size(), 200u);
    // Holds the line number expected next from each writer, so a line that is lost, doubled or
    // moved shows up as a mismatch.
    std::vector<int> next(4, 0);
    for (const auto& l : lines) {
        ASSERT_TRUE(HasStamp(l)) << l;
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(l.c_str() + 20, "thread %d line %d", &t, &i), 2) << l;
        ASSERT_TRUE(t >= 0 && t < 4) << l;
        EXPECT_EQ(i, next[t]++) << "lines of one writer out of order";
    }
}

}  // namespace
