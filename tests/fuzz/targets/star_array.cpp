// The star array's readers (173101-173105). First byte picks the message; the rest is the
// payload. Whatever the bytes, a message is taken whole or not at all: the state changes
// only together with the 88 that redraws it (or the 77 of a level-up), a set grid is one
// of the six, and no more stones are held than the bytes carried.

#include <sstream>
#include <vector>

#include "TaskBookQueue.h"
#include "Logic/StarArray/StarArrayLogic.h"

namespace {

std::string Snapshot(const Dax::CStarArrayLogic& logic)
{
    const Dax::MsgResStarArrayInfo& s = logic.GetStarArrayInfo();
    std::ostringstream o;
    o << s.llRoleID << ' ' << s.stInfo.nArrayID << ' ' << s.stInfo.dRemainTime << ' ' << s.stInfo.nBless << ' '
      << s.stInfo.fBlessTime;
    for (const auto& g : s.stInfo.mapStone) o << ' ' << g.first << ':' << g.second.nItemModel;
    return o.str();
}

const unsigned kIds[] = {173101, 173102, 173103, 173104, 173105};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProducerAndConsumer& queue = *fuzz::TaskBookQueue();
    static Dax::CStarArrayLogic* s_logic = new Dax::CStarArrayLogic();
    fuzz::PostedIds(queue);
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % 5];
    const size_t length = in.RestSize();
    const std::string before = Snapshot(*s_logic);
    fuzz::Check(s_logic->MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "a star array id refused");
    const std::vector<unsigned> posted = fuzz::PostedIds(queue);
    const bool changed = Snapshot(*s_logic) != before;
    if (!posted.empty()) fuzz::Reached();
    fuzz::Check(posted.empty() || posted == std::vector<unsigned>{88} || posted == std::vector<unsigned>{77},
                "posted something else");
    if (changed) fuzz::Check(!posted.empty(), "the state changed without a redraw");
    for (const auto& g : s_logic->GetStarArrayInfo().stInfo.mapStone)
        fuzz::Check(g.first >= 1 && g.first <= 6, "a grid outside 1-6");
    if (id == 173101 && !posted.empty())
        fuzz::Check(s_logic->GetStarArrayInfo().stInfo.mapStone.size() * 5 + 26 <= length, "more stones than bytes");
    s_logic->Update(0.5f);
    fuzz::AfterInput();
    return 0;
}
