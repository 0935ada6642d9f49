// The script's XML module: element tables, its own tolerant reading, decoding and
// encoding, and the process-wide entity pairs.

#include "ScriptKit.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace scripttest {
namespace {

// Lua that writes element tables as name{attr=value}[content,...].
const char* const kDump = R"(
function dump(e)
  if type(e) ~= 'table' then return tostring(e) end
  local keys = {}
  for k, v in pairs(e) do if type(k) == 'string' then keys[#keys + 1] = k .. '=' .. v end end
  table.sort(keys)
  local kids = {}
  for i = 1, #e do kids[#kids + 1] = dump(e[i]) end
  return tostring(e[0]) .. '{' .. table.concat(keys, ',') .. '}[' .. table.concat(kids, ',') .. ']'
end
function all(...)
  local out = {}
  for i = 1, select('#', ...) do out[#out + 1] = dump((select(i, ...))) end
  return select('#', ...) .. ':' .. table.concat(out, ' ')
end
)";

// Loads the dump functions in place of a script, so that element tables can be compared as plain
// text.
class XmlTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        Load(kDump);
    }
    // Needs an empty stack at the start. It leaves all, eval and the text there; the first pcall
    // replaces the last two with however many results eval returns, so the second passes top - 1
    // of them to all. Three unclosed elements, for example, make it a call with 3 arguments and a
    // text that starts with 3:.
    std::string Eval(const std::string& text)
    {
        lua_getglobal(L(), "all");
        lua_getglobal(L(), "xml");
        lua_getfield(L(), -1, "eval");
        lua_remove(L(), -2);
        lua_pushlstring(L(), text.data(), text.size());
        if (lua_pcall(L(), 1, LUA_MULTRET, 0) != 0 || lua_pcall(L(), lua_gettop(L()) - 1, 1, 0) != 0) {
            // Copied before the stack is cleared, because the pointer belongs to a Lua string that
            // may be collected afterwards.
            const std::string error = lua_tostring(L(), -1);
            lua_settop(L(), 0);
            return "error: " + error;
        }
        const std::string out = lua_tostring(L(), -1);
        lua_settop(L(), 0);
        return out;
    }
};

