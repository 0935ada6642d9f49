// Hurrying the own fruits: the view buttons (pick, or speed up: an ordinary fruit directly,
// the silver or gold fruit through the gold-spend confirmation), the ripen dialog with its
// confirmation, and the notice of a sped-up ordinary fruit's result.

#include "GodTreeKit.h"

#include "Engine/Label.h"
#include "Engine/RefPtr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"

namespace godtreetest {
namespace {

using Requests = std::vector<std::pair<int, unsigned long long>>;

// The tests act through the window's own widgets and posted messages, then look in two places: the
// frames that reached the loopback server and the messages handled on the client. Fruit ids here
// are 100 plus the slot, so slot 2 is fruit 102. The helpers go through Tree() and its forms
// without null checks, so the window has to be open before they are used.
class GodTreeSpeedUp : public GodTreeTest {
protected:
    Dax::CWidget* Page(const std::string& name) { return Tree()->GetMineTreeForm()->GetChild(name); }
    Dax::CButton* Button(const std::string& name) { return dynamic_cast<Dax::CButton*>(Page(name)); }
    // A fruit's icon is named by id and slot, so fruit 102 in slot 2 is the widget "102_2". The
    // ASSERTs return only from this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; without that a test would carry on with the wrong fruit selected.
    void Select(long long id, int slot)
    {
        Dax::CWidget* icon = Page(std::to_string(id) + "_" + std::to_string(slot));
        ASSERT_NE(icon, nullptr);
        Tap(icon);
        Frames(1);
        ASSERT_EQ(Tree()->GetSelectIndex(), slot);
    }
    // Decodes the 133202 frames into (operation, fruit id) pairs, reading one byte and then 64
    // bits. The tests see operation 2 for speeding up and 3 for picking. Pass a wait when a
    // request is expected; the default of 0 suits checks that none was sent.
    Requests OwnRequests(size_t wait = 0)
    {
        Requests out;
        for (const loopback::ReceivedFrame& f : AtServer(133202, wait)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
            const int op = in.ReadUINT8();
            out.push_back({op, in.ReadINT_64()});
        }
        return out;
    }
    // The confirmation's payloads (491) handled since the last take.
    std::vector<std::string> Confirmations() { return HandledOf(491); }
    // The bytes must match field for field: form 1, the cost, the id of the request the
    // confirmation stands for (133203), then the fruit as 64 bits. A change of width or order in
    // the window's payload fails the comparison.
    static std::string SpeedUpConfirmation(int cost, unsigned long long fruit)
    {
        Dax::CDataBuff b;
        b.PushInt(1);
        b.PushInt(cost);
        b.PushInt(133203);
        b.PushUInt64(fruit);
        return hudtest::Bytes(b);
    }
    // Form 2 of the same message, for request 133207. The kind is a single byte between two ints,
    // 1 for silver and 2 for gold, so pushing it as an int would shift the count.
    static std::string RipenConfirmation(int cost, int kind, int count)
    {
        Dax::CDataBuff b;
        b.PushInt(2);
        b.PushInt(cost);
        b.PushInt(133207);
        b.PushChar(static_cast<char>(kind));
        b.PushInt(count);
        return hudtest::Bytes(b);
    }
    // Null while the dialog is closed, or if the child is not an edit box. Type() does not check
    // for that, so it needs the dialog open.
    Dax::CEditbox* Edit()
    {
        Dax::CWidgetForm* dialog = Tree()->GetRipenForm();
        return dialog ? dynamic_cast<Dax::CEditbox*>(dialog->GetChild("editbox")) : nullptr;
    }
    void Type(const std::string& text)
    {
        // The box is cleared first because insertText adds to what is there. The new text goes in
        // through insertText and not SetText, so that it passes the box's input handling, where
        // the cap of 50 is applied.
        Edit()->SetText("");
        Edit()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
};

TEST_F(GodTreeSpeedUp, AnOrdinaryFruitIsSpedUpAtOnceAndTheButtonGoesOff)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {}, 2)));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Select(102, 2));
    Dax::CButton* speed = Button("currency_btn213");
    ASSERT_EQ(speed->GetText(), "t103220012(2/6)");
    // Drops what opening the window and selecting the fruit produced, so that the loop below sees
    // only what the tap caused.
    TakeHandled();
    Tap(speed);
    Frames(2);
    EXPECT_EQ(OwnRequests(1), (Requests{{2, 102}}));
    EXPECT_FALSE(speed->GetIsEnable()) << "off until the cool-down allows it again";
    // Nothing is ripe: the to-do entry goes; no confirmation for an ordinary fruit.
    std::vector<Handled> todo;
    // The whole range 411 to 413 is collected, not just the expected 413, so an extra to-do
    // message beside it would break the count of one.
    for (const Handled& h : TakeHandled()) {
        EXPECT_NE(h.id, 491u);
        if (h.id >= 411 && h.id <= 413)
            todo.push_back(h);
    }
    ASSERT_EQ(todo.size(), 1u);
    EXPECT_EQ(todo[0].id, 413u);
    EXPECT_EQ(todo[0].payload, IntsPayload({18}));

    // With a ripe fruit the entry names the ripe fruit.
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({0}, {}, 3)));
    // Neither the selection nor the button is fetched again: fruit 102 stays selected across the
    // new tree data, and the page must keep the same button object, whose caption moves from (2/6)
    // to (3/6).
    Frames(1);
    ASSERT_EQ(speed->GetText(), "t103220012(3/6)");
    TakeHandled();
    Tap(speed);
    Frames(2);
    Dax::CDataBuff ripe;
    ripe.PushInt(18);
    ripe.PushString("神树果实已成熟");
    std::vector<std::string> changed;
    for (const Handled& h : TakeHandled())
        if (h.id == 412)
            changed.push_back(h.payload);
    EXPECT_EQ(changed, std::vector<std::string>{hudtest::Bytes(ripe)});
}

