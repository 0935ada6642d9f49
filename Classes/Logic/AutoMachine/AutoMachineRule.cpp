/*
 * Keeps the hero's auto-play settings and answers the questions the auto-play actions ask. A
 * record read from the server fills the settings, and a save packs the same settings into a
 * message going back, so both sides must agree on field order and bit meanings. The choices walk
 * the entity registry or the bag and combine the settings with the hero's live state; each writes
 * an id through its reference and returns a result code. Monster seeking also depends on the base
 * position, which has to be set beforehand because the area is measured from it, while nearness is
 * measured from the hero.
 */
#include "Logic/AutoMachine/AutoMachineRule.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>

#include "Config/BuffDataMgr.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/SceneItem.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/Assert.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

CAutoMachineRule::CAutoMachineRule() { Init(); }

CAutoMachineRule::~CAutoMachineRule() {}

// A preferred template of 0 means no preference. The random source is not a member and survives
// this reset.
void CAutoMachineRule::Init() {
    m_nRevertHpPercent = 50;
    m_nRevertMpPercent = 50;
    m_nRevertSpPercent = 50;
    m_bAutoSell = false;
    m_nAutoSellItemColor = 1;
    m_nAutoSellItemLv = 3;
    m_eAutoMachineType = EAutoPlug_ViewSize;
    m_bAutoBackCity = false;
    m_bAutoRelive = false;
    m_bAutoPickUpMoney = true;
    m_bAutoPickUpMedcine = true;
    m_bAutoPickUpTaskItem = true;
    m_bAutoPickUpEquip = true;
    m_bAutoPickUpStuff = true;
    m_bAutoPickUpOther = true;
    m_PlugBasicPos = PathSeek::Position(0, 0);
    m_fPlugBasicPosPixelX = 0.0f;
    m_fPlugBasicPosPixelY = 0.0f;
    m_nDefaultMonsterTempId = 0;
}

// Fields are read into locals and stored only once the whole record has been read, so a record cut
// in the middle leaves the current settings as they were. The read order must stay the same as the
// push order in SaveDataByServer.
bool CAutoMachineRule::InitByParser(CDataParse& in) {
    const unsigned int flags = in.ReadUINT();
    const unsigned char hp = in.ReadUINT8();
    if (in.Failed() || hp == 0) {
        // The server holds no settings for this hero (a record that ends before the
        // health percent says the same): it gets the client's.
        _SetFlags(flags);
        m_nRevertHpPercent = 50;
        // Only the flags and the health threshold have changed at this point; the other values
        // sent are whatever this object holds now.
        SaveDataByServer();
        return true;
    }
    const unsigned char mp = in.ReadUINT8();
    const unsigned char sp = in.ReadUINT8();
    const unsigned char color = in.ReadUINT8();
    const unsigned char level = in.ReadUINT8();
    in.ReadINT();  // the constant 1 the client writes
    const unsigned char type = in.ReadUINT8();
    const unsigned char pickUp = in.ReadUINT8();
    if (in.Failed()) {
        CLoging::Inst().Log("AutoMachineRule.log", "CAutoMachineRule::InitByParser short record dropped");
        return false;
    }
    _SetFlags(flags);
    m_nRevertHpPercent = hp;
    m_nRevertMpPercent = mp;
    m_nRevertSpPercent = sp;
    m_nAutoSellItemColor = color;
    m_nAutoSellItemLv = level;
    m_eAutoMachineType = static_cast<EAutoPlugType>(type);
    _SetPickUpBits(pickUp);
    if (m_bAutoSell && CRole::GetInstance())
        CRole::GetInstance()->EnableAutoSell(true);
    return true;
}

void CAutoMachineRule::_SetFlags(unsigned int flags) {
    m_bAutoSell = (flags & kFlagAutoSell) != 0;
    m_bAutoBackCity = (flags & kFlagBackCity) != 0;
    m_bAutoRelive = (flags & kFlagRelive) != 0;
}

// After the message id, the fields follow the order InitByParser reads them in: flags, three
// thresholds, colour, level, the constant 1, area type and pick-up bits. The closing 0 has no
// counterpart in that reader.
bool CAutoMachineRule::SaveDataByServer() {
    unsigned int flags = 0;
    if (m_bAutoSell) flags |= kFlagAutoSell;
    if (m_bAutoBackCity) flags |= kFlagBackCity;
    if (m_bAutoRelive) flags |= kFlagRelive;
    CDataBuff buff;
    buff.PushInt(MsgId::kAutomationRulesSave);
    buff.PushInt(static_cast<int>(flags));
    buff.PushChar(static_cast<char>(m_nRevertHpPercent));
    buff.PushChar(static_cast<char>(m_nRevertMpPercent));
    buff.PushChar(static_cast<char>(m_nRevertSpPercent));
    buff.PushChar(static_cast<char>(m_nAutoSellItemColor));
    buff.PushChar(static_cast<char>(m_nAutoSellItemLv));
    buff.PushInt(1);
    buff.PushChar(static_cast<char>(m_eAutoMachineType & 0xFF));
    buff.PushChar(static_cast<char>(_GetPickUpBits()));
    buff.PushInt(0);
    SendMsgToServer(buff.GetData(), static_cast<unsigned int>(buff.GetLength()), 0);
    return true;
}

