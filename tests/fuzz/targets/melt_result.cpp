// The smelting result (154101): whatever the bytes, a read either fails and leaves the
// output as it was, or finds the piece's change record right behind the four leading
// values with every pair of it, and the effect byte and the two trailing values inside
// the data.

#include "FuzzSupport.h"
#include "Logic/EquipLogic/Melting.h"

namespace {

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
    const void* bytes = size ? data : nullptr;
    Dax::CMelting::SMeltResult out;
    out.recordOffset = 77;
    out.effect = 5;
    if (!Dax::CMelting::ReadMeltResult(bytes, static_cast<unsigned>(size), out)) {
        fuzz::Check(out.recordOffset == 77 && out.effect == 5, "a dropped result changed the output");
        return 0;
    }
    fuzz::Check(out.recordOffset == 20, "the record does not follow the four leading values");
    fuzz::Check(size >= 30, "a result shorter than its record head was read");
    const size_t pairs = static_cast<size_t>(BE(data + 28, 2));
    size_t at = 30 + 8 * pairs + 1;
    fuzz::Check(at + 4 <= size, "the pairs were read past the data");
    const size_t text = static_cast<size_t>(BE(data + at, 4));
    fuzz::Check(text <= size - at - 4, "the parameters were read past the data");
    at += 4 + text;
    fuzz::Check(at + 9 <= size, "the trailing values were read past the data");
    fuzz::Check(out.effect == data[at], "the effect byte is not behind the record");
    fuzz::Reached();
    return 0;
}
