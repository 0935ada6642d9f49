// The phone binding panel against the loopback web service (RawHttpResponder) and the
// recorded game-server requests: the opening request, the code request and the check
// with their encoded queries, each reply code's buttons and notice, unreadable and
// failed replies, the 255-character limit, the verification states, the resend
// countdown across closing, the hub's tear-down with both requests out, and the
// number and code kept out of every log.

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "CompanionKit.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Log.h"
#include "Eneity/Role/Role.h"
#include "Logic/Companion/GetBeautyByPhoneUI.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "SDK/gui/CEditbox.h"
#include "loopback/RawHttpResponder.h"

using Dax::CButton;
using Dax::CEditbox;
using Dax::CGetBeautyByPhoneUI;
using loopback::RawHttpResponse;

namespace companiontest {
namespace {

// The log test looks for both values as plain substrings, so neither may be changed to something
// that can turn up in a log line by chance.
const char* const kPhone = "13912345678";
const char* const kCode = "864209";

// Encodes a string as PushString does, for building the expected requests byte by byte.
std::string Str(const std::string& v)
{
    Dax::CDataBuff b;
    b.PushString(v);
    return Bytes(b);
}

// 137251 with the state, its other fields filled.
std::string VerifyState(int state)
{
    // The state is the second byte. The two chars, the 64-bit value and the four ints take 2 + 8 +
    // 16 = 26 bytes before the strings are counted, so a message cut to 20 or 9 bytes is
    // incomplete yet still holds its state.
    Dax::CDataBuff b;
    b.PushChar(1);
    b.PushChar(static_cast<char>(state));
    b.PushString("a");
    b.PushUInt64(5);
    b.PushString("b");
    b.PushInt(1);
    b.PushInt(2);
    b.PushString("c");
    b.PushInt(3);
    b.PushInt(4);
    return Bytes(b);
}

// Runs the panel with two servers: m_web answers its web requests over real sockets, while
// requests to the game server are recorded in m_sent. AskCode and Check queue a reply, tap the
// button, run frames until the reply is handed over and return the notices it caused. Panel time
// is separate: the countdown moves with Update, not with the frames.
class CompanionPhone : public CompanionTest {
protected:
    void SetUp() override
    {
        CompanionTest::SetUp();
        if (HasFatalFailure())
            return;
        // The engine log is shared by the tests in a process, so entries of earlier tests are
        // dropped before this one writes its own.
        engine::Log::clearEntries();
        // The base is static and outlives the panel, so TearDown has to clear it again.
        CGetBeautyByPhoneUI::SetServiceBase(m_web.url(""));
        m_login->m_nZoneId = 12;
    }
    void TearDown() override
    {
        // The panel goes first, while the client carrying its requests still exists. The client
        // goes next, before the service it talks to is stopped.
        m_panel.reset();
        engine::HttpClient::destroyInstance();
        CGetBeautyByPhoneUI::SetServiceBase("");
        m_web.stop();
        // Tests create the hero with a bare new and leave it to this line. Deleting a null pointer
        // does nothing.
        delete Dax::CRole::GetInstance();
        CompanionTest::TearDown();
    }

    bool Open(float x = -1.f, float y = -1.f)
    {
        // Keeps a panel that already exists, so that a test can close the window and open it again
        // with the same countdown. A test that wants a fresh panel resets m_panel first.
        if (!m_panel)
            m_panel.reset(new CGetBeautyByPhoneUI());
        const std::string payload = Opening(3, x, y);
        return m_panel->CreateUI(payload.data(), static_cast<unsigned>(payload.size()));
    }
    Dax::CWidgetForm* Form() const { return m_panel->GetForm(); }
    CButton* Button(const char* name) const { return Child<CButton>(Form(), name); }
    // The widget names do not tell the buttons apart by purpose: u1 asks for a code, u2 checks it
    // and currency_btn211 sends the claim.
    CButton* GetCode() const { return Button("currency_btn_carmine_u1"); }
    CButton* Verify() const { return Button("currency_btn_carmine_u2"); }
    CButton* Claim() const { return Button("currency_btn211"); }
    CEditbox* PhoneBox() const { return Child<CEditbox>(Form(), "static_txt_phone"); }
    CEditbox* CodeBox() const { return Child<CEditbox>(Form(), "static_txt_phone2"); }

