#include <gtest/gtest.h>

#include "Config/UITextFormat.h"

using Dax::FormatUIText;

TEST(UITextFormat, NumbersGoOnlyIntoIntegerConversions) {
    struct Case {
        const char* text;
        std::vector<long long> numbers;
        const char* expected;
    };
    const Case cases[] = {
        {"最多输入%d个字", {12}, "最多输入12个字"},
        {"%d/%d", {3, 10}, "3/10"},
        {"%i and %u", {-4, 7}, "-4 and 7"},
        {"[%03d]", {7}, "[007]"},
        {"[%-4d]", {7}, "[7   ]"},
        {"[%4d]", {-7}, "[  -7]"},
        {"[%+d]", {7}, "[+7]"},
        {"%ld %lld %hd", {1, 2, 3}, "1 2 3"},
        {"100%%", {}, "100%"},
        {"%d%%", {50}, "50%"},
        {"no conversions", {1, 2}, "no conversions"},
        // Conversions the text is not expected to hold stay as written.
        {"%s crashes printf", {1}, "%s crashes printf"},
        {"%n writes memory", {1}, "%n writes memory"},
        {"%x %f %p", {1, 2, 3}, "%x %f %p"},
        {"%d then %s", {5}, "5 then %s"},
        // More conversions than numbers: the rest stay.
        {"%d of %d", {1}, "1 of %d"},
        {"%d", {}, "%d"},
        // A width beyond two digits is not taken as a conversion.
        {"%999999d", {1}, "%999999d"},
        {"trailing %", {1}, "trailing %"},
        {"%", {}, "%"},
        {"%-", {1}, "%-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatUIText(c.text, c.numbers), c.expected);
    }
}

TEST(UITextFormat, ExtremeValues) {
    EXPECT_EQ(FormatUIText("%d", {-9223372036854775807LL - 1}), "-9223372036854775808");
    EXPECT_EQ(FormatUIText("%lld", {9223372036854775807LL}), "9223372036854775807");
    EXPECT_EQ(FormatUIText("%d", {0}), "0");
}
