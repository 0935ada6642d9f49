// The guild creation form: the money and level conditions, the name hints, the name
// check and the create request.

#include "GuildPanelsKit.h"
#include "Logic/Guild/CGuildCreate.h"
#include "Utility/CLoginData.h"

namespace guildtest {
namespace {

// Holds a creation form attached to the guild page and calls its handlers directly. Money and
// level have to be set before Ready(), since the tests read the condition labels and the button as
// soon as the form is built.
class GuildCreateTest : public GuildPanelsTest {
protected:
    void Ready()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        m_create.reset(new Dax::CGuildCreate());
        m_create->CreateUserForm(Page());
        ASSERT_NE(m_create->GetForm(), nullptr);
    }
    void TearDown() override
    {
        // The form hangs from the page, so its owner is released before the base class takes the
        // world down.
        m_create.reset();
        // The login data is a singleton that outlives the test. Without the reset, platform 150
        // would carry over and let later tests send names that should be refused.
        if (Dax::CLoginData* login = Dax::CLoginData::GetInstance())
            login->m_nPlatformId = 0;
        GuildPanelsTest::TearDown();
    }
    Dax::CWidgetForm* Form() { return m_create->GetForm(); }
    Dax::CEditbox* Box(const char* name) { return W<Dax::CEditbox>(name, Form()); }
    // What a box shows, or a text no case expects when the form lacks the box.
    std::string Shown(const char* name)
    {
        Dax::CEditbox* box = Box(name);
        return box ? box->GetText() : "<missing " + std::string(name) + ">";
    }
    void Type(const std::string& name, const std::string& banner)
    {
        ASSERT_NE(Box("edit_box_bangname"), nullptr);
        ASSERT_NE(Box("edit_box_qiname"), nullptr);
        Box("edit_box_bangname")->SetText(name);
        Box("edit_box_qiname")->SetText(banner);
    }
    // What pressing create did: the sent request's names, or the notices.
    void Press()
    {
        // The frame lets events still waiting be handled, and they are then taken out, so whatever
        // is found afterwards comes from this press.
        Frames(1);
        TakeHandled();
        m_create->onClickCreateButton(W<Dax::CWidget>("currency_btn211", Form()));
    }

