/*
 * Feeds server-list documents to the main logic and checks the login servers, the game-server text
 * and the success flag that come out. ServerListCut posts documents straight into the message
 * queue, while ServerListFetch has the login start-up request them from a loopback HTTP server.
 * Both run frames before checking, since posted messages and replies are handled there, and both
 * learn the outcome from CServerListOverEvent on the public dispatcher. The ResourceVersions tests
 * check where the two resource version numbers are read from.
 */
#include "KernelFixture.h"

#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "VerUpdate/CupdateProcess.h"
#include "loopback/RawHttpResponder.h"

using namespace kerneltest;

namespace {

// The UTF-8 byte order mark. Its three bytes are just the number the parser skips when a document
// does not open with 1-9.
const std::string kBom = "\xEF\xBB\xBF";

// One document and what must be left of it: loginServers holds address and port in list order, and
// gameText holds what follows the "Login\r\n" marker, uncut.
struct ListCase {
    const char* name;
    std::string document;
    bool success;
    std::vector<std::pair<std::string, int>> loginServers;
    std::string gameText;
};

std::vector<ListCase> Cases()
{
    // Entries are port|address separated by commas, and the text after "Login\r\n" is handed on as
    // it stands. Semicolons are not separators here, so "S1;S2" stays one string.
    const std::string plain = "7001|10.0.0.1,7002|10.0.0.2Login\r\nS1;S2";
    return {
        {"Plain", plain, true, {{"10.0.0.1", 7001}, {"10.0.0.2", 7002}}, "S1;S2"},
        {"ByteOrderMark", kBom + plain, true, {{"10.0.0.1", 7001}, {"10.0.0.2", 7002}}, "S1;S2"},
        // Not starting with 1-9: three bytes are skipped whatever they are.
        {"LeadingZero", "0007001|10.0.0.1Login\r\nS", true, {{"10.0.0.1", 7001}}, "S"},
        {"ExtraFieldsAndShortEntries", "7001|h1|x,junk,7002|h2Login\r\nG", true, {{"h1", 7001}, {"h2", 7002}}, "G"},
        {"OwnVersionReplacesBoth",
         "7001|old1Login\r\nOLD\r\nVersion[1.2.0]\r\n8001|new1,8002|new2Login\r\nNEW",
         true,
         {{"new1", 8001}, {"new2", 8002}},
         "NEW"},
        {"OtherVersionKeepsDefaults",
         "7001|old1Login\r\nOLD\r\nVersion[9.9.9]\r\n8001|new1Login\r\nNEW",
         true,
         {{"old1", 7001}},
         "OLD"},
        {"VersionWithoutClosingBracket", "7001|old1Login\r\nOLD\r\nVersion[1.2.0", true, {{"old1", 7001}}, "OLD"},
        {"OwnVersionWithoutSecondMarker", "7001|old1Login\r\nOLD\r\nVersion[1.2.0]\r\n8001|new1", true,
         {{"old1", 7001}}, "OLD"},
        {"NoMarkerFails", "7001|10.0.0.1,7002|10.0.0.2", false, {}, ""},
    };
}

// Every case starts from version 1.2.0 in the login state, so a section headed Version[1.2.0]
// counts as the client's own and one headed Version[9.9.9] does not.
class ServerListCut : public KernelTest, public ::testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        ASSERT_NE(Launch(), nullptr);
        PostUpdateDone("res", "1.2.0");
        Frames(1);
        ASSERT_EQ(CMainLogic::GetInstance()->GetGameStatu(), Dax::EGS_LOGIN);
        Dax::CPublicDispatcher::GetInstance()->AddEventListener(CServerListOverEvent::EventName, &m_recorder,
                                                                &EventRecorder::OnEvent);
        // The cast holds because m_recorder is registered for this one event name. It starts
        // recording after login is reached, so m_success holds only what the posted document
        // brings about.
        m_recorder.onEvent = [this](Event& e) { m_success.push_back(static_cast<CServerListOverEvent&>(e).bSuccess); };
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a failed assertion in SetUp, so the dispatcher may
        // not exist yet. The recorder is taken out before the base class ends the kernel.
        if (Dax::CPublicDispatcher::GetInstance())
            Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&m_recorder);
        KernelTest::TearDown();
    }

    // Builds the payload of message 22 in the order it is read, success flag first and then the
    // document. No HTTP request is involved, so a case depends on the cutting alone.
    static void PostDocument(bool ok, const std::string& doc)
    {
        Dax::CDataBuff payload;
        payload.PushBool(ok);
        payload.PushString(doc);
        ::SendMsg(22, payload.GetData(), static_cast<unsigned>(payload.GetLength()));
    }

    EventRecorder m_recorder;
    std::vector<bool> m_success;
};

