/*
 * Parses the server's hidden-weapon messages into one held record and answers questions from it
 * and the stage tables. MessageProc routes a message to its parser, which reads the whole payload
 * into locals and touches the record only when the read succeeded; after that, messages and events
 * tell the panels, HUD and hero to look again. The skills are kept sorted by slot because
 * positions sent by the server index that sorted list. Init has to run before the table lookups
 * give anything but null or 0. The reminder callbacks reuse the same stage-up test that the break
 * panel calls.
 */
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"

#include <string>

#include "Eneity/Role/Role.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Cloak/LegendReminders.h"
#include "Logic/Cloak/LegendState.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kLegendTabHiddenWeapon = 2;
const int kReminderStageUp = 38;
const int kReminderBless = 39;
const int kSubstituteItem = 20516;
const char* const kLog = "HideWeapon.log";
// One skill entry: slot byte, skill and level ints.
const unsigned kSkillBytes = 9;

// The text goes through "%s" so that a percent sign inside it is printed and not taken as a
// format.
void Report(const std::string& text) {
    ReportNoFileInfo("%s", text.c_str());
    Sarnik::CLog::Log(kLog, "%s", text.c_str());
}

// A missing stage row is reported at every check: the line goes through the stack, not the heap.
void ReportNoStage(int layer) {
    ReportNoFileInfo("pHideWeapon == NULL:%d", layer);
    Sarnik::CLog::Log(kLog, "pHideWeapon == NULL:%d", layer);
}

// Appends the entries in the order they arrive, so the caller sorts them afterwards. The callback
// accepts every entry; callers also test in.Failed() before they use the list.
bool ReadSkills(CDataParse& in, unsigned int length, std::vector<HiddenWeaponSkillInfo>& out) {
    return ReadLegendList(in, length, CHiddenWeaponsLogic::kSkills, kSkillBytes, [&out](CDataParse& at) {
        HiddenWeaponSkillInfo skill;
        skill.cIndex = static_cast<char>(at.ReadUINT8());
        skill.nSkill = at.ReadINT();
        skill.nLevel = at.ReadINT();
        out.push_back(skill);
        return true;
    });
}

// Slots compared as unsigned bytes, exchanging as the list is walked.
void SortSkills(std::vector<HiddenWeaponSkillInfo>& skills) {
    // Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1 would wrap to a
    // huge unsigned number. Slots 3, 1, 2 become 1, 3, 2 in the first pass and 1, 2, 3 in the
    // second.
    for (size_t i = 0; i + 1 < skills.size(); ++i)
        for (size_t k = i + 1; k < skills.size(); ++k)
            if (static_cast<unsigned char>(skills[i].cIndex) > static_cast<unsigned char>(skills[k].cIndex))
                std::swap(skills[i], skills[k]);
}

// With three skills, position 1 gives the first entry, 3 the last, and 4 gives 0 like any other
// position outside the list.
int SkillAt(const std::vector<HiddenWeaponSkillInfo>& skills, int position) {
    // Positions count from 1; 0 and a negative byte from the server name no skill.
    return position > 0 && position <= static_cast<int>(skills.size()) ? skills[position - 1].nSkill : 0;
}

void OpenLegendTab() { MsgCCOpenLegendUI(kLegendTabHiddenWeapon).send(); }
}  // namespace

CHiddenWeaponsLogic::CHiddenWeaponsLogic() {}

// The listeners go first, so that no reminder event can call into this object once its tables are
// released.
CHiddenWeaponsLogic::~CHiddenWeaponsLogic() {
    m_listeners.Clear();
    m_pHiddenWeaponMgr.reset();
}

// May be called again: existing tables are kept and the old listeners are cleared first, so a
// callback is not registered twice.
bool CHiddenWeaponsLogic::Init() {
    if (!m_pHiddenWeaponMgr) m_pHiddenWeaponMgr.reset(new CHiddenWeaponMgr());
    m_listeners.Clear();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    // Only the reminder check decides the result, with 0 from Listen meaning success. The click
    // listener below is registered either way.
    const bool hooked =
        presage &&
        m_listeners.Listen(presage, CProphetNotifyCheck::EventName, this, &CHiddenWeaponsLogic::OnHWNotifyCheck) == 0;
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CPresageClick::EventName, this,
                       &CHiddenWeaponsLogic::OnHWNotifyBtnClicked);
    // Set even when the hook failed, so IsInitialised() tells that Init ran, while the return
    // value tells whether the reminders are hooked.
    m_bInit = true;
    return hooked;
}

