// The in-zone quit button and the quit box in the running client: the zone object base
// brings the button up on entering a zone map; its tap opens the box or the description
// tip by zone, and the box's buttons are read at the loopback server and in the hub's queue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/zone/ZoneBase.h"
#include "StoryZoneKit.h"

namespace {

using storyzone::StoryZoneTest;

// Takes the quit button and the quit box through a zone entry, a tap and the requests that follow.
// Each test enters the world and moves to a zone map, then looks the live windows up again through
// the helpers, because a transfer or a tap may have removed them. What a tap causes is read in two
// places: the messages handled on the client since the last TakeHandled, and the frames received
// by the server. The derived fixtures change the word table or the box layout before the client
// enters the world.
class StoryQuit : public StoryZoneTest {
protected:
    void SetUp() override
    {
        StoryZoneTest::SetUp();
        Words({103610016, 103610043, 111300057});
        if (m_withTexts)
            Words({103610041, 103610042});
    }
    // Each step passes a null on, so a closed window, an absent widget and a widget of another
    // class all give null. Callers assert the result before they tap it.
    Dax::CButton* QuitTap()
    {
        Dax::CScenarioZoneQuitUI* quit = QuitButton();
        Dax::CWidgetForm* form = quit ? quit->GetWindow() : nullptr;
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild("currency_btn_carmine_u1")) : nullptr;
    }
    Dax::CButton* BoxButton(const char* name)
    {
        Dax::CScenarioZoneQuitBox* box = QuitBox();
        Dax::CWidgetForm* form = box ? box->GetWindow() : nullptr;
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild(name)) : nullptr;
    }
    void OpenBox()
    {
        // The count is taken before the post, so the wait ends on this opening and not on one
        // handled earlier. The assertions return from this helper alone, which is why callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        const size_t seen = HandledCount(MsgId::kStoryZoneQuitBoxOpen);
        Post(MsgId::kStoryZoneQuitBoxOpen);
        ASSERT_TRUE(UntilHandled(MsgId::kStoryZoneQuitBoxOpen, seen + 1));
        Frames(1);
        ASSERT_NE(QuitBox(), nullptr);
    }
    // Counts the direct children of the window layer with this name, so a duplicate window shows
    // as 2 where a lookup by name would still find just one. Without a window layer the result is
    // 0.
    static int Registered(const std::string& name)
    {
        int n = 0;
        for (engine::Node* child : Windows() ? Windows()->getChildren() : std::vector<engine::Node*>()) {
            Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
            n += form && form->GetName() == name ? 1 : 0;
        }
        return n;
    }
    // Read once, in SetUp: a derived fixture has to change it before it calls StoryQuit::SetUp.
    bool m_withTexts = true;
};

TEST_F(StoryQuit, TheButtonOpensTheBoxOrTheDescriptionTipByZone)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        int map;
        int zone;
        bool tip;  // 52 {zone, 1} instead of the box
    } cases[] = {{storyzone::kGoodMap, 1000, false}, {storyzone::kMeiHuaMap, 3004, false},
                 {storyzone::kFloodMap, 3005, true}};
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(TransferTo(c.map));
        Frames(2);
        Dax::CZoneBase* zone = Dax::CZoneManager::GetInstance()->GetCurZoneObj();
        ASSERT_NE(zone, nullptr);
        ASSERT_EQ(zone->GetZoneID(), c.zone);
        Dax::CButton* quit = QuitTap();
        ASSERT_NE(quit, nullptr) << c.zone;
        EXPECT_EQ(quit->GetText(), "t103610016");
        EXPECT_EQ(Registered("zone_main_quit"), 1);
        // Drops what the transfer itself had handled, so the lists below hold the effects of the
        // tap.
        TakeHandled();
        Tap(quit);
        Frames(2);
        const std::vector<hudtest::Handled> handled = TakeHandled();
        if (c.tip) {
            // The payload is five bytes: the zone as a big-endian 32-bit number, 00 00 0B BD for
            // 3005, then a single 1.
            EXPECT_EQ(Of(handled, MsgId::kZoneDescOpen),
                      std::vector<std::string>{loopback::BE32(3005) + std::string(1, '\1')});
            EXPECT_TRUE(Of(handled, MsgId::kStoryZoneQuitBoxOpen).empty());
            EXPECT_EQ(QuitBox(), nullptr);
        } else {
            EXPECT_EQ(Of(handled, MsgId::kStoryZoneQuitBoxOpen).size(), 1u) << c.zone;
            EXPECT_TRUE(Of(handled, MsgId::kZoneDescOpen).empty()) << c.zone;
            EXPECT_NE(QuitBox(), nullptr) << c.zone;
            // The box has to go before the next zone, as the last case expects that no box is up.
            Post(MsgId::kStoryZoneQuitBoxClose);
            Frames(1);
        }
        EXPECT_NE(QuitButton(), nullptr) << "the button window stays";
    }
    // Back on the ordinary map the button goes with the zone.
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    Frames(2);
    EXPECT_EQ(Registered("zone_main_quit"), 0);
}

