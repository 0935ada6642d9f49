// The script comes with the downloaded resources: whatever it tries beyond its natives
// fails inside the call that tried it, is reported with the script's name, and the next
// call works.

#include <unistd.h>

#include <fstream>

#include "ScriptKit.h"

namespace scripttest {
namespace {

TEST_F(ScriptTest, WhatTheScriptMayNotDoFailsAndIsReported) {
    saveText("ui/ok.xml", "<a/>");
    struct Case {
        const char* what;
        std::string code;
    } cases[] = {
        {"os.execute", "os.execute('true')"},
        {"os.remove", "os.remove(ValtoAppPath .. 'ui/ok.xml')"},
        {"io.open", "io.open('/etc/hostname')"},
        {"require", "require('os')"},
        {"loadstring", "loadstring('return 1')()"},
        {"load", "load(function() return nil end)"},
        {"dofile", "dofile('/etc/hostname')"},
        {"loadfile", "loadfile(ValtoAppPath .. 'data/MessageProc.bin')"},
        {"string.dump", "string.dump(MessageProc)"},
        {"debug", "debug.getregistry()"},
        {"package", "package.loadlib('libc.so.6', 'system')"},
        {"absolute xml.load", "xml.load('/etc/hostname')"},
        {"xml.load of ../", "xml.load(ValtoAppPath .. '../outside.xml')"},
        {"xml.load of a folder", "xml.load(ValtoAppPath .. 'ui')"},
        {"layout with ..", "Lua_CreateUI(0, 0, 'w', 'ui/../../x.ui')"},
        {"absolute layout", "Lua_CreateForm('script_box', 'w', '/tmp/x.ui', 0, 0)"},
        {"layout with a backslash", "Lua_CreateUI(0, 0, 'w', 'ui\\\\x.ui')"},
        {"layout with a zero byte", "Lua_CreateUI(0, 0, 'w', 'ui/x.ui\\0.png')"},
        {"sheet with ..", "Lua_AddPlist('../x.plist')"},
        {"too few arguments", "Lua_SetText('script_box', 'txt')"},
        {"Lua_CreateUI with three", "Lua_CreateUI(0, 0, 'ui/script_box.ui')"},
        {"a format wanting more", "Lua_SendData(148201, 'dsd', 1, 'x')"},
        {"Lua_SendMsg wanting more", "Lua_SendMsg(500, 'w')"},
        {"10,000 nested elements", "xml.eval(string.rep('<a>', 10000))"},
        {"empty encoded text", "xml.registerCode('', 'x')"},
        {"empty decoded text", "xml.registerCode('x', '')"},
    };
    {
        // The file really exists beside the resource folder, so the case with ../ fails because of
        // its path and not because nothing is there.
        std::ofstream outside(m_root + "/../outside.xml");
        outside << "<a/>";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(std::string("function MessageProc(xml) if xml == 'try' then ") + c.code +
             " end return 5 end\nfunction DoMessage() end");
        const std::string report = std::string(kMessageProcFailed) + "data/MessageProc.bin:1:";
        // Cleared after Load, so that only the call below is counted.
        ForgetReports();
        std::string xml = "try", buttons = "0", texts = "0", items = "0";
        // 1 is the result of a call that failed. A snippet that was let through would run on to
        // the return and give 5.
        EXPECT_EQ(m_lua->SendServerMsg(xml, buttons, texts, items), 1);
        EXPECT_EQ(Reported(report), 1u);
        // Nothing left the client, and the script still answers.
        EXPECT_TRUE(m_sent.empty());
        EXPECT_TRUE(PostedWith().empty());
        xml = "again";
        EXPECT_EQ(m_lua->SendServerMsg(xml, buttons, texts, items), 5);
        // Checked after a failed and a good call together: neither may leave a value on the Lua
        // stack.
        EXPECT_EQ(lua_gettop(L()), 0);
    }
    // Lies outside m_root, so the test removes it by hand.
    std::remove((m_root + "/../outside.xml").c_str());
}

TEST_F(ScriptTest, XmlLoadReadsOnlyRegularFilesInsideTheResources) {
    saveText("ui/panel.xml", "<panel id=\"p\"/>");
    // Where a link leads decides, not where it stands: this one points out of the resources and is
    // refused, the next one points to a file inside and is read.
    ASSERT_EQ(symlink("/etc/hostname", (m_root + "/ui/link.xml").c_str()), 0);
    ASSERT_EQ(symlink((m_root + "/ui/panel.xml").c_str(), (m_root + "/ui/inner.xml").c_str()), 0);
    Load("");
    EXPECT_EQ(Run("return xml.load(ValtoAppPath .. 'ui/panel.xml').id"), "p");
    EXPECT_EQ(Run("return xml.load(ValtoAppPath .. 'ui/inner.xml').id"), "p");
    // pcall returns false and the message, select(2, ...) picks the message, and the outer
    // parentheses keep it to one value. The link out gets the same wording as the missing file
    // below.
    EXPECT_EQ(Run("return (select(2, pcall(xml.load, ValtoAppPath .. 'ui/link.xml')))"),
              "LuaXml ERROR: \"" + m_root + "/ui/link.xml\" file error or file not found!");
    EXPECT_EQ(Run("return (select(2, pcall(xml.load, ValtoAppPath .. 'ui/none.xml')))"),
              "LuaXml ERROR: \"" + m_root + "/ui/none.xml\" file error or file not found!");
}

TEST_F(ScriptTest, TheStateKeepsWhatTheScriptContractNames) {
    Load("");
    EXPECT_EQ(Run("return type(os.time()) .. type(os.clock()) .. type(os.date('%Y')) .. type(os.difftime(2, 1))"),
              "numbernumberstringnumber");
    // Two results in one text: the joined 'ab' has length 2, and floor(2.5) is 2, which makes 22.
    EXPECT_EQ(Run("return string.format('%d', #table.concat({'a', 'b'})) .. math.floor(2.5)"), "22");
    EXPECT_EQ(Run("local co = coroutine.wrap(function() coroutine.yield(4) end) return tostring(co())"), "4");
    // Four entries are exactly the functions called above: time, clock, date and difftime.
    // Anything more left in os would raise the count.
    EXPECT_EQ(Run("local n = 0 for k in pairs(os) do n = n + 1 end return tostring(n)"), "4");
    // A global that is gone has the type nil, so five removed names give nil five times.
    EXPECT_EQ(Run("return type(io) .. type(package) .. type(debug) .. type(require) .. type(dofile)"),
              "nilnilnilnilnil");
    EXPECT_EQ(Run("return type(xml) .. type(Lua_SendData) .. type(ValtoAppPath)"), "tablefunctionstring");
}

}  // namespace
}  // namespace scripttest
