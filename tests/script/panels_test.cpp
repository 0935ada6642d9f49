// The module-148 handler: the texts an open panel becomes for the script, updates,
// closing, removing widgets, and messages that are not whole.

#include "ScriptKit.h"

namespace scripttest {
namespace {

// Builds panel messages field by field, passes them to the manager's MessageProc, and compares its
// answer, the recorded script calls and the widgets that remain. Open and Update write their
// buttons through one helper, so both messages use the same record. The fixture loads the recorder
// before it makes the manager. Tests that act on a panel first open a box under the name the
// message carries.
struct Button {
    std::string name;
    unsigned scriptId;
    std::string method;
    unsigned char closeForm;
    std::vector<std::string> params;
};

// The parameter count stands in front of the parameters, so a reader can tell where the record
// ends: b1 with p and q closes with 2, p, q.
void PushButton(fixtures::ByteWriter& w, const Button& b)
{
    w.String32(b.name).U32(b.scriptId).String32(b.method).U8(b.closeForm).U16(static_cast<uint16_t>(b.params.size()));
    for (const std::string& p : b.params)
        w.String32(p);
}

struct Text {
    std::string name;
    unsigned char kind;
    std::string text;
};

// Each of the three lists is written behind a 16-bit count, and the count is there even when the
// list is empty.
std::string Open(const std::string& xml, const std::vector<Button>& buttons, const std::vector<Text>& texts = {},
                 bool withItem = false)
{
    fixtures::ByteWriter w;
    w.String32(xml).U16(static_cast<uint16_t>(buttons.size()));
    for (const Button& b : buttons)
        PushButton(w, b);
    w.U16(static_cast<uint16_t>(texts.size()));
    for (const Text& t : texts)
        w.String32(t.name).U8(t.kind).String32(t.text);
    w.U16(withItem ? 1 : 0);
    if (withItem) {
        w.String32("it").U64(123456789012ULL).U32(7).U32(0xffffffffu).U32(3).U8(1).U8(2).U8(3).U8(255).U32(9);
        // This tail does not show in the expected text, which ends at the 9 before it. It still
        // belongs to the item: a message cut anywhere inside it is dropped as not whole.
        w.U16(2).U32(1).U32(2).U32(3).U32(4).U8(5).String32("dropped");
    }
    const fixtures::Bytes bytes = w.bytes();
    // Built from iterators, so zero bytes inside the message do not end the string.
    return std::string(bytes.begin(), bytes.end());
}

std::string Update(const std::string& name, unsigned char kind, const std::vector<Button>& entries)
{
    fixtures::ByteWriter w;
    w.String32(name).U8(kind);
    // An update of kind 1 ends after the kind byte; the other kinds carry a count and their
    // entries, even if the count is 0.
    if (kind != 1) {
        w.U16(static_cast<uint16_t>(entries.size()));
        for (const Button& b : entries)
            PushButton(w, b);
    }
    const fixtures::Bytes bytes = w.bytes();
    return std::string(bytes.begin(), bytes.end());
}

class PanelsTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        LoadRecorder();
        m_scripts.reset(new Dax::CScriptsManager());
    }
    // The handler gets the exact length, without the string's terminator, so a shortened string
    // really is a shortened message.
    int Proc(unsigned id, const std::string& bytes)
    {
        return m_scripts->MessageProc(id, bytes.data(), static_cast<unsigned>(bytes.size()));
    }
};

// An empty list becomes the text 0. The button named b,c turns into 1,b,c,-1,,0,1, where 1 is the
// count of buttons, -1 is 4294967295 read as signed, the method is empty, and the last 1 announces
// one empty parameter.
TEST_F(PanelsTest, AnOpenPanelBecomesFourTexts) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* call;
    } cases[] = {
        {"empty", Open("<panel id=\"p\"/>", {}), "MessageProc(<panel id=\"p\"/>|0|0|0)"},
        {"one button", Open("<p id=\"p\"/>", {{"b1", 7, "m", 1, {"p", "q"}}}),
         "MessageProc(<p id=\"p\"/>|1,b1,7,m,1,2,p,q|0|0)"},
        // Commas inside the texts stay as they are: the script walks by the counts.
        {"texts and an item", Open("<p id=\"p\"/>", {{"b,c", 4294967295u, "", 0, {""}}}, {{"t1", 1, "a,b"}}, true),
         "MessageProc(<p id=\"p\"/>|1,b,c,-1,,0,1,|1,t1,1,a,b|1,it,123456789012,7,-1,3,1,2,3,255,9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets what the recorder's functions return. -3 is none of the handler's own answers, so
        // getting it back shows that the script's value is passed through.
        Run("result = -3");
        EXPECT_EQ(Proc(148102, c.bytes), -3);
        EXPECT_EQ(Calls(), (std::vector<std::string>{c.call}));
    }
}

