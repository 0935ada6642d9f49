/*
 * Routes mount messages from the interface and the server to the panels it owns, and copies server
 * results into the hero's role object. Payloads are read in full and length-checked before
 * anything is changed, so a short message is logged and dropped whole. A full record replaces the
 * hero's mount record, and then the open panels and the public dispatcher are told. Update drives
 * the riding countdown, the open panels and the late-day bless warning. The presage listeners add
 * or remove to-do reminders from the hero's current state, and a tap on one leads back to the
 * advancement window through a server request.
 */
#include "Logic/Mount/HorseLogic.h"

#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "Activity/HorseUpActivity.h"
#include "Activity/MapSearch.h"
#include "Activity/StateActivity.h"
#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Config/UITextFormat.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Node.h"
#include "Logic/Mount/HorseLayerUp.h"
#include "Logic/Mount/HorseNotice.h"
#include "Logic/Mount/HorseSkillUpPanel.h"
#include "Logic/Mount/NextHorse.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "Engine/Log.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CHorseLogic::kCountdownLayout = "ui/task_collect.ui";

namespace {

const char* const kLog = "HorseLogic";
const int kSkillEntryBytes = 10;  // INT16 level, INT id, INT exp
// The smallest equipment entry: ids, level, count 0, bind, expiry, the dropped byte.
const int kEquipEntryBytes = 8 + 4 + 1 + 2 + 1 + 8 + 1;
// Equipment kinds are turned into slots by subtracting this: kind 20 goes to slot 0, while kind 19
// gives -1 and is refused.
const int kFirstMountKind = 20;

// Both statics live outside the object, so destroying and creating CHorseLogic again keeps the
// timer and the warned flag. ResetDailyCheck is the explicit way to clear them.
float s_fCheckTimer = 0.f;
bool s_bBlessWarned = false;

void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    if (payload)
        SendMsg(id, payload->GetData(), static_cast<unsigned int>(payload->GetLength()));
    else
        SendMsg(id, nullptr, 0);
}

// The id itself, pushed as an int, is the whole body of these requests; nothing else goes with it.
void Request(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Null when there is no hero, when the hero has no mount record, or when the record is of another
// type, since dynamic_cast passes a null through and fails on a mismatch. Callers need just the
// one test.
SRoleHorseInfo* HeroHorse()
{
    CRole* hero = CRole::GetInstance();
    return hero ? dynamic_cast<SRoleHorseInfo*>(hero->GetHorseInfo()) : nullptr;
}

// The parser's GetLength is used as the number of bytes consumed so far. With 40 bytes sent and 15
// read, 25 are left. Once the position reaches or passes the end the answer is 0, as the unsigned
// subtraction would otherwise wrap to a huge number and let any count through.
unsigned int Left(const CDataParse& in, unsigned int length)
{
    return in.GetLength() >= length ? 0u : length - in.GetLength();
}

// One equipment entry as sent, before anything is built from it.
struct SEquipEntry {
    unsigned long long instanceId = 0;
    int templateId = 0;
    unsigned char level = 0;
    // Signed, so that a negative count on the wire is seen as negative and rejected before it is
    // used as a size.
    short appendCount = 0;
    std::vector<std::pair<int, int>> attributes;
    unsigned char bound = 0;
    long long expiry = 0;
};

// The caller owns the returned piece. Null means the template is unknown, the object could not be
// created, or it was created as something other than equipment.
CEquipment* BuildEquipment(const SEquipEntry& e)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(e.templateId)) : nullptr;
    if (!templet)
        return nullptr;
    ITemplet* built =
        templates->CreateObjectBySpcTP(ECT_EQUIPMENT, static_cast<unsigned long>(e.templateId), ECT_ITEM, nullptr);
    if (!built)
        return nullptr;
    // The type is checked before the static_cast below, which checks nothing itself. An object of
    // another type is deleted here because no one else holds it yet.
    if (!built->Isa(ECT_EQUIPMENT)) {
        delete built;
        return nullptr;
    }
    CEquipment* item = static_cast<CEquipment*>(built);
    item->SetItemInstanceID(e.instanceId);
    item->SetIntensifyLV(e.level);
    if (e.appendCount == CHorseLogic::kMaxAppend)
        item->SetFullAppend(1);
    item->SetAttributs(static_cast<unsigned char>(e.appendCount));
    // Emptied before the loop so that the piece ends up with just the attributes sent, not with
    // those added to whatever it was created with.
    item->ClearExpandAttribute();
    for (const std::pair<int, int>& a : e.attributes)
        item->AddExpandAttribute(a.first, a.second);
    item->SetIsBind(e.bound);
    item->SetLostTime(e.expiry);
    return item;
}

} // namespace

