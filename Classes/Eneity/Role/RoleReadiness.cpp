// The hero's readiness checks (what the become-strong panel and the reminder list
// light their red dots with), the skill, VIP and equipment reminders with their
// taps, the skill level-up result and the pet questions.

#include "Eneity/Role/Role.h"

#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/StrengDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Pet.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/GameGuide.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Function-unlock ids of the checks.
const int kFunMountAdvance = 202;
// Gates both GetCanStrength and HasEquipUp, so the panel's check and the equipment reminder open
// together.
const int kFunStrength = 203;
const int kFunGems = 204;
const int kFunHeartMethod = 502;
const int kFunPets = 104;

// Items that stand in for a missing requirement.
const int kRealmBreakCharm = 9198;
// One of these replaces the whole item count of the mount row, however many that row asks for.
const int kMountAdvanceCharm = 9124;
const int kStrengthCharm = 16026;
// While it is on a heart-method point costs a fifth less zhenqi.
const int kZhenQiDiscountBuff = 1404;

// Reminder ids of the to-do list.
const int kReminderSkill = 2;
const int kReminderEquip = 13;
const int kReminderVip = 21;
// The list's texts were built in a buffer of this size.
const std::size_t kReminderTextBytes = 511;

// Also keeps the index into kLongYuanPoints within bounds in GetHeartCanAct.
const int kHighestHeartStage = 9;
// The highest level that still counts as improvable: a piece at 9 passes the checks, a piece at 10
// is finished.
const int kTopEnhancement = 9;
const int kHighestRealm = 8;
// Both ends are included: the loops over worn equipment visit positions 1 to 10.
const int kFirstWornPosition = 1;
const int kLastWornPosition = 10;

// Pet templates that are never proposed for appointment.
bool NeverProposed(unsigned int id) { return id == 2 || id == 7 || id == 10 || id == 12; }

// Without a guide every function counts as closed, so the checks gated by it answer no.
bool FunctionOpen(int id) {
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

// Unlike BagUsableItems this count does not ask about expiry; HasEquipUp uses it for stones and
// the strengthening charm.
int BagItems(int templateId) {
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNum(templateId) : 0;
}

// Break-through and mount items are spent on use, so an expired one does not count.
int BagUsableItems(int templateId) {
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(templateId) : 0;
}

// Money pays for heart points, realm breaks, mount stages and skills; strengthening equipment is
// compared with BagGold instead. The two must not be swapped.
int BagMoney() {
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetMoney() : 0;
}

int BagGold() {
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetGold() : 0;
}

// Returns a reference, so the empty fallback is static: a local string would be gone before the
// caller read it.
const std::string& ReminderFormat(int id) {
    static const std::string kNone;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    return presage ? presage->GetShowFormat(id) : kNone;
}

// "id_count" as the table's row read it; a missing part leaves its value as it was.
void ReadIdAndCount(const SIdAndCount& need, int& id, int& count) {
    if (need.parts >= 1) id = need.id;
    if (need.parts >= 2) count = need.count;
}

// A stage outside the byte range gives null rather than wrapping: 200 would turn into -56 in a
// signed byte and ask for another row. A non-null result also proves that the mount manager
// exists, which callers rely on.
SHorseBasic* MountStage(int stage) {
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    // The mount table keys its stages by one byte.
    if (!horses || stage < -128 || stage > 127) return nullptr;
    return horses->GetHorseBasic(static_cast<char>(stage));
}

// Ids of 0 or less are refused before the cast to unsigned, where -1 would become 4294967295. The
// dynamic_cast passes null through, so callers need only one null test.
CPet* PetTemplate(int id) {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet = templates && id > 0 ? templates->GetTempletObj(ECT_PET, static_cast<unsigned int>(id)) : nullptr;
    return dynamic_cast<CPet*>(templet);
}

void PostReminderTap(unsigned int id) { SendMsg(id, nullptr, 0); }

}  // namespace