TEST_F(GodTreeSpeedUp, ARipeOrdinaryFruitIsPickedWhenItsAnimationEnds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {});
    // A negative remaining time makes the fruit ripe, which turns the button's caption from the
    // speed-up text t103220012 into the pick text t103220011.
    t.fruits[1].ripeLeft = -1;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Select(101, 1));
    ASSERT_EQ(Button("currency_btn213")->GetText(), "t103220011");
    Tap(Button("currency_btn213"));
    Frames(1);
    EXPECT_TRUE(Tree()->IsPending(1));
    // The two waits bracket the end of the animation: nothing may be sent 1.2 s after the tap, and
    // the pick must be out after 1.7 s. A change of the animation's length has to stay inside that
    // span or move both numbers.
    Seconds(1.2f);
    EXPECT_TRUE(OwnRequests().empty());
    Seconds(0.5f);
    Frames(2);
    EXPECT_EQ(OwnRequests(1), (Requests{{3, 101}}));
}

TEST_F(GodTreeSpeedUp, AButtonWhoseCaptionMatchesNeitherActionOnlyClosesTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({0}, {}, 2)));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Select(102, 2));
    Post(10139);
    Frames(2);
    // The question has to be open beforehand, otherwise the null check after the click would pass
    // without the click having closed anything.
    ASSERT_NE(Tree()->GetSelectForm(), nullptr);
    // The counts changed without a redraw.
    Button("currency_btn213")->SetText("t103220012(5/6)");
    TakeHandled();
    Tree()->SinglePickSpeedBtnClick(Button("currency_btn213"));
    Frames(2);
    EXPECT_EQ(Tree()->GetSelectForm(), nullptr);
    EXPECT_FALSE(Tree()->IsPending(2));
    EXPECT_TRUE(OwnRequests().empty());
}

TEST_F(GodTreeSpeedUp, TheGoldFruitIsSpedUpThroughTheConfirmation)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {});
    // Slot 7 is the gold fruit, id 107. The 1800 s left are what the expected cost of 13 belongs
    // to, so the two numbers change together.
    t.fruits[7].ripeLeft = 1800;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    Dax::CWidget* button = Tree()->GetGoldSilverFruitForm()->GetChild("currency_btn711");
    ASSERT_NE(button, nullptr);
    TakeHandled();
    Tap(button);
    Frames(2);
    EXPECT_EQ(Confirmations(), std::vector<std::string>{SpeedUpConfirmation(13, 107)});
    // Asking for the confirmation must not mark the fruit as pending, unlike picking an ordinary
    // fruit, where the tap itself does.
    EXPECT_FALSE(Tree()->IsPending(7));
    EXPECT_TRUE(AtServer(133203).empty()) << "only the confirmation sends it";
}