TEST_F(StoryQuit, ConfirmLeavesTheZoneAndClosesWhileCancelOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(storyzone::kGoodMap));
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    Dax::CScenarioZoneQuitBox* box = QuitBox();
    ASSERT_NE(BoxButton("currency_btn_banner2_d1"), nullptr);
    EXPECT_EQ(BoxButton("currency_btn_banner2_d1")->GetText(), "t103610041");
    ASSERT_NE(BoxButton("currency_btn_banner2_d2"), nullptr);
    EXPECT_EQ(BoxButton("currency_btn_banner2_d2")->GetText(), "t103610042");
    EXPECT_EQ(TextOf(box->GetWindow()->GetChild("static_txt_xx")), "t103610043");
    Frames(1);
    EXPECT_TRUE(Drawn(box->GetWindow()->GetChild("static_txt_xx")));

    // A second 381 neither rebuilds nor adds a box.
    Dax::CWidgetForm* form = box->GetWindow();
    // The logic object and its form are both compared by address: a rebuilt box would show the
    // same texts but could have another form.
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    EXPECT_EQ(QuitBox(), box);
    EXPECT_EQ(QuitBox()->GetWindow(), form);
    EXPECT_EQ(Registered("zone_quit"), 1);

    TakeHandled();
    Tap(BoxButton("currency_btn_banner2_d2"));
    Frames(2);
    // The filter also names the two messages a confirm can post, so the single entry proves that
    // cancel posts neither.
    EXPECT_EQ(TakeHandledOf({MsgId::kStoryZoneQuitBoxClose, MsgId::kFourBeastsRewardClose, MsgId::kNoticeClient}),
              std::vector<unsigned int>{MsgId::kStoryZoneQuitBoxClose});
    EXPECT_EQ(QuitBox(), nullptr);
    EXPECT_EQ(Registered("zone_quit"), 0);

    const struct {
        bool sandTeam;
        std::vector<unsigned int> posted;
    } cases[] = {
        {false, {MsgId::kStoryZoneQuitBoxClose, MsgId::kFourBeastsRewardClose}},
        {true, {MsgId::kStoryZoneQuitBoxClose, MsgId::kNoticeClient, MsgId::kFourBeastsRewardClose}},
    };
    // The server's list of leave requests grows over the whole test, so the expected size rises by
    // one for each confirm. A size of 1 after the first confirm also shows that the earlier cancel
    // sent nothing.
    size_t leaves = 0;
    for (const auto& c : cases) {
        Post(MsgId::kScbzTeamInZone, std::string(1, c.sandTeam ? '\1' : '\0'));
        Frames(1);
        ASSERT_NO_FATAL_FAILURE(OpenBox());
        TakeHandled();
        Tap(BoxButton("currency_btn_banner2_d1"));
        Frames(2);
        const std::vector<hudtest::Handled> handled = TakeHandled();
        std::vector<unsigned int> ids;
        for (const hudtest::Handled& h : handled)
            if (h.id == MsgId::kStoryZoneQuitBoxClose || h.id == MsgId::kNoticeClient ||
                h.id == MsgId::kFourBeastsRewardClose)
                ids.push_back(h.id);
        // The order counts too: with a sand team the notice stands between the two closes.
        EXPECT_EQ(ids, c.posted) << c.sandTeam;
        EXPECT_EQ(NoticesIn(handled, "t111300057"), c.sandTeam ? 1u : 0u);
        ++leaves;
        const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kLeaveZoneRequest, leaves);
        ASSERT_EQ(sent.size(), leaves) << "only the confirm asks to leave";
        EXPECT_TRUE(sent.back().payload.empty());
        EXPECT_EQ(QuitBox(), nullptr);
    }
}

