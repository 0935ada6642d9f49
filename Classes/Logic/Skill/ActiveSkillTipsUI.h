#pragma once
// The active-skill tip with the ten shortcut slots of the battle grid: it describes one
// level of one of the hero's active skills, and a tap on a slot puts the skill there,
// moves it there or swaps it with the slot's skill. A show that fails releases what it
// built, so the tip stays closed and the next show starts afresh.

#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/gui/CWindowHolder.h"

class CShortCut;

namespace Dax {

class CButton;
class CIcon;
class CScrollWidget;
class CStaticText;
class CWidget;
struct SShortCutInfo;

// Seconds of a skill's cool-down as the skill tips show it: skill 25005 shortens to a
// third with each level; the others with the hero's attack speed, never below 0.6 s.
float SkillTipCoolDownSeconds(int skillId, int level, unsigned int coolMs);

class CActiveSkillTipsUI : public CObjectBase {
public:
    enum { kSlots = 10 };

    CActiveSkillTipsUI();
    ~CActiveSkillTipsUI() override;

    // The key is a level key, "<skill id>_<level>". False while a tip is open.
    bool Init(const std::string& key);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The scroll content holding the body texts; null while closed.
    CWidgetForm* GetContainer() const { return m_body.GetContent(); }
    // The icon of shortcut slot i + 1; null while closed.
    CIcon* GetSlotIcon(int i) const { return i >= 0 && i < kSlots ? m_slots[i].icon : nullptr; }

    void SetCurrentSkillID(int skillId) { m_nSkillId = skillId; }
    int GetCurrentSkillID() const { return m_nSkillId; }

    void OnCloseBtnClicked(CWidget* button);
    void OnSlotClicked(CWidget* icon);
    void OnShortCut(CShortCut& event);

private:
    CActiveSkillTipsUI(const CActiveSkillTipsUI&) = delete;
    CActiveSkillTipsUI& operator=(const CActiveSkillTipsUI&) = delete;

    struct SSlot {
        CIcon* icon = nullptr;
        int index = -1;
    };

    bool _Fail(const char* line);
    bool _FillCaptions();
    // The hero's shortcut of the slot whose icon shows the skill; remembers that icon.
    SShortCutInfo* _FindOnSlots(int skillId);
    void _SendPut(unsigned long long instanceId, int skillId, int slot);
    void _SendRemove(unsigned long long shortCutId);

    CWindowHolder m_window;
    skilltip::CActiveSkillBody m_body;
    int m_nSkillId = 0;
    SSlot m_slots[kSlots];
    CStaticText* m_numbers[kSlots] = {};
    CIcon* m_pRemembered = nullptr;
    CListenerSet m_listeners;
};

}  // namespace Dax
