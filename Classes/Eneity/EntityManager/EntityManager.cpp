/*
 * Owns the entities of the map in two sets: m_mapEntity, keyed by entity id, and m_vecTempEntity,
 * whose members are named by serials. Adding to either calls EnterMap, and deleting calls LeaveMap
 * before freeing; PushEntity and PopEntity change the map without either. Deletions requested
 * during Update are queued until both walks end, so an entity can ask for its own removal from
 * inside its update. Code that changes m_mapEntity must also raise m_nMapChanges, since Update
 * relies on it to know whether its iterator still holds.
 */
#include "Eneity/EntityManager/EntityManager.h"

#include <algorithm>

#include "Eneity/CPlayer.h"
#include "Eneity/Entity.h"
#include "Eneity/Pet.h"
#include "SDK/core/Assert.h"
#include "Utility/CMemoryMonitor.h"

namespace Dax {


namespace {
const int kMonsterClass = ECT_MONSTER;
const unsigned kMeihuaFirst = 15042;
const unsigned kMeihuaLast = 15045;
}  // namespace

// Shared by all managers, so a new one continues the numbering and a serial kept from an earlier
// one does not at once name a new entity.
uint32_t CEntityManager::s_nNextTempSerial = 1;

CEntityManager::CEntityManager() {
    m_vecTempEntity.reserve(0);
    // The newest registry answers for the looks, as it is the one GetInstance gives.
    CLoadResource::SetRegistryLooks(this);
}

CEntityManager::~CEntityManager() {
    DAX_ASSERT(IsRegistered());
    // Cleared before the entities go, so no look is asked of a registry being emptied.
    if (CLoadResource::GetRegistryLooks() == this) CLoadResource::SetRegistryLooks(nullptr);
    Uninitialize();
    ++m_nMapChanges;
    m_mapEntity.clear();
    m_vecTempEntity.clear();
}

// Compares addresses without reading the entity. One found in either list gets no further Update
// before it is deleted.
bool CEntityManager::_IsPending(const CEntity* entity) const {
    return std::find(m_pendingDelete.begin(), m_pendingDelete.end(), entity) != m_pendingDelete.end() ||
           std::find(m_pendingTempDelete.begin(), m_pendingTempDelete.end(), entity) != m_pendingTempDelete.end();
}

void CEntityManager::Update(float dt) {
    m_bUpdating = true;
    // Walk by key: entries added or popped by an entity's update leave the walk sound.
    EntityMap::iterator it = m_mapEntity.begin();
    while (it != m_mapEntity.end()) {
        const unsigned long long id = it->first;
        CEntity* entity = it->second;
        if (!entity) {
            ++m_nMapChanges;
            it = m_mapEntity.erase(it);
            continue;
        }
        // Example with ids 3, 5 and 9: if 5 pops itself and adds 7, the count differs and
        // upper_bound(5) resumes at 7. An entity added under id 4 waits for the next frame.
        const unsigned long changes = m_nMapChanges;
        if (!_IsPending(entity)) entity->Update(dt);
        // The map as it was: the iterator still stands, and its successor is the next key.
        if (m_nMapChanges == changes)
            ++it;
        else
            it = m_mapEntity.upper_bound(id);
    }
    bool anyNull = false;
    // An index and a fresh size() each turn survive the vector growing when an update adds a
    // temporary entity, which is then updated in this same frame.
    for (size_t i = 0; i < m_vecTempEntity.size(); ++i) {
        CEntity* entity = m_vecTempEntity[i];
        if (!entity) {
            anyNull = true;
            continue;
        }
        if (!_IsPending(entity)) entity->Update(dt);
    }
    // Null slots are removed after the walk, so no index shifts under it.
    if (anyNull) m_vecTempEntity.erase(std::remove(m_vecTempEntity.begin(), m_vecTempEntity.end(), nullptr),
                                       m_vecTempEntity.end());
    // Must be cleared before _DeletePending, or the delete calls there would queue the entities
    // again.
    m_bUpdating = false;
    _DeletePending();
}

void CEntityManager::_DeletePending() {
    std::vector<CEntity*> live;
    // The list is moved to a local first, so nothing done while entities leave the map can alter
    // the vector being walked.
    live.swap(m_pendingDelete);
    for (CEntity* entity : live) DeleteEntity(entity);
    std::vector<CEntity*> temp;
    temp.swap(m_pendingTempDelete);
    for (CEntity* entity : temp) DeleteTempEntity(entity);
}

bool CEntityManager::AddEntity(CEntity* entity) {
    if (!entity) return false;
    // On false nothing was taken over, and the entity remains the caller's.
    if (m_mapEntity.count(entity->GetEntityID())) return false;
    ++m_nMapChanges;
    // Registered before EnterMap, so code run from there can already find it by id.
    m_mapEntity[entity->GetEntityID()] = entity;
    entity->EnterMap();
    return true;
}

CEntity* CEntityManager::GetEntity(unsigned long long id) const {
    EntityMap::const_iterator it = m_mapEntity.find(id);
    return it == m_mapEntity.end() ? nullptr : it->second;
}

void CEntityManager::_Remove(EntityMap::iterator it) {
    CEntity* entity = it->second;
    ++m_nMapChanges;
    // Erased before LeaveMap, so lookups made while the entity leaves no longer find it.
    m_mapEntity.erase(it);
    if (!entity) return;
    entity->LeaveMap();
    delete entity;
}

void CEntityManager::DeleteEntity(CEntity* entity) {
    if (!entity) return;
    EntityMap::iterator it = m_mapEntity.find(entity->GetEntityID());
    // The pointer is compared as well, so another entity holding the same id is not removed by
    // mistake. The search uses the entity's present id, which therefore must not change while it
    // is registered.
    if (it == m_mapEntity.end() || it->second != entity) return;
    if (m_bUpdating) {
        if (!_IsPending(entity)) m_pendingDelete.push_back(entity);
        return;
    }
    _Remove(it);
}

void CEntityManager::DeleteEntity(unsigned long long id) {
    EntityMap::iterator it = m_mapEntity.find(id);
    if (it == m_mapEntity.end()) return;
    // During Update a null entry is left alone, because the walk there erases such entries itself.
    if (!it->second) {
        if (!m_bUpdating) {
            ++m_nMapChanges;
            m_mapEntity.erase(it);
        }
        return;
    }
    DeleteEntity(it->second);
}

bool CEntityManager::AddTempEntity(CEntity* entity) {
    if (!entity) return false;
    // A second entry would delete the entity twice.
    if (std::find(m_vecTempEntity.begin(), m_vecTempEntity.end(), entity) != m_vecTempEntity.end()) return false;
    // Zero means no serial and is skipped. After 4294967295 the counter wraps to 0, the loop steps
    // to 1, and it goes on past any serial still in use.
    uint32_t serial = s_nNextTempSerial;
    while (serial == 0 || m_mapTempSerial.count(serial)) ++serial;
    s_nNextTempSerial = serial + 1;
    m_mapTempSerial[serial] = entity;
    m_vecTempEntity.push_back(entity);
    entity->EnterMap();
    return true;
}

void CEntityManager::DeleteTempEntity(CEntity* entity) {
    if (!entity) return;
    std::vector<CEntity*>::iterator it = std::find(m_vecTempEntity.begin(), m_vecTempEntity.end(), entity);
    if (it == m_vecTempEntity.end()) return;
    if (m_bUpdating) {
        if (!_IsPending(entity)) m_pendingTempDelete.push_back(entity);
        return;
    }
    m_vecTempEntity.erase(it);
    _ForgetTempSerial(entity);
    entity->LeaveMap();
    delete entity;
}

// A serial is a handle that can outlive its entity: once the entity is gone the lookup fails and
// nothing happens, where a kept pointer would dangle.
void CEntityManager::DeleteTempEntity(uint32_t serial) {
    if (serial == 0) return;
    std::map<uint32_t, CEntity*>::const_iterator it = m_mapTempSerial.find(serial);
    if (it == m_mapTempSerial.end()) return;
    DeleteTempEntity(it->second);
}

uint32_t CEntityManager::GetTempSerial(const CEntity* entity) const {
    if (!entity) return 0;
    for (const std::map<uint32_t, CEntity*>::value_type& entry : m_mapTempSerial)
        if (entry.second == entity) return entry.first;
    return 0;
}

void CEntityManager::_ForgetTempSerial(const CEntity* entity) {
    for (std::map<uint32_t, CEntity*>::iterator it = m_mapTempSerial.begin(); it != m_mapTempSerial.end(); ++it) {
        if (it->second == entity) {
            m_mapTempSerial.erase(it);
            return;
        }
    }
}

void CEntityManager::PushEntity(CEntity* entity) {
    if (!entity) return;
    ++m_nMapChanges;
    // EnterMap is not called, and insert keeps an entity already filed under this id, leaving the
    // new one unregistered.
    m_mapEntity.insert(std::make_pair(entity->GetEntityID(), entity));
}

void CEntityManager::PopEntity(CEntity* entity) {
    if (!entity) return;
    EntityMap::iterator it = m_mapEntity.find(entity->GetEntityID());
    if (it == m_mapEntity.end() || it->second != entity) return;
    ++m_nMapChanges;
    // Takes effect at once even during Update, unlike a deletion, and neither calls LeaveMap nor
    // frees the entity.
    m_mapEntity.erase(it);
    // A popped entity is the caller's again: a deletion asked for meanwhile no longer applies.
    m_pendingDelete.erase(std::remove(m_pendingDelete.begin(), m_pendingDelete.end(), entity), m_pendingDelete.end());
}

void CEntityManager::Uninitialize() {
    std::vector<CEntity*> temp;
    // Both sets are emptied into locals before any entity leaves, so a delete request made from
    // LeaveMap finds nothing and cannot free an entity twice.
    temp.swap(m_vecTempEntity);
    m_mapTempSerial.clear();
    for (CEntity* entity : temp) {
        if (!entity) continue;
        entity->LeaveMap();
        delete entity;
    }
    EntityMap copy;
    ++m_nMapChanges;
    copy.swap(m_mapEntity);
    for (EntityMap::value_type& entry : copy) {
        if (!entry.second) continue;
        entry.second->LeaveMap();
        delete entry.second;
    }
    // Entities waiting here were freed with their sets above, so these pointers must not reach a
    // later _DeletePending.
    m_pendingDelete.clear();
    m_pendingTempDelete.clear();
}

unsigned long long CEntityManager::GetEntityOnlyID(unsigned long long classType, int templateId) const {
    // Class codes are compared in 64 bits, so a large classType is not cut down to a false match.
    // A templateId of -1 matches the unsigned id 4294967295.
    auto matches = [classType, templateId](CEntity* entity) {
        return entity &&
               static_cast<unsigned long long>(static_cast<long long>(entity->ClassType())) == classType &&
               entity->GetTempleteId() == static_cast<unsigned int>(templateId);
    };
    for (const EntityMap::value_type& entry : m_mapEntity)
        if (matches(entry.second)) return entry.second->GetEntityID();
    // Temporary entities are searched second; the result is their entity id, not their serial.
    for (CEntity* entity : m_vecTempEntity)
        if (matches(entity)) return entity->GetEntityID();
    return kNoEntity;
}

void CEntityManager::GetMeihuaMonsterList(std::vector<CEntity*>& out) const {
    for (const EntityMap::value_type& entry : m_mapEntity) {
        CEntity* entity = entry.second;
        if (!entity || entity->ClassType() != kMonsterClass) continue;
        const unsigned t = entity->GetTempleteId();
        // Both ends are included. Matches are appended, so what the caller already had in out
        // stays.
        if (t >= kMeihuaFirst && t <= kMeihuaLast) out.push_back(entity);
    }
}

int CEntityManager::GetMeihuaMonster(int x, int y) const {
    for (const EntityMap::value_type& entry : m_mapEntity) {
        CEntity* entity = entry.second;
        // Takes the first monster on the tile whatever its template id; 0 reports that none stands
        // there.
        if (entity && entity->ClassType() == kMonsterClass && entity->GetTileX() == x && entity->GetTileY() == y)
            return static_cast<int>(entity->GetTempleteId());
    }
    return 0;
}

bool CEntityManager::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    for (const EntityMap::value_type& entry : m_mapEntity) {
        if (entry.second && entry.second->ccTouchBegan(touch, event)) {
            // The id is kept instead of the pointer, so an entity deleted in mid-touch is simply
            // not found by the later touch calls. Entities are asked in map order, and the first
            // to accept gets the whole touch.
            m_nTouchedEntityId = entry.first;
            return true;
        }
    }
    return false;
}

