// The cloak's readers (170101-170105). First byte picks the message; the rest is the
// payload. Whatever the bytes, a message is taken whole or not at all: the state changes
// only together with the 108 that redraws it (or the 96 of a level-up), an inset grid is
// one of the six, and no more stones are held than the bytes carried.

#include <sstream>
#include <vector>

#include "TaskBookQueue.h"
#include "Logic/Cloak/CLoakLogic.h"

namespace {

std::string Snapshot(const Dax::CCLoakLogic& logic)
{
    const Dax::MsgSCResCloakInfo& s = *logic.GetCloakInfo();
    std::ostringstream o;
    o << s.llPlayerID << ' ' << s.stInfo.nCloakID << ' ' << s.stInfo.dLifeTime << ' ' << s.stInfo.nBless << ' '
      << s.stInfo.fBlessTime;
    for (const auto& g : s.stInfo.mapStone) o << ' ' << int(g.first) << ':' << g.second.nItemID;
    return o.str();
}

const unsigned kIds[] = {170101, 170102, 170103, 170104, 170105};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProducerAndConsumer& queue = *fuzz::TaskBookQueue();
    static Dax::CCLoakLogic* s_logic = new Dax::CCLoakLogic();
    fuzz::PostedIds(queue);
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % 5];
    const size_t length = in.RestSize();
    const std::string before = Snapshot(*s_logic);
    fuzz::Check(s_logic->MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "a cloak id refused");
    const std::vector<unsigned> posted = fuzz::PostedIds(queue);
    const bool changed = Snapshot(*s_logic) != before;
    if (!posted.empty()) fuzz::Reached();
    fuzz::Check(posted.empty() || posted == std::vector<unsigned>{108} || posted == std::vector<unsigned>{96},
                "posted something else");
    if (changed) fuzz::Check(!posted.empty(), "the state changed without a redraw");
    for (const auto& g : s_logic->GetCloakInfo()->stInfo.mapStone)
        fuzz::Check(g.first >= 1 && g.first <= 6, "a grid outside 1-6");
    if (id == 170101 && !posted.empty())
        fuzz::Check(s_logic->GetCloakInfo()->stInfo.mapStone.size() * 5 + 26 <= length, "more stones than bytes");
    s_logic->Update(0.5f);
    fuzz::AfterInput();
    return 0;
}
