// The logged-in-elsewhere and network-error dialogs: what opens over what, what each
// button posts, and the composed text of 100103 held to 511 bytes.

#include <ctime>

#include "Config/UITextFormat.h"
#include "LoginWindowsFixture.h"
#include "Logic/Login/CDisplacement.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/TimeString.h"

namespace {

using logintest::PostedMsg;
using logintest::Text;

// Drives CDisplacement through MessageProc and checks the forms it holds, their texts and the
// messages it posts. 100103 or 15 opens the elsewhere dialog and 16 closes it; 17 opens the
// network dialog and 18 closes it. The buttons only post into the fixture's queue, which nothing
// here delivers back, so the tests pass the closing ids to MessageProc themselves. Reading the
// queue empties it, so each check sees what was posted since the one before.
std::string Msg100103(const std::string& text)
{
    Dax::CDataBuff b;
    b.PushString(text);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

class DialogsTest : public logintest::LoginWindowsTest
{
protected:
    void SetUp() override
    {
        LoginWindowsTest::SetUp();
        m_dialogs.reset(new Dax::CDisplacement());
        m_dialogs->Init();
    }
    void TearDown() override
    {
        // The dialogs go before the registry does, since destroying them also takes an open window
        // down.
        m_dialogs.reset();
        LoginWindowsTest::TearDown();
    }

    void Elsewhere(const std::string& text)
    {
        const std::string bytes = Msg100103(text);
        // A return of 0 means the message was handled; ids that the dialogs do not know give 1.
        EXPECT_EQ(m_dialogs->MessageProc(100103, bytes.data(), static_cast<unsigned>(bytes.size())), 0);
    }
    // The text the dialog shows for a server text at the fixture's wall clock.
    std::string Expected(const std::string& server) const
    {
        // now() counts milliseconds of the virtual clock, so the expected time matches the shown
        // one however long the test really runs.
        const std::string when = Dax::GetTimeString(static_cast<long>(now() / 1000));
        // The cut comes after formatting: the 511 bytes cover the table text and the time as well
        // as the server's text.
        return Dax::CutUTF8(Dax::FormatUIWords(Text(106620064), {when, server}), 511);
    }
    Dax::CButton* MsgButton() const
    {
        Dax::CWidgetForm* form = m_dialogs->GetMsgForm();
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild("currency_btn_banner_u1")) : nullptr;
    }
    Dax::CButton* NetButton() const
    {
        Dax::CWidgetForm* form = m_dialogs->GetNetForm();
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild("btn_queren")) : nullptr;
    }
    std::string LineOf(Dax::CWidgetForm* form) const
    {
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt")) : nullptr;
        return text ? text->GetText() : "<no text line>";
    }

    std::unique_ptr<Dax::CDisplacement> m_dialogs;
};

TEST_F(DialogsTest, ElsewhereDialogShowsTimeAndServerTextAboveEverything)
{
    Elsewhere("账号在另一台设备登录");
    Dax::CWidgetForm* form = m_dialogs->GetMsgForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getParent(), m_mgr);
    // Far above the network dialog's 500, so this dialog stays on top when both are open.
    EXPECT_EQ(form->getZOrder(), 1000000);
    EXPECT_EQ(LineOf(form), Expected("账号在另一台设备登录"));
    EXPECT_NE(LineOf(form).find("账号在另一台设备登录"), std::string::npos);
    ASSERT_NE(MsgButton(), nullptr);
    EXPECT_EQ(MsgButton()->GetText(), Text(106620063));
    EXPECT_TRUE(MsgButton()->GetIsEnable());
}

TEST_F(DialogsTest, ServerTextIsOnlyAnArgumentNeverAFormat)
{
    // Conversions in the server's text stay as written; the table text's own %s take
    // the time and the text.
    Elsewhere("%s%n%d%%");
    EXPECT_EQ(m_dialogs->GetMsgText(), Expected("%s%n%d%%"));
    // The comparison above runs through the same formatter as the dialog, so this line looks for
    // the raw text as an independent check.
    EXPECT_NE(m_dialogs->GetMsgText().find("%s%n%d%%"), std::string::npos);
}

