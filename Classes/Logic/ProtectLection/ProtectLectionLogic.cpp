/*
 * Keeps the hero's amulet record in m_info and serves everything derived from it. MessageProc
 * routes server messages to handlers that parse the whole payload into locals before touching
 * m_info, then tell the panels through an event or, for an appraisal answer, a relayed message.
 * Template lookups go through m_pMgr, which Init creates, and give null before that. The stage
 * functions and the reminder handlers BLESS and UPLEVEL work from the stored record, so they are
 * only as current as the last accepted message.
 */
#include "Logic/ProtectLection/ProtectLectionLogic.h"

#include <climits>
#include <cstdio>

#include "Config/CItem.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/SendMsg.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

// A reminder text is held to what its 512-byte buffer took.
const std::size_t kPresageTextBytes = 511;
// One skill entry: slot, skill id, level.
const unsigned int kSkillEntryBytes = 1 + 4 + 4;

// Reads the skill count and entries that end 166101 and 166103 into `out`. False for a
// count the bytes cannot carry or an entry in slot 0: slots count from 1, so such a list
// is garbled, and taking the rest of it would show skills in the wrong slots.
bool ReadSkills(CDataParse& in, unsigned int length, std::vector<AmuletSkillInfo>& out, const char* what) {
    const short n = in.ReadINT16();
    if (in.Failed()) return false;
    // A zero or negative count is a valid empty list, and the callers then replace the hero's
    // skills with nothing.
    if (n <= 0) return true;
    // The count is checked against the bytes left before any memory is reserved. With 20 bytes
    // left, 20 / 9 = 2 entries fit, so a count of 3 is refused.
    const unsigned int rest = length - in.GetLength();
    if (static_cast<unsigned int>(n) > rest / kSkillEntryBytes) {
        ReportNoFileInfo("%s of %u bytes names %d skills, dropped", what, length, n);
        return false;
    }
    out.reserve(static_cast<size_t>(n));
    for (short i = 0; i < n; ++i) {
        AmuletSkillInfo skill;
        skill.slot = in.ReadUINT8();
        skill.skill_id = in.ReadINT();
        skill.skill_level = in.ReadINT();
        // On this return `out` may already hold earlier entries, so callers must pass a temporary
        // list and discard it on false.
        if (skill.slot == 0) {
            ReportNoFileInfo("%s names a skill in slot 0, dropped", what);
            return false;
        }
        out.push_back(skill);
    }
    return !in.Failed();
}

bool FunOpen() {
    CGameGuide* guide = CGameGuide::GetInstance();
    // Without the guide the function counts as closed, which keeps both reminders from being
    // updated.
    return guide && guide->GetFunIsOpen(CProtectLectionLogic::kFunAmulet);
}

void PostInts(unsigned int id, std::initializer_list<int> values) {
    CDataBuff buff;
    for (int v : values) buff.PushInt(v);
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

std::string PresageFormat(int kind) {
    CPresageLogic* list = CPresageLogic::GetInstance();
    return list ? list->GetShowFormat(kind) : std::string();
}

// The next layer's star-0 id of an amulet id.
long long NextLayer(int id) { return static_cast<long long>(id / 10) * 10 + 10; }

}  // namespace

CProtectLectionLogic::CProtectLectionLogic() {}

CProtectLectionLogic::~CProtectLectionLogic() {
    // The listeners go first, so no reminder check can reach UPLEVEL or BLESS once the templates
    // they look up are gone.
    m_listeners.Clear();
    m_pMgr.reset();
    m_info.Destroy();
}

bool CProtectLectionLogic::Init() {
    // The templates are made even when the reminder list does not exist yet. Init then returns
    // false and can be called again to hook the listeners, without building the templates twice.
    if (!m_pMgr) m_pMgr.reset(new CAmuletMgr());
    // Without this guard a second call would register each handler again.
    if (m_bInit) return true;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage) return false;
    m_bInit = true;
    // The list calls the newest first: each check runs BLESS, then UPLEVEL.
    m_listeners.Listen(presage, CProphetNotifyCheck::EventName, this, &CProtectLectionLogic::UPLEVEL);
    m_listeners.Listen(presage, CProphetNotifyCheck::EventName, this, &CProtectLectionLogic::BLESS);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CPresageClick::EventName, this,
                       &CProtectLectionLogic::ClickNotify);
    return true;
}

