// The natives the script acts through: requests and client messages, windows and
// widgets by name, texts and values.

#include "ScriptKit.h"

#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"
#include "fixtures/TableLayouts.h"

namespace scripttest {
namespace {

// Runs short Lua snippets and checks what each native did: the returned text, the bytes in m_sent,
// the posted messages, the reports, or the widgets themselves. The fixture loads a script and then
// makes the scripts manager; a derived fixture adds an item table with its templates. Widget tests
// open a box first, let a native find its target by form and widget name, and then read that
// widget directly. Tap tests load a recorder and make the manager again, so that events come back
// as recorded calls.
class NativesTest : public ScriptTest {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so the id is in place when that runs. 4711 is the id whose
        // text reads back as t4711; 4712 is left out and has none.
        m_textIds = {4711};
        ScriptTest::SetUp();
        Load("");
        // The game world makes both: the windows the script opens are kept by the manager.
        m_scripts.reset(new Dax::CScriptsManager());
    }
    // Gives null for a null form, a missing name and a widget of another class alike. An ASSERT_NE
    // on the result therefore checks name and class at once, while a null result does not tell
    // which of the three it was.
    template <class T>
    T* Child(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
};

// The letters of the format are walked against the arguments: d takes 7 as an int, x takes no
// argument and writes nothing, s takes 'a', w takes 3 as a short, s takes 'b'. Five letters thus
// use four values, and the id goes in front of them.
TEST_F(NativesTest, SendDataWritesTheFormatsFieldsToTheServer) {
    EXPECT_EQ(Run("Lua_SendData(148201, 'dxsws', 7, 'a', 3, 'b')"), "");
    Dax::CDataBuff want;
    want.PushInt(148201);
    want.PushInt(7);
    want.PushString("a");
    want.PushShort(3);
    want.PushString("b");
    // Comparing the whole vector also proves that a single packet went out.
    EXPECT_EQ(m_sent, (std::vector<std::string>{Bytes(want)}));
    EXPECT_TRUE(PostedWith().empty());
}

// Both 148388 and 513 end as a posted 148388, so the second round expects that id although it
// passed 513.
TEST_F(NativesTest, SendDataOfAClosingIdPostsTheCloseInsteadOfSending) {
    for (int id : {148388, 513}) {
        SCOPED_TRACE(id);
        // Opened anew in each round, because the round before ended by closing the panel.
        ASSERT_NE(OpenBox("panel"), nullptr);
        EXPECT_EQ(Run("Lua_SendData(" + std::to_string(id) + ", 's', 'panel')"), "");
        EXPECT_TRUE(m_sent.empty());
        const std::vector<hubtest::SPosted> posted = PostedWith();
        // Fatal on purpose: the lines below read posted[0].
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].id, 148388u);
        // Nothing closes inside the call; the handler closes it when the message comes.
        ASSERT_NE(m_mgr->getWidgetForm("panel"), nullptr);
        // The posted payload goes back in unchanged, which shows that the native writes the
        // panel's name in the form the handler reads. 0 is the handler's answer for the message it
        // took.
        EXPECT_EQ(m_scripts->MessageProc(148388, posted[0].payload.data(), static_cast<unsigned>(posted[0].payload.size())),
                  0);
        EXPECT_EQ(m_mgr->getWidgetForm("panel"), nullptr);
        EXPECT_TRUE(m_sent.empty());
    }
}

// Most rows ask for something that is not there, and the native answers with 0 or an empty text
// instead of raising an error. The row that joins 'x' to the edit box content shows that a string
// comes back, since joining nil is an error in Lua.
TEST_F(NativesTest, ValuesTheScriptReads) {
    struct Case {
        const char* code;
        const char* value;
    } cases[] = {
        {"return Lua_GetRoleInstanceID()", "0"},
        {"return Lua_GetLanguage(4711)", "t4711"},
        {"return Lua_GetLanguage(4712)", ""},
        {"return Lua_GetPlayerAttribute('999', 3)", "0"},
        {"return Lua_GetPlayerAttribute('x', 3)", "0"},
        {"return Lua_GetItemName(5)", ""},
        {"return 'x' .. Lua_GetEditBoxContent('nowhere', 'edit')", "x"},
        {"return tostring(Lua_SetWidgetName('script_box', 'txt'))", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Run(c.code), c.value);
    }
}

