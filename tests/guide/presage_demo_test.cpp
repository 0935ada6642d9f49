// What the dev server packs and plays for the to-do reminders: its table and the button's
// layout and sheet from the base package, the activity room's wage answer (to the checker's
// first ask) bringing up the online-gift entry, and the host's HUD summary line of it.

#include "PresageKit.h"
#include "Kernel/AppDelegate.h"
#include "../hud/DemoAssets.h"
#include "TempDir.h"
#include "devserver/DevServer.h"
#include "devserver/HudRoomPlay.h"
#include "ui/ImageFixture.h"

namespace presagetest {
namespace {

class PresageDemo : public PresageTest {
protected:
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"Config/database/Presage.xml", "ui/960X640/main_btn_kong.ui", "ui/960X640/bianqiang_main_list.ui",
             "ui/960X640/bianqiang_list_btn1.ui", "ui/mail_dongtaitubiao.plist", "ui/mail_dongtaitubiao.pvr"},
            [this](const std::string& name) { return Asset(name); }));
    }
    static std::string Summary() { return hudtest::HostSummary(); }
};

TEST_F(PresageDemo, TheWageAnswerBringsUpTheOnlineGiftEntryAndTheSummaryPrintsIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Checker(), nullptr);
    ASSERT_TRUE(Checker()->IsWagePending());
    loopback::ReceivedFrame ask;
    ask.messageId = 152204;
    const std::string reply = devserver::HudRoomResponder::Shared().answer(ask);
    ASSERT_FALSE(reply.empty());
    ASSERT_TRUE(m_game.send(reply));
    ASSERT_TRUE(UntilHandled(152102));
    ASSERT_TRUE(FramesUntil([] { return List().HasItem(26); }));
    Frames(2);
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->GetShownSubType(), 26);
    ASSERT_NE(Button()->GetButton(), nullptr);
    EXPECT_EQ(Button()->GetButton()->GetStrImage(), "dongtai_26_1.png");
    const std::string summary = Summary();
    EXPECT_NE(summary.find("26 \"在线礼包可以领取了\""), std::string::npos) << summary;
    EXPECT_NE(summary.find("button 26 \"dongtai_26_1.png\""), std::string::npos) << summary;
}

} // namespace
} // namespace presagetest
