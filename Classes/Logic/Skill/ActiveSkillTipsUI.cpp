/*
 * Shows the active-skill tip and turns taps on its ten slots into shortcut requests. Init loads
 * and binds the window, fills it from the skill records and the hero's shortcut list, and places
 * it last; a failure on the way goes through _Fail, which undoes everything. Each slot icon's key
 * is the skill id it shows, 0 meaning empty, and OnSlotClicked picks between put, move and swap
 * from those keys. The click handler leaves the icons alone: it sends requests, and OnShortCut
 * redraws slots when the shortcut events arrive. m_pRemembered links the two, holding the icon
 * that a removal event will clear.
 */
#include "Logic/Skill/ActiveSkillTipsUI.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"
#include "Utility/SendMsg.h"
#include "Utility/SkillBuffInfo.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLogFile = "CActiveSkillTipsUI.log";
const int kShortCutSkill = 2;
const int kTripleSkill = 25005;  // its cool-down shortens to a third with each level

void Send(const CDataBuff& request) {
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

// A slot's key is its shortcut's id even when that is 0 (the picture alone would keep the
// old key), so a slot whose shortcut names no skill counts as empty.
void ShowOnSlot(int id, CIcon* icon) {
    if (!icon) return;
    icon->setKey(id);
    CSkillIconSet::SetSkillIcon(id, icon);
}

// This tip's fixed texts: the table's text as it is, also when it is empty.
void PlainText(CStaticText* widget, int textId) { widget->SetText(UIText(textId)); }

}  // namespace

// The power is level - 1, so level 1 shows the full time: 9000 ms of skill 25005 give 9 s at level
// 1, 3 s at level 2 and 1 s at level 3. For other skills the level plays no part.
float SkillTipCoolDownSeconds(int skillId, int level, unsigned int coolMs) {
    const double millis = static_cast<double>(coolMs);
    if (skillId == kTripleSkill) return static_cast<float>(millis / 1000.0 / std::pow(3.0, level - 1));
    return skilltip::SpeedCoolDownSeconds(millis);
}

CActiveSkillTipsUI::CActiveSkillTipsUI() {}

CActiveSkillTipsUI::~CActiveSkillTipsUI() { CloseTips(); }

// Returns false so that Init can log, clean up and leave in one statement. It may run at any stage
// of Init, with only some of the widgets bound.
bool CActiveSkillTipsUI::_Fail(const char* line) {
    CLoging::Inst().Log(kLogFile, "%s", line);
    // Nothing half-built is kept: a form held but never shown would refuse every later show.
    CloseTips();
    return false;
}

bool CActiveSkillTipsUI::Init(const std::string& key) {
    // Refused without _Fail, because that would close the tip already open.
    if (m_window.GetWindow() || m_body.GetContent()) {
        CLoging::Inst().Log(kLogFile, "%s", "Init: a tip is open");
        return false;
    }
    if (!m_window.Load("ui/activeskilltips.ui")) return _Fail("Init: no ui/activeskilltips.ui");
    if (!m_body.LoadContent()) return _Fail("Init: no ui/activesskilltipsflip.ui");

    m_body.BindHead(m_window);
    const bool bodyFound = m_body.FindTexts();
    for (int i = 0; i < kSlots; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "icon%d", i + 1);
        m_window.Bind(name, m_slots[i].icon);
        std::snprintf(name, sizeof name, "num_txt%d", i + 1);
        m_window.Bind(name, m_numbers[i]);
    }
    // One check covers all the binds above; the icon, number and intro pointers are used unchecked
    // after it.
    if (!m_window.AllBound() || !bodyFound) return _Fail("Init: a widget is missing");
    m_body.GetIntro()->SetReturnWidth(PixelToPhysical(225));

    for (int i = 0; i < kSlots; ++i) {
        m_slots[i].index = i;
        // Key 0 marks the slot empty until the hero's shortcuts are drawn further down;
        // OnSlotClicked relies on it.
        m_slots[i].icon->setKey(0);
        m_slots[i].icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CActiveSkillTipsUI::OnSlotClicked));
        m_numbers[i]->SetText(std::to_string(i + 1));
    }

    m_body.list->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_up1"),
                                  m_window.Find<CStaticImage>("currency_icon_d2"));
    m_body.ScrollFromTop();

    m_body.close->SetEventListener(this, static_cast<WidgetCallBack>(&CActiveSkillTipsUI::OnCloseBtnClicked));
    CRole* hero = CRole::GetInstance();
    if (!hero) return _Fail("Init: no hero");
    // Listening starts before the last steps that can fail; CloseTips clears the listeners again
    // if one of them does.
    m_listeners.Listen(hero, this, &CActiveSkillTipsUI::OnShortCut);

    SkillData* level = nullptr;
    SkillData_add* skill = nullptr;
    if (!skilltip::FindSkill(key, level, skill)) return _Fail("Init: no skill records for the key");
    m_nSkillId = level->nSkillId;

    // The base cool-down comes from the skill's record, the level from the level record that the
    // key named.
    const float seconds =
        SkillTipCoolDownSeconds(skill->nSkillId, level->nLevel, static_cast<unsigned int>(skill->nCoolTime));
    m_body.Fill(*level, *skill, seconds, &PlainText);

    // A copy: showing a picture must not meet a list that changes under it.
    std::vector<SShortCutInfo> bar;
    for (const SShortCutInfo* entry : hero->GetShortCutList())
        if (entry) bar.push_back(*entry);
    // Shortcut slots count from 1 and the array from 0: an entry with nSlot 3 is drawn on
    // m_slots[2]. An entry outside 1 to 10 matches no slot and is passed over.
    for (const SShortCutInfo& entry : bar)
        for (int i = 0; i < kSlots; ++i)
            if (entry.nSlot == i + 1) ShowOnSlot(entry.nObjectId, m_slots[i].icon);

    CSkillIconSet::SetSkillIcon(m_nSkillId, m_body.icon);
    if (!_FillCaptions()) return _Fail("Init: a caption is missing");
    // Placing comes last, so a tip that failed to fill is never placed.
    if (!m_window.Place()) return _Fail("Init: the tip could not be placed");
    return true;
}

