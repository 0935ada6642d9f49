// Buttons, check boxes, radio groups, tabs and option groups.

#include "WidgetsFixture.h"

#include <functional>

#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CWidgetForm.h"

using Dax::ButtonParam;
using Dax::CButton;
using Dax::CCheckbox;
using Dax::CRadioGroup;
using Dax::CTab;
using Dax::CWidget;
using Dax::CWidgetForm;

namespace {

// The box starts at (200, 200) and measures 100 x 50, so its centre is (250, 225), the point
// kInside uses. Change the position or size and both touch constants below have to be checked
// again. An empty image name leaves the button without an image for that state.
ButtonParam MakeParam(const std::string& normal, const std::string& touch, const std::string& disable, bool enable)
{
    ButtonParam p;
    p.name = "btn";
    p.position = engine::Vec2(200, 200);
    p.size = engine::Size(100, 50);
    p.image = normal;
    p.touchImage = touch;
    p.disableImage = disable;
    p.isEnable = enable;
    return p;
}

// The cast assigns just the button part of the record, so the check box's own fields keep their
// defaults. That assignment also writes the name "btn", which is why the wanted name is set after
// it and not before.
CCheckbox* MakeBox(const std::string& name = "btn")
{
    Dax::CheckboxParam p;
    static_cast<ButtonParam&>(p) = MakeParam("bg.png", "icon.png", "", true);
    p.name = name;
    return CCheckbox::Node(&p);
}

// The null test has to come first, because the image getters return null for a state that has no
// image.
bool Shown(engine::Node* n) { return n && n->isVisible(); }

// Visibility of (normal, touch, disable); an absent image counts as hidden.
std::string Look(CButton* b)
{
    // The letters have fixed places, so one string compare checks three images at once: "N-D"
    // means the normal and disable images show together while the touch image is hidden or absent.
    std::string s;
    s += Shown(b->GetImage()) ? 'N' : '-';
    s += Shown(b->GetTouchImage()) ? 'T' : '-';
    s += Shown(b->GetDisableImage()) ? 'D' : '-';
    return s;
}

const engine::Vec2 kInside(250, 225);
// Lies below and to the left of the button's corner at (200, 200), so a release here counts as off
// the button.
const engine::Vec2 kOutside(20, 20);

// Used as the parent of a button to count how often the button reports a change upwards. The test
// zeroes the counter after addChild, so that what it reads later comes from the setter alone.
class ChangeCounter : public CWidget
{
public:
    void OnDataChanged() override { ++changes; }
    int changes = 0;
};

// Stores the tick as it is at the moment of the callback, not after the touch is over. This lets a
// test prove that the box changes its state before it calls the listener. The sender is cast
// without a check, so attach it to check boxes only.
class BoxStateSpy : public CWidget
{
public:
    void OnBox(CWidget* w) { states.push_back(static_cast<CCheckbox*>(w)->GetIsSelected()); }
    std::vector<bool> states;
};

} // namespace

using ButtonTest = WidgetsTest;

TEST_F(ButtonTest, ImageStatesAtLoadPressAndRelease)
{
    // A row follows one button through load, press and release. In the disabled rows the three
    // looks are equal, because a refused press must not change what is shown.
    struct Case {
        const char* normal;
        const char* disable;
        bool enable;
        const char* atLoad;
        const char* pressed; // after a press, when the press is taken
        const char* released;
    } cases[] = {
        {"bg.png", "bar.png", true, "N--", "-T-", "N--"},
        // Disabled: the disable image over the normal one; no press is taken.
        {"bg.png", "bar.png", false, "N-D", "N-D", "N-D"},
        // Without a normal image the enable rule never runs: the disable image stays.
        {"", "bar.png", true, "--D", "-TD", "--D"},
        {"", "bar.png", false, "--D", "--D", "--D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.normal) + (c.enable ? " enabled" : " disabled"));
        ButtonParam p = MakeParam(c.normal, "icon.png", c.disable, c.enable);
        CButton* b = CButton::Node(&p);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Look(b), c.atLoad);
        // The return value says whether the button takes the press, and here it must equal the
        // enable flag.
        EXPECT_EQ(b->OnTouchBegan(kInside), c.enable);
        EXPECT_EQ(Look(b), c.pressed);
        // A refused press gets no release, so in the disabled rows the last look is read with no
        // event in between.
        if (c.enable)
            b->OnTouchEnded(kInside);
        EXPECT_EQ(Look(b), c.released);
        EXPECT_FALSE(b->GetIsTouched());
        drain();
    }
}