// Three handlers listen to the same presage event, so one check round decides the training, bless
// and stage-up reminders independently. A dispatcher that does not exist yet at this point is
// skipped and not tried again later.
CHorseLogic::CHorseLogic()
{
    if (CPresageLogic* presage = CPresageLogic::GetInstance()) {
        m_listeners.Listen(presage, this, &CHorseLogic::OnNotifyCheck);
        m_listeners.Listen(presage, this, &CHorseLogic::OnBlessCheck);
        m_listeners.Listen(presage, this, &CHorseLogic::OnStageUpCheck);
    }
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_listeners.Listen(bus, this, &CHorseLogic::OnClickCheck);
        m_listeners.Listen(bus, this, &CHorseLogic::MapChange);
    }
}

CHorseLogic::~CHorseLogic()
{
    // Listeners go first, so no event can reach a handler while the panels below are being torn
    // down.
    m_listeners.Clear();
    _DestroyHorseSkillUpPanel();
    _DestroyNextHorsePanel();
    _DestroyHorseLayerUp();
    CloseHorseNoticeUI();
    m_progressWindow.Close();
}

CHorseLogic* CHorseLogic::Create() { return CSingleton<CHorseLogic>::Create(); }

// Returns 1 for every id, known or not, so the result does not tell the caller whether the message
// was handled or its payload was accepted.
int CHorseLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // A null payload with a non-zero length would make the size checks below pass, so the length
    // is forced to agree with the missing bytes.
    if (!payload)
        length = 0;
    // The whole id range means the same here: refresh the cooldowns if the skill panel is open.
    // The payload is not looked at.
    if (id >= MsgId::kHorseSkillCdFirst && id <= MsgId::kHorseSkillCdLast) {
        if (m_pSkillUpPanel)
            m_pSkillUpPanel->UpdateSkillUpCd();
        return 1;
    }
    switch (id) {
    case MsgId::kHorseSkillPanelClose:
        _DestroyHorseSkillUpPanel();
        break;
    case MsgId::kNextHorseOpen:
        _CreateNextHorsePanel();
        break;
    case MsgId::kNextHorseClose:
        _DestroyNextHorsePanel();
        break;
    case MsgId::kNextHorseSkillScroll:
        // Two floats are needed, x then y; extra bytes are ignored. They are copied out with
        // memcpy because the payload pointer need not be aligned for a float.
        if (length >= 2 * sizeof(float)) {
            float at[2];
            std::memcpy(at, payload, sizeof(at));
            SetSkillScrollPos(at[0], at[1]);
        } else {
            engine::Log::print(kLog, "254 of %u bytes dropped", length);
        }
        break;
    case MsgId::kHorseLayerUpClose:
        _DestroyHorseLayerUp();
        break;
    case MsgId::kHorseBlessNoticeClose:
        if (m_pHorseLayerUp)
            m_pHorseLayerUp->CloseBlessNotice();
        break;
    case MsgId::kHorseNoticeOpen:
        OpenHorseNoticeUI();
        break;
    case MsgId::kHorseNoticeClose:
        CloseHorseNoticeUI();
        break;
    case MsgId::kHorseInfo:
        _ResHorseInfo(payload, length);
        break;
    case MsgId::kRideCountdown:
        _OnCountdownMsg(payload, length);
        break;
    case MsgId::kRideState:
        _OnRideStateMsg(payload, length);
        break;
    case MsgId::kHorseLayerUpOpen:
        _OnLayerUpOpenMsg(payload, length);
        break;
    case MsgId::kHorseAdvanceResult:
        _OnAdvanceResultMsg(payload, length);
        break;
    case MsgId::kHorseSkillList:
    case MsgId::kHorseSkillOne:
        _OnSkillMsg(id, payload, length);
        break;
    case MsgId::kHorseSkillPanelOpen:
        _OnSkillPanelMsg(payload, length);
        break;
    default:
        break;
    }
    return 1;
}

// ---- 126101 ----