// Numeric entities are read as three digits: &#065;&#066;c gives ABc, while &#65; stays as written
// and so does the &#066; behind it. Just the low byte counts, so 321 becomes 321 - 256 = 65, an A.
// Decoding runs once, which leaves &lt; from &amp;lt;.
TEST_F(XmlTest, TextsBecomeElementTables) {
    struct Case {
        // An attribute value loses its first and last character, whether they are quotes or not:
        // abc becomes b, and a lone 1 becomes empty.
        const char* text;
        const char* tables;
    } cases[] = {
        {"<a x=\"1\">hi<b/></a>", "1:a{x=1}[hi,b{}[]]"},
        {"<?xml version=\"1.0\"?><!-- c --><a><!-- d --><!DOCTYPE a>t<?pi x?></a>", "1:a{}[t]"},
        {"<a><![CDATA[<b x='1'> y]]></a>", "1:a{}[<b x='1'> y]"},
        {"<a>x<![CDATA[y]]></a>", "1:a{}[x,y]"},
        {"<a>&#065;&#066;c</a>", "1:a{}[ABc]"},
        {"<a>&#65;&#066;</a>", "1:a{}[&#65;&#066;]"},
        {"<a>&#321;</a>", "1:a{}[A]"},
        {"<a>&amp;lt;</a>", "1:a{}[&lt;]"},
        {"<a y='&lt;q&gt;' z=\"it's\"/>", "1:a{y=<q>,z=it's}[]"},
        {"<a x=abc/>", "1:a{x=b}[]"},
        {"<a x=1 y=/>", "1:a{x=,y=}[]"},
        {"<a>  lead and trail  </a>", "1:a{}[lead and trail]"},
        // Unclosed elements come back after the root, outermost first.
        {"<a><b><c>", "3:a{}[b{}[c{}[]]] b{}[c{}[]] c{}[]"},
        // A closing tag at the root ends the reading; its name is not read.
        {"<a></z><b/>", "1:a{}[]"},
        {"plain text", "0:"},
        {"", "0:"},
        {"<a", "1:a{}[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Eval(c.text), c.tables);
    }
}

TEST_F(XmlTest, ElementsLeadToTheXmlTable) {
    // xml.str has to be set before eval, because it is looked up while the elements are made. The
    // result joins S and a for the root, S and b for its child, and true for the metatable check.
    EXPECT_EQ(Run("xml.str = function(e) return 'S' .. e[0] end\n"
                  "local e = xml.eval('<a><b/></a>')\n"
                  "return tostring(e) .. tostring(e[1]) .. tostring(getmetatable(e).__index == xml)"),
              "SaSbtrue");
}

TEST_F(XmlTest, EncodingAndRegisteredPairs) {
    // The three bytes above 127 pass through unchanged: 228, 184 and 173 are E4, B8 and AD in hex.
    EXPECT_EQ(Run("return xml.encode('<&>\"\\'\\228\\184\\173')"), "&lt;&amp;&gt;&quot;&apos;\xE4\xB8\xAD");
    // With a second argument encode returns no value at all, so select counts 0.
    EXPECT_EQ(Run("return tostring(select('#', xml.encode('a', 'b')))"), "0");
    // One registration works both ways: encode writes the entity for the byte, and eval turns the
    // entity back into the byte.
    EXPECT_EQ(Run("xml.registerCode('\\169', '&copy;') return xml.encode('\\169&') .. xml.eval('<a>&copy;</a>')[1]"),
              "&copy;&amp;\xA9");
    // The entity is a new one, so the error comes from the byte 169, which is already registered.
    // The same snippet is run again below to see whether the pair is still there.
    const std::string again = "return (select(2, pcall(xml.registerCode, '\\169', '&c;')))";
    EXPECT_EQ(Run(again), "LuaXml ERROR: code already exists.");
    EXPECT_EQ(Run("return (select(2, pcall(xml.registerCode, '&', '&and;')))"), "LuaXml ERROR: code already exists.");
    // The pairs outlive the state; closing the module forgets them.
    Load(kDump);
    EXPECT_EQ(Run(again), "LuaXml ERROR: code already exists.");
    luaclose_LuaXML_lib(nullptr);
    Load(kDump);
    EXPECT_EQ(Run(again), "");
    // Closing dropped the added pair, yet the built-in ones are in place again for the next state.
    EXPECT_EQ(Run("return xml.encode('<')"), "&lt;");
}

TEST_F(XmlTest, WrongArgumentsAreErrors) {
    EXPECT_NE(Run("return (select(2, pcall(xml.eval, {})))").find("bad argument #1"), std::string::npos);
    EXPECT_NE(Run("return (select(2, pcall(xml.encode, {})))").find("bad argument #1"), std::string::npos);
    EXPECT_NE(Run("return (select(2, pcall(xml.registerCode, 'a')))").find("bad argument #2"), std::string::npos);
    // Nesting as deep as the stack allows still reads; deeper is an error.
    EXPECT_EQ(Run("return tostring(select('#', xml.eval(string.rep('<a>', 500))))"), "500");
    EXPECT_EQ(Run("return (select(2, pcall(xml.eval, string.rep('<a>', 10000))))"),
              "LuaXml ERROR: elements nested too deeply.");
    // Runs in the same state as the failure before it, which shows that the reader is still
    // usable.
    EXPECT_EQ(Run("return xml.eval('<a>after</a>')[1]"), "after");
}

// The script's own lookups of "xml" and its "str" run while elements are made; an error
// there reaches the script as the call's error, and the reading gives back what it held.
TEST_F(XmlTest, AnErrorWhileElementsAreMadeReachesTheScriptAndLeavesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    // The same panel as a file, for the case that goes through xml.load instead of eval.
    saveText("ui/long.xml", "<panel id=\"p\"><label id=\"l\" htmlText=\"a text long enough\"/></panel>");
    const std::string text = "'<panel id=\"p\"><label id=\"l\" htmlText=\"a text long enough\"/></panel>'";
    struct Case {
        const char* what;
        // The second case saves eval before it sets xml to nil; from then on the module's lookup
        // of the global falls to the __index that raises. All three raise the same words, so one
        // check serves them.
        std::string code;
    } cases[] = {
        {"str raises", "setmetatable(xml, {__index = function() error('no str') end})\n"
                       "return (select(2, pcall(xml.eval, " + text + ")))"},
        {"xml raises", "local eval = xml.eval xml = nil\n"
                       "setmetatable(_G, {__index = function() error('no str') end})\n"
                       "return (select(2, pcall(eval, " + text + ")))"},
        {"load", "setmetatable(xml, {__index = function() error('no str') end})\n"
                 "return (select(2, pcall(xml.load, ValtoAppPath .. 'ui/long.xml')))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each round, because a case leaves the metatable of xml or of the globals
        // changed.
        Load(kDump);
        EXPECT_NE(Run(c.code).find("no str"), std::string::npos);
        EXPECT_EQ(lua_gettop(L()), 0);
        // The recoverable check returns a value instead of ending the process, so a leak fails
        // this one case and the loop goes on.
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the reading left its text or tokenizer behind";
    }
    // The module still reads afterwards.
    Load(kDump);
    EXPECT_EQ(Eval("<a>after</a>"), "1:a{}[after]");
#else
    // Without the sanitizer the test is shown as skipped, not as passed.
    GTEST_SKIP() << "needs LeakSanitizer to see what was left";
#endif
}

// The control characters mark structure: 1c opens a tag, 1d ends an opening tag that has content,
// 1b closes an element. A quoted value stays one token despite its space. The comment vanishes
// without splitting the text, so the spaces on both sides of it remain, giving x and y with two
// spaces between them.
TEST(XmlTokenizer, MarksTagsAndSkipsWhatIsNoText) {
    const std::string text = "<a k='1 2'>x <!-- c --> y<b/></a>";
    Tokenizer_s* tok = Tokenizer_new(text.c_str(), text.size());
    std::vector<std::string> tokens;
    // A null pointer ends the reading. Each token is copied into the vector, so the list is still
    // valid after the tokenizer is deleted.
    for (const char* t = Tokenizer_next(tok); t; t = Tokenizer_next(tok))
        tokens.push_back(t);
    Tokenizer_delete(tok);
    EXPECT_EQ(tokens, (std::vector<std::string>{"\x1c", "a", "k='1 2'", "\x1d", "x  y", "\x1c", "b", "\x1b", "\x1b"}));
}

}  // namespace
}  // namespace scripttest
