// The arena's messages: the first byte chooses the reader, the rest is the payload.
//   0: the ranking reply (177101) into a fresh reply; one read whole keeps its snapshots
//      by ascending rank and its top ten by descending rank, within the payload's bytes.
//   1: the reward reply (177103); 2: the purchase reply (177104).
//   3: the ranking reply read twice into the same reply (the first snapshots freed).

#include "FuzzSupport.h"
#include "Logic/Challenge/ChallengeLogicDef.h"
#include "SDK/core/CDataParse.h"

namespace {

void Reply(const uint8_t* data, size_t size, int times)
{
    Dax::SResSweepTopListToClient reply;
    for (int i = 0; i < times; ++i) {
        Dax::CDataParse in(size ? data : nullptr, static_cast<unsigned>(size));
        if (!reply.Update(in)) {
            fuzz::Check(in.Failed(), "a reply refused ran past its bytes");
            continue;
        }
        fuzz::Check(!in.Failed(), "a reply taken whole read within its bytes");
        for (size_t k = 1; k < reply.vTopListBean.size(); ++k)
            fuzz::Check(reply.vTopListBean[k - 1]->nTopidx <= reply.vTopListBean[k]->nTopidx,
                        "snapshots by ascending rank");
        for (size_t k = 1; k < reply.vTopTenInfoBean.size(); ++k)
            fuzz::Check(reply.vTopTenInfoBean[k - 1].nTopidx >= reply.vTopTenInfoBean[k].nTopidx,
                        "top ten by descending rank");
        fuzz::Reached();
    }
}

}  // namespace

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
    switch (data[0] % 4) {
    case 0:
        Reply(body, n, 1);
        break;
    case 1:
        if (Dax::SResGetSweepAwardToClient(in).bRead) fuzz::Reached();
        else fuzz::Check(n < 8, "an award reply of eight bytes reads");
        break;
    case 2:
        if (Dax::SResSweepGoldServiceResultToGame(in).bRead) fuzz::Reached();
        else fuzz::Check(in.Failed(), "a purchase reply refused ran past its bytes");
        break;
    default:
        Reply(body, n, 2);
        break;
    }
    fuzz::AfterInput();
    return 0;
}
