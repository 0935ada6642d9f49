// The natives the SDK and the installer call, through the JVM from Java threads.

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Eneity/Role/Role.h"
#include "JvmHost.h"
#include "Logic/Login/CLogin.h"
#include "Message/MsgIds.h"
#include "NativeCalls.h"
#include "SDK/core/CDataParse.h"
#include "Utility/CLoginData.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogic.h"
#include "World/CPlatformSnapshot.h"
#include "World/LayerHooks.h"

namespace {

using bridgetest::CallIntGetter;
using bridgetest::CallNotify;
using bridgetest::CallReport;
using bridgetest::CallStartGame;
using bridgetest::CallTextGetter;
using bridgetest::PostedMessage;

// Held both by the sink and by the taker, so a record added from another thread cannot disturb the
// vector while the test empties it.
std::mutex g_statisticsLock;
std::vector<std::pair<int, int>> g_statistics;

// The text argument is dropped, so the tests compare the two type numbers alone.
void RecordStatistics(int mainType, int subType, const std::string&) {
    std::lock_guard<std::mutex> hold(g_statisticsLock);
    g_statistics.emplace_back(mainType, subType);
}

// Swapping under the lock hands the records over and empties the list in one step, so each call
// returns only what came in since the call before.
std::vector<std::pair<int, int>> TakeStatistics() {
    std::lock_guard<std::mutex> hold(g_statisticsLock);
    std::vector<std::pair<int, int>> out;
    out.swap(g_statistics);
    return out;
}

// The account message as the login module reads it.
struct Account {
    unsigned long long userId = 0;
    std::string name;
    // Minus one can equal no token size, so an Account that was not filled does not look like one
    // with an empty token.
    int declaredLength = -1;
    std::string token;
    unsigned long long extra = 0;
    bool whole = false;  // read without failure and to its last byte
};

// The reads follow the order of the fields in the payload: user id, name, token length, token,
// extra. The reader moves forward with each one, so a read left out or swapped would shift the
// fields after it.
Account ReadAccount(const PostedMessage& m) {
    Account a;
    Dax::CDataParse in(m.payload.data(), static_cast<unsigned>(m.payload.size()));
    a.userId = in.ReadINT_64();
    a.name = in.ReadString();
    a.declaredLength = in.ReadINT();
    char* token = nullptr;
    int held = 0;
    in.ReadString(token, held);
    // The copy goes by the byte count and not by a terminator. A null pointer or a count of zero
    // leaves the token empty.
    if (token != nullptr && held > 0) a.token.assign(token, static_cast<size_t>(held));
    a.extra = in.ReadINT_64();
    // Failed() catches a payload that is too short, and End() catches bytes left over after the
    // last field.
    a.whole = !in.Failed() && in.End();
    return a;
}

// The natives post into m_queue, which SetUp installs as the main message queue, and Posted()
// empties it. The getters are checked against a snapshot, so a test that changes the login data or
// the hero must call Refresh() before it asks again.
class PlatformNatives : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("VALTO_BRIDGE_MODE") != nullptr) GTEST_SKIP() << "child run without the full jar";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        Dax::SetMainMessageQueue(&m_queue);
        Dax::CLogin::SetStatisticsSink(&RecordStatistics);
        // The result is thrown away on purpose: records left by an earlier test must not count in
        // this one. The refresh and the drain below do the same for the snapshot and for the
        // recorded calls.
        TakeStatistics();
        Dax::CPlatformSnapshot::Refresh();
        bridgetest::DrainCalls();
    }

    // Runs after a skipped SetUp too. Some tests have deleted their hero or login data by now, so
    // these deletes rely on GetInstance() giving null once the object is gone. The refresh has to
    // follow them, or the snapshot would carry this test's account and hero into the next.
    void TearDown() override {
        delete m_login;
        delete Dax::CRole::GetInstance();
        delete Dax::CLoginData::GetInstance();
        Dax::CPlatformSnapshot::Refresh();
        delete CMainLogic::m_pupdateProcess;
        CMainLogic::m_pupdateProcess = nullptr;
        // The queue is a member of the fixture and dies with it, so the global pointer must be
        // cleared first.
        Dax::SetMainMessageQueue(nullptr);
        Dax::InstallLayerHooks();  // the product's statistics sink again
    }

    std::vector<PostedMessage> Posted() { return bridgetest::DrainPosted(m_queue); }

    // The platform id 121 picks "qq_" from the prefix list, so the account "zhang" is later read
    // as "qq_zhang". The caller need not delete the object, since TearDown does so through
    // GetInstance().
    Dax::CLoginData* NewLoginData() {
        Dax::CLoginData* login = new Dax::CLoginData();
        login->setPlatformDaxzuiList("121=qq_,144=gp_");
        login->m_nPlatformId = 121;
        login->m_strAccountName = "zhang";
        login->m_nZoneId = 7;
        login->m_strZoneName = "青龙区";
        return login;
    }

    CProducerAndConsumer m_queue;
    // Stays null in tests that do not need the login module, and deleting null does nothing.
    Dax::CLogin* m_login = nullptr;
};

