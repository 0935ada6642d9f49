// The window registry: touch routing between windows and inside them, the
// release test, exclusion groups, the singleton.

#include "UiFixture.h"

#include "MessageWalk.h"

#include "Engine/Sprite.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Kernel/AppDelegate.h"

#include <functional>

using Dax::CWidget;
using Dax::CWidgetForm;
using Dax::CWidgetMgr;

namespace {

// Records listener calls in order.
class Recorder : public CObjectBase {
public:
    void OnWidget(CWidget* w) { calls.push_back("widget:" + w->GetName()); }
    void OnClick(CWidget* w) { calls.push_back("click:" + w->GetName()); }
    void OnRelease(CWidget* w) { calls.push_back("release:" + w->GetName()); }
    // The downcast relies on the recorder being registered for CUIExcludeEvent::EventName alone,
    // as ExcludeTest::SetUp does. Hooking it to another event name would make the cast wrong.
    void OnExclude(Event& e) { excluded.push_back(static_cast<CUIExcludeEvent&>(e).strFormName); }
    std::vector<std::string> calls;
    std::vector<std::string> excluded;
};

// Builds a form the way a layout file does: the fields are written as a record, the record is
// parsed, and the form comes from the parser. Callers never release the result. They give it a
// parent or let drain() drop it.
CWidgetForm* MakeForm(const std::string& name, float x, float y, float w, float h, bool enable = true,
                      bool pass = false)
{
    uiw::UiWriter writer; // body only: the parser starts at the form body
    uiw::Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.isEnable = enable;
    c.isPassMsg = pass;
    // The second argument is the child count. With 0 the parser expects no child records after the
    // body, so children are attached later with addChild.
    writer.FormBody(c, 0);
    // The copy starts at the first body byte. It is declared before the parser that points into
    // it, so it also outlives that parser.
    std::vector<uint8_t> body(writer.Bytes().begin() + 32, writer.Bytes().end());
    Dax::CDataParse parser(body.data(), static_cast<unsigned>(body.size()), false);
    return CWidgetForm::Node(parser);
}

} // namespace

// Gives every test a fresh registry. The fixture owns the reference made by new and gives it up in
// TearDown, while CWidgetMgr::GetInstance() hands the same object to code that asks for the
// singleton.
class MgrTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_mgr = new CWidgetMgr();
    }
    void TearDown() override
    {
        // The windows go while the registry still exists, then the registry, then whatever the
        // autorelease pool still holds. UiTest::TearDown runs last, so forms destroyed by drain()
        // still find the base fixture in place.
        m_mgr->removeAllChildrenWithCleanup(true);
        m_mgr->release();
        drain();
        UiTest::TearDown();
    }
    // Sends the start of a touch and no end, so the touched flags and the touched form stay set
    // for the test to look at. Several presses may follow each other without a release between
    // them.
    bool press(float x, float y)
    {
        TouchAt t(x, y);
        return m_mgr->ccTouchBegan(t.get(), nullptr);
    }
    // A full press and release at one point. The end is sent only when the start was taken, since
    // a touch nobody claimed has no owner to tell about its release.
    bool tap(float x, float y)
    {
        TouchAt t(x, y);
        bool taken = m_mgr->ccTouchBegan(t.get(), nullptr);
        if (taken)
            m_mgr->ccTouchEnded(t.get(), nullptr);
        return taken;
    }
    CWidgetMgr* m_mgr = nullptr;
};

