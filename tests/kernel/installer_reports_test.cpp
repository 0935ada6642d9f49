// The installer's natives report on a Java thread of their own while the main thread
// makes the updater (the update screen) and deletes it again (the main logic at exit).

#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <thread>

#include "VerUpdate/CupdateProcess.h"
#include "World/CMainLogic.h"

extern "C" {
JNIEXPORT void JNICALL Java_com_morvane77_valto_setPercent(JNIEnv* env, jclass cls, jint percent);
JNIEXPORT void JNICALL Java_com_morvane77_valto_setFailTag(JNIEnv* env, jclass cls, jint tag);
}

namespace {

TEST(InstallerReports, AJavaThreadReportsWhileTheUpdaterIsMadeAndDeleted)
{
    ASSERT_EQ(CMainLogic::m_pupdateProcess, nullptr);
    std::atomic<bool> stop{false};
    std::atomic<int> reports{0};
    std::thread installer([&] {
        for (int percent = 1; !stop; percent = percent % 99 + 1) {
            Java_com_morvane77_valto_setPercent(nullptr, nullptr, percent);
            Java_com_morvane77_valto_setFailTag(nullptr, nullptr, 3);
            reports.fetch_add(1);
        }
    });
    // Reports before the first update screen find nothing to set.
    while (reports.load() < 50)
        std::this_thread::yield();

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        CupdateProcess* updater = new CupdateProcess();
        CMainLogic::m_pupdateProcess = updater;
        // The next reports reach it; then it goes while reports keep coming.
        while (updater->getFailTag() != 3)
            std::this_thread::yield();
        EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
        CMainLogic::m_pupdateProcess = nullptr;
        delete updater;
        const int after = reports.load();
        while (reports.load() < after + 20)
            std::this_thread::yield();
    }
    stop = true;
    installer.join();
}

} // namespace
