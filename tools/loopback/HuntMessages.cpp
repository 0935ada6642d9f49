/*
 * Builds treasure-hunt payloads by appending fields to a byte writer in wire order and copying the
 * finished bytes into a string. The wire has no field tags, so the order and width of the writer
 * calls are the format; only the reward message has a variable length.
 */
#include "loopback/HuntMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

}  // namespace

std::string HuntBoardPayload(const HuntBoard& b)
{
    fixtures::ByteWriter w;
    w.I32(b.elapsed).I32(b.task).U8(b.cell).U8(b.throws);
    // The look block starts here. Only sex, armour and weapon come from the caller; the remaining
    // fields are fixed zeros that still take their place, which makes the payload always 55 bytes.
    w.U8(b.sex).I32(b.armour).I32(b.weapon).U8(0);
    for (int i = 0; i < 5; ++i)
        w.I32(0);
    w.I16(0);
    for (int i = 0; i < 3; ++i)
        w.I32(0);
    w.U8(0);
    return Text(w);
}

std::string HuntThrowPayload(uint8_t number, uint8_t throws, int32_t elapsed)
{
    fixtures::ByteWriter w;
    w.U8(number).U8(throws).I32(elapsed);
    return Text(w);
}

std::string HuntStepPayload(int8_t direction, uint8_t cell, int32_t value, int8_t follow)
{
    fixtures::ByteWriter w;
    w.U8(static_cast<uint8_t>(direction)).U8(cell).I32(value).U8(static_cast<uint8_t>(follow));
    return Text(w);
}

std::string HuntForkPayload(uint8_t forkId, int8_t direction)
{
    fixtures::ByteWriter w;
    w.U8(forkId).U8(static_cast<uint8_t>(direction));
    return Text(w);
}

std::string HuntRewardPayload(int32_t cellKind, const std::vector<HuntReward>& rewards, int32_t buffId, int count)
{
    fixtures::ByteWriter w;
    // A count of 0 or more is written as given while the loop still writes each reward, so one
    // reward with count 3 announces two that never follow.
    w.I32(cellKind).I16(static_cast<int16_t>(count < 0 ? static_cast<int>(rewards.size()) : count));
    for (const HuntReward& r : rewards) {
        w.I32(r.first).I32(r.kind).I32(r.amount).I32(0).I32(0);
        w.I16(static_cast<int16_t>(r.attributes.size()));
        for (const auto& a : r.attributes)
            w.U8(a.first).I32(a.second);
    }
    w.I32(buffId);
    return Text(w);
}

}  // namespace loopback
