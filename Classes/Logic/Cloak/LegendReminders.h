#pragma once
// The legend weapons' to-do entries: 411 / 412 with the sub type and its text, 413 with
// the sub type; and the bound their texts are filled into.

#include <cstddef>
#include <string>
#include <vector>

namespace Dax {

// A reminder text is filled into a buffer of 1024 bytes, its terminator included.
const std::size_t kLegendReminderBytes = 1023;

// 411 when the list holds no entry of the sub type yet, 412 otherwise.
void PostLegendReminder(int sub, const std::string& text);
void PostLegendReminderGone(int sub);

// The need-items text of a level-up record as [item, count] pairs; a text that is not a
// JSON array gives none.
struct SLegendNeed {
    int nItemId;
    int nCount;
};
bool ParseLegendNeeds(const std::string& text, std::vector<SLegendNeed>& out);

}  // namespace Dax
