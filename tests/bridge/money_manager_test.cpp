// The account and payment SDK manager against the stand-in SDK, whose calls the
// call log records with their arguments.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Files.h"
#include "JvmHost.h"
#include "NativeCalls.h"
#include "TempDir.h"
#include "Utility/CLoginData.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CMoneyManager.h"
#include "fixtures/ConfigLayouts.h"
#include "ui/ImageFixture.h"

namespace {

using bridgetest::DrainCalls;

// Needs more than 32 bits, so a narrowing on the way to the Java long would show up in the
// recorded calls.
const unsigned long long kHeroId = 7700000000012345ULL;

// The login data, the hero and the word table are heap objects found through GetInstance. Tests
// create them with new and the fixture deletes them afterwards, so a test starts with none of them
// and adds what it needs.
class MoneyManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("VALTO_BRIDGE_MODE") != nullptr)
            GTEST_SKIP() << "child run without the full jar";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::SetSystemProperty("valto.platform", "desktop");
        // The queue is a member of the fixture, so TearDown has to unregister it before it is
        // destroyed with the test object.
        Dax::SetMainMessageQueue(&m_queue);
        DrainCalls();
    }

    void TearDown() override
    {
        delete Dax::CLanguageWords::GetInstance();
        delete Dax::CRole::GetInstance();
        delete Dax::CLoginData::GetInstance();
        Dax::SetMainMessageQueue(nullptr);
        engine::Files::destroyInstance();
    }

    // The login data of a signed-in account in zone 12.
    static Dax::CLoginData* SignedIn(int platformId)
    {
        Dax::CLoginData* login =
            Dax::CLoginData::GetInstance() ? Dax::CLoginData::GetInstance() : new Dax::CLoginData();
        login->m_nPlatformId = platformId;
        login->m_strAccountName = "zhang";
        login->m_nZoneId = 12;
        const char token[] = "sig-77";
        EXPECT_TRUE(login->SetLoginToken(token, 6));
        return login;
    }

    static Dax::CRole* Hero(unsigned long long id)
    {
        Dax::CRole* hero = Dax::CRole::GetInstance() ? Dax::CRole::GetInstance() : new Dax::CRole();
        hero->_SetEntityID(id);
        return hero;
    }

    CProducerAndConsumer m_queue;
};

