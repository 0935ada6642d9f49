// The dev server's chat play against the client in the world: the window's line with a
// link and a debug command reach its records as sent; a cut or garbled request is
// dropped, and other ids stay unanswered.
#include "ChatWinKit.h"

#include "devserver/ChatWinPlay.h"

namespace chattest {
namespace {

class DevServerChat : public ChatWinTest {};

TEST_F(DevServerChat, TheWindowsLineAndDebugCommandAreRecordedAsSent)
{
    devserver::ChatWinResponder responder;
    // Each frame the client sends goes through the responder, whose return value is used as the
    // reply, so its records show what really left the window.
    m_game.setReplyHandler([&responder](const loopback::ReceivedFrame& f) { return responder.answer(f); });
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    Type("看");
    Link(41, 3, "Sword");
    Send();
    ASSERT_EQ(ChatRequests(1).size(), 1u);
    Later(3000);
    Type("GMlevel");
    Send();
    ASSERT_EQ(RawRequests(CChatForm::kDebugCommandRequest, 1).size(), 1u);
    const std::vector<devserver::ChatLineSeen> lines = responder.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].channel, 1);
    EXPECT_EQ(lines[0].privateName, "");
    // The link travels as one 0x0C byte; its name "Sword" is not in the text, and the item id and
    // cell come separately as the pair {41, 3}.
    EXPECT_EQ(lines[0].text, "看\x0C");
    const std::vector<std::pair<uint64_t, int32_t>> links = {{41, 3}};
    EXPECT_EQ(lines[0].links, links);
    // The typed GM prefix arrives as "&", under its own message id, so it adds nothing to the chat
    // lines.
    EXPECT_EQ(responder.commands(), std::vector<std::string>{"&level"});
}

TEST_F(DevServerChat, ACutOrGarbledRequestIsDroppedAndOtherIdsAreNotAnswered)
{
    devserver::ChatWinResponder responder;
    Dax::CDataBuff whole;
    // Field order matters: channel, private name, text, link count as a short, then id and cell
    // for each link.
    whole.PushInt(2);
    whole.PushString("X");
    whole.PushString("hi\x0C");
    whole.PushShort(1);
    whole.PushUInt64(7);
    whole.PushInt(4);
    const std::string bytes = hudtest::Bytes(whole);
    loopback::ReceivedFrame frame;
    frame.messageId = CChatForm::kChatLineRequest;
    // Tries each proper prefix, from empty to one byte short.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        frame.payload = bytes.substr(0, cut);
        EXPECT_EQ(responder.answer(frame), "");
    }
    frame.payload = bytes + "x";
    responder.answer(frame);
    // Records accumulate, so this one check covers all the cuts and the overlong payload.
    EXPECT_TRUE(responder.lines().empty()) << "nothing of a cut or longer request is kept";
    // The same bytes uncut are kept, which shows that length alone caused the drops.
    frame.payload = bytes;
    responder.answer(frame);
    ASSERT_EQ(responder.lines().size(), 1u);
    EXPECT_EQ(responder.lines()[0].privateName, "X");
    frame.messageId = CChatForm::kDebugCommandRequest;
    // The explicit size 6 keeps the leading zero bytes, which would otherwise end the string at
    // once; the length prefix exceeds the two bytes after it.
    frame.payload = std::string("\0\0\0\x09&x", 6);
    responder.answer(frame);
    EXPECT_TRUE(responder.commands().empty());
    frame.messageId = 111202;
    EXPECT_EQ(responder.answer(frame), "");
}

} // namespace
} // namespace chattest
