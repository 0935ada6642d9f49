// The hero's skills, its skill shortcut bar and its buff list as the server
// sends them. Every list is read whole before it is applied: a message cut short
// or garbled anywhere is logged and dropped, the hero left as it was.

#include "Eneity/Role/Role.h"

#include <memory>
#include <vector>

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "Utility/SkillBuffInfo.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kLogFile = "Role.log";
// Inclusive: slots 0 to 10 make eleven places on the bar.
const int kLastSlot = 10;
const int kDroppedKind = 1;

// Returns void so that a handler can log and leave in one statement. The message id in the line
// tells which message was dropped.
void Drop(const char* what, unsigned int id) { CLoging::Inst().Log(kLogFile, "%s %u", what, id); }

void PostInt(unsigned int id, int value) {
    CDataBuff buff;
    buff.PushInt(value);
    SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

// Skill records until count; false when one is refused or cut short.
bool ReadSkills(CDataParse& record, int count, std::vector<SSkillInfo>& out) {
    // On false, out may already hold the records read before the bad one, so callers must discard
    // it.
    for (int i = 0; i < count; ++i) {
        SSkillInfo skill;
        if (!ReadSkillInfoFromDataParser(record, skill) || record.Failed()) return false;
        out.push_back(skill);
    }
    return true;
}

bool ReadShortCut(CDataParse& record, SShortCutInfo& out) {
    // The order and widths of these reads are the message layout; moving one shifts every field
    // after it. Failure is tested once, after the last read.
    out.llShortCutId = record.ReadINT_64();
    out.nKind = record.ReadINT();
    out.llObjectInstId = record.ReadINT_64();
    out.nObjectId = record.ReadINT();
    out.nSlot = record.ReadINT();
    return !record.Failed();
}

}  // namespace

// ---- skills ----

void CRole::_OnIniteSkillInfo(CDataParse& record) {
    int defaultSkill = record.ReadINT();
    const int count = record.ReadINT16();
    std::vector<SSkillInfo> skills;
    if (record.Failed() || count < 0 || !ReadSkills(record, count, skills))
        return Drop("bad skill list", MsgId::kHeroSkills);
    // A default of 0 stands for skill 1.
    if (defaultSkill == 0) defaultSkill = 1;
    // The cast goes through unsigned int to prevent sign extension: -1 becomes 4294967295, not a
    // value with all 64 bits set.
    SetDefaultSkillID(static_cast<unsigned long long>(static_cast<unsigned int>(defaultSkill)));
    // Reached only with the complete list in hand, so a bad message cannot leave the hero without
    // skills.
    ClearSkillList();
    for (SSkillInfo& skill : skills) AddSkill(skill);
    // Checked after the new skills are in: a default that the hero does not have falls back to
    // skill 1.
    if (!GetSkill(defaultSkill)) SetDefaultSkillID(1);
}

void CRole::_OnAddSkill(CDataParse& record) {
    SSkillInfo skill;
    if (!ReadSkillInfoFromDataParser(record, skill) || record.Failed())
        return Drop("bad new skill", MsgId::kHeroSkillAdd);
    // Added before the event goes out, so a listener that looks the skill up finds it.
    AddSkill(skill);
    CAddSkill event;
    event.nSkillId = skill.nSkillId;
    DispatchEvent(event);
    PostInt(MsgId::kHeroSkillLearned, skill.nSkillId);
}

void CRole::_OnLevUpSkillRet(CDataParse& record) {
    const int skillId = record.ReadINT();
    const int level = record.ReadINT();
    const bool success = record.ReadUINT8() != 0;
    if (record.Failed()) return Drop("short skill level-up", MsgId::kHeroSkillLevelUp);
    // A result for a skill the hero does not have is ignored without a log line.
    SSkillInfo* skill = GetSkill(skillId);
    if (!skill) return;
    // The level sent is stored on failure as well; success only changes what the event and the
    // notice say.
    skill->nLevel = level;
    CLevUpSkill event;
    event.nSkillId = skillId;
    event.nLevel = level;
    event.bSuccess = success;
    DispatchEvent(event);
    _NoticeSkillLevelUpResult(skillId, level, success);
}

void CRole::SkillChangeInfo(CDataParse& record) {
    // The old entry goes only once its replacement has been read whole.
    SSkillInfo skill;
    if (!ReadSkillInfoFromDataParser(record, skill) || record.Failed())
        return Drop("bad skill change", MsgId::kHeroSkillChange);
    // Removal goes by instance id, so the old entry is replaced even when the change brings a
    // different skill id.
    DelSkill(skill.llInstanceId);
    AddSkill(skill);
    CSkillInfoChangeEvent event;
    event.llInstId = skill.llInstanceId;
    event.nSkillId = skill.nSkillId;
    event.nLevel = skill.nLevel;
    DispatchEvent(event);
}

// ---- shortcuts ----

