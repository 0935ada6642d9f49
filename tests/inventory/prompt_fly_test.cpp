// The got-goods icons that fly from the hero to the bag button: their sources (104212,
// 104214, 368), the function-button row they wait for, and the entries that fly nothing.

#include <algorithm>

#include "Engine/Sprite.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "PromptKit.h"

using namespace prompttest;

class GoodsFlyTest : public PromptTest {
protected:
    static Dax::CMainBtnsLogic* Row() { return Dax::CMainBtnsLogic::GetInstance(); }
    void ShowRow()
    {
        Dax::CDataBuff ask;
        ask.PushInt(0);
        ask.PushBool(true);
        ask.PushShort(0);
        Post(MsgId::kMainButtonsAsk, ask);
        ASSERT_TRUE(FramesUntil([] { return Row() != nullptr; }));
        TakeHandled();
    }
    void NoRow()
    {
        if (Row()) {
            Post(MsgId::kMainButtonsGone);
            ASSERT_TRUE(FramesUntil([] { return Row() == nullptr; }));
        }
        TakeHandled();
    }
    // The pictures flying in the scene's UI layer.
    static std::vector<std::string> Flying()
    {
        std::vector<std::string> out;
        Dax::CSceneMgr* scene = Dax::CSceneMgr::GetInstance();
        if (!scene || !scene->GetUINode())
            return out;
        for (const engine::Node* child : scene->GetUINode()->getChildren())
            if (const engine::Sprite* s = dynamic_cast<const engine::Sprite*>(child))
                if (s->getFrameName().compare(0, 5, "item_") == 0)
                    out.push_back(s->getFrameName());
        std::sort(out.begin(), out.end());
        return out;
    }
    void SendGotGoods(const std::vector<int>& templates)
    {
        std::vector<fixtures::GotGoodsEntry> entries;
        for (int t : templates) {
            fixtures::GotGoodsEntry e;
            e.id = 1000 + entries.size();
            e.templateId = t;
            entries.push_back(e);
        }
        ServerSends(MsgId::kBagGotGoodsList, fixtures::AsString(fixtures::GotGoodsList(entries)));
        ASSERT_TRUE(UntilHandled(MsgId::kBagGotGoodsList));
    }
    // The 235 payloads the bag posted since the last call.
    std::vector<std::string> TakeRowAsks()
    {
        std::vector<std::string> out;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == MsgId::kMainButtonsAsk)
                out.push_back(h.payload);
        return out;
    }
};

TEST_F(GoodsFlyTest, WithTheButtonRowEveryQueuedIconFliesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(ShowRow());
    const size_t before = FlyShows();
    ASSERT_NO_FATAL_FAILURE(SendGotGoods({kPotion, 0, kPlain}));
    EXPECT_EQ(FlyShows(), before + 2) << "template 0 is never queued";
    EXPECT_EQ(Flying(), (std::vector<std::string>{"item_6001.png", "item_6003.png"}));
    EXPECT_TRUE(Bag().GetGotGoods().empty());
    EXPECT_TRUE(TakeRowAsks().empty()) << "the row stands: no 235";

    // Half a second later they have arrived and the scene has dropped them.
    for (int i = 0; i < 4; ++i)
        Pass(0.2f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(FlyShows(), before);

    // The flights stand in the scene under their keyword.
    ASSERT_NO_FATAL_FAILURE(SendGotGoods({kPotion, kHerb}));
    ASSERT_EQ(FlyShows(), before + 2);
    Dax::CSceneMgr::GetInstance()->RemoveOtherShow("daochufei");
    EXPECT_EQ(FlyShows(), before);
}

TEST_F(GoodsFlyTest, GoodsWithoutAPictureOrTemplateFlyNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(ShowRow());
    // "item_14000.png" is taken off the queue without a sprite; the next one flies.
    Post(MsgId::kGotGoods, fixtures::AsString(fixtures::GotGoods(kNoFly)));
    Post(MsgId::kGotGoods, fixtures::AsString(fixtures::GotGoods(kPotion)));
    ASSERT_TRUE(UntilHandled(MsgId::kGotGoods, 2));
    EXPECT_EQ(Flying(), std::vector<std::string>{"item_6001.png"});
    EXPECT_TRUE(Bag().GetGotGoods().empty());

    // An unknown template is dropped and stops the flight; the rest flies next frame.
    for (int i = 0; i < 4; ++i)
        Pass(0.2f);
    // Read by the bag outside a frame, so that the frame's own update comes after.
    std::vector<fixtures::GotGoodsEntry> entries(2);
    entries[0].templateId = 99999;
    entries[1].templateId = kPlain;
    const std::string list = fixtures::AsString(fixtures::GotGoodsList(entries));
    ASSERT_TRUE(Bag().MessageProc(MsgId::kBagGotGoodsList, list.data(), static_cast<unsigned int>(list.size())));
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Bag().GetGotGoods(), std::list<int>{kPlain});
    Frames(1);
    EXPECT_EQ(Flying(), std::vector<std::string>{"item_6003.png"});
    EXPECT_TRUE(Bag().GetGotGoods().empty());
}

TEST_F(GoodsFlyTest, WithoutTheRowTheBagAsksForItAndFliesHalfASecondLater)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(NoRow());
    Post(MsgId::kGotGoods, fixtures::AsString(fixtures::GotGoods(kPotion)));
    // The frame that handles 368 passes no time.
    Frames(1, 0.f);
    Dax::CDataBuff ask;
    ask.PushInt(0);
    ask.PushBool(true);
    ask.PushShort(0);
    const std::vector<std::string> asks = TakeRowAsks();
    ASSERT_FALSE(asks.empty());
    EXPECT_EQ(asks.front(), hudtest::Bytes(ask));
    EXPECT_EQ(Bag().GetGotGoods(), std::list<int>{kPotion});
    EXPECT_FLOAT_EQ(Bag().GetFlyDelay(), 0.5f);

    // The delay runs on the frame time: nothing flies until it has run out.
    Frames(1, 0.25f);
    EXPECT_TRUE(Flying().empty());
    Frames(1, 0.25f);
    EXPECT_TRUE(Flying().empty());
    Frames(1, 0.f);
    EXPECT_EQ(Flying(), std::vector<std::string>{"item_6001.png"});
    EXPECT_TRUE(Bag().GetGotGoods().empty());
}

TEST_F(GoodsFlyTest, PickedUpGoodsFlyAndShortGotGoodsAreDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(ShowRow());
    ServerSends(MsgId::kPickUpGoods, fixtures::AsString(fixtures::PickedUpGoods(55, kHerb)));
    ASSERT_TRUE(UntilHandled(MsgId::kPickUpGoods));
    EXPECT_EQ(Flying(), std::vector<std::string>{"item_6002.png"});
    for (int i = 0; i < 4; ++i)
        Pass(0.2f);

    // 368 needs its four bytes: a shorter one queues nothing and asks for nothing.
    NoRow();
    Post(MsgId::kGotGoods, std::string("\x00\x00", 2));
    ASSERT_TRUE(UntilHandled(MsgId::kGotGoods));
    EXPECT_TRUE(Bag().GetGotGoods().empty());
    EXPECT_TRUE(TakeRowAsks().empty());
    EXPECT_TRUE(Flying().empty());
}
