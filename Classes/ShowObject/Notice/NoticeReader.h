#pragma once
// The one reader of the module-109 notice layouts, shared by the notice logic, the
// chat store and the chat strip. It gives one notice and whether the message was whole.

#include <string>
#include <vector>

namespace Dax {

struct SNoticeMessage {
    int nType = 0;     // the notice type byte; 0 for 109107-109109 and ids above 109110
    std::string strText;
    int nValue = 0;    // 109102's Int32 and the Int32 of ids above 109110; else 0
    std::vector<std::string> params;
};

// 109101-109109 and every id above 109110. False for 109110 (nothing to read), ids
// outside module 109 and a message cut short; out is then not to be used.
bool ReadNoticeMessage(unsigned int id, const void* payload, unsigned int length, SNoticeMessage& out);

// Replaces the first "{k}" by parameter k, k = 1..n (later occurrences stay).
void FillNoticeMarks(std::string& text, const std::vector<std::string>& params);

}  // namespace Dax