TEST_F(DialogsTest, ComposedTextIsCutAtAWholeCharacterWithin511Bytes)
{
    // Composed with an empty server text, this is the part in front of it; its size tells how many
    // bytes remain. That works because the server's text ends the composed line, as the comparison
    // with head + server below requires.
    const std::string head = Dax::FormatUIWords(Text(106620064),
                                                {Dax::GetTimeString(static_cast<long>(now() / 1000)), ""});
    struct Case {
        size_t extra;  // bytes of the server text beyond the room left
    } cases[] = {{0}, {1}, {2}, {300}};
    for (const Case& c : cases) {
        const size_t room = 511 - head.size();
        // Three-byte characters, shifted so that the cut may land inside one.
        std::string server(room % 3 + c.extra % 3, 'x');
        // The leading x's make the text end at exactly room + extra bytes. With room 100 and extra
        // 1 there are two x's and 33 characters, 101 bytes; the cut at 100 falls inside the last
        // character and leaves 98.
        while (server.size() < room + c.extra)
            server += "汉";
        Elsewhere(server);
        const std::string& shown = m_dialogs->GetMsgText();
        EXPECT_LE(shown.size(), 511u) << c.extra;
        // Dropping a split three-byte character costs at most two bytes below the limit, hence
        // 509.
        EXPECT_GE(shown.size(), 509u) << c.extra;
        // Cutting the text at its own length changes nothing, which shows that it does not end
        // inside a character.
        EXPECT_EQ(Dax::CutUTF8(shown, shown.size()), shown);
        EXPECT_EQ(shown, Dax::CutUTF8(head + server, 511)) << c.extra;
        m_dialogs->CloseUI();
    }
}

TEST_F(DialogsTest, ShortOrGarbledTextIsReadAsFarAsItGoes)
{
    // Missing length bytes give an empty text, a length beyond the data takes what is there, and a
    // shorter one stops early: 2 with "abcd" gives "ab". The explicit sizes keep the zero bytes.
    // The literals are split because a, b, c and d are hex digits and would otherwise join the
    // escape before them.
    struct Case {
        std::string bytes;
        std::string server;
    } cases[] = {
        {std::string(), ""},
        {std::string("\0\0", 2), ""},
        {std::string("\0\0\0\x09" "abc", 7), "abc"},
        {std::string("\xff\xff\xff\xff" "xy", 6), "xy"},
        {std::string("\0\0\0\x02" "abcd", 8), "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_dialogs->MessageProc(100103, c.bytes.data(), static_cast<unsigned>(c.bytes.size())), 0);
        EXPECT_EQ(m_dialogs->GetMsgText(), Expected(c.server));
        EXPECT_NE(m_dialogs->GetMsgForm(), nullptr);
        m_dialogs->CloseUI();
    }
    // A null pointer with size 0 counts as an empty text, so the size has to be looked at before
    // the data.
    EXPECT_EQ(m_dialogs->MessageProc(100103, nullptr, 0), 0);
    EXPECT_EQ(m_dialogs->GetMsgText(), Expected(""));
}

TEST_F(DialogsTest, ElsewhereButtonPostsItsMessagesAndAlso18OverTheNetworkDialog)
{
    Elsewhere("x");
    ASSERT_TRUE(Tap(MsgButton()));
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{16, 7, 12, 13}));
    // The tap has only posted 16; handing it over here is what closes the dialog and clears the
    // way for 17.
    m_dialogs->MessageProc(16, nullptr, 0);
    EXPECT_EQ(m_dialogs->GetMsgForm(), nullptr);
    EXPECT_EQ(Window("widget_Message"), nullptr);

    m_dialogs->MessageProc(17, nullptr, 0);
    ASSERT_NE(m_dialogs->GetNetForm(), nullptr);
    Elsewhere("y");
    ASSERT_NE(m_dialogs->GetMsgForm(), nullptr);
    EXPECT_GT(m_dialogs->GetMsgForm()->getZOrder(), m_dialogs->GetNetForm()->getZOrder());
    ASSERT_TRUE(Tap(MsgButton()));
    // Read once into a list, because a second call would find the queue empty and both the ids and
    // the payloads are needed.
    const std::vector<PostedMsg> posted = Posted();
    std::vector<unsigned> ids;
    for (const PostedMsg& m : posted) {
        ids.push_back(m.id);
        EXPECT_TRUE(m.payload.empty()) << m.id;
    }
    // With the network dialog open, 18 comes right after 16, so both dialogs are told to close
    // before 7, 12 and 13.
    EXPECT_EQ(ids, (std::vector<unsigned>{16, 18, 7, 12, 13}));
}