TEST_F(MoneyManager, RechargePassesTheAmountInHundredthsAndTheZoneAsAShort)
{
    Dax::CLoginData* login = SignedIn(121);
    Hero(kHeroId);
    // The zone is cut to 16 signed bits for the Java short: 40000 arrives as 40000 - 65536 =
    // -25536, 65536 as 0, and 98304 as -32768. The amount is multiplied by 100, so 25 becomes
    // 2500.
    const struct {
        int amount;
        int zone;
        const char* recorded;
    } cases[] = {
        {10, 12, "doSdkPay(zhang,sig-77,valtogoldorder,1000,0,12,7700000000012345)"},
        // The gold dialog passes its gold amount divided by 10.
        {25, 12, "doSdkPay(zhang,sig-77,valtogoldorder,2500,0,12,7700000000012345)"},
        {10, 32767, "doSdkPay(zhang,sig-77,valtogoldorder,1000,0,32767,7700000000012345)"},
        {10, 40000, "doSdkPay(zhang,sig-77,valtogoldorder,1000,0,-25536,7700000000012345)"},
        {10, 65536, "doSdkPay(zhang,sig-77,valtogoldorder,1000,0,0,7700000000012345)"},
        {10, 98304, "doSdkPay(zhang,sig-77,valtogoldorder,1000,0,-32768,7700000000012345)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded);
        login->m_nZoneId = c.zone;
        // A temporary object is enough because the account, zone and hero are read from the shared
        // objects at the time of the call.
        CMoneyManager().OpenChargeAndExchangerWebShow(c.amount);
        EXPECT_EQ(DrainCalls(), c.recorded);
    }
}

TEST_F(MoneyManager, RechargeTakesTheTokenUpToItsFirstZeroByte)
{
    Dax::CLoginData* login = SignedIn(121);
    Hero(kHeroId);
    // Five bytes with no closing zero; the length passed below counts the inner zero and what
    // follows it. The payment still sends just "ab".
    const char token[] = {'a', 'b', '\0', 'c', 'd'};
    ASSERT_TRUE(login->SetLoginToken(token, sizeof token));
    CMoneyManager().OpenChargeAndExchangerWebShow(10);
    EXPECT_EQ(DrainCalls(), "doSdkPay(zhang,ab,valtogoldorder,1000,0,12,7700000000012345)");
    ASSERT_TRUE(login->SetLoginToken("", 0));
    CMoneyManager().OpenChargeAndExchangerWebShow(10);
    EXPECT_EQ(DrainCalls(), "doSdkPay(zhang,,valtogoldorder,1000,0,12,7700000000012345)");
}

TEST_F(MoneyManager, PaymentByTypeBuysOneOfTheProductAtItsPosition)
{
    Dax::CLoginData* login = SignedIn(144);
    login->m_nZoneId = 40000;
    Hero(kHeroId);
    // The record holds the account, the position, the count, a 0, the zone as a short and the
    // hero's id. Position 0 below is a real product, not a sign for none.
    CMoneyManager().ChargeMoneyType(3, 1);
    EXPECT_EQ(DrainCalls(), "doSdkTypePay(zhang,3,1,0,-25536,7700000000012345)");
    CMoneyManager::GetInstance()->ChargeMoneyType(0, 1);
    EXPECT_EQ(DrainCalls(), "doSdkTypePay(zhang,0,1,0,-25536,7700000000012345)");
}

TEST_F(MoneyManager, PaymentsNeedTheLoginDataAndAHeroWithItsId)
{
    const auto pay = [] {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        money.ChargeMoneyType(2, 1);
    };
    pay(); // neither
    EXPECT_EQ(DrainCalls(), "");
    SignedIn(121);
    pay(); // no hero
    EXPECT_EQ(DrainCalls(), "");
    // An id of 0 means the hero exists but has no identity yet, and it blocks payment just like a
    // missing hero.
    Hero(0);
    pay(); // the hero before its enter data
    EXPECT_EQ(DrainCalls(), "");
    // Reverses the missing half: now the hero is complete and the login data is gone. SignedIn
    // then has to build a new object.
    delete Dax::CLoginData::GetInstance();
    Hero(kHeroId);
    pay(); // a hero without login data
    EXPECT_EQ(DrainCalls(), "");
    SignedIn(121);
    pay();
    EXPECT_EQ(DrainCalls(), "doSdkPay(zhang,sig-77,valtogoldorder,1000,0,12,7700000000012345)\n"
                            "doSdkTypePay(zhang,2,1,0,12,7700000000012345)");
}

TEST_F(MoneyManager, TheSocialPageOpensOnlyForItsCodeOnItsChannel)
{
    const struct {
        int code;
        int platform; // 0: no login data
        bool opens;
    } cases[] = {
        {12000, 121, true}, {12000, 103, false},  {12000, 144, false}, {12001, 121, false},
        {0, 121, false},    {-12000, 121, false}, {12000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " on " + std::to_string(c.platform));
        // Starts the row without login data; otherwise the last row, with platform 0, would still
        // see the previous row's.
        delete Dax::CLoginData::GetInstance();
        if (c.platform != 0)
            SignedIn(c.platform);
        // The overload with a code opens the page for 12000 on platform 121 and does nothing in
        // the other rows. The one without a code, called below, works without login data.
        CMoneyManager().OpenUserCenter(c.code);
        EXPECT_EQ(DrainCalls(), c.opens ? "openFackBook()" : "");
    }
    // The user centre itself has no gate.
    delete Dax::CLoginData::GetInstance();
    CMoneyManager().OpenUserCenter();
    EXPECT_EQ(DrainCalls(), "openUserCenter()");
}

TEST_F(MoneyManager, CancellingTheLoginIsOfferedBySixChannels)
{
    // Platform 121, which opens the social page, does not offer the cancel, so the two gates
    // accept different channels. Missing login data counts as no.
    const struct {
        int platform; // 0: no login data
        bool cancels;
    } cases[] = {
        {103, true},  {107, true},  {112, true},  {116, true},  {125, true}, {130, true},
        {121, false}, {104, false}, {144, false}, {148, false}, {0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        delete Dax::CLoginData::GetInstance();
        if (c.platform != 0)
            SignedIn(c.platform);
        CMoneyManager().CloseUser();
        EXPECT_EQ(DrainCalls(), c.cancels ? "CancelLogin()" : "");
    }
}

TEST_F(MoneyManager, TheDownloadPageIsOfferedByEightPlatformNames)
{
    // The comparison is exact: "Chaibao" fails by case and "gfan " by its trailing space. Unlike
    // CloseUser, this gate goes by the platform name from Java and needs no login data.
    const struct {
        const char* platform;
        bool opens;
    } cases[] = {
        {"chaibao", true},  {"chaibao_yx", true}, {"chaibao_hd", true}, {"xandu", true},
        {"xandu_yx", true}, {"anzhi", true},      {"mumayi", true},     {"gfan", true},
        {"desktop", false}, {"Chaibao", false},   {"gfan ", false},     {"flurry", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        bridgetest::SetSystemProperty("valto.platform", c.platform);
        CMoneyManager().OpenDownloadAppAddress();
        EXPECT_EQ(DrainCalls(), std::string("getPlatformName()") + (c.opens ? "\nOpenDownloadUrl()" : ""));
    }
}

TEST_F(MoneyManager, LoginAndWebPageReachTheirJavaMethods)
{
    bridgetest::SetSystemProperty("valto.platformId", "148");
    EXPECT_EQ(CMoneyManager().OpenLoginUI(), 148);
    EXPECT_EQ(DrainCalls(), "doSdkLogin()");
    CMoneyManager::GetInstance()->OpenWebView("http://gift.invalid/code?id=5&k=礼包");
    // OpenWebView here lands in openWebViewActivity, a different Java method from the openWebView
    // that updateGlobal calls, and the address arrives with its Chinese characters unescaped.
    EXPECT_EQ(DrainCalls(), "openWebViewActivity(http://gift.invalid/code?id=5&k=礼包)");
}

TEST_F(MoneyManager, ADoneSdkLoginIsPostedForTheLoginModule)
{
    EXPECT_EQ(CMoneyManager::GetInstance()->LoginSuccess(std::string("t\0k", 3), 9, -2, "玩家"), 1);
    // The login result travels through the main message queue, not through Java, so the test reads
    // m_queue, which SetUp registered.
    const std::vector<bridgetest::PostedMessage> posted = bridgetest::DrainPosted(m_queue);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 531u);
    // The token goes with its byte length, the zero byte included.
    const std::string payload(posted[0].payload.begin(), posted[0].payload.end());
    // Searches for 11 bytes: the length 3 twice, each as four bytes with the highest first, then
    // t, 0 and k. The explicit size matters because the pattern begins with zero bytes.
    EXPECT_NE(payload.find(std::string("\0\0\0\x03\0\0\0\x03t\0k", 11)), std::string::npos);
}

struct ProductCase {
    const char* name;
    int platform;
    std::vector<int> prices;
    std::vector<std::string> names;
};

TEST_F(MoneyManager, ProductListsFollowTheChannel)
{
    // In the small list the number in the name is ten times the price, 10 giving 100; in the large
    // one it is the price divided by 22, 1100 giving 50.
    const std::vector<int> small = {10, 15, 20, 25, 30, 35};
    const std::vector<std::string> smallNames = {"100元宝", "150元宝", "200元宝", "250元宝", "300元宝", "350元宝"};
    const ProductCase cases[] = {
        {"large prices",
         144,
         {1100, 5500, 11000, 33000, 55000, 110000},
         {"50元宝", "250元宝", "500元宝", "1500元宝", "2500元宝", "5000元宝"}},
        {"small prices", 148, small, smallNames},
        {"small prices, second channel", 153, small, smallNames},
        {"no price list", 121, {}, {}},
        {"no channel", 0, {}, {}},
        {"negative id", -1, {}, {}},
    };
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(c.name);
        SignedIn(c.platform);
        CMoneyManager money;
        const std::vector<productData>& list = money.GetProductList();
        ASSERT_EQ(list.size(), c.prices.size());
        for (size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            // The product id is the character whose code is the position, not its digit.
            EXPECT_EQ(list[i].productId, std::string(1, static_cast<char>(i + 1)));
            EXPECT_EQ(list[i].price, c.prices[i]);
            EXPECT_EQ(list[i].name, c.names[i]);
            EXPECT_EQ(list[i].text4, "");
            EXPECT_EQ(list[i].text5, "");
        }
    }
    // The lists come from the platform id in the login data, without asking Java.
    EXPECT_EQ(DrainCalls(), "");
}

TEST_F(MoneyManager, TheCurrencyWordComesFromTheTextTable)
{
    TempDir assets("money_words");
    engine::Files::getInstance()->setAssetRoot(assets.path());
    SignedIn(144);
    const struct {
        const char* name;
        bool table;
        std::vector<std::pair<int, std::string>> rows;
        const char* first;
    } cases[] = {
        {"the table's word", true, {{106620060, "金锭"}, {106620061, "银两"}}, "50金锭"},
        // The built-in word stands in for a missing table only, not for a missing row.
        {"a table without the word", true, {{106620061, "银两"}}, "50"},
        {"no table", false, {}, "50元宝"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous row's table; in the last row nothing replaces it, which is the case
        // of the missing table.
        delete Dax::CLanguageWords::GetInstance();
        if (c.table) {
            ASSERT_TRUE(uiw::SaveText(assets.path() + "/Config/database/Language.csv", fixtures::LanguageCsv(c.rows)));
            new Dax::CLanguageWords();
        }
        CMoneyManager money;
        const std::vector<productData>& list = money.GetProductList();
        ASSERT_EQ(list.size(), 6u);
        // The name is the amount followed by the word, so a table that lacks the word leaves the
        // bare "50".
        EXPECT_EQ(list[0].name, c.first);
    }
}

TEST_F(MoneyManager, TheSharedManagerBuildsAFreshListEveryTime)
{
    CMoneyManager* shared = CMoneyManager::GetInstance();
    EXPECT_TRUE(shared->GetProductList().empty()); // no login data
    SignedIn(148);
    EXPECT_EQ(shared->GetProductList().size(), 6u);
    // A second call that appended to the first list would give 12.
    EXPECT_EQ(shared->GetProductList().size(), 6u);
    SignedIn(121);
    EXPECT_TRUE(shared->GetProductList().empty());
}

// A build whose jar lacks the SDK class: a child process, since a process holds one JVM.
TEST(MoneyManagerWithoutSdk, EveryCallIsANoOpAndTheLoginAnswersMinusOne)
{
    const char* mode = std::getenv("VALTO_BRIDGE_MODE");
    if (mode == nullptr) {
        EXPECT_EQ(bridgetest::RunSelf("MoneyManagerWithoutSdk.*",
                                      std::string("VALTO_BRIDGE_MODE=money-nosdk VALTO_BRIDGE_CLASSPATH=") +
                                          VALTO_JAR_NOSDK_PATH),
                  0);
        return;
    }
    // The variable may hold the mode of another test's child, whose class path does not fit these
    // checks.
    if (std::string(mode) != "money-nosdk")
        GTEST_SKIP() << "another child run";
    ASSERT_NE(bridgetest::Env(), nullptr);
    // Login data, a hero with an id and platform 121 open the gates for payment and the social
    // page, so the empty log below comes from the missing class.
    Dax::CLoginData* login = new Dax::CLoginData();
    login->m_nPlatformId = 121;
    login->m_strAccountName = "zhang";
    Dax::CRole* hero = new Dax::CRole();
    hero->_SetEntityID(kHeroId);
    bridgetest::DrainCalls();

    CMoneyManager money;
    EXPECT_EQ(money.OpenLoginUI(), -1);
    money.OpenChargeAndExchangerWebShow(10);
    money.ChargeMoneyType(1, 1);
    money.OpenUserCenter();
    money.OpenUserCenter(12000);
    // Platform 121 does not offer the cancel; 103 does, so CloseUser gets past its gate.
    login->m_nPlatformId = 103;
    money.CloseUser();
    money.OpenDownloadAppAddress();
    EXPECT_FALSE(bridgetest::Env()->ExceptionCheck());
    EXPECT_EQ(bridgetest::DrainCalls(), "");
    // The web page belongs to the application class, which is still there.
    money.OpenWebView("http://gift.invalid/");
    EXPECT_EQ(bridgetest::DrainCalls(), "openWebViewActivity(http://gift.invalid/)");
    // This test has no fixture to delete the two objects.
    delete hero;
    delete login;
}

} // namespace
