// Worn equipment (ten slots by kind, four mount slots in the mount record) and
// the parts of the fight power that the hero's panels use.

#include "Eneity/CPlayer.h"

#include <cstdio>
#include <limits>

#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/TempletMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

void Log(const char* what, int value) { CLoging::Inst().Log("Player.log", "%s %d", what, value); }

// Item types of the template table.
const int kWornItem = 1;
const int kMountItem = 13;
// Mount items carry kinds from 20 upwards, and the slot in the mount record is the kind minus 20:
// kind 22 goes to slot 2.
const int kFirstMountSlot = 20;
const int kFullAppendCount = 6;

// Sum of the attribute parts of the fight power (before the division by ten).
struct SPowerParts {
    // Kept in 64 bits so that the products in WeightedSum are formed in 64 bits too; int parts
    // would overflow before the sum is clamped.
    long long attack = 0, defence = 0, crit = 0, dodge = 0, maxHP = 0, maxMP = 0, maxSP = 0, attackSpeed = 0,
              moveSpeed = 0, luck = 0;
};

// One change of a worn or mount slot, as the panels listening on the player read it.
void RaiseEquipChanged(CPlayer& player, int slot, uint8_t change, unsigned char callerFlag, const std::string& name) {
    CRoleEquipChanged changed;
    changed.sender = &player;
    // Worn items report their kind, 1 and up; mount items report 20 plus their slot.
    // GetEquipByPositon accepts the same numbering.
    changed.wearPosition = slot;
    // 0 is sent when an item is put on, 1 when one is taken off.
    changed.changeType = change;
    changed.byStrengthen = callerFlag;
    changed.itemName = name;
    player.DispatchEvent(changed);
}

}  // namespace

// Reads the whole record and checks it before the player is changed, so a short or garbled record
// leaves the worn gear as it was. The fields must be read in exactly this order. True means the
// record was understood, not that the item was kept: one that fits no slot is announced and then
// deleted.
bool CPlayer::_AddEquipment(CDataParse& record, unsigned char callerFlag) {
    const unsigned long long instance = record.ReadINT_64();
    const int templateId = record.ReadINT();
    if (record.Failed()) {
        Log("short equipment record", MsgId::kPlayerEquipAdd);
        return false;
    }
    CTempletMgr* templets = CTempletMgr::GetInstance();
    ITemplet* templet = templets ? templets->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)) : nullptr;
    if (!templet) return false;
    // The new object belongs to this method until a slot takes it, so each early return below has
    // to delete it.
    ITemplet* built = templets->CreateObjectBySpcTP(templet->ClassType(), static_cast<unsigned long>(templateId),
                                                    ECT_ITEM, nullptr);
    if (!built) return false;
    // The cast below is unchecked, so the class has to be confirmed first.
    if (!built->Isa(ECT_EQUIPMENT)) {
        delete built;
        return false;
    }
    CEquipment* item = static_cast<CEquipment*>(built);
    item->SetItemInstanceID(instance);

    const unsigned char level = record.ReadINT8();
    const int extras = record.ReadINT16();
    // Each extra attribute takes two bytes: a count beyond the record is refused whole.
    std::vector<std::pair<int, int>> attributes;
    for (int i = 0; i < extras && !record.Failed(); ++i) {
        const int attr = record.ReadUINT8();
        const int value = record.ReadUINT8();
        if (!record.Failed()) attributes.push_back(std::make_pair(attr, value));
    }
    const short bound = record.ReadUINT8();
    const long long expiry = static_cast<long long>(record.ReadINT_64());
    // The value is not used, but the byte has to be read: a record that ends before it counts as
    // short.
    record.ReadINT8();
    // A negative count skips the attribute loop without a failed read, so it needs its own test.
    if (record.Failed() || extras < 0) {
        Log("garbled equipment record", templateId);
        delete item;
        return false;
    }
    item->SetIntensifyLV(level);
    item->SetAttributs(static_cast<unsigned char>(extras));
    if (extras == kFullAppendCount) item->SetFullAppend(1);
    // Emptied first, so the item ends up with the attributes of this record and nothing set during
    // its construction.
    item->ClearExpandAttribute();
    for (const std::pair<int, int>& attr : attributes) item->AddExpandAttribute(attr.first, attr.second);
    item->SetIsBind(bound);
    item->SetLostTime(expiry);

    const int kind = item->GetKind();
    bool kept = false;
    if (item->GetItemType() == kWornItem) {
        // A kind without a slot is refused before anything changes.
        if (kind < 1 || kind >= kEquipSlots) {
            Log("worn item of an unknown kind", kind);
            delete item;
            return false;
        }
        // By slot, not by instance id: a server id shared with another slot would take
        // that one off and leave this slot's item unowned.
        if (m_vecEquip[kind]) _TakeOffWorn(kind, callerFlag);
        // Whatever was in the slot has been announced and deleted by now, so overwriting the
        // pointer loses nothing.
        m_vecEquip[kind] = item;
        // Kind 1 is the weapon and kind 2 the armour. Their ids are set before the event goes out,
        // so a listener reads the new ones.
        if (kind == 1) SetWeaponID(templateId);
        if (kind == 2) SetArmorID(templateId);
        kept = true;
    } else if (item->GetItemType() == kMountItem && m_pHorseInfo) {
        // Reached only with a mount record. A mount item that arrives without one leaves kept
        // false and is deleted at the end.
        const int slot = kind - kFirstMountSlot;
        if (slot < 0 || slot >= SPlayHorseInfo::kEquipSlots) {
            Log("mount item of an unknown kind", kind);
            delete item;
            return false;
        }
        if (m_pHorseInfo->pHorseEquip[slot]) _TakeOffMount(slot, callerFlag);
        m_pHorseInfo->pHorseEquip[slot] = item;
        kept = true;
    }

    // When an item replaces another, listeners get two events in this order: the removal from the
    // take-off helper, then this one. The new item is already in its slot.
    RaiseEquipChanged(*this, kind, 0, callerFlag, item->GetItemName());

    if (kind == 2) _ChangeArmor(templateId);
    if (kind == 1) _ChangeWeapon(templateId, level);
    // Comes last because the event above reads the item's name.
    if (!kept) delete item;
    return true;
}

