/*
 * Turns server records and messages about players into attributes, looks and activities. Init
 * reads the appear record in its wire order, registers the player with the entity manager and then
 * builds the shows from the fields it has stored. Later messages enter through MessageProc, which
 * finds a handler in the Routes table; the handler parses the payload and leaves a verdict in
 * m_eRoute that decides whether CAttacher sees the message too. Attribute messages are turned into
 * differences, which _ChangeAttr applies and announces as events. Several handlers compare ids
 * with the hero's and act differently for that player.
 */
#include "Eneity/CPlayer.h"

#include <algorithm>
#include <vector>

#include "Activity/PlayerSitdownActivity.h"
#include "Activity/SitdownActivity.h"
#include "Activity/StateActivity.h"
#include "Config/CEquipment.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Engine/AudioEngine.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// The number is a message id in each call here, so a log line leads back to the message that was
// cut short or refused.
void Log(const char* what, unsigned int id) { CLoging::Inst().Log("Player.log", "%s %u", what, id); }

// Without a settings object a switch reads as off. Code that then needs the object itself, such as
// the level sound, has to test for it again.
bool ClientSwitch(CLIENT_VALUE bit) {
    CSystemSetting* setting = CSystemSetting::GetInstance();
    return setting && setting->getClientValue(bit);
}

// With no map loaded a tile counts as dry land.
bool TileIsWater(unsigned short x, unsigned short y) {
    GameMap* map = GameMap::GetInstance();
    return map && map->bIsWater(x, y);
}

// A difference as _ChangeAttr takes it: the low 32 bits carry the signed amount.
unsigned long long Amount(long long difference) { return static_cast<unsigned long long>(difference); }

// The attribute messages 1031xx: which attribute, which event kind, and for the
// three that carry a maximum, the maximum's attribute.
struct SAttrRow {
    unsigned int id;
    // The current value, also in the rows with a maximum: kPlayerHPMax has EPA_HP here and
    // EPA_MAXHP in the next field.
    EPlayerAttributes attr;
    EPlayerAttributes maxAttr;  // 0 when the message has no maximum
    int kind;                   // 0: no "DeffenderAttrChanged"
};

// An id routed to _OnAttrMsg but without a row here is passed on to CAttacher unread, so a new
// attribute message needs an entry both here and in Routes.
const SAttrRow kAttrRows[] = {
    {MsgId::kPlayerHP, EPA_HP, EPlayerAttributes(0), 1},
    {MsgId::kPlayerLevel, EPA_LEVEL, EPlayerAttributes(0), 4},
    {MsgId::kPlayerMP, EPA_MP, EPlayerAttributes(0), 2},
    {MsgId::kPlayerSP, EPA_SP, EPlayerAttributes(0), 3},
    {MsgId::kPlayerHPMax, EPA_HP, EPA_MAXHP, 1},
    {MsgId::kPlayerMPMax, EPA_MP, EPA_MAXMP, 2},
    {MsgId::kPlayerSPMax, EPA_SP, EPA_MAXSP, 3},
    {MsgId::kPlayerMoveSpeed, EPA_MOVESPEED, EPlayerAttributes(0), 0},
    {MsgId::kPlayerPKMode, EPA_PKMODE, EPlayerAttributes(0), 0},
};