bool CHorseLogic::ReadHorseInfo(const void* payload, unsigned int length, unsigned long long& roleId,
                                std::unique_ptr<SRoleHorseInfo>& out, std::vector<SHorseSkillInfo>* sent)
{
    // The length is zeroed for a null payload here as well, since a caller can reach this method
    // without passing through MessageProc.
    CDataParse in(payload, payload ? length : 0);
    const unsigned long long role = in.ReadINT_64();
    std::unique_ptr<SRoleHorseInfo> record(new SRoleHorseInfo());
    record->nHorseLayer = in.ReadINT16();
    record->nHorseGrade = in.ReadINT16();
    record->cKeptByte = static_cast<signed char>(in.ReadINT8());

    // The count is checked against the remaining bytes before the vector is sized, so a bad count
    // cannot cause a large allocation. Three skills need 30 bytes. The largest 16-bit count gives
    // 655350, which stays well within 32 bits.
    const unsigned int skills = in.ReadUINT16();
    if (in.Failed() || skills * kSkillEntryBytes > Left(in, length)) {
        engine::Log::print(kLog, "126101 of %u bytes: %u skills do not fit, dropped", length, skills);
        return false;
    }
    std::vector<SHorseSkillInfo> skillList(skills);
    for (SHorseSkillInfo& s : skillList) {
        s.nSkillLevel = in.ReadINT16();
        s.nSkill = in.ReadINT();
        s.nExp = in.ReadINT();
    }

    const unsigned int equips = in.ReadUINT16();
    // This is a lower bound, as each entry may also carry appends. Two entries need at least 2 *
    // 25 = 50 bytes; the appends are checked entry by entry in the loop.
    if (in.Failed() || equips * kEquipEntryBytes > Left(in, length)) {
        engine::Log::print(kLog, "126101 of %u bytes: %u equipment entries do not fit, dropped", length, equips);
        return false;
    }
    std::vector<SEquipEntry> entries(equips);
    for (SEquipEntry& e : entries) {
        e.instanceId = in.ReadINT_64();
        e.templateId = in.ReadINT();
        e.level = in.ReadINT8();
        // Each append takes two bytes, a type and a value, so a count of 3 needs 6 bytes to
        // remain. A refused count drops the whole message, because the start of the next field
        // could no longer be found.
        e.appendCount = in.ReadINT16();
        // Only the bytes bound the count: more than six is kept as sent, like any worn piece.
        if (in.Failed() || e.appendCount < 0 || static_cast<unsigned int>(e.appendCount) * 2u > Left(in, length)) {
            engine::Log::print(kLog, "126101 of %u bytes: an append count of %d, dropped", length, e.appendCount);
            return false;
        }
        for (int i = 0; i < e.appendCount; ++i) {
            const int type = in.ReadUINT8();
            const int value = in.ReadUINT8();
            e.attributes.push_back(std::make_pair(type, value));
        }
        e.bound = in.ReadUINT8();
        e.expiry = static_cast<long long>(in.ReadINT_64());
        // Read and discarded to keep the position right: without it the next entry, or the bless
        // value after the last one, would start one byte early.
        in.ReadINT8();
    }

    SRoleHorseInfo& r = *record;
    r.nBlessValue = in.ReadINT();
    r.nKeptInt2 = in.ReadINT();
    r.nKeptShort2 = in.ReadINT16();
    r.nKeptShort3 = in.ReadINT16();
    r.cBoxNum = in.ReadUINT8();
    r.nCoolDown1 = in.ReadINT();
    r.nCoolDown2 = in.ReadINT();
    r.nKeptInt = in.ReadINT();
    r.nHorseduangu = in.ReadINT16();
    // The last point of failure. No equipment has been built yet, so returning here leaves nothing
    // to free but the record, and the caller's outputs are still untouched.
    if (in.Failed()) {
        engine::Log::print(kLog, "126101 of %u bytes is short, dropped", length);
        return false;
    }

    for (const SHorseSkillInfo& s : skillList)
        InsertSkill(r, s);
    for (const SEquipEntry& e : entries) {
        // An unknown template skips its own entry only: the fields after it were read
        // from their places already.
        CEquipment* item = BuildEquipment(e);
        if (!item) {
            engine::Log::print(kLog, "126101: mount equipment of template %d cannot be made, skipped", e.templateId);
            continue;
        }
        // In 64 bits: a kind from the item table may lie anywhere in the int's range.
        const long long slot = static_cast<long long>(item->GetKind()) - kFirstMountKind;
        if (slot < 0 || slot >= SPlayHorseInfo::kEquipSlots) {
            delete item;
            continue;
        }
        // Two entries of the same kind share a slot and the later one wins. The earlier piece is
        // deleted first, as the slot holds the only pointer to it.
        delete r.pHorseEquip[slot];
        r.pHorseEquip[slot] = item;
    }
    roleId = role;
    out = std::move(record);
    if (sent)
        *sent = std::move(skillList);
    return true;
}

