// The script acts only on the windows the script-panel path made. A window that a piece of
// the client opened, and the widgets that piece holds, stay as they were whatever native the
// script calls with their names and whatever module-148 message names them; the script's own
// windows are served as before.

#include "ScriptKit.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "Engine/RefPtr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"

namespace scripttest {
namespace {

// A piece of the client over its window: it keeps pointers to the widgets it uses every
// frame and listens to its button and icon.
class ClientPiece : public CObjectBase {
public:
    void OnTap(Dax::CWidget*) { ++taps; }
    // What a piece does every frame: it reads the widgets it holds.
    int Frame() const
    {
        // The held pointers are read again on each call: a widget that a native had freed would be
        // read here through a dangling pointer, and one it had hidden would lower the count.
        int shown = 0;
        for (Dax::CWidget* widget : held)
            shown += widget->isVisible() ? 1 : 0;
        return shown;
    }
    // Plain pointers that keep nothing alive; they hold good only while the window keeps its
    // widgets.
    std::vector<Dax::CWidget*> held;
    int taps = 0;
};

// The windows of the registry and every node below them, in tree order, with what a native
// could change.
std::vector<std::string> Snapshot(engine::Node* registry)
{
    std::vector<std::string> out;
    // A std::function, because the lambda calls itself and needs a name it can capture. Each line
    // carries depth and address, so a widget moved in the tree or swapped for a new one of the
    // same name changes the result, not just an edited text.
    std::function<void(engine::Node*, int)> walk = [&](engine::Node* node, int depth) {
        std::ostringstream line;
        line << depth << ' ' << node;
        if (Dax::CWidget* widget = dynamic_cast<Dax::CWidget*>(node))
            line << " '" << widget->GetName() << "'";
        line << (node->isVisible() ? " shown" : " hidden") << " at " << node->getPositionX() << ','
             << node->getPositionY();
        if (Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(node))
            line << " text '" << text->GetText() << "'";
        if (Dax::CEditbox* edit = dynamic_cast<Dax::CEditbox*>(node))
            line << " edit '" << edit->GetText() << "' of " << edit->GetMaxTextNum();
        if (Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(node))
            line << " image " << icon->GetForeImage();
        out.push_back(line.str());
        for (engine::Node* child : node->getChildren())
            walk(child, depth + 1);
    };
    for (engine::Node* window : registry->getChildren())
        walk(window, 0);
    return out;
}

// A 148388 payload: a 32-bit integer, 0 here, and then the window's name.
std::string ClosePanel(const std::string& window)
{
    fixtures::ByteWriter w;
    w.I32(0).String32(window);
    const fixtures::Bytes bytes = w.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// A 148103 payload: the window's name and a byte; 1 asks for the window to be closed.
std::string CloseByUpdate(const std::string& window)
{
    fixtures::ByteWriter w;
    w.String32(window).U8(1);
    const fixtures::Bytes bytes = w.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// Sets one client window beside a loaded script and a script manager. The window is put in the
// registry but not in the manager's opened windows, and that is the one difference from a window
// made by OpenBox.
class ClientWindowsTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        LoadRecorder();
        m_scripts.reset(new Dax::CScriptsManager());
        m_client = OpenClientBox("client");
        ASSERT_NE(m_client, nullptr);
        // The piece's own item box over the icon, and what it holds and listens to.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::create(64, 64, engine::PixelFormat::RGBA4444),
                                        engine::Rect(0, 0, 60, 60)),
            "currency_grid_min.png");
        Dax::CItemIconBox* box = Dax::CItemIconBox::Node(m_client, false, 40, 80);
        ASSERT_NE(box, nullptr);
        box->SetName("box");
        m_client->addChild(box, 999);
        Dax::CButton* button = dynamic_cast<Dax::CButton*>(m_client->GetChild("btn"));
        Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(m_client->GetChild("icon"));
        Dax::CEditbox* edit = dynamic_cast<Dax::CEditbox*>(m_client->GetChild("edit"));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(edit, nullptr);
        button->SetEventListener(&m_piece, static_cast<Dax::WidgetCallBackOf>(&ClientPiece::OnTap));
        icon->SetClickOnceListener(&m_piece, static_cast<Dax::WidgetCallBackOf>(&ClientPiece::OnTap));
        edit->SetText("secret");
        // Seven widgets, which is the 7 that Frame must return while they are shown. "deep" is a
        // child of "inner", so GetChild on the window has to reach below its direct children.
        for (const char* name : {"txt", "icon", "btn", "edit", "inner", "deep", "box"})
            m_piece.held.push_back(m_client->GetChild(name));
        // A name not found would leave a null that Frame reads through, so the setup stops here.
        ASSERT_EQ(std::count(m_piece.held.begin(), m_piece.held.end(), nullptr), 0);
    }
    int Proc(unsigned id, const std::string& bytes)
    {
        return m_scripts->MessageProc(id, bytes.data(), static_cast<unsigned>(bytes.size()));
    }

