// The SDK natives answer on Java threads from a copy of the login and the hero that
// the main thread publishes; the main thread may change the hero meanwhile.

#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <string>
#include <thread>

#include "Eneity/Role/Role.h"
#include "KernelFixture.h"
#include "Utility/CLoginData.h"
#include "World/CMainLogic.h"
#include "World/CPlatformSnapshot.h"

extern "C" {
JNIEXPORT jint JNICALL Java_com_morvane77_ThirdPartSdk_getGsId(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_com_morvane77_ThirdPartSdk_GetLevel(JNIEnv* env, jclass cls);
}

namespace {

// Each name goes with one level, so a copy torn between two changes shows.
const char* const kNames[] = {"李逍遥", "赵灵儿的名字比小字符串的缓冲区更长一些", "林月如"};
const int kFirstLevel = 11;  // 11-13: no level is a multiple of five (the shop refresh)

void SetLevel(Dax::CRole* hero, int level)
{
    hero->_AddLevel((level - hero->GetLevel() + 256) % 256);  // the level is a wrapping byte
}

TEST(PlatformSnapshot, AJavaThreadReadsWhileTheMainThreadChangesTheHero)
{
    Dax::CLoginData* login = new Dax::CLoginData();
    login->m_strAccountName = "zhang";
    login->m_nZoneId = 7;
    Dax::CRole* hero = new Dax::CRole();
    hero->_SetEntityID(4242);
    hero->_SetName(kNames[0]);
    SetLevel(hero, kFirstLevel);
    Dax::CPlatformSnapshot::Refresh();

    std::atomic<bool> started{false};
    std::atomic<bool> stop{false};
    std::atomic<bool> torn{false};
    std::atomic<bool> lost{false};
    std::thread reader([&] {
        started = true;
        while (!stop) {
            const Dax::SPlatformSnapshot now = Dax::CPlatformSnapshot::Read();
            const int k = now.level - kFirstLevel;
            if (!now.hasHero || !now.hasLogin || now.roleId != 4242 || now.zoneId != 7)
                lost = true;
            else if (k < 0 || k > 2 || now.roleName != kNames[k] || now.account != "zhang")
                torn = true;
            const int level = Java_com_morvane77_ThirdPartSdk_GetLevel(nullptr, nullptr);
            if (level < kFirstLevel || level > kFirstLevel + 2 || Java_com_morvane77_ThirdPartSdk_getGsId(nullptr, nullptr) != 7)
                lost = true;
        }
    });
    while (!started)
        std::this_thread::yield();
    for (int i = 1; i <= 3000; ++i) {
        const int k = i % 3;
        hero->_SetName(kNames[k]);
        SetLevel(hero, kFirstLevel + k);
        Dax::CPlatformSnapshot::Refresh();
    }
    stop = true;
    reader.join();
    EXPECT_FALSE(torn) << "a name was read with another name's level";
    EXPECT_FALSE(lost) << "the hero or the login went missing from the copy";

    delete hero;
    delete login;
    Dax::CPlatformSnapshot::Refresh();
    EXPECT_FALSE(Dax::CPlatformSnapshot::Read().hasHero);
    EXPECT_EQ(Java_com_morvane77_ThirdPartSdk_getGsId(nullptr, nullptr), -1);
}

class PlatformSnapshotFrames : public kerneltest::KernelTest {
};

TEST_F(PlatformSnapshotFrames, TheMainLoopPublishesTheLoginDataItOwns)
{
    EXPECT_EQ(Java_com_morvane77_ThirdPartSdk_getGsId(nullptr, nullptr), -1);
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    Frames(1);
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(Java_com_morvane77_ThirdPartSdk_getGsId(nullptr, nullptr), 1);  // the cleared login data
    login->m_nZoneId = 77;
    EXPECT_EQ(Java_com_morvane77_ThirdPartSdk_getGsId(nullptr, nullptr), 1);  // not before the next frame
    Frames(1);
    EXPECT_EQ(Java_com_morvane77_ThirdPartSdk_getGsId(nullptr, nullptr), 77);

    // The main logic takes its login data down with it.
    valto_shutdown();
    delete CMainLogic::GetInstance();
    EXPECT_EQ(Java_com_morvane77_ThirdPartSdk_getGsId(nullptr, nullptr), -1);
}

} // namespace
