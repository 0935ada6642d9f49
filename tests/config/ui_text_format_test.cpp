#include <gtest/gtest.h>

#include "Config/UITextFormat.h"

#include <cmath>
#include <limits>

using Dax::CutUTF8;
using Dax::FormatUIText;
using Dax::FormatUIWords;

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

TEST(UITextFormat, WordsFillOnlyPlainStringConversions) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
        const char* expected;
    } cases[] = {
        {"%s升级了(%s)", {"破军", "破军"}, "破军升级了(破军)"},
        {"%s and %s and %s", {"a", "b"}, "a and b and %s"},
        {"%d %n %x %5s %s", {"w"}, "%d %n %x %5s w"},
        {"100%% %s", {"w"}, "100% w"},
        // A word is not read again: its own "%s" stays.
        {"%s!", {"50%s"}, "50%s!"},
        {"%s", {}, "%s"},
        {"trailing %", {"w"}, "trailing %"},
        {"", {"w"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatUIWords(c.text, c.words), c.expected);
    }
}

TEST(UITextFormat, CutsAtCharacterBoundaries) {
    const std::string text = "ab升级";  // 2 + 3 + 3 bytes
    struct Case {
        size_t max;
        const char* expected;
    } cases[] = {{100, "ab升级"}, {8, "ab升级"}, {7, "ab升"}, {5, "ab升"}, {4, "ab"}, {2, "ab"}, {1, "a"}, {0, ""}};
    for (const Case& c : cases) EXPECT_EQ(CutUTF8(text, c.max), c.expected) << c.max;
}

TEST(UITextFormat, BoundedWordsAreCutAtAWholeCharacter) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
        std::size_t max;
        std::string expected;
    };
    const Case cases[] = {
        {"于%s登录：%s", {"12:00", "原因"}, 511, "于12:00登录：原因"},
        // A word is an argument only: its own conversions are never read.
        {"%s|%s", {"%s%n", "%d"}, 64, "%s%n|%d"},
        // The cut lands inside the second word's character "原" (3 bytes).
        {"%s%s", {"ab", "原因"}, 4, "ab"},
        {"%s%s", {"ab", "原因"}, 5, "ab原"},
        {"%s", {"原因"}, 0, ""},
        // The table text's own bytes are cut the same way.
        {"登录%s", {"x"}, 4, "登"},
    };
    for (const Case& c : cases) {
        const std::string out = FormatUIText(c.text, c.words, c.max);
        EXPECT_EQ(out, c.expected) << c.text << " / " << c.max;
        EXPECT_LE(out.size(), c.max);
    }
}

TEST(UITextFormat, MixedValuesFillConversionsOfTheirOwnKind) {
    using Dax::FormatUIValues;
    using Dax::UITextValue;
    struct Case {
        std::string text;
        std::vector<UITextValue> values;
        std::size_t max;
        std::string expected;
    };
    const Case cases[] = {
        {"a=%s&z=%d&u=%s&r=%s", {"agent", 7, "user", "42"}, 1023, "a=agent&z=7&u=user&r=42"},
        {"%05d|%-3d|%s", {-12, 4, "w"}, 64, "-0012|4  |w"},
        {"100%% %s", {"w"}, 64, "100% w"},
        // A value of the wrong kind stops the filling there: nothing later is filled.
        {"%d then %s", {"word", "w2"}, 64, "%d then %s"},
        {"%s %d %s", {"a", "b", "c"}, 64, "a %d %s"},
        // Unknown sequences stay and are skipped over.
        {"%x %s %n", {"w"}, 64, "%x w %n"},
        // A word is an argument only.
        {"%s|%d", {"%d%n", 3}, 64, "%d%n|3"},
        {"%s %s", {"one"}, 64, "one %s"},
        {"lone %", {"w"}, 64, "lone %"},
        // 64-bit numbers in full.
        {"%d", {-9223372036854775807LL - 1}, 64, "-9223372036854775808"},
        // The bound cuts at a whole character: "原" is 3 bytes.
        {"%s原因", {"ab"}, 4, "ab"},
        {"%s原因", {"ab"}, 5, "ab原"},
        {"%s", {std::string(300, 'x')}, 255, std::string(255, 'x')},
        // Reals fill the fixed-point form only, rounded to its digits.
        {"%.2f秒", {0.6f}, 64, "0.60秒"},
        {"%s:%.2f|%.0f|%.3f", {"冷却", 1.5, 2.5001, -0.0625}, 64, "冷却:1.50|3|-0.062"},
        {"%.2f%%", {12.345678}, 64, "12.35%"},
        {"%.2f %d", {3, 4}, 64, "%.2f %d"},
        {"%d %.2f", {3.0, 4}, 64, "%d %.2f"},
        {"%.f %5.2f %.2f", {1.25}, 64, "1 %5.2f %.2f"},
        {"%.2f", {1e300}, 8, "10000000"},
    };
    for (const Case& c : cases) {
        const std::string out = FormatUIValues(c.text, c.values, c.max);
        EXPECT_EQ(out, c.expected) << c.text << " / " << c.max;
        EXPECT_LE(out.size(), c.max);
    }
    EXPECT_EQ(FormatUIValues("%s=%d", {"k", 3}), "k=3");
}

