// The fight-mode button and its list in the game world: the rows the list shows for
// the hero's team and guild, the toggle and the closes, the request that reaches the
// server and the image that follows only the hero's fight mode.
#include "HudControlKit.h"

namespace hudtest {
namespace {

// Opens the fight-mode list by message or by tap and checks its rows, its ways of closing, the
// request a chosen mode sends and the image on the button. Choosing and showing are separate
// paths: a tap on a row sends a request and closes the list, while the image changes only after
// the hero's own mode attribute does. OpenList and CloseList take the handled messages, post one,
// wait for it and run a frame before they look at the list.
class FightModeTest : public HudControlTest {
protected:
    // The message is a toggle, so the list must be closed beforehand. Sent to an open list it
    // would close it, and the last assertion would fail.
    void OpenList()
    {
        TakeHandled();
        Post(MsgId::kPKModeListToggle);
        ASSERT_TRUE(UntilHandled(MsgId::kPKModeListToggle));
        Frames(1);
        ASSERT_NE(PKList(), nullptr);
    }
    // Uses the plain close message, not the toggle, so it cannot open a list by mistake.
    void CloseList()
    {
        TakeHandled();
        Post(MsgId::kPKModeListClose);
        ASSERT_TRUE(UntilHandled(MsgId::kPKModeListClose));
        Frames(1);
        ASSERT_EQ(PKList(), nullptr);
    }
    // Gives null when the list is closed, the row was not built or its child is no button.
    Dax::CButton* EntryButton(int mode)
    {
        Dax::CWidgetForm* entry = PKList() ? PKList()->GetEntryWindow(mode) : nullptr;
        return entry ? dynamic_cast<Dax::CButton*>(entry->GetChild("pklist")) : nullptr;
    }
    // The button's mode image, "<missing>" without the button or its image.
    std::string ModeImage()
    {
        Dax::CStaticImage* image = PKButton() ? PKButton()->GetModeImage() : nullptr;
        return image ? image->GetStrImage() : "<missing>";
    }
};

TEST_F(FightModeTest, TheListShowsTheRowsOfTheHerosTeamAndGuildBelowTheTitle)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        unsigned long long team, guild;
        int rowOf[4];  // row below the title (1 = the first), 0 hidden
    };
    // Modes 0 and 3 are shown in each case, 1 needs a team and 2 needs a guild. Rows close up over
    // hidden ones: with a guild only, mode 2 moves up to row 2 and mode 3 to row 3.
    const Case cases[] = {
        {"neither team nor guild", 0, 0, {1, 0, 0, 2}},
        {"a guild only", 0, 77, {1, 0, 2, 3}},
        {"a team only", 55, 0, {1, 2, 0, 3}},
        {"team and guild", 55, 77, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero()->_SetTroopID(c.team);
        Hero()->_SetBanghuiID(c.guild);
        ASSERT_NO_FATAL_FAILURE(OpenList());
        Dax::CWidgetForm* title = PKList()->GetTitleWindow();
        ASSERT_NE(title, nullptr);
        ASSERT_NE(Window("form_zhandoumoshi"), nullptr);
        ASSERT_NE(PKList()->GetEntryWindow(1), nullptr);
        // The row height comes from an entry window, which exists even when it is hidden. The
        // check that follows matters, because a step of 0 would let rows lie on top of each other
        // unnoticed.
        const float step = PKList()->GetEntryWindow(1)->getContentSize().height;
        ASSERT_GT(step, 0.f);
        for (int mode = 0; mode < 4; ++mode) {
            Dax::CWidgetForm* entry = PKList()->GetEntryWindow(mode);
            ASSERT_NE(entry, nullptr) << mode;
            EXPECT_EQ(entry->isVisible(), c.rowOf[mode] != 0) << "mode " << mode;
            // A hidden row has no place to check; it only must not be visible.
            if (c.rowOf[mode] == 0)
                continue;
            EXPECT_FLOAT_EQ(entry->getPositionX(), title->getPositionX()) << "mode " << mode;
            // Lower rows have a smaller y. With a step of 30, row 3 stands 90 below the title.
            EXPECT_FLOAT_EQ(entry->getPositionY(), title->getPositionY() - step * c.rowOf[mode]) << "mode " << mode;
        }
        Dax::CStaticText* titleText = dynamic_cast<Dax::CStaticText*>(title->GetChild("static_txt"));
        ASSERT_NE(titleText, nullptr);
        EXPECT_EQ(titleText->GetText(), "t102310001");
        ASSERT_NE(EntryButton(3), nullptr);
        EXPECT_EQ(EntryButton(3)->GetText(), "t102320004");
        Dax::CStaticImage* icon =
            dynamic_cast<Dax::CStaticImage*>(PKList()->GetEntryWindow(3)->GetChild("mainUI_icon_peacemoshi1"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetStrImage(), "mainUI_icon_allmoshi.png");
        // The list is closed in each pass so that the next one opens it afresh with the new team
        // and guild.
        ASSERT_NO_FATAL_FAILURE(CloseList());
        EXPECT_EQ(Window("form_zhandoumoshi"), nullptr) << "the list's windows leave the registry";
        EXPECT_EQ(Window("form_zhandoumoshilist"), nullptr);
    }
}

TEST_F(FightModeTest, TheButtonTogglesTheListAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(PKButton(), nullptr);
    ASSERT_NE(Window("form_pkbtn"), nullptr);
    ASSERT_NE(PKButton()->GetWindow(), nullptr);
    Dax::CWidget* button = PKButton()->GetWindow()->GetChild("mainUI_btn_pk_u1");
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(m_events->Operations(), std::vector<int>{23});
    ASSERT_TRUE(UntilHandled(MsgId::kPKModeListToggle));
    Frames(1);
    ASSERT_NE(PKList(), nullptr);
    ASSERT_NE(Window("form_zhandoumoshilist"), nullptr);

    ASSERT_TRUE(Tap(button));
    // The first toggle has not been taken from the record, so the wait asks for two. A wait for
    // one could be met by the first tap.
    ASSERT_TRUE(UntilHandled(MsgId::kPKModeListToggle, 2));
    Frames(1);
    EXPECT_EQ(PKList(), nullptr) << "the second tap closes the list";
    EXPECT_EQ(Window("form_zhandoumoshi"), nullptr);
    EXPECT_EQ(m_events->Operations(), (std::vector<int>{23, 23}));
    EXPECT_TRUE(AtServer(MsgId::kFightModeRequest).empty());
}

TEST_F(FightModeTest, TheCollapseAndTheCloseButtonCloseTheList)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenList());
    // Two constants differ in the case of one letter: kPkModeListClose is 234, kPKModeListClose is
    // 243. The first is posted and the second is waited for.
    Post(MsgId::kPkModeListClose);
    ASSERT_TRUE(UntilHandled(MsgId::kPKModeListClose));
    Frames(1);
    EXPECT_EQ(PKList(), nullptr) << "234 turns into 243";

    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_TRUE(Tap(PKList()->GetCloseButton()));
    ASSERT_TRUE(UntilHandled(MsgId::kPKModeListClose));
    Frames(1);
    EXPECT_EQ(PKList(), nullptr);
    // Neither way of closing counts as choosing a mode.
    EXPECT_TRUE(AtServer(MsgId::kFightModeRequest).empty());
}

