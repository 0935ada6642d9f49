// The rename dialog and the rename-card panel in the running client: opened and closed
// through the hub, the name sent as typed, the empty name refused, the keyboard slide,
// the cooldown text, the rows of the last list in the server's order, and layouts
// missing a widget.

#include <string>

#include "../hud/HudFixture.h"

#include "Engine/Log.h"
#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Logic/ChangeName/GaiMingKaMainUI.h"
#include "Logic/ChangeName/GaiMingUI.h"
#include "Logic/MainLogicUI/GaiMingBtn.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"
#include "fixtures/SearchRecords.h"
#include "ui/HudMapLayouts.h"
#include "ui/RenameCardLayouts.h"

namespace {

using namespace hudtest;

// Leaves the record's value at its default, as the panel's rows show just the type's word and the
// two names.
fixtures::RenameCardRecord Record(int32_t type, const std::string& a, const std::string& b)
{
    fixtures::RenameCardRecord r;
    r.changeType = type;
    r.name1 = a;
    r.name2 = b;
    return r;
}

// Built from the iterator range, so zero bytes inside a payload are kept rather than ending the
// string.
std::string S(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

// Plays the server and the player against a running client. Tests send or post a message, wait
// until it is handled, then look up the window through the hub again, because closing deletes the
// panel object and an older pointer would dangle.
class RenameWindows : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // These ids get a placeholder text, "t" followed by the id, which is what the label checks
        // below compare with.
        Words({111900041, 111900042, 111900043, 111900046, 111900051, 111900052, 106620051});
        // This one and 111900059 need real patterns, since the panel fills in three numbers here
        // and three strings there.
        Word(111900053, "%d时%d分%d秒");
        Word(111900059, "[%s] %s → %s");
        // Types 1 to 5 take the ids 111900054 to 111900058, which ends just below the row pattern
        // at 111900059. A type beyond 5 has no word here.
        for (int type = 1; type <= 5; ++type)
            Word(111900054 + type - 1, "类" + std::to_string(type));
    }
    // The cuts are read at this point, so a test that wants a damaged layout must set them before
    // it calls EnterWorld.
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveRenameCardAssets(m_assets, m_dialogCuts, m_panelCuts));
        ASSERT_TRUE(uiw::SaveRenameListContainer(m_assets));
        ASSERT_TRUE(uiw::SaveSmallButtonAssets(m_assets));
    }

    // The pointer comes back untyped and the cast is unchecked, so the name given to the hub and
    // the type must belong together. Null means that the hub holds no dialog.
    Dax::CGaiMingUI* Dialog() { return static_cast<Dax::CGaiMingUI*>(const_cast<void*>(Hub().FindPanel("m_pGaiMingUI"))); }
    Dax::CGaiMingKaMainUI* Panel()
    {
        return static_cast<Dax::CGaiMingKaMainUI*>(const_cast<void*>(Hub().FindPanel("m_pGaiMingKaMainUI")));
    }
    // Gives null for a missing form, a missing child and a child of another widget type alike, so
    // a non-null result also proves the widget's type.
    template <class T>
    static T* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    // Posts a message and waits for it; the tests use it for closing too. Handled messages are
    // cleared first, or an earlier one with the same id would end the wait at once. A fatal
    // failure leaves this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Open(unsigned int id)
    {
        TakeHandled();
        Post(id);
        ASSERT_TRUE(UntilHandled(id));
        Frames(1);
    }
    // A missing panel or label gives a text of its own, which cannot be mistaken for the single
    // blank the panel shows when no cooldown runs.
    std::string TimeText()
    {
        Dax::CStaticText* t = Panel() ? In<Dax::CStaticText>(Panel()->GetWindow(), "static_txt2") : nullptr;
        return t ? t->GetText() : "<no panel>";
    }
    // The rows' texts from the top down.
    std::vector<std::string> Rows()
    {
        std::vector<std::pair<float, std::string> > rows;
        Dax::CWidgetForm* list = Panel() ? Panel()->GetList() : nullptr;
        // Children that are not forms, or that lack the label, are passed over. The key is the
        // negated height, since y grows upwards: rows at 200 and 100 sort as -200 and -100, upper
        // one first.
        if (list)
            for (engine::Node* child : list->getChildren())
                if (Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(child))
                    if (Dax::CStaticText* t = In<Dax::CStaticText>(row, "static_txt1"))
                        rows.push_back({-row->getPosition().y, t->GetText()});
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r.second);
        return out;
    }
    // Waits for the list itself. With open type 2 the panel message is posted as a result of it,
    // so a test that needs the panel waits for that one as well.
    void SendList(int32_t openType, std::vector<fixtures::RenameCardRecord> records)
    {
        fixtures::RenameCardList list;
        list.openType = openType;
        list.records = std::move(records);
        TakeHandled();
        ServerSends(MsgId::kRenameCardList, S(list.Encode()));
        ASSERT_TRUE(UntilHandled(MsgId::kRenameCardList));
    }

    uiw::LayoutCuts m_dialogCuts;
    uiw::LayoutCuts m_panelCuts;
};