TEST_F(StoryQuit, TheButtonWithoutAZoneObjectDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(storyzone::kGoodMap));
    Dax::CScenarioZoneQuitUI* quit = QuitButton();
    ASSERT_NE(quit, nullptr);
    // A map change onto no map has begun: the zone object is gone, the button's window
    // goes only on a later frame.
    Hero()->SetMapID(0);
    CCMapChanged leaving;
    leaving.nPhase = 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(leaving);
    ASSERT_EQ(Dax::CZoneManager::GetInstance()->GetCurZoneObj(), nullptr);
    TakeHandled();
    // The handler is called directly with the button that is still there, which tests its own
    // check for a zone object without depending on a tap reaching the window.
    quit->OnExit(QuitTap());
    Frames(2);
    const std::vector<hudtest::Handled> handled = TakeHandled();
    EXPECT_TRUE(Of(handled, MsgId::kStoryZoneQuitBoxOpen).empty());
    EXPECT_TRUE(Of(handled, MsgId::kZoneDescOpen).empty());
    EXPECT_EQ(QuitBox(), nullptr);
    EXPECT_TRUE(AtServer(MsgId::kLeaveZoneRequest).empty());
}

class StoryQuitWithoutTexts : public StoryQuit {
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which decides there whether the two button words are
        // added.
        m_withTexts = false;
        StoryQuit::SetUp();
    }
};

TEST_F(StoryQuitWithoutTexts, TheBoxButtonsFallBackToSureAndCancel)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(storyzone::kGoodMap));
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    ASSERT_NE(BoxButton("currency_btn_banner2_d1"), nullptr);
    EXPECT_EQ(BoxButton("currency_btn_banner2_d1")->GetText(), "Sure");
    ASSERT_NE(BoxButton("currency_btn_banner2_d2"), nullptr);
    EXPECT_EQ(BoxButton("currency_btn_banner2_d2")->GetText(), "Cancel");
}

class StoryQuitBroken : public StoryQuit {
protected:
    void SetUp() override
    {
        StoryQuit::SetUp();
        // The first list names widgets left out of the box layout. The confirm button stays in, so
        // the test can still leave the zone with it.
        m_cuts[uiw::kStoryZoneQuitBoxLayout] = uiw::LayoutCuts{{"currency_btn_banner2_d2", "static_txt_xx"}, {}};
    }
};

TEST_F(StoryQuitBroken, MissingWidgetsAreSkippedAndTheRestWorks)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(storyzone::kGoodMap));
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    EXPECT_EQ(BoxButton("currency_btn_banner2_d2"), nullptr);
    ASSERT_NE(BoxButton("currency_btn_banner2_d1"), nullptr);
    Tap(BoxButton("currency_btn_banner2_d1"));
    Frames(2);
    EXPECT_EQ(AtServer(MsgId::kLeaveZoneRequest, 1).size(), 1u);
    EXPECT_EQ(QuitBox(), nullptr);
}

} // namespace