TEST_F(FightModeTest, AChosenModeReachesTheServerWithAOneAfterItAndClosesTheList)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Team and guild are both set so that all four rows are shown and can be tapped.
    Hero()->_SetTroopID(55);
    Hero()->_SetBanghuiID(77);
    // The mode goes out as four bytes, high byte first, followed by a one of the same width.
    const struct {
        int mode;
        std::string payload;
    } cases[] = {
        {3, std::string("\x00\x00\x00\x03\x00\x00\x00\x01", 8)},
        {0, std::string("\x00\x00\x00\x00\x00\x00\x00\x01", 8)},  // the mode already on: sent again
        {1, std::string("\x00\x00\x00\x01\x00\x00\x00\x01", 8)},
        {2, std::string("\x00\x00\x00\x02\x00\x00\x00\x01", 8)},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NO_FATAL_FAILURE(OpenList());
        ASSERT_TRUE(Tap(EntryButton(c.mode)));
        ++sent;
        const std::vector<std::string> payloads = ServerPayloads(MsgId::kFightModeRequest, sent);
        ASSERT_EQ(payloads.size(), sent);
        EXPECT_EQ(payloads.back(), c.payload);
        // The choice itself closes the list, which also leaves it ready for the toggle in the next
        // pass.
        ASSERT_TRUE(UntilHandled(MsgId::kPKModeListClose));
        Frames(1);
        EXPECT_EQ(PKList(), nullptr);
    }
    // Four modes were requested and the image still shows peace: it waits for the server's word.
    EXPECT_EQ(ModeImage(), "mainUI_text_peacemoshi.png") << "the request alone changes nothing";
}

