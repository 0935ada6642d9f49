#pragma once
// Small helpers the guild panels share: the short form of large numbers and the
// name check of guild and banner names.

#include <string>

namespace Dax {

// 123,456,789 → "1.2345" + text 101720119; 10,001 → "1" + text 101720118; up to
// 10,000 the plain decimal.
std::string GetFormatNumber(unsigned long long n);

// True when every byte is above 'z' (122), taken unsigned: multi-byte UTF-8 text
// passes, any Latin letter, digit, space or punctuation fails. Empty text passes.
bool IsHanZhi(const std::string& text);

// The guild code's diagnostic print; prints nothing.
void Guild_printf(const char* format, ...);

}  // namespace Dax