const SAttrRow* FindAttrRow(unsigned int id) {
    for (const SAttrRow& row : kAttrRows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

// One set of hooks shared by all players and built at first use. A hook may be unset, so test it
// before calling it.
SPlayerLinks& CPlayer::Links() {
    static SPlayerLinks links;
    return links;
}

// Looks the hero up anew on each call, so no pointer is kept that could outlive the entity. The
// result is null without a link or manager, with hero id 0, or when the id is not registered as a
// player. The Isa test is what makes the cast valid.
CPlayer* CPlayer::Hero() {
    IHeroLink* link = GetHeroLink();
    CEntityManager* entities = CEntityManager::GetInstance();
    if (!link || !entities) return nullptr;
    const unsigned long long heroId = link->GetHeroID();
    if (heroId == 0) return nullptr;
    CEntity* hero = entities->GetEntity(heroId);
    return hero && hero->Isa(ECT_PLAYER) ? static_cast<CPlayer*>(hero) : nullptr;
}

// The equipment vector starts with kEquipSlots null entries, so a slot can be indexed before
// anything is worn and null means empty. Without a dispatcher the player simply listens to
// nothing.
CPlayer::CPlayer() : m_pGemMap(new GemMap()), m_vecEquip(kEquipSlots, nullptr) {
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_busListeners.Listen(bus, this, &CPlayer::_OnWearOrTakeOff);
        m_busListeners.Listen(bus, this, &CPlayer::_OnDressUpDataChange);
    }
}

// The listeners go first, so that no bus event reaches a player that is half torn down. The body
// show is given back with release, because others may hold it too; equipment, horse info and gems
// belong to the player alone and are deleted.
CPlayer::~CPlayer() {
    m_busListeners.Clear();
    if (m_pBodyShow) {
        m_pBodyShow->release();
        m_pBodyShow = nullptr;
    }
    // Taken by reference, so the slot itself becomes null once its item is gone. Empty slots are
    // fine, as deleting null does nothing.
    for (CEquipment*& item : m_vecEquip) {
        delete item;
        item = nullptr;
    }
    m_vecEquip.clear();
    delete m_pHorseInfo;
    m_pHorseInfo = nullptr;
    _RemoveGuildRelationMark();
    // The map holds plain pointers, so the gems have to be deleted before the map that leads to
    // them.
    for (GemMap::value_type& gem : *m_pGemMap) delete gem.second;
    delete m_pGemMap;
    m_pGemMap = nullptr;
}

// Reads nothing and reports success: a player gets its data from Init and from messages, not from
// a template.
bool CPlayer::InitTemplate(CDataParse& in) {
    (void)in;
    return true;
}

bool CPlayer::InitInstance(void* data) {
    (void)data;
    return true;
}

void CPlayer::Copy(ITemplet* templet) { (void)templet; }

// ---- attributes ----

void CPlayer::_SetSex(char sex) {
    // Any value other than 1 or 2 leaves the sex as it was.
    if (sex == 1 || sex == 2) m_cSex = sex;
}

void CPlayer::_SetPKState(unsigned char mode) {
    // Modes run from 0 to 3; a higher value keeps the old mode.
    if (mode <= 3) m_cPKState = mode;
}

// Messages carry absolute values turned into differences: the sum wraps back to
// the value sent instead of overflowing.
void CPlayer::_AddZhenQi(int d) {
    // Unsigned addition may wrap where signed may not. With 2000000000 held and -2000000000 sent,
    // the difference is -4000000000, whose low 32 bits are 294967296; the sum 2294967296 converts
    // back to -2000000000.
    m_nZhenQi = static_cast<int>(static_cast<unsigned int>(m_nZhenQi) + static_cast<unsigned int>(d));
}

// A negative difference arrives wrapped to 64 unsigned bits and still subtracts: 100 plus the cast
// of -30 gives 70.
void CPlayer::_AddExperience(unsigned long long d) { m_llExperience += d; }

// Summed in 64 bits, so the addition cannot overflow before the clamp to 0..65535: 65000 plus 1000
// gives 65535, and 10 minus 50 gives 0.
void CPlayer::_AddReputation(int d) {
    const long long sum = static_cast<long long>(m_nReputation) + d;
    m_nReputation = static_cast<unsigned short>(std::min(std::max(sum, 0LL), 0xffffLL));
}

void CPlayer::_AddLuck(short d) {
    const int sum = static_cast<int>(m_cLuck) + d;
    m_cLuck = static_cast<unsigned char>(sum < 0 ? 0 : sum);
}

// The amount is a difference for every attribute except EPA_PKMODE, where it is the mode itself.
// The event is sent after the field has changed, so a listener that asks for the attribute gets
// the new value. It is sent even when a clamp left the field as it was; an unknown attribute
// returns without one.
void CPlayer::_ChangeAttr(EPlayerAttributes attr, unsigned long long amount) {
    // The step comes as a 64-bit difference; held within int, each field's clamp gives
    // the value sent within its range. True qi keeps the low 32 bits: its sum wraps.
    const int d = AttrStep(static_cast<long long>(amount), 0);
    const int low = static_cast<int>(static_cast<uint32_t>(amount & 0xffffffffu));
    switch (attr) {
    case EPA_LEVEL: _AddLevel(d); break;
    // Takes the full 64-bit amount, since d is held within int and would cut a large step short.
    case EPA_EXP: _AddExperience(amount); break;
    case EPA_ZHENQI: _AddZhenQi(low); break;
    case EPA_REPUTATION: _AddReputation(d); break;
    case EPA_HP: _AddHP(d); break;
    case EPA_MP: _AddMP(d); break;
    case EPA_SP: _AddSP(d); break;
    case EPA_MAXHP: _AddMaxHP(d); break;
    case EPA_MAXMP: _AddMaxMP(d); break;
    case EPA_MAXSP: _AddMaxSP(d); break;
    case EPA_ATTACK: _AddAttack(d); break;
    case EPA_DEFENCE: _AddDefence(d); break;
    case EPA_DODGE: _AddDodge(d); break;
    case EPA_CRIT: _AddCrit(d); break;
    case EPA_LUCK: _AddLuck(static_cast<short>(d)); break;
    case EPA_ATTACKSPEED: _AddAttackSpeed(d); break;
    case EPA_MOVESPEED: _AddMoveSpeed(d); break;
    // The mode itself; a value that does not fit a byte is no mode either.
    case EPA_PKMODE:
        if (d >= 0 && d <= 0xff) _SetPKState(static_cast<unsigned char>(d));
        break;
    default: return;
    }
    CRoleAttrChanged changed;
    changed.sender = this;
    changed.nAttr = attr;
    DispatchEvent(changed);
}

// Values are widened as signed numbers before the cast, so a negative one comes back as a huge
// unsigned number and the caller has to cast it to a signed type again. Experience is returned
// directly, as it uses the full width. An unknown attribute gives 0, which looks the same as a
// real zero.
unsigned long long CPlayer::GetAttribute(EPlayerAttributes attr) {
    long long v = 0;
    switch (attr) {
    case EPA_LEVEL: v = GetLevel(); break;
    case EPA_EXP: return m_llExperience;
    case EPA_ZHENQI: v = m_nZhenQi; break;
    case EPA_REPUTATION: v = m_nReputation; break;
    case EPA_HP: v = GetHP(); break;
    case EPA_MP: v = GetMP(); break;
    case EPA_SP: v = GetSP(); break;
    case EPA_MAXHP: v = GetMaxpHP(); break;
    case EPA_MAXMP: v = GetMaxMP(); break;
    case EPA_MAXSP: v = GetMaxSP(); break;
    case EPA_ATTACK: v = GetAttack(); break;
    case EPA_DEFENCE: v = GetDefence(); break;
    case EPA_DODGE: v = GetDodge(); break;
    case EPA_CRIT: v = GetCrit(); break;
    case EPA_LUCK: v = m_cLuck; break;
    case EPA_ATTACKSPEED: v = GetAttackSpeed(); break;
    case EPA_MOVESPEED: v = GetMoveSpeed(); break;
    case EPA_PKMODE: v = m_cPKState; break;
    default: return 0;
    }
    return static_cast<unsigned long long>(v);
}

// Takes absolute values, unlike _ChangeAttr, which takes steps.
void CPlayer::_SendLocalMsg(int kind, int value, int maximum) { _RaiseAttrChanged(kind, value, maximum); }

// Only announces the change and does not store it. The old state is read from GetState, so call
// this before the new state is set; afterwards both would be the same.
void CPlayer::ChangeState(EStateType newState) {
    CPlayerStatuChg changed;
    changed.nOldState = GetState();
    changed.nNewState = newState;
    changed.llPlayerId = GetEntityID();
    DispatchEvent(changed);
}

// Setting the same state again sends nothing. The field is stored before the event goes out on the
// public dispatcher, so listeners already see the new state.
void CPlayer::SetDaZuoState(EDazuoStateType state) {
    if (state == m_eDazuoState) return;
    m_eDazuoState = state;
    CDazuoStateChanged changed;
    changed.sender = this;
    changed.nState = state;
    changed.llPlayerId = GetEntityID();
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(changed);
}

// ---- spirit beasts ----

void CPlayer::AddBeastInfo(const std::string& text) {
    if (text.empty()) return;
    // The text is a type and a level joined by an underscore; anything from a second underscore on
    // is ignored. In "3_12_7" cut is 1 and end is 4, so the type is 3 and the level is the two
    // characters "12". Text without an underscore adds no beast.
    const size_t cut = text.find('_');
    if (cut == std::string::npos) return;
    size_t end = text.find('_', cut + 1);
    if (end == std::string::npos) end = text.size();
    SBeastSimpleInfo beast;
    // Server text: a number past int saturates instead of being undefined.
    beast.nType = StringToInt(text.substr(0, cut).c_str());
    beast.nLevel = StringToInt(text.substr(cut + 1, end - cut - 1).c_str());
    m_listBeast.push_back(beast);
}

void CPlayer::ModifyBeastInfo(CDataParse& record) {
    const int type = record.ReadINT();
    const int level = record.ReadINT();
    // Both numbers are checked before anything changes, so a short record leaves the list as it
    // was.
    if (record.Failed()) {
        Log("short beast change", MsgId::kBeastChange);
        return;
    }
    // Only a beast already in the list gets the new level; an unknown type is not added.
    if (SBeastSimpleInfo* beast = GetBeastByType(type)) beast->nLevel = level;
    // Type 1 uses slot 0. The type comes from the server, so without the range test it could index
    // outside the array.
    if (type >= 1 && type <= kBeastTypes) CreateBeastEffect(type, m_pBeastShow[type - 1]);
}

// ---- appear record ----

bool CPlayer::Init(unsigned long long id, CDataParse& record) {
    // Expects a freshly built player: level, hit points and the like are added to the fields, so
    // running Init again would add to the earlier values.
    _SetEntityID(id);
    SetCountryID(record.ReadINT());
    // Read and dropped. Each unused field still has to be consumed, or every field after it would
    // be read from the wrong place.
    record.ReadINT();
    _SetName(record.ReadString());
    _SetSex(static_cast<char>(record.ReadINT8()));
    // Goes through _ChangeAttr and so raises an event; the vital values further down call their
    // adders directly.
    _ChangeAttr(EPA_LEVEL, Amount(record.ReadINT()));
    record.ReadINT();

    const int x = record.ReadINT16();
    const int y = record.ReadINT16();
    // The record gives map pixels. The nearest tile is derived from them and also serves as the
    // start of the path read below, while SetPixel keeps the exact position.
    const PathSeek::Position start = NearestMapTile(x, y);
    SetTile(static_cast<unsigned short>(start.x), static_cast<unsigned short>(start.y), false);
    SetPixel(static_cast<float>(x), static_cast<float>(y));

    _AddHP(record.ReadINT());
    _AddMaxHP(record.ReadINT());
    _AddMP(record.ReadINT());
    _AddMaxMP(record.ReadINT());
    _AddSP(record.ReadINT());
    _AddMaxSP(record.ReadINT());
    _AddMoveSpeed(record.ReadINT());
    const int status = record.ReadINT();
    SetWeaponID(record.ReadINT());
    const int weaponLevel = record.ReadUINT8();
    SetArmorID(record.ReadINT());
    _SetPortraitID(record.ReadINT());
    const char direction = static_cast<char>(record.ReadINT8());
    // If the record has already run out, the direction byte means nothing and the default facing
    // stays.
    if (!record.Failed()) SetDirection(GameMap::DirectS2C(direction));
    const unsigned long long team = record.ReadINT_64();
    _SetTroopID(team);
    _SetBanghuiID(record.ReadINT_64());

    // The run count is not believed: the runs stop at the end of the record.
    const int runs = record.ReadINT16();
    PathSeek::PathwayList way;
    if (!record.Failed()) ReadRuns(record, runs, start, way);
    // A single tile or none is no movement, so the player stands.
    if (way.size() > 1) {
        GetPathWay().SetPathWay(way, start);
        SetActionID(EActionID_Walk, false);
    } else {
        SetActionID(EActionID_Stand, false);
    }

    // From here on a lookup by id can find this player, although its buffs and shows are still to
    // come.
    if (CEntityManager* entities = CEntityManager::GetInstance()) entities->AddEntity(this);

    // Buffs through the one buff reader; a buff cut short ends the list.
    // A refused buff (id 0) leaves the reader inside it: nothing after it can be
    // placed, so the rest of the record is left unread.
    bool garbled = false;
    const int buffs = record.ReadINT16();
    // A negative count gives no pass at all, and a count that is too high ends when the record
    // does.
    for (int i = 0; i < buffs && !record.Failed(); ++i) {
        SBuffInfo buff;
        if (!ReadBuffInfoFromDataParser(record, buff)) {
            Log("appear record buff refused", MsgId::kPlayerAppear);
            garbled = true;
            break;
        }
        // Only sets the flag. The matching show is built later, once weapon, armour, mount and
        // name are in place.
        if (buff.nBuffId == kReviveGuardBuff) SetFuHuoBaoHuFlag(true);
        AddBuff(buff);
    }

    // Both stay 0 when a refused buff stops the reading, so no meditation is queued from data that
    // was never read.
    int meditation = 0;
    unsigned long long partner = 0;
    if (!garbled) {
        _SetHorseID(record.ReadINT16());
        SetHorseWeapon(record.ReadINT16());
        meditation = record.ReadINT8();
        const int ids = record.ReadINT16();
        // Ids the client does not use; a count beyond the record ends the reading.
        for (int i = 0; i < ids && !record.Failed(); ++i) record.ReadINT_64();
        partner = record.ReadINT_64();
        record.ReadINT16();
        record.ReadINT16();
        record.ReadINT8();
        SetArrowID(record.ReadINT());
        m_nRealmLevel = record.ReadINT();
        m_nHiddenWeapon = record.ReadINT16();
        m_nHorseLook = record.ReadINT16();
        m_nAmuletID = record.ReadINT();
        m_nFQAmuletID = record.ReadINT();
        record.ReadString();
        SetCloakModelID(record.ReadINT());
        m_nStarArrayID = record.ReadINT();
        const int beasts = record.ReadINT16();
        for (int i = 0; i < beasts && !record.Failed(); ++i) {
            // Tested after the read, so that a text cut off by the end of the record does not
            // become a beast.
            const std::string text = record.ReadString();
            if (!record.Failed()) AddBeastInfo(text);
        }
        record.ReadINT();
        record.ReadINT();
        record.ReadINT8();
        // A short record is logged but not rejected: the player is already registered and goes on
        // to be shown with the fields that were read.
        if (record.Failed()) Log("appear record cut short", MsgId::kPlayerAppear);
    }

    // The looks are built only once the reading is over, from stored fields. A player whose record
    // broke off in the buffs therefore still gets its weapon, armour and name.
    _ChangeWeapon(m_nWeaponID, weaponLevel);
    _ChangeArmor(m_nArmorID);
    ChangeHorseWeapon();
    CreateAnQiShow();
    if (m_nHorseID != 0) _ChangeRide(m_nHorseID);
    _ShowName();
    if (m_bFuHuoBaoHu) _CreateFuHuoBaoHuShow();
    if (m_nStarArrayID > 0) CreateStarArrayEffect();

    // The tile is tested once and the same answer goes to each show below. This comes after the
    // name and the revive guard have been created, so that there is something to adjust.
    const bool water = TileIsWater(GetTileX(), GetTileY());
    _ChangeNameShow(water);
    _ChangeFuHuoBaoHuShow(water);
    _ChangeDaxWangShow(water);
    ChangeRaceIslandWarrior(water);
    if (m_nArrowID != 0) CreateArrowShow(m_nArrowID);
    CreateAmuletShow(m_nAmuletID);
    CreateFQAmuletShow(m_nFQAmuletID);
    CreateAllBeastEffect();

    const unsigned long long heroId = _HeroID();
    // The hero is exempt from the hide switches. While the hero's id is still 0, everyone counts
    // as another player: the name switch applies, but the guild name switch is skipped.
    if (GetEntityID() != heroId) {
        HideName(ClientSwitch(CLIENT_HIDE_NAME));
        if (heroId != 0) HideFactionName(ClientSwitch(CLIENT_HIDE_GUILD_NAME));
    }

    if (status == kShieldStatus) _StartBlock(record);

    if (meditation != 0) _QueueAppearMeditation(meditation, partner);

    CPlayer* hero = Hero();
    std::vector<unsigned long long> members;
    // Equal team ids alone are not enough; the hook must also supply a member list that contains
    // this player. One match settles it, hence the break.
    if (hero && hero->GetTroopID() == team && Links().heroTeamMembers && Links().heroTeamMembers(members)) {
        for (unsigned long long member : members) {
            if (member == GetEntityID()) {
                ChangeTeamExterior(team, member);
                break;
            }
        }
    }
    return true;
}

// Puts a player who was already meditating on arrival into that pose through the activity queue.
// The standing activity is appended second, so it waits behind the sitting one.
void CPlayer::_QueueAppearMeditation(int kind, unsigned long long partner) {
    SSitdownParams params;
    params.nType = static_cast<unsigned char>(kind);
    params.nFirstID = GetEntityID();
    params.nFirstX = static_cast<short>(GetPixelX());
    params.nFirstY = static_cast<short>(GetPixelY());
    params.nSecondID = partner;
    AppendActivity(new CPlayerSitdownActivity(this, params));
    AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

// ---- message table ----

const CMsgRoutes<CPlayer>& CPlayer::Routes() {
    // Built at first use and shared by all players. An entry with one id routes that message; an
    // entry with two ids routes the whole range including both ends, and its handler may take the
    // id to tell them apart, as _OnBlockMsg does.
    static const CMsgRoutes<CPlayer> routes = {
        {MsgId::kGuildRelationsChanged, &CPlayer::_OnGuildRelationsChanged},
        {MsgId::kBeastList, &CPlayer::_OnBeastList},
        {MsgId::kBeastChange, &CPlayer::_OnBeastChange},
        {MsgId::kPlayerJump, &CPlayer::_OnJumpMsg},
        {MsgId::kPlayerBlockStart, MsgId::kPlayerBlockStop, &CPlayer::_OnBlockMsg},
        {MsgId::kPlayerWeapon, &CPlayer::_OnWeaponMsg},
        {MsgId::kPlayerArmor, &CPlayer::_OnArmorMsg},
        {MsgId::kPlayerDirection, &CPlayer::_OnDirectionMsg},
        {MsgId::kPlayerJumpRevise, &CPlayer::_OnJumpReviseMsg},
        {MsgId::kPlayerSexChange, &CPlayer::_OnSexChangeMsg},
        {MsgId::kPlayerHP, &CPlayer::_OnAttrMsg},
        {MsgId::kPlayerRevive, &CPlayer::_OnReviveMsg},
        {MsgId::kPlayerLevel, MsgId::kPlayerSP, &CPlayer::_OnAttrMsg},
        {MsgId::kPlayerHPMax, MsgId::kPlayerMoveSpeed, &CPlayer::_OnAttrMsg},
        {MsgId::kPlayerDeath, &CPlayer::_OnDeathMsg},
        {MsgId::kPlayerPKMode, &CPlayer::_OnAttrMsg},
        {MsgId::kPlayerRename, &CPlayer::_OnRenameMsg},
        {MsgId::kPlayerEquipAdd, &CPlayer::_OnEquipAddMsg},
        {MsgId::kPlayerEquipRemove, &CPlayer::_OnEquipRemoveMsg},
        {MsgId::kPlayerEffect, &CPlayer::_OnEffectMsg},
        {MsgId::kPlayerTeam, &CPlayer::_OnTeamMsg},
        {MsgId::kPlayerGuild, &CPlayer::_OnGuildIdMsg},
        {MsgId::kPlayerDazuo, &CPlayer::_OnDazuoMsg},
        {MsgId::kPlayerArrow, &CPlayer::_OnArrowMsg},
        {MsgId::kRealmFirst, MsgId::kRealmLast, &CPlayer::_OnRealmMsg},
        {MsgId::kPlayerHiddenWeapon, &CPlayer::_OnHiddenWeaponMsg},
        {MsgId::kPlayerAmulet, &CPlayer::_OnAmuletMsg},
        {MsgId::kPlayerCloak, &CPlayer::_OnCloakMsg},
        {MsgId::kPlayerStarArray, &CPlayer::_OnStarArrayMsg},
    };
    return routes;
}

// Handlers return nothing and answer through m_eRoute instead. It is preset to handled, so a
// handler that stays silent ends the message here, even if it found the payload too short. An id
// without a route goes straight to CAttacher.
bool CPlayer::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    m_eRoute = ERoute_Handled;
    if (!Routes().Dispatch(*this, id, payload, length)) return CAttacher::MessageProc(id, payload, length);
    // Copied before the reset, so the verdict is still at hand while the member is back at its
    // default before CAttacher runs.
    const ERouteResult result = m_eRoute;
    m_eRoute = ERoute_Handled;
    switch (result) {
    case ERoute_Handled: return true;
    // CAttacher does not see a refused message, and the caller gets false.
    case ERoute_Refused: return false;
    case ERoute_PassOn: break;
    }
    return CAttacher::MessageProc(id, payload, length);
}

// Uses a parser of its own, so a caller that goes on to read the payload starts at the id again
// and has to step over it. A payload too short for an id counts as not this player's.
bool CPlayer::_IsOwnId(const void* payload, unsigned int length) const {
    CDataParse parse(payload, length);
    const unsigned long long id = parse.ReadINT_64();
    return !parse.Failed() && id == GetEntityID();
}

void CPlayer::_OnGuildRelationsChanged() {
    _UpdateOtherBangGuanXI();
    m_eRoute = ERoute_PassOn;
}

void CPlayer::_OnBeastList(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    const int count = parse.ReadINT16();
    // Tested before the list is cleared, so a bad header leaves the old beasts alone. A count of 0
    // is valid and empties the list.
    if (parse.Failed() || count < 0) {
        Log("bad beast list", MsgId::kBeastList);
        return;
    }
    // The count is not believed: the list ends with the payload, keeping what was read.
    m_listBeast.clear();
    for (int i = 0; i < count; ++i) {
        const std::string text = parse.ReadString();
        if (parse.Failed()) {
            Log("beast list cut short", MsgId::kBeastList);
            break;
        }
        AddBeastInfo(text);
    }
    CreateAllBeastEffect();
}

void CPlayer::_OnBeastChange(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    ModifyBeastInfo(parse);
}

void CPlayer::_OnJumpMsg(const void* payload, unsigned int length) {
    // The whole record must be there before the jump starts.
    static const unsigned int kJumpRecord = 8 + 1 + 4 + 2 + 4 * 2;
    // The record is 23 bytes: 8 + 1 + 4 + 2 + 8. A longer payload is accepted.
    if (length < kJumpRecord) {
        Log("short jump", MsgId::kPlayerJump);
        return;
    }
    CDataParse parse(payload, length);
    _OnJump(parse);
}

void CPlayer::_OnBlockMsg(unsigned int id, const void* payload, unsigned int length) {
    if (!_IsOwnId(payload, length)) {
        m_eRoute = ERoute_PassOn;
        return;
    }
    CDataParse parse(payload, length);
    // Steps over the id that _IsOwnId has already compared, so that both block methods start at
    // the field after it.
    parse.ReadINT_64();
    if (id == MsgId::kPlayerBlockStart)
        _StartBlock(parse);
    else
        _StopBlock(parse);
}

void CPlayer::_OnWeaponMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    // The id is skipped without a comparison, as in the armour and direction handlers; the
    // attribute and block handlers do compare it.
    parse.ReadINT_64();
    const int weapon = parse.ReadINT();
    const int level = parse.ReadUINT8();
    // One test after the last read covers all the fields, and nothing is stored before it.
    if (parse.Failed()) {
        Log("short weapon change", MsgId::kPlayerWeapon);
        return;
    }
    SetWeaponID(weapon);
    _ChangeWeapon(weapon, level);
}

