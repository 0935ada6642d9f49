#pragma once
// Formatting of UI texts from the text table. A table text is data, never a printf
// format: only the integer conversions it is expected to hold receive numbers.

#include <cstddef>
#include <initializer_list>
#include <string>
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

// The longest start of text of at most maxBytes bytes that does not end inside a
// UTF-8 character.
std::string CutUTF8(const std::string& text, std::size_t maxBytes);

}  // namespace Dax