// ---- templates ----

const CAmulet* CProtectLectionLogic::GetTempletAmulet(int amuletId) const {
    // The kind is confirmed with Isa before the static_cast, because the manager returns different
    // record types through one base pointer. The three lookups below follow the same pattern.
    IProtectLectionBase* record = m_pMgr ? m_pMgr->GetAmuletObj(EAMULET_AMULET, amuletId) : nullptr;
    return record && record->Isa(EAMULET_AMULET) ? static_cast<const CAmulet*>(record) : nullptr;
}

const CAmuletSkill* CProtectLectionLogic::GetTempletAmuletSkill(int itemId) const {
    IProtectLectionBase* record = m_pMgr ? m_pMgr->GetAmuletObj(EAMULET_SKILL, itemId) : nullptr;
    return record && record->Isa(EAMULET_SKILL) ? static_cast<const CAmuletSkill*>(record) : nullptr;
}

const CAmuletSkill* CProtectLectionLogic::GetTempletAmuletSkillBySkillID(int skillId, int level) const {
    IProtectLectionBase* record = m_pMgr ? m_pMgr->GetAmuletObjBySkillID(skillId, level) : nullptr;
    return record && record->Isa(EAMULET_SKILL) ? static_cast<const CAmuletSkill*>(record) : nullptr;
}

const CAmuletSkillAdd* CProtectLectionLogic::GetTempletAmuletSkillAdd(const std::string& id) const {
    IProtectLectionBase* record = m_pMgr ? m_pMgr->GetAmuletObj(EAMULET_SKILL_ADD, id) : nullptr;
    return record && record->Isa(EAMULET_SKILL_ADD) ? static_cast<const CAmuletSkillAdd*>(record) : nullptr;
}

// ---- stage arithmetic ----

int CProtectLectionLogic::GetNextAmulet() const {
    const int id = m_info.amulet_id;
    const CAmulet* amulet = GetTempletAmulet(id);
    // An id with no template, such as that of a hero without an amulet, leads to 10, the start of
    // layer 1.
    if (!amulet) return 10;
    // A next layer or star past 32 bits stays at the current id.
    const long long next = NextLayer(id);
    const int layer = next > INT_MAX ? id : static_cast<int>(next);
    const int star = id % 10;
    // Below the maximum star the id normally goes up by one, but a star of 2 jumps to the next
    // layer, since a step to star 3 is never returned: 11 gives 12, while 12 gives 20.
    if (star < amulet->get_maxstar())
        return (static_cast<long long>(id) + 1) % 10 == 3 ? layer : id == INT_MAX ? id : id + 1;
    // At or past the maximum star the next layer follows only for ids below 70; from 70 on the id
    // stays as it is.
    return id < 70 ? layer : id;
}

const CAmulet* CProtectLectionLogic::GetNextStarAmulet() const {
    const int id = m_info.amulet_id;
    const CAmulet* amulet = GetTempletAmulet(id);
    if (!amulet) return nullptr;
    const int star = id % 10;
    // The step to the next layer comes one star before the maximum. With a maximum of 3, id 11
    // leads to 12 and id 12 to 20.
    long long target = static_cast<long long>(star) < static_cast<long long>(amulet->get_maxstar()) - 1
                           ? static_cast<long long>(id) + 1
                           : NextLayer(id);
    // Targets are capped at 63: from 62 with a maximum star of 3 the next layer would be 70, and
    // 63 is looked up instead.
    if (target > 63) target = 63;
    return GetTempletAmulet(static_cast<int>(target));
}

int CProtectLectionLogic::GetNextFullAmulet() const {
    return m_pMgr ? m_pMgr->GetNextFullAmulet(m_info.amulet_id) : m_info.amulet_id;
}

int CProtectLectionLogic::GetPreActivityAmulet(int a) const {
    // Layer 1 has no layer before it, so its ids come back unchanged.
    if (a >= 10 && a <= 19) return a;
    // The result is the layer below at its full star count: 34 gives 20, and with a maximum star
    // of 3 the answer is 23. Without a template for that layer the answer is 10.
    const long long t = static_cast<long long>(a / 10) * 10 - 10;
    const CAmulet* amulet = t >= INT_MIN ? GetTempletAmulet(static_cast<int>(t)) : nullptr;
    if (!amulet) return 10;
    const long long r = t + amulet->get_maxstar();
    return ClampToInt(r);
}