TEST_P(ServerListCut, CutsTheDocument)
{
    const ListCase& c = GetParam();
    PostDocument(true, c.document);
    Frames(1);
    CMainLogic* logic = CMainLogic::GetInstance();
    // A document that cannot be cut is announced too, with false, so exactly one event is due in
    // each case. The assertion also guards the index in the next check.
    ASSERT_EQ(m_success.size(), 1u);
    EXPECT_EQ(m_success[0], c.success);
    // Must stop the test on a mismatch, because the loop below indexes the logic's list by the
    // expected count. For NoMarkerFails both sizes are 0 and the loop does not run.
    ASSERT_EQ(logic->GetLoginServerList().size(), c.loginServers.size());
    for (size_t i = 0; i < c.loginServers.size(); ++i) {
        EXPECT_EQ(logic->GetLoginServerList()[i].strAddress, c.loginServers[i].first) << i;
        EXPECT_EQ(logic->GetLoginServerList()[i].nPort, c.loginServers[i].second) << i;
    }
    EXPECT_EQ(logic->GetGameServerListText(), c.gameText);
}

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, so each name must keep to these and be unique.
INSTANTIATE_TEST_SUITE_P(Documents, ServerListCut, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

class ServerListFetch : public KernelTest {};

TEST_F(ServerListFetch, LoginWorldFetchesFromTheConfiguredAddress)
{
    loopback::RawHttpResponder http;
    http.setDefault(loopback::RawHttpResponse::Ok(kBom + "7001|127.0.0.1Login\r\nGAME\r\nVersion[3.0]\r\n"
                                                          "7101|127.0.0.2,7102|127.0.0.3Login\r\nGAME3"));
    WriteLoginConfig(http.url("/serverlist.txt"));
    CMainLogic* logic = Launch();
    PostUpdateDone("res", "3.0");
    EventRecorder over;
    bool success = false;
    over.onEvent = [&](Event& e) { success = static_cast<CServerListOverEvent&>(e).bSuccess; };
    // Registered before any further frame runs, so the reply cannot be announced before someone
    // listens.
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CServerListOverEvent::EventName, &over,
                                                            &EventRecorder::OnEvent);
    ASSERT_TRUE(FramesUntil([&] { return !over.names.empty(); }));
    EXPECT_TRUE(success);
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.requests()[0].target, "/serverlist.txt");
    // The default list has one entry and the version's own has two, so a size of 2 already shows
    // which was taken, and it makes index 1 valid below.
    ASSERT_EQ(logic->GetLoginProxySize(), 2);
    EXPECT_EQ(logic->GetLoginServerList()[1].strAddress, "127.0.0.3");
    EXPECT_EQ(logic->GetGameServerListText(), "GAME3");
    // The recorder is a local whose address the dispatcher was given, so it is taken out before
    // the function ends.
    Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&over);
}

// The main logic may go (the player quits) while its server-list request is on the way:
// the reply must find nothing to call and nothing to release.
TEST_F(ServerListFetch, AReplyAfterTheMainLogicIsGoneIsDropped)
{
    loopback::RawHttpResponder http;
    http.setDefault(loopback::RawHttpResponse::Ok("7001|127.0.0.1Login\r\nGAME"));
    WriteLoginConfig(http.url("/serverlist.txt"));
    ASSERT_NE(Launch(), nullptr);
    PostUpdateDone("res", "3.0");
    // Waits only until the server has seen the request. Going on until the list was filled would
    // let the main logic take the reply, and the case would be lost.
    ASSERT_TRUE(FramesUntil([&] { return http.requestCount() == 1u; }));
    // No frame runs meanwhile: the reply waits in the main thread's queue when the logic goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    valto_shutdown();
    ASSERT_EQ(CMainLogic::GetInstance(), nullptr);
    // The predicate is never true, so this simply runs frames for 100 ms, in which the waiting
    // reply is delivered with no main logic left.
    FramesUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(http.requestCount(), 1u);
}