    // Null until Ready() has run. Form() and the helpers built on it dereference it, so tests that
    // skip Ready() must not use them.
    std::unique_ptr<Dax::CGuildCreate> m_create;
};

// Both values sit exactly on their limits, 100000 and 30. The next two tests take one off each,
// 99999 and 29, to fix the bounds from below.
TEST_F(GuildCreateTest, EnoughMoneyAndLevelEnableTheCreateButton)
{
    m_money = 100000;
    m_level = 30;
    ASSERT_NO_FATAL_FAILURE(Ready());
    EXPECT_EQ(Text("static_txt4", Form()), "t102510086");
    EXPECT_EQ(Text("static_txt5", Form()), "t102510085");
    EXPECT_FALSE(Red(W<Dax::CStaticText>("static_txt4", Form())));
    EXPECT_TRUE(Enabled("currency_btn211", Form()));
    EXPECT_EQ(Shown("edit_box_bangname"), "t101720121");
    EXPECT_EQ(Shown("edit_box_qiname"), "t101720120");
    ASSERT_NE(Box("edit_box_bangname"), nullptr);
    EXPECT_EQ(Box("edit_box_bangname")->GetMaxTextNum(), 12u);
    EXPECT_EQ(Form()->getParent(), Page());
}

TEST_F(GuildCreateTest, TooLittleMoneyIsShownInRedAndDisablesCreating)
{
    m_money = 99999;
    ASSERT_NO_FATAL_FAILURE(Ready());
    // An unmet condition gets a second text id appended and turns red. The level line stays plain,
    // which shows that the two are judged separately and that one failure is enough to disable the
    // button.
    EXPECT_EQ(Text("static_txt4", Form()), "t102510086t101720123");
    EXPECT_TRUE(Red(W<Dax::CStaticText>("static_txt4", Form())));
    EXPECT_EQ(Text("static_txt5", Form()), "t102510085");
    EXPECT_FALSE(Enabled("currency_btn211", Form()));
}

TEST_F(GuildCreateTest, TooLowALevelIsShownInRedAndDisablesCreating)
{
    // Twice the money needed, so that only the level can be what disables the button.
    m_money = 200000;
    m_level = 29;
    ASSERT_NO_FATAL_FAILURE(Ready());
    EXPECT_EQ(Text("static_txt5", Form()), "t102510085t101720123");
    EXPECT_TRUE(Red(W<Dax::CStaticText>("static_txt5", Form())));
    EXPECT_FALSE(Enabled("currency_btn211", Form()));
}

// One letter, digit or space is enough for a refusal, in the name or in the banner: 青龙a fails
// although two of its three characters are Chinese. On platform 150 the same table is sent in
// full.
TEST_F(GuildCreateTest, OnlyChineseNamesAreSentOutsideTheOpenPlatform)
{
    m_money = 100000;
    ASSERT_NO_FATAL_FAILURE(Ready());
    const struct {
        const char* name;
        const char* banner;
        bool sent;
    } cases[] = {
        {"青龙会", "龙旗", true}, {"abc", "龙旗", false},  {"A1", "龙旗", false},
        {"青 龙", "龙旗", false}, {"青龙a", "龙旗", false}, {"青龙会", "flag", false},
    };
    for (int platform : {0, 150}) {
        Dax::CLoginData::GetInstance()->m_nPlatformId = platform;
        for (const auto& c : cases) {
            // Sent() keeps earlier requests, so each case compares with the count before its own
            // press. A refusal has to leave that count unchanged.
            const size_t before = Sent(121201).size();
            ASSERT_NO_FATAL_FAILURE(Type(c.name, c.banner));
            Press();
            const bool expectSent = c.sent || platform == 150;
            if (expectSent) {
                const std::vector<std::string> sent = Sent(121201, before + 1);
                ASSERT_EQ(sent.size(), before + 1) << c.name;
                Dax::CDataBuff want;
                want.PushString(c.name);
                want.PushString(c.banner);
                // The form sends style 3000, the lowest one allowed.
                want.PushInt(3000);
                EXPECT_EQ(sent.back(), hudtest::Bytes(want)) << c.name << " on " << platform;
                Frames(2);
                EXPECT_EQ(HandledCount(10016), 1u) << "creating closes the guild window";
            } else {
                EXPECT_EQ(NoticesNow(), (std::vector<std::pair<int, std::string> >{{1, "t101720122"}})) << c.name;
                EXPECT_EQ(Sent(121201).size(), before) << c.name;
                EXPECT_EQ(Shown("edit_box_bangname"), c.name) << "the form keeps what was typed";
            }
            // Clears this case's events so that the next one does not count its notice or the
            // closing event 10016 again.
            TakeHandled();
        }
    }
}

TEST_F(GuildCreateTest, HintsEmptyOnATapAndComeBackWhenLeftEmpty)
{
    m_money = 100000;
    ASSERT_NO_FATAL_FAILURE(Ready());
    Dax::CEditbox* name = Box("edit_box_bangname");
    Dax::CEditbox* banner = Box("edit_box_qiname");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(banner, nullptr);
    // The tap handler receives the box's text and empties the box only if that text is the hint,
    // so a name already typed survives a tap.
    m_create->OnClickCreateEditboxGname("something else");
    EXPECT_EQ(name->GetText(), "t101720121");
    m_create->OnClickCreateEditboxGname(name->GetText());
    EXPECT_EQ(name->GetText(), "");
    // Leaving an empty box brings back that box's own hint, and the pointer tells which one it is.
    // A null box is accepted and ignored.
    m_create->OnDetachEditbox(name);
    EXPECT_EQ(name->GetText(), "t101720121");
    m_create->OnClickCreateEditboxfname(banner->GetText());
    EXPECT_EQ(banner->GetText(), "");
    m_create->OnDetachEditbox(banner);
    EXPECT_EQ(banner->GetText(), "t101720120");
    m_create->OnDetachEditbox(nullptr);
    // A hint still showing counts as no name.
    name->SetText("青龙会");
    // The name is now a valid one and only the banner still holds its hint, which is enough to
    // refuse the request.
    Press();
    EXPECT_EQ(NoticesNow(), (std::vector<std::pair<int, std::string> >{{1, "t101720122"}}));
    EXPECT_TRUE(Sent(121201).empty());
}

TEST_F(GuildCreateTest, TheStyleIsKeptWithinItsRange)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        int style, sent;
    } cases[] = {{2999, 3000}, {3000, 3000}, {3500, 3500}, {3501, 3000}, {-5, 3000}};
    size_t n = 0;
    for (const auto& c : cases) {
        Dax::CGuildCreate::CreateGuild("名", "旗", c.style);
        const std::vector<std::string> sent = Sent(121201, ++n);
        ASSERT_EQ(sent.size(), n);
        Dax::CDataParse p(sent.back().data(), static_cast<unsigned int>(sent.back().size()), true);
        // The name and the banner come before the style and are read only to get past them.
        p.ReadString();
        p.ReadString();
        EXPECT_EQ(p.ReadINT(), c.sent) << c.style;
    }
}

TEST_F(GuildCreateTest, NoPageOrNoLayoutLeavesNoForm)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGuildCreate create;
    create.CreateUserForm(nullptr);
    EXPECT_EQ(create.GetForm(), nullptr);
    // A result of 0 means the file existed and is now gone, so the missing form below is due to
    // the layout and not to a wrong path.
    ASSERT_EQ(std::remove(Asset("ui/960X640/faction_jianli.ui").c_str()), 0);
    create.CreateUserForm(Page());
    EXPECT_EQ(create.GetForm(), nullptr);
    ASSERT_NE(Page(), nullptr);
    // A failed build must not leave a half-made child on the page.
    EXPECT_EQ(Page()->getChildren().size(), 0u);
}

}  // namespace
}  // namespace guildtest
