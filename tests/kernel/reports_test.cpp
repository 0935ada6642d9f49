/*
 * Checks what the game reports to outside servers, using loopback servers in the same process and
 * the engine log as witnesses. Advertising requests go to a local HTTP responder, and the tests
 * run frames until the reply shows up in the log. The after-entry report needs a launched main
 * logic and a chosen login server before it can be sent, and its size limit is tested from both
 * sides. The channel id and the partner list are set through static calls and outlive a test, so
 * the fixtures reset them in TearDown.
 */
#include "KernelFixture.h"

#include "Logic/Login/CLogin.h"
#include "SDK/core/Events.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CLoginData.h"
#include "loopback/ProtocolServer.h"
#include "loopback/RawHttpResponder.h"

using namespace kerneltest;
using Dax::CLoginData;
using Dax::CAdPromotion;

namespace {

using std::chrono::milliseconds;

// Matches a substring in any recorded entry, including ones from earlier steps; a test that
// expects an absence has to clear the entries first.
bool Logged(const std::string& text)
{
    for (const auto& entry : engine::Log::entries())
        if (entry.text.find(text) != std::string::npos)
            return true;
    return false;
}

class AdReports : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        // The responder's port is known only at run time, so the endpoint is built from it before
        // the reporter is made.
        CAdPromotion::SetEndpoint("http://127.0.0.1:" + std::to_string(m_http.port()));
        CAdPromotion::SetChannelPlatformId(7);
        m_reporter = new CAdPromotion();
    }
    void TearDown() override
    {
        m_reporter->release();
        CAdPromotion::SetChannelPlatformId(0);
        KernelTest::TearDown();
    }
    loopback::RawHttpResponder m_http;
    CAdPromotion* m_reporter = nullptr;
};

// Platform 8 is not the configured channel 7, so its call must send nothing. It comes first: once
// the reply to the second call is logged, a count of one shows that the first never went out.
TEST_F(AdReports, RoleCreationGoesOutForTheChannelOnly)
{
    m_http.setDefault(loopback::RawHttpResponse::Ok("ok-created"));
    m_reporter->ReqCreateUrl(8, 3, "fox", 5);
    // The characters &, space and # would break up the query if sent raw. The role id is the
    // largest unsigned 64-bit value, which a signed conversion would print as -1.
    m_reporter->ReqCreateUrl(7, 3, "a&b c#d", 18446744073709551615ull);
    ASSERT_TRUE(FramesUntil([] { return Logged("strRet=ok-created"); }));
    ASSERT_EQ(m_http.requestCount(), 1u);
    EXPECT_EQ(m_http.requests()[0].target,
              "/create/put.php?mac=&udid=&idfa=&auth=&acount=a%26b%20c%23d&platform=7&server=3"
              "&role_id=18446744073709551615");
}

TEST_F(AdReports, ActivationAndRegistrationPathsAndFailedReplies)
{
    m_http.setDefault(loopback::RawHttpResponse::Status(500, "Oops"));
    m_reporter->ReqActiveUrl();
    // The line break has to stay inside the request target as %0D%0A; sent raw, it would start a
    // new header line.
    m_reporter->ReqRegistUrl("x\r\nHost: evil");
    ASSERT_TRUE(FramesUntil([this] { return m_http.requestCount() == 2 && Logged("strRet=pRes failed!"); }));
    std::vector<std::string> targets;
    for (const auto& r : m_http.requests())
        targets.push_back(r.target);
    // The requests are searched for rather than indexed, so the test does not depend on which of
    // them arrives first.
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/active/put.php?mac=&udid=&idfa=&auth="), targets.end());
    EXPECT_NE(std::find(targets.begin(), targets.end(),
                        "/reg/put.php?mac=&udid=&idfa=&auth=&acount=x%0D%0AHost%3A%20evil"),
              targets.end());
}

struct EscapeCase {
    std::string in, out;
};

class UrlEscapeTable : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(UrlEscapeTable, EncodesAllButUnreserved)
{
    EXPECT_EQ(Dax::UrlEscape(GetParam().in), GetParam().out);
}