// Keeps the list ordered by inserting before the first skill whose show grade and open grade are
// both at least as high. With entries at 1/1 and 3/3, a 2/2 skill lands between them; an equal one
// goes in front of the existing entry. If no entry qualifies it is appended, and a skill without a
// table row is left out.
void CHorseLogic::InsertSkill(SRoleHorseInfo& record, const SHorseSkillInfo& skill)
{
    CHorseDataMgr* table = CHorseDataMgr::GetInstance();
    const SHorseSkill* row = table ? table->GetHorseSkill(skill.nSkill) : nullptr;
    if (!row)
        return;
    std::vector<SHorseSkillInfo>& list = record.vSkillList;
    for (auto it = list.begin(); it != list.end(); ++it) {
        const SHorseSkill* other = table->GetHorseSkill(it->nSkill);
        if (other && other->cShowGrade >= row->cShowGrade && other->cOpenGrade >= row->cOpenGrade) {
            list.insert(it, skill);
            return;
        }
    }
    list.push_back(skill);
}

// A role id of 0 also counts as the hero's. The update event is dispatched for another role's
// record too, so its listeners cannot take it as proof that the hero's record changed.
void CHorseLogic::_ResHorseInfo(const void* payload, unsigned int length)
{
    unsigned long long role = 0;
    std::unique_ptr<SRoleHorseInfo> record;
    std::vector<SHorseSkillInfo> sent;
    if (!ReadHorseInfo(payload, length, role, record, &sent))
        return;
    CRole* hero = CRole::GetInstance();
    // Another role's record is not kept; the panels still refresh.
    if (hero && (role == 0 || role == hero->GetEntityID())) {
        // Every entry as sent, a dropped one too: the last rise read is the one played.
        if (m_pSkillUpPanel)
            for (const SHorseSkillInfo& s : sent)
                m_pSkillUpPanel->LeveRecord(s.nSkill, s.nSkillLevel);
        // Ownership leaves the unique_ptr here and record is empty afterwards, which is why the
        // new data is read back through HeroHorse below.
        hero->SetHorseInfo(record.release());
        // The reminder's text is made with the record, not in a later round.
        CPresageLogic* presage = CPresageLogic::GetInstance();
        if (const SRoleHorseInfo* horse = HeroHorse())
            if (presage)
                _TrainText(*presage, *horse);
    }
    _UpdateHorseSkillUpPanel();
    _UpdateHorseLayerUp();
    CHorseInfoUpdate update;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(update);
}

// ---- 126103 ----

void CHorseLogic::_OnRideStateMsg(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned long long playerId = in.ReadINT_64();
    const short horseId = in.ReadINT16();
    const unsigned char ride = in.ReadUINT8();
    if (in.Failed()) {
        engine::Log::print(kLog, "126103 of %u bytes dropped", length);
        return;
    }
    // The hero may be missing from the entity registry, so a matching id falls back to the hero
    // object. An unknown id, or an entity that is not a player, ends the handling before the
    // countdown is touched.
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(playerId) : nullptr;
    CRole* hero = CRole::GetInstance();
    if (!entity && hero && hero->GetEntityID() == playerId)
        entity = hero;
    if (!entity || !entity->Isa(ECT_PLAYER))
        return;
    // Any player's mount-up ends a running countdown.
    if (ride == 1)
        _CloseCountdown();
    _ResRidingState(playerId, horseId, ride);
    if (!hero || hero->GetEntityID() != playerId)
        return;
    // The HUD's mount button shows mount or dismount after it.
    CUpOrDownEvent event;
    event.cState = ride;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// Takes the new total and overwrites the old one, unlike _OnAdvanceResultMsg, which adds a gain to
// it.
void CHorseLogic::OnAdvanceResult(int bless)
{
    if (CRole* hero = CRole::GetInstance())
        hero->SetHorseAdvancedBless(bless);
}

int CHorseLogic::GetBless() const
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetHorseAdvancedBless() : 0;
}

void CHorseLogic::SetBoxNum(unsigned char box)
{
    if (CRole* hero = CRole::GetInstance())
        hero->SetRoleHorseBoxNum(box);
}

