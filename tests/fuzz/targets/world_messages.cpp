// The game world's message routing on a running world: its hero entered and
// registered, a monster and a pet on the map. The first byte picks an id among
// the ends of every row of the world's tables and of the fallback's modules, or
// (0xFF) takes the next four bytes as the id; the rest is the payload.
// Whatever the bytes, nothing reads past the payload, the hero stays the
// registered hero, and the map keeps a registry.

#include <cstring>
#include <memory>
#include <vector>

#include "EntityState.h"
#include "FuzzSupport.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Entity.h"
#include "Eneity/Role/Role.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/SceneMgr.h"
#include "World/CGameWorld.h"
#include "fixtures/HeroRecords.h"
#include "maps/MapWriter.h"
#include "ui/LoadingAssets.h"

namespace {

const unsigned long long kHeroId = 900;
const int kMapId = 1001;

// The world's tables name the ids; the fallback's modules and the pets add theirs.
std::vector<unsigned> RoutedIds()
{
    std::vector<unsigned> ids;
    for (const CMsgRoutes<Dax::CGameWorld>* table :
         {&Dax::CGameWorld::Routes(), &Dax::CGameWorld::BroadcastRoutes()}) {
        for (const CMsgRoutes<Dax::CGameWorld>::SRow& row : table->Rows()) {
            // The hero's own record has a target of its own (hero_enter).
            if (row.first == MsgId::kHeroData)
                continue;
            ids.push_back(row.first);
            if (row.last != row.first)
                ids.push_back(row.last);
        }
    }
    for (unsigned id : {103130u, 109101u, 110102u, 110105u, 110111u, 110113u, 121392u, 121100u, 128001u, 165105u})
        ids.push_back(id);
    return ids;
}

Dax::CGameWorld* World()
{
    static Dax::CGameWorld* s_world = [] {
        fuzz::SetUpEngine();
        mapw::MapSetWriter maps;
        mapw::MapEntry entry;
        entry.id = kMapId;
        entry.grid = mapw::MapGrid(40, 20);
        maps.Add(entry);
        if (!maps.Write(fuzz::AssetRoot())) fuzz::Fail("map not written");
        if (!uiw::SaveLoadingAssets(fuzz::AssetRoot())) fuzz::Fail("loading assets not written");
        Dax::CSceneMgr* scenes = new Dax::CSceneMgr();
        if (!scenes->Init()) fuzz::Fail("no scene");
        new Dax::CWidgetMgr();
        (new Dax::CPublicDispatcher())->InitEventListener();
        Dax::CGameWorld* world = Dax::CGameWorld::Create();
        if (!world) fuzz::Fail("the world did not start");
        int mapId = kMapId;
        world->_InitRes(&mapId, sizeof(mapId));
        fixtures::HeroEnterRecord record;
        record.heroId = kHeroId;
        const fixtures::Bytes enter = record.Encode();
        world->MessageProc(MsgId::kHeroData, enter.data(), static_cast<unsigned>(enter.size()));
        return world;
    }();
    return s_world;
}

// Entities that take every message: a monster and a pet.
class Sink : public Dax::CEntity {
public:
    Sink(unsigned long long id, Dax::EClassType type) : m_type(type) { _SetEntityID(id); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(m_type, type); }
    bool MessageProc(unsigned int, const void*, unsigned int) override { return true; }

private:
    Dax::EClassType m_type;
};

void Populate(Dax::CEntityManager& registry)
{
    if (!registry.GetEntity(31)) registry.AddEntity(new Sink(31, Dax::ECT_MONSTER));
    if (!registry.GetEntity(32)) registry.AddEntity(new Sink(32, Dax::ECT_PET));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CGameWorld* world = World();
    static const std::vector<unsigned> ids = RoutedIds();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    unsigned id = 0;
    if (pick != 0xFF) {
        id = ids[pick % ids.size()];
    } else {
        // Big-endian, as the seeds write it.
        for (int i = 0; i < 4; ++i) id = (id << 8) | in.Byte();
    }
    Dax::CRole* hero = Dax::CRole::GetInstance();
    fuzz::Check(hero != nullptr, "no hero");
    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    fuzz::Check(registry != nullptr, "no registry");
    Populate(*registry);

    // An exact copy, so that a read past the payload is caught.
    const size_t length = in.RestSize();
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(payload.get(), in.Rest(), length);
    const std::vector<long long> heroBefore = fuzz::EntityState(*hero);
    const size_t knownBefore = registry->GetEntityChache().size();
    world->MessageProc(id, length ? payload.get() : nullptr, static_cast<unsigned>(length));

    fuzz::Check(Dax::CRole::GetInstance() == hero, "the hero was replaced or deleted");
    registry = Dax::CEntityManager::GetInstance();
    fuzz::Check(registry != nullptr, "the map lost its registry");
    fuzz::Check(registry->GetEntity(hero->GetEntityID()) == hero, "the hero left the registry");
    // Taken: the hero changed, or an entity came or went.
    if (fuzz::EntityState(*hero) != heroBefore || registry->GetEntityChache().size() != knownBefore) fuzz::Reached();
    fuzz::AfterInput();
    return 0;
}
