// The window holder: load, typed binding of children, placing in the registry, and
// removal and release of everything on close, on a failed open and on destruction.

#include "UiFixture.h"

#include "Engine/Log.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/CWindowHolder.h"

using Dax::CButton;
using Dax::CStaticImage;
using Dax::CStaticText;
using Dax::CWidgetForm;
using Dax::CWidgetMgr;
using Dax::CWindowHolder;

namespace {

uiw::Common Named(const char* name, float x, float y, float w, float h)
{
    uiw::Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.isEnable = true;
    return c;
}

// What a panel built on the holder looks like: its window pointer is its own field,
// its children are bound by name and its Create fails when one is missing.
struct Panel {
    // The holder keeps a reference to m_pWindow and writes it itself: Load fills it, Close and a
    // failed open set it back to null. Nothing in Panel assigns it.
    Panel() : holder(m_pWindow) {}
    bool Create(const char* layout, const char* okName, const char* nameName, const char* innerName)
    {
        if (!holder.Load(layout))
            return false;
        // The results of Bind go unchecked here: the holder remembers each failed name, so all
        // three are tried and one open reports every bad child.
        holder.Bind(okName, m_pOk);
        holder.Bind(nameName, m_pName);
        holder.Bind(innerName, m_pInner);
        // The verdict on the bindings falls here: with a missing or mistyped name Place returns
        // false, drops the window and clears the bound pointers.
        return holder.Place(600);
    }
    CWidgetForm* m_pWindow = nullptr;
    CButton* m_pOk = nullptr;
    CStaticText* m_pName = nullptr;
    CButton* m_pInner = nullptr;
    // Declared last so it is built after the pointers it refers to and destroyed before them.
    CWindowHolder holder;
};

std::vector<std::string> HolderLog()
{
    std::vector<std::string> lines;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.tag == "CWindowHolder")
            lines.push_back(e.text);
    return lines;
}

} // namespace

class WindowHolderTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Creating the registry also makes it the one CWidgetMgr::GetInstance returns, which is
        // null once this is released.
        m_mgr = new CWidgetMgr();
        // "panel": a button, a text, an image and a nested form holding a second button.
        uiw::UiWriter w;
        // 4 counts the direct children (btn_inner belongs to sub's count of 1) and 7 is the
        // window's z, used when Place gets none.
        w.Root(Named("panel", 0, 0, 400, 300), 4, 0, 7);
        uiw::Button ok;
        static_cast<uiw::Common&>(ok) = Named("btn_ok", 10, 10, 100, 40);
        w.ButtonRec(ok);
        uiw::StaticText name;
        static_cast<uiw::Common&>(name) = Named("txt_name", 10, 60, 200, 30);
        name.text = "名字";
        w.Text(name);
        uiw::StaticImage bg;
        static_cast<uiw::Common&>(bg) = Named("img_bg", 0, 0, 100, 50);
        bg.image = "bg.png";
        w.Image(bg);
        w.Form(Named("sub", 200, 100, 150, 100), 1);
        uiw::Button inner;
        static_cast<uiw::Common&>(inner) = Named("btn_inner", 5, 5, 80, 30);
        w.ButtonRec(inner);
        saveLayout("panel.ui", w);
        // The order matters: leftovers of writing the layout must be drained before the live count
        // is taken, or their later release would hide objects that a test leaves behind.
        drain();
        engine::Log::clearEntries();
        m_liveBeforeOpen = engine::Object::liveCount();
    }

    void TearDown() override
    {
        m_mgr->removeAllChildrenWithCleanup(true);
        m_mgr->release();
        drain();
        UiTest::TearDown();
    }

    // Engine objects alive beyond the fixture's own once the pool has run.
    long LiveSinceOpen()
    {
        // Autoreleased objects still count as alive until the pool runs, so calling this also
        // frees whatever only the pool held.
        drain();
        return engine::Object::liveCount() - m_liveBeforeOpen;
    }

    CWidgetMgr* m_mgr = nullptr;
    long m_liveBeforeOpen = 0;
};

