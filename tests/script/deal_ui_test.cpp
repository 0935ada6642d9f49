// Script panels served from their XML: the panel builder's windows and the network
// handler that keeps the panels and turns taps into script call requests.

#include "ScriptKit.h"

#include <tinyxml2.h>

#include <cstring>

#include "Engine/Log.h"

#include "Logic/scriptsManager/ScriptsDealUI.h"
#include "Logic/scriptsManager/ScriptsNetDeal.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "ui/ScriptPanelLayouts.h"

namespace scripttest {
namespace {

// One button of a 148102 message, its fields in the order Open writes them. A closeForm of 1 makes
// a tap close the panel as well as send its request.
struct Button {
    std::string name;
    unsigned scriptId;
    std::string method;
    unsigned char closeForm;
    std::vector<std::string> params;
};

std::string Open(const std::string& xml, const std::vector<Button>& buttons,
                 const std::vector<Dax::Script_PanelTxtInfo_STRU>& texts = {})
{
    fixtures::ByteWriter w;
    // Each list follows its 16-bit count, also the parameters inside a button; the casts would
    // wrap a list of 65536 entries to a count of 0.
    w.String32(xml).U16(static_cast<uint16_t>(buttons.size()));
    for (const Button& b : buttons) {
        w.String32(b.name).U32(b.scriptId).String32(b.method).U8(b.closeForm).U16(static_cast<uint16_t>(b.params.size()));
        for (const std::string& p : b.params)
            w.String32(p);
    }
    w.U16(static_cast<uint16_t>(texts.size()));
    for (const Dax::Script_PanelTxtInfo_STRU& t : texts)
        w.String32(t.name).U8(t.kind).String32(t.text);
    // The message ends with a 16-bit 0. It belongs to the whole: a message cut short of it is
    // dropped by the handler, as the test of cut messages shows.
    w.U16(0);
    const fixtures::Bytes bytes = w.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// With one name this is the 513 payload (panel), with two the short 514 payload (panel, button).
std::string Names(const std::vector<std::string>& names)
{
    Dax::CDataBuff b;
    for (const std::string& n : names)
        b.PushString(n);
    return Bytes(b);
}

// The long 514 payload. The position counts the button's stored parameters from 1, and the value
// takes the place of that one; position 0 leaves them as they are.
std::string TapMsg(const std::string& panel, const std::string& button, int position, const std::string& value)
{
    Dax::CDataBuff b;
    b.PushString(panel);
    b.PushString(button);
    b.PushInt(position);
    b.PushString(value);
    return Bytes(b);
}

struct Request {
    int scriptId;
    std::string method;
    std::vector<std::string> params;
    bool operator==(const Request& o) const { return scriptId == o.scriptId && method == o.method && params == o.params; }
};

std::ostream& operator<<(std::ostream& os, const Request& r)
{
    os << r.scriptId << " " << r.method << " [";
    for (const std::string& p : r.params)
        os << p << ";";
    return os << "]";
}

// The label "labTitleMain" fills the layout's "static_txt1". The order of the two button elements
// matters, as the later one gives the action button its name and text.
const char* const kPanel =
    "<panel id=\"gift_1\" width=\"400\" height=\"300\" background-layout-type=\"3\">"
    "<label id=\"labTitleMain\" htmlText=\"Title\"/>"
    "<label id=\"labCount\" htmlText=\"{@} of {@}\" x=\"20\" y=\"40\" color=\"0xff8000\"/>"
    "<label id=\"labEmpty\" htmlText=\"\"/>"
    "<button id=\"btnCloseX\" text=\"no\"/>"
    "<button id=\"btnFirst\" text=\"first\"/>"
    "<textbutton id=\"btnSecond\" text=\"second\"/>"
    "<image id=\"skipped\"/>"
    "</panel>";

// A test sends a message with Proc to the handler, which keeps the panel's record and has its
// builder make the window. Taps come back as posted messages that the test hands to Proc itself,
// and the requests end in m_sent, where Requests reads them.
class DealTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        saveLayout("giftbox.ui", uiw::WriteGiftBoxLayout());
        saveLayout("hintmap_huadong.ui", uiw::WriteScriptPanelLayout());
        // Made after the layouts are on disk. With no script manager around, the handler makes
        // one, and the tests reach it through GetInstance.
        m_net.reset(new Dax::CScriptsNetDeal());
    }
    void TearDown() override
    {
        m_net.reset();
        ScriptTest::TearDown();
    }
    void Proc(unsigned id, const std::string& bytes)
    {
        m_net->MessageProc(id, bytes.data(), static_cast<unsigned>(bytes.size()));
    }
    Dax::CScriptsDealUI& Ui() { return *m_net->GetBuilder(); }
    std::vector<Request> Requests()
    {
        // Decodes what was sent since the last call: the id 148201, the script id, the method, a
        // 16-bit count and that many strings.
        std::vector<Request> out;
        for (const std::string& sent : m_sent) {
            Dax::CDataParse in(sent.data(), static_cast<unsigned>(sent.size()));
            EXPECT_EQ(in.ReadINT(), 148201);
            Request r;
            r.scriptId = in.ReadINT();
            r.method = in.ReadString();
            const short count = in.ReadINT16();
            for (short i = 0; i < count; ++i)
                r.params.push_back(in.ReadString());
            EXPECT_TRUE(in.End());
            EXPECT_FALSE(in.Failed());
            out.push_back(r);
        }
        m_sent.clear();
        return out;
    }
    std::unique_ptr<Dax::CScriptsNetDeal> m_net;
};

TEST_F(DealTest, PanelNamesSelectTheirFormIds) {
    // The name is searched for a known part with case kept: "xxOpenYuanEggBoxMidyy" is found in
    // spite of its ends, "openyuaneggboxmid" isn't. 0 means no known kind.
    struct Case {
        const char* name;
        int id;
    } cases[] = {
        {"xxOpenYuanEggBoxMidyy", 9150}, {"upLevel_1 tuPo_1", 9323}, {"panDialogRiderWeaponStrengthen", 9168},
        {"RenFJWuPanel", 9498},          {"openyuaneggboxmid", 0},    {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ui().getScriptIDByFormName(c.name), c.id);
    }
    EXPECT_EQ(Ui().getScriptIDByFormName(nullptr), 0);
}

TEST_F(DealTest, ColoursAndReplacements) {
    // A colour is eight characters, a lower-case "0x" and six hex digits read in pairs: ff is 255,
    // 80 is 128, 00 is 0. The case of the digits is free. A wrong prefix or length gives white,
    // while a bad digit in a text of the right form gives black.
    struct Colour {
        const char* text;
        int r, g, b;
    } colours[] = {
        {"0xff8000", 255, 128, 0}, {"0xFF8000", 255, 128, 0}, {"0xff80G0", 0, 0, 0},
        {"ff8000", 255, 255, 255}, {"0Xff8000", 255, 255, 255}, {"0xff80000", 255, 255, 255},
    };
    for (const Colour& c : colours) {
        SCOPED_TRACE(c.text);
        const engine::Color3B got = Dax::CScriptsDealUI::str_hextoccc3(c.text, static_cast<unsigned>(strlen(c.text)));
        EXPECT_EQ(got.r, c.r);
        EXPECT_EQ(got.g, c.g);
        EXPECT_EQ(got.b, c.b);
    }
    const engine::Color3B none = Dax::CScriptsDealUI::str_hextoccc3(nullptr, 8);
    EXPECT_EQ(none.r + none.g + none.b, 765);
    // 7fffffff is the largest value a 32-bit signed int holds and is returned whole; ffffffff is
    // beyond it and gives 0, as does a length of 0.
    EXPECT_EQ(Dax::CScriptsDealUI::str_hextol("7fffffff", 8), 0x7fffffff);
    EXPECT_EQ(Dax::CScriptsDealUI::str_hextol("ffffffff", 8), 0);
    EXPECT_EQ(Dax::CScriptsDealUI::str_hextol("12", 0), 0);
    std::string text = "{@} and {@}";
    EXPECT_EQ(Dax::CScriptsDealUI::SwitchAtNumber(text, "{@}", "5"), "5 and 5");
    text = "a{@}b";
    // The replacement holds the mark itself. It is put in once and the search goes on behind it; a
    // search that started over would not come to an end.
    EXPECT_EQ(Dax::CScriptsDealUI::SwitchAtNumber(text, "{@}", "[{@}]"), "a[{@}]b");
    // The call before changed text in place, so it holds "a[{@}]b" here. An empty mark matches
    // nothing and leaves it alone.
    EXPECT_EQ(Dax::CScriptsDealUI::SwitchAtNumber(text, "", "x"), "a[{@}]b");
}

TEST_F(DealTest, ACustomFormShowsTheTitleAndTheLastButton) {
    Proc(148102, Open(kPanel, {{"btnSecond", 12, "claim", 0, {"a"}}}, {{"labCount", 1, "5"}}));
    Dax::CWidgetForm* form = m_mgr->getWidgetForm("gift_1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Ui().GetForm("gift_1"), form);
    ASSERT_NE(dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt1")), nullptr);
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt1"))->GetText(), "Title");
    // Both button elements act on the one action button: the second wins.
    Dax::CButton* action = dynamic_cast<Dax::CButton*>(form->GetChild("btnSecond"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetText(), "second");
    // The layout's name for the action button finds nothing now: the button took the element's id
    // as its name, and that id is what its tap reports.
    EXPECT_EQ(form->GetChild("currency_btn211"), nullptr);
    // Its tap reports 514; the handler sends the button's request.
    ASSERT_TRUE(hubtest::HubTest::Tap(action));
    std::vector<hubtest::SPosted> posted = PostedWith();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], (hubtest::SPosted{514, Names({"gift_1", "btnSecond"})}));
    Proc(514, posted[0].payload);
    EXPECT_EQ(Requests(), (std::vector<Request>{{12, "claim", {"a"}}}));
    // The close button reports 513, and the handler closes the window and forgets the panel.
    ASSERT_TRUE(hubtest::HubTest::Tap(form->GetChild("currency_btn_close_u21")));
    posted = PostedWith();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], (hubtest::SPosted{513, Names({"gift_1"})}));
    Proc(513, posted[0].payload);
    EXPECT_EQ(m_mgr->getWidgetForm("gift_1"), nullptr);
    // Two records to clear: the handler's panels with their buttons, and the builder's entries
    // with their windows.
    EXPECT_EQ(m_net->PanelCount(), 0u);
    EXPECT_FALSE(Ui().HasEntry("gift_1"));
}