void CHorseLogic::SetCoolDowns(int first, int second)
{
    if (CRole* hero = CRole::GetInstance())
        hero->SetRoleHorseCdInfo(first, second);
}

// The range is tested while the state is still an int. Narrowed first, 256 would become 0 and be
// taken for a dismount.
void CHorseLogic::OnRideState(int state, short horseId)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || state < 0 || state > 1)
        return;
    _ResRidingState(hero->GetEntityID(), horseId, static_cast<unsigned char>(state));
}

void CHorseLogic::_ResRidingState(unsigned long long playerId, short horseId, unsigned char ride)
{
    if (ride > 1)
        return;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(playerId) : nullptr;
    CRole* hero = CRole::GetInstance();
    if (!entity && hero && hero->GetEntityID() == playerId)
        entity = hero;
    CPlayer* player = entity && entity->Isa(ECT_PLAYER) ? dynamic_cast<CPlayer*>(entity) : nullptr;
    if (!player)
        return;
    // The travel mark has to be found before the activities are inserted below, because they go to
    // the front of the queue and the map search would then no longer be the current one.
    CActivity* head = player->GetCurActivity();
    CMapSearch* travel =
        head && head->GetActivityType() == EActivity_MapSearch ? dynamic_cast<CMapSearch*>(head) : nullptr;
    COtherShow* mark = travel ? travel->GetAniOtherShow() : nullptr;
    engine::Node* markNode = mark ? mark->GetNode() : nullptr;
    if (ride == 1) {
        // The second insertion ends up in front of the first, so the mount-up activity comes ahead
        // of the state activity. That one is built from the state and action the player has now,
        // before mounting can change them.
        CActivityManage& queue = player->GetActivityMgr();
        queue.InsertFrontAct(new CStateActivity(player, player->GetState(), player->GetActionID()));
        queue.InsertFrontAct(new CHorseUpActivity(player, horseId));
        if (markNode)
            markNode->setPosition(engine::Vec2(0.f, PixelToPhysical(40.f)));
    } else {
        player->HorseDown();
        if (markNode)
            markNode->setPosition(engine::Vec2(0.f, 0.f));
    }
}

// ---- the riding countdown (126102) ----

void CHorseLogic::_OnCountdownMsg(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int seconds = in.ReadUINT8();
    if (in.Failed()) {
        engine::Log::print(kLog, "126102 of %u bytes dropped", length);
        return;
    }
    _StartCountdown(seconds);
}

// A countdown already on screen is restarted in place: the bar goes back to 0 and the new duration
// counts from now. The window is not loaded or moved again, so the upward shift below is applied
// once per window and does not add up.
void CHorseLogic::_StartCountdown(int seconds)
{
    if (m_progressWindow.IsPlaced() && m_pRideProgress) {
        m_pRideProgress->SetPercentage(0.f);
        m_fDuration = static_cast<float>(seconds);
        m_fElapsed = 0.f;
        return;
    }
    if (!m_progressWindow.Load(kCountdownLayout)) {
        engine::Log::print(kLog, "CHorseLogic: %s cannot be built, no countdown", kCountdownLayout);
        return;
    }
    m_progressWindow.Bind("currency_frame_load1", m_pRideProgress);
    m_progressWindow.Bind("currency_frame_loadground1", m_pProgressBack);
    // Both widgets are required. If either is missing the loaded window is closed again, so the
    // next countdown message starts from a fresh load.
    if (!m_progressWindow.AllBound()) {
        engine::Log::print(kLog, "CHorseLogic: the countdown bar or its background is missing, no countdown");
        m_progressWindow.Close();
        return;
    }
    CWidgetForm* window = m_progressWindow.GetWindow();
    window->setVisible(true);
    const engine::Vec2 at = window->getPosition();
    window->setPosition(engine::Vec2(at.x, at.y + PixelToPhysical(30.f)));
    if (!m_progressWindow.Place(1000))
        return;
    m_fDuration = static_cast<float>(seconds);
    m_fElapsed = 0.f;
    m_pRideProgress->SetPercentage(0.f);
    m_pRideProgress->SetProcessType(0);
}

void CHorseLogic::_CloseCountdown()
{
    if (!m_progressWindow.GetWindow())
        return;
    m_progressWindow.Close();
    m_fElapsed = 0.f;
    m_fDuration = 0.f;
}

