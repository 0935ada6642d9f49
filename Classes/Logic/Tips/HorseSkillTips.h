#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CIcon;
class CScrollWidget;
class CStaticText;

// What the mount skill tip shows of one skill of the hero's mount. Every show starts
// from these values, so a skill the tables or the mount do not know never shows the
// previous skill's state.
struct TIPS_SKILL_INFO {
    int type = 3;  // 0 full level, 1 full for the grade, 2 can go on levelling, 3 not activated
    std::string name;
    std::string description;
    int experience = 0;
    int level = 0;
    std::string secondName;
    std::string secondDescription;
    int neededExperience = 0;
};

// The mount skill tip: the state of one skill on the hero's own mount, at its layout's
// place, its body a scroll list of the variant's form.
class CHorseSkillTips : public CObjectBase {
public:
    CHorseSkillTips();
    ~CHorseSkillTips() override;

    bool ShowTips(int skillId);
    void DataHandler(int skillId);
    void ShowFullLevel(CWidgetForm* form);
    void ShowTmpFullLevel(CWidgetForm* form);
    void ShowGoOnLevelUp(CWidgetForm* form);
    void ShowNotActivate(CWidgetForm* form);
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The variant form inside the scroll list; null while closed.
    CWidgetForm* GetVariantForm() const { return m_pVariant; }
    const TIPS_SKILL_INFO& GetSkillInfo() const { return m_info; }

private:
    CHorseSkillTips(const CHorseSkillTips&) = delete;
    CHorseSkillTips& operator=(const CHorseSkillTips&) = delete;
    // Fills the variant rows shared by every type; false when a widget is missing.
    bool _FillHead(CWidgetForm* form);

    CWindowHolder m_window;
    CWidgetForm* m_pVariant = nullptr;  // held by the scroll list
    // The window's children, bound while it is open (the holder clears them on close).
    CIcon* m_pIcon = nullptr;
    CButton* m_pClose = nullptr;
    CStaticText* m_pSkillType = nullptr;
    CStaticText* m_pNameLevel = nullptr;
    CScrollWidget* m_pList = nullptr;
    TIPS_SKILL_INFO m_info;
};

}  // namespace Dax