TEST_F(DealTest, AServersWidgetRemovalTakesTheBuiltWindowsWidgets) {
    Proc(148102, Open(kPanel, {{"btnSecond", 12, "claim", 0, {"a"}}}));
    Dax::CWidgetForm* form = m_mgr->getWidgetForm("gift_1");
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetChild("static_txt1"), nullptr);
    const std::string bytes = RemoveWidgets("gift_1", {"static_txt1", "btnSecond"});
    // The fixture made no manager, so this is the handler's own. The window came from the builder,
    // not from a native, and still counts as one of the script's.
    ASSERT_NE(Dax::CScriptsManager::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CScriptsManager::GetInstance()->MessageProc(148390, bytes.data(), static_cast<unsigned>(bytes.size())),
              -1);
    EXPECT_EQ(form->GetChild("static_txt1"), nullptr);
    EXPECT_EQ(form->GetChild("btnSecond"), nullptr);
    EXPECT_NE(form->GetChild("currency_btn_close_u21"), nullptr);
}

TEST_F(DealTest, ANewDescriptionReplacesTheWindowAndTheButtons) {
    Proc(148102, Open(kPanel, {{"btnSecond", 1, "old", 0, {}}}));
    Dax::CWidgetForm* first = m_mgr->getWidgetForm("gift_1");
    ASSERT_NE(first, nullptr);
    Proc(148102, Open(kPanel, {{"btnSecond", 2, "new", 0, {}}}));
    // From here on first may point to a freed window and must not be read. That it is gone is
    // shown by the registry, which has one child instead of two.
    Dax::CWidgetForm* second = Ui().GetForm("gift_1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_mgr->getWidgetForm("gift_1"), second);
    EXPECT_EQ(m_mgr->getChildren().size(), 1u);
    Proc(514, TapMsg("gift_1", "btnSecond", 0, ""));
    EXPECT_EQ(Requests(), (std::vector<Request>{{2, "new", {}}}));
    // A rebuild that fails still takes the old window away.
    Proc(148102, Open("<panel id=\"gift_1\" width=\"0\" height=\"300\"><label id=\"a\" htmlText=\"x\"/></panel>", {}));
    EXPECT_EQ(m_mgr->getWidgetForm("gift_1"), nullptr);
    // The width of 0 makes the build fail. The entry stays with no window, so HasEntry and GetForm
    // answer differently; code that finds an entry must still check the form.
    EXPECT_TRUE(Ui().HasEntry("gift_1"));
    EXPECT_EQ(Ui().GetForm("gift_1"), nullptr);
}

TEST_F(DealTest, TapsBecomeRequests) {
    // The stored list is p1, p2@, p3, p4, since the empty string is dropped; positions count in
    // this shorter list. A parameter after one with "@" is sent as the result of an item check, 0
    // for p3 and p4.
    Proc(148102, Open("<p id=\"pan\"/>", {{"b", 3, "m", 0, {"p1", "", "p2@", "p3", "p4"}}, {"c", 4, "n", 1, {"x"}}}));
    // Position 0 names no parameter and 9 lies past the fourth, so neither puts "v" in. Position 1
    // replaces p1 and keeps the "@" one, so p3 and p4 are still checked. Position 4 puts "v" where
    // the second check would stand, and p3 stays a check.
    struct Case {
        int position;
        const char* value;
        std::vector<std::string> params;
    } cases[] = {
        // Empty parameters were dropped; after the "@" one, item checks (0 here).
        {0, "", {"p1", "p2@", "0", "0"}},
        {9, "v", {"p1", "p2@", "0", "0"}},
        {1, "v", {"v", "p2@", "0", "0"}},
        // At the "@" parameter the value takes its place and nothing switches.
        {2, "v", {"p1", "v", "p3", "p4"}},
        {4, "v", {"p1", "p2@", "0", "v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Proc(514, TapMsg("pan", "b", c.position, c.value));
        EXPECT_EQ(Requests(), (std::vector<Request>{{3, "m", c.params}}));
    }
    // A tap ending after the button name: everything as stored.
    Proc(514, Names({"pan", "b"}));
    EXPECT_EQ(Requests(), (std::vector<Request>{{3, "m", {"p1", "p2@", "0", "0"}}}));
    // Unknown panels and buttons send nothing; a closing button sends once and closes.
    Proc(514, TapMsg("other", "b", 0, ""));
    Proc(514, TapMsg("pan", "zz", 0, ""));
    EXPECT_TRUE(Requests().empty());
    Proc(514, TapMsg("pan", "c", 0, ""));
    EXPECT_EQ(Requests(), (std::vector<Request>{{4, "n", {"x"}}}));
    Proc(514, TapMsg("pan", "c", 0, ""));
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(m_net->PanelCount(), 0u);
}

TEST_F(DealTest, MessagesNotReadWholeChangeNothing) {
    const std::string open = Open("<p id=\"pan\"/>", {{"b", 3, "m", 0, {"p1"}}});
    Proc(148102, open);
    // Same panel and button with another script id, method and parameter, so a cut message that
    // was applied even in part would show in the request below.
    const std::string replace = Open("<p id=\"pan\"/>", {{"b", 9, "cut", 0, {"q"}}});
    for (size_t cut = 0; cut < replace.size(); ++cut)
        Proc(148102, replace.substr(0, cut));
    Proc(148102, Open("<p/>", {{"b", 9, "x", 0, {}}}));
    EXPECT_EQ(m_net->PanelCount(), 1u);
    fixtures::ByteWriter update;
    update.String32("pan").U8(1);
    const fixtures::Bytes closing = update.bytes();
    for (size_t cut = 0; cut < closing.size(); ++cut)
        Proc(148103, std::string(closing.begin(), closing.begin() + static_cast<long>(cut)));
    Proc(514, TapMsg("pan", "b", 0, ""));
    EXPECT_EQ(Requests(), (std::vector<Request>{{3, "m", {"p1"}}}));
    // Whole, the update closes the window and keeps the record; 513 of another name keeps it too.
    Proc(148103, std::string(closing.begin(), closing.end()));
    Proc(513, Names({"nobody"}));
    // The record outlives the window after 148103, whereas a 513 with the panel's own name drops
    // both.
    EXPECT_EQ(m_net->PanelCount(), 1u);
}

TEST_F(DealTest, PanelsOfOtherKindsAndTheElementTree) {
    // A name selecting 9157 builds nothing and leaves an empty entry; closing erases it.
    Dax::Script_PanelInfo_STRU change;
    change.xml = "<panel id=\"panChangeAttr_1\" width=\"100\" height=\"100\"><label id=\"a\" htmlText=\"x\"/></panel>";
    EXPECT_EQ(Ui().CreateForm(change), nullptr);
    EXPECT_TRUE(Ui().HasEntry("panChangeAttr_1"));
    // CreateForm returned null yet made an entry, so a null result doesn't mean there is nothing
    // to close.
    Ui().CloseForm("panChangeAttr_1");
    EXPECT_FALSE(Ui().HasEntry("panChangeAttr_1"));
    EXPECT_EQ(Ui().getItemID("RenFJWuPanel", "sbtnFJtou"), 0u);
    // A nameless window could never be closed or replaced: none is built.
    Dax::Script_PanelInfo_STRU nameless;
    nameless.xml = "<x id=\"\" width=\"10\" height=\"10\"><label id=\"a\" htmlText=\"b\"/></x>";
    EXPECT_EQ(Ui().CreateForm(nameless), nullptr);
    EXPECT_FALSE(Ui().HasEntry(""));
    // The element tree: a panel under a parent with a label; an image builds no children.
    Dax::CWidgetForm* parent = OpenBox();
    ASSERT_NE(parent, nullptr);
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<panel id=\"pp\" width=\"100\" height=\"80\" x=\"4\" y=\"6\" background_type=\"9\">"
                        "<label id=\"ll\" width=\"50\" height=\"20\" htmlText=\"hi\"/>"
                        "<image id=\"ii\" width=\"10\" height=\"10\" background_image0=\"none.png\"><label id=\"lost\" width=\"5\" height=\"5\"/></image>"
                        "<Slider id=\"s\"/></panel>"),
              tinyxml2::XML_SUCCESS);
    Ui().DealElement(doc.RootElement(), parent);
    Dax::CWidgetForm* panel = dynamic_cast<Dax::CWidgetForm*>(parent->GetChild("pp"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), parent);
    // Sizes in the XML are pixels and the widget's are in the engine's units, so the expected
    // width is converted too.
    EXPECT_FLOAT_EQ(panel->getContentSize().width, PixelToPhysical(100));
    Dax::CStaticText* label = dynamic_cast<Dax::CStaticText*>(panel->GetChild("ll"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "hi");
    EXPECT_EQ(panel->GetChild("lost"), nullptr);
    // A panel of size 0 and a nine-slice cap that does not fit build nothing.
    ASSERT_EQ(doc.Parse("<panel id=\"zero\" width=\"0\" height=\"5\"/>"), tinyxml2::XML_SUCCESS);
    // Parse clears the document it is called on, so the root has to be fetched again and elements
    // of the earlier text must not be used.
    Ui().DealElement(doc.RootElement(), parent);
    EXPECT_EQ(parent->GetChild("zero"), nullptr);
    ASSERT_EQ(doc.Parse("<panel id=\"nine\" width=\"50\" height=\"50\" background_type=\"3\" background_image0=\"ui/sheet.vimg\" rectSize=\"40,40,50,50\"/>"),
              tinyxml2::XML_SUCCESS);
    Ui().DealElement(doc.RootElement(), parent);
    Dax::CWidgetForm* nine = dynamic_cast<Dax::CWidgetForm*>(parent->GetChild("nine"));
    // The panel itself is made; only its background is left out, which is why it has no children.
    ASSERT_NE(nine, nullptr);
    EXPECT_TRUE(nine->getChildren().empty());
}

// The builder's lines in the engine log since the last call.
std::vector<std::string> BuilderLines()
{
    // Keeps the builder's tag only, so lines of other pieces do not disturb the comparison; the
    // clearing at the end drops those lines too.
    std::vector<std::string> out;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.tag == "scriptsDealUI")
            out.push_back(e.text);
    engine::Log::clearEntries();
    return out;
}

TEST_F(DealTest, BadPanelDescriptionsBuildNothingAndSayWhy) {
    // Whole panels through CreateForm: what is built and the lines logged.
    struct Case {
        const char* what;
        const char* xml;
        bool built;
        std::vector<std::string> lines;
    } panels[] = {
        {"no text", "", false, {"XML file not read"}},
        {"no root", "<!-- none -->", false, {"XML  data is Error data!"}},
        {"no id", "<p width=\"10\" height=\"10\"><label id=\"a\" htmlText=\"b\"/></p>", false,
         {"read  root panel name is failure!"}},
        {"a size that is no number", "<p id=\"WhiteLoverMin\" width=\"nan\" height=\"10\"><label id=\"a\" htmlText=\"b\"/></p>",
         false, {" create widget is width or height  <= 0"}},
        {"text but no child element", "<p id=\"WhiteLoverMid\" width=\"10\" height=\"10\">words</p>", false, {}},
        {"a plain custom form", "<p id=\"WhiteLoverMax\" width=\"10\" height=\"10\"><label id=\"a\" htmlText=\"b\"/></p>",
         true, {}},
    };
    for (const Case& c : panels) {
        SCOPED_TRACE(c.what);
        // Called for its clearing alone: lines left from before would be counted for this case.
        BuilderLines();
        Dax::Script_PanelInfo_STRU panel;
        panel.xml = c.xml;
        EXPECT_EQ(Ui().CreateForm(panel) != nullptr, c.built);
        EXPECT_EQ(BuilderLines(), c.lines);
    }
    // Elements of the tree under an open window: whether the element's widget is there.
    Dax::CWidgetForm* parent = OpenBox();
    ASSERT_NE(parent, nullptr);
    struct Element {
        const char* what;
        const char* xml;
        // Whether GetChild finds "e". In the grid case the child carries that id as well, so a
        // child built without its grid would be found and fail the case.
        bool built;
        std::vector<std::string> lines;
    } elements[] = {
        {"a label sized no number", "<label id=\"e\" width=\"nan\" height=\"20\" htmlText=\"x\"/>", false,
         {" create widget is width or height  <= 0", "create widget is NULL"}},
        {"an image sized no number", "<image id=\"e\" width=\"10\" height=\"nan\" background_image0=\"a.png\"/>", false,
         {" create widget is width or height  <= 0", "create widget is NULL"}},
        // The widest panel a server can name still is one, not a negative size.
        {"the widest panel", "<panel id=\"e\" width=\"2147483647\" height=\"20\" background_type=\"7\"/>", true,
         {"not to accept 7 type for backgroud image"}},
        // A kind known but not built: its children wait with it.
        {"a grid", "<Grid id=\"e\"><label id=\"e\" width=\"50\" height=\"20\" htmlText=\"x\"/></Grid>", false,
         {"create widget is NULL"}},
        // A nine-slice image file that is not there: the sprite is not made, the rectangle is fine.
        {"a missing nine-slice image", "<panel id=\"e\" width=\"50\" height=\"50\" background_type=\"3\" "
                                       "background_image0=\"ui/missing.png\" rectSize=\"10,10,100,50\"/>",
         true, {""}},
    };
    for (const Element& c : elements) {
        SCOPED_TRACE(c.what);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(c.xml), tinyxml2::XML_SUCCESS);
        BuilderLines();
        Ui().DealElement(doc.RootElement(), parent);
        Dax::CWidget* made = parent->GetChild("e");
        EXPECT_EQ(made != nullptr, c.built);
        if (made && c.built) {
            // The case of 2147483647 needs this: a width that overflowed on the way to the
            // engine's units would come out negative.
            EXPECT_GT(made->getContentSize().width, 0.f);
        }
        EXPECT_EQ(BuilderLines(), c.lines);
        // The cases share the id "e", so a widget left here would be found by the next one.
        if (made)
            parent->removeChild(made, true);
    }
}

TEST_F(DealTest, TheHandlerDeletesOnlyTheScriptManagerItMade) {
    EXPECT_NE(Dax::CScriptsManager::GetInstance(), nullptr);
    std::unique_ptr<Dax::CScriptsManager> later(new Dax::CScriptsManager());
    m_net.reset();
    // Deleting the handler deletes its own manager, and this must not clear the instance, which is
    // the later object by now.
    EXPECT_EQ(Dax::CScriptsManager::GetInstance(), later.get());
    later.reset();
    EXPECT_EQ(Dax::CScriptsManager::GetInstance(), nullptr);
}

}  // namespace
}  // namespace scripttest
