#pragma once
// The legend weapons' to-do entries: 411 / 412 with the sub type and its text, 413 with
// the sub type; and the bound their texts are filled into.

#include <cstddef>
#include <string>

namespace Dax {

// A reminder text is filled into a buffer of 1024 bytes, its terminator included.
const std::size_t kLegendReminderBytes = 1023;

// 411 when the list holds no entry of the sub type yet, 412 otherwise.
void PostLegendReminder(int sub, const std::string& text);
void PostLegendReminderGone(int sub);

}  // namespace Dax
