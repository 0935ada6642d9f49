/*
 * Routes the messages that act on entities already on the map, such as fights, meditation,
 * pick-ups, projectiles and pets, and also system notices. _BroadcastProc looks the id up in the
 * BroadcastRoutes table, which leads to a member handler or to one of the free functions below. A
 * handler reads just enough of the payload to find its entity or kind, then usually passes the
 * untouched payload on, so the receiver parses it again from the start. Hand-overs are reported to
 * CMsgRouteTrace right before the call. Removals by entity id go through RemoveUnlessHero, while
 * projectiles go by their own serial.
 */
#include "World/CGameWorld.h"

#include <string>

#include "Activity/SitdownActivity.h"
#include "Eneity/Deffender.h"
#include "Eneity/EClassType.h"
#include "Eneity/Entity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/Notice/GameNotice.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLogFile = "GameWorld.log";
const float kPetSpeakMillis = 3000.0f;

// Only records the hand-over, with the enum value as the row; the caller still has to deliver the
// message itself.
void Tell(CGameWorld::EDestination destination, unsigned int id)
{
    CMsgRouteTrace::Tell(CGameWorld::DestinationTable(), static_cast<size_t>(destination), id);
}

// Null stands for both a missing registry and an unknown id, so callers need a single check.
CEntity* Held(unsigned long long id)
{
    CEntityManager* registry = CEntityManager::GetInstance();
    return registry ? registry->GetEntity(id) : nullptr;
}

// Removal on the word of a message: the hero is never among the removed, the
// registry deleting it would leave the hero singleton dangling.
void RemoveUnlessHero(unsigned long long id)
{
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(id) : nullptr;
    if (!entity)
        return;
    // Either test is enough to refuse: the pointer catches the singleton itself, the class type
    // catches a role entity that the singleton does not point to.
    if (entity == CRole::GetInstance() || entity->ClassType() == ECT_ROLE) {
        ReportNoFileInfo("removal of the hero (%llu) refused", id);
        return;
    }
    registry->DeleteEntity(id);
}

// The entity must not be null. Comparing it with the hero only picks the trace row; both cases end
// in the same virtual call.
void HandTo(CEntity* entity, unsigned int id, const void* payload, unsigned int length)
{
    Tell(entity == CRole::GetInstance() ? CGameWorld::kToHero : CGameWorld::kToEntity, id);
    entity->MessageProc(id, payload, length);
}

// The entity named by the second id of a fight message gets it.
void ToFightTarget(unsigned long long targetId, unsigned int id, const void* payload, unsigned int length)
{
    CEntity* entity = Held(targetId);
    if (!entity) {
        Sarnik::CLog::Log(kLogFile, "获得实体失败！实体ID:【%lld】,消息编号【%d】", static_cast<long long>(targetId),
                          static_cast<int>(id));
        return;
    }
    HandTo(entity, id, payload, length);
}

// The skills whose blows the hero shows from the server's word; the others it
// has shown already by its own reckoning.
bool HeroShowsSkill(int skillId)
{
    // Both ends of each range count: 25026 is shown, 25027 is not.
    return (skillId >= 23001 && skillId <= 23007) || (skillId >= 25010 && skillId <= 25026) ||
           (skillId >= 25100 && skillId <= 25107);
}

// Null is accepted, so the result of a lookup can be passed in unchecked.
bool IsPet(CEntity* entity)
{
    return entity && entity->ClassType() == ECT_PET;
}

// True when the pet data took the message whole.
bool ToPetData(unsigned int id, const void* payload, unsigned int length)
{
    // False means either that there is no pet data object or that it did not take the message.
    // Case 110102 depends on this to stop before calling a pet.
    if (CPetDataMgr* pets = CPetDataMgr::Inst()) {
        Tell(CGameWorld::kToPetData, id);
        return pets->MessageProc(id, payload, length);
    }
    return false;
}

// Short names that keep the free handlers in the one parameter shape the route table accepts
// beside member functions.
typedef CGameWorld W;
typedef const void* P;
typedef unsigned int N;

// The entity a hidden-weapon message names, told as its destination; null (logged) when absent.
CEntity* HiddenWeaponTarget(unsigned long long entityId, N id)
{
    CEntity* entity = Held(entityId);
    if (!entity) {
        Sarnik::CLog::Log(kLogFile, "获得实体失败！实体ID:【%lld】", static_cast<long long>(entityId));
        return nullptr;
    }
    Tell(entity == CRole::GetInstance() ? W::kToHero : W::kToEntity, id);
    return entity;
}

void HiddenWeaponShow(W&, N id, P p, N n)
{
    // Here the parsed values are passed on instead of the payload, so a short message has to be
    // caught before the entity is touched. The id comes last, and one check after it covers all
    // three reads.
    CDataParse in(p, n);
    const int a = in.ReadINT();
    const int b = in.ReadINT();
    const unsigned long long entityId = in.ReadINT_64();
    if (in.Failed()) {
        ReportNoFileInfo("hidden-weapon show %u cut short (%u bytes) dropped", id, n);
        return;
    }
    CEntity* entity = HiddenWeaponTarget(entityId, id);
    if (!entity)
        return;
    entity->PlayAnQiShow(a, b);
}