// Nothing advances while the hero is mounted or the duration is zero, which also keeps the
// division below from dividing by zero. Two seconds into a five-second countdown the bar stands at
// 2 / 5 * 100 = 40 percent. On reaching the duration the window closes instead of showing a full
// bar.
void CHorseLogic::_UpdateProgress(float dt)
{
    CRole* hero = CRole::GetInstance();
    if ((hero && hero->GetHorseID() != 0) || m_fDuration == 0.f)
        return;
    m_fElapsed += dt;
    if (!m_pRideProgress)
        return;
    if (m_fElapsed >= m_fDuration) {
        _CloseCountdown();
        return;
    }
    m_pRideProgress->SetPercentage(m_fElapsed / m_fDuration * 100.f);
}

// ---- the other server messages ----

void CHorseLogic::_OnLayerUpOpenMsg(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    // The two values are not used; reading them just makes sure that the message is long enough.
    in.ReadINT();
    in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kLog, "126104 of %u bytes dropped", length);
        return;
    }
    // The window is opened at once from the record already held. When a new mount record arrives,
    // _ResHorseInfo refreshes the window through _UpdateHorseLayerUp.
    ReqGetHorseInfo();
    _DestroyNextHorsePanel();
    _CreateHorseLayerUp();
}

void CHorseLogic::_OnAdvanceResultMsg(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned char success = in.ReadINT8();
    const int gained = in.ReadINT();
    const char kind = static_cast<char>(in.ReadINT8());
    const int experience = in.ReadINT();
    const int itemId = in.ReadINT();
    const int count = in.ReadINT();
    const int money = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kLog, "126105 of %u bytes dropped", length);
        return;
    }
    // A success adds no bless here and shows no gain or cost notices. The automatic-purchase
    // setting is cleared even when the window is closed; the window, if open, stops its automatic
    // run before playing the animation.
    if (success != 0) {
        if (CSystemSetting* settings = CSystemSetting::GetInstance())
            settings->ClearAutoBuy();
        if (m_pHorseLayerUp) {
            m_pHorseLayerUp->StopAutoAdvanced();
            m_pHorseLayerUp->ShowUpSuccess();
        }
        return;
    }
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    // Held to int: a server sum past its ends stays at the end.
    const long long total = static_cast<long long>(hero->GetHorseAdvancedBless()) + gained;
    // The sum is made in 64 bits, so it cannot overflow before the test: 2147483640 plus a gain of
    // 10 is held at 2147483647.
    hero->SetHorseAdvancedBless(total > 0x7FFFFFFFLL ? 0x7FFFFFFF
                                : total < -0x7FFFFFFFLL - 1 ? -0x7FFFFFFF - 1
                                                            : static_cast<int>(total));
    if (m_pHorseLayerUp) {
        // The bar takes the stored, clamped total, while the notice shows the gain as sent.
        // DoAutoAdvanced comes last, after the bless value and the notices of this attempt are in
        // place.
        m_pHorseLayerUp->SetBless(hero->GetHorseAdvancedBless());
        m_pHorseLayerUp->ShowBlessAddNotice(gained);
        m_pHorseLayerUp->ShowExpAddNotice(kind, experience);
        m_pHorseLayerUp->ShowCostNotice(static_cast<char>(success), itemId, count, money);
        m_pHorseLayerUp->DoAutoAdvanced();
    }
}

void CHorseLogic::_OnSkillMsg(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    // This byte is not used, but it must be consumed so that the count or the first entry is read
    // from its place.
    in.ReadINT8();
    unsigned int n = 1;
    // The list message carries a 16-bit count, whereas the single-skill message goes straight to
    // its one entry, so n stays 1.
    if (id == MsgId::kHorseSkillList)
        n = in.ReadUINT16();
    if (in.Failed() || n * kSkillEntryBytes > Left(in, length)) {
        engine::Log::print(kLog, "%u of %u bytes dropped", id, length);
        return;
    }
    std::vector<SHorseSkillInfo> entries(n);
    for (SHorseSkillInfo& s : entries) {
        s.nSkillLevel = in.ReadINT16();
        s.nSkill = in.ReadINT();
        s.nExp = in.ReadINT();
    }
    if (in.Failed()) {
        engine::Log::print(kLog, "%u of %u bytes dropped", id, length);
        return;
    }
    if (!m_pSkillUpPanel)
        return;
    for (const SHorseSkillInfo& s : entries)
        m_pSkillUpPanel->UpdateSkillList(s);
}

