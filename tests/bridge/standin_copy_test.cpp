// The stand-in application's copy of the packaged "base_res" into the resource folder,
// through the real VM: it runs on its own thread and reports back through the natives
// that JNI_OnLoad registered.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "JvmHost.h"
#include "Jvm/JavaVm.h"
#include "TempDir.h"
#include "VerUpdate/CupdateProcess.h"
#include "World/CMainLogic.h"

namespace {

// The members are public because the prepare functions of the failure test reach them through a
// plain StandInCopy pointer, which protected access would not allow from the derived test class.
class StandInCopy : public ::testing::Test {
public:
    void SetUp() override {
        env = bridgetest::Env();
        ASSERT_NE(env, nullptr);
        root = m_tmp.path();
        ASSERT_FALSE(root.empty());
        assets = root + "/assets";
        storage = root + "/storage";
        // The folder name "desktop" has to match the valto.platform property set below. The slash
        // at the end is needed because file names are appended directly.
        resRoot = storage + "/valto/desktop/";
        ASSERT_EQ(::mkdir(assets.c_str(), 0755), 0);
        ASSERT_EQ(::system(("mkdir -p " + resRoot).c_str()), 0);
        bridgetest::SetSystemProperty("valto.platform", "desktop");
        bridgetest::SetSystemProperty("valto.assets", assets);
        bridgetest::SetSystemProperty("valto.storage", storage);
        // The updater must exist before a copy starts, since the reports of the copy land in it
        // and waitForEnd() reads them from there.
        CMainLogic::m_pupdateProcess = new CupdateProcess();
        bridgetest::DrainCalls();
    }
    // Joining comes first: a copy thread that was still running could otherwise report into a
    // deleted updater.
    void TearDown() override {
        stop();
        delete CMainLogic::m_pupdateProcess;
        CMainLogic::m_pupdateProcess = nullptr;
    }

    void localVersion(const std::string& resPath) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test calls start().
        std::ofstream(resRoot + "localVersion.xml")
            << "<?xml version=\"1.0\"?>\n<root>\n<local_base_res_version>no</local_base_res_version>\n"
               "<local_patch_res_version>no</local_patch_res_version>\n<local_res_path>"
            << resPath << "</local_res_path>\n<version_url>http://127.0.0.1:1/ResourceVersion.xml</version_url>\n"
               "<has_copy_res>no</has_copy_res>\n</root>\n";
    }
    // Writes a repeatable pattern and returns it for the comparison afterwards. Byte 0 is 3, byte
    // 1 is 10, and byte 37 wraps from 262 to 6. Binary mode keeps the bytes as they are.
    std::string packaged(size_t size) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
        std::ofstream(assets + "/base_res", std::ios::binary) << bytes;
        return bytes;
    }
    void start() { ASSERT_TRUE(platformjvm::CallStaticVoid(env, "com/morvane77/valto", "startCopyFiles")); }
    // Joins the copy thread.
    void stop() { platformjvm::CallStaticVoid(env, "com/morvane77/valto", "stopCopyFiles"); }
    // Waits (bounded) until the copy reported its end: 100 or a failure.
    bool waitForEnd() {
        CupdateProcess* u = CMainLogic::m_pupdateProcess;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            if (u->getInsatllPercentage() == 100 || u->getUpdateResult() == 5) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    JNIEnv* env = nullptr;
    TempDir m_tmp{"standin-copy"};
    std::string root, assets, storage, resRoot;
};

}  // namespace

// The expected reports fit chunks of 3072 bytes, with the percentage rounded down: 3072 of 10000
// gives 30, 6144 gives 61, 9216 gives 92, and the last 784 bytes complete the 100.
TEST_F(StandInCopy, CopiesInChunksAndReportsOneHundredOnlyWhenComplete) {
    localVersion("res");
    std::string bytes = packaged(10000);
    start();
    ASSERT_TRUE(waitForEnd());
    // Joins before the calls are drained, so the log is final and a report made after the 100
    // would show up as well.
    stop();
    EXPECT_EQ(bridgetest::DrainCalls(),
              "startCopyFiles()\nsetPercent(30)\nsetPercent(61)\nsetPercent(92)\nsetPercent(100)");
    EXPECT_EQ(CMainLogic::m_pupdateProcess->getInsatllPercentage(), 100);
    EXPECT_EQ(CMainLogic::m_pupdateProcess->getFailTag(), 0);
    EXPECT_EQ(ReadFile(resRoot + "res/base_res"), bytes);
    EXPECT_NE(::access((resRoot + "res/base_res.part").c_str(), F_OK), 0) << "no temporary file left";
}

