// The chat window fed by the game server through the chat store: a chat line (111101)
// shows in the chat view at once, a system notice (109102 of kind 6) only in the system
// view, whose 244 with 1 the chat view leaves alone; the system view's twins build,
// append and reset like the chat view's.
#include "ChatWinKit.h"

#include <algorithm>

#include "loopback/ChatMessages.h"

namespace chattest {
namespace {

class ChatFromServer : public ChatWinTest {
protected:
    std::vector<int> Tags()
    {
        std::vector<std::pair<float, int>> lines;
        for (engine::Node* child : Form()->GetContentForm()->getChildren())
            if (auto* line = dynamic_cast<Dax::CChatLine*>(child))
                lines.push_back({line->getPositionY(), line->getTag()});
        std::sort(lines.begin(), lines.end());
        std::vector<int> tags;
        for (const auto& l : lines)
            tags.push_back(l.second);
        return tags;
    }
    // The system list's numbers, newest first.
    static std::vector<int> SystemNewestFirst()
    {
        std::vector<int> tags;
        const Dax::SysChatList* list = CChatDateMgr::GetInstance()->GetSyatemInfoList();
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            tags.push_back(it->usSeq);
        return tags;
    }
    // 109102 of kind 6: a system notice with no parameters.
    void SystemNotice(const std::string& text)
    {
        Dax::CDataBuff b;
        b.PushChar(6);
        b.PushString(text);
        b.PushInt(0);
        b.PushShort(0);
        TakeHandled();
        ServerSends(109102, b);
        ASSERT_TRUE(UntilHandled(244)) << "the store tells the window";
    }
    void ChatLine(const std::string& sender, const std::string& content)
    {
        loopback::ChatLineSpec line;
        line.channel = 0;
        line.senderId = 4100;
        line.senderName = sender;
        line.content = content;
        TakeHandled();
        ServerSends(loopback::kChatLineId, line.ChatLine());
        ASSERT_TRUE(UntilHandled(244));
    }
};

TEST_F(ChatFromServer, AServerChatLineShowsInTheChatViewAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    ChatLine("路人", "大家好");
    const std::vector<int> tags = Tags();
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0], Store().GetChatInfoByType(9)->back().usSeq);
    auto* line = dynamic_cast<Dax::CChatLine*>(Form()->GetContentForm()->getChildren().front());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetContent(), "大家好");
    EXPECT_EQ(line->GetLineWidth(), Form()->GetLineWidth());
}

TEST_F(ChatFromServer, SystemNoticesShowOnlyInTheSystemViewWhichBuildsAppendsAndResets)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    SystemNotice("城门已开");
    EXPECT_TRUE(Tags().empty()) << "the chat view leaves the system list's 244";
    Tap(Form()->GetSystemTab());
    EXPECT_EQ(Tags(), SystemNewestFirst());
    ASSERT_EQ(Tags().size(), 1u);
    SystemNotice("第二条");
    EXPECT_EQ(Tags(), SystemNewestFirst()) << "appended at the bottom";
    EXPECT_FLOAT_EQ(Form()->GetContentForm()->getPositionY(), 0.f);
    // A burst past the system list's 20 resets the view from the newest notice.
    for (int i = 0; i < 22; ++i) {
        Dax::CDataBuff b;
        b.PushChar(6);
        b.PushString("notice " + std::to_string(i));
        b.PushInt(0);
        b.PushShort(0);
        ServerSends(109102, b);
    }
    TakeHandled();
    ASSERT_TRUE(FramesUntil([&] { return CChatDateMgr::GetInstance()->GetSyatemInfoList()->back().strText == "notice 21"; }));
    Frames(2);
    const std::vector<int> tags = Tags();
    ASSERT_FALSE(tags.empty());
    const std::vector<int> newest = SystemNewestFirst();
    EXPECT_EQ(tags, std::vector<int>(newest.begin(), newest.begin() + static_cast<long>(tags.size())));
    // Back to the chat view: a chat line shows there, not the notices.
    Tap(Form()->GetChatTab());
    EXPECT_TRUE(Tags().empty());
    ChatLine("路人", "hi");
    EXPECT_EQ(Tags().size(), 1u);
}

} // namespace
} // namespace chattest
