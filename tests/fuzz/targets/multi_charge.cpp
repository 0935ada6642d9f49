// The cumulative-recharge readers: the reward list (199101) and a claim's result (199102);
// the first byte picks the message, the rest is its payload. Whatever the bytes, a message
// that is not whole leaves the levels as they were, and the level count stays what the
// signed byte holds and names every level kept.

#include <map>

#include "FuzzSupport.h"
#include "Logic/Shop/MultiCharge.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/MultiChargeMessages.h"

namespace {

struct Shape {
    int count = 0;
    int recharged = 0;
    std::map<int, int> states;
    std::map<int, size_t> items;
    bool operator==(const Shape& o) const
    {
        return count == o.count && recharged == o.recharged && states == o.states && items == o.items;
    }
};

Shape ShapeOf(const Dax::CMultiCharge& charge)
{
    Shape s;
    s.count = charge.GetLevelCount();
    s.recharged = charge.GetRecharged();
    for (const auto& level : charge.GetLevels()) {
        s.states[level.first] = level.second.cState;
        s.items[level.first] = level.second.items.size();
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const unsigned int id = data[0] % 2 ? MsgId::kMultiChargeResult : MsgId::kMultiChargeList;
    const uint8_t* body = data + 1;
    const unsigned int length = static_cast<unsigned int>(size - 1);

    Dax::CMultiCharge charge;
    // A list to lose: two levels, the first with an item.
    fixtures::MultiChargeListMsg kept;
    kept.recharged = 50;
    kept.levels.resize(2);
    kept.levels[0].items.resize(1);
    const fixtures::Bytes keptBytes = kept.Encode();
    charge.MessageProc(MsgId::kMultiChargeList, keptBytes.data(), static_cast<unsigned int>(keptBytes.size()));
    const Shape before = ShapeOf(charge);
    fuzz::Check(before.count == 2, "the kept list was not read");

    charge.MessageProc(id, body, length);
    const Shape after = ShapeOf(charge);
    fuzz::Check(after.count >= 0 && after.count <= Dax::CMultiCharge::kMostLevels, "a level count past a signed byte");
    fuzz::Check(static_cast<size_t>(after.count) == after.states.size(), "the count does not name the levels kept");
    for (const auto& level : after.states)
        fuzz::Check(level.first >= 0 && level.first < after.count, "a level outside the count");

    Dax::CDataParse in(body, length);
    if (id == MsgId::kMultiChargeList) {
        in.ReadINT();
        in.ReadINT16();
        if (in.Failed()) fuzz::Check(after == before, "a cut list changed the levels");
        if (!(after == before)) fuzz::Reached();
    } else {
        in.ReadINT();
        in.ReadINT();
        if (in.Failed()) fuzz::Check(after == before, "a cut result changed the levels");
        fuzz::Check(after.count == before.count && after.items == before.items, "a result changed the list");
        if (!in.Failed()) fuzz::Reached();
    }
    fuzz::AfterInput();
    return 0;
}
