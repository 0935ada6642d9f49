// The reader of the luck draw's state 116101 (three 32-bit values, four byte counts, a
// 16-bit slot count, the slot ids), on a panel without its window. Whatever the bytes,
// the state is either the one read before (a message shorter than its fields is dropped
// whole) or exactly the message's fields with the ids sorted, all inside the data.

#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "Logic/DianJiangChun/DianJiangChunUI.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"

namespace {

uint32_t BE32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

bool Same(const Dax::SDianJiangChunInfo& a, const Dax::SDianJiangChunInfo& b)
{
    return a.nFirst == b.nFirst && a.nReward == b.nReward && a.nTotal == b.nTotal && a.nDrawsUsed == b.nDrawsUsed &&
           a.nDrawsAllowed == b.nDrawsAllowed && a.nFreeUsed == b.nFreeUsed && a.nFreeAllowed == b.nFreeAllowed &&
           a.slotIds == b.slotIds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CDianJiangChunUI panel;
    Dax::CDataBuff known;
    known.PushInt(-1);
    known.PushInt(-2);
    known.PushInt(-3);
    for (int i = 0; i < 4; ++i)
        known.PushChar(static_cast<char>(0xF0 + i));
    known.PushShort(2);
    known.PushInt(9);
    known.PushInt(-9);
    panel.MessageProc(MsgId::kLuckDrawState, known.GetData(), static_cast<unsigned>(known.GetLength()));
    const Dax::SDianJiangChunInfo before = panel.GetInfo();
    fuzz::Check(before.slotIds == std::vector<int>({-9, 9}), "the known state was not read");

    panel.MessageProc(MsgId::kLuckDrawState, size ? data : nullptr, static_cast<unsigned>(size));
    const Dax::SDianJiangChunInfo& after = panel.GetInfo();
    const int n = size >= 18 ? static_cast<int16_t>((data[16] << 8) | data[17]) : 0;
    const size_t ids = n > 0 ? static_cast<size_t>(n) : 0;
    if (size < 18 || 18 + 4 * ids > size) {
        fuzz::Check(Same(after, before), "a message shorter than its fields changed the state");
        return 0;
    }
    fuzz::Check(after.nFirst == static_cast<int>(BE32(data)) && after.nReward == static_cast<int>(BE32(data + 4)) &&
                    after.nTotal == static_cast<int>(BE32(data + 8)),
                "the three values are not the message's");
    fuzz::Check(after.nDrawsUsed == data[12] && after.nDrawsAllowed == data[13] && after.nFreeUsed == data[14] &&
                    after.nFreeAllowed == data[15],
                "the counts are not the message's bytes");
    std::vector<int> expected;
    for (size_t i = 0; i < ids; ++i)
        expected.push_back(static_cast<int>(BE32(data + 18 + 4 * i)));
    std::sort(expected.begin(), expected.end());
    fuzz::Check(after.slotIds == expected, "the slot ids are not the message's, sorted");
    fuzz::Reached();
    return 0;
}