TEST_F(FightModeTest, OnlyTheFightModeAttributeChangesTheImage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(PKButton(), nullptr);
    EXPECT_EQ(ModeImage(), "mainUI_text_peacemoshi.png");

    // The list's sheet comes and goes with the list; the button's images stay.
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_NO_FATAL_FAILURE(CloseList());
    // The server's word on the hero's mode.
    Dax::CDataBuff mode;
    // The hero's id comes first, then the mode.
    mode.PushUInt64(kHeroId);
    mode.PushInt(3);
    ServerSends(MsgId::kPlayerPKMode, mode);
    ASSERT_TRUE(UntilHandled(MsgId::kPlayerPKMode));
    EXPECT_EQ(ModeImage(), "mainUI_text_allmoshi.png");
    ASSERT_NE(PKButton(), nullptr);
    ASSERT_NE(PKButton()->GetModeImage(), nullptr);
    EXPECT_NE(PKButton()->GetModeImage()->GetImage(), nullptr) << "the frame is still there to show";

    // The mode changed behind the button's back: another attribute leaves the image.
    Hero()->_SetPKState(2);
    // The hero's mode is 2 by now, so a needless refresh would show as a changed image. 17 and 19
    // are the direct neighbours of 18, the one attribute that counts.
    for (int attr : {5, 6, 9, 17, 19}) {
        CRoleAttrChanged other;
        other.nAttr = attr;
        Hero()->DispatchEvent(other);
        EXPECT_EQ(ModeImage(), "mainUI_text_allmoshi.png") << attr;
    }
    CRoleAttrChanged pk;
    // The event carries only the attribute's number. The new image therefore comes from the mode
    // stored in the hero, 2.
    pk.nAttr = 18;
    Hero()->DispatchEvent(pk);
    EXPECT_EQ(ModeImage(), "mainUI_text_banghuimoshi.png");

    // 293 and 294 leave the button where it is.
    ASSERT_NE(PKButton(), nullptr);
    ASSERT_NE(PKButton()->GetWindow(), nullptr);
    const engine::Vec2 home = PKButton()->GetWindow()->getPosition();
    Post(293);
    Post(294);
    // Half a second gives a slide time to show before the position is compared.
    Pass(0.5f);
    ASSERT_NE(PKButton(), nullptr);
    ASSERT_NE(PKButton()->GetWindow(), nullptr);
    EXPECT_EQ(PKButton()->GetWindow()->getPosition(), home);
    EXPECT_TRUE(PKButton()->GetWindow()->isVisible());
}

class FightModeBrokenLayoutTest : public FightModeTest {};

TEST_F(FightModeBrokenLayoutTest, AButtonOrListWithoutItsWidgetsIsLeftOut)
{
    // Withholds the button's mode image and the child each row needs, so the button's window and
    // all four rows fail while the title can still be built.
    m_omit["main_pkbtn.ui"] = {"mainUI_text_peacemoshi1"};
    m_omit["main_zhandoumoshilist.ui"] = {"pklist"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(PKButton(), nullptr) << "the hub keeps the object";
    EXPECT_EQ(PKButton()->GetWindow(), nullptr);
    EXPECT_EQ(Window("form_pkbtn"), nullptr);

    // The list still opens with its title alone, which is what makes the following closes worth
    // testing.
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_NE(PKList()->GetTitleWindow(), nullptr);
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(PKList()->GetEntryWindow(mode), nullptr);
    // An incomplete list ignores the collapse and the close button; 242 still closes it.
    Post(MsgId::kPkModeListClose);
    // Waits for 234 itself, as no 243 follows it here. The frames after it give a wrongly posted
    // one time to be handled.
    ASSERT_TRUE(UntilHandled(MsgId::kPkModeListClose));
    Frames(2);
    ASSERT_NE(PKList(), nullptr);
    ASSERT_TRUE(Tap(PKList()->GetCloseButton()));
    Frames(2);
    // Covers both attempts above, since nothing was taken from the record in between.
    EXPECT_TRUE(TakeHandledOf({MsgId::kPKModeListClose}).empty());
    ASSERT_NE(PKList(), nullptr);
    Post(MsgId::kPKModeListToggle);
    ASSERT_TRUE(UntilHandled(MsgId::kPKModeListToggle));
    Frames(1);
    EXPECT_EQ(PKList(), nullptr);
}

} // namespace
} // namespace hudtest