TEST_F(NativesTest, CreateUIPlacesTopWindowsAndChildren) {
    // Four arguments: a visible top-level window at the converted position.
    EXPECT_EQ(Run("return tostring(Lua_CreateUI(100, 50, 'made', 'ui/script_box.ui'))"), "1");
    // The manager knows the window by the name the script gave, not by the path of its layout.
    Dax::CWidgetForm* made = m_mgr->getWidgetForm("made");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isVisible());
    // The script speaks in pixels and the widget holds the converted value, so the expected number
    // has to go through PixelToPhysical too.
    EXPECT_FLOAT_EQ(made->getPositionX(), PixelToPhysical(100));
    EXPECT_FLOAT_EQ(made->getPositionY(), PixelToPhysical(50));
    // At 0, 0 the layout's own place.
    EXPECT_EQ(Run("return tostring(Lua_CreateUI(0, 0, 'still', 'ui/script_box.ui'))"), "1");
    Dax::CWidgetForm* still = m_mgr->getWidgetForm("still");
    ASSERT_NE(still, nullptr);
    // A second copy of the layout supplies the expected place, so the test does not break when the
    // layout file is edited.
    Dax::CWidgetForm* layout = Dax::CWidgetForm::Node("ui/script_box.ui");
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(still->getPositionX(), layout->getPositionX());
    // Five: a child of the open form; again under the same name replaces the first.
    EXPECT_EQ(Run("return tostring(Lua_CreateUI('made', 0, 0, 'sub', 'ui/script_box.ui'))"), "1");
    Dax::CWidgetForm* first = Child<Dax::CWidgetForm>(made, "sub");
    ASSERT_NE(first, nullptr);
    // This reference keeps the first child alive once the second call has taken it out of the
    // tree. Without it getParent could read a destroyed object, and a new child at the same
    // address could pass for the old one.
    first->retain();
    EXPECT_EQ(Run("return tostring(Lua_CreateUI('made', 0, 0, 'sub', 'ui/script_box.ui'))"), "1");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(Child<Dax::CWidgetForm>(made, "sub"), first);
    first->release();
    // A path through a form that is not open, or a layout that does not load: 0.
    EXPECT_EQ(Run("return tostring(Lua_CreateUI('gone', 0, 0, 'x', 'ui/script_box.ui'))"), "0");
    EXPECT_EQ(Run("return tostring(Lua_CreateUI(0, 0, 'x', 'ui/none.ui'))"), "0");
    // Neither of the two failed calls may leave a window behind under the name they asked for.
    EXPECT_EQ(m_mgr->getWidgetForm("x"), nullptr);
}

TEST_F(NativesTest, CreateFormAndRemoveForm) {
    Dax::CWidgetForm* box = OpenBox();
    ASSERT_NE(box, nullptr);
    // The failing layout comes first, so the next call also shows that a failure does not use up
    // the name part.
    EXPECT_EQ(Run("return tostring(Lua_CreateForm('script_box', 'part', 'ui/none.ui', 3, 4))"), "0");
    EXPECT_EQ(Run("return tostring(Lua_CreateForm('script_box', 'part', 'ui/script_box.ui', 3, 4))"), "1");
    Dax::CWidgetForm* part = Child<Dax::CWidgetForm>(box, "part");
    ASSERT_NE(part, nullptr);
    // Compared with the plain 3 and 4, without the conversion that the Lua_CreateUI test applies.
    EXPECT_FLOAT_EQ(part->getPositionX(), 3);
    EXPECT_FLOAT_EQ(part->getPositionY(), 4);
    // Only a direct child goes.
    EXPECT_EQ(Run("Lua_RemoveForm('script_box', 'deep')"), "");
    // GetChild looks below the direct children as well, so it still finds deep, which sits inside
    // inner. That is why a removal built on the same lookup would take too much.
    EXPECT_NE(box->GetChild("deep"), nullptr);
    EXPECT_EQ(Run("Lua_RemoveForm('script_box', 'part')"), "");
    EXPECT_EQ(box->GetChild("part"), nullptr);
}