// Each slot has two captions: the first has the same text on every slot, the second comes from the
// table below. False as soon as one widget is missing, which makes Init give up the whole tip.
bool CActiveSkillTipsUI::_FillCaptions() {
    CStaticText* intro = m_window.Find<CStaticText>("intro_txt");
    if (!intro) return false;
    intro->SetText(UIText(101110001));
    // Indexed by slot number less one: slot 1 takes 101110008 and slot 5 takes 101110048. The ids
    // fall by two over the first four slots and then rise by one from the fifth, so they are
    // listed, not computed.
    static const int kSlotCaptions[kSlots] = {101110008, 101110006, 101110004, 101110002, 101110048,
                                              101110049, 101110050, 101110051, 101110052, 101110053};
    for (int n = 1; n <= kSlots; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "register%d_txt", n);
        CStaticText* caption = m_window.Find<CStaticText>(name);
        std::snprintf(name, sizeof name, "register%d_txt1", n);
        CStaticText* second = m_window.Find<CStaticText>(name);
        if (!caption || !second) return false;
        caption->SetText(UIText(101110009));
        second->SetText(UIText(kSlotCaptions[n - 1]));
    }
    return true;
}

// Also the clean-up for the destructor and for a half-finished Init. Resetting the slots nulls
// their icon pointers, which the other methods test before use. The current skill id is kept.
void CActiveSkillTipsUI::CloseTips() {
    m_window.Close();
    m_body.Release();
    for (SSlot& slot : m_slots) slot = SSlot();
    m_pRemembered = nullptr;
    m_listeners.Clear();
}

void CActiveSkillTipsUI::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

bool CActiveSkillTipsUI::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// Matches by the key of the icon, then asks the hero for the shortcut in that slot. When the icon
// matches but the hero has no shortcut there, the icon stays remembered and the search goes on.
SShortCutInfo* CActiveSkillTipsUI::_FindOnSlots(int skillId) {
    CRole* hero = CRole::GetInstance();
    for (int i = 0; i < kSlots; ++i) {
        CIcon* icon = m_slots[i].icon;
        if (!icon || icon->getKey() != skillId) continue;
        m_pRemembered = icon;
        SShortCutInfo* entry = hero ? hero->GetShortCutInfo(i + 1) : nullptr;
        if (entry) return entry;
    }
    return nullptr;
}

// The slot is the 1-based number, so callers pass their array index plus one. The values are
// pushed in the order of the message's fields, with the instance id as 64 bits.
void CActiveSkillTipsUI::_SendPut(unsigned long long instanceId, int skillId, int slot) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kSkillShortCutPut));
    request.PushInt(kShortCutSkill);
    request.PushUInt64(instanceId);
    request.PushInt(skillId);
    request.PushInt(slot);
    Send(request);
}

void CActiveSkillTipsUI::_SendRemove(unsigned long long shortCutId) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHeroShortCutRemove));
    request.PushUInt64(shortCutId);
    Send(request);
}

