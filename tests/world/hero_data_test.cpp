// The hero's own data (103107) in the running client: the after-entry report
// reaches the login server on a connection of its own, the recent-server slots
// rotate in the stored settings, and the UI hub starts.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "../kernel/KernelFixture.h"
#include "Config/UserDefaultManager.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Engine/Object.h"
#include "Eneity/Role/Role.h"
#include "Logic/Login/CLogin.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "Utility/CLoginData.h"
#include "World/CGameWorld.h"
#include "fixtures/HeroRecords.h"
#include "loopback/ProtocolServer.h"
#include "ui/LoadingAssets.h"

namespace {

using std::chrono::milliseconds;

// Each test starts in a client that is connected to the loopback login server and has entered the
// game world, but has not yet been given its hero record. The tests deliver that record themselves
// with EnterHero, so whatever they find in the settings or on the server comes from that one
// message.
class HeroData : public kerneltest::KernelTest {
protected:
    void SetUp() override {
        // What earlier tests of this binary left to the pool is not counted as ours.
        engine::PoolManager::getInstance()->drain();
        KernelTest::SetUp();
        // The loading window's layout is written for 960 x 640.
        m_logic = Launch(960, 640);
        ASSERT_NE(m_logic, nullptr);
        // Resources from the package, where the loading window's assets are.
        PostUpdateDone("res_a", "1.0.0", true);
        Frames(1);
        ASSERT_EQ(m_logic->GetGameStatu(), Dax::EGS_LOGIN);
        Dax::CDataBuff list;
        list.PushBool(true);
        // The list entry carries the loopback server's own port, so the connection opened by the
        // event below arrives at m_login.
        list.PushString(std::to_string(m_login.port()) + "|127.0.0.1Login\r\nGAME");
        ::SendMsg(22, list.GetData(), static_cast<unsigned>(list.GetLength()));
        Frames(1);
        CConectLoginServer connect;
        Dax::CLogin::GetInstance()->DispatchEvent(connect);
        ASSERT_TRUE(kerneltest::FramesUntil([] { return Dax::CLogin::GetInstance()->IsLoginServerConnected(); }));
        ASSERT_TRUE(m_login.waitForConnections(1, milliseconds(3000)));
        // The assets have to be on disk before the enter-game message, because the world's start
        // builds the loading window from them and gives no world without its layout.
        ASSERT_TRUE(uiw::SaveLoadingAssets(m_assets));
        ::SendMsg(MsgId::kEnterGame, nullptr, 0);
        Frames(1);
        ASSERT_EQ(m_logic->GetGameStatu(), Dax::EGS_GAME);
        // The cast gives null both when there is no world and when it is of another type; the next
        // line then prints the world's log.
        m_world = dynamic_cast<Dax::CGameWorld*>(m_logic->GetWorld());
        ASSERT_NE(m_world, nullptr) << LogText("GameWorld.log");
        Dax::CLoginData* login = Dax::CLoginData::GetInstance();
        ASSERT_NE(login, nullptr);
        // The tests look for these two values later: "acc" is the prefix of the slot keys and the
        // name in the report, and 12 is the zone that has to reach slot 0.
        login->m_strAccountName = "acc";
        login->m_nZoneId = 12;
        // m_registry is set only if the fixture had to make the registry itself; TearDown takes
        // null to mean that there is nothing here for it to free.
        if (!Dax::CEntityManager::GetInstance()) m_registry = new Dax::CEntityManager();
        m_hero = Dax::CRole::GetInstance() ? Dax::CRole::GetInstance() : new Dax::CRole();
    }

    void TearDown() override {
        if (m_registry) {
            // A registry frees the heroes registered in it. The hero is deleted by hand only when
            // its id does not lead back to it; doing so for a registered one would free it twice.
            // The lookup needs the registry, so this comes before the registry is deleted.
            if (m_hero && m_registry->GetEntity(m_hero->GetEntityID()) != m_hero) delete m_hero;
            delete m_registry;
        }
        KernelTest::TearDown();
    }

    void Slot(int slot, int server, int sex) {
        CUserDefaultManager* store = CUserDefaultManager::ShareUserDefault();
        store->setIntegerForKey(("acc_server_id" + std::to_string(slot)).c_str(), server);
        store->setIntegerForKey(("acc_server_sex" + std::to_string(slot)).c_str(), sex);
    }
    // A key that was never written reads as 0, so an untouched slot compares equal to {0, 0}.
    std::pair<int, int> Slot(int slot) {
        CUserDefaultManager* store = CUserDefaultManager::ShareUserDefault();
        return {store->getIntegerForKey(("acc_server_id" + std::to_string(slot)).c_str(), 0),
                store->getIntegerForKey(("acc_server_sex" + std::to_string(slot)).c_str(), 0)};
    }

