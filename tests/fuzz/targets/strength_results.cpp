// The strengthening readers: a strengthen or stage-up result (130101/130102, first byte
// 0) and the state of every piece (130104, first byte 1). Whatever the bytes, a read
// either fails and leaves the output as it was, or takes exactly the fields behind the
// whole piece record (pairs skipped by their width), all inside the data.

#include <list>

#include "FuzzSupport.h"
#include "Logic/EquipLogic/StrengthLogic.h"

namespace {

// Reads width bytes at p with the most significant first, so 01 02 gives 258. The result is
// unsigned and not sign-extended, so callers cast it to the field's signed type. The caller must
// have checked that the bytes exist.
uint64_t BE(const uint8_t* p, int width)
{
    uint64_t v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | p[i];
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor cursor(data, size);
    const uint8_t which = cursor.Byte();
    const uint8_t* body = cursor.Rest();
    const size_t length = cursor.RestSize();
    // An empty payload goes in as null with length 0, so the readers meet that case too.
    const void* bytes = length ? body : nullptr;
    if (which % 2 == 0) {
        Dax::SStrengthResult out;
        // Marker values set before the read: a failed read must leave both as they are.
        out.cOutcome = 77;
        out.info.strengBless = -5;
        if (!Dax::CStrengthLogic::ReadResult(bytes, static_cast<unsigned>(length), out)) {
            fuzz::Check(out.cOutcome == 77 && out.info.strengBless == -5, "a dropped result changed the output");
            return 0;
        }
        fuzz::Check(length >= 15, "a result shorter than its record head was read");
        // The cast keeps the sign, so FF FF counts as -1 and not 65535.
        const int pairs = static_cast<int16_t>(BE(body + 13, 2));
        fuzz::Check(pairs >= 0, "a negative pair count was read");
        // Start of the fields behind the piece record: 15 bytes up to and including the pair
        // count, 2 per pair, then 10 more. Three pairs give 31, so the payload needs at least 52
        // bytes.
        const size_t at = 15 + 2 * static_cast<size_t>(pairs) + 10;
        fuzz::Check(at + 21 <= length, "the result was read past the data");
        fuzz::Check(out.cOutcome == body[at], "the outcome is not the byte behind the record");
        fuzz::Check(out.info.equipId == BE(body + at + 1, 8), "the piece id is not in its place");
        fuzz::Check(out.info.strengBless == static_cast<int32_t>(BE(body + at + 9, 4)), "the bless is not in its place");
        fuzz::Check(out.info.stageUpBless == static_cast<int32_t>(BE(body + at + 17, 4)),
                    "the stage-up bless is not the last field");
        fuzz::Reached();
        return 0;
    }
    std::list<Dax::EquipStrengInfo> out;
    if (!Dax::CStrengthLogic::ReadState(bytes, static_cast<unsigned>(length), out)) {
        fuzz::Check(out.empty(), "a dropped state kept entries");
        return 0;
    }
    fuzz::Check(length >= 2, "a state without its count was read");
    // A negative count is accepted as an empty list, so FF FF must yield no entries.
    const int count = static_cast<int16_t>(BE(body, 2));
    fuzz::Check(out.size() == static_cast<size_t>(count < 0 ? 0 : count), "the entries are not as many as announced");
    fuzz::Check(2 + out.size() * 20 <= length, "the entries were read past the data");
    size_t at = 2;
    for (const Dax::EquipStrengInfo& info : out) {
        // Of each 20-byte entry only the id at 0 and the flag at 12 are compared.
        fuzz::Check(info.equipId == BE(body + at, 8) && info.blessTipFlag == static_cast<int32_t>(BE(body + at + 12, 4)),
                    "an entry is not its bytes");
        at += 20;
    }
    fuzz::Reached();
    return 0;
}
