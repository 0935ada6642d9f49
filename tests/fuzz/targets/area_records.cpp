// The game world's area-of-interest readers on a 20 x 12 map: the batch 101125
// and the removal lists 101105-101108, 101130 and 101132. First byte: 0 splits a
// batch, 1 splits it and hands every message it posted back to the world, 2-7
// deliver a removal list. Whatever the bytes, the split posts messages in
// section order, each removal list with as many ids as it announces and never
// more record bytes than the batch held; a list cut short removes nothing; and
// the hero is never taken off the map.

#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "Eneity/Entity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/TempletMgr.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/SceneMgr.h"
#include "World/CGameWorld.h"
#include "maps/MapWriter.h"
#include "ui/LoadingAssets.h"

namespace {

// A registered entity of a chosen class type, with nothing to show.
class FuzzEntity : public Dax::CEntity {
public:
    FuzzEntity(unsigned long long id, Dax::EClassType type) : m_type(type) { _SetEntityID(id); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(m_type, type); }
    void CreateShowObject() override {}

private:
    Dax::EClassType m_type;
};

class SceneZone : public Dax::CZoneBase {
public:
    bool HandlesSceneObjects() const override { return true; }
};

struct World {
    CProducerAndConsumer queue;
    Dax::CGameWorld* world = nullptr;
};

World& TheWorld()
{
    static World* s_world = [] {
        fuzz::SetUpEngine();
        // The world's own start, as the client makes it: a map, the loading window, the scene.
        mapw::MapSetWriter maps;
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = mapw::MapGrid(20, 12, true);
        maps.Add(entry);
        if (!maps.Write(fuzz::AssetRoot())) fuzz::Fail("map not written");
        if (!uiw::SaveLoadingAssets(fuzz::AssetRoot())) fuzz::Fail("loading assets not written");
        Dax::CSceneMgr* scenes = new Dax::CSceneMgr();
        if (!scenes->Init()) fuzz::Fail("no scene");
        new Dax::CWidgetMgr();
        (new Dax::CPublicDispatcher())->InitEventListener();
        new Dax::CTempletMgr();
        World* w = new World();
        Dax::SetMainMessageQueue(&w->queue);
        w->world = Dax::CGameWorld::Create();
        if (!w->world) fuzz::Fail("no game world");
        int mapId = 1001;
        w->world->_InitRes(&mapId, sizeof(mapId));
        Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
        if (!zones) zones = new Dax::CZoneManager();
        zones->SetCurZoneObj(new SceneZone());
        // Each input brings its own registry; what the start posted goes.
        delete Dax::CEntityManager::GetInstance();
        void* data = nullptr;
        unsigned int size = 0;
        while (w->queue.Consumer(data, size)) w->queue.GarbageHandle(data, size);
        return w;
    }();
    return *s_world;
}

const unsigned int kLists[] = {MsgId::kPlayerLeave, MsgId::kMonsterLeave, MsgId::kGoodsLeave,
                               MsgId::kPetLeave,    MsgId::kNpcLeave,     MsgId::kSceneObjectLeave};
// The section order of the batch, by message id.
const unsigned int kSections[] = {MsgId::kPlayerAppear,  MsgId::kPlayerLeave, MsgId::kMonsterAppear,
                                  MsgId::kMonsterLeave,  MsgId::kGoodsAppear, MsgId::kGoodsLeave,
                                  MsgId::kPetAppear,     MsgId::kPetLeave,    MsgId::kNpcAppear,
                                  MsgId::kNpcLeave,      MsgId::kSceneObjectAppear, MsgId::kSceneObjectLeave};

int SectionOf(unsigned int id)
{
    for (int i = 0; i < 12; ++i)
        if (kSections[i] == id) return i;
    return -1;
}

bool IsList(int section) { return section % 2 == 1; }

struct Posted {
    unsigned int id;
    std::vector<unsigned char> payload;
};

std::vector<Posted> Drain(CProducerAndConsumer& queue)
{
    std::vector<Posted> out;
    void* data = nullptr;
    unsigned int size = 0;
    while (queue.Consumer(data, size)) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        if (size >= 4) {
            Posted m;
            m.id = (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
            m.payload.assign(p + 4, p + size);
            out.push_back(m);
        }
        queue.GarbageHandle(data, size);
    }
    return out;
}

void CheckSplit(const std::vector<Posted>& posted, size_t length)
{
    int last = -1;
    size_t bytes = 0;
    size_t npcs = 0;
    for (const Posted& m : posted) {
        const int section = SectionOf(m.id);
        fuzz::Check(section >= 0, "the split posted an id of no section");
        fuzz::Check(section >= last, "the split posted out of section order");
        fuzz::Check(!IsList(section) || section != last, "two messages for one removal list");
        last = section;
        if (IsList(section)) {
            fuzz::Check(m.payload.size() >= 2, "a removal list without its count");
            const size_t count = (size_t(m.payload[0]) << 8) | m.payload[1];
            fuzz::Check(count > 0, "an empty removal list was posted");
            fuzz::Check(m.payload.size() == 2 + 8 * count, "a removal list unlike its count");
        }
        if (m.id == MsgId::kNpcAppear) ++npcs;
        bytes += m.payload.size();
    }
    // Every NPC record gains one byte; everything else is copied as it came.
    fuzz::Check(bytes <= length + npcs, "the split posted more than the batch held");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = TheWorld();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    const unsigned length = static_cast<unsigned>(in.RestSize());

    Dax::CEntityManager* registry = new Dax::CEntityManager();
    const unsigned long long heroId = 900;
    registry->AddEntity(new FuzzEntity(heroId, Dax::ECT_ROLE));
    const Dax::EClassType kinds[] = {Dax::ECT_PLAYER, Dax::ECT_MONSTER, Dax::ECT_SCENEITEM,
                                     Dax::ECT_PET,    Dax::ECT_NPC,     Dax::ECT_ENTITY};
    for (unsigned long long id = 1; id <= 6; ++id) registry->AddEntity(new FuzzEntity(id, kinds[id - 1]));

    if (pick <= 1) {
        w.world->MessageProc(MsgId::kAreaBatch, in.Rest(), length);
        const std::vector<Posted> posted = Drain(w.queue);
        CheckSplit(posted, length);
        if (!posted.empty()) fuzz::Reached();
        if (pick == 1)
            for (const Posted& m : posted)
                w.world->MessageProc(m.id, m.payload.empty() ? nullptr : m.payload.data(),
                                     static_cast<unsigned>(m.payload.size()));
    } else {
        const unsigned id = kLists[pick % 6];
        const size_t before = registry->GetEntityChache().size();
        const uint8_t* list = in.Rest();
        const size_t count = length >= 2 ? ((size_t(list[0]) << 8) | list[1]) : 0;
        w.world->MessageProc(id, list, length);
        if (length < 2 + 8 * count)
            fuzz::Check(registry->GetEntityChache().size() == before, "a list cut short removed entities");
        else if (registry->GetEntityChache().size() < before)
            fuzz::Reached();
    }
    fuzz::Check(registry->GetEntity(heroId) != nullptr, "the hero was taken off the map");
    // Whatever the messages posted (none expected outside the split) goes.
    Drain(w.queue);
    delete registry;
    fuzz::AfterInput();
    return 0;
}