// Searches the mount slots first, then the worn ones, and stops at the first match, so one call
// takes off at most one item. An unknown id changes nothing.
void CPlayer::_RemoveEquipment(unsigned long long instanceId, int unused, unsigned char callerFlag) {
    (void)unused;
    if (m_pHorseInfo) {
        for (int i = 0; i < SPlayHorseInfo::kEquipSlots; ++i) {
            CEquipment* item = m_pHorseInfo->pHorseEquip[i];
            if (item && item->GetItemInstanceID() == instanceId) {
                _TakeOffMount(i, callerFlag);
                return;
            }
        }
    }
    for (int kind = 1; kind < kEquipSlots; ++kind) {
        CEquipment* item = m_vecEquip[kind];
        if (item && item->GetItemInstanceID() == instanceId) {
            _TakeOffWorn(kind, callerFlag);
            return;
        }
    }
}

// Expects a mount record and a filled slot; both callers check this, and the item is used without
// a test.
void CPlayer::_TakeOffMount(int slot, unsigned char callerFlag) {
    CEquipment* item = m_pHorseInfo->pHorseEquip[slot];
    // The slot is emptied before the event, so a listener that looks it up finds nothing instead
    // of an item about to be deleted. The item itself lives on until its name has been copied into
    // the event.
    m_pHorseInfo->pHorseEquip[slot] = nullptr;
    RaiseEquipChanged(*this, kFirstMountSlot + slot, 1, callerFlag, item->GetItemName());
    delete item;
}

// Expects a filled slot. The figure's look is put back first, then the slot is emptied, the change
// announced and the item deleted, in the same order as for a mount item.
void CPlayer::_TakeOffWorn(int kind, unsigned char callerFlag) {
    CEquipment* item = m_vecEquip[kind];
    if (kind == 2 && m_pBodyShow) {
        m_pBodyShow->DressDownAnimation(EDressUp_Body);
        m_pBodyShow->DressUpAnimation(m_cSex == 1 ? "animation/playerwalk/1/" : "animation/playerwalk/2/",
                                      EDressUp_Body, false);
        ChangeShow(-1);
    } else if (kind == 1 && m_pBodyShow) {
        m_pBodyShow->DressDownAnimation(EDressUp_Weapon);
    }
    m_vecEquip[kind] = nullptr;
    RaiseEquipChanged(*this, kind, 1, callerFlag, item->GetItemName());
    delete item;
}

// Looks through the worn items only; an id held by a mount item gives null.
CEquipment* CPlayer::GetEquipByID(unsigned long long instanceId) {
    for (CEquipment* item : m_vecEquip)
        if (item && item->GetItemInstanceID() == instanceId) return item;
    return nullptr;
}

CEquipment* CPlayer::GetEquipByPositon(int slot) {
    // Numbers from 1 below kEquipSlots are worn kinds, and those from 20 are mount slots, so 21 is
    // mount slot 1. Everything else, 0 and negative numbers included, gives null.
    if (slot >= 1 && slot < kEquipSlots) return m_vecEquip[slot];
    // Kinds come from a table: subtract only what cannot overflow.
    const int mountSlot = slot >= kFirstMountSlot ? slot - kFirstMountSlot : -1;
    if (m_pHorseInfo && mountSlot >= 0 && mountSlot < SPlayHorseInfo::kEquipSlots)
        return m_pHorseInfo->pHorseEquip[mountSlot];
    return nullptr;
}