void CPlayer::_OnArmorMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const int armour = parse.ReadINT();
    if (parse.Failed()) {
        Log("short armour change", MsgId::kPlayerArmor);
        return;
    }
    SetArmorID(armour);
    _ChangeArmor(armour);
}

void CPlayer::_OnDirectionMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const char code = static_cast<char>(parse.ReadINT8());
    if (parse.Failed()) {
        Log("short direction", MsgId::kPlayerDirection);
        return;
    }
    SetDirection(GameMap::DirectS2C(code));
}

void CPlayer::_OnJumpReviseMsg(const void* payload, unsigned int length) {
    // 12 bytes: an 8-byte id and two 2-byte values.
    static const unsigned int kReviseRecord = 8 + 2 * 2;
    if (length < kReviseRecord) {
        Log("short jump correction", MsgId::kPlayerJumpRevise);
        return;
    }
    CDataParse parse(payload, length);
    _OnJumpRevise(parse);
}

void CPlayer::_OnSexChangeMsg(const void* payload, unsigned int length) {
    // Set before the parsing, so CAttacher gets the message even when it is too short for this
    // handler.
    m_eRoute = ERoute_PassOn;
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const int weapon = parse.ReadINT();
    const int armour = parse.ReadINT();
    const int portrait = parse.ReadINT();
    const char sex = static_cast<char>(parse.ReadUINT8());
    if (parse.Failed()) {
        Log("short sex change", MsgId::kPlayerSexChange);
        return;
    }
    _SetPortraitID(portrait);
    // Has to come before the body is changed, because the folder below is chosen by m_cSex. A sex
    // that _SetSex refuses therefore keeps the old body.
    _SetSex(sex);
    SetWeaponID(weapon);
    SetArmorID(armour);
    if (m_pBodyShow) {
        const bool water = TileIsWater(GetTileX(), GetTileY());
        m_pBodyShow->ChangeShow(m_cSex == 1 ? "animation/playerwalk/21/" : "animation/playerwalk/22/", water);
        m_pBodyShow->SetInWarter(water);
        // Keeps the remembered water state equal to the one the new body was given.
        m_bOldIsWater = water;
    }
    // Weapon and armour are put on again after the body has changed underneath them. This message
    // carries no weapon level, so 0 is passed.
    _ChangeWeapon(weapon, 0);
    _ChangeArmor(armour);
    if (Links().endSexChangeCard) Links().endSexChangeCard();
}

