// The gem logic's record reader (a slot byte, then one gem record: the head of 132102 to
// 132104). Whatever the bytes, a read either fails and leaves the record as it was, or
// takes a slot 0-9 and a hole 0-4 and exactly the 21 bytes in front.

#include "Eneity/GemInfo.h"
#include "FuzzSupport.h"
#include "Logic/EquipLogic/GemLogic.h"
#include "SDK/core/CDataParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CDataParse in(size ? data : nullptr, static_cast<unsigned>(size));
    Dax::GemInfo gem;
    gem.llGemId = 4242;
    gem.cPlace = 99;
    if (!Dax::CGemLogic::ReadSlotRecord(in, gem)) {
        fuzz::Check(gem.llGemId == 4242 && gem.cPlace == 99, "a dropped record changed the output");
        return 0;
    }
    fuzz::Check(size >= 18, "a record shorter than its fields was read");  // slot, id, 2 bytes, int, 3 bytes
    fuzz::Check(gem.cEquipPos == data[0] && gem.cEquipPos < Dax::CGemLogic::kSlots, "the slot is not the first byte");
    fuzz::Check(gem.cPlace == data[15] && gem.cPlace < Dax::CGemLogic::kHoles, "the hole is not in its place");
    uint64_t id = 0;
    for (int i = 1; i <= 8; ++i)
        id = (id << 8) | data[i];
    fuzz::Check(gem.llGemId == id, "the id is not the bytes after the slot");
    fuzz::Check(gem.Key() < Dax::CGemLogic::kSlots * 16, "the key reaches past the slots");
    fuzz::Reached();
    return 0;
}
