// Sending from the chat window, against the loopback game server: the interval between
// two requests (3 s, 10 s before a horn line; the test's clock), the rules of each
// channel with their tips, "GM" texts for the debug commands (200201), private chat with
// its prefix, the partner's rename and the requests byte for byte.
#include "ChatWinKit.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "Engine/TextInput.h"
#include "Engine/Director.h"

namespace chattest {
namespace {

// Presses send in the chat window and compares what reaches the loopback server with what the
// window keeps or shows. Later moves the test's clock, so the intervals are not waited through in
// real time. A press that should send is checked with Arrived, which polls until the request count
// has grown. A press that should be refused is checked with SettledCount, which first lets
// everything in flight land. Both rest on RequestCount, so the count is taken before the press and
// compared after it.
class ChatSend : public ChatWinTest {
protected:
    // Types a line and presses send; true when the server got one more 111201 or 200201.
    bool SendLine(const std::string& text)
    {
        const size_t before = RequestCount();
        Type(text);
        Send();
        return Arrived(before + 1);
    }
    // The 111201 and 200201 the server got since the hero entered, as they are now.
    size_t RequestCount()
    {
        size_t n = 0;
        const std::vector<loopback::ReceivedFrame> all = m_game.frames();
        // The start is held to the vector's size, so an m_seen beyond the end gives an empty loop
        // and a count of 0 rather than an index out of range.
        for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
            n += all[i].messageId == CChatForm::kChatLineRequest ||
                         all[i].messageId == CChatForm::kDebugCommandRequest
                     ? 1
                     : 0;
        return n;
    }
    // Waits for n requests in all; false when they did not come.
    bool Arrived(size_t n)
    {
        // This limit runs on the real steady clock, not on the clock that Later moves. The 3000 ms
        // are spent in full only when a request is missing.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
        while (RequestCount() < n && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return RequestCount() >= n;
    }
    // Counts once everything the client sent so far has arrived.
    size_t SettledCount()
    {
        // A count taken right after the press can't show that nothing was sent, since a request
        // could still be on its way, so the fence comes first. A failed fence is reported and the
        // count is returned all the same, because ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(Fence()) << "the connection carries a frame of the test's";
        return RequestCount();
    }
    static bool KeyboardOpen() { return engine::Keyboard::getInstance()->isOpen(); }
};

std::string ExpectedLine(int channel, const std::string& name, const std::string& text,
                         const std::vector<std::pair<unsigned long long, int>>& links)
{
    Dax::CDataBuff b;
    // The push order is the order in the body: channel, private name, text, number of links, then
    // a 64-bit number and an int for each link. With no links the body ends after a count of 0.
    b.PushInt(channel);
    b.PushString(name);
    b.PushString(text);
    b.PushShort(static_cast<short>(links.size()));
    for (const auto& link : links) {
        b.PushUInt64(link.first);
        b.PushInt(link.second);
    }
    return hudtest::Bytes(b);
}

TEST_F(ChatSend, ALineGoesToTheServerByteForByteAndEmptiesTheInput)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    m_bus.operations.clear();
    Type("你好 world");
    Send();
    const std::vector<std::string> got = RawRequests(CChatForm::kChatLineRequest, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], ExpectedLine(1, "", "你好 world", {}));
    EXPECT_EQ(EditText(), "");
    EXPECT_EQ(Form()->GetRawText(), "");
    EXPECT_EQ(Form()->GetShownText(), "");
    const std::pair<int, int> sent(44, 0);
    ASSERT_EQ(m_bus.operations.size(), 1u);
    EXPECT_EQ(m_bus.operations[0], sent);
    EXPECT_TRUE(TakeTips().empty());
}

TEST_F(ChatSend, TheIntervalIsThreeSecondsAndTenBeforeAHornLineAndATooSoonPressKeepsTheText)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    PutItem(3, kHorn, 901);
    ASSERT_TRUE(SendLine("one"));
    // Later adds each afterMs to the clock, so the steps between two sent lines add up: 2900 + 100
    // = 3000, 9000 + 1000 = 10000, 2999 + 1 = 3000. The sums work because an ignored press does
    // not restart the interval. The last pair also shows that the wait belongs to the line being
    // sent: after a horn line a common one needs 3 s, not 10.
    const struct {
        int channel;
        int afterMs;  // since the last request
        bool sent;
    } presses[] = {
        {1, 2900, false}, {1, 100, true},   // 2.9 s ignored, 3.0 s sent
        {5, 9000, false}, {5, 1000, true},  // a horn line 9 s after a common one, then 10 s
        {1, 2999, false}, {1, 1, true},     // 2.999 s is still too soon
    };
    for (const auto& p : presses) {
        SCOPED_TRACE("channel " + std::to_string(p.channel) + " +" + std::to_string(p.afterMs) + " ms");
        if (Form()->GetSendChannel() != p.channel)
            PickChannel(p.channel);
        Later(p.afterMs);
        // An ignored press leaves its text in the input, and typing again would append to it, so a
        // new line is typed only after one went out.
        if (EditText().empty())
            Type("line");
        const size_t before = RequestCount();
        Send();
        if (p.sent)
            EXPECT_TRUE(Arrived(before + 1));
        else
            EXPECT_EQ(SettledCount(), before);
        EXPECT_EQ(EditText().empty(), p.sent) << "an ignored press keeps the text";
        EXPECT_TRUE(TakeTips().empty()) << "an ignored press shows nothing";
    }
}

