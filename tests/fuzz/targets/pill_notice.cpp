// The reader of the pill-use notice message 136105 (player name, pill level, a third
// value). Whatever the bytes, a read either fails and leaves the record as it was, or
// takes a name no longer than the limit that is exactly the bytes after its length,
// and the two values right behind it, all inside the data.

#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "Logic/DaZuo/NingQuanLuNotice.h"

namespace {

uint32_t BE32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::SPillNotice notice;
    notice.strName = "before";
    notice.nLevel = -7;
    notice.nThird = -8;
    const unsigned length = static_cast<unsigned>(size);
    if (!notice.Read(size ? data : nullptr, length)) {
        fuzz::Check(notice.strName == "before" && notice.nLevel == -7 && notice.nThird == -8,
                    "a dropped message changed the record");
        return 0;
    }
    fuzz::Check(size >= 12, "a message shorter than its fields was read");
    const uint32_t declared = BE32(data);
    fuzz::Check(declared <= Dax::SPillNotice::kMaxName, "a name beyond the limit was taken");
    fuzz::Check(notice.strName.size() == declared, "the name is not as long as announced");
    fuzz::Check(4 + size_t(declared) + 8 <= size, "the fields were read past the data");
    fuzz::Check(std::memcmp(notice.strName.data(), data + 4, declared) == 0, "the name is not the message's bytes");
    fuzz::Check(notice.nLevel == static_cast<int>(BE32(data + 4 + declared)), "the level is not the one behind the name");
    fuzz::Check(notice.nThird == static_cast<int>(BE32(data + 8 + declared)), "the third value is not the last field");
    fuzz::Reached();
    return 0;
}