TEST_F(MgrTest, TopmostWindowTakesTheTouch)
{
    CWidgetForm* low = MakeForm("low", 0, 0, 500, 500);
    CWidgetForm* high = MakeForm("high", 0, 0, 500, 500);
    m_mgr->addChild(low);
    m_mgr->addChild(high);
    EXPECT_TRUE(press(100, 100));
    EXPECT_EQ(m_mgr->GetBeTouchedForm(), high) << "same z: the later one lies on top";

    // The z value is read when a form is added, so changing it on a window already in the registry
    // is followed by taking it out and adding it again. No drain() runs in between, which is what
    // keeps low alive while it has no parent. It then lies above high, at 5.
    low->SetZValue(5);
    m_mgr->removeChild(low, true);
    m_mgr->addChild(low);
    EXPECT_TRUE(press(100, 100));
    EXPECT_EQ(m_mgr->GetBeTouchedForm(), low);

    // Nobody takes a touch outside every window; the last touched form stays.
    EXPECT_FALSE(press(800, 600));
    EXPECT_EQ(m_mgr->GetBeTouchedForm(), low);

    // Removing the touched form must also clear the registry's pointer to it, or GetBeTouchedForm
    // would hand out a window that may already be destroyed.
    m_mgr->removeChild(low, true);
    EXPECT_EQ(m_mgr->GetBeTouchedForm(), nullptr);
}

TEST_F(MgrTest, TransparentFormSwallowsUnlessFlagged)
{
    CWidgetForm* below = MakeForm("below", 0, 0, 500, 500);
    CWidgetForm* glass = MakeForm("glass", 0, 0, 500, 500, true, true);
    m_mgr->addChild(below);
    m_mgr->addChild(glass);
    // The glass form lies on top and is asked first. It marks itself touched, but the search goes
    // on to the window below, which becomes the touched form.
    EXPECT_TRUE(press(100, 100));
    EXPECT_EQ(m_mgr->GetBeTouchedForm(), below) << "a pass-message form lets the touch through";
    EXPECT_TRUE(glass->GetIsTouched()) << "its own touched flag stays set";

    glass->SetIsPassMsg(false);
    EXPECT_TRUE(press(100, 100));
    EXPECT_EQ(m_mgr->GetBeTouchedForm(), glass);

    // With nothing underneath, a pass-message form does not count as a taker, so the registry
    // refuses the touch and it can go on to whatever lies behind the windows.
    m_mgr->removeChild(below, true);
    glass->SetIsPassMsg(true);
    EXPECT_FALSE(press(100, 100));
}

TEST_F(MgrTest, ChildrenAreOfferedTheTouchFromTheTop)
{
    CWidgetForm* win = MakeForm("win", 0, 0, 500, 500);
    CWidgetForm* under = MakeForm("under", 0, 0, 200, 200);
    CWidgetForm* over = MakeForm("over", 0, 0, 200, 200, true, true);
    win->addChild(under);
    win->addChild(over);
    m_mgr->addChild(win);
    // Both children cover the same 200 x 200 area and over was added later, so it would win if it
    // were asked. The flag is handled differently here than between windows: a pass-message child
    // is skipped and not even marked touched.
    ASSERT_TRUE(press(50, 50));
    EXPECT_EQ(win->GetTouchedChild(), under) << "a pass-message child is never offered the touch";
    EXPECT_FALSE(over->GetIsTouched());

    over->SetIsPassMsg(false);
    // There is no release after the first press, so this one also checks that the touched child
    // moves from under to over.
    ASSERT_TRUE(press(50, 50));
    EXPECT_EQ(win->GetTouchedChild(), over);

    // Clearing the form's touched flag releases the child too.
    win->SetIsTouched(false);
    EXPECT_EQ(win->GetTouchedChild(), nullptr);
    EXPECT_FALSE(over->GetIsTouched());
}

TEST_F(MgrTest, FormClickListenerRunsBeforeTheChilds)
{
    Recorder rec;
    CWidgetForm* win = MakeForm("win", 0, 0, 500, 500);
    CWidgetForm* button = MakeForm("button", 10, 10, 100, 100);
    win->addChild(button);
    win->SetClickEventListener(&rec, &Recorder::OnClick);
    button->SetClickEventListener(&rec, &Recorder::OnClick);
    m_mgr->addChild(win);
    // Both listeners run on the release, the window's first and then the button's. A window's
    // listener therefore acts before the child's, even though the finger is on the child.
    ASSERT_TRUE(tap(50, 50));
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"click:win", "click:button"}));

    // A release outside the button: only the window's click fires.
    rec.calls.clear();
    TouchAt t(50, 50);
    ASSERT_TRUE(m_mgr->ccTouchBegan(t.get(), nullptr));
    // (300, 300) is still inside the 500 x 500 window but outside the button, which spans 10 to
    // 110 both ways. The button was pressed, yet gets no click.
    t.moveTo(300, 300);
    m_mgr->ccTouchMoved(t.get(), nullptr);
    m_mgr->ccTouchEnded(t.get(), nullptr);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"click:win"});
}