TEST_F(ChatSend, AClockSetBackAndAReopenedWindowLetTheNextLineThrough)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    ASSERT_TRUE(SendLine("one"));
    // The last send now lies 60 s ahead, so now minus last is -60000 ms. Compared plainly with
    // 3000, that would block lines until the clock caught up.
    Later(-60000);
    EXPECT_TRUE(SendLine("two")) << "a negative difference counts as long enough";
    // No time passes between "two" and "three", so if the last send time outlived the window,
    // "three" would be ignored.
    Close();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(SendLine("three")) << "a new window sends at once";
}

TEST_F(ChatSend, EachChannelsRuleRefusesWithItsTipAndEmptiesTheInput)
{
    m_heroLevel = 9;
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    // The rows share one hero and one window, and a before step is not undone. Each refused row
    // therefore stands ahead of the row that gives the hero the level, team, guild or item it
    // lacks; swapped, the refusal could not happen.
    const struct {
        const char* what;
        int channel;
        std::function<void()> before;
        int refusal;  // 0: sent
        const char* text;
    } cases[] = {
        {"world at level 9", 0, nullptr, 100120013, "hello"},
        {"a local debug command on the world channel below level 10", 0, nullptr, 100120013, "GMshowframe"},
        {"world at level 10", 0, [] { Hero()->_AddLevel(1); }, 0, "hello"},
        {"team without a team", 3, nullptr, 100120011, "hello"},
        {"team in a team", 3, [] { Hero()->_SetTroopID(8); }, 0, "hello"},
        {"faction without a guild", 4, nullptr, 100120012, "hello"},
        {"faction in a guild", 4, [] { Hero()->_SetBanghuiID(9); }, 0, "hello"},
        {"horn without the item", 5, nullptr, 100120014, "hello"},
        {"horn with the item", 5, [this] { PutItem(7, kHorn, 902); }, 0, "hello"},
        {"common", 1, nullptr, 0, "hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before)
            c.before();
        PickChannel(c.channel);
        // 11 s is longer than both the 3 s and the 10 s wait, so a press that sends nothing was
        // stopped by the channel's rule and not by the interval.
        Later(11000);
        ASSERT_TRUE(Form()->GetEditBox()->attachWithIME());
        Type(c.text);
        // Needed for the GMshowframe row: that command flips the stats display, so an unchanged
        // value shows that the text was refused before the command could run.
        const bool stats = engine::Director::getInstance()->isDisplayStats();
        const size_t before = RequestCount();
        Send();
        EXPECT_FALSE(KeyboardOpen()) << "the keyboard closes either way";
        if (c.refusal == 0) {
            EXPECT_TRUE(Arrived(before + 1));
            EXPECT_TRUE(TakeTips().empty());
            continue;
        }
        EXPECT_EQ(SettledCount(), before);
        const std::vector<Tip> tips = {{T(c.refusal), 1}};
        EXPECT_EQ(TakeTips(), tips);
        EXPECT_EQ(EditText(), "");
        EXPECT_EQ(Form()->GetRawText(), "");
        EXPECT_EQ(engine::Director::getInstance()->isDisplayStats(), stats)
            << "the rules run before the debug commands";
    }
}

TEST_F(ChatSend, AnEmptyInputSendsNothingShowsNothingAndClosesTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    ASSERT_TRUE(Form()->GetEditBox()->attachWithIME());
    ASSERT_TRUE(KeyboardOpen());
    m_bus.operations.clear();
    Send();
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_EQ(SettledCount(), 0u);
    EXPECT_TRUE(TakeTips().empty());
    for (const auto& op : m_bus.operations)
        EXPECT_NE(op.first, 44);
    // There is no Later before this line. Had the empty press stored its time, "now" would come 0
    // ms after it and be ignored.
    EXPECT_TRUE(SendLine("now")) << "an empty press keeps no send time";
}

TEST_F(ChatSend, GMTextsGoToTheDebugCommandsFirstAndElseToTheServerWithTheirMark)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    // A text a local command takes sends nothing, empties the input and keeps the last
    // send time: a line 3.5 s after the first goes out although the command came between.
    ASSERT_TRUE(SendLine("first"));
    Later(3000);
    const bool stats = engine::Director::getInstance()->isDisplayStats();
    Type("GMshowframe");
    Send();
    EXPECT_NE(engine::Director::getInstance()->isDisplayStats(), stats) << "the command ran";
    EXPECT_EQ(EditText(), "");
    EXPECT_EQ(SettledCount(), 1u) << "nothing sent for it";
    // The command ran 3000 ms after "first", and "second" goes out at 3500. Had the command stored
    // its time, "second" would come just 500 ms after it and be ignored.
    Later(500);
    EXPECT_TRUE(SendLine("second"));
    Type("GMshowframe");
    Later(3000);
    Send();
    EXPECT_EQ(engine::Director::getInstance()->isDisplayStats(), stats);

    // No local command takes it: 200201 with "&" and the rest.
    Later(3000);
    Type("GMxyz");
    Send();
    const std::vector<std::string> commands = RawRequests(CChatForm::kDebugCommandRequest, 1);
    ASSERT_EQ(commands.size(), 1u);
    Dax::CDataBuff expected;
    expected.PushString("&xyz");
    EXPECT_EQ(commands[0], hudtest::Bytes(expected));
    EXPECT_EQ(EditText(), "");

    // Lower case is an ordinary line.
    Later(3000);
    Type("gmxyz");
    Send();
    const std::vector<ChatRequest> lines = ChatRequests(3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].text, "gmxyz");
    EXPECT_EQ(RawRequests(CChatForm::kDebugCommandRequest).size(), 1u);
}

