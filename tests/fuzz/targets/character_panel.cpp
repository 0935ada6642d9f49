// The readers of the character panel's client messages: 48's fly-over payload from the
// better-equipment popup and 50's tab request. First byte picks the reader. A cut
// payload is dropped whole: the output keeps what it held.

#include <string>

#include "FuzzSupport.h"
#include "Logic/CharacterPanel/RoleUILogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    const unsigned int pick = in.Byte() % 2;
    const void* rest = in.Rest();
    const unsigned int length = static_cast<unsigned>(in.RestSize());
    if (pick == 0) {
        Dax::SEquipFlyOverRequest request;
        request.nPosition = -7;
        if (Dax::ReadEquipFlyOverRequest(rest, length, request)) {
            // Whole: five numbers and a frame name no longer than what was there.
            if (request.strFrame.size() + 24 > length)
                __builtin_trap();
            fuzz::Reached();
        } else if (request.nPosition != -7 || !request.strFrame.empty()) {
            __builtin_trap();
        }
    } else {
        Dax::STabRequest request;
        request.nTab = -3;
        if (Dax::ReadTabRequest(rest, length, request)) {
            if (request.bHasKeep != (length > 2))
                __builtin_trap();
            fuzz::Reached();
        } else if (request.nTab != -3 || length >= 2) {
            __builtin_trap();
        }
    }
    return 0;
}
