/*
 * Puts entities on the map and takes them off as area records arrive. _AreaRecordProc sends each
 * single record or removal list to its handler; a batch is cut by _MessageResRoundProc into
 * messages with those same single ids, posted to the front of the queue. Most appear handlers read
 * the ids, rewind the reader, let a template build the object and then register it. Until the
 * registry accepts an object, the handler owns it and must delete it on failure. Removal lists are
 * checked to their end before the first entity goes.
 */
#include "World/CGameWorld.h"

#include <memory>
#include <utility>
#include <vector>

#include "Activity/MoveActivity.h"
#include "Activity/StateActivity.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Mover.h"
#include "Eneity/TempletMgr.h"
#include "Engine/AudioEngine.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "GameWorld.log";

// Scene-object kinds: the zone's own objects, and the three scene effects the
// shared world state keeps.
const unsigned int kZoneSceneObject = 154;
const unsigned int kSceneEffectKinds[] = {25027, 25208, 25107};
// NPC templates the client never shows.
const int kHiddenNpcFirst = 30000;
// Both ends are hidden: 30000 and 30010 are skipped, 30011 is shown.
const int kHiddenNpcLast = 30010;
const int kDropSoundTemplate = 1011;

// Without a dispatcher the event is simply not sent. Listeners may change the registry, so callers
// must not rely on an entity pointer they held before this call.
void Raise(Event& event)
{
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// A mover that still has way points walks them, then stands.
void WalkThenStand(CMover* mover)
{
    // Without way points nothing is appended, and the mover keeps the activities it already has.
    if (mover->GetPathWay().GetPathNum() < 1)
        return;
    // The order matters: the walk is appended first, so that the stand follows it.
    mover->AppendActivity(new CMoveActivity(mover));
    mover->AppendActivity(new CStateActivity(mover, EStateType_Stand, EActionID_Stand));
}

// The entity a template builds from a record, or null (the object is deleted
// then). A record cut short may leave the object without the record's id; it is
// not put on the map under another one.
CEntity* AsEntity(ITemplet* object, unsigned long long id)
{
    // A null object gives a null entity here, so a template that built nothing takes the same path
    // as one that built something else.
    CEntity* entity = dynamic_cast<CEntity*>(object);
    if (entity && entity->GetEntityID() == id)
        return entity;
    if (entity)
        ReportNoFileInfo("record of entity %llu built entity %llu, dropped", id, entity->GetEntityID());
    // Deletes through the object, because the entity pointer is null when the cast failed.
    // Deleting null does nothing.
    delete object;
    return nullptr;
}

// The head of an appear record, the entity and template ids, and the registries its
// entity is made with; the reader is set back to the record's start, since the template
// reads the whole record. False, logged as `dropped`, when the head is cut short or a
// registry is missing.
struct SAppearHead {
    unsigned long long id = 0;
    unsigned int templateId = 0;
    CEntityManager* entities = nullptr;
    CTempletMgr* templates = nullptr;
};

bool ReadAppearHead(CDataParse& in, const char* dropped, SAppearHead& head)
{
    // GetLength gives the reader's position, not the payload's size, which is why its value can be
    // handed to SetCurReadPos below.
    const unsigned int start = in.GetLength();
    head.id = in.ReadINT_64();
    head.templateId = in.ReadUINT();
    head.entities = CEntityManager::GetInstance();
    head.templates = CTempletMgr::GetInstance();
    // One test covers the two reads and both registries, so after a true result callers use the
    // pointers without checking them.
    if (in.Failed() || !head.entities || !head.templates) {
        Sarnik::CLog::Log(kLog, "%s", dropped);
        return false;
    }
    // Without this step the template would start reading behind the two ids and take every field
    // from the wrong place.
    in.SetCurReadPos(static_cast<int>(start));
    return true;
}

// A goods or pet list never takes the hero off the map.
void DeleteUnlessHero(unsigned long long id)
{
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    // An unknown id is passed over silently. Only the hero's type is spared here, while the
    // player, monster and NPC removals insist on their own type.
    if (entity && entity->ClassType() != ECT_ROLE)
        entities->DeleteEntity(id);
}

// A removal list read whole: the count is not believed past the payload, and a
// list cut short is dropped entirely, so that no removal is half applied.
bool ReadIdList(CDataParse& in, std::vector<unsigned long long>& ids, unsigned int msgId)
{
    // With a count of 5 and bytes for only two ids, the third read fails and ends the loop, so the
    // loop never runs on to the announced count.
    const unsigned short count = in.ReadUINT16();
    for (unsigned int i = 0; i < count && !in.Failed(); ++i)
        ids.push_back(in.ReadINT_64());
    if (in.Failed()) {
        ReportNoFileInfo("removal list %u cut short (%u ids announced), dropped", msgId,
                         static_cast<unsigned int>(count));
        // The failing read has pushed a value too, so the list is emptied rather than left with a
        // meaningless id.
        ids.clear();
        return false;
    }
    return true;
}

// A trial run on a reader of its own: the caller's reader does not move and the ids are thrown
// away. A null payload is read as empty, so it fails at the count.
bool IdListIsWhole(const void* payload, unsigned int length, unsigned int msgId)
{
    CDataParse in(payload, payload ? length : 0);
    std::vector<unsigned long long> ids;
    return ReadIdList(in, ids, msgId);
}

// Copies one record of the batch field by field into its own message. Every
// read is checked: the first one that runs past the batch ends the copy.
class CRecordCopy
{
public:
    // The parser is shared by reference, so each copied field also moves the batch forward. The
    // output buffer belongs to the copier until Take.
    explicit CRecordCopy(CDataParse& in) : m_in(in), m_out(new CDataBuff()) {}

    bool U8()
    {
        // All the copy steps share this order: read, check, then write. A value from a failed read
        // never reaches the output.
        const unsigned char v = m_in.ReadUINT8();
        return Ok() && m_out->PushChar(static_cast<char>(v));
    }
    // The NPC's last field: 8 bits in the batch, 16 in the single message.
    bool U8AsU16()
    {
        // Read as unsigned, so the wider field keeps the value: 200 stays 200 instead of turning
        // negative.
        const unsigned char v = m_in.ReadUINT8();
        return Ok() && m_out->PushShort(static_cast<short>(v));
    }
    bool U16()
    {
        const unsigned short v = m_in.ReadUINT16();
        // The cast changes only the type: 65535 is pushed as -1, which has the same 16 bits.
        return Ok() && m_out->PushShort(static_cast<short>(v));
    }
    bool U32()
    {
        const unsigned int v = m_in.ReadUINT();
        return Ok() && m_out->PushInt(static_cast<int>(v));
    }
    bool U64()
    {
        const unsigned long long v = m_in.ReadINT_64();
        return Ok() && m_out->PushUInt64(v);
    }
    bool String()
    {
        // The length is written as an int ahead of the bytes. An empty string is the length alone,
        // and PushData is not called for it.
        char* text = nullptr;
        int length = 0;
        m_in.ReadString(text, length);
        if (!Ok() || !m_out->PushInt(length))
            return false;
        return length == 0 || m_out->PushData(text, length);
    }
    bool U8s(int n) { return Repeat(n, &CRecordCopy::U8); }
    bool U16s(int n) { return Repeat(n, &CRecordCopy::U16); }
    bool U32s(int n) { return Repeat(n, &CRecordCopy::U32); }
    bool U64s(int n) { return Repeat(n, &CRecordCopy::U64); }
    // A 16-bit count, then that many items; the count is checked item by item.
    bool List(bool (CRecordCopy::*item)())
    {
        // The count is written before its items are known to be there. If one is missing, false
        // travels up and the whole output is discarded with the copier.
        const unsigned short n = m_in.ReadUINT16();
        if (!Ok() || !m_out->PushShort(static_cast<short>(n)))
            return false;
        return Repeat(n, item);
    }
    bool Buff()
    {
        // A buff takes 8 + 24 bytes, a 2-byte count and 5 bytes for each pair; with two pairs that
        // is 44 bytes.
        return U64() && U32s(6) && List(&CRecordCopy::BuffPair);
    }
    bool BuffPair() { return U8() && U32(); }

    // Leaves the copier without a buffer, so no copy step may follow.
    std::unique_ptr<CDataBuff> Take() { return std::move(m_out); }

private:
    bool Ok() const { return !m_in.Failed(); }
    // Zero items count as success, which lets empty lists through.
    bool Repeat(int n, bool (CRecordCopy::*item)())
    {
        for (int i = 0; i < n; ++i)
            if (!(this->*item)())
                return false;
        return true;
    }

    CDataParse& m_in;
    std::unique_ptr<CDataBuff> m_out;
};

// The chain is the layout of the record: && runs the steps from left to right and stops at the
// first failure. A step with the wrong width would shift everything after it, in this record and
// in the rest of the batch, because nothing marks where a record ends. The same holds for the
// other copy functions.
bool CopyPlayer(CRecordCopy& c)
{
    return c.U64() && c.U32s(2) && c.String() && c.U8() && c.U32s(2) && c.U16s(2) && c.U32s(9) && c.U8() &&
           c.U32s(2) && c.U8() && c.U64s(2) && c.List(&CRecordCopy::U8) && c.List(&CRecordCopy::Buff) &&
           c.U16s(2) && c.U8() && c.List(&CRecordCopy::U64) && c.U64() && c.U16s(2) && c.U8() && c.U32s(2) &&
           c.U16s(2) && c.U32s(2) && c.String() && c.U32s(2) && c.List(&CRecordCopy::String) && c.U32s(2) &&
           c.U8();
}

bool CopyMonster(CRecordCopy& c)
{
    return c.U64() && c.U32() && c.String() && c.String() && c.String() && c.U8() && c.String() && c.U32s(2) &&
           c.U16s(2) && c.U32s(8) && c.U8() && c.List(&CRecordCopy::U8) && c.List(&CRecordCopy::Buff);
}

// The only fields are fixed ones, so each goods record takes 8 + 4 + 4 + 16 + 4 + 4 = 40 bytes.
bool CopyGoods(CRecordCopy& c)
{
    return c.U64() && c.U32() && c.U32() && c.U64s(2) && c.U8s(4) && c.U16s(2);
}

bool CopyPet(CRecordCopy& c)
{
    return c.U64() && c.U32() && c.U64() && c.String() && c.U32s(2) && c.U16s(2) && c.U32s(7) && c.U8() &&
           c.List(&CRecordCopy::U8) && c.List(&CRecordCopy::Buff) && c.U8() && c.U32();
}

// The single message comes out one byte longer than the batch record, because of the widened last
// field.
bool CopyNpc(CRecordCopy& c)
{
    return c.U64() && c.U32() && c.String() && c.String() && c.String() && c.U8() && c.U16s(2) && c.U8AsU16();
}

// 29 bytes in the same order that the kSceneObjectAppear case of _AreaRecordProc reads them.
bool CopySceneObject(CRecordCopy& c)
{
    return c.U64() && c.U32() && c.U8() && c.U16s(2) && c.U32() && c.U64();
}

// The scene-object kind sits after the 64-bit id.
unsigned int SceneObjectKind(const CDataBuff& record)
{
    // Reads the finished copy, since the batch reader has already moved past this record.
    CDataParse in(record.GetData(), static_cast<unsigned int>(record.GetLength()));
    in.ReadINT_64();
    return in.ReadUINT();
}

// Message ids with their bodies, in batch order. The list owns the buffers until the batch has
// been posted.
typedef std::vector<std::pair<unsigned int, std::unique_ptr<CDataBuff>>> MessageList;

// One section of records: false when the batch ends inside it.
bool SplitRecords(CDataParse& in, unsigned int msgId, bool (*copy)(CRecordCopy&), MessageList& out)
{
    // A section with nothing in it still has its count; zero is a success and the next section
    // follows.
    const unsigned short count = in.ReadUINT16();
    if (in.Failed())
        return false;
    for (unsigned int i = 0; i < count; ++i) {
        CRecordCopy record(in);
        // Records already in the list stay there; only the unfinished one is lost.
        if (!copy(record))
            return false;
        std::unique_ptr<CDataBuff> buff = record.Take();
        // The filter comes after the copy on purpose: an unwanted record must still be read to its
        // end, or the next one would start in the wrong place.
        if (msgId == MsgId::kSceneObjectAppear && SceneObjectKind(*buff) != kZoneSceneObject)
            continue;
        out.emplace_back(msgId, std::move(buff));
    }
    return true;
}

// One removal list: one message holding the whole list, only when it names ids.
bool SplitRemovals(CDataParse& in, unsigned int msgId, MessageList& out)
{
    CRecordCopy list(in);
    const unsigned int start = in.GetLength();
    if (!list.List(&CRecordCopy::U64))
        return false;
    std::unique_ptr<CDataBuff> buff = list.Take();
    // The count alone takes 2 bytes, so an empty list moves the reader by exactly 2 and makes no
    // message. One id moves it by 10 and does.
    if (in.GetLength() - start > 2)
        out.emplace_back(msgId, std::move(buff));
    return true;
}

} // namespace

