/*
 * Runs ParseJsonText over small, broken and very deeply nested texts and checks that it answers
 * true or false without throwing. Two helpers build the nested inputs, and one parameterised test
 * runs once for each row of the table. A separate test parses the same text with JsonCpp's stream
 * parser and expects an equal value tree.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <sstream>
#include <string>

#include "SDK/core/JsonText.h"

using Dax::ParseJsonText;

namespace {

// Nested(2, '[', ']', "5") gives "[[5]]"; with no inner text the innermost pair stays empty.
std::string Nested(int depth, char open, char close, const std::string& inner = std::string())
{
    return std::string(static_cast<size_t>(depth), open) + inner + std::string(static_cast<size_t>(depth), close);
}

struct TextCase {
    const char* name;
    std::string text;
    bool parses;
};

class JsonTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonTextTest, AnswersWithoutThrowing)
{
    // Starts as 7, not null, so the null check below can only pass if the call itself reset the
    // value.
    Json::Value root(7);
    bool parsed = false;
    ASSERT_NO_THROW(parsed = ParseJsonText(GetParam().text, root));
    EXPECT_EQ(parsed, GetParam().parses);
    // The size picks out the deep rows that fail: 4000, 12001 and 2000 characters. "garbled" has
    // only 5, so its leftover value is not checked.
    if (!parsed && GetParam().text.size() > 1000) {
        EXPECT_TRUE(root.isNull()) << "nothing of a text nested too deep is kept";
    }
}

// NestedObjects(2) gives {"a":{"a":1}}.
std::string NestedObjects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    return text + "1" + std::string(static_cast<size_t>(depth), '}');
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextTest,
    ::testing::Values(TextCase{"object", "{\"a\":[1,2],\"b\":\"x\"}", true}, TextCase{"scalar", "12", true},
                      TextCase{"comment", "// a note\n[1]", true}, TextCase{"empty", "", false},
                      TextCase{"garbled", "{\"a\":", false}, TextCase{"arrays_2000_deep", Nested(2000, '[', ']'), false},
                      TextCase{"objects_2000_deep", NestedObjects(2000), false},
                      TextCase{"unclosed_2000_deep", std::string(2000, '['), false},
                      TextCase{"arrays_100_deep", Nested(100, '[', ']', "5"), true}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(JsonTextValues, WellFormedTextReadsAsJsonCppReadsIt)
{
    const std::string text = "{\"n\":3000000000,\"s\":\"名字\",\"l\":[1,2.5,true,null],\"o\":{}}";
    Json::Value mine;
    ASSERT_TRUE(ParseJsonText(text, mine));
    Json::Value theirs;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text);
    ASSERT_TRUE(Json::parseFromStream(builder, stream, &theirs, &errors));
    EXPECT_EQ(mine, theirs);
    EXPECT_EQ(mine["s"].asString(), "名字");
    EXPECT_EQ(mine["l"].size(), 4u);
}

}  // namespace