TEST_F(NativesTest, TextsIconsEditBoxesAndNames) {
    Dax::CWidgetForm* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Run("Lua_SetText('script_box', 'txt', '你好')"), "");
    Dax::CStaticText* txt = Child<Dax::CStaticText>(box, "txt");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->GetText(), "你好");
    Dax::CIcon* icon = Child<Dax::CIcon>(box, "icon");
    ASSERT_NE(icon, nullptr);
    // An item id of -1 hides the icon and 0 shows it. Hiding first makes the later isVisible check
    // meaningful, since the icon has to change back.
    EXPECT_EQ(Run("Lua_SetIcon('script_box', 'icon', 'x.png', -1)"), "");
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(Run("Lua_SetIcon('script_box', 'icon', 'x.png', 0)"), "");
    EXPECT_TRUE(icon->isVisible());
    // An item id that no template has changes nothing.
    EXPECT_EQ(Run("Lua_SetIcon('script_box', 'icon', 'x.png', -1) Lua_SetIcon('script_box', 'icon', 'y.png', 77)"), "");
    // The snippet hides the icon again before it tries id 77, so a call that went through with the
    // unknown id would show up here as a visible icon.
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(Run("Lua_SetEditBoxContent('script_box', 'edit', 'abc') Lua_SetEditBoxLength('script_box', 'edit', 5)"), "");
    EXPECT_EQ(Run("return Lua_GetEditBoxContent('script_box', 'edit')"), "abc");
    // The last argument is the new name and the ones before it are the path: from script_box
    // through inner to deep.
    EXPECT_EQ(Run("return tostring(Lua_SetWidgetName('script_box', 'inner', 'deep', 'renamed'))"), "1");
    EXPECT_NE(box->GetChild("renamed"), nullptr);
    EXPECT_EQ(Run("return tostring(Lua_SetWidgetName('script_box', 'nothing', 'x'))"), "0");
}

TEST_F(NativesTest, EditBoxLengthIsTheCountAsGiven) {
    Dax::CWidgetForm* box = OpenBox();
    ASSERT_NE(box, nullptr);
    Dax::CEditbox* edit = Child<Dax::CEditbox>(box, "edit");
    ASSERT_NE(edit, nullptr);
    // The count is the box's unsigned limit: below zero it wraps to no limit at all, not
    // to a box that takes nothing.
    struct Case {
        // Kept as text because it is pasted into the Lua call as a literal.
        const char* count;
        unsigned int limit;
    } cases[] = {{"5", 5u}, {"0", 0u}, {"-1", 4294967295u}, {"2147483647", 2147483647u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Run(std::string("Lua_SetEditBoxLength('script_box', 'edit', ") + c.count + ")"), "");
        // Each count must arrive as the same 32 bits: -1 reads as 4294967295, which is 2^32 - 1,
        // while 2147483647, the largest signed value, passes unchanged.
        EXPECT_EQ(edit->GetMaxTextNum(), c.limit);
    }
}

TEST_F(NativesTest, ItemBoxesAndTipsOfUnknownItemsAreReported) {
    Dax::CWidgetForm* box = OpenBox();
    ASSERT_NE(box, nullptr);
    // Hex escapes fix the exact bytes to compare, whatever encoding the source file is read in.
    const std::string boxReport =
        "\xB5\xF7\xD3\xC3Lua_SetItemIconBox, \xBB\xF1\xB5\xC3\xB5\xC0\xBE\xDF\xD6\xB8\xD5\xEB\xCA\xA7\xB0\xDC";
    const std::string tipReport = "\xB5\xF7\xD3\xC3Lua_ShowTips, \xBB\xF1\xB5\xC3\xB5\xC0\xBE\xDF\xD6\xB8\xD5\xEB\xCA\xA7\xB0\xDC";
    EXPECT_EQ(Run("Lua_SetItemIconBox('script_box', 'icon', 'box', '123')"), "");
    EXPECT_EQ(Reported(boxReport), 1u);
    // 99999999999 does not fit into 32 bits, so this covers an id out of range as well as an
    // unknown one.
    EXPECT_EQ(Run("Lua_ShowTips('99999999999', 1)"), "");
    EXPECT_EQ(Reported(tipReport), 1u);
    EXPECT_EQ(box->GetChild("box"), nullptr);
}

