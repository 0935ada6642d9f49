/*
 * Builds the fruit-tree payloads from nested records: a tree holds fruits, a fruit holds groups
 * and rewards, and a reward holds attributes. Each nested list is written as a 16-bit count and
 * then its entries, and every such count passes through Count. Public functions create a writer,
 * append their fields in wire order and return the bytes. SampleFruit supplies a filled record
 * that these encoders accept.
 */
#include "loopback/GodTreeMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

// Any negative number selects the real size, while 0 is a real override: Count(0, 3) gives 0 and
// Count(-1, 3) gives 3.
int16_t Count(int given, size_t size) { return static_cast<int16_t>(given < 0 ? static_cast<int>(size) : given); }

void Fruit(fixtures::ByteWriter& w, const TreeFruit& f)
{
    w.I64(f.id).U8(f.kind).I32(f.ripeLeft).U8(f.needWater);
    w.I16(Count(f.groupCount, f.groups.size()));
    for (int32_t g : f.groups)
        w.I32(g);
    w.I16(Count(f.rewardCount, f.rewards.size()));
    // Loops follow the vectors, not the written counts, so a false count changes only its own two
    // bytes and the entries stay complete.
    for (const TreeReward& r : f.rewards) {
        w.I32(r.first).I32(r.itemId).I32(r.count).I32(r.fourth).I32(r.strengthLevel);
        // Each reward has its own attribute count, so one reward can misstate its length while its
        // neighbours stay correct.
        w.I16(Count(r.attributeCount, r.attributes.size()));
        for (const auto& a : r.attributes)
            w.U8(a.first).I32(a.second);
    }
    w.I32(f.yieldPercent).I64(f.key).String32(f.text);
}

void Fruits(fixtures::ByteWriter& w, const std::vector<TreeFruit>& list, int count)
{
    w.I16(Count(count, list.size()));
    for (const TreeFruit& f : list)
        Fruit(w, f);
}

}  // namespace

std::string TreeFruitBytes(const TreeFruit& f)
{
    fixtures::ByteWriter w;
    Fruit(w, f);
    return Text(w);
}

std::string OwnTreePayload(const OwnTree& t)
{
    fixtures::ByteWriter w;
    Fruits(w, t.fruits, t.fruitCount);
    w.I32(t.nextPick).I32(t.coolDown).I32(t.speedUps);
    return Text(w);
}

std::string SingleFruitPayload(const TreeFruit& f, uint8_t action, int32_t value, int32_t value2)
{
    fixtures::ByteWriter w;
    // The fruit has no overall length in front, so a reader reaches the action byte only by
    // walking through all its lists.
    Fruit(w, f);
    w.U8(action).I32(value).I32(value2);
    return Text(w);
}

std::string GuildTreePayload(const GuildTree& t)
{
    fixtures::ByteWriter w;
    // Ripe fruits must come first: both lists have the same layout, and nothing on the wire tells
    // them apart except their order.
    Fruits(w, t.ripe, t.ripeCount);
    Fruits(w, t.dry, t.dryCount);
    w.I32(t.picksUsed);
    return Text(w);
}

std::string FruitRewardPayload(int64_t fruitId, uint8_t value, int32_t index)
{
    fixtures::ByteWriter w;
    w.I64(fruitId).U8(value).I32(index);
    return Text(w);
}

std::string LastNextFruitPayload(const std::string& lastName, int32_t lastTime, const std::string& nextName,
                                 int32_t nextTime)
{
    fixtures::ByteWriter w;
    w.String32(lastName).I32(lastTime).String32(nextName).I32(nextTime);
    return Text(w);
}

std::string FruitRipePayload(int64_t id, int32_t value, uint8_t flag)
{
    fixtures::ByteWriter w;
    w.I64(id).I32(value).U8(flag);
    return Text(w);
}

std::string TreeLogPayload(const std::vector<TreeLogEntry>& entries, int count)
{
    fixtures::ByteWriter w;
    w.I16(Count(count, entries.size()));
    for (const TreeLogEntry& e : entries)
        w.U32(e.time).U32(e.group).U8(e.type).U32(e.number).I64(e.actor).String32(e.actorName).U8(e.flag)
            .I32(e.rewardKind).U32(e.amount);
    return Text(w);
}

std::string TreeErrorPayload(uint8_t code)
{
    fixtures::ByteWriter w;
    w.U8(code);
    return Text(w);
}

std::string TreePicksUsedPayload(int32_t used)
{
    fixtures::ByteWriter w;
    w.I32(used);
    return Text(w);
}

std::string ContinuousRipePayload(const std::vector<std::pair<int32_t, int32_t>>& rows, int count)
{
    fixtures::ByteWriter w;
    w.I16(Count(count, rows.size()));
    for (const auto& r : rows)
        w.I32(r.first).I32(r.second);
    return Text(w);
}

// Slots 6 and 7 get their own kind and group. Slot 3 gives kind 0, group 103, item 2004, count 4
// and an attribute of kind 3 with value 43. The count overrides stay at -1, so the encoded counts
// match the lists.
TreeFruit SampleFruit(int64_t id, int slot, int32_t ripeLeft, bool dry)
{
    TreeFruit f;
    f.id = id;
    f.kind = static_cast<uint8_t>(slot == 6 ? 1 : slot == 7 ? 2 : 0);
    f.ripeLeft = ripeLeft;
    f.needWater = dry ? 1 : 0;
    f.groups = {slot == 6 ? 10001 : slot == 7 ? 20001 : 100 + slot};
    TreeReward r;
    r.itemId = 2001 + slot;
    r.count = 1 + slot;
    r.attributes = {{3, 40 + slot}};
    f.rewards = {r};
    f.yieldPercent = 100;
    // The key is derived from the id, so different ids give different keys: id 12 has key 120.
    f.key = id * 10;
    f.text = "果" + std::to_string(slot);
    return f;
}

}  // namespace loopback
