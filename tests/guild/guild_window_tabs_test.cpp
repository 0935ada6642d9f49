// The guild window with its development tab and its creation form, opened from the row's
// guild button: the tab is built into its page, the window's messages reach it, the
// diplomacy requests it keeps make the HUD's count, and a hero without a guild creates one.

#include "GuildPanelsKit.h"
#include "Logic/Guild/CGuildCreate.h"
#include "Logic/Guild/CGuildUI.h"
#include "loopback/GuildDiplomacyMessages.h"
#include "ui/GuildLayouts.h"

namespace guildtest {
namespace {

class GuildWindowTabsTest : public GuildPanelsTest {
protected:
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(GuildPanelsTest::WriteAssets());
        ASSERT_TRUE(uiw::SaveGuildLayouts(m_assets, m_cuts));
    }
    static Dax::CGuildUI& Window() { return *Dax::CGuildManager::GetInstance()->GetGuildUI(); }
    static Dax::CGuildGrow& Tab() { return *Window().GetGrow(); }
    template <class T>
    static T* InFrame(const char* name)
    {
        Dax::CWidgetForm* frame = Window().GetWindow();
        return frame ? dynamic_cast<T*>(frame->GetChild(name)) : nullptr;
    }
    template <class T>
    static T* InTab(const char* name)
    {
        Dax::CWidgetForm* main = Tab().GetMainForm();
        return main ? dynamic_cast<T*>(main->GetChild(name)) : nullptr;
    }
    static std::string TabText(const char* name)
    {
        Dax::CStaticText* t = InTab<Dax::CStaticText>(name);
        return t ? t->GetText() : std::string("<missing ") + name + ">";
    }
    void Send(unsigned int id, const std::string& payload)
    {
        TakeHandled();
        ServerSends(id, payload);
        ASSERT_TRUE(UntilHandled(id));
        Frames(2);
    }
    void Toggle()
    {
        TakeHandled();
        Post(10014);
        ASSERT_TRUE(UntilHandled(10014));
        Frames(2);
    }
    // The hero leads a guild with 5000 in funds and is in its member list.
    void InAGuild()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::UIGuildInfo g = SampleGuild();
        g.llStockGold = 5000;
        ASSERT_NO_FATAL_FAILURE(GiveGuild(g));
        loopback::GuildMember hero;
        hero.id = hudtest::kHeroId;
        hero.name = "hero";
        hero.office = 1;
        ASSERT_NO_FATAL_FAILURE(Send(121106, loopback::GuildMembersPayload(0, {hero})));
    }
    void OpenDevelopment()
    {
        ASSERT_NO_FATAL_FAILURE(Toggle());
        ASSERT_NE(Window().GetWindow(), nullptr);
        Dax::CCheckbox* box = InFrame<Dax::CCheckbox>("currency_2");
        ASSERT_NE(box, nullptr);
        Tap(box);
        Frames(2);
        ASSERT_EQ(Window().GetCurrentTabName(), "currency_2");
    }
};