// The payload is checked before the panel is created, so a short message opens nothing. If the
// panel already exists it is kept and given the new count and costs.
void CHorseLogic::_OnSkillPanelMsg(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const char count = static_cast<char>(in.ReadINT8());
    const int rodCost = in.ReadINT();
    const int penteCost = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kLog, "126113 of %u bytes dropped", length);
        return;
    }
    _CreateHorseSkillUpPanel();
    if (m_pSkillUpPanel)
        m_pSkillUpPanel->OpenSkillUpPanel(count, rodCost, penteCost);
}

void CHorseLogic::ReqGetHorseInfo() { Request(MsgId::kHorseInfoAsk); }

// ---- panels ----

void CHorseLogic::_CreateHorseSkillUpPanel()
{
    if (m_pSkillUpPanel)
        return;
    // A window that cannot be built leaves the panel inert (every step that reads a
    // widget does nothing) until 245 takes it away.
    m_pSkillUpPanel.reset(new CHorseSkillUpPanel());
    m_pSkillUpPanel->Init();
}

void CHorseLogic::_DestroyHorseSkillUpPanel() { m_pSkillUpPanel.reset(); }

void CHorseLogic::_CreateNextHorsePanel()
{
    // The next-mount panel is not opened over the skill panel, and a second open message leaves
    // the existing one as it is.
    if (m_pNextHorse || m_pSkillUpPanel)
        return;
    m_pNextHorse.reset(CNextHorse::Create());
}

void CHorseLogic::_DestroyNextHorsePanel() { m_pNextHorse.reset(); }

void CHorseLogic::SetSkillScrollPos(float x, float y)
{
    if (m_pNextHorse)
        m_pNextHorse->SetSkillScrollPos(x, y);
}

void CHorseLogic::_UpdateHorseSkillUpPanel()
{
    if (!m_pSkillUpPanel)
        return;
    m_pSkillUpPanel->UpdateSkillUpCd();
    m_pSkillUpPanel->UpdateSkillIcon();
}

void CHorseLogic::_CreateHorseLayerUp()
{
    // Create returns null when the window cannot be built. The pointer then stays empty, and the
    // next open message tries again.
    if (!m_pHorseLayerUp)
        m_pHorseLayerUp.reset(CHorseLayerUp::Create());
}

void CHorseLogic::_DestroyHorseLayerUp() { m_pHorseLayerUp.reset(); }

void CHorseLogic::_UpdateHorseLayerUp()
{
    if (m_pHorseLayerUp)
        m_pHorseLayerUp->UpdateHorseData();
}

void CHorseLogic::OpenHorseNoticeUI()
{
    if (!m_pHorseNotice)
        m_pHorseNotice.reset(new CHorseNotice());
    m_pHorseNotice->OpenUI();
}

void CHorseLogic::CloseHorseNoticeUI()
{
    if (!m_pHorseNotice)
        return;
    m_pHorseNotice->CloseUI();
    m_pHorseNotice.reset();
}

// ---- per frame and the daily warning ----

void CHorseLogic::Update(float dt)
{
    _UpdateProgress(dt);
    if (m_pSkillUpPanel)
        m_pSkillUpPanel->Update(dt);
    if (m_pHorseLayerUp)
        m_pHorseLayerUp->Update(dt);
    _CheckBless(dt);
}

// Warns once when the local time has reached the limit and bless is held. With a limit of 1320, a
// check at 22:00 opens the notice and sets the flag; a check at 00:05 sees minute 5, below the
// limit, and clears it for the new day. If no bless is held at the limit, the flag stays clear and
// a later check that day can still warn.
void CHorseLogic::_CheckBless(float dt)
{
    s_fCheckTimer += dt;
    if (s_fCheckTimer <= static_cast<float>(kCheckSeconds))
        return;
    s_fCheckTimer = 0.f;
    // The default applies when the constants table or its row is missing, so the check still works
    // without that data.
    int limit = kDefaultLimit;
    if (CGlobalData* constants = CGlobalData::GetInstance())
        if (const GlobalData* row = constants->GetGlobalData(kLimitConstant))
            limit = row->value;
    const int now = GetTodayMinutes();
    if (!s_bBlessWarned && now >= limit && GetBless() > 0) {
        s_bBlessWarned = true;
        Post(MsgId::kHorseNoticeOpen);
    } else if (s_bBlessWarned && now < limit) {
        s_bBlessWarned = false;
    }
}

void CHorseLogic::ResetDailyCheck()
{
    s_fCheckTimer = 0.f;
    s_bBlessWarned = false;
}