TEST_F(MgrTest, ClickListenerMayCloseItsWindow)
{
    class Closer : public CObjectBase {
    public:
        // Looks the window up by name through the singleton, as game code would. This reaches the
        // fixture's registry because it is the one constructed last.
        void Close(CWidget* w) { CWidgetMgr::GetInstance()->removeChild(w->GetName()); }
    } closer;
    CWidgetForm* win = MakeForm("win", 0, 0, 500, 500);
    win->addChild(MakeForm("child", 0, 0, 100, 100));
    win->SetClickEventListener(&closer, &Closer::Close);
    m_mgr->addChild(win);
    // Drops the references left from creation, so the registry holds the last one. The listener's
    // removeChild then ends the window while its own click is still being handled. The touch also
    // lies on child, whose turn comes after the window's listener.
    drain();
    EXPECT_TRUE(tap(50, 50));
    EXPECT_EQ(m_mgr->getWidgetForm("win"), nullptr);
}

TEST_F(MgrTest, ReleaseIsOfferedToEveryWindowAndEndsTheDrag)
{
    makeDrag();
    Recorder rec;
    // The windows do not overlap: bottom spans 0 to 500 both ways, top spans 600 to 700 across and
    // 0 to 100 up. A point can therefore be in one of them or in neither.
    CWidgetForm* bottom = MakeForm("bottom", 0, 0, 500, 500);
    CWidgetForm* top = MakeForm("top", 600, 0, 100, 100);
    bottom->SetEventListener(&rec, &Recorder::OnRelease);
    top->SetEventListener(&rec, &Recorder::OnRelease);
    m_mgr->addChild(bottom);
    m_mgr->addChild(top);

    // The touch starts on the top window and is released over the bottom one.
    Dax::DragParam* param = new Dax::DragParam();
    param->kind = "packUI";
    param->image = "icon.png";
    ASSERT_TRUE(m_drag->Start(param));
    TouchAt t(650, 50);
    ASSERT_TRUE(m_mgr->ccTouchBegan(t.get(), nullptr));
    // The press made top the touched form, but the release is tested by position against the
    // windows. (100, 100) lies in bottom, so bottom's listener runs, top's does not, and the drag
    // ends because a window took the release.
    t.moveTo(100, 100);
    m_mgr->ccTouchEnded(t.get(), nullptr);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"release:bottom"});
    EXPECT_FALSE(m_drag->IsDraging());

    // Released outside every window: the drag is left to the world.
    Dax::DragParam* again = new Dax::DragParam();
    again->image = "icon.png";
    ASSERT_TRUE(m_drag->Start(again));
    TouchAt u(650, 50);
    ASSERT_TRUE(m_mgr->ccTouchBegan(u.get(), nullptr));
    // (900, 600) lies in neither window, so no release is taken and the drag must still be running
    // afterwards.
    u.moveTo(900, 600);
    m_mgr->ccTouchEnded(u.get(), nullptr);
    EXPECT_TRUE(m_drag->IsDraging());
    // The test ends the drag itself, because the registry left it running and it should not last
    // into the teardown.
    m_drag->End();
}