void CGameWorld::_AreaRecordProc(unsigned int id, const void* payload, unsigned int length)
{
    // A null payload with a length would be read through a null pointer; as an empty one it merely
    // fails at the first read.
    if (!payload)
        length = 0;
    CDataParse in(payload, length);
    // Some cases use this reader, others pass the raw payload and have the receiver open its own.
    // A case that has read from the reader must pass the payload on, since the reader no longer
    // stands at the start.
    switch (id) {
    case MsgId::kAreaBatch:
        _MessageResRoundProc(payload, length);
        break;
    case MsgId::kPlayerAppear:
        _CreateRoundPlayer(in);
        break;
    case MsgId::kPlayerLeave:
        _DelRoundPlayer(in);
        break;
    case MsgId::kMonsterAppear: {
        _CreateResMonster(payload, length);
        // Raised after every monster record, whether or not a monster came of it.
        CMeihuaMonsterInfo event;
        Raise(event);
        break;
    }
    case MsgId::kMonsterRelive: {
        // A monster in view lives again; one not in view is created from the record.
        const unsigned long long entityId = in.ReadINT_64();
        if (in.Failed()) {
            ReportNoFileInfo("monster relive %u cut short (%u bytes), dropped", id, length);
            break;
        }
        CEntityManager* entities = CEntityManager::GetInstance();
        CEntity* entity = entities ? entities->GetEntity(entityId) : nullptr;
        // Both branches take the whole payload, because the id has already been read from the
        // reader. Without a registry the second branch is taken, which logs and drops the record.
        if (entity)
            entity->MessageProc(id, payload, length);
        else
            _CreateResMonster(payload, length);
        break;
    }
    case MsgId::kMonsterLeave:
        _DelResMonster(payload, length);
        break;
    case MsgId::kGoodsAppear:
        _CreatResRoundGoods(payload, length);
        break;
    case MsgId::kGoodsLeave:
        _DeleteResRoundGoods(payload, length);
        break;
    case MsgId::kPetAppear:
        _OnServPetAppear(in);
        break;
    case MsgId::kPetLeave:
        _OnServPetDisapper(in);
        break;
    case MsgId::kNpcAppear:
        _CreateRoundNpc(in);
        break;
    case MsgId::kNpcLeave: {
        std::vector<unsigned long long> ids;
        // A short list yields no ids at all, so no NPC is removed on part of a message.
        if (ReadIdList(in, ids, id))
            for (unsigned long long npc : ids)
                _DelResNpc(npc);
        break;
    }
    case MsgId::kSceneObjectAppear: {
        // Only the kind is kept. The other fields are read to prove that the record is complete
        // before another object is given the payload.
        in.ReadINT_64();
        const unsigned int kind = in.ReadUINT();
        in.ReadUINT8();
        in.ReadUINT16();
        in.ReadUINT16();
        in.ReadUINT();
        in.ReadINT_64();
        if (in.Failed()) {
            ReportNoFileInfo("scene object record cut short (%u bytes), dropped", length);
            break;
        }
        if (kind == kZoneSceneObject) {
            if (CZoneManager* zones = CZoneManager::GetInstance())
                zones->MessageProc(id, payload, length);
            break;
        }
        for (unsigned int effect : kSceneEffectKinds) {
            if (kind == effect) {
                if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance())
                    world->MessageProc(id, payload, length);
                // Leaves only the loop, as a kind matches one entry at most; kinds found in
                // neither place are ignored.
                break;
            }
        }
        break;
    }
    case MsgId::kSceneObjectLeave:
        // Both keepers read the list; neither gets a list cut short.
        if (!IdListIsWhole(payload, length, id))
            break;
        if (CZoneManager* zones = CZoneManager::GetInstance())
            zones->MessageProc(id, payload, length);
        if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance())
            world->MessageProc(id, payload, length);
        break;
    default:
        break;
    }
}