void HiddenWeaponResisted(W&, N id, P p, N n)
{
    // One int precedes the id here, against two in the show message.
    CDataParse in(p, n);
    const int a = in.ReadINT();
    const unsigned long long entityId = in.ReadINT_64();
    if (in.Failed()) {
        ReportNoFileInfo("hidden-weapon resist %u cut short (%u bytes) dropped", id, n);
        return;
    }
    CEntity* entity = HiddenWeaponTarget(entityId, id);
    if (!entity)
        return;
    entity->ResistAnQiShow(a);
}

// A player's new name: only the pets show their master's name.
void MasterRenamed(W&, N id, P p, N n)
{
    // The payload is not read, so every pet in the registry gets the message, whoever its master
    // is.
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!registry)
        return;
    // A pet's handler must not change the map under the walk: collect first.
    std::vector<CEntity*> pets;
    for (const CEntityManager::EntityMap::value_type& entry : registry->GetEntityChache())
        if (IsPet(entry.second))
            pets.push_back(entry.second);
    for (CEntity* pet : pets)
        HandTo(pet, id, p, n);
}

} // namespace

const CMsgRoutes<CGameWorld>& CGameWorld::BroadcastRoutes()
{
    // Built once, on the first call. A row with two numbers takes a span of ids: 110105 falls in
    // the pet row and is sorted further by the switch in _OnPetSystemMsg.
    static const CMsgRoutes<CGameWorld> routes = {
        {102101, &CGameWorld::_FightBroadcast},
        {102102, &CGameWorld::_FightResult},
        {102105, &CGameWorld::_FightFaild},
        {104212, &CGameWorld::_PickUpGoods},
        {109102, &CGameWorld::_SelectSystemNotice},
        {109106, &CGameWorld::_SelectSystemNotice},
        {110000, 110999, &CGameWorld::_OnPetSystemMsg},
        {136102, &CGameWorld::_DaZuoBoardCast},
        {162109, HiddenWeaponShow},
        {162110, HiddenWeaponResisted},
        {MsgId::kDeleteBullet, &CGameWorld::_DeleteBullet},
        {MsgId::kPetOwnerRename, MasterRenamed},
        {MsgId::kMonsterDelete, &CGameWorld::DeleteEnity},
    };
    return routes;
}

void CGameWorld::_BroadcastProc(unsigned int id, const void* payload, unsigned int length)
{
    if (!BroadcastRoutes().Dispatch(*this, id, payload, length))
        ReportNoFileInfo("未处理的网络消息[%u]", id);
}

void CGameWorld::_FightBroadcast(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    // Reads whose result is dropped only move the reader on: the target is the second 64-bit id,
    // and the skill is the second int after it.
    in.ReadINT_64();
    const unsigned long long targetId = in.ReadINT_64();
    in.ReadINT();
    const int skillId = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("fight broadcast cut short (%u bytes) dropped", length);
        return;
    }
    CRole* hero = CRole::GetInstance();
    // Only blows on the hero are filtered. Skill 23003 on the hero is passed on and 23008 is
    // dropped, while on another entity both go through.
    if (hero && targetId == hero->GetEntityID() && !HeroShowsSkill(skillId))
        return;
    ToFightTarget(targetId, id, payload, length);
}

void CGameWorld::_FightResult(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    // The first id is skipped to reach the target. There is no skill filter, so the hero receives
    // results for skills whose broadcast was held back.
    in.ReadINT_64();
    const unsigned long long targetId = in.ReadINT_64();
    if (in.Failed()) {
        ReportNoFileInfo("fight result cut short (%u bytes) dropped", length);
        return;
    }
    ToFightTarget(targetId, id, payload, length);
}

void CGameWorld::_FightFaild(unsigned int id, const void* payload, unsigned int length)
{
    // Only the two leading ids matter here, so the result handler is reused. The id is passed
    // along, so the target still sees 102105.
    _FightResult(id, payload, length);
}

void CGameWorld::_DaZuoBoardCast(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    SSitdownParams sit;
    if (!sit.Init(in)) {
        ReportNoFileInfo("meditation broadcast cut short (%u bytes) dropped", length);
        return;
    }
    // Up to four receivers, each sitter followed by the first of its pets.
    const unsigned long long sitters[] = {sit.nFirstID, SSitdownParams::FirstOf(sit.vecFirstPets), sit.nSecondID,
                                          SSitdownParams::FirstOf(sit.vecSecondPets)};
    for (unsigned long long sitter : sitters) {
        // Zero marks an empty place, such as a sitter without a pet.
        if (sitter == 0)
            continue;
        // Looked up each time: an earlier sitter's handler may change the registry.
        if (CEntity* entity = Held(sitter))
            HandTo(entity, id, payload, length);
    }
}

void CGameWorld::_PickUpGoods(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned long long goodsId = in.ReadINT_64();
    if (in.Failed()) {
        ReportNoFileInfo("pick-up cut short (%u bytes) dropped", length);
        return;
    }
    // The goods leave the map first. The bag is told afterwards even if no such entity was found.
    RemoveUnlessHero(goodsId);
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        Tell(kToBag, MsgId::kPickUpGoods);
        bag->MessageProc(MsgId::kPickUpGoods, payload, length);
    }
}