void CPlayer::_OnAttrMsg(unsigned int id, const void* payload, unsigned int length) {
    const SAttrRow* row = FindAttrRow(id);
    // Another player's message is left to CAttacher. Passing the test also proves that the id can
    // be read again below.
    if (!row || !_IsOwnId(payload, length)) {
        m_eRoute = ERoute_PassOn;
        return;
    }
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const int value = parse.ReadINT();
    const int maximum = row->maxAttr != 0 ? parse.ReadINT() : 0;
    if (parse.Failed()) {
        Log("short attribute message", id);
        return;
    }
    // The maximum goes first: a raised maximum must not clamp the value to the old one.
    if (row->maxAttr != 0)
        _ChangeAttr(row->maxAttr, Amount(static_cast<long long>(maximum) - static_cast<long long>(GetAttribute(row->maxAttr))));
    // With 80 of 100 hit points held and 150 of 200 sent, the maximum has already gone up by 100,
    // so the value's step of 70 arrives at 150 without being clamped. The PK mode is passed as it
    // is, because _ChangeAttr stores it and does not add it.
    if (row->attr == EPA_PKMODE)
        _ChangeAttr(EPA_PKMODE, Amount(value));
    else
        _ChangeAttr(row->attr,
                    Amount(static_cast<long long>(value) - static_cast<long long>(static_cast<int>(GetAttribute(row->attr)))));
    // The getters are asked again, so listeners get the values as stored after clamping and not as
    // sent. Kind 0 sends nothing.
    switch (row->kind) {
    case 1: _SendLocalMsg(1, GetHP(), GetMaxpHP()); break;
    case 2: _SendLocalMsg(2, GetMP(), GetMaxMP()); break;
    case 3: _SendLocalMsg(3, GetSP(), GetMaxSP()); break;
    case 4:
        _SendLocalMsg(4, GetLevel(), 0);
        if (GetEntityID() == _HeroID() && !ClientSwitch(CLIENT_SOUND_OFF)) {
            if (CSystemSetting* setting = CSystemSetting::GetInstance())
                if (const char* sound = setting->GetAudioPath(2)) engine::AudioEngine::getInstance()->playEffect(sound);
        }
        break;
    default: break;
    }
}

