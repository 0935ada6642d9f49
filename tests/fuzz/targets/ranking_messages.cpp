// The ranking messages: the first byte chooses the reader, the rest is the payload.
//   0: the ranking reply (142101) into the record holder. A reply read whole replaces the
//      four lists; a short one leaves the last reply's records (the same objects), type and
//      worship count; an unknown type empties the lists.
//   1: the worship reply (142102) into a ranking window holding one reply; a short one
//      changes neither the records nor the hero's count.

#include "FuzzSupport.h"
#include "Logic/RankingList/RankingList.h"
#include "SDK/core/CDataParse.h"
#include "loopback/RankingMessages.h"

namespace {

void Reply(const uint8_t* data, size_t size)
{
    static Dax::CRankingDataMgr* s_mgr = new Dax::CRankingDataMgr();
    std::vector<const Dax::RankingDataBase*> before[4];
    for (int i = 0; i < 4; ++i) before[i].assign(s_mgr->GetList(i).begin(), s_mgr->GetList(i).end());
    const int type = s_mgr->GetRankingType();
    const unsigned char used = s_mgr->GetWorshipedNum();

    Dax::CDataParse in(size ? data : nullptr, static_cast<unsigned>(size));
    if (s_mgr->Init(in)) {
        fuzz::Check(!in.Failed(), "a reply taken whole read within its bytes");
        for (int i = 0; i < 4; ++i)
            for (const Dax::RankingDataBase* r : s_mgr->GetList(i))
                fuzz::Check(r && r->llPlayerid != 0, "every kept record names a player");
        fuzz::Reached();
    } else if (in.Failed()) {
        for (int i = 0; i < 4; ++i) {
            const std::vector<Dax::RankingDataBase*>& now = s_mgr->GetList(i);
            fuzz::Check(std::vector<const Dax::RankingDataBase*>(now.begin(), now.end()) == before[i],
                        "a short reply keeps the last lists");
        }
        fuzz::Check(s_mgr->GetRankingType() == type && s_mgr->GetWorshipedNum() == used,
                    "a short reply keeps the last type and worships");
    } else {
        for (int i = 0; i < 4; ++i) fuzz::Check(s_mgr->GetList(i).empty(), "an unknown type empties the lists");
    }
}

void Worship(const uint8_t* data, size_t size)
{
    static Dax::CRankingList* s_window = [] {
        Dax::CRankingList* window = new Dax::CRankingList();
        loopback::RankingSnapshot s;
        s.playerId = 7;
        const std::string reply = loopback::EncodeRankingReply(0, 1, {{s}});
        window->MessageProc(142101, reply.data(), static_cast<unsigned>(reply.size()));
        return window;
    }();
    const Dax::RankingDataBase* record = s_window->GetDataMgr().GetTop5().at(0);
    const int total = record->nAllworshipnum;
    s_window->MessageProc(142102, size ? data : nullptr, static_cast<unsigned>(size));
    if (size < 14) {
        fuzz::Check(record->nAllworshipnum == total, "a short worship reply changes no total");
    } else {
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
    if (data[0] % 2 == 0)
        Reply(data + 1, size - 1);
    else
        Worship(data + 1, size - 1);
    fuzz::AfterInput();
    return 0;
}
