// The bow's readers (151101-151105). First byte picks the message; the rest is the
// payload. Whatever the bytes, a message is taken whole or not at all: the state changes
// only with the "ArrowUpdate" or 10078 it brings, and no more fight spirits are held than
// the bytes carried.

#include <sstream>
#include <vector>

#include "TaskBookQueue.h"
#include "Logic/RoleArrow/RoleArrowLogic.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"

namespace {

std::string Snapshot(const Dax::CRoleArrowLogic& logic)
{
    const Dax::ArrowInfo& s = *logic.GetArrowInfo();
    std::ostringstream o;
    o << s.nArrowlv << ' ' << s.stStarinfo.nStarMainLv << ' ' << s.stStarinfo.nStarSubLv << ' '
      << s.stBowinfo.nBowMainLv << ' ' << s.stBowinfo.nBowSubLv;
    for (const auto& f : s.vFightspiritList) o << ' ' << f.nType << ':' << f.nNum;
    const Dax::SFightSpiritSearchTye search = logic.GetSearchInfo();
    o << ' ' << search.nSearchTimes << ' ' << search.nSearchZoneId << ' ' << search.bSearchFlag;
    return o.str();
}

class CRaised : public CObjectBase {
public:
    CRaised() { m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CRaised::OnUpdate); }
    void OnUpdate(CArrowUpdate&) { ++count; }
    int count = 0;

private:
    CListenerSet m_listeners;
};

const unsigned kIds[] = {151101, 151102, 151103, 151104, 151105};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProducerAndConsumer& queue = *fuzz::TaskBookQueue();
    static bool s_bus = [] {
        if (!Dax::CPublicDispatcher::GetInstance()) (new Dax::CPublicDispatcher())->InitEventListener();
        return true;
    }();
    (void)s_bus;
    static Dax::CRoleArrowLogic* s_logic = new Dax::CRoleArrowLogic();
    static CRaised* s_raised = new CRaised();
    fuzz::PostedIds(queue);
    s_raised->count = 0;
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % 5];
    const size_t length = in.RestSize();
    const std::string before = Snapshot(*s_logic);
    const size_t spiritsBefore = s_logic->GetArrowInfo()->vFightspiritList.size();
    fuzz::Check(s_logic->MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "a bow id refused");
    const std::vector<unsigned> posted = fuzz::PostedIds(queue);
    const bool changed = Snapshot(*s_logic) != before;
    if (!posted.empty() || s_raised->count > 0) fuzz::Reached();
    fuzz::Check(posted.empty() || posted == std::vector<unsigned>{10078}, "posted something else");
    if (changed) fuzz::Check(!posted.empty() || s_raised->count > 0, "changed without a word");
    if (id == 151102 || id == 151103) fuzz::Check(!changed, "151102 and 151103 keep nothing");
    // Spirits kept from an earlier message owe nothing to this one's length.
    const size_t spirits = s_logic->GetArrowInfo()->vFightspiritList.size();
    if (spirits != spiritsBefore) fuzz::Check(spirits * 8 <= length, "more spirits than bytes");
    fuzz::AfterInput();
    return 0;
}