// The disable image can sit over the normal one or replace it, depending on selection. The
// unselected button goes from "N-D" to "N--" when enabled. Once selected, its normal image is
// hidden, so disabling gives "--D", and enabling must return to the touch image and not to the
// normal one.
TEST_F(ButtonTest, EnablingAfterLoadRestoresTheNormalImage)
{
    ButtonParam p = MakeParam("bg.png", "icon.png", "bar.png", false);
    CButton* b = CButton::Node(&p);
    b->SetIsEnable(true);
    EXPECT_EQ(Look(b), "N--");
    b->SetIsSelected(true);
    b->SetIsEnable(false);
    EXPECT_EQ(Look(b), "--D");
    b->SetIsEnable(true);
    EXPECT_EQ(Look(b), "-T-") << "a selected button shows its touch image when enabled again";
    drain();
}

TEST_F(ButtonTest, ClickSoundOnlyForATakenPressWhileSwitchedOn)
{
    // Two listeners are attached, one widget and one object, so a full tap gives 2 calls. The last
    // row shows that muting stops the sound but not the listeners; the middle row shows that a
    // disabled button does neither.
    struct Case {
        bool enable;
        bool audio;
        size_t sounds;
        size_t listenerCalls;
    } cases[] = {{true, true, 1, 2}, {false, true, 0, 0}, {true, false, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enable " << c.enable << " audio " << c.audio);
        engine::AudioEngine::getInstance()->clearHistory();
        log.clear();
        // The switch is a static member shared by the buttons, so every case sets it instead of
        // relying on what the case before left behind.
        CButton::m_bPlayAudio = c.audio;
        ButtonParam p = MakeParam("bg.png", "icon.png", "", c.enable);
        CButton* b = CButton::Node(&p);
        b->SetEventListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA));
        b->SetEventListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA));
        if (b->OnTouchBegan(kInside))
            b->OnTouchEnded(kInside);
        const auto& effects = engine::AudioEngine::getInstance()->effects();
        // The count is asserted first, and the path is checked only when there is an entry,
        // because the silent rows leave nothing at index 0.
        ASSERT_EQ(effects.size(), c.sounds);
        if (!effects.empty()) {
            EXPECT_EQ(effects[0].path, engine::Files::getInstance()->fullPathForFilename("music/other/403.mp3.bt"));
        }
        EXPECT_EQ(log.size(), c.listenerCalls);
        drain();
    }
}

TEST_F(ButtonTest, ListenersOnAReleaseOverTheButtonOnly)
{
    ButtonParam p = MakeParam("bg.png", "icon.png", "", true);
    CButton* b = CButton::Node(&p);
    b->SetEventListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA));
    b->SetEventListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA));

    ASSERT_TRUE(b->OnTouchBegan(kInside));
    b->OnTouchEnded(kInside);
    // The order matters as well as the content: the widget listener runs before the object
    // listener, and both receive the button as sender.
    EXPECT_EQ(log, (std::vector<std::string>{"wA:btn", "oA:btn"}));

    log.clear();
    ASSERT_TRUE(b->OnTouchBegan(kInside));
    b->OnTouchEnded(kOutside);
    ASSERT_TRUE(b->OnTouchBegan(kInside));
    // The cancel happens at a point inside the button, so the missing call is due to the cancel
    // and not to the position.
    b->OnTouchCancelled(kInside);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Look(b), "N--");

    // A null target switches a listener off.
    b->SetEventListener(static_cast<CWidget*>(nullptr), W(&SpyWidget::OnA));
    ASSERT_TRUE(b->OnTouchBegan(kInside));
    b->OnTouchEnded(kInside);
    // The two listeners are held separately: clearing the widget one leaves the object one in
    // place.
    EXPECT_EQ(log, (std::vector<std::string>{"oA:btn"}));
    drain();
}

// On a plain button the selection does not survive a tap, whereas a check box flips its tick on
// release. The look must follow the flag, from "-T-" back to "N--".
TEST_F(ButtonTest, ASelectedButtonShowsItsNormalImageAfterATap)
{
    ButtonParam p = MakeParam("bg.png", "icon.png", "", true);
    CButton* b = CButton::Node(&p);
    b->SetIsSelected(true);
    EXPECT_EQ(Look(b), "-T-");
    ASSERT_TRUE(b->OnTouchBegan(kInside));
    b->OnTouchEnded(kInside);
    EXPECT_FALSE(b->GetIsSelected());
    EXPECT_EQ(Look(b), "N--");
    drain();
}

