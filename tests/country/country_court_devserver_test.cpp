// The dev server's court and vote against the running client: the court page's request is
// answered with the demo's court and a vote period, a vote ends the period with its buff's
// win, and the salary is answered with a tip. The base package carries the panels' layouts.

#include "CountryPanelKit.h"

#include "devserver/CountryCourtPlay.h"
#include "../hud/DemoAssets.h"
#include "fixtures/BuffTables.h"
#include "loopback/ProtocolServer.h"

using namespace countrypaneltest;

namespace {

using devserver::CountryCourtResponder;

class CountryCourtRun : public CountryPanelTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        CountryPanelTest::HeroRecord(record);
        record.country = CountryCourtResponder::kCountry;
    }
    void WriteAssets() override
    {
        CountryPanelTest::WriteAssets();
        ASSERT_TRUE(devserver::WriteCountryCourtContent(m_assets));
        ASSERT_TRUE(fixtures::WriteBuffTable(m_assets, fixtures::DemoBuffRows()));
    }
    // Answers the n-th request of an id the client sent, as the dev server's chain does.
    void Answer(uint32_t id, size_t n = 1)
    {
        const std::vector<loopback::ReceivedFrame> frames = AtServer(id, n);
        ASSERT_GE(frames.size(), n) << id;
        const std::string reply = m_responder.answer(frames[n - 1]);
        ASSERT_FALSE(reply.empty()) << id;
        ASSERT_TRUE(m_game.send(reply));
    }
    CountryCourtResponder m_responder;
};

TEST_F(CountryCourtRun, TheCourtPageShowsTheDemoCourtAndAVoteEndsThePeriod)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(JoinGuild(CountryCourtResponder::kKingGuild));
    ASSERT_NO_FATAL_FAILURE(Open());
    const size_t refreshes = HandledCount(MsgId::kCountryPanelRefresh);
    ASSERT_NO_FATAL_FAILURE(Answer(MsgId::kGuideQuery));
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kCountryPanelRefresh) > refreshes; }));
    ASSERT_TRUE(FramesUntil([&] { return Window("main_toupiao") != nullptr; })) << "the vote period's button";
    Frames(1);
    Dax::CWidgetForm* window = Country();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shows(window, "static_txt_king", CountryCourtResponder::kKingName));
    EXPECT_TRUE(Shows(window, "static_txt_bangpai", CountryCourtResponder::kKingGuildName));
    EXPECT_EQ(Text(window, "static_txt_queen"), "芈月");
    EXPECT_EQ(Picture(window, "wanghou_01"), "wanghou_1.png") << "the king's flag is 1";
    EXPECT_TRUE(Has(FramesIn(Child<Dax::CWidget>(window, "wanghou_01")), "wanghou_1.png"));

    // Opened again, now that the king guild is known: its salary, answered with a tip.
    Post(MsgId::kCountryPanelClose);
    ASSERT_TRUE(FramesUntil([&] { return Country() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(Open());
    window = Country();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Child<Dax::CButton>(window, "currency_btn413")->GetIsEnable());
    Tap(Child<Dax::CButton>(window, "currency_btn413"));
    const size_t tips = HandledCount(109101);
    ASSERT_NO_FATAL_FAILURE(Answer(MsgId::kCountrySalary));
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(109101) > tips; }));
    EXPECT_EQ(m_responder.salaries(), 1);

    // The HUD button (the panel closed: it covers the screen), the window, one vote: the
    // period ends with that buff's win.
    Post(MsgId::kCountryPanelClose);
    ASSERT_TRUE(FramesUntil([&] { return Country() == nullptr; }));
    Tap(Child<Dax::CButton>(Window("main_toupiao"), "mainUI_btn_toupiao_u1"));
    ASSERT_NO_FATAL_FAILURE(Answer(MsgId::kCountryVoteAsk));
    Dax::CWidgetForm* vote = Window("country_zhengba_toupiao");
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(Vote()->GetSelectedBuff(), 2101);
    Tap(Child<Dax::CButton>(vote, "currency_btn411"));
    ASSERT_NO_FATAL_FAILURE(Answer(MsgId::kCountryVoteCast));
    ASSERT_TRUE(FramesUntil([&] { return Window("country_zhengba_depiao") != nullptr; }));
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetCountryDebuff(), 2101);
    EXPECT_EQ(Text(Window("country_zhengba_depiao"), "static_txt9"), "1");
    EXPECT_EQ(Window("country_zhengba_toupiao"), nullptr);
}

// The panels' layouts and sheets as the base package carries them.
class CountryCourtPackage : public CountryCourtRun {
protected:
    void WriteAssets() override
    {
        CountryCourtRun::WriteAssets();
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"ui/960X640/country.ui", "ui/960X640/country_tianxia.ui", "ui/960X640/country_tianxia_guize.ui",
             "ui/960X640/main_toupiao.ui", "ui/960X640/country_zhengba_toupiao.ui",
             "ui/960X640/country_zhengba_depiao.ui", "ui/country.plist", "ui/tianxiadashi.plist",
             "ui/currency_toupiao.plist"},
            [this](const std::string& name) { return Asset(name); }));
    }
};

TEST_F(CountryCourtPackage, ThePackagesLayoutsBuildTheCourtAndTheRealmMap)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Country(), nullptr) << "every court widget is in the package's layout";
    ASSERT_NO_FATAL_FAILURE(Answer(MsgId::kGuideQuery));
    ASSERT_TRUE(FramesUntil([&] { return Text(Country(), "static_txt_king") == CountryCourtResponder::kKingName; }));
    Tap(Child<Dax::CButton>(Country(), "currency_btn501"));
    ASSERT_NE(Panel()->GetTianxia()->GetForm(), nullptr);
}

} // namespace