TEST_F(MgrTest, ReleaseTestOfAForm)
{
    Recorder rec;
    CWidgetForm* win = MakeForm("win", 0, 0, 500, 500);
    CWidgetForm* inner = MakeForm("inner", 0, 0, 100, 100);
    win->addChild(inner);
    inner->SetEventListener(&rec, &Recorder::OnRelease);
    win->SetEventListener(&rec, &Recorder::OnRelease);
    // OnTouchUp is called on the form directly, with no registry and no earlier press, so the
    // answer depends on position and state alone. True means that the form or one of its children
    // took the release.
    EXPECT_TRUE(win->OnTouchUp(engine::Vec2(50, 50)));
    EXPECT_EQ(rec.calls, std::vector<std::string>{"release:inner"}) << "the child form takes it first";
    rec.calls.clear();
    EXPECT_TRUE(win->OnTouchUp(engine::Vec2(300, 300)));
    EXPECT_EQ(rec.calls, std::vector<std::string>{"release:win"});
    EXPECT_FALSE(win->OnTouchUp(engine::Vec2(700, 700)));
    // The same point was taken a moment ago, so the refusal comes from the disabled state and not
    // from the position.
    win->SetIsEnable(false);
    EXPECT_FALSE(win->OnTouchUp(engine::Vec2(300, 300)));
    // Without any listener a visible, enabled form still takes the release.
    CWidgetForm* bare = MakeForm("bare", 0, 0, 100, 100);
    // The return value says whether the release was taken, not whether a listener ran. A caller
    // cannot use it to learn that something reacted.
    EXPECT_TRUE(bare->OnTouchUp(engine::Vec2(10, 10)));
    drain();
}

TEST_F(MgrTest, GetChildIsDepthFirstAndEntersOnlyForms)
{
    CWidgetForm* win = MakeForm("win", 0, 0, 500, 500);
    CWidgetForm* a = MakeForm("a", 0, 0, 10, 10);
    // Two widgets share one name at different depths. Which one is found shows the order of the
    // search: a is entered before its later sibling is compared, so the nested one wins.
    CWidgetForm* dupInA = MakeForm("dup", 0, 0, 10, 10);
    CWidgetForm* dupLater = MakeForm("dup", 0, 0, 10, 10);
    a->addChild(dupInA);
    win->addChild(a);
    win->addChild(dupLater);
    // A picture holding a form stands for a scroll widget's container.
    Dax::StaticImageParam ip;
    ip.name = "scroll";
    Dax::CStaticImage* holder = Dax::CStaticImage::Node(&ip);
    // The picture itself can be found by name, but it is not a form, so the search does not go
    // into it and "contained" stays unknown to win.
    holder->addChild(MakeForm("contained", 0, 0, 10, 10));
    win->addChild(holder);

    EXPECT_EQ(win->GetChild("dup"), dupInA);
    EXPECT_EQ(win->GetChild("a"), a);
    EXPECT_EQ(win->GetChild("scroll"), holder);
    EXPECT_EQ(win->GetChild("contained"), nullptr);
    EXPECT_EQ(win->GetChild(""), nullptr);
    EXPECT_EQ(win->GetChild("win"), nullptr) << "the form's own name is not compared";
    drain();
}

TEST_F(MgrTest, OnlyWindowsAreAdded)
{
    // Nodes that are not window forms are turned away without an assertion or a crash, through
    // both the plain addChild and the one with a z order. The count stays at 0.
    m_mgr->addChild(engine::Sprite::createWithSpriteFrameName("icon.png"));
    m_mgr->addChild(engine::Node::create(), 3);
    EXPECT_EQ(m_mgr->getChildrenCount(), 0u);
    CWidgetForm* win = MakeForm("win", 0, 0, 10, 10);
    win->SetZValue(42);
    m_mgr->addChild(win);
    // Without an explicit z order the form's own z value is used, here 42. An explicit one, such
    // as 800 below, decides instead.
    EXPECT_EQ(win->getZOrder(), 42);
    m_mgr->addChild(MakeForm("lifted", 0, 0, 10, 10), 800);
    EXPECT_EQ(m_mgr->getWidgetForm("lifted")->getZOrder(), 800);
    // Removing an unknown name changes nothing, so callers may close a window without checking
    // first that it is open.
    m_mgr->removeChild(std::string("nobody"));
    EXPECT_EQ(m_mgr->getChildrenCount(), 2u);
}