// The tile is stored first, so when the conversion fails the new tile stands beside the previous
// pixel position. FindAttackable uses only the pixel position.
void CAutoMachineRule::SetPlugBasicPos(PathSeek::Position tile) {
    m_PlugBasicPos = tile;
    float px = 0.0f;
    float py = 0.0f;
    GameMap* map = GameMap::GetInstance();
    // Tiles outside the 16-bit range cannot be on any map.
    const bool inRange = tile.x >= 0 && tile.y >= 0 && tile.x <= 0xFFFF && tile.y <= 0xFFFF;
    // The range test has to come before the casts: a tile x of 65536 would wrap to 0 and be
    // converted as a different tile. A conversion result other than 0 counts as failure.
    if (!map || !inRange ||
        map->ConvertTileToPixel(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y), px, py) != 0) {
        ReportNoFileInfo("将[%d %d]转换为像素坐标失败", tile.x, tile.y);
        return;
    }
    m_fPlugBasicPosPixelX = px;
    m_fPlugBasicPosPixelY = py;
}

// ---- choices ----

namespace {

// A function-local static is built on first use, so a source can be set or drawn from during
// static initialisation elsewhere. Empty means lrand48.
CAutoMachineRule::RandomSource& RandomSlot() {
    static CAutoMachineRule::RandomSource source;
    return source;
}

// The larger of the two axis distances, which makes every reach a square: from (0, 0) to (30, 40)
// it is 40, not 50.
float Chebyshev(float ax, float ay, float bx, float by) {
    const float dx = std::fabs(ax - bx);
    const float dy = std::fabs(ay - by);
    return dx > dy ? dx : dy;
}

}  // namespace

void CAutoMachineRule::SetRandomSource(RandomSource source) { RandomSlot() = std::move(source); }

// Negative draws are mirrored with an offset of one: -1 becomes 0, -5 becomes 4, and LONG_MIN
// becomes LONG_MAX.
long CAutoMachineRule::Random() {
    const RandomSource& source = RandomSlot();
    const long draw = source ? source() : lrand48();
    // Never negative, so a modulo picks a valid position (and LONG_MIN cannot overflow).
    return draw < 0 ? -(draw + 1) : draw;
}

// Candidates are sorted by distance from the hero into two pools, and one of the first three of
// the chosen pool is drawn. The id is 0 unless kFound is returned.
int CAutoMachineRule::FindAttackable(unsigned long long& id) {
    id = 0;
    CRole* hero = CRole::GetInstance();
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!hero || !registry) return kNoMonster;
    const GameSize view = CViewPort::GetInstance()->GetViewSize();
    const SRoleLinks& links = CRole::RoleLinks();
    // The link may be unset, which counts as no flag war, so templates 3000 to 3411 are then
    // skipped.
    const bool flagWar = links.flagWar && links.flagWar();
    const float bx = m_fPlugBasicPosPixelX;
    const float by = m_fPlugBasicPosPixelY;
    const float hx = hero->GetPixelX();
    const float hy = hero->GetPixelY();
    // Asked once: the range does not change between monsters.
    const int reach = m_eAutoMachineType == EAutoPlug_AttackRange ? hero->GetCanAttackDistance() * 25 : 0;
    // A multimap keeps monsters that share a whole-pixel distance; a plain map would drop all but
    // one of them.
    std::multimap<int, unsigned long long> preferred;
    std::multimap<int, unsigned long long> others;
    for (CEntityManager::EntityMap::value_type& entry : registry->GetEntityChache()) {
        CEntity* entity = entry.second;
        if (!entity || entity->ClassType() != ECT_MONSTER || entity->GetState() == EStateType_Dead) continue;
        CMonster* monster = static_cast<CMonster*>(entity);
        const unsigned int templ = monster->GetTempleteId();
        if (templ == kNeverAttacked) continue;
        if (templ >= kFlagMonsterFirst && templ <= kFlagMonsterLast && !flagWar) continue;
        const float mx = monster->GetPixelX();
        const float my = monster->GetPixelY();
        // The view size is applied per axis and in full on both sides of the base, so a width of
        // 800 admits monsters up to 800 pixels left or right. The whole-map type, and a type value
        // not known here, reach neither test and admit every distance.
        if (m_eAutoMachineType == EAutoPlug_ViewSize) {
            if (std::fabs(bx - mx) > view.width || std::fabs(by - my) > view.height) continue;
        } else if (m_eAutoMachineType == EAutoPlug_AttackRange) {
            // The distance is cut to whole pixels before comparing: with an attack distance of 4
            // the reach is 100, and a monster at 100.9 still passes.
            if (reach < static_cast<int>(Chebyshev(bx, by, mx, my))) continue;
        }
        const int key = static_cast<int>(Chebyshev(hx, hy, mx, my));
        const bool isPreferred = m_nDefaultMonsterTempId != 0 && templ == static_cast<unsigned int>(m_nDefaultMonsterTempId);
        (isPreferred ? preferred : others).insert(std::make_pair(key, entity->GetEntityID()));
    }
    // One preferred monster is enough to shut out the others, however much nearer they are.
    std::multimap<int, unsigned long long>& pool = preferred.empty() ? others : preferred;
    if (pool.empty()) return kNoMonster;
    // With two candidates the draw is modulo 2, with ten it is modulo 3. The empty pool has
    // returned already, so the modulo is never by 0.
    const long choices = pool.size() < 3 ? static_cast<long>(pool.size()) : 3;
    const long r = hero->IsInZone() ? 0 : Random() % choices;
    id = std::next(pool.begin(), r)->second;
    return kFound;
}

