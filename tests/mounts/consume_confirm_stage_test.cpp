// The gold-spend confirmation's kind 13 against the loopback server: the request goes out
// as its 32-bit id alone when the chosen currency covers the price, a shortfall of gold
// asks for the not-enough-gold tip, one of reputation sends nothing, and a cut payload is
// dropped.

#include "MountKit.h"

#include "Logic/Shop/ConsumeConfirm.h"
#include "SDK/core/CDataBuff.h"

using namespace mounttest;

namespace {

const int kRequest = 155207;  // any request of the kind

class ConsumeConfirmStageTest : public MountTest {
protected:
    void SetUp() override
    {
        MountTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // The bag's reputation comes with its own message.
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(104116, IntsPayload({40})));
        ASSERT_EQ(Dax::CBackPackage::GetInstance()->GetReputation(), 40);
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.gold = 100;
    }
    static std::string Payload(int price, bool reputation)
    {
        Dax::CDataBuff b;
        b.PushInt(13);
        b.PushInt(price);
        b.PushInt(kRequest);
        b.PushBool(reputation);
        return hudtest::Bytes(b);
    }
    void Give(Dax::CConsumeConfirm& c, const std::string& payload)
    {
        c.MessageProc(MsgId::kGoldSpendConfirm, payload.data(), static_cast<unsigned int>(payload.size()));
    }
};

TEST_F(ConsumeConfirmStageTest, ARequestOfKind13IsItsIdAlone)
{
    struct Case {
        int price;
        bool reputation;
        bool sent;
        int shortfall;  // 0: no tip
    };
    const Case cases[] = {{100, false, true, 0}, {40, true, true, 0}, {130, false, false, 30}, {41, true, false, 0}};
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + (c.reputation ? " reputation" : " gold"));
        Dax::CConsumeConfirm confirm;
        Give(confirm, Payload(c.price, c.reputation));
        EXPECT_EQ(confirm.GetKind(), 13);
        EXPECT_EQ(confirm.GetRequestId(), kRequest);
        EXPECT_EQ(confirm.GetPaysReputation(), c.reputation);
        TakeHandled();
        confirm.OnBtnConfirmClicked();
        Frames(1);
        const std::vector<std::string> tips = HandledOf(MsgId::kGoldShortTip);
        if (c.shortfall)
            EXPECT_EQ(tips, (std::vector<std::string>{IntsPayload({c.shortfall})}));
        else
            EXPECT_TRUE(tips.empty());
        if (c.sent)
            ++sent;
        std::vector<loopback::ReceivedFrame> frames = AtServer(kRequest, c.sent ? sent : 0);
        ASSERT_EQ(frames.size(), sent);
        for (const loopback::ReceivedFrame& f : frames)
            EXPECT_TRUE(f.payload.empty()) << "bytes after the id";
    }
}

TEST_F(ConsumeConfirmStageTest, ACutKind13IsDropped)
{
    const std::string whole = Payload(10, false);
    Dax::CConsumeConfirm confirm;
    const int kind = confirm.GetKind(), request = confirm.GetRequestId();
    Give(confirm, whole.substr(0, whole.size() - 1));
    EXPECT_EQ(confirm.GetKind(), kind);
    EXPECT_EQ(confirm.GetRequestId(), request);
}

} // namespace