// The messages themselves are whole; it is the xml that yields no name. The third one has an id,
// but its tag is not closed. The script is not asked in these cases.
TEST_F(PanelsTest, APanelWithoutANameIsLeftToTheWorld) {
    for (const std::string& xml : {std::string("<p/>"), std::string(""), std::string("<p id='x'"), std::string("text")}) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(Proc(148102, Open(xml, {{"b", 1, "m", 0, {}}})), -1);
        EXPECT_TRUE(Calls().empty());
    }
}

TEST_F(PanelsTest, UpdatesCloseOrReachDoMessage) {
    ASSERT_NE(OpenBox("panel"), nullptr);
    // An update without entries is answered with 0 and does not reach the script, as the single
    // recorded call below shows.
    EXPECT_EQ(Proc(148103, Update("panel", 2, {})), 0);
    EXPECT_EQ(Proc(148103, Update("panel", 3, {{"e", 9, "go", 0, {"v"}}})), 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"DoMessage(panel|3|1,e,9,go,0,1,v)"}));
    EXPECT_NE(m_mgr->getWidgetForm("panel"), nullptr);
    EXPECT_EQ(Proc(148103, Update("panel", 1, {})), 0);
    EXPECT_EQ(m_mgr->getWidgetForm("panel"), nullptr);
    // Calls hands out what was recorded and starts over, so this looks only at the closing update.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PanelsTest, RemovingWidgetsTakesDirectChildrenOfAnOpenPanel) {
    // Sent while no panel is open. The answer is -1 here and after a real removal too, so only the
    // widgets tell what happened.
    EXPECT_EQ(Proc(148390, RemoveWidgets("panel", {"txt"})), -1);
    Dax::CWidgetForm* box = OpenBox("panel");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Proc(148390, RemoveWidgets("panel", {"txt", "deep", "none"})), -1);
    EXPECT_EQ(box->GetChild("txt"), nullptr);
    EXPECT_NE(box->GetChild("deep"), nullptr);
    EXPECT_NE(box->GetChild("icon"), nullptr);
}

TEST_F(PanelsTest, MessagesCutAtAnyLengthAreDropped) {
    ASSERT_NE(OpenBox("panel"), nullptr);
    const std::string open = Open("<p id=\"p\"/>", {{"b1", 7, "m", 1, {"p", "q"}}}, {{"t", 0, "x"}}, true);
    const std::string update = Update("panel", 2, {{"e", 9, "go", 0, {"v", "w"}}});
    const std::string remove = RemoveWidgets("panel", {"txt", "icon"});
    for (size_t cut = 0; cut < open.size(); ++cut) {
        SCOPED_TRACE(cut);
        // Taken (0): the world must not answer a panel it cannot read either.
        EXPECT_EQ(Proc(148102, open.substr(0, cut)), 0);
    }
    for (size_t cut = 0; cut < update.size(); ++cut)
        EXPECT_EQ(Proc(148103, update.substr(0, cut)), 0);
    // The answer is not compared here; the widgets checked below are the evidence. In the longer
    // cuts the entry txt is complete and only icon is short, yet txt must stay, so the message has
    // to be read to its end before the first widget is removed.
    for (size_t cut = 0; cut < remove.size(); ++cut)
        Proc(148390, remove.substr(0, cut));
    EXPECT_TRUE(Calls().empty());
    Dax::CWidgetForm* box = m_mgr->getWidgetForm("panel");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->GetChild("txt"), nullptr);
    EXPECT_NE(box->GetChild("icon"), nullptr);
    // Whole, they work.
    EXPECT_EQ(Proc(148102, open), 0);
    EXPECT_EQ(Proc(148103, update), 1);
    Proc(148390, remove);
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(box->GetChild("txt"), nullptr);
}

// 148389 lies right beside 148390, which is taken. 513 closes a panel when a script sends it, but
// as an incoming message it is left alone.
TEST_F(PanelsTest, OtherIdsAreNotTaken) {
    for (unsigned id : {513u, 514u, 148101u, 148389u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Proc(id, RemoveWidgets("panel", {})), -1);
    }
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace scripttest