void CGameWorld::_MessageResRoundProc(const void* payload, unsigned int length)
{
    if (!payload)
        length = 0;
    CDataParse in(payload, length);
    // Filled by the sections in turn, appear records before the leave list of each sort. The chain
    // below stops at the first section that fails, since the start of the next one is then
    // unknown.
    MessageList messages;
    // The sections follow each other without lengths: the first record the
    // batch ends inside ends the split, and only the whole records before it
    // are posted.
    const bool whole = SplitRecords(in, MsgId::kPlayerAppear, &CopyPlayer, messages) &&
                       SplitRemovals(in, MsgId::kPlayerLeave, messages) &&
                       SplitRecords(in, MsgId::kMonsterAppear, &CopyMonster, messages) &&
                       SplitRemovals(in, MsgId::kMonsterLeave, messages) &&
                       SplitRecords(in, MsgId::kGoodsAppear, &CopyGoods, messages) &&
                       SplitRemovals(in, MsgId::kGoodsLeave, messages) &&
                       SplitRecords(in, MsgId::kPetAppear, &CopyPet, messages) &&
                       SplitRemovals(in, MsgId::kPetLeave, messages) &&
                       SplitRecords(in, MsgId::kNpcAppear, &CopyNpc, messages) &&
                       SplitRemovals(in, MsgId::kNpcLeave, messages) &&
                       SplitRecords(in, MsgId::kSceneObjectAppear, &CopySceneObject, messages) &&
                       SplitRemovals(in, MsgId::kSceneObjectLeave, messages);
    // A short batch is still used. With three players, no leavers and an end inside the second
    // monster, four messages are kept and posted below.
    if (!whole)
        ReportNoFileInfo("area batch cut short at byte %u of %u: %u whole messages kept", in.GetLength(), length,
                         static_cast<unsigned int>(messages.size()));
    // Posted last first, each to the front: they wait at the head in batch order.
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        SendHighPRIMsg(it->first, it->second->GetData(), static_cast<unsigned int>(it->second->GetLength()));
}