TEST_F(GuildWindowTabsTest, TheDevelopmentTabIsBuiltIntoItsPageAndLeavesWithIt)
{
    ASSERT_NO_FATAL_FAILURE(InAGuild());
    ASSERT_NO_FATAL_FAILURE(OpenDevelopment());
    ASSERT_NE(Tab().GetMainForm(), nullptr) << "the window hands the tab its page and the hero's record";
    EXPECT_EQ(Tab().GetParentForm(), InFrame<Dax::CWidgetForm>("form_2"));
    EXPECT_EQ(TabText("static_txt2"), "5000");
    EXPECT_FALSE(InFrame<Dax::CWidgetForm>("form_chengyuan")->isVisible());
    Frames(1);
    EXPECT_FALSE(DrawnIn(InTab<Dax::CStaticText>("static_txt2")).empty());

    // The members tab closes the development tab; so does closing the window.
    Tap(InFrame<Dax::CCheckbox>("currency_1"));
    Frames(1);
    EXPECT_EQ(Tab().GetMainForm(), nullptr);
    Tap(InFrame<Dax::CCheckbox>("currency_2"));
    Frames(1);
    ASSERT_NE(Tab().GetMainForm(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(Window().GetWindow(), nullptr);
    EXPECT_EQ(Tab().GetMainForm(), nullptr);
}

TEST_F(GuildWindowTabsTest, TheGuildsRefreshAndTheContributionResultReachTheTab)
{
    ASSERT_NO_FATAL_FAILURE(InAGuild());
    ASSERT_NO_FATAL_FAILURE(OpenDevelopment());
    ASSERT_EQ(TabText("static_txt2"), "5000");
    // A new guild record posts the refresh of every tab; the development tab redraws on its own.
    Dax::UIGuildInfo g = SampleGuild();
    g.llStockGold = 7000;
    ASSERT_NO_FATAL_FAILURE(GiveGuild(g));
    Frames(2);
    EXPECT_EQ(TabText("static_txt2"), "7000");

    // The contribution result gives the submit button back either way; only success redraws.
    const struct {
        int result;
        const char* funds;
        bool notice;
    } cases[] = {{1, "old", true}, {0, "7000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Dax::CButton* submit = InTab<Dax::CButton>("currency_btn212");
        ASSERT_NE(submit, nullptr);
        submit->SetIsEnable(false);
        InTab<Dax::CStaticText>("static_txt2")->SetText("old");
        ASSERT_NO_FATAL_FAILURE(Send(121114, loopback::GuildResultPayload(static_cast<uint8_t>(c.result))));
        Frames(2);
        EXPECT_TRUE(submit->GetIsEnable());
        EXPECT_EQ(TabText("static_txt2"), c.funds);
        bool shown = false;
        for (const auto& n : Notices())
            shown = shown || n.second == "t101720010";
        EXPECT_EQ(shown, c.notice);
    }
}

TEST_F(GuildWindowTabsTest, ADiplomacyRequestCountsOnTheHudAndOpensItsPanel)
{
    ASSERT_NO_FATAL_FAILURE(InAGuild());
    Dax::CGuildManager& guilds = *Dax::CGuildManager::GetInstance();
    EXPECT_EQ(guilds.waijiaoNum(), 0);
    // The server's list names guild 9; its alliance request waits in the tab.
    loopback::GuildRecord nine;
    nine.id = 9;
    nine.name = "九帮";
    nine.leaderName = "九帮主";
    ASSERT_NO_FATAL_FAILURE(Send(121103, loopback::GuildListPayload(0, {nine})));
    ASSERT_NE(Window().GetGuildInfo(9), nullptr);
    ASSERT_NO_FATAL_FAILURE(Send(121118, loopback::DiplomacyEventPayload(0, 3, 9)));
    EXPECT_EQ(Window().getWaiJiaoNum(), 1);
    EXPECT_EQ(guilds.waijiaoNum(), 1);

    // The HUD button's 10021 (no applications wait) opens the request panel; 10022 closes it.
    TakeHandled();
    Post(10021);
    ASSERT_TRUE(UntilHandled(10021));
    Frames(1);
    ASSERT_NE(Tab().GetRequestPanel(), nullptr) << "the guild list reached the tab";
    EXPECT_EQ(Tab().GetRequestGuildId(), 9u);
    TakeHandled();
    Post(10022);
    ASSERT_TRUE(UntilHandled(10022));
    Frames(1);
    EXPECT_EQ(Tab().GetRequestPanel(), nullptr);

    // The server ends the request: the count goes back to none.
    ASSERT_NO_FATAL_FAILURE(Send(121119, loopback::DiplomacyEndPayload(9)));
    EXPECT_EQ(guilds.waijiaoNum(), 0);
}

TEST_F(GuildWindowTabsTest, AHeroWithoutAGuildSeesTheCreationFormAndCreatesOne)
{
    m_money = 200000;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Window().GetWindow(), nullptr);
    Dax::CWidgetForm* form = Window().GetCreate()->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getParent(), InFrame<Dax::CWidgetForm>("form_1"));
    Dax::CStaticText* money = dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt4"));
    ASSERT_NE(money, nullptr);
    Frames(1);
    EXPECT_FALSE(DrawnIn(money).empty());

    // The guild list tab drops the form; the first tab builds it again.
    Tap(InFrame<Dax::CCheckbox>("currency_2"));
    Frames(1);
    EXPECT_EQ(Window().GetCreate()->GetForm(), nullptr);
    Tap(InFrame<Dax::CCheckbox>("currency_1"));
    Frames(1);
    form = Window().GetCreate()->GetForm();
    ASSERT_NE(form, nullptr);

    dynamic_cast<Dax::CEditbox*>(form->GetChild("edit_box_bangname"))->SetText("青龙会");
    dynamic_cast<Dax::CEditbox*>(form->GetChild("edit_box_qiname"))->SetText("龙旗");
    Dax::CWidget* create = form->GetChild("currency_btn211");
    ASSERT_NE(create, nullptr);
    TakeHandled();
    Tap(create);
    const std::vector<std::string> sent = Sent(121201, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataBuff want;
    want.PushString("青龙会");
    want.PushString("龙旗");
    want.PushInt(3000);
    EXPECT_EQ(sent[0], hudtest::Bytes(want));
    Frames(2);
    EXPECT_EQ(Window().GetWindow(), nullptr) << "creating closes the guild window";
    EXPECT_EQ(Window().GetCreate()->GetForm(), nullptr);
}

}  // namespace
}  // namespace guildtest
