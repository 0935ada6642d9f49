/*
 * Checks file access, stored settings, the alert history and the log, using real files in a
 * temporary folder. Files and Settings are single shared instances, so the fixture destroys them
 * around each test and sets the roots anew. Destroying Settings and getting it again plays the
 * part of a program restart: what the new instance knows can come only from the file that flush()
 * wrote under the storage root.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Alert.h"
#include "TempDir.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Settings.h"

using namespace engine;

namespace {

// Binary mode keeps every byte as given. The temporary stream is closed at the end of the
// statement, so the file can be read right after the call.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Creates each missing level in turn: "/a/b" leads to mkdir of "/a" and then "/a/b". Results are
// ignored because the upper levels usually exist already.
void makeDirs(const std::string& path) {
    std::string cur;
    // Runs one step past the last character so that the final part, with no slash after it, is
    // made too.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            // Before a leading slash there is no name yet, so nothing is made.
            if (!cur.empty()) ::mkdir(cur.c_str(), 0755);
        }
        if (i < path.size()) cur += path[i];
    }
}

// Asset and storage roots in a fresh temporary folder.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = m_tmp.path();
        // Without a temporary folder the paths below would start at the file system root, so the
        // set-up stops here.
        ASSERT_FALSE(root.empty());
        assets = root + "/apk";
        storage = root + "/sdcard";
        makeDirs(assets);
        makeDirs(storage);
        // Both instances may be left over from an earlier test with other roots or loaded values,
        // so they go before the new roots are set.
        Files::destroyInstance();
        Settings::destroyInstance();
        Files::getInstance()->setAssetRoot(assets);
        Files::getInstance()->setStorageRoot(storage);
    }
    void TearDown() override {
        Settings::destroyInstance();
        Files::destroyInstance();
    }
    Files* files() { return Files::getInstance(); }
    TempDir m_tmp{"valto-files"};
    std::string root, assets, storage;
};

}  // namespace

TEST_F(FilesTest, ReadsWholeFilesAndEmptyOnFailure) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a". The byte 0xff checks that the data is not treated as text.
    std::string binary("a\0b\xff", 4);
    writeText(assets + "/data.bin", binary);
    makeDirs(assets + "/dir");
    // A relative name is looked up under the asset root.
    std::vector<unsigned char> got = files()->getFileData("data.bin");
    EXPECT_EQ(std::string(got.begin(), got.end()), binary);
    EXPECT_EQ(files()->getStringFromFile(assets + "/data.bin"), binary) << "absolute path as given";
    for (const char* bad : {"missing.txt", "dir", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(files()->getFileData(bad).empty());
        EXPECT_FALSE(files()->isFileExist(bad));
    }
    EXPECT_TRUE(files()->isFileExist("data.bin"));
}

TEST_F(FilesTest, WritesUnderTheWritablePath) {
    EXPECT_EQ(files()->getWritablePath(), storage + "/");
    ASSERT_TRUE(files()->writeFile("out.txt", std::string("hello")));
    EXPECT_EQ(files()->getStringFromFile(storage + "/out.txt"), "hello");
    // Missing folders are not created on the way; the write reports failure.
    EXPECT_FALSE(files()->writeFile("no/such/dir/out.txt", std::string("x")));
}

TEST_F(FilesTest, ReadsFromManyThreadsAtOnce) {
    std::string content(100000, 'z');
    writeText(assets + "/big.txt", content);
    std::vector<std::thread> threads;
    std::vector<int> ok(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // Each thread adds to its own element, so the counters need no lock, and the checks
            // wait until every thread has been joined.
            for (int i = 0; i < 20; ++i) ok[t] += files()->getStringFromFile("big.txt") == content ? 1 : 0;
        });
    for (auto& th : threads) th.join();
    for (int v : ok) EXPECT_EQ(v, 20);
}

TEST_F(FilesTest, RedirectionWhileReadingOutsideThePackage) {
    std::string sd = storage + "/ext";
    files()->setStoragePath(sd);
    files()->setProductFolder("valto/default");
    files()->setResSubFolder("res1");
    EXPECT_TRUE(files()->isReadFromApp()) << "initially on";
    EXPECT_EQ(files()->fullPathForFilename("Config/database/Language.csv"), assets + "/Config/database/Language.csv");

    // From here on relative names lead to storage path, product folder and sub-folder joined
    // together. loginConfig.xml still comes from the assets, and absolute paths stay as they are.
    files()->setReadFromApp(false);
    struct Case { const char* path; std::string expected; };
    const Case cases[] = {
        {"Config/database/Language.csv", sd + "/valto/default/res1/Config/database/Language.csv"},
        {"Config/database/loginConfig.xml", assets + "/Config/database/loginConfig.xml"},
        {"/abs/file.png", "/abs/file.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(files()->fullPathForFilename(c.path), c.expected) << c.path;
    // A path that already has the prefix is absolute and must not get it a second time.
    std::string already = sd + "/valto/default/res1/x.png";
    EXPECT_EQ(files()->fullPathForFilename(already), already);

    // An empty sub-folder leaves two slashes in a row, and the file is still found.
    files()->setResSubFolder("");
    EXPECT_EQ(files()->fullPathForFilename("ui/a.ui"), sd + "/valto/default//ui/a.ui");
    makeDirs(sd + "/valto/default/ui");
    writeText(sd + "/valto/default/ui/a.ui", "layout");
    EXPECT_EQ(files()->getStringFromFile("ui/a.ui"), "layout");
}

// Takes over the fresh roots, so each test starts with no settings file.
class SettingsTest : public FilesTest {};

// Destroying the instance does not save anything. In the second half 1 is flushed and 2 is set
// afterwards, so the restart brings back 1.
TEST_F(SettingsTest, ValuesPersistOnlyAfterFlush) {
    Settings* s = Settings::getInstance();
    s->setIntegerForKey("StatisticsFalg", 1);
    s->setStringForKey("name", "张三");
    s->setBoolForKey("music", true);
    Settings::destroyInstance();
    s = Settings::getInstance();
    EXPECT_EQ(s->getIntegerForKey("StatisticsFalg", -1), -1) << "not flushed: lost on restart";

    s->setIntegerForKey("StatisticsFalg", 1);
    s->setStringForKey("name", "张三");
    s->setBoolForKey("music", true);
    ASSERT_TRUE(s->flush());
    s->setIntegerForKey("StatisticsFalg", 2);  // after the flush: not kept
    Settings::destroyInstance();
    s = Settings::getInstance();
    EXPECT_EQ(s->getIntegerForKey("StatisticsFalg"), 1);
    EXPECT_EQ(s->getStringForKey("name"), "张三");
    EXPECT_TRUE(s->getBoolForKey("music"));
}

// The characters that structure the file, such as "=", line breaks and "%", have to survive as
// content. The value "%41" must return as those three characters and not as "A", so the percent
// sign itself needs escaping.
TEST_F(SettingsTest, AnyTextIsAKeyOrValue) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"a b", "with space"},     {"k=v", "v=w"},          {"<tag attr=\"1\">", "</x>&amp;"},
        {"line\nbreak", "two\r\nlines"}, {"100%", "%41"},  {"", "empty key"},
        {"1starts-with-digit", ""},
    };
    Settings* s = Settings::getInstance();
    for (const auto& kv : pairs) s->setStringForKey(kv.first, kv.second);
    ASSERT_TRUE(s->flush());
    Settings::destroyInstance();
    s = Settings::getInstance();
    for (const auto& kv : pairs) {
        EXPECT_TRUE(s->hasKey(kv.first)) << kv.first;
        EXPECT_EQ(s->getStringForKey(kv.first, "missing"), kv.second) << kv.first;
    }
}

// A value that does not fit the asked type gives the caller's default as a whole: "12abc" is not
// read as 12, and 99999999999, above the 32-bit limit of 2147483647, is not cut down to fit.
TEST_F(SettingsTest, DefaultsForMissingOrMistypedValues) {
    Settings* s = Settings::getInstance();
    s->setStringForKey("notNumber", "12abc");
    s->setStringForKey("tooBig", "99999999999");
    s->setStringForKey("notBool", "yes");
    s->setIntegerForKey("negative", -42);
    EXPECT_EQ(s->getIntegerForKey("missing", 5), 5);
    EXPECT_EQ(s->getIntegerForKey("notNumber", 5), 5);
    EXPECT_EQ(s->getIntegerForKey("tooBig", 5), 5);
    EXPECT_EQ(s->getIntegerForKey("negative", 5), -42);
    EXPECT_TRUE(s->getBoolForKey("notBool", true));
    EXPECT_FALSE(s->getBoolForKey("missing"));
    EXPECT_EQ(s->getStringForKey("missing", "def"), "def");
}

// Four threads change and write the same file at once, each under its own key, so no thread's
// value may be lost to another's flush.
TEST_F(SettingsTest, ConcurrentSetsAndFlushesKeepAWholeFile) {
    Settings* s = Settings::getInstance();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([s, t] {
            for (int i = 0; i < 50; ++i) {
                s->setIntegerForKey("thread" + std::to_string(t), i);
                EXPECT_TRUE(s->flush());
            }
        });
    for (auto& th : threads) th.join();
    // Made after the joins, so it stores the last value of every thread, 49.
    ASSERT_TRUE(s->flush());
    Settings::destroyInstance();
    s = Settings::getInstance();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(s->getIntegerForKey("thread" + std::to_string(t), -1), 49);
}

TEST_F(SettingsTest, DamagedLinesAreSkipped) {
    // Written before Settings is first used. One line lacks "=", "%zz" is not hexadecimal and "%4"
    // is cut short, while "%41" is the code of "A". The good line at the end shows that reading
    // goes on past the bad ones.
    writeText(storage + "/" + Settings::fileName(), "good=1\nno-separator\nbad%zz=2\nalso=%4\nfine=%41\n");
    Settings* s = Settings::getInstance();
    EXPECT_EQ(s->getIntegerForKey("good"), 1);
    EXPECT_EQ(s->getStringForKey("fine"), "A");
    EXPECT_FALSE(s->hasKey("no-separator"));
    EXPECT_FALSE(s->hasKey("also"));
}

// A test program writes nothing where it was started: without a storage root the
// settings land in the current folder, which is one of the program's own.
TEST(WritableFolderTest, SettingsWithoutAStorageRootStayInATemporaryFolder) {
    // Drops the roots set by earlier tests, so that Files starts without a storage root.
    Settings::destroyInstance();
    Files::destroyInstance();
    ASSERT_EQ(Files::getInstance()->getWritablePath(), "");
    Settings::getInstance()->setIntegerForKey("probe", 3);
    ASSERT_TRUE(Settings::getInstance()->flush());
    Settings::destroyInstance();
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    std::error_code ec;
    // Both paths are made canonical because the temporary folder may be reached through a symbolic
    // link, and then the same place would have two spellings.
    const std::string cwd = std::filesystem::canonical(here, ec).string();
    const std::string temp = std::filesystem::canonical(std::filesystem::temp_directory_path(ec), ec).string();
    EXPECT_TRUE(std::ifstream(std::string(here) + "/" + Settings::fileName()).good());
    // rfind with position 0 looks just at the start, so this is a prefix test. The added slash
    // keeps a sibling such as "/tmpfoo" from passing for "/tmp".
    EXPECT_EQ(cwd.rfind(temp + "/", 0), 0u) << cwd << " is not under " << temp;
    // The instance was destroyed after the flush, so this 3 is read back from the file.
    EXPECT_EQ(Settings::getInstance()->getIntegerForKey("probe", 0), 3);
    Settings::destroyInstance();
    Files::destroyInstance();
}

TEST(AlertTest, RecordsBoxesInOrder) {
    // The history is shared by the whole program, so it is emptied before the test and again after
    // it.
    Alert::clearHistory();
    Alert::show("Assert error", "x == null");
    Alert::show("提示", "网络断开");
    auto h = Alert::history();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].title, "提示");
    EXPECT_EQ(h[1].text, "网络断开");
    EXPECT_EQ(Alert::countWithTitle("Assert error"), 1u);
    Alert::clearHistory();
    EXPECT_EQ(Alert::countWithTitle("Assert error"), 0u);
}

TEST(LogTest, CapturesFormattedLines) {
    Log::clearEntries();
    Log::print("valto", "%s=%d", "frame", 12);
    // Far longer than a typical fixed format buffer, so print has to size its text by the result.
    Log::print("net", "%s", std::string(5000, 'x').c_str());
    auto e = Log::entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].tag, "valto");
    EXPECT_EQ(e[0].text, "frame=12");
    EXPECT_EQ(e[1].text.size(), 5000u) << "long lines are not cut";
    Log::clearEntries();
}