TEST_F(ButtonTest, ReplacingStateImages)
{
    // Covers adding, swapping, clearing, clearing nothing, and a frame that does not exist. A
    // failed swap does not keep the old image: "icon.png" replaced by "missing.png" leaves none,
    // returns false and tells the parent nothing.
    struct Case {
        const char* initial; // touch image at load
        const char* frame;   // given to the setter
        bool result;
        bool imageAfter;
        int parentTold;
    } cases[] = {
        {"", "icon.png", true, true, 1},
        {"icon.png", "bar.png", true, true, 1},
        {"icon.png", "", false, false, 0},
        {"", "", false, false, 0},
        {"icon.png", "missing.png", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.initial) + " -> " + c.frame);
        ChangeCounter parent;
        // Runs each row twice, with 0 for the disable image and 1 for the touch image, since both
        // setters must follow the same rules.
        for (int touch = 0; touch < 2; ++touch) {
            ButtonParam p = touch ? MakeParam("bg.png", c.initial, "", true) : MakeParam("bg.png", "", c.initial, true);
            CButton* b = CButton::Node(&p);
            parent.addChild(b);
            // Reset after addChild, so that a notice caused by attaching the button is not counted
            // against the setter.
            parent.changes = 0;
            unsigned before = b->getChildrenCount();
            // Has to be read before the setter runs, because the old image may be gone afterwards.
            bool had = (touch ? b->GetTouchImage() : b->GetDisableImage()) != nullptr;
            bool ok = touch ? b->SetTouchImage(c.frame) : b->SetDisableImage(c.frame);
            engine::NinePatch* now = touch ? b->GetTouchImage() : b->GetDisableImage();
            EXPECT_EQ(ok, c.result);
            EXPECT_EQ(now != nullptr, c.imageAfter);
            // Catches an old image left behind as a child. Swapping gives before - 1 + 1, so the
            // count stays equal; adding gives before + 1; clearing an existing image gives before
            // - 1.
            EXPECT_EQ(b->getChildrenCount(), before - (had ? 1 : 0) + (c.imageAfter ? 1 : 0));
            if (now) {
                EXPECT_EQ(now->getFrameName(), c.frame);
                EXPECT_EQ(now->getZOrder(), 2);
                // The new image is visible at once, even though the button is neither pressed nor
                // disabled at this point.
                EXPECT_TRUE(now->isVisible());
            }
            EXPECT_EQ(parent.changes, c.parentTold);
            if (touch) {
                // The name is stored even when its frame is missing, so the name getter can return
                // "missing.png" while the image getter returns null.
                EXPECT_EQ(b->GetTouchImg(), c.frame);
            }
            parent.removeAllChildrenWithCleanup(true);
        }
        drain();
    }
}

TEST_F(ButtonTest, MissingFramesLeaveTheImageOutButMakeTheButton)
{
    engine::Log::clearEntries();
    ButtonParam p = MakeParam("bg.png", "nope.png", "gone.png", true);
    p.disableCapX = 2; // looked up with insets: no log line
    CButton* b = CButton::Node(&p);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetTouchImage(), nullptr);
    EXPECT_EQ(b->GetDisableImage(), nullptr);
    // The requested name is kept although no image could be made from it.
    EXPECT_EQ(b->GetTouchImg(), "nope.png");
    int lines = 0;
    // Other entries may be in the log, so lines are picked by the message text. Two frames are
    // missing but one line is expected, the one for the touch image, as the disable image takes
    // the path with insets.
    for (const auto& e : engine::Log::entries())
        if (e.text.find("图片不存在") != std::string::npos) {
            ++lines;
            EXPECT_EQ(e.text, "nope.png 图片不存在");
        }
    EXPECT_EQ(lines, 1);
    drain();
}