TEST_F(MgrTest, CancelledTouchForgetsTheForm)
{
    CWidgetForm* win = MakeForm("win", 0, 0, 500, 500);
    CWidgetForm* child = MakeForm("child", 0, 0, 100, 100);
    win->addChild(child);
    m_mgr->addChild(win);
    TouchAt t(50, 50);
    ASSERT_TRUE(m_mgr->ccTouchBegan(t.get(), nullptr));
    EXPECT_TRUE(child->GetIsTouched());
    // A cancel clears the flags of the child and the window, and the registry's touched form as
    // well. That differs from a press outside every window, which leaves the last touched form in
    // place.
    m_mgr->ccTouchCancelled(t.get(), nullptr);
    EXPECT_FALSE(child->GetIsTouched());
    EXPECT_FALSE(win->GetIsTouched());
    EXPECT_EQ(m_mgr->GetBeTouchedForm(), nullptr);
}

TEST_F(MgrTest, SecondRegistryIsReportedAndTheFirstKept)
{
    // The constructor raises one assertion box when a registry already exists, but still makes the
    // new object the singleton. The first stays usable through its own pointer.
    CWidgetMgr* second = new CWidgetMgr();
    EXPECT_EQ(assertBoxes(), 1u);
    EXPECT_EQ(CWidgetMgr::GetInstance(), second);
    m_mgr->addChild(MakeForm("still alive", 0, 0, 1, 1));
    EXPECT_EQ(m_mgr->getChildrenCount(), 1u);
    second->release();
    // Releasing the second registry leaves the singleton empty and does not bring the first one
    // back. TearDown copes because it uses m_mgr and not GetInstance().
    EXPECT_EQ(CWidgetMgr::GetInstance(), nullptr);
}

// Adds a recorder for exclusion events. The recorder is a fixture member, so it is destroyed after
// TearDown has released the registry that calls it.
class ExcludeTest : public MgrTest {
protected:
    // Each pair is a section key and a comma-separated list of window names, stored under the
    // section's "name" key. Nothing is loaded until the test calls LoadConfig.
    void writeGroups(const std::vector<std::pair<std::string, std::string> >& groups)
    {
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string> > > > sections;
        for (const auto& g : groups)
            sections.push_back({g.first, {{"name", g.second}}});
        saveText("Config/database/UIexclude.xml", uiw::DictPlist(sections));
    }
    void SetUp() override
    {
        // The base SetUp has to come first, because it creates the registry that the listener is
        // attached to.
        MgrTest::SetUp();
        m_mgr->AddEventListener(CUIExcludeEvent::EventName, &m_rec, &Recorder::OnExclude);
    }
    Recorder m_rec;
};

TEST_F(ExcludeTest, OneEventPerVisibleOpenMember)
{
    // Group 2 carries an empty entry and a repeated one. Splitting "a,,d,a" drops the empty name
    // but keeps the repeat, giving a, d, a.
    writeGroups({{"1", "a,b,c"}, {"2", "a,,d,a"}, {"3", "b,d"}});
    m_mgr->LoadConfig();
    ASSERT_EQ(m_mgr->GetExcludeGroups().size(), 3u);
    EXPECT_EQ(m_mgr->GetExcludeGroups()[1], (std::vector<std::string>{"a", "d", "a"}));

    CWidgetForm* c = MakeForm("c", 0, 0, 1, 1);
    c->setVisible(false);
    m_mgr->addChild(c);
    m_mgr->addChild(MakeForm("b", 0, 0, 1, 1));
    EXPECT_EQ(m_rec.excluded, std::vector<std::string>{}) << "c is hidden";

    // Opening a looks through groups 1 and 2. In group 1, b is open and visible and is reported,
    // while c is hidden. In group 2, d is not open, and a is not reported against itself.
    m_mgr->addChild(MakeForm("a", 0, 0, 1, 1));
    EXPECT_EQ(m_rec.excluded, std::vector<std::string>{"b"});

    m_rec.excluded.clear();
    // The recorder closes nothing, so a and b are both still open. Group 2 reports a for each of
    // its two entries, then group 3 reports b. A real listener must therefore cope with the same
    // name arriving twice.
    m_mgr->addChild(MakeForm("d", 0, 0, 1, 1));
    EXPECT_EQ(m_rec.excluded, (std::vector<std::string>{"a", "a", "b"})) << "a is listed twice in group 2";

    m_rec.excluded.clear();
    m_mgr->addChild(MakeForm("loner", 0, 0, 1, 1), 100);
    EXPECT_TRUE(m_rec.excluded.empty());
}

