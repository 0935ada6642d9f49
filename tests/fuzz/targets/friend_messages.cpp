// The friends' readers of the server's messages that stand so far: the four relation
// switches (119250). The input is the payload; a message of four bytes or more sets the
// four flags from its first four, a shorter one changes none.

#include "FuzzSupport.h"
#include "Logic/Friend/FriendManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Dax::CFriendManager* s_flags = [] {
        fuzz::SetUpEngine();
        return new Dax::CFriendManager();
    }();
    const Dax::ResRelatioConfig before = s_flags->GetConfig();
    s_flags->MessageProc(119250, size ? data : nullptr, static_cast<unsigned>(size));
    const Dax::ResRelatioConfig& after = s_flags->GetConfig();
    if (size >= 4) {
        fuzz::Check(after.bFirst == (data[0] != 0) && after.bAutoAcceptBangJoin == (data[3] != 0), "whole flags read");
        fuzz::Reached();
    } else {
        fuzz::Check(after.bFirst == before.bFirst && after.bSecond == before.bSecond &&
                        after.bThird == before.bThird && after.bAutoAcceptBangJoin == before.bAutoAcceptBangJoin,
                    "a short message changes nothing");
    }
    return 0;
}
