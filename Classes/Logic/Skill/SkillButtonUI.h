#pragma once
// One entry of a skill list: the skill's picture, name, level with added levels,
// maximum level and short description, and a level-up button shown only on the hero's
// own entries. A tap on the picture opens the skill's tip, the button the level-up tip.

#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CButton;
class CIcon;
class CStaticText;
class CWidget;
class CWidgetForm;

class CSkillButtonUI : public CObjectBase {
public:
    // The entry of a level key ("<skill id>_<level>"); own: the hero's own skill, with
    // its level and the level-up button. Null when the layout, a widget or a record is
    // missing.
    static CSkillButtonUI* Create(const std::string& levelKey, bool own);
    ~CSkillButtonUI() override;

    // The caller adds it to its list container.
    CWidgetForm* GetShowForm() const { return m_form.get(); }
    int GetSkillId() const { return m_nSkillId; }
    // Refreshes the level text from the hero's skill; at the maximum level the button
    // turns to its last state. The level argument is not used.
    void SetLevel(int skillId, int level);

    void OnIconClicked(CWidget* icon);
    void OnLevelUpClicked(CWidget* button);

private:
    CSkillButtonUI();
    CSkillButtonUI(const CSkillButtonUI&) = delete;
    CSkillButtonUI& operator=(const CSkillButtonUI&) = delete;

    bool _Init(const std::string& levelKey, bool own);
    void _ShowOwnLevel();
    void _Release();

    engine::RefPtr<CWidgetForm> m_form;
    CStaticText* m_pMaxLevel = nullptr;
    CStaticText* m_pLevel = nullptr;
    CStaticText* m_pDescription = nullptr;
    CStaticText* m_pName = nullptr;
    CStaticText* m_pShortNum = nullptr;  // looked up, not filled
    CButton* m_pLevelUp = nullptr;
    CIcon* m_pIcon = nullptr;
    int m_nSkillId = 0;
};

}  // namespace Dax
