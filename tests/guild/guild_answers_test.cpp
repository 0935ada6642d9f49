// Join applications and invitations through the hub: what the manager keeps of 121104 and
// 121105, the answer dialog the HUD's guild-message button opens (10021, 10023), and the
// answers 121207 the server gets.

#include "GuildKit.h"

namespace {

using guildtest::GuildTest;

// Sends applications and invitations as raw server frames, opens a popup by posting its event id,
// then reads the popup and the frames that reached the server. Both kinds of entry show in the one
// window faction_yaoqing, so a test has to know which id it posted last.
class GuildAnswersTest : public GuildTest {
protected:
    // The id goes into both applicantId and the summary. With the default kind 0 the entry is
    // offered for keeping, with 2 it is taken back. A fatal assertion leaves only the function it
    // stands in, hence the wrapper here and again at the callers.
    void Apply(uint64_t id, const std::string& name, uint16_t level, uint8_t kind = 0)
    {
        loopback::GuildApplication a;
        a.applicantId = id;
        a.applicantName = name;
        a.applicantLevel = level;
        a.summary.id = id;
        ASSERT_NO_FATAL_FAILURE(SendRaw(121104, loopback::GuildApplicationPayload(kind, a)));
    }
    // The inviter's id travels only in the summary. The name is built from it, so inviter 77 is
    // shown as 掌门77, and the level is fixed at 60.
    void Invite(uint64_t inviter, uint64_t guild, const std::string& guildName, uint8_t kind = 0)
    {
        loopback::GuildInvitation i;
        i.guildId = guild;
        i.guildName = guildName;
        i.inviterName = "掌门" + std::to_string(inviter);
        i.inviterLevel = 60;
        i.summary.id = inviter;
        ASSERT_NO_FATAL_FAILURE(SendRaw(121105, loopback::GuildInvitationPayload(kind, i)));
    }
    // Passing means the event was handled, not that a window appeared: with nothing pending, or
    // without a layout, Dialog() is still null afterwards. Earlier handled events are taken out
    // first, so that a previous run of the same id cannot end the wait.
    void Open(unsigned int id)
    {
        TakeHandled();
        Post(id);
        ASSERT_TRUE(UntilHandled(id));
    }
    Dax::CWidgetForm* Dialog() { return Window("faction_yaoqing"); }
    // A closed window, an absent child and a child of another type all give the "<missing ...>"
    // text, so a comparison fails with the child's name instead of crashing on null.
    std::string DialogText(const char* name)
    {
        Dax::CWidgetForm* d = Dialog();
        Dax::CStaticText* t = d ? dynamic_cast<Dax::CStaticText*>(d->GetChild(name)) : nullptr;
        return t ? t->GetText() : std::string("<missing ") + name + ">";
    }
    Dax::CButton* DialogButton(const char* name)
    {
        Dax::CWidgetForm* d = Dialog();
        return d ? dynamic_cast<Dax::CButton*>(d->GetChild(name)) : nullptr;
    }
    // The answer as our writer would put it: guild, player, answer byte.
    static std::string Answer(uint64_t guild, uint64_t player, uint8_t yes)
    {
        // The count-and-character constructor keeps a zero byte, which a refusal needs. A C string
        // literal would end before it.
        return loopback::GuildPlayerGuildPayload(guild, player) + std::string(1, static_cast<char>(yes));
    }
};

// The second argument of OwnGuild decides here: the same application is dropped with 0 and kept
// with 2.
TEST_F(GuildAnswersTest, OnlyTheLeaderAndDeputyKeepApplicationsAndASecondReplacesTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild(100, 0)));
    ASSERT_NO_FATAL_FAILURE(Apply(901, "侠客", 30));
    EXPECT_EQ(Guilds().ApplyNum(), 0) << "a plain member keeps none";
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild(100, 2)));
    ASSERT_NO_FATAL_FAILURE(Apply(901, "侠客", 30));
    // Same applicant, new level: entries are keyed by applicant id, so the count stays 1 and the
    // lookup returns level 31, not 30.
    ASSERT_NO_FATAL_FAILURE(Apply(901, "侠客", 31));
    EXPECT_EQ(Guilds().ApplyNum(), 1);
    ASSERT_NE(Guilds().GetApplyByUserId(901), nullptr);
    EXPECT_EQ(Guilds().GetApplyByUserId(901)->applicantLevel, 31);
    EXPECT_EQ(Guilds().GetApplyByUserId(0), nullptr);
    // Kind 2 withdraws it, as a withdrawn invitation does.
    ASSERT_NO_FATAL_FAILURE(Apply(901, "侠客", 31, 2));
    EXPECT_EQ(Guilds().ApplyNum(), 0);
}