TEST_F(ExcludeTest, SecondLoadDoesNotDoubleTheEvents)
{
    writeGroups({{"1", "a,b"}});
    m_mgr->LoadConfig();
    // A reload replaces the groups. If it appended them, opening a would report b once for each
    // copy of the group.
    m_mgr->LoadConfig();
    EXPECT_EQ(m_mgr->GetExcludeGroups().size(), 1u);
    m_mgr->addChild(MakeForm("b", 0, 0, 1, 1));
    m_mgr->addChild(MakeForm("a", 0, 0, 1, 1));
    EXPECT_EQ(m_rec.excluded, std::vector<std::string>{"b"});
}

TEST_F(ExcludeTest, BadKeysStopTheLoading)
{
    // "01" is not the plain spelling of a number and stands first, so loading stops there and the
    // well-formed group 2 is not read either.
    writeGroups({{"01", "a,b"}, {"2", "a,c"}});
    m_mgr->LoadConfig();
    EXPECT_TRUE(m_mgr->GetExcludeGroups().empty());

    writeGroups({{"1", "a,b"}, {"2", "a,c"}});
    // The middle section lacks the "name" key. Group 1 is kept and group 3 is never reached, so
    // one bad section costs every group behind it.
    std::string text = uiw::DictPlist({{"1", {{"name", "a,b"}}}, {"2", {{"other", "x"}}}, {"3", {{"name", "a,c"}}}});
    saveText("Config/database/UIexclude.xml", text);
    m_mgr->LoadConfig();
    EXPECT_EQ(m_mgr->GetExcludeGroups().size(), 1u) << "groups after the broken one are not loaded";

    // With the file gone, a load still clears the groups read before, so stale groups do not
    // survive.
    std::remove(asset("Config/database/UIexclude.xml").c_str());
    m_mgr->LoadConfig();
    EXPECT_TRUE(m_mgr->GetExcludeGroups().empty());
    EXPECT_FALSE(m_mgr->_FindByName("", 1));
}