TEST_F(RenameWindows, TheDialogSendsTheNameAsTypedAndRefusesAnEmptyOne)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameOpen));
    ASSERT_NE(Dialog(), nullptr);
    Dax::CWidgetForm* form = Dialog()->GetWindow();
    ASSERT_NE(form, nullptr);
    // The window registered under the form's name must be the very form the panel holds, not a
    // second copy.
    EXPECT_EQ(Window(uiw::kRenameDialogForm), form) << "registered";
    EXPECT_EQ(In<Dax::CStaticText>(form, "static_txt1")->GetText(), "t111900041");
    EXPECT_EQ(In<Dax::CStaticText>(form, "static_txt2")->GetText(), "t111900042");
    EXPECT_EQ(In<Dax::CStaticText>(form, "static_txt4")->GetText(), "t111900043");
    Dax::CButton* ok = In<Dax::CButton>(form, "currency_btn_banner4_d1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetText(), "t111900046");
    // The input field carries a label's name, so the type asked for is what shows that it can be
    // edited.
    Dax::CEditbox* name = In<Dax::CEditbox>(form, "static_txt3");
    ASSERT_NE(name, nullptr);
    // The limit is not in UTF-8 bytes, where six such characters would take 18.
    EXPECT_EQ(name->GetMaxTextNum(), 12u) << "six Chinese characters";

    // Empty: the notice, nothing sent.
    TakeHandled();
    Tap(ok);
    Frames(2);
    const std::vector<std::string> notices = HandledOf(MsgId::kNoticeClient);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("t106620051"), std::string::npos);

    // Typed: sent unchanged (a blank and a "%" are the server's to judge), the dialog stays.
    for (const std::string& typed : {std::string("张三丰"), std::string(" a%sb ")}) {
        SCOPED_TRACE(typed);
        name->SetText(typed);
        Tap(ok);
        ASSERT_TRUE(WaitAtServer(MsgId::kRenameAsk, 1));
        const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kRenameAsk);
        ASSERT_FALSE(sent.empty());
        // The expected payload is written with the same string format: for the first name a count
        // of 9 and then its 9 bytes.
        Dax::CDataBuff want;
        want.PushString(typed);
        EXPECT_EQ(sent.back().payload, Bytes(want)) << "a byte count and the bytes";
        // Marks the frames so far as seen, so that the next pass waits for a new request instead
        // of finding the first name's.
        m_seen = m_game.frames().size();
        EXPECT_NE(Dialog(), nullptr) << "open after OK";
    }
    // Pins the encoding of this source: three characters at three bytes each in UTF-8. In GBK they
    // would take 6, and the payload compared above would be a different one.
    EXPECT_EQ(std::string("张三丰").size(), 9u);

    // The close button posts 276 and the hub deletes the dialog.
    Tap(In<Dax::CButton>(form, "currency_btn_close_u21"));
    ASSERT_TRUE(UntilHandled(MsgId::kRenameWindowClose));
    Frames(1);
    // Both ends are checked: the hub no longer holds the dialog, and its form is no longer
    // registered.
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Window(uiw::kRenameDialogForm), nullptr);
}