// An empty optional passes a Java null, which is a different case from an empty string. The wanted
// ids are unsigned because the reader returns them so, while a Java long is signed.
struct StartCase {
    const char* name;
    std::optional<std::string> token;
    std::optional<std::string> player;
    jlong userId;
    jlong extra;
    std::string wantName;
    std::string wantToken;
    unsigned long long wantUserId;
    unsigned long long wantExtra;
};

TEST_F(PlatformNatives, StartGamePostsTheLoginAndAddsItsStatisticsRecord) {
    // In the wide case 9007199254740993 is 2^53 + 1, which a double would round to
    // 9007199254740992. The extra value -1 must come out as the same 64 bits, read as unsigned.
    const StartCase cases[] = {
        {"plain", std::string("tok-8f3a"), std::string("玩家一"), 123456789, 42, "玩家一", "tok-8f3a", 123456789, 42},
        // 64-bit values beyond a double's 53 bits and negative Java longs keep every bit.
        {"wide ids", std::string("t"), std::string("n"), 9007199254740993LL, -1, "n", "t", 9007199254740993ULL,
         0xFFFFFFFFFFFFFFFFULL},
        {"supplementary", std::string("令牌😀"), std::string("名字🀄"), 1, 2, "名字🀄", "令牌😀", 1, 2},
        {"null token", std::nullopt, std::string("zhang"), 5, 6, "zhang", "", 5, 6},
        {"null name", std::string("abc"), std::nullopt, 5, 6, "", "abc", 5, 6},
        {"both empty", std::string(""), std::string(""), 0, 0, "", "", 0, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CallStartGame(c.token, c.player, c.userId, c.extra), 1);
        const std::vector<PostedMessage> posted = Posted();
        // Has to be an ASSERT, because posted[0] is read next and an empty vector has no such
        // element.
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].id, static_cast<unsigned>(MsgId::kAccount));
        const Account a = ReadAccount(posted[0]);
        EXPECT_TRUE(a.whole);
        EXPECT_EQ(a.userId, c.wantUserId);
        EXPECT_EQ(a.name, c.wantName);
        // The length counts bytes, not characters. "令牌😀" takes 3 + 3 + 4 = 10 bytes in UTF-8,
        // whereas JNI's modified UTF-8 would spend six on the emoji and give 12.
        EXPECT_EQ(a.declaredLength, static_cast<int>(c.wantToken.size()));
        EXPECT_EQ(a.token, c.wantToken);
        EXPECT_EQ(a.extra, c.wantExtra);
        // Taking the records inside the loop checks that each start adds exactly one and leaves
        // the list empty for the next case.
        EXPECT_EQ(TakeStatistics(), (std::vector<std::pair<int, int>>{{7, 71}}));
    }
    EXPECT_EQ(bridgetest::DrainCalls(), "");
}

// The name goes in as raw UTF-16 units so that it can hold half a surrogate pair. One bad unit
// empties the whole name, including the valid letters around it, yet the message is still posted
// with its token and is still well formed.
TEST_F(PlatformNatives, ANameThatIsNoValidTextIsTakenAsEmpty) {
    // The lone halves are added as single units because in one literal "\xD800b" the b would be
    // read as another hex digit. The whole pair D83D DE00 is U+1F600 and must survive.
    const struct {
        const char* name;
        std::u16string units;
        std::string want;
    } cases[] = {
        {"lone high half", std::u16string(u"a") + char16_t(0xD800) + u"b", ""},
        {"lone low half", std::u16string(u"a") + char16_t(0xDC00), ""},
        {"high half at the end", std::u16string(u"名") + char16_t(0xDBFF), ""},
        {"a whole pair", u"\xD83D\xDE00", "😀"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bridgetest::CallStartGameUtf16("tok", c.units, 3, 4), 1);
        const std::vector<PostedMessage> posted = Posted();
        ASSERT_EQ(posted.size(), 1u);
        const Account a = ReadAccount(posted[0]);
        EXPECT_TRUE(a.whole);
        EXPECT_EQ(a.name, c.want);
        EXPECT_EQ(a.token, "tok");
    }
}