void CPlayer::_OnReviveMsg(const void* payload, unsigned int length) {
    // Set before the id test, so CAttacher gets the message whether or not it names this player.
    m_eRoute = ERoute_PassOn;
    if (!_IsOwnId(payload, length)) return;
    SetState(EStateType_Stand);
    SetActionID(EActionID_Stand, false);
    ResetYOffset();
}

void CPlayer::_OnDeathMsg(const void* payload, unsigned int length) {
    m_eRoute = ERoute_PassOn;
    if (!_IsOwnId(payload, length)) return;
    // Comes first: an activity still in the queue, such as the standing one that follows a
    // meditation, could otherwise replace the dead state.
    CancelAllActivity();
    SetState(EStateType_Dead);
    SetActionID(static_cast<EActionID>(16), false);
}

void CPlayer::_OnRenameMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    ResChangePlayerNameToClient(parse);
}

void CPlayer::_OnEquipAddMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    _AddEquipment(parse, 0);
}

void CPlayer::_OnEquipRemoveMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    const unsigned long long instance = parse.ReadINT_64();
    const int unused = parse.ReadINT();
    if (parse.Failed()) {
        Log("short equipment removal", MsgId::kPlayerEquipRemove);
        return;
    }
    _RemoveEquipment(instance, unused, 0);
}