TEST_F(WindowHolderTest, BindsTypedChildrenAndPlacesTheWindow)
{
    Panel panel;
    ASSERT_TRUE(panel.Create("ui/panel.ui", "btn_ok", "txt_name", "btn_inner"));
    CWidgetForm* window = panel.holder.GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(panel.m_pWindow, window);
    EXPECT_TRUE(panel.holder.IsPlaced());
    EXPECT_EQ(window->getParent(), m_mgr);
    EXPECT_EQ(window->getZOrder(), 600);
    EXPECT_EQ(panel.m_pOk, window->GetChild("btn_ok"));
    EXPECT_EQ(panel.m_pName, window->GetChild("txt_name"));
    EXPECT_EQ(panel.m_pName->GetText(), "名字");
    EXPECT_EQ(panel.m_pInner, window->GetChild("btn_inner")) << "children of nested forms bind too";
    // A button is a static text: binding it as one is no mistake.
    CStaticText* okAsText = nullptr;
    EXPECT_TRUE(panel.holder.Bind("btn_ok", okAsText));
    EXPECT_EQ(okAsText, panel.m_pOk);
    EXPECT_TRUE(panel.holder.GetMissing().empty());
    EXPECT_TRUE(panel.holder.GetMistyped().empty());
    EXPECT_TRUE(HolderLog().empty());
}

TEST_F(WindowHolderTest, PlaceWithoutZUsesTheLayoutZ)
{
    CWindowHolder holder;
    ASSERT_TRUE(holder.Load("ui/panel.ui"));
    EXPECT_EQ(holder.GetWindow()->getParent(), nullptr) << "loading alone registers nothing";
    ASSERT_TRUE(holder.Place());
    EXPECT_EQ(holder.GetWindow()->getZOrder(), 7);
    EXPECT_TRUE(holder.Place()) << "a placed window stays placed";
    EXPECT_EQ(m_mgr->getChildren().size(), 1u);
}

