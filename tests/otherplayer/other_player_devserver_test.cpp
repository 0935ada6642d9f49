// The dev server's answers to looking at another player, at the loopback server through
// the running client: the view request's two kinds open the panel on the player asked
// for; the world search, the rename and the rename card's ask get their replies.

#include "OtherPlayerKit.h"

#include <chrono>

#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"

#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Logic/WorldSearch/WorldSearch.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "devserver/OtherPlayerPlay.h"

namespace {

using namespace otherplayertest;

class OtherPlayerDevServer : public OtherPlayerTest {
protected:
    void Answering()
    {
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_responder.answer(f); });
    }
    devserver::OtherPlayerResponder m_responder{hudtest::kHeroId};
};

TEST_F(OtherPlayerDevServer, AViewRequestOpensThePanelOnThePlayerAskedFor)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Answering();
    TakeHandled();
    Dax::SendViewPlayer(910, 0);
    Dax::SendViewPlayer(910, 1);
    ASSERT_TRUE(UntilHandled(MsgId::kOtherHorseRecord));
    Frames(2);
    ASSERT_NE(View(), nullptr);
    ASSERT_TRUE(View()->IsInited());
    EXPECT_EQ(View()->GetOtherInfo().llPlayerid, 910);
    EXPECT_EQ(OText("static_txt1"), "路人甲");
    EXPECT_EQ(View()->GetOtherInfo().nFightPower, 1234567);
    int digits = 0;
    for (int d = 0; d <= 9; ++d)
        digits += OShown("currency_no_2_" + std::to_string(d));
    EXPECT_EQ(digits, 7) << "seven fight-power digits";
    EXPECT_EQ(View()->GetOthersHorseInfo().nHorseGrade, 1);
    // A request too short for its id and kind, and a rename without a whole name, get no answer.
    loopback::ReceivedFrame cut;
    cut.messageId = 103203;
    cut.payload = std::string(8, '\0');
    EXPECT_TRUE(m_responder.answer(cut).empty());
    cut.messageId = MsgId::kRenameAsk;
    cut.payload = std::string(3, '\0') + std::string(1, '\x09') + "abc";  // nine bytes said, three sent
    EXPECT_TRUE(m_responder.answer(cut).empty());
}

TEST_F(OtherPlayerDevServer, TheSearchTheRenameAndTheRenameCardAreAnswered)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Answering();
    TakeHandled();
    Dax::CDataBuff search;
    search.PushInt(118215);
    search.PushChar(1);
    search.PushChar(2);
    search.PushString("客");
    search.PushShort(0);
    search.PushShort(0);
    search.PushChar(1);
    SendMsgToServer(search.GetData(), static_cast<unsigned int>(search.GetLength()));
    ASSERT_TRUE(UntilHandled(118111));

    Dax::CDataBuff rename;
    rename.PushInt(MsgId::kRenameAsk);
    rename.PushString("新名字");
    SendMsgToServer(rename.GetData(), static_cast<unsigned int>(rename.GetLength()));
    ASSERT_TRUE(UntilHandled(MsgId::kPlayerRename));

    Dax::CDataBuff card;
    card.PushInt(MsgId::kRenameCardInfo);
    SendMsgToServer(card.GetData(), static_cast<unsigned int>(card.GetLength()));
    ASSERT_TRUE(UntilHandled(MsgId::kRenameCardList));
    Frames(2);
    ASSERT_NE(Dax::CChangeNameCardLogic::GetInstance(), nullptr);
    const Dax::ResPlayerChangeNameInfo info = Dax::CChangeNameCardLogic::GetInstance()->GetResPlayerChangeNameInfo();
    EXPECT_EQ(info.nOpenType, 2);
    ASSERT_EQ(info.vInfoList.size(), 1u);
    EXPECT_EQ(info.vInfoList.front().strName1, "旧名");
}

// The searched-for player comes into view once, after the trigger request, a few tiles from
// the hero's tile; viewing him opens his panel.
TEST_F(OtherPlayerDevServer, TheSearchedForPlayerComesIntoViewOnceAfterTheTrigger)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Answering();
    const unsigned long long id = devserver::OtherPlayerResponder::kPlayerId;
    devserver::OtherPlayerVisit visit(148201, std::chrono::milliseconds(0));
    TakeHandled();
    visit.tick(m_game, 40, 30);
    Frames(3);
    EXPECT_EQ(Dax::CEntityManager::GetInstance()->GetEntity(id), nullptr) << "nothing before the trigger";

    Dax::CDataBuff call;
    call.PushInt(148201);
    SendMsgToServer(call.GetData(), static_cast<unsigned int>(call.GetLength()));
    ASSERT_TRUE(FramesUntil([&] { return !m_game.framesWithId(148201).empty(); }));
    visit.tick(m_game, 40, 30);
    visit.tick(m_game, 40, 30);
    ASSERT_TRUE(UntilHandled(101101));
    Frames(3);
    size_t appearances = 0;
    for (const auto& h : TakeHandled())
        appearances += h.id == 101101 ? 1 : 0;
    EXPECT_EQ(appearances, 1u) << "one appearance for two ticks";
    auto* player = dynamic_cast<Dax::CPlayer*>(Dax::CEntityManager::GetInstance()->GetEntity(id));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetName(), "白衣剑客");
    EXPECT_FLOAT_EQ(player->GetPixelX(), 37 * 25.f);

    // Near the map's corner he stays on its first tiles.
    EXPECT_EQ(devserver::OtherPlayerVisit::AppearFrame(2, 1), devserver::OtherPlayerVisit::AppearFrame(1, 0));

    Dax::SendViewPlayer(id, 0);
    Dax::SendViewPlayer(id, 1);
    ASSERT_TRUE(UntilHandled(MsgId::kOtherHorseRecord));
    Frames(2);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(OText("static_txt1"), "白衣剑客");
}

} // namespace
