// The server's function-state list 167101 {UInt16 n, n x {UInt32 id, Int32 state}} as
// the tutorial reads it. Whatever the bytes, nothing is read past the payload, and the
// stored states are either the whole list (a repeated id keeps its later state) or,
// for a list shorter than its count says, exactly the states stored before.

#include <cstring>
#include <map>
#include <memory>

#include "FuzzSupport.h"
#include "ShowObject/GameGuide.h"

namespace {

uint32_t BE32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

Dax::CGameGuide& Guide()
{
    static Dax::CGameGuide* guide = new Dax::CGameGuide();
    return *guide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    Dax::CGameGuide& guide = Guide();
    const std::map<int, int> before = guide.GetFuncStates();

    // An exact copy, so that a read past the payload is caught.
    std::unique_ptr<uint8_t[]> payload(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(payload.get(), data, size);
    guide.DealFuncListState(size ? payload.get() : nullptr, static_cast<unsigned int>(size));

    bool whole = size >= 2;
    std::map<int, int> expected;
    if (whole) {
        const size_t count = (size_t(data[0]) << 8) | data[1];
        whole = size >= 2 + 8 * count;
        for (size_t i = 0; whole && i < count; ++i) {
            const uint8_t* entry = data + 2 + 8 * i;
            expected[static_cast<int>(BE32(entry))] = static_cast<int>(BE32(entry + 4));
        }
    }
    if (whole) {
        fuzz::Check(guide.GetFuncStates() == expected, "a whole list was not stored as sent");
        fuzz::Reached();
    } else
        fuzz::Check(guide.GetFuncStates() == before, "a cut list changed the stored states");
    fuzz::AfterInput();
    return 0;
}