void CGameWorld::_DeleteBullet(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const uint32_t serial = in.ReadUINT();
    if (in.Failed()) {
        ReportNoFileInfo("projectile end cut short (%u bytes) dropped", length);
        return;
    }
    // Serial 0 names no projectile; it is logged and never reaches the registry.
    if (serial == 0) {
        Sarnik::CLog::Log(kLogFile, "获得子弹指针为空！");
        return;
    }
    if (CEntityManager* registry = CEntityManager::GetInstance())
        registry->DeleteTempEntity(serial);
}

void CGameWorld::DeleteEnity(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    // The id sits behind an int that is not needed here.
    in.ReadINT();
    const unsigned long long entityId = in.ReadINT_64();
    if (in.Failed()) {
        ReportNoFileInfo("entity removal request cut short (%u bytes) dropped", length);
        return;
    }
    RemoveUnlessHero(entityId);
}

void CGameWorld::_SelectSystemNotice(unsigned int id, const void* payload, unsigned int length)
{
    // The notice object gets the message before the kind is read, so even a payload too short to
    // hold a kind reaches it.
    if (CGameNotice* notices = CGameNotice::GetInstance()) {
        Tell(kToNotice, id);
        notices->MessageProc(id, payload, length);
    }
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    if (in.Failed())
        return;
    // The first byte decides who else hears of it: 30 and 32 to 34 go to the chat and the UI hub,
    // 6 and 31 to the hub alone, and other kinds stop at the notice object.
    switch (kind) {
    case 30:
    case 32:
    case 33:
    case 34:
        if (CChatDateMgr* chat = CChatDateMgr::GetInstance()) {
            Tell(kToChat, id);
            chat->MessageProc(id, payload, length);
        }
        _ToUIHub(id, payload, length);
        break;
    case 6:
    case 31:
        _ToUIHub(id, payload, length);
        break;
    default:
        break;
    }
}

void CGameWorld::_OnPetSystemMsg(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case 110101:
    case 110103:
    case 110104:
    case 110106:
    case 110107:
    case 110108:
    case 110109:
    case 110110:
    case 110112:
    case 110115:
        ToPetData(id, payload, length);
        return;
    case 110102: {
        // A refused record names no pet to call out.
        if (!ToPetData(id, payload, length))
            return;
        CRole* hero = CRole::GetInstance();
        CSystemSetting* settings = CSystemSetting::GetInstance();
        // A pet is called only for a hero with none in the scene, and not while beauties are
        // hidden. Missing settings count as not hidden.
        if (!hero || hero->GetInScenePetTPID() != 0 || (settings && settings->GetHideBeauty()))
            return;
        CDataParse in(payload, length);
        const unsigned long long value = in.ReadINT_64();
        if (in.Failed()) {
            ReportNoFileInfo("pet list %u cut short (%u bytes): no pet called", id, length);
            return;
        }
        // The request is the message id as an int, followed by the 64-bit value read from the head
        // of the pet record.
        CDataBuff request;
        request.PushInt(MsgId::kPetCallOut);
        request.PushUInt64(value);
        SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
        return;
    }
    case 110105: {
        CDataParse in(payload, length);
        const unsigned long long petId = in.ReadINT_64();
        // A short payload leaves the pet null, which skips only the entity; the pet data below
        // still gets the message.
        CEntity* pet = in.Failed() ? nullptr : Held(petId);
        if (IsPet(pet))
            HandTo(pet, id, payload, length);
        ToPetData(id, payload, length);
        return;
    }
    case 110111: {
        CDataParse in(payload, length);
        const unsigned long long petId = in.ReadINT_64();
        if (in.Failed()) {
            ReportNoFileInfo("pet leave %u cut short (%u bytes) dropped", id, length);
            return;
        }
        // The entity goes before the event is sent, so listeners no longer find the pet in the
        // registry. The event is sent even when no such pet was on the map.
        RemoveUnlessHero(petId);
        CPetLeaveMap event;
        event.llPetId = petId;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(event);
        return;
    }
    case 110113: {
        CDataParse in(payload, length);
        const unsigned long long petId = in.ReadINT_64();
        CEntity* pet = in.Failed() ? nullptr : Held(petId);
        if (!IsPet(pet))
            return;
        // Continues on the same reader, since the words follow the id directly.
        const std::string words = in.ReadString();
        if (in.Failed()) {
            ReportNoFileInfo("pet words %u cut short (%u bytes) dropped", id, length);
            return;
        }
        // StartSpeak belongs to CDeffender, so a pet of another class stays silent.
        if (CDeffender* speaker = dynamic_cast<CDeffender*>(pet)) {
            Tell(kToPet, id);
            speaker->StartSpeak(words, kPetSpeakMillis, false);
        }
        return;
    }
    case 110114:
        // Accepted without action, which keeps this id out of the unhandled log below.
        return;
    default:
        ReportNoFileInfo("未处理的网络消息[%u]", id);
        return;
    }
}

} // namespace Dax