void CGameWorld::_CreateRoundPlayer(CDataParse& in)
{
    // The reader is not rewound here: Init is given the id and continues right after it, unlike
    // the template path.
    const unsigned long long id = in.ReadINT_64();
    CEntityManager* entities = CEntityManager::GetInstance();
    if (in.Failed() || !entities) {
        Sarnik::CLog::Log(kLog, "player appear record without id or registry, dropped");
        return;
    }
    // A player already on the map is left as it is; the record does not refresh it.
    if (entities->GetEntity(id))
        return;
    CPlayer* player = new CPlayer();
    player->Init(id, in);
    // Init registers the player; one the registry did not take is ours to delete.
    if (entities->GetEntity(id) != player) {
        // The pointer comparison above also catches another entity standing under this id, which
        // stays while the new player is deleted.
        ReportNoFileInfo("player %llu not registered by its appear record, dropped", id);
        delete player;
        return;
    }
    CCEntityChange event;
    event.llEntityId = id;
    event.cCode = 1;
    Raise(event);
    // The event's listeners may have removed it again.
    if (entities->GetEntity(id) == player)
        WalkThenStand(player);
}

void CGameWorld::_DelRoundPlayer(CDataParse& in)
{
    std::vector<unsigned long long> ids;
    // The ids are gathered first and removed afterwards, so a short list removes nobody.
    if (!ReadIdList(in, ids, MsgId::kPlayerLeave))
        return;
    for (unsigned long long id : ids)
        _DelRoundPlayer(id);
}