int CProtectLectionLogic::GetNextActivityAmulet(int a) const {
    // Layer 7 is treated as the last one, so its ids come back unchanged.
    if (a >= 70 && a <= 79) return a;
    const long long t = NextLayer(a);
    const CAmulet* amulet = t <= INT_MAX ? GetTempletAmulet(static_cast<int>(t)) : nullptr;
    if (!amulet) return 10;
    const long long r = t + amulet->get_maxstar();
    // The next layer's full id is limited to the hero's own. For 34 and a maximum star of 3 that
    // is 43, but a hero at 41 gets 41. The fallback of 10 above is not limited this way.
    return r < m_info.amulet_id ? static_cast<int>(r) : m_info.amulet_id;
}

void CProtectLectionLogic::GetNeed_Item(int& itemId, int& count) const {
    const CAmulet* amulet = GetTempletAmulet(m_info.amulet_id);
    if (!amulet) return;
    // Parsed into locals so that a half-readable text such as "2001_" changes neither output,
    // while "2001_5" gives item 2001 and count 5.
    int id = 0, n = 0;
    // A table text is read for its two numbers only.
    if (std::sscanf(amulet->get_need_item_str().c_str(), "%d_%d", &id, &n) != 2) return;
    itemId = id;
    count = n;
}

int CProtectLectionLogic::GetStageUpCopper() const {
    const CAmulet* amulet = GetTempletAmulet(m_info.amulet_id);
    // A missing template also gives 0, so a caller cannot tell it from a stage that costs nothing.
    return amulet ? amulet->get_need_money() : 0;
}

engine::Sprite* CProtectLectionLogic::CreateSkillBookSpr(int itemTemplateId) const {
    CTempletMgr* templets = CTempletMgr::GetInstance();
    if (!templets) return nullptr;
    // Copper (-1) and gold (-2) are item templates like any other.
    ITemplet* templet = templets->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(itemTemplateId));
    // The class type is checked as well as the cast, so a template of another kind ends in null.
    CItem* item = templet && templet->ClassType() == ECT_ITEM ? dynamic_cast<CItem*>(templet) : nullptr;
    if (!item) return nullptr;
    return engine::Sprite::createWithSpriteFrameName(item->GetItemImageName());
}

// ---- reminders ----

void CProtectLectionLogic::BLESS(Event& event) {
    // While the function is closed nothing is sent at all, so a reminder already in the list is
    // not withdrawn here either.
    if (!dynamic_cast<CProphetNotifyCheck*>(&event) || !FunOpen()) return;
    if (m_info.bless_value < 1) {
        SendPresageDel(kPresageBless);
        return;
    }
    const int s = m_info.bless_seconds;
    // The seconds are split into hours, minutes and seconds: 3725 becomes 1, 2 and 5.
    const std::string text =
        FormatUIValues(PresageFormat(kPresageBless), {s / 3600, (s % 3600) / 60, s % 60}, kPresageTextBytes);
    SendPresageAdd(kPresageBless, text);
}

void CProtectLectionLogic::UPLEVEL(Event& event) {
    if (!dynamic_cast<CProphetNotifyCheck*>(&event) || !FunOpen()) return;
    // Ids from 70 up and a hero without an amulet have no next stage to announce, so the reminder
    // is withdrawn.
    if (m_info.amulet_id < 1 || m_info.amulet_id > 69) {
        SendPresageDel(kPresageNext);
        return;
    }
    const CAmulet* next = GetTempletAmulet(GetNextAmulet());
    // A missing template leaves the reminder as it was, neither refreshed nor removed.
    if (!next) return;
    SendPresageAdd(kPresageNext, FormatUIValues(PresageFormat(kPresageNext), {next->get_name()}, kPresageTextBytes));
}

void CProtectLectionLogic::ClickNotify(Event& event) {
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    // Clicks on any reminder reach this handler, so those of other kinds are filtered out here.
    if (!click || (click->nId != kPresageNext && click->nId != kPresageBless)) return;
    PostInts(MsgId::kAmuletWindowPage, {0});
    ::SendMsg(MsgId::kWeddingNoticeClose, nullptr, 0);
}