// ---- checks ----

bool CRole::GetCanStrength() {
    // Looks at levels alone and ignores stones and gold; HasEquipUp is the check that weighs the
    // cost.
    if (!FunctionOpen(kFunStrength)) return false;
    for (int position = kFirstWornPosition; position <= kLastWornPosition; ++position) {
        CEquipment* worn = GetEquipByPositon(position);
        if (worn && worn->GetIntensifyLV() <= kTopEnhancement) return true;
    }
    return false;
}

// One slot that is empty, not activated or at level 5 or lower is enough. Activated gems that are
// all at level 6 or higher give false, and so does an empty map. The bag is not consulted.
bool CRole::GetCanGemUp() {
    if (!FunctionOpen(kFunGems)) return false;
    GemMap* gems = GetGemInfo();
    if (!gems) return false;
    for (const auto& entry : *gems) {
        const GemInfo* gem = entry.second;
        if (gem && (gem->llGemId == 0 || gem->cActivated == 0 || gem->cLevel <= 5)) return true;
    }
    return false;
}

// Works out which heart-method point comes next, then tests money, zhenqi and hero level against
// that point's row.
bool CRole::GetHeartCanAct() {
    if (!FunctionOpen(kFunHeartMethod)) return false;
    // A hero who has not begun has level 0 and is treated as being in stage 1.
    int stage = GetLongYuanLevel() == 0 ? 1 : GetLongYuanLevel();
    int point = GetLongYuanNum() + 1;
    // Must come before the array read below, which is indexed by stage.
    if (stage > kHighestHeartStage) return false;
    // A finished stage moves on to the first point of the next one. If stage 3 had 7 points and
    // all 7 were lit, the point sought would be stage 4, point 1, not stage 3, point 8.
    if (GetLongYuanNum() == kLongYuanPoints[stage]) {
        ++stage;
        point = 1;
    }
    // Tested again because the step above can turn 9 into 10, which means that the last stage is
    // complete.
    if (stage > kHighestHeartStage) return false;
    CLYXinFaDataMgr* table = CLYXinFaDataMgr::GetInstance();
    SLYXinFaData* record = table ? table->GetLYXinFaData(LongYuanKey(stage, point)) : nullptr;
    if (!record) return false;
    const long long zhenqi = GetZhenQi();
    // Both amounts are held as long long so that the products in the discount test cannot
    // overflow: 300,000,000 times 10 no longer fits in 32 bits.
    const long long cost = record->nZhenQi;
    // Four fifths compared in whole numbers: 800 covers 1000 exactly.
    const bool zhenqiEnough = zhenqi >= cost || (GetBuff(kZhenQiDiscountBuff) && zhenqi * 10 >= cost * 8);
    return BagMoney() >= record->nMoney && zhenqiEnough && GetLevel() >= record->nNeedLevel;
}

// Decides which of two questions GetRealmCanBreak asks. A missing table or row reads as not full.
bool CRole::IsRealmFullAttr() {
    if (m_realm.nRealmLevel <= 0) return false;
    CRealmBasicDataMgr* table = CRealmBasicDataMgr::GetInstance();
    SRealmBasicData* basic = table ? table->GetRealmBasicData(m_realm.nRealmLevel) : nullptr;
    // The second realm value counts the strengthenings made at this realm.
    return basic && basic->IsFull(m_realm.nRealmSkillLevel);
}

