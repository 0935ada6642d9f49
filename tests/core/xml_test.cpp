/*
 * Checks how CXmlParser turns a plist of named sections into ordered entries and typed lookups.
 * Most tests write a file through the PlistFile fixture, load it with LoadXmlResource and then
 * query sections and keys; the last one feeds text straight to ParseDictionary. A lookup returns
 * whether the key was found and leaves the caller's variable alone when it was not. A parser takes
 * one successful load, and a further attempt is refused and recorded in the shared engine::Alert
 * history.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Alert.h"
#include "SDK/xml/CXmlParser.h"
#include "TempDir.h"
#include "fixtures/PlistWriter.h"

namespace {

class PlistFile : public testing::Test {
protected:
    PlistFile() : m_tmp("valto_plist"), m_path(m_tmp.path() + "/config.xml") {}
    // The alert history is static and outlives a test, so boxes left by an earlier one would upset
    // the counts.
    void SetUp() override { engine::Alert::clearHistory(); }

    void WriteText(const std::string& text)
    {
        // Truncation matters because the table of bad files writes to the same path again and
        // again; the stream closes on return, before the load.
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    // Section names in reverse alphabetical order, so that a sorted map would show.
    void WriteConfig()
    {
        fixtures::PlistWriter w;
        w.Section("serverconfig").SetString("serverlist", "http://127.0.0.1:8080/list").SetString("configlist", "x");
        w.Section("font").SetString("format", "fonts/hei.ttf").SetInteger("size", 22);
        w.Section("9").SetString("name", "第九");
        w.Section("10").SetString("name", "ten");
        w.Section("flags")
            .SetString("one", "1")
            .SetString("zero", "0")
            .SetString("word", "true")
            .SetBool("yes", true)
            .SetBool("no", false)
            .SetReal("scale", 1.5)
            .SetInteger("neg", -42);
        // ASSERT leaves only this helper, so after a failed write the calling test still runs on
        // to its own load check.
        ASSERT_TRUE(w.WriteFile(m_path));
    }

    TempDir m_tmp;
    std::string m_path;
};

}  // namespace

TEST_F(PlistFile, SectionsListInFileOrder)
{
    WriteConfig();
    CXmlParser p;
    ASSERT_TRUE(p.LoadXmlResource(m_path));
    EXPECT_EQ(p.GetFileName(), m_path);
    // GetApps appends to the list it is given, so the entry already there must survive in front.
    std::vector<std::string> names{"already"};
    ASSERT_TRUE(p.GetApps(names));
    EXPECT_EQ(names, (std::vector<std::string>{"already", "serverconfig", "font", "9", "10", "flags"}));
}

TEST_F(PlistFile, TypedLookups)
{
    WriteConfig();
    CXmlParser p;
    ASSERT_TRUE(p.LoadXmlResource(m_path));

    std::string s;
    EXPECT_TRUE(p.GetString(s, "serverconfig", "serverlist"));
    EXPECT_EQ(s, "http://127.0.0.1:8080/list");
    EXPECT_TRUE(p.GetString(s, "9", "name"));
    EXPECT_EQ(s, "第九");

    struct IntCase {
        const char* section;
        const char* key;
        bool found;
        int value;
    };
    // The result says whether the key exists, not whether its text is a number: "fonts/hei.ttf" is
    // found and reads as 0, while a missing key or section leaves 777 in place.
    const IntCase ints[] = {
        {"font", "size", true, 22}, {"flags", "neg", true, -42}, {"font", "missing", false, 777},
        {"nosuch", "size", false, 777}, {"font", "format", true, 0},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        int v = 777;
        EXPECT_EQ(p.GetInt(v, c.section, c.key), c.found);
        EXPECT_EQ(v, c.value);
    }

    struct BoolCase {
        const char* key;
        bool found;
        bool value;
    };
    // Text is judged by its numeric value, so the string "true" counts as 0 and gives false,
    // whereas the plist element for true gives true.
    const BoolCase bools[] = {
        {"one", true, true}, {"zero", true, false}, {"word", true, false},  // text "true" is not a number
        {"yes", true, true}, {"no", true, false},   {"absent", false, true},
    };
    for (const BoolCase& c : bools) {
        SCOPED_TRACE(c.key);
        // Starts as true so that a found false must really be written, and an absent key can be
        // seen to leave it unchanged.
        bool v = true;
        EXPECT_EQ(p.GetBool(v, "flags", c.key), c.found);
        EXPECT_EQ(v, c.value);
    }

    float f = -1.0f;
    EXPECT_TRUE(p.GetFloat(f, "flags", "scale"));
    EXPECT_FLOAT_EQ(f, 1.5f);
    f = -1.0f;
    EXPECT_FALSE(p.GetFloat(f, "flags", "nothing"));
    EXPECT_FLOAT_EQ(f, -1.0f);
}

TEST_F(PlistFile, SectionMaps)
{
    WriteConfig();
    CXmlParser p;
    ASSERT_TRUE(p.LoadXmlResource(m_path));
    std::map<std::string, std::string> texts;
    ASSERT_TRUE(p.GetAppInfo(texts, "font"));
    // The size was written as an integer element but is kept as text, so the same section can fill
    // either a string map or an int map.
    EXPECT_EQ(texts, (std::map<std::string, std::string>{{"format", "fonts/hei.ttf"}, {"size", "22"}}));
    std::map<std::string, int> numbers;
    ASSERT_TRUE(p.GetAppInfo(numbers, "font"));
    EXPECT_EQ(numbers.at("size"), 22);
    EXPECT_FALSE(p.GetAppInfo(texts, "nosuch"));
}

TEST_F(PlistFile, SecondLoadIsRefusedWithAnAssertBox)
{
    WriteConfig();
    CXmlParser p;
    ASSERT_TRUE(p.LoadXmlResource(m_path));
    EXPECT_TRUE(engine::Alert::history().empty());

    fixtures::PlistWriter other;
    other.Section("other").SetString("k", "v");
    const std::string otherPath = m_path + ".2";
    ASSERT_TRUE(other.WriteFile(otherPath));
    // The file itself is good, so the refusal comes solely from the parser already holding a
    // dictionary.
    EXPECT_FALSE(p.LoadXmlResource(otherPath));

    const auto& boxes = engine::Alert::history();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Assert error");
    // The expected text contains a source line number, so moving the assert within CXmlParser.cpp
    // means updating it here.
    EXPECT_EQ(boxes[0].text, "Classes/SDK/xml/CXmlParser.cpp function:LoadXmlResource line:41");
    // The first dictionary stays in use.
    std::string s;
    EXPECT_TRUE(p.GetString(s, "font", "format"));
    EXPECT_FALSE(p.GetString(s, "other", "k"));
    EXPECT_EQ(p.GetFileName(), m_path);
}

TEST_F(PlistFile, UnloadableFilesAnswerNothing)
{
    // The second case is well-formed XML whose top value is an array, so passing the XML parser is
    // not enough for a load to succeed.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"not xml", "this is not xml <<<"},
        {"not a dictionary", "<?xml version=\"1.0\"?><plist><array><string>a</string></array></plist>"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(c.text);
        CXmlParser p;
        EXPECT_FALSE(p.LoadXmlResource(m_path));
        std::vector<std::string> names;
        EXPECT_FALSE(p.GetApps(names));
        // A lookup on a parser that holds nothing must fail without clearing the caller's text.
        std::string s = "keep";
        EXPECT_FALSE(p.GetString(s, "a", "b"));
        EXPECT_EQ(s, "keep");
    }
    CXmlParser missing;
    EXPECT_FALSE(missing.LoadXmlResource(m_path + ".absent"));
    // A failed load does not block a later good one.
    WriteConfig();
    EXPECT_TRUE(missing.LoadXmlResource(m_path));
}

// Values are outside text (patched assets): a number beyond int saturates, never wraps.
TEST_F(PlistFile, NumbersBeyondIntSaturate)
{
    // The values sit on and beyond the limits of int. 4294967296 is 2 to the power 32, which would
    // become 0 if cut to 32 bits, and the 24-digit number exceeds even 64 bits. "  12abc" shows
    // that leading blanks are skipped and reading stops at the first letter, giving 12.
    WriteText(
        "<?xml version=\"1.0\"?><plist><dict><key>n</key><dict>"
        "<key>big</key><string>99999999999</string>"
        "<key>small</key><string>-99999999999</string>"
        "<key>wrapsToZero</key><string>4294967296</string>"
        "<key>huge</key><string>999999999999999999999999</string>"
        "<key>max</key><string>2147483647</string>"
        "<key>min</key><string>-2147483648</string>"
        "<key>lead</key><string>  12abc</string>"
        "</dict></dict></plist>");
    CXmlParser p;
    ASSERT_TRUE(p.LoadXmlResource(m_path));
    struct Case {
        const char* key;
        int value;
        bool flag;
    };
    const Case cases[] = {
        {"big", INT_MAX, true},       {"small", INT_MIN, true}, {"wrapsToZero", INT_MAX, true},
        {"huge", INT_MAX, true},      {"max", INT_MAX, true},   {"min", INT_MIN, true},
        {"lead", 12, true},
    };
    std::map<std::string, int> numbers;
    ASSERT_TRUE(p.GetAppInfo(numbers, "n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int v = 0;
        EXPECT_TRUE(p.GetInt(v, "n", c.key));
        EXPECT_EQ(v, c.value);
        // Starts at the opposite of the expected flag, so a call that wrote nothing would be
        // noticed. For wrapsToZero, true proves that the flag comes from the saturated number.
        bool b = !c.flag;
        EXPECT_TRUE(p.GetBool(b, "n", c.key));
        EXPECT_EQ(b, c.flag);
        // The int map must convert by the same rules as GetInt.
        EXPECT_EQ(numbers.at(c.key), c.value);
    }
}

TEST(PlistParse, HandWrittenFileWithOddEntries)
{
    // Mixes in what the fixture writer does not produce here: a repeated key, an array as a value,
    // and a top-level entry that is not a dictionary.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x\">\n"
        "<plist version=\"1.0\"><dict>\n"
        "  <key>b</key><dict><key>k</key><string>1</string><key>k</key><string>2</string>"
        "<key>e</key><string></string><key>arr</key><array/></dict>\n"
        "  <key>scalar</key><string>not a section</string>\n"
        "  <key>a</key><dict><key>x</key><integer>5</integer></dict>\n"
        "</dict></plist>\n";
    CXmlParser::Dictionary d;
    ASSERT_TRUE(CXmlParser::ParseDictionary(text, d));
    // The scalar entry is dropped, since only dictionaries become sections; b stays ahead of a as
    // in the file.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].name, "b");
    EXPECT_EQ(d[1].name, "a");
    // A repeated key keeps its place with the last value; containers are not text.
    ASSERT_EQ(d[0].entries.size(), 2u);
    EXPECT_EQ(d[0].entries[0], (std::pair<std::string, std::string>("k", "2")));
    // An empty string is still an entry, unlike the array, which leaves no trace.
    EXPECT_EQ(d[0].entries[1], (std::pair<std::string, std::string>("e", "")));
    EXPECT_EQ(d[1].entries[0].second, "5");
}
