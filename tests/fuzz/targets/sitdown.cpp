// The sit-down record of 136102. Whatever the bytes, the reader never reads past
// them, keeps no more pet ids than the bytes carry (a count is no promise), reads
// each id from its own offset, and calls a record whole only when every field
// was there.

#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "Activity/SitdownActivity.h"
#include "SDK/core/CDataParse.h"

namespace {

uint64_t BE64(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return v;
}

int16_t BE16(const uint8_t* p) { return static_cast<int16_t>((p[0] << 8) | p[1]); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CDataParse parse(reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
    Dax::SSitdownParams sit;
    const bool whole = sit.Init(parse);
    fuzz::Check(parse.GetLength() <= size, "read past the record");
    const size_t nA = sit.vecFirstPets.size();
    const size_t nB = sit.vecSecondPets.size();
    fuzz::Check((nA + nB) * 8 + 13 <= size || nA + nB == 0, "more pet ids than the bytes carry");
    for (size_t i = 0; i < nA; ++i)
        fuzz::Check(sit.vecFirstPets[i] == BE64(data + 15 + 8 * i), "A's pet id from another offset");
    const size_t bAt = 15 + 8 * nA;
    if (whole) {
        fuzz::Check(BE16(data + 13) <= 0 ? nA == 0 : nA == static_cast<size_t>(BE16(data + 13)), "A's count");
        fuzz::Check(sit.nSecondID == BE64(data + bAt), "B's id");
        for (size_t i = 0; i < nB; ++i)
            fuzz::Check(sit.vecSecondPets[i] == BE64(data + bAt + 14 + 8 * i), "B's pet id from another offset");
        fuzz::Check(bAt + 14 + 8 * nB <= size, "a whole record longer than its bytes");
        fuzz::Reached();
    } else {
        // Short means the bytes end before what the counts promise.
        bool shorter = size < 15;
        if (!shorter) {
            const int countA = BE16(data + 13);
            const size_t afterA = 15 + 8 * static_cast<size_t>(countA > 0 ? countA : 0);
            shorter = size < afterA + 14;
            if (!shorter) {
                const int countB = BE16(data + afterA + 12);
                shorter = size < afterA + 14 + 8 * static_cast<size_t>(countB > 0 ? countB : 0);
            }
        }
        fuzz::Check(shorter, "a whole record called short");
    }
    return 0;
}
