// The arena's fight messages: the first byte chooses the reader, the rest is the payload.
//   0: the fight reply (177102), read whole or refused with the record as it was;
//   1: the result dialog's message (client 46), every field read, zeros past the end.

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
        fuzz::Check(result.Update(in), "a result is always taken");
        // Past the end every field reads as 0.
        fuzz::Check(n >= 4 || result.nResult == 0, "a result without its first value reads 0");
        fuzz::Check(n >= 16 || result.nValue4 == 0, "a result without its fourth value reads 0");
        fuzz::Check(n >= 32 || result.llValue7 == 0, "a result without its last field reads 0");
        fuzz::Reached();
    }
    fuzz::AfterInput();
    return 0;
}