// Answers for the hero's next realm step, whichever it is: while the realm is not full, whether
// zhenqi covers one more strengthening; once it is full, whether the break-through requirements
// are met.
bool CRole::GetRealmCanBreak() {
    const int level = m_realm.nRealmLevel;
    if (level <= 0) return false;
    const bool full = IsRealmFullAttr();
    // Only a full top realm has nothing left to do. At realm 8 with strengthenings still open, the
    // zhenqi test below applies.
    if (full && level == kHighestRealm) return false;
    if (!full) {
        CRealmBasicDataMgr* table = CRealmBasicDataMgr::GetInstance();
        SRealmBasicData* basic = table ? table->GetRealmBasicData(level) : nullptr;
        // Compared wide: a zhenqi below 0 covers no cost.
        return basic && static_cast<long long>(GetZhenQi()) >= static_cast<long long>(basic->m_strongCost);
    }
    CRealmBreakDataMgr* table = CRealmBreakDataMgr::GetInstance();
    SRealmBreakData* record = table ? table->GetRealmBreakData(level) : nullptr;
    if (!record) return false;
    const SIdAndCount& item = record->m_need;
    // A row without both id and count is refused. Read as a count of 0, it would be met by an
    // empty bag.
    if (item.parts < 2) return false;
    // A single charm covers the whole item requirement: with 5 needed, 0 held and 1 charm in the
    // bag, this passes. Money and level must still be met.
    const bool itemMet = BagUsableItems(item.id) >= item.count || BagUsableItems(kRealmBreakCharm) > 0;
    return itemMet && BagMoney() >= record->m_needMoney && GetLevel() >= record->m_needLevel;
}

// Tests level and remaining stages only; GetNextHorseName adds the items and the money.
bool CRole::GetCanHorseStageUp() {
    if (!FunctionOpen(kFunMountAdvance)) return false;
    SPlayHorseInfo* horse = GetHorseInfo();
    if (!horse) return false;
    // The record's first field is the mount's stage.
    SHorseBasic* basic = MountStage(horse->nHorseLayer);
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    // The manager needs no null test of its own: basic is only non-null when MountStage found the
    // manager, and the && stops before the dereference otherwise. The strict comparison ends at
    // the last row: of 10 stages, 9 can advance and 10 cannot.
    return basic && GetLevel() >= basic->cNeedLevel && horse->nHorseLayer < horses->GetHorseBasicNum();
}

// Gives the name of the stage the mount can advance to right now; an empty string means that some
// requirement is not met.
std::string CRole::GetNextHorseName() {
    if (!FunctionOpen(kFunMountAdvance)) return std::string();
    SPlayHorseInfo* horse = GetHorseInfo();
    if (!horse) return std::string();
    const int stage = horse->nHorseLayer;
    SHorseBasic* basic = MountStage(stage);
    if (!basic || GetLevel() < basic->cNeedLevel) return std::string();
    if (stage >= CHorseDataMgr::GetInstance()->GetHorseBasicNum()) return std::string();
    // Fails only when both ways are closed: too few of the row's item and no charm.
    if (BagUsableItems(basic->nItemId) < basic->nItemNum && BagUsableItems(kMountAdvanceCharm) <= 0)
        return std::string();
    if (BagMoney() < basic->nMoney) return std::string();
    // The requirements come from the current stage's row, the name from the row after it. A gap in
    // the table gives an empty name.
    SHorseBasic* next = MountStage(stage + 1);
    return next ? next->strName : std::string();
}

namespace {

// The first skill of the list that can level up now, or null.
SkillData_add* FirstSkillToLevelUp(CRole& hero) {
    // The order of the hero's skill list decides which skill is proposed; later ones are not
    // compared for cost or level.
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    if (!skills) return nullptr;
    for (const SSkillInfo& skill : hero.GetSkillList()) {
        SkillData_add* templ = skills->GetSkillData(skill.nSkillId);
        if (!templ || skill.nLevel >= templ->cMaxLevel) continue;
        // Costs are stored per target level under "id_level": skill 1203 at level 4 looks up
        // "1203_5". A missing row rules the skill out.
        SkillData* next = skills->GetSkillData(IntToString(skill.nSkillId) + "_" + IntToString(skill.nLevel + 1));
        if (next && hero.GetLevel() >= next->cNeedLevel && hero.GetZhenQi() >= next->nZhenQi &&
            BagMoney() >= next->nMoney)
            return templ;
    }
    return nullptr;
}

}  // namespace