void CGameWorld::_DelRoundPlayer(unsigned long long id)
{
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    // Other players only: the hero (type 9) stays.
    if (entity && entity->ClassType() == ECT_PLAYER)
        entities->DeleteEntity(id);
}

void CGameWorld::_CreateResMonster(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    _CreateResMonster(in);
}

void CGameWorld::_CreateResMonster(CDataParse& in)
{
    SAppearHead head;
    if (!ReadAppearHead(in, "monster appear record without ids, registry or templates, dropped", head))
        return;
    // The monster is built before the check for a duplicate, unlike goods and NPCs.
    CEntity* monster = AsEntity(head.templates->CreateObject(ECT_MONSTER, head.templateId, &in), head.id);
    if (!monster) {
        Sarnik::CLog::Log(kLog, "monster create fail!!!, Templete id:%d,   instance id:%lld",
                          static_cast<int>(head.templateId), static_cast<long long>(head.id));
        return;
    }
    // If the id is taken, AddEntity is not tried: the monster on the map stays and the new one is
    // deleted.
    if (head.entities->GetEntity(head.id) || !head.entities->AddEntity(monster)) {
        delete monster;
        return;
    }
    // The cast is not checked at run time, so whatever the ECT_MONSTER templates build must derive
    // from CMover.
    WalkThenStand(static_cast<CMover*>(monster));
}