// True means that the id belongs here, not that the message was good: a garbled payload is logged
// and dropped by its parser and still gives true.
bool CHiddenWeaponsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
        case MsgId::kHiddenWeaponInfo: ParserHiddenWeaponInfo(payload, length); return true;
        case MsgId::kHiddenWeaponBless: ParserHiddenWeaponBless(payload, length); return true;
        case MsgId::kHiddenWeaponStageUp: ParserHiddenWeaponStageUpResult(payload, length); return true;
        case MsgId::kHiddenWeaponError: ParserHiddenWeaponError(payload, length); return true;
        case MsgId::kHiddenWeaponSkills: ParserHiddenWeaponLevelUpSkill(payload, length); return true;
        case MsgId::kHiddenWeaponIco: ParserHiddenWeaponSkillIco(payload, length); return true;
        default: return false;
    }
}

// Read into a copy that replaces the held record only when complete: a cut message leaves
// the hidden weapon as it was, and the purchase flag waits for a whole one.
void CHiddenWeaponsLogic::ParserHiddenWeaponInfo(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    HiddenWeaponInfo info;
    // Read only to step over the leading 64-bit field; the reads that follow depend on the
    // position it leaves.
    in.ReadINT_64();
    info.level = in.ReadINT16();
    info.layer = in.ReadINT16();
    info.flag = static_cast<char>(in.ReadUINT8());
    info.remainTime = in.ReadINT();
    info.bless = in.ReadINT();
    info.skillIco.skillIndex = in.ReadINT();
    info.skillIco.count = in.ReadINT();
    if (!ReadSkills(in, length, info.skills) || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CHiddenWeaponsLogic: a garbled 162101 of %u bytes is dropped", length);
        return;
    }
    // Sorted before it is stored, since skillIco.skillIndex and the position in 162107 both count
    // along the sorted list.
    SortSkills(info.skills);
    m_HiddenWeaponInfo = info;
    OpenLegendOnPurchase(&CGlobalInstanceMsg::getActHideWeapon, &CGlobalInstanceMsg::setActHideWeapon,
                         kLegendTabHiddenWeapon);
    // The hero may not exist yet when the message arrives; the record is already stored by then
    // and stays valid without it.
    if (CRole* hero = CRole::GetInstance()) {
        hero->SetHiddenWeapon(m_HiddenWeaponInfo.level);
        hero->CreateAnQiShow();
    }
    // The HUD icon is opened only when at least one skill has been learned.
    if (!m_HiddenWeaponInfo.skills.empty()) ::SendMsg(MsgId::kHiddenIcoOpen, nullptr, 0);
}

void CHiddenWeaponsLogic::ParserHiddenWeaponBless(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    const int bless = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CHiddenWeaponsLogic: a garbled 162103 of %u bytes is dropped", length);
        return;
    }
    // Stored before the message goes out, so that a panel opened by it reads the new value through
    // GetHiddenWeaponInfo().
    m_HiddenWeaponInfo.bless = bless;
    ::SendMsg(MsgId::kHiddenBreakOpen, nullptr, 0);
}

