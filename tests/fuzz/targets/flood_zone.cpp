// The flood zone's readers: the zone text 103130 (kind, sub kind, JSON text) and the
// closed reward window 380. First byte picks the message; the zone's targets can only
// be players that stand in the registry, and a short message marks nobody.

#include <memory>

#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Logic/zone/FloodZone.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"

namespace {

const unsigned long long kPlayers[] = {0x100, 0x200};

class FuzzPlayer : public Dax::CPlayer {
public:
    explicit FuzzPlayer(unsigned long long id) { _SetEntityID(id); }
    void SetMonsterTarget(bool on) override { marked = on; }
    bool marked = false;
};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        new Dax::CPublicDispatcher();
        new Dax::CEntityManager();
        for (unsigned long long id : kPlayers)
            if (!Dax::CEntityManager::GetInstance()->AddEntity(new FuzzPlayer(id))) fuzz::Fail("player not added");
        return true;
    }();
    (void)s_done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const unsigned id = (in.Byte() & 1) ? MsgId::kFloodZoneRewardClosed : MsgId::kZoneText;
    std::unique_ptr<Dax::CFloodZone> zone(new Dax::CFloodZone());
    zone->MsgProc(id, in.Rest(), static_cast<unsigned>(in.RestSize()));
    for (unsigned long long target : {zone->GetTarget1(), zone->GetTarget2()})
        fuzz::Check(target == 0 || target == kPlayers[0] || target == kPlayers[1], "a target that is no player");
    // A fresh zone holds nothing: a text taken set its targets or its result.
    if (zone->GetTarget1() != 0 || zone->GetTarget2() != 0 || zone->GetFloodZoneExp() != 0 ||
        zone->GetFloodZoneResult() != 0 || zone->GetGroupmark() != 0)
        fuzz::Reached();
    zone->OnLeaveMap();
    for (unsigned long long id : kPlayers) {
        FuzzPlayer* p = static_cast<FuzzPlayer*>(Dax::CEntityManager::GetInstance()->GetEntity(id));
        fuzz::Check(p && !p->marked, "a mark left after leaving");
    }
    zone.reset();
    fuzz::AfterInput();
    return 0;
}
