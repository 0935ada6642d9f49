#pragma once
// Formatting of UI texts from the text table. A table text is data, never a printf
// format: only the integer conversions it is expected to hold receive numbers.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace Dax {

// Replaces, left to right, the first numbers.size() integer conversions of text by the
// numbers. An integer conversion is "%" with optional flags "-+ 0", an optional width of
// at most two digits, optional length "h", "hh", "l", "ll", then "d", "i" or "u". "%%"
// becomes "%". Every other "%" sequence (such as "%s", "%n", "%x", "%f") and every
// integer conversion beyond the numbers given stays in the result as written.
std::string FormatUIText(const std::string& text, const std::vector<long long>& numbers);

inline std::string FormatUIText(const std::string& text, std::initializer_list<long long> numbers) {
    return FormatUIText(text, std::vector<long long>(numbers));
}

// The same for words: replaces, left to right, the first words.size() "%s" of text by
// the words, taken as they are (a "%" inside a word is not read again). "%%" becomes
// "%"; every other "%" sequence and every "%s" beyond the words stays as written.
std::string FormatUIWords(const std::string& text, const std::vector<std::string>& words);

// FormatUIWords held to maxBytes: a longer result is cut at a whole UTF-8 character
// (a word from outside, such as a server's text, is only ever an argument here).
std::string FormatUIText(const std::string& text, const std::vector<std::string>& words, std::size_t maxBytes);

// One value for a conversion of a UI text: a number for an integer conversion (as
// above), a word for "%s", or a real (a double) for a floating conversion: "%" with
// optional flags "-+ 0#", a width of at most two digits, an optional "." with at most
// two precision digits, an optional "l" or "L", then "f", "F", "e", "E", "g" or "G"
// (such as "%.2f", "%+8.3e", "%g"). Texts that mix the kinds (an address template, a notice with
// a name and a count) are filled with FormatUIValues.
struct UITextValue {
    template <class N, typename std::enable_if<std::is_integral<N>::value, int>::type = 0>
    UITextValue(N value) : number(static_cast<long long>(value)) {}
    UITextValue(double value) : isReal(true), real(value) {}
    UITextValue(const std::string& value) : isWord(true), word(value) {}
    UITextValue(const char* value) : isWord(true), word(value ? value : "") {}

    bool isWord = false;
    bool isReal = false;
    long long number = 0;
    double real = 0.0;
    std::string word;
};

// Replaces, left to right, the conversions of text by the values in order: a word fills
// a "%s", a number an integer conversion, a real a floating conversion. The first conversion whose kind does not match
// its value, and every conversion after it, stays as written, as does every conversion
// beyond the values; a word is taken as it is. "%%" becomes "%". The result is held to
// maxBytes, cut at a whole UTF-8 character.
std::string FormatUIValues(const std::string& text, const std::vector<UITextValue>& values,
                           std::size_t maxBytes = static_cast<std::size_t>(-1));

// The "%" sequences of text in order, "%%" left out: each recognised integer conversion,
// floating conversion and "%s" as written (e.g. "%d", "%02d", "%.2f", "%-9.3e", "%s"), any other "%" as "%" with the one byte
// after it (e.g. "%x", "%n"; a lone "%" at the end as "%"). A template is checked against
// the conversions it must hold before it is filled:
//     UITextConversions(t) == std::vector<std::string>{"%s", "%d"}
std::vector<std::string> UITextConversions(const std::string& text);

// The longest start of text of at most maxBytes bytes that does not end inside a
// UTF-8 character.
std::string CutUTF8(const std::string& text, std::size_t maxBytes);

}  // namespace Dax