// Leaves m_nSkillNotifyKind alone, so the panel can ask this without changing where a tap on the
// reminder leads.
bool CRole::GetCanSkillLevelUp() { return FirstSkillToLevelUp(*this) != nullptr; }

// Besides returning the name it stores the skill's kind, which ClickNotify later turns into a tab.
// When no skill qualifies, the stored kind keeps its earlier value.
std::string CRole::GetSkillCanLevUpName() {
    SkillData_add* templ = FirstSkillToLevelUp(*this);
    if (!templ) return std::string();
    m_nSkillNotifyKind = templ->cKind;
    return templ->strName;
}

bool CRole::HasEquipUp() {
    if (!FunctionOpen(kFunStrength)) return false;
    // Starts one above kTopEnhancement, so a hero wearing nothing falls out at the test after the
    // loop.
    int lowest = 10;
    int smallestCount = 100;
    int stone = 0;
    int goldCost = 0;
    CStrengDataMgr* table = CStrengDataMgr::GetInstance();
    for (int position = kFirstWornPosition; position <= kLastWornPosition; ++position) {
        CEquipment* worn = GetEquipByPositon(position);
        if (!worn) continue;
        const int level = worn->GetIntensifyLV();
        if (level < lowest) lowest = level;
        SStrengData* next =
            table ? table->GetStrengData(IntToString(static_cast<int>(worn->GetTempleteId())) + "_" + IntToString(level + 1))
                  : nullptr;
        if (!next) continue;
        // Seeded with the present minimum: a row that carries no count then fails the strict
        // comparison below and its price is not taken over.
        int count = smallestCount;
        ReadIdAndCount(next->material, stone, count);
        if (count < smallestCount) {
            smallestCount = count;
            goldCost = next->nCost;
        }
    }
    if (lowest > kTopEnhancement) return false;
    const bool stones = BagItems(stone) >= smallestCount || BagItems(kStrengthCharm) > 0;
    return stones && BagGold() >= goldCost;
}

// Returns the first template id the hero could appoint and does not own yet. 0 means none, which
// is why id 0 itself is skipped.
int CRole::ComputeBeAppointPet() {
    if (!FunctionOpen(kFunPets)) return 0;
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!pets || !templates || !pets->GetInstDataContainer() || !pets->GetTPDataContainer()) return 0;
    // Walks the templates there are, in id order: the same first id as counting up to the
    // highest, without running a count to the end of the id range.
    for (const auto& entry : *pets->GetTPDataContainer()) {
        const unsigned int id = entry.first;
        if (id == 0 || NeverProposed(id)) continue;
        CPet* pet = dynamic_cast<CPet*>(templates->GetTempletObj(ECT_PET, id));
        // Pets that already have instance data are owned and need no appointment.
        if (!pet || pets->GetPetInstData(static_cast<unsigned long>(id))) continue;
        // The pet answers 0 when appointment is allowed; other values are treated as a refusal.
        if (pet->CanBeAppointByRole() == 0) return static_cast<int>(id);
    }
    return 0;
}

// Searches the owned pets only. The container is keyed by template id, so the key serves both for
// the template lookup and as the result, with 0 for none.
int CRole::ComputeBeFitPet() {
    if (!FunctionOpen(kFunPets)) return 0;
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    std::map<unsigned long, CRolePetInstAttrib*>* owned = pets ? pets->GetInstDataContainer() : nullptr;
    if (!owned) return 0;
    for (const auto& entry : *owned) {
        CPet* pet = PetTemplate(static_cast<int>(entry.first));
        if (pet && pet->CanBeFitByRole() == 0) return static_cast<int>(entry.first);
    }
    return 0;
}

// ---- reminders ----

