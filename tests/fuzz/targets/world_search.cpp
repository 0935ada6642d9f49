// The world player search's reader of 118111 on a service that already holds a list for
// every panel type. Whatever the bytes, nothing reads past the payload, a reply that is
// cut short or names a panel type outside 0..3 changes no list and raises nothing, and
// a taken reply replaces exactly the list of the type its event names.

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "Logic/WorldSearch/WorldSearch.h"

namespace {

class Listener : public CObjectBase {
public:
    void OnEvent(Event& event)
    {
        types.push_back(static_cast<CWorldSearchOKEvt&>(event).nPanelType);
    }
    std::vector<int> types;
};

struct Service {
    Dax::CWorldSearch* search;
    Listener listener;
};

Service& TheService()
{
    static Service* s_service = [] {
        Service* s = new Service();
        (new Dax::CPublicDispatcher())->InitEventListener();
        Dax::CPublicDispatcher::GetInstance()->AddEventListener(CWorldSearchOKEvt::EventName, &s->listener,
                                                                &Listener::OnEvent);
        s->search = new Dax::CWorldSearch();
        return s;
    }();
    return *s_service;
}

std::map<int, std::vector<Dax::SearchPlayerInfo>> Lists(const Dax::CWorldSearch& search)
{
    std::map<int, std::vector<Dax::SearchPlayerInfo>> out;
    for (int type = 0; type <= 3; ++type) {
        std::vector<Dax::SearchPlayerInfo> list;
        if (search.GetSearchList(type, list)) out[type] = list;
    }
    return out;
}

bool Same(const std::vector<Dax::SearchPlayerInfo>& a, const std::vector<Dax::SearchPlayerInfo>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].llPlayerid != b[i].llPlayerid || a[i].nLevel != b[i].nLevel ||
            a[i].strPlayername != b[i].strPlayername || a[i].cFlag != b[i].cFlag)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Service& s = TheService();
    // An exact copy, so that a read past the payload is caught.
    std::unique_ptr<uint8_t[]> payload(new uint8_t[size ? size : 1]);
    if (size) std::memcpy(payload.get(), data, size);
    const void* bytes = size ? payload.get() : nullptr;

    const std::map<int, std::vector<Dax::SearchPlayerInfo>> before = Lists(*s.search);
    s.listener.types.clear();
    fuzz::Check(s.search->MessageProc(MsgId::kWorldSearchList, bytes, static_cast<unsigned int>(size)),
                "118111 was not taken");
    const std::map<int, std::vector<Dax::SearchPlayerInfo>> after = Lists(*s.search);

    fuzz::Check(s.listener.types.size() <= 1, "one reply raised more than one event");
    const int replaced = s.listener.types.empty() ? -1 : s.listener.types[0];
    if (replaced >= 0) {
        fuzz::Check(replaced <= 3, "an event for a panel type outside the range");
        fuzz::Check(after.count(replaced) == 1, "an event without a stored list");
        fuzz::Reached();
    }
    for (int type = 0; type <= 3; ++type) {
        if (type == replaced) continue;
        const bool had = before.count(type) != 0;
        fuzz::Check(had == (after.count(type) != 0), "a list came or went without its event");
        if (had) fuzz::Check(Same(before.at(type), after.at(type)), "a list changed without its event");
    }
    fuzz::AfterInput();
    return 0;
}
