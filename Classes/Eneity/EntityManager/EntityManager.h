#pragma once
// The registry of the entities on the current map. It owns them: adding puts an
// entity on the map, removing takes it off and deletes it. Entities the server
// addresses are kept by id (updated and offered touches in ascending id order);
// client-only ones (projectiles) in a list of their own. Main thread only.
//
// While Update runs, entities may ask for deletions (their listeners do, on
// "MapTileChanged" for example): those take effect once the pass is over, so no
// entity is deleted inside its own update.

#include <cstdint>
#include <map>
#include <vector>

#include "SDK/core/Singleton.h"
#include "World/CLoadResource.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace Dax {

class CEntity;

class CEntityManager : public ILookSource, public CSingleton<CEntityManager> {
public:
    typedef std::map<unsigned long long, CEntity*> EntityMap;
    static constexpr unsigned long long kNoEntity = ~0ull;

    CEntityManager();
    ~CEntityManager() override;

    void Update(float dt);
    // Refuses null and an id already present (the caller keeps the entity then).
    bool AddEntity(CEntity* entity);
    CEntity* GetEntity(unsigned long long id) const;
    void DeleteEntity(CEntity* entity);
    void DeleteEntity(unsigned long long id);
    // Refuses null and an entity already in the list. Each accepted entity gets a
    // serial of its own, never 0 and not reused by a later registry, so that a
    // message naming it can outlive the entity and the registry safely.
    bool AddTempEntity(CEntity* entity);
    void DeleteTempEntity(CEntity* entity);
    // The temporary entity with that serial; an unknown, stale or zero serial does nothing.
    void DeleteTempEntity(uint32_t serial);
    // 0 when the entity is not in the temporary list.
    uint32_t GetTempSerial(const CEntity* entity) const;
    // Without entering the map; an id already present keeps its entry.
    void PushEntity(CEntity* entity);
    // Without leaving the map and without deleting: the caller owns it again.
    void PopEntity(CEntity* entity);
    void Uninitialize();

    EntityMap& GetEntityChache() { return m_mapEntity; }
    const std::vector<CEntity*>& GetTempEntities() const { return m_vecTempEntity; }
    unsigned long long GetTouchedEntityId() const { return m_nTouchedEntityId; }
    unsigned long long GetEntityOnlyID(unsigned long long classType, int templateId) const;
    void GetMeihuaMonsterList(std::vector<CEntity*>& out) const;
    int GetMeihuaMonster(int x, int y) const;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event);

    // The look replacement's view of the entities.
    bool GetEntity(uint64_t id, SEntityLook& out) override;
    void ResumeShow(uint64_t id, EReplaceType type) override;
    bool IsMemoryLackCommon() override;
    bool IsMemoryLackEmergence() override;

private:
    CEntityManager(const CEntityManager&) = delete;
    CEntityManager& operator=(const CEntityManager&) = delete;

    bool _IsPending(const CEntity* entity) const;
    void _DeletePending();
    void _Remove(EntityMap::iterator it);
    void _ForgetTempSerial(const CEntity* entity);

    // Shared by every registry: a serial from before a map change names nothing after it.
    static uint32_t s_nNextTempSerial;

    std::vector<CEntity*> m_vecTempEntity;
    std::map<uint32_t, CEntity*> m_mapTempSerial;
    EntityMap m_mapEntity;
    // Counts insertions into and erasures from m_mapEntity: Update steps to the next entity
    // directly when an entity's update changed nothing, instead of looking it up again.
    unsigned long m_nMapChanges = 0;
    unsigned long long m_nTouchedEntityId = kNoEntity;
    // Deletions asked for during Update.
    bool m_bUpdating = false;
    std::vector<CEntity*> m_pendingDelete;
    std::vector<CEntity*> m_pendingTempDelete;

};

}  // namespace Dax