void CEntityManager::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (CEntity* entity = GetEntity(m_nTouchedEntityId)) entity->ccTouchMoved(touch, event);
}

void CEntityManager::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (CEntity* entity = GetEntity(m_nTouchedEntityId)) entity->ccTouchEnded(touch, event);
    m_nTouchedEntityId = kNoEntity;
}

void CEntityManager::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (CEntity* entity = GetEntity(m_nTouchedEntityId)) entity->ccTouchCancelled(touch, event);
    m_nTouchedEntityId = kNoEntity;
}

bool CEntityManager::GetEntity(uint64_t id, SEntityLook& out) {
    CEntity* entity = GetEntity(static_cast<unsigned long long>(id));
    if (!entity) return false;
    // Reset so that a reused struct carries no horse or owner id over from an earlier query. When
    // the entity is not found, out is left as it was.
    out = SEntityLook();
    out.nClassType = entity->ClassType();
    // Isa follows the class chain, so a role counts as a player here, while the pet test below
    // needs the exact code.
    out.bIsPlayer = entity->Isa(ECT_PLAYER);
    // A rider's default look is the riding one; a pet's looks are filed by its owner.
    if (const CPlayer* player = out.bIsPlayer ? dynamic_cast<const CPlayer*>(entity) : nullptr)
        out.nHorseId = player->GetHorseID();
    if (const CPet* pet = out.nClassType == ECT_PET ? dynamic_cast<const CPet*>(entity) : nullptr)
        out.nOwnerId = pet->GetOwnerInstID();
    return true;
}

void CEntityManager::ResumeShow(uint64_t id, EReplaceType type) {
    if (CEntity* entity = GetEntity(static_cast<unsigned long long>(id))) entity->ResumeShow(type);
}

bool CEntityManager::IsMemoryLackCommon() {
    CMemoryMonitor* monitor = CMemoryMonitor::GetInstance();
    // Without a monitor the answer is false, so memory counts as sufficient.
    return monitor && monitor->IsMemoryLackCommon();
}

bool CEntityManager::IsMemoryLackEmergence() {
    CMemoryMonitor* monitor = CMemoryMonitor::GetInstance();
    return monitor && monitor->IsMemoryLackEmergence();
}

}  // namespace Dax