void CGameWorld::_DelResMonster(const void* payload, unsigned int length)
{
    // The whole-list check uses another reader, so this one still stands at the count afterwards.
    CDataParse in(payload, payload ? length : 0);
    // Checked whole first, then read id by id.
    if (!IdListIsWhole(payload, length, MsgId::kMonsterLeave))
        return;
    const unsigned short count = in.ReadUINT16();
    for (unsigned int i = 0; i < count; ++i)
        _DelResMonster(in);
}

void CGameWorld::_DelResMonster(CDataParse& in)
{
    const unsigned long long id = in.ReadINT_64();
    if (in.Failed())
        return;
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    // Unlike the player and NPC removals, an unknown id is logged here. The rest of the list still
    // goes on.
    if (!entity) {
        Sarnik::CLog::Log(kLog, "the monster(%lld) is not exit when want to delete it in entityMgr.",
                          static_cast<long long>(id));
        return;
    }
    // An id that belongs to the hero, a player or a pet is refused, so a monster list removes
    // nothing but monsters.
    if (entity->ClassType() != ECT_MONSTER) {
        Sarnik::CLog::Log(kLog, "the monster(%lld) is not monster when want to delete it, get type:%d.",
                          static_cast<long long>(id), static_cast<int>(entity->ClassType()));
        return;
    }
    entities->DeleteEntity(id);
}

bool CGameWorld::_CreatResRoundGoods(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    return _CreatResRoundGoods(in);
}

bool CGameWorld::_CreatResRoundGoods(CDataParse& in)
{
    SAppearHead head;
    if (!ReadAppearHead(in, "goods record without ids, registry or templates, dropped", head))
        return false;
    // Tested before anything is built, so a repeated record costs no object and answers false.
    if (head.entities->GetEntity(head.id))
        return false;
    CEntity* goods = AsEntity(head.templates->CreateObject(ECT_SCENEITEM, head.templateId, &in), head.id);
    if (!goods) {
        Sarnik::CLog::Log("BackPackage.log", "CBackPackage::_AddItem creat item fail!!!");
        return false;
    }
    // The registry did not take the goods, so they are still ours to delete.
    if (!head.entities->AddEntity(goods)) {
        delete goods;
        return false;
    }
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // The sound needs the settings object, which holds both the switch and the path, and goods of
    // template 1011. The answer is true with or without it.
    if (settings && !settings->getClientValue(CLIENT_SOUND_OFF) &&
        head.templateId == static_cast<unsigned int>(kDropSoundTemplate))
        engine::AudioEngine::getInstance()->playEffect(settings->GetAudioPath(AUDIO_DROP));
    return true;
}