// The key of the tapped icon decides: 0 means put or move, the tip's own skill means nothing to
// do, and another skill means replace or swap.
void CActiveSkillTipsUI::OnSlotClicked(CWidget* widget) {
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_window.GetWindow()) return;
    int i = 0;
    for (int n = 0; n < kSlots; ++n)
        if (m_slots[n].icon && m_slots[n].icon == widget) i = n;
    if (!m_slots[i].icon) return;
    const int target = m_slots[i].icon->getKey();
    const int skillId = m_nSkillId;

    if (target == 0) {
        // An empty slot: the skill moves there, or is put there when not on the bar.
        if (SShortCutInfo* entry = _FindOnSlots(skillId)) {
            // A move names the existing shortcut by its own id, not by the skill, and gives the
            // new 1-based slot. _FindOnSlots has just remembered the old icon, so a removal event
            // can clear it.
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kSkillShortCutMove));
            request.PushUInt64(entry->llShortCutId);
            request.PushInt(i + 1);
            Send(request);
        } else if (SSkillInfo* own = hero->GetSkill(skillId)) {
            _SendPut(own->llInstanceId, skillId, i + 1);
        } else {
            CLoging::Inst().Log(kLogFile, "slot %d: the hero has no skill %d", i + 1, skillId);
        }
        return;
    }
    if (target == skillId) return;

    int j = -1;
    // A slot counts only if its icon shows the skill and the hero really has a shortcut there; j
    // stays -1 otherwise, which leads to the replace branch.
    for (int n = 0; n < kSlots && j < 0; ++n) {
        if (!m_slots[n].icon || m_slots[n].icon->getKey() != skillId) continue;
        if (hero->GetShortCutInfo(n + 1)) {
            m_pRemembered = m_slots[n].icon;
            j = n;
        }
    }
    if (j < 0) {
        // Not on the bar: the server's new shortcut replaces the slot's, and the
        // skill becomes the default one.
        SSkillInfo* own = hero->GetSkill(skillId);
        if (!own) {
            CLoging::Inst().Log(kLogFile, "slot %d: the hero has no skill %d", i + 1, skillId);
            return;
        }
        _SendPut(own->llInstanceId, skillId, i + 1);
        // The default is set on the hero here and also sent to the server, so the local value does
        // not wait for an answer.
        hero->SetDefaultSkillID(static_cast<unsigned long long>(skillId));
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kSkillSetDefault));
        request.PushInt(skillId);
        Send(request);
        return;
    }

    // A swap: both shortcuts go and come back on each other's slot.
    SShortCutInfo* mine = _FindOnSlots(skillId);
    // The second lookup overwrites m_pRemembered, which therefore ends on the target's icon.
    SShortCutInfo* theirs = _FindOnSlots(target);
    SSkillInfo* own = hero->GetSkill(skillId);
    SSkillInfo* other = hero->GetSkill(target);
    if (!mine || !theirs || !own || !other) {
        CLoging::Inst().Log(kLogFile, "swap of %d and %d: a shortcut or skill is missing", skillId, target);
        return;
    }
    // All ids are copied before the first request, so none of the four sends reads through the
    // shortcut or skill pointers.
    const unsigned long long mineId = mine->llShortCutId, theirsId = theirs->llShortCutId;
    const unsigned long long ownInst = own->llInstanceId, otherInst = other->llInstanceId;
    // Both removals go out before the puts, so each slot is vacated before it is filled. With
    // skill 101 in slot 2 and a tap on slot 5 showing 202, i is 4 and j is 1: 101 is put in slot 5
    // and 202 in slot 2.
    _SendRemove(mineId);
    _SendRemove(theirsId);
    _SendPut(ownInst, skillId, i + 1);
    _SendPut(otherInst, target, j + 1);
}

// A removal ignores the event's slot and clears the remembered icon, once; with nothing remembered
// no icon changes. An addition is drawn by the event's own slot number.
void CActiveSkillTipsUI::OnShortCut(CShortCut& event) {
    if (!m_window.GetWindow()) return;
    if (!event.bAdd) {
        if (m_pRemembered) {
            m_pRemembered->setKey(0);
            m_pRemembered->SetForeImageVisible(false);
            m_pRemembered = nullptr;
        }
        return;
    }
    if (event.nSlot < 1 || event.nSlot > kSlots) {
        CLoging::Inst().Log(kLogFile, "ShortCut: slot %d is not on the bar", event.nSlot);
        return;
    }
    ShowOnSlot(event.nObjectId, m_slots[event.nSlot - 1].icon);
}

}  // namespace Dax