TEST_F(RenameWindows, AMapChangeClosesTheDialogAndLeavesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameOpen));
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameCardPanelOpen));
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_NE(Panel(), nullptr);
    CCMapChanged changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    // The map change does not close the dialog directly but leads to the same message as the close
    // button, so the test waits for that message before looking.
    ASSERT_TRUE(UntilHandled(MsgId::kRenameWindowClose));
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_NE(Panel(), nullptr);
    // A second 275 makes a new dialog.
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameOpen));
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(RenameWindows, TheDialogRisesWithTheKeyboardAndReturns)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameOpen));
    ASSERT_NE(Dialog(), nullptr);
    Dax::CWidgetForm* form = Dialog()->GetWindow();
    // A copy, because the form itself moves during the test and the return is measured against
    // this position.
    const engine::Vec2 rest = form->getPosition();
    Dax::CEditbox* name = In<Dax::CEditbox>(form, "static_txt3");
    ASSERT_NE(name, nullptr);
    name->attachWithIME();
    // The slide takes time: after 0.05 s the form must be strictly between its two ends, and after
    // 0.2 s more exactly at the upper one, with x unchanged.
    Pass(0.05f);
    EXPECT_GT(form->getPosition().y, rest.y) << "on its way";
    EXPECT_LT(form->getPosition().y, rest.y + PixelToPhysical(250.f));
    Pass(0.2f);
    EXPECT_FLOAT_EQ(form->getPosition().x, rest.x);
    EXPECT_FLOAT_EQ(form->getPosition().y, rest.y + PixelToPhysical(250.f));
    name->detachWithIME();
    Pass(0.2f);
    EXPECT_FLOAT_EQ(form->getPosition().y, rest.y);
}

TEST_F(RenameWindows, ThePanelCountsTheCooldownDownInHoursMinutesAndSeconds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Sent before the panel is opened, so the cooldown is already stored when the text is first
    // drawn.
    ServerSends(MsgId::kRenameCooldown, S(fixtures::RenameCooldownPayload(3725)));
    ASSERT_TRUE(UntilHandled(MsgId::kRenameCooldown));
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameCardPanelOpen));
    ASSERT_NE(Panel(), nullptr);
    Dax::CWidgetForm* form = Panel()->GetWindow();
    EXPECT_EQ(In<Dax::CStaticText>(form, "static_txt1")->GetText(), "t111900051");
    EXPECT_EQ(In<Dax::CStaticText>(form, "static_txt3")->GetText(), "t111900052");
    // The waits for the server run frames, as many as a loaded machine needs: they may have
    // gathered one second of the countdown already.
    ASSERT_NE(Dax::CChangeNameCardLogic::GetInstance(), nullptr);
    const int left = static_cast<int>(Dax::CChangeNameCardLogic::GetInstance()->GetChangeNameSurplusTime());
    ASSERT_TRUE(left == 3725 || left == 3724) << left;
    // 3725 s is 1 × 3600 + 2 × 60 + 5. Taking off 3720 leaves the seconds: 5 for 3725, 4 for 3724.
    // The lowest value asked for, 3723, still lies within the same minute.
    const auto shown = [](int seconds) { return "1时2分" + std::to_string(seconds - 3720) + "秒"; };
    EXPECT_EQ(TimeText(), shown(left));
    // Whatever the frames before gathered, more than a second ticks once and only once;
    // the panel, drawn ahead of the countdown, shows it on the next frame.
    Pass(1.01f);
    Frames(1);
    EXPECT_EQ(TimeText(), shown(left - 1));

    // Without a running cooldown the text is one blank, not "0时0分0秒". The 1.5 s gives a wrong
    // countdown time to show itself.
    for (int32_t seconds : {0, -40}) {
        SCOPED_TRACE(seconds);
        TakeHandled();
        ServerSends(MsgId::kRenameCooldown, S(fixtures::RenameCooldownPayload(seconds)));
        ASSERT_TRUE(UntilHandled(MsgId::kRenameCooldown));
        Pass(1.5f);
        EXPECT_EQ(TimeText(), " ");
    }
    // The close button posts 278.
    Tap(In<Dax::CButton>(form, "currency_btn_close_u21"));
    ASSERT_TRUE(UntilHandled(MsgId::kRenameCardPanelClose));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(RenameWindows, TheRowsShowTheFirstRecordOnTopAndNamesAsWords)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Open type 2 posts 277: the panel opens with the records just read.
    ASSERT_NO_FATAL_FAILURE(SendList(2, {Record(1, "甲", "乙"), Record(5, "%s%n", "丁"), Record(9, "A", "B")}));
    // SendList cleared the handled messages before sending, so the message found here was posted
    // for this list.
    ASSERT_TRUE(UntilHandled(MsgId::kRenameCardPanelOpen));
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    // The logic stores records in reverse, so the panel has to turn them back for the first one
    // sent to be on top. "%s%n" must survive as plain text, and type 9, having no word, leaves the
    // brackets empty.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[类1] 甲 → 乙", "[类5] %s%n → 丁", "[] A → B"}));
    // Nothing but the rows in the container, one row a step of the scroll.
    ASSERT_NE(Panel()->GetList(), nullptr);
    EXPECT_EQ(Panel()->GetList()->getChildrenCount(), 3u);
    EXPECT_FLOAT_EQ(Panel()->GetList()->getContentSize().height, 3 * uiw::kRenameRowHeight);

    // A later list while the panel is open leaves its rows; the next opening shows it.
    ASSERT_NO_FATAL_FAILURE(SendList(2, {Record(2, "新", "名")}));
    Frames(2);
    // The second list has open type 2 as well, yet asking again for a panel that is already open
    // does not rebuild it.
    EXPECT_EQ(Rows().size(), 3u);
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameCardPanelClose));
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameCardPanelOpen));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[类2] 新 → 名"}));

    // An empty list opens a panel without rows.
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameCardPanelClose));
    ASSERT_NO_FATAL_FAILURE(SendList(2, {}));
    ASSERT_TRUE(UntilHandled(MsgId::kRenameCardPanelOpen));
    Frames(1);
    // Has to come before the check on the rows, because Rows() is also empty when there is no
    // panel.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(RenameWindows, ThePanelHidesTheHudButtonWhileOpen)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameCardButtonMake));
    // The pointer is used through both the opening and the closing, so the button must be hidden
    // and shown again, not deleted and remade.
    const Dax::CGaiMingBtn* button = static_cast<const Dax::CGaiMingBtn*>(Hub().FindPanel("m_pGaiMingBtn"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetForm(), nullptr);
    EXPECT_TRUE(button->GetForm()->isVisible());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameCardPanelOpen));
    EXPECT_FALSE(button->GetForm()->isVisible());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kRenameCardPanelClose));
    EXPECT_TRUE(button->GetForm()->isVisible());
}

