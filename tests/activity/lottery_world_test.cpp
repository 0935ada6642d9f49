// The platform lottery in the whole client: the world's bulletin settings open its period,
// its button shows on the HUD, and a tap sends the code request to the raw HTTP responder
// with the hero's names escaped and opens the panel with the codes drawn.

#include <chrono>
#include <ctime>
#include <thread>

#include "../hud/HudFixture.h"
#include "Logic/Promotion/PlatformActivity.h"
#include "SDK/gui/CButton.h"
#include "Utility/CLoginData.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/BulletinConfig.h"
#include "loopback/RawHttpResponder.h"
#include "ui/LotteryLayouts.h"

namespace lotteryworld {
namespace {

// Stands in for the server's clock. The fields are read as local time and months count from 0, so
// tm_mon 11 is December and the result is noon on 15 December 2026, inside the ActivityTime
// written by WriteAssets().
unsigned long long TestNow()
{
    std::tm t = {};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 15;
    t.tm_hour = 12;
    // A negative tm_isdst leaves it to mktime to find out whether daylight saving applies.
    t.tm_isdst = -1;
    return static_cast<unsigned long long>(std::mktime(&t));
}

class LotteryWorld : public hudtest::HudTest {
protected:
    void TearDown() override
    {
        // The clock is set through a static call, so it would stay in place for later tests in the
        // same process. It is taken away once the base has finished with the world.
        HudTest::TearDown();
        Dax::CPlatformActivity::SetServerClock(nullptr);
    }
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveLotteryAssets(m_assets));
        // The responder's own address goes into the setting, so the request lands in m_http. The
        // tail is a format for the client to fill; the test checks that u gets the account name
        // and r the hero's entity id.
        ASSERT_TRUE(fixtures::BulletinConfigWriter()
                        .Platform("0")
                        .Set("ActivityKey", m_http.url("/key") + "?u=%s&r=%s&p=%d&a=%s&z=%d")
                        .Set("ActivityItem", "20001")
                        .Set("ActivityTime", "2026/12/1 10:00:00,2026/12/31 22:00:00")
                        .Set("ActivityLotteryPC", "pc.example/lottery")
                        .Write(m_assets));
    }
    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return t ? t->GetText() : "<none>";
    }
    loopback::RawHttpResponder m_http;
};

TEST_F(LotteryWorld, TheHudsButtonAsksForTheCodesAndOpensThePanelWithThemDrawn)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The world's start hands the lottery the server's clock; the test's own stands in.
    Dax::CPlatformActivity::SetServerClock(&TestNow);
    Dax::CPlatformActivity* lottery = Dax::CPlatformActivity::GetInstance();
    ASSERT_NE(lottery, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return lottery->GetButtonWindow() && lottery->GetButtonWindow()->isVisible(); }))
        << "inside its period the button shows";
    Dax::CWidget* button = dynamic_cast<Dax::CWidget*>(lottery->GetButtonWindow()->GetChild("batch_btn_add_d1"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(DrawnIn(button).empty()) << "the button is drawn on the HUD";

    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    ASSERT_NE(login, nullptr);
    // The name holds both an ampersand and a space. Sent raw, the ampersand would end the u field
    // and start another; escaped, the two become %26 and %20.
    login->m_strAccountName = "a&b c";
    // The answer is queued before the tap. Its key ends up in static_txt3, key2 in static_txt10
    // and point in static_txt5.
    m_http.enqueue(loopback::RawHttpResponse::Ok("{\"key\":\"R-9\",\"point\":\"42\",\"key2\":\"A-9\"}"));
    Tap(button);
    ASSERT_TRUE(FramesUntil([&] { return lottery->GetPanel() != nullptr; }));
    const std::vector<loopback::RawHttpRequest> seen = m_http.requests();
    ASSERT_EQ(seen.size(), 1u);
    const std::string escaped = "/key?u=a%26b%20c&r=";
    // compare() gives 0 when the target begins with the escaped text.
    EXPECT_EQ(seen[0].target.compare(0, escaped.size(), escaped), 0)
        << "the user name escaped, so it adds no field: " << seen[0].target;
    EXPECT_NE(seen[0].target.find("&r=" + std::to_string(Hero()->GetEntityID()) + "&p="), std::string::npos)
        << seen[0].target;
    Frames(1);
    Dax::CWidgetForm* panel = lottery->GetPanel();
    EXPECT_EQ(Text(panel, "static_txt3"), "R-9");
    EXPECT_EQ(Text(panel, "static_txt10"), "A-9");
    EXPECT_EQ(Text(panel, "static_txt5"), "42");
    EXPECT_FALSE(DrawnIn(panel->GetChild("static_txt3")).empty()) << "the role code is drawn";
    EXPECT_FALSE(DrawnIn(panel->GetChild("static_txt10")).empty());

    Tap(dynamic_cast<Dax::CWidget*>(panel->GetChild("currency_btn_close_u21")));
    ASSERT_TRUE(FramesUntil([&] { return lottery->GetPanel() == nullptr; }));
}

}  // namespace
}  // namespace lotteryworld