TEST_F(WindowHolderTest, MissingOrMistypedChildrenFailTheOpenAndLeaveNothing)
{
    // The expected lists are in the order of binding: in the last case btn_gone and btn_lost both
    // appear, as a failed first Bind doesn't end the search. txt_name is mistyped as a button
    // because a button is a text, not the other way round.
    struct Case {
        const char* label;
        const char* ok;
        const char* name;
        const char* inner;
        std::vector<std::string> missing;
        std::vector<std::string> mistyped;
    } cases[] = {
        {"one missing", "btn_gone", "txt_name", "btn_inner", {"btn_gone"}, {}},
        {"one mistyped", "btn_ok", "img_bg", "btn_inner", {}, {"img_bg"}},
        {"a text as a button", "txt_name", "txt_name", "btn_inner", {}, {"txt_name"}},
        {"both kinds", "btn_gone", "img_bg", "btn_lost", {"btn_gone", "btn_lost"}, {"img_bg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The log is shared by all cases; without this the count of one line would fail from the
        // second case on.
        engine::Log::clearEntries();
        Panel panel;
        EXPECT_FALSE(panel.Create("ui/panel.ui", c.ok, c.name, c.inner));
        // The lists of names outlive the dropped window, so a caller can still ask what went
        // wrong.
        EXPECT_EQ(panel.holder.GetMissing(), c.missing);
        EXPECT_EQ(panel.holder.GetMistyped(), c.mistyped);
        EXPECT_TRUE(m_mgr->getChildren().empty()) << "a failed open left a window registered";
        EXPECT_EQ(panel.holder.GetWindow(), nullptr);
        EXPECT_EQ(panel.m_pWindow, nullptr);
        EXPECT_EQ(panel.m_pOk, nullptr) << "a pointer into the dropped window was kept";
        EXPECT_EQ(panel.m_pName, nullptr);
        EXPECT_EQ(panel.m_pInner, nullptr);
        EXPECT_EQ(LiveSinceOpen(), 0) << "the dropped window is still alive";
        std::vector<std::string> log = HolderLog();
        // One line for the whole failure, naming the layout and every bad child.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("ui/panel.ui"), std::string::npos) << log[0];
        for (const std::string& n : c.missing)
            EXPECT_NE(log[0].find(n), std::string::npos) << log[0];
        for (const std::string& n : c.mistyped)
            EXPECT_NE(log[0].find(n), std::string::npos) << log[0];
    }
}

TEST_F(WindowHolderTest, UnreadableLayoutOrNoRegistryOpensNothing)
{
    Panel unreadable;
    // Load fails, so Create returns before its first Bind and the child pointers are not handed to
    // the holder.
    EXPECT_FALSE(unreadable.Create("ui/nothing.ui", "btn_ok", "txt_name", "btn_inner"));
    EXPECT_EQ(unreadable.m_pWindow, nullptr);
    EXPECT_EQ(unreadable.holder.GetWindow(), nullptr);
    EXPECT_TRUE(m_mgr->getChildren().empty());
    ASSERT_EQ(HolderLog().size(), 1u);
    EXPECT_NE(HolderLog()[0].find("ui/nothing.ui"), std::string::npos);

    // Binding before any load records the name as well.
    CWindowHolder empty;
    // A non-null start value, never followed, makes it visible that a failed Bind writes null.
    CButton* button = reinterpret_cast<CButton*>(1);
    EXPECT_FALSE(empty.Bind("btn_ok", button));
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(empty.GetMissing(), std::vector<std::string>{"btn_ok"});
    EXPECT_FALSE(empty.Place(1));

    m_mgr->release();
    m_mgr = nullptr;
    ASSERT_EQ(CWidgetMgr::GetInstance(), nullptr);
    // A new baseline, so that the change in the live count from dropping the registry isn't
    // charged to the panel.
    long withoutRegistry = LiveSinceOpen();
    {
        Panel orphan;
        EXPECT_FALSE(orphan.Create("ui/panel.ui", "btn_ok", "txt_name", "btn_inner"));
        EXPECT_EQ(orphan.m_pWindow, nullptr);
        EXPECT_EQ(orphan.m_pOk, nullptr);
    }
    EXPECT_EQ(LiveSinceOpen(), withoutRegistry);
    // TearDown calls into m_mgr, so a registry has to be there again.
    m_mgr = new CWidgetMgr();
}

TEST_F(WindowHolderTest, CloseRemovesReleasesAndClearsEveryPointer)
{
    Panel panel;
    ASSERT_TRUE(panel.Create("ui/panel.ui", "btn_ok", "txt_name", "btn_inner"));
    // Shows that an open window does raise the count, so the zero after Close means something.
    ASSERT_GT(LiveSinceOpen(), 0);
    panel.holder.Close();
    EXPECT_TRUE(m_mgr->getChildren().empty());
    EXPECT_EQ(panel.holder.GetWindow(), nullptr);
    EXPECT_FALSE(panel.holder.IsPlaced());
    EXPECT_EQ(panel.m_pWindow, nullptr);
    EXPECT_EQ(panel.m_pOk, nullptr);
    EXPECT_EQ(panel.m_pName, nullptr);
    EXPECT_EQ(panel.m_pInner, nullptr);
    EXPECT_EQ(LiveSinceOpen(), 0);
    panel.holder.Close();  // closed already: nothing happens
    EXPECT_EQ(LiveSinceOpen(), 0);

    // The holder opens again after a close.
    ASSERT_TRUE(panel.Create("ui/panel.ui", "btn_ok", "txt_name", "btn_inner"));
    EXPECT_EQ(m_mgr->getChildren().size(), 1u);
    EXPECT_NE(panel.m_pOk, nullptr);
}

TEST_F(WindowHolderTest, LoadingAgainReplacesTheHeldWindow)
{
    Panel panel;
    ASSERT_TRUE(panel.Create("ui/panel.ui", "btn_ok", "txt_name", "btn_inner"));
    CWidgetForm* first = panel.m_pWindow;
    ASSERT_NE(first, nullptr);
    // Without this reference the old window could be freed, leaving nothing to ask for its parent
    // and count, and its address could be reused by the new one.
    first->retain();
    // Let go of the old window however the test ends.
    struct Hold {
        CWidgetForm* form;
        // Runs on a failed ASSERT as well, which returns from the test early.
        ~Hold() { form->release(); }
    } hold{first};
    // Takes the pool's share out of the retain count checked below.
    drain();
    ASSERT_TRUE(panel.Create("ui/panel.ui", "btn_ok", "txt_name", "btn_inner"));
    EXPECT_NE(panel.m_pWindow, first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->retainCount(), 1u) << "the holder kept its reference to the old window";
    EXPECT_EQ(m_mgr->getChildren().size(), 1u);
}

TEST_F(WindowHolderTest, DestructionRemovesAndReleasesTheWindow)
{
    {
        Panel panel;
        ASSERT_TRUE(panel.Create("ui/panel.ui", "btn_ok", "txt_name", "btn_inner"));
        EXPECT_EQ(m_mgr->getChildren().size(), 1u);
    }
    // Leaving the block destroyed the panel, and its holder took the window out of the registry
    // without a call to Close.
    EXPECT_TRUE(m_mgr->getChildren().empty());
    EXPECT_EQ(LiveSinceOpen(), 0);

    // Held but never placed goes as well.
    {
        CWindowHolder holder;
        // This window is never placed, so its release rests on the holder's destructor alone.
        ASSERT_TRUE(holder.Load("ui/panel.ui"));
    }
    EXPECT_EQ(LiveSinceOpen(), 0);
}