TEST_F(GuildAnswersTest, TheApplicationDialogShowsTheSmallestIdAndTheAnswerReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild()));
    ASSERT_NO_FATAL_FAILURE(Apply(905, "乙", 40));
    // The smaller id arrives second, so seeing 甲 first shows that the order follows the id and not
    // the arrival.
    ASSERT_NO_FATAL_FAILURE(Apply(903, "甲", 33));
    ASSERT_NO_FATAL_FAILURE(Open(10021));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->getZOrder(), 70);
    EXPECT_EQ(DialogText("static_txt2"), "甲");
    // The level is put directly before the text id, so level 33 reads 33t101520007.
    EXPECT_EQ(DialogText("static_txt4"), "33t101520007");
    EXPECT_EQ(DialogText("static_txt5"), "t101720064");
    ASSERT_NE(DialogButton("currency_btn211"), nullptr);
    EXPECT_EQ(DialogButton("currency_btn211")->GetText(), "t102510137");
    // GetText proves only what is stored. A frame has to run before the drawn output can be
    // checked.
    Frames(1);
    EXPECT_FALSE(DrawnIn(Dialog()->GetChild("static_txt2")).empty()) << "the applicant's name is drawn";

    Tap(DialogButton("currency_btn211"));
    const std::vector<loopback::ReceivedFrame> sent = AtServer(121207, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, Answer(100, 903, 1));
    ASSERT_TRUE(UntilHandled(10022));
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    // Accepting an application removes that applicant alone and 905 stays pending, whereas
    // accepting an invitation clears the whole list.
    EXPECT_EQ(Guilds().ApplyNum(), 1);
    // The next one shows when the dialog is opened again; refusing sends 0.
    ASSERT_NO_FATAL_FAILURE(Open(10021));
    EXPECT_EQ(DialogText("static_txt2"), "乙");
    Tap(DialogButton("currency_btn212"));
    // AtServer returns all frames of that id since the test began, so the refusal is the second
    // entry.
    const std::vector<loopback::ReceivedFrame> refused = AtServer(121207, 2);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[1].payload, Answer(100, 905, 0));
    EXPECT_EQ(Guilds().ApplyNum(), 0);
    // With none pending, 10021 opens no dialog.
    Frames(2);
    ASSERT_NO_FATAL_FAILURE(Open(10021));
    EXPECT_EQ(Dialog(), nullptr);
}

// The guild name is made of format specifiers. Were it used as a format string, %s and %n would
// read or write through arguments that do not exist, so it has to come out literally.
TEST_F(GuildAnswersTest, AnInvitationsGuildNameShowsAsWrittenAndTheViewAsksForTheInviter)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Invite(77, 555, "%s%n"));
    ASSERT_NO_FATAL_FAILURE(Open(10023));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(DialogText("static_txt5"), "%s%n邀请你加入");
    EXPECT_EQ(DialogText("static_txt2"), "掌门77");
    EXPECT_EQ(DialogText("static_txt4"), "60t101520007");
    Tap(DialogButton("currency_btn213"));
    const std::vector<loopback::ReceivedFrame> views = AtServer(103203, 2);
    ASSERT_EQ(views.size(), 2u);
    // The helper writes two 64-bit ids, and its first eight bytes are 77 in wire order. One tap
    // sends two requests for that player, ending in byte 0 and then byte 1.
    EXPECT_EQ(views[0].payload, loopback::GuildPlayerGuildPayload(77, 0).substr(0, 8) + std::string(1, '\x00'));
    EXPECT_EQ(views[1].payload, loopback::GuildPlayerGuildPayload(77, 0).substr(0, 8) + std::string(1, '\x01'));
    Open(10024);
    EXPECT_EQ(Dialog(), nullptr);
}