// The native sets no limit of its own here: even 5000 bytes arrive in the message in full. The
// limit shows up in MessageProc, which takes 2047 bytes and refuses 2048, and a refused message
// leaves the account name as it was.
TEST_F(PlatformNatives, LongTokensArePassedOnAndTheLoginModuleRefusesThem) {
    Dax::CLoginData* login = NewLoginData();
    m_login = new Dax::CLogin();
    const struct {
        size_t length;
        bool taken;
    } cases[] = {{2047, true}, {2048, false}, {5000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // Put back in each round, since the accepted first case leaves "after" behind and would
        // hide a refusal in the next.
        login->m_strAccountName = "before";
        const std::string token(c.length, 'k');
        EXPECT_EQ(CallStartGame(token, std::string("after"), 11, 22), 1);
        const std::vector<PostedMessage> posted = Posted();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(ReadAccount(posted[0]).token.size(), c.length);
        // Nothing else consumes m_queue in this test, so the drained message is handed to the
        // login module directly.
        m_login->MessageProc(posted[0].id, posted[0].payload.data(), static_cast<unsigned>(posted[0].payload.size()));
        EXPECT_EQ(login->m_strAccountName, c.taken ? "after" : "before");
        if (c.taken) {
            EXPECT_EQ(std::string(login->GetLoginToken(), static_cast<size_t>(login->GetLoginTokenLength())), token);
            EXPECT_EQ(login->m_llAccountNum1, 11u);
            EXPECT_EQ(login->m_llAccountNum2, 22u);
        }
    }
}

TEST_F(PlatformNatives, ZoneIdIsMinusOneUntilTheLoginDataExists) {
    EXPECT_EQ(CallIntGetter("getGsId"), -1);
    Dax::CLoginData* login = new Dax::CLoginData();  // cleared: zone 1
    Dax::CPlatformSnapshot::Refresh();
    EXPECT_EQ(CallIntGetter("getGsId"), 1);
    // A number above 32767 shows that the id is not squeezed into a signed 16-bit value, where
    // 40001 would come back as -25535.
    login->m_nZoneId = 40001;
    Dax::CPlatformSnapshot::Refresh();
    EXPECT_EQ(CallIntGetter("getGsId"), 40001);
    delete login;
    Dax::CPlatformSnapshot::Refresh();
    EXPECT_EQ(CallIntGetter("getGsId"), -1);
}

// Walks through the life of the login data and the hero, refreshing after each change. The account
// depends on the login data alone, while the role texts and the level also need a hero whose
// entity id is set.
TEST_F(PlatformNatives, HeroGettersAnswerOnlyOnceTheHeroHasItsId) {
    const char* const heroTexts[] = {"GetRoleID", "GetRoleName", "GetZoneName"};
    EXPECT_EQ(CallTextGetter("GetAccount"), std::nullopt);
    Dax::CLoginData* login = NewLoginData();
    Dax::CPlatformSnapshot::Refresh();

    // The login screen: the account is known, there is no hero.
    EXPECT_EQ(CallTextGetter("GetAccount"), std::optional<std::string>("qq_zhang"));
    for (const char* which : heroTexts) EXPECT_EQ(CallTextGetter(which), std::nullopt) << which;
    EXPECT_EQ(CallIntGetter("GetLevel"), 0);

    // The game world builds the hero before its enter data: still no hero.
    Dax::CRole* hero = new Dax::CRole();
    // Name and level are set before the id, so the missing answers below are due to the missing id
    // and not to missing values.
    hero->_SetName("李逍遥");
    hero->_AddLevel(37);
    Dax::CPlatformSnapshot::Refresh();
    for (const char* which : heroTexts) EXPECT_EQ(CallTextGetter(which), std::nullopt) << which;
    EXPECT_EQ(CallIntGetter("GetLevel"), 0);

    // The largest unsigned 64-bit value. Formatted as a signed number it would read "-1".
    hero->_SetEntityID(18446744073709551615ULL);
    Dax::CPlatformSnapshot::Refresh();
    EXPECT_EQ(CallTextGetter("GetRoleID"), std::optional<std::string>("18446744073709551615"));
    EXPECT_EQ(CallTextGetter("GetRoleName"), std::optional<std::string>("李逍遥"));
    // The zone name was set on the login data from the start, yet it is given out only now that
    // the hero has its id.
    EXPECT_EQ(CallTextGetter("GetZoneName"), std::optional<std::string>("青龙区"));
    EXPECT_EQ(CallIntGetter("GetLevel"), 37);

    delete hero;
    Dax::CPlatformSnapshot::Refresh();
    for (const char* which : heroTexts) EXPECT_EQ(CallTextGetter(which), std::nullopt) << which;
    EXPECT_EQ(CallIntGetter("GetLevel"), 0);
    EXPECT_EQ(CallTextGetter("GetAccount"), std::optional<std::string>("qq_zhang"));

    delete login;
    Dax::CPlatformSnapshot::Refresh();
    EXPECT_EQ(CallTextGetter("GetAccount"), std::nullopt);
}

// The ids are compared as a list, so the order counts: a logout must leave the game before it
// reopens the login. "exit" is expected to post nothing.
TEST_F(PlatformNatives, LogoutAndCancelPostTheirMessagesInOrder) {
    const struct {
        const char* which;
        std::vector<unsigned> ids;
    } cases[] = {
        {"GameLogout", {MsgId::kLeaveGame, MsgId::kReopenLogin}},
        {"LoginCancelBack", {MsgId::kCancelLogin}},
        {"exit", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.which);
        CallNotify(c.which);
        std::vector<unsigned> ids;
        for (const PostedMessage& m : Posted()) {
            ids.push_back(m.id);
            EXPECT_TRUE(m.payload.empty()) << m.id;
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(TakeStatistics().size(), 0u);
    }
}

TEST_F(PlatformNatives, UpdaterReportsWaitForTheUpdater) {
    // Before the first update screen there is nothing to set, and nothing is kept for later.
    CallReport("setPercent", 40);
    CallReport("setFailTag", 3);
    CMainLogic::m_pupdateProcess = new CupdateProcess();
    CupdateProcess* updater = CMainLogic::m_pupdateProcess;
    // The starting result is remembered rather than assumed. The check after it matters because an
    // updater that began as failed would make the failure checks further down pass without a
    // report.
    const int freshResult = updater->getUpdateResult();
    EXPECT_NE(freshResult, UPDATE_RESULT_FAILED);
    // Zero and not 40, and below it zero and not 3: the two early reports were dropped rather than
    // held back for the new updater.
    EXPECT_EQ(updater->getInsatllPercentage(), 0);
    EXPECT_EQ(updater->getFailTag(), 0);

    CallReport("setPercent", 37);
    EXPECT_EQ(updater->getInsatllPercentage(), 37);
    EXPECT_EQ(updater->getUpdateResult(), freshResult);

    // Any tag fails the update, also one the screen has no text for.
    for (int tag : {1, 4, 0, 9, -2}) {
        SCOPED_TRACE(tag);
        // Without this reset the failure left by the first tag would satisfy the check for the
        // tags after it.
        updater->setUpdateResult(freshResult);
        CallReport("setFailTag", tag);
        EXPECT_EQ(updater->getUpdateResult(), UPDATE_RESULT_FAILED);
        EXPECT_EQ(updater->getFailTag(), tag);
    }
}

TEST_F(PlatformNatives, MemoryFiguresAndTheRepairFlagReachTheBridge) {
    updateGlobal* bridge = updateGlobal::getInstance();
    bridgetest::CallSetMemoryInfo(523000, 81234);
    EXPECT_EQ(bridge->getSysFreeMemAndroid(), 523000);
    EXPECT_EQ(bridge->getSelfUseMemAndroid(), 81234);

    // Only the value 1 turns the flag on; other non-zero values such as 2 and -1 turn it off.
    const struct {
        int value;
        bool repair;
    } cases[] = {{1, true}, {2, false}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts from the opposite value, so the check passes only if the report really wrote the
        // flag.
        bridge->setRepair(!c.repair);
        CallReport("setRepair", c.value);
        EXPECT_EQ(bridge->isRepair(), c.repair);
    }
    // The bridge is one shared instance that TearDown does not reset, so the flag is switched off
    // here even when a case above has failed.
    bridge->setRepair(false);
}

}  // namespace