TEST_F(DialogsTest, NetworkDialogOpensOnlyWithoutTheElsewhereDialog)
{
    Elsewhere("x");
    m_dialogs->MessageProc(17, nullptr, 0);
    EXPECT_EQ(m_dialogs->GetNetForm(), nullptr);
    // The count also rules out a network window that was registered without the dialogs holding
    // its form.
    EXPECT_EQ(Windows(), 1u);

    m_dialogs->MessageProc(16, nullptr, 0);
    m_dialogs->MessageProc(17, nullptr, 0);
    Dax::CWidgetForm* net = m_dialogs->GetNetForm();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->getZOrder(), 500);
    EXPECT_EQ(LineOf(net), Text(106620065));
    ASSERT_NE(NetButton(), nullptr);
    EXPECT_EQ(NetButton()->GetText(), Text(106620063));
}

TEST_F(DialogsTest, NetworkButtonPostsBackToLoginWithPayloadOne)
{
    m_dialogs->MessageProc(17, nullptr, 0);
    ASSERT_TRUE(Tap(NetButton()));
    std::vector<PostedMsg> posted = Posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].id, 7u);
    EXPECT_TRUE(posted[0].payload.empty());
    EXPECT_EQ(posted[1].id, 13u);
    // Four bytes, high byte first, with the value 1; the 13 posted by the elsewhere button has an
    // empty payload. The size 4 is needed because the literal starts with a zero byte.
    EXPECT_EQ(posted[1].payload, std::string("\0\0\0\x01", 4));

    // With the elsewhere dialog up as well, 16 comes first.
    Elsewhere("z");
    // The network dialog is still up, since its tap above only posted messages. The handler is
    // called directly, as the elsewhere dialog now lies above it.
    m_dialogs->CallCloseNetUI(nullptr);
    posted = Posted();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].id, 16u);
    EXPECT_EQ(posted[1].id, 7u);
    EXPECT_EQ(posted[2].id, 13u);
}

TEST_F(DialogsTest, ClosingWhatIsNotOpenDoesNothingAndOtherIdsAreNotHandled)
{
    // Closing is handled (0) even when nothing is open, so 16 and 18 may come at any time.
    EXPECT_EQ(m_dialogs->MessageProc(16, nullptr, 0), 0);
    EXPECT_EQ(m_dialogs->MessageProc(18, nullptr, 0), 0);
    EXPECT_EQ(Windows(), 0u);
    for (unsigned id : {14u, 19u, 100102u, 100104u})
        EXPECT_EQ(m_dialogs->MessageProc(id, nullptr, 0), 1) << id;
    EXPECT_TRUE(Posted().empty());

    m_dialogs->MessageProc(17, nullptr, 0);
    m_dialogs->MessageProc(18, nullptr, 0);
    EXPECT_EQ(m_dialogs->GetNetForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(DialogsTest, LayoutWithoutButtonOrTextLineLeavesTheDialogUnshown)
{
    for (const char* missing : {"currency_btn_banner_u1", "btn_queren", "static_txt"}) {
        uiw::LoginLayoutOptions options;
        options.without.insert(missing);
        WriteAssets(options);
        m_dialogs->MessageProc(15, nullptr, 0);
        m_dialogs->MessageProc(17, nullptr, 0);
        // "btn_queren" belongs to the network dialog alone, so only that round shows the elsewhere
        // dialog. "static_txt" is the text line of both, and without it neither can be shown.
        const bool messageOk = std::string(missing) == "btn_queren";
        EXPECT_EQ(Window("widget_Message") != nullptr, messageOk) << missing;
        m_dialogs->MessageProc(16, nullptr, 0);
        m_dialogs->MessageProc(18, nullptr, 0);
        // Empties the registry and lets released objects go, so that no window from this layout is
        // found in the next round.
        m_mgr->removeAllChildrenWithCleanup(true);
        drain();
    }
    // No button was tapped: opening, failing to open and closing post nothing by themselves.
    EXPECT_TRUE(Posted().empty());
}

TEST_F(DialogsTest, DialogsOpenInTheGameWorldAfterTheLoginSheetHasGone)
{
    // The loading screen releases "ui/login.plist" once a map is in.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/login.plist");
    // Both dialogs have to open although the sheet's frames were removed just before, so they
    // cannot count on the login screen having left them loaded.
    m_dialogs->MessageProc(17, nullptr, 0);
    EXPECT_NE(m_dialogs->GetNetForm(), nullptr);
    Elsewhere("x");
    EXPECT_NE(m_dialogs->GetMsgForm(), nullptr);
    EXPECT_NE(MsgButton(), nullptr);
}

TEST_F(DialogsTest, UnshownDialogKeepsNoFormAndBlocksNothing)
{
    // The logged-in-elsewhere layout lacks its button: that dialog is not shown, and
    // once the frame's objects are gone the network dialog still opens and both
    // close messages are safe.
    uiw::LoginLayoutOptions options;
    options.without.insert("currency_btn_banner_u1");
    WriteAssets(options);
    Elsewhere("x");
    EXPECT_EQ(m_dialogs->GetMsgForm(), nullptr);
    // Lets the objects of the refused window go before the next message. A form pointer still held
    // from the failed opening would be dangling when 17 asks whether the elsewhere dialog is up.
    drain();
    m_dialogs->MessageProc(17, nullptr, 0);
    ASSERT_NE(m_dialogs->GetNetForm(), nullptr);
    EXPECT_EQ(Window("widget_NetError"), m_dialogs->GetNetForm());
    m_dialogs->MessageProc(16, nullptr, 0);
    m_dialogs->MessageProc(18, nullptr, 0);
    EXPECT_EQ(Windows(), 0u);

    uiw::LoginLayoutOptions noNetButton;
    noNetButton.without.insert("btn_queren");
    // These options are fresh, so the elsewhere layout has its button back and only the network
    // dialog fails to open.
    WriteAssets(noNetButton);
    m_dialogs->MessageProc(17, nullptr, 0);
    EXPECT_EQ(m_dialogs->GetNetForm(), nullptr);
    drain();
    // Closing after the failed opening and the drain must not touch the form that is gone.
    m_dialogs->MessageProc(18, nullptr, 0);
    Elsewhere("y");
    ASSERT_TRUE(Tap(MsgButton()));
    // No network dialog is up: no 18.
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{16, 7, 12, 13}));
}