void CGameWorld::_DeleteResRoundGoods(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    _DeleteResRoundGoods(in);
}

void CGameWorld::_DeleteResRoundGoods(CDataParse& in)
{
    std::vector<unsigned long long> ids;
    if (!ReadIdList(in, ids, MsgId::kGoodsLeave))
        return;
    for (unsigned long long id : ids)
        DeleteUnlessHero(id);
}

void CGameWorld::_OnServPetAppear(CDataParse& in)
{
    SAppearHead head;
    if (!ReadAppearHead(in, "pet appear record without ids, registry or templates, dropped", head))
        return;
    // A pet already on the map is refreshed from the record, which the rewound reader offers from
    // its first byte. Any other entity under that id is kept and the record is dropped.
    if (CEntity* present = head.entities->GetEntity(head.id)) {
        if (present->ClassType() == ECT_PET)
            present->InitInstance(&in);
        else
            ReportNoFileInfo("原来实体[%lli]未删除", static_cast<long long>(head.id));
        return;
    }
    CEntity* pet = AsEntity(head.templates->CreateObject(ECT_PET, head.templateId, &in), head.id);
    if (!pet) {
        ReportNoFileInfo("添加实体[%lli]到客户端时, 根据模板ID[%d]创建实例对象失败", static_cast<long long>(head.id),
                         static_cast<int>(head.templateId));
        return;
    }
    // False leaves the pet with us. It is deleted before the log line, which uses only the ids
    // from the head.
    if (!head.entities->AddEntity(pet)) {
        delete pet;
        ReportNoFileInfo("添加实体[%lli](模板ID[%d])到实体管理器失败", static_cast<long long>(head.id),
                         static_cast<int>(head.templateId));
    }
}

void CGameWorld::_OnServPetDisapper(CDataParse& in)
{
    std::vector<unsigned long long> ids;
    if (!ReadIdList(in, ids, MsgId::kPetLeave))
        return;
    for (unsigned long long id : ids) {
        // Removal comes first, so listeners find the pet gone. The event follows for every id in
        // the list, even one that was not on the map.
        DeleteUnlessHero(id);
        CPetLeaveMap event;
        event.llPetId = id;
        Raise(event);
    }
}

void CGameWorld::_CreateRoundNpc(CDataParse& in)
{
    SAppearHead head;
    if (!ReadAppearHead(in, "npc appear record without ids, registry or templates, dropped", head))
        return;
    // The NPC table's ids are signed.
    const int templateId = static_cast<int>(head.templateId);
    // Hidden templates are dropped before the registry is asked or an object is built.
    if (templateId >= kHiddenNpcFirst && templateId <= kHiddenNpcLast)
        return;
    if (head.entities->GetEntity(head.id))
        return;
    CEntity* npc = AsEntity(head.templates->CreateObject(ECT_NPC, head.templateId, &in), head.id);
    if (!npc) {
        Sarnik::CLog::Log(kLog, "npc creat fail!!!");
        return;
    }
    // No way points are walked here; an NPC the registry refuses is deleted at once.
    if (!head.entities->AddEntity(npc))
        delete npc;
}

void CGameWorld::_DelResNpc(unsigned long long id)
{
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    // Nothing is announced for an id that is unknown or not an NPC.
    if (!entity || entity->ClassType() != ECT_NPC)
        return;
    // The reverse of the pet order: the event carries the template id, which has to be read while
    // the NPC exists, so it is raised before the removal. Afterwards only the id is used, never
    // the entity pointer.
    CNpcLeaveMap event;
    event.nTempleteId = entity->GetTempleteId();
    Raise(event);
    // The event's listeners may have removed it already.
    entities->DeleteEntity(id);
}

} // namespace Dax