int CAutoMachineRule::FindPickUp(unsigned long long& id) {
    id = 0;
    CRole* hero = CRole::GetInstance();
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!hero || !registry) return kNoGoods;
    // Indexed by item type. Every type starts with the "other" switch, then the five types with a
    // switch of their own overwrite their entry, so this order matters.
    bool wanted[20];
    for (bool& w : wanted) w = m_bAutoPickUpOther;
    wanted[0] = m_bAutoPickUpMoney;
    wanted[2] = m_bAutoPickUpMedcine;
    wanted[5] = m_bAutoPickUpTaskItem;
    wanted[1] = m_bAutoPickUpEquip;
    wanted[12] = m_bAutoPickUpStuff;
    float best = 99999.f;
    unsigned long long bestId = 0;
    const float hx = hero->GetPixelX();
    const float hy = hero->GetPixelY();
    for (CEntityManager::EntityMap::value_type& entry : registry->GetEntityChache()) {
        CEntity* entity = entry.second;
        if (!entity || entity->ClassType() != ECT_SCENEITEM) continue;
        CSceneItem* goods = static_cast<CSceneItem*>(entity);
        const unsigned char type = static_cast<unsigned char>(goods->GetItemType());
        // The bound is tested before the table is indexed. A negative type becomes a large value
        // through the unsigned cast and is refused too.
        if (type > 19 || !wanted[type]) continue;
        if (!goods->CanBePickup(hero->GetEntityID())) continue;
        const float d = Chebyshev(hx, hy, goods->GetPixelX(), goods->GetPixelY());
        // Both comparisons are strict: of two goods equally far away the first one met is kept,
        // and goods at exactly 170 pixels are left.
        if (d < best && d < kPickUpReach) {
            best = d;
            bestId = goods->GetEntityID();
        }
    }
    if (bestId == 0) return kNoGoods;
    id = bestId;
    return kFound;
}

// Without a hero the outputs are not written, so callers give them starting values. Any selector
// other than 0 or 1 reads stamina.
bool CAutoMachineRule::_HeroValue(int which, int& current, int& maximum) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    switch (which) {
    case 0:
        current = hero->GetHP();
        maximum = hero->GetMaxpHP();
        break;
    case 1:
        current = hero->GetMP();
        maximum = hero->GetMaxMP();
        break;
    default:
        current = hero->GetSP();
        maximum = hero->GetMaxSP();
        break;
    }
    return true;
}

// The percentage is rounded down and must be below the threshold: with 50, a value of 499 of 1000
// gives 49 and needs a potion, while 500 of 1000 does not. The 64-bit product keeps large values
// from overflowing, and a maximum of 0 or less answers false before the division.
bool CAutoMachineRule::_NeedRevert(int which, unsigned char threshold) {
    int current = 0;
    int maximum = 0;
    if (!_HeroValue(which, current, maximum) || maximum <= 0) return false;
    return static_cast<long long>(current) * 100 / maximum < threshold;
}

bool CAutoMachineRule::NeedRevertHP() { return _NeedRevert(0, m_nRevertHpPercent); }
bool CAutoMachineRule::NeedRevertMP() { return _NeedRevert(1, m_nRevertMpPercent); }
bool CAutoMachineRule::NeedRevertSP() { return _NeedRevert(2, m_nRevertSpPercent); }

