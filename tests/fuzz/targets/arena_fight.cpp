// The arena's fight messages: the first byte chooses the reader, the rest is the payload.
//   0: the fight reply (177102), read whole or refused with the record as it was;
//   1: the result dialog's message (client 46), its four values whole or refused.

#include "FuzzSupport.h"
#include "Logic/Challenge/Result.h"
#include "Logic/Challenge/zhandouUI.h"
#include "SDK/core/CDataParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool s_engine = [] {
        fuzz::SetUpEngine();
        return true;
    }();
    (void)s_engine;
    if (size == 0) return 0;
    const uint8_t* body = data + 1;
    const size_t n = size - 1;
    Dax::CDataParse in(n ? body : nullptr, static_cast<unsigned>(n));
    if (data[0] % 2 == 0) {
        Dax::CzhandouUI::SResSweepChallengeResultToClient reply;
        if (reply.Update(in)) {
            fuzz::Check(!in.Failed() && n >= 36, "a fight reply taken whole holds its 36 bytes");
            fuzz::Reached();
        } else {
            fuzz::Check(n < 36 && reply.nResult == -1 && reply.llFightKey == 0, "a cut fight reply leaves the record");
        }
    } else {
        Dax::CResult::SResSweepChallengeResultToClient result;
        if (result.Update(in)) {
            fuzz::Check(n >= 16, "a result taken holds its four values");
            fuzz::Reached();
        } else {
            fuzz::Check(n < 16 && result.nResult == -1, "a short result leaves the record");
        }
    }
    fuzz::AfterInput();
    return 0;
}
