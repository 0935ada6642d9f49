// What the dev server plays for the chat reaches the client as it should: its world line
// is stored with its item link, its horn line on the horn channel.

#include "ChatStoreKit.h"
#include "devserver/ChatPlay.h"

namespace chatstore {
namespace {

class ChatDevServer : public ChatStoreTest {};

TEST_F(ChatDevServer, TheDemoLinesAreStoredWithTheirLink)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(m_game.send(devserver::ChatPlay::WorldLineFrame()));
    ASSERT_TRUE(m_game.send(devserver::ChatPlay::HornLineFrame()));
    ASSERT_TRUE(UntilHandled(loopback::kChatLineId, 2));
    const SChatBaseInfo* world = Newest(0);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->ullSenderId, devserver::ChatPlay::kSpeakerId);
    EXPECT_EQ(world->links[0].nKind, 0);
    EXPECT_EQ(world->links[0].item.nTempletId, devserver::ChatPlay::kLinkedItem);
    std::string plain;
    CChatDateMgr::_ParseNews(world->strContent, world->links, plain);
    EXPECT_EQ(plain, "刚得了宝剑，谁要？");
    const SChatBaseInfo* horn = Newest(5);
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(horn->strContent, "今晚城门口比武，不见不散！");
    EXPECT_EQ(Store()->GetChatInfoByType(9)->size(), 2u);
}

}  // namespace
}  // namespace chatstore