TEST_F(GodTreeSpeedUp, TheRipenDialogCapsTheCountAndAsksForTheConfirmation)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(Page("tree_btn_gold_u1"));
    Frames(2);
    Dax::CWidgetForm* dialog = Tree()->GetRipenForm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Window("tree_quicken"), dialog);
    EXPECT_EQ(Tree()->GetRipenKind(), 2);
    const struct {
        const char* name;
        const char* text;
    } captions[] = {{"static_txt0", "t103210019"}, {"static_txt1", "t103210020"}, {"static_txt2", "t103210021"},
                    {"static_txt3", "t103210024"}, {"static_txt4", "t103210022"}, {"static_txt5", "t103210023"},
                    {"max_btn", "t103210025"},     {"currency_btn211", "t103210026"}};
    for (const auto& c : captions) {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(dialog->GetChild(c.name));
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_EQ(text->GetText(), c.text) << c.name;
    }
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(Edit()->GetText(), "1");
    // Typing: above 50 is lowered to 50; an emptied box stays empty.
    const struct {
        const char* typed;
        const char* left;
    } typing[] = {{"99", "50"}, {"7", "7"}, {"50", "50"}, {"09", "9"}};
    // Each row replaces the one before. 50 itself is kept, 99 is lowered, and "09" loses its
    // leading zero. The last row must leave a single character, because one deleteBackward after
    // the loop is expected to empty the box.
    for (const auto& c : typing) {
        Type(c.typed);
        EXPECT_EQ(Edit()->GetText(), c.left) << c.typed;
    }
    Edit()->deleteBackward();
    EXPECT_EQ(Edit()->GetText(), "");
    TakeHandled();
    Tap(dialog->GetChild("currency_btn211"));
    Frames(2);
    EXPECT_EQ(Confirmations(), std::vector<std::string>{RipenConfirmation(0, 2, 0)}) << "0 ripenings at cost 0";
    EXPECT_EQ(Tree()->GetRipenForm(), dialog) << "the dialog stays open";
    Tap(dialog->GetChild("max_btn"));
    Frames(1);
    EXPECT_EQ(Edit()->GetText(), "50");
    Tap(dialog->GetChild("currency_btn211"));
    Frames(2);
    // Gold costs 50 for one ripening, so 50 of them make 2500; the silver case further down costs
    // 30 each, 1500 for 50. Confirmations() takes what it returns, so the earlier zero-cost
    // message does not show up here again.
    EXPECT_EQ(Confirmations(), std::vector<std::string>{RipenConfirmation(2500, 2, 50)});
    // Its close button (505), then the silver button opens it for the silver fruit.
    Tap(dialog->GetChild("currency_btn_close_d21"));
    Frames(2);
    EXPECT_EQ(Tree()->GetRipenForm(), nullptr);
    EXPECT_EQ(Tree()->GetRipenKind(), 2) << "closing keeps the kind";
    Tap(Page("tree_btn_silver_u1"));
    Frames(2);
    ASSERT_NE(Tree()->GetRipenForm(), nullptr);
    Tap(Tree()->GetRipenForm()->GetChild("max_btn"));
    Frames(1);
    Tap(Tree()->GetRipenForm()->GetChild("currency_btn211"));
    Frames(2);
    EXPECT_EQ(Confirmations(), std::vector<std::string>{RipenConfirmation(1500, 1, 50)});
    // A second 504 closes it; closing the window closes it too.
    Post(504);
    Frames(2);
    EXPECT_EQ(Tree()->GetRipenForm(), nullptr);
    Post(504);
    Frames(2);
    ASSERT_NE(Tree()->GetRipenForm(), nullptr);
    // Closing the whole window resets the kind to 0, whereas closing only the dialog left it as it
    // was.
    Post(498);
    Frames(2);
    EXPECT_EQ(Window("tree_quicken"), nullptr);
    EXPECT_EQ(Tree()->GetRipenKind(), 0);
}