TEST(UITextFormat, ListsTheConversionsOfATemplate) {
    using Dax::UITextConversions;
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V expected;
    };
    const Case cases[] = {
        {"http://x/?a=%s&z=%d&u=%s&r=%s", {"%s", "%d", "%s", "%s"}},
        {"100%% sure", {}},
        {"%02d%lld%hu %s", {"%02d", "%lld", "%hu", "%s"}},
        {"%x %n %5s", {"%x", "%n", "%5"}},
        {"end %", {"%"}},
        {"%%%s", {"%s"}},
        {"%.2f%% %.f", {"%.2f", "%.f"}},
        {"%-+9.3e|%#G|%lf|%Lg", {"%-+9.3e", "%#G", "%lf", "%Lg"}},
        {"%123f %.123f %5.2q", {"%1", "%.", "%5"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(UITextConversions(c.text), c.expected) << c.text;
}

// Floating conversions take their flags, width and precision; only a real fills them,
// and they stay as written when the text asks for more than two digits of either.
TEST(UITextFormat, RealsFillFloatingConversions) {
    using Dax::FormatUIValues;
    using Dax::UITextValue;
    struct Case {
        std::string text;
        std::vector<UITextValue> values;
        std::size_t max;
        std::string expected;
    };
    const Case cases[] = {
        // Plain, precision, width and flags.
        {"%f", {1.5}, 64, "1.500000"},
        {"%.1f万", {2.0}, 64, "2.0万"},
        {"[%8.2f][%-8.2f][%08.2f]", {3.14159, 3.14159, -3.14159}, 64, "[    3.14][3.14    ][-0003.14]"},
        {"%+.1f|% .1f|%#.0f", {2.25, 2.25, 7.0}, 64, "+2.2| 2.2|7."},
        {"%lf %Lf", {0.5, 0.25}, 64, "0.500000 0.250000"},
        // The exponent and shortest forms.
        {"%e|%.2E", {12345.678, 0.000123}, 64, "1.234568e+04|1.23E-04"},
        {"%g|%g|%G|%.3g", {0.0001, 1e-5, 1e20, 3.14159}, 64, "0.0001|1e-05|1E+20|3.14"},
        {"%#g", {1.0}, 64, "1.00000"},
        // Other kinds do not fill a floating conversion, nor a real another conversion.
        {"%f %s", {1, "w"}, 64, "%f %s"},
        {"%s %f", {"w", "x"}, 64, "w %f"},
        {"%d %e", {0.5, 0.5}, 64, "%d %e"},
        {"%s %g", {2.5, 2.5}, 64, "%s %g"},
        // More than two digits of width or precision: left as written and skipped over.
        {"%100f|%.100f|%5.2f", {1.0, 2.0, 3.0}, 64, "%100f|%.100f| 1.00"},
        {"%99.99f", {1.0}, 255, "1." + std::string(99, '0')},
        {"%12.3f|", {-2.5}, 64, "      -2.500|"},
        // Values with no digits to show.
        {"%f %.1e %g", {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                        std::nan("")}, 64, "inf -inf nan"},
        // Huge values are cut, at a whole character, within the caller's size.
        {"%f", {1e300}, 10, "1000000000"},
        {"值%.1f", {1e300}, 5, "值10"},
        {"%.1f%s", {1.0, "原因"}, 6, "1.0原"},
        {"%.1f%s", {1.0, "原因"}, 5, "1.0"},
        {"%.2f元", {99.999}, 8, "100.00"},
    };
    for (const Case& c : cases) {
        const std::string out = FormatUIValues(c.text, c.values, c.max);
        EXPECT_EQ(out, c.expected) << c.text << " / " << c.max;
        EXPECT_LE(out.size(), c.max);
    }
}