float CHorseLogic::GetCheckTimer() { return s_fCheckTimer; }
bool CHorseLogic::GetBlessWarned() { return s_bBlessWarned; }

// Minutes since local midnight, 0 to 1439: 22:30 gives 22 * 60 + 30 = 1350. A failed conversion
// returns 0 and so reads as midnight.
int CHorseLogic::GetTodayMinutes()
{
    const time_t now = static_cast<time_t>(os::WallMillis() / 1000);
    struct tm local;
    if (!localtime_r(&now, &local))
        return 0;
    return local.tm_hour * 60 + local.tm_min;
}

// ---- the to-do reminders ----

void CHorseLogic::OnNotifyCheck(CProphetNotifyCheck&)
{
    CPresageLogic* presage = CPresageLogic::GetInstance();
    CRole* hero = CRole::GetInstance();
    CGameGuide* guide = CGameGuide::GetInstance();
    if (!presage || !hero || !guide || !guide->GetFunIsOpen(kMountFunction))
        return;
    SRoleHorseInfo* horse = HeroHorse();
    if (!horse)
        return;
    // The reminder is withdrawn when the day's trainings are used up or the grade is below 5. Past
    // this test at least one training is left, so the text made below cannot show zero or less.
    if (horse->cBoxNum > kTrainsPerDay - 1 || horse->nHorseGrade < 5) {
        SendPresageDel(kRemindTrain);
        return;
    }
    SendPresageAdd(kRemindTrain, _TrainText(*presage, *horse));
}

// The text is formatted again just when the number left or the format string has changed. The
// result is a reference to a member, so its content changes with the next rebuild; copy it to keep
// it longer.
const std::string& CHorseLogic::_TrainText(const CPresageLogic& presage, const SRoleHorseInfo& horse)
{
    const int left = kTrainsPerDay - static_cast<int>(horse.cBoxNum);
    const std::string& format = presage.GetShowFormat(kRemindTrain);
    if (!m_bTrainTextMade || left != m_nTrainTextLeft || format != m_strTrainFormat) {
        m_bTrainTextMade = true;
        m_nTrainTextLeft = left;
        m_strTrainFormat = format;
        m_strTrainText = FormatUIValues(format, {left}, 1023);
    }
    return m_strTrainText;
}

void CHorseLogic::OnBlessCheck(CProphetNotifyCheck&)
{
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage)
        return;
    // Without a hero GetBless gives 0, so the reminder is removed in that case too.
    if (GetBless() != 0)
        SendPresageAdd(kRemindBless, presage->GetShowFormat(kRemindBless));
    else
        SendPresageDel(kRemindBless);
}

void CHorseLogic::OnStageUpCheck(CProphetNotifyCheck&)
{
    CPresageLogic* presage = CPresageLogic::GetInstance();
    CRole* hero = CRole::GetInstance();
    if (!presage)
        return;
    // An empty name, from a missing hero or from the hero itself, means there is no stage to
    // announce, and an earlier reminder is taken away.
    const std::string name = hero ? hero->GetNextHorseName() : std::string();
    if (name.empty()) {
        SendPresageDel(kRemindStageUp);
        return;
    }
    SendPresageAdd(kRemindStageUp, FormatUIText(presage->GetShowFormat(kRemindStageUp), {name}, 511));
}

void CHorseLogic::OnClickCheck(CPresageClick& event)
{
    // The event arrives for other reminders as well; a tap on the training reminder, for one, is
    // ignored here.
    const int sub = event.nId;
    if (sub != kRemindBless && sub != kRemindStageUp)
        return;
    Post(MsgId::kRowCharacterTap);
    // The page payload is a short with the tab followed by a bool, and the receiver has to read
    // them in that order.
    CDataBuff tab;
    tab.PushShort(kCharacterMountTab);
    tab.PushBool(true);
    Post(MsgId::kCharacterPanelPage, &tab);
    // The advancement window is not created here. It opens when kHorseLayerUpOpen arrives and
    // reaches _OnLayerUpOpenMsg.
    Request(MsgId::kHorseLayerUpAsk);
    // The reminder disappears at once, but the next check round adds it again if its condition
    // still holds.
    SendPresageDel(sub);
}

// A map change takes away the advancement window alone; the skill, next-mount and notice panels
// are left open.
void CHorseLogic::MapChange(CCMapChanged&) { _DestroyHorseLayerUp(); }

}  // namespace Dax