// A key past the int range reads back as no section of the file, not as the
// section its low bits happen to name.
TEST_F(ExcludeTest, KeyBeyondTheIntRangeStopsTheLoading)
{
    // 4294967297 is 2^32 + 1 and -4294967295 is -2^32 + 1, so the low 32 bits of both are 1. The
    // last row is an ordinary key, which shows that the other two fail because of their size.
    const struct {
        const char* key;
        size_t groups;
    } cases[] = {
        {"4294967297", 1u}, // wrapped, it would read group 1 again
        {"-4294967295", 1u},
        {"2", 2u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        writeGroups({{"1", "a,b"}, {c.key, "c,d"}});
        m_mgr->LoadConfig();
        EXPECT_EQ(m_mgr->GetExcludeGroups().size(), c.groups);
        if (c.groups == 2u) {
            EXPECT_EQ(m_mgr->GetExcludeGroups()[1], (std::vector<std::string>{"c", "d"}));
        }
    }
}

TEST_F(MgrTest, MessagesGoToChildFormsUntilOneTakesIt)
{
    // The helper holds the whole walk and its checks, so this test only supplies the form they run
    // on.
    uitest::ExpectMessagesStopAtTheFirstTaker(MakeForm("win", 0, 0, 10, 10));
    drain();
}

TEST_F(MgrTest, WidgetTouchedIsTheTopmostEnabledVisibleChild)
{
    CWidgetForm* win = MakeForm("win", 100, 100, 300, 300);
    CWidgetForm* low = MakeForm("low", 0, 0, 100, 100);
    CWidgetForm* high = MakeForm("high", 50, 50, 100, 100);
    win->addChild(low);
    win->addChild(high);
    // Points are in scene coordinates and children are placed relative to win at (100, 100). (170,
    // 170) is (70, 70) inside win, where both children lie, and (120, 120) is (20, 20), which only
    // low covers.
    EXPECT_EQ(win->GetWidgetTouched(engine::Vec2(170, 170)), high);
    EXPECT_EQ(win->GetWidgetTouched(engine::Vec2(120, 120)), low);
    high->setVisible(false);
    EXPECT_EQ(win->GetWidgetTouched(engine::Vec2(170, 170)), low);
    low->SetIsEnable(false);
    // high is still hidden from the step before, so with low disabled no candidate is left at this
    // point.
    EXPECT_EQ(win->GetWidgetTouched(engine::Vec2(170, 170)), nullptr);
    EXPECT_EQ(win->GetWidgetTouched(engine::Vec2(390, 390)), nullptr);
    drain();
}

namespace {

// Makes a plain 80 x 40 widget, enabled and named, which is all the search and the touch routing
// need. The form holds it after the pool lets go, so the returned pointer is good as long as the
// form keeps it.
CWidget* AddButton(CWidgetForm* form, const std::string& name, float x, float y)
{
    CWidget* w = new CWidget();
    w->autorelease();
    w->SetName(name);
    w->SetIsEnable(true);
    w->setContentSize(engine::Size(80, 40));
    w->setPosition(engine::Vec2(x, y));
    form->addChild(w);
    return w;
}

} // namespace

// What a host's scripted tap looks for: the widget a tap could reach, topmost window first.
TEST_F(MgrTest, FindShownWidgetSeesOnlyWhatATapReaches)
{
    // high covers all of low, yet widgets in low are still expected to be found. The search goes
    // by name, visibility and enabled state, and does not ask whether another window lies on top.
    CWidgetForm* low = MakeForm("low", 0, 0, 600, 600);
    CWidgetForm* high = MakeForm("high", 0, 0, 600, 600);
    CWidgetForm* inner = MakeForm("inner", 0, 0, 300, 300);
    m_mgr->addChild(low);
    m_mgr->addChild(high);
    CWidget* lowBtn = AddButton(low, "enter_btn", 40, 60);
    CWidget* highBtn = AddButton(high, "enter_btn", 300, 400);
    low->addChild(inner);
    CWidget* innerBtn = AddButton(inner, "inner_btn", 100, 100);

    // A row changes one thing through apply, then looks up name. Hiding or disabling a window or a
    // nested form has to rule out the widgets inside it too, though their own flags stay set.
    const struct {
        const char* change;
        std::function<void()> apply;
        const char* name;
        CWidget* expected;
    } cases[] = {
        {"both shown: the topmost window's", [] {}, "enter_btn", highBtn},
        {"the window's own name", [] {}, "high", high},
        {"inside a nested form", [] {}, "inner_btn", innerBtn},
        {"no such name", [] {}, "cancle_btn", nullptr},
        {"empty name", [] {}, "", nullptr},
        {"top one hidden", [&] { highBtn->setVisible(false); }, "enter_btn", lowBtn},
        {"top one disabled", [&] { highBtn->SetIsEnable(false); }, "enter_btn", lowBtn},
        {"top window hidden", [&] { high->setVisible(false); }, "enter_btn", lowBtn},
        {"top window disabled", [&] { high->SetIsEnable(false); }, "enter_btn", lowBtn},
        {"nested form disabled", [&] { inner->SetIsEnable(false); }, "inner_btn", nullptr},
        {"nested form hidden", [&] { inner->setVisible(false); }, "inner_btn", nullptr},
        {"every one hidden", [&] { highBtn->setVisible(false); lowBtn->setVisible(false); }, "enter_btn", nullptr},
    };
    for (const auto& c : cases) {
        // Undoes whatever the previous row changed, so the rows do not build on each other and can
        // be reordered.
        for (CWidget* w : std::vector<CWidget*>{low, high, inner, lowBtn, highBtn, innerBtn}) {
            w->setVisible(true);
            w->SetIsEnable(true);
        }
        c.apply();
        EXPECT_EQ(m_mgr->FindShownWidget(c.name), c.expected) << c.change;
    }
}

TEST_F(MgrTest, ATapAtTheReportedCentreReachesTheWidget)
{
    CWidgetForm* form = MakeForm("download", 0, 0, 960, 640);
    m_mgr->addChild(form);
    CWidget* lowBtn = AddButton(form, "cancle_btn", 100, 50);
    CWidget* highBtn = AddButton(form, "enter_btn", 700, 560);
    for (CWidget* w : {lowBtn, highBtn}) {
        float x = -1.f, y = -1.f;
        ASSERT_EQ(valto_widgetCentre(w->GetName().c_str(), &x, &y), 1) << w->GetName();
        // The reported centre counts y down from the top of the view, while touches count it up
        // from the bottom. On the 640 high form a reported y of 100 is therefore pressed at 540.
        EXPECT_TRUE(press(x, 640.f - y)) << w->GetName() << " at " << x << "," << y;
        EXPECT_EQ(form->GetTouchedChild(), w) << w->GetName() << " at " << x << "," << y;
    }
    float x = 0.f, y = 0.f;
    float lowY = 0.f;
    ASSERT_EQ(valto_widgetCentre("cancle_btn", &x, &lowY), 1);
    ASSERT_EQ(valto_widgetCentre("enter_btn", &x, &y), 1);
    EXPECT_LT(y, lowY) << "view pixels run downwards";
    highBtn->setVisible(false);
    // A widget that cannot be tapped gives 0, and so does a null name, so a host has to check the
    // result before it uses the coordinates.
    EXPECT_EQ(valto_widgetCentre("enter_btn", &x, &y), 0);
    EXPECT_EQ(valto_widgetCentre(nullptr, &x, &y), 0);
}

// The bag's cells live in a scroll view's content: a scripted tap finds those that show.
TEST_F(MgrTest, FindShownWidgetLooksIntoAScrollViewWhereItShows)
{
    CWidgetForm* win = MakeForm("win", 0, 0, 600, 600);
    m_mgr->addChild(win);
    // The view is 200 wide and its content 600. cell_1 starts at 20 and shows, cell_9 starts at
    // 400 and is out of sight until the content scrolls.
    Dax::ScrollWidgetParam param;
    param.name = "flip_area";
    param.position = engine::Vec2(100, 100);
    param.size = engine::Size(200, 100);
    param.isEnable = true;
    Dax::CScrollWidget* scroll = Dax::CScrollWidget::Node(&param);
    ASSERT_NE(scroll, nullptr);
    win->addChild(scroll);
    CWidgetForm* content = MakeForm("content", 0, 0, 600, 100);
    CWidget* shown = AddButton(content, "cell_1", 20, 30);
    AddButton(content, "cell_9", 400, 30);
    // The content is handed over as the container and not with addChild, since the container is
    // what the scroll widget moves and clips.
    scroll->SetContainer(content);
    EXPECT_EQ(m_mgr->FindShownWidget("cell_1"), shown);
    EXPECT_EQ(m_mgr->FindShownWidget("cell_9"), nullptr) << "outside the view";
    scroll->setVisible(false);
    EXPECT_EQ(m_mgr->FindShownWidget("cell_1"), nullptr);
    drain();
}