void CHiddenWeaponsLogic::ParserHiddenWeaponStageUpResult(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    const unsigned char result = in.ReadUINT8();
    const int bless = in.ReadINT();
    const int blessAdd = in.ReadINT();
    const int expAdd = in.ReadINT();
    const unsigned char effect = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CHiddenWeaponsLogic: a garbled 162104 of %u bytes is dropped", length);
        return;
    }
    // Of the result only the bless value enters the record. The stage is left as it is until a
    // full 162101 replaces the record.
    m_HiddenWeaponInfo.bless = bless;
    // Packed again as byte, int, int, int, byte, the order in which the break panel's DealLevelUp
    // reads it; a change here needs the same change there.
    CDataBuff out;
    out.PushChar(static_cast<char>(result));
    out.PushInt(bless);
    out.PushInt(blessAdd);
    out.PushInt(expAdd);
    out.PushChar(static_cast<char>(effect));
    ::SendMsg(MsgId::kHiddenStageUpResult, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void CHiddenWeaponsLogic::ParserHiddenWeaponError(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    in.ReadUINT8();
    in.ReadINT();
    in.ReadString();
}

void CHiddenWeaponsLogic::ParserHiddenWeaponLevelUpSkill(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    // The byte is taken as signed, so 0xFF becomes -1 and SkillAt answers 0 for it.
    const int position = static_cast<signed char>(in.ReadUINT8());
    std::vector<HiddenWeaponSkillInfo> skills;
    if (!ReadSkills(in, length, skills) || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CHiddenWeaponsLogic: a garbled 162107 of %u bytes is dropped", length);
        return;
    }
    SortSkills(skills);
    CHiddenWeaponSkillChange change;
    // The old skill has to be looked up before the list is replaced and the new one after. If two
    // skills were held and the new list has three, position 3 gives oldSkill 0 and newSkill the
    // third entry's skill.
    change.oldSkill = SkillAt(m_HiddenWeaponInfo.skills, position);
    m_HiddenWeaponInfo.skills = skills;
    change.newSkill = SkillAt(m_HiddenWeaponInfo.skills, position);
    CEventDispatcher* bus = CPublicDispatcher::GetInstance();
    // Without a dispatcher the new list is kept and just the two events are left out.
    if (!bus) return;
    bus->DispatchEvent(change);
    // The HUD skill is named by its position in the list just replaced, so the icon's listeners
    // are told as well. Both events live on this stack frame: a listener must copy what it wants
    // to keep.
    CHiddenWeaponIcoChange ico;
    bus->DispatchEvent(ico);
}

void CHiddenWeaponsLogic::ParserHiddenWeaponSkillIco(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    const int index = in.ReadINT();
    const int count = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CHiddenWeaponsLogic: a garbled 162108 of %u bytes is dropped", length);
        return;
    }
    m_HiddenWeaponInfo.skillIco.skillIndex = index;
    m_HiddenWeaponInfo.skillIco.count = count;
    if (!m_HiddenWeaponInfo.skills.empty()) ::SendMsg(MsgId::kHiddenIcoOpen, nullptr, 0);
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CHiddenWeaponIcoChange ico;
        bus->DispatchEvent(ico);
    }
}

void CHiddenWeaponsLogic::Update(float dt) { CountLegendDown(m_HiddenWeaponInfo.remainTime, dt); }

// The table kind and the cast must name the same row type, as static_cast checks nothing at run
// time. Callers have to expect null. The same holds for GetWeaponAttr.
const CHiddenWeapon* CHiddenWeaponsLogic::GetWeaponInfo(int layer) const {
    return m_pHiddenWeaponMgr
               ? static_cast<const CHiddenWeapon*>(m_pHiddenWeaponMgr->GetAmuletObj(EHIDDENWEAPON_WEAPON, layer))
               : nullptr;
}

const CHiddenWeapon_Attr* CHiddenWeaponsLogic::GetWeaponAttr(int layer) const {
    return m_pHiddenWeaponMgr
               ? static_cast<const CHiddenWeapon_Attr*>(m_pHiddenWeaponMgr->GetAmuletObj(EHIDDENWEAPON_ATTR, layer))
               : nullptr;
}

// Starts at 1, which is also the answer for a stage without an attribute row. Because the sum is
// cut after each term, the order of the terms matters: hp 104 and mp 5 give 21.8 cut to 21, then
// 21.5 cut to 21, where one cut at the end would give 22.
int CHiddenWeaponsLogic::GetFightPower(int layer) const {
    const CHiddenWeapon_Attr* a = GetWeaponAttr(layer);
    if (!a) return 1;
    // Each step is cut to an int; table values at the int's ends stop there instead of
    // leaving its range.
    int p = 1;
    p = TruncToInt(p + a->get_d_hp() * 0.2);
    p = TruncToInt(p + a->get_d_mp() * 0.1);
    p = TruncToInt(p + static_cast<double>(a->get_d_defence()));
    p = TruncToInt(p + a->get_d_doge() * 4.0);
    p = TruncToInt(p + a->get_d_critical() * 4.0);
    p = TruncToInt(p + a->get_d_attack() * 1.4);
    p = TruncToInt(p + a->get_d_attack_speed() * 2.5);
    p = TruncToInt(p + a->get_d_sp() * 0.1);
    return p;
}