void CPlayer::_OnEffectMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    const int kind = parse.ReadUINT8();
    const unsigned long long id = parse.ReadINT_64();
    const int subKind = parse.ReadINT();
    if (parse.Failed()) {
        Log("short effect message", MsgId::kPlayerEffect);
        return;
    }
    // Only these pairs of kind and subKind have an effect; any other pair is dropped and still
    // counts as handled.
    if (kind == 1 && subKind == 5) {
        _ShowLYuanSuccessGrid();
    } else if (kind == 2 && subKind == 1) {
        _StartCountdown();
    } else if (kind == 2 && subKind == 3) {
        // The test for 0 matters because _HeroID can be 0 too, and an empty id would then pass for
        // the hero's.
        if (id != 0 && id == _HeroID()) {
            CDieReviveEnvent revive;
            if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(revive);
        }
    }
}

void CPlayer::_OnTeamMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    // The team comes before the player here, the reverse of the guild message below.
    const unsigned long long team = parse.ReadINT_64();
    const unsigned long long player = parse.ReadINT_64();
    if (parse.Failed()) {
        Log("short team change", MsgId::kPlayerTeam);
        return;
    }
    ChangeTeamExterior(team, player);
}

void CPlayer::_OnGuildIdMsg(const void* payload, unsigned int length) {
    m_eRoute = ERoute_PassOn;
    CDataParse parse(payload, length);
    const unsigned long long player = parse.ReadINT_64();
    const unsigned long long guild = parse.ReadINT_64();
    if (parse.Failed()) {
        Log("short guild change", MsgId::kPlayerGuild);
        return;
    }
    // The message may name a player other than the one handling it, so the target is looked up by
    // id. An id that is not registered, or that belongs to something other than a player, is
    // ignored.
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(player) : nullptr;
    if (entity && entity->ClassType() == ECT_PLAYER) static_cast<CPlayer*>(entity)->_SetBanghuiID(guild);
}

