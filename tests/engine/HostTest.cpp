#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

// Runs the built desktop host (tests run in the build folder, beside valto-host).
namespace {

struct HostRun {
    int rc = -1;
    std::string out;
};

HostRun runHost(const std::string& args) {
    HostRun r;
    std::string cmd = "./valto-host " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = ::pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access("./valto-host", X_OK) != 0) GTEST_SKIP() << "valto-host is not built in this folder";
        char tmpl[] = "/tmp/valto-host-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ::mkdir((dir + "/assets").c_str(), 0755);
        ::mkdir((dir + "/storage").c_str(), 0755);
        folders = " --assets " + dir + "/assets --storage " + dir + "/storage";
    }
    void TearDown() override {
        if (!dir.empty()) {
            ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
        }
    }
    std::string dir, folders;
};

}  // namespace

TEST_F(HostTest, FastRunReportsEverySecondAndEndsCleanly) {
    std::ofstream(dir + "/input.txt") << "# scripted\n0.50 tap 480 320\n\n1.00 drag 100 100 300 120 0.4\n";
    HostRun r = runHost("--fast --seconds 3 --size 854x480" + folders + " --input " + dir + "/input.txt");
    EXPECT_EQ(r.rc, 0) << r.out;
    for (const char* line : {"t=1s frames=60 live=", "t=2s frames=120 live=", "t=3s frames=180 live="})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    EXPECT_EQ(r.out.find("t=4s"), std::string::npos);
    EXPECT_NE(r.out.find("180 frames, 0 live objects after teardown"), std::string::npos) << r.out;
}

TEST_F(HostTest, BadArgumentsOrInputAreRefused) {
    std::ofstream(dir + "/bad.txt") << "0.5 tap 1 1\n1.0 swipe 1 2 3\n";
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"--size 854by480" + folders, "bad --size"},
        {"--size 0x480" + folders, "bad --size"},
        {"--seconds -1" + folders, "bad --seconds"},
        {"--frobnicate" + folders, "unknown option"},
        {"--fast --seconds 1 --assets /no/such/folder", "no such folder"},
        {"--fast --seconds 1 --input " + dir + "/bad.txt" + folders, "input line 2"},
        {"--fast --seconds 1 --input " + dir + "/missing.txt" + folders, "cannot read"},
    };
    for (const auto& c : cases) {
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.rc, 2) << c.args;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    }
}