    // Hands the encoded record straight to the world instead of sending it over a connection. The
    // slots can therefore be read as soon as this returns, while the report still has to be waited
    // for.
    void EnterHero(int sex) {
        fixtures::HeroEnterRecord record;
        record.sex = sex;
        const fixtures::Bytes bytes = record.Encode();
        m_world->MessageProc(MsgId::kHeroData, bytes.data(), static_cast<unsigned>(bytes.size()));
    }

    CMainLogic* m_logic = nullptr;
    Dax::CGameWorld* m_world = nullptr;
    Dax::CEntityManager* m_registry = nullptr;
    Dax::CRole* m_hero = nullptr;
    loopback::ProtocolServer m_login{loopback::ClientFraming::Plain};
};

TEST_F(HeroData, ReportsTheEntryOnAShortConnectionAndStartsTheHub) {
    ASSERT_NE(CUserDefaultManager::ShareUserDefault(), nullptr);
    EnterHero(2);
    ASSERT_TRUE(m_login.waitForFramesWithId(MsgId::kAfterEntryReport, 1, milliseconds(3000)));
    const std::vector<loopback::ReceivedFrame> reports = m_login.framesWithId(MsgId::kAfterEntryReport);
    ASSERT_EQ(reports.size(), 1u);
    // Not on the login connection the client keeps.
    EXPECT_NE(reports[0].connection, 0);
    EXPECT_TRUE(m_login.waitForClientClose(reports[0].connection, milliseconds(3000)));
    // The payload is a big-endian length of 3, the name "acc", the zone 12 in four bytes and the
    // hero's sex in one byte: 4 + 3 + 4 + 1 = 12 bytes.
    EXPECT_EQ(reports[0].payload, loopback::BE32(3) + "acc" + loopback::BE32(12) + std::string(1, '\x02'));
    EXPECT_TRUE(m_world->GetUILogic().IsInited());
}

TEST_F(HeroData, RecentServersRotateBehindTheZoneEntered) {
    // The zone entered is 12 with sex 1, so slot 0 ends as {12, 1} in each case. In the first, the
    // old slots 7, 12, 9 are then gone through in order: 7 moves to slot 1, 12 is passed over and
    // 9 lands in slot 2. In the third only 5 is left to move, so slot 2 is not written and still
    // holds its old {5, 2}.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> before;
        std::vector<std::pair<int, int>> after;
    } cases[] = {
        {"the current zone is not repeated", {{7, 1}, {12, 2}, {9, 2}}, {{12, 1}, {7, 1}, {9, 2}}},
        {"the oldest falls off", {{7, 1}, {8, 2}, {9, 2}}, {{12, 1}, {7, 1}, {8, 2}}},
        {"empty slots are skipped, unwritten ones kept", {{0, 0}, {12, 1}, {5, 2}}, {{12, 1}, {5, 2}, {5, 2}}},
        {"first entry", {{0, 0}, {0, 0}, {0, 0}}, {{12, 1}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings carry over from one case to the next, so all three slots are set again,
        // zeros included.
        for (int slot = 0; slot < 3; ++slot) Slot(slot, c.before[slot].first, c.before[slot].second);
        EnterHero(1);
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Slot(slot), c.after[slot]) << "slot " << slot;
    }
}

// The login reads the slots of a long platform user name under keys cut at 127
// bytes: they are written under the same keys. (With 117 bytes the slot digit of
// the id key and "x0" of the gender key are cut off.)
TEST_F(HeroData, RecentServerKeysOfALongUserNameAreCutLikeTheLoginReadsThem) {
    const std::string user(117, 'u');
    Dax::CLoginData::GetInstance()->m_strAccountName = user;
    const std::string platformUser = Dax::CLoginData::GetInstance()->GetPlatformUserName();
    EnterHero(2);
    CUserDefaultManager* store = CUserDefaultManager::ShareUserDefault();
    // 128 bytes hold 127 characters and the terminator, and snprintf cuts the rest. 117 characters
    // and the ten of "_server_id" make exactly 127, so the digit has no room left.
    char key[128];
    std::snprintf(key, sizeof(key), "%s_server_id%d", platformUser.c_str(), 0);
    EXPECT_EQ(store->getIntegerForKey(key, 0), 12);
    std::snprintf(key, sizeof(key), "%s_server_sex%d", platformUser.c_str(), 0);
    EXPECT_EQ(store->getIntegerForKey(key, 0), 2);
}

TEST_F(HeroData, DataWithoutAHeroStartsNothing) {
    // Three bytes are too few for a hero record. The length is passed explicitly because the bytes
    // are all zero.
    m_world->MessageProc(MsgId::kHeroData, "\0\0\0", 3);
    EXPECT_FALSE(m_world->GetUILogic().IsInited());
    // That nothing is sent can only be shown by waiting, so a passing run spends the whole 300 ms
    // here; a longer limit would slow each run.
    EXPECT_FALSE(m_login.waitForFramesWithId(MsgId::kAfterEntryReport, 1, milliseconds(300)));
    EXPECT_EQ(Slot(0), std::make_pair(0, 0));
}

}  // namespace
