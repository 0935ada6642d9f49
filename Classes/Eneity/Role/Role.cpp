// The hero: construction, accessors, enter data (103107) and fight power.

#include "Eneity/Role/Role.h"

#include <cstdio>

#include "Activity/Task/RoleTask.h"
#include "Config/CEquipment.h"
#include "Config/LYXinFaDataMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CLoginData.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kLogFile = "Role.log";

// The message body is the four-byte id alone, for queries that carry no parameter.
void SendIdOnly(unsigned int id) {
    CDataBuff buff;
    buff.PushInt(static_cast<int>(id));
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

void SendIdAndEmptyString(unsigned int id) {
    CDataBuff buff;
    buff.PushInt(static_cast<int>(id));
    buff.PushString(std::string());
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

// GetLength is the read position here, not the size of the data. A position at or past the end
// gives 0, so the unsigned subtraction cannot wrap to a huge remainder.
unsigned int Remaining(const CDataParse& in, unsigned int length) {
    return in.GetLength() < length ? length - in.GetLength() : 0;
}

// A count of fixed-size entries that fits in what is left; false when it cannot.
bool CountFits(const CDataParse& in, unsigned int length, int count, unsigned int entrySize) {
    // The sign is tested before the cast, and the product is taken in 64 bits so it cannot
    // overflow. With 100 bytes left, 12 entries of 8 bytes (96) fit and 13 (104) do not.
    return count >= 0 && static_cast<unsigned long long>(count) * entrySize <= Remaining(in, length);
}

// An equipment record: instance, template, level, n extras of two bytes, bound,
// expiry, one byte. Its whole size, or 0 when the data ends inside it.
unsigned int EquipmentRecordSize(const char* data, unsigned int size) {
    const unsigned int head = 8 + 4 + 1;
    // A separate parser looks ahead, so the caller's read position does not move.
    CDataParse peek(data, size, true);
    for (unsigned int i = 0; i < head; ++i) peek.ReadUINT8();
    const int extras = peek.ReadINT16();
    if (peek.Failed() || extras < 0) return 0;
    // With 2 extras the size is 13 + 2 + 4 + 1 + 8 + 1 = 29 bytes. The extras count is known to be
    // non-negative by now, so the cast is sound.
    const unsigned int whole = head + 2 + static_cast<unsigned int>(extras) * 2 + 1 + 8 + 1;
    return whole <= size ? whole : 0;
}

// Looks the hero up on each call instead of keeping a pointer, so the link stays usable when the
// hero is deleted or replaced. Without a hero both ids are 0.
class CRoleHeroLink : public IHeroLink {
public:
    unsigned long long GetHeroID() override {
        CRole* hero = CRole::GetInstance();
        return hero ? hero->GetEntityID() : 0;
    }
    unsigned long long GetHeroTargetID() override {
        CRole* hero = CRole::GetInstance();
        return hero ? hero->GetTargetID() : 0;
    }
};

}  // namespace

// Points in each level, indexed by the level itself. Entry 0 is only a filler, since the power sum
// starts at level 1.
const int CRole::kLongYuanPoints[CRole::kLongYuanLevels] = {0, 15, 15, 15, 20, 20, 20, 25, 25, 25};

// One shared table, built on first use, so it exists whenever another module asks for it.
// _CreateOwnedSingletons and the destructor both work through it.
SRoleLinks& CRole::RoleLinks() {
    static SRoleLinks links;
    return links;
}

IHeroLink* CRole::HeroLink() {
    static CRoleHeroLink link;
    return &link;
}

CRole::CRole() {
    // Typed: the handler is bound to the hero itself, not called through a base-class pointer.
    if (CPresageLogic* presage = CPresageLogic::GetInstance())
        m_heroListeners.Listen(presage, this, &CRole::_OnReminderCheck);
    // Either dispatcher may be absent; that subscription is then left out and the hero is still
    // built.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_heroListeners.Listen(bus, this, &CRole::_OnReminderTap);
}

// Takes down what _CreateOwnedSingletons set up, then the hero's own effect, listeners,
// registration and shortcuts. The shortcut entries are owned by the hero and freed here.
CRole::~CRole() {
    if (CRoleTask* tasks = CRoleTask::GetInstance()) {
        tasks->Destroy();
        delete tasks;
    }
    SRoleLinks& links = RoleLinks();
    // A feature may be unlinked, or linked but never created, so both function pointers and the
    // object's existence are tested before destroy is called.
    for (SOwnedFeatureLinks* owned : {&links.hiddenWeapons, &links.arrow, &links.amulets})
        if (owned->exists && owned->destroy && owned->exists()) owned->destroy();
    _CancelHpAbsenceEffect();
    RemoveAllEventListener();
    // A replaced hero leaves the newer one registered; only the report tells.
    if (!IsRegistered()) AssertError(__FILE__, __func__, __LINE__);
    Unregister();
    for (SShortCutInfo* info : m_vecShortCut) delete info;
    m_vecShortCut.clear();
    m_heroListeners.Clear();
}

// For callers that need a hero with an identity: the object can exist before Init has given it an
// id, and until then this answers null.
CRole* CRole::GetReadyInstance() {
    CRole* hero = GetInstance();
    return hero && hero->GetEntityID() != 0 ? hero : nullptr;
}

// Nothing is read from a template or an instance record; the hero's data arrives through Init.
// Both calls still report success.
bool CRole::InitTemplate(CDataParse& in) {
    (void)in;
    return true;
}

bool CRole::InitInstance(void* data) {
    (void)data;
    return true;
}

// The hero is its own copy.
void CRole::Copy(ITemplet* templet) { (void)templet; }

// ---- enter data ----

void CRole::_CreateOwnedSingletons() {
    // Init can run again with a later record, so the task object is made only when there is none
    // yet.
    if (!CRoleTask::GetInstance()) {
        if (CRoleTask* tasks = CRoleTask::Create()) tasks->Init();
        if (!CRoleTask::GetInstance()) AssertError(__FILE__, __func__, __LINE__);
    }
    SRoleLinks& links = RoleLinks();
    // Pairs each linked feature with the query that asks the server for its data.
    struct SOwned {
        SOwnedFeatureLinks* links;
        unsigned int request;  // 0: none
    } owned[] = {
        {&links.hiddenWeapons, MsgId::kHiddenWeaponQuery},
        {&links.arrow, MsgId::kArrowQuery},
        {&links.amulets, MsgId::kAmuletQuery},
    };
    for (const SOwned& o : owned) {
        if (!o.links->exists || !o.links->create) {
            Sarnik::CLog::Log(kLogFile, "CRole::Init feature of request %u is not linked", o.request);
            continue;
        }
        // A feature that already exists is neither rebuilt nor queried again when a later record
        // arrives.
        if (o.links->exists()) continue;
        o.links->create();
        // The query goes out after create, so the feature object is made before its data is
        // requested.
        SendIdOnly(o.request);
        if (!o.links->exists()) AssertError(__FILE__, __func__, __LINE__);
    }
}

// Reports a newly created character once. It compares the hero's name with the one kept in the
// settings, so it must run after the id and the name are set.
void CRole::_CreationReport() {
    const std::string& name = GetName();
    const std::string::size_type bracket = name.find(']');
    // Drops everything up to the first closing bracket, so "[S1]Lee" is compared as "Lee"; a name
    // without a bracket is compared whole.
    const std::string rest = bracket == std::string::npos ? name : name.substr(bracket + 1);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (rest.empty() || !settings || rest != settings->GetCreateUserName()) return;
    CLoginData* login = CLoginData::GetInstance();
    if (CAdPromotion* ads = CAdPromotion::GetInstance())
        if (login) ads->ReqCreateUrl(login->m_nPlatformId, login->GetRealZoneID(), login->m_strAccountName, GetEntityID());
    // Cleared even when the login data or the ad object was absent, so the report is not tried
    // again with the next record.
    settings->SetCreateUserName(std::string());
}

namespace {

// An absolute value of the enter data applied as a difference, so that the
// attribute's clamp and change events apply (and a repeated record adds nothing).
void ApplyAbsolute(CPlayer& hero, EPlayerAttributes attr, long long value) {
    // The PK mode takes the mode itself, not a step.
    if (attr == EPA_PKMODE) return hero._ChangeAttr(attr, static_cast<unsigned long long>(value));
    // Taken in unsigned arithmetic: the experience is 64 bits wide, so a signed difference
    // could leave the range; the bits are the same wherever it does not.
    hero._ChangeAttr(attr, static_cast<unsigned long long>(value) - hero.GetAttribute(attr));
}

}  // namespace

// Reads the record strictly in order and returns false where it ends early; fields applied before
// that point stay applied. m_pEnterData must point at the same bytes as the parser, because the
// equipment entries are addressed through it.
bool CRole::_ReadEnterData(CDataParse& in, unsigned int length) {
    // Each field is applied once it has been read whole; the first short field ends the record.
#define ROLE_READ_OR_STOP(field)                                                        \
    if (in.Failed()) {                                                                  \
        Sarnik::CLog::Log(kLogFile, "CRole::Init enter data ends at field %d", (field)); \
        return false;                                                                   \
    }
    const int country = in.ReadINT();
    ROLE_READ_OR_STOP(2);
    SetCountryID(country);
    const std::string name = in.ReadString();
    ROLE_READ_OR_STOP(3);
    _SetName(name);
    const int sex = in.ReadINT();
    ROLE_READ_OR_STOP(4);
    _SetSex(static_cast<char>(sex & 0xff));
    const int level = in.ReadINT();
    ROLE_READ_OR_STOP(5);
    ApplyAbsolute(*this, EPA_LEVEL, level);
    _CreationReport();
    // Values that are read and dropped, here and below, keep the position in step with the record.
    // Removing such a read would shift all fields after it.
    in.ReadINT();
    const int pixelX = in.ReadUINT16();
    const int pixelY = in.ReadUINT16();
    ROLE_READ_OR_STOP(8);
    const int tilePixel = GameMap::GetTilePixel();
    // The tile is the pixel position divided by the tile size with the remainder dropped: with
    // 32-pixel tiles, pixel 100 lies in tile 3. The exact pixel position is then set separately.
    SetTile(static_cast<unsigned short>(pixelX / tilePixel), static_cast<unsigned short>(pixelY / tilePixel), false);
    SetPixel(static_cast<float>(pixelX), static_cast<float>(pixelY));
    in.ReadUINT8();
    in.ReadINT();
    in.ReadINT();
    const int pkMode = in.ReadINT();
    ROLE_READ_OR_STOP(12);
    // The mode is passed as it is, not as a difference from the current one.
    _ChangeAttr(EPA_PKMODE, static_cast<unsigned long long>(static_cast<long long>(pkMode)));
    const unsigned long long experience = in.ReadINT_64();
    ROLE_READ_OR_STOP(13);
    // Unsigned wrap-around makes a decrease work too: going from 500 to 300 passes 2^64 - 200, and
    // adding that to 500 gives 300 again.
    _ChangeAttr(EPA_EXP, experience - GetExperience());
    const int zhenqi = in.ReadINT();
    ROLE_READ_OR_STOP(14);
    ApplyAbsolute(*this, EPA_ZHENQI, zhenqi);
    const int reputation = in.ReadINT();
    ROLE_READ_OR_STOP(15);
    ApplyAbsolute(*this, EPA_REPUTATION, reputation);
    const char direction = static_cast<char>(in.ReadUINT8());
    ROLE_READ_OR_STOP(16);
    // The server numbers the directions its own way, so the value is converted before it is
    // stored.
    SetDirection(GameMap::DirectS2C(direction));
    const int portrait = in.ReadINT();
    ROLE_READ_OR_STOP(17);
    _SetPortraitID(portrait);

    const int attrCount = in.ReadUINT16();
    ROLE_READ_OR_STOP(18);
    // Checked before the loop, so a count that cannot be true applies no attribute at all instead
    // of a few followed by garbage.
    if (!CountFits(in, length, attrCount, 8)) {
        Sarnik::CLog::Log(kLogFile, "CRole::Init %d attributes do not fit", attrCount);
        return false;
    }
    for (int i = 0; i < attrCount; ++i) {
        const int attr = in.ReadINT();
        const int value = in.ReadINT();
        // Only the player's attributes 1-18 have an effect; any other id is no attribute.
        if (attr >= EPA_LEVEL && attr <= EPA_PKMODE) ApplyAbsolute(*this, static_cast<EPlayerAttributes>(attr), value);
    }
    const int pairCount = in.ReadUINT16();
    ROLE_READ_OR_STOP(19);
    if (!CountFits(in, length, pairCount, 4)) {
        Sarnik::CLog::Log(kLogFile, "CRole::Init %d pairs do not fit", pairCount);
        return false;
    }
    // SetCurReadPos takes a position from the start of the record, so the skipped bytes are added
    // to the current one.
    in.SetCurReadPos(static_cast<int>(in.GetLength() + static_cast<unsigned int>(pairCount) * 4));

    const int equipCount = in.ReadUINT16();
    ROLE_READ_OR_STOP(20);
    for (int i = 0; i < equipCount; ++i) {
        const unsigned int at = in.GetLength();
        const char* bytes = m_pEnterData + at;
        // Entries vary in length, so the count cannot be checked in advance as with the other
        // lists; each entry is measured just before it is used.
        const unsigned int size = EquipmentRecordSize(bytes, Remaining(in, length));
        if (size == 0) {
            Sarnik::CLog::Log(kLogFile, "CRole::Init equipment entry %d of %d is cut short", i, equipCount);
            return false;
        }
        // The entry gets its own parser, limited to its own bytes, so wearing it cannot read into
        // the next entry.
        CDataParse record(bytes, size, true);
        // An entry the hero cannot wear (an unknown template) is skipped whole.
        if (!_AddEquipment(record, 0)) Sarnik::CLog::Log(kLogFile, "CRole::Init equipment entry %d skipped", i);
        // The position is set from the measured size, whatever _AddEquipment consumed. An entry of
        // 29 bytes at position 200 leaves the reader at 229, even if it was skipped.
        in.SetCurReadPos(static_cast<int>(at + size));
    }

    CBackPackage* bag = CBackPackage::GetInstance();
    const int openCells = in.ReadUINT16();
    ROLE_READ_OR_STOP(21);
    if (bag) bag->_SetOpenedSpace(openCells);
    in.ReadUINT16();
    ROLE_READ_OR_STOP(22);
    // Without a bag the list must still be read through, or the money fields after it would be
    // taken from the middle of the items.
    const bool itemsRead = bag ? bag->_InitItems(in) : CBackPackage::ReadItemList(in, nullptr);
    if (!itemsRead) return false;
    const int money = in.ReadINT();
    ROLE_READ_OR_STOP(24);
    if (bag) {
        bag->m_nMoney = money;
        bag->_UpdateMoney(EMongyType_Money, money);
    }
    const int gold = in.ReadINT();
    ROLE_READ_OR_STOP(25);
    if (bag) {
        bag->m_nGold = gold;
        bag->_UpdateMoney(EMongyType_Gold, gold);
    }
    const int bindGold = in.ReadINT();
    ROLE_READ_OR_STOP(26);
    if (bag) {
        bag->m_nBindGold = bindGold;
        // Asks about the next cell still closed: with 20 open cells, cell 21. Once the bag is
        // fully open there is none to ask about.
        if (openCells < kMaxBagCells) bag->ReqCellTimeQuery(openCells + 1);
    }
    in.ReadUINT8();
    const short horseId = in.ReadINT16();
    ROLE_READ_OR_STOP(28);
    // Only the id is stored here; _AfterEnterData puts on the riding look once the equipment is
    // known.
    _SetHorseID(horseId);
    const short horseWeapon = in.ReadINT16();
    ROLE_READ_OR_STOP(29);
    SetHorseWeapon(horseWeapon);
    const short hiddenWeapon = in.ReadINT16();
    ROLE_READ_OR_STOP(30);
    SetHiddenWeapon(hiddenWeapon);

    const int groups = in.ReadUINT16();
    ROLE_READ_OR_STOP(31);
    // The group count needs no check of its own: a group takes at least three bytes, so a count
    // that is too high stops at the first short read.
    for (int g = 0; g < groups; ++g) {
        in.ReadUINT8();
        const int gems = in.ReadUINT16();
        ROLE_READ_OR_STOP(31);
        if (!CountFits(in, length, gems, 8 + 1 + 1 + 4 + 1 + 1 + 1)) {
            Sarnik::CLog::Log(kLogFile, "CRole::Init %d gems of group %d do not fit", gems, g);
            return false;
        }
        // 17 is the sum of the field sizes in the check above; the two must change together.
        in.SetCurReadPos(static_cast<int>(in.GetLength() + static_cast<unsigned int>(gems) * 17));
    }
    in.ReadINT();
    in.ReadINT();
    in.ReadINT();
    const unsigned char lyLevel = in.ReadUINT8();
    ROLE_READ_OR_STOP(35);
    // Level and point count together decide what GetLYXinFaFightPower adds up.
    m_cLongYuanLevel = lyLevel;
    const unsigned char lyCount = in.ReadUINT8();
    ROLE_READ_OR_STOP(36);
    m_cLongYuanNum = lyCount;
    in.ReadUINT8();
    const int arrow = in.ReadINT();
    ROLE_READ_OR_STOP(38);
    SetArrowID(arrow);
    for (int i = 0; i < 4; ++i) in.ReadINT();
    const int pairs = in.ReadUINT16();
    ROLE_READ_OR_STOP(43);
    if (!CountFits(in, length, pairs, 8)) {
        Sarnik::CLog::Log(kLogFile, "CRole::Init %d value pairs do not fit", pairs);
        return false;
    }
    in.SetCurReadPos(static_cast<int>(in.GetLength() + static_cast<unsigned int>(pairs) * 8));
    const int webVip = in.ReadINT();
    ROLE_READ_OR_STOP(44);
    SetWebVip(webVip);
    const int webVip2 = in.ReadINT();
    ROLE_READ_OR_STOP(45);
    SetWebVip2(webVip2);
    in.ReadUINT16();
    // The string has no fixed size, so it must be read rather than jumped over.
    in.ReadString();
    const int cloak = in.ReadINT();
    ROLE_READ_OR_STOP(48);
    SetCloakModelID(cloak);
    const int starArray = in.ReadINT();
    ROLE_READ_OR_STOP(49);
    SetStarArrayID(starArray);
    // Nothing here is kept, but a record that ends within these five values still counts as short.
    for (int i = 0; i < 5; ++i) in.ReadINT();
    ROLE_READ_OR_STOP(54);
#undef ROLE_READ_OR_STOP
    return true;
}

// Turns the stored values into looks and requests. It also runs after a short record, so it tests
// the fields it depends on instead of assuming that they were sent.
void CRole::_AfterEnterData() {
    CEntityManager* registry = CEntityManager::GetInstance();
    // Registers the hero only if the registry does not already hold it under this id, as it will
    // when the record is a repeat.
    if (registry && registry->GetEntity(GetEntityID()) != this && !registry->AddEntity(this))
        Sarnik::CLog::Log(kLogFile, "CRole::Init the registry refused the hero %llu", GetEntityID());
    SetActionID(EActionID_Stand, false);
    if (CEquipment* weapon = GetEquipByPositon(1)) _ChangeWeapon(static_cast<int>(weapon->GetTempleteId()), weapon->GetIntensifyLV());
    CEquipment* armour = GetEquipByPositon(2);
    // Template 0 stands for no armour, so a hero without any still gets a look set.
    _ChangeArmor(armour ? static_cast<int>(armour->GetTempleteId()) : 0);
    if (GetHorseID() != 0) _ChangeRide(GetHorseID());
    if (GetHorseWeapon() != 0) {
        SendIdOnly(MsgId::kHorseWeaponQuery);
        ChangeHorseWeapon();
    }
    _ShowName();
    GameMap* map = GameMap::GetInstance();
    // Without a map the hero is taken to be on dry land.
    _ChangeNameShow(map && map->bIsWater(GetTileX(), GetTileY()));
    if (GetArrowID() != 0) CreateArrowShow(GetArrowID());
    if (GetTroopID() != 0) SendIdOnly(MsgId::kTeamInfoQuery);

    SendIdAndEmptyString(MsgId::kTeamListQuery);
    SendIdAndEmptyString(MsgId::kTeamPlayersQuery);
    SendIdOnly(MsgId::kGuideQuery);
    SendIdOnly(MsgId::kHeroDataQuery);
    SendIdOnly(MsgId::kLongYuanQuery);
    SendIdOnly(MsgId::kHeroVipBuffReport);
    // Sent last, after the looks are set and the queries are out.
    SendMsg(MsgId::kHeroReady, nullptr, 0);
}

// Applies one enter record: owned features, id, fields, then looks and queries. The answer is true
// on all paths, even for a record that was ignored or cut short.
bool CRole::Init(const char* payload, int length) {
    CItemUse* itemUse = CItemUse::GetInstance();
    // While this state lasts the whole record is ignored, and the hero keeps its present id,
    // attributes and looks.
    if (itemUse && itemUse->IsUseBianXinKa()) return true;
    _CreateOwnedSingletons();

    // A negative length becomes 0; cast directly, it would turn into a huge unsigned size and let
    // the reader run past the data.
    const unsigned int size = length > 0 ? static_cast<unsigned int>(length) : 0;
    CDataParse in(payload, size, true);
    const unsigned long long id = in.ReadINT_64();
    if (in.Failed() || id == 0) {
        // Without an id there is no hero to register.
        Sarnik::CLog::Log(kLogFile, "CRole::Init enter data without a hero id (%d bytes)", length);
        return true;
    }
    // A later record may name the hero by another id: the registration moves with it,
    // so no key is left holding the hero for a registry to free.
    CEntityManager* registry = CEntityManager::GetInstance();
    // Must be worked out before _SetEntityID, because the lookup needs the old id.
    const bool moved = id != GetEntityID() && registry && registry->GetEntity(GetEntityID()) == this;
    // Removed under the old id and added again under the new one, so the id may change only
    // between these two calls.
    if (moved) registry->PopEntity(this);
    _SetEntityID(id);
    if (moved) registry->PushEntity(this);
    m_pEnterData = payload;
    const bool whole = _ReadEnterData(in, size);
    // The payload belongs to the caller, so the pointer is kept only while the record is being
    // read.
    m_pEnterData = nullptr;
    if (!whole) Sarnik::CLog::Log(kLogFile, "CRole::Init short enter data: the hero keeps what was read");
    _AfterEnterData();
    return true;
}

// ---- fight power ----

int CRole::GetFightPower() {
    // Both halves can stand near the top of int (server attributes, table powers).
    if (m_nFightPower == 0)
        m_nFightPower = ClampToInt(static_cast<long long>(GetAttrFightPower()) + GetSkillFightPower());
    // The sum is kept after the first call. 0 means not yet computed, so a hero whose power really
    // is 0 is summed again on each call.
    return m_nFightPower;
}

// Key of a table row, such as "3_7" for point 7 of level 3. Two ints of up to 11 characters, the
// underscore and the end mark need 24 bytes, so 32 are enough.
std::string CRole::LongYuanKey(int level, int point) {
    char key[32];
    std::snprintf(key, sizeof key, "%i_%i", level, point);
    return key;
}

int CRole::_LongYuanRecordPower(const std::string& key) {
    CLYXinFaDataMgr* table = CLYXinFaDataMgr::GetInstance();
    const SLYXinFaData* d = table ? table->GetLYXinFaData(key) : nullptr;
    // A row missing from the table, or no table at all, counts as no power.
    if (!d) return 0;
    // The first factor of each product is widened, so neither a product nor the sum is limited to
    // the range of int.
    const long long sum = static_cast<long long>(d->nAttack) * GetFightPowerFactor(EPA_ATTACK) +
                          static_cast<long long>(d->nDefence) * GetFightPowerFactor(EPA_DEFENCE) +
                          static_cast<long long>(d->nCrit) * GetFightPowerFactor(EPA_CRIT) +
                          static_cast<long long>(d->nDodge) * GetFightPowerFactor(EPA_DODGE) +
                          static_cast<long long>(d->nMaxHP) * GetFightPowerFactor(EPA_MAXHP) +
                          static_cast<long long>(d->nMaxMP) * GetFightPowerFactor(EPA_MAXMP) +
                          static_cast<long long>(d->nMaxSP) * GetFightPowerFactor(EPA_MAXSP) +
                          static_cast<long long>(d->nAttackSpeed) * GetFightPowerFactor(EPA_ATTACKSPEED) +
                          static_cast<long long>(d->nMoveSpeed) * GetFightPowerFactor(EPA_MOVESPEED) +
                          static_cast<long long>(d->nLuck) * GetFightPowerFactor(EPA_LUCK);
    // Each row is divided and cut on its own, so small remainders are lost row by row: two rows of
    // 57 give 5 + 5 = 10, not 11.
    return ClampToInt(sum / 10);
}

// Adds all points of the finished levels and the opened points of the current one. Level 3 with 4
// points takes 15 rows of level 1, 15 of level 2 and 4 of level 3, 34 in all.
int CRole::GetLYXinFaFightPower() {
    const int level = m_cLongYuanLevel;
    const int count = m_cLongYuanNum;
    if (level == 0 && count == 0) return 0;
    long long power = 0;
    // The points table ends at level 9: completed levels beyond it add nothing further.
    const int completed = level - 1 < kLongYuanLevels - 1 ? level - 1 : kLongYuanLevels - 1;
    // At level 0 the completed count is -1, so this loop does not run and only the rows of the
    // current level can add power.
    for (int p = 1; p <= completed; ++p)
        for (int j = 1; j <= kLongYuanPoints[p]; ++j) power += _LongYuanRecordPower(LongYuanKey(p, j));
    for (int j = 1; j <= count; ++j) power += _LongYuanRecordPower(LongYuanKey(level, j));
    return ClampToInt(power);
}

}  // namespace Dax