TEST_F(ServerListFetch, HttpFailureReportsFailureAndKeepsLists)
{
    loopback::RawHttpResponder http;
    // The body is a well-formed document that would give one server, h1, and the text "G". Lists
    // that stay empty therefore show that the status decides and the body is not cut.
    http.setDefault(loopback::RawHttpResponse::Status(404, "Not Found", "7001|h1Login\r\nG"));
    WriteLoginConfig(http.url("/serverlist.txt"));
    CMainLogic* logic = Launch();
    PostUpdateDone();
    EventRecorder over;
    std::vector<bool> results;
    over.onEvent = [&](Event& e) { results.push_back(static_cast<CServerListOverEvent&>(e).bSuccess); };
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CServerListOverEvent::EventName, &over,
                                                            &EventRecorder::OnEvent);
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    EXPECT_FALSE(results[0]);
    EXPECT_EQ(logic->GetLoginProxySize(), 0);
    EXPECT_TRUE(logic->GetGameServerListText().empty());
    Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&over);
}

TEST_F(ServerListFetch, MissingConfigurationAsksToExit)
{
    // No login configuration is written in this test, and that absence is the condition under
    // test. The recorder is registered before the update outcome is posted, so it sees both
    // questions.
    EventRecorder question;
    CMainLogic* logic = Launch();
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CMessageBoxYesNoEvent::EventName, &question,
                                                            &EventRecorder::OnEvent);
    std::vector<int> answers;
    std::vector<std::string> texts;
    question.onEvent = [&](Event& e) {
        answers.push_back(static_cast<CMessageBoxYesNoEvent&>(e).nMsgId);
        texts.push_back(static_cast<CMessageBoxYesNoEvent&>(e).strText);
    };
    PostUpdateDone();
    Frames(1);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    // The login module's start-up asks first, then the kernel's list read; the
    // second question replaces the first in the one box.
    ASSERT_EQ(question.names.size(), 2u);
    EXPECT_EQ(answers, (std::vector<int>{23, 23}));
    // Without the text table the damaged-files question keeps its built-in text.
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("文件损坏"), 0u) << text;
    Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&question);
}

TEST_F(ServerListFetch, KnownListIsNotFetchedAgain)
{
    loopback::RawHttpResponder http;
    http.setDefault(loopback::RawHttpResponse::Ok("7001|127.0.0.1Login\r\nGAME"));
    WriteLoginConfig(http.url("/list"));
    CMainLogic* logic = Launch();
    PostUpdateDone();
    ASSERT_TRUE(FramesUntil([&] { return !logic->GetGameServerListText().empty(); }));
    ::SendMsg(6, nullptr, 0);
    ::SendMsg(7, nullptr, 0);
    // Added once the first fetch is complete but before the two posted messages are handled, so it
    // counts only the announcements that they cause.
    EventRecorder over;
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CServerListOverEvent::EventName, &over,
                                                            &EventRecorder::OnEvent);
    Frames(3);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    // The list is announced again although no second request went out: one event here, and still
    // the single request from the start in the next check.
    EXPECT_EQ(over.names.size(), 1u);
    EXPECT_EQ(http.requestCount(), 1u);
    Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&over);
}

class ResourceVersions : public KernelTest {};

TEST_F(ResourceVersions, FromTheLocalFileOrTheUpdater)
{
    WriteText(Asset("localVersion.xml"),
              "<?xml version=\"1.0\"?><local><local_base_res_version>3.1</local_base_res_version>"
              "<local_patch_res_version>3.1.7</local_patch_res_version></local>");
    CMainLogic* logic = Launch();
    // The update screen has made the updater; without one the local file answers.
    delete CMainLogic::m_pupdateProcess;
    // Clearing the pointer matters as much as the delete, since its being null is what sends the
    // version getters to the local file.
    CMainLogic::m_pupdateProcess = nullptr;
    EXPECT_EQ(logic->GetMainResVer(), "3.1");
    EXPECT_EQ(logic->GetSubResVer(), "3.1.7");
    CMainLogic::m_pupdateProcess = new CupdateProcess();
    CMainLogic::m_pupdateProcess->setCurrentBaseResVersion("4.0");
    EXPECT_EQ(logic->GetMainResVer(), "4.0");
    EXPECT_EQ(logic->GetSubResVer(), "4.0") << "the updater's base version for both";
}

TEST_F(ResourceVersions, MissingFileOrElementGivesEmpty)
{
    CMainLogic* logic = Launch();
    EXPECT_EQ(logic->GetMainResVer(), "");
    WriteText(Asset("localVersion.xml"), "<local><other>1</other></local>");
    EXPECT_EQ(logic->GetSubResVer(), "");
}

}  // namespace