void CRole::CheckNotify(Event& event) {
    (void)event;
    // This call also records the skill kind, so the tab choice is in place before the entry can be
    // tapped.
    const std::string name = GetSkillCanLevUpName();
    if (name.empty()) {
        SendPresageDel(kReminderSkill);
        return;
    }
    // The list's text is data: its "%s" take the name, nothing else is read from it.
    const std::string text = FormatUIWords(ReminderFormat(kReminderSkill), {name, name});
    // The cut comes after the name has been filled in, so a long skill name cannot push the text
    // past 511 bytes.
    SendPresageAdd(kReminderSkill, CutUTF8(text, kReminderTextBytes));
}

void CRole::CheckIsVip(Event& event) {
    (void)event;
    if (IsVip())
        SendPresageDel(kReminderVip);
    else
        SendPresageAdd(kReminderVip, ReminderFormat(kReminderVip));
}

void CRole::OnEquipNotifyCheck(Event& event) {
    (void)event;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage) return;
    // Added only when the list does not hold it yet, so repeated checks leave a standing entry
    // alone.
    if (!HasEquipUp())
        SendPresageDel(kReminderEquip);
    else if (!presage->HasItem(kReminderEquip))
        SendPresageAdd(kReminderEquip, presage->GetShowFormat(kReminderEquip));
}

// The event is only a trigger: the three checks ignore its content and do not depend on each
// other's order.
void CRole::_OnReminderCheck(CProphetNotifyCheck& event) {
    CheckNotify(event);
    CheckIsVip(event);
    OnEquipNotifyCheck(event);
}

void CRole::_OnReminderTap(CPresageClick& event) { ClickNotify(event); }

void CRole::ClickNotify(Event& event) {
    // Cast as a pointer, so an event of another kind gives null and is ignored instead of
    // throwing.
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    if (!click) return;
    if (click->nId == kReminderSkill) {
        PostReminderTap(MsgId::kOpenSkillPanel);
        CDataBuff tab;
        // Kind 1 opens tab 1, every other kind tab 3. The kind is the one stored by the last
        // successful GetSkillCanLevUpName.
        tab.PushShort(static_cast<short>(m_nSkillNotifyKind == 1 ? 1 : 3));
        SendMsg(MsgId::kSelectSkillTab, tab.GetData(), static_cast<unsigned int>(tab.GetLength()));
        // The tap uses up the entry; a later check adds it again if a skill still qualifies.
        SendPresageDel(kReminderSkill);
    } else if (click->nId == kReminderVip) {
        PostReminderTap(MsgId::kOpenVipPanel);
        SendPresageDel(kReminderVip);
    }
}

void CRole::_NoticeSkillLevelUpResult(int skillId, int level, bool success) {
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    SkillData_add* templ = skills ? skills->GetSkillData(skillId) : nullptr;
    // The name comes from the template, so without one nothing is reported.
    if (!templ) return;
    CReportMessageEvent report;
    if (success) {
        // The level sits between two text pieces; the failure text below leaves it out. The report
        // type differs too: 2 for success, 1 for failure.
        report.strText = templ->strName + UIText(100220015) + IntToString(level) + UIText(100220016);
        report.nType = 2;
    } else {
        report.strText = templ->strName + UIText(100220014);
        report.nType = 1;
    }
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(report);
}

// ---- the hero's pets live in the pet data manager ----

CRolePetInstAttrib* CRole::GetPetInstData(unsigned long templateId) {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets ? pets->GetPetInstData(templateId) : nullptr;
}

// Without a manager the result is null and templateId is not written, so test the result before
// reading it.
CRolePetInstAttrib* CRole::GetPetInstData(unsigned long long instanceId, unsigned long* templateId) {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets ? pets->GetPetInstData(instanceId, templateId) : nullptr;
}

std::map<unsigned long, CRolePetInstAttrib*>* CRole::GetInstDataContainer() {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets ? pets->GetInstDataContainer() : nullptr;
}

// 0 is also the answer when there is no pet manager.
unsigned long CRole::GetInScenePetTPID() {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets ? pets->GetInScenePetTPID() : 0;
}

}  // namespace Dax