TEST_F(DialogsTest, DialogsWhoseWindowsWentWithTheirWorldAreClosed)
{
    // The dialogs outlive the world; its registry takes their windows down with the rest.
    m_dialogs->MessageProc(17, nullptr, 0);
    ASSERT_NE(m_dialogs->GetNetForm(), nullptr);
    // The windows are removed without 16 or 18 being sent, so the dialogs have to notice by
    // themselves that their form is gone.
    m_mgr->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(m_dialogs->GetNetForm(), nullptr);

    // The elsewhere dialog opens in the next world, and its button knows no network dialog.
    Elsewhere("x");
    ASSERT_TRUE(Tap(MsgButton()));
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{16, 7, 12, 13}));
    // The network window is long gone and the elsewhere one is still up: 18 finds nothing to
    // close, and 16 then removes the last window.
    m_dialogs->MessageProc(18, nullptr, 0);
    m_dialogs->MessageProc(16, nullptr, 0);
    EXPECT_EQ(Windows(), 0u);

    // A shown elsewhere dialog that went with its world blocks the network dialog no more.
    Elsewhere("y");
    // This time the elsewhere window goes without its 16. A form still counted as open would keep
    // 17 from showing the network dialog.
    m_mgr->removeAllChildrenWithCleanup(true);
    m_dialogs->MessageProc(17, nullptr, 0);
    ASSERT_NE(m_dialogs->GetNetForm(), nullptr);
    EXPECT_EQ(Window("widget_NetError"), m_dialogs->GetNetForm());
}

TEST_F(DialogsTest, DestructionTakesTheElsewhereDialogDown)
{
    Elsewhere("x");
    ASSERT_NE(Window("widget_Message"), nullptr);
    // Destroyed here with the dialog still open; the reset in TearDown then finds an empty pointer
    // and does nothing.
    m_dialogs.reset();
    EXPECT_EQ(Window("widget_Message"), nullptr);
    // The instance pointer is cleared along with the object, so later callers get null and not a
    // destroyed object.
    EXPECT_EQ(Dax::CDisplacement::Getinstance(), nullptr);
}

} // namespace
