// The guild notice and rename editors of the development tab.

#include "GuildPanelsKit.h"
#include "Utility/CLoginData.h"

namespace guildtest {
namespace {

// The tests set a box's text, press a button's handler and look at two results: the notices shown
// to the player and the requests at the server. A refused input gives a notice and no request, an
// accepted one the reverse.
class GuildNoticeTest : public GuildPanelsTest {
protected:
    void Ready(const std::string& name = "[龙]青龙会", const std::string& bulletin = "")
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::UIGuildInfo g = SampleGuild();
        g.strGuildName = name;
        g.strGuildBulletin = bulletin;
        // The guild must be in place before the window opens, because the editors are checked
        // right after Ready without any further update.
        GiveGuild(g);
        ASSERT_NO_FATAL_FAILURE(Open());
    }
    void TearDown() override
    {
        // The login data is a singleton, so the platform 150 set by the rename test could reach
        // later tests if it were not put back.
        if (Dax::CLoginData* login = Dax::CLoginData::GetInstance())
            login->m_nPlatformId = 0;
        GuildPanelsTest::TearDown();
    }
    // Looked up at each use and not kept, so no test holds a box from before a press that may have
    // rebuilt the page.
    Dax::CEditbox* Notice() { return W<Dax::CEditbox>("static_txt1", Grow().GetNoticeForm()); }
    Dax::CEditbox* Name() { return W<Dax::CEditbox>("edit_box2"); }
    // The text a request carried after the guild id.
    static std::string TextOf(const std::string& payload)
    {
        // The id has to be read first, since the string follows it in the payload. Reading it also
        // checks that the request names the hero's own guild.
        Dax::CDataParse p(payload.data(), static_cast<unsigned int>(payload.size()), true);
        EXPECT_EQ(p.ReadINT_64(), kOwnGuild);
        return p.ReadString();
    }
    std::vector<std::pair<int, std::string> > Press(void (Dax::CGuildGrow::*handler)(Dax::CWidget*))
    {
        Frames(1);
        // Drops whatever was handled before, so the list returned belongs to this press alone. An
        // empty list means the input was not refused.
        TakeHandled();
        (Grow().*handler)(nullptr);
        return NoticesNow();
    }
};

using NoticeList = std::vector<std::pair<int, std::string> >;

TEST_F(GuildNoticeTest, TheNameEditorShowsWhatFollowsTheTag)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    EXPECT_EQ(Grow().GetCurrentBangName(), "青龙会");
    Grow().closeUI();
    Dax::UIGuildInfo g = SampleGuild();
    // Without a bracketed tag nothing follows one, so the editor starts empty instead of showing
    // the full name.
    g.strGuildName = "青龙会";
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Name(), nullptr);
    EXPECT_EQ(Name()->GetText(), "");
    Name()->SetText("");
    // Leaving this box empty puts no hint into it, unlike the notice box.
    Grow().OnDetachEditboxGname(Name());
    EXPECT_EQ(Name()->GetText(), "");
    Name()->SetText("新名");
    Grow().OnDetachEditboxGname(Name());
    EXPECT_EQ(Name()->GetText(), "新名");
}

TEST_F(GuildNoticeTest, TheSameNoticeIsNotSentTwiceInARow)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NE(Notice(), nullptr);
    Notice()->SetText("abc");
    EXPECT_TRUE(Press(&Dax::CGuildGrow::OnClickModifyNotice).empty());
    // The text is compared with the last one sent and not with all earlier ones. The presses run
    // abc, abc, def, abc: the second is refused, the fourth passes because def came between, and
    // three requests arrive.
    EXPECT_EQ(Press(&Dax::CGuildGrow::OnClickModifyNotice), (NoticeList{{1, "t101720113"}}));
    ASSERT_NE(Notice(), nullptr);
    Notice()->SetText("def");
    EXPECT_TRUE(Press(&Dax::CGuildGrow::OnClickModifyNotice).empty());
    ASSERT_NE(Notice(), nullptr);
    Notice()->SetText("abc");
    EXPECT_TRUE(Press(&Dax::CGuildGrow::OnClickModifyNotice).empty());
    const std::vector<std::string> sent = Sent(121213, 3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(TextOf(sent[0]), "abc");
    EXPECT_EQ(TextOf(sent[1]), "def");
    EXPECT_EQ(TextOf(sent[2]), "abc");
    EXPECT_EQ(Grow().GetLastNotice(), "abc");
    ASSERT_NE(Notice(), nullptr);
    Notice()->SetText("");
    EXPECT_EQ(Press(&Dax::CGuildGrow::OnClickModifyNotice), (NoticeList{{1, "t101720112"}}));
}