void CPlayer::_OnDazuoMsg(const void* payload, unsigned int length) { _OnDazuoBoardCast(payload, length); }

void CPlayer::_OnArrowMsg(const void* payload, unsigned int length) {
    m_eRoute = ERoute_PassOn;
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const int arrow = parse.ReadINT();
    if (parse.Failed()) {
        Log("short bow change", MsgId::kPlayerArrow);
        return;
    }
    ChangeArrowShow(arrow);
}

void CPlayer::_OnRealmMsg() {
    m_eRoute = ERoute_PassOn;
    // Nothing is read from the message; the effect is refreshed from the level already stored, and
    // a level of 0 has none.
    if (m_nRealmLevel > 0) RefreshRealmEffect(m_nRealmLevel);
}

void CPlayer::_OnHiddenWeaponMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    const unsigned long long id = parse.ReadINT_64();
    const short weapon = parse.ReadINT16();
    // The value is not used, but reading it makes a message without this byte count as short.
    parse.ReadINT8();
    if (parse.Failed()) {
        Log("short hidden weapon", MsgId::kPlayerHiddenWeapon);
        m_eRoute = ERoute_PassOn;
        return;
    }
    // For the hero nothing is stored or shown here, and the refusal keeps the message from
    // CAttacher as well.
    if (id == _HeroID()) {
        m_eRoute = ERoute_Refused;
        return;
    }
    m_eRoute = ERoute_PassOn;
    SetHiddenWeapon(weapon);
    CreateAnQiShow();
}