    Dax::CWidgetForm* m_client = nullptr;
    ClientPiece m_piece;
};

TEST_F(ClientWindowsTest, NativesLeaveAWindowOfTheClientAsItWas) {
    // Run gives back an empty string for code that returns nothing, "0" for a create or rename
    // that was refused, and "error: ..." when Lua raises one. The edit box case joins 'read:' to
    // the answer, so "read:" means an empty string came back; a nil would raise an error.
    const struct {
        const char* what;
        const char* code;
        const char* result;
    } cases[] = {
        {"a widget removed", "Lua_RemoveForm('client', 'txt')", ""},
        {"a child form removed", "Lua_RemoveForm('client', 'inner')", ""},
        {"its item box removed", "Lua_RemoveForm('client', 'box')", ""},
        {"a window of its name", "return tostring(Lua_CreateUI(0, 0, 'client', 'ui/script_box.ui'))", "0"},
        {"its child form replaced", "return tostring(Lua_CreateUI('client', 0, 0, 'inner', 'ui/script_box.ui'))", "0"},
        {"a window put inside", "return tostring(Lua_CreateUI('client', 0, 0, 'added', 'ui/script_box.ui'))", "0"},
        {"a window put deeper", "return tostring(Lua_CreateUI('client', 'inner', 0, 0, 'added', 'ui/script_box.ui'))", "0"},
        {"a form put inside", "return tostring(Lua_CreateForm('client', 'part', 'ui/script_box.ui', 3, 4))", "0"},
        {"its item box replaced", "Lua_SetItemIconBox('client', 'icon', 'box', '123')", ""},
        {"its text", "Lua_SetText('client', 'txt', 'x')", ""},
        {"its icon hidden", "Lua_SetIcon('client', 'icon', 'x.png', -1)", ""},
        {"its icon's image", "Lua_SetIcon('client', 'icon', 'x.png', 0)", ""},
        {"its edit box's text", "Lua_SetEditBoxContent('client', 'edit', 'abc')", ""},
        {"its edit box's length", "Lua_SetEditBoxLength('client', 'edit', 1)", ""},
        {"its edit box read", "return 'read:' .. Lua_GetEditBoxContent('client', 'edit')", "read:"},
        {"a widget renamed", "return tostring(Lua_SetWidgetName('client', 'txt', 'renamed'))", "0"},
        {"a deeper widget renamed", "return tostring(Lua_SetWidgetName('client', 'inner', 'deep', 'renamed'))", "0"},
        {"its taps taken",
         "Lua_SetClickOnce('client', 'btn', 2) Lua_SetClickTwice('client', 'icon', 1) Lua_SetClickOnce('client', 'box', 3)",
         ""},
    };
    // Taken once before the loop, so a change left by an earlier case can't pass as the starting
    // state of a later one.
    const std::vector<std::string> before = Snapshot(m_mgr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(c.code), c.result);
        // Stops the test at the first difference: after a removal Frame would read a freed widget.
        ASSERT_EQ(Snapshot(m_mgr), before);
        EXPECT_EQ(m_piece.Frame(), 7);
    }
    // The piece still hears its taps, and the script hears none.
    ASSERT_TRUE(Tap(m_client->GetChild("btn")));
    EXPECT_EQ(m_piece.taps, 1);
    EXPECT_TRUE(Calls().empty());
    // The script's close of a window of that name closes nothing.
    EXPECT_EQ(Run("Lua_SendData(148388, 's', 'client')"), "");
    // Whatever the native posted is handed to the manager by hand, so the close reaches the code
    // that handles it before the registry is compared.
    for (const hubtest::SPosted& posted : PostedWith())
        Proc(posted.id, posted.payload);
    EXPECT_EQ(Snapshot(m_mgr), before);
}