// Scans the bag for a usable item whose buff has the wanted effect kind. With potions of 200 and
// 500, a hero at 40 % gets the 500 and a hero at 85 % gets the 200.
int CAutoMachineRule::_FindRevertMedic(int which, int effectKind, unsigned long long& id) {
    id = 0;
    CBuffDataMgr* buffs = CBuffDataMgr::GetInstance();
    CRole* hero = CRole::GetInstance();
    if (!buffs || !hero) return kNoTableOrHero;
    int current = 0;
    int maximum = 0;
    _HeroValue(which, current, maximum);
    // Asked only after the need held; a maximum of 0 would count as a low value.
    const long long ratio = maximum > 0 ? static_cast<long long>(current) * 100 / maximum : 0;
    const bool strongest = ratio <= 70;
    // The start value is also a limit: the strongest search passes over values of 0 or less, the
    // weakest search those of 100000 or more.
    int best = strongest ? 0 : 100000;
    unsigned long long bestId = 0;
    bool kept = false;
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag) {
        const CPackage& cells = bag->GetPackage();
        const int size = cells.GetPackageSize();
        // Bag cells are numbered from 1, and the last one equals the package size.
        for (int cell = 1; cell <= size; ++cell) {
            CItem* item = cells.GetItem(cell);
            if (!item) continue;
            const SBuffData* buff = buffs->GetBuffData(StringToInt(item->GetstrBuffNum().c_str()));
            if (!buff || hero->GetLevel() < item->GetLowestLevel() || buff->effectType != effectKind) continue;
            // Strict comparison, so among equal potions the one in the lowest cell is taken.
            if (strongest ? buff->value > best : buff->value < best) {
                best = buff->value;
                bestId = item->GetItemInstanceID();
                kept = true;
            }
        }
    }
    if (!kept) return kNoPotion;
    id = bestId;
    return kFound;
}

// The selector and the effect kind belong together: 0 with 5 for health, 1 with 6 for inner force,
// 2 with 7 for stamina.
int CAutoMachineRule::FindRevertHPMedic(unsigned long long& id) { return _FindRevertMedic(0, 5, id); }
int CAutoMachineRule::FindRevertMPMedic(unsigned long long& id) { return _FindRevertMedic(1, 6, id); }
int CAutoMachineRule::FindRevertSPMedic(unsigned long long& id) { return _FindRevertMedic(2, 7, id); }

int CAutoMachineRule::ColorRank(int appendLevel) {
    if (appendLevel <= 1) return 0;
    if (appendLevel <= 3) return 1;
    if (appendLevel == 4) return 2;
    if (appendLevel == 5) return 3;
    if (appendLevel == 6) return 4;
    return 5;
}

// Both limits are inclusive. With the defaults of colour 1 and level 3, a piece strengthened to 3
// with append level 3 (rank 1) may be sold, while append level 4 (rank 2) is kept.
bool CAutoMachineRule::CanSell(CItem* item) {
    if (!m_bAutoSell) return false;
    if (!item) {
        DAX_ASSERT(item);
        return false;
    }
    // This test must precede the cast below, which does no checking of its own.
    if (!item->Isa(ECT_EQUIPMENT)) return false;
    CEquipment* equipment = static_cast<CEquipment*>(item);
    if (equipment->GetIntensifyLV() > m_nAutoSellItemLv) return false;
    return m_nAutoSellItemColor >= ColorRank(equipment->GetAppendLevel());
}

// Must mirror _GetPickUpBits bit for bit, or a saved choice would come back as another one. For
// example, 9 is 1 + 8 and switches on money and equipment alone; bits 64 and 128 are ignored.
void CAutoMachineRule::_SetPickUpBits(unsigned char bits) {
    m_bAutoPickUpMoney = (bits & 1) != 0;
    m_bAutoPickUpMedcine = (bits & 2) != 0;
    m_bAutoPickUpTaskItem = (bits & 4) != 0;
    m_bAutoPickUpEquip = (bits & 8) != 0;
    m_bAutoPickUpStuff = (bits & 16) != 0;
    m_bAutoPickUpOther = (bits & 32) != 0;
}

// All six switches on, as after Init, give 63.
unsigned char CAutoMachineRule::_GetPickUpBits() const {
    unsigned char bits = 0;
    if (m_bAutoPickUpMoney) bits |= 1;
    if (m_bAutoPickUpMedcine) bits |= 2;
    if (m_bAutoPickUpTaskItem) bits |= 4;
    if (m_bAutoPickUpEquip) bits |= 8;
    if (m_bAutoPickUpStuff) bits |= 16;
    if (m_bAutoPickUpOther) bits |= 32;
    return bits;
}

}  // namespace Dax