void CPlayer::_OnAmuletMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    const unsigned long long id = parse.ReadINT_64();
    const int amulet = parse.ReadINT();
    const int second = parse.ReadINT();
    if (parse.Failed()) {
        Log("short amulet change", MsgId::kPlayerAmulet);
        m_eRoute = ERoute_PassOn;
        return;
    }
    // Stored before the hero test, so the hero's ids are updated too, unlike with the hidden
    // weapon. Only the show and the pass to CAttacher are skipped for the hero.
    SetAmuletID(amulet);
    SetFQAmuletID(second);
    if (id == _HeroID()) {
        m_eRoute = ERoute_Refused;
        return;
    }
    m_eRoute = ERoute_PassOn;
    // The second amulet takes its new id at its next re-creation.
    CreateAmuletShow(amulet);
}

void CPlayer::_OnCloakMsg(const void* payload, unsigned int length) {
    m_eRoute = ERoute_PassOn;
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const int cloak = parse.ReadINT();
    if (parse.Failed()) {
        Log("short cloak change", MsgId::kPlayerCloak);
        return;
    }
    SetCloakModelID(cloak);
    // The cloak animation is created here only for a mounted player; on foot just the id is kept.
    if (m_nHorseID > 0) CreateCloakAnimation(cloak);
    // Id 0 means no cloak, so it is taken off the body, mounted or not.
    if (cloak == 0 && m_pBodyShow) m_pBodyShow->DressDownAnimation(EDressUp_Cloak);
}

void CPlayer::_OnStarArrayMsg(const void* payload, unsigned int length) {
    m_eRoute = ERoute_PassOn;
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const int starArray = parse.ReadINT();
    if (parse.Failed()) {
        Log("short star array change", MsgId::kPlayerStarArray);
        return;
    }
    // The effect call is given no id, so the field has to be set before it.
    SetStarArrayID(starArray);
    if (starArray > 0) CreateStarArrayEffect();
}

}  // namespace Dax
