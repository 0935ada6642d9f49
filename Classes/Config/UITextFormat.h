#pragma once
// Formatting of UI texts from the text table. A table text is data, never a printf
// format: only the integer conversions it is expected to hold receive numbers.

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

}  // namespace Dax