TEST_F(GuildNoticeTest, TheGuildsOwnNoticeIsSentFirstTimeUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(Ready("[龙]青龙会", "今晚攻城"));
    // The guild's present notice does not count as the last one sent, so the first press goes
    // through with the text untouched.
    EXPECT_TRUE(Press(&Dax::CGuildGrow::OnClickModifyNotice).empty());
    const std::vector<std::string> sent = Sent(121213, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(TextOf(sent[0]), "今晚攻城");
}

TEST_F(GuildNoticeTest, TheNoticeHintGoesOnATapAndComesBackWhenLeftEmpty)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NE(Notice(), nullptr);
    Notice()->SetText("");
    Grow().OnDetachEditbox(Notice());
    EXPECT_EQ(Notice()->GetText(), "t101720117");
    // The tap handler gets the text now in the box and empties it when that is the hint.
    Grow().OnClickCreateEditbox(Notice()->GetText());
    EXPECT_EQ(Notice()->GetText(), "");
    Notice()->SetText("x");
    Grow().OnDetachEditbox(Notice());
    // A null box is accepted and leaves the typed text alone.
    Grow().OnDetachEditbox(nullptr);
    EXPECT_EQ(Notice()->GetText(), "x");
}

TEST_F(GuildNoticeTest, RenamesAreCheckedBeforeTheyAreSent)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // The current name is tested first, so 青龙会 gets its own notice on both platforms. Platform 150
    // skips the Chinese test: Tiger is refused on 0 and sent on 150. An empty name on 0 fails that
    // same test.
    const struct {
        const char* typed;
        int platform;
        const char* notice;  // null: sent
    } cases[] = {
        {"青龙会", 0, "t101720091"},  // the current name, before the Chinese test
        {"青龙会", 150, "t101720091"},
        {"白虎堂", 0, nullptr},
        {"Tiger", 0, "t101720090"},
        {"Tiger", 150, nullptr},
        {"", 0, "t101720090"},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        Dax::CLoginData::GetInstance()->m_nPlatformId = c.platform;
        ASSERT_NE(Name(), nullptr);
        Name()->SetText(c.typed);
        const NoticeList notices = Press(&Dax::CGuildGrow::OnClickModifyGuildName);
        if (c.notice) {
            EXPECT_EQ(notices, (NoticeList{{1, c.notice}})) << c.typed << " on " << c.platform;
        } else {
            EXPECT_TRUE(notices.empty()) << c.typed;
            ++sent;
            // Waits for the running total, 1 after 白虎堂 and 2 after Tiger. The newest request is
            // then the last in the list.
            const std::vector<std::string> all = Sent(121216, sent);
            ASSERT_EQ(all.size(), sent);
            EXPECT_EQ(TextOf(all.back()), c.typed);
        }
        ASSERT_NE(Name(), nullptr);
        EXPECT_EQ(Name()->GetText(), c.typed) << "the box keeps what was typed";
    }
    EXPECT_EQ(Sent(121216).size(), sent);
    Dax::CButton* rename = W<Dax::CButton>("currency_btn214");
    ASSERT_NE(rename, nullptr);
    rename->SetIsEnable(false);
    // The button is disabled by hand first, so finding it enabled afterwards can only come from
    // this call.
    Grow().GuildNameChange();
    EXPECT_TRUE(rename->GetIsEnable());
}

}  // namespace
}  // namespace guildtest
