// The other player's record 103108 (first byte 0) and mount record 126112 (first byte
// 1). Whatever the bytes, nothing reads past the payload, a record that is not whole
// leaves the kept one as it was, and a taken mount record holds its skills in the
// mount-skill order (no table here: the received order).

#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "Logic/OtherPlayer/OtherPlayerRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    const uint8_t which = in.Byte();
    const size_t length = in.RestSize();
    // An exact copy, so that a read past the payload is caught.
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(payload.get(), in.Rest(), length);
    const unsigned int n = static_cast<unsigned int>(length);

    if (which % 2 == 0) {
        Dax::SOtherInfo kept;
        kept.strPlayername = "kept";
        kept.vEquipInfo.resize(1);
        if (Dax::ReadOtherInfoMessage(payload.get(), n, kept)) {
            fuzz::Check(kept.vEquipInfo.size() <= length, "more entries than bytes");
            fuzz::Reached();
        } else {
            fuzz::Check(kept.strPlayername == "kept" && kept.vEquipInfo.size() == 1, "a failed read changed the record");
        }
    } else {
        Dax::SOthersHorseInfo kept;
        kept.nHorseLayer = 3;
        if (Dax::ReadOthersHorseInfoMessage(payload.get(), n, kept)) {
            fuzz::Check(kept.vSkillList.size() * 10 <= length, "more skills than bytes");
            fuzz::Reached();
        } else {
            fuzz::Check(kept.nHorseLayer == 3 && kept.vSkillList.empty(), "a failed read changed the record");
        }
    }
    fuzz::AfterInput();
    return 0;
}