// Fills item and num before comparing, so the caller can name the shortage when the answer is
// false. They stay untouched only when the stage has no row.
bool CHiddenWeaponsLogic::IsItemMeetingCondition(int& item, int& num) const {
    const CHiddenWeapon* stage = GetWeaponInfo(m_HiddenWeaponInfo.layer);
    if (!stage) {
        ReportNoStage(m_HiddenWeaponInfo.layer);
        return false;
    }
    item = stage->get_d_need_modelid();
    num = stage->get_d_item_num();
    CBackPackage* bag = CBackPackage::GetInstance();
    const int have = bag ? bag->GetItemNumNotExpired(item) : 0;
    if (have >= num) return true;
    // From stage 4 on the substitute makes up the shortfall one for one.
    const int substitutes = bag ? bag->GetItemNumNotExpired(kSubstituteItem) : 0;
    // With 10 needed and 7 held, 3 substitutes are enough at stage 4, but at stage 3 the answer is
    // still false.
    return substitutes >= num - have && m_HiddenWeaponInfo.layer > 3;
}

// As with the items, money is filled before the test, so a false answer still tells the price
// unless the stage row is missing.
bool CHiddenWeaponsLogic::IsMoneyMettinCondition(int& money) const {
    const CHiddenWeapon* stage = GetWeaponInfo(m_HiddenWeaponInfo.layer);
    if (!stage) {
        ReportNoStage(m_HiddenWeaponInfo.layer);
        return false;
    }
    money = stage->get_d_need_money();
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag && bag->GetMoney() >= money;
}

bool CHiddenWeaponsLogic::CanStageUp() const {
    const int layer = m_HiddenWeaponInfo.layer;
    // Stages 1 to 6 can rise: 0 and the last stage, 7, are turned away before any table is read. A
    // true result therefore also means that layer + 1 is at most 7.
    if (layer < 1 || layer > kLastLayer - 1) return false;
    int item = 0, num = 0, money = 0;
    return IsItemMeetingCondition(item, num) && IsMoneyMettinCondition(money);
}

// Stage 1 alone is timed, so at any other stage the remaining time is not looked at.
bool CHiddenWeaponsLogic::IsHideWeaponExpired() const {
    return m_HiddenWeaponInfo.layer == 1 && LegendTimeOver(m_HiddenWeaponInfo.remainTime);
}

// This lookup and the three after it answer 0 until Init has made the tables.
int CHiddenWeaponsLogic::GetSkillID(int itemId) const {
    return m_pHiddenWeaponMgr ? m_pHiddenWeaponMgr->GetSkillID(itemId) : 0;
}

int CHiddenWeaponsLogic::GetItemID(int skillId) const {
    return m_pHiddenWeaponMgr ? m_pHiddenWeaponMgr->GetItemID(skillId) : 0;
}

int CHiddenWeaponsLogic::GetReduce_Times(int skillId) const {
    return m_pHiddenWeaponMgr ? m_pHiddenWeaponMgr->GetAmuletObjBySkillID(skillId) : 0;
}

int CHiddenWeaponsLogic::GetNeed_Level(int bookTemplateId) const {
    return m_pHiddenWeaponMgr ? m_pHiddenWeaponMgr->GetNeed_LevelBySkillID(bookTemplateId) : 0;
}

void CHiddenWeaponsLogic::OnStoneUse(int itemId, unsigned long long instanceId) {
    (void)itemId;
    (void)instanceId;
    OpenLegendTab();
}

// Brings entries 38 and 39 in line with the record: an entry is posted while its condition holds
// and withdrawn when it does not, so the check can be repeated at will.
void CHiddenWeaponsLogic::OnHWNotifyCheck(Event&) {
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage) return Report("pPresage == NULL");
    if (CanStageUp()) {
        // The reminder names the stage to be reached, hence the row after the current one.
        const CHiddenWeapon* next = GetWeaponInfo(m_HiddenWeaponInfo.layer + 1);
        if (!next) return;
        PostLegendStageUpReminder(kReminderStageUp, next->get_d_name(), kLegendReminderBytes);
    } else {
        PostLegendReminderGone(kReminderStageUp);
    }
    if (m_HiddenWeaponInfo.bless > 0)
        PostLegendReminder(kReminderBless, presage->GetShowFormat(kReminderBless));
    else
        PostLegendReminderGone(kReminderBless);
}

void CHiddenWeaponsLogic::OnHWNotifyBtnClicked(Event& event) {
    // Both entries lead to the same tab, so it does not matter here which of the two was clicked.
    if (LegendReminderClicked(event, kReminderStageUp, kReminderBless)) OpenLegendTab();
}

}  // namespace Dax