TEST_F(GodTreeSpeedUp, ARipenDialogShortOfAWidgetIsNotShown)
{
    // The cut is set before the world is entered, so that the dialog's layout already lacks the
    // button when 504 asks for it. Both checks at the end matter: neither the tree's pointer nor a
    // registered window may be left from the failed build.
    m_cuts.without = {"max_btn"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Post(504);
    Frames(2);
    EXPECT_EQ(Tree()->GetRipenForm(), nullptr);
    EXPECT_EQ(Window("tree_quicken"), nullptr);
}

// The ripen dialog draws its captions, the count box and its buttons; the count box draws
// what is typed into it.
TEST_F(GodTreeSpeedUp, TheRipenDialogIsDrawnWithItsCaptionsAndCount)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(Page("tree_btn_gold_u1"));
    Frames(2);
    Dax::CWidgetForm* dialog = Tree()->GetRipenForm();
    ASSERT_NE(dialog, nullptr);
    for (const char* name : {"static_txt0", "static_txt1", "static_txt2", "static_txt3", "static_txt4", "static_txt5",
                             "max_btn", "currency_btn211", "currency_btn_close_d21", "editbox"})
        EXPECT_FALSE(DrawnIn(dialog->GetChild(name)).empty()) << name;
    // Serves as the baseline for the one digit "1". The box draws one piece per digit, so the
    // capped "50" adds exactly one, and two deletions bring it down to nothing.
    const size_t one = DrawnIn(Edit()).size();
    ASSERT_GT(one, 0u);
    Type("99");
    Frames(1);
    EXPECT_EQ(DrawnIn(Edit()).size(), one + 1) << "two digits drawn, the capped 50";
    Edit()->deleteBackward();
    Edit()->deleteBackward();
    Frames(1);
    EXPECT_TRUE(DrawnIn(Edit()).empty()) << "an emptied box draws nothing";
    Post(505);
    Frames(2);
    EXPECT_EQ(Window("tree_quicken"), nullptr);
}

// The notice a fruit's result (133102, action 3 on an ordinary fruit) shows in the page.
TEST_F(GodTreeSpeedUp, ASpedUpOrdinaryFruitShowsItsResultForFiveSeconds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {})));
    Frames(1);
    const struct {
        const char* what;
        int slot;
        uint8_t action;
        bool shown;
    } cases[] = {
        {"another action", 0, 1, false},
        {"the silver fruit", 6, 3, false},
        {"the gold fruit", 7, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so that UntilHandled waits for this row's 133102 and is not
        // satisfied by an earlier one.
        TakeHandled();
        ServerSends(133102, loopback::SingleFruitPayload(loopback::SampleFruit(100 + c.slot, c.slot, 3000, false),
                                                         c.action, 77, 0));
        ASSERT_TRUE(UntilHandled(133102));
        EXPECT_EQ(Tree()->GetSpeedUpTip(), nullptr);
    }
    TakeHandled();
    ServerSends(133102, loopback::SingleFruitPayload(loopback::SampleFruit(100, 0, 3000, false), 3, 77, 0));
    ASSERT_TRUE(UntilHandled(133102));
    // Held here, so the test can look at it after the page let it go.
    engine::RefPtr<engine::Label> tip(dynamic_cast<engine::Label*>(Tree()->GetSpeedUpTip()));
    ASSERT_NE(tip.get(), nullptr);
    EXPECT_EQ(tip->getParent(), Tree()->GetMineTreeForm());
    // A fifth of the group's 3600 s: 720 s.
    EXPECT_EQ(tip->getString(), "【果100】t1032200010t10392002712t1039200250t103920026t10322000277");
    EXPECT_EQ(Tree()->GetSelectIndex(), 0) << "the updated fruit is selected";
    // A second result within its time replaces it at once.
    Seconds(2.f);
    TakeHandled();
    ServerSends(133102, loopback::SingleFruitPayload(loopback::SampleFruit(101, 1, 3000, false), 3, 5, 0));
    ASSERT_TRUE(UntilHandled(133102));
    engine::RefPtr<engine::Label> second(dynamic_cast<engine::Label*>(Tree()->GetSpeedUpTip()));
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(tip->getParent(), nullptr) << "the first one is gone";
    EXPECT_EQ(second->getString(), "【果101】t1032200010t10392002712t1039200250t103920026t1032200025");
    // Shown 5 s, faded in 0.5 s, then released.
    Seconds(5.3f);
    EXPECT_NE(Tree()->GetSpeedUpTip(), nullptr);
    Seconds(0.4f);
    EXPECT_EQ(Tree()->GetSpeedUpTip(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
}

}  // namespace
}  // namespace godtreetest