TEST_F(ChatSend, PrivateChatSendsWithoutThePrefixAndShowsThePrefixAgain)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    PrivateWith("X", 77);
    EXPECT_EQ(Form()->GetSendChannel(), 2);
    EXPECT_EQ(Form()->GetPrivateName(), "X");
    EXPECT_EQ(Form()->GetPrivateId(), 77u);
    EXPECT_EQ(EditText(), Prefix("X"));
    EXPECT_TRUE(engine::Keyboard::getInstance()->isOpen()) << "the keyboard opens for the partner";
    EXPECT_EQ(Form()->GetCurrentChannelButton()->GetStrImage(), "chat_btn_privatelychannel_u1.png");
    Type("hi");
    Send();
    std::vector<std::string> got = RawRequests(CChatForm::kChatLineRequest, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], ExpectedLine(2, "X", "hi", {}));
    // After the send the input shows the prefix while the raw and shown texts are empty. The line
    // "again" below checks that typing from this state does not let the prefix into the request.
    EXPECT_EQ(EditText(), Prefix("X"));
    EXPECT_EQ(Form()->GetRawText(), "");
    EXPECT_EQ(Form()->GetShownText(), "");

    // The next line comes in step with the shown prefix.
    Later(3000);
    Type("again");
    Send();
    got = RawRequests(CChatForm::kChatLineRequest, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], ExpectedLine(2, "X", "again", {}));

    // After a switch to the world channel the private name still travels.
    Later(3000);
    PickChannel(0);
    Form()->_ClearContent();
    Type("all");
    Send();
    got = RawRequests(CChatForm::kChatLineRequest, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], ExpectedLine(0, "X", "all", {}));
}