// ---- server messages ----

bool CProtectLectionLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // True means that the id belongs to this class, not that the message was accepted: a dropped
    // payload still counts as handled.
    switch (id) {
        case MsgId::kAmuletRecord: _OnRecord(payload, length); return true;
        case MsgId::kAmuletLevelUpResult: _OnLevelUp(payload, length); return true;
        case MsgId::kAmuletSkillSet: _OnSetSkill(payload, length); return true;
        case MsgId::kAmuletAppraisalAnswer: _OnAppraisal(payload, length); return true;
        default: return false;
    }
}

void CProtectLectionLogic::_ShowOnHero() const {
    CRole* hero = CRole::GetInstance();
    // Without a hero object nothing is drawn, but the record has already been stored.
    if (!hero) return;
    hero->CreateAmuletShow(m_info.amulet_id);
    hero->SetAmuletID(m_info.amulet_id);
    hero->CreateFQAmuletShow(m_info.fqamulet_id);
    hero->SetFQAmuletID(m_info.fqamulet_id);
}

bool CProtectLectionLogic::_OnRecord(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    AmuletInfo next;
    // These eight bytes are not used, yet they must be read so that the fields after them line up.
    // The fixed part is 8 + 5 x 4 = 28 bytes, followed by the skill count.
    in.ReadINT_64();
    next.fqamulet_id = in.ReadINT();
    next.amulet_id = in.ReadINT();
    next.lost_seconds = in.ReadINT();
    next.bless_value = in.ReadINT();
    next.bless_seconds = in.ReadINT();
    if (in.Failed() || !ReadSkills(in, length, next.skills, "166101")) {
        ReportNoFileInfo("166101 of %u bytes cut short or garbled, dropped", length);
        return false;
    }
    // The record is replaced before the drawing and the event, because _ShowOnHero reads m_info
    // and listeners may fetch it through GetAmuletInfo.
    m_info = std::move(next);
    _ShowOnHero();
    CAmuletUpdate update;
    CPublicDispatcher::GetInstance()->DispatchEvent(update);
    ::SendMsg(MsgId::kVipShopClose, nullptr, 0);
    return true;
}

bool CProtectLectionLogic::_OnLevelUp(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    CAmuletLevelUp event;
    event.result = in.ReadUINT8();
    event.bless_value = in.ReadINT();
    event.bless_add = in.ReadINT();
    event.exp_add = in.ReadINT();
    event.bless_seconds = in.ReadINT();
    event.answered = 1;
    if (in.Failed()) {
        ReportNoFileInfo("166102 of %u bytes cut short, dropped", length);
        return false;
    }
    // Only the bless fields are taken over. The amulet id does not change here, even on a success;
    // it comes with the full record in _OnRecord.
    m_info.bless_value = event.bless_value;
    m_info.bless_seconds = event.bless_seconds;
    CPublicDispatcher::GetInstance()->DispatchEvent(event);
    return true;
}

bool CProtectLectionLogic::_OnSetSkill(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned char slot = in.ReadUINT8();
    std::vector<AmuletSkillInfo> skills;
    if (in.Failed() || !ReadSkills(in, length, skills, "166103")) {
        ReportNoFileInfo("166103 of %u bytes cut short or garbled, dropped", length);
        return false;
    }
    // The message carries the complete list, so it replaces all skills and not just the one in
    // `slot`, which is only passed on in the event.
    m_info.skills.swap(skills);
    CAmuletSetSkill event;
    event.slot = slot;
    CPublicDispatcher::GetInstance()->DispatchEvent(event);
    return true;
}

bool CProtectLectionLogic::_OnAppraisal(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const signed char flag = static_cast<signed char>(in.ReadINT8());
    const int oldBook = in.ReadINT();
    const int newBook = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("166105 of %u bytes cut short, dropped", length);
        return false;
    }
    // A flag of 0 becomes mode 2, the result panel's kSuccess, and any other value becomes 3,
    // kFailure. The three integers are in the order ChangeShow reads them.
    PostInts(MsgId::kAmuletAppraisalResult, {flag == 0 ? 2 : 3, oldBook, newBook});
    return true;
}

}  // namespace Dax