TEST_F(ButtonTest, ANullRecordIsReportedAndMakesNoButton)
{
    struct Case {
        const char* kind;
        // The factories return different pointer types; the common signature lets both convert to
        // CWidget* and share one loop.
        std::function<CWidget*()> make;
    } cases[] = {
        {"button", [] { return CButton::Node(nullptr); }},
        {"check box", [] { return CCheckbox::Node(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Cleared for each kind, so that the count of 1 below belongs to this call alone.
        engine::Alert::clearHistory();
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_EQ(assertBoxes(), 1u) << "a null record is a programming error the toolkit reports";
        drain();
    }
}

// The toggle belongs to the release: the press leaves both the flag and the look alone, then a
// release over the box flips the flag, shows the touch image and calls the listener.
TEST_F(ButtonTest, CheckboxTogglesAfterReleaseNotOnPress)
{
    CCheckbox* box = MakeBox();
    ASSERT_NE(box, nullptr);
    BoxStateSpy spy;
    box->SetEventListener(static_cast<CWidget*>(&spy), W(&BoxStateSpy::OnBox));

    ASSERT_TRUE(box->OnTouchBegan(kInside));
    EXPECT_FALSE(box->GetIsSelected());
    EXPECT_EQ(Look(box), "N--") << "pressing does not change the look";
    box->OnTouchEnded(kInside);
    EXPECT_TRUE(box->GetIsSelected());
    EXPECT_EQ(Look(box), "-T-");
    EXPECT_EQ(spy.states, (std::vector<bool>{true})) << "the listener sees the new tick";

    ASSERT_TRUE(box->OnTouchBegan(kInside));
    box->OnTouchEnded(kOutside);
    EXPECT_TRUE(box->GetIsSelected()) << "a release outside changes nothing";
    EXPECT_EQ(spy.states.size(), 1u);
    // Two presses were taken but only one ended in a toggle, so the sound goes with the press and
    // not with the change of state.
    EXPECT_EQ(engine::AudioEngine::getInstance()->effects().size(), 2u) << "a check box sounds like a button";
    drain();
}

namespace {

// root (400 x 300) > group "radio" > children.
CWidgetForm* LoadGroup(const std::string& file, uint8_t code, const std::function<void(uiw::UiWriter&)>& children, uint8_t count)
{
    uiw::UiWriter w;
    w.Root(NamedRec("root", 0, 0, 400, 300), 1);
    w.Form(NamedRec("group", 0, 0, 400, 300), count, code);
    children(w);
    // EXPECT is needed here, because the ASSERT macros return without a value and cannot be used
    // in a function that returns a pointer.
    EXPECT_TRUE(w.Save(file));
    return CWidgetForm::Node("ui/group.ui");
}

// Sends the touch to the form, so the way from the window down to the box is tested too. A failed
// ASSERT leaves this helper but not the calling test.
void Tap(CWidgetForm* form, const engine::Vec2& p)
{
    ASSERT_TRUE(form->OnTouchBegan(p));
    form->OnTouchEnded(p);
}

// Both points lie 50 right of and 25 above their box's corner: A is at (0, 0) and B at (150, 0),
// which gives (200, 25).
const engine::Vec2 kBoxA(50, 25), kBoxB(200, 25);

} // namespace

class RadioGroupTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        root = LoadGroup(asset("ui/960X640/group.ui"), uiw::kRadioGroup,
                         [](uiw::UiWriter& w) {
                             // The label is written before the boxes on purpose of index tests: it
                             // takes child index 0, so A is 1 and B is 2.
                             uiw::StaticText label;
                             static_cast<uiw::Common&>(label) = NamedRec("label", 300, 200, 50, 20);
                             label.text = "x";
                             w.Text(label);
                             w.ButtonRec(BoxRec("A", 0, 0), uiw::kCheckbox);
                             w.ButtonRec(BoxRec("B", 150, 0), uiw::kCheckbox);
                         },
                         3);
        ASSERT_NE(root, nullptr);
        // The form is in no scene, so this reference keeps it alive during the test. The pointers
        // to the group and boxes are borrowed from its tree and last no longer than it does.
        root->retain();
        group = dynamic_cast<CRadioGroup*>(root->GetChild("group"));
        ASSERT_NE(group, nullptr);
        a = dynamic_cast<CCheckbox*>(group->GetChild("A"));
        b = dynamic_cast<CCheckbox*>(group->GetChild("B"));
        ASSERT_TRUE(a && b);
        group->SetEventListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA));
        group->SetEventListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA));
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at a failed ASSERT, so root can still be null
        // here.
        if (root)
            root->release();
        WidgetsTest::TearDown();
    }
    CWidgetForm* root = nullptr;
    CRadioGroup* group = nullptr;
    CCheckbox* a = nullptr;
    CCheckbox* b = nullptr;
};

// A is the second child, after the label, yet it is the one chosen: a child that is not a check
// box does not take the selection.
TEST_F(RadioGroupTest, FirstBoxIsSelectedAtLoad)
{
    EXPECT_TRUE(a->GetIsSelected());
    EXPECT_FALSE(b->GetIsSelected());
    EXPECT_EQ(group->GetSelectedButton(), "A");
    EXPECT_EQ(group->GetSelectedButtonTag(), a->getTag());
}