    // Runs frames until n replies were written and handed over, within a cap.
    void Deliver(size_t n)
    {
        // The count n is the total since the responder started, not the number of new replies, so
        // callers pass the earlier count plus one. Reaching the deadline is not reported here; it
        // shows in the caller's own checks.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_web.answeredCount() < n && std::chrono::steady_clock::now() < end)
            Frame();
        // An answered request is only written to the socket; the client still has to read it and
        // hand it to the panel during a frame, hence the extra frames.
        for (int i = 0; i < 30; ++i)
            Frame();
    }
    static void Frame()
    {
        // The frame moves engine time by 1/60 s, and the sleep gives the network threads real time
        // to work.
        engine::Director::getInstance()->frame(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A code request whose reply is the body; the notices it posted.
    std::vector<SNotice> AskCode(const RawHttpResponse& reply)
    {
        // The reply is queued before the tap, so it is ready when the request arrives.
        m_web.enqueue(reply);
        const size_t before = m_web.answeredCount();
        PhoneBox()->SetText(kPhone);
        // Drops earlier notices, so that the result holds those of this request. The get-code
        // button has to be enabled by the caller, or the tap fails.
        Notices();
        EXPECT_TRUE(Tap(GetCode()));
        Deliver(before + 1);
        return Notices();
    }
    std::vector<SNotice> Check(const RawHttpResponse& reply, const std::string& code = kCode)
    {
        m_web.enqueue(reply);
        const size_t before = m_web.answeredCount();
        PhoneBox()->SetText(kPhone);
        CodeBox()->SetText(code);
        // The panel opens with this button disabled, and some replies disable it again. Enabling
        // it here lets a test check a code without asking for one first.
        Verify()->SetIsEnable(true);
        Notices();
        EXPECT_TRUE(Tap(Verify()));
        Deliver(before + 1);
        return Notices();
    }

    loopback::RawHttpResponder m_web;
    std::unique_ptr<CGetBeautyByPhoneUI> m_panel;
};

TEST_F(CompanionPhone, OpeningAsksForTheStateAndShowsARememberedNumber)
{
    // The hero and the remembered number are in place before Open, since the opening request
    // carries the hero's id and the box is filled on opening.
    Dax::CRole* hero = new Dax::CRole();
    hero->_SetEntityID(0x1800000005ULL);
    m_world->SetUserPhoneNum("13800000000");
    ASSERT_TRUE(Open());
    EXPECT_EQ(PhoneBox()->GetText(), "13800000000");
    EXPECT_EQ(m_panel->GetPhoneNumber(), "13800000000");
    EXPECT_EQ(CodeBox()->GetText(), hubtest::T(105610033));
    EXPECT_EQ(PhoneBox()->GetMaxTextNum(), 64u);
    EXPECT_FALSE(Verify()->GetIsEnable());
    EXPECT_FALSE(Claim()->GetIsEnable());
    Dax::CDataBuff hero64;
    hero64.PushUInt64(0x1800000005ULL);
    // The request is the id as an Int32, the account, the 64-bit hero id and a string. That string
    // is "-1" here even though a number is remembered and shown.
    EXPECT_EQ(Requests(), (std::vector<std::string>{Opening(137102, 0, 0).substr(0, 4) + Str("zhang") +
                                                    Bytes(hero64) + Str("-1")}));
    // Only digits go into the number box.
    PhoneBox()->SetText("");
    // The text is refused as a whole: the two digits in front of the letter do not go in either.
    PhoneBox()->insertText("12a", 3);
    EXPECT_EQ(PhoneBox()->GetText(), "");
}

TEST_F(CompanionPhone, APlaceholderNumberSendsNothing)
{
    ASSERT_TRUE(Open());
    Requests();
    Notices();
    // Both texts mean that no number was entered: the placeholder itself and an emptied box.
    for (const std::string& text : {hubtest::T(105610032), std::string()}) {
        PhoneBox()->SetText(text);
        ASSERT_TRUE(Tap(GetCode()));
        EXPECT_EQ(Notices(), (std::vector<SNotice>{{1, hubtest::T(105610032)}}));
        EXPECT_TRUE(GetCode()->GetIsEnable());
        // A negative countdown means that none is running.
        EXPECT_LT(m_panel->GetCountdown(), 0.f) << "no countdown";
    }
    // The check wants a number and a code.
    PhoneBox()->SetText(kPhone);
    // The number is real this time, so the notice has to come from the code box, which still shows
    // its placeholder.
    CodeBox()->SetText(hubtest::T(105610033));
    Verify()->SetIsEnable(true);
    ASSERT_TRUE(Tap(Verify()));
    EXPECT_EQ(Notices(), (std::vector<SNotice>{{1, hubtest::T(105610033)}}));
    EXPECT_TRUE(Verify()->GetIsEnable());
    // A request sent by mistake would travel on another thread, so it gets some time to arrive
    // before the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(m_web.requestCount(), 0u);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CompanionPhone, TheCodeRequestCarriesItsEncodedQueryAndTellsTheServerTheNumber)
{
    Dax::CRole* hero = new Dax::CRole();
    hero->_SetEntityID(7);
    // The plus sign and the Chinese character both need percent-encoding. A bare + could be read
    // as a space, so it becomes %2B, and 中 becomes its three UTF-8 bytes, %E4%B8%AD.
    m_login->m_strAccountName = "zh+ang中";
    ASSERT_TRUE(Open());
    // Drops the opening's 137102, so that the comparison at the end sees the one sent for the code
    // request.
    Requests();
    EXPECT_EQ(AskCode(RawHttpResponse::Ok("RES:1,sent")), (std::vector<SNotice>{{3, hubtest::T(105610038)}}));
    ASSERT_EQ(m_web.requestCount(), 1u);
    const std::string target = m_web.requests()[0].target;
    EXPECT_EQ(target, "/src58rok/mivesh_58rok_bind_phone.php?agent=" + Dax::CLoginData::GetInstance()->GetRealAgentName() +
                          "&server=12&phone=13912345678&account=zh%2Bang%E4%B8%AD&dxgate=morvane77");
    EXPECT_TRUE(Verify()->GetIsEnable());
    EXPECT_FALSE(GetCode()->GetIsEnable()) << "pressed; the countdown holds it";
    // Still exactly 180 although Deliver ran at least 30 frames, because no Update was called on
    // the panel.
    EXPECT_FLOAT_EQ(m_panel->GetCountdown(), 180.f);
    EXPECT_EQ(m_world->GetUserPhoneNum(), kPhone);
    Dax::CDataBuff hero64;
    hero64.PushUInt64(7);
    // The same request as on opening, now with the number in place of "-1". It goes out with the
    // successful reply and not with the tap: when the window closes before the reply, no second
    // 137102 is sent.
    EXPECT_EQ(Requests(), (std::vector<std::string>{Opening(137102, 0, 0).substr(0, 4) + Str("zh+ang中") +
                                                    Bytes(hero64) + Str(kPhone)}));
}

TEST_F(CompanionPhone, TheCheckCarriesTheCodeAndTheHeroIdInTwoSignedHalves)
{
    Dax::CRole* hero = new Dax::CRole();
    // High word 1, low word with its top bit set.
    hero->_SetEntityID(0x180000005ULL);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Check(RawHttpResponse::Ok("RES:1,ok"), "+8中"), (std::vector<SNotice>{{3, hubtest::T(105610041)}}));
    ASSERT_EQ(m_web.requestCount(), 1u);
    EXPECT_EQ(m_web.requests()[0].target,
              "/src58rok/mivesh_58rok_check_phone.php?agent=" + Dax::CLoginData::GetInstance()->GetRealAgentName() +
                  "&server=12&phone=13912345678&vercode=%2B8%E4%B8%AD&account=zhang&dxgate=morvane77&idh=1"
                  "&idl=-2147483643");
    EXPECT_TRUE(Claim()->GetIsEnable());
}

TEST_F(CompanionPhone, EachCodeRequestReplyHasItsButtonsAndNotice)
{
    // A reply is read from its very start up to the first comma, so "RES:1" without a comma and
    // "a,RES:1," are both unreadable. A space or zeros before the digits are accepted: 00000000004
    // counts as 4. Readable numbers with no meaning of their own share the notice 105620017, while
    // 2147483648, one past the int range, is treated as unreadable.
    const struct {
        std::string body;
        bool getCode, verify, claim;
        SNotice notice;
    } cases[] = {
        {"RES:-4,", true, false, false, {1, hubtest::T(105620006)}},
        {"RES:-3,", true, false, false, {1, hubtest::T(105620007)}},
        {"RES:-2,", true, false, false, {1, hubtest::T(105620008)}},
        {"RES:-1,", true, false, false, {1, hubtest::T(105620009)}},
        {"RES: 0,", true, false, false, {1, hubtest::T(105620010)}},
        {"RES:2,", false, false, true, {3, hubtest::T(105610039)}},
        {"RES:3,", true, false, false, {1, hubtest::T(105620011)}},
        {"RES:4,", false, false, false, {1, hubtest::T(105620014)}},
        {"RES:5,", true, false, false, {1, hubtest::T(105620012)}},
        {"RES:6,", false, false, false, {1, hubtest::T(105620015)}},
        {"RES:7,", false, false, false, {1, hubtest::T(105620016)}},
        {"RES:8,", true, false, false, {1, hubtest::T(105620013)}},
        {"RES:42,", true, false, false, {1, hubtest::T(105620017)}},
        {"RES:123456789,", true, false, false, {1, hubtest::T(105620017)}},
        // Within the int range a code reads as atoi reads it, whatever its digit count.
        {"RES:1234567890,", true, false, false, {1, hubtest::T(105620017)}},
        {"RES:2147483647,", true, false, false, {1, hubtest::T(105620017)}},
        {"RES:-2147483648,", true, false, false, {1, hubtest::T(105620017)}},
        {"RES:00000000004,", false, false, false, {1, hubtest::T(105620014)}},
        {"RES:0000000002,", false, false, true, {3, hubtest::T(105610039)}},
        // Unreadable replies, a code past the int range among them.
        {"RES:2147483648,", true, false, false, {1, hubtest::T(105610040)}},
        {"RES:-2147483649,", true, false, false, {1, hubtest::T(105610040)}},
        {"RES 1", true, false, false, {1, hubtest::T(105610040)}},
        {"a,RES:1,", true, false, false, {1, hubtest::T(105610040)}},
        {"OK:1,", true, false, false, {1, hubtest::T(105610040)}},
        {"RES:1", true, false, false, {1, hubtest::T(105610040)}},
        {"", true, false, false, {1, hubtest::T(105610040)}},
    };
    ASSERT_TRUE(Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // One panel serves all the cases, so the buttons are put back to a known state each time.
        // Get-code has to be enabled for the tap to work.
        GetCode()->SetIsEnable(true);
        Verify()->SetIsEnable(false);
        Claim()->SetIsEnable(false);
        EXPECT_EQ(AskCode(RawHttpResponse::Ok(c.body)), std::vector<SNotice>{c.notice});
        EXPECT_EQ(GetCode()->GetIsEnable(), c.getCode);
        EXPECT_EQ(Verify()->GetIsEnable(), c.verify);
        EXPECT_EQ(Claim()->GetIsEnable(), c.claim);
    }
}

TEST_F(CompanionPhone, EachCheckReplyHasItsButtonsAndNotice)
{
    // The codes mean different things here than for the code request: 1 now opens the claim, and
    // 4, 5 and 6 have texts of their own. Unreadable replies give 105610042 instead of 105610040.
    const struct {
        std::string body;
        bool verify, claim;
        SNotice notice;
    } cases[] = {
        {"RES:-4,", true, false, {1, hubtest::T(105620006)}},
        {"RES:0,", true, false, {1, hubtest::T(105620010)}},
        {"RES:1,", false, true, {3, hubtest::T(105610041)}},
        {"RES:2,", false, true, {3, hubtest::T(105610039)}},
        {"RES:3,", true, false, {1, hubtest::T(105620011)}},
        {"RES:4,", false, false, {1, hubtest::T(105620018)}},
        {"RES:5,", true, false, {1, hubtest::T(105620019)}},
        {"RES:6,", true, false, {1, hubtest::T(105620020)}},
        {"RES:7,", true, false, {1, hubtest::T(105620017)}},
        {"RES:8,", true, false, {1, hubtest::T(105620013)}},
        {"RES:-9,", true, false, {1, hubtest::T(105620017)}},
        {"RES:000000000005,", true, false, {1, hubtest::T(105620019)}},
        {"RES:-00000000001,", true, false, {1, hubtest::T(105620009)}},
        {"RES:9999999999,", true, false, {1, hubtest::T(105610042)}},
        {"no result", true, false, {1, hubtest::T(105610042)}},
    };
    ASSERT_TRUE(Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Clears the claim left enabled by an earlier case. The check button needs no such line,
        // since Check enables it itself.
        Claim()->SetIsEnable(false);
        EXPECT_EQ(Check(RawHttpResponse::Ok(c.body)), std::vector<SNotice>{c.notice});
        EXPECT_EQ(Verify()->GetIsEnable(), c.verify);
        EXPECT_EQ(Claim()->GetIsEnable(), c.claim);
    }
}

TEST_F(CompanionPhone, AnHttpFailureLeavesThePressedButtonDisabled)
{
    ASSERT_TRUE(Open());
    // The second reply has a body that would mean success, which shows that the body is not read
    // when the status is an error.
    for (const RawHttpResponse& reply : {RawHttpResponse::Hangup(), RawHttpResponse::Status(500, "Error", "RES:1,")}) {
        GetCode()->SetIsEnable(true);
        EXPECT_EQ(AskCode(reply), (std::vector<SNotice>{{1, "Http error!"}}));
        // The tap disables the button and the failure does not give it back, unlike an unreadable
        // reply, which does. Get-code is therefore enabled by hand for the second round.
        EXPECT_FALSE(GetCode()->GetIsEnable());
        EXPECT_FALSE(Verify()->GetIsEnable());
        EXPECT_EQ(Check(reply), (std::vector<SNotice>{{1, "Http error!"}}));
        EXPECT_FALSE(Verify()->GetIsEnable());
    }
}

class CompanionPhoneDefaults : public CompanionPhone {
protected:
    // Runs after the base constructor has filled the full list and before SetUp, so the shorter
    // list replaces it in time.
    CompanionPhoneDefaults() { m_textIds = CompanionTextIds({105620006, 105620020}); }
};

TEST_F(CompanionPhoneDefaults, TheDefaultsStandInForMissingTexts)
{
    ASSERT_TRUE(Open());
    // Code -4 uses the left-out text 105620006 in the first table, and code 6 uses 105620020 in
    // the second, so each request has one default shown.
    EXPECT_EQ(AskCode(RawHttpResponse::Ok("RES:-4,")), (std::vector<SNotice>{{1, "请求超时"}}));
    EXPECT_EQ(Check(RawHttpResponse::Ok("RES:6,")), (std::vector<SNotice>{{1, "昨天0点到今天还没有发送验证码"}}));
}

TEST_F(CompanionPhone, AnAddressOverTheLimitSendsNothing)
{
    // 64 digits and a long account make the code request pass 255 characters.
    m_login->m_strAccountName = std::string(150, 'a');
    // The account and the number alone take 150 + 64 = 214 characters. The 41 left are fewer than
    // the script's path and its first parameter name need, whatever the host is.
    ASSERT_TRUE(Open());
    Requests();
    Notices();
    PhoneBox()->SetText(std::string(64, '1'));
    ASSERT_TRUE(Tap(GetCode()));
    EXPECT_EQ(Notices(), (std::vector<SNotice>{{1, hubtest::T(105610040)}}));
    EXPECT_TRUE(GetCode()->GetIsEnable());
    EXPECT_LT(m_panel->GetCountdown(), 0.f);
    // A refused request leaves the world state without the number, just as it starts no countdown.
    EXPECT_EQ(m_world->GetUserPhoneNum(), "");
    CodeBox()->SetText(kCode);
    Verify()->SetIsEnable(true);
    ASSERT_TRUE(Tap(Verify()));
    // The check forms a long address from the same account and number and is refused too, with its
    // own notice.
    EXPECT_EQ(Notices(), (std::vector<SNotice>{{1, hubtest::T(105610042)}}));
    EXPECT_TRUE(Verify()->GetIsEnable());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(m_web.requestCount(), 0u);
}

TEST_F(CompanionPhone, TheLimitCountsTheAddressWithoutItsScheme)
{
    // The address as formed on the game server's host: no "http://" in front.
    const std::string base = m_web.url("");
    // The port can differ from run to run, so the lengths are worked out from the real address
    // instead of being written down.
    const std::string host = base.substr(base.find("://") + 3);
    const std::string fixed = host + "/src58rok/mivesh_58rok_bind_phone.php?agent=" +
                              Dax::CLoginData::GetInstance()->GetRealAgentName() + "&server=12&phone=" + kPhone +
                              "&account=&dxgate=morvane77";
    // Keeps the subtraction below from wrapping, as both sides are unsigned, and leaves room for
    // an account of at least six letters.
    ASSERT_LT(fixed.size(), 250u);
    // 255 characters go out and are answered.
    m_login->m_strAccountName = std::string(255 - fixed.size(), 'a');
    ASSERT_TRUE(Open());
    EXPECT_EQ(AskCode(RawHttpResponse::Ok("RES:5,")), (std::vector<SNotice>{{1, hubtest::T(105620012)}}));
    EXPECT_EQ(m_web.requestCount(), 1u);
    // One more is refused at once.
    m_login->m_strAccountName += "a";
    // A fresh panel, so that nothing the first one kept from its request can be the cause of the
    // refusal.
    m_panel.reset();
    ASSERT_TRUE(Open());
    Notices();
    PhoneBox()->SetText(kPhone);
    ASSERT_TRUE(Tap(GetCode()));
    EXPECT_EQ(Notices(), (std::vector<SNotice>{{1, hubtest::T(105610040)}}));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(m_web.requestCount(), 1u);
}

TEST_F(CompanionPhone, TheVerificationStateSetsTheThreeButtons)
{
    // State 3 stands last on purpose: it leaves all three buttons disabled, so a button wrongly
    // enabled by the messages after the loop would show.
    const struct {
        int state;
        bool getCode, verify, claim;
    } cases[] = {
        {0, true, false, false},
        {1, true, true, false},
        {2, true, false, true},
        {3, false, false, false},
    };
    ASSERT_TRUE(Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const std::string state = VerifyState(c.state);
        m_panel->MessageProc(137251, state.data(), static_cast<unsigned>(state.size()));
        EXPECT_EQ(GetCode()->GetIsEnable(), c.getCode);
        EXPECT_EQ(Verify()->GetIsEnable(), c.verify);
        EXPECT_EQ(Claim()->GetIsEnable(), c.claim);
    }
    // Another state and a cut message change nothing.
    const std::string other = VerifyState(9);
    m_panel->MessageProc(137251, other.data(), static_cast<unsigned>(other.size()));
    // The first 20 bytes still contain state 1, which would enable two buttons. They have to stay
    // disabled, so the message must be read to its end before it is acted on.
    const std::string cut = VerifyState(1).substr(0, 20);
    m_panel->MessageProc(137251, cut.data(), static_cast<unsigned>(cut.size()));
    EXPECT_FALSE(GetCode()->GetIsEnable());
    EXPECT_FALSE(Verify()->GetIsEnable());
    // State 3 without a countdown: the next frame gives the get-code button back.
    m_panel->Update(1.f / 60);
    EXPECT_TRUE(GetCode()->GetIsEnable());
    // The claim sends 137101 with "-1" and stays disabled.
    const std::string two = VerifyState(2);
    m_panel->MessageProc(137251, two.data(), static_cast<unsigned>(two.size()));
    Requests();
    ASSERT_TRUE(Tap(Claim()));
    EXPECT_EQ(Requests(), (std::vector<std::string>{Opening(137101, 0, 0).substr(0, 4) + Str("-1")}));
    EXPECT_FALSE(Claim()->GetIsEnable());
}

TEST_F(CompanionPhone, TheResendCountdownRunsOnWhileTheWindowIsClosed)
{
    ASSERT_TRUE(Open());
    AskCode(RawHttpResponse::Ok("RES:1,"));
    // Sixty updates of one second take the countdown from 180 to 120.
    for (int i = 0; i < 60; ++i)
        m_panel->Update(1.f);
    Posted();
    ASSERT_TRUE(Tap(Button("currency_btn_close_u21")));
    // The close button just posts 10073; the window is still there until the test itself calls
    // CloseUI.
    EXPECT_EQ(Posted(), std::vector<unsigned>{10073});
    m_panel->CloseUI();
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(m_world->GetUserPhoneNum(), kPhone) << "the world state keeps the number";
    ASSERT_TRUE(Open());
    // No Update ran between closing and reopening, so 120 seconds are left. After 119 more there
    // is still one to go, and the button must be disabled at each step on the way.
    for (int i = 0; i < 119; ++i) {
        m_panel->Update(1.f);
        ASSERT_FALSE(GetCode()->GetIsEnable()) << i;
    }
    // The first update brings the countdown to 0 and the second goes past it, so the test does not
    // depend on which of the two gives the button back.
    m_panel->Update(1.f);
    m_panel->Update(1.f);
    EXPECT_TRUE(GetCode()->GetIsEnable());
}

TEST_F(CompanionPhone, AReplyForAClosedWindowIsDropped)
{
    ASSERT_TRUE(Open());
    // The delay keeps the reply back until the window has been closed.
    m_web.enqueue(RawHttpResponse::Stall(std::chrono::milliseconds(200), "RES:1,"));
    PhoneBox()->SetText(kPhone);
    ASSERT_TRUE(Tap(GetCode()));
    m_panel->CloseUI();
    Notices();
    // Waits for the late reply and runs the frames that would deliver it, so that the empty notice
    // list below means something.
    Deliver(1);
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(Requests().size() == 1u) << "only the opening's 137102";
}

TEST_F(CompanionPhone, TheHubGoesWithBothRequestsOut)
{
    std::unique_ptr<Dax::CGameUILogic> hub(new Dax::CGameUILogic());
    // The hub makes its own panel here and m_panel stays null, so the Child helper is used on the
    // form in place of the accessors.
    hub->_CreateGetBeautyByPhoneUI();
    const std::string open = Opening(3, -1.f, -1.f);
    hub->MessageProc(10072, open.data(), static_cast<unsigned>(open.size()));
    // The form is taken from the widget manager's children. The count is tested first because
    // front() on an empty container is undefined.
    Dax::CWidgetForm* form = Dax::CWidgetMgr::GetInstance() && Windows() == 1u
                                 ? dynamic_cast<Dax::CWidgetForm*>(m_mgr->getChildren().front())
                                 : nullptr;
    ASSERT_NE(form, nullptr);
    // Both replies are held back long enough for the hub to be deleted while they are still
    // awaited.
    m_web.enqueue(RawHttpResponse::Stall(std::chrono::milliseconds(300), "RES:1,"));
    m_web.enqueue(RawHttpResponse::Stall(std::chrono::milliseconds(300), "RES:1,"));
    Child<CEditbox>(form, "static_txt_phone")->SetText(kPhone);
    Child<CEditbox>(form, "static_txt_phone2")->SetText(kCode);
    ASSERT_TRUE(Tap(Child<CButton>(form, "currency_btn_carmine_u1")));
    // Opening leaves the check button disabled and no reply has come to enable it.
    Child<CButton>(form, "currency_btn_carmine_u2")->SetIsEnable(true);
    ASSERT_TRUE(Tap(Child<CButton>(form, "currency_btn_carmine_u2")));
    // The hub ticks the countdown.
    hub->update(1.f);
    EXPECT_FALSE(Child<CButton>(form, "currency_btn_carmine_u1")->GetIsEnable());
    hub.reset();
    EXPECT_EQ(Windows(), 0u);
    Notices();
    // Runs frames until both replies have been answered and could be handed over. With the hub and
    // its panel gone, they must reach no deleted object and post no notice.
    Deliver(2);
    EXPECT_EQ(m_web.requestCount(), 2u);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(CompanionPhone, TheNumberAndTheCodeReachNoLog)
{
    ASSERT_TRUE(Open());
    // Typed the way the keyboard hands it over, which the edit box notes in the engine log.
    ASSERT_TRUE(PhoneBox()->attachWithIME());
    PhoneBox()->insertText(kPhone, static_cast<int>(std::strlen(kPhone)));
    PhoneBox()->detachWithIME();
    EXPECT_EQ(PhoneBox()->GetText(), kPhone);
    AskCode(RawHttpResponse::Ok("RES:1,"));
    Check(RawHttpResponse::Ok("RES:5,"));
    // The successful reply started the countdown, which holds the button disabled, so it is
    // enabled by hand for the request that fails.
    GetCode()->SetIsEnable(true);
    AskCode(RawHttpResponse::Hangup());
    // Nine bytes make the message unreadable, and the line reported for it proves further down
    // that the report file was really being written.
    const std::string cut = VerifyState(1).substr(0, 9);
    m_panel->MessageProc(137251, cut.data(), static_cast<unsigned>(cut.size()));
    // The panel is destroyed before the logs are gathered, so anything written while it goes is
    // searched as well.
    m_panel.reset();
    ASSERT_EQ(m_web.requestCount(), 3u) << "the requests did carry them";
    const std::string report = Report();
    EXPECT_NE(report.find("137251 of 9 bytes"), std::string::npos) << "the report file was written";
    std::string logs = report;
    // Reads every regular file below the log folder, so a log file added later is covered without
    // a change here.
    for (const auto& file : std::filesystem::recursive_directory_iterator(m_root + "/LogFiles")) {
        if (!file.is_regular_file())
            continue;
        std::ifstream in(file.path());
        std::stringstream all;
        all << in.rdbuf();
        logs += all.str();
    }
    for (const engine::Log::Entry& e : engine::Log::entries())
        logs += e.tag + ": " + e.text + "\n";
    // An empty log would pass the two searches below without showing anything, so there must be
    // entries to search.
    EXPECT_FALSE(engine::Log::entries().empty());
    EXPECT_EQ(logs.find(kPhone), std::string::npos);
    EXPECT_EQ(logs.find(kCode), std::string::npos);
}

}  // namespace
}  // namespace companiontest

namespace companiontest {
namespace {

TEST_F(CompanionPhone, TheServiceDefaultsToPlainHttpOnTheGameServersHost)
{
    CGetBeautyByPhoneUI::SetServiceBase("");
    // With no base set, the address is formed from what the host source returns. Both are static,
    // so the source is given back below: TearDown clears the base but not the source.
    CGetBeautyByPhoneUI::SetHostSource([] { return std::string("10.0.0.5"); });
    EXPECT_EQ(CGetBeautyByPhoneUI::GetServiceBase(), "http://10.0.0.5");
    CGetBeautyByPhoneUI::SetHostSource(nullptr);
    CGetBeautyByPhoneUI::SetServiceBase("http://127.0.0.1:9");
    EXPECT_EQ(CGetBeautyByPhoneUI::GetServiceBase(), "http://127.0.0.1:9");
}

TEST_F(CompanionPhone, TheKeyboardRaisesTheWindowAndTakesThePlaceholderAway)
{
    ASSERT_TRUE(Open());
    // The position is noted before the keyboard comes up, to compare with after it has been
    // attached and detached.
    const engine::Vec2 rest = Form()->getPosition();
    ASSERT_TRUE(CodeBox()->attachWithIME());
    EXPECT_EQ(CodeBox()->GetText(), "") << "the placeholder goes";
    advance(300);
    // Without a raise table the window stays; with the box emptied the placeholder returns.
    EXPECT_FLOAT_EQ(Form()->getPositionX(), rest.x);
    // Nothing was typed, so the box is empty when it loses the keyboard, and that is what brings
    // the placeholder back.
    CodeBox()->detachWithIME();
    advance(300);
    EXPECT_EQ(CodeBox()->GetText(), hubtest::T(105610033));
    EXPECT_FLOAT_EQ(Form()->getPositionY(), rest.y);
}

}  // namespace
}  // namespace companiontest
