// The team's readers of the server's module-118 messages: the hero's team (118101), the
// application, invitation and captaincy offer (118102-118104), a member's position
// (118112), the switches (118113), the two notes (118114, 118115), the map's teams and
// players (118108, 118109) and a tapped team's members (118110), with a hero and a text
// table. The first byte picks the id; the rest is the payload, short or garbled. A message
// read whole may change state and post; one that ends inside its fields changes nothing,
// posts nothing and sends nothing.

#include <cstring>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"

namespace {

const unsigned kIds[] = {118101, 118102, 118103, 118104, 118112, 118113, 118114, 118115, 118108, 118109, 118110};

struct World {
    CProducerAndConsumer queue;
    int sent = 0;
    Dax::CRoleTeam* team = nullptr;
    Dax::CCurrentMapTeam* teams = nullptr;
    Dax::CCurrentMapPlayer* players = nullptr;
};

World* TheWorld()
{
    static World* s_world = [] {
        fuzz::SetUpEngine();
        World* w = new World();
        Dax::SetMainMessageQueue(&w->queue);
        Dax::SetSendToServerHook([w](const char*, unsigned int) {
            ++w->sent;
            return 0;
        });
        new Dax::CEntityManager();
        new Dax::CRole();
        new Dax::CLanguageWords();
        w->team = new Dax::CRoleTeam();
        w->teams = new Dax::CCurrentMapTeam();
        w->players = new Dax::CCurrentMapPlayer();
        return w;
    }();
    return s_world;
}

int Drain(CProducerAndConsumer& queue)
{
    int n = 0;
    void* data = nullptr;
    unsigned int size = 0;
    while (queue.Consumer(data, size)) {
        ++n;
        queue.GarbageHandle(data, size);
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World* w = TheWorld();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    // An exact copy, so that a read past the payload is caught.
    const size_t length = in.RestSize();
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(payload.get(), in.Rest(), length);
    const void* bytes = length ? payload.get() : nullptr;

    Drain(w->queue);
    w->sent = 0;
    Dax::CRole* hero = Dax::CRole::GetInstance();
    hero->_SetTroopID(4242);
    const size_t members = w->team->GetMemberInfoVec().size();
    const size_t mapTeams = w->teams->GetMapTeamInfoVec().size();
    const size_t appointed = w->teams->GetAppointMembers().size();
    const size_t mapPlayers = w->players->GetMapPlayerInfoVec().size();

    bool handled = false;
    if (id == 118108 || id == 118110)
        handled = w->teams->MessageProc(id, bytes, static_cast<unsigned>(length));
    else if (id == 118109)
        handled = w->players->MessageProc(id, bytes, static_cast<unsigned>(length));
    else
        handled = w->team->MessageProc(id, bytes, static_cast<unsigned>(length));
    fuzz::Check(handled, "every id of the table is the team's");

    const int posted = Drain(w->queue);
    const bool changed = hero->GetTroopID() != 4242 || w->team->GetMemberInfoVec().size() != members ||
                         w->teams->GetMapTeamInfoVec().size() != mapTeams ||
                         w->teams->GetAppointMembers().size() != appointed ||
                         w->players->GetMapPlayerInfoVec().size() != mapPlayers;
    if (posted > 0 || w->sent > 0) {
        fuzz::Reached();
    } else if (id == 118101 || id == 118108 || id == 118109) {
        // These post on every whole read; without a post nothing may have changed.
        fuzz::Check(!changed, "a dropped list changes nothing");
    }
    const size_t now = w->team->GetMemberInfoVec().size();
    fuzz::Check(now == members || now <= length / 85, "no member without its bytes");
    return 0;
}
