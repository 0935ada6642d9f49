/*
 * Builds the bytes of the equipment-growth messages, one function per payload. Each builder fills
 * a local ByteWriter field by field in wire order and returns its bytes through Text, so no state
 * outlives a call. The order of the write calls is the format itself: moving one shifts what a
 * reader takes for the fields after it. A list goes out as a number from Count, then the entries
 * it really holds.
 */
#include "loopback/GrowthMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

// Any negative number selects the list's own size. Other values are cut to 16 bits, so 3 stays 3
// whatever the list holds and 65536 becomes 0.
template <class T>
uint16_t Count(int given, const std::vector<T>& list)
{
    return static_cast<uint16_t>(given < 0 ? static_cast<int>(list.size()) : given);
}

// Shared by the result and state messages, so a change here alters both layouts.
void Bless(fixtures::ByteWriter& w, const StrengthBless& b)
{
    w.U64(b.equipId).I32(b.strengBless).I32(b.blessTipFlag).I32(b.stageUpBless);
}

}  // namespace

std::string StrengthResultPayload(const fixtures::EquipmentRecord& piece, uint8_t outcome, const StrengthBless& bless)
{
    fixtures::ByteWriter w;
    piece.Write(w);
    w.U8(outcome);
    Bless(w, bless);
    return Text(w);
}

std::string StrengthErrorPayload(int8_t kind, int32_t value, const std::string& text)
{
    fixtures::ByteWriter w;
    w.I8(kind).I32(value).String32(text);
    return Text(w);
}

std::string StrengthStatePayload(const std::vector<StrengthBless>& entries, int count)
{
    fixtures::ByteWriter w;
    w.U16(Count(count, entries));
    for (const StrengthBless& b : entries)
        Bless(w, b);
    return Text(w);
}

std::string GemChosenPayload(uint8_t slot, const fixtures::GemRecord& gem)
{
    fixtures::ByteWriter w;
    w.U8(slot);
    gem.Write(w);
    w.U8(0);
    return Text(w);
}

std::string GemUpResultPayload(uint8_t slot, const fixtures::GemRecord& gem, uint8_t success, uint8_t operation,
                               int32_t gain, uint8_t kind)
{
    fixtures::ByteWriter w;
    w.U8(slot);
    gem.Write(w);
    w.U8(success).U8(operation).I32(gain).U8(kind);
    return Text(w);
}

std::string GemExpExtraPayload(uint8_t slot, const fixtures::GemRecord& gem)
{
    fixtures::ByteWriter w;
    w.U8(slot);
    gem.Write(w);
    w.I32(0);
    return Text(w);
}

std::string GemScriptPayload(int32_t number, uint64_t id)
{
    fixtures::ByteWriter w;
    w.I32(number).U64(id);
    return Text(w);
}

std::string CollectProgressPayload(const std::vector<CollectProgress>& collections, int count)
{
    fixtures::ByteWriter w;
    w.U8(0).U16(Count(count, collections));
    for (const CollectProgress& c : collections) {
        // itemCount changes only the number written: with 5 given and two items, 5 is announced
        // and two follow.
        w.I32(c.id).U16(Count(c.itemCount, c.items));
        for (const CollectItem& item : c.items)
            w.I32(item.templateId).U32(item.submitted).I32(item.required);
    }
    return Text(w);
}

std::string SmeltResultPayload(const EquipChangeRecord& c, uint8_t effect)
{
    fixtures::ByteWriter w;
    // The UInt64 and three Int32 ahead of the change record are fixed zeros that callers cannot
    // set.
    w.U64(0).I32(0).I32(0).I32(0);
    w.U8(c.bound).U8(c.level).U8(c.append).U8(c.full).I32(c.expiry).U16(Count(c.attributeCount, c.attributes));
    for (const auto& a : c.attributes)
        w.I32(a.first).I32(a.second);
    w.U8(c.extra).String32(c.parameters);
    w.U8(effect).I32(0).I32(0);
    return Text(w);
}

}  // namespace loopback