// Three sizes that need at most one chunk: nothing, one byte and exactly 3072 bytes. Each must
// report 100 once, with no step before it and no repeat after it.
TEST_F(StandInCopy, EmptyAndSmallFilesEndAtOneHundred) {
    for (size_t size : {size_t(0), size_t(1), size_t(3072)}) {
        localVersion("res");
        std::string bytes = packaged(size);
        CMainLogic::m_pupdateProcess->setInsatllPercentage(0);
        start();
        ASSERT_TRUE(waitForEnd()) << size;
        stop();
        EXPECT_EQ(bridgetest::DrainCalls(), "startCopyFiles()\nsetPercent(100)") << size;
        EXPECT_EQ(ReadFile(resRoot + "res/base_res"), bytes) << size;
    }
}

// Each case prepares one obstacle and expects a single failure report, with no progress report
// before it. Tag 1 is a missing source, 4 a missing version file or an unacceptable resource
// folder, and 2 a folder that cannot be created.
TEST_F(StandInCopy, FailuresReportTheirTagAndLeaveNoFile) {
    const struct {
        const char* what;
        std::function<void(StandInCopy*)> prepare;
        int tag;
        const char* left;  // what must not exist afterwards, under the resource root
    } cases[] = {
        {"no packaged file", [](StandInCopy* t) { t->localVersion("res"); }, 1, "res/base_res"},
        {"no local version file", [](StandInCopy* t) { t->packaged(100); }, 4, "res/base_res"},
        {"resource folder outside the root",
         [](StandInCopy* t) {
             // From storage/valto/desktop this path leads to storage/escape, outside the resource
             // root but still inside the temporary folder of the test.
             t->localVersion("../../escape");
             t->packaged(100);
         },
         4, "../../escape/base_res"},
        {"empty resource folder",
         [](StandInCopy* t) {
             t->localVersion("");
             t->packaged(100);
         },
         4, "base_res"},
        {"resource folder is a file",
         [](StandInCopy* t) {
             t->localVersion("res");
             t->packaged(100);
             // A plain file already holds the name, so no folder "res" can be made there.
             std::ofstream(t->resRoot + "res") << "x";
         },
         2, "res/base_res"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(::system(("rm -rf " + resRoot + "* " + assets + "/*").c_str()), 0);
        // The result of the last case is still 5 here, and left alone it would make waitForEnd()
        // return before the new copy had done anything.
        CMainLogic::m_pupdateProcess->setUpdateResult(1);
        CMainLogic::m_pupdateProcess->setFailTag(0);
        CMainLogic::m_pupdateProcess->setInsatllPercentage(0);
        c.prepare(this);
        start();
        ASSERT_TRUE(waitForEnd()) << c.what;
        stop();
        EXPECT_EQ(bridgetest::DrainCalls(), "startCopyFiles()\nsetFailTag(" + std::to_string(c.tag) + ")") << c.what;
        EXPECT_EQ(CMainLogic::m_pupdateProcess->getUpdateResult(), 5) << c.what;
        EXPECT_EQ(CMainLogic::m_pupdateProcess->getFailTag(), c.tag) << c.what;
        EXPECT_NE(CMainLogic::m_pupdateProcess->getInsatllPercentage(), 100) << c.what;
        EXPECT_NE(::access((resRoot + c.left).c_str(), F_OK), 0) << c.what;
    }
}

// With no copy started there is no thread to join, so the call must come straight back and record
// nothing.
TEST_F(StandInCopy, StoppingWithoutACopyReturns) {
    stop();
    EXPECT_EQ(bridgetest::DrainCalls(), "");
}