// Over an item table with copper (-1) and gold (-2), which are item templates like any other.
class NativeItemsTest : public NativesTest {
protected:
    // The table has to be on disk before Init runs, and m_root is used only after the base SetUp.
    // Column 1 holds the id and column 2 the name that the tests read back. A failed ASSERT here
    // keeps the test body from running without templates.
    void SetUp() override
    {
        NativesTest::SetUp();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -1}, {2, "copper"}, {3, 2}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -2}, {2, "gold"}, {3, 2}}));
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        // The item icon box's own grid.
        engine::Texture* sheet = engine::Texture::create(64, 64, engine::PixelFormat::RGBA4444);
        // The frame goes into a cache shared by the whole process, under the name that TearDown
        // uses to take it out again.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 60, 60)),
                                                               "currency_grid_min.png");
    }
    // Undoes SetUp in reverse: the shared frame first, then the templates, then what the base
    // made. A frame left in the cache would still be there for later tests.
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("currency_grid_min.png");
        m_templates.reset();
        NativesTest::TearDown();
    }
    std::unique_ptr<Dax::CTempletMgr> m_templates;
};

// Ids are matched as signed 32-bit numbers: '4294967295' has the same bits as -1 and so finds
// copper. Texts without digits, such as 'x' and '-', and a number below the 64-bit range find
// nothing and are reported.
TEST_F(NativeItemsTest, TemplateIdsReachEveryItemTemplate) {
    Dax::CWidgetForm* box = OpenBox();
    ASSERT_NE(box, nullptr);
    const std::string boxReport =
        "\xB5\xF7\xD3\xC3Lua_SetItemIconBox, \xBB\xF1\xB5\xC3\xB5\xC0\xBE\xDF\xD6\xB8\xD5\xEB\xCA\xA7\xB0\xDC";
    const std::string tipReport = "\xB5\xF7\xD3\xC3Lua_ShowTips, \xBB\xF1\xB5\xC3\xB5\xC0\xBE\xDF\xD6\xB8\xD5\xEB\xCA\xA7\xB0\xDC";
    struct Case {
        const char* id;
        const char* name;  // "" when no template has the id
        bool number;       // also asked of Lua_GetItemName, as a number
    } cases[] = {
        {"1001", "item1001", true}, {"-1", "copper", true}, {"-2", "gold", true}, {"4294967295", "copper", false},
        {"7", "", true},            {"-3", "", true},       {"x", "", false},     {"-", "", false},
        {"-99999999999999999999", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // An empty name marks a row without a template; its first character is then the
        // terminating zero.
        const bool found = *c.name != 0;
        if (c.number) {
            // The id is pasted without quotes here, so it reaches the native as a Lua number; the
            // calls below pass the same id as a string.
            EXPECT_EQ(Run(std::string("return Lua_GetItemName(") + c.id + ")"), c.name);
        }
        // Cleared in each round, so the counts below belong to this id alone.
        ForgetReports();
        EXPECT_EQ(Run(std::string("Lua_SetItemIconBox('script_box', 'icon', 'box', '") + c.id + "')"), "");
        EXPECT_EQ(Reported(boxReport), found ? 0u : 1u);
        Dax::CItemIconBox* made = Child<Dax::CItemIconBox>(box, "box");
        // Also proves that the old box goes when no new one can be made: 4294967295 leaves a box
        // on the form, and the next row, 7, must find none.
        ASSERT_EQ(made != nullptr, found);
        if (made) {
            ASSERT_NE(made->GetBindingItem(), nullptr);
            EXPECT_EQ(made->GetBindingItem()->GetItemName(), c.name);
        }
        EXPECT_EQ(Run(std::string("Lua_ShowTips('") + c.id + "', 1)"), "");
        EXPECT_EQ(Reported(tipReport), found ? 0u : 1u);
    }
}

// The form's name alone decides the outcome here: both rows use the same icon, box name and item
// 1001, yet only script_box ends with a box.
TEST_F(NativeItemsTest, TheRewardPanelShowsItemsOnItsIconsAndKeepsNoBox) {
    struct Case {
        const char* form;
        bool boxAfter;
    } cases[] = {{"HuoDeJiangLiPanel", false}, {"script_box", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Dax::CWidgetForm* form = OpenBox(c.form);
        ASSERT_NE(form, nullptr);
        // A box of that name made before goes in either case.
        Dax::CItemIconBox* before = Dax::CItemIconBox::Node(form, false, 0, 0);
        ASSERT_NE(before, nullptr);
        before->SetName("box");
        form->addChild(before, 999);
        // The test built this box by hand, so it also has to hand it to the opened windows itself.
        Dax::CScriptsManager::OpenedWindows()->Adopt(before);
        // Holds the old box past its removal, so that getParent can still be asked; the release
        // below gives the reference back.
        before->retain();
        ForgetReports();
        EXPECT_EQ(Run(std::string("Lua_SetItemIconBox('") + c.form + "', 'icon', 'box', '1001')"), "");
        EXPECT_EQ(ReportText(), "");
        EXPECT_EQ(before->getParent(), nullptr);
        before->release();
        Dax::CItemIconBox* after = Child<Dax::CItemIconBox>(form, "box");
        // The old box has left the tree by now, so a box found here is one the native made.
        EXPECT_EQ(after != nullptr, c.boxAfter);
        ASSERT_NE(form->getParent(), nullptr);
        // Takes the form out before the next round. The parent is asserted first because it is
        // dereferenced here.
        form->getParent()->removeChild(form, true);
    }
}

TEST_F(NativesTest, TapsReachTheScriptOnlyForTheKindsThatExist) {
    LoadRecorder();
    // Replaces the manager from SetUp, which was made before the recorder was loaded.
    m_scripts.reset(new Dax::CScriptsManager());
    Dax::CWidgetForm* box = OpenBox();
    ASSERT_NE(box, nullptr);
    // The 2 fits a button in both natives. A single tap on deep is still recorded as
    // SingleClickEvent although it was set up with Lua_SetClickTwice.
    EXPECT_EQ(Run("Lua_SetClickOnce('script_box', 'btn', 2) Lua_SetClickTwice('script_box', 'deep', 2)"), "");
    ASSERT_TRUE(Tap(box->GetChild("btn")));
    ASSERT_TRUE(Tap(box->GetChild("deep")));
    // A button in a child form reports the top-level form as its root.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SingleClickEvent(script_box|btn)", "SingleClickEvent(script_box|deep)"}));
    // The 9 needs a literal of its own: a hex escape takes in every hex digit that follows, so
    // joined to the text before it, it would become part of the last escape. The compiler joins
    // the two literals after reading the escapes.
    const std::string kindReport = "\xB5\xF7\xD3\xC3Lua_SetClickOnce\xC0\xE0\xD0\xCD\xCA\xA7\xB0\xDC, \xC0\xE0\xD0\xCD" "9";
    EXPECT_EQ(Run("Lua_SetClickOnce('script_box', 'icon', 9)"), "");
    EXPECT_EQ(Reported(kindReport), 1u);
    // A widget of another kind, or a form that is not open, installs nothing.
    EXPECT_EQ(Run("Lua_SetClickOnce('script_box', 'txt', 2) Lua_SetClickOnce('gone', 'btn', 1)"), "");
}

TEST_F(NativesTest, ATapAfterTheHandlerWentCallsNothing) {
    LoadRecorder();
    m_scripts.reset(new Dax::CScriptsManager());
    Dax::CWidgetForm* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Run("Lua_SetClickOnce('script_box', 'btn', 2)"), "");
    // The button and what was installed on it outlive the manager, so the tap below meets a
    // handler that is already gone.
    m_scripts.reset();
    // True here means the tap was delivered, so the empty call list is not the result of a tap
    // that missed.
    ASSERT_TRUE(Tap(box->GetChild("btn")));
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace scripttest