void CRole::_OnIniteShortCutInfo(CDataParse& record) {
    const int count = record.ReadINT16();
    std::vector<SShortCutInfo> entries;
    // A count of 0 is valid and empties the bar; a negative one is caught below.
    if (!record.Failed() && count > 0) {
        for (int i = 0; i < count; ++i) {
            SShortCutInfo entry;
            // Leaving the loop here keeps the parser's failed state, which the test after the loop
            // turns into a dropped message.
            if (!ReadShortCut(record, entry)) break;
            entries.push_back(entry);
        }
    }
    if (record.Failed() || count < 0) return Drop("bad shortcut list", MsgId::kHeroShortCuts);

    // The list owns its entries, so each is deleted before the pointers are cleared. No removal
    // events are sent for them.
    for (SShortCutInfo* info : m_vecShortCut) delete info;
    m_vecShortCut.clear();
    for (const SShortCutInfo& entry : entries) {
        // For example, an entry on slot 11 is refused whatever its kind, and one of kind 1
        // whatever its slot.
        if (entry.nSlot > kLastSlot || entry.nKind == kDroppedKind) {
            // Not kept: the server takes it back.
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kHeroShortCutRemove));
            request.PushUInt64(entry.llShortCutId);
            SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
            continue;
        }
        // The heap copy passes to m_vecShortCut, which outlives the local entries.
        _AddShortCut(new SShortCutInfo(entry));
    }
    // Skill 1 is the fallback default and is not announced.
    if (GetDefaultSkillID() != 1) PostInt(MsgId::kHeroDefaultSkill, static_cast<int>(GetDefaultSkillID()));
}

void CRole::_OnAddShortCut(CDataParse& record) {
    SShortCutInfo entry;
    if (!ReadShortCut(record, entry)) return Drop("short shortcut", MsgId::kHeroShortCutAdd);
    // Frees the slot first so that it holds one entry. The replaced one goes without a removal
    // event; listeners see only the addition.
    for (ShortCutList::iterator it = m_vecShortCut.begin(); it != m_vecShortCut.end(); ++it) {
        if ((*it)->nSlot != entry.nSlot) continue;
        delete *it;
        m_vecShortCut.erase(it);
        // Needed after the erase, which invalidates the iterator.
        break;
    }
    _AddShortCut(new SShortCutInfo(entry));
    PostInt(MsgId::kHeroShortCutAdded, entry.nObjectId);
}

void CRole::_OnDelShortCut(CDataParse& record) {
    const int slot = record.ReadINT();
    if (record.Failed()) return Drop("short shortcut removal", MsgId::kHeroShortCutDel);
    for (ShortCutList::iterator it = m_vecShortCut.begin(); it != m_vecShortCut.end(); ++it) {
        if ((*it)->nSlot != slot) continue;
        // Keeps the record alive past the erase, because the event still needs its object id, and
        // frees it on return.
        std::unique_ptr<SShortCutInfo> info(*it);
        // Erased before the event, so a listener asking for this slot no longer gets the old
        // entry.
        m_vecShortCut.erase(it);
        CShortCut event;
        event.nObjectId = info->nObjectId;
        event.nSlot = slot;
        event.bAdd = false;
        DispatchEvent(event);
        return;
    }
}

// Takes ownership of info, which must come from new. It is stored before the event so that
// listeners can already find it.
void CRole::_AddShortCut(SShortCutInfo* info) {
    if (!info) return;
    m_vecShortCut.push_back(info);
    CShortCut event;
    event.nObjectId = info->nObjectId;
    event.nSlot = info->nSlot;
    event.bAdd = true;
    DispatchEvent(event);
}

SShortCutInfo* CRole::GetShortCutInfo(int slot) {
    if (slot < 0 || slot > kLastSlot) return nullptr;
    for (SShortCutInfo* info : m_vecShortCut)
        if (info && info->nSlot == slot) return info;
    return nullptr;
}

// ---- buffs ----

void CRole::_OnIniteBuffInfo(CDataParse& record) {
    const int flag = record.ReadINT();
    const int count = record.ReadINT16();
    std::vector<SBuffInfo> buffs;
    bool whole = !record.Failed() && count >= 0;
    // Having whole in the condition stops reading at the first bad record.
    for (int i = 0; whole && i < count; ++i) {
        SBuffInfo buff;
        whole = ReadBuffInfoFromDataParser(record, buff) && !record.Failed();
        if (whole) buffs.push_back(buff);
    }
    if (!whole) return Drop("bad buff list", MsgId::kHeroBuffs);
    SetBuffFlag(flag);
    for (SBuffInfo& buff : buffs) AddBuff(buff);
    // Tested after the flag and the buffs have been applied. The look depends on whether the
    // hero's tile is water; without a map it counts as dry.
    if (GetFuHuoBaoHuFlag()) {
        GameMap* map = GameMap::GetInstance();
        _ChangeFuHuoBaoHuShow(map && map->bIsWater(m_nTileX, m_nTileY));
    }
}

}  // namespace Dax
