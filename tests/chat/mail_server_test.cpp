// Mail in the game world against the loopback game server, answered by the dev server's
// mail play as in the demo: the list request about five seconds after the HUD, the button
// with the number of mails, the window's detail request for the last mail and the
// collect request, each byte for byte at the server.

#include "../hud/HudFixture.h"

#include "Logic/Mail/MailLogic.h"
#include "Logic/Mail/MailUI.h"
#include "SDK/gui/CStaticText.h"
#include "devserver/MailPlay.h"
#include "loopback/MailRecords.h"
#include "ui/MailBoardLayouts.h"

extern "C" int valto_hudSummary(char* out, int size);

namespace hudtest {
namespace {

// The host's HUD summary as it prints it.
std::string Summary()
{
    const int length = valto_hudSummary(nullptr, 0);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        valto_hudSummary(&text[0], length + 1);
    return text;
}

class MailServerTest : public HudTest {
protected:
    void WriteAssets() override { ASSERT_TRUE(uiw::SaveMailAssets(m_assets)); }

    Dax::CMailLogic* Mail() { return static_cast<Dax::CMailLogic*>(const_cast<void*>(Hub().FindPanel("m_pMailLogic"))); }

    // The request as the server recorded it, its id first.
    static std::string Whole(const loopback::ReceivedFrame& f) { return loopback::BE32(f.messageId) + f.payload; }
};

TEST_F(MailServerTest, TheDemoMailsAreListedShownAndCollected)
{
    m_game.setReplyHandler([](const loopback::ReceivedFrame& f) { return devserver::MailResponder::Shared().answer(f); });
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Mail(), nullptr);
    // The period is counted across every world of the process: time an earlier world
    // left in it may bring the request into the entry. One long frame passes it whatever
    // it held, and the request goes once either way.
    Pass(5.5f);
    ASSERT_TRUE(FramesUntil([&] { return !m_game.framesWithId(124151).empty(); }));
    std::vector<loopback::ReceivedFrame> asks = m_game.framesWithId(124151);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(Whole(asks[0]), loopback::MailListRequest());
    ASSERT_TRUE(UntilHandled(124101));
    ASSERT_NE(Mail()->GetMainMailBtn(), nullptr);
    ASSERT_NE(Mail()->GetMainMailBtn()->GetText(), nullptr);
    EXPECT_EQ(Mail()->GetMainMailBtn()->GetText()->GetText(), "2");
    EXPECT_NE(Window("bagmail_mail_xiaoxi"), nullptr);

    Post(10028);
    ASSERT_TRUE(FramesUntil([&] { return Mail()->GetMailUI() != nullptr; }));
    std::vector<loopback::ReceivedFrame> details = AtServer(124152, 1);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(Whole(details[0]), loopback::MailDetailRequest(devserver::MailResponder::kSecondMail));
    ASSERT_TRUE(UntilHandled(124102));
    ASSERT_NE(Mail()->GetMailUI(), nullptr);
    const Dax::MailDetailInfo* shown = Mail()->GetDetail(devserver::MailResponder::kSecondMail);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->strFirst, "掌柜");
    EXPECT_EQ(Mail()->GetMailUI()->GetCurMailId(), devserver::MailResponder::kSecondMail);
    EXPECT_NE(Summary().find("mails: 2 listed; 880001 (no detail yet); 880002 \"掌柜\" with 0 attachments\n"),
              std::string::npos)
        << Summary();

    Mail()->GetMailUI()->OnRecieveBtnClicked(nullptr);
    std::vector<loopback::ReceivedFrame> collects = AtServer(124153, 1);
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(Whole(collects[0]), loopback::MailCollectRequest(devserver::MailResponder::kSecondMail));
    EXPECT_EQ(m_game.framesWithId(124151).size(), 1u) << "no change notice: no second list request";
}

TEST(DevServerMail, OnlyTheListAndWholeDetailRequestsAreAnswered)
{
    devserver::MailResponder& play = devserver::MailResponder::Shared();
    auto frame = [](uint32_t id, const std::string& payload) {
        loopback::ReceivedFrame f;
        f.messageId = id;
        f.payload = payload;
        return f;
    };
    loopback::MailList list;
    for (unsigned long long id : {880001ull, 880002ull}) {
        loopback::MailListEntry e;
        e.id = id;
        list.entries.push_back(e);
    }
    EXPECT_EQ(play.answer(frame(124151, "")), loopback::EncodeServerFrame(124101, list.Encode()));
    const std::string second = loopback::MailDetailRequest(880002).substr(4);
    const std::string reply = play.answer(frame(124152, second));
    ASSERT_FALSE(reply.empty());
    EXPECT_NE(reply.find("掌柜"), std::string::npos);
    EXPECT_EQ(play.answer(frame(124152, second.substr(0, 7))), "") << "a short request";
    EXPECT_EQ(play.answer(frame(124153, loopback::MailCollectRequest(880002).substr(4))), "");
    EXPECT_EQ(play.answer(frame(124150, "")), "");
}

} // namespace
} // namespace hudtest
