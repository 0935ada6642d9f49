// The flood zone's readers: the zone text 103130 (kind, sub kind, JSON text) and the
// closed reward window 380. First byte: bit 0 picks the message of a single input taking
// the rest; with bit 1 set the rest is a run of messages, each [byte: bit 0 the message]
// [16-bit length][payload], fed to one zone. The zone's targets can only be players that
// stand in the registry; after every live figures it raised, exactly its new targets that
// are players carry a mark; a short message marks nobody.

#include <memory>

#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Logic/zone/FloodZone.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"

namespace {

const unsigned long long kPlayers[] = {0x100, 0x200};

class FuzzPlayer : public Dax::CPlayer {
public:
    explicit FuzzPlayer(unsigned long long id) { _SetEntityID(id); }
    void SetMonsterTarget(bool on) override { marked = on; }
    bool marked = false;
};

// The last live figures raised.
class Figures : public CObjectBase {
public:
    void On(CFloodZoneInfo& e)
    {
        raised = true;
        target1 = e.llTarget1;
        target2 = e.llTarget2;
    }
    bool raised = false;
    unsigned long long target1 = 0, target2 = 0;
    CListenerSet listeners;
};

Figures* s_figures = nullptr;

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        new Dax::CPublicDispatcher();
        new Dax::CEntityManager();
        for (unsigned long long id : kPlayers)
            if (!Dax::CEntityManager::GetInstance()->AddEntity(new FuzzPlayer(id))) fuzz::Fail("player not added");
        s_figures = new Figures();
        s_figures->listeners.Listen(Dax::CPublicDispatcher::GetInstance(), s_figures, &Figures::On);
        return true;
    }();
    (void)s_done;
}

FuzzPlayer* Player(unsigned long long id)
{
    return static_cast<FuzzPlayer*>(Dax::CEntityManager::GetInstance()->GetEntity(id));
}

void Feed(Dax::CFloodZone& zone, uint8_t pick, const uint8_t* payload, size_t length)
{
    const unsigned id = (pick & 1) ? MsgId::kFloodZoneRewardClosed : MsgId::kZoneText;
    s_figures->raised = false;
    zone.MsgProc(id, payload, static_cast<unsigned>(length));
    for (unsigned long long target : {zone.GetTarget1(), zone.GetTarget2()})
        fuzz::Check(target == 0 || target == kPlayers[0] || target == kPlayers[1], "a target that is no player");
    if (!s_figures->raised)
        return;
    for (unsigned long long id : kPlayers) {
        const bool wanted = id == s_figures->target1 || id == s_figures->target2;
        fuzz::Check(Player(id)->marked == wanted, "the marks are not the new targets");
    }
    if (s_figures->target1 != 0 || s_figures->target2 != 0) fuzz::Reached();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t head = in.Byte();
    std::unique_ptr<Dax::CFloodZone> zone(new Dax::CFloodZone());
    if (head & 2) {
        while (!in.Empty()) {
            const uint8_t pick = in.Byte();
            const size_t wanted = in.Word();
            const uint8_t* payload = in.Rest();
            const size_t length = in.Take(wanted);
            Feed(*zone, pick, payload, length);
        }
    } else {
        Feed(*zone, head, in.Rest(), in.RestSize());
    }
    // A fresh zone holds nothing: a text taken set its targets or its result.
    if (zone->GetTarget1() != 0 || zone->GetTarget2() != 0 || zone->GetFloodZoneExp() != 0 ||
        zone->GetFloodZoneResult() != 0 || zone->GetGroupmark() != 0)
        fuzz::Reached();
    zone->OnLeaveMap();
    for (unsigned long long id : kPlayers) {
        FuzzPlayer* p = Player(id);
        fuzz::Check(p && !p->marked, "a mark left after leaving");
        if (p) p->marked = false;
    }
    zone.reset();
    fuzz::AfterInput();
    return 0;
}