class RenameWindowsCut : public RenameWindows {};

TEST_F(RenameWindowsCut, ALayoutMissingAWidgetMakesNoWindow)
{
    m_dialogCuts.without = {"currency_btn_banner4_d1"};
    m_panelCuts.asText = {"flip_area1"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Drops what entering the world logged, so that the lines counted below come from the opens
    // that follow.
    engine::Log::clearEntries();
    // Each window is asked for twice. A failed attempt must leave nothing behind that makes the
    // hub think the window is open, so the second one tries again.
    for (unsigned int id : {MsgId::kRenameOpen, MsgId::kRenameCardPanelOpen}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(Open(id));
        ASSERT_NO_FATAL_FAILURE(Open(id));
    }
    // Each failed panel says so in the engine log, in the GBK bytes of
    // "改名卡窗口的成员为空".
    const std::string gbk = "\xB8\xC4\xC3\xFB\xBF\xA8\xB4\xB0\xBF\xDA\xB5\xC4\xB3\xC9\xD4\xB1\xCE\xAA\xBF\xD5";
    // Filtered by the card panel's tag. The dialog's failure is checked through its missing window
    // alone.
    std::vector<std::string> lines;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.tag == "GaiMingKaMainUI")
            lines.push_back(e.text);
    // Two attempts, two lines. The text is ten characters of two bytes each, spelled as escapes
    // because this source is UTF-8 and a plain literal would hold other bytes.
    EXPECT_EQ(lines, std::vector<std::string>(2, gbk));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kRenameDialogForm), nullptr);
    EXPECT_EQ(Window(uiw::kRenameCardForm), nullptr);
}

} // namespace