int CPlayer::GetFightPowerFactor(EPlayerAttributes attr) {
    // The player's table is the equipment's with one row more.
    if (static_cast<int>(attr) == 255) return 25;
    return CEquipment::FightPowerFactor(attr);
}

namespace {

// Gives ten times the fight power; the division is left to the caller.
long long WeightedSum(CPlayer& player, const SPowerParts& p, bool withLuck) {
    long long sum = p.attack * player.GetFightPowerFactor(EPA_ATTACK) +
                    p.defence * player.GetFightPowerFactor(EPA_DEFENCE) + p.crit * player.GetFightPowerFactor(EPA_CRIT) +
                    p.dodge * player.GetFightPowerFactor(EPA_DODGE) + p.maxHP * player.GetFightPowerFactor(EPA_MAXHP) +
                    p.maxMP * player.GetFightPowerFactor(EPA_MAXMP) + p.maxSP * player.GetFightPowerFactor(EPA_MAXSP) +
                    p.attackSpeed * player.GetFightPowerFactor(EPA_ATTACKSPEED) +
                    p.moveSpeed * player.GetFightPowerFactor(EPA_MOVESPEED);
    if (withLuck) sum += p.luck * player.GetFightPowerFactor(EPA_LUCK);
    return sum;
}

}  // namespace

int CPlayer::GetAttrFightPower() {
    SPowerParts p;
    p.attack = GetAttack();
    p.defence = GetDefence();
    p.crit = GetCrit();
    p.dodge = GetDodge();
    p.maxHP = GetMaxpHP();
    p.maxMP = GetMaxMP();
    p.maxSP = GetMaxSP();
    p.attackSpeed = GetAttackSpeed();
    p.moveSpeed = GetMoveSpeed();
    p.luck = m_cLuck;
    // Divided once, after summing: two parts of 15 give 3, whereas dividing each first would give
    // 2.
    return ClampToInt(WeightedSum(*this, p, true) / 10);
}

int CPlayer::GetSkillFightPower() {
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    if (!skills) return 0;
    long long sum = 0;
    for (const SSkillInfo& skill : GetSkillList()) {
        // Two ints of up to 11 characters, the underscore and the closing zero need 24 bytes, so
        // 32 always suffice.
        char key[32];
        // Skill 1001 at level 3 looks up "1001_3". A skill without a row adds nothing.
        std::snprintf(key, sizeof(key), "%d_%d", skill.nSkillId, skill.nLevel);
        if (SkillData* data = skills->GetSkillData(std::string(key))) sum += data->nFightPower;
    }
    return ClampToInt(sum);
}

int CPlayer::GetFightPower() {
    // Both parts may already be clamped to the int limit, so the first is widened before the
    // addition.
    return ClampToInt(static_cast<long long>(GetAttrFightPower()) + GetSkillFightPower());
}

int CPlayer::GetEquipFightPower() {
    // Ten items from patched tables can exceed int together.
    long long sum = 0;
    for (int kind = 1; kind < kEquipSlots; ++kind)
        if (CEquipment* item = m_vecEquip[kind]) sum += item->GetFightPower(-1, -1);
    return ClampToInt(sum);
}

int CPlayer::GetHorseFightPower() {
    // A player who is not riding gets 0, even with gear in the mount slots.
    if (!m_pHorseInfo || m_nHorseID == 0) return 0;
    long long sum = 0;
    for (int i = 0; i < SPlayHorseInfo::kEquipSlots; ++i)
        if (CEquipment* item = m_pHorseInfo->pHorseEquip[i]) sum += item->GetFightPower(-1, -1);
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    const int grade = m_pHorseInfo->nHorseGrade;
    // The mount table keys its grades by one byte.
    SHorseBasic* basic = horses && grade >= -128 && grade <= 127 ? horses->GetHorseBasic(static_cast<char>(grade)) : nullptr;
    if (!basic) return ClampToInt(sum);
    int level = 0;
    if (CPlayer* hero = Hero()) level = hero->GetLevel();
    // The level comes from the hero, not from the player this is called on, and is capped by the
    // grade: hero level 80 with a cap of 60 looks up "3_60" for grade 3. Without a hero the level
    // is 0.
    if (level > basic->cLevelCap) level = basic->cLevelCap;
    char key[32];
    std::snprintf(key, sizeof(key), "%i_%i", grade, level);
    SHorseAdd* add = horses->GetHorseAdd(std::string(key));
    if (!add) return ClampToInt(sum);
    SPowerParts p;
    p.attack = add->nAttack;
    p.defence = add->nDefence;
    p.crit = add->nCrit;
    p.dodge = add->nDodge;
    p.maxHP = add->nMaxHP;
    p.maxMP = add->nMaxMP;
    p.maxSP = add->nMaxSP;
    p.attackSpeed = add->nAttackSpeed;
    p.moveSpeed = add->nMoveSpeed;
    sum += WeightedSum(*this, p, false);
    return ClampToInt(sum / 10);
}

}  // namespace Dax