// Invitations arrive as 72, 71, 73 and the current inviter is 71, again the smallest id. The
// answer pairs that inviter with guild 501, and accepting drops the other two as well.
TEST_F(GuildAnswersTest, AcceptingOneOfThreeLeavesNoneRefusingTheOnlyOneLeavesNone)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Invite(72, 502, "乙派"));
    ASSERT_NO_FATAL_FAILURE(Invite(71, 501, "甲派"));
    ASSERT_NO_FATAL_FAILURE(Invite(73, 503, "丙派"));
    EXPECT_EQ(Guilds().InviteNum(), 3);
    ASSERT_NO_FATAL_FAILURE(Open(10023));
    EXPECT_EQ(Guilds().GetCurrentInviter(), 71u);
    Tap(DialogButton("currency_btn211"));
    const std::vector<loopback::ReceivedFrame> sent = AtServer(121207, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, Answer(501, 71, 1));
    EXPECT_EQ(Guilds().InviteNum(), 0);
    ASSERT_TRUE(UntilHandled(10024));
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);

    ASSERT_NO_FATAL_FAILURE(Invite(74, 504, "丁派"));
    ASSERT_NO_FATAL_FAILURE(Open(10023));
    Tap(DialogButton("currency_btn212"));
    const std::vector<loopback::ReceivedFrame> refused = AtServer(121207, 2);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[1].payload, Answer(504, 74, 0));
    EXPECT_EQ(Guilds().InviteNum(), 0);
    // With no invitation left, the current inviter reads 0.
    EXPECT_EQ(Guilds().GetCurrentInviter(), 0u);
}

// Kind 2 for inviter 71 takes out the stored entry and is not stored itself, which leaves only 72.
TEST_F(GuildAnswersTest, AWithdrawnInvitationRemovesThePendingOneAndStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Invite(71, 501, "甲派"));
    ASSERT_NO_FATAL_FAILURE(Invite(72, 502, "乙派"));
    ASSERT_NO_FATAL_FAILURE(Invite(71, 501, "甲派", 2));
    EXPECT_EQ(Guilds().InviteNum(), 1);
    EXPECT_EQ(Guilds().GetInviteByUserId(71), nullptr);
    EXPECT_NE(Guilds().GetInviteByUserId(72), nullptr);
    // A cut invitation is dropped whole.
    loopback::GuildInvitation i;
    i.guildId = 503, i.guildName = "丙派", i.summary.id = 73;
    const std::string whole = loopback::GuildInvitationPayload(0, i);
    // The payload is one byte short. The count stays at 1, so an entry that cannot be read to its
    // end must not be stored half filled.
    ASSERT_NO_FATAL_FAILURE(SendRaw(121105, whole.substr(0, whole.size() - 1)));
    EXPECT_EQ(Guilds().InviteNum(), 1);
}

// Replaces the asset step without calling the base version, so the dialog has no layout to load.
class GuildAnswersWithoutLayout : public GuildAnswersTest {
protected:
    void WriteAssets() override { m_noFlagConfig = true; }
};

TEST_F(GuildAnswersWithoutLayout, AMissingLayoutLeavesTheDialogClosedAndTheEntriesPending)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Invite(71, 501, "甲派"));
    // The event is still handled when the window cannot be built. The invitation must survive
    // that, or the player would lose it without having answered.
    ASSERT_NO_FATAL_FAILURE(Open(10023));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Guilds().InviteNum(), 1);
}

}  // namespace