TEST_F(ClientWindowsTest, PanelMessagesNamingAWindowOfTheClientChangeNothing) {
    const std::vector<std::string> before = Snapshot(m_mgr);
    // The results tell nothing of the refusal: -1 for 148390 and 0 for 148388 also come back when
    // the messages name the script's own window, as the next test shows. The snapshot is the
    // proof.
    EXPECT_EQ(Proc(148390, RemoveWidgets("client", {"txt", "inner", "box", "icon"})), -1);
    EXPECT_EQ(Proc(148388, ClosePanel("client")), 0);
    EXPECT_EQ(Proc(148103, CloseByUpdate("client")), 0);
    EXPECT_EQ(Snapshot(m_mgr), before);
    EXPECT_EQ(m_piece.Frame(), 7);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ClientWindowsTest, TheScriptsOwnWindowBesideItIsServed) {
    EXPECT_EQ(Run("return tostring(Lua_CreateUI(0, 0, 'mine', 'ui/script_box.ui'))"), "1");
    // The reference keeps the first window alive after it is replaced. Without it the new window
    // could be given the same address, and the comparison of the two pointers below would mean
    // nothing.
    engine::RefPtr<Dax::CWidgetForm> mine(m_mgr->getWidgetForm("mine"));
    ASSERT_NE(mine.get(), nullptr);
    EXPECT_EQ(Run("Lua_SetText('mine', 'txt', 'x') Lua_RemoveForm('mine', 'btn')"), "");
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(mine->GetChild("txt"))->GetText(), "x");
    EXPECT_EQ(mine->GetChild("btn"), nullptr);
    EXPECT_EQ(Run("return tostring(Lua_CreateForm('mine', 'part', 'ui/script_box.ui', 3, 4))"), "1");
    EXPECT_EQ(Run("return tostring(Lua_SetWidgetName('mine', 'part', 'renamed'))"), "1");
    // The form is removed by its new name, which shows that the rename reached the widget's
    // lookup. "edit" isn't in the list and stays.
    EXPECT_EQ(Proc(148390, RemoveWidgets("mine", {"icon", "renamed"})), -1);
    EXPECT_EQ(mine->GetChild("icon"), nullptr);
    EXPECT_EQ(mine->GetChild("renamed"), nullptr);
    EXPECT_NE(mine->GetChild("edit"), nullptr);
    // Opened again under its name, the script's window is replaced; the client's stays.
    EXPECT_EQ(Run("return tostring(Lua_CreateUI(0, 0, 'mine', 'ui/script_box.ui'))"), "1");
    EXPECT_NE(m_mgr->getWidgetForm("mine"), mine.get());
    EXPECT_EQ(m_mgr->getWidgetForm("client"), m_client);
    EXPECT_EQ(Proc(148388, ClosePanel("mine")), 0);
    EXPECT_EQ(m_mgr->getWidgetForm("mine"), nullptr);
    EXPECT_EQ(m_mgr->getWidgetForm("client"), m_client);
    // Seven again: the calls for "mine" used widget names the client's window also has, and its
    // widgets are still there and shown.
    EXPECT_EQ(m_piece.Frame(), 7);
}

}  // namespace
}  // namespace scripttest