// Escaping works byte by byte: the Chinese character is three UTF-8 bytes and gives three escapes.
// The zero byte needs the explicit length 2, as a plain C string would end before it.
INSTANTIATE_TEST_SUITE_P(Values, UrlEscapeTable,
                         ::testing::Values(EscapeCase{"", ""}, EscapeCase{"Az09-._~", "Az09-._~"},
                                           EscapeCase{"a b", "a%20b"}, EscapeCase{"&=#?/%+", "%26%3D%23%3F%2F%25%2B"},
                                           EscapeCase{std::string("\0\n", 2), "%00%0A"},
                                           EscapeCase{"男", "%E7%94%B7"}));

// The after-entry report goes to the login server chosen last, on a short connection.
class LoginServerReport : public KernelTest {};

// The report is a 4-byte id plus 1016 bytes, 1020 in all, and the length field adds 4 to fill the
// 1024-byte buffer exactly. One byte more needs 1025 and is refused with a log line.
TEST_F(LoginServerReport, FitsExactlyAtOneThousandTwentyBytes)
{
    loopback::ProtocolServer login(loopback::ClientFraming::Plain);
    CMainLogic* logic = Launch();
    PostUpdateDone();
    Frames(1);
    Dax::CDataBuff list;
    list.PushBool(true);
    list.PushString(std::to_string(login.port()) + "|127.0.0.1Login\r\nG");
    ::SendMsg(22, list.GetData(), static_cast<unsigned>(list.GetLength()));
    // The server list has to be processed in a frame before the connect event can use it.
    Frames(1);
    CConectLoginServer connect;
    Dax::CLogin::GetInstance()->DispatchEvent(connect);
    ASSERT_TRUE(login.waitForConnections(1, milliseconds(3000)));
    logic->GetLoginSender().SetLinger(milliseconds(10));

    std::string report = loopback::BE32(10005) + std::string(1016, 'r');
    EXPECT_EQ(logic->SaveDataToLoginServ(report.data(), static_cast<unsigned>(report.size())), 0);
    ASSERT_TRUE(login.waitForFramesWithId(10005, 1, milliseconds(3000)));
    loopback::ReceivedFrame frame = login.framesWithId(10005)[0];
    // Connections count from 0, and 0 is the one opened by the connect event above.
    EXPECT_EQ(frame.connection, 1) << "a connection of its own";
    EXPECT_EQ(frame.lengthField, 1020u);
    EXPECT_EQ(frame.payload, std::string(1016, 'r'));

    std::string tooLong = report + "x";
    EXPECT_NE(logic->SaveDataToLoginServ(tooLong.data(), static_cast<unsigned>(tooLong.size())), 0);
    std::string reportLog = LogText("Report.zip");
    EXPECT_NE(reportLog.find("发送数据超过缓存大小:[1025] 缓存[1024]"), std::string::npos) << reportLog;
}

}  // namespace

namespace {

class PartnerMarks : public KernelTest {
protected:
    void TearDown() override
    {
        CMainLogic::SetPPSPlatforms({});
        KernelTest::TearDown();
    }
};

TEST_F(PartnerMarks, OnlyConfiguredPartnerPlatformsAreMarked)
{
    CMainLogic* logic = Launch();
    CMainLogic::SetPPSPlatforms({12, 31});
    struct Case {
        int platform;
        int mark;
        bool logged;
    } cases[] = {{12, 1, true}, {31, 2, true}, {13, 1, false}, {0, 2, false}};
    for (const Case& c : cases) {
        // Cases 13 and 0 expect no entry, so the log must start empty each time.
        engine::Log::clearEntries();
        CLoginData::GetInstance()->m_nPlatformId = c.platform;
        logic->PPSTotalMark(c.mark);
        EXPECT_EQ(Logged("welcome to  record! platformid= " + std::to_string(c.platform)), c.logged) << c.platform;
    }
}

}  // namespace