TEST_F(RadioGroupTest, TappingTheSelectedBoxKeepsItAndCallsNoListener)
{
    Tap(root, kBoxA);
    EXPECT_TRUE(a->GetIsSelected());
    EXPECT_TRUE(log.empty());
}

TEST_F(RadioGroupTest, TappingAnotherBoxMovesTheChoice)
{
    Tap(root, kBoxB);
    EXPECT_TRUE(b->GetIsSelected());
    EXPECT_FALSE(a->GetIsSelected());
    EXPECT_EQ(group->GetSelectedButton(), "B");
    // The sender is the group and not the tapped box, so a listener has to ask the group which box
    // is selected.
    EXPECT_EQ(log, (std::vector<std::string>{"wA:group", "oA:group"}));
}

TEST_F(RadioGroupTest, SelectByChildIndexCountsEveryChild)
{
    group->SetSelectedButton(2);
    EXPECT_TRUE(b->GetIsSelected());
    EXPECT_FALSE(a->GetIsSelected());
    group->SetSelectedButton(2);
    // Two calls with two listeners each make 4 entries, the second call included although B was
    // already selected.
    EXPECT_EQ(log.size(), 4u) << "listeners also run when the choice did not change";

    log.clear();
    // The group has indexes 0 to 2, so these are one below the range, one past it and far outside.
    // They must neither change the choice nor call a listener.
    for (int index : {-1, 3, 40})
        group->SetSelectedButton(index);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(b->GetIsSelected());
}

// With nothing selected the name is empty and the tag is -1. A box added in that state still stays
// unticked, because the group already has children.
TEST_F(RadioGroupTest, ClearAndAdd)
{
    group->ClearSelect();
    EXPECT_FALSE(a->GetIsSelected());
    EXPECT_EQ(group->GetSelectedButton(), "");
    EXPECT_EQ(group->GetSelectedButtonTag(), -1);

    CCheckbox* c = MakeBox("C");
    c->setVisible(false);
    group->AddCheckBox(c, engine::Vec2(0, 100), 3, 77);
    EXPECT_EQ(c->getTag(), 77);
    EXPECT_EQ(c->getPosition(), engine::Vec2(0, 100));
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->GetIsSelected()) << "only the first child of a group is selected when added";
    EXPECT_EQ(group->GetSelectedButtonTag(), -1);
    Tap(root, engine::Vec2(50, 125));
    EXPECT_EQ(group->GetSelectedButton(), "C");
    // An exact match: clearing the selection and adding a box have logged nothing, so both entries
    // come from the tap.
    EXPECT_EQ(log, (std::vector<std::string>{"wA:group", "oA:group"}));
    group->AddCheckBox(nullptr, engine::Vec2(), 0, 1);

    // C is the selected box at this point, so the group has to drop its pointer when C leaves, or
    // the tag getter would go on reading a removed box.
    group->removeChild(c, true);
    EXPECT_EQ(group->GetSelectedButtonTag(), -1) << "a removed box is forgotten";
}