TEST_F(ChatSend, TheBrokenPrefixTheMissingTextAndTheMissingNameRefuseAPrivateLine)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    PrivateWith("X", 77);
    Type("hi");
    // A backspace that reaches into the prefix.
    Backspace(3);
    ASSERT_EQ(EditText(), Prefix("X").substr(0, Prefix("X").size() - 1));
    Send();
    EXPECT_EQ(SettledCount(), 0u);
    std::vector<Tip> tips = {{T(100120033), 1}};
    EXPECT_EQ(TakeTips(), tips);
    EXPECT_EQ(EditText(), Prefix("X")) << "the prefix is put back, not emptied";
    EXPECT_EQ(Form()->GetRawText(), Prefix("X"));
    EXPECT_EQ(Form()->GetShownText(), Prefix("X"));
    Type("ok");
    Send();
    std::vector<ChatRequest> lines = ChatRequests(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "ok");

    // The private channel picked without a partner: no name.
    Close();
    // This has to stand between Close and Open. Closing on the private channel writes the partner
    // into the store and opening reads it back, so strings blanked earlier would be overwritten.
    // The channel stays 2, which leaves a private chat without a name.
    Store().SetPrivateName("");
    Store().SetPrivateString("");
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(Form()->GetSendChannel(), 2);
    Type("hey");
    Send();
    tips = {{T(100120010), 1}};
    EXPECT_EQ(TakeTips(), tips);
    EXPECT_EQ(EditText(), "");
    EXPECT_EQ(ChatRequests().size(), 1u);
}

TEST_F(ChatSend, MessageFor149WithTheHerosOwnIdChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    Type("abc");
    PrivateWith("hero", hudtest::kHeroId);
    EXPECT_EQ(Form()->GetSendChannel(), 1);
    EXPECT_EQ(Form()->GetPrivateName(), "");
    EXPECT_EQ(Form()->GetPrivateId(), 0u);
    EXPECT_EQ(EditText(), "abc");
}

TEST_F(ChatSend, APartnersRenameShowsTheNewPrefixOnlyWhileInPrivateChatWithHim)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    PrivateWith("X", 77);
    Renamed("W", "V");
    EXPECT_EQ(Form()->GetPrivateName(), "X") << "another partner's rename";
    EXPECT_EQ(EditText(), Prefix("X"));
    Renamed("X", "Y");
    EXPECT_EQ(Form()->GetPrivateName(), "Y");
    EXPECT_EQ(Form()->GetPrivatePrefix(), Prefix("Y"));
    EXPECT_EQ(EditText(), Prefix("Y"));
    // The partner is still "Y" after the switch, so the old name in the next rename does match;
    // the channel alone makes the window pass it over.
    PickChannel(0);
    Renamed("Y", "Z");
    EXPECT_EQ(Form()->GetPrivateName(), "Y") << "not while the world channel is on";
    EXPECT_EQ(Form()->GetPrivatePrefix(), Prefix("Y"));
}

TEST_F(ChatSend, PrivateChatFromMessage149OpensTheWindowWhenNoneIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    // No Open comes before this, so message 149 itself has to bring up the window before the
    // partner can be set in it.
    PrivateWith("X", 77);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->GetSendChannel(), 2);
    EXPECT_EQ(EditText(), Prefix("X"));
}

} // namespace
} // namespace chattest