// The counterpart to adding into a filled group: with no children before it, the new box is ticked
// at once and the group's tag goes from -1 to 9.
TEST_F(WidgetsTest, AddingToAnEmptyGroupSelectsTheBox)
{
    CWidgetForm* root = LoadGroup(asset("ui/960X640/group.ui"), uiw::kRadioGroup, [](uiw::UiWriter&) {}, 0);
    ASSERT_NE(root, nullptr);
    auto* group = dynamic_cast<CRadioGroup*>(root->GetChild("group"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetSelectedButtonTag(), -1);
    CCheckbox* c = MakeBox();
    group->AddCheckBox(c, engine::Vec2(0, 0), 0, 9);
    EXPECT_TRUE(c->GetIsSelected());
    EXPECT_EQ(group->GetSelectedButtonTag(), 9);
    drain();
}

TEST_F(WidgetsTest, TabShowsThePageOfItsSelectedBox)
{
    CWidgetForm* root = LoadGroup(asset("ui/960X640/group.ui"), uiw::kTab,
                                  [](uiw::UiWriter& w) {
                                      w.ButtonRec(BoxRec("A", 0, 0), uiw::kCheckbox);
                                      w.ButtonRec(BoxRec("B", 150, 0), uiw::kCheckbox);
                                      // Boxes and pages pair up by order, A with P and B with Q.
                                      // The pages cover the same area, so no more than one may be
                                      // visible.
                                      w.Form(NamedRec("P", 0, 100, 400, 100), 0);
                                      w.Form(NamedRec("Q", 0, 100, 400, 100), 0);
                                  },
                                  4);
    ASSERT_NE(root, nullptr);
    CTab* tab = dynamic_cast<CTab*>(root->GetChild("group"));
    ASSERT_NE(tab, nullptr);
    CWidget* pageP = tab->GetChild("P");
    CWidget* pageQ = tab->GetChild("Q");
    auto* a = dynamic_cast<CCheckbox*>(tab->GetChild("A"));
    auto* b = dynamic_cast<CCheckbox*>(tab->GetChild("B"));
    ASSERT_TRUE(pageP && pageQ && a && b);
    tab->SetEventListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA));

    EXPECT_EQ(tab->GetSelectedButton(), "A");
    EXPECT_TRUE(a->GetIsSelected());
    EXPECT_TRUE(pageP->isVisible());
    EXPECT_FALSE(pageQ->isVisible());

    Tap(root, kBoxB);
    EXPECT_FALSE(pageP->isVisible());
    EXPECT_TRUE(pageQ->isVisible());
    EXPECT_FALSE(a->GetIsSelected());
    EXPECT_TRUE(b->GetIsSelected());
    // Unlike the radio group, the tab passes the selected box as sender.
    EXPECT_EQ(log, (std::vector<std::string>{"oA:B"}));

    Tap(root, kBoxB);
    EXPECT_TRUE(b->GetIsSelected()) << "tapping the selected box keeps it";
    EXPECT_EQ(log.size(), 1u);

    tab->SetSelCheckBox(a);
    EXPECT_TRUE(pageP->isVisible());
    EXPECT_FALSE(pageQ->isVisible());
    // A null box is ignored and the current choice stays.
    tab->SetSelCheckBox(nullptr);
    EXPECT_EQ(tab->GetSelectedButton(), "A");

    // The lists do not own their entries: one that leaves is forgotten.
    tab->removeChild(pageQ, true);
    tab->removeChild(a, true);
    EXPECT_EQ(tab->GetSelectedButton(), "");
    // Shown by hand, so that the check below can tell whether selecting B really hides it. B's own
    // page has been removed, and selecting B must work without one.
    pageP->setVisible(true);
    tab->SetSelCheckBox(b);
    EXPECT_TRUE(b->GetIsSelected());
    EXPECT_FALSE(pageP->isVisible()) << "P still pairs with the removed box A";
    EXPECT_EQ(log.back(), "oA:B");
    drain();
}

// The group finds its boxes by tag, here 10, 11 and 12, and the first one added becomes the
// choice.
TEST_F(WidgetsTest, OptionGroupKeepsOneBoxByTag)
{
    std::vector<CCheckbox*> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.push_back(MakeBox());
        boxes.back()->setTag(10 + i);
    }
    Dax::COptGroup* group = Dax::COptGroup::Node(true);
    for (CCheckbox* b : boxes)
        group->AddCheckbox(b);
    EXPECT_EQ(group->GetCurrentTag(), 10);
    EXPECT_TRUE(boxes[0]->GetIsSelected());
    EXPECT_FALSE(boxes[1]->GetIsSelected());

    // A second box with a held tag stays out, and taking it out leaves the held one.
    CCheckbox* twin = MakeBox();
    twin->setTag(11);
    group->AddCheckbox(twin);
    EXPECT_EQ(group->GetCheckbox(11), boxes[1]);
    // The twin shares tag 11 with a held box, so removal has to compare the box itself; going by
    // tag alone would throw out boxes[1].
    group->DelCheckbox(twin);
    EXPECT_EQ(group->GetCheckbox(11), boxes[1]);

    group->SetCheckboxTouched(12);
    EXPECT_TRUE(boxes[2]->GetIsSelected());
    EXPECT_FALSE(boxes[0]->GetIsSelected());
    EXPECT_EQ(group->GetCurrentTag(), 12);

    // The selected box is removed, which leaves tags 10 and 11, so the choice falls to 10.
    group->DelCheckbox(boxes[2]);
    EXPECT_EQ(group->GetCurrentTag(), 10) << "the lowest tag takes over";
    EXPECT_TRUE(boxes[0]->GetIsSelected());
    EXPECT_EQ(group->GetCheckbox(12), nullptr);
    group->DelCheckbox(boxes[0]);
    group->DelCheckbox(boxes[1]);
    // An empty group reports 0, not the -1 that a radio group uses for no selection.
    EXPECT_EQ(group->GetCurrentTag(), 0);
    drain();
}
